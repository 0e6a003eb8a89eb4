#pragma once
// A fresh set of the stored-data objects over an in-memory preference store and
// the packaged assets, with every log line captured.

#include "common/FakeSystem.h"
#include "common/LogCapture.h"
#include "platform/AssetStore.h"
#include "platform/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "storage/GameProgress.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/StatsSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace storage_test {

class StorageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        log.emplace(platform::LogLevel::Debug);
        system.now = {2024, 6, 15, 10, 0, 0};
        system.deviceId = "0123456789abcdef";
        Restart();
    }
    void TearDown() override {
        playerPref.reset();
        stats.reset();
        settings.reset();
        log.reset();
    }

    /// A new run of the game over the same preference store: fresh objects, assets read again.
    void Restart() {
        playerPref.reset();
        stats.reset();
        settings.reset();
        settings = std::make_unique<storage::GameSettings>(assets);
        stats = std::make_unique<storage::StatsSettings>(assets);
        playerPref = std::make_unique<storage::PlayerPrefAPI>(prefs, *settings, *stats);
    }

    storage::GameProgress Progress() {
        return storage::GameProgress(prefs, system, *settings, *playerPref);
    }

    /// True when some log line contains part.
    bool Logged(const std::string& part) const { return log->Mentions(part); }

    platform::AssetStore assets{std::string(SOLITAIRE_SOURCE_DIR) + "/assets"};
    platform::MemoryPrefsStore prefs;
    testutil::FakeSystem system;
    std::unique_ptr<storage::GameSettings> settings;
    std::unique_ptr<storage::StatsSettings> stats;
    std::unique_ptr<storage::PlayerPrefAPI> playerPref;
    std::optional<testutil::LogCapture> log; ///< every line, while a test runs
};

} // namespace storage_test
