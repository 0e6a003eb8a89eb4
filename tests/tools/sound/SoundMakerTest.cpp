// The sound maker: every clip is short and levelled, the lists hold distinct
// variants, a seed always makes the same clips, the committed clips and their
// settings record are what the tool makes today, and damaged WAV files are refused.

#include "tools/sound/SoundCatalog.h"
#include "tools/sound/Synth.h"

#include "common/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;
// The path is fixed when the test is built, so the committed assets are found whatever folder the
// test runs from.
const fs::path kSource = SOLITAIRE_SOURCE_DIR;

// All clips are made once, with seed 1, and shared by the tests of this fixture, which only read
// them. The map is keyed by name, so two catalogue entries of one name would leave only the later
// clip.
class SoundMakerTest : public ::testing::Test {
protected:
    // The catalogue must be built before the clips, which are made from its entries.
    static void SetUpTestSuite() {
        catalog_ = new std::vector<sound::SoundEntry>(sound::BuildSoundCatalog());
        clips_ = new std::map<std::string, sound::Wave>;
        for (const auto& e : *catalog_)
            (*clips_)[e.name] = sound::MakeClip(e, 1);
    }
    static void TearDownTestSuite() {
        delete catalog_;
        delete clips_;
    }
    static std::vector<sound::SoundEntry>* catalog_;
    static std::map<std::string, sound::Wave>* clips_;
};
std::vector<sound::SoundEntry>* SoundMakerTest::catalog_ = nullptr;
std::map<std::string, sound::Wave>* SoundMakerTest::clips_ = nullptr;

TEST_F(SoundMakerTest, EveryClipIsShortAudibleAndLevelledIntoTheBand) {
    for (const auto& e : *catalog_) {
        SCOPED_TRACE(e.name);
        // A lookup with at() throws on an unknown name, where operator[] would quietly add an
        // empty wave.
        const sound::Wave& w = clips_->at(e.name);
        // a second and a half at most; only the fanfare and the applause may run to four
        const bool long_ = e.kind == "fanfare" || e.kind == "applause";
        // Both limits must hold: an entry may set itself a tighter maximum than the general one,
        // but a looser one does not help it.
        EXPECT_LE(w.Seconds(), long_ ? 4.0 : 1.5);
        EXPECT_LE(w.Seconds(), e.maxSeconds);
        EXPECT_GE(w.Seconds(), 0.04);
        const sound::Level l = sound::Measure(w);
        // Loudness must lie close to the target from both sides, while the peak has only an upper
        // limit.
        EXPECT_NEAR(l.loudestDb, sound::kTargetDb, sound::kToleranceDb);
        EXPECT_LE(l.peakDb, sound::kCeilingDb);
        // nothing rounds to the clipping value in the file
        for (std::int16_t s : sound::ToPcm16(w))
            ASSERT_LT(std::abs(int(s)), 32767);
    }
}

// Entries with a negative variant belong to no list and are left out; the others are grouped by
// their field.
TEST_F(SoundMakerTest, EachListHoldsSeveralVariantsThatSoundDifferent) {
    std::map<std::string, std::vector<const sound::Wave*>> lists;
    for (const auto& e : *catalog_)
        if (e.variant >= 0)
            lists[e.field].push_back(&clips_->at(e.name));
    // The count is exact, so a new list in the catalogue needs a new number here.
    ASSERT_EQ(lists.size(), 8u);
    for (const auto& [field, waves] : lists) {
        SCOPED_TRACE(field);
        EXPECT_GE(waves.size(), 2u);
        // Each pair is compared once: three variants give 0-1, 0-2 and 1-2. The comparison uses
        // the 16-bit samples, so a difference that rounding removes counts as no difference.
        for (std::size_t a = 0; a < waves.size(); ++a)
            for (std::size_t b = a + 1; b < waves.size(); ++b)
                EXPECT_NE(sound::ToPcm16(*waves[a]), sound::ToPcm16(*waves[b]));
    }
}

TEST_F(SoundMakerTest, TheSameSeedMakesTheSameClipAndAnotherSeedOtherNoise) {
    for (const std::string field : {"foley", "claps", "startNew", "touchCard"}) {
        SCOPED_TRACE(field);
        const sound::SoundEntry* entry = nullptr;
        // A variant of 0 or below picks the first clip of a list or a clip that stands alone, so
        // one loop serves both kinds of field.
        for (const auto& e : *catalog_)
            if (e.field == field && e.variant <= 0)
                entry = &e;
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(sound::ToPcm16(sound::MakeClip(*entry, 1)), sound::ToPcm16(clips_->at(entry->name)));
        // A clip that used no random numbers would come out the same under seed 2 and fail here,
        // so the fields chosen above must be ones with noise in them.
        EXPECT_NE(sound::ToPcm16(sound::MakeClip(*entry, 2)), sound::ToPcm16(clips_->at(entry->name)));
    }
}

