#pragma once
// A whole card table without a screen: the stage manager with every double it
// talks to, the settings and statistics, a frame clock and deal tables made by
// the engine's solver and written in the stored text format.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/search/LiveVerdict.h"
#include "game/FrameClock.h"
#include "game/StageManager.h"
#include "game/StoredDealSource.h"
#include "game/doubles/RecordingTargets.h"
#include "game/doubles/ScreenDoubles.h"
#include "game/doubles/ViewDouble.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"

namespace gametest {

/// A deal table text of count solved deals, the same for the same seed.
std::string MakeDealTable(bool isOneCard, int count, std::uint64_t seed);

/// Everything a game needs, wired together; settings start as on a first run.
class GameTable {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    /// A table dealing from the solver-made tables, or from source when one is given.
    explicit GameTable(std::unique_ptr<game::IDealSource> source = nullptr);
    ~GameTable();

    /// One frame: due waits, the stage manager's step, flights, the end of the frame.
    void Frame(float dt = kFrame);
    /// Frames for this many seconds.
    void Run(double seconds);
    /// Frames until no card flies and the timed player is idle (at most max frames).
    void Settle(int max = 2000);
    /// A new deal from the tables, dealt and settled.
    void Deal();
    /// A card literal: rank 1..13, suit 0..3, face.
    struct Lay {
        int rank, suit;
        bool up;
        int Id() const { return suit * 13 + rank; }
    };
    /// Deals, then lays the named piles out exactly as given (bottom first); every other card
    /// goes face down into the stock, in id order. The view is laid out the same way.
    void Arrange(const std::map<int, std::vector<Lay>>& piles);
    /// The engine of the game on the table.
    SolitaireEngine::Solitaire& Engine() const { return *stage->GetSolitaire(); }
    /// "" when the view and the engine agree.
    std::string Drift() const { return view.DifferenceFrom(Engine()); }

    storage::GameSettings settings;
    storage::StatsSettings stats;
    game::FrameClock clock;
    RecordingSavedGame saved;
    ViewDouble view{&saved};
    HudDouble hud;
    PopUpDouble popups;
    FlowDouble flow;
    SoundDouble sound;
    AdvertsDouble adverts;
    DailyDouble daily;
    std::unique_ptr<game::StoredDealSource> deals;
    std::unique_ptr<game::IDealSource> otherDeals; ///< the source given instead, if any
    int settingsWrites = 0;
    /// The live verdict, in frame slices with a budget of positions (the same answers on any
    /// machine); tests wait for its answer with WaitForVerdict.
    SolitaireEngine::Search::LiveVerdict verdict{VerdictOptions()};
    std::unique_ptr<game::StageManager> stage;

    /// Frames until the live verdict has answered for the table as it lies.
    void WaitForVerdict();
    static SolitaireEngine::Search::LiveVerdictOptions VerdictOptions();
};

} // namespace gametest
