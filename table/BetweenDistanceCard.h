#pragma once
// The fan of one tableau pile: the vertical step between its cards tightens as
// the pile grows, so that a long pile stays on the table. Requests within
// 0.1 s collapse into one layout pass, and a pass does nothing unless the
// pile's view count changed since the last one.

#include "platform/Routine.h"
#include "platform/scene/Component.h"

#include <vector>

namespace table {

class CardItem;
class SolitaireStageViewHelperClass;

/// The steps of one pile's fan, in card units (negative: downwards).
struct FanSteps {
    float closed = -40; ///< above a face-down card
    float open = -90;   ///< above a face-up card
};

/// The tightest step above a face-up card, in card units: the strip it leaves shows the
/// card's corner index (rank and suit) whole, in every face style.
inline constexpr float kMinOpenStep = 44.0f;

/// Fits a pile's steps into the free height below its base: when a pile of cards of
/// height cardHeight with closedCount and openCount steps would reach further down than
/// freeHeight, both steps shrink by the same factor, but a face-up step no tighter than
/// kMinOpenStep: the face-down steps then give up the rest (down to nothing).
FanSteps FitFanSteps(FanSteps steps, int closedCount, int openCount, float cardHeight,
                     float freeHeight);

/// The fan layout component on each tableau base.
class BetweenDistanceCard : public platform::ComponentOf<BetweenDistanceCard> {
public:
    int length = 0;          ///< the view count the last pass laid out
    float freeHeight = 1e9f; ///< room below the base's centre, in the base's units
    bool upright = true;     ///< the screen is upright
    float ratio = 2.0f;      ///< the screen's long side over its short side
    SolitaireStageViewHelperClass* view = nullptr; ///< the table view (its flights and load state)

    /// Asks for a layout pass 0.1 s from now (replacing a pending one); resetLength forces it.
    void CheckDistanceCard(bool resetLength);
    /// Runs the pass at once (the pile's views: base first, then bottom to top).
    void LayOut(bool animate);
    /// The pile's views, base first.
    std::vector<CardItem*> Views() const;

    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    platform::Routine Pass();
    platform::Routine CountOnce();
    platform::RoutineHandle pending_;
};

} // namespace table
