// Index
//   1. colours, the shield's touch, the button tables
//   2. building the buttons, panels and status line
//   3. the rects the controls and the table keep to, laying out again when they change
//   4. laying out one bottom panel
//   5. laying out the whole HUD for a screen
//   6. building the HUD

#include "screens/HudScreen.h"

#include "game/hud/HUDController.h"
#include "game/hud/HideBottomPanelAnim.h"
#include "game/hud/StatusBar.h"
#include "platform/events/EventHandlers.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"
#include "screens/PopUpWindow.h"
#include "screens/WindowStyle.h"
#include "table/orientation/AdjustRectTransformForSafeArea.h"
#include "table/orientation/CanvasSmartOrientation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace screens {

// ---- 1. colours, the shield's touch, the button tables --------------------------------------

namespace {

using game::hud::HUDController;
using platform::Node;
using platform::Vec2;

constexpr platform::Color kStrip{10, 40, 26, 200};
constexpr platform::Color kStatusText{236, 244, 232, 255};
constexpr platform::Color kModeText{255, 214, 90, 255};

/// A touch on a shield runs the HUD's shield action.
class ShieldTouch : public platform::ComponentOf<ShieldTouch>,
                    public platform::IPointerDownHandler {
public:
    HUDController* hud = nullptr;
    void OnPointerDown(platform::PointerEventData&) override {
        if (hud)
            hud->triggerClick();
    }
};

struct ButtonEntry {
    const char* name;
    const char* icon;
    const char* caption;
    void (HUDController::*handler)();
};

constexpr std::array<ButtonEntry, 7> kMain{{
    {"New", "new_game", "New", &HUDController::OnNewPressed},
    {"Undo", "undo", "Undo", &HUDController::OnUndoPressed},
    {"Hint", "hint", "Hint", &HUDController::OnHintsPressed},
    {"Solution", "solution", "Solve", &HUDController::OnSolutionPressed},
    {"Options", "settings", "Options", &HUDController::OnOptionsPressed},
    {"Manual", "manual", "Rules", &HUDController::OnManualPressed},
    {"Back", "menu", "Menu", &HUDController::OnBackToMenuPressed},
}};

constexpr std::array<ButtonEntry, 5> kSolution{{
    {"Pause", "pause", "Pause", &HUDController::OnPauseSolutionPressed},
    {"Play", "play", "Play", &HUDController::OnPlaySolutionPressed},
    {"X2", "speed_x2", "x2", &HUDController::OnX2SolutionPressed},
    {"X3", "speed_x3", "x3", &HUDController::OnX3SolutionPressed},
    {"ExitSolution", "close", "Exit", &HUDController::OnExitSolutionPressed},
}};

// ---- 2. building the buttons, panels and status line ----------------------------------------

Node* Corner(Node& parent, const std::string& name) {
    Node* n = parent.CreateChild(name);
    n->SetAnchors({0, 0}, {0, 0});
    return n;
}

platform::Text* Caption(Node& n, const std::string& text, platform::Color color) {
    auto* t = n.AddComponent<platform::Text>(text);
    t->SetColor(color);
    t->SetAlign(platform::TextAlign::Center);
    t->SetShrinkToFit(true, 10);
    return t;
}

Node* HudButton(Node& parent, const ButtonEntry& entry, HUDController& hud,
                const std::string& suffix) {
    Node* b = Corner(parent, entry.name + suffix);
    b->AddComponent<platform::Image>("images/ui/hud_button");
    b->AddComponent<platform::Button>()->AddListener([&hud, h = entry.handler] { (hud.*h)(); });
    Node* icon = b->CreateChild("Icon");
    icon->SetAnchors({0.5f, 0.62f}, {0.5f, 0.62f});
    icon->AddComponent<platform::Image>(std::string("images/icons/") + entry.icon)
        ->SetHitTestable(false);
    Node* label = b->CreateChild("Label");
    label->SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    Caption(*label, entry.caption, kStatusText);
    return b;
}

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

Node* BottomPanel(Node& root, const std::string& name, HUDController& hud,
                  game::hud::HideBottomPanelAnim*& anim) {
    Node* panel = Corner(root, name);
    panel->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    // The strip behind the buttons reaches out to the screen's sides and down to its foot, so
    // the room kept for cut-outs and the banner reads as part of the panel, not as a gap.
    Node* skirt = panel->CreateChild("Skirt");
    skirt->SetAnchors({0, 0}, {1, 1});
    skirt->AddComponent<platform::Image>()->SetColor(kStrip);
    Node* main = panel->CreateChild("MainButtons");
    main->SetAnchors({0, 0}, {1, 1});
    main->SetSizeDelta({0, 0});
    for (const ButtonEntry& s : kMain)
        HudButton(*main, s, hud, "");
    Node* solution = panel->CreateChild("SolutionButtons");
    solution->SetAnchors({0, 0}, {1, 1});
    solution->SetSizeDelta({0, 0});
    for (const ButtonEntry& s : kSolution)
        HudButton(*solution, s, hud, "");
    solution->SetActive(false);
    anim = root.AddComponent<game::hud::HideBottomPanelAnim>();
    anim->targetPanel = panel->Ref();
    anim->mainButtonsContainer = main->Ref();
    anim->solutionButtonsContainer = solution->Ref();
    return panel;
}

Node* StatusGroup(Node& bar, const std::string& name, platform::ComponentRef<platform::Text>& ref) {
    Node* g = Corner(bar, name);
    auto* t = Caption(*g, "", kStatusText);
    ref = platform::ComponentRef<platform::Text>(t, g->Ref());
    return g;
}

Node* StatusLine(Node& root, const std::string& name, HUDController& hud) {
    Node* bar = Corner(root, name);
    auto* status = bar->AddComponent<game::hud::StatusBar>();
    status->moveTextContainer = StatusGroup(*bar, "MoveGroup", status->moveText)->Ref();
    status->timeTextContainer = StatusGroup(*bar, "TimeGroup", status->timeText)->Ref();
    status->scoreTextContainer = StatusGroup(*bar, "ScoreGroup", status->scoreText)->Ref();
    Node* mode = Corner(*bar, "Mode");
    Caption(*mode, "WINNING", kModeText);
    hud.playModes.push_back(mode->Ref());
    hud.statusBars.push_back(status);
    status->reset();
    return bar;
}

void LayStatus(Node& bar, Vec2 centre, Vec2 size) {
    bar.SetAnchoredPosition(centre);
    bar.SetSizeDelta(size);
    const char* parts[] = {"Mode", "MoveGroup", "TimeGroup", "ScoreGroup"};
    const float w = size.x / 4;
    for (int i = 0; i < 4; ++i) {
        Node* p = bar.FindChild(parts[i]);
        p->SetAnchoredPosition({w * (static_cast<float>(i) + 0.5f), size.y / 2});
        p->SetSizeDelta({w * 0.94f, size.y * 0.8f});
        // One type size for the whole line, small enough for the widest figure (a time).
        p->GetComponent<platform::Text>()->SetFontSize(
            static_cast<int>(std::min(size.y * 0.55f, w * 0.19f)));
    }
}

} // namespace

