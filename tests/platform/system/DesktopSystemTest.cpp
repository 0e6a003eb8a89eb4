/*
 * Checks the random numbers, device id, data folder choice, clock and quit request of
 * DesktopSystem. Each system is built from a folder, a seed and an optional clock, so tests get
 * repeatable results by fixing these inputs.
 */
#include "platform/sdl/DesktopSystem.h"

#include "common/TempFolder.h"
#include "platform/system/DataFolder.h"
#include "platform/system/DeviceId.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

namespace {

platform::DesktopSystem SeededSystem(const std::filesystem::path& folder, std::uint32_t seed) {
    return platform::DesktopSystem({folder, seed, {}});
}

TEST(DesktopSystemTest, RandomRangeIsUniformInItsHalfOpenRangeAndRepeatsForASeed) {
    testutil::TempFolder folder;
    auto a = SeededSystem(folder.Path(), 7);
    auto b = SeededSystem(folder.Path(), 7);
    std::set<int> seen;
    // Both systems must draw once per round to stay in step. With 2000 draws over five values,
    // missing one is practically impossible.
    for (int i = 0; i < 2000; ++i) {
        const int v = a.RandomRange(-2, 3);
        ASSERT_EQ(v, b.RandomRange(-2, 3));
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range gives back its lower bound.
    EXPECT_EQ(a.RandomRange(5, 5), 5);
    EXPECT_EQ(a.RandomRange(5, 1), 5);
}

TEST(DesktopSystemTest, DeviceIdComesFromTheDataFolderAndStays) {
    testutil::TempFolder folder;
    const std::string id = SeededSystem(folder.Path(), 1).DeviceUniqueIdentifier();
    EXPECT_TRUE(platform::IsDeviceId(id));
    // The seed differs from the first run, so an equal id has to come from the folder and not from
    // the generator.
    EXPECT_EQ(SeededSystem(folder.Path(), 2).DeviceUniqueIdentifier(), id); // next run
}

TEST(DesktopSystemTest, DataFolderOptionBeatsTheEnvironmentVariable) {
    ::setenv(platform::kDataFolderEnv, "/tmp/from-env", 1);
    EXPECT_EQ(platform::DesktopSystem::ResolveDataFolder(std::filesystem::path("/tmp/opt")),
              "/tmp/opt");
    EXPECT_EQ(platform::DesktopSystem::ResolveDataFolder(std::nullopt), "/tmp/from-env");
    ::unsetenv(platform::kDataFolderEnv);
}

TEST(DesktopSystemTest, TheClockCanBeReplaced) {
    platform::LocalDateTime fixed{2024, 1, 15, 10, 30, 0};
    // The lambda holds fixed by reference, so fixed must outlive the calls to Now.
    platform::DesktopSystem system({{}, 1, [&] { return fixed; }});
    EXPECT_EQ(system.Now(), fixed);
}

TEST(DesktopSystemTest, MoveToBackgroundAsksTheDesktopGameToQuit) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Empties the queue first, so a quit event left from earlier cannot satisfy the check below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SeededSystem({}, 1).MoveToBackground();
    SDL_PumpEvents();
    SDL_Event e;
    EXPECT_EQ(SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT), 1);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

} // namespace
