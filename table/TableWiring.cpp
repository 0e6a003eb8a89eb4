/*
 * Joins the table view to the game: the constructor builds the nodes, Wire creates the stage
 * manager with its helpers and installs the callbacks between both sides, and the destructor
 * undoes this. Load state passes through the Gate, which the view, the stage manager and the
 * loading cover all consult. The view lives in the scene and may outlast this object, so whatever
 * it was given must be cleared again. Wire has to run before the saved-game accessors or the cover
 * are used.
 */
#include "table/TableWiring.h"

#include "engine/Solitaire.h"
#include "game/ISavedGameStore.h"
#include "game/ISoundPlayer.h"
#include "game/SchedulerClock.h"
#include "game/StageManager.h"
#include "game/flow/LoadingScene.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/world/Scene.h"
#include "storage/GameSettings.h"
#include "table/CardItemsDeck.h"
#include "table/CardTouchHandler.h"
#include "table/SaluteAnimator.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/StageView.h"
#include "table/TableSceneBuilder.h"
#include "table/TableShortcuts.h"
#include "table/ViewTableReads.h"

#include <stdexcept>

namespace table {

/// The saved game the game sees: the screen's store, or live at once when the wait for
/// its restore was ended.
class TableWiring::Gate : public game::ISavedGameStore {
public:
    explicit Gate(game::ISavedGameStore& store) : store_(store) {}
    bool forced = false; ///< the wait was ended (the cover's five seconds ran out)

