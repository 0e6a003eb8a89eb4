// Index
//   1. parts every window shares
//   2. the dialog, input, collection and medal announcement windows
//   3. the result window and its parts
//   4. the scroll window of records
//   5. the win window, the menu, titled windows
//   6. registering the templates by name

#include "screens/WindowTemplates.h"

#include "platform/anim/ParticleBurst.h"
#include "platform/scene/Node.h"
#include "platform/scene/ScreenTemplates.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "screens/CollectionWindowScreen.h"
#include "screens/DialogWindowScreen.h"
#include "screens/EarnMedalWindowsScreen.h"
#include "screens/InputWindowScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScrollWindowScreen.h"
#include "screens/TitledWindowScreen.h"
#include "screens/WinWindowsScreen.h"
#include "screens/WindowSettings.h"
#include "screens/ShapeLayout.h"
#include "screens/WindowStyle.h"

#include <memory>

namespace screens {

// ---- 1. parts every window shares -----------------------------------------------------------

namespace {

using platform::Node;
using platform::Vec2;
using namespace style;

std::unique_ptr<Node> NewWindow(const std::string& name) {
    auto w = std::make_unique<Node>(name);
    w->SetAnchors({0, 0}, {1, 1});
    w->SetSizeDelta({0, 0});
    return w;
}

Node* ButtonRow(Node& panel, const std::string& name, float y) {
    Node* row = Place(panel, name, {0.5f, 0}, {0, y}, {kPanelWidth - 60, kButton.y});
    auto* group = row->AddComponent<platform::HorizontalLayoutGroup>();
    group->spacing = 24;
    group->childAlignment = {0.5f, 0.5f};
    return row;
}

Node* BodyText(Node& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
               int fontSize = kBodySize) {
    Node* n = Place(parent, name, {0.5f, 0.5f}, pos, size);
    auto* t = Label(*n, text, fontSize, kBody);
    t->SetWrap(true);
    return n;
}

// ---- 2. the dialog, input, collection and medal announcement windows ------------------------

std::unique_ptr<Node> Dialog(const std::string& name) {
    auto w = NewWindow(name);
    Node* panel = WindowFrame(*w, "", 720);
    BodyText(*panel, "Info", "", {0, 20}, {840, 340});
    ButtonRow(*panel, "Buttons", 110);
    w->AddComponent<UserWindow::DialogWindowScreen>();
    return w;
}

std::unique_ptr<Node> Input(const std::string& name) {
    auto w = NewWindow(name);
    Node* panel = WindowFrame(*w, "", 760);
    BodyText(*panel, "Hint", "", {0, 120}, {840, 120}, 38);
    Node* field = Place(*panel, "Input", {0.5f, 0.5f}, {0, -20}, {800, 110});
    auto* bg = field->AddComponent<platform::Image>("images/ui/status_strip");
    bg->SetSlice({36, 36, 36, 36});
    Node* text = Stretch(*field, "Text");
    text->SetSizeDelta({-40, 0});
    auto* t = Label(*text, "", kBodySize, kTitle);
    auto* input = field->AddComponent<platform::InputField>();
    input->SetTextComponent(t);
    input->SetCharacterLimit(20);
    BodyText(*panel, "Note", "", {0, -130}, {840, 90}, 28);
    ButtonRow(*panel, "Buttons", 110);
    auto* screen = w->AddComponent<UserWindow::InputWindowScreen>();
    input->AddEndEditListener([screen](const std::string&) { screen->OnEndEdit(); });
    return w;
}

std::unique_ptr<Node> Collection(const std::string& name) {
    auto w = NewWindow(name);
    Node* panel = WindowFrame(*w, "", 1080);
    // Upright the six medals stand in two rows of three; lying, where the room is shorter than
    // that, in one row of six.
    auto* shape = w->AddComponent<ShapeLayout>();
    shape->AddLying(*panel, {0, 0}, {1500, 700});
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>((i % 3) - 1) * 280;
        const float y = i < 3 ? 220.0f : -140.0f;
        Node* medal = Picture(*panel, "Medal" + std::to_string(i), "images/medals/medal_0",
                              {0.5f, 0.5f}, {x, y}, {200, 200});
        Node* month = BodyText(*panel, "Month" + std::to_string(i), "", {x, y - 140}, {260, 60}, 36);
        const float lyingX = (static_cast<float>(i) - 2.5f) * 235;
        shape->AddLying(*medal, {lyingX, 70}, {180, 180});
        shape->AddLying(*month, {lyingX, -70}, {225, 60});
    }
    // The buttons share a row wider than a short button's, so a long caption ("Return to
    // Callendar") keeps its full size.
    Node* row = ButtonRow(*panel, "Buttons", 110);
    row->SetSizeDelta({640, kButton.y});
    auto* group = row->GetComponent<platform::HorizontalLayoutGroup>();
    group->controlChildWidth = true;
    group->expandChildWidth = true;
    w->AddComponent<UserWindow::CollectionWindowScreen>();
    return w;
}

std::unique_ptr<Node> EarnMedal(const std::string& name) {
    auto w = NewWindow(name);
    Node* panel = WindowFrame(*w, "NEW MEDAL", 900);
    Picture(*panel, "Laurel", "images/awards/laurel", {0.5f, 0.5f}, {0, 150}, {420, 300});
    Picture(*panel, "Medal", "images/medals/medal_0", {0.5f, 0.5f}, {0, 150}, {240, 240});
    BodyText(*panel, "Info", "", {0, -90}, {840, 160});
    ButtonRow(*panel, "Buttons", 110);
    w->AddComponent<UserWindow::EarnMedalWindowsScreen>();
    return w;
}

// ---- 3. the result window and its parts -----------------------------------------------------

/// The logos, the award leaf and the daily-challenge panel at the panel's top.
void ResultHead(Node& panel) {
    Picture(panel, "WinLogo", "images/awards/trophy", {0.5f, 1}, {0, -300}, {260, 260});
    Picture(panel, "LoseLogo", "images/awards/lost_cards", {0.5f, 1}, {0, -300}, {260, 260});
    Picture(panel, "AwardLeaf", "images/awards/laurel", {0.5f, 1}, {0, -300}, {420, 300});
    Node* cal = Place(panel, "CalendarPanel", {0.5f, 1}, {0, -500}, {840, 150});
    BodyText(*cal, "CalendarMonth", "", {-200, 30}, {400, 60});
    BodyText(*cal, "CalendarDraw", "", {220, 30}, {300, 60});
    Node* win = Place(*cal, "CalendarWin", {0.5f, 0.5f}, {0, -40}, {840, 60});
    BodyText(*win, "CalendarPoints", "", {0, 0}, {800, 60});
    Node* lose = Place(*cal, "CalendarLose", {0.5f, 0.5f}, {0, -40}, {840, 60});
    BodyText(*lose, "CalendarLost", "Try again tomorrow", {0, 0}, {800, 60});
}

/// The colour of the dark inset the light figure lines are written on.
constexpr platform::Color kInset{24, 78, 52, 255};

/// A column of figure lines hanging from its top edge at pos.
Node* LineList(Node& parent, Vec2 pos, Vec2 size) {
    Node* list = Place(parent, "List", {0.5f, 1}, pos, size);
    list->SetPivot({0.5f, 1});
    list->SetAnchoredPosition(pos);
    auto* group = list->AddComponent<platform::VerticalLayoutGroup>();
    group->spacing = 6;
    group->childAlignment = {0.5f, 1};
    return list;
}

/// The dark inset with the title line and the list of figure lines (their top edge at top).
Node* ResultList(Node& parent, float top, float insetHeight) {
    // The figure lines are written in light colours: they sit on a dark inset.
    Node* inset =
        Place(parent, "ListBack", {0.5f, 1}, {0, top - insetHeight / 2}, {880, insetHeight});
    auto* insetImg = inset->AddComponent<platform::Image>();
    insetImg->SetColor(kInset);
    insetImg->SetHitTestable(false);
    Place(parent, "TitleSlot", {0.5f, 1}, {0, top - 50}, {840, 80});
    return LineList(parent, {0, top - 90}, {840, insetHeight - 120});
}

/// The block the result window lays its buttons out in (two a row upright, one a row lying),
/// hanging from its top edge.
Node* ButtonBlock(Node& panel, const std::string& name) {
    Node* block = Place(panel, name, {0.5f, 1}, {0, 0}, {kButton.x, kButton.y});
    block->SetPivot({0.5f, 1});
    block->SetAnchoredPosition({0, 0});
    return block;
}

std::unique_ptr<Node> Result(const std::string& name) {
    auto w = NewWindow(name);
    Node* panel = WindowFrame(*w, "RESULT", 1560);
    ResultHead(*panel);
    // Everything under the logos: its height follows the screen's turn (the window's screen
    // lays it out to fit what it shows), its content hangs from its top edge.
    Node* bottom = Place(*panel, "BottomPanel", {0.5f, 0}, {0, 0}, {kPanelWidth, 1200});
    bottom->SetPivot({0.5f, 0});
    bottom->SetAnchoredPosition({0, 0});
    ResultList(*bottom, -220, 600);
    ButtonBlock(*bottom, "ButtonsPortrait");
    ButtonBlock(*bottom, "ButtonsLandscape")->SetActive(false);
    Node* effect = Picture(*panel, "HighScore", "images/effects/best_time", {0.5f, 1}, {300, -240},
                           {240, 240});
    effect->SetActive(false);
    w->AddComponent<UserWindow::ResultWindowScreen>();
    return w;
}

// ---- 4. the scroll window of records --------------------------------------------------------

std::unique_ptr<Node> Scroll(const std::string& name) {
    auto w = NewWindow(name);
    Node* panel = WindowFrame(*w, "RECORDS", 1560);
    panel->SetSizeDelta({800, 1560});
    panel->FindChild("TitleStrip")->SetSizeDelta({720, 120});
    // Upright: the logo, the day and the title line in the middle of the panel's top.
    Node* central = Place(*panel, "PortraitCentral", {0.5f, 1}, {0, -360}, {760, 440});
    Picture(*central, "WinLogo", "images/awards/trophy", {0.5f, 1}, {0, -120}, {220, 220});
    BodyText(*central, "CalendarMonth", "", {0, -20}, {700, 60});
    Place(*central, "TitleSlot", {0.5f, 0}, {0, 40}, {720, 80});
    // Lying: the day, the title's figure and its cup in one row under the title strip.
    Node* region = Place(*panel, "LandscapeRegion", {0.5f, 1}, {0, -210}, {760, 100});
    BodyText(*region, "CalendarMonthLandscape", "", {-190, 0}, {360, 80});
    Node* figure = Place(*region, "TitleLandscape", {0.5f, 0.5f}, {200, 0}, {260, 80});
    Label(*figure, "", kBodySize, kBody)->SetAlign(platform::TextAlign::Right);
    Picture(*region, "CupLandscape", "images/awards/cup_mark", {0.5f, 0.5f}, {30, 0}, {56, 56})
        ->SetActive(false);
    region->SetActive(false);
    // The records: at least as tall as the list area's minimum height.
    Node* area = Place(*panel, "ListArea", {0.5f, 1}, {0, -600}, {720, 0});
    area->SetPivot({0.5f, 1});
    area->SetAnchoredPosition({0, -600});
    auto* back = area->AddComponent<platform::Image>();
    back->SetColor(kInset);
    back->SetHitTestable(false);
    LineList(*area, {0, -10}, {680, 0});
    ButtonRow(*panel, "Buttons", 110)->SetSizeDelta({720, kButton.y});
    w->AddComponent<UserWindow::ScrollWindowScreen>();
    return w;
}

// ---- 5. the win window, the menu, titled windows --------------------------------------------

std::unique_ptr<Node> Win(const std::string& name) {
    auto w = NewWindow(name);
    Node* back = Stretch(*w, "Backdrop");
    back->SetSizeDelta({4000, 4000}); // past the safe area's edges too
    back->AddComponent<platform::Image>()->SetColor({8, 20, 14, 90});
    Picture(*w, "Trophy", "images/awards/trophy", {0.5f, 0.5f}, {0, 120}, {420, 420});
    Node* head = Place(*w, "Head", {0.5f, 0.5f}, {0, -200}, {900, 150});
    Label(*head, "YOU WIN!", 110, {255, 214, 90, 255});
    Node* sparks = Place(*w, "Sparks", {0.5f, 0.5f}, {0, 120}, {10, 10});
    auto* burst = sparks->AddComponent<platform::ParticleBurst>();
    burst->count = 60;
    burst->SetSprite("images/effects/burst_1");
    burst->color = {255, 220, 120, 255};
    w->AddComponent<UserWindow::WinWindowsScreen>();
    return w;
}

std::unique_ptr<Node> Menu(const std::string& name) {
    auto w = NewWindow(name);
    Node* panel = WindowFrame(*w, "MENU", 1000);
    Node* badge = Place(*panel, "Badge2x", {0.5f, 0.5f}, {280, 40}, {110, 70});
    Label(*badge, "2x", 48, {255, 214, 90, 255});
    auto* menu = w->AddComponent<UserWindow::MainMenuScreen>();
    using Handler = void (UserWindow::MainMenuScreen::*)();
    const char* captions[] = {"Play", "Daily Challenge", "Settings", "Statistics"};
    const int skins[] = {1, 0, 2, 2};
    const Handler handlers[] = {
        &UserWindow::MainMenuScreen::PlayGame, &UserWindow::MainMenuScreen::ShowCallendar,
        &UserWindow::MainMenuScreen::ShowSettings, &UserWindow::MainMenuScreen::ShowStats};
    // Lying, the room is shorter than the upright column: the buttons stand two by two.
    auto* shape = w->AddComponent<ShapeLayout>();
    float lyingHeight = 580;
#ifdef SOLITAIRE_DEBUG_MENU
    lyingHeight += 160;
#endif
    const float lyingTop = lyingHeight / 2 - 236; // the first row's centre, under the title
    shape->AddLying(*panel, {0, 0}, {1400, lyingHeight});
    shape->AddLying(*badge, {590, lyingTop}, badge->Rect().sizeDelta);
    for (int i = 0; i < 4; ++i) {
        Node* b = SkinnedButton(*panel, captions[i], skins[i], captions[i]);
        b->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        b->SetSizeDelta({620, kFinger});
        b->SetAnchoredPosition({0, 200.0f - static_cast<float>(i) * 160});
        b->GetComponent<platform::Button>()->AddListener([menu, h = handlers[i]] { (menu->*h)(); });
        shape->AddLying(*b, {i % 2 == 0 ? -330.0f : 330.0f, lyingTop - (i / 2) * 160.0f},
                        {620, kFinger});
    }
#ifdef SOLITAIRE_DEBUG_MENU
    // Debug builds offer the calendar start and the data reset under the menu's buttons.
    const std::pair<const char*, Handler> debug[] = {
        {"Debug", &UserWindow::MainMenuScreen::OnDebug},
        {"DebugClear", &UserWindow::MainMenuScreen::OnDebugSettingsClear}};
    for (int i = 0; i < 2; ++i) {
        Node* b = SkinnedButton(*panel, debug[i].first, 0, debug[i].first);
        b->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        b->SetSizeDelta({300, kFinger});
        b->SetAnchoredPosition({i == 0 ? -160.0f : 160.0f, -430});
        b->GetComponent<platform::Button>()->AddListener(
            [menu, h = debug[i].second] { (menu->*h)(); });
        shape->AddLying(*b, {i == 0 ? -160.0f : 160.0f, lyingTop - 320}, {300, kFinger});
    }
#endif
    badge->SetAsLastSibling();
    badge->SetActive(false); // shown only when the menu asks for it, never before it starts
    menu->calebdarDoublerObj = badge->Ref();
    return w;
}

std::unique_ptr<Node> TitledWindow(const std::string& name, const std::string& title,
                                   bool withMenuScreen) {
    auto w = NewWindow(name);
    Node* panel = WindowFrame(*w, title, 900);
    BodyText(*panel, "Body", "", {0, 40}, {820, 400});
    if (withMenuScreen)
        BodyText(*panel, "MenuScreen", "Rules \xC2\xB7 Controls \xC2\xB7 Scoring \xC2\xB7 Tips",
                 {0, 40}, {820, 120});
    Node* close = SkinnedButton(*panel, "Close", 0, "Close");
    close->SetAnchors({0.5f, 0}, {0.5f, 0});
    close->SetAnchoredPosition({0, 110});
    auto* screen = w->AddComponent<UserWindow::TitledWindowScreen>();
    close->GetComponent<platform::Button>()->AddListener([screen] { screen->OnClose(); });
    return w;
}

} // namespace

