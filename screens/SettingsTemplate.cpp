// The settings window's layout: switches, orientation, the play options with
// the cumulative reset, the appearance thumbnails and the links to the rules
// and the statistics, in one scrolling column.

#include "screens/OptionWindowTemplates.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "screens/WindowServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/BackAction.h"
#include "screens/ScrollingPanel.h"
#include "screens/SettingsScreen.h"
#include "screens/SwitchScript.h"
#include "screens/WhileAlive.h"
#include "screens/WindowStyle.h"

#include <functional>

namespace screens {

namespace {

using platform::Node;
using platform::Vec2;
using namespace style;

// The node must already carry a Button, because the lookup result is used without a check; callers
// add the component first. The action is moved into the button's listener.
void OnClick(Node& node, std::function<void()> action) {
    node.GetComponent<platform::Button>()->AddListener(std::move(action));
}

/// A captioned row with a switch at its right end.
SwitchScript* SwitchRow(Node& content, const std::string& name, const std::string& caption,
                        std::function<void()> action) {
    Node* row = Row(content, name, kFinger);
    // The caption takes the left 620 units of the row, while the switch's touch area hangs from
    // the right edge, so both keep their place at any row width.
    Node* label = Place(*row, "Caption", {0, 0.5f}, {310, 0}, {620, 90});
    LeftLabel(*label, caption, kBodySize, kBody);
    // The switch takes a finger's touch around its smaller track.
    Node* touch = Place(*row, "Switch", {1, 0.5f}, {-110, 0}, {220, kFinger});
    // Fully transparent, this image gives the button a touch area larger than the visible track.
    // It is left hit-testable, unlike the track and knob, which opt out so that a press on them
    // reaches this node.
    touch->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    touch->AddComponent<platform::Button>();
    OnClick(*touch, std::move(action));
    Node* track = Place(*touch, "Track", {0.5f, 0.5f}, {12, 0}, {176, 96});
    auto* back = track->AddComponent<platform::Image>("images/ui/switch_track_off");
    back->SetHitTestable(false);
    // Track picture and knob start in the off state, matching the defaults of SwitchScript. The
    // -40 here is the negative of switchOnPosition below; change both together or the knob jumps
    // on its first placement.
    Node* knob = Place(*track, "Knob", {0.5f, 0.5f}, {-40, 0}, {80, 80});
    knob->AddComponent<platform::Image>("images/ui/switch_knob")->SetHitTestable(false);
    auto* sw = touch->AddComponent<SwitchScript>();
    sw->buttonBackImage = back;
    sw->switcherRT = knob->Ref();
    sw->backOnSprite = "images/ui/switch_track_on";
    sw->backOffSprite = "images/ui/switch_track_off";
    sw->switchOnPosition = 40;
    return sw;
}

/// A choice button with its selection mark (hidden), at a point of the parent.
platform::NodeRef Choice(Node& parent, const std::string& name, const std::string& caption,
                         Vec2 anchor, Vec2 pos, Vec2 size, std::function<void()> action) {
    Node* b = ActionButton(parent, name, 2, caption, anchor, pos, size, std::move(action));
    // Makes room for the mark on the left: 110 narrower and shifted right by 36, the caption is
    // inset 91 units on the left and 19 on the right. The "Caption" child comes from ActionButton
    // and is used without a check, so that name has to stay.
    b->FindChild("Caption")->SetSizeDelta({-110, -24});
    b->FindChild("Caption")->SetAnchoredPosition({36, 0});
    b->FindChild("Caption")->GetComponent<platform::Text>()->SetFontSize(40);
    Node* mark = Place(*b, "Mark", {0, 0.5f}, {40, 0}, {56, 56});
    mark->AddComponent<platform::Image>("images/ui/check_mark")->SetHitTestable(false);
    mark->SetActive(false);
    // Hands back the mark, not the button, since selecting a choice means showing one mark and
    // hiding its siblings.
    return mark->Ref();
}

/// Three choices side by side in a row of the column.
std::vector<platform::NodeRef> ChoiceRow(Node& row, const std::vector<std::string>& captions,
                                         const std::vector<std::function<void()>>& actions) {
    std::vector<platform::NodeRef> marks;
    const float n = static_cast<float>(captions.size());
    // Shares the column evenly with gaps of 16 between buttons. In a column 932 wide, three
    // captions give (932 - 32) / 3 = 300 each, centred at -316, 0 and 316; two give 458 each,
    // centred at -237 and 237.
    const float w = (kColumnWidth - (n - 1) * 16) / n;
    // Captions and actions are paired by index with no length check, so actions needs at least as
    // many entries as captions.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const float x = -kColumnWidth / 2 + w / 2 + static_cast<float>(i) * (w + 16);
        // Node names drop the spaces of the caption: "Draw 1" becomes "Draw1". The caption itself
        // is untouched.
        std::string name = captions[i];
        std::erase(name, ' ');
        // The button height is read from the row's size delta, so the row must have its height set
        // there before this call.
        marks.push_back(Choice(row, name, captions[i], {0.5f, 0.5f}, {x, 0},
                               {w, row.Rect().sizeDelta.y}, actions[i]));
    }
    return marks;
}

/// A thumbnail button with its caption under it; answers its picture.
platform::Image* Thumbnail(Node& row, const std::string& name, const std::string& caption, float x,
                           platform::Vec2 size, std::function<void()> action) {
    // Tile and caption both hang from the row's top. The tallest tile used, 290, ends at -295 and
    // the caption starts at -305, so a tile more than 20 units taller would run into its caption.
    Node* tile = Place(row, name, {0.5f, 1}, {x, -150}, size);
    // No picture is set here; the returned pointer is how the settings screen supplies one.
    auto* picture = tile->AddComponent<platform::Image>();
    tile->AddComponent<platform::Button>();
    OnClick(*tile, std::move(action));
    Node* label = Place(row, name + "Caption", {0.5f, 1}, {x, -335}, {260, 60});
    Label(*label, caption, 38, kBody);
    return picture;
}

} // namespace

