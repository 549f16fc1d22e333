#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/picture.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/temp_folder.h"
#include "offscreen_fixture.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSize{320, 180};

// A red cube on a grey floor, lit from above and a little behind, seen from the front.
RenderScene CubeOnFloor() {
    RenderScene scene;
    CameraRecord camera;
    camera.position = {0.0f, 2.0f, -6.0f};
    camera.rotation = glm::angleAxis(glm::radians(15.0f), glm::vec3(1, 0, 0));
    camera.background = {0.0f, 0.0f, 1.0f, 1.0f};
    scene.cameras.push_back(camera);
    scene.light.direction = {0.0f, -1.0f, -1.0f};
    scene.light.shadowStrength = 1.0f;
    PrimitiveSpec floor;
    floor.shape = PrimitiveShape::Plane;
    floor.size = {20.0f, 0.0f, 20.0f};
    scene.meshes.push_back({SharedPrimitive(floor), MakeMaterial("floor", {0.6f, 0.6f, 0.6f, 1.0f}), glm::mat4(1.0f),
                            glm::vec4(1.0f), LayerBit(0)});
    scene.meshes.push_back({SharedPrimitive(PrimitiveShape::Box), MakeMaterial("cube", {0.9f, 0.1f, 0.1f, 1.0f}),
                            glm::translate(glm::mat4(1.0f), {0.0f, 0.5f, 0.0f}), glm::vec4(1.0f), LayerBit(0)});
    return scene;
}

TEST_F(OffscreenTest, LitMeshesShadowsAndBackground) {
    RenderScene scene = CubeOnFloor();
    const Image frame = Draw(scene, kSize);
    ASSERT_EQ(frame.width, kSize.x);
    ASSERT_EQ(frame.height, kSize.y);
    // The top of the frame is sky (above the floor's horizon): the camera's clear colour.
    EXPECT_GT(Pixel(frame, 5, 2).b, 0.95f);
    // Find the cube: the reddest pixel near the middle of the frame.
    const glm::vec4 cube = Pixel(frame, kSize.x / 2, kSize.y / 2);
    EXPECT_GT(cube.r, 0.3f);
    EXPECT_LT(cube.g, 0.2f);
    // The light comes from behind the cube (it travels towards the camera); the floor in front of the cube
    // lies in its shadow and is darker than the floor off to the side.
    const int belowCube = kSize.y / 2 + 18;
    const glm::vec4 shaded = Pixel(frame, kSize.x / 2, belowCube);
    const glm::vec4 open = Pixel(frame, 20, belowCube);
    EXPECT_LT(shaded.g, open.g * 0.8f);
    EXPECT_GT(renderer().Stats().drawCalls, 0u);
    EXPECT_EQ(renderer().Stats().drawCalls, renderer().LastPlan().DrawCalls());

    // With shadows off the same floor point is lit like the rest.
    scene.light.shadowStrength = 0.0f;
    const Image unshaded = Draw(scene, kSize);
    EXPECT_NEAR(Pixel(unshaded, kSize.x / 2, belowCube).g, Pixel(unshaded, 20, belowCube).g, 0.05f);
}

TEST_F(OffscreenTest, StackedCamerasViewportsAndOverlay) {
    RenderScene scene = CubeOnFloor();
    // A second camera on the right half, clearing to green, seeing nothing.
    CameraRecord inset;
    inset.lens.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    inset.background = {0.0f, 1.0f, 0.0f, 1.0f};
    inset.cullingMask = 0;
    inset.depth = 1.0f;
    scene.cameras.push_back(inset);
    // A white interface square over the top left corner of the canvas.
    DrawList ui;
    UiBatch square;
    const glm::vec4 white(1.0f);
    square.vertices = {
        {{0, 0}, {0, 0}, white}, {{192, 0}, {1, 0}, white}, {{192, 108}, {1, 1}, white}, {{0, 108}, {0, 1}, white}};
    square.indices = {0, 1, 2, 0, 2, 3};
    ui.batches.push_back(square);
    scene.overlay = &ui;
    const Image frame = Draw(scene, kSize);
    EXPECT_GT(Pixel(frame, kSize.x - 5, kSize.y / 2).g, 0.95f);
    EXPECT_LT(Pixel(frame, kSize.x - 5, kSize.y / 2).r, 0.05f);
    // 192x108 canvas units are a tenth of the 1920x1080 canvas: 32x18 pixels here.
    EXPECT_GT(Pixel(frame, 30, 16).r, 0.95f);
    EXPECT_GT(Pixel(frame, 30, 16).b, 0.95f);
    EXPECT_LT(Pixel(frame, 34, 20).r, 0.95f);
}

