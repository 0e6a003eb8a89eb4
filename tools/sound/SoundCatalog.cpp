// Index
//   1. recipes: slide, tap, flip, shuffle and deal, chimes, buzz, fanfare, applause, click
//   2. the catalogue
//   3. making, the settings record, writing

#include "tools/sound/SoundCatalog.h"

#include "tools/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace sound {
namespace {

// ---- 1. recipes ------------------------------------------------------------------

// Musical pitches by semitone from A4.
double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, B5 = 14, C6 = 15, E6 = 19, G6 = 22;
constexpr int C4 = -9, E4 = -5, G4 = -2;

// A card (or a window) sliding over felt: noise through a moving band, swelling and dying.
Wave Slide(Rng& rng, double seconds, double fromHz, double toHz, double q, double peakAt) {
    Wave w = NoiseBurst(rng, seconds, 0, 0);
    // paper grain: the rub comes and goes a little
    double grain = 1.0;
    for (float& s : w.samples) {
        grain += 0.02 * (rng.Uniform() - grain * 0.5 - 0.25);
        s = static_cast<float>(s * std::clamp(grain, 0.4, 1.4));
    }
    BandPass(w, fromHz, toHz, q);
    Swell(w, peakAt);
    return w;
}

// A fingertip or a card edge on a hard surface: a click on top of a short wooden body.
Wave Tap(Rng& rng, double bodyHz, double seconds) {
    Wave w = Strike(bodyHz, {{1.0, 1.0, 38}, {2.32, 0.45, 60}, {4.1, 0.15, 90}}, seconds, 0.0015);
    Wave click = NoiseBurst(rng, 0.012, 0.0005, 700);
    BandPass(click, 3200, 2600, 1.1);
    MixAt(w, click, 0, 1.6);
    return w;
}

// A card turned over: a lift, a short swish, and the card laid down.
Wave Flip(Rng& rng, int v) {
    Wave w = Silence(0.2);
    MixAt(w, Tap(rng, 820 + 40 * v, 0.06), 0, 0.5);
    MixAt(w, Slide(rng, 0.09, 2600, 5200, 1.0, 0.4), 0.02, 0.9);
    MixAt(w, Tap(rng, 640 + 30 * v, 0.1), 0.095, 1.0);
    return w;
}

// Shuffling and dealing: a riffle of quick card clicks, a bridge, then four cards dealt.
Wave ShuffleAndDeal(Rng& rng) {
    Wave w = Silence(1.42);
    double t = 0.02, gap = 0.032;
    while (t < 0.62) {
        Wave c = NoiseBurst(rng, 0.018, 0.0008, 320);
        // two draws in one call would come in the order the compiler picks; the end of
        // the sweep is drawn first, as the committed clips were made
        const double endHz = rng.Range(2600, 4200);
        const double startHz = rng.Range(2300, 3600);
        BandPass(c, startHz, endHz, 1.4);
        MixAt(w, c, t, rng.Range(0.6, 1.0));
        t += gap * rng.Range(0.8, 1.2);
        gap = std::max(0.011, gap * 0.93); // the riffle speeds up as the halves fall together
    }
    MixAt(w, Slide(rng, 0.16, 1500, 3200, 0.9, 0.3), 0.6, 0.8);
    for (int i = 0; i < 4; ++i) {
        const double at = 0.82 + 0.13 * i;
        MixAt(w, Slide(rng, 0.11, 3400, 2400, 1.3, 0.35), at, 0.8);
        MixAt(w, Tap(rng, 700, 0.07), at + 0.09, 0.35);
    }
    return w;
}

// A bell-like chime: inharmonic partials ringing down.
Wave Chime(double hz, double seconds, double brightness) {
    return Strike(hz,
                  {{1.0, 1.0, 4.5},
                   {2.0, 0.5 * brightness, 6.5},
                   {2.76, 0.3 * brightness, 9},
                   {5.4, 0.12 * brightness, 16}},
                  seconds, 0.003);
}

// A soft mallet note (up and down feedback): a round tone with a quick knock on top.
Wave Mallet(double hz, double seconds) {
    return Strike(hz, {{1.0, 1.0, 9}, {4.0, 0.25, 28}, {9.9, 0.06, 45}}, seconds, 0.002);
}

// Two mallet notes, rising or falling.
Wave TwoNotes(int first, int second, double gapSeconds) {
    Wave w = Silence(0.62);
    MixAt(w, Mallet(Note(first), 0.35), 0, 0.9);
    MixAt(w, Mallet(Note(second), 0.45), gapSeconds, 1.0);
    return w;
}

// A refusal: a low, reedy buzz in two short pulses.
Wave Buzz(double hz, int pulses) {
    Wave w = Silence(0.1 + 0.14 * pulses);
    for (int p = 0; p < pulses; ++p) {
        Wave b = Silence(0.11);
        for (std::size_t i = 0; i < b.samples.size(); ++i) {
            const double t = double(i) / b.rate;
            double v = 0;
            for (int h = 1; h <= 9; h += 2)
                v += std::sin(2 * 3.14159265358979 * hz * h * t) / h;
            b.samples[i] = static_cast<float>(v * std::min(1.0, t / 0.006));
        }
        FadeEdges(b, 0.03);
        MixAt(w, b, 0.14 * p, 1.0);
    }
    LowPass(w, 1600);
    return w;
}

// A card that will not go: a dull thump and a short low buzz.
Wave Miss(Rng& rng) {
    Wave w = Strike(105, {{1.0, 1.0, 16}, {1.52, 0.5, 24}, {2.9, 0.2, 40}}, 0.3, 0.002);
    Wave thud = NoiseBurst(rng, 0.05, 0.001, 90);
    LowPass(thud, 500);
    MixAt(w, thud, 0, 1.2);
    MixAt(w, Buzz(138, 1), 0.05, 0.35);
    return w;
}

// A short fanfare on a bright horn, the last note held over a chord.
Wave Fanfare(int v) {
    struct Step {
        int note;
        double at, length;
    };
    static const std::vector<std::vector<Step>> tunes = {
        {{G4, 0.0, 0.2}, {C5, 0.2, 0.2}, {E5, 0.4, 0.2}, {G5, 0.6, 1.5}},
        {{C5, 0.0, 0.14}, {C5, 0.16, 0.14}, {C5, 0.32, 0.14}, {G5, 0.5, 0.3}, {E5, 0.82, 0.16},
         {G5, 1.0, 1.3}},
        {{E5, 0.0, 0.18}, {G5, 0.2, 0.18}, {C6, 0.4, 0.5}, {G5, 0.92, 0.18}, {C6, 1.12, 1.3}},
    };
    const std::vector<Step>& tune = tunes[static_cast<std::size_t>(v) % tunes.size()];
    Wave w = Silence(2.9);
    for (const Step& s : tune)
        MixAt(w, Horn(Note(s.note), s.length + 0.05, 0.62), s.at, 0.5);
    const Step& last = tune.back();
    for (int chordNote : {C4, E4, G4})
        MixAt(w, Horn(Note(chordNote), last.length, 0.45), last.at, 0.22);
    MixAt(w, Chime(Note(C6 + 12), 1.0, 0.6), last.at + 0.05, 0.12);
    return w;
}

// Applause: many single claps at random moments, the crowd growing in and dying away.
Wave Applause(Rng& rng, double seconds) {
    Wave w = Silence(seconds);
    const double fadeIn = 0.35, fadeOut = 1.3;
    double t = 0;
    while (t < seconds - 0.05) {
        const double crowd = std::min({1.0, (t + 0.05) / fadeIn, (seconds - t) / fadeOut});
        const double rate = 12 + 70 * crowd; // claps a second
        Wave c = NoiseBurst(rng, 0.03, 0.0008, rng.Range(160, 260));
        const double centre = rng.Range(900, 2400);
        BandPass(c, centre, centre * rng.Range(0.9, 1.1), 1.3);
        MixAt(w, c, t, crowd * rng.Range(0.35, 1.0));
        t += -std::log(1.0 - rng.Uniform()) / rate;
    }
    w.samples.resize(static_cast<std::size_t>(seconds * w.rate));
    return w;
}

// A button: a small, bright plastic click.
Wave Click(Rng& rng) {
    Wave w = Strike(2300, {{1.0, 1.0, 130}, {2.7, 0.4, 220}}, 0.06, 0.0005);
    Wave tick = NoiseBurst(rng, 0.006, 0.0003, 1400);
    BandPass(tick, 5000, 5000, 1.5);
    MixAt(w, tick, 0, 1.0);
    return w;
}

// ---- 2. the catalogue --------------------------------------------------------------

SoundEntry List(std::string field, int variant, std::string kind, double maxSeconds,
                std::function<Wave(Rng&, int)> make) {
    SoundEntry e;
    e.field = field;
    e.variant = variant;
    e.name = "sounds/" + field + "_" + std::to_string(variant);
    e.kind = std::move(kind);
    e.maxSeconds = maxSeconds;
    e.make = std::move(make);
    return e;
}

SoundEntry Single(std::string field, std::string kind, std::function<Wave(Rng&, int)> make) {
    SoundEntry e;
    e.field = field;
    e.name = "sounds/" + field;
    e.kind = std::move(kind);
    e.make = std::move(make);
    return e;
}

} // namespace

