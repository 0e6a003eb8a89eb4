/*
 * Sets up a complete game without a screen: the stage manager runs on doubles for the view,
 * windows, sound and storage, with real deals made by the engine. The constructor fills in the
 * settings, wires the doubles to each other and starts the stage. From then on tests drive time by
 * hand: Frame makes one step, and Run, Settle, Deal and WaitForVerdict are built on it. Arrange
 * replaces the dealt cards with a layout of the test's choosing and reloads the view.
 */
#include "game/doubles/GameTable.h"

#include <map>

#include "engine/DealTextWriter.h"
#include "engine/Solitaire.h"

namespace gametest {

std::string MakeDealTable(bool isOneCard, int count, std::uint64_t seed) {
    // Making deals is costly, so each table is kept for the whole run of the program under its
    // mode, count and seed. An empty text marks one that has not been made yet.
    static std::map<std::tuple<bool, int, std::uint64_t>, std::string> made;
    auto& text = made[{isOneCard, count, seed}];
    if (!text.empty())
        return text;
    for (int i = 0; i < count; ++i) {
        // Each deal gets a seed of its own: with seed 100 and count 6 they are 100 to 105.
        SolitaireEngine::Solitaire deal(true, isOneCard,
                                        SolitaireEngine::Utility::Utils(seed + std::uint64_t(i)));
        text += SolitaireEngine::DealTextWriter::ConvertRecordToString(deal.GetStartingCards(),
                                                                       deal.GetSolution());
    }
    return text;
}

GameTable::GameTable(std::unique_ptr<game::IDealSource> source) : otherDeals(std::move(source)) {
    // First-run settings: three-card draw, standard scoring, every aid on.
    settings.isSoundSet = true;
    settings.isStandardSet = true;
    settings.isOneCardSet = false;
    settings.isAutoTapMoveSet = true;
    settings.isAutoHintSet = true;
    settings.isAutoCompleteSet = true;
    settings.isCongratsScreenSet = true;
    settings.deviceUniqueIdentifier = "0123456789abcdef";
    deals = std::make_unique<game::StoredDealSource>(
        [](bool isOneCard) { return MakeDealTable(isOneCard, 6, isOneCard ? 100 : 200); },
        SolitaireEngine::Utility::Utils(7));
    // The saved game's clear with its deal empties the stored deal, as the real one does.
    saved.onClear = [this](bool resetGameData) {
        // Only a clear that includes the deal empties it; with false the stored deal stays.
        if (resetGameData)
            settings.calendarData = {"", ""};
    };
    // The win window clears the saved game and its deal when it opens.
    popups.onWinShown = [this] { saved.ClearAllDataCard(true); };

    game::StageServices services;
    services.viewer = &view;
    services.table = &view;
    services.motion = &view;
    services.hud = &hud;
    services.popups = &popups;
    services.flow = &flow;
    services.saved = &saved;
    services.clock = &clock;
    // A source passed to the constructor takes the place of the generated deals, which are made in
    // either case.
    services.deals = otherDeals ? otherDeals.get() : deals.get();
    services.settings = &settings;
    services.stats = &stats;
    services.sound = &sound;
    services.adverts = &adverts;
    services.scoreBoard = &adverts;
    services.daily = &daily;
    services.verdict = &verdict;
    services.saveSettings = [this] { ++settingsWrites; };
    stage = std::make_unique<game::StageManager>(services);
    // These handlers use the stage and capture this, so they are set once the stage exists and
    // before it starts, and the table must stay at its address.
    flow.onNewGame = [this] { stage->OnNewGame(); };
    flow.onRestartGame = [this] { stage->OnRestartGame(); };
    view.onResetView = [this] { hud.SetSolutionLayout(false); };
    stage->Start();
}

GameTable::~GameTable() = default;

// The order is that of a real frame: due waits run first, then the stage, then the flights move
// on, and end-of-frame work comes last.
void GameTable::Frame(float dt) {
    clock.Advance(dt);
    stage->Update(dt);
    view.StepFrame();
    clock.EndFrame();
}

void GameTable::Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame; otherwise a quotient of 35.999 would be cut to 35.
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i)
        Frame();
}

// Gives up quietly after max frames, so a test that needs the table at rest has to check its
// result.
void GameTable::Settle(int max) {
    for (int i = 0; i < max; ++i) {
        if (!view.isMoving() && !stage->GetCommandUpdater().IsPlaying() && !stage->IsDealPending())
            return;
        Frame();
    }
}

void GameTable::Arrange(const std::map<int, std::vector<Lay>>& layout) {
    using SolitaireEngine::Model::Card;
    // A normal deal comes first, so that the engine and the stage are in play before the cards are
    // swapped.
    Deal();
    auto& holder = Engine().GetTable().Holder();
    // Card ids run from 1 to 52, so 53 places let them be used as indexes directly.
    std::vector<bool> placed(53, false);
    for (auto& pile : holder)
        pile.Element().clear();
    for (const auto& [pileId, cards] : layout) {
        // The deck pile is -100 (stock, face down) and -300 (waste, face up) on screen.
        const int index = pileId == -300 || pileId == -100 ? 0 : -pileId - 100;
        for (const Lay& lay : cards) {
            holder[static_cast<std::size_t>(index)].Element().push_back(
                Card(lay.Id(), lay.rank, lay.suit, lay.up));
            placed[static_cast<std::size_t>(lay.Id())] = true;
        }
    }
    auto& deck = holder[0].Element();
    std::vector<Card> stock;
    // Each card the layout leaves out goes to the stock with its rank and suit worked out from its
    // id: id 14 gives rank 1 of suit 1.
    for (int id = 1; id <= 52; ++id)
        if (!placed[static_cast<std::size_t>(id)])
            stock.push_back(Card(id, (id - 1) % 13 + 1, (id - 1) / 13, false));
    // The stock goes in front of any waste cards already in the deck pile, since they share one
    // list.
    deck.insert(deck.begin(), stock.begin(), stock.end());
    view.LoadFrom(Engine());
}

void GameTable::Deal() {
    stage->OnNewGame();
    Frame();
    Settle();
}

} // namespace gametest

namespace gametest {

SolitaireEngine::Search::LiveVerdictOptions GameTable::VerdictOptions() {
    SolitaireEngine::Search::LiveVerdictOptions options;
    options.mode = SolitaireEngine::Search::VerdictMode::Sliced;
    options.budget.seconds = 60.0;
    options.budget.nodes = 1'000'000;
    // Eight shifted by 20 bits is 8 MiB.
    options.budget.tableBytes = std::size_t{8} << 20;
    return options;
}

// The first frame has to come before the wait, or there would be no question to answer yet.
void GameTable::WaitForVerdict() {
    Frame(); // the stage manager asks about the table as it lies
    verdict.WaitForAnswer();
    Frame(); // and takes the answer
}

} // namespace gametest
