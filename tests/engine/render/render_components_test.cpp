/*
 * Builds small worlds of cameras, lights, renderers, canvases and effects, then checks what
 * collecting them for one frame yields. The usual path is to create objects, set component fields,
 * Tick the world where time or deferred destruction matters, Collect into the fixture's scene and
 * read its records. The floating-text tests put in a painter that emits known shapes, so positions
 * and colours can be worked out by hand. That painter and the screen size are static state outside
 * the world, so a test sets what it relies on and clears the painter at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_collector.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Layer 8 is bit 256 of a culling mask. Objects left on their default layer serve as the contrast.
constexpr int kCardLayer = 8;
// The step handed to Tick. Tick counts below follow from it: 30 ticks are half a second.
constexpr float kFrame = 1.0f / 60.0f;

// GoogleTest makes a new fixture for each test, so neither objects nor collected records carry
// over from one test to the next.
struct RenderComponentsTest : ::testing::Test {
    // Declared before the scene and so destroyed after it: collected canvas records point at draw
    // lists that belong to components in this world.
    World world;
    RenderScene scene;

    // Refills the same scene on repeated calls: the tests expect earlier entries to be replaced,
    // not added to. Call it again after a change or a Tick, before reading the records.
    void Collect() { CollectRenderScene(world, scene); }
};

TEST_F(RenderComponentsTest, CameraComponentConvertsThroughItsTransformAndTheScreen) {
    Screen::SetSize({2400.0f, 1080.0f});
    Object& rig = world.CreateObject("rig");
    rig.transform().SetPosition({0.0f, 8.0f, -8.0f});
    rig.transform().SetEulerAngles({45.0f, 0.0f, 0.0f});
    Camera& camera = rig.AddComponent<Camera>();
    camera.lens.fieldOfView = 40.0f;
    // The same lens, position, rotation and screen size are given to the projection directly, so
    // the component's answer can be compared exactly and not just within a tolerance.
    const CameraProjection expected(camera.lens, rig.transform().position(), rig.transform().rotation(),
                                    {2400.0f, 1080.0f});
    const glm::vec3 tile{2.0f, 0.0f, 1.0f};
    EXPECT_EQ(camera.WorldToScreenPoint(tile), expected.WorldToScreenPoint(tile));
    // Looking down at 45 degrees from (0, 8, -8), the board's centre is the middle of the screen.
    const glm::vec3 centre = camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(centre.x, 1200.0f, 0.01f);
    EXPECT_NEAR(centre.y, 540.0f, 0.01f);
    // The way back from screen to world: the ray through the middle pixel, followed for the
    // camera's distance to the origin (8 * sqrt(2), about 11.3), must come out on the board at
    // height 0.
    const Ray ray = camera.ScreenPointToRay({1200.0f, 540.0f});
    EXPECT_NEAR(ray.GetPoint(glm::distance(ray.origin, glm::vec3(0.0f))).y, 0.0f, 1e-3f);
    // Moving the camera moves the answers: nothing is cached between calls.
    rig.transform().SetPosition({1.0f, 8.0f, -8.0f});
    // One unit to the right for the camera puts the origin left of the middle, well below the
    // former x of 1200.
    EXPECT_LT(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f}).x, 1150.0f);
}

TEST_F(RenderComponentsTest, StackedCamerasByDepthOnlyWhileEnabled) {
    Object& scene3d = world.CreateObject("scene camera");
    Camera& sceneCamera = scene3d.AddComponent<Camera>();
    // Everything but the card layer, while the card camera below takes that layer alone, so the
    // two masks do not overlap.
    sceneCamera.cullingMask = kAllLayers & ~LayerBit(kCardLayer);
    Object& cards = world.CreateObject("card camera");
    Camera& cardCamera = cards.AddComponent<Camera>();
    // The largest depth, on the camera made second. Creation order is scene, card, ui, but the
    // expected order is scene, ui, card, so the list must be sorted by depth to pass.
    cardCamera.depth = 2.0f;
    cardCamera.cullingMask = LayerBit(kCardLayer);
    cardCamera.clearFlags = ClearFlags::DepthOnly;
    Object& ui = world.CreateObject("ui camera");
    ui.AddComponent<Camera>().depth = 1.0f;
    auto cameras = Camera::AllCameras();
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_EQ(cameras[0], &sceneCamera);
    EXPECT_EQ(cameras[2], &cardCamera);
    EXPECT_TRUE(cardCamera.SeesLayer(kCardLayer));
    EXPECT_FALSE(sceneCamera.SeesLayer(kCardLayer));
    // Deactivating the object is enough to drop its camera, both from the static list and from the
    // collected scene; the component itself is not touched.
    cards.SetActive(false);
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
    Collect();
    EXPECT_EQ(scene.cameras.size(), 2u);
}

TEST_F(RenderComponentsTest, CollectorReadsEnabledRenderersWithLayersAndSortingGroups) {
    Object& sun = world.CreateObject("sun");
    sun.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun.AddComponent<Light>().shadowStrength = 0.6f;
    // Fog comes from a service of the world and not from a component, and the collector copies it
    // into the scene along with the light.
    world.Service<RenderSettings>().fog.enabled = true;

    Object& crate = world.CreateObject("crate");
    crate.transform().SetPosition({1.0f, 0.5f, 2.0f});
    crate.AddComponent<MeshRenderer>(SharedPrimitive(PrimitiveShape::Box), MakeMaterial("wood", glm::vec4(0.6f)));
    Object& hidden = world.CreateObject("hidden");
    // Disabled at once, so the single mesh expected below is the crate's.
    hidden.AddComponent<MeshRenderer>(SharedPrimitive(PrimitiveShape::Box), nullptr).SetEnabled(false);

    // A card: a sorting group over its art and text.
    Object& card = world.CreateObject("card");
    card.SetLayer(kCardLayer);
    // The group's order places the card as a whole against other things; the orders of the art and
    // the label then count inside the group.
    card.AddComponent<SortingGroup>().sortingOrder = 13;
    Object& art = world.CreateObject("art", &card);
    art.SetLayer(kCardLayer);
    art.AddComponent<SpriteRenderer>().sortingOrder = 2;
    Object& label = world.CreateObject("label", &card);
    label.AddComponent<WorldCanvas>().sortingOrder = 3;
    Object& loose = world.CreateObject("loose");
    loose.AddComponent<SpriteRenderer>().sortingOrder = 5;

    Collect();
    EXPECT_FLOAT_EQ(scene.light.shadowStrength, 0.6f);
    // The length of the difference is compared with zero, which covers the three components in one
    // check.
    EXPECT_NEAR(glm::length(scene.light.direction - sun.transform().forward()), 0.0f, 1e-6f);
    EXPECT_TRUE(scene.fog.enabled);
    ASSERT_EQ(scene.meshes.size(), 1u);
    // In glm's column-major matrices column 3 holds the translation, so this is the crate's z.
    EXPECT_FLOAT_EQ(scene.meshes[0].model[3].z, 2.0f);
    ASSERT_EQ(scene.sprites.size(), 2u);
    EXPECT_EQ(scene.sprites[0].layerBit, LayerBit(kCardLayer));
    // The art takes 13 from its parent's group and keeps its own 2 as the order within it.
    EXPECT_EQ(scene.sprites[0].sort.groupOrder, 13);
    EXPECT_EQ(scene.sprites[0].sort.order, 2);
    // Sprites and canvases are kept in separate lists, so a shared group id is what ties the
    // card's art and text together.
    EXPECT_EQ(scene.canvases[0].sort.group, scene.sprites[0].sort.group);
    EXPECT_NE(scene.sprites[0].sort.group, 0u);
    // Without a group the renderer's own order moves up to the group level: the loose sprite's 5
    // is compared with the card's 13, and group id 0 marks it as standing alone.
    EXPECT_EQ(scene.sprites[1].sort.groupOrder, 5);
    EXPECT_EQ(scene.sprites[1].sort.group, 0u);

    // Destroyed things leave the frame at the end of their frame.
    Destroy(&crate);
    world.Tick(kFrame);
    Collect();
    EXPECT_TRUE(scene.meshes.empty());
}

TEST_F(RenderComponentsTest, InterfaceWorldCanvasesLieOnTheirObjects) {
    Object& bar = world.CreateObject("health bar");
    bar.transform().SetPosition({2.0f, 1.5f, 0.0f});
    auto& rect = bar.AddComponent<ui::RectTransform>();
    rect.SetSizeDelta({200.0f, 40.0f});
    rect.SetPivot({0.5f, 1.0f});
    auto& canvas = bar.AddComponent<ui::Canvas>();
    canvas.renderMode = ui::RenderMode::WorldSpace;
    // At this scale the bar of 200 by 40 canvas units is 1 by 0.2 world units.
    canvas.worldUnitsPerCanvasUnit = 0.005f;
    canvas.billboard = true;
    Object& hud = world.CreateObject("hud");
    hud.AddComponent<ui::RectTransform>();
    hud.AddComponent<ui::Canvas>();
    ui::CanvasSystem::Current().BuildOverlay();
    Collect();
    // The screen canvas is the overlay's business; only the world canvas is drawn in the world.
    ASSERT_EQ(scene.canvases.size(), 1u);
    // Compared by address: the record refers to the canvas's own list instead of holding a copy,
    // so the canvas has to outlive the use of the scene.
    EXPECT_EQ(scene.canvases[0].drawList, &canvas.drawList());
    EXPECT_FLOAT_EQ(scene.canvases[0].unitSize, 0.005f);
    EXPECT_TRUE(scene.canvases[0].billboard);
    // The pivot is turned from a fraction into canvas units: (0.5, 1.0) of a 200 by 40 rectangle
    // is (100, 40).
    EXPECT_EQ(scene.canvases[0].pivot, glm::vec2(100.0f, 40.0f));
    EXPECT_FLOAT_EQ(scene.canvases[0].model[3].y, 1.5f);
    canvas.SetEnabled(false);
    Collect();
    EXPECT_TRUE(scene.canvases.empty());
}

// Even an empty world must write the light. With no Light component, both values come out as exact
// zeros.
TEST_F(RenderComponentsTest, NoLightMeansNoShadowsAndNoDirectLight) {
    Collect();
    EXPECT_EQ(scene.light.shadowStrength, 0.0f);
    EXPECT_EQ(scene.light.intensity, 0.0f);
}

TEST_F(RenderComponentsTest, LinesBoltsAndParticlesFollowTheirObjects) {
    Object& beam = world.CreateObject("beam");
    beam.transform().SetPosition({0.0f, 1.0f, 0.0f});
    LineRenderer& line = beam.AddComponent<LineRenderer>();
    // Points are now relative to the beam's object, so the collector has to move them: (3, 0, 0)
    // under an object at (0, 1, 0) becomes (3, 1, 0).
    line.useWorldSpace = false;
    // The count comes first because SetPosition does not grow the list; with two points, index 5
    // below is out of range.
    line.SetPositionCount(2);
    line.SetPosition(1, {3.0f, 0.0f, 0.0f});
    line.SetPosition(5, {9.0f, 9.0f, 9.0f});  // out of range: ignored

    Object& caster = world.CreateObject("caster");
    Object& target = world.CreateObject("target");
    target.transform().SetPosition({6.0f, 0.0f, 0.0f});
    LightningBolt& bolt = caster.AddComponent<LightningBolt>();
    bolt.source = caster;
    bolt.destination = target;
    // Builds the path at once from the ends just assigned, without waiting for a Tick.
    bolt.Refresh();

    Object& sparks = world.CreateObject("sparks");
    ParticleEmitter& emitter = sparks.AddComponent<ParticleEmitter>();
    emitter.settings.burst = 10;
    emitter.settings.lifetime = 0.2f;
    // The last particle can be born at 0.1 s and lives 0.2 s, so the emitter should be finished
    // after 0.3 s.
    emitter.settings.duration = 0.1f;
    emitter.Play();

    world.Tick(kFrame);
    Collect();
    ASSERT_EQ(scene.lines.size(), 3u);  // the line, and the bolt's glow and core
    EXPECT_EQ(scene.lines[0].points[1], glm::vec3(3.0f, 1.0f, 0.0f));
    EXPECT_EQ(scene.lines[1].points.back(), glm::vec3(6.0f, 0.0f, 0.0f));
    ASSERT_EQ(scene.particles.size(), 1u);
    EXPECT_EQ(scene.particles[0].particles.size(), 10u);

    // The bolt keeps hold of its target as it moves, and re-zigzags.
    const auto before = bolt.Path();
    target.transform().SetPosition({6.0f, 0.0f, 4.0f});
    // No Refresh here: four ticks, about 0.07 s, must be enough for the bolt to rebuild its path
    // by itself.
    for (int i = 0; i < 4; ++i)
        world.Tick(kFrame);
    EXPECT_EQ(bolt.Path().back(), glm::vec3(6.0f, 0.0f, 4.0f));
    // Once its target is gone the bolt keeps the last end it saw instead of reading a dead object.
    Destroy(&target);
    // Destroy is deferred, so the target is really gone only after this Tick. Refreshing earlier
    // would not test the lost reference.
    world.Tick(kFrame);
    bolt.Refresh();
    EXPECT_EQ(bolt.Path().back(), glm::vec3(6.0f, 0.0f, 4.0f));
    // With the six ticks before, this makes 26, about 0.43 s, which is past the 0.3 s the sparks
    // can last.
    for (int i = 0; i < 20; ++i)
        world.Tick(kFrame);
    Collect();
    EXPECT_TRUE(scene.particles.empty());
    EXPECT_FALSE(emitter.IsAlive());
}

TEST_F(RenderComponentsTest, FloatingNumbersRiseFadeAndGo) {
    int painted = 0;
    // Captures a local by reference, while the painter is held statically, so it has to be cleared
    // before this test's locals go away.
    FloatingNumbers::SetTextPainter([&painted](DrawList& out, const std::string& text, glm::vec4 colour, float) {
        ++painted;
        UiBatch batch;
        batch.vertices = {{{0, 0}, {0, 0}, colour}, {{10, 0}, {1, 0}, colour}, {{0, 10}, {0, 1}, colour}};
        batch.indices = {0, 1, 2};
        out.batches.push_back(batch);
    });
    Object& hud = world.CreateObject("numbers");
    FloatingNumbers& numbers = hud.AddComponent<FloatingNumbers>();
    numbers.lifetime = 1.0f;
    numbers.rise = 1.0f;
    numbers.Spawn("-12", {2.0f, 1.0f, 0.0f}, {1.0f, 0.3f, 0.2f, 1.0f});
    // The text is painted when it is spawned, so its geometry is ready before the first Tick.
    EXPECT_EQ(painted, 1);
    for (int i = 0; i < 30; ++i)
        world.Tick(kFrame);
    Collect();
    ASSERT_EQ(scene.canvases.size(), 1u);
    EXPECT_TRUE(scene.canvases[0].billboard);
    const float halfway = scene.canvases[0].model[3].y;
    // Thirty ticks are 0.5 s of a 1 s life: the start height 1 plus half of the rise of 1 gives
    // 1.5.
    EXPECT_NEAR(halfway, 1.5f, 1e-3f) << "a steady rise: half of it at half the life";
    // Still close to opaque at half its life: the fade belongs to the later part. At 50 ticks,
    // about 0.83 s, the alpha must be under a half.
    EXPECT_NEAR(scene.canvases[0].tint.a, 1.0f, 0.05f);
    for (int i = 0; i < 20; ++i)
        world.Tick(kFrame);
    Collect();
    EXPECT_GT(scene.canvases[0].model[3].y, halfway);
    EXPECT_LT(scene.canvases[0].tint.a, 0.5f);
    // 65 ticks in total, about 1.08 s, is just past the lifetime, so the entry must be removed and
    // not merely be transparent.
    for (int i = 0; i < 15; ++i)
        world.Tick(kFrame);
    Collect();
    EXPECT_TRUE(scene.canvases.empty());
    FloatingNumbers::SetTextPainter(nullptr);
}

TEST_F(RenderComponentsTest, AFloatingTextShadesFromItsTopColourToItsBottomColour) {
    FloatingNumbers::SetTextPainter([](DrawList& out, const std::string&, glm::vec4 colour, float) {
        UiBatch batch;
        // Heights -4, 0 and 4 stand for the top, middle and bottom of the text, since y grows
        // downwards in a draw list.
        batch.vertices = {{{0, -4}, {0, 0}, colour}, {{10, 0}, {1, 0}, colour}, {{0, 4}, {0, 1}, colour}};
        batch.indices = {0, 1, 2};
        out.batches.push_back(batch);
    });
    FloatingNumbers& numbers = world.CreateObject("numbers").AddComponent<FloatingNumbers>();
    const glm::vec4 top(1, 0, 0, 1);
    const glm::vec4 bottom(0, 0, 1, 0.5f);
    numbers.Spawn("Block+", {0, 0, 0}, top, bottom);
    ASSERT_EQ(numbers.Entries().size(), 1u);
    const auto& vertices = numbers.Entries()[0].drawList.batches[0].vertices;
    EXPECT_EQ(vertices[0].colour, top);
    // The middle vertex lies halfway between the two heights, so it gets the mean of both colours,
    // alpha included: (1 + 0.5) / 2 = 0.75.
    EXPECT_EQ(vertices[1].colour, glm::vec4(0.5f, 0, 0.5f, 0.75f));
    EXPECT_EQ(vertices[2].colour, bottom);
    FloatingNumbers::SetTextPainter(nullptr);
}

TEST_F(RenderComponentsTest, AnOutlinedFloatingTextLiesOverItsDarkRimAndAloneTakesTheShade) {
    FloatingNumbers::SetTextPainter([](DrawList& out, const std::string&, glm::vec4 colour, float) {
        // One texture for all, as a glyph atlas is: the text joins the rim's last batch.
        if (out.batches.empty()) out.batches.emplace_back();
        UiBatch& batch = out.batches.back();
        // Repeated calls may add to one batch, so indices start at the vertices already there.
        // Without this offset each later triangle would draw the first one again.
        const auto first = static_cast<std::uint32_t>(batch.vertices.size());
        for (const glm::vec2 at : {glm::vec2(0, -4), glm::vec2(10, 0), glm::vec2(0, 4)})
            batch.vertices.push_back({at, {0, 0}, colour});
        batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2});
    });
    FloatingNumbers& numbers = world.CreateObject("numbers").AddComponent<FloatingNumbers>();
    numbers.outlineWidth = 3.0f;
    numbers.outlineColour = glm::vec4(0, 0, 0, 0.9f);
    const glm::vec4 top(1, 0, 0, 1);
    const glm::vec4 bottom(0, 0, 1, 0.5f);
    numbers.Spawn("-7", {0, 0, 0}, top, bottom);
    ASSERT_EQ(numbers.Entries().size(), 1u);
    // Flattened in drawing order, so the checks below hold however the vertices are shared out
    // among batches.
    std::vector<UiVertex> all;
    for (const auto& batch : numbers.Entries()[0].drawList.batches)
        all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
    constexpr std::size_t kRim = 8 * 3;
    ASSERT_EQ(all.size(), kRim + 3) << "eight copies of the shape round the text, then the text";
    glm::vec2 spread(0.0f);
    for (std::size_t i = 0; i < kRim; ++i) {
        EXPECT_EQ(all[i].colour, numbers.outlineColour) << i;
        // Pairs a rim vertex with the same corner of the text. For i = 7, 7 % 3 = 1, so it is
        // compared with vertex 25, the text's second corner.
        spread = glm::max(spread, glm::abs(all[i].position - all[i % 3 + kRim].position));
    }
    EXPECT_EQ(spread, glm::vec2(3.0f)) << "the rim reaches the outline's width every way";
    // The shade runs over the text's three vertices; the 24 before them kept the plain outline
    // colour, checked in the loop.
    EXPECT_EQ(all[kRim].colour, top);
    EXPECT_EQ(all[kRim + 1].colour, glm::vec4(0.5f, 0, 0.5f, 0.75f));
    EXPECT_EQ(all[kRim + 2].colour, bottom);
    FloatingNumbers::SetTextPainter(nullptr);
}

// Texts over one unit as a battle sends them: each is asked for at a moment after the first, over the head or a
// line under it. On the screen of a camera that looks down at the board as the battle's does, no two shown
// together touch, for as long as both are shown.
struct ColumnCase {
    // Becomes the test's name through the generator at the suite's instantiation, so it must be
    // unique and hold just letters, digits and underscores.
    const char* what;
    struct Text {
        float at;  // seconds after the first
        const char* text;
        float below;  // world units under the head
    };
    // Must not be empty and must be sorted by time: the test walks it once from front to back and
    // takes its running time from the last entry.
    std::vector<Text> texts;
};

class FloatingColumns : public RenderComponentsTest, public ::testing::WithParamInterface<ColumnCase> {};

// A text's drawn box on a camera's screen, from what its canvas record draws: the text's own glyph boxes about its
// point, in the plane that faces the camera.
struct Box {
    glm::vec2 low;
    glm::vec2 high;
    // A negative side counts as zero, so the "intersection" of two boxes that lie apart has no
    // area. Two negative sides would otherwise multiply to a positive one.
    float Area() const { return std::max(high.x - low.x, 0.0f) * std::max(high.y - low.y, 0.0f); }
};

// Offsets each vertex from the record's translation along the camera's own axes, scaled by the
// unit size, then projects it and widens the box. The y is negated because draw lists grow
// downwards and the world upwards. The first vertex replaces both huge starting corners; a list
// without vertices leaves the box inverted, with area 0. Vertices of an outline in the same list
// count too.
Box BoxOf(const CanvasRecord& record, const Camera& camera) {
    const glm::quat turn = camera.transform().rotation();
    Box box{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (const auto& batch : record.drawList->batches) {
        for (const UiVertex& v : batch.vertices) {
            const glm::vec3 world =
                glm::vec3(record.model[3]) + turn * glm::vec3(v.position.x, -v.position.y, 0.0f) * record.unitSize;
            const glm::vec2 at(camera.WorldToScreenPoint(world));
            box.low = glm::min(box.low, at);
            box.high = glm::max(box.high, at);
        }
    }
    return box;
}

// The share of the smaller box that lies under the other: 0 when apart, 1 when wholly covered. Two
// 10 by 10 boxes shifted by 5 along one axis give 50 / 100 = 0.5. Both boxes need a positive area,
// as the smaller one is the divisor.
float Covered(const Box& a, const Box& b) {
    const Box both{glm::max(a.low, b.low), glm::min(a.high, b.high)};
    return both.Area() / std::min(a.Area(), b.Area());
}

TEST_P(FloatingColumns, TextsOverOneUnitStayApartOnTheScreen) {
    // Glyph boxes as wide as a digit is and a line high, centred on the text's point.
    FloatingNumbers::SetTextPainter([](DrawList& out, const std::string& text, glm::vec4 colour, float size) {
        // Each character is 0.6 of the size wide: "-5" at size 72 is 86.4 wide and 72 high.
        const float half = 0.3f * size * static_cast<float>(text.size());
        UiBatch batch;
        batch.vertices = {{{-half, -size * 0.5f}, {0, 0}, colour},
                          {{half, -size * 0.5f}, {1, 0}, colour},
                          {{half, size * 0.5f}, {1, 1}, colour},
                          {{-half, size * 0.5f}, {0, 1}, colour}};
        batch.indices = {0, 1, 2, 0, 2, 3};
        out.batches.push_back(batch);
    });
    // Seen as the battle's camera sees them, looking down at the board.
    Screen::SetSize({1280.0f, 720.0f});
    Object& rig = world.CreateObject("view");
    rig.transform().SetPosition({0.0f, 9.6f, -9.6f});
    rig.transform().SetEulerAngles({48.0f, 0.0f, 0.0f});
    Camera& camera = rig.AddComponent<Camera>();
    camera.lens.fieldOfView = 42.0f;
    // As the main scene sets the battle's floating texts.
    FloatingNumbers& numbers = world.CreateObject("numbers").AddComponent<FloatingNumbers>();
    numbers.lifetime = 1.4f;
    numbers.rise = 1.1f;
    numbers.textSize = 72.0f;
    numbers.outlineWidth = 4.0f;
    const glm::vec3 head{1.0f, 2.0f, 0.5f};
    const auto& texts = GetParam().texts;
    float worst = 0.0f;
    std::size_t next = 0;
    // Runs until the last text has lived its whole life, so the late part of the rise is measured
    // as well.
    for (float t = 0.0f; t < texts.back().at + numbers.lifetime; t += kFrame) {
        // The half frame of slack takes a text on the nearest frame even if the summed time has
        // drifted: one due at 0.1 s appears on frame 6 though t may be slightly less than 0.1.
        for (; next < texts.size() && texts[next].at <= t + kFrame * 0.5f; ++next)
            numbers.Spawn(texts[next].text, head - glm::vec3(0.0f, texts[next].below, 0.0f), glm::vec4(1));
        // Collected before the Tick, so a new text is measured at its starting place too, where a
        // clash is likeliest.
        Collect();
        for (std::size_t i = 0; i < scene.canvases.size(); ++i)
            for (std::size_t j = i + 1; j < scene.canvases.size(); ++j)
                worst = std::max(worst, Covered(BoxOf(scene.canvases[i], camera), BoxOf(scene.canvases[j], camera)));
        world.Tick(kFrame);
    }
    // Makes sure that the texts were all spawned; otherwise a clean result could come from texts
    // that never appeared.
    EXPECT_EQ(next, texts.size());
    EXPECT_EQ(worst, 0.0f) << "share of the smaller covered";
    FloatingNumbers::SetTextPainter(nullptr);
}

// The pairs step the second blow from 0 to 0.8 s. With a life of 1.4 s, both are then shown
// together for at least 0.6 s. The other cases mix longer words, a line one unit under the head,
// and three blows in a row.
INSTANTIATE_TEST_SUITE_P(
    RenderComponents, FloatingColumns,
    ::testing::Values(ColumnCase{"twin_blows_at_once", {{0.0f, "-5", 0}, {0.0f, "-5", 0}}},
                      ColumnCase{"twin_blows_0_1s", {{0.0f, "-5", 0}, {0.1f, "-5", 0}}},
                      ColumnCase{"twin_blows_0_2s", {{0.0f, "-5", 0}, {0.2f, "-5", 0}}},
                      ColumnCase{"twin_blows_0_3s", {{0.0f, "-5", 0}, {0.3f, "-5", 0}}},
                      ColumnCase{"twin_blows_0_4s", {{0.0f, "-5", 0}, {0.4f, "-5", 0}}},
                      ColumnCase{"twin_blows_0_5s", {{0.0f, "-5", 0}, {0.5f, "-5", 0}}},
                      ColumnCase{"twin_blows_0_6s", {{0.0f, "-5", 0}, {0.6f, "-5", 0}}},
                      ColumnCase{"twin_blows_0_7s", {{0.0f, "-5", 0}, {0.7f, "-5", 0}}},
                      ColumnCase{"twin_blows_0_8s", {{0.0f, "-5", 0}, {0.8f, "-5", 0}}},
                      ColumnCase{"block_blow_and_a_buff_under_the_head",
                                 {{0.0f, "Block+5", 0}, {0.0f, "-4", 0}, {0.3f, "Weak", 1.0f}}},
                      ColumnCase{"a_fall_under_the_head_after_the_blow", {{0.0f, "-9", 0}, {0.5f, "Fallen", 1.0f}}},
                      ColumnCase{"three_blows", {{0.0f, "-3", 0}, {0.25f, "-3", 0}, {0.5f, "-3", 0}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RenderComponentsTest, TextsOverOtherUnitsStartAtTheirOwnPoints) {
    // Paints nothing, as only the placing of the entries is looked at here.
    FloatingNumbers::SetTextPainter([](DrawList&, const std::string&, glm::vec4, float) {});
    FloatingNumbers& numbers = world.CreateObject("numbers").AddComponent<FloatingNumbers>();
    const glm::vec3 head{1.0f, 2.0f, 0.0f};
    numbers.Spawn("-6", head, glm::vec4(1));
    // 1.2 units away along x, and the next one 1.2 along z: both count as other units and must not
    // be pushed aside by the first text.
    numbers.Spawn("-2", {2.2f, 2.0f, 0.0f}, glm::vec4(1));
    numbers.Spawn("-2", {1.0f, 2.0f, 1.2f}, glm::vec4(1));
    ASSERT_EQ(numbers.Entries().size(), 3u);
    for (const auto& entry : numbers.Entries())
        EXPECT_EQ(entry.position, entry.anchor) << "another unit's text stands alone";
    // Two seconds, enough for texts with the default lifetime to expire.
    for (int i = 0; i < 120; ++i)
        world.Tick(kFrame);
    numbers.Spawn("-3", head, glm::vec4(1));
    EXPECT_EQ(numbers.Entries().back().position, head) << "the earlier ones are gone";
    FloatingNumbers::SetTextPainter(nullptr);
}

TEST_F(RenderComponentsTest, DebugLinesLastTheirTimeAndAtLeastOneFrame) {
    DebugDraw::Line({0, 0, 0}, {1, 0, 0});
    // The last argument is the time to stay, in seconds; the line above gives none and so lasts a
    // single frame.
    DebugDraw::Ray({0, 0, 0}, {0, 2, 0}, {1, 0, 0, 1}, 0.5f);
    Collect();
    EXPECT_EQ(scene.debugLines.size(), 2u);
    EXPECT_EQ(scene.debugLines[1].to, glm::vec3(0, 2, 0));
    world.Tick(kFrame);
    Collect();
    // After one Tick the untimed line is gone and the ray remains.
    EXPECT_EQ(scene.debugLines.size(), 1u);
    // 41 ticks in total, about 0.68 s, which is past the ray's 0.5 s.
    for (int i = 0; i < 40; ++i)
        world.Tick(kFrame);
    Collect();
    EXPECT_TRUE(scene.debugLines.empty());
}

}  // namespace
}  // namespace engine
