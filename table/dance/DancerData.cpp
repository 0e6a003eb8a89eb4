/*
 * Treats each track as a closed polygon and turns a lap fraction into points on it. Add fills the
 * parallel per-track vectors, and Init must follow to size and measure the derived ones. After
 * that AddTimeToCircle moves a clock, which NormalizeCircleTime turns into the fraction the
 * lookups take.
 */
#include "table/dance/DancerData.h"

#include <cmath>

namespace table {

using platform::Vec2;

void DancerData::Add(const Track& t, int count, float lap) {
    track.push_back(t);
    cardCount.push_back(count);
    circleTime.push_back(lap);
}

bool DancerData::Init() {
    const std::size_t n = track.size();
    trackLength.assign(n, 0);
    trackDeltaNode.assign(n, {});
    currentTime.assign(n, 0);
    isLoop.assign(n, false);
    bool ok = true;
    for (std::size_t i = 0; i < n; ++i) {
        const Track& t = track[i];
        // The negated test also catches NaN; a track refused here keeps length 0 and no sides.
        if (cardCount[i] < 1 || !(circleTime[i] > 0)) {
            ok = false;
            continue;
        }
        float total = 0;
        for (std::size_t j = 0; j < t.size(); ++j) {
            // The modulo joins the last point to the first, so the closing side counts too.
            const Vec2 d = t[(j + 1) % t.size()] - t[j];
            const float side = std::sqrt(d.x * d.x + d.y * d.y);
            trackDeltaNode[i].push_back(side);
            total += side;
        }
        trackLength[i] = total;
        if (!(total > 0))
            ok = false;
    }
    return ok;
}

Vec2 DancerData::CalculatePosition(int i, float u) const {
    const auto k = static_cast<std::size_t>(i);
    const Track& t = track.at(k);
    const std::vector<float>& sides = trackDeltaNode.at(k);
    const float d = trackLength[k] * u;
    float before = 0;
    for (std::size_t j = 0; j < sides.size(); ++j) {
        // With sides 3, 4 and 5 and u = 0.5, d is 6: the second side spans 3 to 7, so the point
        // lies (6 - 3) / 4 = 0.75 along it.
        if (d <= before + sides[j]) {
            const float f = sides[j] > 0 ? (d - before) / sides[j] : 0;
            const Vec2 a = t[j], b = t[(j + 1) % t.size()];
            return a + (b - a) * f;
        }
        before += sides[j];
    }
    return {0, 0};
}

std::vector<Vec2> DancerData::GetTrackPivots(int i, float u) const {
    const int n = CardCount(i);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        points.push_back(CalculatePosition(i, u));
        // Cards stand 1/n of a lap apart: n = 4 from u = 0.6 gives 0.6, 0.85, 0.1 and 0.35.
        u += 1.0f / static_cast<float>(n);
        if (u > 1)
            u -= 1;
    }
    return std::vector<Vec2>(points.rbegin(), points.rend());
}

void DancerData::AddTimeToCircle(int i, float dt) {
    const auto k = static_cast<std::size_t>(i);
    currentTime[k] += dt;
    if (currentTime[k] > circleTime[k]) {
        // Takes off whole laps at once, however long the frame: 7 s on a 3 s lap leaves 1 s.
        currentTime[k] -= circleTime[k] * std::floor(currentTime[k] / circleTime[k]);
        isLoop[k] = true;
    }
}

float DancerData::NormalizeCircleTime(int i) const {
    const auto k = static_cast<std::size_t>(i);
    return currentTime[k] / circleTime[k];
}

} // namespace table
