/*
 * Registers a bundle's materials with the world's material library, then, if the bundle asks for
 * it, overwrites the ambient light and fog in the shared render settings.
 */
#include "data/PaletteData.h"

#include <memory>

#include "engine/render/renderers.h"
#include "engine/render/scene_collector.h"
#include "engine/world/world.h"

void PaletteData::ApplyTo(engine::World& world) const {
    auto& library = world.Service<engine::MaterialLibrary>();
    for (const auto& conf : materials) {
        auto material = std::make_shared<engine::Material>();
        material->name = conf.name;
        material->colour = glm::vec4(conf.colour, conf.alpha);
        material->blend = conf.blend;
        material->lit = conf.lit;
        material->castShadows = conf.castShadows;
        material->receiveShadows = conf.receiveShadows;
        material->emission = conf.emission;
        library.Define(conf.name, std::move(material));
    }
    // The materials are already defined by now, so a bundle without an atmosphere still brings its
    // paints.
    if (!atmosphere.enabled) return;
    auto& settings = world.Service<engine::RenderSettings>();
    settings.ambient = atmosphere.ambient;
    // Copied even when false, so an enabled atmosphere without fog turns off the fog of an earlier
    // one.
    settings.fog.enabled = atmosphere.fog;
    settings.fog.colour = atmosphere.fogColour;
    settings.fog.start = atmosphere.fogStart;
    settings.fog.end = atmosphere.fogEnd;
}