// ---- 3. the rects the controls and the table keep to ----------------------------------------

platform::RectI HudLayout::ControlsRect(Vec2 screen) const {
    platform::RectI device = safeArea ? safeArea() : platform::RectI{};
    if (device.w <= 0 || device.h <= 0)
        device = {0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
    if (!safePanel)
        return device;
    return safePanel->SafeRectFor(screen, device);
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
    const platform::RectI safe = ControlsRect(screen);
    const int hand = leftHanded && leftHanded() ? 1 : 0;
    if (screen == laidScreen_ && safe == laidSafe_ && hand == laidHand_)
        return;
    laidSafe_ = safe;
    laidHand_ = hand;
    Layout(screen);
}

// ---- 4. laying out one bottom panel ---------------------------------------------------------

namespace {

/// The part of the width the lying status line takes.
constexpr float kLyingStatusShare = 0.36f;

/// The sizes of one bottom panel's layout.
struct PanelSizes {
    float band = 0;   ///< the panel's height
    float button = 0; ///< a button's side
};

/// Lays one bottom panel with its buttons out along the bottom of the controls' rect:
/// upright the buttons spread over the width, lying they form a block on the side away from
/// the status figures (the player's hand decides which side).
PanelSizes LayPanel(Node& root, Node& panel, bool uprightRules, bool leftHand, float left,
                    float bottom, float width, float height, float margin, float screenW) {
    PanelSizes p;
    const float inner = width - 2 * margin;
    if (uprightRules) {
        p.band = height * 0.085f;
        p.button = std::min(p.band * 0.9f, inner / 7 * 0.92f);
    } else {
        p.band = height * 0.12f;
        // The block leaves the status line its share of the width, a margin apart.
        const float room = inner - width * kLyingStatusShare - margin;
        p.button = std::min(p.band * 0.9f, room / (7 * 1.08f));
    }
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
        }
    }
    return p;
}

