/*
 * Builds a real table screen inside a scene harness and drives it with pointer and key input, so
 * that tests can compare what is shown with what the engine holds. The constructor builds the
 * screen, slips the recorder in between the view and the stage manager, and waits for the cards to
 * rest. From then on card actions run from the view to the recorder and on to the stage. The tap,
 * drag and key helpers step only a few frames, so a caller that needs a resting table calls Settle
 * afterwards. The layout checks walk the view and return a message instead of asserting, which
 * lets the caller add its own context.
 */
#include "TableFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/Solitaire.h"
#include "game/StageManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/CardShakerAnim.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace tabletest {

using SolitaireEngine::Model::Card;
using table::CardItem;

// The call is logged before it is passed on, so the log keeps the order of sending even if the
// stage manager's handling leads to another recorded call.
void RecordingActions::OnClickCard(int id, int parent_id) {
    calls.push_back(fmt::format("Click {} {}", id, parent_id));
    if (next)
        next->OnClickCard(id, parent_id);
}

void RecordingActions::OnDropCard(int id, int parent_id, const std::vector<int>& near_ids,
                                  const game::IDraggedCard* cardItem) {
    calls.push_back(fmt::format("Drop {} {}", id, parent_id));
    // Each drop replaces the list, so a test must read it before the next drop.
    lastNear = near_ids;
    if (next)
        next->OnDropCard(id, parent_id, near_ids, cardItem);
}

void RecordingActions::OnClickDeck() {
    calls.push_back("Deck");
    if (next)
        next->OnClickDeck();
}

void RecordingActions::OnTurnDeck() {
    calls.push_back("TurnDeck");
    if (next)
        next->OnTurnDeck();
}

void RecordingActions::OnClickAnywhere() {
    calls.push_back("Anywhere");
    if (next)
        next->OnClickAnywhere();
}

std::string Unseen(const table::SolitaireStageViewHelperClass& view) {
    for (const auto& [id, card] : view.cardsOnStage) {
        if (card->isRoot)
            continue;
        // The covered state a card holds must agree with what its child implies now; a stale one
        // would leave a visible card undrawn or draw a hidden one.
        if (card->covered() != card->CoveredByChild())
            return fmt::format("card {} {} though {}", id, card->covered() ? "skipped" : "drawn",
                               card->covered() ? "it shows" : "a card hides it");
        const bool face = card->faceImage->GetNode().ActiveSelf();
        const bool back = card->backImage->GetNode().ActiveSelf();
        // At most one side may be active. A face-up card that is not covered needs face on and
        // back off, while a covered card needs both off, whichever way it is turned.
        if (face != (card->isOppened && !card->covered()) ||
            back != (!card->isOppened && !card->covered()))
            return fmt::format("card {} shows face {} back {}", id, face, back);
    }
    return "";
}

// Positions are local, measured from the card underneath, so one shifted card is reported itself
// and not every card stacked on it.
std::string Misplaced(const table::SolitaireStageViewHelperClass& view) {
    auto near = [](platform::Vec2 a, platform::Vec2 b) { return platform::Distance(a, b) < 0.01f; };
    for (const CardItem* base : view.foundationStacks)
        for (const CardItem* c = base->childCard(); c; c = c->childCard())
            if (!near(c->rect().LocalPosition(), {0, 0}))
                return fmt::format("foundation card {} off its place", c->Id);
    for (const CardItem* c = view.stockStack->childCard(); c; c = c->childCard())
        if (!near(c->rect().LocalPosition(), {0, 0}))
            return fmt::format("stock card {} off its place", c->Id);
    std::vector<const CardItem*> waste;
    for (const CardItem* c = view.containerStack->childCard(); c; c = c->childCard())
        waste.push_back(c);
    // With five waste cards, indexes 3 and 4 satisfy 5 - i <= 2 and must sit 75 to the right of
    // their parent, while 0 to 2 lie at zero. The i > 0 test keeps the lowest card on the base
    // when there are only one or two.
    for (std::size_t i = 0; i < waste.size(); ++i) {
        // The top three are fanned: the one below each of the top two is 75 to its left.
        const bool fanned = i > 0 && waste.size() - i <= 2;
        const platform::Vec2 want = fanned ? platform::Vec2{75, 0} : platform::Vec2{0, 0};
        if (!near(waste[i]->rect().LocalPosition(), want))
            return fmt::format("waste card {} at ({}, {})", waste[i]->Id,
                               waste[i]->rect().LocalPosition().x,
                               waste[i]->rect().LocalPosition().y);
        // Only the last card of the waste may take a click; one that is partly visible in the fan
        // must refuse it.
        if (waste[i]->allowClick() != (i + 1 == waste.size()))
            return fmt::format("waste card {} touchable: {}", waste[i]->Id, waste[i]->allowClick());
    }
    for (const CardItem* base : view.tableuStacks)
        for (const CardItem* c = base->childCard(); c; c = c->childCard()) {
            const platform::Vec2 p = c->rect().LocalPosition();
            // The lowest card sits exactly on the base. The others must be strictly below their
            // parent by at most 90, the widest step, so two tableau cards lying exactly on each
            // other count as misplaced.
            const bool bottom = c->parentCard == base;
            if (std::fabs(p.x) > 0.01f ||
                (bottom ? std::fabs(p.y) > 0.01f : (p.y >= 0 || p.y < -90.01f)))
                return fmt::format("tableau card {} at ({}, {})", c->Id, p.x, p.y);
        }
    return "";
}

