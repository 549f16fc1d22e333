#pragma once
// A climbable segment: the hero anchors to its nearest point, climbs along it and is released at its bottom or
// top point.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine {
class Object;
}

class Ladder : public engine::ComponentBase<Ladder> {
public:
    static constexpr float kDegenerateLength = 0.00001f;

    glm::vec3 BottomAnchorPoint() const;
    glm::vec3 TopAnchorPoint() const;
    // The nearest point of the segment; `onSegmentState` is 0 on it, else how far beyond an end (negative below).
    glm::vec3 ClosestPointOnLadderSegment(glm::vec3 fromPoint, float& onSegmentState) const;
    float DistanceFromUpPoint(glm::vec3 fromPoint) const;

    glm::vec3 LadderSegmentBottom{0.0f};
    float LadderSegmentLength = 0;
    engine::Handle<engine::Object> BottomReleasePoint;
    engine::Handle<engine::Object> TopReleasePoint;
    bool notCollision = false;

    BOOST_DESCRIBE_CLASS(Ladder, (),
                         (LadderSegmentBottom, LadderSegmentLength, BottomReleasePoint, TopReleasePoint, notCollision),
                         (), ())
};
