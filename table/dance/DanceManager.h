#pragma once
// The celebration show on the fixed-rate step: the dance cards wake from the
// foundations and fly to their tracks, run round them for twenty seconds, then
// scatter off the edges of the dance area.

#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"
#include "table/dance/DancerCard.h"
#include "table/dance/DancerData.h"

#include <array>
#include <functional>
#include <random>

namespace table {

/// Runs the show (a component of the dance area node; positions are relative to its
/// lower-left corner).
class DanceManager : public platform::ComponentOf<DanceManager> {
public:
    static constexpr float autoStopTime = 20.0f;     ///< length of the track phase
    static constexpr float WAKE_UP_DECK_TIME = 2.0f; ///< time over which each track wakes
    static constexpr float START_FLY_TIME = 0.6f;    ///< one card's flight to its track

    std::function<void()> callback;              ///< run when the show ends
    std::array<platform::NodeRef, 52> cardObj{}; ///< the dance cards
    DancerData dancerData;                       ///< the choreography shown
    bool isAnimate = false;                      ///< the show runs
    float startDeckCurrentTime = 0;              ///< waking clock
    bool isWakingDeck = false;                   ///< phase 1
    float workAnimationTime = 0;                 ///< clock of the current phase
    bool isCircleAnimate = false;                ///< phase 2
    std::array<DancerCard, 52> danceCard{};      ///< flight state per card
    bool inited = false;                         ///< Init has run
    bool isOutsideFlying = false;                ///< phase 3
    std::array<platform::Vec2, 52> startOutsizeCardPos{}, finalOutsizeCardPos{}; ///< scatter
    int countCard = 0;   ///< running index while dealing
    float cardScale = 1; ///< the dance cards' scale (like a table card)
    std::function<void(platform::Node&, int suit, int rank)> dressCard; ///< shows a card face

    /// Puts 13 dance cards on each foundation node (in foundation order) and keeps the data.
    void Init(const std::array<platform::Node*, 4>& rt, const DancerData& data);
    /// Starts the show; raises "Dance animation isn't inited!" before Init.
    void Run(std::function<void()> onEnd);
    /// Shows or hides the dance cards.
    void SetActiveCards(bool active);
    /// Picks every card's scatter end, off the area on its own side.
    void CreateFinalCardPosition();
    /// Ends the show: cards hidden and put away, the end callback run.
    void DirectStop();
    /// Seeds the scatter's random draws.
    void Seed(unsigned seed) { random_.seed(seed); }
    /// A card's position relative to the dance area.
    platform::Vec2 CardPosition(int card) const;

    void FixedUpdate(double dt) override;

private:
    platform::Node* Card(int k) const { return cardObj[static_cast<std::size_t>(k)].Get(); }
    void SetCardPosition(int card, platform::Vec2 pos);
    platform::Vec2 PositionInDancePlace(platform::Vec2 unit) const;
    void EnsureCards();
    std::mt19937 random_{std::random_device{}()};
};

} // namespace table
