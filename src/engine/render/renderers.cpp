/*
 * Connects the render components to their world's RenderRegistry and does the per-frame work of
 * those that change over time. A component adds itself to its registry list in OnEnable and takes
 * itself out in OnDisable, so the lists hold raw pointers to enabled components. Textures, meshes
 * and materials given by name are resolved on enabling, and only where code has not set one
 * already. Bolts, emitters and floating numbers advance in Update by Time::deltaTime(). Floating
 * numbers build their geometry once in Spawn; afterwards only an entry's age changes, and its
 * position and opacity are worked out from that.
 */
#include "engine/render/renderers.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/assets/component_registry.h"
#include "engine/canvas/font_library.h"
#include "engine/canvas/text_layout.h"
#include "engine/canvas/text_mesh.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/scene_collector.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace engine {

namespace {

// Text of floating numbers is rasterised a little finer than canvas units, since it is seen up close.
constexpr float kFloatingTextPixelsPerUnit = 1.5f;

// Goes through the component's object to its world, so the component must already belong to one;
// each world's components register with that world's own registry.
RenderRegistry& RegistryOf(const Component& component) {
    return component.gameObject().world().Service<RenderRegistry>();
}

void DefaultPainter(DrawList& out, const std::string& text, glm::vec4 colour, float size) {
    AppendCentredText(out, text, glm::vec2(0.0f), size, colour, kFloatingTextPixelsPerUnit);
}

// One painter shared by every FloatingNumbers in the program, created on first use. It is returned
// by reference so that SetTextPainter can replace it in place.
FloatingNumbers::TextPainter& Painter() {
    static FloatingNumbers::TextPainter painter = DefaultPainter;
    return painter;
}

}  // namespace

void AppendCentredText(DrawList& out, const std::string& text, glm::vec2 centre, float size, glm::vec4 colour,
                       float pixelsPerUnit, bool bold) {
    FontLibrary& fonts = FontLibrary::Shared();
    // Without fonts `out` is left untouched, which Spawn relies on when it falls back to a height
    // of one line.
    if (!fonts.HasFonts()) return;
    TextSettings settings;
    settings.size = size;
    settings.bold = bold;
    settings.wrap = false;
    settings.markup = false;
    settings.align = TextAlign::Centre;
    // With wrapping off, the huge width is only a bound that a line will not reach. The measured
    // extent then serves as the layout box, so the box fits the text closely.
    const glm::vec2 extent = MeasureText(text, settings, 1e6f, fonts);
    const TextLayout layout = LayoutText(text, settings, extent, fonts);
    TextDrawParams params;
    params.toCanvas = Affine2D(1.0f);
    // The layout starts at its top left corner, so it is moved back by half its extent: a text of
    // 80 by 20 centred on (0, 0) starts at (-40, -10).
    params.toCanvas[2] = glm::vec3(centre - extent * 0.5f, 1.0f);
    params.pixelsPerUnit = pixelsPerUnit;
    params.colour = colour;
    AppendTextMesh(out, layout, params, fonts);
}

void Light::OnEnable() {
    RenderRegistry::Add(RegistryOf(*this).lights, this);
}
void Light::OnDisable() {
    RenderRegistry::Remove(RegistryOf(*this).lights, this);
}

void MeshRenderer::OnEnable() {
    // A mesh set in code wins over the primitive. The result stays in `mesh`, so enabling again
    // does not look it up again, and a later change to `primitive` has no effect while a mesh is
    // set.
    if (!mesh && primitive.shape != PrimitiveShape::None) mesh = SharedPrimitive(primitive);
    // A name that is not found leaves the material null, so the next enabling tries again.
    if (!material && !materialName.empty())
        material = gameObject().world().Service<MaterialLibrary>().Find(materialName);
    RenderRegistry::Add(RegistryOf(*this).meshes, this);
}
void MeshRenderer::OnDisable() {
    RenderRegistry::Remove(RegistryOf(*this).meshes, this);
}

