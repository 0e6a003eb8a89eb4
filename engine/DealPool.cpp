/*
 * Turns one deal table and its optional recycle annotation into lists a game can draw from. The
 * constructor parses the table, stores each record as text, then replays the line of each
 * annotated candidate and enters the winners in the list of every limit they keep to. Entries in
 * those lists point back to the stored records by position, so the records must stay in place once
 * the lists are built. Count and Get read what the constructor left, choosing the whole table or
 * one list by the limit asked for.
 */
#include "engine/DealPool.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

#include "engine/DealTextWriter.h"
#include "engine/SolutionReplay.h"
#include "engine/search/ContractLine.h"
#include "engine/search/RecycleAnnotation.h"

namespace SolitaireEngine {

namespace {

// The recycle limits of the Vegas modes, largest first.
constexpr int kLimits[] = {2, 0};

// Each ReverseDeck action counts as one recycle, wherever it stands in the line.
int RecyclesOf(const std::vector<ContractCommand>& line) {
    int count = 0;
    for (const ContractCommand& action : line)
        count += action.Action() == ContractCommand::State::ReverseDeck ? 1 : 0;
    return count;
}

// Replays the line; a replay that throws counts as a loss.
ReplayResult ReplayQuietly(const std::vector<Model::Card>& deck,
                           const std::vector<ContractCommand>& line, bool isOneCardSet) {
    try {
        return SolutionReplay::Replay(deck, line, isOneCardSet);
    } catch (const std::exception& error) {
        // With -1 as the action and the exception's text as the reason, the constructor logs a
        // throwing replay just like a lost one.
        return ReplayResult{false, -1, error.what()};
    }
}

} // namespace

DealPool::DealPool(std::string_view tableText, std::optional<std::string_view> companionText,
                   bool isOneCardSet, const DealLog& log) {
    const auto say = [&log](const std::string& line) {
        if (log)
            log("deal pool: " + line);
    };
    std::vector<DealRecord> parsed;
    // If reading throws, parsed stays empty and construction goes on with no records, so any
    // annotation read later matches nothing.
    try {
        parsed = DealTable::Read(tableText, log);
    } catch (const std::exception& error) {
        say(fmt::format("table unreadable ({}); it serves no deal", error.what()));
    }
    std::map<int, std::size_t> positionOf;
    records.reserve(parsed.size());
    for (const DealRecord& record : parsed) {
        // Record numbers and positions part ways once a damaged record is skipped: if record 1 is
        // missing, record 2 sits at position 1. The position fits both records and parsed, which
        // are filled in the same order.
        positionOf[record.index] = records.size();
        records.push_back(Stored{record.index, DealTextWriter::ConvertDeckToString(record.deck),
                                 DealTextWriter::ConvertSolutionToString(record.solution)});
    }
    if (!companionText) {
        say("no recycle annotation; no record is known winnable within a recycle limit");
        return;
    }

    std::vector<Search::RecycleRecord> notes;
    try {
        notes = Search::RecycleAnnotation::Read(*companionText, log);
    } catch (const std::exception& error) {
        say(fmt::format("recycle annotation unreadable ({})", error.what()));
    }
    annotated = !notes.empty();
    std::map<int, bool> seen;
    int withoutRecord = 0;
    for (const Search::RecycleRecord& note : notes) {
        const auto found = positionOf.find(note.index);
        if (found == positionOf.end()) {
            ++withoutRecord;
            continue;
        }
        // The number is marked as seen before any replay, so a second annotation is ignored even
        // when the first one fails to win.
        if (!seen.emplace(note.index, true).second) {
            say(fmt::format("record {} annotated twice; the first annotation holds", note.index));
            continue;
        }
        // The largest limit comes first in kLimits, so a note that fails it is dropped here
        // without a replay.
        if (!note.WinnableWithin(kLimits[0]))
            continue;
        const DealRecord& record = parsed[found->second];
        const std::vector<ContractCommand> line =
            note.line.empty() ? record.solution : Search::ToContractCommands(note.line);
        const ReplayResult replay = ReplayQuietly(record.deck, line, isOneCardSet);
        if (!replay.won) {
            say(fmt::format("record {}: its line for {} recycles does not win (action {}: {}); "
                            "not drawn under a recycle limit",
                            note.index, note.fewest, replay.action, replay.reason));
            continue;
        }
        const int recycles = RecyclesOf(line);
        const std::string ownLine =
            note.line.empty() ? std::string() : Search::LineToText(note.line);
        // One replay serves both limits, and a record may enter both lists.
        for (int limit : kLimits) {
            if (!note.WinnableWithin(limit))
                continue;
            // The count from the line itself decides, not just the note's claim. A line with one
            // recycle is refused for limit 0 (1 > 0) but still kept for limit 2.
            if (recycles > limit) {
                say(fmt::format("record {}: its line makes {} recycles, more than {}; not drawn "
                                "under that limit",
                                note.index, recycles, limit));
                continue;
            }
            (limit == 0 ? withoutRecycle : withinTwo).push_back(Limited{found->second, ownLine});
        }
    }
    if (withoutRecord > 0)
        say(fmt::format("{} annotation lines name no record of the table; left out",
                        withoutRecord));
}

const std::vector<DealPool::Limited>& DealPool::Pool(int recycleLimit) const {
    if (recycleLimit == 0)
        return withoutRecycle;
    if (recycleLimit == 2)
        return withinTwo;
    throw std::invalid_argument(
        fmt::format("no deals are kept for recycle limit {}", recycleLimit));
}

int DealPool::Count(int recycleLimit) const {
    // kNoLimit must be handled before Pool, which throws for it.
    if (recycleLimit == kNoLimit)
        return static_cast<int>(records.size());
    return static_cast<int>(Pool(recycleLimit).size());
}

PooledDeal DealPool::Get(int recycleLimit, Utility::Utils& utils) const {
    if (recycleLimit == kNoLimit) {
        if (records.empty())
            throw std::out_of_range("the deal table holds no record");
        const Stored& record = utils.RandomElement(records);
        return PooledDeal{record.index, record.deckText, record.lineText};
    }
    const std::vector<Limited>& pool = Pool(recycleLimit);
    if (pool.empty())
        throw std::out_of_range(
            fmt::format("no record is known winnable within {} recycles", recycleLimit));
    const Limited& chosen = utils.RandomElement(pool);
    const Stored& record = records[chosen.record];
    // An empty lineText means the table's own solution passed the replay, so the stored line is
    // handed out.
    return PooledDeal{record.index, record.deckText,
                      chosen.lineText.empty() ? record.lineText : chosen.lineText};
}

} // namespace SolitaireEngine
