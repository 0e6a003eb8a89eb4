/*
 * Checks each figure given to the bar, keeps it and writes its text to the matching text
 * component. The three value setters validate before they store, so a rejected value leaves both
 * the number and the display as they were. References that resolve to nothing are skipped without
 * an error.
 */
#include "game/hud/StatusBar.h"

#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>
#include <stdexcept>

namespace game::hud {

namespace {
void Show(const platform::NodeRef& n, bool shown) {
    if (platform::Node* node = n.Get())
        node->SetActive(shown);
}
void Write(const platform::ComponentRef<platform::Text>& t, const std::string& s) {
    if (platform::Text* text = t.Get())
        text->SetText(s);
}
} // namespace

void StatusBar::SetVisibility(bool m, bool t, bool s) {
    Show(moveTextContainer, m);
    Show(timeTextContainer, t);
    Show(scoreTextContainer, s);
}

void StatusBar::reset() {
    move(0);
    time(0);
    _score = 0;
    Write(scoreText, "Score 0");
}

void StatusBar::move(int v) {
    if (!isMoveValueValid(v))
        throw std::invalid_argument("Invalid move value!");
    _move = v;
    Write(moveText, "Move " + parseMoveText(v));
}

void StatusBar::time(int v) {
    if (!isTimeValueValid(v))
        throw std::invalid_argument("Invalid time value!");
    _time = v;
    Write(timeText, parseTimeText(v));
}

void StatusBar::score(int v) {
    if (!isScoreValueValid(v))
        throw std::invalid_argument("Invalid score value!");
    _score = v;
    Write(scoreText, "Score " + parseScoreText(v));
}

std::string StatusBar::parseMoveText(int v) {
    // Only the text is capped: 1500 is shown as "999+" while move() still returns 1500.
    return v < 1000 ? std::to_string(v) : fmt::format("{0}+", MAX_MOVES);
}

std::string StatusBar::parseTimeText(int v) {
    const int hours = v / 3600;
    // Whole minutes less those already in the hours: 3725 gives 62 - 60 = 2, so the text is
    // 01:02:05.
    const int minutes = v / 60 - hours * 60;
    return fmt::format("{0:02}:{1:02}:{2:02}", hours, minutes, v % 60);
}

} // namespace game::hud