TEST_F(OffscreenTest, SmoothEdgesWhenMultisampled) {
    if (renderer().Samples() < 2) GTEST_SKIP() << "no multisampling here";
    const Image frame = Draw(CubeOnFloor(), kSize);
    // Along the cube's silhouette against the floor some pixels mix the two colours.
    int mixed = 0;
    for (int x = 0; x < kSize.x; ++x) {
        for (int y = 0; y < kSize.y; ++y) {
            const glm::vec4 p = Pixel(frame, x, y);
            if (p.r > 0.25f && p.r < 0.5f && p.g > 0.1f && p.b < 0.9f) ++mixed;
        }
    }
    EXPECT_GT(mixed, 10);
}

TEST_F(OffscreenTest, JoinedMeshesLookAsTheirInstancedCopiesDo) {
    // A ring of turned, scaled and tinted boxes, half of them glowing, over the floor: once as copies of one mesh
    // (instanced), once each a mesh of its own (joined into world-space streams).
    auto sceneOf = [](bool ownMeshes) {
        RenderScene scene = CubeOnFloor();
        const MeshRef shared = SharedPrimitive(PrimitiveShape::Box);
        auto glow = MakeMaterial("glow", {0.9f, 0.8f, 0.3f, 1.0f});
        std::const_pointer_cast<Material>(glow)->emission = 0.85f;
        const MaterialRef plain = MakeMaterial("plain", {0.3f, 0.5f, 0.9f, 1.0f});
        for (std::uint32_t i = 0; i < kJoinBelowInstances * 2; ++i) {
            const float angle = glm::two_pi<float>() * float(i) / float(kJoinBelowInstances * 2);
            glm::mat4 model = glm::translate(glm::mat4(1.0f), {2.2f * std::cos(angle), 0.4f, 2.2f * std::sin(angle)});
            model = glm::scale(glm::rotate(model, angle * 1.7f, glm::vec3(0.3f, 1.0f, 0.2f)), {0.5f, 0.8f, 0.3f});
            const MeshRef mesh = ownMeshes ? std::make_shared<const Mesh>(*shared) : shared;
            scene.meshes.push_back(
                {mesh, i % 2 ? glow : plain, model, {1.0f, 0.9f - 0.03f * float(i), 1.0f, 1.0f}, LayerBit(0)});
        }
        return scene;
    };
    const RenderScene instancedScene = sceneOf(false);
    const Image instanced = Draw(instancedScene, kSize);
    ASSERT_EQ(renderer().LastPlan().passes[0].opaque.size(), 2u);
    const RenderScene joinedScene = sceneOf(true);
    const Image joined = Draw(joinedScene, kSize);
    ASSERT_EQ(renderer().LastPlan().passes[0].opaque.size(), 0u);
    EXPECT_EQ(renderer().LastPlan().passes[0].joined.size(), 2u);
    EXPECT_EQ(renderer().Stats().drawCalls, renderer().LastPlan().DrawCalls());
    int differ = 0, plainly = 0;
    for (std::size_t i = 0; i < joined.pixels.size(); ++i) {
        const int by = std::abs(int(joined.pixels[i]) - int(instanced.pixels[i]));
        differ += by > 2;
        plainly += by > 40;
    }
    // Rounding may move an edge sample or a shadow's rim; nothing shows plainly otherwise.
    EXPECT_LT(differ, int(joined.pixels.size() / 500));
    EXPECT_LE(plainly, 4);
}

TEST_F(OffscreenTest, AHighlightLaidOnInstancedTilesShowsOverThem) {
    // A row of tiles (one mesh, instanced) and, drawn after them at the same height, one highlight of its own
    // size (joined): where the depths tie the highlight, drawn last, must show.
    RenderScene scene;
    CameraRecord camera;
    camera.position = {0.0f, 6.0f, -3.0f};
    camera.rotation = glm::angleAxis(glm::radians(63.0f), glm::vec3(1, 0, 0));
    scene.cameras.push_back(camera);
    scene.light.direction = {0.2f, -1.0f, 0.3f};
    PrimitiveSpec tile;
    tile.shape = PrimitiveShape::Plane;
    tile.size = {1.0f, 0.0f, 1.0f};
    PrimitiveSpec highlight = tile;
    highlight.size = {0.96f, 0.0f, 0.96f};
    const auto grass = MakeMaterial("grass", {0.2f, 0.7f, 0.2f, 1.0f});
    for (std::uint32_t i = 0; i < kJoinBelowInstances; ++i) {
        const float x = float(i) - float(kJoinBelowInstances) / 2.0f + 0.5f;
        scene.meshes.push_back({SharedPrimitive(tile), grass, glm::translate(glm::mat4(1.0f), {x, 0.0f, 0.0f}),
                                glm::vec4(1.0f), LayerBit(0)});
    }
    scene.meshes.push_back({SharedPrimitive(highlight), MakeMaterial("mark", {1.0f, 0.1f, 0.8f, 1.0f}),
                            glm::translate(glm::mat4(1.0f), {0.5f, 0.0f, 0.0f}), glm::vec4(1.0f), LayerBit(0)});
    const Image frame = Draw(scene, kSize);
    ASSERT_EQ(renderer().LastPlan().passes[0].joined.size(), 1u);
    // The highlight's middle, a box of pixels well inside its edges, is all highlight.
    const glm::ivec2 middle = glm::ivec2(renderer().LastPlan().passes[0].projection.WorldToScreenPoint({0.5f, 0, 0}));
    int grassy = 0;
    for (int y = middle.y - 6; y <= middle.y + 6; ++y) {
        for (int x = middle.x - 6; x <= middle.x + 6; ++x)
            grassy += Pixel(frame, x, kSize.y - 1 - y).g > Pixel(frame, x, kSize.y - 1 - y).r;
    }
    EXPECT_EQ(grassy, 0);
}

