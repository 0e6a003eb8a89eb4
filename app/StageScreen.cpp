/*
 * Builds the table screen in dependency order and ties its parts together with callbacks. The
 * table view comes first, then the dance area, HUD, windows and flow; TableWiring joins them to
 * one stage manager, whose pointer then goes to the HUD, the windows and the option wiring. Player
 * input runs from the HUD and windows through these callbacks to the stage manager, which draws
 * through the celebrating table. Many callbacks hold raw pointers, so the destructor clears those
 * that could be reached after the screen is gone. The stage starts last, once everything it may
 * call is connected.
 */
#include "app/StageScreen.h"

#include "app/OptionWiring.h"
#include "daily/CalendarWindow.h"
#include "daily/DailyChallenge.h"
#include "game/ISavedGameStore.h"
#include "game/ISoundPlayer.h"
#include "game/StageManager.h"
#include "game/flow/GameFlowDispatcher.h"
#include "game/flow/QuitGame.h"
#include "game/hud/HUDController.h"
#include "game/hud/HideBottomPanelAnim.h"
#include "platform/AssetStore.h"
#include "platform/device/IDevice.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"
#include "screens/ResultButtonIniter.h"
#include "services/AdsManager.h"
#include "services/AdvertHooks.h"
#include "services/BannerVisibility.h"
#include "services/ServerGameAPI.h"
#include "services/SoundButton.h"
#include "screens/BackScreen.h"
#include "screens/HudLayout.h"
#include "screens/HudScreen.h"
#include "screens/PopUpManager.h"
#include "screens/WindowCanvas.h"
#include "screens/WindowServices.h"
#include "screens/WindowSettings.h"
#include "screens/WindowTemplates.h"
#include "storage/GameSettings.h"
#include "table/CelebratingTable.h"
#include "table/ImageSettings.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/TableWiring.h"
#include "table/dance/AnimationSettings.h"
#include "table/dance/DanceIniter.h"
#include "table/dance/DanceManager.h"
#include "table/orientation/AdjustRectTransformForSafeArea.h"
#include "table/orientation/BottomPanelHandle.h"
#include "table/orientation/DeviceOrientationHandler.h"
#include "table/orientation/SmartOrientationStage.h"
#include "table/orientation/SpaceHasBanner.h"

#include <fmt/format.h>

#include <stdexcept>

