#pragma once
// The texts of the five help pages of the manual: rules, controls, scoring,
// the daily challenge and tips.

#include <string>
#include <vector>

namespace screens {

/// One help page: its title and its paragraphs ("# " in front marks a heading).
struct HelpPage {
    std::string title;
    std::vector<std::string> paragraphs;
};

/// The rules page.
const HelpPage& RulesPage();
/// The controls page.
const HelpPage& ControlsPage();
/// The scoring page, with the three modes' points.
const HelpPage& ScoringPage();
/// The daily-challenge page.
const HelpPage& DailyPage();
/// The tips page.
const HelpPage& TipsPage();

} // namespace screens
