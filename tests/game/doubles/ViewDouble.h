#pragma once
// A table view without a screen. It keeps its own model of the piles (stock and
// waste apart, as the screen shows them), changed only by the view commands it
// receives, so a test can compare it with the engine after every action. It also
// stands in for the card-motion manager: every animated move is a flight that
// lasts a set number of frames.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/ICardMotion.h"
#include "game/IDraggedCard.h"
#include "game/ISavedGameStore.h"
#include "game/ITableView.h"
#include "game/IViewBaseCommands.h"

namespace SolitaireEngine {
class Solitaire;
}

namespace gametest {

/// The table on screen, as a model of piles.
class ViewDouble : public game::IViewBaseCommands,
                   public game::ITableView,
                   public game::ICardMotion {
public:
    static constexpr int kStock = -100;
    static constexpr int kWaste = -300;

    /// loader (may be null) holds draws and recycles back while a saved game is restored.
    explicit ViewDouble(const game::ISavedGameStore* loader = nullptr) : loader(loader) {}

    // IViewBaseCommands
    void Init(int null_card, int deck_stack_holder, const std::vector<int>& foundation_stack_holder,
              const std::vector<int>& tableau_stack_holder,
              const std::vector<SolitaireEngine::Model::Card>& startingCards,
              const game::DealContract& dealContract) override;
    void Restart(const std::vector<int>& list, std::function<void()> callback) override;
    void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) override;
    void TurnCard(int id, bool isOpen) override;
    void ShakeCard(int id) override;
    void BlinkCard(int id) override;
    void UnblinkAll() override;
    int ShiftDeck(bool forward) override;
    void TurnDeck(bool forward) override;

    // ITableView
    void RemoveCards() override;
    void ResetView() override;
    bool IsItemOpen(int id) const override;
    void SetDeckImage(bool canRecycle) override { deckImages.push_back(canRecycle); }
    void ShowDance(std::function<void()> onFinished) override {
        danceFinished = std::move(onFinished);
    }

    // ICardMotion
    void SetMovingSpeed(game::Speed speed) override {
        currentSpeed = speed;
        speeds.push_back(speed);
    }
    game::Speed CurrentSpeed() const override { return currentSpeed; }
    bool isMoving() const override { return !flights.empty(); }
    void ClearAllMoves() override {
        flights.clear();
        ++clearAllMoves;
    }

    /// Lays the table out as the engine's piles are (a test's starting position).
    void LoadFrom(SolitaireEngine::Solitaire& engine);
    /// One frame: every flight comes one frame nearer its landing.
    void StepFrame();

    /// The pile a card or base id lies in (the base's own id), or 0 when unknown.
    int PileOf(int id) const;
    /// The cards of a pile, bottom first (for the stock: the next card to draw last).
    const std::vector<int>& Pile(int pileId) const;
    /// The card directly under id, or its pile base.
    int ParentOf(int id) const;
    /// The top card of a pile, or the pile id when it is empty.
    int TopOf(int pileId) const;
    /// The card is face up.
    bool IsFaceUp(int id) const;
    /// "" when the piles and faces equal the engine's table, else the first difference.
    std::string DifferenceFrom(SolitaireEngine::Solitaire& engine) const;
    /// The table as a short text, for failure messages.
    std::string Describe() const;

    int flightFrames = 0; ///< frames every animated flight lasts (0: lands at once)
    int failMoveOf = 0;   ///< a (non-hint) move of this card raises "planned failure"
    std::vector<game::Speed> speeds;
    std::vector<int> shaken;
    std::vector<int> blinking;
    std::vector<std::pair<int, int>> hintFlights;
    std::vector<bool> deckImages;
    std::function<void()> danceFinished;
    std::function<void()>
        onResetView; ///< what the real view also does (the HUD leaves its solution layout)
    int inits = 0, restarts = 0, removes = 0, resets = 0, unblinks = 0, clearAllMoves = 0;
    int animatedMoves = 0, plainMoves = 0;

private:
    void Deal(const std::vector<int>& order, const game::DealContract& contract);
    void RequireKnown(int id) const;
    bool IsBase(int id) const { return piles.count(id) != 0; }
    bool Loaded() const { return loader == nullptr || loader->LoadSuccess(); }
    void Fly() {
        if (flightFrames > 0)
            flights.push_back(flightFrames);
    }

    const game::ISavedGameStore* loader;
    std::map<int, std::vector<int>> piles; // by pile id, bottom to top
    std::map<int, bool> faceUp;            // by card id
    std::vector<int> flights;              // frames left of each flight
    game::DealContract contract;
    game::Speed currentSpeed = game::Speed::Deal;
};

/// A dragged card view with the two facts the game asks about.
struct DraggedCard : game::IDraggedCard {
    bool hasChild = false;
    bool marked = false;
    bool HasChildCard() const override { return hasChild; }
    bool HasCardHasChildMarker() const override { return marked; }
};

} // namespace gametest
