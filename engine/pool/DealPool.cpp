// Index
//   1. recycle limits and helpers that read the lines
//   2. indexing the table and the recycle annotations
//   3. the pools and drawing a deal
//   4. checking a record before it is dealt, dropping it, logging

#include "engine/pool/DealPool.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>
#include <utility>

#include "engine/CalendarParser.h"
#include "engine/DealTextWriter.h"
#include "engine/SolutionReplay.h"
#include "engine/search/ContractLine.h"
#include "engine/search/RecycleAnnotation.h"
#include "engine/search/SkippedLines.h"

namespace SolitaireEngine {

// ---- 1. recycle limits and helpers that read the lines --------------------------------------

namespace {

// The recycle limits of the Vegas modes, largest first.
constexpr int kLimits[] = {2, 0};
// Every limit a record is drawn under: standard scoring's, then the Vegas ones.
constexpr int kEveryLimit[] = {DealPool::kNoLimit, kLimits[0], kLimits[1]};

// Usable compares a limit with this count, taken from the commands that were replayed, so an
// annotation's own number is not relied on.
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
        // The text of the exception becomes the reason that CheckLine logs; -1 stands in for the
        // action, since a throw hands back no position in the line.
        return ReplayResult{false, -1, error.what()};
    }
}

} // namespace

// ---- 2. indexing the table and the recycle annotations --------------------------------------

DealPool::DealPool(std::string tableText, std::optional<std::string> companionText, bool isOneCard,
                   const DealLog& logLine)
    : table(std::move(tableText)), isOneCardSet(isOneCard), log(logLine) {
    // The table goes first: IndexCompanion checks indices against the size of records and writes
    // each record's note.
    IndexTable();
    if (!companionText) {
        Say("no recycle annotation; no record is known winnable within a recycle limit");
        return;
    }
    // The text must be in its member before indexing, because notes keep offsets into companion
    // and CheckLine reads through them much later.
    companion = std::move(*companionText);
    IndexCompanion();
}

// Stores offsets into table, so the text must stay unchanged while records exist. For "A\r\nB\nC"
// the spans are {0, 1} and {3, 1}, giving one record with deck A and line B; C has no LF and is
// left out.
void DealPool::IndexTable() {
    // Lines end at each LF and lose one CR before it; record i is lines 2i and 2i + 1, and
    // the piece after the last LF (empty in a whole table) ends no record.
    std::vector<Span> lines;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = table.find('\n', begin);
        if (end == std::string::npos)
            break;
        // The test end > begin keeps an empty line from looking at the character before its own
        // start, which for the first line would lie outside the text.
        const bool cr = end > begin && table[end - 1] == '\r';
        lines.push_back(Span{begin, end - begin - (cr ? 1 : 0)});
        begin = end + 1;
    }
    // Integer division leaves out a deck line without a partner: five lines give two records.
    const std::size_t count = lines.size() / 2;
    records.resize(count);
    all.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        records[i].deck = lines[2 * i];
        records[i].line = lines[2 * i + 1];
        all.push_back(static_cast<int>(i));
    }
}

