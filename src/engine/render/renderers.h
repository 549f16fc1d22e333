#pragma once
// The components that put things on screen: the light, meshes, sprites with sorting groups, particles, lines,
// the lightning bolt, world-space canvases (text, health bars, billboards) and floating numbers. Each adds
// itself to the world's render registry while enabled; the collector reads them once a frame.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/assets/asset_catalog.h"
#include "engine/core/ordered_map.h"
#include "engine/render/bolt.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particles.h"
#include "engine/render/render_scene.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine {

class ComponentRegistry;
class Object;

// One line of plain text centred on a canvas point, laid out with the interface's fonts (nothing without fonts);
// `pixelsPerUnit` is how many window pixels a canvas unit covers where it is seen, so glyphs rasterise crisply.
void AppendCentredText(DrawList& out, const std::string& text, glm::vec2 centre, float size, glm::vec4 colour,
                       float pixelsPerUnit, bool bold = true);

// The templates' names for the render components ("Camera", "MeshRenderer", "SpriteRenderer"...).
void RegisterRenderComponents(ComponentRegistry& registry);

// Shared materials of a world by name (a level's tile looks, a team's paint), so that templates can name them
// and everything drawn with one material batches together.
class MaterialLibrary {
public:
    void Define(const std::string& name, MaterialRef material) { materials_[name] = std::move(material); }
    // Null, and one logged error per name, when no material of that name is defined.
    MaterialRef Find(const std::string& name);

private:
    OrderedMap<std::string, MaterialRef> materials_;
    OrderedMap<std::string, bool> reported_;
};

// The scene's one directional light; it shines along its object's forward axis.
class Light : public ComponentBase<Light> {
public:
    glm::vec3 colour{1.0f, 0.95f, 0.85f};
    float intensity = 1.0f;
    float shadowStrength = 0.75f;
    BOOST_DESCRIBE_CLASS(Light, (), (colour, intensity, shadowStrength), (), ())

    void OnEnable() override;
    void OnDisable() override;
};

// A mesh and its material. Templates give a primitive and a material name instead; they are looked up when the
// renderer is enabled, if no mesh or material was set in code.
class MeshRenderer : public ComponentBase<MeshRenderer> {
public:
    MeshRef mesh;
    MaterialRef material;
    glm::vec4 colour{1.0f};  // multiplies the material's colour, per object
    PrimitiveSpec primitive{.shape = PrimitiveShape::None};
    std::string materialName;
    BOOST_DESCRIBE_CLASS(MeshRenderer, (), (colour, primitive, materialName), (), ())

    MeshRenderer() = default;
    MeshRenderer(MeshRef mesh, MaterialRef material, glm::vec4 colour = glm::vec4(1.0f))
        : mesh(std::move(mesh)), material(std::move(material)), colour(colour) {}

    void OnEnable() override;
    void OnDisable() override;
};

// Draws everything below its object as one unit in the order of see-through things: the group's order first,
// then each member's own order inside it.
class SortingGroup : public ComponentBase<SortingGroup> {
public:
    int sortingOrder = 0;
    BOOST_DESCRIBE_CLASS(SortingGroup, (), (sortingOrder), (), ())

    // The key of a see-through thing on `object`, its own order given.
    static SortKey KeyFor(const Object& object, int ownOrder);
};

class SpriteRenderer : public ComponentBase<SpriteRenderer> {
public:
    ImageRef texture;                          // empty: plain colour
    PictureRef picture;                        // the texture by name, for templates
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u, v, width, height; v runs down the picture
    glm::vec2 size{1.0f};                      // world units before the object's scale
    glm::vec2 pivot{0.5f};
    glm::vec4 colour{1.0f};
    BlendMode blend = BlendMode::Alpha;
    int sortingOrder = 0;
    BOOST_DESCRIBE_CLASS(SpriteRenderer, (), (picture, uvRect, size, pivot, colour, blend, sortingOrder), (), ())

    void OnEnable() override;
    void OnDisable() override;
};

// Interface geometry on a plane in the world: card texts, health bars, labels. Whoever owns the content fills
// `drawList` in canvas units; a billboard turns to face each camera.
class WorldCanvas : public ComponentBase<WorldCanvas> {
public:
    DrawList drawList;
    float unitSize = 0.01f;  // world units per canvas unit
    glm::vec2 pivot{0.0f};   // canvas point at the object's origin
    bool billboard = false;
    glm::vec4 tint{1.0f};
    int sortingOrder = 0;
    BOOST_DESCRIBE_CLASS(WorldCanvas, (), (unitSize, pivot, billboard, tint, sortingOrder), (), ())

    void OnEnable() override;
    void OnDisable() override;
};

// A strip through points, turned to face the camera, with a scrollable texture.
class LineRenderer : public ComponentBase<LineRenderer> {
public:
    std::vector<glm::vec3> positions;
    bool useWorldSpace = true;  // false: positions are local to the object
    float width = 0.1f;
    glm::vec4 colour{1.0f};
    ImageRef texture;
    PictureRef picture;
    glm::vec2 textureOffset{0.0f};  // u offset is used; the v offset is kept for content that sets it
    float textureRepeat = 1.0f;
    BlendMode blend = BlendMode::Alpha;
    int sortingOrder = 0;
    BOOST_DESCRIBE_CLASS(LineRenderer, (),
                         (positions, useWorldSpace, width, colour, picture, textureOffset, textureRepeat, blend,
                          sortingOrder),
                         (), ())