SortKey SortingGroup::KeyFor(const Object& object, int ownOrder) {
    const SortingGroup* group = object.GetComponentInParent<SortingGroup>();
    // A disabled group counts as no group at all. Own order 2 gives {2, 0, 0} here, while inside
    // an enabled group of order 5 it gives {5, 2, the group's id}.
    if (group == nullptr || !group->enabled()) return {ownOrder, 0, 0};
    return {group->sortingOrder, ownOrder, static_cast<std::uint32_t>(group->GetInstanceID())};
}

void SpriteRenderer::OnEnable() {
    if (!texture && !picture.empty()) texture = picture.Get();
    RenderRegistry::Add(RegistryOf(*this).sprites, this);
}
void SpriteRenderer::OnDisable() {
    RenderRegistry::Remove(RegistryOf(*this).sprites, this);
}

void WorldCanvas::OnEnable() {
    RenderRegistry::Add(RegistryOf(*this).canvases, this);
}
void WorldCanvas::OnDisable() {
    RenderRegistry::Remove(RegistryOf(*this).canvases, this);
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line. Growing keeps the existing points and shrinking drops
    // those at the end.
    positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = position;
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    std::vector<glm::vec3> world;
    world.reserve(positions.size());
    for (const auto& p : positions)
        world.push_back(transform().TransformPoint(p));
    return world;
}

void LineRenderer::OnEnable() {
    if (!texture && !picture.empty()) texture = picture.Get();
    RenderRegistry::Add(RegistryOf(*this).lines, this);
}
void LineRenderer::OnDisable() {
    RenderRegistry::Remove(RegistryOf(*this).lines, this);
}

void LightningBolt::Refresh() {
    // The ends follow live objects and stay where they were last seen once an object is gone.
    if (source) startPoint = source->transform().position();
    if (destination) endPoint = destination->transform().position();
    // Each refresh uses the next seed, so the zigzag changes every time yet the same start seed
    // repeats the same sequence: seed 1 gives 1, 2, 3 and so on.
    path_ = BoltPath(startPoint, endPoint, shape, seed + generation_++);
    sinceRefresh_ = 0.0f;
}

void LightningBolt::Update() {
    sinceRefresh_ += Time::deltaTime();
    // At most one refresh happens per update, and the time left over is dropped. With an interval
    // of 0.05 and frames of 0.016 seconds, the fourth update (0.064) refreshes. Moving ends are
    // followed only at these moments.
    if (path_.empty() || sinceRefresh_ >= refreshInterval) Refresh();
}

void LightningBolt::OnEnable() {
    RenderRegistry::Add(RegistryOf(*this).bolts, this);
    // Gives the bolt a path from its current ends at once, before its first Update.
    Refresh();
}
void LightningBolt::OnDisable() {
    RenderRegistry::Remove(RegistryOf(*this).bolts, this);
}

void ParticleEmitter::OnEnable() {
    if (!texture && !picture.empty()) texture = picture.Get();
    RenderRegistry::Add(RegistryOf(*this).particles, this);
    // A fresh simulation from the settings and seed, so enabling again starts over instead of
    // resuming. It must come before Play, which acts on this simulation.
    simulation_ = ParticleSimulation(settings, seed);
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    RenderRegistry::Remove(RegistryOf(*this).particles, this);
    simulation_.Clear();
}

void ParticleEmitter::Play() {
    // Settings are handed over again here, so edits made since enabling take effect with the next
    // Play.
    simulation_.SetSettings(settings);
    simulation_.Play(transform().position());
}

void ParticleEmitter::Update() {
    simulation_.Step(Time::deltaTime(), transform().position());
}

void FloatingNumbers::SetTextPainter(TextPainter painter) {
    // An empty function brings the default back, so the stored painter can always be called.
    Painter() = painter ? std::move(painter) : DefaultPainter;
}

void FloatingNumbers::Spawn(std::string text, glm::vec3 worldPosition, glm::vec4 colour) {
    Spawn(std::move(text), worldPosition, colour, colour);
}