bool InSolutionLayout(const HUDController* hud) {
    if (!hud || !hud->bottomPanel)
        return false;
    const Node* solution = hud->bottomPanel->solutionButtonsContainer.Get();
    return solution && solution->ActiveSelf();
}

} // namespace

// ---- 5. laying out the whole HUD for a screen -----------------------------------------------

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

    Node* portPanel = root.FindChild("BottomPanel");
    Node* landPanel = root.FindChild("BottomPanelLandscape");
    Node* portBar = root.FindChild("StatusBar");
    Node* landBar = root.FindChild("StatusBarLandscape");
    // The panels' variants follow the HUD's orientation component; the portrait status strip
    // stays away during solution playback whatever the shape.
    portBar->SetActive(upright && !InSolutionLayout(hud));

    const PanelSizes port =
        LayPanel(root, *portPanel, true, leftHand, left, bottom, width, height, margin, screen.x);
    const PanelSizes land =
        LayPanel(root, *landPanel, false, leftHand, left, bottom, width, height, margin, screen.x);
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
        b->SetAnchoredPosition({left + width / 2, above});
        b->SetSizeDelta({size * 2.6f, size * 0.9f});
        if (Node* c = b->FindChild("Caption"))
            c->GetComponent<platform::Text>()->SetFontSize(static_cast<int>(size * 0.34f));
    }
    Node* choice = root.FindChild("ChoicePanel");
    const float entryH = size * 0.62f, entryW = std::min(width * 0.8f, size * 5.2f);
    choice->SetSizeDelta({entryW + 40, entryH * 5 + 60});
    choice->SetPivot({0.5f, 0});
    choice->SetAnchoredPosition({left + width / 2, bottom + band + 12});
    for (std::size_t i = 0; i < 5; ++i) {
        Node* e = choice->FindChild("Entry" + std::to_string(i));
        e->SetAnchors({0.5f, 1}, {0.5f, 1});
        e->SetSizeDelta({entryW, entryH * 0.9f});
        e->SetAnchoredPosition({0, -30 - entryH * (static_cast<float>(i) + 0.5f)});
        e->FindChild("Caption")->GetComponent<platform::Text>()->SetFontSize(
            static_cast<int>(entryH * 0.42f));
    }
    Node* notice = root.FindChild("NoHints");
    notice->SetAnchoredPosition({left + width / 2, bottom + height / 2});
    const float nw = std::min(width * 0.9f, 900.0f), nh = std::min(height * 0.3f, 520.0f);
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
    Node* less = root.FindChild("TriggerLess");
    less->SetPivot({0, 0});
    less->SetAnchoredPosition({0, bottom + band});
    less->SetSizeDelta({screen.x, screen.y - (bottom + band)});
}

// ---- 6. building the HUD --------------------------------------------------------------------

