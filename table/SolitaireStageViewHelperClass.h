#pragma once
// The table on screen: it builds and owns the 52 card views, stacks them on
// the pile bases, deals them, moves and turns them, and turns the player's
// touches into card actions for the stage manager. It decides nothing about
// legality.
//
// Index (SolitaireStageViewHelperClass.cpp): set-up and the deal, lookups,
// attach/move/offsets, turning and effects, touch callbacks and drop candidates,
// replay of the same deal, settings and layout, the auto-finish loop.
// SolitaireStageViewHelperClassResume.cpp: the saved game's side of the table
// (the dealt table laid at once, the pile snapshots, the settling after a restore).

#include "game/ICardActions.h"
#include "game/ITableSnapshot.h"
#include "game/ITableView.h"
#include "game/IViewBaseCommands.h"
#include "platform/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/Vec2.h"
#include "table/CardItemsBuilder.h"
#include "table/ICardItemActions.h"
#include "table/TableLayout.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace platform {
class Image;
}
namespace game {
class IGameHud;
}

namespace table {

class CardItem;
class CardItemsDeck;
class SmoothMovementManager;

/// The table view.
class SolitaireStageViewHelperClass : public platform::ComponentOf<SolitaireStageViewHelperClass>,
                                      public ICardItemActions,
                                      public game::ITableView,
                                      public game::ITableSnapshot {
public:
    /// Default vertical step above a face-up card.
    static constexpr int rangeBetweenOpenCard = -90;
    /// Default vertical step above a face-down card.
    static constexpr int rangeBetweenCloseCard = -40;
    /// Id of the waste base.
    static constexpr int kWasteId = -300;
    /// Id of the stock base.
    static constexpr int kStockId = -100;
    /// Seconds between two dealt cards.
    static constexpr double kDealStep = 0.03;
    /// The one table view.
    static SolitaireStageViewHelperClass* instance;

    CardItem* originCard = nullptr;                   ///< the template card
    CardItemsDeck* deckContainer = nullptr;           ///< the stock/waste controller
    std::vector<CardItem*> foundationStacks;          ///< the four foundation bases (-101..-104)
    std::vector<CardItem*> tableuStacks;              ///< the seven tableau bases, left to right
    CardItem* stockStack = nullptr;                   ///< the stock base
    CardItem* containerStack = nullptr;               ///< the waste base
    SmoothMovementManager* movementManager = nullptr; ///< flights and drag following
    float maxRadiusToAttach = 90;                     ///< drop-target radius (world units)
    platform::Node* touchPoint = nullptr;             ///< the marker that follows the finger
    game::ICardActions* manager = nullptr;            ///< receiver of card input
    game::IGameHud* hud = nullptr;                    ///< the HUD's touch shields (may be null)
    std::optional<CardItemsBuilder> builder;          ///< made by Init
    std::map<int, CardItem*> cardsOnStage;            ///< every view by id, bases included
    platform::Image* bg = nullptr;                    ///< table background; parking parent
    game::DealContract dealContract;                  ///< the deal pattern, kept for replays
    const bool ableToAttachBack = true;               ///< enables the "already contains" check
    std::vector<CardItem*> blinkCards;                ///< cards marked by the blink operation
    std::vector<CardItem*> cardItemAutoMove;          ///< scratch list of the auto-finish loop
    bool activeAutoMove = false;                      ///< the auto-finish loop is running
    std::function<bool()> loadSuccess;         ///< a restored game finished loading (empty: yes)
    std::function<void()> playStartNew;        ///< the new-game sound (empty: silent)
    std::function<void()> playTouch;           ///< the touch sound (empty: silent)
    std::function<void()> playCardFound;       ///< the card-found sound (empty: silent)
    std::function<platform::RectI()> safeArea; ///< the screen's safe area (empty: whole screen)
    std::function<bool()> leftHanded;          ///< the left-handed layout is chosen
    std::function<float()> tableFloor; ///< lowest height of the piles, px from the foot (empty: a band)
    /// The deal is a saved game being resumed: Init lays the dealt table at once, without
    /// the deal's flights, for the saved game to be rebuilt on (empty: never).
    std::function<bool()> isDataInMatch;
    /// A saved game is being rebuilt: moves land and cards turn at once (empty: never).
    std::function<bool()> restoring;

    SolitaireStageViewHelperClass() = default;
    SolitaireStageViewHelperClass(const SolitaireStageViewHelperClass& other);
    ~SolitaireStageViewHelperClass() override;

    // ---- set-up and the deal ----------------------------------------------------
    /// Builds the 52 views on the stock and starts the deal.
    void Init(int null_card, int deck_stack_holder, const std::vector<int>& foundation_stack_holder,
              const std::vector<int>& tableau_stack_holder,
              const std::vector<SolitaireEngine::Model::Card>& startingCards,
              const game::DealContract& contract);
    /// The deal routine: the stock's top card to each pile in turn, 0.03 s apart.
    platform::Routine DealCards(game::DealContract contract, double waitTime,
                                std::function<void()> callback);
    /// Sends one card flying to cardTo; a face-up one turns over when it lands.
    void DealOneCard(CardItem* card, CardItem* cardTo, bool isFaceUp);
    /// One card of the opening deal: the tableau pile it goes to and its face.
    struct DealStep {
        std::size_t pile = 0;
        bool faceUp = false;
    };
    /// The opening deal's cards in the order they are dealt.
    std::vector<DealStep> DealSteps(const game::DealContract& contract) const;
    /// True while the deal routine runs.
    bool IsDealing() const { return dealing_; }
    /// A restored game has finished loading.
    bool LoadSuccess() const { return !loadSuccess || loadSuccess(); }

    /// Lays the dealt table at once: each pile gets its cards from the stock as the deal
    /// pattern says, the top ones face up.
    void DealCardsAtOnce(const game::DealContract& contract);
    /// A saved game is being rebuilt on the table.
    bool Restoring() const { return restoring && restoring(); }

    // ---- the saved game ----------------------------------------------------------------
    std::vector<storage::DataCardResumeGroup> SaveCardRemain() const override;
    void SettleAfterRestore() override;
    int ParentOf(int id) const override;
    /// The seven tableau bases, left to right.
    const std::vector<CardItem*>& GetTableuStacks() const { return tableuStacks; }
    /// The four foundation bases.
    const std::vector<CardItem*>& GetFoundationStacks() const { return foundationStacks; }
    /// The stock/waste controller.
    CardItemsDeck* GetDeckContainer() const { return deckContainer; }
    /// The waste base.
    CardItem* GetDeckStack() const { return containerStack; }
    /// The stock base.
    CardItem* GetStockStack() const { return stockStack; }

    // ---- lookups ----------------------------------------------------------------------
    /// cardsOnStage holds the id.
    bool hasCardById(int id) const { return cardsOnStage.count(id) != 0; }
    /// The view of an id; raises "Can't find card with id N".
    CardItem* getCardById(int id) const;
    /// The shown view with this id (from the id map), or null when it is hidden or unknown.
    CardItem* FindCardItem(int id) const;
    /// The top view of each foundation, then of each tableau pile (the base when empty).
    std::vector<CardItem*> getChildestCardsInStage() const;
    /// The ids of the piles a dragged card may be offered to, nearest first.
    std::vector<int> getNearestCards(CardItem* card) const;

    // ---- attach, move, offsets --------------------------------------------------------
    /// Links card onto cardTo and re-parents its node, keeping where it is on screen.
    void attachCard(CardItem* card, CardItem* cardTo);
    /// Detaches card from its parentCard and puts its node under t, keeping where it is.
    void attachCard(CardItem* card, platform::Node& t);
    /// Attaches and places a card; with animation it flies and callback runs on landing.
    void MoveCard(CardItem* cardFrom, CardItem* cardTo, bool animation,
                  std::function<void()> callback);
    /// Flies a card towards cardTo and back home.
    void ShowMoveHint(CardItem* cardFrom, CardItem* cardTo, CardItem* parentCard);
    /// Where a card laid on cardTo sits relative to it.
    platform::Vec2 GetOffset(const CardItem* cardTo) const;
    /// Places a card at offset relative to its parent node and re-checks the tableau fans.
    void setOffset(CardItem* cardFrom, CardItem* cardTo, platform::Vec2 offset);
    /// Puts a card at its parent's child offset, flying when anim is set.
    void updateOffset(CardItem* cardFrom, bool anim);
    /// Asks every tableau pile to re-check its fan.
    void SetDistanceBetweenCard(bool resetLength);
    /// Draws a card's pile above the other piles.
    void SetTopLayerFor(CardItem* card);

    // ---- turning and effects -----------------------------------------------------------
    /// Turns a card: face up with the animation, any other change at once.
    void TurnCard(CardItem* card, bool isOpen);
    /// Shakes a card; raises "Can't find shaker anim" when it has no shaker.
    void ShakeCard(CardItem* card) override;
    /// Selection highlight of a card and what lies on it (no visible effect).
    void selectedEffectStack(CardItem* card, bool b);
    /// Blink marks of a card and what lies on it.
    void blinkStack(CardItem* card, bool b);
    /// Clears every blink mark.
    void UnblinkAll();

    // ---- ICardItemActions ------------------------------------------------------------
    void pressByCard(CardItem* targetCard) override;
    void clickByCard(CardItem* clicked) override;
    void startDragCard(CardItem* clicked) override;
    void dragCard(platform::Vec2 position) override;
    void endDragCard(CardItem* clicked) override;
    void pressOnStock() override;
    /// A press on the table background: a touch anywhere.
    void pressByVoid();
    /// A press on the stock base: a touch anywhere.
    void pressByDeck();
    /// The card being dragged in the gesture now, or null.
    CardItem* DraggedCard() const;

    // ---- game::ITableView ----------------------------------------------------------------
    void RemoveCards() override;
    void ResetView() override;
    bool IsItemOpen(int id) const override;
    void SetDeckImage(bool canRecycle) override;
    void ShowDance(std::function<void()> onFinished) override;

    // ---- replay of the same deal -------------------------------------------------------
    /// Parks the cards, stacks them on the stock in order and deals again.
    void Reset(const std::vector<int>& originCards, std::function<void()> callback);
    /// Shows or hides every card view.
    void SetActiveCards(bool isActive);
    /// Parks every card off screen under the background.
    void MoveToHeap();
    /// Stacks the cards on the stock, the first id on top.
    void MoveToDeck(const std::vector<int>& originCardsOrder);

    // ---- settings and layout -----------------------------------------------------------
    /// Re-applies background, card backs and the layout.
    void UpdateViewSettings();
    /// Redraws every shown card's face in the chosen style.
    void ChangeCardFace();
    /// Places the bases for the screen as it is now.
    void Refresh();
    /// The card scale for an upright (true) or lying screen of the size now.
    float ConvertSizeCard(bool isPortrait) const;
    /// Long side over short side of the screen.
    float RatioResolution() const;
    /// The layout in use.
    const TableLayout& Layout() const { return layout_; }

    // ---- auto-finish ------------------------------------------------------------------
    /// The tableau tops, left to right.
    std::vector<CardItem*> GetCardAutoMove() const;
    /// The auto-finish loop: taps every tableau top in turn until the next deal.
    platform::Routine AutoMoveCard();

    void OnAttached() override { instance = this; }
    void OnScreenResized(platform::Vec2 size) override;
    void OnDestroy() override;
    /// Skips drawing the cards hidden under a card lying exactly on them (stacked stock,
    /// foundations, the waste below its fan), once the frame's flights and shakes have moved.
    void LateUpdate(double dt) override;

private:
    bool Shown(const CardItem& card) const;
    void ClearDrag();
    platform::RoutineHandle dealRoutine_;
    bool dealing_ = false;
    TableLayout layout_;
    // the drag of the gesture now: the card, where it came from, and the grab point
    platform::NodeRef dragged_;
    int dragParentId_ = 0;
    platform::Vec2 grabOffset_{};
    bool grabSet_ = false;
};

} // namespace table