namespace app {

// Defined here because the unique_ptr members need complete types, which the header only declares.
StageScreen::StageScreen() = default;

HUD::DialogWindowsBuilder& StageScreen::Messages() const {
    return *options->messages;
}

// The conversion to ITableView needs the full CelebratingTable class, so it cannot be inline in
// the header.
game::ITableView& StageScreen::Table() const {
    return *celebrating;
}

// Cuts the links into objects that outlive the screen before its own parts go. The null checks
// matter because an exception during BuildStageScreen destroys a half-filled screen.
StageScreen::~StageScreen() {
    // Empties the shared cell, not just this pointer to it, so each calendar window holding a copy
    // sees null.
    if (calendarBanner)
        *calendarBanner = nullptr;
    // The hooks belong to the caller, and their callback captures this screen's banner.
    if (hooks)
        hooks->onStateChanged = nullptr;
    // These are static members, so they would otherwise keep a pointer to the destroyed
    // AdsManager.
    if (adverts) {
        UserWindow::ResultButtonIniter::showRewardVideo = nullptr;
        UserWindow::ResultButtonIniter::videoButtons.clear();
    }
    // The HUD outlives the stage manager by a few steps; its pointers are cleared before
    // wiring.reset() ends that manager.
    if (hud) {
        hud->managerHUD = nullptr;
        hud->managerCardActions = nullptr;
    }
    if (popups)
        popups->Back().panelFirst = nullptr; // the message boxes go with the screen
    // The wiring ends the stage manager before the HUD and the windows it reaches go.
    wiring.reset();
}

// The advert placements of the table screen: the banner's inputs reach its one owner, the
// result windows' marked buttons offer a video, and full-screen adverts wait for a quiet table.
void WireAdverts(StageScreen& s, services::AdsManager& ads,
                 table::SolitaireStageViewHelperClass& view) {
    // The lambdas below capture raw pointers to parts the screen owns. New callbacks stored
    // outside the screen need a matching reset in the destructor.
    services::BannerVisibility* banner = s.banner.get();
    game::hud::HUDController& hud = *s.hud;
    // Both panels report to the same flag, and neither pointer is checked, so BuildHud must have
    // set both.
    for (auto* panel : {hud.bottomPanel, hud.bottomPanelLandscape})
        panel->visibleBanner = [banner](bool open) { banner->SetBottomPanelOpen(open); };
    if (auto* table = view.GetNode().GetComponent<table::SmartOrientationStage>())
        table->visibleBanner = [banner](bool upright) { banner->SetUpright(upright); };
    s.flow->visibleBanner = [banner](bool shown) { banner->SetFlowShows(shown); };
    // The panels keep room for the banner only once it can show; the table re-lays into the
    // room it gains or loses.
    platform::Node* root = &view.GetScene()->Root();
    services::AdvertHooks* hooks = s.hooks;
    const auto makeRoom = [root, hooks, v = &view] {
        bool changed = false;
        // SpaceUI stands on the left of || so that it runs for each panel. With the operands
        // swapped, the first panel that changed would stop the rest from being updated.
        for (auto* room : root->GetComponentsInChildren<table::SpaceHasBanner>(true))
            changed = room->SpaceUI(hooks->isSpaceUI()) || changed;
        // Laying out again only on a real change keeps repeated advert state reports from redoing
        // the table.
        if (changed)
            v->UpdateViewSettings();
    };
    // Sets the room for the present state, since the callback below runs only on later changes.
    makeRoom();
    // Room is made first, so the banner is refreshed against panels that have already moved.
    s.hooks->onStateChanged = [banner, makeRoom] {
        makeRoom();
        banner->Refresh();
    };

    ads.dialogs = s.popups.get();
    table::DanceManager* dance = s.dance->manager;
    // Full-screen adverts count the table as busy while a card is being followed, a deal is
    // running or the dance is playing. A missing dance manager counts as not dancing.
    ads.busy = [&view, dance] {
        return view.movementManager->followTransform.Get() != nullptr || view.IsDealing() ||
               (dance != nullptr && dance->isAnimate);
    };
    UserWindow::ResultButtonIniter::showRewardVideo = [a = &ads] { a->ShowRewardVideo(); };
    const auto& marked = s.hooks->Settings().videoOfferButtons;
    // The marks are copied from the advert settings, so later changes to those settings do not
    // reach the buttons.
    UserWindow::ResultButtonIniter::videoButtons = {marked.begin(), marked.end()};
    // The hooks are stepped before the AdsManager, so in each frame it works from their latest
    // state.
    s.wiring->AddFrameStep([hooks, a = &ads](double) {
        hooks->Update();
        a->Update();
    });
}

namespace {

// Loads a packaged settings record the screen cannot do without; a failure names its file.
template <typename Record> void LoadOnce(const platform::AssetStore& assets) {
    // A record that is already loaded is kept, so building a second screen does not read it again,
    // even from a different asset store.
    if (Record::HasInstance())
        return;
    // The AssetNotFound handler must stay ahead of the general one, which would otherwise wrap an
    // error that already names its asset.
    try {
        Record::Load(assets);
    } catch (const platform::AssetNotFound&) {
        throw; // names the asset already
    } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("{}.json cannot be used: {}", Record::AssetName,
                                             e.what()));
    }
}

} // namespace

