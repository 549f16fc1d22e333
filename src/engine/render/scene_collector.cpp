/*
 * Turns the enabled render components of a world into plain records for one frame.
 * CollectRenderScene empties the scene, then walks the lists of the world's RenderRegistry and
 * appends records in registry order; the helpers cover the light, the see-through kinds and the
 * interface's world-space canvases. Nothing is sorted here: the see-through records carry a sort
 * key and a layer bit instead. Canvas records point at draw lists that live outside the scene, so
 * those lists must stay alive and in place while the scene is in use.
 */
#include "engine/render/scene_collector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/renderers.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace engine {

namespace {

std::uint32_t LayerOf(const Component& c) {
    return LayerBit(c.gameObject().layer());
}

// Only the first light in the registry counts. Components are appended as they are enabled, so
// that is the one enabled longest; disabling it hands the role to the next in the list.
void CollectLight(World& world, const RenderRegistry& registry, RenderScene& scene) {
    const RenderSettings& settings = world.Service<RenderSettings>();
    scene.fog = settings.fog;
    scene.light = LightRecord{};
    scene.light.ambient = settings.ambient;
    if (registry.lights.empty()) {
        // Fog and ambient are already set, so a world without lights still gets both. The zeros
        // are written out so the result doesn't lean on the defaults of LightRecord.
        scene.light.shadowStrength = 0.0f;
        scene.light.intensity = 0.0f;
        return;
    }
    const Light& light = *registry.lights.front();
    scene.light.direction = light.transform().forward();
    scene.light.colour = light.colour;
    scene.light.intensity = light.intensity;
    scene.light.shadowStrength = light.shadowStrength;
}

void CollectSeeThrough(const RenderRegistry& registry, RenderScene& scene) {
    for (const SpriteRenderer* s : registry.sprites) {
        SpriteRecord record;
        record.texture = s->texture;
        record.uvRect = s->uvRect;
        record.model = s->transform().localToWorldMatrix();
        record.size = s->size;
        record.pivot = s->pivot;
        record.colour = s->colour;
        record.blend = s->blend;
        record.sort = SortingGroup::KeyFor(s->gameObject(), s->sortingOrder);
        record.layerBit = LayerOf(*s);
        scene.sprites.push_back(std::move(record));
    }
    for (const ParticleEmitter* p : registry.particles) {
        // An emitter with no live particles adds no batch, so each batch collected here comes from
        // a non-empty simulation.
        if (p->simulation().Particles().empty()) continue;
        ParticleBatchRecord record;
        p->simulation().Fill(record.particles);
        record.texture = p->texture;
        record.blend = p->blend;
        record.sort = SortingGroup::KeyFor(p->gameObject(), p->sortingOrder);
        record.layerBit = LayerOf(*p);
        scene.particles.push_back(std::move(record));
    }
    for (const LineRenderer* l : registry.lines) {
        LineRecord record;
        record.points = l->WorldPositions();
        record.width = l->width;
        record.colour = l->colour;
        record.texture = l->texture;
        record.textureOffset = l->textureOffset.x;
        record.textureRepeat = l->textureRepeat;
        record.blend = l->blend;
        record.sort = SortingGroup::KeyFor(l->gameObject(), l->sortingOrder);
        record.layerBit = LayerOf(*l);
        scene.lines.push_back(std::move(record));
    }
    for (const LightningBolt* b : registry.bolts) {
        // A bright core over a wide soft glow.
        LineRecord glow;
        glow.points = b->Path();
        // With a width of 0.1 and an alpha of 1, the glow is 0.4 wide with an alpha of 0.35, and
        // the core keeps the 0.1.
        glow.width = b->width * 4.0f;
        glow.colour = glm::vec4(glm::vec3(b->colour), b->colour.a * 0.35f);
        glow.blend = BlendMode::Additive;
        glow.sort = SortingGroup::KeyFor(b->gameObject(), b->sortingOrder);
        glow.layerBit = LayerOf(*b);
        // The core takes over the path, blend, sort key and layer, so this copy has to come before
        // the glow is moved into the scene.
        LineRecord core = glow;
        core.width = b->width;
        // Moves each channel 60% of the way to one, alpha included: a red of 0.2 becomes 0.2 * 0.4
        // + 0.6 = 0.68, and an alpha of 0.5 becomes 0.8.
        core.colour = glm::mix(b->colour, glm::vec4(1.0f), 0.6f);
        // Both lines have the same sort key, so their place in the list is all that puts the glow
        // ahead of the core.
        scene.lines.push_back(std::move(glow));
        scene.lines.push_back(std::move(core));
    }
    for (const WorldCanvas* c : registry.canvases) {
        CanvasRecord record;
        // A pointer, not a copy: the component keeps ownership of its draw list.
        record.drawList = &c->drawList;
        record.model = c->transform().localToWorldMatrix();
        record.unitSize = c->unitSize;
        record.pivot = c->pivot;
        record.billboard = c->billboard;
        record.tint = c->tint;
        record.sort = SortingGroup::KeyFor(c->gameObject(), c->sortingOrder);
        record.layerBit = LayerOf(*c);
        scene.canvases.push_back(record);
    }
    for (const FloatingNumbers* f : registry.floatingNumbers) {
        for (const auto& entry : f->Entries()) {
            CanvasRecord record;
            record.drawList = &entry.drawList;
            // Translation only, so the rotation and scale of the owning object don't reach the
            // numbers. Each entry becomes a canvas of its own, at its own position.
            record.model = glm::translate(glm::mat4(1.0f), f->PositionOf(entry));
            record.unitSize = f->unitSize;
            record.billboard = true;
            record.overScene = true;
            record.keepInView = true;
            // White leaves the entry's colours alone; fading works through alpha only.
            record.tint = glm::vec4(1.0f, 1.0f, 1.0f, f->OpacityOf(entry));
            record.sort = SortingGroup::KeyFor(f->gameObject(), f->sortingOrder);
            record.layerBit = LayerOf(*f);
            scene.canvases.push_back(record);
        }
    }
}

// The interface's world-space canvases (of the current world), with the draw lists its canvas system last built.
void CollectInterfaceCanvases(RenderScene& scene) {
    for (const ui::Canvas* canvas : ui::CanvasSystem::Current().canvases()) {
        // Canvases in other render modes are not part of the world's scene, and inactive or
        // disabled ones are skipped here because this list is not the render registry.
        if (canvas->renderMode != ui::RenderMode::WorldSpace || !canvas->isActiveAndEnabled()) continue;
        const auto* rect = canvas->gameObject().GetComponent<ui::RectTransform>();
        CanvasRecord record;
        record.drawList = &canvas->drawList();
        record.model = canvas->transform().localToWorldMatrix();
        record.unitSize = canvas->worldUnitsPerCanvasUnit;
        // The rect's pivot is a fraction of the size while the record wants canvas units: a 200 by
        // 100 canvas with a pivot of (0.5, 0.5) gives (100, 50). Without a RectTransform the
        // centre is used.
        record.pivot = canvas->size() * (rect != nullptr ? rect->pivot() : glm::vec2(0.5f));
        record.billboard = canvas->billboard;
        record.sort = SortingGroup::KeyFor(canvas->gameObject(), canvas->sortOrder);
        record.layerBit = LayerOf(*canvas);
        scene.canvases.push_back(record);
    }
}

}  // namespace

