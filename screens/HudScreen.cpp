/*
 * Builds the HUD's node tree and ties it to its controller in both directions: buttons and shields
 * call the HUDController, and the controller receives references to the panels, notices and texts.
 * Sizes and places are left to HudLayout, so the helpers mostly just pin nodes to their parent's
 * lower left corner. The upright and the lying controls are both built up front and share the one
 * controller, whose lists get the upright entry before the lying one. The listeners hold the
 * controller by reference, so it must outlive the tree.
 */
#include "screens/HudScreen.h"

#include "game/hud/HUDController.h"
#include "game/hud/HideBottomPanelAnim.h"
#include "game/hud/StatusBar.h"
#include "platform/events/EventHandlers.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/HudLayout.h"
#include "screens/PopUpWindow.h"
#include "screens/WindowStyle.h"
#include "table/orientation/AdjustRectTransformForSafeArea.h"
#include "table/orientation/SmartOrientationHUD.h"

#include <array>
#include <string>

namespace screens {

namespace {

using game::hud::HUDController;
using platform::Node;
using platform::Vec2;

// Alpha 200 of 255 lets the table show through; the skirt behind the buttons and the tap pill
// share this colour.
constexpr platform::Color kStrip{10, 40, 26, 200};
constexpr platform::Color kStatusText{236, 244, 232, 255};
constexpr platform::Color kModeText{255, 214, 90, 255};
// The status text's colour at a lower alpha, so the small caption stays fainter than the word
// under it.
constexpr platform::Color kModeCaption{236, 244, 232, 170};

/// A touch on a shield runs the HUD's shield action.
class ShieldTouch : public platform::ComponentOf<ShieldTouch>,
                    public platform::IPointerDownHandler {
public:
    HUDController* hud = nullptr;
    // Acts on the press itself, without waiting for the finger to lift; a shield with no
    // controller ignores it.
    void OnPointerDown(platform::PointerEventData&) override {
        if (hud)
            hud->triggerClick();
    }
};

// One row of a button table: name becomes the node's name, icon the file name under images/icons/,
// caption the words shown, and handler the controller method that a press runs.
struct ButtonEntry {
    const char* name;
    const char* icon;
    const char* caption;
    void (HUDController::*handler)();
};

// Node name and caption may differ: "Solution" shows "Solve", "Manual" shows "Rules" and "Back"
// shows "Menu". The count in the type must match the rows, since a larger one would leave entries
// with null pointers, which HudButton would then read.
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

// Both anchors at {0, 0} make the parent's lower left corner the origin, so an offset and a size
// are plain pixels whatever the parent's size.
Node* Corner(Node& parent, const std::string& name) {
    Node* n = parent.CreateChild(name);
    n->SetAnchors({0, 0}, {0, 0});
    return n;
}

// Long words shrink to fit the node. The Text is returned so that a caller can bind it to the
// status bar or change its size.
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
    // The listener copies the method pointer but only refers to the controller, so it needs hud to
    // stay alive, not the table row.
    b->AddComponent<platform::Button>()->AddListener([&hud, h = entry.handler] { (hud.*h)(); });
    Node* icon = b->CreateChild("Icon");
    icon->SetAnchors({0.5f, 0.62f}, {0.5f, 0.62f});
    // The icon lets touches through, so a tap on the picture reaches the button's own image.
    icon->AddComponent<platform::Image>(std::string("images/icons/") + entry.icon)
        ->SetHitTestable(false);
    Node* label = b->CreateChild("Label");
    label->SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    Caption(*label, entry.caption, kStatusText);
    return b;
}

// anim is an output: it is set to the slide animation made here, which is how BuildHud fills
// hud.bottomPanel and hud.bottomPanelLandscape.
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
    // Both button sets fill the same rect of the panel, so the solution set starts hidden and just
    // one of the two should be active at a time.
    solution->SetActive(false);
    // Both panels' animations sit on the root, two components of one type told apart by
    // targetPanel. There they don't go inactive along with a panel that is switched off.
    anim = root.AddComponent<game::hud::HideBottomPanelAnim>();
    anim->targetPanel = panel->Ref();
    anim->mainButtonsContainer = main->Ref();
    anim->solutionButtonsContainer = solution->Ref();
    return panel;
}