Node* BuildHud(Node& parent, HUDController& hud) {
    Node* root = parent.CreateChild("HUD");
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSizeDelta({0, 0});
    auto* layout = root->AddComponent<HudLayout>();
    layout->hud = &hud;

    // The rect the controls keep to: clear of the cut-outs, and of the banner when adverts run
    // (the banner is the same strip on every screen class).
    Node* safe = style::Stretch(*root, "SafeArea");
    auto* insets = safe->AddComponent<table::AdjustRectTransformForSafeArea>();
    insets->ratio = 1; // the HUD works in screen pixels
    insets->bannerHeightMobile = insets->bannerHeightLarge2 = insets->bannerHeightTable =
        kBannerHeight;
    layout->safePanel = insets;

    Node* less = Corner(*root, "TriggerLess");
    less->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    less->AddComponent<ShieldTouch>()->hud = &hud;
    less->SetActive(false);
    hud.triggerLess = less->Ref();

    Node* port = StatusLine(*root, "StatusBar", hud);
    hud.topPanelPortrait = port->Ref();
    port->AddComponent<platform::Image>("images/ui/status_strip")->SetSlice({36, 36, 36, 36});
    port->GetComponent<platform::Image>()->SetHitTestable(false);
    BottomPanel(*root, "BottomPanel", hud, hud.bottomPanel);
    BottomPanel(*root, "BottomPanelLandscape", hud, hud.bottomPanelLandscape);
    StatusLine(*root, "StatusBarLandscape", hud); // drawn on the lying panel's strip

    for (const char* name : {"AutoComplete", "AutoCompleteLand"}) {
        Node* b = style::SkinnedButton(*root, name, 1, "Auto Complete");
        b->SetAnchors({0, 0}, {0, 0});
        b->GetComponent<platform::Button>()->AddListener([&hud] { hud.OnPressAutoComplete(); });
        b->SetActive(false);
        hud.buttonAutoComplete.push_back(b->Ref());
    }

    Node* choice = Corner(*root, "ChoicePanel");
    style::Panel(*choice);
    for (int i = 0; i < 5; ++i)
        style::SkinnedButton(*choice, "Entry" + std::to_string(i), i == 1 || i == 2 ? 1 : 0, "")
            ->SetActive(false);
    auto* panel = choice->AddComponent<HUD::PopUpWindow>();
    panel->hide();
    hud.popUpWindow = panel;

    Node* notice = Corner(*root, "NoHints");
    style::Panel(*notice);
    Node* msg = notice->CreateChild("Message");
    auto* text = style::Label(*msg, "No useful moves left.\nGive this game up?", style::kBodySize,
                              style::kBody);
    text->SetWrap(true);
    Node* giveUp = style::SkinnedButton(*notice, "GiveUp", 1, "Give Up");
    giveUp->GetComponent<platform::Button>()->AddListener([&hud] { hud.OnGiveUpPressed(); });
    Node* keep = style::SkinnedButton(*notice, "KeepPlaying", 2, "Keep Playing");
    keep->GetComponent<platform::Button>()->AddListener([&hud] { hud.OnCloseNoHintsPressed(); });
    notice->SetActive(false);
    hud.noHintsDetected.push_back(notice->Ref());

    Node* full = style::Stretch(*root, "TriggerFull");
    full->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    full->AddComponent<ShieldTouch>()->hud = &hud;
    full->SetActive(false);
    hud.triggerFull = full->Ref();

    Node* port0 = Corner(*root, "AdsOffsetPort");
    port0->SetSizeDelta({0, 0});
    hud.adsOffsetPort = port0->Ref();
    Node* land0 = Corner(*root, "AdsOffsetLand");
    land0->SetSizeDelta({0, 0});
    hud.adsOffsetLand = land0->Ref();

    // The upright and lying button panels and the lying status line are swapped by the
    // orientation; the hand mirrors the layout itself (HudLayout).
    auto* orientation = root->AddComponent<table::SmartOrientationHUD>();
    orientation->portraitOnlyObjects = {root->FindChild("BottomPanel")->Ref()};
    orientation->landscapeOnlyObjects = {root->FindChild("BottomPanelLandscape")->Ref(),
                                         root->FindChild("StatusBarLandscape")->Ref()};
    return root;
}

} // namespace screens
