/*
 * Turns recycle annotations into companion-file text and back. Read walks the text line by line,
 * checks the signature and hands each record line to ReadRecord, which splits it, checks the
 * fields and throws on the first bad one; Read catches that, notes the line and goes on. Write
 * produces the same layout from records. NeedsOwnLine works on two counts alone, and no state is
 * kept between calls.
 */
#include "engine/search/RecycleAnnotation.h"

#include <charconv>
#include <stdexcept>

#include "engine/search/SkippedLines.h"

namespace SolitaireEngine::Search {

namespace {

// Splits one record line into its four fields; false when the count is wrong.
bool SplitFields(std::string_view line, std::string_view (&fields)[4]) {
    std::size_t begin = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three fields end at a space and the fourth takes the rest. Two spaces in a row
        // give an empty field: in "7  1 -" the second is empty, and ParseNumber refuses it later.
        const std::size_t space = i < 3 ? line.find(' ', begin) : std::string_view::npos;
        if (i < 3 && space == std::string_view::npos) {
            return false;
        }
        fields[i] = line.substr(begin, space == std::string_view::npos ? line.npos : space - begin);
        begin = space + 1;
    }
    return fields[3].find(' ') == std::string_view::npos;
}

// Succeeds only when the whole text is a number that fits an int: "2x" stops before the end and is
// refused. A minus sign is accepted, so callers check the range themselves.
bool ParseNumber(std::string_view text, int& value) {
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

} // namespace

RecycleRecord RecycleAnnotation::ReadRecord(std::string_view line, bool readPlay) {
    std::string_view fields[4];
    if (!SplitFields(line, fields)) {
        throw std::invalid_argument("expected four fields");
    }
    RecycleRecord record;
    if (!ParseNumber(fields[0], record.index) || record.index < 0) {
        throw std::invalid_argument("bad record index");
    }
    // The "-" test comes first because ParseNumber would refuse it; fewest then keeps its default,
    // kUnknown.
    if (fields[1] != "-" &&
        (!ParseNumber(fields[1], record.fewest) || record.fewest < 0 || record.fewest > 2)) {
        throw std::invalid_argument("bad recycle count");
    }
    if (fields[2] != "0" && fields[2] != "1") {
        throw std::invalid_argument("bad proof flag");
    }
    record.proven = fields[2] == "1";
    if (fields[3] != "-") {
        if (record.fewest == RecycleRecord::kUnknown) {
            throw std::invalid_argument("a line for a record with no known win");
        }
        if (!readPlay) {
            return record;
        }
        record.line = LineFromText(std::string(fields[3]));
        if (record.line.empty() || CountRecycles(record.line) > record.fewest) {
            throw std::invalid_argument("the line makes more recycles than the record says");
        }
    }
    return record;
}

// Records are not checked here, so a caller must not pair a line with kUnknown, which ReadRecord
// refuses. Record 7 with fewest 1, proven and no line becomes "7 1 1 -".
std::string RecycleAnnotation::Write(const std::vector<RecycleRecord>& records) {
    std::string text(kSignature);
    text += '\n';
    for (const RecycleRecord& record : records) {
        text += std::to_string(record.index);
        text += ' ';
        text += record.fewest == RecycleRecord::kUnknown ? "-" : std::to_string(record.fewest);
        text += record.proven ? " 1 " : " 0 ";
        text += record.line.empty() ? "-" : LineToText(record.line);
        text += '\n';
    }
    return text;
}

std::vector<RecycleRecord> RecycleAnnotation::Read(std::string_view text,
                                                   const AnnotationLog& log) {
    std::vector<RecycleRecord> records;
    SkippedLines skipped(kLogName);
    std::size_t begin = 0;
    int lineNumber = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        begin = end + 1;
        ++lineNumber;
        if (lineNumber == 1) {
            if (line != kSignature) {
                log(std::string(kLogName) + ": not a companion file (no signature line)");
                return {};
            }
            continue;
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        try {
            records.push_back(ReadRecord(line));
        } catch (const std::invalid_argument& error) {
            skipped.Add(lineNumber, error.what());
        }
    }
    skipped.Report(log);
    if (lineNumber == 0) {
        log(std::string(kLogName) + ": empty file");
    }
    return records;
}

// A win in 0 calls for an own line as soon as the shipped one recycles; a win in 1 or 2 does so
// only from 3 shipped recycles on. So (1, 2) gives false and (2, 3) gives true.
bool RecycleAnnotation::NeedsOwnLine(int fewest, int shippedRecycles) {
    if (fewest == RecycleRecord::kUnknown) {
        return false;
    }
    return (fewest == 0 && shippedRecycles > 0) || shippedRecycles > 2;
}

} // namespace SolitaireEngine::Search
