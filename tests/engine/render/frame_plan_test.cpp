/*
 * Checks BuildFramePlan, which turns a RenderScene into camera passes, a shadow pass and an
 * interface overlay. The tests fill a scene, build the plan and read back its batches, index
 * ranges and vertices, so no picture is drawn or compared. The main subject is which things may
 * share a draw: copies of a mesh are instanced or joined into one stream, and flat runs merge
 * where that leaves the visible order alone. Scenes hold plain pointers to draw lists, so a list
 * declared in a test has to live until its last build.
 */
#include "engine/render/frame_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Handed to every build, and to the label test's own projection, so that pixel positions measured
// there agree with the plan.
constexpr glm::vec2 kScreen{1280.0f, 720.0f};
constexpr int kCardLayer = 5;

// A new image on each call. The tests tell pictures apart by pointer, so two calls give two
// textures that must not share a batch although their pixels are equal. The 16 values are 2 x 2
// pixels of four channels.
ImageRef MakeImage() {
    auto image = std::make_shared<Image>();
    image->width = image->height = 2;
    image->pixels.assign(16, 255);
    return image;
}

glm::mat4 At(float x, float y, float z) {
    return glm::translate(glm::mat4(1.0f), {x, y, z});
}

// Stands at z = -10 and, with the default rotation, looks along +z, so a greater z is farther
// away. Its mask leaves out the card layer, which makes anything on that layer invisible to it.
CameraRecord SceneCamera() {
    CameraRecord camera;
    camera.position = {0.0f, 0.0f, -10.0f};
    camera.cullingMask = kAllLayers & ~LayerBit(kCardLayer);
    return camera;
}

// The counterpart of SceneCamera: it sees the card layer alone. Its depth of 1 places its pass
// after that of SceneCamera, which keeps the default depth.
CameraRecord CardCamera() {
    CameraRecord camera;
    camera.lens.projection = ProjectionKind::Orthographic;
    camera.position = {0.0f, 0.0f, -10.0f};
    camera.cullingMask = LayerBit(kCardLayer);
    camera.clear = ClearFlags::DepthOnly;
    camera.depth = 1.0f;
    return camera;
}

// GoogleTest makes a new fixture for each test, so scenes do not leak between tests. Within one
// test the same plan is reused by repeated builds, so the later expectations also need
// BuildFramePlan to replace the earlier contents.
struct FramePlanTest : ::testing::Test {
    RenderScene scene;
    FramePlan plan;
    MeshRef box = SharedPrimitive(PrimitiveShape::Box);
    MeshRef sphere = SharedPrimitive(PrimitiveShape::Sphere);
    MaterialRef stone = MakeMaterial("stone", {0.5f, 0.5f, 0.5f, 1.0f});
    MaterialRef moss = MakeMaterial("moss", {0.2f, 0.6f, 0.3f, 1.0f});

    void Build() { BuildFramePlan(scene, kScreen, plan); }

    // Mesh copies a pass draws, instanced or joined.
    static std::uint32_t MeshesDrawn(const CameraPass& pass) {
        // Both lists have to be counted: a mesh with few copies lands in the joined runs and one
        // with many in the instanced batches, so a count of one list would depend on the join
        // limit.
        std::uint32_t count = 0;
        for (const auto& batch : pass.opaque)
            count += batch.instanceCount;
        for (const auto& run : pass.joined)
            count += run.parts;
        return count;
    }
};

