#include "game/StoredDealSource.h"

#include "game/GameError.h"
#include "platform/AssetStore.h"
#include "storage/GameSettings.h"

namespace game {

StoredDealSource::StoredDealSource(std::function<std::string(bool)> text,
                                   SolitaireEngine::Utility::Utils random)
    : tableText(std::move(text)), utils(std::move(random)) {}

std::unique_ptr<StoredDealSource>
StoredDealSource::FromAssets(const platform::AssetStore& assets,
                             const storage::GameSettings& settings) {
    return std::make_unique<StoredDealSource>([&assets, &settings](bool isOneCard) {
        return assets.ReadText(settings.DealTableName(isOneCard));
    });
}

DealRecord StoredDealSource::Get(bool isOneCard) {
    auto& table = tables[isOneCard];
    if (!table)
        table = std::make_unique<SolitaireEngine::SolutionAsset>(tableText(isOneCard));
    if (table->Count() <= 0)
        throw GameError(isOneCard ? "The one-card deal table holds no deal"
                                  : "The three-card deal table holds no deal");
    auto [deck, line] = table->Get(utils);
    return DealRecord{std::move(deck), std::move(line)};
}

} // namespace game
