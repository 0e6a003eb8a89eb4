#pragma once
// The stock and the waste: drawing a card to the waste and putting it back,
// turning the whole deck over, the fan of the waste's top three cards and the
// stock slot's picture. The stock base has its own pointer handler
// (StockTouchHandler).

#include "platform/scene/Component.h"

#include <string>

namespace platform {
class Image;
}
namespace game {
class ICardActions;
}

namespace table {

class CardItem;
class SolitaireStageViewHelperClass;

/// The stock/waste controller; its node is where new card views are first put.
class CardItemsDeck : public platform::ComponentOf<CardItemsDeck> {
public:
    /// The one controller of the table.
    static CardItemsDeck* instance;
    /// How far right each of the waste's top cards sits from the one below (card units).
    static constexpr float kWasteFan = 75.0f;

    platform::Image* image = nullptr;              ///< the stock's empty-slot picture
    std::string sprire_refresh;                    ///< the slot when the deck can be turned over
    std::string sprire_lock;                       ///< the slot when it cannot
    game::ICardActions* manager = nullptr;         ///< the card-action receiver
    CardItem* deckHiddenContainer = nullptr;       ///< the stock base
    CardItem* deckOpenedContainer = nullptr;       ///< the waste base
    SolitaireStageViewHelperClass* view = nullptr; ///< the table view

    /// Sets up the stock base with a pile id and returns it.
    CardItem* initDeck(int containerId);
    /// Sets up the waste base with its id and returns it.
    CardItem* initDeckFaceUp(int containerId);
    /// Draws the stock's top card to the waste (forward) or puts the waste's top back;
    /// returns the card's id.
    int ShiftDeck(bool direction_forward);
    /// Turns the waste over onto the empty stock (forward), or the stock back onto the empty waste.
    void TurnDeck(bool forward);
    /// Re-fans the waste: the top three cards 75 units apart; only the top one can be touched.
    void updateDeckOffsets(bool anim);
    /// The stock slot shows the recycle picture (true) or the locked one.
    void SetDeckImage(bool b);
    /// A press on the stock base: touch anywhere, then draw or turn the deck over.
    void OnStockPressed();
    /// Number of cards on the stock.
    int StockCount() const;
    /// Number of cards on the waste.
    int WasteCount() const;

    void OnAttached() override { instance = this; }
    void OnDestroy() override;

private:
    void enableOnlyLast();
};

} // namespace table