void FloatingNumbers::Spawn(std::string text, glm::vec3 worldPosition, glm::vec4 top, glm::vec4 bottom) {
    Entry entry;
    entry.text = std::move(text);
    entry.anchor = worldPosition;
    entry.colour = top;
    DrawList& list = entry.drawList;
    // The outline is painted once into a list of its own, then copied eight times, each copy
    // shifted by the outline width. It goes in first so that the text lies over it.
    if (outlineWidth > 0.0f && outlineColour.a > 0.0f) {
        DrawList shape;
        Painter()(shape, entry.text, outlineColour, textSize);
        // The shape at eight points round the text, under it.
        constexpr float kDiagonal = 0.7071f;
        // All directions have length one, so the rim is equally wide all round: a width of 2
        // shifts a diagonal copy by about 1.41 along each axis.
        const glm::vec2 around[] = {{1, 0},
                                    {-1, 0},
                                    {0, 1},
                                    {0, -1},
                                    {kDiagonal, kDiagonal},
                                    {-kDiagonal, kDiagonal},
                                    {kDiagonal, -kDiagonal},
                                    {-kDiagonal, -kDiagonal}};
        for (const glm::vec2 direction : around) {
            for (UiBatch batch : shape.batches) {
                for (UiVertex& vertex : batch.vertices)
                    vertex.position += direction * outlineWidth;
                list.batches.push_back(std::move(batch));
            }
        }
    }
    // The text may join the outline's last batch: its own vertices follow these counts.
    std::vector<std::size_t> under;
    // Remembers how many vertices each outline batch holds. If the last one holds 24 and the
    // painter appends to it, the text's vertices there start at index 24; batches added after it
    // belong to the text from index 0.
    under.reserve(list.batches.size());
    for (const UiBatch& batch : list.batches)
        under.push_back(batch.vertices.size());
    Painter()(list, entry.text, top, textSize);
    const auto forText = [&](auto&& visit) {
        for (std::size_t b = 0; b < list.batches.size(); ++b) {
            auto& vertices = list.batches[b].vertices;
            for (std::size_t v = b < under.size() ? under[b] : 0; v < vertices.size(); ++v)
                visit(vertices[v]);
        }
    };
    // Canvas y points down: the smallest y is the text's upper edge.
    float upper = 0.0f;
    float lower = 0.0f;
    bool any = false;
    forText([&](const UiVertex& vertex) {
        upper = any ? std::min(upper, vertex.position.y) : vertex.position.y;
        lower = any ? std::max(lower, vertex.position.y) : vertex.position.y;
        any = true;
    });
    const float span = lower - upper;
    forText([&](UiVertex& vertex) {
        // Runs from 0 at the upper edge to 1 at the lower: with edges at -20 and 20, a vertex at y
        // = 0 gets 0.5, halfway between the colours. A text without height takes `top` throughout.
        const float t = span > 0.0f ? (vertex.position.y - upper) / span : 0.0f;
        vertex.colour = top + (bottom - top) * t;
    });
    // The rim reaches past the text; with nothing drawn (no fonts) a text counts as one line.
    entry.height = (any ? span + 2.0f * std::max(outlineWidth, 0.0f) : textSize) * unitSize;
    // Worked out before the entry joins `entries_`, so that the new text is not compared with
    // itself.
    entry.position = worldPosition + glm::vec3(0.0f, ClearStart(worldPosition, entry.height), 0.0f);
    entries_.push_back(std::move(entry));
}

float FloatingNumbers::ViewSlant() const {
    const std::vector<Camera*>& cameras = RegistryOf(*this).cameras;
    const Camera* view = nullptr;
    for (const Camera* camera : cameras) {
        // The strict comparison keeps the first camera in the registry when several share the
        // lowest depth.
        if (camera->SeesLayer(gameObject().layer()) && (!view || camera->depth < view->depth)) view = camera;
    }
    if (!view) return 1.0f;
    // A camera tilted 60 degrees down gives 0.5. One looking straight down would give 0, and the
    // lower limit keeps ClearStart's division by the slant finite.
    return std::clamp(glm::dot(view->transform().up(), glm::vec3(0.0f, 1.0f, 0.0f)), kLeastSlant, 1.0f);
}