RenderRegistry* RenderRegistry::Current() {
    World* world = World::Current();
    return world != nullptr ? &world->Service<RenderRegistry>() : nullptr;
}

void CollectRenderScene(World& world, RenderScene& scene) {
    // Saved around Clear() so that the caller's overlay survives whatever Clear() resets.
    const DrawList* overlay = scene.overlay;
    const glm::vec2 overlaySize = scene.overlaySize;
    scene.Clear();
    scene.overlay = overlay;
    scene.overlaySize = overlaySize;
    const RenderRegistry& registry = world.Service<RenderRegistry>();
    for (const Camera* camera : registry.cameras)
        scene.cameras.push_back(camera->Record());
    CollectLight(world, registry, scene);
    // An upper bound, since renderers without a mesh are skipped below; it spares the list from
    // growing during the loop.
    scene.meshes.reserve(registry.meshes.size());
    for (const MeshRenderer* m : registry.meshes) {
        if (!m->mesh) continue;
        scene.meshes.push_back({m->mesh, m->material, m->transform().localToWorldMatrix(), m->colour, LayerOf(*m)});
    }
    CollectSeeThrough(registry, scene);
    CollectInterfaceCanvases(scene);
    world.Service<DebugLines>().Collect(world.clock().time(), scene.debugLines);
}

}  // namespace engine
