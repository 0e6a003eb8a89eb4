/*
 * Plays generated WAV files through SDL_mixer to check the game's single sound channel: a new clip
 * cuts the current one, and a clip that could not be loaded leaves it alone. The fixture picks the
 * audio driver and writes the files before a test opens its SdlAudio. The last test opens one with
 * a driver that does not exist and expects silence, not an error.
 */
#include "platform/sdl/SdlAudio.h"

#include "common/LogCapture.h"
#include "common/TempFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// A mono 16-bit WAV of the given length (quiet noise, so nothing is trimmed away).
void WriteWav(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Values are written in the machine's own byte order, which matches WAV on little-endian
    // machines.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36. For 20 s
    // there are 441000 samples, so 882000 data bytes.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>((i * 7919u) % 64));
}

// SDL's dummy driver: a real device that sounds nowhere, so playback runs as on a machine.
class SdlAudioTest : public ::testing::Test {
protected:
    // The driver must be set before SDL's audio is opened. The final 0 keeps a driver that the
    // environment already names.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories(assets / "sounds");
        WriteWav(assets / "sounds" / "long_a.wav", 20.0);
        WriteWav(assets / "sounds" / "long_b.wav", 20.0);
        // This file is found by name but holds no usable chunks, so loading fails at decoding
        // rather than at the lookup.
        std::ofstream(assets / "sounds" / "broken.wav") << "RIFF but nothing else";
    }
    testutil::TempFolder assets;
    testutil::LogCapture log;
};

TEST_F(SdlAudioTest, ANewClipStopsTheOnePlayingOnTheOneChannel) {
    platform::AssetStore store(assets.Path());
    platform::SdlAudio audio(store);
    ASSERT_TRUE(audio.IsOpen());
    // With -1, SDL_mixer reports the channel count without changing it.
    EXPECT_EQ(Mix_AllocateChannels(-1), 1);
    const auto a = audio.LoadClip("sounds/long_a");
    const auto b = audio.LoadClip("sounds/long_b");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_NE(a, b);
    EXPECT_EQ(audio.LoadClip("sounds/long_a"), a); // loaded once

    audio.Play(a);
    EXPECT_TRUE(audio.IsPlaying());
    EXPECT_EQ(audio.Current(), a);

    audio.Play(b); // a is still sounding (20 s): b must cut it, not wait or be dropped
    EXPECT_EQ(audio.Current(), b);
    EXPECT_EQ(Mix_Playing(-1), 1);

    audio.Play(b); // the same clip again restarts it
    EXPECT_EQ(audio.Current(), b);

    audio.Stop();
    EXPECT_FALSE(audio.IsPlaying());
    EXPECT_FALSE(audio.Current());
}

TEST_F(SdlAudioTest, MissingOrBrokenClipsAreEmptyAndPlayNothing) {
    platform::AssetStore store(assets.Path());
    platform::SdlAudio audio(store);
    ASSERT_TRUE(audio.IsOpen());
    const auto a = audio.LoadClip("sounds/long_a");
    audio.Play(a);
    for (const char* name : {"sounds/missing", "sounds/broken", "../sounds/long_a"}) {
        // Cleared for each name, so the count below proves one log line per failure.
        log.lines.clear();
        const auto clip = audio.LoadClip(name);
        EXPECT_FALSE(clip) << name;
        EXPECT_EQ(log.lines.size(), 1u) << name;
        audio.Play(clip);
        EXPECT_EQ(audio.Current(), a) << name; // the empty clip does not cut the playing one
    }
}

TEST_F(SdlAudioTest, WithoutAnAudioDeviceTheGameStaysSilent) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied to a string because the pointer from getenv may no longer hold after setenv.
    const std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The inner scope closes the audio before the driver name is put back.
        platform::AssetStore store(assets.Path());
        platform::SdlAudio audio(store);
        EXPECT_FALSE(audio.IsOpen());
        EXPECT_TRUE(log.Has("silent"));
        const auto clip = audio.LoadClip("sounds/long_a");
        audio.Play(clip);
        EXPECT_FALSE(audio.IsPlaying());
    }
    ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

} // namespace
