#pragma once
// The score board as the server sends it: one record a line, in the server's order.

#include "platform/json/JsonRecord.h"

#include <string>
#include <vector>

namespace Server {

/// The parsed table of top players.
struct ServerMainData {
    /// One line of the table.
    struct Record {
        int position = 0;   ///< the rank shown in front of the name
        std::string name;   ///< the player's nickname
        std::string app_id; ///< the player's device id (the server hides other players' ids)
        int score = 0;
    };
    std::vector<Record> scores; ///< in the order the server sent them
};

SOLITAIRE_JSON_RECORD(ServerMainData::Record, position, name, app_id, score)
SOLITAIRE_JSON_RECORD(ServerMainData, scores)

} // namespace Server
