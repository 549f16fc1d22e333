#pragma once
// An axis-aligned rectangle in canvas units (y down, origin top left) and the 2D affine maps between spaces.
#include <algorithm>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;

    static Rect Intersect(const Rect& a, const Rect& b) {
        const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
        const float right = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
        return Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
};

// A 2D affine map as a 3x3 matrix acting on (x, y, 1).
using Affine2D = glm::mat3;

inline glm::vec2 Apply(const Affine2D& m, glm::vec2 p) {
    const glm::vec3 r = m * glm::vec3(p, 1.0f);
    return {r.x, r.y};
}
inline glm::vec2 ApplyLinear(const Affine2D& m, glm::vec2 v) {
    const glm::vec3 r = m * glm::vec3(v, 0.0f);
    return {r.x, r.y};
}

}  // namespace engine
