#pragma once
// The players and their scores as the server keeps them, one row a device: its
// nickname and its best score. Ranks follow the score, highest first; players
// with equal scores share a rank and the next rank skips (1, 1, 3). Two stores
// stand behind this: one SQLite file, and a PostgreSQL database that several
// server processes share.
//
// Every call may come from any of the HTTP server's threads at once.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace scoreserver {

/// One line of the board as it is kept.
struct BoardLine {
    int position = 0;
    std::string name;
    std::string app_id; ///< the device id: shown only to that device
    std::string token;  ///< what every other requester sees instead (PlayerToken of the row)
    std::int32_t score = 0;
};

/// A database that could not be opened or used.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The token another player's line carries instead of their id: the id is the credential of
/// their posts. It has a "#" no device id has, so it never matches the requester's own.
std::string PlayerToken(std::int64_t rowId);

/// Sets each line's position from lines ranked by score, highest first: equal scores share a
/// position and the next one skips (1, 1, 3). Every higher score is above a line, so its
/// position is one more than the lines before the first of its score.
void AssignRanks(std::vector<BoardLine>& lines);

/// The score board's storage.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;
    /// The device's nickname becomes name; its score becomes score when that is higher than the
    /// one kept (a post of 0 renames without lowering). One atomic step: posts from several
    /// threads or processes are never lost.
    virtual void Set(const std::string& appId, const std::string& name, std::int32_t score) = 0;
    /// The best limit lines, ranked.
    virtual std::vector<BoardLine> Top(int limit) = 0;
    /// Forgets the device's line; false when there was none.
    virtual bool Remove(const std::string& appId) = 0;
    /// Players kept.
    virtual int PlayerCount() = 0;
    /// The score kept for the device, or nothing.
    virtual bool ScoreOf(const std::string& appId, std::int32_t& score) = 0;
};

} // namespace scoreserver
