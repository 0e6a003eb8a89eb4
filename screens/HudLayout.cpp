#include "screens/HudLayout.h"

#include "game/hud/HUDController.h"
#include "game/hud/HideBottomPanelAnim.h"
#include "platform/device/IDevice.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"
#include "table/orientation/AdjustRectTransformForSafeArea.h"
#include "table/orientation/BottomPanelHandle.h"
#include "table/orientation/SpaceHasBanner.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace screens {

using game::hud::HUDController;
using platform::Node;
using platform::Vec2;

namespace {

/// Places one HUD button and sizes its icon and caption to it.
void LayButton(Node& b, Vec2 centre, float size) {
    b.SetAnchoredPosition(centre);
    b.SetSizeDelta({size, size});
    if (Node* icon = b.FindChild("Icon"))
        icon->SetSizeDelta({size * 0.5f, size * 0.5f});
    if (Node* label = b.FindChild("Label")) {
        label->SetSizeDelta({size * 0.9f, size * 0.24f});
        label->GetComponent<platform::Text>()->SetFontSize(static_cast<int>(size * 0.2f));
    }
}

/// Places one status line and spreads its four parts over its width.
void LayStatus(Node& bar, Vec2 centre, Vec2 size) {
    bar.SetAnchoredPosition(centre);
    bar.SetSizeDelta(size);
    const char* parts[] = {"Mode", "MoveGroup", "TimeGroup", "ScoreGroup"};
    const float w = size.x / 4;
    // One type size for the whole line, small enough for the widest figure (a time).
    const float type = std::min(size.y * 0.55f, w * 0.19f);
    for (int i = 0; i < 4; ++i) {
        Node* p = bar.FindChild(parts[i]);
        p->SetAnchoredPosition({w * (static_cast<float>(i) + 0.5f), size.y / 2});
        p->SetSizeDelta({w * 0.94f, size.y * 0.8f});
        p->GetComponent<platform::Text>()->SetFontSize(static_cast<int>(type));
    }
    // The mode word sits in the lower part of its cell under its small "DEAL" caption.
    Node* mode = bar.FindChild("Mode");
    const float wordH = size.y * 0.56f, captionH = size.y * 0.36f;
    mode->SetAnchoredPosition({w * 0.5f, size.y * 0.04f + wordH / 2});
    mode->SetSizeDelta({w * 0.94f, wordH});
    mode->GetComponent<platform::Text>()->SetFontSize(static_cast<int>(std::min(type, wordH)));
    if (Node* caption = mode->FindChild("Caption")) {
        caption->SetAnchoredPosition({0, 0});
        caption->SetSizeDelta({0, captionH});
        caption->GetComponent<platform::Text>()->SetFontSize(static_cast<int>(captionH * 0.8f));
    }
}

/// The part of the width the lying status line takes.
constexpr float kLyingStatusShare = 0.36f;

/// The sizes of one bottom panel's layout.
struct PanelSizes {
    float band = 0;   ///< the panel's height
    float button = 0; ///< a button's side
    float newX = 0;   ///< the centre of its "New" button (screen pixels from the left)
};

/// The band and button sizes of a bottom panel: a share of the rect's height, never so low
/// that a button is smaller than a finger.
PanelSizes PanelSizesFor(bool uprightRules, float width, float height, float margin,
                         float minTouch) {
    PanelSizes p;
    const float inner = width - 2 * margin;
    if (uprightRules) {
        p.band = std::max(height * 0.085f, minTouch / 0.9f);
        p.button = std::min(p.band * 0.9f, inner / 7 * 0.92f);
    } else {
        p.band = std::max(height * 0.12f, minTouch / 0.9f);
        // The block leaves the status line its share of the width, a margin apart.
        const float room = inner - width * kLyingStatusShare - margin;
        p.button = std::min(p.band * 0.9f, room / (7 * 1.08f));
    }
    return p;
}

/// Lays one bottom panel with its buttons out along the bottom of the controls' rect:
/// upright the buttons spread over the width, lying they form a block on the side away from
/// the status figures (the player's hand decides which side).
PanelSizes LayPanel(Node& root, Node& panel, bool uprightRules, bool leftHand, float left,
                    float bottom, float width, float height, float margin, float screenW,
                    float minTouch) {
    PanelSizes p = PanelSizesFor(uprightRules, width, height, margin, minTouch);
    const float inner = width - 2 * margin;
    panel.SetPivot({0.5f, 0.5f});
    panel.SetSizeDelta({width, p.band});
    const Vec2 opened{left + width / 2, bottom + p.band / 2};
    for (auto* a : root.GetComponents<game::hud::HideBottomPanelAnim>())
        if (a->targetPanel.Get() == &panel) {
            a->openedAnchor = opened;
            // Away means off the screen altogether, below the banner and the gesture bar.
            a->closedAnchor = {opened.x, -p.band};
            panel.SetAnchoredPosition(a->is_open ? a->openedAnchor : a->closedAnchor);
        }
    if (Node* skirt = panel.FindChild("Skirt")) {
        // Down to the screen's foot: the banner, when it shows, lies over the lowest part; when
        // it is hidden no bare strip of table is left below the buttons.
        skirt->SetOffsetMin({-left, -bottom});
        skirt->SetOffsetMax({screenW - left - width, 0});
    }
    for (const char* set : {"MainButtons", "SolutionButtons"}) {
        Node* group = panel.FindChild(set);
        const std::size_t n = group->ChildCount();
        for (std::size_t i = 0; i < n; ++i) {
            float x;
            if (uprightRules) {
                x = margin + inner / static_cast<float>(n) * (static_cast<float>(i) + 0.5f);
            } else {
                const float pitch = p.button * 1.08f;
                const float blockW = pitch * static_cast<float>(n);
                const float start = leftHand ? margin : width - margin - blockW;
                x = start + pitch * (static_cast<float>(i) + 0.5f);
            }
            LayButton(*group->Child(i), {x, p.band / 2}, p.button);
            if (i == 0 && std::string(set) == "MainButtons")
                p.newX = left + x;
        }
    }
    return p;
}

/// The lost notice in its rect (pivot at the lower left): the message, then its two
/// buttons, side by side in the upright strip, under the message when lying.
void LayLostNotice(Node& notice, Vec2 corner, Vec2 size, bool upright) {
    notice.SetPivot({0, 0});
    notice.SetAnchoredPosition(corner);
    notice.SetSizeDelta(size);
    Node* msg = notice.FindChild("Message");
    Node* undo = notice.FindChild("UndoToWinnable");
    Node* deal = notice.FindChild("NewDeal");
    auto fit = [](Node& n, Vec2 centre, Vec2 box, float type) {
        n.SetAnchors({0, 0}, {0, 0});
        n.SetAnchoredPosition(centre);
        n.SetSizeDelta(box);
        Node* text = n.FindChild("Caption");
        if (!text)
            text = &n;
        if (auto* t = text->GetComponent<platform::Text>())
            t->SetFontSize(static_cast<int>(type));
    };
    if (upright) {
        const float h = size.y, w = size.x;
        fit(*msg, {w * 0.22f, h / 2}, {w * 0.42f, h * 0.8f}, h * 0.36f);
        fit(*undo, {w * 0.57f, h / 2}, {w * 0.26f, h * 0.86f}, h * 0.34f);
        fit(*deal, {w * 0.85f, h / 2}, {w * 0.26f, h * 0.86f}, h * 0.34f);
    } else {
        const float h = size.y, w = size.x;
        fit(*msg, {w / 2, h * 0.76f}, {w * 0.92f, h * 0.4f}, h * 0.22f);
        fit(*undo, {w * 0.27f, h * 0.3f}, {w * 0.46f, h * 0.44f}, h * 0.2f);
        fit(*deal, {w * 0.75f, h * 0.3f}, {w * 0.42f, h * 0.44f}, h * 0.2f);
    }
}

bool InSolutionLayout(const HUDController* hud) {
    if (!hud || !hud->bottomPanel)
        return false;
    const Node* solution = hud->bottomPanel->solutionButtonsContainer.Get();
    return solution && solution->ActiveSelf();
}

} // namespace

