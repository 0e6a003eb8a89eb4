#include "table/TableScreen.h"

#include "game/StageManager.h"
#include "platform/AssetStore.h"
#include "platform/device/IDevice.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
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
        // A reading that is neither upright nor lying is skipped, so the screen keeps its last
        // orientation. An unchanged one is skipped too, which avoids a new request on each frame.
        if ((platform::IsUpright(held) || platform::IsLying(held)) &&
            held != device_->ScreenOrientation())
            device_->RequestScreenOrientation(held);
    }

private:
    // Not owned: the device must outlive the view's node that carries this component.
    platform::IDevice* device_;
};

} // namespace

TableScreen::TableScreen() = default;

TableScreen::~TableScreen() {
    // The wiring ends the stage manager before the stand-ins it reaches go.
    wiring.reset();
}

std::unique_ptr<TableScreen> BuildTableScreen(platform::Scene& scene, const TableScreenOptions& o) {
    if (!o.assets || !o.settings || !o.stats)
        throw std::invalid_argument("the table screen needs assets, settings and statistics");
    // Must come before the TableWiring is made, because its constructor builds the nodes and they
    // read these pictures.
    if (!ImageSettings::HasInstance())
        ImageSettings::Load(*o.assets);
    std::unique_ptr<TableScreen> s(new TableScreen);
    s->scene = &scene;
    s->wiring = std::make_unique<TableWiring>(scene);
    s->view = &s->wiring->View();
    SolitaireStageViewHelperClass& view = *s->view;
    if (platform::IDevice* device = o.device) {
        view.safeArea = [device] { return device->SafeArea(); };
        view.GetNode().AddComponent<OrientationFollower>(*device);
    }
    // The shield node exists only once the TableWiring constructor has run.
    auto* shield = scene.Find("TableShield")->GetComponent<TouchShield>();
    s->hud = std::make_unique<TableHudStandIn>(shield);
    s->popups = std::make_unique<TablePopUpsStandIn>();
    s->flow = std::make_unique<TableFlowStandIn>();
    TableWiringParts parts;
    parts.assets = o.assets;
    parts.settings = o.settings;
    parts.stats = o.stats;
    parts.deals = o.deals;
    parts.sound = o.sound;
    parts.saveSettings = o.saveSettings;
    parts.hud = s->hud.get();
    parts.popups = s->popups.get();
    parts.flow = s->flow.get();
    s->stage = &s->wiring->Wire(parts);
    s->adapter = &s->wiring->Adapter();
    // Set afterwards because the two need each other: Wire takes the flow and only then creates
    // the stage.
    s->flow->stage = s->stage;
    view.UpdateViewSettings();
    s->stage->Start();
    return s;
}

} // namespace table
