#include "table/TableWiring.h"

#include "engine/Solitaire.h"
#include "game/ISoundPlayer.h"
#include "game/SchedulerClock.h"
#include "game/StageManager.h"
#include "game/StoredDealSource.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "storage/GameSettings.h"
#include "table/CardItemsDeck.h"
#include "table/CardTouchHandler.h"
#include "table/SaluteAnimator.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/StageView.h"
#include "table/TableSceneBuilder.h"
#include "table/TableShortcuts.h"
#include "table/TableStandIns.h"
#include "table/ViewTableReads.h"

#include <stdexcept>

namespace table {

TableWiring::TableWiring(platform::Scene& scene)
    : scene_(scene), view_(BuildTableNodes(scene)),
      saved_(std::make_unique<TableSavedGameStandIn>()) {}

TableWiring::~TableWiring() {
    CardTouchHandler::playTouchSound = nullptr;
    SaluteAnimator::playCardFound = nullptr;
    if (view_) {
        view_->manager = nullptr;
        view_->hud = nullptr;
        if (view_->deckContainer)
            view_->deckContainer->manager = nullptr;
        if (auto* keys = view_->GetNode().GetComponent<TableShortcuts>())
            keys->stage = nullptr;
    }
    stage_.reset();
}

game::StageManager& TableWiring::Wire(const TableWiringParts& p) {
    if (!p.settings || !p.stats || !p.hud || !p.popups || !p.flow || (!p.deals && !p.assets))
        throw std::invalid_argument("the table wiring needs settings, statistics, a HUD, "
                                    "windows, a screen flow and deals");
    if (stage_)
        throw std::logic_error("the table is wired already");
    SolitaireStageViewHelperClass& view = *view_;
    view.hud = p.hud;
    adapter_ = std::make_unique<StageView>(&view, view.deckContainer);
    reads_ = std::make_unique<ViewTableReads>(view);
    clock_ = std::make_unique<game::SchedulerClock>(scene_.Time());
    game::IDealSource* deals = p.deals;
    if (!deals) {
        // The packaged tables with their recycle companions, so Vegas deals stay winnable
        // within the mode's recycle limit.
        ownDeals_ = game::StoredDealSource::FromAssets(*p.assets, *p.settings);
        deals = ownDeals_.get();
    }
    game::StageServices services;
    services.viewer = adapter_.get();
    services.table = p.table ? p.table : &view;
    services.motion = view.movementManager;
    services.hud = p.hud;
    services.popups = p.popups;
    services.flow = p.flow;
    services.saved = saved_.get();
    services.clock = clock_.get();
    services.deals = deals;
    services.settings = p.settings;
    services.stats = p.stats;
    services.sound = p.sound;
    services.saveSettings = p.saveSettings;
    services.adverts = p.adverts;
    stage_ = std::make_unique<game::StageManager>(services);
    game::StageManager* stage = stage_.get();

    view.manager = stage;
    view.deckContainer->manager = stage;
    // The live game's rules read the table as the player sees it.
    ViewTableReads* reads = reads_.get();
    adapter_->onInit = [stage, reads] {
        if (SolitaireEngine::Solitaire* engine = stage->GetSolitaire())
            engine->GetLogic().SetTableReads(reads);
    };
    if (game::ISoundPlayer* sound = p.sound) {
        storage::GameSettings* settings = p.settings;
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
    scene_.Time().AddFrameCallback([stage](double dt) { stage->Update(static_cast<float>(dt)); },
                                   view.GetNode().Ref());
    return *stage;
}

} // namespace table
