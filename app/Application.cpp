#include "app/Application.h"

#include "app/SavedGameFlush.h"
#include "app/StageScreen.h"
#include "daily/CalendarIOManager.h"
#include "daily/DailyChallenge.h"
#include "game/ContinueModeGame.h"
#include "game/SchedulerClock.h"
#include "game/StageManager.h"
#include "game/StoredDealSource.h"
#include "game/flow/SplashBuilder.h"
#include "game/flow/SplashScreen.h"
#include "platform/AssetStore.h"
#include "platform/BackendDefaults.h"
#include "platform/Log.h"
#include "platform/SystemServices.h"
#include "platform/audio/IAudio.h"
#include "platform/net/IHttpClient.h"
#include "platform/prefs/FilePrefsStore.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/scene/Node.h"
#include "platform/time/SteadyClock.h"
#include "platform/world/Scene.h"
#include "screens/StorageNotice.h"
#include "services/AdConsent.h"
#include "services/AdSettings.h"
#include "services/AdvertHooks.h"
#include "services/ServerGameAPI.h"
#include "services/Sound.h"
#include "services/SoundLocator.h"
#include "storage/GameProgress.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "storage/SavedMatchStore.h"
#include "storage/StatsSettings.h"
#include "table/ImageSettings.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <stdexcept>

