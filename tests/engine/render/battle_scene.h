/*
 * Builds a whole battle in BattleScene's constructor, and Collect then hands it to a RenderScene
 * as often as asked. The pictures are painted in code by PaintImage, so they need no image files.
 * The build steps depend on one another: BuildPictures makes the material and images that later
 * steps use, and BuildFigures sets the caster and target that BuildEffects reads. World objects
 * carry the board, figures, cards and effects, while the HUD is a draw list kept in the scene
 * itself. Places, patterns and the seeds given to the effects are fixed, so each build lays out
 * the same battle.
 */
#pragma once
// A battle-sized scene built from the render components as the game builds its own: a 10x6 board with four
// tile looks, twelve figures of fifteen primitives, thirty props, a fan of ten cards under a card camera, health
// bars, a bolt, sparks, floating numbers and a HUD. The screenshot test and the render benchmark share it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/colour.h"
#include "engine/canvas/draw_helpers.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_collector.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace engine::testing {

// The scene camera leaves this layer out and the card camera draws nothing else, so a card shows
// in one view only.
constexpr int kBattleCardLayer = 8;
constexpr int kBoardWidth = 10;
constexpr int kBoardHeight = 6;

// Asks `paint` once for each pixel and stores RGBA bytes row by row, with v growing along the
// rows. Width and height must be above zero for the picture to have content.
inline ImageRef PaintImage(int width, int height, const std::function<glm::vec4(float u, float v)>& paint) {
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    // The cast makes the product a size_t, so a large picture does not overflow an int.
    image->pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples at pixel centres: in a picture 64 wide, u runs from 0.5 / 64 to 63.5 / 64,
            // which keeps shapes symmetrical. The clamp keeps the byte below from wrapping: 1.2
            // would give 306, stored as 50.
            const glm::vec4 c = glm::clamp(paint((x + 0.5f) / width, (y + 0.5f) / height), 0.0f, 1.0f);
            std::uint8_t* p = &image->pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            for (int i = 0; i < 4; ++i)
                p[i] = static_cast<std::uint8_t>(std::lround(c[i] * 255.0f));
        }
    }
    return image;
}

