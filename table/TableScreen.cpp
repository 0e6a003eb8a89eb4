#include "table/TableScreen.h"

#include "engine/Solitaire.h"
#include "game/ISoundPlayer.h"
#include "game/SchedulerClock.h"
#include "game/StageManager.h"
#include "game/StoredDealSource.h"
#include "platform/AssetStore.h"
#include "platform/device/IDevice.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "storage/GameSettings.h"
#include "table/CardItemsDeck.h"
#include "table/CardTouchHandler.h"
#include "table/ImageSettings.h"
#include "table/SaluteAnimator.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/StageView.h"
#include "table/TableSceneBuilder.h"
#include "table/TableShortcuts.h"
#include "table/TableStandIns.h"
#include "table/TouchShield.h"
#include "table/ViewTableReads.h"

#include <stdexcept>

namespace table {

namespace {

// Until the orientation layout lands: the screen turns the way the device is held.
class OrientationFollower : public platform::ComponentOf<OrientationFollower> {
public:
    explicit OrientationFollower(platform::IDevice& device) : device_(&device) {}
    void Update(double) override {
        const platform::DeviceOrientation held = device_->SensorOrientation();
        if ((platform::IsUpright(held) || platform::IsLying(held)) &&
            held != device_->ScreenOrientation())
            device_->RequestScreenOrientation(held);
    }

private:
    platform::IDevice* device_;
};

} // namespace

TableScreen::TableScreen() = default;

TableScreen::~TableScreen() {
    CardTouchHandler::playTouchSound = nullptr;
    SaluteAnimator::playCardFound = nullptr;
    if (view) {
        view->manager = nullptr;
        view->hud = nullptr;
        if (view->deckContainer)
            view->deckContainer->manager = nullptr;
        if (auto* keys = view->GetNode().GetComponent<TableShortcuts>())
            keys->stage = nullptr;
    }
    stage.reset();
}

std::unique_ptr<TableScreen> BuildTableScreen(platform::Scene& scene, const TableScreenOptions& o) {
    if (!o.assets || !o.settings || !o.stats)
        throw std::invalid_argument("the table screen needs assets, settings and statistics");
    if (!ImageSettings::HasInstance())
        ImageSettings::Load(*o.assets);
    std::unique_ptr<TableScreen> s(new TableScreen);
    s->scene = &scene;
    s->view = BuildTableNodes(scene);
    SolitaireStageViewHelperClass& view = *s->view;
    if (platform::IDevice* device = o.device) {
        view.safeArea = [device] { return device->SafeArea(); };
        view.GetNode().AddComponent<OrientationFollower>(*device);
    }
    auto* shield = scene.Find("TableShield")->GetComponent<TouchShield>();
    s->hud = std::make_unique<TableHudStandIn>(shield);
    view.hud = s->hud.get();
    s->adapter = std::make_unique<StageView>(&view, view.deckContainer);
    s->reads = std::make_unique<ViewTableReads>(view);
    s->popups = std::make_unique<TablePopUpsStandIn>();
    s->flow = std::make_unique<TableFlowStandIn>();
    s->saved = std::make_unique<TableSavedGameStandIn>();
    s->clock = std::make_unique<game::SchedulerClock>(scene.Time());
    game::IDealSource* deals = o.deals;
    if (!deals) {
        // The packaged tables with their recycle companions, so Vegas deals stay winnable
        // within the mode's recycle limit.
        s->ownDeals = game::StoredDealSource::FromAssets(*o.assets, *o.settings);
        deals = s->ownDeals.get();
    }
    game::StageServices services;
    services.viewer = s->adapter.get();
    services.table = &view;
    services.motion = view.movementManager;
    services.hud = s->hud.get();
    services.popups = s->popups.get();
    services.flow = s->flow.get();
    services.saved = s->saved.get();
    services.clock = s->clock.get();
    services.deals = deals;
    services.settings = o.settings;
    services.stats = o.stats;
    services.sound = o.sound;
    services.saveSettings = o.saveSettings;
    s->stage = std::make_unique<game::StageManager>(services);
    game::StageManager* stage = s->stage.get();
    s->flow->stage = stage;
    view.manager = stage;
    view.deckContainer->manager = stage;
    // The live game's rules read the table as the player sees it.
    ViewTableReads* reads = s->reads.get();
    s->adapter->onInit = [stage, reads] {
        if (SolitaireEngine::Solitaire* engine = stage->GetSolitaire())
            engine->GetLogic().SetTableReads(reads);
    };
    if (game::ISoundPlayer* sound = o.sound) {
        storage::GameSettings* settings = o.settings;
        auto touch = [sound, settings] {
            if (settings->isSoundSet)
                sound->Play(game::GameSound::TouchCard);
        };
        CardTouchHandler::playTouchSound = touch;
        view.playTouch = touch;
    }
    auto* keys = view.GetNode().AddComponent<TableShortcuts>();
    keys->stage = stage;
    keys->view = &view;
    scene.Time().AddFrameCallback([stage](double dt) { stage->Update(static_cast<float>(dt)); },
                                  view.GetNode().Ref());
    view.UpdateViewSettings();
    stage->Start();
    return s;
}

} // namespace table
