/*
 * Measures the level of a mono float clip and carries it to and from a 16-bit PCM WAV file.
 * Writing converts the samples to integers first, builds the whole file image in memory behind a
 * 44-byte header, then puts it on disk in one go. Reading loads the whole file and picks fields at
 * the fixed offsets that the writer uses, so the two header layouts must change together. Both
 * directions scale by 32767.
 */
#include "tools/sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sound {
namespace {

// Full scale 1.0 gives 0 dB and 0.5 about -6.02; zero gets -200 because its logarithm would be
// minus infinity.
double ToDb(double amplitude) {
    return amplitude > 0 ? 20.0 * std::log10(amplitude) : -200.0;
}

// Low byte first by shifting, so the file bytes don't depend on the host's byte order: 22050
// (0x5622) becomes 22 56 00 00 in hex.
void PutU32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

std::uint32_t GetU32(const std::vector<char>& in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(in[at + i]);
    return v;
}

std::uint16_t GetU16(const std::vector<char>& in, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      (static_cast<unsigned char>(in[at + 1]) << 8));
}

} // namespace

Level Measure(const Wave& wave) {
    Level level;
    double peak = 0;
    for (float s : wave.samples)
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
    level.peakDb = ToDb(peak);
    // At 22050 samples a second this is 1102 samples; the minimum of 1 keeps the division below
    // from being by zero.
    const std::size_t window =
        std::max<std::size_t>(1, static_cast<std::size_t>(wave.rate * 0.05));
    const std::size_t n = wave.samples.size();
    if (n == 0)
        return level;
    // running sum of squares over a window that slides one sample at a time
    double sum = 0, loudest = 0;
    // A clip shorter than the window is averaged over its own length, and the sliding loop then
    // doesn't run.
    const std::size_t span = std::min(window, n);
    for (std::size_t i = 0; i < span; ++i)
        sum += double(wave.samples[i]) * wave.samples[i];
    loudest = sum;
    for (std::size_t i = span; i < n; ++i) {
        sum += double(wave.samples[i]) * wave.samples[i];
        sum -= double(wave.samples[i - span]) * wave.samples[i - span];
        loudest = std::max(loudest, sum);
    }
    level.loudestDb = ToDb(std::sqrt(std::max(0.0, loudest) / double(span)));
    return level;
}

std::vector<std::int16_t> ToPcm16(const Wave& wave) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(wave.samples.size());
    for (float s : wave.samples) {
        // The range is symmetric, so -1.0 becomes -32767 and -32768 is not produced; 0.5 rounds to
        // 16384.
        const double v = std::clamp(std::round(double(s) * 32767.0), -32767.0, 32767.0);
        pcm.push_back(static_cast<std::int16_t>(v));
    }
    return pcm;
}

void WriteWav(const Wave& wave, const std::filesystem::path& file) {
    const std::vector<std::int16_t> pcm = ToPcm16(wave);
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Counts the bytes after this field: 100 samples make 200 data bytes, 236 here and a 244-byte
    // file.
    PutU32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, 1); // mono
    PutU32(out, static_cast<std::uint32_t>(wave.rate));
    PutU32(out, static_cast<std::uint32_t>(wave.rate * 2));
    PutU16(out, 2);
    PutU16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutU32(out, dataBytes);
    for (std::int16_t s : pcm)
        PutU16(out, static_cast<std::uint16_t>(s));
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    std::ofstream f(file, std::ios::binary);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!f)
        throw std::runtime_error("sound: cannot write " + file.string());
}

Wave ReadWav(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    if (!f)
        throw std::runtime_error("sound: cannot read " + file.string());
    const std::vector<char> in((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    auto fail = [&file](const char* why) {
        return std::runtime_error("sound: " + file.string() + ": " + why);
    };
    // The size test comes first because the header reads below don't check bounds.
    if (in.size() < 44 || std::memcmp(in.data(), "RIFF", 4) != 0 ||
        std::memcmp(in.data() + 8, "WAVEfmt ", 8) != 0)
        throw fail("not a WAV file");
    if (GetU16(in, 20) != 1 || GetU16(in, 22) != 1 || GetU16(in, 34) != 16)
        throw fail("not mono 16-bit PCM");
    // Chunks are not searched for, so a file with another chunk before the data is refused.
    if (std::memcmp(in.data() + 36, "data", 4) != 0)
        throw fail("no data chunk where expected");
    const std::uint32_t bytes = GetU32(in, 40);
    // Bytes after the data are accepted and ignored.
    if (bytes % 2 != 0 || in.size() < 44 + std::size_t(bytes))
        throw fail("cut-off data");
    Wave wave;
    wave.rate = static_cast<int>(GetU32(in, 24));
    wave.samples.reserve(bytes / 2);
    for (std::size_t i = 0; i < bytes / 2; ++i)
        wave.samples.push_back(static_cast<std::int16_t>(GetU16(in, 44 + 2 * i)) / 32767.0f);
    return wave;
}

} // namespace sound
