#include "table/TableScreen.h"

#include "game/StageManager.h"
#include "game/StoredDealSource.h"
#include "platform/AssetStore.h"
#include "platform/device/IDevice.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"
#include "table/ImageSettings.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/StageView.h"
#include "table/TableStandIns.h"
#include "table/TableWiring.h"
#include "table/TouchShield.h"

#include <stdexcept>

namespace table {

namespace {

// Until the orientation layout lands: the screen turns the way the device is held.
class OrientationFollower : public platform::ComponentOf<OrientationFollower> {
public:
    explicit OrientationFollower(platform::IDevice& device) : device_(&device) {}
    void Update(double) override {
        const platform::DeviceOrientation held = device_->SensorOrientation();
        // Any other reading, such as a device lying flat, keeps the current orientation. The
        // second test avoids repeating the request every frame.
        if ((platform::IsUpright(held) || platform::IsLying(held)) &&
            held != device_->ScreenOrientation())
            device_->RequestScreenOrientation(held);
    }

private:
    platform::IDevice* device_;
};

} // namespace

TableScreen::TableScreen() = default;

// Members are destroyed only after this body, in an order set by their declaration, so the reset
// makes the order explicit.
TableScreen::~TableScreen() {
    // The wiring ends the stage manager before the stand-ins it reaches go.
    wiring.reset();
}

std::unique_ptr<TableScreen> BuildTableScreen(platform::Scene& scene, const TableScreenOptions& o) {
    if (!o.assets || !o.settings || !o.stats)
        throw std::invalid_argument("the table screen needs assets, settings and statistics");
    // Loaded once and shared: a later screen keeps the settings already there, even if it brings
    // other assets.
    if (!ImageSettings::HasInstance())
        ImageSettings::Load(*o.assets);
    std::unique_ptr<TableScreen> s(new TableScreen);
    s->scene = &scene;
    s->wiring = std::make_unique<TableWiring>(scene);
    s->view = &s->wiring->View();
    SolitaireStageViewHelperClass& view = *s->view;
    // The device is optional; without one the view keeps its own safe area and nothing follows the
    // orientation.
    if (platform::IDevice* device = o.device) {
        view.safeArea = [device] { return device->SafeArea(); };
        view.GetNode().AddComponent<OrientationFollower>(*device);
    }
    auto* shield = scene.Find("TableShield")->GetComponent<TouchShield>();
    s->hud = std::make_unique<TableHudStandIn>(shield);
    s->popups = std::make_unique<TablePopUpsStandIn>();
    s->flow = std::make_unique<TableFlowStandIn>();
    s->saved = std::make_unique<TableSavedGameStandIn>();
    // A source given by the caller stays the caller's. The fallback is stored in the screen
    // because the wiring gets only a raw pointer.
    game::IDealSource* deals = o.deals;
    if (!deals) {
        s->ownDeals = game::StoredDealSource::FromAssets(*o.assets, *o.settings);
        deals = s->ownDeals.get();
    }
    TableWiringParts parts;
    parts.settings = o.settings;
    parts.stats = o.stats;
    parts.deals = deals;
    parts.saved = o.saved ? o.saved : s->saved.get();
    parts.sound = o.sound;
    parts.saveSettings = o.saveSettings;
    parts.hud = s->hud.get();
    parts.popups = s->popups.get();
    parts.flow = s->flow.get();
    s->stage = &s->wiring->Wire(parts);
    s->adapter = &s->wiring->Adapter();
    s->flow->stage = s->stage;
    view.UpdateViewSettings();
    s->stage->Start();
    return s;
}

} // namespace table
