#pragma once
// Tweens: a node's anchored position (or any value) moved to a target over a
// duration. A tween whose node is destroyed is dropped without its callback.

#include "platform/scene/NodeRef.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class Node;

/// Shape of a tween's progress over time.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };

/// The eased fraction for a linear fraction t in [0, 1].
float ApplyEase(Ease ease, float t);

/// Names one tween, for cancelling it.
struct TweenId {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TweenId&) const = default;
};

/// Runs every tween of a scene, one step per frame.
class TweenRunner {
public:
    /// Calls guard around each callback (the scene logs exceptions there).
    explicit TweenRunner(std::function<void(const char*, const std::function<void()>&)> guard = {});

    /// Moves node's anchored position from where it is to target over duration
    /// seconds. A move already running on the node is replaced (its callback
    /// does not run). A zero duration arrives at the next step.
    TweenId MoveAnchored(Node& node, Vec2 target, double duration, Ease ease = Ease::Linear,
                         std::function<void()> onComplete = {});
    /// Runs apply(value) each step with value going from `from` to `to`; stops
    /// with the owner node when one is given.
    TweenId Value(float from, float to, double duration, std::function<void(float)> apply,
                  Ease ease = Ease::Linear, std::function<void()> onComplete = {},
                  NodeRef owner = {});
    /// Stops a tween where it is, without its callback.
    void Cancel(TweenId id);
    /// Stops every tween of a node, without callbacks.
    void CancelAll(const Node& node);
    /// True while the node has a tween running.
    bool IsTweening(const Node& node) const;
    /// Number of tweens running.
    std::size_t Count() const;

    /// Advances every tween by dt seconds.
    void Step(double dt);

private:
    struct Tween {
        TweenId id;
        NodeRef node;
        bool hasOwner = false;
        bool moveAnchored = false;
        Vec2 from{}, to{};
        float fromValue = 0, toValue = 0;
        double duration = 0;
        double elapsed = 0;
        Ease ease = Ease::Linear;
        std::function<void(float)> apply;
        std::function<void()> onComplete;
        bool dead = false;
    };
    std::function<void(const char*, const std::function<void()>&)> guard_;
    std::vector<Tween> tweens_;
    std::uint64_t nextId_ = 1;
};

} // namespace platform