namespace app {

namespace {

// "Read-only file system" reads "read-only file system" after a colon.
std::string LowerFirst(std::string text) {
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// A failure's text with the asset it came from named first, unless it names it already.
std::string NamingAsset(const std::string& asset, const std::string& what) {
    if (what.find(asset) != std::string::npos)
        return what;
    return asset + ": " + what;
}

} // namespace

Application::Application(platform::Scene& scene, const ApplicationParts& parts)
    : scene_(scene), parts_(parts) {
    if (!parts.assets || parts.dataFolder.empty())
        throw std::invalid_argument("the application needs assets and a data folder");
    const platform::AssetStore& assets = *parts.assets;

    // 1. services
    system_ = parts.system;
    if (!system_) {
        ownSystem_ = platform::MakeBackendSystem(parts.dataFolder);
        system_ = ownSystem_.get();
    }
    if (!parts_.quit) {
        // Leaving from the bare table: on a desktop this asks the main loop to end.
        platform::ISystem* system = system_;
        parts_.quit = [system] { system->MoveToBackground(); };
    }
    prefs_ = parts.prefs;
    if (!prefs_ && !parts.dataFolderProblem.empty()) {
        // Nothing can be kept: the game is played from memory, and the player is told so.
        memoryPrefs_ = std::make_unique<platform::MemoryPrefsStore>();
        prefs_ = memoryPrefs_.get();
        ReportStorageProblem("Your progress cannot be saved: the data folder cannot be used (" +
                             LowerFirst(parts.dataFolderProblem) + ")");
    } else if (!prefs_) {
        ownPrefs_ = std::make_unique<platform::FilePrefsStore>(parts.dataFolder /
                                                               platform::kPrefsFileName);
        prefs_ = ownPrefs_.get();
        if (ownPrefs_->KeptAside())
            ReportStorageProblem("Your saved progress could not be read; it was kept aside as " +
                                 ownPrefs_->KeptAside()->filename().string());
        ownPrefs_->onSaveFailed = [this](const std::string& reason) {
            ReportStorageProblem("Your progress cannot be saved: " + LowerFirst(reason));
        };
    }

    // 2. stores
    settings_ = std::make_unique<storage::GameSettings>(assets);
    stats_ = std::make_unique<storage::StatsSettings>(assets);
    playerPref_ = std::make_unique<storage::PlayerPrefAPI>(*prefs_, *settings_, *stats_);
    progress_ =
        std::make_unique<storage::GameProgress>(*prefs_, *system_, *settings_, *playerPref_);
    // The packaged tables with their recycle companions, so Vegas deals stay winnable within
    // the mode's recycle limit; read on the first deal of each draw mode.
    deals_ = game::StoredDealSource::FromAssets(
        assets, *settings_,
        parts.dealSeed ? SolitaireEngine::Utility::Utils(*parts.dealSeed)
                       : SolitaireEngine::Utility::Utils());
    storage::PlayerPrefAPI* pref = playerPref_.get();
    // The game in progress, kept across restarts and kills in the same preference store.
    savedMatch_ = std::make_unique<storage::SavedMatchStore>(*prefs_, *playerPref_);
    savedClock_ = std::make_unique<game::SchedulerClock>(scene.Time());
    saved_ = std::make_unique<game::ContinueModeGame>(*savedMatch_, *settings_);
    saved_->clock = savedClock_.get();
    saved_->saveSettings = [pref] { pref->Set(); };
    // One audio channel for the run; without a device the game goes on silent.
    platform::IAudio* audio = parts.audio;
    if (!audio) {
        ownAudio_ = platform::MakeBackendAudio(assets);
        audio = ownAudio_.get();
    }
    sound_ = std::make_unique<services::SoundLocator>(*audio, assets, *settings_);
    // The advert hooks live for the run, so there is one banner a run whatever screen is up.
    consent_ = std::make_unique<services::AdConsent>(*prefs_);
    if (parts.ads) {
        try {
            services::AdConsent* consent = consent_.get();
            adverts_ = std::make_unique<services::AdvertHooks>(
                *parts.ads, services::AdSettings::Load(assets),
                [consent] { return consent->Personalised(); }, parts.http);
            adverts_->Start(true);
        } catch (const std::exception& e) {
            platform::LogError("ads", "{} ({}); the game runs without adverts", e.what(),
                               services::AdSettings::AssetName);
        }
    }
    // The score board client lives for the run; its transfers move on every frame.
    platform::IHttpClient* scoreHttp = parts.scoreHttp;
    if (!scoreHttp) {
        ownHttp_ = platform::MakeBackendHttp();
        scoreHttp = ownHttp_.get();
    }
    const platform::IClock* wallClock = parts.wallClock;
    if (!wallClock) {
        ownClock_ = std::make_unique<platform::SteadyClock>();
        wallClock = ownClock_.get();
    }
    scoreBoard_ = std::make_unique<Server::ServerGameAPI>(*scoreHttp, *wallClock, settings_->url,
                                                         settings_->urlCaFile);
    Server::ServerGameAPI* board = scoreBoard_.get();
    platform::Scheduler* time = &scene_.Time();
    networkStep_ = time->AddFrameCallback([scoreHttp, board, time](double dt) {
                           scoreHttp->Poll(dt);
                           board->Update();
                           // A transfer under way is polled every frame.
                           if (scoreHttp->RunningCount() > 0)
                               time->WakeWithin(0);
                       })
                       .id;
    calendar_ =
        std::make_unique<Calendar::CalendarIOManager>(*prefs_, *system_, *settings_, *deals_);
    daily_ = std::make_unique<Calendar::DailyChallenge>(*calendar_, *settings_);

    // 3. screens: the splash prepares the stored data, then gives way to the table.
    game::flow::SplashScreen* splash = game::flow::BuildSplash(scene);
    storage::GameProgress* progress = progress_.get();
    platform::IPrefsStore* prefs = prefs_;
    storage::GameSettings* settings = settings_.get();
    splash->prepareData = [progress, prefs, settings] {
        progress->Start();
        // The face style is kept under a key of its own; a damaged value falls back to the
        // packaged style when the table draws (an index past the list draws the first style).
        if (prefs->HasKey(storage::PrefKeys::CardFaceStyle)) {
            const int style = prefs->GetInt(storage::PrefKeys::CardFaceStyle, -1);
            if (style >= 0)
                settings->visualCardFacesSet = style;
            else
                platform::LogError("app", "stored face style {} unusable; the packaged one stays",
                                   style);
        }
    };
    // A packaged file the table cannot be drawn without ends the run with a message naming it,
    // rather than a splash that never goes.
    splash->loadPictures = [this, &assets] {
        try {
            if (!table::ImageSettings::HasInstance())
                table::ImageSettings::Load(assets);
        } catch (const std::exception& e) {
            CannotGoOn(NamingAsset(table::ImageSettings::AssetName, e.what()));
            throw;
        }
    };
    splash->loadStage = [this] {
        try {
            LoadStage();
        } catch (const std::exception& e) {
            CannotGoOn(e.what());
            throw;
        }
    };
}

platform::IPrefsStore& Application::Prefs() const {
    return *prefs_;
}

std::string Application::ExitProblem() const {
    if (!cannotGoOn_.empty())
        return cannotGoOn_;
    if (stage_)
        return stage_->Stage().NoDealReason();
    return {};
}

void Application::CannotGoOn(const std::string& why) {
    if (!cannotGoOn_.empty())
        return;
    cannotGoOn_ = why;
    platform::LogError("app", "the game cannot go on: {}", why);
    if (parts_.quit)
        parts_.quit();
}

void Application::ReportStorageProblem(const std::string& text) {
    if (noticeGiven_ || !pendingNotice_.empty())
        return; // told once a run; the store's own log line has the rest
    platform::LogWarning("app", "the player is told: {}", text);
    pendingNotice_ = text;
    if (stage_)
        ShowPendingNotice();
}

void Application::ShowPendingNotice() {
    if (pendingNotice_.empty() || noticeGiven_)
        return;
    noticeGiven_ = true;
    screens::StorageNotice::Show(scene_, pendingNotice_);
    pendingNotice_.clear();
}

Application::~Application() {
    // A save that fails from here on is only logged: there is no screen left to tell it on.
    if (ownPrefs_)
        ownPrefs_->onSaveFailed = nullptr;
    // Whatever the game in progress still waits to write goes out before the table goes; a
    // hide that reaches the scene afterwards finds nothing to write with.
    if (stage_) {
        saved_->Flush();
        if (auto* flush = stage_->View().GetNode().GetComponent<SavedGameFlush>())
            flush->flush = nullptr;
    }
    saved_->stage = nullptr;
    saved_->table = nullptr;
    // The table screen holds on to every store and the advert hooks: it goes first.
    stage_.reset();
    scene_.Time().RemoveCallback(platform::CallbackId{networkStep_});
}

services::Sound& Application::Sound() const {
    return sound_->Effects();
}

void Application::LoadStage() {
    // The splash goes at the safe point; the table is built beside it at once.
    if (platform::Node* splash = scene_.Root().FindChild("Splash"))
        splash->Destroy();
    StageScreenOptions o;
    o.assets = parts_.assets;
    o.settings = settings_.get();
    o.stats = stats_.get();
    o.device = parts_.device;
    o.deals = deals_.get();
    o.saved = saved_.get();
    o.daily = daily_.get();
    o.prefs = prefs_;
    o.system = system_;
    storage::GameProgress* progress = progress_.get();
    o.debugReset = [progress] { progress->Clear(); };
    storage::PlayerPrefAPI* pref = playerPref_.get();
    o.saveSettings = [pref] { pref->Set(); };
    o.quit = parts_.quit;
    o.isAndroid = parts_.isAndroid;
    if (parts_.isAndroid) {
        platform::ISystem* system = system_;
        o.moveToBackground = [system] { system->MoveToBackground(); };
    }
    o.adverts = adverts_.get();
    o.sound = &sound_->Effects();
    o.scoreBoard = scoreBoard_.get();
    // The saved game is read after the splash has prepared the settings, before the first deal.
    saved_->Start();
    stage_ = BuildStageScreen(scene_, o);
    saved_->stage = &stage_->Stage();
    saved_->table = &stage_->View();
    // Hidden or sent to the background, the app may be ended without a word: nothing waits.
    game::ContinueModeGame* saved = saved_.get();
    stage_->View().GetNode().AddComponent<SavedGameFlush>()->flush = [saved] { saved->Flush(); };
    // A storage problem met before the table was up is told over it now.
    ShowPendingNotice();
}

} // namespace app
