#include "screens/WindowCanvas.h"

#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace screens {

void SafeAreaFitter::LateUpdate(double) {
    platform::Scene* scene = GetScene();
    if (!scene || !safeArea || !canvas)
        return;
    const platform::RectI s = safeArea();
    const platform::Vec2 screen = scene->ScreenSize();
    const float k = canvas->CurrentScale() > 0 ? canvas->CurrentScale() : 1;
    GetNode().SetOffsetMin(
        {static_cast<float>(s.x) / k, (screen.y - static_cast<float>(s.y + s.h)) / k});
    GetNode().SetOffsetMax(
        {-(screen.x - static_cast<float>(s.x + s.w)) / k, -static_cast<float>(s.y) / k});
}

void CanvasShapeFollower::LateUpdate(double) {
    platform::Scene* scene = GetScene();
    auto* canvas = GetNode().GetComponent<platform::Canvas>();
    if (!scene || !canvas)
        return;
    const float match = scene->ScreenSize().y >= scene->ScreenSize().x ? 0.0f : 1.0f;
    if (canvas->matchWidthOrHeight != match) {
        canvas->matchWidthOrHeight = match;
        canvas->Apply();
    }
}

platform::Node* BuildWindowCanvas(platform::Node& parent,
                                  std::function<platform::RectI()> safeArea) {
    platform::Node* canvasNode = parent.CreateChild("PopUpWindow");
    auto* canvas = canvasNode->AddComponent<platform::Canvas>();
    canvas->scaleMode = platform::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1080, 1920};
    canvasNode->AddComponent<CanvasShapeFollower>();
    platform::Node* holder = canvasNode->CreateChild("Holder");
    holder->SetAnchors({0, 0}, {1, 1});
    holder->SetSizeDelta({0, 0});
    if (safeArea) {
        auto* fitter = holder->AddComponent<SafeAreaFitter>();
        fitter->safeArea = std::move(safeArea);
        fitter->canvas = canvas;
    }
    return holder;
}

} // namespace screens