TEST_F(FramePlanTest, MeshesSharingMeshAndMaterialBecomeOneInstancedBatch) {
    scene.cameras.push_back(SceneCamera());
    // A checkered board of two materials and a row of spheres: three batches, whatever the order.
    for (int i = 0; i < 60; ++i)
        scene.meshes.push_back(
            {box, i % 2 ? stone : moss, At(float(i % 10), 0, float(i / 10)), glm::vec4(1.0f), LayerBit(0)});
    // The red tint differs from the white of the boxes, so the tint test below can tell a product
    // from a plain copy of either factor.
    for (int i = 0; i < 12; ++i)
        scene.meshes.push_back({sphere, stone, At(float(i), 1, 0), {1.0f, 0.0f, 0.0f, 1.0f}, LayerBit(0)});
    Build();
    ASSERT_EQ(plan.passes.size(), 1u);
    const CameraPass& pass = plan.passes[0];
    ASSERT_EQ(pass.opaque.size(), 3u);
    // Moss comes first because i = 0 is even and takes moss. The 60 boxes alternate, which gives
    // 30 for each material.
    EXPECT_EQ(pass.opaque[0].material, moss.get());
    EXPECT_EQ(pass.opaque[0].instanceCount, 30u);
    EXPECT_EQ(pass.opaque[2].mesh, sphere);
    EXPECT_EQ(pass.opaque[2].instanceCount, 12u);
    // Instances of a batch are contiguous and carry tint times material colour.
    const InstanceData& firstSphere = pass.instances[pass.opaque[2].firstInstance];
    // Stone is 0.5 in each colour channel and the tint is (1, 0, 0), so red becomes 1 x 0.5 = 0.5
    // and green 0 x 0.5 = 0.
    EXPECT_FLOAT_EQ(firstSphere.tint.r, 0.5f);
    EXPECT_FLOAT_EQ(firstSphere.tint.g, 0.0f);
    EXPECT_FLOAT_EQ(firstSphere.model[3].x, 0.0f);
    // The twelfth sphere was placed at x = 11, so instances keep the order in which the scene
    // lists them.
    EXPECT_FLOAT_EQ(pass.instances[pass.opaque[2].firstInstance + 11].model[3].x, 11.0f);
    // The shadow pass needs no material: one batch per mesh.
    EXPECT_TRUE(plan.shadow.enabled);
    EXPECT_EQ(plan.shadow.casters.size(), 2u);
    // Three instanced batches in the camera pass plus two shadow casters, box and sphere. The two
    // box materials collapse into one caster.
    EXPECT_EQ(plan.DrawCalls(), 3u + 2u);
}

// Figures are many parts of sizes of their own: meshes drawn a few times each.
MeshRef PartOfSize(float size) {
    // Each size is a mesh of its own, so parts of different sizes cannot be instanced together and
    // stay below the join limit.
    PrimitiveSpec spec;
    spec.shape = PrimitiveShape::Box;
    spec.size = glm::vec3(size);
    return SharedPrimitive(spec);
}

