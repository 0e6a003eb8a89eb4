/*
 * Draws a random stored deal for a draw mode and a scoring mode. GetFor takes the pool of the draw
 * mode from Table, which reads and keeps it on first use, then asks it for a record within the
 * recycle limit and falls back to a draw without limit. The texts come through two functions given
 * at construction; FromAssets ties them to packaged files. A text that cannot be read is logged
 * and leaves an empty table or no companion, so the failure surfaces as GameError when the
 * unlimited draw finds nothing.
 */
#include "game/StoredDealSource.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

#include "game/GameError.h"
#include "game/ManagerLogic.h"
#include "platform/AssetStore.h"
#include "platform/Log.h"
#include "storage/GameSettings.h"

namespace game {

namespace {

constexpr const char* kLog = "deals";

const char* TableLabel(bool isOneCard) {
    return isOneCard ? "one-card" : "three-card";
}

// A text asset read as AssetStore::ReadText names it, in one read into a string of the
// file's size: the tables are megabytes, and this runs in the frame of the first deal.
std::string ReadAsset(const platform::AssetStore& assets, const std::string& name) {
    const std::filesystem::path path = assets.PathOf(name, {"", ".txt", ".json"});
    // Opening at the end lets tellg give the size, and binary mode keeps that size equal to the
    // characters read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        throw platform::AssetNotFound(name);
    const std::streamoff size = in.tellg();
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    in.seekg(0);
    // A short read sets the fail bit, so a cut-off file throws instead of returning text padded
    // with zero characters. An empty file passes with a read of zero bytes.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
        throw std::runtime_error("the asset " + name + " does not read to its end");
    return text;
}

} // namespace

StoredDealSource::StoredDealSource(TextOf text, SolitaireEngine::Utility::Utils random,
                                   CompanionOf companion)
    : tableText(std::move(text)), utils(std::move(random)), companionText(std::move(companion)) {}

std::unique_ptr<StoredDealSource>
StoredDealSource::FromAssets(const platform::AssetStore& assets,
                             const storage::GameSettings& settings,
                             SolitaireEngine::Utility::Utils utils) {
    // The table name is looked up when the function runs, so the settings as they stand at the
    // first draw of a mode decide which file is read.
    return std::make_unique<StoredDealSource>(
        [&assets, &settings](bool isOneCard) {
            return ReadAsset(assets, settings.DealTableName(isOneCard));
        },
        std::move(utils),
        [&assets, &settings](bool isOneCard) -> std::optional<std::string> {
            try {
                return ReadAsset(assets, CompanionName(settings.DealTableName(isOneCard)));
            } catch (const platform::AssetNotFound&) {
                // Only a missing file counts as having no companion; other read errors pass on to
                // Table, which logs them.
                return std::nullopt;
            }
        });
}

std::string StoredDealSource::CompanionName(const std::string& tableName) {
    constexpr std::string_view extension = ".txt";
    std::string name = tableName;
    // "deals.txt" gives "deals.recycles", and "deals" without the extension gives the same.
    if (name.ends_with(extension))
        name.resize(name.size() - extension.size());
    return name + ".recycles";
}

int StoredDealSource::RecycleLimit(ScoringMode scoring) {
    switch (scoring) {
    case ScoringMode::Vegas:
        return ManagerLogic::DECK_TURN_LIMIT;
    case ScoringMode::CumulativeVegas:
        return ManagerLogic::DECK_TURN_LIMIT_VEGAS_CUMULATIVE;
    case ScoringMode::Standard:
        break;
    }
    return SolitaireEngine::DealPool::kNoLimit;
}

SolitaireEngine::DealPool& StoredDealSource::Table(bool isOneCard) {
    // Indexing creates a null entry on first use; the reference is filled at the end, so later
    // draws return early.
    auto& table = tables[isOneCard];
    if (table)
        return *table;
    const auto log = [](const std::string& line) { platform::LogWarning(kLog, "{}", line); };
    // Stays empty when the read throws. The pool is then built from it and kept, so the file is
    // not tried again.
    std::string text;
    try {
        text = tableText(isOneCard);
    } catch (const std::exception& error) {
        platform::LogError(kLog, "the {} deal table does not read ({})", TableLabel(isOneCard),
                           error.what());
    }
    std::optional<std::string> companion;
    if (companionText) {
        try {
            companion = companionText(isOneCard);
        } catch (const std::exception& error) {
            platform::LogError(kLog, "the {} recycle annotation does not read ({})",
                               TableLabel(isOneCard), error.what());
        }
    }
    table = std::make_unique<SolitaireEngine::DealPool>(std::move(text), std::move(companion),
                                                        isOneCard, log);
    return *table;
}

DealRecord StoredDealSource::Get(bool isOneCard) {
    GameRules rules;
    rules.isOneCard = isOneCard;
    return GetFor(rules);
}

DealRecord StoredDealSource::GetFor(const GameRules& rules) {
    SolitaireEngine::DealPool& table = Table(rules.isOneCard);
    const int limit = RecycleLimit(rules.scoring);
    std::optional<SolitaireEngine::PooledDeal> deal;
    // An empty table skips the limited draw, which avoids a warning about recycles before the
    // GameError below.
    if (table.Count(SolitaireEngine::DealPool::kNoLimit) > 0 &&
        limit != SolitaireEngine::DealPool::kNoLimit) {
        try {
            deal = table.Get(limit, utils);
        } catch (const std::out_of_range&) {
            // Better a deal won only with more recycles than none at all: the player can
            // still play (and give up) it, and nothing they have earned is touched.
            platform::LogWarning(
                kLog,
                "the {} deal table has no deal known winnable within {} recycles; drawing "
                "from all of its deals",
                TableLabel(rules.isOneCard), limit);
        }
    }
    // Reached without a deal under standard scoring, with an empty table, or after the limited
    // draw failed.
    if (!deal) {
        try {
            deal = table.Get(SolitaireEngine::DealPool::kNoLimit, utils);
        } catch (const std::out_of_range&) {
            throw GameError(rules.isOneCard ? "The one-card deal table holds no deal"
                                            : "The three-card deal table holds no deal");
        }
    }
    return DealRecord{std::move(deal->deckText), std::move(deal->lineText)};
}

} // namespace game
