/*
 * Builds simple solid shapes as triangle lists and shares the finished meshes. A request is turned
 * into a text key; if the cache has no mesh under it, the sizes and counts are clamped, a
 * generator for the shape feeds corners to a builder, and the builder hands over a mesh with its
 * bounds computed. Shapes are centred on the origin, which lets most generators use it as the
 * interior point that decides which way a face looks. Meshes can also be joined by appending one
 * to another under a transform. The cache is the only state shared between calls, and a mutex
 * guards it.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>
#include <mutex>

#include "engine/core/format.h"
#include "engine/core/ordered_map.h"

namespace engine {

namespace {

constexpr float kTwoPi = glm::two_pi<float>();
constexpr int kMinimumSegments = 3;
constexpr int kMaximumSegments = 128;

// Collects triangles for one mesh in one colour. Vertices are not shared between triangles: every
// three in a row form a face and carry its normal, so curved shapes are shaded in flat facets.
class Builder {
public:
    explicit Builder(glm::vec4 colour) : colour_(colour) {}

    // Adds a triangle whose face points away from `inside`, for convex shapes: the winding is fixed here, so
    // that every generator may list corners in any order.
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside) {
        // The cross product's length is twice the triangle's area. Testing it before the division
        // drops collapsed triangles, which would otherwise get a normal of NaN.
        glm::vec3 normal = glm::cross(b - a, c - a);
        const float area = glm::length(normal);
        if (area < 1e-9f) return;
        normal /= area;
        // The vector from `inside` to the triangle's centre shows which side is out. Swapping two
        // corners reverses the winding, so the normal has to be negated with it.
        if (glm::dot(normal, (a + b + c) / 3.0f - inside) < 0.0f) {
            std::swap(b, c);
            normal = -normal;
        }
        Push(a, b, c, normal);
    }

    // For faces whose direction is known, such as caps and the plane. A flat sheet through the
    // origin has no interior point there: the test in Triangle would give zero and decide nothing.
    void TriangleFacing(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward) {
        glm::vec3 normal = glm::cross(b - a, c - a);
        const float area = glm::length(normal);
        if (area < 1e-9f) return;
        normal /= area;
        if (glm::dot(normal, outward) < 0.0f) {
            std::swap(b, c);
            normal = -normal;
        }
        Push(a, b, c, normal);
    }

    // The corners must go round the edge in order, either way, because the split runs along a-c.
    // Each half gets its own normal, so the four corners need not lie in one plane.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 inside) {
        Triangle(a, b, c, inside);
        Triangle(a, c, d, inside);
    }

    // Moves the vertices out, so call it once, after the last triangle.
    Mesh Finish(std::string name) {
        Mesh mesh;
        mesh.name = std::move(name);
        mesh.vertices = std::move(vertices_);
        mesh.UpdateBounds();
        return mesh;
    }

private:
    void Push(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal) {
        vertices_.push_back({a, normal, colour_});
        vertices_.push_back({b, normal, colour_});
        vertices_.push_back({c, normal, colour_});
    }

    glm::vec4 colour_;
    std::vector<MeshVertex> vertices_;
};

// Fewer than three segments enclose no area, and zero would divide by zero when the angles are
// worked out.
int ClampSegments(int segments) {
    return std::clamp(segments, kMinimumSegments, kMaximumSegments);
}

// A point on a level ellipse: angle 0 lies on +x and a quarter turn on +z.
glm::vec3 Ring(float angle, float radiusX, float radiusZ, float y) {
    return {std::cos(angle) * radiusX, y, std::sin(angle) * radiusZ};
}

// Corners 0 to 3 go round the -z face and 4 to 7 round the +z face in the same order, so corner i
// + 4 lies straight across from corner i.
void BuildBox(Builder& out, glm::vec3 half) {
    const glm::vec3 c[8] = {{-half.x, -half.y, -half.z}, {half.x, -half.y, -half.z}, {half.x, half.y, -half.z},
                            {-half.x, half.y, -half.z},  {-half.x, -half.y, half.z}, {half.x, -half.y, half.z},
                            {half.x, half.y, half.z},    {-half.x, half.y, half.z}};
    const glm::vec3 inside(0.0f);
    out.Quad(c[0], c[1], c[2], c[3], inside);
    out.Quad(c[4], c[5], c[6], c[7], inside);
    out.Quad(c[0], c[4], c[7], c[3], inside);
    out.Quad(c[1], c[5], c[6], c[2], inside);
    out.Quad(c[0], c[1], c[5], c[4], inside);
    out.Quad(c[3], c[2], c[6], c[7], inside);
}

// Grid coordinates along one axis of a rounded box: straight between the corners, arc steps in them.
std::vector<float> RoundedSteps(float half, float radius, int steps) {
    // Values rise from -half to half. With half 0.5, radius 0.1 and 2 steps they are about -0.5,
    // -0.471, -0.4, 0.4, 0.471, 0.5; the wide gap in the middle is the flat part.
    std::vector<float> values;
    for (int i = 0; i <= steps; ++i) {
        const float t = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(steps);
        values.push_back(-half + radius * (1.0f - std::cos(t)));
    }
    for (int i = steps; i >= 0; --i) {
        const float t = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(steps);
        values.push_back(half - radius * (1.0f - std::cos(t)));
    }
    // When the radius equals half the side there is no flat part and both loops meet at 0; the
    // repeated value would add a strip of zero width.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// Each face is a grid whose points are pulled onto the rounded surface: inside the corner zones they move to
// the sphere of `radius` around the nearest point of the inner box.
void BuildRoundedBox(Builder& out, glm::vec3 half, float radius, int steps) {
    // A radius above the smallest half side would make `inner` negative and turn the clamp limits
    // in `round` upside down.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    if (radius <= 0.0f) {
        BuildBox(out, half);
        return;
    }
    steps = std::clamp(steps, 1, 8);
    const glm::vec3 inner = half - glm::vec3(radius);
    // With half 0.5 and radius 0.1, the face point (0.5, 0.471, 0) has its core at (0.4, 0.4, 0)
    // and moves to about (0.482, 0.458, 0). A point on the flat part is already one radius from
    // its core and stays put.
    auto round = [&](glm::vec3 p) {
        const glm::vec3 core = glm::clamp(p, -inner, inner);
        const glm::vec3 offset = p - core;
        const float length = glm::length(offset);
        return length > 1e-6f ? core + offset / length * radius : p;
    };
    // Faces that meet take their coordinates from the same lists, which include both ends, so they
    // compute identical points along the common edge and leave no gap.
    const std::vector<float> steps3[3] = {RoundedSteps(half.x, radius, steps), RoundedSteps(half.y, radius, steps),
                                          RoundedSteps(half.z, radius, steps)};
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            const auto& us = steps3[u];
            const auto& vs = steps3[v];
            auto point = [&](std::size_t i, std::size_t j) {
                glm::vec3 p(0.0f);
                p[axis] = side * half[axis];
                p[u] = us[i];
                p[v] = vs[j];
                return round(p);
            };
            for (std::size_t i = 0; i + 1 < us.size(); ++i) {
                for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
                    out.Quad(point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1), glm::vec3(0.0f));
                }
            }
        }
    }
}

void BuildCylinder(Builder& out, glm::vec3 size, int segments, float topScale) {
    const float rx = size.x * 0.5f, rz = size.z * 0.5f, hy = size.y * 0.5f;
    const glm::vec3 inside(0.0f);
    const glm::vec3 top(0.0f, hy, 0.0f), bottom(0.0f, -hy, 0.0f);
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const glm::vec3 b0 = Ring(a0, rx, rz, -hy), b1 = Ring(a1, rx, rz, -hy);
        out.TriangleFacing(bottom, b0, b1, {0.0f, -1.0f, 0.0f});
        // At a top scale of 0 the upper ring shrinks to the tip, so each side is a single triangle
        // and there is no top cap.
        if (topScale > 0.0f) {
            const glm::vec3 t0 = Ring(a0, rx * topScale, rz * topScale, hy);
            const glm::vec3 t1 = Ring(a1, rx * topScale, rz * topScale, hy);
            out.Quad(b0, b1, t1, t0, inside);
            out.TriangleFacing(top, t0, t1, {0.0f, 1.0f, 0.0f});
        } else {
            out.Triangle(b0, b1, top, inside);
        }
    }
}

// A sphere, or a capsule when `stretch` moves the two hemispheres apart along y (joined by a straight band).
void BuildRoundBody(Builder& out, glm::vec3 radii, float stretch, int segments, int rings) {
    // An even number of rings puts a row exactly on the equator, where a capsule is split. An odd
    // count is rounded down: 5 rings become 4.
    const int half = std::max(1, rings / 2);
    const int total = half * 2;
    struct Row {
        float polar;
        float offset;
    };
    std::vector<Row> rows;
    auto polar = [&](int ring) { return glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(total); };
    for (int ring = 0; ring <= half; ++ring)
        rows.push_back({polar(ring), -stretch});
    // A capsule repeats the equator row with the opposite offset, and the quads between the two
    // copies form the straight band. A sphere skips the repeat: with 4 rings it has 5 rows, a
    // capsule 6.
    for (int ring = stretch > 0.0f ? half : half + 1; ring <= total; ++ring)
        rows.push_back({polar(ring), stretch});
    auto point = [&](const Row& row, int segment) {
        const float azimuth = kTwoPi * static_cast<float>(segment) / static_cast<float>(segments);
        const float ring = std::sin(row.polar);
        // Minus the cosine starts the rows at the bottom pole. The first row is a single point
        // there, so one half of each of its quads has no area and the builder drops it.
        return glm::vec3(ring * std::cos(azimuth) * radii.x, -std::cos(row.polar) * radii.y + row.offset,
                         ring * std::sin(azimuth) * radii.z);
    };
    const glm::vec3 inside(0.0f);
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        for (int s = 0; s < segments; ++s) {
            out.Quad(point(rows[r], s), point(rows[r], s + 1), point(rows[r + 1], s + 1), point(rows[r + 1], s),
                     inside);
        }
    }
}

// One-sided, facing up; the height in `size.y` is not used.
void BuildPlane(Builder& out, glm::vec3 size) {
    const float hx = size.x * 0.5f, hz = size.z * 0.5f;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    out.TriangleFacing({-hx, 0.0f, -hz}, {hx, 0.0f, -hz}, {hx, 0.0f, hz}, up);
    out.TriangleFacing({-hx, 0.0f, -hz}, {hx, 0.0f, hz}, {-hx, 0.0f, hz}, up);
}

// A ramp: full height at -z, falling to the floor at +z.
void BuildWedge(Builder& out, glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 a(-h.x, -h.y, -h.z), b(h.x, -h.y, -h.z), c(h.x, -h.y, h.z), d(-h.x, -h.y, h.z);
    const glm::vec3 e(-h.x, h.y, -h.z), f(h.x, h.y, -h.z);
    // The slope passes through the origin, so the origin cannot tell its two sides apart. This
    // point is close to the centroid of the triangular cross-section, a third of the way towards
    // the floor and the tall end.
    const glm::vec3 inside(0.0f, -h.y * 0.33f, -h.z * 0.33f);
    out.Quad(a, b, c, d, inside);
    out.Quad(a, b, f, e, inside);
    out.Quad(e, f, c, d, inside);
    out.Triangle(a, e, d, inside);
    out.Triangle(b, f, c, inside);
}

}  // namespace

// Must run after any change to the positions. It starts from the first vertex, not from zero, so
// that a mesh lying away from the origin does not get a box stretched to reach it.
void Mesh::UpdateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    bounds.min = bounds.max = vertices.front().position;
    for (const auto& v : vertices) {
        bounds.min = glm::min(bounds.min, v.position);
        bounds.max = glm::max(bounds.max, v.position);
    }
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, glm::vec4 tint) {
    // The inverse transpose keeps normals square to their faces under uneven scale: with x
    // doubled, the normal (0.71, 0.71, 0) becomes (0.45, 0.89, 0). The transform must be
    // invertible, so no axis may be scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    vertices.reserve(vertices.size() + other.vertices.size());
    for (const auto& v : other.vertices) {
        const glm::vec3 position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        vertices.push_back({position, glm::normalize(normalMatrix * v.normal), v.colour * tint});
    }
    UpdateBounds();
}

// Serves as both cache key and mesh name. Any new field that changes the geometry must be added
// here, or different shapes would share one mesh. Values go in unclamped, so cylinders asked for
// with 1 and 3 segments are cached apart although their geometry is the same.
std::string PrimitiveSpec::Key() const {
    return Format("{0}:{1},{2},{3}:{4}:{5}:{6}:{7},{8},{9},{10}", static_cast<int>(shape), size.x, size.y, size.z,
                  radius, segments, rings, colour.r, colour.g, colour.b, colour.a);
}

Mesh BuildPrimitive(const PrimitiveSpec& spec) {
    Builder out(spec.colour);
    // Zero and negative sizes become a sliver, so the generators can count on positive extents.
    const glm::vec3 size = glm::max(spec.size, glm::vec3(1e-4f));
    const int segments = ClampSegments(spec.segments);
    const int rings = std::clamp(spec.rings, 2, kMaximumSegments);
    switch (spec.shape) {
        case PrimitiveShape::Box:
            BuildBox(out, size * 0.5f);
            break;
        case PrimitiveShape::RoundedBox:
            // Here `rings` is the number of arc steps per corner, passed on raw because
            // BuildRoundedBox clamps it to its own range of 1 to 8.
            BuildRoundedBox(out, size * 0.5f, spec.radius, spec.rings);
            break;
        case PrimitiveShape::Cylinder:
            BuildCylinder(out, size, segments, 1.0f);
            break;
        case PrimitiveShape::Cone:
            BuildCylinder(out, size, segments, 0.0f);
            break;
        case PrimitiveShape::Sphere:
            BuildRoundBody(out, size * 0.5f, 0.0f, segments, rings);
            break;
        case PrimitiveShape::Capsule: {
            // The narrower of width and depth sets the height of the end caps. Size (1, 2, 1)
            // gives radius 0.5 and stretch 0.5, 2 high in all; size (1, 0.5, 1) leaves no stretch
            // and comes out 1 high, taller than asked.
            const float radius = std::min(size.x, size.z) * 0.5f;
            const float stretch = std::max(0.0f, size.y * 0.5f - radius);
            BuildRoundBody(out, {size.x * 0.5f, radius, size.z * 0.5f}, stretch, segments, rings);
            break;
        }
        case PrimitiveShape::Plane:
            BuildPlane(out, size);
            break;
        case PrimitiveShape::Wedge:
            BuildWedge(out, size);
            break;
        // Yields a mesh without vertices, still named by its key.
        case PrimitiveShape::None:
            break;
    }
    return out.Finish(spec.Key());
}

// Equal keys return the same mesh object, which lets instances of it be batched together. The
// cache holds a reference and drops no entry, so a mesh stays alive even when nobody else uses it.
MeshRef SharedPrimitive(const PrimitiveSpec& spec) {
    static std::mutex lock;
    static OrderedMap<std::string, MeshRef> cache;
    const std::string key = spec.Key();
    // Held through the build as well, so two threads asking for the same new shape cannot both
    // build it; other callers wait meanwhile.
    const std::scoped_lock guard(lock);
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    auto mesh = std::make_shared<const Mesh>(BuildPrimitive(spec));
    cache.emplace(key, mesh);
    return mesh;
}

MeshRef SharedPrimitive(PrimitiveShape shape) {
    PrimitiveSpec spec;
    spec.shape = shape;
    return SharedPrimitive(spec);
}

}  // namespace engine
