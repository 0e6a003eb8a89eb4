/*
 * Supplies the manual's text as ready-made pages. Each page function builds its page in a local
 * static on the first call and returns a reference to that same object afterwards, so callers may
 * hold the reference while the program runs and must not expect the text to change. Four pages are
 * fixed text; ScoringPage joins its text with point values and limits taken from the game's
 * constants, formatted by N where a sign matters.
 */
#include "screens/HelpPages.h"

#include "game/CommandBuilder.h"
#include "game/ManagerLogic.h"

namespace screens {

namespace {
using game::ManagerLogic;
using game::ManagerUtils::CommandBuilder;

// Writes a point change with its sign: 5 gives "+5", while -2 gives "-2" because std::to_string
// already writes the minus. Zero stays a bare "0".
std::string N(int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}
} // namespace

const HelpPage& RulesPage() {
    // Commas separate paragraphs, while neighbouring literals without a comma join into one. A
    // comma lost after a "# " heading would therefore still compile but run the heading and its
    // text together. A literal continued on the next line needs its trailing space, or two words
    // would touch.
    static const HelpPage page{
        "RULES",
        {"# The goal",
         "Build the four foundations up by suit, from the ace to the king. The game is won when "
         "all fifty-two cards are home.",
         "# The table",
         "Seven tableau piles are dealt with one to seven cards, the top card of each face up. The "
         "rest of the pack is the stock; cards drawn from it go face up onto the waste.",
         "# Moving cards",
         "On the tableau, cards go down in alternating colours: a red 6 on a black 7. Any face-up "
         "run may move together. Only a king, or a run headed by a king, may fill an empty pile.",
         "A face-down card whose cover has gone turns face up by itself.", "# The stock",
         "Draw one or three cards at a time (chosen in the settings). When the stock is empty, "
         "tap it to turn the waste over and go through it again; Vegas scoring limits how often.",
         "Every deal comes from a table of deals known to be winnable."}};
    return page;
}

// The button and setting names are typed into the text here, so renaming one on the screen means
// changing this page as well. The same goes for the solution speeds and for the order in which a
// tap picks its target.
const HelpPage& ControlsPage() {
    static const HelpPage page{
        "CONTROLS",
        {"# Tap",
         "Tap a card to send it to its best place: a foundation first, else the best tableau "
         "pile. Tap the stock to draw.",
         "# Drag",
         "Drag a card, or a face-up run, onto the pile you want. Dropped where it cannot go, it "
         "flies back.",
         "# The buttons",
         "New: a random shuffle, a winning deal, today's daily challenge, a restart of this game "
         "or the statistics.",
         "Undo takes back the last move, points included. Hint shows a useful move. Solve plays "
         "the deal's winning line from the start, at one, two or three times speed.",
         "Options opens the settings, Rules this manual and Menu the main menu.",
         "# Smart hints",
         "With Smart Hints on in the settings, the game works out while you play whether the "
         "cards can still be won. While they can, Hint and the automatic hint show the next "
         "move of a line that wins. To find it the game looks at the whole deal, face-down "
         "cards included, just as the deal's own winning line does; when it has no answer yet, "
         "the usual hint is shown.",
         "With Tell Me When It's Lost on, a small notice says so as soon as the game is proven "
         "lost, and offers to undo back to the last position that could still be won, in one "
         "tap, or to deal again. Hint then says the game cannot be won from here.",
         "The small tab above the buttons slides them away to give the cards more room.",
         "# Turning the device",
         "The table lies or stands with the device; the settings can keep it in one orientation. "
         "Left-handed play puts the stock on the left."}};
    return page;
}

// Changing a constant used here rewords the page by itself, but the 10,000 of the win bonus and
// the ban on turning the waste in cumulative Vegas are typed text and have to be kept in step by
// hand. LOW_PAYMENT appears twice, for a tableau card in standard scoring and for a foundation
// card in Vegas, so a new value changes both sentences.
const HelpPage& ScoringPage() {
    // Point changes go through N, while the interval, the Vegas starting score and the turn limit
    // use std::to_string and so get no plus sign. The cast of SCORE_TIME drops any fraction: 7.5
    // would read as 7 seconds.
    static const HelpPage page{
        "SCORING",
        {"# Standard",
         "A card placed on a foundation for the first time: " + N(CommandBuilder::HI_PAYMENT) +
             ". A card placed on a tableau pile for the first time: " +
             N(CommandBuilder::LOW_PAYMENT) + ".",
         "Every " + std::to_string(static_cast<int>(ManagerLogic::SCORE_TIME)) +
             " seconds of play: " + N(ManagerLogic::SCORE_TIME_DECREASE) +
             ". The score never goes below zero, and the waste may be turned over as often as "
             "you like.",
         "# Vegas",
         "The game starts at " + std::to_string(ManagerLogic::SCORE_VEGAS_DECREASE) +
             ". A card placed on a foundation for the first time: " +
             N(CommandBuilder::LOW_PAYMENT) +
             ". Tableau moves and time cost nothing and earn nothing. The waste may be turned "
             "over " +
             std::to_string(ManagerLogic::DECK_TURN_LIMIT) + " times.",
         "# Cumulative Vegas",
         "As Vegas, but each game starts from the total the last one ended with (kept apart for "
         "draw one and draw three), and the waste cannot be turned over. The settings can reset "
         "the totals.",
         "# Winning",
         "A win adds 10,000 divided by the seconds played. Undo takes back the points of the "
         "move it undoes."}};
    return page;
}

// The trophy rule is typed out here (ten won days for one trophy, a full month for three) and must
// follow the statistics if that rule changes. The medal thresholds are left as "enough won days",
// so they can change without touching the text.
const HelpPage& DailyPage() {
    static const HelpPage page{
        "DAILY CHALLENGE",
        {"Every day of the calendar has one deal of its own, the same each time you play it. "
         "Choose a day on the calendar and play it with standard scoring and one-card draw.",
         "# Medals",
         "Each won day counts for its month. Enough won days in a month earn a bronze, a silver "
         "or a gold medal, collected month by month under your name.",
         "# Crowns and trophies",
         "The statistics count every won day as a crown. A month with ten won days earns a "
         "trophy; a month won every day earns three.",
         "# Changing the rules",
         "The draw mode cannot change during a daily challenge. A new scoring mode starts the "
         "same day's deal again."}};
    return page;
}

// This page has no "# " headings: each paragraph is one tip and stands alone, so tips can be
// added, dropped or reordered freely.
const HelpPage& TipsPage() {
    static const HelpPage page{
        "TIPS",
        {"Turn over the face-down cards first: every hidden card is a move you cannot see yet.",
         "Empty a tableau pile only when a king is ready to fill it.",
         "Do not hurry cards to the foundations: a low card on the tableau may still hold a run "
         "of the other colour.",
         "With three-card draw, think before you draw: the order of the waste repeats on every "
         "pass.",
         "Stuck? Hint shows a useful move; Solve shows how the deal is won."}};
    return page;
}

} // namespace screens