// A floating text behind a figure or half inside the tiles: drawn over the scene, all of it shows.
TEST_F(OffscreenTest, ALabelDrawnOverTheSceneShowsThroughWhatStandsBeforeIt) {
    DrawList text;
    UiBatch glyphs;
    const glm::vec4 green(0.0f, 1.0f, 0.0f, 1.0f);
    glyphs.vertices = {
        {{-30, -30}, {0, 0}, green}, {{30, -30}, {1, 0}, green}, {{30, 30}, {1, 1}, green}, {{-30, 30}, {0, 1}, green}};
    glyphs.indices = {0, 1, 2, 0, 2, 3};
    text.batches.push_back(glyphs);
    for (const bool over : {true, false}) {
        SCOPED_TRACE(over);
        RenderScene scene = CubeOnFloor();
        // Behind the cube, at its middle's height, and as large as the cube's face.
        CanvasRecord label;
        label.drawList = &text;
        label.model = glm::translate(glm::mat4(1.0f), {0.0f, 0.5f, 2.0f});
        label.billboard = true;
        label.overScene = over;
        scene.canvases.push_back(label);
        const Image frame = Draw(scene, kSize);
        const glm::ivec2 middle =
            glm::ivec2(renderer().LastPlan().passes[0].projection.WorldToScreenPoint({0.0f, 0.5f, 2.0f}));
        const glm::vec4 seen = Pixel(frame, middle.x, kSize.y - 1 - middle.y);
        EXPECT_EQ(seen.g > seen.r, over) << seen.r << " " << seen.g;
    }
}

// A sprite that fills the view of an orthographic camera.
RenderScene FullScreenSprite(ImageRef texture) {
    RenderScene scene;
    CameraRecord camera;
    camera.lens.projection = ProjectionKind::Orthographic;
    camera.lens.orthographicSize = 1.0f;
    camera.position = {0.0f, 0.0f, -5.0f};
    scene.cameras.push_back(camera);
    SpriteRecord sprite;
    sprite.texture = std::move(texture);
    sprite.size = {4.0f, 2.0f};
    scene.sprites.push_back(sprite);
    return scene;
}

ImageRef Plain(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto image = std::make_shared<Image>();
    image->width = image->height = 4;
    for (int i = 0; i < 16; ++i)
        image->pixels.insert(image->pixels.end(), {r, g, b, 255});
    return image;
}

TEST_F(OffscreenTest, TexturesFollowTheirPicturesAcrossReuseAndChanges) {
    // Pictures made and dropped one after another may land at the same address: each shows its own colour,
    // never the texture left from the one before.
    for (int i = 0; i < 12; ++i) {
        const auto level = static_cast<std::uint8_t>(i * 20);
        const Image frame = Draw(FullScreenSprite(Plain(level, 255 - level, 40)), {64, 32});
        EXPECT_NEAR(Pixel(frame, 32, 16).r * 255.0f, level, 1.5f) << i;
    }
    // Changing pixels and bumping the version uploads again.
    auto image = std::make_shared<Image>(*Plain(255, 0, 0));
    RenderScene scene = FullScreenSprite(image);
    EXPECT_GT(Pixel(Draw(scene, {64, 32}), 32, 16).r, 0.9f);
    for (std::size_t p = 0; p < image->pixels.size(); p += 4)
        image->pixels[p] = 0;
    ++image->version;
    EXPECT_LT(Pixel(Draw(scene, {64, 32}), 32, 16).r, 0.1f);
}

TEST_F(OffscreenTest, FrameSavesAsPngThatReadsBack) {
    const Image frame = Draw(CubeOnFloor(), kSize);
    testing::TempFolder folder;
    const std::string path = folder / "frame.png";
    ASSERT_TRUE(SavePng(frame, path));
    const ImageRef loaded = LoadPictureFile(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, frame.width);
    EXPECT_EQ(loaded->height, frame.height);
    EXPECT_EQ(loaded->pixels, frame.pixels);
    // Nothing to save, or nowhere to save it: false, not a crash.
    LogCapture log;
    EXPECT_FALSE(SavePng(Image{}, path));
    EXPECT_FALSE(SavePng(frame, folder / "missing/frame.png"));
    EXPECT_TRUE(log.Contains("Cannot save"));
}

}  // namespace
}  // namespace engine
