#pragma once
// Low-polygon meshes built from primitives: flat-shaded (each triangle has its own three vertices and one
// normal) and coloured per vertex. Figures, tiles and props are assembled from these.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 colour;
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Centre() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
};

struct Mesh {
    std::string name;
    std::vector<MeshVertex> vertices;  // three per triangle, drawn in order
    Bounds bounds;

    std::size_t TriangleCount() const { return vertices.size() / 3; }
    // Recomputes the bounds from the vertices.
    void UpdateBounds();
    // Appends another mesh moved by a matrix (normals follow) and tinted, for merging static scenery.
    void Append(const Mesh& other, const glm::mat4& transform, glm::vec4 tint = glm::vec4(1.0f));
};

using MeshRef = std::shared_ptr<const Mesh>;

enum class PrimitiveShape : std::uint8_t {
    Box = 0,
    RoundedBox = 1,
    Cylinder = 2,
    Cone = 3,
    Sphere = 4,
    Capsule = 5,
    Plane = 6,
    Wedge = 7,
    None = 255,  // no mesh
};
BOOST_DESCRIBE_ENUM(PrimitiveShape, Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Plane, Wedge, None)

// Size and detail of a primitive. Every shape is centred on the origin and spans `size` (the plane lies in
// x-z facing +y; cylinder, cone and capsule stand along y with size.x as their diameter).
struct PrimitiveSpec {
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec3 size{1.0f};
    float radius = 0.1f;  // corner radius of a rounded box
    int segments = 12;    // around a round shape
    int rings = 6;        // from pole to pole of a sphere or capsule; corner steps of a rounded box
    glm::vec4 colour{1.0f};

    std::string Key() const;
};
BOOST_DESCRIBE_STRUCT(PrimitiveSpec, (), (shape, size, radius, segments, rings, colour))

Mesh BuildPrimitive(const PrimitiveSpec& spec);

// One shared mesh per distinct primitive spec, so that equal shapes batch into one draw.
MeshRef SharedPrimitive(const PrimitiveSpec& spec);
MeshRef SharedPrimitive(PrimitiveShape shape);

}  // namespace engine