std::vector<SoundEntry> BuildSoundCatalog() {
    std::vector<SoundEntry> c;
    constexpr int kVariants = 3;
    for (int v = 0; v < kVariants; ++v)
        c.push_back(List("shift", v, "window slide", 1.5, [](Rng& r, int v) {
            return Slide(r, 0.42 + 0.04 * v, 500 + 80 * v, 1900 + 150 * v, 0.8, 0.55);
        }));
    for (int v = 0; v < kVariants; ++v)
        c.push_back(List("foley", v, "card slide", 1.5, [](Rng& r, int v) {
            return Slide(r, 0.2 + 0.03 * v, 2400 + 200 * v, 4200 - 150 * v, 1.2, 0.3);
        }));
    for (int v = 0; v < kVariants; ++v)
        c.push_back(List("creack", v, "tap", 1.5,
                         [](Rng& r, int v) { return Tap(r, 520 + 90 * v, 0.14); }));
    static const int ups[kVariants][2] = {{C5, G5}, {D5, A5}, {E5, B5}};
    for (int v = 0; v < kVariants; ++v)
        c.push_back(List("up", v, "rising chime", 1.5, [](Rng&, int v) {
            return TwoNotes(ups[v][0], ups[v][1], 0.11);
        }));
    for (int v = 0; v < kVariants; ++v)
        c.push_back(List("down", v, "falling chime", 1.5, [](Rng&, int v) {
            return TwoNotes(ups[v][1], ups[v][0], 0.11);
        }));
    for (int v = 0; v < kVariants; ++v)
        c.push_back(List("error", v, "error buzz", 1.5,
                         [](Rng&, int v) { return Buzz(150 - 12 * v, 2); }));
    for (int v = 0; v < kVariants; ++v)
        c.push_back(List("win", v, "fanfare", 4.0, [](Rng&, int v) { return Fanfare(v); }));
    for (int v = 0; v < kVariants; ++v)
        c.push_back(List("claps", v, "applause", 4.0,
                         [](Rng& r, int v) { return Applause(r, 3.0 + 0.25 * v); }));

    c.push_back(Single("buttonClick", "button click", [](Rng& r, int) { return Click(r); }));
    c.push_back(Single("destroyTwoCard", "chime", [](Rng&, int) {
        return Chime(Note(G5), 0.8, 0.8);
    }));
    c.push_back(Single("destroyKCard", "chime", [](Rng&, int) {
        Wave w = Chime(Note(C6), 0.9, 1.0);
        MixAt(w, Chime(Note(E6), 0.8, 0.8), 0.07, 0.6);
        return w;
    }));
    c.push_back(Single("missCard", "error thump", [](Rng& r, int) { return Miss(r); }));
    c.push_back(Single("clearRowCard", "chime", [](Rng&, int) {
        Wave w = Silence(1.1);
        for (int i = 0; i < 3; ++i)
            MixAt(w, Chime(Note(std::array{C6, E6, G6}[i]), 0.8, 0.8), 0.09 * i, 0.7);
        return w;
    }));
    c.push_back(Single("startNew", "shuffle and deal", [](Rng& r, int) {
        return ShuffleAndDeal(r);
    }));
    c.push_back(Single("touchCard", "tap", [](Rng& r, int) { return Tap(r, 760, 0.1); }));
    c.push_back(Single("undoCard", "card slide", [](Rng& r, int) {
        return Slide(r, 0.28, 4200, 1700, 1.0, 0.35); // a slide drawn back: the band falls
    }));
    c.push_back(Single("drawCard", "flip", [](Rng& r, int) { return Flip(r, 0); }));
    c.push_back(Single("hintCard", "chime", [](Rng&, int) {
        Wave w = Chime(Note(A5), 0.6, 0.5);
        MixAt(w, Chime(Note(A5 + 7), 0.5, 0.4), 0.05, 0.35);
        return w;
    }));
    return c;
}