// Builds the whole window and passes ownership to the caller. The screen keeps a plain pointer to
// services, which therefore has to outlive the window. The button actions capture the screen
// component, which sits on the window's own node above them. Saved settings are not read here:
// every switch starts off and every mark hidden.
std::unique_ptr<Node> SettingsWindow(const std::string& name, WindowServices& services) {
    auto w = NewWindowNode(name);
    ScrollingWindow frame = ScrollingFrame(*w, "SETTINGS");
    auto* s = w->AddComponent<SettingsScreen>();
    s->services = &services;
    Node& c = *frame.content;
    OnClick(*frame.back, [s] { s->OnBack(); });
    // The back key leaves as the back button does.
    w->AddComponent<BackAction>()->action = WhileAlive(s, &SettingsScreen::OnBack);

    Heading(c, "GameHeading", "GAME");
    s->soundSwitch = SwitchRow(c, "Sound", "Sound", [s] { s->OnSound(); });
    s->handSwitch = SwitchRow(c, "Hand", "Left-Handed", [s] { s->OnHand(); });
    s->viewScoreTimeSwitch =
        SwitchRow(c, "ScoreTime", "Show Time and Moves", [s] { s->OnViewScore(); });
    s->effectsSwitch = SwitchRow(c, "Effects", "Card Effects", [s] { s->OnEffectSet(); });
    s->autoCompleteSwitch =
        SwitchRow(c, "AutoComplete", "Auto-Complete", [s] { s->OnAutoCompleteSet(); });
    s->playAutoTapMoveSwitch =
        SwitchRow(c, "AutoTapMove", "Tap to Move", [s] { s->OnPlayAutoTapMove(); });
    s->playAutoHintSwitch = SwitchRow(c, "AutoHint", "Auto Hint", [s] { s->OnPlayAutoHint(); });
    s->smartHintSwitch = SwitchRow(c, "SmartHint", "Smart Hints", [s] { s->OnSmartHint(); });
    s->lostNoticeSwitch =
        SwitchRow(c, "LostNotice", "Tell Me When It's Lost", [s] { s->OnLostNotice(); });
    s->CongratsScreenSwitch =
        SwitchRow(c, "WinAnimation", "Win Animation", [s] { s->OnAnimationCongratsScreen(); });

    Heading(c, "OrientationHeading", "SCREEN ORIENTATION");
    // Button order and orientation values differ: the marks are stored as portrait, landscape,
    // automatic, but the buttons send 1, 2 and 0. A value therefore cannot be used directly as an
    // index into orientationObj.
    s->orientationObj = ChoiceRow(
        *Row(c, "Orientation", kFinger), {"Portrait", "Landscape", "Auto"},
        {[s] { s->OnOrientation(1); }, [s] { s->OnOrientation(2); }, [s] { s->OnOrientation(0); }});

    // The play options: their block grows to show the cumulative reset.
    Node* play = Row(c, "Play", SettingsScreen::kPlayHeight);
    s->layoutElementPlay = play->Ref();
    Node* playHead = Place(*play, "PlayHeading", {0.5f, 1}, {0, -42}, {kColumnWidth, 84});
    LeftLabel(*Stretch(*playHead, "Caption"), "PLAY", 48, {40, 96, 64, 255});
    // The heading covers the first 84 units; adding half of kFinger to that offset puts the top of
    // this row right at the heading's lower edge.
    Node* draw = Place(*play, "Draw", {0.5f, 1}, {0, -84 - kFinger / 2}, {kColumnWidth, kFinger});
    s->suitCardObjs =
        ChoiceRow(*draw, {"Draw 1", "Draw 3"},
                  {[s] { s->OnNumberOfSuits(true); }, [s] { s->OnNumberOfSuits(false); }});
    const char* scorings[] = {"Standard", "Vegas", "Cumulative Vegas"};
    const char* scoringNames[] = {"Standard", "Vegas", "CumulativeVegas"};
    // Here the loop index is at once the scoring value sent to OnScoring and the position of the
    // mark in scroingObjs, so the captions must stay in that order. Buttons follow each other
    // downwards with 8 units between them. The index is captured by value because the action runs
    // after the loop has ended.
    for (int i = 0; i < 3; ++i)
        s->scroingObjs.push_back(Choice(*play, scoringNames[i], scorings[i], {0.5f, 1},
                                        {0, -306.0f - static_cast<float>(i) * (kFinger + 8)},
                                        {kColumnWidth, kFinger}, [s, i] { s->OnScoring(i); }));
    // At -742 this button lies below the block's initial height of 660, so it starts hidden. It
    // should appear together with the taller block, or it would overlap the appearance section.
    Node* reset = ActionButton(*play, "ResetScore", 0, "Reset Cumulative Score", {0.5f, 1},
                               {0, -742}, {620, kFinger}, [s] { s->OnScoringReset(); });
    reset->SetActive(false);
    s->resetScore = reset->Ref();

    Heading(c, "AppearanceHeading", "APPEARANCE");
    Node* looks = Row(c, "Appearance", 380);
    s->visualPlayBackgroundImage = Thumbnail(*looks, "Background", "Background", -280, {134, 290},
                                             [s] { s->OnVisualPlayBackground(); });
    s->visualCardBackImage = Thumbnail(*looks, "CardBack", "Card Back", 0, {200, 280},
                                       [s] { s->OnVisualCardBacksSet(); });
    s->visualCardFaceImage = Thumbnail(*looks, "CardFace", "Card Face", 280, {260, 195},
                                       [s] { s->OnVisualCardFacesSet(); });

    // Two buttons 400 wide, centred 215 to either side, leave a gap of 30 in the middle.
    Node* links = Row(c, "Links", kFinger + 6);
    ActionButton(*links, "HowToPlay", 1, "How to Play", {0.5f, 0.5f}, {-215, 0}, {400, kButton.y},
                 [s] { s->OnHowToPlay(); });
    ActionButton(*links, "Statistics", 1, "Statistics", {0.5f, 0.5f}, {215, 0}, {400, kButton.y},
                 [s] { s->ShowStats(); });

    // Decided once, while the window is built: with no score board the row is left out and the
    // column ends at the links.
    if (services.scoreBoard) {
        Node* board = Row(c, "ScoreBoard", kFinger + 6);
        ActionButton(*board, "RemoveEntry", 2, "Remove Me from the Score Board", {0.5f, 0.5f},
                     {0, 0}, {830, kButton.y}, [s] { s->OnRemoveEntry(); });
    }
    return w;
}

} // namespace screens
