#pragma once
// A window laid out twice: for an upright room and for a lying one, shorter
// than the window's upright panel. Each listed node has a rect for each; the
// window's own rect (the room in window units) picks which one shows.

#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/Vec2.h"

#include <vector>

namespace screens {

/// Moves and sizes listed nodes by the shape of the node it sits on.
class ShapeLayout : public platform::ComponentOf<ShapeLayout> {
public:
    /// One node's place (its anchored position and size) upright and lying.
    struct Place {
        platform::NodeRef node;
        platform::Vec2 uprightPosition, uprightSize;
        platform::Vec2 lyingPosition, lyingSize;
    };

    std::vector<Place> places; ///< the nodes moved

    /// Records a node's place lying; its place now is its upright one.
    void AddLying(platform::Node& node, platform::Vec2 position, platform::Vec2 size);
    /// True when the last layout applied was the lying one.
    bool Lying() const { return shown_ == 1; }

    void Start() override { Apply(); }
    void LateUpdate(double) override { Apply(); }
    void OnCloned(const platform::CloneMap& map) override;

private:
    void Apply();
    int shown_ = -1; // -1 none yet, 0 upright, 1 lying
};

} // namespace screens