std::filesystem::path ArtifactDir() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Both parent_path calls are needed: the first drops the program's name, the second its
    // folder, so /build/bin/tests gives /build/artifacts/table. If the link cannot be read, the
    // temporary directory is used. A failure to create the folder is not reported here; it shows
    // when a picture is written.
    std::filesystem::path dir =
        (ec ? std::filesystem::temp_directory_path() : self.parent_path().parent_path()) /
        "artifacts" / "table";
    std::filesystem::create_directories(dir, ec);
    return dir;
}

namespace {
platform::HarnessOptions Options(const std::string& profile) {
    platform::HarnessOptions o;
    o.profile = profile;
    o.assets = std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets";
    // Only screenshots are drawn: a full software redraw of every animated frame would make
    // the long plays slow while they check nothing on the pixels.
    o.drawFrames = false;
    return o;
}
} // namespace

TableFixture::TableFixture(const std::string& profile, bool oneCard, std::uint64_t seed)
    : harness(Options(profile)), assets(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets"),
      settings(assets) {
    // These are set before the screen is built, so the first deal already follows the requested
    // draw mode.
    settings.isOneCardSet = oneCard;
    settings.isAutoTapMoveSet = true;
    settings.isEffectSet = true;
    settings.isSoundSet = false;
    settings.isAutoHintSet = false;
    settings.calendarData = {"", ""};
    // The lambda holds pointers to this fixture's members. They stay valid because deals is
    // declared after assets and settings and is therefore destroyed before them.
    const platform::AssetStore* store = &assets;
    storage::GameSettings* s = &settings;
    deals = std::make_unique<game::StoredDealSource>(
        [store, s](bool isOneCard) { return store->ReadText(s->DealTableName(isOneCard)); },
        SolitaireEngine::Utility::Utils(seed));
    table::TableScreenOptions options;
    options.assets = &assets;
    options.settings = &settings;
    options.stats = &stats;
    options.device = &harness.Host().Device();
    options.deals = deals.get();
    screen = table::BuildTableScreen(harness.GetScene(), options);
    // The view and its deck each have their own manager pointer, so both must be redirected or
    // deck calls would bypass the log. Calls made while the screen was being built are not
    // recorded.
    actions.next = &screen->Stage();
    View().manager = &actions;
    View().deckContainer->manager = &actions;
    Settle();
}

TableFixture::~TableFixture() {
    // The screen was given pointers to the other members, so it goes first. A test may already
    // have reset it, in which case this does nothing.
    screen.reset();
}

void TableFixture::Settle(double seconds) {
    // Sixty frames make a second, so the default of 5 seconds allows 300 frames. Running out of
    // frames ends the wait silently, and at least 20 quiet frames are needed to finish early.
    const int frames = static_cast<int>(seconds * 60);
    int quiet = 0;
    for (int i = 0; i < frames && quiet < 20; ++i) {
        harness.StepFrames(1);
        // Cards at rest are not enough: a pending deal or a queued command would set them moving
        // again.
        bool busy = View().movementManager->isMoving() || View().IsDealing() ||
                    screen->Stage().IsDealPending() ||
                    screen->Stage().GetCommandUpdater().HasQueued();
        for (const auto& [id, card] : View().cardsOnStage) {
            const auto* shaker = card->GetNode().GetComponent<table::CardShakerAnim>();
            busy = busy || card->turn || (shaker && shaker->shake);
        }
        // One busy frame restarts the count, which bridges the short gaps between one movement and
        // the next.
        quiet = busy ? 0 : quiet + 1;
    }
}

SolitaireEngine::Solitaire& TableFixture::Engine() const {
    return *screen->Stage().GetSolitaire();
}

table::SolitaireStageViewHelperClass& TableFixture::View() const {
    return screen->View();
}

CardItem& TableFixture::Card(int id) const {
    return *View().getCardById(id);
}

std::string TableFixture::Name(int id) {
    return "Card id: " + std::to_string(id);
}

void TableFixture::TapItem(int id) {
    harness.TapNode(Name(id));
}

namespace {
// A screen point (y down) inside the part of a card that lies uncovered: just below its top edge.
platform::Vec2 VisiblePoint(platform::SceneHarness& harness, const CardItem& card) {
    // Scene y grows upwards and pointer y downwards, hence the subtraction: on a screen 2340 high,
    // scene y 2000 becomes pointer y 340.
    const platform::Node& node = card.rect();
    const platform::Vec2 top = node.TransformPoint({0, CardItem::kHeight / 2 - 18});
    return {top.x, harness.GetScene().ScreenSize().y - top.y};
}
} // namespace

void TableFixture::TapVisiblePart(int id) {
    const platform::Vec2 p = VisiblePoint(harness, Card(id));
    harness.Tap(p.x, p.y);
}

void TableFixture::TapLocal(int id, platform::Vec2 local) {
    const platform::Vec2 p = Card(id).rect().TransformPoint(local);
    harness.Tap(p.x, harness.GetScene().ScreenSize().y - p.y);
}

void TableFixture::DragItemTo(int id, int targetId, bool release) {
    const float h = harness.GetScene().ScreenSize().y;
    const platform::Vec2 from = VisiblePoint(harness, Card(id));
    const platform::Vec2 at = View().getCardById(targetId)->rect().WorldPosition();
    // Where the grabbed point must go for the card's centre to land on the target.
    const platform::Vec2 grab =
        Card(id).rect().WorldPosition() - platform::Vec2{from.x, h - from.y};
    const platform::Vec2 to{at.x - grab.x, h - (at.y - grab.y)};
    harness.Host().PointerDown(from.x, from.y);
    harness.StepFrames(1);
    constexpr int kMoves = 12;
    for (int i = 1; i <= kMoves; ++i) {
        const float f = static_cast<float>(i) / kMoves;
        // The position is kept in the member so that a later Release lifts the finger where the
        // drag ended. The last step has f = 1 and reaches the goal exactly.
        pointer = {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
        harness.Host().PointerMove(pointer.x, pointer.y);
        harness.StepFrames(1);
    }
    harness.StepFrames(30); // the card trails the finger, then rests under it
    if (release)
        Release();
}

// Uses only the harness and the stored position, so it can be called after the screen has been
// destroyed in the middle of a drag.
void TableFixture::Release() {
    harness.Host().PointerUp(pointer.x, pointer.y);
    harness.StepFrames(1);
}

void TableFixture::Key(char32_t c) {
    harness.Host().PressKey(platform::Key::Character, c);
    harness.StepFrames(1);
}

// Takes the first hint that passes the filters below; when none does, card and target keep the
// caller's values.
bool TableFixture::FindTableauMove(int& card, int& target, bool wantUncover) const {
    for (const auto& hint : Engine().GetHints()) {
        if (hint.Action() != SolitaireEngine::ContractCommand::State::Move)
            continue;
        const CardItem* c = View().FindCardItem(hint.IdFrom());
        // Only a card with nothing on it qualifies, so the move concerns a single card and not a
        // run; a missing parent also rules the item out.
        if (!c || c->hasChildCard() || !c->parentCard)
            continue;
        // The seven tableau bases have ids -105 to -111. A card without a first card gets 0, which
        // lies outside that range and is skipped. Only the source is limited this way, so the
        // target may be on another kind of pile.
        const int root = c->FirstCard() ? c->FirstCard()->Id : 0;
        if (root > -105 || root < -111)
            continue;
        // To uncover something, the card must lie on a face-down card, neither on an empty base
        // nor on a face-up one.
        if (wantUncover && (c->parentCard->isRoot || c->parentCard->isOppened))
            continue;
        card = hint.IdFrom();
        target = hint.IdTo();
        return true;
    }
    return false;
}

} // namespace tabletest