// Wires one figure in a single step: ref receives the text together with its node, and the
// returned node serves the caller as the figure's container.
Node* StatusGroup(Node& bar, const std::string& name, platform::ComponentRef<platform::Text>& ref) {
    Node* g = Corner(bar, name);
    auto* t = Caption(*g, "", kStatusText);
    ref = platform::ComponentRef<platform::Text>(t, g->Ref());
    return g;
}

// Each call adds one entry to playModes and one to statusBars, so equal indexes in the two lists
// belong to the same bar, provided they start out level.
Node* StatusLine(Node& root, const std::string& name, HUDController& hud) {
    Node* bar = Corner(root, name);
    auto* status = bar->AddComponent<game::hud::StatusBar>();
    status->moveTextContainer = StatusGroup(*bar, "MoveGroup", status->moveText)->Ref();
    status->timeTextContainer = StatusGroup(*bar, "TimeGroup", status->timeText)->Ref();
    status->scoreTextContainer = StatusGroup(*bar, "ScoreGroup", status->scoreText)->Ref();
    Node* mode = Corner(*bar, "Mode");
    Caption(*mode, "WINNING", kModeText);
    // A small caption over the word, so that "WINNING" reads as the kind of deal, not as
    // news about the game.
    Node* kind = mode->CreateChild("Caption");
    // Spans the word's width and, with the pivot at its own foot, stands on the word's top edge
    // and grows upward.
    kind->SetAnchors({0, 1}, {1, 1});
    kind->SetPivot({0.5f, 0});
    Caption(*kind, "DEAL", kModeCaption);
    hud.playModes.push_back(mode->Ref());
    hud.statusBars.push_back(status);
    // Comes last, when the three texts are already bound.
    status->reset();
    return bar;
}

} // namespace

