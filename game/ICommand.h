#pragma once
// One undoable change of the table: every tap, drop, draw and recycle is a tree
// of these, with an engine half and a view half.

#include <memory>

namespace game {

/// A change that knows how to do itself and how to take itself back.
class ICommand {
public:
    virtual ~ICommand() = default;
    /// Applies the change.
    virtual void execute() = 0;
    /// Takes the change back.
    virtual void unexecute() = 0;
};

/// Commands are owned by whoever runs or keeps them.
using CommandPtr = std::unique_ptr<ICommand>;

} // namespace game
