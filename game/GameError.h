#pragma once
// The error every game-control failure raises: it carries the game's fixed text
// and is caught by the main loop, which logs it and goes on with the next event.

#include <stdexcept>
#include <string>

namespace game {

/// A game-control failure with one of the game's fixed English texts.
class GameError : public std::runtime_error {
public:
    /// Makes the error with its exact text.
    explicit GameError(const std::string& text) : std::runtime_error(text) {}
};

} // namespace game
