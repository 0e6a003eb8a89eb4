#pragma once
// Everything the stage manager reaches outside the card engine: the table on
// screen, the HUD, the windows, the screen flow, sound, adverts, the saved game,
// the clock, the stored deals and the settings records.

#include <functional>

namespace storage {
class GameSettings;
class StatsSettings;
} // namespace storage

namespace SolitaireEngine::Search {
class LiveVerdict;
}

namespace game {

class IAdverts;
class IDailyChallenge;
class ICardMotion;
class IDealSource;
class IGameClock;
class IGameFlowDispatcher;
class IGameHud;
class IPopUpManager;
class ISavedGameStore;
class IScoreBoard;
class ISoundPlayer;
class ITableView;
class IViewBaseCommands;

/// The stage manager's collaborators; all but sound, adverts, scoreBoard, daily and saveSettings are
/// required.
struct StageServices {
    IViewBaseCommands* viewer = nullptr;       ///< the table view's command adapter
    ITableView* table = nullptr;               ///< the table view itself
    ICardMotion* motion = nullptr;             ///< the card-motion manager
    IGameHud* hud = nullptr;                   ///< the head-up display
    IPopUpManager* popups = nullptr;           ///< the window manager
    IGameFlowDispatcher* flow = nullptr;       ///< the screen-flow dispatcher
    ISavedGameStore* saved = nullptr;          ///< the saved game in progress
    IGameClock* clock = nullptr;               ///< the waits of play
    IDealSource* deals = nullptr;              ///< the stored deal tables
    storage::GameSettings* settings = nullptr; ///< the settings record
    storage::StatsSettings* stats = nullptr;   ///< the statistics
    ISoundPlayer* sound = nullptr;             ///< the sound clips (none: silent)
    IAdverts* adverts = nullptr;               ///< the advert hooks (none: no adverts)
    IScoreBoard* scoreBoard = nullptr;         ///< the score-board client (none: not started)
    IDailyChallenge* daily = nullptr;          ///< where daily wins are recorded (none: not kept)
    std::function<void()> saveSettings;        ///< writes the settings and statistics record
    std::function<bool()> tableCovered; ///< a window lies over the table (none: never)
    SolitaireEngine::Search::LiveVerdict* verdict = nullptr; ///< the live verdict (none: off)
};

} // namespace game