    void SetPositionCount(int count);
    int positionCount() const { return static_cast<int>(positions.size()); }
    // Ignored for an index outside the points.
    void SetPosition(int index, glm::vec3 position);
    std::vector<glm::vec3> WorldPositions() const;

    void OnEnable() override;
    void OnDisable() override;
};

// A jagged, flickering bolt between two objects, or two fixed points where no object is set.
class LightningBolt : public ComponentBase<LightningBolt> {
public:
    Handle<Object> source;
    Handle<Object> destination;
    glm::vec3 startPoint{0.0f};
    glm::vec3 endPoint{0.0f};
    BoltShape shape;
    float refreshInterval = 0.05f;  // seconds between new zigzags
    float width = 0.08f;
    glm::vec4 colour{0.75f, 0.85f, 1.0f, 1.0f};
    std::uint32_t seed = 1;
    int sortingOrder = 0;
    BOOST_DESCRIBE_CLASS(LightningBolt, (),
                         (source, destination, startPoint, endPoint, shape, refreshInterval, width, colour, seed,
                          sortingOrder),
                         (), ())

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<glm::vec3>& Path() const { return path_; }
    // Works the zigzag out again from the current ends.
    void Refresh();

private:
    std::vector<glm::vec3> path_;
    float sinceRefresh_ = 0.0f;
    std::uint32_t generation_ = 0;
};

class ParticleEmitter : public ComponentBase<ParticleEmitter> {
public:
    ParticleSettings settings;
    std::uint32_t seed = 1;
    bool playOnEnable = true;
    ImageRef texture;  // empty: a soft disc
    PictureRef picture;
    BlendMode blend = BlendMode::Additive;
    int sortingOrder = 0;
    BOOST_DESCRIBE_CLASS(ParticleEmitter, (), (settings, seed, playOnEnable, picture, blend, sortingOrder), (), ())

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Play();
    void Stop() { simulation_.Stop(); }
    bool IsAlive() const { return simulation_.Alive(); }
    const ParticleSimulation& simulation() const { return simulation_; }

private:
    ParticleSimulation simulation_;
};

// Numbers that rise and fade above the battle (damage, healing, block). The canvas's text layout draws them.
class FloatingNumbers : public ComponentBase<FloatingNumbers> {
public:
    float lifetime = 1.0f;   // seconds
    float rise = 1.2f;       // world units over a life
    float textSize = 56.0f;  // canvas units
    float unitSize = 0.01f;
    int sortingOrder = 100;
    // A dark rim around each text, in canvas units, so that it reads over bright and busy ground alike; 0 for none.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColour{0.05f, 0.05f, 0.08f, 0.9f};
    BOOST_DESCRIBE_CLASS(FloatingNumbers, (),
                         (lifetime, rise, textSize, unitSize, sortingOrder, outlineWidth, outlineColour), (), ())

    // Texts over one spot (a blow and the block it broke, a buff and its number) share a column: each new text
    // starts at the lowest height at or above its point that keeps it this share of a line clear of every text
    // still in the column, on the screen of the camera that shows them. All texts rise at one steady speed, so a
    // text placed clear stays clear for its life.
    static constexpr float StackMargin = 0.12f;

    struct Entry {
        std::string text;
        glm::vec3 position;  // where it starts, raised clear of the column
        glm::vec4 colour;
        float age = 0.0f;
        DrawList drawList;
        glm::vec3 anchor{0.0f};  // where it was asked for
        float height = 0.0f;     // world units, rim included
    };

    // Draws a text into a draw list, centred on the canvas origin. The default lays it out with the
    // interface's fonts; tests may set their own.
    using TextPainter = std::function<void(DrawList& out, const std::string& text, glm::vec4 colour, float size)>;
    static void SetTextPainter(TextPainter painter);

    void Spawn(std::string text, glm::vec3 worldPosition, glm::vec4 colour);
    // A text shaded from `top` at its upper edge to `bottom` at its lower edge, over its outline.
    void Spawn(std::string text, glm::vec3 worldPosition, glm::vec4 top, glm::vec4 bottom);
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<Entry>& Entries() const { return entries_; }
    // Where an entry is drawn now and how opaque: it rises steadily, and fades over its last half.
    glm::vec3 PositionOf(const Entry& entry) const;
    float OpacityOf(const Entry& entry) const;

private:
    // The height above `anchor` at which a new text of that height starts clear of the column there, as the
    // camera that shows the texts sees them.
    float ClearStart(glm::vec3 anchor, float height) const;
    // How much of a rise the camera with the lowest depth among those that show these texts sees on its screen:
    // the up of its view along the world's up, at least `kLeastSlant`; 1 with no such camera.
    float ViewSlant() const;
    static constexpr float kLeastSlant = 0.25f;

    std::vector<Entry> entries_;
};

}  // namespace engine
