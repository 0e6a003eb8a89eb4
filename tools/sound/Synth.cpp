/*
 * Generators make a new Wave at a given sample rate; filters and envelopes then change it in
 * place, so a recipe is a chain of calls whose order matters. Randomness comes only from the Rng
 * passed in, and each draw advances it, so reordering draws changes the clip. LevelTo measures the
 * loudness of what it is given, so it belongs after the other steps.
 */
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::size_t SamplesOf(double seconds, int rate) {
    // Adding 0.5 rounds to the nearest sample: 0.001 s at 22050 Hz is 22.05, so 22. Negative times
    // count as zero.
    return static_cast<std::size_t>(std::max(0.0, seconds) * rate + 0.5);
}

double FromDb(double db) {
    // Decibels to an amplitude factor: -20 gives 0.1, -60 gives 0.001.
    return std::pow(10.0, db / 20.0);
}

} // namespace

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::Uniform() {
    // The top 53 bits fill a double's precision exactly, so the largest result stays just below 1
    // and log(1 - Uniform()) is finite.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

std::uint64_t ClipSeed(std::uint64_t runSeed, const std::string& clipName) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a over the name, then mixed with the seed
    // Reading bytes as unsigned keeps values above 127 from being sign-extended into the hash.
    for (unsigned char c : clipName) {
        h ^= c;
        h *= 1099511628211ull;
    }
    Rng mix(h ^ (runSeed * 0x9E3779B97F4A7C15ull));
    return mix.Next();
}

Wave Silence(double seconds, int rate) {
    Wave w;
    w.rate = rate;
    w.samples.assign(SamplesOf(seconds, rate), 0.0f);
    return w;
}

Wave Strike(double frequency, const std::vector<Partial>& partials, double seconds,
            double attackSeconds, int rate) {
    Wave w = Silence(seconds, rate);
    for (std::size_t i = 0; i < w.samples.size(); ++i) {
        const double t = double(i) / rate;
        const double attack = attackSeconds > 0 ? std::min(1.0, t / attackSeconds) : 1.0;
        double v = 0;
        for (const Partial& p : partials)
            v += p.gain * std::exp(-p.decay * t) * std::sin(kTwoPi * frequency * p.ratio * t);
        w.samples[i] = static_cast<float>(attack * v);
    }
    return w;
}

Wave Horn(double frequency, double seconds, double brightness, int rate) {
    Wave w = Silence(seconds, rate);
    // Short notes release over 40% of their length, so a 0.25 s note fades for 0.1 s; from 0.625 s
    // on the release is the full 0.25 s.
    const double attack = 0.03, release = std::min(0.25, seconds * 0.4);
    double phase = 0;
    for (std::size_t i = 0; i < w.samples.size(); ++i) {
        const double t = double(i) / rate;
        // vibrato that grows in after the attack, as a player's would
        const double vib = 1.0 + 0.006 * std::min(1.0, t / 0.25) * std::sin(kTwoPi * 5.2 * t);
        // Phase is summed step by step because the frequency varies; multiplying the varying
        // frequency by t would make the vibrato deepen as the note goes on.
        phase += kTwoPi * frequency * vib / rate;
        double v = 0;
        for (int h = 1; h <= 8; ++h)
            v += std::pow(brightness, h - 1) / h * std::sin(h * phase);
        double env = std::min(1.0, t / attack);
        if (t > seconds - release)
            env *= std::max(0.0, (seconds - t) / release);
        env *= 0.85 + 0.15 * std::exp(-t * 6.0); // a little bite at the start
        w.samples[i] = static_cast<float>(env * v);
    }
    return w;
}

Wave NoiseBurst(Rng& rng, double seconds, double attackSeconds, double decay, int rate) {
    Wave w = Silence(seconds, rate);
    for (std::size_t i = 0; i < w.samples.size(); ++i) {
        const double t = double(i) / rate;
        const double attack = attackSeconds > 0 ? std::min(1.0, t / attackSeconds) : 1.0;
        // The fall starts where the attack ends, so the envelope reaches 1 first. A decay of 0
        // holds the noise level, leaving the shape to a later Swell.
        const double fall = t > attackSeconds ? std::exp(-decay * (t - attackSeconds)) : 1.0;
        w.samples[i] = static_cast<float>(attack * fall * rng.Noise());
    }
    return w;
}

void BandPass(Wave& wave, double startHz, double endHz, double q) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const std::size_t n = wave.samples.size();
    const double nyquist = wave.rate * 0.45;
    for (std::size_t i = 0; i < n; ++i) {
        // The centre moves linearly, so 1000 to 3000 Hz is at 2000 halfway, and is held below half
        // the sample rate. Coefficients are recomputed for each sample while the filter's memory
        // carries on, which keeps the sweep unbroken.
        const double f = std::clamp(startHz + (endHz - startHz) * (n > 1 ? double(i) / (n - 1) : 0),
                                    20.0, nyquist);
        const double w0 = kTwoPi * f / wave.rate;
        const double alpha = std::sin(w0) / (2 * q);
        const double a0 = 1 + alpha;
        // Dividing by a0 gives a gain of 1 at the centre. The x1 coefficient is zero, so x1 is
        // kept only to become x2.
        const double b0 = alpha / a0, b2 = -alpha / a0;
        const double a1 = -2 * std::cos(w0) / a0, a2 = (1 - alpha) / a0;
        const double x = wave.samples[i];
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        wave.samples[i] = static_cast<float>(y);
    }
}

