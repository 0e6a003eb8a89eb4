#include "server/ScoreStore.h"

namespace scoreserver {

std::string PlayerToken(std::int64_t rowId) {
    return "player#" + std::to_string(rowId);
}

} // namespace scoreserver
