// The manual window's layout (the menu sub-panel, one button per help page,
// the review button) and the help pages' layout (headed paragraphs in a
// scrolling column).

#include "screens/OptionWindowTemplates.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/BackToHelpScreen.h"
#include "screens/HelpPages.h"
#include "screens/ManualScreen.h"
#include "screens/ScrollingPanel.h"
#include "screens/WindowServices.h"
#include "screens/WindowStyle.h"

#include <algorithm>

namespace screens {

namespace {

using platform::Node;
using namespace style;

constexpr int kPageSize = 40;          // the help pages' type size
constexpr float kLineHeight = 54;      // one line of it
constexpr std::size_t kLineChars = 40; // characters of a line, rounded down to be safe

// Estimates the height of a wrapped paragraph from its character count. A line of 100 characters
// needs (100 + 39) / 40 = 3 rows, so the result is 3 * 54 + 8 = 170.
float ParagraphHeight(const std::string& text) {
    std::size_t lines = 0, run = 0;
    // The added line break makes the last line count like the others.
    for (char ch : text + '\n') {
        if (ch == '\n') {
            // Rounds up to whole rows; an empty line still takes one.
            lines += std::max<std::size_t>(1, (run + kLineChars - 1) / kLineChars);
            run = 0;
        } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so a letter of several bytes
            // counts once.
            ++run;
        }
    }
    return static_cast<float>(lines) * kLineHeight + 8;
}

} // namespace

std::unique_ptr<Node> ManualWindow(const std::string& name, WindowServices& services) {
    auto w = NewWindowNode(name);
    ScrollingWindow frame = ScrollingFrame(*w, "MANUAL");
    // The window owns this component, and the listeners that hold the bare pointer sit on the same
    // window's buttons.
    auto* m = w->AddComponent<ManualScreen>();
    m->services = &services;
    frame.back->GetComponent<platform::Button>()->AddListener([m] { m->OnBack(); });
    Node& c = *frame.content;
    // The sub-panel the first manual of a run opens with.
    Node* menu = Row(c, "MenuScreen", 130);
    Node* hint = Stretch(*menu, "Caption");
    Label(*hint, "Everything about the game,\none topic at a time.", 40, kBody)->SetWrap(true);
    using Handler = void (ManualScreen::*)();
    const std::pair<const char*, Handler> topics[] = {
        {"Rules", &ManualScreen::OnRule},      {"Controls", &ManualScreen::OnControl},
        {"Scoring", &ManualScreen::OnScoring}, {"Daily Challenge", &ManualScreen::OnDaily},
        {"Tips", &ManualScreen::OnTip},
    };
    std::vector<std::pair<std::string, Handler>> buttons(std::begin(topics), std::end(topics));
    // Decided when the window is built: without a review controller the row is left out
    // altogether.
    if (services.rateUs)
        buttons.emplace_back("Review This Game", &ManualScreen::OnReviewApp);
    for (const auto& [caption, handler] : buttons) {
        std::string key = caption;
        // Node names carry no spaces: "Daily Challenge" becomes "DailyChallenge".
        std::erase(key, ' ');
        Node* row = Row(c, key, 136);
        // The review button alone takes skin 0. The listener copies the handler, because the
        // buttons list is gone once this function returns.
        ActionButton(*row, "Button", handler == &ManualScreen::OnReviewApp ? 0 : 1, caption,
                     {0.5f, 0.5f}, {0, 0}, {620, kButton.y}, [m, h = handler] { (m->*h)(); });
    }
    return w;
}

std::unique_ptr<Node> HelpWindow(const std::string& name, const HelpPage& page,
                                 WindowServices& services) {
    auto w = NewWindowNode(name);
    ScrollingWindow frame = ScrollingFrame(*w, page.title);
    auto* b = w->AddComponent<BackToHelpScreen>();
    b->services = &services;
    frame.back->GetComponent<platform::Button>()->AddListener([b] { b->OnBack(); });
    int i = 0;
    for (const std::string& paragraph : page.paragraphs) {
        // Headings use up numbers too, so each key is unique within the page.
        const std::string key = "Paragraph" + std::to_string(i++);
        // A leading "# " marks a heading and is cut off: "# Goal" is shown as "Goal". The same
        // characters further inside a paragraph are left as text.
        if (paragraph.rfind("# ", 0) == 0) {
            Heading(*frame.content, key, paragraph.substr(2));
            continue;
        }
        // The row's height is fixed before the text is laid out, hence the estimate; with the text
        // aligned to the top, spare room gathers below it.
        Node* row = Row(*frame.content, key, ParagraphHeight(paragraph));
        platform::Text* t = LeftLabel(*Stretch(*row, "Text"), paragraph, kPageSize, kBody);
        t->SetWrap(true);
        t->SetVAlign(platform::VerticalAlign::Top);
    }
    return w;
}

} // namespace screens