TEST_F(FramePlanTest, MeshesOfFewCopiesJoinIntoOneWorldSpaceStreamPerShadingState) {
    scene.cameras.push_back(SceneCamera());
    auto paint = std::make_shared<Material>();
    paint->colour = {1.0f, 0.5f, 1.0f, 1.0f};  // another colour, the same shading: it joins the stone
    auto glow = std::make_shared<Material>();
    glow->emission = 0.85f;
    auto ghost = std::make_shared<Material>();
    ghost->blend = BlendMode::Alpha;
    // Scale applies first, then the turn, then the move. The point (1, 0, 0) becomes (2, 0, 0),
    // then (0, 0, -2), and ends at (1, 2, 1). The uneven scale matters: with an even one, a wrong
    // normal transform would go unnoticed.
    const glm::mat4 turned = glm::scale(glm::rotate(At(1, 2, 3), glm::radians(90.0f), glm::vec3(0, 1, 0)), {2, 1, 1});
    scene.meshes.push_back({PartOfSize(0.5f), paint, turned, {0.5f, 1.0f, 1.0f, 1.0f}, LayerBit(0)});
    for (int i = 0; i < 5; ++i)
        scene.meshes.push_back(
            {PartOfSize(0.1f * float(i + 1)), stone, At(float(i), 0, 0), glm::vec4(1.0f), LayerBit(0)});
    scene.meshes.push_back({PartOfSize(0.3f), glow, At(0, 1, 0), glm::vec4(1.0f), LayerBit(0)});
    scene.meshes.push_back({PartOfSize(0.3f), ghost, At(0, 2, 0), glm::vec4(1.0f), LayerBit(0)});
    // A mesh of as many copies as the limit stays instanced; one copy fewer joins.
    for (std::uint32_t i = 0; i < kJoinBelowInstances; ++i)
        scene.meshes.push_back({box, moss, At(float(i), 0, 5), glm::vec4(1.0f), LayerBit(0)});
    for (std::uint32_t i = 0; i + 1 < kJoinBelowInstances; ++i)
        scene.meshes.push_back({sphere, moss, At(float(i), 0, 7), glm::vec4(1.0f), LayerBit(0)});
    // A part no camera sees still casts its shadow.
    const glm::mat4 unseen = glm::rotate(At(4, 0, 4), 0.5f, glm::vec3(0, 0, 1));
    // On the card layer, which SceneCamera's mask leaves out. It is pushed last so that its
    // vertices can be found at the end of the shadow stream.
    scene.meshes.push_back({PartOfSize(0.7f), stone, unseen, glm::vec4(1.0f), LayerBit(kCardLayer)});
    Build();
    const CameraPass& pass = plan.passes[0];
    ASSERT_EQ(pass.joined.size(), 2u);
    EXPECT_EQ(pass.joined[0].material, paint.get());
    // One painted part, five stone parts and the moss spheres, one fewer than the limit. Three
    // colours share this run because colour is written into the vertices and does not split the
    // shading state.
    EXPECT_EQ(pass.joined[0].parts, 6u + kJoinBelowInstances - 1);
    EXPECT_EQ(pass.joined[1].material, glow.get());
    // The glowing part differs in emission, which is not carried by the vertex colour, so it needs
    // a run of its own.
    EXPECT_EQ(pass.joined[1].parts, 1u);
    // Both runs share one vertex array, and the second starts where the first ends.
    EXPECT_EQ(pass.joined[1].firstVertex, pass.joined[0].vertexCount);
    // Both runs begin before the first instanced batch, the ghost.
    EXPECT_EQ(pass.joined[0].before, 0u);
    EXPECT_EQ(pass.joined[1].before, 0u);
    EXPECT_EQ(pass.joinedVertices.size(), std::size_t{pass.joined[0].vertexCount} + pass.joined[1].vertexCount);
    // The see-through part keeps its place among the instanced batches; their instances are contiguous again.
    ASSERT_EQ(pass.opaque.size(), 2u);
    // The blended mesh is listed here and not in a joined run, although it has a single copy and
    // is far below the limit.
    EXPECT_EQ(pass.opaque[0].material, ghost.get());
    EXPECT_EQ(pass.opaque[1].mesh, box);
    // The ghost holds instance 0, so the boxes start at 1. Joined parts leave no gaps in the
    // instance array, whose size is therefore one plus the limit.
    EXPECT_EQ(pass.opaque[1].firstInstance, 1u);
    ASSERT_EQ(pass.instances.size(), 1u + kJoinBelowInstances);
    EXPECT_FLOAT_EQ(pass.instances.back().model[3].x, float(kJoinBelowInstances - 1));
    // The first part is moved, turned and scaled into the world, and coloured by tint and material.
    const Mesh& part = *scene.meshes[0].mesh;
    // The painted part was pushed first, so its vertices open the joined stream in the order of
    // its mesh, and index i matches on both sides.
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
        const MeshVertex& from = part.vertices[i];
        const MeshVertex& to = pass.joinedVertices[i];
        const glm::vec3 world(turned * glm::vec4(from.position, 1.0f));
        EXPECT_NEAR(glm::distance(to.position, world), 0.0f, 1e-5f);
        // The uneven scale would tilt normals moved by the plain model matrix, so the expected
        // value uses the inverse transpose. Both sides are normalised because only the direction
        // is compared.
        const glm::vec3 normal = glm::normalize(glm::transpose(glm::inverse(glm::mat3(turned))) * from.normal);
        EXPECT_NEAR(glm::distance(glm::normalize(to.normal), normal), 0.0f, 1e-5f);
        // The tint (0.5, 1, 1) times the paint colour (1, 0.5, 1) gives (0.5, 0.5, 1).
        EXPECT_EQ(to.colour, from.colour * glm::vec4(0.5f, 0.5f, 1.0f, 1.0f));
    }
    // The shadow pass: the limit's copies instanced, every other opaque caster in one stream.
    ASSERT_EQ(plan.shadow.casters.size(), 1u);
    EXPECT_EQ(plan.shadow.casters[0].mesh, box);
    // The eight are one painted, five stone, one glowing and one unseen part; the spheres follow.
    // The ghost is missing because a blended mesh casts nothing here.
    EXPECT_EQ(plan.shadow.joinedParts, 8u + kJoinBelowInstances - 1);
    const Mesh& unseenPart = *scene.meshes.back().mesh;
    // The shadow stream holds the same parts as the camera's joined stream plus the unseen one, so
    // the sizes differ by exactly that part's vertices.
    ASSERT_EQ(plan.shadow.joinedPositions.size(), pass.joinedVertices.size() + unseenPart.vertices.size());
    EXPECT_EQ(plan.shadow.joinedPositions[0], pass.joinedVertices[0].position);
    const glm::vec3 lastCorner(unseen * glm::vec4(unseenPart.vertices.back().position, 1.0f));
    EXPECT_NEAR(glm::distance(plan.shadow.joinedPositions.back(), lastCorner), 0.0f, 1e-5f);
    // Two joined runs, two instanced batches and, for the shadow, one instanced caster plus one
    // joined stream.
    EXPECT_EQ(plan.DrawCalls(), 2u + 2u + 2u);
}