float FloatingNumbers::ClearStart(glm::vec3 anchor, float height) const {
    const float line = textSize * unitSize;
    const float margin = line * StackMargin;
    // Texts face the camera; a camera that looks down sees a rise between two points shortened by its slant.
    const float slant = ViewSlant();
    // Texts whose points lie within half a line across, whatever their heights, share the column.
    const auto inColumn = [&](const Entry& other) {
        return glm::distance(glm::vec2(other.anchor.x, other.anchor.z), glm::vec2(anchor.x, anchor.z)) < line * 0.5f;
    };
    const auto clearOf = [&](float start) {
        return std::none_of(entries_.begin(), entries_.end(), [&](const Entry& other) {
            if (!inColumn(other)) return false;
            const float apart = std::abs(anchor.y + start - PositionOf(other).y) * slant;
            // Heights are measured between centres, hence half of each text plus the margin. With
            // default sizes and no outline, two one-line texts of 0.56 need 0.56 + 0.0672 = 0.6272
            // units.
            return apart < (height + other.height) * 0.5f + margin;
        });
    };
    // The lowest clear start is the point itself or just above one of the texts there.
    std::vector<float> starts{0.0f};
    for (const Entry& other : entries_) {
        if (!inColumn(other)) continue;
        // Solves the test in `clearOf` for the start just above this text. Dividing by the slant
        // widens the gap in the world: at 0.5, a needed 0.6272 becomes 1.2544.
        const float above = PositionOf(other).y + ((height + other.height) * 0.5f + margin) / slant - anchor.y;
        if (above > 0.0f) starts.push_back(above);
    }
    // Ascending order makes the first clear candidate the lowest one.
    std::sort(starts.begin(), starts.end());
    const auto found = std::find_if(starts.begin(), starts.end(), clearOf);
    // The highest candidate lies above every text in the column, so it is the answer when rounding
    // makes the exact touching distance fail the test. The list is never empty, since it begins
    // with 0.
    return found != starts.end() ? *found : starts.back();
}

void FloatingNumbers::Update() {
    const float delta = Time::deltaTime();
    for (auto& entry : entries_)
        entry.age += delta;
    // Removal keeps the others in spawn order. With a lifetime of zero or less, a text goes at the
    // next update.
    std::erase_if(entries_, [this](const Entry& e) { return e.age >= lifetime; });
}

glm::vec3 FloatingNumbers::PositionOf(const Entry& entry) const {
    // A lifetime of zero counts as fully lived, which avoids dividing by zero. With the defaults,
    // a text aged 0.5 seconds has risen 0.6 units.
    const float t = lifetime > 0.0f ? std::clamp(entry.age / lifetime, 0.0f, 1.0f) : 1.0f;
    // One speed for every text: an eased rise would let a new text catch up with the slowing one above it.
    return entry.position + glm::vec3(0.0f, rise * t, 0.0f);
}

float FloatingNumbers::OpacityOf(const Entry& entry) const {
    const float t = lifetime > 0.0f ? std::clamp(entry.age / lifetime, 0.0f, 1.0f) : 1.0f;
    // Fully opaque up to half its life, then falling in a straight line to 0: at three quarters
    // the opacity is 0.5.
    return t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
}

void FloatingNumbers::OnEnable() {
    RenderRegistry::Add(RegistryOf(*this).floatingNumbers, this);
}
void FloatingNumbers::OnDisable() {
    // The entries stay in place while disabled; only Update removes them.
    RenderRegistry::Remove(RegistryOf(*this).floatingNumbers, this);
}

MaterialRef MaterialLibrary::Find(const std::string& name) {
    if (auto found = materials_.find(name); found != materials_.end()) return found->second;
    // Only the report is remembered, not the failure: a material defined later under this name is
    // found from then on.
    if (reported_.find(name) == reported_.end()) {
        reported_[name] = true;
        Log::Error("Cannot find material [{0}]", name);
    }
    return nullptr;
}

// Templates refer to components by these strings, so changing one breaks the templates that use
// it, whatever the class is called.
void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<Light>("Light");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<SortingGroup>("SortingGroup");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<WorldCanvas>("WorldCanvas");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<LightningBolt>("LightningBolt");
    registry.Register<ParticleEmitter>("ParticleEmitter");
    registry.Register<FloatingNumbers>("FloatingNumbers");
}

}  // namespace engine
