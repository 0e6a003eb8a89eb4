#pragma once
// A mono clip as floating-point samples, its 16-bit WAV file, and the two
// figures the clips are levelled by: the peak and the loudest 50 ms stretch.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace sound {

/// One channel of samples in -1..1 at a sample rate.
struct Wave {
    int rate = 22050;           ///< samples a second
    std::vector<float> samples; ///< the signal, -1..1

    /// Length in seconds.
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

/// The level figures of a clip, in dB below full scale.
struct Level {
    double peakDb = -200;     ///< the largest sample
    double loudestDb = -200;  ///< RMS of the loudest 50 ms window
};

/// Measures a clip's peak and the RMS of its loudest 50 ms window.
Level Measure(const Wave& wave);

/// The 16-bit samples a WAV file of the clip holds (rounded, clipped to full scale).
std::vector<std::int16_t> ToPcm16(const Wave& wave);

/// Writes a mono 16-bit PCM WAV file; raises std::runtime_error when it cannot.
void WriteWav(const Wave& wave, const std::filesystem::path& file);

/// Reads a mono 16-bit PCM WAV file as written above; raises std::runtime_error for
/// anything else (another format, a cut-off file).
Wave ReadWav(const std::filesystem::path& file);

} // namespace sound
