/*
 * Holds the tweens in one vector and advances them in Step, which writes a node's position or
 * passes a number to a callback, then reports completion. Callbacks go through the guard and may
 * add or cancel tweens while Step is looping, so cancelling only sets a dead flag and the vector
 * is swept after the loop. A tween with an owner is dropped once its node reference turns empty.
 */
#include "platform/anim/TweenRunner.h"

#include "platform/scene/Node.h"

#include <algorithm>

namespace platform {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        // The two halves meet at 0.5; at t = 0.75 this gives -1 + 2.5 * 0.75 = 0.875.
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutCubic: {
        const float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::OutBack: {
        const float s = 1.70158f, u = t - 1;
        // Overshoots before settling: t = 0.5 gives about 1.088, and t = 1 gives 1.
        return u * u * ((s + 1) * u + s) + 1;
    }
    }
    return t;
}

TweenRunner::TweenRunner(std::function<void(const char*, const std::function<void()>&)> guard)
    : guard_(std::move(guard)) {
    if (!guard_)
        guard_ = [](const char*, const std::function<void()>& fn) { fn(); };
}

TweenId TweenRunner::MoveAnchored(Node& node, Vec2 target, double duration, Ease ease,
                                  std::function<void()> onComplete) {
    // Two moves on one node would fight over its position, so the older gives way; Value tweens
    // owned by the node keep running.
    for (auto& t : tweens_)
        if (t.moveAnchored && t.node.Get() == &node)
            t.dead = true;
    Tween t;
    t.id = TweenId{nextId_++};
    t.node = node.Ref();
    t.hasOwner = true;
    t.moveAnchored = true;
    t.from = node.Rect().anchoredPosition;
    t.to = target;
    t.duration = duration;
    t.ease = ease;
    t.onComplete = std::move(onComplete);
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

TweenId TweenRunner::Value(float from, float to, double duration, std::function<void(float)> apply,
                           Ease ease, std::function<void()> onComplete, NodeRef owner) {
    Tween t;
    t.id = TweenId{nextId_++};
    // Must be read before owner is moved from on the next line.
    t.hasOwner = static_cast<bool>(owner);
    t.node = std::move(owner);
    t.fromValue = from;
    t.toValue = to;
    t.duration = duration;
    t.ease = ease;
    t.apply = std::move(apply);
    t.onComplete = std::move(onComplete);
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

void TweenRunner::Cancel(TweenId id) {
    for (auto& t : tweens_)
        if (t.id == id)
            t.dead = true;
}

void TweenRunner::CancelAll(const Node& node) {
    for (auto& t : tweens_)
        if (t.node.Get() == &node)
            t.dead = true;
}

bool TweenRunner::IsTweening(const Node& node) const {
    for (const auto& t : tweens_)
        if (!t.dead && t.node.Get() == &node)
            return true;
    return false;
}

std::size_t TweenRunner::Count() const {
    // Leaves out tweens whose owner is gone but which Step has not swept yet.
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const Tween& t) { return !t.dead && !(t.hasOwner && !t.node); }));
}

void TweenRunner::Step(double dt) {
    // Tweens added by a callback start at the next step.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tweens_[i].dead)
            continue;
        if (tweens_[i].hasOwner && !tweens_[i].node) {
            tweens_[i].dead = true; // the node is gone: no callback
            continue;
        }
        Tween& t = tweens_[i];
        t.elapsed += dt;
        // Written as a negation so that zero, negative and NaN durations all finish here and never
        // reach the division.
        const bool done = !(t.duration > 0) || t.elapsed >= t.duration;
        const float k = done ? 1.0f : ApplyEase(t.ease, static_cast<float>(t.elapsed / t.duration));
        if (t.moveAnchored) {
            const Vec2 p = done ? t.to : t.from + (t.to - t.from) * k;
            t.node.Get()->SetAnchoredPosition(p);
        } else if (t.apply) {
            const float v = done ? t.toValue : t.fromValue + (t.toValue - t.fromValue) * k;
            // A copy, because apply may add a tween and so reallocate the vector that holds the
            // original. For the same reason t may dangle after the call, and the code below
            // indexes tweens_ again.
            auto apply = t.apply;
            guard_("tween", [&] { apply(v); });
        }
        if (done) {
            tweens_[i].dead = true;
            auto onComplete = std::move(tweens_[i].onComplete);
            // The last value may have destroyed the owner: then no arrival is reported.
            if (onComplete && !(tweens_[i].hasOwner && !tweens_[i].node))
                guard_("tween callback", onComplete);
        }
    }
    tweens_.erase(
        std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.dead; }),
        tweens_.end());
}

} // namespace platform
