#include "game/flow/LoadingScene.h"

#include "platform/scene/Node.h"

namespace game::flow {

void LoadingScene::Update(double dt) {
    eplapsedTime += static_cast<float>(dt);
    if (eplapsedTime >= MAX_TIME && forceLoadSuccess)
        forceLoadSuccess();
    if (!loadSuccess || loadSuccess())
        GetNode().Destroy();
}

} // namespace game::flow