// ---- 3. making, the settings record, writing ---------------------------------------

Wave MakeClip(const SoundEntry& entry, std::uint64_t seed) {
    Rng rng(ClipSeed(seed, entry.name));
    Wave w = entry.make(rng, std::max(0, entry.variant));
    TrimTail(w, -60.0);
    FadeEdges(w, std::min(0.03, w.Seconds() / 4));
    LevelTo(w, kTargetDb, kCeilingDb);
    return w;
}

nlohmann::ordered_json MakeSoundSettings(const std::vector<SoundEntry>& catalog) {
    nlohmann::ordered_json j;
    j["_comment"] = {
        "The game's sound clips, made by soundmaker (tools/soundmaker_main.cpp).",
        "Lists: one clip is picked at random each time. Single clips: always that one."};
    for (const SoundEntry& e : catalog) {
        if (e.variant >= 0) {
            if (!j.contains(e.field))
                j[e.field] = nlohmann::ordered_json::array();
            j[e.field].push_back(e.name);
        } else {
            j[e.field] = e.name;
        }
    }
    return j;
}

std::string SoundFileOf(const std::string& assetName) {
    const std::string prefix = "sounds/";
    const std::string rest =
        assetName.rfind(prefix, 0) == 0 ? assetName.substr(prefix.size()) : assetName;
    return rest + ".wav";
}

int WriteSounds(const std::vector<SoundEntry>& catalog, std::uint64_t seed,
                const std::filesystem::path& folder) {
    int written = 0;
    for (const SoundEntry& e : catalog) {
        WriteWav(MakeClip(e, seed), folder / SoundFileOf(e.name));
        ++written;
    }
    return written;
}

} // namespace sound
