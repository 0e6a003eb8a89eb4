#pragma once
// New deals drawn from the two stored tables of solved deals, one record picked at random
// from the table of the draw mode asked for. In the Vegas modes only records that the
// table's companion file proves winnable within the mode's recycle limit are drawn, and
// they come with a line that stays within it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/pool/DealPool.h"
#include "engine/Utils.h"
#include "game/IDealSource.h"

namespace platform {
class AssetStore;
}
namespace storage {
class GameSettings;
}

namespace game {

/// Picks records of the stored deal tables.
class StoredDealSource : public IDealSource {
public:
    /// Gives the text of the one-card (true) or three-card table.
    using TextOf = std::function<std::string(bool isOneCard)>;
    /// Gives the companion text, or nothing when the file is missing.
    using CompanionOf = std::function<std::optional<std::string>(bool isOneCard)>;

    /// tableText gives the text of a table and companionText that of its recycle companion
    /// (none: no table has one); each is read once, on the first draw of its draw mode, and
    /// only the records drawn are checked.
    explicit StoredDealSource(TextOf tableText, SolitaireEngine::Utility::Utils utils = {},
                              CompanionOf companionText = {});
    /// The packaged tables named by the settings (textAssetOneCard, textAssetThreeCards) and
    /// their companions (the same name with ".recycles"); both objects must outlive the source.
    /// utils picks the records (default: seeded from the clock).
    static std::unique_ptr<StoredDealSource> FromAssets(const platform::AssetStore& assets,
                                                        const storage::GameSettings& settings,
                                                        SolitaireEngine::Utility::Utils utils = {});
    /// The asset name of the companion file of the table asset tableName.
    static std::string CompanionName(const std::string& tableName);
    /// The recycle limit drawn under for a scoring mode (DealPool::kNoLimit for standard).
    static int RecycleLimit(ScoringMode scoring);

    /// A random record of the table; fails with GameError when it holds none that reads.
    DealRecord Get(bool isOneCard) override;
    /// A random record for the scoring mode of rules. When the table has no record known
    /// winnable within the mode's limit (its companion missing or damaged, or every such
    /// record found damaged when drawn), a warning is logged and the draw is the standard
    /// one, so that a game can still be dealt.
    DealRecord GetFor(const GameRules& rules) override;

private:
    SolitaireEngine::DealPool& Table(bool isOneCard);

    TextOf tableText;
    SolitaireEngine::Utility::Utils utils;
    CompanionOf companionText;
    std::map<bool, std::unique_ptr<SolitaireEngine::DealPool>> tables;
};

} // namespace game