// The fixture's clips use seed 1, so the committed files must be made with that seed too, and made
// again after a change to the synthesis that moves a sample by more than the tolerance.
TEST_F(SoundMakerTest, TheCommittedClipsAreWhatTheToolMakes) {
    for (const auto& e : *catalog_) {
        SCOPED_TRACE(e.name);
        const sound::Wave committed =
            sound::ReadWav(kSource / "assets" / "sounds" / sound::SoundFileOf(e.name));
        const std::vector<std::int16_t> made = sound::ToPcm16(clips_->at(e.name));
        const std::vector<std::int16_t> file = sound::ToPcm16(committed);
        EXPECT_EQ(committed.rate, clips_->at(e.name).rate);
        // The loop below indexes both vectors by the length of one, so unequal lengths must stop
        // the test here.
        ASSERT_EQ(file.size(), made.size());
        // another libm may round a sine differently in the last bit, never by more
        int worst = 0;
        for (std::size_t i = 0; i < made.size(); ++i)
            worst = std::max(worst, std::abs(int(file[i]) - int(made[i])));
        // The largest gap over the whole clip decides: 1000 against 998 passes, 1000 against 997
        // fails.
        EXPECT_LE(worst, 2);
    }
}

TEST_F(SoundMakerTest, TheCommittedSettingsRecordNamesEveryClipInFieldOrder) {
    std::ifstream in(kSource / "assets" / "settings" / "SoundSettings.json");
    // The ordered type keeps the keys as they stand in the file; plain json would sort them by
    // name and the order check below would mean nothing.
    const auto committed = nlohmann::ordered_json::parse(in);
    EXPECT_EQ(committed, sound::MakeSoundSettings(*catalog_));
    std::vector<std::string> keys;
    for (const auto& [key, value] : committed.items())
        if (key != "_comment")
            keys.push_back(key);
    // The order is written out here and not taken from the catalogue, so a field renamed or moved
    // there fails even when the settings record was made anew to match.
    const std::vector<std::string> expected = {
        "shift",          "foley",        "creack",       "up",         "down",
        "error",          "win",          "claps",        "buttonClick", "destroyTwoCard",
        "destroyKCard",   "missCard",     "clearRowCard", "startNew",   "touchCard",
        "undoCard",       "drawCard",     "hintCard"};
    EXPECT_EQ(keys, expected);
}

TEST(SoundLeveller, QuietAndSpikySoundsBothLandInTheBand) {
    struct Case {
        const char* name;
        sound::Wave wave;
    };
    // A fixed seed gives the same noise burst on each run.
    sound::Rng rng(7);
    std::vector<Case> cases;
    cases.push_back({"a whisper of a tone", sound::Strike(440, {{1, 0.001, 1}}, 0.5)});
    cases.push_back({"a single loud spike", sound::NoiseBurst(rng, 0.3, 0.0, 400)});
    sound::Wave hot = sound::Strike(220, {{1, 40.0, 0}}, 0.5); // far past full scale
    cases.push_back({"a square-hot tone", hot});
    // LevelTo changes the wave in place, so the cases are taken by non-const reference.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        sound::LevelTo(c.wave, sound::kTargetDb, sound::kCeilingDb);
        const sound::Level l = sound::Measure(c.wave);
        EXPECT_NEAR(l.loudestDb, sound::kTargetDb, sound::kToleranceDb);
        EXPECT_LE(l.peakDb, sound::kCeilingDb);
    }
}

TEST(SoundWavFile, DamagedFilesAreRefusedWithAReason) {
    testutil::TempFolder folder;
    sound::Wave good = sound::Strike(440, {{1, 0.5, 3}}, 0.1);
    sound::WriteWav(good, folder.Path() / "good.wav");
    std::ifstream in(folder.Path() / "good.wav", std::ios::binary);
    // The extra parentheses around the first iterator keep C++ from reading this line as the
    // declaration of a function.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        std::string content;
    };
    std::string stereo = bytes;
    // In a standard WAV header the channel count is a little-endian number at byte 22, so a 2 in
    // its low byte declares two channels while the samples stay as they were.
    stereo[22] = 2;
    // The cut takes off 11 bytes, an odd number, so the file ends in the middle of a 16-bit sample
    // and holds less data than its header promises.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not RIFF", "OggS" + bytes.substr(4)},
        {"stereo", stereo},
        {"cut off", bytes.substr(0, bytes.size() - 11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder.Path() / "bad.wav";
        // The temporary stream is closed at the end of this statement, so the bytes are on file
        // before ReadWav opens it; opening also truncates what the case before left.
        std::ofstream(file, std::ios::binary) << c.content;
        EXPECT_THROW(sound::ReadWav(file), std::runtime_error);
    }
    // The undamaged file still reads back sample for sample, so the refusals above are due to the
    // damage and not to a reader that refuses everything.
    EXPECT_EQ(sound::ToPcm16(sound::ReadWav(folder.Path() / "good.wav")), sound::ToPcm16(good));
}

} // namespace
