#pragma once
// The jagged path of a lightning bolt between two points, by repeated midpoint displacement: each generation
// halves every segment and pushes the new point sideways. A new seed each refresh makes the bolt flicker.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

struct BoltShape {
    int generations = 5;                   // 2^generations segments
    float chaos = 0.18f;                   // sideways push, as a share of the segment being split
    glm::vec3 sideHint{0.0f, 1.0f, 0.0f};  // preferred plane of the zigzag (up, for a bolt seen from above)
};
BOOST_DESCRIBE_STRUCT(BoltShape, (), (generations, chaos, sideHint))

// Both end points are kept exactly; with zero chaos the path is the straight line.
std::vector<glm::vec3> BoltPath(glm::vec3 from, glm::vec3 to, const BoltShape& shape, std::uint32_t seed);

}  // namespace engine
