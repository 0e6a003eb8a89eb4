#pragma once
// One choreography of the celebration: its tracks, how many dance cards run on
// each and how long a lap takes, with the lap clocks and the point lookups.

#include "table/dance/AnimationSettings.h"

#include <vector>

namespace table {

/// The tracks of one choreography.
class DancerData {
public:
    /// Adds a track with its card count and seconds per lap.
    void Add(const Track& track, int cardCount, float circleTime);
    /// Measures the tracks and zeroes the clocks; false when a track is degenerate.
    bool Init();
    /// The point at a fraction u (0..1) of track i's length.
    platform::Vec2 CalculatePosition(int trackIndex, float normalize) const;
    /// The evenly spaced points of track i's cards, the one computed last first.
    std::vector<platform::Vec2> GetTrackPivots(int trackIndex, float normalize) const;
    /// Advances track i's lap clock.
    void AddTimeToCircle(int trackIndex, float time);
    /// Track i's lap clock as a fraction of a lap.
    float NormalizeCircleTime(int trackIndex) const;

    /// Number of tracks.
    int Count() const { return static_cast<int>(track.size()); }
    /// Cards on track i.
    int CardCount(int i) const { return cardCount.at(static_cast<std::size_t>(i)); }
    /// Seconds per lap of track i.
    float CircleTime(int i) const { return circleTime.at(static_cast<std::size_t>(i)); }
    /// Perimeter of track i.
    float TrackLength(int i) const { return trackLength.at(static_cast<std::size_t>(i)); }
    /// Side lengths of track i.
    const std::vector<float>& TrackDeltaNode(int i) const {
        return trackDeltaNode.at(static_cast<std::size_t>(i));
    }
    /// Track i's points.
    const Track& TrackAt(int i) const { return track.at(static_cast<std::size_t>(i)); }
    /// Track i has finished its first lap.
    bool IsLoop(int i) const { return isLoop.at(static_cast<std::size_t>(i)); }

private:
    std::vector<Track> track;
    std::vector<int> cardCount;
    std::vector<float> circleTime;
    std::vector<float> trackLength;
    std::vector<std::vector<float>> trackDeltaNode;
    std::vector<float> currentTime;
    std::vector<bool> isLoop;
};

} // namespace table