void LowPass(Wave& wave, double cutoffHz) {
    // The share of the remaining gap closed per sample: about 0.37 for 1600 Hz at a rate of 22050.
    const double a = 1.0 - std::exp(-kTwoPi * cutoffHz / wave.rate);
    double y = 0;
    for (float& s : wave.samples) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

void Swell(Wave& wave, double peakAt) {
    const std::size_t n = wave.samples.size();
    // Keeping the peak off both ends avoids a division by zero below.
    peakAt = std::clamp(peakAt, 0.05, 0.95);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = double(i) / std::max<std::size_t>(1, n - 1);
        // Each side of the peak is stretched to half of the sine's arch: with peakAt 0.4, x = 0.2
        // gives u = 0.25 and a factor of 0.5, and so does x = 0.7.
        const double u = x < peakAt ? 0.5 * x / peakAt : 0.5 + 0.5 * (x - peakAt) / (1 - peakAt);
        const double s = std::sin(std::numbers::pi * u);
        wave.samples[i] = static_cast<float>(wave.samples[i] * s * s);
    }
}

void FadeEdges(Wave& wave, double fadeOutSeconds) {
    const std::size_t n = wave.samples.size();
    const std::size_t in = std::min(n, SamplesOf(0.001, wave.rate));
    for (std::size_t i = 0; i < in; ++i)
        wave.samples[i] = static_cast<float>(wave.samples[i] * double(i) / in);
    // The loop runs backwards from the end, so the very last sample is multiplied by 0. In a clip
    // shorter than both fades together, the two overlap and multiply.
    const std::size_t out = std::min(n, SamplesOf(fadeOutSeconds, wave.rate));
    for (std::size_t i = 0; i < out; ++i)
        wave.samples[n - 1 - i] = static_cast<float>(wave.samples[n - 1 - i] * double(i) / out);
}

void TrimTail(Wave& wave, double belowPeakDb) {
    float peak = 0;
    for (float s : wave.samples)
        peak = std::max(peak, std::fabs(s));
    const double floor = peak * FromDb(belowPeakDb);
    std::size_t last = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i)
        if (std::fabs(wave.samples[i]) > floor)
            last = i;
    // The min means a clip is never lengthened. An all-zero clip keeps last at 0 and shrinks to
    // one sample plus the 20 ms.
    wave.samples.resize(std::min(wave.samples.size(), last + 1 + SamplesOf(0.02, wave.rate)));
}

void MixAt(Wave& into, const Wave& part, double atSeconds, double gain) {
    // The offset uses into's rate and part is added sample for sample without resampling, so both
    // need the same rate.
    const std::size_t at = SamplesOf(atSeconds, into.rate);
    if (into.samples.size() < at + part.samples.size())
        into.samples.resize(at + part.samples.size(), 0.0f);
    for (std::size_t i = 0; i < part.samples.size(); ++i)
        into.samples[at + i] = static_cast<float>(into.samples[at + i] + gain * part.samples[i]);
}

void LevelTo(Wave& wave, double targetDb, double ceilingDb) {
    const double ceiling = FromDb(ceilingDb);
    // Each round limits this untouched copy, so the limiter never works on its own output.
    const std::vector<float> dry = wave.samples;
    double gain = 1.0;
    {
        const Level l = Measure(wave);
        if (l.loudestDb <= -199)
            return; // silence stays silence
        gain = FromDb(targetDb - l.loudestDb);
    }
    // the limiter lowers the loudness a little, so the gain is nudged until both hold
    for (int round = 0; round < 12; ++round) {
        for (std::size_t i = 0; i < dry.size(); ++i) {
            const double x = gain * dry[i];
            // transparent below half the ceiling, a tanh knee above it
            const double knee = 0.5 * ceiling;
            double y = x;
            if (std::fabs(x) > knee) {
                const double over = std::fabs(x) - knee;
                // The curve leaves the knee with slope 1 and flattens towards the ceiling: with a
                // ceiling of 1, an input of 1 becomes 0.5 + 0.5 * tanh(1), about 0.88.
                y = std::copysign(knee + (ceiling - knee) * std::tanh(over / (ceiling - knee)), x);
            }
            wave.samples[i] = static_cast<float>(y * 0.999);
        }
        // The error is measured after limiting and multiplied into the gain, so corrections add up
        // over the rounds. The ceiling holds in every round; the loudness is approached within
        // 0.05 dB or until the rounds run out.
        const double miss = targetDb - Measure(wave).loudestDb;
        if (std::fabs(miss) < 0.05)
            break;
        gain *= FromDb(miss);
    }
}

} // namespace sound