platform::RectI HudLayout::ControlsRect(Vec2 screen) const {
    platform::RectI device = safeArea ? safeArea() : platform::RectI{};
    if (device.w <= 0 || device.h <= 0)
        device = {0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
    if (!safePanel)
        return device;
    return safePanel->SafeRectFor(screen, device);
}

float HudLayout::MinTouch() const {
    return platform::kMinTouchDp * (pixelsPerDp ? pixelsPerDp() : 1.0f);
}

float HudLayout::TableFloor(Vec2 screen) const {
    const platform::RectI safe = ControlsRect(screen);
    const float bottom = screen.y - static_cast<float>(safe.y + safe.h);
    const PanelSizes p = PanelSizesFor(screen.y >= screen.x, static_cast<float>(safe.w),
                                       static_cast<float>(safe.h), Margin(screen), MinTouch());
    const float tab = table::BottomPanelHandle::TabSize(screen).y;
    if (!hud || hud->isBottomPanelShown)
        return bottom + p.band + tab;
    // Lying, the status figures stay where they were on the band (their top at three quarters
    // of it) when the buttons slide away.
    return bottom + (screen.y >= screen.x ? tab : std::max(tab, p.band * 0.75f));
}

float HudLayout::Margin(Vec2 screen) {
    return std::round(std::min(screen.x, screen.y) * 0.02f);
}

platform::RectI HudLayout::TableRect(Vec2 screen) const {
    platform::RectI r = ControlsRect(screen);
    const int m = static_cast<int>(Margin(screen));
    r.x += m;
    r.w -= 2 * m;
    return r;
}

void HudLayout::LateUpdate(double) {
    platform::Scene* scene = GetScene();
    if (!scene)
        return;
    if (safePanel && safeArea && !safePanel->safeArea)
        safePanel->safeArea = safeArea;
    const Vec2 screen = scene->ScreenSize();
    // The HUD shows the upright strip again when it leaves the solution layout (at a win,
    // too), whatever the shape: lying, it stays away.
    if (Node* strip = GetNode().FindChild("StatusBar"); strip && screen.y < screen.x)
        strip->SetActive(false);
    const platform::RectI safe = ControlsRect(screen);
    const int hand = leftHanded && leftHanded() ? 1 : 0;
    const platform::RectF spot = clearSpot ? clearSpot() : platform::RectF{};
    if (screen == laidScreen_ && safe == laidSafe_ && hand == laidHand_ && spot == laidSpot_)
        return;
    laidSafe_ = safe;
    laidHand_ = hand;
    laidSpot_ = spot;
    Layout(screen);
}

void HudLayout::Layout(Vec2 screen) {
    laidScreen_ = screen;
    Node& root = GetNode();
    const platform::RectI safe = ControlsRect(screen);
    const float left = static_cast<float>(safe.x), width = static_cast<float>(safe.w);
    const float top = screen.y - static_cast<float>(safe.y);
    const float height = static_cast<float>(safe.h);
    const float bottom = top - height;
    const bool upright = screen.y >= screen.x;
    const bool leftHand = laidHand_ == 1;
    const float margin = Margin(screen);
    const float finger = MinTouch();

    Node* portPanel = root.FindChild("BottomPanel");
    Node* landPanel = root.FindChild("BottomPanelLandscape");
    Node* portBar = root.FindChild("StatusBar");
    Node* landBar = root.FindChild("StatusBarLandscape");
    // The panels' variants follow the HUD's orientation component; the portrait status strip
    // stays away during solution playback whatever the shape (and lying, above, at any time).
    portBar->SetActive(upright && !InSolutionLayout(hud));

    const PanelSizes port = LayPanel(root, *portPanel, true, leftHand, left, bottom, width,
                                     height, margin, screen.x, finger);
    const PanelSizes land = LayPanel(root, *landPanel, false, leftHand, left, bottom, width,
                                     height, margin, screen.x, finger);
    // The strip fills the band the table keeps free above its piles, a half margin below the
    // rect's top.
    const float stripH = height * 0.04f - margin * 0.5f;
    LayStatus(*portBar, {0, 0}, {width - 2 * margin, stripH});
    portBar->SetPivot({0, 0});
    portBar->SetAnchoredPosition({left + margin, top - height * 0.04f});
    const float statusW = width * kLyingStatusShare;
    landBar->SetPivot({0, 0});
    LayStatus(*landBar, {0, 0}, {statusW, land.band * 0.5f});
    landBar->SetAnchoredPosition(
        {leftHand ? left + width - margin - statusW : left + margin, bottom + land.band * 0.25f});
    const PanelSizes& shown = upright ? port : land;
    const float band = shown.band, size = shown.button;

    const float above = bottom + band + size * 0.7f;
    for (const char* name : {"AutoComplete", "AutoCompleteLand"}) {
        Node* b = root.FindChild(name);
        Vec2 at{left + width / 2, above};
        Vec2 sizeOf{size * 2.6f, std::max(size * 0.9f, finger)};
        // Lying, the middle above the buttons is where the tableau's long piles reach: the
        // button takes the room under the foundations instead.
        if (!upright && laidSpot_.w > 0 && laidSpot_.h >= sizeOf.y) {
            sizeOf.x = std::min(sizeOf.x, laidSpot_.w);
            at = {laidSpot_.x + laidSpot_.w / 2, laidSpot_.y + laidSpot_.h / 2};
        }
        b->SetAnchoredPosition(at);
        b->SetSizeDelta(sizeOf);
        if (Node* c = b->FindChild("Caption"))
            c->GetComponent<platform::Text>()->SetFontSize(static_cast<int>(size * 0.34f));
    }
    Node* choice = root.FindChild("ChoicePanel");
    const float entryH = std::max(size * 0.62f, finger / 0.9f);
    const float entryW = std::min(width * 0.8f, size * 5.2f);
    const float panelW = entryW + 40;
    choice->SetSizeDelta({panelW, entryH * 5 + 60});
    choice->SetPivot({0.5f, 0});
    // It opens over the "New" button that opens it, kept inside the controls' rect.
    const float lowest = left + margin + panelW / 2;
    const float highest = std::max(lowest, left + width - margin - panelW / 2);
    choice->SetAnchoredPosition({std::clamp(shown.newX, lowest, highest), bottom + band + 12});
    for (std::size_t i = 0; i < 5; ++i) {
        Node* e = choice->FindChild("Entry" + std::to_string(i));
        e->SetAnchors({0.5f, 1}, {0.5f, 1});
        e->SetSizeDelta({entryW, entryH * 0.9f});
        e->SetAnchoredPosition({0, -30 - entryH * (static_cast<float>(i) + 0.5f)});
        e->FindChild("Caption")->GetComponent<platform::Text>()->SetFontSize(
            static_cast<int>(std::min(entryH * 0.42f, size * 0.3f)));
    }
    Node* notice = root.FindChild("NoHints");
    notice->SetAnchoredPosition({left + width / 2, bottom + height / 2});
    const float nw = std::min(width * 0.9f, 900.0f);
    const float nh = std::min(std::max(std::min(height * 0.3f, 520.0f), finger / 0.24f),
                              height * 0.9f);
    notice->SetSizeDelta({nw, nh});
    Node* msg = notice->FindChild("Message");
    msg->SetSizeDelta({nw * 0.86f, nh * 0.4f});
    msg->SetAnchoredPosition({0, nh * 0.14f});
    msg->GetComponent<platform::Text>()->SetFontSize(static_cast<int>(nh * 0.11f));
    for (const char* name : {"GiveUp", "KeepPlaying"}) {
        Node* b = notice->FindChild(name);
        b->SetSizeDelta({nw * 0.4f, nh * 0.24f});
        b->SetAnchoredPosition({(name[0] == 'G' ? -1.0f : 1.0f) * nw * 0.22f, -nh * 0.25f});
    }
    // The lost notice takes the status figures' place: upright the strip above the piles,
    // lying the status line's share of the button band. Either way it never covers a card.
    if (Node* lost = root.FindChild("LostNotice")) {
        const float stripW = width - 2 * margin;
        const Vec2 spot = upright ? Vec2{left + margin, top - height * 0.04f}
                                  : Vec2{leftHand ? left + width - margin - statusW : left + margin,
                                         bottom + land.band * 0.06f};
        const Vec2 lostSize = upright ? Vec2{stripW, stripH} : Vec2{statusW, land.band * 0.88f};
        LayLostNotice(*lost, spot, lostSize, upright);
    }
    Node* less = root.FindChild("TriggerLess");
    less->SetPivot({0, 0});
    less->SetAnchoredPosition({0, bottom + band});
    less->SetSizeDelta({screen.x, screen.y - (bottom + band)});
}

table::SpaceHasBanner* AddBannerRoom(Node& safePanel) {
    auto* room = safePanel.AddComponent<table::SpaceHasBanner>();
    // Flush on the banner, which is the same strip on every screen class.
    room->distance = 0;
    room->addDistanceAndroid = room->addDistanceRationLarge2 = room->addDistanceTabletIOS =
        kBannerHeight;
    return room;
}

} // namespace screens
