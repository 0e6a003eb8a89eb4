#pragma once
// New deals drawn from the two stored tables of solved deals, one record picked
// at random from the table of the draw mode asked for.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/SolutionAsset.h"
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
    /// tableText gives the text of the one-card (true) or three-card table; it is read once.
    explicit StoredDealSource(std::function<std::string(bool isOneCard)> tableText,
                              SolitaireEngine::Utility::Utils utils = {});
    /// The packaged tables named by the settings (textAssetOneCard, textAssetThreeCards); both
    /// objects must outlive the source.
    static std::unique_ptr<StoredDealSource> FromAssets(const platform::AssetStore& assets,
                                                        const storage::GameSettings& settings);
    /// A random record of the table; fails with GameError when the table holds none.
    DealRecord Get(bool isOneCard) override;

private:
    std::function<std::string(bool)> tableText;
    SolitaireEngine::Utility::Utils utils;
    std::map<bool, std::unique_ptr<SolitaireEngine::SolutionAsset>> tables;
};

} // namespace game