// ---- 6. registering the templates by name ---------------------------------------------------

void RegisterWindowTemplates(platform::ScreenTemplates& t, const WindowSettings& s) {
    t.Register(s.DialogPref, [n = s.DialogPref] { return Dialog(n); });
    t.Register(s.InputPref, [n = s.InputPref] { return Input(n); });
    t.Register(s.CollectionPref, [n = s.CollectionPref] { return Collection(n); });
    t.Register(s.EarnMedalPref, [n = s.EarnMedalPref] { return EarnMedal(n); });
    t.Register(s.ResultPref, [n = s.ResultPref] { return Result(n); });
    t.Register(s.ScrollPref, [n = s.ScrollPref] { return Scroll(n); });
    t.Register(s.WinPref, [n = s.WinPref] { return Win(n); });
    t.Register(s.MenuPref, [n = s.MenuPref] { return Menu(n); });
    const std::pair<std::string, const char*> titled[] = {{s.CenterPref, "CENTER"},
                                                          {s.StatsPref, "STATISTICS"},
                                                          {s.SettingsPref, "SETTINGS"},
                                                          {s.CardBackPref, "CARD BACK"},
                                                          {s.PlayBackgroundPref, "BACKGROUND"},
                                                          {s.RulePref, "RULES"},
                                                          {s.ControlPref, "CONTROLS"},
                                                          {s.ScoringPref, "SCORING"},
                                                          {s.DailyPref, "DAILY CHALLENGE"},
                                                          {s.TipsPref, "TIPS"},
                                                          {s.CalendarPref, "CALENDAR"},
                                                          {s.CardFacePref, "CARD FACE"}};
    for (const auto& [name, title] : titled)
        t.Register(
            name, [n = name, title = std::string(title)] { return TitledWindow(n, title, false); });
    t.Register(s.ManualPref, [n = s.ManualPref] { return TitledWindow(n, "MANUAL", true); });
}

} // namespace screens