// A scale of zero on an axis leaves the model matrix without an inverse, so the usual inverse
// transpose cannot be relied on. The last two cases demand finite normals even then.
TEST_F(FramePlanTest, JoinedNormalsFollowTurnsMirrorsAndFlattening) {
    scene.cameras.push_back(SceneCamera());
    const struct {
        const char* what;
        glm::mat4 model;
        bool keepsDepth;
    } cases[] = {
        {"mirrored", glm::scale(At(0, 1, 0), {-1.0f, 1.0f, 1.0f}), true},
        {"stretched and turned", glm::scale(glm::rotate(At(2, 0, 0), 0.7f, glm::vec3(1, 1, 0)), {3.0f, 0.5f, 1.0f}),
         true},
        {"flattened", glm::scale(At(0, 0, 0), {1.0f, 0.0f, 1.0f}), false},
        {"shrunk to nothing", glm::scale(At(0, 0, 0), glm::vec3(0.0f)), false},
    };
    for (const auto& c : cases) {
        scene.meshes = {{box, stone, c.model, glm::vec4(1.0f), LayerBit(0)}};
        Build();
        const auto& joined = plan.passes[0].joinedVertices;
        ASSERT_EQ(joined.size(), box->vertices.size()) << c.what;
        for (std::size_t i = 0; i < joined.size(); ++i) {
            const glm::vec3 n = joined[i].normal;
            // Checked before the area test below skips a face, so the normals of collapsed faces
            // must be finite too.
            ASSERT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z)) << c.what;
            // Where the face keeps an area its normal lies across it and, where the box keeps a depth, outwards.
            const glm::vec3 a = glm::vec3(c.model * glm::vec4(box->vertices[i - i % 3].position, 1.0f));
            // The box lists three vertices per triangle, so i - i % 3 is the first corner of the
            // triangle that holds vertex i. For i = 7 the corners are 6, 7 and 8.
            const glm::vec3 b = glm::vec3(c.model * glm::vec4(box->vertices[i - i % 3 + 1].position, 1.0f));
            const glm::vec3 d = glm::vec3(c.model * glm::vec4(box->vertices[i - i % 3 + 2].position, 1.0f));
            const glm::vec3 across = glm::cross(b - a, d - a);
            // Faces squashed to a line or a point have no direction to compare. In the case shrunk
            // to nothing that is every face.
            if (glm::length(across) < 1e-6f) continue;
            // The sign is dropped because a mirror reverses the winding, and with it the cross
            // product. Which side the normal faces is tested separately below.
            EXPECT_NEAR(glm::abs(glm::dot(glm::normalize(n), glm::normalize(across))), 1.0f, 1e-4f) << c.what;
            const glm::vec3 outwards = (a + b + d) / 3.0f - glm::vec3(c.model[3]);
            // In the flattened box top and bottom lie in the plane through its centre, so the dot
            // product would be 0 for a correct normal and the test could not pass.
            if (c.keepsDepth) {
                EXPECT_GT(glm::dot(n, outwards), 0.0f) << c.what;
            }
        }
    }
}

TEST_F(FramePlanTest, CamerasDrawByDepthAndSeeOnlyTheirLayers) {
    // Pushed before the scene camera on purpose: the passes must come out by depth, not in the
    // order of the list.
    scene.cameras.push_back(CardCamera());
    scene.cameras.push_back(SceneCamera());
    scene.meshes.push_back({box, stone, At(0, 0, 0), glm::vec4(1.0f), LayerBit(0)});
    scene.meshes.push_back({box, stone, At(0, 0, 0), glm::vec4(1.0f), LayerBit(kCardLayer)});
    scene.meshes.push_back({box, stone, At(0, 0, 0), glm::vec4(1.0f), LayerBit(kCardLayer)});
    SpriteRecord cardArt;
    cardArt.layerBit = LayerBit(kCardLayer);
    scene.sprites.push_back(cardArt);
    Build();
    ASSERT_EQ(plan.passes.size(), 2u);
    EXPECT_EQ(plan.passes[0].camera.depth, 0.0f);
    EXPECT_EQ(MeshesDrawn(plan.passes[0]), 1u);
    EXPECT_TRUE(plan.passes[0].transparent.empty());
    EXPECT_EQ(MeshesDrawn(plan.passes[1]), 2u);
    EXPECT_EQ(plan.passes[1].transparent.size(), 1u);
}