Node* BuildHud(Node& parent, HUDController& hud) {
    Node* root = parent.CreateChild("HUD");
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSizeDelta({0, 0});
    auto* layout = root->AddComponent<HudLayout>();
    layout->hud = &hud;

    // The rect the controls keep to: clear of the cut-outs, and of the banner once it can show.
    Node* safe = style::Stretch(*root, "SafeArea");
    auto* insets = safe->AddComponent<table::AdjustRectTransformForSafeArea>();
    insets->ratio = 1; // the HUD works in screen pixels
    layout->safePanel = insets;
    AddBannerRoom(*safe);

    Node* less = Corner(*root, "TriggerLess");
    // Alpha 0 paints nothing but still gives the shield a surface to be pressed.
    less->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    less->AddComponent<ShieldTouch>()->hud = &hud;
    less->SetActive(false);
    hud.triggerLess = less->Ref();

    Node* port = StatusLine(*root, "StatusBar", hud);
    hud.topPanelPortrait = port->Ref();
    port->AddComponent<platform::Image>("images/ui/status_strip")->SetSlice({36, 36, 36, 36});
    // Touches on the strip pass through to whatever lies beneath it.
    port->GetComponent<platform::Image>()->SetHitTestable(false);
    BottomPanel(*root, "BottomPanel", hud, hud.bottomPanel);
    BottomPanel(*root, "BottomPanelLandscape", hud, hud.bottomPanelLandscape);
    StatusLine(*root, "StatusBarLandscape", hud); // drawn on the lying panel's strip

    // One button per orientation, both running the same action and both hidden at first. The
    // anchors are set as Corner sets them, so these buttons are measured from the same origin as
    // the other controls.
    for (const char* name : {"AutoComplete", "AutoCompleteLand"}) {
        Node* b = style::SkinnedButton(*root, name, 1, "Auto Complete");
        b->SetAnchors({0, 0}, {0, 0});
        b->GetComponent<platform::Button>()->AddListener([&hud] { hud.OnPressAutoComplete(); });
        b->SetActive(false);
        hud.buttonAutoComplete.push_back(b->Ref());
    }

    Node* choice = Corner(*root, "ChoicePanel");
    style::Panel(*choice);
    // Entry0 to Entry4 start hidden, without words or listeners. Entries 1 and 2 take skin 1;
    // entries 0, 3 and 4 take skin 0.
    for (int i = 0; i < 5; ++i)
        style::SkinnedButton(*choice, "Entry" + std::to_string(i), i == 1 || i == 2 ? 1 : 0, "")
            ->SetActive(false);
    auto* panel = choice->AddComponent<HUD::PopUpWindow>();
    panel->hide();
    hud.popUpWindow = panel;

    Node* notice = Corner(*root, "NoHints");
    style::Panel(*notice);
    Node* msg = notice->CreateChild("Message");
    auto* text = style::Label(*msg, game::hud::HUDController::kNoHintsText, style::kBodySize,
                              style::kBody);
    text->SetWrap(true);
    Node* giveUp = style::SkinnedButton(*notice, "GiveUp", 1, "Give Up");
    giveUp->GetComponent<platform::Button>()->AddListener([&hud] { hud.OnGiveUpPressed(); });
    Node* keep = style::SkinnedButton(*notice, "KeepPlaying", 2, "Keep Playing");
    keep->GetComponent<platform::Button>()->AddListener([&hud] { hud.OnCloseNoHintsPressed(); });
    notice->SetActive(false);
    hud.noHintsDetected.push_back(notice->Ref());
    hud.noHintsMessage = msg->Ref();

    // The small notice that the table can no longer be won: it lies where the status figures
    // are (HudLayout), never over the cards.
    Node* lost = Corner(*root, "LostNotice");
    style::Panel(*lost);
    Node* lostMsg = lost->CreateChild("Message");
    style::Label(*lostMsg, game::hud::HUDController::kLostText, style::kBodySize, style::kBody);
    Node* back = style::SkinnedButton(*lost, "UndoToWinnable", 1, "Undo");
    back->GetComponent<platform::Button>()->AddListener([&hud] { hud.OnUndoToWinnablePressed(); });
    Node* again = style::SkinnedButton(*lost, "NewDeal", 2, "New Deal");
    again->GetComponent<platform::Button>()->AddListener([&hud] { hud.OnNewDealAfterLostPressed(); });
    lost->SetActive(false);
    hud.lostNotice = lost->Ref();

    // Stretched over the whole root and not over the safe area, so presses beside a cut-out or in
    // the banner's room are caught too.
    Node* full = style::Stretch(*root, "TriggerFull");
    full->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    full->AddComponent<ShieldTouch>()->hud = &hud;
    full->SetActive(false);
    hud.triggerFull = full->Ref();
    // Over the celebration the shield says what a tap on it does; the caption is part of the
    // shield, so a tap on the words skips as well. Near the top, clear of the button panels.
    Node* tap = full->CreateChild("TapToContinue");
    // As a child of the shield the pill shows only while the shield is active as well, so both
    // must be switched on. The anchor is a share of the height: on a screen 1920 pixels high it
    // lies 0.84 * 1920, about 1613 pixels, above the foot.
    tap->SetAnchors({0.5f, 0.84f}, {0.5f, 0.84f});
    tap->SetSizeDelta({560, 110});
    auto* pill = tap->AddComponent<platform::Image>();
    pill->SetColor(kStrip);
    pill->SetHitTestable(false);
    Caption(*tap, "Tap to continue", kStatusText)->SetFontSize(56);
    tap->SetActive(false);
    hud.tapToContinue = tap->Ref();

    Node* port0 = Corner(*root, "AdsOffsetPort");
    port0->SetSizeDelta({0, 0});
    hud.adsOffsetPort = port0->Ref();
    Node* land0 = Corner(*root, "AdsOffsetLand");
    land0->SetSizeDelta({0, 0});
    hud.adsOffsetLand = land0->Ref();

    // The upright and lying button panels and the lying status line are swapped by the
    // orientation; the hand mirrors the layout itself (HudLayout).
    auto* orientation = root->AddComponent<table::SmartOrientationHUD>();
    // The nodes are found by the names given above and used without a null check, so a renamed
    // panel must be renamed here too. "StatusBar" is in neither list, so this component isn't told
    // to switch it.
    orientation->portraitOnlyObjects = {root->FindChild("BottomPanel")->Ref()};
    orientation->landscapeOnlyObjects = {root->FindChild("BottomPanelLandscape")->Ref(),
                                         root->FindChild("StatusBarLandscape")->Ref()};
    return root;
}

} // namespace screens
