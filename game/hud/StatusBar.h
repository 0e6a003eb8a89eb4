#pragma once
// One line of running figures on the HUD: moves, time and score.

#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

#include <string>

namespace platform {
class Text;
}

namespace game::hud {

/// A status bar (its three groups are shown or hidden as a whole).
class StatusBar : public platform::ComponentOf<StatusBar> {
public:
    static constexpr int MAX_MOVES = 999; ///< the largest move count written out

    platform::NodeRef moveTextContainer, timeTextContainer, scoreTextContainer; ///< the groups
    platform::ComponentRef<platform::Text> moveText, timeText, scoreText;       ///< their texts

    /// Shows or hides the three groups.
    void SetVisibility(bool move, bool time, bool score);
    /// Zero moves, 00:00:00 and score 0.
    void reset();
    /// The move count shown.
    int move() const { return _move; }
    /// Shows a move count; raises "Invalid move value!" outside 0..99999.
    void move(int v);
    /// The seconds shown.
    int time() const { return _time; }
    /// Shows a time in seconds; raises "Invalid time value!" outside 0..86400.
    void time(int v);
    /// The score shown.
    int score() const { return _score; }
    /// Shows a score; raises "Invalid score value!" from 100000 up.
    void score(int v);

    /// 0 <= v < 100000.
    static bool isMoveValueValid(int v) { return v >= 0 && v < 100000; }
    /// 0 <= v <= 86400.
    static bool isTimeValueValid(int v) { return v >= 0 && v <= 86400; }
    /// v < 100000.
    static bool isScoreValueValid(int v) { return v < 100000; }
    /// The count as written: up to 999, then "999+".
    static std::string parseMoveText(int v);
    /// hh:mm:ss.
    static std::string parseTimeText(int v);
    /// The score in decimal.
    static std::string parseScoreText(int v) { return std::to_string(v); }

private:
    int _move = 0, _time = 0, _score = 0;
};

} // namespace game::hud