// Fills notes and the two Vegas pools from the companion text. A bad line costs only itself, while
// a wrong first line ends the indexing with both pools empty, so only draws without a limit can
// succeed.
void DealPool::IndexCompanion() {
    const std::string_view text = companion;
    const auto annotationLog = [this](const std::string& message) {
        if (log)
            log(message);
    };
    if (text.empty()) {
        Search::RecycleAnnotation::Read(text, annotationLog); // says the file is empty
        return;
    }
    Search::SkippedLines skipped(Search::RecycleAnnotation::kLogName);
    int withoutRecord = 0;
    int twice = 0;
    int firstTwice = -1;
    int lineNumber = 0;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        // Unlike in the table, a last line without an LF still counts here.
        if (end == std::string_view::npos)
            end = text.size();
        Span span{begin, end - begin};
        if (span.size > 0 && text[end - 1] == '\r')
            --span.size;
        const std::string_view line = text.substr(span.begin, span.size);
        // After a last line without LF this is one past the size of the text; the loop condition
        // ends there, and substr above clamps such a length.
        begin = end + 1;
        // Counted before blank and comment lines are passed over, so logged numbers match the
        // lines of the file.
        ++lineNumber;
        if (lineNumber == 1) {
            if (line != Search::RecycleAnnotation::kSignature) {
                // the reader says what the file lacks
                Search::RecycleAnnotation::Read(text.substr(0, begin), annotationLog);
                return;
            }
            continue;
        }
        if (line.empty() || line.front() == '#')
            continue;
        // The line of play is read when its record is first drawn under a limit.
        Search::RecycleRecord read;
        try {
            read = Search::RecycleAnnotation::ReadRecord(line, false);
        } catch (const std::invalid_argument& error) {
            skipped.Add(lineNumber, error.what());
            continue;
        }
        const int index = read.index;
        const Note note{lineNumber, span, read.fewest};
        annotated = true;
        // The cast also turns a negative index into a huge one, so this single comparison covers
        // both ends of the range.
        if (static_cast<std::size_t>(index) >= records.size()) {
            ++withoutRecord;
            continue;
        }
        Record& record = records[static_cast<std::size_t>(index)];
        if (record.note >= 0) {
            // Counts the surplus lines, not the records: three annotations of record 5 make twice
            // 2, and firstTwice keeps the first record that was repeated.
            if (twice++ == 0)
                firstTwice = index;
            continue;
        }
        // The position has to be taken before push_back, while size() is still the slot the note
        // will get.
        record.note = static_cast<int>(notes.size());
        notes.push_back(note);
        // The limit test runs on a record rebuilt without its line of play. A record that passes
        // for both limits enters both pools, so a later failure has to be dropped from each one.
        const Search::RecycleRecord known{index, note.fewest, false, {}};
        for (int limit : kLimits)
            if (known.WinnableWithin(limit))
                Pool(limit).push_back(index);
    }
    skipped.Report(annotationLog);
    if (twice == 1)
        Say(fmt::format("record {} annotated twice; the first annotation holds", firstTwice));
    else if (twice > 1)
        Say(fmt::format("{} annotation lines name a record annotated before (the first: record "
                        "{}); the first annotation holds",
                        twice, firstTwice));
    if (withoutRecord > 0)
        Say(fmt::format("{} annotation lines name no record of the table; left out",
                        withoutRecord));
}

// ---- 3. the pools and drawing a deal --------------------------------------------------------

std::vector<int>& DealPool::Pool(int recycleLimit) {
    // The const overload makes the choice for both. Casting const away is valid because this
    // overload runs only on a non-const pool, whose vectors are not const either.
    return const_cast<std::vector<int>&>(std::as_const(*this).Pool(recycleLimit));
}

const std::vector<int>& DealPool::Pool(int recycleLimit) const {
    if (recycleLimit == kNoLimit)
        return all;
    if (recycleLimit == 0)
        return withoutRecycle;
    if (recycleLimit == 2)
        return withinTwo;
    // A limit added to kLimits needs a branch above, or indexing the companion would throw from
    // the constructor.
    throw std::invalid_argument(
        fmt::format("no deals are kept for recycle limit {}", recycleLimit));
}

int DealPool::Count(int recycleLimit) const {
    return static_cast<int>(Pool(recycleLimit).size());
}

PooledDeal DealPool::Get(int recycleLimit, Utility::Utils& utils) {
    // This must be a reference: Usable shrinks the same vector through Drop. With {4, 7, 9} and a
    // failing 7, the next round draws from {4, 9}.
    std::vector<int>& pool = Pool(recycleLimit);
    // Each record that fails leaves the pool, so this ends.
    while (!pool.empty()) {
        const int chosen =
            pool[static_cast<std::size_t>(utils.NextIndex(static_cast<int>(pool.size())))];
        if (!Usable(chosen, recycleLimit))
            continue;
        const Record& record = records[static_cast<std::size_t>(chosen)];
        // An empty ownLine means the companion gave none and the table's line was the one
        // replayed, so that line is handed out under a limit as well.
        const bool ownLine = recycleLimit != kNoLimit && !record.ownLine.empty();
        return PooledDeal{chosen, record.deckText, ownLine ? record.ownLine : record.lineText};
    }
    if (recycleLimit == kNoLimit)
        throw std::out_of_range("the deal table holds no usable record");
    throw std::out_of_range(
        fmt::format("no record is known winnable within {} recycles", recycleLimit));
}

// Going through the unlimited pool first takes damaged records out of the Vegas pools before those
// are copied. Results are remembered per record, so the later passes parse no table record again.
void DealPool::CheckAll() {
    for (int limit : kEveryLimit) {
        const std::vector<int> pool = Pool(limit); // checking drops from the pool
        for (int record : pool)
            Usable(record, limit);
    }
}

// ---- 4. checking a record before it is dealt, dropping it, logging --------------------------

