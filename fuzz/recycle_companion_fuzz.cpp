// The recycle companion of a deal table: the whole file and each record line. What the
// reader keeps must write back to a file that reads to the same records.

#include "engine/search/RecycleAnnotation.h"
#include "fuzz/FuzzInput.h"

#include <stdexcept>

using SolitaireEngine::Search::RecycleAnnotation;
using SolitaireEngine::Search::RecycleRecord;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    int logLines = 0;
    const auto records = RecycleAnnotation::Read(text, [&](const std::string&) { ++logLines; });
    fuzz::Require(logLines <= 2, "a damaged companion is told in one line, not one per line");
    for (const RecycleRecord& record : records) {
        fuzz::Require(record.index >= 0, "a record index is never negative");
        fuzz::Require(record.fewest >= RecycleRecord::kUnknown && record.fewest <= 2,
                      "a recycle count is -, 0, 1 or 2");
    }
    const auto again =
        RecycleAnnotation::Read(RecycleAnnotation::Write(records), [](const std::string&) {});
    fuzz::Require(again == records, "the records read write back to the same records");

    // each line alone, with and without its line of play
    std::size_t begin = 0;
    for (int lines = 0; begin <= text.size() && lines < 16; ++lines) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        const std::string_view line(text.data() + begin, end - begin);
        for (bool readPlay : {false, true}) {
            try {
                RecycleAnnotation::ReadRecord(line, readPlay);
            } catch (const std::invalid_argument&) {
            }
        }
        begin = end + 1;
    }
    return 0;
}