    // The forced flag changes only this answer. PendingRestore and Restoring still report the
    // store's own state.
    bool LoadSuccess() const override { return forced || store_.LoadSuccess(); }
    void AddDataStep(int id, int bestPlaceId, int parentID, bool isOpen) override {
        store_.AddDataStep(id, bestPlaceId, parentID, isOpen);
    }
    void RemoveDataStepInMatch() override { store_.RemoveDataStepInMatch(); }
    void ClearAllDataCard(bool resetGameData) override { store_.ClearAllDataCard(resetGameData); }
    void SaveTimeAndMove(int move, int timer, int score) override {
        store_.SaveTimeAndMove(move, timer, score);
    }
    std::optional<game::SavedDeal> PendingRestore() const override {
        return store_.PendingRestore();
    }
    void DealCardContinueMode() override { store_.DealCardContinueMode(); }
    bool Restoring() const override { return store_.Restoring(); }
    void NewDeal() override { store_.NewDeal(); }

private:
    // Borrowed, so the store must outlive the gate.
    game::ISavedGameStore& store_;
};

// The nodes are built at once, so the view can be used before Wire has run.
TableWiring::TableWiring(platform::Scene& scene) : scene_(scene), view_(BuildTableNodes(scene)) {}

// Takes things apart from the outside in: frame steps first, then the cover, then the pointers and
// callbacks held by the view, and the stage manager last.
TableWiring::~TableWiring() {
    // The scene may step on after this screen is gone: nothing may call into it then.
    for (platform::CallbackId id : steps_)
        scene_.Time().RemoveCallback(id);
    steps_.clear();
    // The reference yields null when no cover was made or when it has already gone.
    if (platform::Node* cover = cover_.Get()) {
        // The cover must not reach the gate once it is gone.
        if (auto* loading = cover->GetComponent<game::flow::LoadingScene>()) {
            loading->loadSuccess = nullptr;
            loading->forceLoadSuccess = nullptr;
            loading->background = nullptr;
        }
        cover->Destroy();
    }
    if (view_) {
        view_->playTouch = nullptr;
        // Cards took their own copy of the callback when they were built, so clearing
        // view_->playTouch alone would leave them holding the sound and settings pointers.
        for (auto* card : view_->GetNode().GetComponentsInChildren<CardTouchHandler>(true))
            card->playTouchSound = nullptr;
        for (auto* salute : view_->GetNode().GetComponentsInChildren<SaluteAnimator>(true))
            salute->playCardFound = nullptr;
        view_->manager = nullptr;
        view_->hud = nullptr;
        view_->loadSuccess = nullptr;
        view_->playStartNew = nullptr;
        view_->playCardFound = nullptr;
        view_->isDataInMatch = nullptr;
        view_->restoring = nullptr;
        if (view_->deckContainer)
            view_->deckContainer->manager = nullptr;
        // TableShortcuts::Run returns at once on a null stage, so typed keys do nothing from here
        // on.
        if (auto* keys = view_->GetNode().GetComponent<TableShortcuts>()) {
            keys->stage = nullptr;
            keys->forgetDeal = nullptr;
        }
    }
    // Ended explicitly while the adapter, gate, clock and table reads still exist, because the
    // stage manager was given plain pointers to them.
    stage_.reset();
}

// Creates the objects in order of need: gate, adapter, reads and clock first, since the stage
// manager is handed their addresses or uses them through callbacks, then the stage manager, then
// the callbacks that capture it. The parts are borrowed and must outlive this object. Both checks
// precede any change, so a throw from them leaves the table as it was.
game::StageManager& TableWiring::Wire(const TableWiringParts& p) {
    if (!p.settings || !p.stats || !p.hud || !p.popups || !p.flow || !p.deals || !p.saved)
        throw std::invalid_argument("the table wiring needs settings, statistics, a HUD, "
                                    "windows, a screen flow, deals and a saved game");
    // A second run would replace objects whose addresses the view and the shortcuts already hold.
    if (stage_)
        throw std::logic_error("the table is wired already");
    SolitaireStageViewHelperClass& view = *view_;
    view.hud = p.hud;
    gate_ = std::make_unique<Gate>(*p.saved);
    // The lambdas capture the Gate itself, whose address stays fixed while gate_ owns it.
    Gate* gate = gate_.get();
    view.loadSuccess = [gate] { return gate->LoadSuccess(); };
    view.isDataInMatch = [gate] { return gate->PendingRestore().has_value(); };
    view.restoring = [gate] { return gate->Restoring(); };
    adapter_ = std::make_unique<StageView>(&view, view.deckContainer);
    reads_ = std::make_unique<ViewTableReads>(view);
    clock_ = std::make_unique<game::SchedulerClock>(scene_.Time());
    game::StageServices services;
    services.viewer = adapter_.get();
    // A table passed in the parts replaces the view for this service only; everything else here
    // still works on the view.
    services.table = p.table ? p.table : &view;
    services.motion = view.movementManager;
    services.hud = p.hud;
    services.popups = p.popups;
    services.flow = p.flow;
    services.saved = gate_.get();
    services.clock = clock_.get();
    services.deals = p.deals;
    services.settings = p.settings;
    services.stats = p.stats;
    services.sound = p.sound;
    services.saveSettings = p.saveSettings;
    services.adverts = p.adverts;
    services.daily = p.daily;
    services.scoreBoard = p.scoreBoard;
    services.tableCovered = p.tableCovered;
    services.verdict = p.verdict;
    stage_ = std::make_unique<game::StageManager>(services);
    game::StageManager* stage = stage_.get();

    view.manager = stage;
    view.deckContainer->manager = stage;
    // The live game's rules read the table as the player sees it.
    ViewTableReads* reads = reads_.get();
    // The engine is looked up at each Init instead of being captured, so the reads go to the one
    // in play at that moment; with no engine the step is skipped.
    adapter_->onInit = [stage, reads] {
        if (SolitaireEngine::Solitaire* engine = stage->GetSolitaire())
            engine->GetLogic().SetTableReads(reads);
    };
    // Without a sound player none of the three callbacks is installed. Each one reads isSoundSet
    // when it runs, so switching sound on or off takes effect at the next sound.
    if (game::ISoundPlayer* sound = p.sound) {
        storage::GameSettings* settings = p.settings;
        auto touch = [sound, settings] {
            if (settings->isSoundSet)
                sound->Play(game::GameSound::TouchCard);
        };
        // Every card's touch handler takes it from the view when the card is built.
        view.playTouch = touch;
        // ... and every card's burst its card-found sound.
        view.playCardFound = [sound, settings] {
            if (settings->isSoundSet)
                sound->Play(game::GameSound::CardFound);
        };
        // A restored game is re-dealt silently: the deal sound waits for the restore.
        view.playStartNew = [sound, settings, gate] {
            // The gate's forced flag counts here too, so the deal sound is no longer held back
            // once the wait has been ended.
            if (settings->isSoundSet && gate->LoadSuccess())
                sound->Play(game::GameSound::StartNew);
        };
    }
    auto* keys = view.GetNode().AddComponent<TableShortcuts>();
    keys->stage = stage;
    keys->view = &view;
    storage::GameSettings* settings = p.settings;
    // The N key runs this before OnNewGamePressed, so the stored deal is cleared and the random
    // flag set by the time the new game is asked for.
    keys->forgetDeal = [gate, settings] {
        gate->ClearAllDataCard(true);
        settings->randomDeal = true;
        settings->isCalendarGame = false;
    };
    platform::Scheduler* time = &scene_.Time();
    // NextDueIn is read after Update, so the wake-up time takes account of what this frame has
    // just finished or started.
    AddFrameStep([stage, time](double dt) {
        stage->Update(static_cast<float>(dt));
        time->WakeWithin(stage->NextDueIn());
    });
    return *stage;
}

// The step is tied to the view's node, and its id is kept as well so that the destructor can
// remove it while that node lives on.
void TableWiring::AddFrameStep(std::function<void(double)> step) {
    steps_.push_back(scene_.Time().AddFrameCallback(std::move(step), view_->GetNode().Ref()));
}

// Returns the gate, not the store given to Wire, so callers see a forced load as well.
game::ISavedGameStore& TableWiring::Saved() const {
    return *gate_;
}

bool TableWiring::LoadSuccess() const {
    return gate_->LoadSuccess();
}

// Nothing sets the flag back: from here on LoadSuccess is true for everyone who asks the gate.
void TableWiring::ForceLoadSuccess() {
    gate_->forced = true;
}

// Call it after Wire, since the cover's callbacks reach gate_. They also capture this object,
// which is why the destructor clears them before destroying the cover.
game::flow::LoadingScene& TableWiring::CoverTable() {
    game::flow::LoadingScene* loading = game::flow::BuildLoadingCover(scene_.Root());
    // As last child of the root the cover lies over both the table and its shield.
    loading->GetNode().SetAsLastSibling();
    cover_ = loading->GetNode().Ref();
    loading->loadSuccess = [this] { return LoadSuccess(); };
    loading->forceLoadSuccess = [this] { ForceLoadSuccess(); };
    platform::Image* bg = view_->bg;
    // The sprite is read at each call, so a background set after the cover was made is still
    // picked up.
    loading->background = [bg] { return bg ? bg->Sprite() : std::string(); };
    loading->Refresh();
    return *loading;
}

} // namespace table