TEST_F(FramePlanTest, SeeThroughThingsSortByGroupThenOrderThenFarToNear) {
    scene.cameras.push_back(SceneCamera());
    // Each card sits on the same spot of the screen axis, so the cards overlap and joining may not
    // change their order.
    const ImageRef a = MakeImage(), b = MakeImage();
    // Cards: the lifted card (group order +10) is drawn last although it is the farthest.
    auto card = [&](float z, int groupOrder, std::uint32_t group, ImageRef art) {
        SpriteRecord s;
        s.texture = art;
        s.model = At(0, 0, z);
        s.sort = {groupOrder, 0, group};
        scene.sprites.push_back(s);
    };
    // The first and third card have different groups but one picture. Group 2 is expected before
    // group 3 although it stands nearer, at z = 1 against 2, so the group outranks distance.
    card(5.0f, 10, 1, a);
    card(1.0f, 0, 2, b);
    card(2.0f, 0, 3, a);
    Build();
    // Order b, a, lifted a: the two neighbours with picture a share one draw, the lifted card last in it.
    const auto& batches = plan.passes[0].transparent;
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].image, b);
    EXPECT_EQ(batches[1].image, a);
    // Two sprites of two triangles each: 2 x 6 indices.
    EXPECT_EQ(batches[1].indexCount, 12u);
    const auto& flat = plan.passes[0];
    EXPECT_FLOAT_EQ(flat.flatVertices[flat.flatIndices[batches[1].firstIndex]].position.z, 2.0f);
    EXPECT_FLOAT_EQ(flat.flatVertices[flat.flatIndices.back()].position.z, 5.0f);

    // Without groups, far things come first, and neighbours sharing a texture merge into one draw.
    scene.sprites.clear();
    for (float z : {1.0f, 3.0f, 2.0f}) {
        SpriteRecord s;
        s.texture = a;
        s.model = At(0, 0, z);
        scene.sprites.push_back(s);
    }
    Build();
    ASSERT_EQ(plan.passes[0].transparent.size(), 1u);
    // The three sprites are drawn at z = 3, 2, 1 in one batch of 3 x 6 indices, although they were
    // pushed as 1, 3, 2.
    EXPECT_EQ(plan.passes[0].transparent[0].indexCount, 18u);
    EXPECT_FLOAT_EQ(plan.passes[0].flatVertices[0].position.z, 3.0f);
}

