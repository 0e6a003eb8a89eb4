/*
 * Turns the two lines of a stored deal into cards and commands, refusing bad text with a
 * DealTextError. ForEachField cuts a line at its stars, Split cuts a field at its colons and
 * ParseInt converts the parts. The checks run from shape to numbers to meaning, so each can rely
 * on those before it, and a throw hands back no partial result.
 */
#include "engine/CalendarParser.h"

#include <array>
#include <charconv>
#include <fmt/format.h>

namespace SolitaireEngine {

using Model::Card;

namespace {

// Serves both as the number of cards and as the highest card id.
constexpr int kDeckFields = 52;

// Splits text at sep into at most N parts; returns the number of parts found (N + 1 when there
// are more than N).
template <std::size_t N>
std::size_t Split(std::string_view text, char sep, std::array<std::string_view, N>& parts) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(sep, start);
        // Tested before storing, so a surplus part is never written past the array: with N = 4,
        // "1:1:0:1:9" returns 5.
        if (count == N) {
            return N + 1;
        }
        parts[count++] = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (end == std::string_view::npos) {
            return count;
        }
        start = end + 1;
    }
}

// A plain decimal integer, optionally negative, and nothing else.
bool ParseInt(std::string_view text, int& value) {
    if (text.empty()) {
        return false;
    }
    // Reading stops at the first character that does not fit, so the end is checked too: "12x"
    // yields 12 but is refused.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Calls each(field number from 1, field text) for every "*"-separated field.
template <typename Each> void ForEachField(std::string_view text, Each&& each) {
    int number = 0;
    std::size_t start = 0;
    // The loop runs at least once, so an empty text gives one empty field, and a trailing star
    // gives an empty last field.
    while (true) {
        std::size_t end = text.find('*', start);
        each(++number, text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return;
        }
        start = end + 1;
    }
}

// Accepts -1 for none, the card ids 1..52 and the pile ids -111..-100.
bool IsTableId(int id) {
    return id == -1 || (id >= 1 && id <= 52) || (id <= -100 && id >= -111);
}

} // namespace

std::vector<Card> CalendarParser::DeckParse(std::string_view text) {
    std::vector<Card> cards;
    cards.reserve(kDeckFields);
    // One slot longer than the deck, so that ids 1..52 index it directly.
    bool seen[kDeckFields + 1] = {};
    ForEachField(text, [&](int number, std::string_view field) {
        auto fail = [&](const char* what) {
            throw DealTextError(fmt::format("deck field {} \"{}\": {}", number, field, what));
        };
        if (number > kDeckFields) {
            fail("more than 52 cards");
        }
        std::array<std::string_view, 4> parts;
        if (Split(field, ':', parts) != 4) {
            fail("not four numbers id:rank:suit:face");
        }
        int id = 0;
        int rank = 0;
        int suit = 0;
        int face = 0;
        if (!ParseInt(parts[0], id) || !ParseInt(parts[1], rank) || !ParseInt(parts[2], suit) ||
            !ParseInt(parts[3], face)) {
            fail("not a number");
        }
        if (id < 1 || id > kDeckFields) {
            fail("card id outside 1..52");
        }
        // The id must follow from the other two: suit 2 with rank 5 has to be id 31.
        if (rank < Card::ACE || rank > Card::KING || suit < 0 || suit > 3 ||
            id != suit * 13 + rank) {
            fail("rank and suit do not match the card id");
        }
        if (seen[id]) {
            fail("the same card twice");
        }
        seen[id] = true;
        // The face is compared as text: "1" is face up, and other integers are face down.
        cards.emplace_back(id, rank, suit, parts[3] == "1");
    });
    // Surplus and repeated cards were refused above, so this catches a line with too few.
    if (cards.size() != kDeckFields) {
        throw DealTextError(fmt::format("deck line: {} cards instead of 52", cards.size()));
    }
    return cards;
}

std::vector<ContractCommand> CalendarParser::SolutionCommandsParse(std::string_view text) {
    std::vector<ContractCommand> commands;
    // An empty solution is valid; without this return its one empty field would be refused.
    if (text.empty()) {
        return commands;
    }
    ForEachField(text, [&](int number, std::string_view field) {
        auto fail = [&](const char* what) {
            throw DealTextError(fmt::format("solution action {} \"{}\": {}", number, field, what));
        };
        std::array<std::string_view, 3> parts;
        if (Split(field, ':', parts) != 3) {
            fail("not three numbers action:idFrom:idTo");
        }
        int action = 0;
        int idFrom = 0;
        int idTo = 0;
        if (!ParseInt(parts[0], action) || !ParseInt(parts[1], idFrom) ||
            !ParseInt(parts[2], idTo)) {
            fail("not a number");
        }
        // Keeps the cast below within the named states 0..6.
        if (action < 0 || action > static_cast<int>(ContractCommand::State::ReverseDeck)) {
            fail("unknown action");
        }
        if (!IsTableId(idFrom) || !IsTableId(idTo)) {
            fail("id names no card or pile");
        }
        commands.emplace_back(static_cast<ContractCommand::State>(action), idFrom, idTo);
    });
    return commands;
}

} // namespace SolitaireEngine
