#include "screens/WindowCanvas.h"

#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"
#include "platform/device/IDevice.h"
#include "screens/HudLayout.h"
#include "screens/WindowStyle.h"
#include "table/orientation/AdjustRectTransformForSafeArea.h"
#include "table/orientation/ChangeOrient.h"
#include "table/orientation/ResolutionTablet.h"

namespace screens {

void CanvasShapeFollower::LateUpdate(double) {
    platform::Scene* scene = GetScene();
    platform::Node& node = GetNode();
    auto* canvas = node.GetComponent<platform::Canvas>();
    if (!scene || !canvas)
        return;
    const float match = scene->ScreenSize().y >= scene->ScreenSize().x ? 0.0f : 1.0f;
    const platform::Vec2 covered = node.Parent() ? node.Parent()->Size() : scene->ScreenSize();
    const float floor =
        platform::kMinTouchDp * (pixelsPerDp ? pixelsPerDp() : 1.0f) / style::kFinger;
    if (canvas->matchWidthOrHeight != match || covered != covered_ || floor != floor_) {
        canvas->matchWidthOrHeight = match;
        canvas->minScale = floor_ = floor;
        covered_ = covered;
        canvas->Apply();
    }
}

platform::Node* BuildWindowCanvas(platform::Node& parent, std::function<platform::RectI()> safeArea,
                                  bool bannerSpace, std::function<float()> pixelsPerDp) {
    // The safe-area panel works in screen pixels; the canvas inside it scales the windows to
    // the room that is left.
    platform::Node* safe = parent.CreateChild("WindowSafeArea");
    safe->SetAnchors({0, 0}, {1, 1});
    safe->SetSizeDelta({0, 0});
    auto* insets = safe->AddComponent<table::AdjustRectTransformForSafeArea>();
    insets->safeArea = std::move(safeArea);
    insets->ratio = 1;
    if (bannerSpace)
        AddBannerRoom(*safe);

    platform::Node* canvasNode = safe->CreateChild("PopUpWindow");
    auto* canvas = canvasNode->AddComponent<platform::Canvas>();
    canvas->scaleMode = platform::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1080, 1920};
    canvasNode->AddComponent<CanvasShapeFollower>()->pixelsPerDp = std::move(pixelsPerDp);
    // Long screens keep the design size; on a squarer tablet the windows get a larger
    // reference, so they do not grow as wide as the screen.
    auto* sizes = canvasNode->AddComponent<table::ResolutionTablet>();
    sizes->resolution = {1080, 1920};
    sizes->resolutionTablet = {1280, 1920};
    canvasNode->AddComponent<table::ChangeOrient>();
    platform::Node* holder = canvasNode->CreateChild("Holder");
    holder->SetAnchors({0, 0}, {1, 1});
    holder->SetSizeDelta({0, 0});
    return holder;
}

} // namespace screens
