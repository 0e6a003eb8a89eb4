/*
 * Makes a few deals for each draw mode and prints them in readable form. Run takes each record
 * through its stored text form: it is made, read back by DealTable, replayed, and then printed by
 * PrintDeal with the first actions of its line. The naming helpers turn card and pile ids into
 * words and check no ranges, so they rely on valid records.
 */
#include "tools/deal/DealDemo.h"

#include <algorithm>
#include <fmt/format.h>
#include <ostream>

#include "engine/DealTable.h"
#include "engine/SolutionReplay.h"
#include "tools/deal/DealGenerator.h"

namespace deal {

using SolitaireEngine::ContractCommand;
using SolitaireEngine::Model::Card;

namespace {

// Ranks count from 1, so index 0 holds a filler; suits count from 0.
std::string CardName(const Card& card) {
    static const char* ranks[] = {"?", "A", "2", "3",  "4", "5", "6",
                                  "7", "8", "9", "10", "J", "Q", "K"};
    static const char suits[] = {'H', 'D', 'C', 'S'};
    return fmt::format("{}{}", ranks[card.Rank()], suits[card.Suit()]);
}

// Ids count from 1 with 13 to a suit: 15 gives rank 2 and suit 1, "2D".
std::string CardName(int id) {
    return CardName(Card(id, (id - 1) % 13 + 1, (id - 1) / 13));
}

// Pile ids count downwards, so -105 is pile 1, -107 is pile 3 and -111 is pile 7. An id outside
// both negative ranges is taken as the card moved onto.
std::string PileName(int id) {
    if (id >= -104 && id <= -101) {
        return "foundation";
    }
    if (id >= -111 && id <= -105) {
        return fmt::format("pile {}", -104 - id);
    }
    return CardName(id);
}

std::string ActionText(const ContractCommand& command) {
    using State = ContractCommand::State;
    switch (command.Action()) {
    case State::Move:
        return fmt::format("{} to {}", CardName(command.IdFrom()), PileName(command.IdTo()));
    case State::TurnCard:
        return fmt::format("turn up {}", CardName(command.IdFrom()));
    case State::ShiftDeckOnece:
        return "draw 1";
    case State::ShiftDeckTwice:
        return "draw 2";
    case State::ShiftDeckThird:
        return "draw 3";
    case State::ReverseDeck:
        return "turn the waste over";
    case State::Nothing:
        break;
    }
    return "nothing";
}

void PrintDeal(std::ostream& out, const SolitaireEngine::DealRecord& record) {
    // Tableau columns side by side; face-down cards in brackets.
    out << "  ";
    for (int c = 1; c <= 7; ++c) {
        out << fmt::format("{:<7}", fmt::format("pile {}", c));
    }
    out << "\n";
    // Column c holds c + 1 cards, so it has a card only while row <= c. Other cells stay empty but
    // are still padded, to keep the later columns in line.
    for (int row = 0; row < 7; ++row) {
        std::string line = "  ";
        for (int c = 0; c < 7; ++c) {
            std::string cell;
            if (row <= c) {
                // The deck stores the columns one after another, and c * (c + 1) / 2 cards come
                // before column c. Column 3 starts at 6, so its row 2 is deck[8]; the last tableau
                // card is deck[27].
                const Card& card = record.deck[static_cast<std::size_t>(c * (c + 1) / 2 + row)];
                cell = card.IsOpened() ? CardName(card) : "[" + CardName(card) + "]";
            }
            line += fmt::format("{:<7}", cell);
        }
        out << line << "\n";
    }
    std::string stock;
    // The 28 cards before this are the tableau (1 + 2 + ... + 7).
    for (std::size_t i = 28; i < record.deck.size(); ++i) {
        stock += CardName(record.deck[i]) + " ";
    }
    out << "  stock (drawn first on the left): " << stock << "\n";
}

} // namespace

int DealDemo::Run(std::ostream& out, int count, std::uint64_t seed) {
    int failures = 0;
    for (bool isOneCardSet : {true, false}) {
        for (int i = 0; i < count; ++i) {
            std::string text = DealGenerator::MakeRecord(isOneCardSet, seed, i, 180);
            auto records = SolitaireEngine::DealTable::Read(text);
            // A record that cannot be read back counts as a failure and prints nothing.
            if (records.empty()) {
                ++failures;
                continue;
            }
            const auto& record = records.front();
            auto result =
                SolitaireEngine::SolutionReplay::Replay(record.deck, record.solution, isOneCardSet);
            // A lost replay is counted but still printed, with its reason in place of "won".
            failures += result.won ? 0 : 1;
            out << fmt::format("Deal {} of {} draw: a winning line of {} actions, replayed: {}\n",
                               i + 1, isOneCardSet ? "one-card" : "three-card",
                               record.solution.size(), result.won ? "won" : result.reason);
            PrintDeal(out, record);
            std::string first;
            // Caps the excerpt at 8 actions and keeps the loop inside a shorter line.
            std::size_t shown = std::min<std::size_t>(record.solution.size(), 8);
            for (std::size_t k = 0; k < shown; ++k) {
                first += (k ? ", " : "") + ActionText(record.solution[k]);
            }
            out << "  the line starts: " << first << ", ...\n\n";
        }
    }
    return failures;
}

} // namespace deal
