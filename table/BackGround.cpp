/*
 * Puts the chosen background on the node's image at start, then compares the device orientation
 * with the stored one on each update and shows the picture again on a difference.
 */
#include "table/BackGround.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "storage/GameSettings.h"
#include "table/ImageSettings.h"
#include "table/orientation/DeviceOrientationHandler.h"

namespace table {

bool BackGround::Upright() {
    auto* h = DeviceOrientationHandler::_instance;
    // Without an orientation handler the screen counts as upright.
    return !h || h->isVertical;
}

void BackGround::Show() {
    isVertical = Upright();
    auto* image = GetNode().GetComponent<platform::Image>();
    if (!image || !ImageSettings::HasInstance())
        return;
    const ImageSettings& pictures = ImageSettings::Instance();
    const int index = storage::GameSettings::HasInstance()
                          ? storage::GameSettings::Instance().visualPlayBackgroundSet
                          : 0;
    const std::string& picture =
        ImageSettings::Pick(isVertical ? pictures.backgroundPortrait : pictures.background, index);
    // Assigns only a different picture, since useUpdate can bring the call here every frame.
    if (image->Sprite() != picture)
        image->SetSprite(picture);
}

void BackGround::Start() {
    Show();
}

void BackGround::Update(double) {
    if (useUpdate || Upright() != isVertical)
        Show();
}

} // namespace table
