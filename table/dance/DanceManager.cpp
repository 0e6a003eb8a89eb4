/*
 * Moves 52 card nodes through three phases on the fixed step: waking and flying to the tracks,
 * running along them, and scattering out of the area. Init lays the cards on the foundations and
 * stores the choreography, Run sets the flags, and FixedUpdate advances one phase per step. Each
 * change of phase resets workAnimationTime, which times the phase. The scatter ends in DirectStop,
 * which hides the cards and runs the callback.
 */
#include "table/dance/DanceManager.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <stdexcept>

namespace table {

using platform::Node;
using platform::Vec2;

// Creates just the cards whose node is absent, so repeated shows reuse the same nodes.
void DanceManager::EnsureCards() {
    for (int k = 0; k < 52; ++k) {
        if (Card(k))
            continue;
        Node* c = GetNode().CreateChild("Dancer" + std::to_string(k));
        // Anchoring at the lower-left corner makes anchoredPosition count from there, as the track
        // and scatter positions do.
        c->SetAnchors({0, 0}, {0, 0});
        c->SetSize({150, 210});
        c->SetActive(false);
        cardObj[static_cast<std::size_t>(k)] = c->Ref();
    }
}

Vec2 DanceManager::CardPosition(int card) const {
    const Node* c = Card(card);
    return c ? c->Rect().anchoredPosition : Vec2{};
}

void DanceManager::SetCardPosition(int card, Vec2 pos) {
    if (Node* c = Card(card))
        c->SetAnchoredPosition(pos);
}

// Scales a unit point to the area: (0.5, 0.25) in 800 by 600 gives (400, 150). The size is read on
// each call, so cards on the tracks follow a resized area.
Vec2 DanceManager::PositionInDancePlace(Vec2 unit) const {
    const Vec2 size = GetNode().Size();
    return {unit.x * size.x, unit.y * size.y};
}

void DanceManager::Init(const std::array<Node*, 4>& rt, const DancerData& data) {
    EnsureCards();
    countCard = 0;
    for (int f = 0; f < 4; ++f) {
        for (int r = 0; r < 13; ++r) {
            // The card number is f * 13 + r, so foundation 2 with r = 5 is card 31. A null
            // foundation leaves its 13 cards where they were.
            Node* c = Card(countCard);
            if (rt[static_cast<std::size_t>(f)])
                c->SetWorldPosition(rt[static_cast<std::size_t>(f)]->WorldPosition());
            if (dressCard)
                dressCard(*c, f, r);
            c->SetLocalScale({cardScale, cardScale});
            ++countCard;
        }
    }
    countCard = 0;
    // Clears the flight state of the last show; otherwise cards already marked as started would
    // not take off again.
    danceCard = {};
    dancerData = data;
    inited = true;
    startOutsizeCardPos = {};
    finalOutsizeCardPos = {};
}

void DanceManager::Run(std::function<void()> onEnd) {
    callback = std::move(onEnd);
    if (!inited)
        throw std::logic_error("Dance animation isn't inited!");
    SetActiveCards(true);
    startDeckCurrentTime = 0;
    workAnimationTime = 0;
    isAnimate = true;
    isWakingDeck = true;
    isCircleAnimate = false;
    isOutsideFlying = false;
}

void DanceManager::SetActiveCards(bool active) {
    for (const auto& ref : cardObj)
        if (Node* c = ref.Get())
            c->SetActive(active);
}

void DanceManager::CreateFinalCardPosition() {
    const Vec2 size = GetNode().Size();
    const float w = size.x, h = size.y;
    for (int k = 0; k < 52; ++k) {
        const Vec2 p = CardPosition(k);
        startOutsizeCardPos[static_cast<std::size_t>(k)] = p;
        // Each range spans twice the area and leans to the card's own half: with w = 1000, a card
        // at 700 draws x from 0 to 2000, one at 300 from -1000 to 1000.
        std::uniform_real_distribution<float> rx =
            p.x > w / 2 ? std::uniform_real_distribution<float>(0, 2 * w)
                        : std::uniform_real_distribution<float>(-w, w);
        std::uniform_real_distribution<float> ry =
            p.y > h / 2 ? std::uniform_real_distribution<float>(0, 2 * h)
                        : std::uniform_real_distribution<float>(-h, h);
        Vec2 end;
        int guard = 0;
        // Redraws while the point lies inside the area; being outside on one axis is enough. The
        // guard stops the loop after 1000 draws and keeps the last point.
        do {
            end = {rx(random_), ry(random_)};
        } while (end.x > 0 && end.x < w && end.y > 0 && end.y < h && ++guard < 1000);
        finalOutsizeCardPos[static_cast<std::size_t>(k)] = end;
    }
}

void DanceManager::DirectStop() {
    SetActiveCards(false);
    startDeckCurrentTime = 0;
    workAnimationTime = 0;
    // Cleared before the callback, because the celebration's finish calls Hide, which would start
    // a new scatter if isAnimate were still true.
    isAnimate = isWakingDeck = isCircleAnimate = isOutsideFlying = false;
    for (const auto& ref : cardObj)
        if (Node* c = ref.Get())
            c->SetWorldPosition({0, 0});
    if (callback)
        callback();
}

void DanceManager::FixedUpdate(double step) {
    if (!isAnimate)
        return;
    WakeWithin(0); // the dance runs on, even through a step where no card moves
    const float dt = static_cast<float>(step);
    workAnimationTime += dt;
    if (isWakingDeck) {
        startDeckCurrentTime = std::min(WAKE_UP_DECK_TIME, startDeckCurrentTime + dt);
        int from = 0;
        for (int i = 0; i < dancerData.Count(); ++i) {
            const int n = dancerData.CardCount(i);
            // The factor 0.5 is one over WAKE_UP_DECK_TIME and must change with it. A track of 26
            // cards has 13 awake after one second and all 26 after two.
            const int woken = static_cast<int>(startDeckCurrentTime * 0.5f * static_cast<float>(n));
            const Vec2 target = PositionInDancePlace(dancerData.TrackAt(i).front());
            for (int k = from; k < from + woken && k < 52; ++k) {
                DancerCard& d = danceCard[static_cast<std::size_t>(k)];
                // Lets a card take off once, from where it lies; later steps just carry the flight
                // on.
                if (!d.isFlyingToStart && !d.Started())
                    d.StartFlying(CardPosition(k), target, START_FLY_TIME);
                if (d.isFlyingToStart)
                    SetCardPosition(k, d.NextFrameToStart(dt));
            }
            // Tracks own consecutive blocks of cards: counts of 26, 13 and 13 start at 0, 26 and
            // 39. The track phase must split them the same way.
            from += n;
        }
        // Waits 2.6 seconds, so that the last card woken at 2.0 still has its 0.6 second flight.
        if (workAnimationTime > WAKE_UP_DECK_TIME + START_FLY_TIME) {
            isWakingDeck = false;
            workAnimationTime = 0;
            isCircleAnimate = true;
        }
    } else if (isCircleAnimate) {
        int from = 0;
        for (int i = 0; i < dancerData.Count(); ++i) {
            const int n = dancerData.CardCount(i);
            dancerData.AddTimeToCircle(i, dt);
            const float u = dancerData.NormalizeCircleTime(i);
            // A loop moves all its cards at once, while another track brings them in with its
            // progress: 26 cards at u = 0.5 give 13. The rest keep their position.
            const int shown =
                dancerData.IsLoop(i) ? n : static_cast<int>(static_cast<float>(n) * u);
            const std::vector<Vec2> points = dancerData.GetTrackPivots(i, u);
            for (int m = 0; m < shown && from + m < 52; ++m)
                SetCardPosition(from + m,
                                PositionInDancePlace(points[static_cast<std::size_t>(m)]));
            from += n;
        }
        if (workAnimationTime > autoStopTime) {
            // Must run before the first scatter step, which reads the start and end points it
            // fills.
            CreateFinalCardPosition();
            workAnimationTime = 0;
            isCircleAnimate = false;
            isOutsideFlying = true;
        }
    } else if (isOutsideFlying) {
        // Doubling the clock makes the scatter last half a second; at 0.25 seconds the cards are
        // halfway. Positions are worked out from the fixed start, so rounding does not build up.
        const float t = std::min(1.0f, 2 * workAnimationTime);
        for (int k = 0; k < 52; ++k) {
            const Vec2 a = startOutsizeCardPos[static_cast<std::size_t>(k)];
            const Vec2 b = finalOutsizeCardPos[static_cast<std::size_t>(k)];
            SetCardPosition(k, a + (b - a) * t);
        }
        if (t >= 1)
            DirectStop();
    }
}

} // namespace table
