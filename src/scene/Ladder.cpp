/*
 * Derives both ends of the climbable segment from the object's transform on each call and measures
 * positions against them, so the results follow a ladder that moves or turns.
 */
#include "scene/Ladder.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/world/object.h"
#include "engine/world/transform.h"

glm::vec3 Ladder::BottomAnchorPoint() const {
    return transform().position() + transform().TransformVector(LadderSegmentBottom);
}

glm::vec3 Ladder::TopAnchorPoint() const {
    return BottomAnchorPoint() + transform().up() * LadderSegmentLength;
}

glm::vec3 Ladder::ClosestPointOnLadderSegment(glm::vec3 fromPoint, float& onSegmentState) const {
    const glm::vec3 bottom = BottomAnchorPoint();
    const glm::vec3 top = TopAnchorPoint();
    const float length = glm::distance(bottom, top);
    // A segment too short to normalise gets a zero direction, so t becomes 0 and the bottom is
    // returned.
    const glm::vec3 up = length > kDegenerateLength ? (top - bottom) / length : glm::vec3(0.0f);
    const float t = glm::dot(fromPoint - bottom, up);
    if (t <= 0 || std::isnan(t)) {
        onSegmentState = t;
        return bottom;
    }
    // With length 4, t = 5 gives the top and a state of 1; t = -0.5 gives the bottom and -0.5.
    if (t > length) {
        onSegmentState = t - length;
        return top;
    }
    onSegmentState = 0;
    return bottom + up * t;
}

float Ladder::DistanceFromUpPoint(glm::vec3 fromPoint) const {
    const engine::Object* top = TopReleasePoint.get();
    const float y = top ? top->transform().position().y : TopAnchorPoint().y;
    return std::fabs(fromPoint.y - y);
}
