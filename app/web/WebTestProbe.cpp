/*
 * Answers text requests from the page's script with JSON describing the running game.
 * InstallTestProbe stores the game and scene, then defines the script function; until then
 * requests get an error. Each request passes from script through solitaire_probe to AnswerProbe,
 * which picks a helper by the first word, and the text comes back to be parsed. Frame times travel
 * separately: NoteFrameTime adds to a shared tally that a "frames" request reads and empties.
 */
#include "app/web/WebTestProbe.h"

#include "app/Application.h"
#include "app/StageScreen.h"
#include "engine/Solitaire.h"
#include "game/StageManager.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"
#include "screens/PopUpAnimator.h"
#include "screens/PopUpManager.h"
#include "table/CardItem.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <utility>

namespace app {

namespace {

using Json = nlohmann::json;

// A point of the scene's world (y up, device pixels) as the page's CSS pixels (y down).
Json Css(const platform::Scene& scene, float ratio, platform::Vec2 world) {
    const platform::Vec2 at = scene.WorldToScreen(world);
    // With a ratio of 2, a screen point (200, 400) becomes (100, 200) on the page.
    return Json::array({at.x / ratio, at.y / ratio});
}

// True while cards move, a deal runs or is pending, or at least one card on the stage has its turn
// flag set.
bool Busy(const StageScreen& s) {
    const table::SolitaireStageViewHelperClass& view = s.View();
    bool busy = view.movementManager->isMoving() || view.IsDealing() || s.Stage().IsDealPending();
    for (const auto& [id, card] : view.cardsOnStage)
        busy = busy || card->turn;
    return busy;
}

Json State(Application& game, platform::Scene& scene) {
    // Width and height stay in the scene's own pixels; unlike points from Css they are not divided
    // by the ratio. Without a stage these three fields are the whole answer.
    Json out{{"stage", game.Stage() != nullptr},
             {"width", scene.ScreenSize().x},
             {"height", scene.ScreenSize().y}};
    StageScreen* s = game.Stage();
    if (!s)
        return out;
    out["busy"] = Busy(*s);
    out["deal"] = s->Stage().CurrentRecord()[0];
    out["line"] = s->Stage().CurrentRecord()[1];
    // 0 stands for no stock stack.
    out["stock"] = s->View().stockStack ? s->View().stockStack->Id : 0;
    Json windows = Json::array();
    for (const auto& w : s->PopUps().Animator().window)
        if (w.Obj())
            windows.push_back(w.Obj()->Name());
    out["windows"] = windows;
    return out;
}

// Where a player grabs card (its uncovered top edge) and where the finger must be let go so
// that the card's centre lies over target's.
Json Drag(StageScreen& s, const platform::Scene& scene, float ratio, int card, int target) {
    table::CardItem* from = s.View().getCardById(card);
    table::CardItem* onto = s.View().getCardById(target);
    if (!from || !onto)
        return Json{{"error", "no card " + std::to_string(from ? target : card)}};
    const platform::Vec2 top = from->rect().TransformPoint({0, table::CardItem::kHeight / 2 - 18});
    // The offset from finger to card centre stays fixed during a drag, so subtracting it from the
    // target's centre gives the release point. Card centre (100, 200) grabbed at (100, 260) gives
    // (0, -60); a target at (300, 100) is then reached by releasing at (300, 160).
    const platform::Vec2 grab = from->rect().WorldPosition() - top;
    const platform::Vec2 to = onto->rect().WorldPosition() - grab;
    return Json{{"from", Css(scene, ratio, top)}, {"to", Css(scene, ratio, to)}};
}

Json NodeAt(platform::Scene& scene, float ratio, const std::string& path) {
    platform::Node* node = scene.Root().Find(path);
    // Only a bare name is searched for at any depth; a path with a slash must match from the root.
    if (!node && path.find('/') == std::string::npos)
        node = scene.Root().FindDescendant(path);
    if (!node || node->IsDestroyed())
        return Json{{"shown", false}};
    const platform::LocalRect rect = node->GetLocalRect();
    // The middle of the local rectangle is used because the node's origin need not lie there. An
    // inactive node still reports its position.
    return Json{{"shown", node->ActiveInHierarchy()},
                {"at", Css(scene, ratio, node->TransformPoint(rect.min + rect.size * 0.5f))}};
}

struct FrameTimes {
    int count = 0;
    double longest = 0, total = 0;
} frameTimes;

Application* probed = nullptr;
platform::Scene* probedScene = nullptr;

} // namespace

std::string AnswerProbe(Application& game, platform::Scene& scene, float ratio,
                        const std::string& request) {
    std::istringstream words(request);
    std::string verb;
    words >> verb;
    StageScreen* s = game.Stage();
    if (verb == "state")
        return State(game, scene).dump();
    if (verb == "node") {
        std::string path;
        // Takes the rest of the line, so node names may contain spaces.
        std::getline(words >> std::ws, path);
        return NodeAt(scene, ratio, path).dump();
    }
    int a = 0, b = 0;
    // Without a stage, or when either number fails to parse, control falls through to the error at
    // the end.
    if (verb == "drag" && s && (words >> a >> b))
        return Drag(*s, scene, ratio, a, b).dump();
    if (verb == "frames") {
        // Reading resets the tally, so two readers would split the frames between them. With no
        // frames the mean is 0, avoiding a division by zero.
        const FrameTimes f = std::exchange(frameTimes, {});
        return Json{
            {"count", f.count}, {"longest", f.longest}, {"mean", f.count ? f.total / f.count : 0.0}}
            .dump();
    }
    if (verb == "layout" && s) {
        Json parents = Json::object();
        for (int id = 1; id <= 52; ++id)
            parents[std::to_string(id)] = s->Stage().GetSolitaire()->GetParentID(id);
        return Json{{"parents", parents}}.dump();
    }
    if (verb == "parent" && s && (words >> a))
        return Json{{"parent", s->Stage().GetSolitaire()->GetParentID(a)}}.dump();
    return Json{{"error", "cannot answer \"" + request + "\""}}.dump();
}

} // namespace app

// The page's side of the probe: the request is copied into the module's memory and the
// answer read back as text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* solitaire_probe(const char* request) {
    // Static so that the returned pointer outlives the call; the next request overwrites the text.
    static std::string answer;
    answer = app::probed ? app::AnswerProbe(*app::probed, *app::probedScene,
                                            float(emscripten_get_device_pixel_ratio()), request)
                         : std::string("{\"error\":\"the game has not started\"}");
    return answer.c_str();
}

// clang-format off
EM_JS(void, solitaire_install_probe, (), {
    window.solitaireProbe = function(request) {
        // The byte length excludes the terminating zero, hence the extra one.
        const size = lengthBytesUTF8(request) + 1;
        const text = _malloc(size);
        stringToUTF8(request, text, size);
        // The answer becomes a script string here, before another request can replace it.
        const answer = UTF8ToString(_solitaire_probe(text));
        _free(text);
        return JSON.parse(answer);
    };
});
// clang-format on

namespace app {

void NoteFrameTime(double milliseconds) {
    ++frameTimes.count;
    frameTimes.total += milliseconds;
    frameTimes.longest = std::max(frameTimes.longest, milliseconds);
}

void InstallTestProbe(Application& game, platform::Scene& scene) {
    probed = &game;
    probedScene = &scene;
    solitaire_install_probe();
}

} // namespace app