bool DealPool::Usable(int index, int recycleLimit) {
    Record& record = records[static_cast<std::size_t>(index)];
    // This has to come before CheckLine, which builds its replay from the deckText and lineText
    // stored here.
    if (!ReadRecord(record, index))
        return false;
    if (recycleLimit == kNoLimit)
        return true;
    if (!CheckLine(record, index))
        return false;
    // A line with 2 recycles fails limit 0 but passes limit 2, so the record leaves only the pool
    // being drawn from and stays usable in the other.
    if (record.recycles > recycleLimit) {
        Say(fmt::format("record {}: its line makes {} recycles, more than {}; not drawn under "
                        "that limit",
                        index, record.recycles, recycleLimit));
        Drop(index, Pool(recycleLimit));
        return false;
    }
    return true;
}

bool DealPool::ReadRecord(Record& record, int index) {
    if (record.table != Check::Unchecked)
        return record.table == Check::Usable;
    const std::string_view text = table;
    try {
        const std::vector<Model::Card> deck =
            CalendarParser::DeckParse(text.substr(record.deck.begin, record.deck.size));
        const std::vector<ContractCommand> solution =
            CalendarParser::SolutionCommandsParse(text.substr(record.line.begin, record.line.size));
        if (solution.empty()) {
            // Every stored deal comes with the line that wins it.
            throw DealTextError("solution line: no action");
        }
        // The texts are written anew from the parsed cards and commands, after both parsed, so a
        // deal carries the writer's form and not the raw table line.
        record.deckText = DealTextWriter::ConvertDeckToString(deck);
        record.lineText = DealTextWriter::ConvertSolutionToString(solution);
        record.table = Check::Usable;
        return true;
    } catch (const std::exception& error) {
        if (log)
            log(fmt::format("deal table record {} skipped: {}", index, error.what()));
    }
    // Reached only after an exception. An unreadable record is of no use under any limit, so it
    // leaves every pool.
    record.table = Check::Damaged;
    for (int limit : kEveryLimit)
        Drop(index, Pool(limit));
    return false;
}

// Requires an annotated record, since note indexes notes and -1 would be out of range. Usable
// comes here only for a limit, and the pools for limits hold annotated records only.
bool DealPool::CheckLine(Record& record, int index) {
    if (record.limited != Check::Unchecked)
        return record.limited == Check::Usable;
    // Failure is assumed first, so an unreadable annotation and a lost replay both end as Damaged;
    // only a won replay changes it.
    record.limited = Check::Damaged;
    const Note& note = notes[static_cast<std::size_t>(record.note)];
    std::optional<Search::RecycleRecord> read;
    try {
        read = Search::RecycleAnnotation::ReadRecord(
            std::string_view(companion).substr(note.text.begin, note.text.size));
    } catch (const std::invalid_argument& error) {
        Search::SkippedLines skipped(Search::RecycleAnnotation::kLogName);
        skipped.Add(note.lineNumber, error.what());
        skipped.Report(log);
    }
    if (read) {
        const Search::RecycleRecord& full = *read;
        const std::vector<ContractCommand> line =
            full.line.empty() ? CalendarParser::SolutionCommandsParse(record.lineText)
                              : Search::ToContractCommands(full.line);
        const ReplayResult replay =
            ReplayQuietly(CalendarParser::DeckParse(record.deckText), line, isOneCardSet);
        if (replay.won) {
            record.limited = Check::Usable;
            // Kept so that a draw under the other limit compares numbers without a second replay.
            record.recycles = RecyclesOf(line);
            record.ownLine = full.line.empty() ? std::string() : Search::LineToText(full.line);
        } else {
            Say(fmt::format("record {}: its line for {} recycles does not win (action {}: {}); "
                            "not drawn under a recycle limit",
                            index, full.fewest, replay.action, replay.reason));
        }
    }
    // The table's own line was read without error, so the record stays in the unlimited pool.
    if (record.limited == Check::Damaged)
        for (int limit : kLimits)
            Drop(index, Pool(limit));
    return record.limited == Check::Usable;
}

// A record occurs at most once in a pool, so erasing one match is enough. Finding none is normal,
// as ReadRecord also asks pools that never held the record.
void DealPool::Drop(int record, std::vector<int>& pool) {
    const auto found = std::find(pool.begin(), pool.end(), record);
    if (found != pool.end())
        pool.erase(found);
}

void DealPool::Say(const std::string& line) const {
    if (log)
        log("deal pool: " + line);
}

} // namespace SolitaireEngine
