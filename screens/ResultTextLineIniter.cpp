/*
 * Builds the text lines of a window and fills them from their data. BuildLine() creates the nodes
 * for the possible parts, attaches the behaviour and has it show the data; Show() then switches
 * parts on or off and writes the visible ones. The two helpers at the end work on named nodes
 * under any root and skip names that are not found.
 */
#include "screens/ResultTextLineIniter.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/WindowStyle.h"

namespace UserWindow {

namespace {

platform::Color ToColor(Rgba c) {
    return {c.r, c.g, c.b, c.a};
}

// Looks among the line's direct children only and does nothing when the node or its text is
// missing.
void Write(platform::Node& line, const char* name, const std::string& text, Rgba color) {
    if (platform::Node* n = line.FindChild(name))
        if (auto* t = n->GetComponent<platform::Text>()) {
            t->SetText(text);
            t->SetColor(ToColor(color));
        }
}

} // namespace

void ResultTextLineIniter::Show() {
    if (!data_)
        return;
    platform::Node& line = GetNode();
    // The one-string form overrides the rest: with it the mark and caption stay hidden even if the
    // data has them.
    const bool one = data_->IsOneString();
    ShowNode(line, "Single", one);
    ShowNode(line, "Left", !one);
    ShowNode(line, "Right", !one);
    ShowNode(line, "Mark", !one && data_->IsImageMark());
    ShowNode(line, "Caption", !one && data_->HasCaption());
    // The caption shares the first text's colour, as the data is asked for no colour of its own.
    if (!one && data_->HasCaption())
        Write(line, "Caption", data_->Caption(), data_->ColorText1());
    if (one) {
        Write(line, "Single", data_->Text1(), data_->ColorText1());
    } else {
        Write(line, "Left", data_->Text1(), data_->ColorText1());
        Write(line, "Right", data_->Text2(), data_->ColorText2());
    }
}

platform::Node* BuildLine(platform::Node& parent, const std::string& name,
                          const ResultTextLineData& data, float width) {
    using screens::style::Label;
    using screens::style::Place;
    platform::Node* line = parent.CreateChild(name);
    line->SetSizeDelta({width, 70});
    platform::Node* single = screens::style::Stretch(*line, "Single");
    Label(*single, "", screens::style::kBodySize, screens::style::kBody);
    // A captioned line reads in three columns: what it is, this game's figure, the best; the
    // figures stand right-aligned under their heads.
    const bool captioned = !data.IsOneString() && data.HasCaption();
    if (captioned) {
        platform::Node* caption =
            Place(*line, "Caption", {0, 0.5f}, {width * 0.2f, 0}, {width * 0.4f, 70});
        Label(*caption, "", screens::style::kBodySize, screens::style::kBody)
            ->SetAlign(platform::TextAlign::Left);
    }
    // For a width of 820, a captioned line has 328 units for the caption and 246 for each figure;
    // without a caption the left text gets 492 and the right one keeps 246.
    platform::Node* left =
        captioned ? Place(*line, "Left", {0, 0.5f}, {width * 0.56f, 0}, {width * 0.3f, 70})
                  : Place(*line, "Left", {0, 0.5f}, {width * 0.3f, 0}, {width * 0.6f, 70});
    Label(*left, "", screens::style::kBodySize, screens::style::kBody)
        ->SetAlign(captioned ? platform::TextAlign::Right : platform::TextAlign::Left);
    platform::Node* mark = Place(*line, "Mark", {1, 0.5f}, {-width * 0.36f, 0}, {56, 56});
    // The mark is made for every line and Show() hides it where it is not wanted; it takes no
    // pointer hits, being decoration.
    mark->AddComponent<platform::Image>("images/awards/cup_mark")->SetHitTestable(false);
    platform::Node* right =
        Place(*line, "Right", {1, 0.5f}, {-width * 0.15f, 0}, {width * 0.3f, 70});
    Label(*right, "", screens::style::kBodySize, screens::style::kBody)
        ->SetAlign(platform::TextAlign::Right);
    // Attached after the children are made, because Show() can write only into nodes that already
    // exist.
    auto* initer = line->AddComponent<ResultTextLineIniter>();
    initer->Init(data);
    initer->Show();
    return line;
}

void SetTextOf(platform::Node& root, const std::string& name, const std::string& text) {
    if (platform::Node* n = root.FindDescendant(name))
        if (auto* t = n->GetComponent<platform::Text>())
            t->SetText(text);
}

void ShowNode(platform::Node& root, const std::string& name, bool shown) {
    if (platform::Node* n = root.FindDescendant(name))
        n->SetActive(shown);
}

} // namespace UserWindow