// The screen is held by a unique_ptr from the start, so an exception runs its destructor. The
// objects behind the option pointers are not copied and must outlive the screen.
std::unique_ptr<StageScreen> BuildStageScreen(platform::Scene& scene, const StageScreenOptions& o) {
    // Checked before anything is loaded or added to the scene, so a refused call leaves the scene
    // untouched.
    if (!o.assets || !o.settings || !o.stats || !o.deals || !o.saved)
        throw std::invalid_argument(
            "the table screen needs assets, settings, statistics, deals and a saved game");
    // These records are loaded before any table, dance or window part is made.
    LoadOnce<table::ImageSettings>(*o.assets);
    LoadOnce<table::AnimationSettings>(*o.assets);
    LoadOnce<screens::WindowSettings>(*o.assets);
    // The constructor is private and open only to friends, so std::make_unique cannot be used
    // here.
    std::unique_ptr<StageScreen> s(new StageScreen);
    storage::GameSettings* settings = o.settings;
    s->wiring = std::make_unique<table::TableWiring>(scene);
    s->view = &s->wiring->View();
    table::SolitaireStageViewHelperClass& view = *s->view;
    // Stays empty without a device, and is passed on in that state to the HUD layout and the
    // window canvas.
    std::function<platform::RectI()> safe;
    if (platform::IDevice* device = o.device) {
        safe = [device] { return device->SafeArea(); };
        s->orientation = std::make_unique<table::DeviceOrientationHandler>(*device, *settings);
    }
    // Read through the settings on each call, so a changed hand setting counts at the next layout
    // without wiring it again.
    view.leftHanded = [settings] { return settings->isHandSet; };

    // The dance area over the table, under the HUD.
    platform::Node* dancePlace = scene.Root().CreateChild("DancePlace");
    // Anchors at opposite corners with no extra size make the area follow its parent's full rect.
    dancePlace->SetAnchors({0, 0}, {1, 1});
    dancePlace->SetSizeDelta({0, 0});
    s->dance = std::make_unique<table::DanceIniter>();
    s->dance->manager = dancePlace->AddComponent<table::DanceManager>();
    s->dance->manager->dressCard = table::CelebratingTable::DressCard;
    s->dance->settings = settings;

    // The HUD above the table.
    s->hud = std::make_unique<game::hud::HUDController>();
    game::hud::HUDController& hud = *s->hud;
    hud.settings = settings;
    platform::Node* hudNode = screens::BuildHud(scene.Root(), hud);
    auto* hudLayout = hudNode->GetComponent<screens::HudLayout>();
    hudLayout->safeArea = safe;
    hudLayout->leftHanded = [settings] { return settings->isHandSet; };
    if (o.sound)
        services::AddHudButtonSounds(*hudNode, *o.sound);
    // The table keeps to the HUD's rect, so its piles lie between the status strip and the
    // buttons, clear of the cut-outs and the banner.
    platform::Scene* screen = &scene;
    // Both are worked out at call time from the current screen size, so a turn or resize needs no
    // stored rect. The next callback goes the other way: the HUD asks the table layout for its
    // clear spot.
    view.safeArea = [hudLayout, screen] { return hudLayout->TableRect(screen->ScreenSize()); };
    view.tableFloor = [hudLayout, screen] { return hudLayout->TableFloor(screen->ScreenSize()); };
    hudLayout->clearSpot = [v = &view] { return v->Layout().clearSpot; };
    std::function<float()> density;
    if (platform::IDevice* device = o.device) {
        density = [device] { return device->PixelsPerDp(); };
        hudLayout->pixelsPerDp = density;
        // The bottom panel handle is optional: if a node or the component is missing, the density
        // is simply not set.
        if (platform::Node* table = scene.Root().FindChild("Table"))
            if (platform::Node* tab = table->FindChild("BottomPanelHandle"))
                if (auto* handle = tab->GetComponent<table::BottomPanelHandle>())
                    handle->pixelsPerDp = density;
    }

    // The windows above everything, inside the safe area and above the banner.
    platform::Node* holder =
        screens::BuildWindowCanvas(scene.Root(), safe, o.adverts != nullptr, density);
    s->popups = std::make_unique<screens::PopUpManager>(scene, *holder);
    screens::PopUpManager& popups = *s->popups;
    screens::RegisterWindowTemplates(scene.Templates(), popups.settings);
    s->quit = std::make_unique<game::flow::QuitGame>();
    s->quit->isAndroid = o.isAndroid;
    s->quit->quit = o.quit;
    s->quit->moveToBackground = o.moveToBackground;
    game::flow::QuitGame* quit = s->quit.get();
    // Captures the QuitGame object and not the options, so the way out is decided in Leave from
    // the fields set above.
    popups.Back().leave = [quit] { quit->Leave(); };

    s->flow = std::make_unique<game::flow::GameFlowDispatcher>(popups, *settings);
    // Wraps the view with the dance and the HUD. This wrapper, not the bare view, is handed to the
    // stage manager below, so celebrations pass through it.
    s->celebrating = std::make_unique<table::CelebratingTable>(view, *s->dance, hud);
    s->celebrating->tapHint = hud.tapToContinue;

    // Made before the wiring parts are filled, because parts.adverts takes the AdsManager pointer.
    // Without hooks all three members stay null, and later code tests for that.
    if (services::AdvertHooks* hooks = o.adverts) {
        s->hooks = hooks;
        s->adverts = std::make_unique<services::AdsManager>(*hooks);
        s->banner = std::make_unique<services::BannerVisibility>(*hooks);
    }
    table::TableWiringParts parts;
    parts.settings = settings;
    parts.stats = o.stats;
    parts.deals = o.deals;
    parts.sound = o.sound;
    parts.saveSettings = o.saveSettings;
    parts.hud = &hud;
    parts.popups = &popups;
    parts.flow = s->flow.get();
    parts.table = s->celebrating.get();
    parts.adverts = s->adverts.get();
    parts.saved = o.saved;
    parts.daily = o.daily;
    parts.scoreBoard = o.scoreBoard;
    // Tells the stage manager's side whether a window lies over the table, asked afresh on each
    // call.
    parts.tableCovered = [pm = &popups] { return pm->HasOpenWindow(); };
    SolitaireEngine::Search::LiveVerdict::Options verdictOptions;
    verdictOptions.mode = o.verdictMode;
    // Owned by the screen and declared before the wiring, so it is destroyed after the stage
    // manager that uses it.
    s->verdict = std::make_unique<SolitaireEngine::Search::LiveVerdict>(verdictOptions);
    parts.verdict = s->verdict.get();
    // Wire returns a reference to a manager the wiring owns; the screen keeps only a plain
    // pointer, valid until wiring.reset().
    game::StageManager* stage = &s->wiring->Wire(parts);
    s->stage = stage;

    // One stage manager serves both roles. The destructor clears both pointers again.
    hud.managerHUD = stage;
    hud.managerCardActions = stage;
    // The HUD, the windows and the option wiring all take the store from the wiring, not from the
    // options, so they work on the same saved game as the table.
    hud.savedGame = &s->wiring->Saved();
    hud.hooks.hasHint = [stage] { return stage->HasHint(); };
    hud.hooks.onAuto = [stage] { stage->OnAuto(); };
    hud.hooks.isLost = [stage] { return stage->IsProvenLost(); };
    hud.hooks.undoToWinnable = [stage] { stage->UndoToWinnable(); };
    hud.hooks.startVisibleButtonComplete = [stage] { stage->VisibleButtonComplete(); };
    hud.hooks.pauseSolution = [stage] { stage->GetCommandUpdater().Pause(); };
    hud.hooks.continueSolution = [stage](game::Speed speed) { stage->ContinueSolution(speed); };
    screens::PopUpManager* pm = &popups;
    hud.hooks.showStats = [pm] { pm->ShowStats(); };
    hud.hooks.confirmSolution = [pm](std::function<void()> watch) {
        using UserWindow::ResultButtonData;
        // The dialog is closed before watch runs, so the playback does not start under an open
        // window. Cancel closes it and leaves the game as it was.
        pm->ShowDialog(StageScreen::kSolveHead, StageScreen::kSolveQuestion,
                       {ResultButtonData(StageScreen::kSolveWatch, 1,
                                         [pm, watch] {
                                             pm->Close();
                                             watch();
                                         }),
                        ResultButtonData("Cancel", 2, [pm] { pm->Close(); })});
    };
    // Called this late because WireAdverts uses the HUD panels, flow, popups, dance and wiring,
    // which must all exist by now.
    if (services::AdsManager* ads = s->adverts.get()) {
        hud.hooks.showRewardVideo = [ads] { ads->ShowRewardVideo(); };
        hud.hooks.showInterstitial = [ads] { ads->ShowInterstitial(); };
        WireAdverts(*s, *ads, view);
    }
    for (auto* panel : {hud.bottomPanel, hud.bottomPanelLandscape}) {
        // The two signals differ in weight: updateViewSettings applies the view settings again,
        // while roomChanged only refreshes the view.
        panel->updateViewSettings = [v = &view] { v->UpdateViewSettings(); };
        panel->roomChanged = [v = &view] { v->Refresh(); };
    }

    popups.context.settings = settings;
    popups.context.isBestTime = [stage] { return stage->GetBestTime(); };
    popups.context.savePreferences = o.saveSettings;
    game::ISavedGameStore* saved = &s->wiring->Saved();
    popups.context.clearSavedGame = [saved] { saved->ClearAllDataCard(true); };
    popups.context.flow = s->flow.get();
    if (Calendar::DailyChallenge* daily = o.daily) {
        // The calendar window over the daily challenge, built anew each time it opens.
        Calendar::CalendarServices cs;
        // The services are gathered in a local value and copied into the template's closure below,
        // so they must be complete before Register is called.
        cs.daily = daily;
        cs.settings = settings;
        cs.popups = &popups;
        cs.flow = s->flow.get();
        cs.saved = saved;
        cs.savePreferences = o.saveSettings;
        if (Server::ServerGameAPI* board = o.scoreBoard) {
            // the post's outcome changes nothing on the calendar
            cs.postName = [board](const std::string& name) { board->Set(name, 0, {}); };
            cs.scoreBoard = board;
        }
        // A tapped day asks for the creak, an effect that plays no clip.
        if (game::ISoundPlayer* sound = o.sound)
            cs.tapSound = [sound] { sound->Play(game::GameSound::Creack); };
        if (services::BannerVisibility* banner = s->banner.get()) {
            // The windows share a cell that holds the banner pointer. When the screen's destructor
            // writes null into it, a calendar window closed later finds null and skips the call.
            s->calendarBanner = std::make_shared<services::BannerVisibility*>(banner);
            cs.visibleBanner = [ref = s->calendarBanner](bool open) {
                if (*ref)
                    (*ref)->SetCalendarOpen(open);
            };
        }
        // The closure stays in the scene's templates and can outlast this function, so the name
        // and the services are captured by value.
        scene.Templates().Register(popups.settings.CalendarPref, [n = popups.settings.CalendarPref, cs] {
            return Calendar::BuildCalendarWindow(n, cs);
        });
    }
    popups.context.debugReset = o.debugReset;
    OptionWiringParts options;
    options.settings = settings;
    options.stats = o.stats;
    options.popups = &popups;
    options.templates = &scene.Templates();
    options.stage = stage;
    options.view = &view;
    options.flow = s->flow.get();
    options.saved = saved;
    options.sound = o.sound;
    options.prefs = o.prefs;
    options.system = o.system;
    // Without a daily challenge the calendar stays null and the option windows get no month
    // ranking.
    if (o.daily)
        options.calendar = &o.daily->Io();
    options.savePreferences = o.saveSettings;
    options.assets = o.assets;
    options.hasStoreApp = o.isAndroid;
    options.scoreBoard = o.scoreBoard;
    // Polled by the rate prompt's frame step. It holds only when a solitaire exists, no deal is
    // pending and the saved game has loaded, so the prompt cannot appear over a table still being
    // set up.
    options.tableReady = [stage, saved] {
        return stage->GetSolitaire() != nullptr && !stage->IsDealPending() && saved->LoadSuccess();
    };
    // Moving the result to the heap is harmless to its callbacks, as they point to objects held by
    // unique_ptr and not to the bundle itself.
    s->options = std::make_unique<OptionWindows>(WireOptionWindows(options));
    // The step is empty without a preference store. It is copied out of the bundle, and the copy
    // shares the flag that limits the prompt to one check.
    if (auto step = s->options->frameStep)
        s->wiring->AddFrameStep(std::move(step));
    // Set before the stage starts, because the menu hands straight back to the game and that path
    // asks the flow for a deal.
    s->flow->onNewGame = [stage] { stage->OnNewGame(); };
    s->flow->onRestartGame = [stage] { stage->OnRestartGame(); };

    // The listeners are added before Start, so a turn reported during Start is not missed. The
    // table is laid out again before a new video is requested.
    if (table::DeviceOrientationHandler* handler = s->orientation.get()) {
        handler->OnVerticalOrientationChanged.Add([v = &view](bool) { v->UpdateViewSettings(); });
        if (services::AdvertHooks* hooks = s->hooks)
            handler->OnVerticalOrientationChanged.Add([hooks](bool) { hooks->RequestVideo(); });
        handler->Start();
        // Stepped only while the screen that owns the handler lives.
        platform::Scheduler* time = &scene.Time();
        // Update runs first, so the wait is worked out from the timer after this frame's time. If
        // the delay were 1 second and 0.25 had passed, the scheduler would be asked to wake within
        // 0.75. Without this request an idle loop could leave the quiet time unfinished; once it
        // is over, no more wakes are asked for here.
        s->wiring->AddFrameStep([handler, time](double dt) {
            handler->Update(static_cast<float>(dt));
            // The quiet time after a turn is counted here; the sensor itself is read each frame.
            if (handler->localTimer < table::DeviceOrientationHandler::DELAY_IN_SECONDS)
                time->WakeWithin(table::DeviceOrientationHandler::DELAY_IN_SECONDS -
                                 handler->localTimer);
        });
    }
    // The closing order matters: view settings and HUD mode are applied first, then the cover is
    // laid, and only then does the stage start, so the player does not see the table before the
    // saved game is restored.
    view.UpdateViewSettings(); // the bars' groups too
    hud.UpdateGameMode();
    s->wiring->CoverTable();
    stage->Start();
    return s;
}

} // namespace app
