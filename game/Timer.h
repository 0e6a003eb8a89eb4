#pragma once
// A small interval alarm: the time penalty every 10 s and the idle hint.

namespace game {

/// Fires once every alarmTime seconds of ticks; the rest of the frame beyond the alarm is dropped.
class Timer {
public:
    /// An alarm of 0 s.
    Timer() = default;
    /// An alarm every time seconds.
    explicit Timer(float time) : alarmTime(time) {}
    /// Adds time seconds; true when the period ran out (and a new one begins at zero).
    bool Tick(float time) {
        const float t = currentTime + time;
        if (t > alarmTime) {
            currentTime = 0.0f;
            return true;
        }
        currentTime = t;
        return false;
    }
    /// Starts the period again.
    void Clear() { currentTime = 0.0f; }
    /// Seconds elapsed in the current period.
    float CurrentTime() const { return currentTime; }
    /// The period.
    float AlarmTime() const { return alarmTime; }

private:
    float alarmTime = 0.0f;
    float currentTime = 0.0f;
};

} // namespace game
