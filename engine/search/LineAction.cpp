#include "engine/search/LineAction.h"

#include <charconv>
#include <stdexcept>

namespace SolitaireEngine::Search {

namespace {

int ParseInt(const std::string& text, std::size_t begin, std::size_t end, std::size_t index) {
    int value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [ptr, error] = std::from_chars(first, last, value);
    if (error != std::errc() || ptr != last || first == last) {
        throw std::invalid_argument("solution line: action " + std::to_string(index + 1) +
                                    " is not three numbers");
    }
    return value;
}

} // namespace

std::string LineToText(const std::vector<LineAction>& line) {
    std::string text;
    for (const LineAction& action : line) {
        if (!text.empty()) {
            text += '*';
        }
        text += std::to_string(static_cast<int>(action.kind));
        text += ':';
        text += std::to_string(action.idFrom);
        text += ':';
        text += std::to_string(action.idTo);
    }
    return text;
}

std::vector<LineAction> LineFromText(const std::string& text) {
    std::vector<LineAction> line;
    if (text.empty()) {
        return line;
    }
    std::size_t begin = 0;
    while (true) {
        std::size_t end = text.find('*', begin);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::size_t index = line.size();
        const std::size_t colon1 = text.find(':', begin);
        const std::size_t colon2 = colon1 < end ? text.find(':', colon1 + 1) : std::string::npos;
        if (colon1 >= end || colon2 >= end) {
            throw std::invalid_argument("solution line: action " + std::to_string(index + 1) +
                                        " is not three numbers");
        }
        const int kind = ParseInt(text, begin, colon1, index);
        if (kind < 0 || kind > static_cast<int>(LineActionKind::ReverseDeck)) {
            throw std::invalid_argument("solution line: action " + std::to_string(index + 1) +
                                        " has unknown number " + std::to_string(kind));
        }
        line.push_back(LineAction{static_cast<LineActionKind>(kind),
                                  ParseInt(text, colon1 + 1, colon2, index),
                                  ParseInt(text, colon2 + 1, end, index)});
        if (end == text.size()) {
            break;
        }
        begin = end + 1;
    }
    return line;
}

int CountRecycles(const std::vector<LineAction>& line) {
    int count = 0;
    for (const LineAction& action : line) {
        count += action.kind == LineActionKind::ReverseDeck ? 1 : 0;
    }
    return count;
}

} // namespace SolitaireEngine::Search
