// The appearance pickers' layout: the "PanelContent" tile and the three
// picker windows, each a scrolling grid of tiles.

#include "screens/OptionWindowTemplates.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "screens/CardBackScreen.h"
#include "screens/CardFaceScreen.h"
#include "screens/PanelControl.h"
#include "screens/PlayBackgroundScreen.h"
#include "screens/ScrollingPanel.h"
#include "screens/WindowStyle.h"

namespace screens {

namespace {

using platform::Node;
using namespace style;

// Builds one picker window. The Picker type decides which pictures are offered and which setting
// is written; the layout differs only in cell size and column count. The picker keeps a pointer to
// services, which must therefore outlive the window.
template <typename Picker>
std::unique_ptr<Node> Window(const std::string& name, const std::string& title,
                             WindowServices& services, platform::Vec2 cell, int columns) {
    auto w = NewWindowNode(name);
    ScrollingWindow frame = ScrollingFrame(*w, title);
    auto* picker = w->AddComponent<Picker>();
    picker->services = &services;
    frame.back->GetComponent<platform::Button>()->AddListener([picker] { picker->OnBack(); });
    Node* grid = Row(*frame.content, "Grid", cell.y);
    auto* layout = grid->AddComponent<platform::GridLayoutGroup>();
    layout->cellSize = cell;
    layout->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = columns;
    const float n = static_cast<float>(columns);
    // Shares the width left over by the cells among the gaps between columns: three cells of 250
    // take 750, and the rest is split over two gaps. The lower bound of 1 avoids dividing by zero
    // with a single column.
    layout->spacing = {(kColumnWidth - n * cell.x) / std::max(1.0f, n - 1), 24};
    layout->fitContent = true;
    picker->parentConteinerRT = grid->Ref();
    return w;
}

} // namespace

// SpawnPanels instantiates this tile by name and then renames and resizes it; the image gets its
// sprite later, in InitButton.
std::unique_ptr<Node> PanelContent() {
    auto tile = std::make_unique<Node>("PanelContent");
    tile->SetSizeDelta({240, 340});
    Node* frame = Stretch(*tile, "CheckMarkPanel");
    auto* glow = frame->AddComponent<platform::Image>();
    glow->SetColor({72, 170, 96, 255});
    glow->SetHitTestable(false);
    // Smaller than the tile by 24 each way, the same margin InitButton subtracts when it refits
    // the picture to its cell.
    Node* picture = Place(*tile, "Picture", {0.5f, 0.5f}, {0, 0}, {216, 316});
    auto* image = picture->AddComponent<platform::Image>();
    auto* button = picture->AddComponent<platform::Button>();
    Node* badge = Place(*tile, "CheckMark", {1, 0}, {-40, 40}, {72, 72});
    // The badge overlaps the picture, so it is kept out of hit testing to let taps reach the
    // button beneath.
    badge->AddComponent<platform::Image>("images/ui/check_mark")->SetHitTestable(false);
    auto* control = tile->AddComponent<PanelControl>();
    control->checkMarkPanelObj = frame->Ref();
    control->checkMarkObj = badge->Ref();
    control->buttonImage = image;
    control->button = button;
    return tile;
}

std::unique_ptr<Node> CardBackWindow(const std::string& name, WindowServices& services) {
    return Window<CardBackScreen>(name, "CARD BACK", services, {250, 350}, 3);
}

std::unique_ptr<Node> CardFaceWindow(const std::string& name, WindowServices& services) {
    return Window<CardFaceScreen>(name, "CARD FACE", services, {400, 310}, 2);
}

std::unique_ptr<Node> PlayBackgroundWindow(const std::string& name, WindowServices& services) {
    return Window<PlayBackgroundScreen>(name, "BACKGROUND", services, {250, 520}, 3);
}

} // namespace screens
