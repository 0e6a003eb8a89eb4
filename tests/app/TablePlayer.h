#pragma once
// Plays the table of the running application as a player would: drags of cards
// by their uncovered top edge onto their targets, taps on the stock, and waits
// for the cards to rest, checking after every step that the table on screen and
// the engine agree.

#include "AppFixture.h"
#include "common/TableDrift.h"

#include "app/StageScreen.h"
#include "engine/ContractCommand.h"
#include "engine/Solitaire.h"
#include "game/GameRules.h"
#include "game/StageManager.h"
#include "game/StoredDealSource.h"
#include "storage/GameSettings.h"
#include "table/CardItem.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

/// Draws a deal of the packaged table with its own seed (a deal that fails can be played
/// again) and deals it as the calendar hands over a day's deal; answers the record.
inline game::DealRecord DealDrawn(AppFixture& f, std::uint64_t seed) {
    storage::GameSettings& settings = f.app->Settings();
    game::StoredDealSource deals(
        [&f, &settings](bool isOneCard) {
            return f.assets.ReadText(settings.DealTableName(isOneCard));
        },
        SolitaireEngine::Utility::Utils(seed));
    const game::DealRecord record = deals.GetFor(game::GameRules::FromSettings(settings));
    settings.calendarData = record;
    f.app->Stage()->Stage().OnNewGame();
    f.Settle();
    return record;
}

/// Plays the table as a player: drags, stock taps and waits for the cards to rest.
class TablePlayer {
public:
    explicit TablePlayer(AppFixture& f) : f_(f) {}

    table::SolitaireStageViewHelperClass& View() const { return f_.app->Stage()->View(); }

    /// Frames until no card flies or turns and nothing is queued.
    void Rest() {
        int quiet = 0;
        for (int i = 0; i < 600 && quiet < 12; ++i) {
            f_.harness.StepFrames(1);
            const game::StageManager& stage = f_.app->Stage()->Stage();
            bool busy =
                View().movementManager->isMoving() || View().IsDealing() || stage.IsDealPending();
            for (const auto& [id, card] : View().cardsOnStage)
                busy = busy || card->turn;
            quiet = busy ? 0 : quiet + 1;
        }
    }

    /// Drags card id by its uncovered top edge until its centre lies over target's node.
    void Drag(int id, int target) {
        const float h = f_.harness.GetScene().ScreenSize().y;
        table::CardItem* card = View().getCardById(id);
        table::CardItem* onto = View().getCardById(target);
        ASSERT_NE(card, nullptr) << id;
        ASSERT_NE(onto, nullptr) << target;
        const platform::Vec2 top =
            card->rect().TransformPoint({0, table::CardItem::kHeight / 2 - 18});
        const platform::Vec2 from{top.x, h - top.y};
        const platform::Vec2 grab = card->rect().WorldPosition() - top;
        const platform::Vec2 at = onto->rect().WorldPosition();
        const platform::Vec2 to{at.x - grab.x, h - (at.y - grab.y)};
        f_.harness.Host().PointerDown(from.x, from.y);
        f_.harness.StepFrames(1);
        constexpr int kMoves = 10;
        for (int i = 1; i <= kMoves; ++i) {
            const float k = static_cast<float>(i) / kMoves;
            f_.harness.Host().PointerMove(from.x + (to.x - from.x) * k,
                                          from.y + (to.y - from.y) * k);
            f_.harness.StepFrames(1);
        }
        f_.harness.StepFrames(20); // the card catches up with the finger
        f_.harness.Host().PointerUp(to.x, to.y);
        f_.harness.StepFrames(1);
    }

    /// Plays the line; each step must land where the line says.
    void Play(const std::vector<SolitaireEngine::ContractCommand>& line) {
        SolitaireEngine::Solitaire& engine = *f_.app->Stage()->Stage().GetSolitaire();
        int step = 0;
        for (const SolitaireEngine::ContractCommand& c : line) {
            SCOPED_TRACE(testing::Message() << "step " << step++);
            switch (c.Action()) {
            case SolitaireEngine::ContractCommand::State::Move:
                Drag(c.IdFrom(), c.IdTo());
                Rest();
                ASSERT_EQ(engine.GetParentID(c.IdFrom()), c.IdTo())
                    << "card " << c.IdFrom() << " did not land on " << c.IdTo();
                ASSERT_EQ(testutil::Drift(View(), engine), "");
                break;
            case SolitaireEngine::ContractCommand::State::ShiftDeckOnece:
            case SolitaireEngine::ContractCommand::State::ShiftDeckTwice:
            case SolitaireEngine::ContractCommand::State::ShiftDeckThird:
            case SolitaireEngine::ContractCommand::State::ReverseDeck:
                f_.harness.TapNode("Card id: " + std::to_string(View().stockStack->Id));
                Rest();
                ASSERT_EQ(testutil::Drift(View(), engine), "");
                break;
            case SolitaireEngine::ContractCommand::State::TurnCard: // the table turns uncovered
                                                                    // cards by itself
            case SolitaireEngine::ContractCommand::State::Nothing:
                break;
            }
        }
    }

private:
    AppFixture& f_;
};
