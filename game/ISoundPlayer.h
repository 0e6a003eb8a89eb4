#pragma once
// The short sounds the stage manager plays.

namespace game {

/// The clips of play.
enum class GameSound { MissCard, TouchCard, Up, Down, Win, Claps };

/// Plays one clip (the caller checks the sound setting first).
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    /// Plays the clip once.
    virtual void Play(GameSound sound) = 0;
};

} // namespace game
