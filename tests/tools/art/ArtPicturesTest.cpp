// The picture maker against the packaged records: every picture the image
// settings name is made, at its size, with the transparency it needs, and the
// committed files are what the tool makes today.

#include "tools/art/ArtMaker.h"
#include "tools/art/PictureCatalog.h"
#include "tools/art/TextPainter.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path kSource = SOLITAIRE_SOURCE_DIR;

// A decoded PNG: size and premultiplied ARGB pixels.
struct Png {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // Pixels lie row by row from the top left, with alpha in the highest byte. x and y must be
    // inside the picture.
    std::uint8_t Alpha(int x, int y) const { return pixels[y * width + x] >> 24; }
};

// Gives back an empty 0 x 0 picture when the file is missing or cannot be decoded, so callers
// notice it through their size checks.
Png ReadPng(const fs::path& file) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> s(
        cairo_image_surface_create_from_png(file.string().c_str()), cairo_surface_destroy);
    Png png;
    // Cairo reports a failed load through the status of the surface it returns, not through a null
    // pointer.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        return png;
    }
    png.width = cairo_image_surface_get_width(s.get());
    png.height = cairo_image_surface_get_height(s.get());
    // Rows may be padded, so the next one is found by the stride in bytes and not by the width.
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    const bool hasAlpha = cairo_image_surface_get_format(s.get()) == CAIRO_FORMAT_ARGB32;
    for (int y = 0; y < png.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < png.width; ++x) {
            // Without an alpha channel Cairo leaves the top byte undefined. Setting it to 255
            // makes such a pixel count as opaque.
            png.pixels.push_back(hasAlpha ? row[x] : (row[x] | 0xFF000000u));
        }
    }
    return png;
}

// A missing file leaves nothing to parse, and the parser then throws, which fails the test that
// asked.
Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

// Every picture name in a record, wherever it sits.
void CollectNames(const Json& j, std::set<std::string>& out) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // Other strings, such as style names, are passed over; a picture name is known by its
        // leading folder.
        if (s.rfind("images/", 0) == 0) {
            out.insert(s);
        }
    } else if (j.is_structured()) {
        // Works for arrays and objects alike: going over an object yields its values, so names are
        // found at any depth, while keys are not looked at.
        for (const auto& item : j) {
            CollectNames(item, out);
        }
    }
}

// Draws the whole catalogue once into a temporary folder and lets all the tests of the suite read
// it, since drawing it again for each test would be wasted work. The tests must leave the folder
// and the catalogue unchanged.
class ArtPicturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        catalog_ = new std::vector<art::PictureEntry>(art::BuildCatalog());
        // The process id keeps runs that go on at the same time out of each other's folder.
        // Anything left there under a reused id is removed before drawing.
        made_ = new fs::path(fs::temp_directory_path() /
                             ("artmaker-test-" + std::to_string(::getpid())));
        fs::remove_all(*made_);
        art::WritePictures(*catalog_, *made_);
    }
    // The folder is removed before its path is deleted, as the path is still needed for that.
    static void TearDownTestSuite() {
        art::ReleaseTextCaches();
        fs::remove_all(*made_);
        delete made_;
        delete catalog_;
    }

    // Returns null for a name the catalogue lacks. The pointer belongs to the catalogue and ends
    // with the suite.
    static const art::PictureEntry* Entry(const std::string& name) {
        for (const auto& p : *catalog_) {
            if (p.name == name) {
                return &p;
            }
        }
        return nullptr;
    }
    // Reads the picture back from disk, so the tests see what was really written and not what was
    // drawn in memory.
    static Png Made(const std::string& name) { return ReadPng(*made_ / art::FileOf(name)); }
    static Json Settings() { return ReadJson(kSource / "assets/settings/ImageSettings.json"); }

    static std::vector<art::PictureEntry>* catalog_;
    static fs::path* made_;
};

std::vector<art::PictureEntry>* ArtPicturesTest::catalog_ = nullptr;
fs::path* ArtPicturesTest::made_ = nullptr;

// The committed records must equal what the tool would produce now, so a change to the catalogue
// or the settings has to come with regenerated files.
TEST_F(ArtPicturesTest, PackagedRecordsAreWhatTheToolWrites) {
    EXPECT_EQ(Settings(), art::MakeImageSettings())
        << "regenerate with: artmaker --settings assets/settings/ImageSettings.json";
    EXPECT_EQ(ReadJson(kSource / "assets/images/manifest.json"), art::MakeManifest(*catalog_))
        << "regenerate with: artmaker --out assets/images";
}

