#pragma once
// The few building blocks every clip is made of: a seeded noise source, tones
// with partials, envelopes, a resonant filter, and mixing at an offset. All of
// it is plain arithmetic on floats, so a seed always makes the same clip.

#include "tools/sound/Wave.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

/// A small deterministic random source (SplitMix64); the same seed, the same numbers.
class Rng {
public:
    /// A source started from seed.
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    /// The next 64 random bits.
    std::uint64_t Next();
    /// A uniform number in [0, 1).
    double Uniform();
    /// A uniform number in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    /// White noise in [-1, 1).
    float Noise() { return static_cast<float>(Range(-1.0, 1.0)); }

private:
    std::uint64_t state_;
};

/// A seed for one clip: the run's seed mixed with the clip's name, so clips differ
/// from each other and adding one does not change the rest.
std::uint64_t ClipSeed(std::uint64_t runSeed, const std::string& clipName);

/// A silent clip of the given length.
Wave Silence(double seconds, int rate = 22050);

/// One partial of a tone: a frequency ratio, its gain and how fast it dies away (1/s).
struct Partial {
    double ratio = 1;
    double gain = 1;
    double decay = 4;
};

/// A struck tone: partials of base frequency with exponential decays and a short attack.
Wave Strike(double frequency, const std::vector<Partial>& partials, double seconds,
            double attackSeconds = 0.004, int rate = 22050);

/// A held tone with odd and even harmonics, vibrato and an attack-sustain-release shape,
/// bright like a horn.
Wave Horn(double frequency, double seconds, double brightness, int rate = 22050);

/// White noise, shaped by a rise of attack seconds and an exponential fall (1/s).
Wave NoiseBurst(Rng& rng, double seconds, double attackSeconds, double decay, int rate = 22050);

/// A resonant band-pass (biquad) whose centre moves from startHz to endHz across the clip.
void BandPass(Wave& wave, double startHz, double endHz, double q);

/// A gentle one-pole low-pass at cutoffHz.
void LowPass(Wave& wave, double cutoffHz);

/// Multiplies by a rise-and-fall swell: sin^2 over the clip, peaking at peakAt (0..1).
void Swell(Wave& wave, double peakAt);

/// Fades the last seconds to silence (and the first few samples in), so no clip clicks.
void FadeEdges(Wave& wave, double fadeOutSeconds);

/// Cuts the silent end: everything after the last sample within belowPeakDb of the peak,
/// keeping 20 ms for the fade.
void TrimTail(Wave& wave, double belowPeakDb);

/// Adds part into into, starting at atSeconds, scaled by gain; into grows when needed.
void MixAt(Wave& into, const Wave& part, double atSeconds, double gain = 1.0);

/// Scales the clip so its loudest 50 ms reach targetDb while no sample passes ceilingDb
/// (a soft limiter takes the tips off sharp attacks).
void LevelTo(Wave& wave, double targetDb, double ceilingDb);

} // namespace sound
