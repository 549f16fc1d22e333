/*
 * Builds a mesh for each entry in a table of shapes and sizes and checks its geometry, then checks
 * rounding, sharing and merging on specs set up by hand. The table tests read vertices as a plain
 * triangle list, three in a row per face. The first ties each normal to its triangle's winding,
 * and the second uses signed volume to show that the winding faces outward.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

struct ShapeCase {
    PrimitiveShape shape;
    glm::vec3 size;
};

const ShapeCase kShapes[] = {
    {PrimitiveShape::Box, {1.0f, 2.0f, 3.0f}},      {PrimitiveShape::RoundedBox, {1.0f, 0.3f, 1.0f}},
    {PrimitiveShape::Cylinder, {0.6f, 1.5f, 0.6f}}, {PrimitiveShape::Cone, {1.0f, 1.0f, 1.0f}},
    {PrimitiveShape::Sphere, {1.0f, 1.0f, 1.0f}},   {PrimitiveShape::Capsule, {0.5f, 2.0f, 0.5f}},
    {PrimitiveShape::Plane, {4.0f, 0.0f, 2.0f}},    {PrimitiveShape::Wedge, {1.0f, 1.0f, 2.0f}},
};

Mesh Build(const ShapeCase& c) {
    PrimitiveSpec spec;
    spec.shape = c.shape;
    spec.size = c.size;
    // Less than half the rounded box's 0.3 height (0.15), so the radius fits the thinnest side.
    spec.radius = 0.1f;
    spec.colour = {0.2f, 0.4f, 0.6f, 1.0f};
    return BuildPrimitive(spec);
}

TEST(Mesh, EveryShapeFillsItsSizeWithFlatOutwardFaces) {
    for (const auto& c : kShapes) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        const Mesh mesh = Build(c);
        ASSERT_GT(mesh.TriangleCount(), 0u);
        ASSERT_EQ(mesh.vertices.size() % 3, 0u);
        const glm::vec3 expected = c.shape == PrimitiveShape::Plane ? glm::vec3(c.size.x, 0.0f, c.size.z) : c.size;
        EXPECT_NEAR(mesh.bounds.Size().x, expected.x, 1e-3f);
        EXPECT_NEAR(mesh.bounds.Size().y, expected.y, 1e-3f);
        EXPECT_NEAR(mesh.bounds.Size().z, expected.z, 1e-3f);
        for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
            const auto& a = mesh.vertices[i];
            const auto& b = mesh.vertices[i + 1];
            const auto& c3 = mesh.vertices[i + 2];
            // Flat: one normal for the three corners, matching the winding (b - a) x (c - a).
            EXPECT_EQ(a.normal, b.normal);
            EXPECT_EQ(a.normal, c3.normal);
            // A triangle without area has a zero cross product, which normalizes to NaN; the
            // comparison below is then false, so degenerate faces fail too.
            const glm::vec3 face = glm::normalize(glm::cross(b.position - a.position, c3.position - a.position));
            EXPECT_GT(glm::dot(face, a.normal), 0.999f);
            EXPECT_NEAR(glm::length(a.normal), 1.0f, 1e-4f);
            EXPECT_EQ(a.colour, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
        }
    }
}

TEST(Mesh, ClosedShapesPointAwayFromTheirCentre) {
    for (const auto& c : kShapes) {
        // A plane is an open sheet and encloses no volume.
        if (c.shape == PrimitiveShape::Plane) continue;
        SCOPED_TRACE(static_cast<int>(c.shape));
        const Mesh mesh = Build(c);
        // A closed outward surface encloses positive volume (divergence theorem over its triangles).
        float volume = 0.0f;
        for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
            // Each term is the signed volume of the tetrahedron from the origin to one triangle.
            // Reversed winding flips the sign, so a shape turned inside out sums to a negative
            // volume.
            volume += glm::dot(mesh.vertices[i].position,
                               glm::cross(mesh.vertices[i + 1].position, mesh.vertices[i + 2].position)) /
                      6.0f;
        }
        EXPECT_GT(volume, 0.0f);
        if (c.shape == PrimitiveShape::Box) {
            EXPECT_NEAR(volume, 6.0f, 1e-4f);
        }
        // Half of its 1 x 1 x 2 bounding box.
        if (c.shape == PrimitiveShape::Wedge) {
            EXPECT_NEAR(volume, 1.0f, 1e-4f);
        }
    }
}

TEST(Mesh, RoundedBoxCornersAreCut) {
    PrimitiveSpec spec;
    spec.shape = PrimitiveShape::RoundedBox;
    spec.size = glm::vec3(1.0f);
    spec.radius = 0.25f;
    const Mesh mesh = BuildPrimitive(spec);
    float farthest = 0.0f;
    // With 0.25 rounding on a unit cube, a spherical corner is centred 0.25 in on each axis: 0.433
    // + 0.25 = 0.683 from the middle, well under the limit.
    for (const auto& v : mesh.vertices)
        farthest = std::max(farthest, glm::length(v.position));
    // A sharp corner would sit at sqrt(3) / 2 from the centre.
    EXPECT_LT(farthest, 0.866f - 0.05f);
    // A radius larger than the box is held to half its smallest side, not left to fold the faces.
    spec.radius = 5.0f;
    EXPECT_GT(BuildPrimitive(spec).TriangleCount(), 0u);
}

TEST(Mesh, SharedPrimitivesAreOnePerSpec) {
    PrimitiveSpec a;
    a.shape = PrimitiveShape::Sphere;
    PrimitiveSpec b = a;
    // Both returned handles live until the comparison ends, so equal addresses mean one shared
    // mesh, not memory reused after the first was freed.
    EXPECT_EQ(SharedPrimitive(a).get(), SharedPrimitive(b).get());
    b.colour = {1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_NE(SharedPrimitive(a).get(), SharedPrimitive(b).get());
}

TEST(Mesh, AppendMovesVerticesAndTurnsNormals) {
    Mesh merged;
    const Mesh box = BuildPrimitive(PrimitiveSpec{});
    // The rotation applies to a vertex first, then the move, so the box turns in place and its
    // centre lands at x = 10. The other order would swing it round to z = -10.
    const glm::mat4 moved =
        glm::rotate(glm::translate(glm::mat4(1.0f), {10.0f, 0.0f, 0.0f}), glm::radians(90.0f), glm::vec3(0, 1, 0));
    merged.Append(box, glm::mat4(1.0f));
    merged.Append(box, moved, {0.5f, 0.5f, 0.5f, 1.0f});
    ASSERT_EQ(merged.vertices.size(), box.vertices.size() * 2);
    EXPECT_NEAR(merged.bounds.max.x, 10.5f, 1e-4f);
    const auto& copy = merged.vertices[box.vertices.size()];
    // With w = 0 the translation drops out and only the turn acts on the normal.
    const glm::vec3 turned = glm::vec3(moved * glm::vec4(box.vertices[0].normal, 0.0f));
    EXPECT_GT(glm::dot(copy.normal, turned), 0.999f);
    EXPECT_FLOAT_EQ(copy.colour.r, 0.5f);
}

}  // namespace
}  // namespace engine