TEST_F(ArtPicturesTest, EveryNamedPictureIsMadeWithItsSizeAndTransparency) {
    std::set<std::string> named;
    CollectNames(Settings(), named);
    // An empty set would make the loop below pass without looking at a picture.
    ASSERT_FALSE(named.empty());
    for (const std::string& name : named) {
        SCOPED_TRACE(name);
        const art::PictureEntry* entry = Entry(name);
        ASSERT_NE(entry, nullptr) << "the tool does not make this picture";
        const Png png = Made(name);
        ASSERT_EQ(png.width, entry->width);
        ASSERT_EQ(png.height, entry->height);
        int opaque = 0, clear = 0, coloured = 0;
        for (std::uint32_t px : png.pixels) {
            const std::uint8_t a = px >> 24, r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF,
                               b = px & 0xFF;
            opaque += a == 255;
            clear += a == 0;
            // Counts pixels whose channels differ. Premultiplying keeps grey grey, as all three
            // channels shrink alike: half-transparent white becomes 128, 128, 128.
            coloured += !(r == g && g == b);
        }
        if (entry->alpha == art::Alpha::Opaque) {
            EXPECT_EQ(opaque, png.width * png.height) << "a background must cover the table";
        } else {
            EXPECT_EQ(png.Alpha(0, 0), 0) << "the corner must show what lies beneath";
            EXPECT_GT(clear, 0);
            // Together with the check above, this asks for some clear pixels but not all of them,
            // which rules out both a filled rectangle and an empty picture.
            EXPECT_LT(clear, png.width * png.height) << "nothing was drawn";
        }
        if (entry->tintable) {
            EXPECT_EQ(coloured, 0) << "a tinted picture must be white or grey";
        }
    }
}

TEST_F(ArtPicturesTest, PicturesFitTheirPlacesOnTheTable) {
    const Json s = Settings();
    struct Case {
        const char* what;
        std::vector<std::string> names;
        int width, height;
    };
    // The card-sized list gathers more than backs: the blank face, the pile base and the two stock
    // marks share the size, so they can take each other's place.
    std::vector<std::string> backs, landscape, portrait;
    for (const auto& n : s["cardbackHiResolurion"])
        backs.push_back(n);
    backs.push_back(s["cardFaceBlank"]);
    backs.push_back(s["pileBase"]);
    backs.push_back(s["stockRefresh"]);
    backs.push_back(s["stockLock"]);
    for (const auto& n : s["background"])
        landscape.push_back(n);
    for (const auto& n : s["backgroundPortrait"])
        portrait.push_back(n);
    // Cards are 150 x 210 table units, drawn at twice that; backgrounds at half a
    // 1080 x 2340 screen, upright and lying.
    const Case cases[] = {
        {"card-sized pictures", backs, 300, 420},
        {"lying backgrounds", landscape, 1170, 540},
        {"upright backgrounds", portrait, 540, 1170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty list would pass the size checks unseen.
        EXPECT_FALSE(c.names.empty());
        for (const std::string& name : c.names) {
            const Png png = Made(name);
            EXPECT_EQ(png.width, c.width) << name;
            EXPECT_EQ(png.height, c.height) << name;
        }
    }
    // Equal counts let one index pick the same background for either way of holding the screen.
    ASSERT_EQ(s["background"].size(), s["backgroundPortrait"].size());
    EXPECT_GE(s["background"].size(), 3u);
    EXPECT_GE(s["cardbackHiResolurion"].size(), 4u);
    EXPECT_EQ(s["medal"].size(), 4u) << "one picture per medal type, None to Gold";

    ASSERT_GE(s["cardFaceGroups"].size(), 2u);
    for (const auto& g : s["cardFaceGroups"]) {
        SCOPED_TRACE(g["nameGroup"].get<std::string>());
        // Thirteen ranks and four suits; the lists are read by position, so a short one would
        // leave some cards without a picture.
        ASSERT_EQ(g["numbers"].size(), 13u);
        ASSERT_EQ(g["suitLarge"].size(), 4u);
        ASSERT_EQ(g["suitSmall"].size(), 4u);
        ASSERT_EQ(g["offsetSuitLarge"].size(), 4u);
        // Rank marks of one style share a size, so every card's corner lines up.
        const Png ace = Made(g["numbers"][0]);
        for (const auto& n : g["numbers"]) {
            const Png mark = Made(n);
            EXPECT_EQ(mark.width, ace.width) << n;
            EXPECT_EQ(mark.height, ace.height) << n;
            EXPECT_TRUE(Entry(n)->tintable) << n;
        }
        // The large suit's two edge offsets leave the picture's own width.
        const Png large = Made(g["suitLarge"][0]);
        // The offsets of all four suits are measured against the first suit's picture, so they
        // must agree on one width.
        for (const auto& o : g["offsetSuitLarge"]) {
            // The offsets are in table units: x = -30 and y = 30 leave 150 - 60 = 90 units, which
            // is 180 pixels at two to the unit. The tolerance of one pixel allows for rounding.
            const double width = 150.0 + o["x"].get<double>() - o["y"].get<double>();
            EXPECT_NEAR(width * 2.0, large.width, 1.0);
        }
    }
}

// Pixels that differ by more than a rounding step in some channel.
int DifferingPixels(const Png& a, const Png& b) {
    int count = 0;
    // Compares pixels by their index, which means the same place only if both pictures have the
    // same width. Any pixels beyond the shorter one are not counted.
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int ca = (a.pixels[i] >> shift) & 0xFF, cb = (b.pixels[i] >> shift) & 0xFF;
            // A step of up to 8 in 255 is let pass: 200 against 208 is equal, 200 against 209 is
            // not.
            if (std::abs(ca - cb) > 8) {
                ++count;
                // One channel is enough; leaving the loop keeps a pixel from being counted up to
                // four times.
                break;
            }
        }
    }
    return count;
}