// Distance outside a rounded rectangle centred at 0.5, 0.5 of half size `half` (in the same units as u, v).
inline float RoundedRectDistance(glm::vec2 p, glm::vec2 half, float radius) {
    // Folds the point into one quarter and measures from the rectangle shrunk by the radius, which
    // is what rounds the corners. The result is negative inside, 0 on the edge and positive
    // outside. With half (0.49, 0.17) and radius 0.06, the centre gives q = (-0.43, -0.11) and so
    // -0.11 - 0.06 = -0.17, the distance to the nearest edge.
    const glm::vec2 q = glm::abs(p - glm::vec2(0.5f)) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Turns a signed distance into opacity with a soft edge: 0.5 on the edge, 1 from softness / 2
// inside, 0 from softness / 2 outside. With a softness of 0.03 the fade runs from -0.015 to 0.015.
// Softness must not be 0.
inline float Coverage(float distance, float softness) {
    return std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
}

inline void AddLabel(DrawList& list, const std::string& text, glm::vec2 centre, float size, Colour colour,
                     float pixelsPerUnit, bool bold = true) {
    AppendCentredText(list, text, centre, size, colour, pixelsPerUnit, bold);
}

// The corners go round the rectangle, starting at min, to match the texture stretched from (0, 0)
// to (1, 1). Callers pass a null texture for a plain colour.
inline void AddRect(DrawList& list, const ImageRef& texture, glm::vec2 min, glm::vec2 max, Colour colour) {
    AddQuad(list, texture, false, ClipRect{}, {min, glm::vec2(max.x, min.y), max, glm::vec2(min.x, max.y)}, {0, 0},
            {1, 1}, colour);
}

struct BattleLook {
    Colour sky = Rgb(0x161b26);
    Colour table = Rgb(0x5a3a26);
    Colour tileA = Rgb(0x7c9a5c);
    Colour tileB = Rgb(0x70905a);
    Colour walk = Rgb(0x5fb8b0);
    Colour reach = Rgb(0xd9765a);
    Colour gold = Rgb(0xf0c060);
    Colour slate = Rgb(0x1f2633);
};

class BattleScene {
public:
    // Keeps a reference to the world, which must therefore outlive this object. The Build calls
    // have to stay in this order.
    BattleScene(World& world, glm::vec2 screen) : world_(world), screen_(screen) {
        Screen::SetSize(screen);
        BuildPictures();
        BuildCameras();
        BuildBoard();
        BuildProps();
        BuildFigures();
        BuildCards();
        BuildEffects();
        BuildHud();
    }

    const DrawList& hud() const { return hud_; }
    // The canvas is 1080 units high whatever the screen, and its width follows the aspect:
    // 1280x720 gives 1080 * 1280 / 720 = 1920. The screen height must not be 0.
    glm::vec2 canvasSize() const { return {1080.0f * screen_.x / screen_.y, 1080.0f}; }
    // This and the accessors below dereference pointers that the constructor's build steps have
    // set. The components themselves live in the world.
    ParticleEmitter& sparks() const { return *sparks_; }
    Camera& sceneCamera() const { return *sceneCamera_; }
    FloatingNumbers& numbers() const { return *numbers_; }

    // A frame of the world as the renderer gets it.
    void Collect(RenderScene& scene) const {
        // The scene only borrows the HUD list, so this object has to stay alive and in place until
        // the scene has been drawn.
        scene.overlay = &hud_;
        scene.overlaySize = canvasSize();
        CollectRenderScene(world_, scene);
    }

private:
    Object& Make(const std::string& name, Object* parent, glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f),
                 glm::vec3 scale = glm::vec3(1.0f)) {
        Object& o = world_.CreateObject(name, parent);
        o.transform().SetLocalPosition(position);
        o.transform().SetLocalEulerAngles(euler);
        o.transform().SetLocalScale(scale);
        // A child takes the layer its parent has at this moment, so the parent's layer must be set
        // before its children are made.
        if (parent) o.SetLayer(parent->layer());
        return o;
    }

    MaterialRef Material(const std::string& name, Colour colour, float emission = 0.0f, bool casts = true) {
        // The method hides the type of the same name within this class, hence the engine:: prefix.
        // Each call makes a new material; to share one, keep the returned reference.
        auto m = std::make_shared<engine::Material>();
        m->name = name;
        m->colour = colour;
        m->emission = emission;
        m->castShadows = casts;
        return m;
    }

    // A primitive part of a figure or prop; every part of one shape shares its mesh, so figures batch.
    Object& Part(Object& parent, PrimitiveShape shape, glm::vec3 position, glm::vec3 scale, Colour colour,
                 glm::vec3 euler = glm::vec3(0.0f), float emission = 0.0f) {
        Object& o = Make("part", &parent, position, euler, scale);
        PrimitiveSpec spec;
        spec.shape = shape;
        // The round shapes get 10 segments and the others 12. Size is not part of the spec but
        // goes into the object's scale, so a large and a small sphere ask for the same mesh.
        spec.segments = shape == PrimitiveShape::Sphere || shape == PrimitiveShape::Capsule ? 10 : 12;
        spec.rings = 6;
        // The colour is given to the renderer and not to the material, so parts of any colour
        // share white_. A glowing part gets a material of its own, because emission belongs to the
        // material.
        o.AddComponent<MeshRenderer>(SharedPrimitive(spec),
                                     emission > 0.0f ? Material("glow", glm::vec4(1.0f), emission) : white_, colour);
        return o;
    }

    void BuildPictures() {
        white_ = Material("paint", glm::vec4(1.0f));
        glow_ = Material("lantern glass", glm::vec4(1.0f), 0.9f);
        // White, with the shape in the alpha alone, so one picture serves for discs of every
        // colour. The edge fade of 0.03 is about two of the 64 pixels.
        disc_ = PaintImage(64, 64, [](float u, float v) {
            const float d = glm::length(glm::vec2(u, v) - 0.5f) - 0.46f;
            return glm::vec4(1.0f, 1.0f, 1.0f, Coverage(d, 0.03f));
        });
        ring_ = PaintImage(128, 128, [](float u, float v) {
            const float r = glm::length(glm::vec2(u, v) - 0.5f);
            // Negative between the radii 0.385 and 0.455, so Coverage draws a band there.
            const float band = std::abs(r - 0.42f) - 0.035f;
            // A bell curve around the band: 0.5 at radius 0.42 and about 0.18 at 0.08 away. Taking
            // the larger of the two values below keeps the band solid and lets the glow show only
            // beside it.
            const float glow = std::exp(-std::pow((r - 0.42f) / 0.08f, 2.0f)) * 0.5f;
            return glm::vec4(1.0f, 0.85f, 0.45f, std::max(Coverage(band, 0.02f), glow));
        });
        panel_ = PaintImage(256, 96, [](float u, float v) {
            // Brings v to the scale of u, or the corners would be stretched: 96 / 256 = 0.375, so
            // v from 0 to 1 becomes 0.3125 to 0.6875, still centred at 0.5. Lengths are now
            // fractions of the picture's width.
            const glm::vec2 p(u, v * 96.0f / 256.0f + 0.5f - 48.0f / 256.0f);
            const float d = RoundedRectDistance(p, {0.49f, 0.17f}, 0.06f);
            // The border is a band centred 0.008 inside the edge and 0.012 wide, about 3 of the
            // 256 pixels. The outline's own fade therefore does not eat into it.
            const float border = Coverage(std::abs(d + 0.008f) - 0.006f, 0.006f);
            const glm::vec3 fill = glm::mix(glm::vec3(0.16f, 0.19f, 0.26f), glm::vec3(0.10f, 0.12f, 0.17f), v);
            const glm::vec3 colour = glm::mix(fill, glm::vec3(0.94f, 0.75f, 0.38f), border);
            return glm::vec4(colour, Coverage(d, 0.006f));
        });
        button_ = PaintImage(256, 96, [](float u, float v) {
            const glm::vec2 p(u, v * 96.0f / 256.0f + 0.5f - 48.0f / 256.0f);
            const float d = RoundedRectDistance(p, {0.49f, 0.17f}, 0.08f);
            const glm::vec3 top(1.0f, 0.86f, 0.50f), bottom(0.80f, 0.52f, 0.20f);
            // As on the panel, the rim lies just inside the edge, here from 0.004 to 0.016 deep.
            const float rim = Coverage(std::abs(d + 0.01f) - 0.006f, 0.006f);
            const glm::vec3 colour = glm::mix(glm::mix(top, bottom, v), glm::vec3(0.45f, 0.27f, 0.10f), rim);
            return glm::vec4(colour, Coverage(d, 0.006f));
        });
        // The order matters: BuildCards picks a picture by the card's kind, 0, 1 or 2.
        const glm::vec3 frames[3] = {{0.78f, 0.30f, 0.24f}, {0.27f, 0.50f, 0.78f}, {0.60f, 0.38f, 0.78f}};
        for (const auto& frame : frames) {
            cardArt_.push_back(PaintImage(160, 224, [frame](float u, float v) {
                // A card is taller than wide, so here u is scaled to the height: 160 / 224 gives a
                // range of about 0.143 to 0.857, and the half width of 0.35 just fits.
                const glm::vec2 p(u * 160.0f / 224.0f + 0.5f - 80.0f / 224.0f, v);
                const float d = RoundedRectDistance(p, {0.35f, 0.49f}, 0.05f);
                const float inner = RoundedRectDistance(p, {0.30f, 0.44f}, 0.03f);
                // Adding 0.12 to y moves the rectangle up: its centre lies at y = 0.38 and it
                // covers 0.21 to 0.55.
                const float picture = RoundedRectDistance(p - glm::vec2(0.0f, -0.12f), {0.26f, 0.17f}, 0.02f);
                const glm::vec3 parchment = glm::mix(glm::vec3(0.95f, 0.90f, 0.78f), glm::vec3(0.85f, 0.78f, 0.62f), v);
                // The factor of 2.2 ends the fade at v = 0.45, so the whole change of tone falls
                // in the upper part, where the picture is.
                const glm::vec3 paint = glm::mix(frame * 1.2f, frame * 0.45f, glm::clamp(v * 2.2f, 0.0f, 1.0f));
                glm::vec3 c = glm::mix(frame * 0.55f, frame, 1.0f - v * 0.5f);
                c = glm::mix(c, glm::vec3(0.93f, 0.76f, 0.40f), Coverage(std::abs(inner) - 0.008f, 0.006f));
                // Later layers replace earlier ones: the parchment covers the frame inside the
                // gold line, and the picture covers the parchment. In another order the picture
                // would vanish.
                if (inner < -0.01f) c = parchment;
                if (picture < 0.0f) c = paint;
                return glm::vec4(c, Coverage(d, 0.006f));
            }));
        }
    }

    void BuildCameras() {
        // From 10.5 up and tilted 50 degrees, the view meets the ground 10.5 / tan 50 = 8.8
        // further on, at z = -0.2, close to the middle of the board.
        Object& rig = Make("scene camera", nullptr, {0.0f, 10.5f, -9.0f}, {50.0f, 0.0f, 0.0f});
        Camera& camera = rig.AddComponent<Camera>();
        sceneCamera_ = &camera;
        camera.lens.fieldOfView = 38.0f;
        camera.lens.nearClip = 0.5f;
        camera.lens.farClip = 80.0f;
        camera.backgroundColour = look_.sky;
        camera.cullingMask = kAllLayers & ~LayerBit(kBattleCardLayer);

        Object& cards = Make("card camera", nullptr, {0.0f, -0.4f, -20.0f});
        Camera& cardCamera = cards.AddComponent<Camera>();
        cardCamera.lens.projection = ProjectionKind::Orthographic;
        // The orthographic size is half the height, so the view is 14 units high. BuildCards uses
        // that 14 to work out its pixel scale; change both together.
        cardCamera.lens.orthographicSize = 7.0f;
        // Clears the depth but keeps the colours already drawn, so the cards lie over the battle
        // and the board cannot hide them. This needs the card camera to draw after the scene
        // camera, which is what the depth value orders.
        cardCamera.clearFlags = ClearFlags::DepthOnly;
        cardCamera.cullingMask = LayerBit(kBattleCardLayer);
        cardCamera.depth = 1.0f;

        Object& sun = Make("sun", nullptr, {0.0f, 10.0f, 0.0f}, {52.0f, -35.0f, 0.0f});
        Light& light = sun.AddComponent<Light>();
        light.colour = {1.0f, 0.92f, 0.78f};
        light.intensity = 1.15f;
        light.shadowStrength = 0.8f;
        // A reference to the world's own settings: these lines change them for whatever else draws
        // this world.
        RenderSettings& settings = world_.Service<RenderSettings>();
        settings.ambient = {0.36f, 0.40f, 0.52f};
        settings.fog.enabled = true;
        // Fog in the colour of the sky lets distant things fade into the background without a
        // visible edge. The middle of the board is about 13.8 from the camera, nearer than the
        // start at 16, and so stays clear.
        settings.fog.colour = glm::vec3(look_.sky);
        settings.fog.start = 16.0f;
        settings.fog.end = 34.0f;
    }

    // The heights stack up. The table's top is at -0.45 + 0.3 = -0.15, where the props stand; the
    // rim's top is at -0.16 + 0.1 = -0.06; the tiles' tops are at -0.1 + 0.1 = 0, where the
    // figures stand. Changing one thickness means moving its centre too.
    void BuildBoard() {
        Object& table = Make("table", nullptr, {0.0f, -0.45f, 0.6f});
        PrimitiveSpec slab;
        slab.shape = PrimitiveShape::RoundedBox;
        slab.size = {15.0f, 0.6f, 10.5f};
        slab.radius = 0.25f;
        slab.rings = 2;
        table.AddComponent<MeshRenderer>(SharedPrimitive(slab), Material("table", look_.table, 0.0f, true));
        Object& rim = Make("rim", nullptr, {0.0f, -0.16f, 0.0f});
        // Takes over the slab's shape and rings; only the size and the radius change.
        PrimitiveSpec rimSpec = slab;
        rimSpec.size = {10.6f, 0.2f, 6.6f};
        rimSpec.radius = 0.08f;
        rim.AddComponent<MeshRenderer>(SharedPrimitive(rimSpec), Material("rim", Rgb(0x4a5060)));

        PrimitiveSpec tile;
        tile.shape = PrimitiveShape::RoundedBox;
        // Tiles are one unit apart, so a width of 0.92 leaves a gap of 0.08 through which the rim
        // shows.
        tile.size = {0.92f, 0.2f, 0.92f};
        tile.radius = 0.06f;
        tile.rings = 2;
        // All 60 tiles share this mesh and one of four materials, so they can be batched.
        const MeshRef tileMesh = SharedPrimitive(tile);
        const MaterialRef looks[4] = {Material("tile a", look_.tileA), Material("tile b", look_.tileB),
                                      Material("walk", look_.walk), Material("reach", look_.reach)};
        for (int y = 0; y < kBoardHeight; ++y) {
            for (int x = 0; x < kBoardWidth; ++x) {
                Object& cell = Make(std::to_string(x) + "_" + std::to_string(y), nullptr,
                                    TileCentre(x, y) + glm::vec3(0, -0.1f, 0));
                // A chequered pattern first; the two tests below replace it, the last one winning.
                // Tile (2, 3) is 1 + 1 = 2 steps from the knight on (1, 2) and becomes a walk
                // tile; (3, 3) is 3 steps away and stays plain.
                int kind = (x + y) % 2;
                if (std::abs(x - 1) + std::abs(y - 2) <= 2 && !(x == 1 && y == 2)) kind = 2;
                if (x >= 6 && x <= 7 && y >= 2 && y <= 3) kind = 3;
                cell.AddComponent<MeshRenderer>(tileMesh, looks[kind]);
            }
        }
    }

    // Puts the middle of the board at the origin: (0, 0) gives (-4.5, 0, -2.5) and (9, 5) gives
    // (4.5, 0, 2.5). The 0.5f makes the half a float; integer division would shift the board by
    // half a tile.
    static glm::vec3 TileCentre(int x, int y) {
        return {static_cast<float>(x) - (kBoardWidth - 1) * 0.5f, 0.0f,
                static_cast<float>(y) - (kBoardHeight - 1) * 0.5f};
    }

    void BuildProps() {
        // Thirty props on the table around the board, placed by a fixed pattern.
        for (int i = 0; i < 30; ++i) {
            const float side = (i % 2 == 0) ? -1.0f : 1.0f;
            // The integer division is intended: props 0 and 1 share a t and so face each other
            // across the board. It runs from 0 to 28 / 2 / 14 = 1.
            const float t = static_cast<float>(i / 2) / 14.0f;
            glm::vec3 at;
            // The first sixteen line the left and right sides. Their t reaches only 7 / 14 = 0.5,
            // so it is doubled to spread them from z = -3 to 3.5. The sine moves them off a
            // straight line.
            if (i < 16) {
                at = {side * (5.9f + 0.5f * std::sin(i * 1.7f)), -0.15f, -3.0f + t * 2.0f * 6.5f};
            } else {
                // The other fourteen form the row behind the board. Their t starts at 8 / 14 =
                // 0.571, so taking off 0.57 starts the row again at x = -5, and the last one
                // stands near 4.9.
                at = {-5.0f + (t - 0.57f) * 2.3f * 10.0f, -0.15f, 3.9f + 0.35f * std::sin(i * 2.3f)};
            }
            Object& prop = Make("prop", nullptr, at, {0.0f, i * 37.0f, 0.0f});
            // Thirty props over five kinds give six of each.
            switch (i % 5) {
                case 0:  // tree
                    Part(prop, PrimitiveShape::Cylinder, {0, 0.35f, 0}, {0.16f, 0.7f, 0.16f}, Rgb(0x6b4a30));
                    Part(prop, PrimitiveShape::Cone, {0, 1.0f, 0}, {0.9f, 0.9f, 0.9f}, Rgb(0x3f7a4a));
                    Part(prop, PrimitiveShape::Cone, {0, 1.45f, 0}, {0.65f, 0.7f, 0.65f}, Rgb(0x4c8d55));
                    break;
                case 1:  // rock
                    Part(prop, PrimitiveShape::Sphere, {0, 0.15f, 0}, {0.7f, 0.4f, 0.55f}, Rgb(0x8a8f99));
                    Part(prop, PrimitiveShape::Sphere, {0.3f, 0.1f, 0.2f}, {0.35f, 0.25f, 0.3f}, Rgb(0x7b808a));
                    break;
                case 2:  // lantern on a post
                    Part(prop, PrimitiveShape::Cylinder, {0, 0.45f, 0}, {0.08f, 0.9f, 0.08f}, Rgb(0x3b3228));
                    Part(prop, PrimitiveShape::Box, {0, 1.0f, 0}, {0.26f, 0.3f, 0.26f}, Rgb(0xffd27a), {}, 0.9f);
                    Part(prop, PrimitiveShape::Cone, {0, 1.25f, 0}, {0.36f, 0.2f, 0.36f}, Rgb(0x3b3228));
                    break;
                case 3:  // crate
                    Part(prop, PrimitiveShape::Box, {0, 0.22f, 0}, {0.45f, 0.45f, 0.45f}, Rgb(0xa0713f));
                    Part(prop, PrimitiveShape::Box, {0.15f, 0.55f, 0.05f}, {0.25f, 0.22f, 0.25f}, Rgb(0x8c6035),
                         {0, 20, 0});
                    break;
                default:  // mushroom
                    Part(prop, PrimitiveShape::Cylinder, {0, 0.12f, 0}, {0.1f, 0.25f, 0.1f}, Rgb(0xeee3cc));
                    Part(prop, PrimitiveShape::Sphere, {0, 0.26f, 0}, {0.36f, 0.18f, 0.36f}, Rgb(0xc94f3f));
                    break;
            }
        }
    }

    // BuildFigures fills this by position, and four neighbouring fields have the same type, so
    // reordering the colours would still compile but dress the figures wrongly.
    struct FigureLook {
        Colour body, trim, skin, weapon;
        float scale;
        PrimitiveShape hat;
        Colour hatColour;
    };

    // Fifteen primitives on a simple rig: base, legs, body, belt, head, eyes, arms, shoulders, hat, weapon.
    Object& Figure(const std::string& name, int x, int y, const FigureLook& f, bool hero) {
        // The parts are children of the root, so the scale and turn here apply to the whole
        // figure. Heroes turn towards +x and enemies towards -x, so the two sides face each other.
        Object& root = Make(name, nullptr, TileCentre(x, y), {0.0f, hero ? 60.0f : -110.0f, 0.0f}, glm::vec3(f.scale));
        Part(root, PrimitiveShape::Cylinder, {0, 0.03f, 0}, {0.7f, 0.06f, 0.7f}, hero ? Rgb(0x2b3a5c) : Rgb(0x5a2a2a));
        Part(root, PrimitiveShape::Capsule, {-0.1f, 0.22f, 0}, {0.14f, 0.4f, 0.14f}, f.body * 0.7f);
        Part(root, PrimitiveShape::Capsule, {0.1f, 0.22f, 0}, {0.14f, 0.4f, 0.14f}, f.body * 0.7f);
        Part(root, PrimitiveShape::Capsule, {0, 0.62f, 0}, {0.42f, 0.62f, 0.32f}, f.body);
        // The belt is 0.44 wide against the body's 0.42; any narrower and it would disappear
        // inside.
        Part(root, PrimitiveShape::Cylinder, {0, 0.5f, 0}, {0.44f, 0.07f, 0.34f}, f.trim);
        Part(root, PrimitiveShape::Sphere, {0, 1.08f, 0}, {0.34f, 0.34f, 0.34f}, f.skin);
        Part(root, PrimitiveShape::Sphere, {-0.07f, 1.1f, 0.15f}, {0.06f, 0.07f, 0.04f}, Rgb(0x1a1a22));
        Part(root, PrimitiveShape::Sphere, {0.07f, 1.1f, 0.15f}, {0.06f, 0.07f, 0.04f}, Rgb(0x1a1a22));
        Part(root, PrimitiveShape::Capsule, {-0.27f, 0.66f, 0.04f}, {0.12f, 0.4f, 0.12f}, f.body * 0.85f, {-20, 0, 12});
        Part(root, PrimitiveShape::Capsule, {0.27f, 0.66f, 0.08f}, {0.12f, 0.4f, 0.12f}, f.body * 0.85f, {-50, 0, -12});
        Part(root, PrimitiveShape::Sphere, {-0.22f, 0.86f, 0}, {0.16f, 0.14f, 0.16f}, f.trim);
        Part(root, PrimitiveShape::Sphere, {0.22f, 0.86f, 0}, {0.16f, 0.14f, 0.16f}, f.trim);
        Part(root, f.hat, {0, 1.3f, 0}, {0.3f, 0.26f, 0.3f}, f.hatColour);
        Part(root, PrimitiveShape::Cylinder, {0.3f, 0.55f, 0.3f}, {0.05f, 0.5f, 0.05f}, Rgb(0x5a4030), {60, 0, 0});
        Part(root, PrimitiveShape::Box, {0.3f, 0.75f, 0.62f}, {0.06f, 0.12f, 0.5f}, f.weapon, {60, 0, 0});
        return root;
    }

    void HealthBar(Object& figure, int hp, int maxHp, int block, float height) {
        // The bar is a separate object and not a child, so the figure's scale and turn do not
        // distort it. Its place is read once, so it does not follow a figure that is moved later.
        Object& bar = Make("health bar", nullptr, figure.transform().position() + glm::vec3(0, height, 0));
        WorldCanvas& canvas = bar.AddComponent<WorldCanvas>();
        canvas.billboard = true;
        // The back is 124 units wide, which makes 124 * 0.006 = 0.74 in the world, less than one
        // tile.
        canvas.unitSize = 0.006f;
        canvas.pivot = {0.0f, 0.0f};
        // The casts avoid an integer division, which would give 0 for any wounded figure. 34 of 40
        // gives 0.85, so the red ends at -58 + 116 * 0.85 = 40.6. maxHp must not be 0.
        const float fill = static_cast<float>(hp) / static_cast<float>(maxHp);
        // Quads are drawn in the order they are added: the dark back, the red fill, then the
        // lighter strip on top of it.
        AddRect(canvas.drawList, nullptr, {-62, -11}, {62, 11}, Rgb(0x10131a, 0.85f));
        AddRect(canvas.drawList, nullptr, {-58, -7}, {-58 + 116 * fill, 7}, Rgb(0xd8493c));
        AddRect(canvas.drawList, nullptr, {-58, -7}, {-58 + 116 * fill, -2}, Rgb(0xf07a64));
        AddLabel(canvas.drawList, std::to_string(hp) + "/" + std::to_string(maxHp), {0, -26}, 22, Rgb(0xffffff), 1.2f);
        // Without block there is no badge. With it, the disc sits against the left end of the bar,
        // from -92 to -62.
        if (block > 0) {
            AddRect(canvas.drawList, disc_, {-92, -16}, {-62, 14}, Rgb(0x6fa8dc));
            AddLabel(canvas.drawList, std::to_string(block), {-77, -1}, 18, Rgb(0xffffff), 1.2f);
        }
    }

    void BuildFigures() {
        const FigureLook knight{Rgb(0x4f6fa8), Rgb(0xe8c35a),          Rgb(0xf0c8a0), Rgb(0xd0d6e0),
                                1.0f,          PrimitiveShape::Sphere, Rgb(0xb8c0cc)};
        const FigureLook ranger{Rgb(0x4f8a4f), Rgb(0x8a5a32),        Rgb(0xe8b890), Rgb(0xb08850),
                                0.95f,         PrimitiveShape::Cone, Rgb(0x3f6e3f)};
        const FigureLook mage{Rgb(0x7a4fa8), Rgb(0xe8c35a),        Rgb(0xf3d2b0), Rgb(0x9fd0ff),
                              0.95f,         PrimitiveShape::Cone, Rgb(0x5a3a8a)};
        const FigureLook goblin{Rgb(0x8a6a3a), Rgb(0x5a3a22),          Rgb(0x7fb34f), Rgb(0xa0a0a8),
                                0.8f,          PrimitiveShape::Sphere, Rgb(0x6a4a2a)};
        const FigureLook bones{Rgb(0xd8d2c0), Rgb(0x6a6458),       Rgb(0xece6d4), Rgb(0x8f96a0),
                               0.95f,         PrimitiveShape::Box, Rgb(0x6a6458)};
        const FigureLook ogre{Rgb(0xa84f3f), Rgb(0x3a2a22),          Rgb(0x9fb36f), Rgb(0x6a5a4a),
                              1.35f,         PrimitiveShape::Sphere, Rgb(0x3a2a22)};
        // The knight's tile (1, 2) is also written into the walk tiles of BuildBoard, the ring
        // below and the "+6" of BuildEffects. Move them together.
        Object& hero = Figure("knight", 1, 2, knight, true);
        HealthBar(hero, 34, 40, 6, 1.75f);
        HealthBar(Figure("ranger", 0, 4, ranger, true), 22, 30, 0, 1.65f);
        caster_ = &Figure("mage", 2, 0, mage, true);
        HealthBar(*caster_, 18, 26, 0, 1.65f);
        const struct {
            int x, y;
            const FigureLook* look;
            int hp, max;
        } enemies[] = {{
                           6,
                           2,
                           &goblin,
                           9,
                           16,
                       },
                       {7, 4, &goblin, 16, 16},
                       {6, 0, &goblin, 12, 16},
                       {8, 1, &bones, 20, 24},
                       {8, 3, &bones, 24, 24},
                       {7, 5, &goblin, 16, 16},
                       {9, 5, &bones, 24, 24},
                       {5, 4, &goblin, 7, 16},
                       {9, 2, &ogre, 58, 70}};
        for (const auto& e : enemies) {
            Object& enemy = Figure("enemy", e.x, e.y, *e.look, false);
            // The bar's height grows with the figure: a goblin of scale 0.8 gets 1.39 and the ogre
            // of scale 1.35 gets 2.24.
            HealthBar(enemy, e.hp, e.max, 0, 1.55f * e.look->scale + 0.15f);
            // One enemy has to stand on (6, 2): otherwise target_ stays null and BuildEffects
            // would dereference it.
            if (e.x == 6 && e.y == 2) target_ = &enemy;
        }
        // The selected hero's marker: a glowing ring on its tile.
        Object& tip = Make("position tip", nullptr, TileCentre(1, 2) + glm::vec3(0, 0.02f, 0), {90, 0, 0});
        // The lift of 0.02 keeps the ring from flickering against the tile's top at height 0, and
        // the turn of 90 degrees lays the sprite flat.
        SpriteRenderer& ring = tip.AddComponent<SpriteRenderer>();
        ring.texture = ring_;
        // The band has a radius of 0.42 * 1.1 = 0.46, half of a tile's 0.92, so it runs along the
        // tile's edge.
        ring.size = {1.1f, 1.1f};
        ring.blend = BlendMode::Additive;
    }

    void BuildCards() {
        // Names, costs and kinds are read with the same index, so the three lists and `count` must
        // keep the same length of ten.
        const char* names[] = {"Strike", "Guard",  "Dash", "Fireball", "Strike",
                               "Rally",  "Cleave", "Ward", "Bolt",     "Focus"};
        const int costs[] = {1, 1, 0, 2, 1, 1, 2, 1, 2, 0};
        const int kinds[] = {0, 1, 1, 2, 0, 1, 0, 1, 2, 2};
        const int count = 10;
        // The cards lie on a circle of radius 16 far below the view, so the middle of the fan
        // reaches y = -21.5 + 16 = -5.5. The card camera's view begins at -0.4 - 7 = -7.4.
        const glm::vec2 fanCentre(0.0f, -21.5f);
        // On a screen 720 high: 720 / 14 = 51.4 pixels per world unit, times the card's scale of
        // 0.7 and the canvas unit of 0.01, gives 0.36.
        const float cardPixels = screen_.y / 14.0f * 0.7f * 0.01f;  // canvas units to pixels on the card camera
        for (int i = 0; i < count; ++i) {
            // Five degrees between cards, even on both sides of the middle: the first is at -22.5
            // and the last at 22.5.
            const float angle = (static_cast<float>(i) - (count - 1) * 0.5f) * 5.0f;
            const float radians = glm::radians(angle);
            const bool lifted = i == 6;
            // Each card is 0.1 nearer to the camera than the one before, so it overlaps its left
            // neighbour.
            glm::vec3 at(fanCentre.x + std::sin(radians) * 16.0f, fanCentre.y + std::cos(radians) * 16.0f, -0.1f * i);
            if (lifted) at.y = -4.4f;
            Object& card =
                Make("card", nullptr, at, {0.0f, 0.0f, lifted ? 0.0f : -angle}, glm::vec3(lifted ? 1.05f : 0.7f));
            // Must come before the picture and the texts, as Make copies the layer to them. Left
            // on another layer, they would be missing from the card camera.
            card.SetLayer(kBattleCardLayer);
            // The lifted card gets 6 + 10 = 16, above the last card's 9, so it covers its
            // neighbours on both sides.
            card.AddComponent<SortingGroup>().sortingOrder = i + (lifted ? 10 : 0);
            Object& art = Make("picture", &card, {0, 0, 0});
            SpriteRenderer& sprite = art.AddComponent<SpriteRenderer>();
            sprite.texture = cardArt_[static_cast<std::size_t>(kinds[i])];
            sprite.size = {2.0f, 2.8f};
            // Slightly in front of the picture, with a higher sorting order too, so the writing is
            // not hidden by it.
            Object& text = Make("texts", &card, {0, 0, -0.01f});
            WorldCanvas& canvas = text.AddComponent<WorldCanvas>();
            // At this size the 2.0 by 2.8 picture measures 200 by 280 units, and the positions
            // below count from its centre: the cost disc at (-72, -114) falls in a corner.
            canvas.unitSize = 0.01f;
            canvas.sortingOrder = 1;
            // The lifted card is drawn at 1.05 and not 0.7, which is 1.5 times the pixels.
            const float ppu = cardPixels * (lifted ? 1.5f : 1.0f);
            AddLabel(canvas.drawList, names[i], {0, 38}, 30, Rgb(0x3a2a1c), ppu);
            AddRect(canvas.drawList, disc_, {-94, -136}, {-50, -92}, Rgb(0x2a3550));
            AddLabel(canvas.drawList, std::to_string(costs[i]), {-72, -114}, 30, Rgb(0xffe9a8), ppu);
            AddLabel(canvas.drawList,
                     kinds[i] == 0   ? "Deal 6 damage."
                     : kinds[i] == 1 ? "Gain 5 block."
                                     : "Deal 9 to all.",
                     {0, 84}, 22, Rgb(0x4a3a2a), ppu, false);
            AddRect(canvas.drawList, disc_, {-8, -138}, {8, -122}, kinds[i] == 2 ? Rgb(0xc77dff) : Rgb(0x8fd0ff));
        }
    }

    void BuildEffects() {
        Object& bolt = Make("bolt", nullptr, {0, 0, 0});
        LightningBolt& lightning = bolt.AddComponent<LightningBolt>();
        // BuildFigures must have run: this reads the mage's place, and the sparks below read the
        // target's.
        lightning.startPoint = caster_->transform().position() + glm::vec3(0.35f, 0.9f, 0.0f);
        // The goblin on (6, 0) is the one hit here, not target_, which stands on (6, 2).
        lightning.endPoint = TileCentre(6, 0) + glm::vec3(0.0f, 0.7f, 0.0f);
        lightning.shape.chaos = 0.22f;
        lightning.colour = {0.55f, 0.7f, 1.0f, 1.0f};
        // A fixed seed gives the bolt the same jagged path in every run, which a screenshot
        // comparison needs.
        lightning.seed = 5;
        // Called last, once the end points, the shape and the seed are in place.
        lightning.Refresh();

        Object& hit = Make("sparks", nullptr, target_->transform().position() + glm::vec3(0, 0.7f, 0));
        sparks_ = &hit.AddComponent<ParticleEmitter>();
        // A reference, so these lines set up the emitter itself. They have to come before Play.
        ParticleSettings& s = sparks_->settings;
        s.burst = 60;
        s.lifetime = 0.7f;
        s.lifetimeJitter = 0.5f;
        s.speed = 3.5f;
        s.speedJitter = 0.6f;
        s.spread = 70.0f;
        s.gravity = {0.0f, -6.0f, 0.0f};
        s.startColour = {1.0f, 0.75f, 0.3f, 1.0f};
        // An alpha of 0 lets the sparks fade out instead of vanishing at the end of their
        // lifetime.
        s.endColour = {1.0f, 0.3f, 0.1f, 0.0f};
        s.startSize = 0.22f;
        s.endSize = 0.05f;
        sparks_->seed = 9;
        sparks_->Play();

        Object& numbers = Make("numbers", nullptr, {0, 0, 0});
        numbers_ = &numbers.AddComponent<FloatingNumbers>();
        numbers_->textSize = 64.0f;
        // The numbers agree with the bars: this goblin shows 9 of 16 after losing 7, and the "+6"
        // is the knight's block.
        numbers_->Spawn("-7", target_->transform().position() + glm::vec3(0.0f, 1.6f, 0.0f), Rgb(0xff6a50));
        numbers_->Spawn("+6", TileCentre(1, 2) + glm::vec3(0.0f, 2.0f, 0.0f), Rgb(0x8fe0ff));
    }

    void BuildHud() {
        // Things on the right are placed from canvas.x and things at the bottom from canvas.y, so
        // they keep to their edges on any aspect. The list is filled once, for the screen size
        // given to the constructor.
        const glm::vec2 canvas = canvasSize();
        // Screen pixels for one canvas unit: a screen 720 high gives 0.67.
        const float ppu = screen_.y / 1080.0f;
        const Colour gold = look_.gold;
        // Top bar: round, relics, speed and settings.
        AddRect(hud_, nullptr, {0, 0}, {canvas.x, 86}, Rgb(0x141922, 0.82f));
        AddRect(hud_, nullptr, {0, 86}, {canvas.x, 90}, Rgb(0xc9a24e, 0.9f));
        AddRect(hud_, panel_, {canvas.x * 0.5f - 150, 14}, {canvas.x * 0.5f + 150, 74}, Rgb(0xffffff));
        AddLabel(hud_, "Round 3", {canvas.x * 0.5f, 44}, 34, gold, ppu);
        for (int i = 0; i < 4; ++i) {
            // Discs 60 wide every 76 units leave gaps of 16: they start at 40, 116, 192 and 268.
            const float x = 40 + i * 76.0f;
            AddRect(hud_, disc_, {x, 14}, {x + 60, 74}, Rgb(0x2c3444));
            // Inset by 8 on each side, so the darker disc below shows as a rim. The portrait and
            // the action points are built the same way.
            AddRect(hud_, disc_, {x + 8, 22}, {x + 52, 66}, i % 2 ? Rgb(0x9fd0ff) : Rgb(0xe8c35a));
        }
        AddRect(hud_, panel_, {canvas.x - 330, 14}, {canvas.x - 130, 74}, Rgb(0xffffff));
        AddLabel(hud_, "Speed 2x", {canvas.x - 230, 44}, 28, gold, ppu);
        AddRect(hud_, disc_, {canvas.x - 108, 14}, {canvas.x - 48, 74}, Rgb(0x2c3444));
        AddLabel(hud_, "II", {canvas.x - 78, 44}, 28, gold, ppu);
        // The selected hero's portrait and action points.
        AddRect(hud_, disc_, {36, canvas.y - 250}, {176, canvas.y - 110}, Rgb(0xc9a24e));
        AddRect(hud_, disc_, {44, canvas.y - 242}, {168, canvas.y - 118}, Rgb(0x4f6fa8));
        AddLabel(hud_, "Knight", {106, canvas.y - 86}, 30, gold, ppu);
        AddRect(hud_, disc_, {190, canvas.y - 200}, {290, canvas.y - 100}, Rgb(0x2c3444));
        AddRect(hud_, disc_, {198, canvas.y - 192}, {282, canvas.y - 108}, Rgb(0xf0a640));
        AddLabel(hud_, "3/3", {240, canvas.y - 150}, 36, Rgb(0x1f1408), ppu);
        // Piles and the end of the turn.
        AddRect(hud_, panel_, {36, canvas.y - 72}, {196, canvas.y - 20}, Rgb(0xffffff));
        AddLabel(hud_, "Draw 12", {116, canvas.y - 46}, 26, Rgb(0xe6e9f0), ppu);
        AddRect(hud_, panel_, {canvas.x - 196, canvas.y - 72}, {canvas.x - 36, canvas.y - 20}, Rgb(0xffffff));
        AddLabel(hud_, "Discard 4", {canvas.x - 116, canvas.y - 46}, 26, Rgb(0xe6e9f0), ppu);
        AddRect(hud_, button_, {canvas.x - 300, canvas.y - 200}, {canvas.x - 40, canvas.y - 102}, Rgb(0xffffff));
        AddLabel(hud_, "End Turn", {canvas.x - 170, canvas.y - 151}, 38, Rgb(0x2a1a08), ppu);
    }

    World& world_;
    glm::vec2 screen_;
    BattleLook look_;
    MaterialRef white_, glow_;
    ImageRef disc_, ring_, panel_, button_;
    std::vector<ImageRef> cardArt_;
    // This and the pointers below do not own what they point to: the world holds the objects, and
    // destroying one there would leave its pointer dangling.
    Camera* sceneCamera_ = nullptr;
    Object* caster_ = nullptr;
    Object* target_ = nullptr;
    ParticleEmitter* sparks_ = nullptr;
    FloatingNumbers* numbers_ = nullptr;
    DrawList hud_;
};

}  // namespace engine::testing