TEST_F(FramePlanTest, ParticlesLinesAndCanvasesBecomeCameraFacingTriangles) {
    CameraRecord camera = SceneCamera();
    camera.lens.projection = ProjectionKind::Orthographic;
    scene.cameras.push_back(camera);
    ParticleBatchRecord sparks;
    sparks.particles = {{{0, 0, 0}, 0.5f, glm::vec4(1.0f)}, {{1, 0, 0}, 0.5f, glm::vec4(1.0f)}};
    scene.particles.push_back(sparks);
    LineRecord beam;
    beam.points = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
    beam.width = 0.2f;
    beam.textureOffset = 0.25f;
    scene.lines.push_back(beam);
    DrawList text;
    UiBatch glyphs;
    glyphs.alphaOnly = true;
    glyphs.vertices = {
        {{0, 0}, {0, 0}, glm::vec4(1.0f)}, {{100, 0}, {1, 0}, glm::vec4(1.0f)}, {{0, 50}, {0, 1}, glm::vec4(1.0f)}};
    // With three vertices the valid indices are 0 to 2.
    glyphs.indices = {0, 1, 2, 7};  // a stray index is dropped, not read
    text.batches.push_back(glyphs);
    CanvasRecord label;
    label.drawList = &text;
    label.model = At(0, 2, 0);
    label.unitSize = 0.01f;
    scene.canvases.push_back(label);
    Build();
    const CameraPass& pass = plan.passes[0];
    // Soft-disc particles, an untextured line and alpha-only glyphs differ, so three runs.
    ASSERT_EQ(pass.transparent.size(), 3u);
    std::size_t particles = 0, line = 0, canvas = 0;
    const FlatBatch* canvasBatch = nullptr;
    for (const auto& batch : pass.transparent) {
        if (batch.source == FlatTexture::SoftDisc) {
            particles = batch.indexCount;
        } else if (batch.alphaOnly) {
            canvas = batch.indexCount;
            canvasBatch = &batch;
        } else {
            line = batch.indexCount;
        }
    }
    // Two particles at six indices each. The line has three points, so two segments, also at six
    // each. The canvas keeps three of its four indices.
    EXPECT_EQ(particles, 12u);
    EXPECT_EQ(line, 12u);
    EXPECT_EQ(canvas, 3u);
    // Everything was laid in the plane z = 0 and turned to a camera looking along +z: it stays in that plane.
    for (const auto& v : pass.flatVertices)
        EXPECT_NEAR(v.position.z, 0.0f, 1e-5f);
    // Canvas units run right and down; a canvas unit is 0.01 world units.
    ASSERT_NE(canvasBatch, nullptr);
    // The glyph corner (100, 0) lies 100 x 0.01 = 1 to the right of the label at (0, 2). The
    // corner (0, 50) lies 0.5 below it, at y = 1.5, since canvas y grows downwards and world y
    // upwards.
    const FlatVertex& right = pass.flatVertices[pass.flatIndices[canvasBatch->firstIndex + 1]];
    const FlatVertex& below = pass.flatVertices[pass.flatIndices[canvasBatch->firstIndex + 2]];
    EXPECT_NEAR(right.position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(right.position.y, 2.0f, 1e-5f);
    EXPECT_NEAR(below.position.x, 0.0f, 1e-5f);
    EXPECT_NEAR(below.position.y, 1.5f, 1e-5f);
}

// A floating text over a unit at the screen's edge: moved in its own plane until all of it is on the screen,
// drawn over whatever stands nearer, and left where it is when it is already in view.
TEST_F(FramePlanTest, AFloatingLabelIsKeptWhollyOnTheScreenAndDrawnOverTheScene) {
    // The camera is pitched by 30 degrees so that the label's plane differs from the world's xy
    // plane; sliding along world axes would change its depth and size.
    CameraRecord camera = SceneCamera();
    camera.rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
    scene.cameras.push_back(camera);
    DrawList text;
    UiBatch glyphs;
    glyphs.vertices = {{{-150, -40}, {0, 0}, glm::vec4(1.0f)},
                       {{150, -40}, {1, 0}, glm::vec4(1.0f)},
                       {{150, 40}, {1, 1}, glm::vec4(1.0f)},
                       {{-150, 40}, {0, 1}, glm::vec4(1.0f)}};
    glyphs.indices = {0, 1, 2, 0, 2, 3};
    text.batches.push_back(glyphs);
    // Built from the same lens, position, rotation and screen as the plan's camera, so it can
    // place a label at a chosen pixel and measure where it ended up.
    const CameraProjection lens(camera.lens, camera.position, camera.rotation, kScreen);
    // Points on the screen, at 10 units from the camera, where a label of 3 by 0.8 units is centred.
    const struct {
        const char* where;
        glm::vec2 screen;
        bool moves;
    } cases[] = {{"right edge", {1270, 360}, true},
                 {"left edge", {5, 300}, true},
                 {"top", {640, 715}, true},
                 {"bottom right corner", {1279, 2}, true},
                 {"past the right edge", {1500, 360}, true},
                 {"inside", {640, 360}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        scene.canvases.clear();
        // One label with both flags and one with neither, at the same spot. The second is the
        // control: it shows that the chosen position really leaves the screen when nothing moves
        // it.
        for (const bool kept : {true, false}) {
            CanvasRecord label;
            label.drawList = &text;
            label.model = glm::translate(glm::mat4(1.0f), lens.ScreenToWorldPoint({c.screen, 10.0f}));
            label.billboard = true;
            label.keepInView = label.overScene = kept;
            scene.canvases.push_back(label);
        }
        Build();
        const CameraPass& pass = plan.passes[0];
        ASSERT_EQ(pass.transparent.size(), 2u) << "drawn over the scene or not: two runs";
        for (const FlatBatch& batch : pass.transparent) {
            // Starts as an inverted box, so the first corner sets both bounds.
            glm::vec2 low(1e30f), high(-1e30f);
            for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
                const glm::vec2 at(lens.WorldToScreenPoint(pass.flatVertices[pass.flatIndices[i]].position));
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
            // The label is 300 x 0.01 = 3 units wide. At distance 10 the view is 2 x 10 x tan 30°
            // = 11.55 units high over 720 pixels, about 62.4 pixels a unit, so roughly 187 pixels.
            // A label centred at x = 1270 would thus reach about 1363, beyond 1280.
            EXPECT_NEAR(high.x - low.x, 300.0f * 0.01f * kScreen.y / (2.0f * 10.0f * std::tan(glm::radians(30.0f))),
                        1.0f)
                << "the label keeps its size";
            // A label pushed back into view may end flush with the edge, so rounding gets a
            // hundredth of a pixel.
            const bool inside =
                low.x >= -0.01f && low.y >= -0.01f && high.x <= kScreen.x + 0.01f && high.y <= kScreen.y + 0.01f;
            if (batch.overScene) {
                EXPECT_TRUE(inside) << low.x << "," << low.y << " " << high.x << "," << high.y;
                // Holding the label on the screen must not shift one that already fits.
                if (!c.moves) {
                    EXPECT_NEAR(glm::distance((low + high) * 0.5f, c.screen), 0.0f, 0.01f);
                }
            } else {
                EXPECT_EQ(inside, !c.moves) << "a label not kept in view stays where it was put";
            }
        }
    }
}

TEST_F(FramePlanTest, BillboardKeepsPositionAndScaleButTakesTheCameraTurn) {
    const glm::mat4 model = glm::scale(At(3, 4, 5), {2.0f, 2.0f, 2.0f});
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const glm::mat4 billboard = BillboardMatrix(model, turn);
    EXPECT_FLOAT_EQ(billboard[3].x, 3.0f);
    EXPECT_FLOAT_EQ(billboard[3].z, 5.0f);
    // With w = 0 the move drops out and only turn and scale remain. A quarter turn about y takes
    // +x to -z, and the scale of 2 gives -2.
    const glm::vec3 right = glm::vec3(billboard * glm::vec4(1, 0, 0, 0));
    EXPECT_NEAR(right.z, -2.0f, 1e-5f);
}

TEST_F(FramePlanTest, InterfaceRunsMergeOnlyWhenTextureAndClipMatch) {
    DrawList ui;
    const ImageRef atlas = MakeImage();
    auto quad = [&](ImageRef texture, ClipRect clip) {
        UiBatch b;
        b.texture = texture;
        b.clip = clip;
        b.vertices = {
            {{0, 0}, {0, 0}, glm::vec4(1.0f)}, {{10, 0}, {1, 0}, glm::vec4(1.0f)}, {{0, 10}, {0, 1}, glm::vec4(1.0f)}};
        b.indices = {0, 1, 2};
        ui.batches.push_back(b);
    };
    quad(nullptr, {});
    quad(nullptr, {});
    quad(atlas, {});
    quad(atlas, {0, 0, 100, 100});
    ui.batches.push_back({});  // an empty run draws nothing
    scene.overlay = &ui;
    Build();
    ASSERT_EQ(plan.overlay.batches.size(), 3u);
    // The two untextured runs of three indices each became one.
    EXPECT_EQ(plan.overlay.batches[0].indexCount, 6u);
    // Indices are rebased onto the merged vertex list.
    EXPECT_EQ(plan.overlay.indices[3], 3u);
    // The scene has no cameras, so the overlay is all there is to draw.
    EXPECT_EQ(plan.DrawCalls(), 3u);
}

// A run may move forward to an earlier one of the same texture only if it covers nothing drawn in
// between. Otherwise the change of order would show on the screen.
TEST_F(FramePlanTest, InterfaceRunsJoinAcrossRunsThatCoverOtherPixels) {
    const ImageRef atlas = MakeImage();
    const ImageRef icon = MakeImage();
    struct Square {
        ImageRef texture;
        float x, y;
        ClipRect clip = {};
    };
    // Clips are x, y, width and height: {400, 400, 200, 200} spans 400 to 600 and holds the whole
    // square at 500, while {510, 500, 200, 200} cuts off its left half. In the last case square 3
    // joins the run of square 1, so square 4, which overlaps it, cannot pass that run to reach
    // square 0.
    struct Case {
        const char* what;
        std::vector<Square> squares;     // 20 units a side, drawn in this order
        std::vector<int> expectedOrder;  // which squares the planned runs draw, in order; -1 between runs
    };
    const std::vector<Case> cases = {
        {"text, an icon beside it, more text: the texts join",
         {{atlas, 0, 0}, {icon, 100, 0}, {atlas, 200, 0}},
         {0, 2, -1, 1}},
        {"an icon over the first text does not keep the second from joining it",
         {{atlas, 0, 0}, {icon, 10, 10}, {atlas, 200, 0}},
         {0, 2, -1, 1}},
        {"the second text under the icon stays after it",
         {{atlas, 0, 0}, {icon, 200, 0}, {atlas, 210, 10}},
         {0, -1, 1, -1, 2}},
        {"squares that only touch do not overlap", {{atlas, 0, 0}, {icon, 20, 0}, {atlas, 40, 0}}, {0, 2, -1, 1}},
        {"a clip that cuts nothing off joins the unclipped",
         {{atlas, 0, 0}, {atlas, 500, 500, {400, 400, 200, 200}}},
         {0, 1}},
        {"a clip that cuts keeps its own run", {{atlas, 0, 0}, {atlas, 500, 500, {510, 500, 200, 200}}}, {0, -1, 1}},
        {"a run cut away wholly draws nothing",
         {{atlas, 0, 0}, {icon, 500, 500, {0, 0, 100, 100}}, {atlas, 200, 0}},
         {0, 2}},
        {"text over an icon that joined an earlier run waits for that run",
         {{atlas, 0, 0}, {icon, 100, 0}, {nullptr, 300, 0}, {icon, 200, 0}, {atlas, 200, 10}},
         {0, -1, 1, 3, -1, 2, -1, 4}},
    };
    for (const auto& c : cases) {
        DrawList ui;
        for (std::size_t i = 0; i < c.squares.size(); ++i) {
            const Square& q = c.squares[i];
            UiBatch b;
            b.texture = q.texture;
            b.clip = q.clip;
            // The colour's red tells the squares apart in the planned vertices.
            const glm::vec4 colour(static_cast<float>(i), 1.0f, 1.0f, 1.0f);
            b.vertices = {{{q.x, q.y}, {0, 0}, colour},
                          {{q.x + 20, q.y}, {1, 0}, colour},
                          {{q.x + 20, q.y + 20}, {1, 1}, colour},
                          {{q.x, q.y + 20}, {0, 1}, colour}};
            b.indices = {0, 1, 2, 0, 2, 3};
            ui.batches.push_back(b);
        }
        scene.overlay = &ui;
        Build();
        std::vector<int> order;
        for (const auto& batch : plan.overlay.batches) {
            if (!order.empty()) order.push_back(-1);
            // A square has six indices, so a step of six visits one vertex of each square, and its
            // red gives back the square's number.
            for (std::uint32_t at = batch.firstIndex; at < batch.firstIndex + batch.indexCount; at += 6)
                order.push_back(static_cast<int>(plan.overlay.vertices[plan.overlay.indices[at]].colour.r));
        }
        EXPECT_EQ(order, c.expectedOrder) << c.what;
        // Separators stand only between runs, so there is one run more than there are -1 entries.
        EXPECT_EQ(plan.overlay.batches.size(), static_cast<std::size_t>(std::ranges::count(c.expectedOrder, -1) + 1))
            << c.what;
    }
}

TEST_F(FramePlanTest, SeeThroughRunsJoinAcrossRunsElsewhereOnTheScreen) {
    scene.cameras.push_back(SceneCamera());
    const ImageRef a = MakeImage(), b = MakeImage();
    struct Case {
        const char* what;
        float middleX;  // where the sprite with picture b stands, between two with picture a
        std::size_t runs;
    };
    const Case cases[] = {
        {"a sprite elsewhere lets the two others share a draw", 4.0f, 2},
        {"a sprite over the last one keeps it after itself", -2.0f, 3},
    };
    for (const auto& c : cases) {
        scene.sprites.clear();
        // Only the first element spells out std::tuple; the braced ones convert to its type. The
        // third value is the sorting order, needed because all three sprites stand at z = 0 and
        // distance cannot rank them.
        for (const auto& [x, art, order] : {std::tuple{-4.0f, a, 0}, {c.middleX, b, 1}, {-2.0f, a, 2}}) {
            SpriteRecord s;
            s.texture = art;
            s.model = At(x, 0, 0);
            s.sort = {0, order, 0};
            scene.sprites.push_back(s);
        }
        Build();
        const auto& pass = plan.passes[0];
        ASSERT_EQ(pass.transparent.size(), c.runs) << c.what;
        // The sprites are one unit wide, so the one at -4 has its left edge at -4.5 and the one at
        // -2 at -2.5.
        EXPECT_EQ(pass.transparent[0].image, a) << c.what;
        // The sprite at -4 is drawn first in either case, and the last sprite ends the last run with picture a.
        EXPECT_FLOAT_EQ(pass.flatVertices[pass.flatIndices.front()].position.x, -4.5f) << c.what;
        // Searched from the back, since the last run with picture a is the first run when the
        // outer sprites merge and the third when they do not.
        const auto last = std::find_if(pass.transparent.rbegin(), pass.transparent.rend(),
                                       [&](const FlatBatch& r) { return r.image == a; });
        ASSERT_NE(last, pass.transparent.rend()) << c.what;
        const FlatBatch& run = *last;
        EXPECT_FLOAT_EQ(pass.flatVertices[pass.flatIndices[run.firstIndex + run.indexCount - 1]].position.x, -2.5f)
            << c.what;
    }
}

TEST_F(FramePlanTest, NoCastersOrNoShadowStrengthMeansNoShadowPass) {
    scene.cameras.push_back(SceneCamera());
    auto glass = std::make_shared<Material>();
    // The mesh is still drawn, as the count of 1 below shows; it is only left out of the shadow.
    glass->castShadows = false;
    scene.meshes.push_back({box, glass, At(0, 0, 0), glm::vec4(1.0f), LayerBit(0)});
    // A record without a mesh is skipped. Its stone material does cast shadows, so counting it as
    // a caster would switch the shadow pass on.
    scene.meshes.push_back({nullptr, stone, At(0, 0, 0), glm::vec4(1.0f), LayerBit(0)});
    Build();
    EXPECT_FALSE(plan.shadow.enabled);
    EXPECT_EQ(MeshesDrawn(plan.passes[0]), 1u);
    // Now there is a real caster, which leaves the light's zero strength as the one reason for the
    // pass to stay off.
    scene.meshes[0].material = stone;
    scene.light.shadowStrength = 0.0f;
    Build();
    EXPECT_FALSE(plan.shadow.enabled);
}

}  // namespace
}  // namespace engine