TEST_F(ArtPicturesTest, CommittedPicturesAreTheToolsOutput) {
    // A font or rasteriser update may move a few edge pixels; any change to a
    // drawing moves far more than the 0.5 % allowed here.
    const fs::path committed = kSource / "assets/images";
    for (const auto& entry : *catalog_) {
        SCOPED_TRACE(entry.name);
        const Png onFile = ReadPng(committed / art::FileOf(entry.name));
        // A file that cannot be read has width 0 and fails here, before its pixels are compared.
        ASSERT_EQ(onFile.width, entry.width)
            << "missing or stale; run artmaker --out assets/images";
        ASSERT_EQ(onFile.height, entry.height);
        // Half a per cent of the area: a 300 x 420 picture has 126000 pixels, so 630 may differ.
        EXPECT_LE(DifferingPixels(onFile, Made(entry.name)), entry.width * entry.height / 200)
            << "differs from what the tool draws; run artmaker --out assets/images";
    }
}

TEST_F(ArtPicturesTest, EveryRankAndSuitHasACourtFigureOfItsOwn) {
    // Twelve figures a style, and no two alike: a jack of clubs is not a recoloured jack of
    // hearts in another place, it differs over a good part of its picture.
    const Json settings = Settings();
    for (const auto& group : settings["cardJQKs"]) {
        SCOPED_TRACE(group["name"].get<std::string>());
        const auto& names = group["cardsObject"];
        ASSERT_EQ(names.size(), 12u) << "jacks, queens and kings of the four suits";
        std::vector<Png> figures;
        for (const auto& n : names)
            figures.push_back(Made(n));
        // Compares each pair once, 66 pairs for twelve figures; more than a tenth of the pixels
        // must differ in every one.
        for (std::size_t i = 0; i < figures.size(); ++i)
            for (std::size_t j = i + 1; j < figures.size(); ++j)
                EXPECT_GT(DifferingPixels(figures[i], figures[j]),
                          figures[i].width * figures[i].height / 10)
                    << names[i] << " and " << names[j] << " look alike";
    }
}

// Tries to write below an ordinary file, a place where no folder can exist, and expects the error
// to name the picture.
TEST(ArtCanvasTest, AnUnwritablePlaceIsAClearError) {
    const fs::path dir =
        fs::temp_directory_path() / ("artmaker-blocked-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    art::Canvas canvas(4, 4);
    try {
        canvas.WritePng(dir / "file" / "picture.png");
        // Reached if nothing was thrown, which would mean the failure went unreported.
        ADD_FAILURE() << "writing below a file succeeded";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("picture.png"), std::string::npos) << e.what();
    }
    fs::remove_all(dir);
}

// A write that runs out of room must throw, keep the earlier file byte for byte and leave no
// temporary file behind.
TEST(ArtCanvasTest, AWriteCutShortLeavesTheOldPictureWhole) {
    const fs::path dir =
        fs::temp_directory_path() / ("artmaker-short-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "picture.png";
    std::ofstream(file, std::ios::binary) << "the old picture";
    // A picture of noise, whose file is far larger than the limit the disk is given below.
    art::Canvas canvas(256, 256);
    std::uint32_t seed = 7;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // A fixed seed and unsigned arithmetic that wraps give the same noise on every run.
            // Noise hardly compresses, so the file stays near 256 x 256 x 3 = 196608 bytes, far
            // above the limit of 4096.
            seed = seed * 1664525u + 1013904223u;
            cairo_set_source_rgb(canvas.Context(), (seed >> 8 & 255) / 255.0,
                                 (seed >> 16 & 255) / 255.0, (seed >> 24) / 255.0);
            cairo_rectangle(canvas.Context(), x, y, 1, 1);
            cairo_fill(canvas.Context());
        }
    // A full disk, played by a limit on the size of any file written.
    rlimit before{};
    // The old limit is kept to be put back; it holds for the whole process and would otherwise hit
    // later writes.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    // Lowers the soft limit alone. The hard one stays, so the process may raise the limit again
    // without special rights.
    small.rlim_cur = 4096;
    // Going over the limit sends SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error instead, as it would on a full disk.
    const auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool refused = false;
    try {
        canvas.WritePng(file);
    } catch (const std::exception&) {
        // The exception is just noted, so that the limit and the signal handler are restored
        // before anything is checked or reported.
        refused = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, oldSignal);
    EXPECT_TRUE(refused);
    std::ifstream in(file, std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The comparison is of the whole content: a file cut short or partly overwritten would fail as
    // surely as a missing one.
    EXPECT_EQ(kept, "the old picture");
    EXPECT_FALSE(fs::exists(dir / "picture.png.tmp"));
    fs::remove_all(dir);
}

} // namespace
