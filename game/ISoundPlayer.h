#pragma once
// The sound effects of the game, as every part that makes a sound names them.

namespace game {

/// The effects. Shift, Foley, Creack and Error are requested but play no clip.
enum class GameSound {
    MissCard,    ///< a refused move or stock tap
    TouchCard,   ///< a card touched, a draw, an automatic move
    Up,          ///< a setting on, a choice, new game, undo, solution, a recycle undone
    Down,        ///< a setting off, the stock recycled
    Win,         ///< the game won
    Claps,       ///< the win celebration
    CardFound,   ///< a card reaching a foundation with its burst
    HintCard,    ///< the hint button pressed
    UndoCard,    ///< the undo button pressed
    ButtonClick, ///< any other button pressed
    StartNew,    ///< a new deal dealt (once the saved game is restored)
    Shift,       ///< a window opened (silent)
    Foley,       ///< (silent)
    Creack,      ///< a calendar cell tapped (silent)
    Error,       ///< (silent)
};

/// Plays one effect; silent while the sound setting is off.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    /// Plays the effect once, cutting off the one sounding.
    virtual void Play(GameSound sound) = 0;
};

} // namespace game
