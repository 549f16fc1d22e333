/*
 * Builds a jagged polyline from a straight one: each generation splits every segment at its
 * midpoint and pushes the new point across the bolt by a seeded random amount.
 */
#include "engine/render/bolt.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <random>

namespace engine {

namespace {
// At most 2^10 = 1024 segments, since each generation doubles them.
constexpr int kMaximumGenerations = 10;
}

std::vector<glm::vec3> BoltPath(glm::vec3 from, glm::vec3 to, const BoltShape& shape, std::uint32_t seed) {
    std::vector<glm::vec3> points{from, to};
    const glm::vec3 along = to - from;
    const float length = glm::length(along);
    if (length < 1e-6f) return points;
    const glm::vec3 axis = along / length;
    // Two directions across the bolt; most of the push goes along the hint's plane, some out of it.
    glm::vec3 side = glm::cross(axis, shape.sideHint);
    // A hint parallel to the bolt gives no cross product, so the x axis stands in before
    // normalising.
    if (glm::length(side) < 1e-4f) side = glm::cross(axis, glm::vec3(1.0f, 0.0f, 0.0f));
    side = glm::normalize(side);
    const glm::vec3 lift = glm::normalize(glm::cross(side, axis));
    std::mt19937 random(seed);
    // Dropping 8 bits leaves 24, which a float holds exactly: 0 gives -1, 2^23 gives 0, the
    // largest just under 1.
    auto signedUnit = [&random]() { return static_cast<float>(random() >> 8) / static_cast<float>(1u << 23) - 1.0f; };
    const int generations = std::clamp(shape.generations, 0, kMaximumGenerations);
    for (int g = 0; g < generations; ++g) {
        std::vector<glm::vec3> next;
        next.reserve(points.size() * 2);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const glm::vec3 a = points[i], b = points[i + 1];
            const float push = glm::distance(a, b) * shape.chaos;
            next.push_back(a);
            next.push_back((a + b) * 0.5f + side * (signedUnit() * push) + lift * (signedUnit() * push * 0.35f));
        }
        next.push_back(points.back());
        points = std::move(next);
    }
    return points;
}

}  // namespace engine
