#pragma once
// What a bundle brings for drawing: named materials (the figures' paints in "gameassets", a level's tiles and
// scenery in its scene bundle) and, for a level, the light of its air: ambient colour and fog. Applied to the
// world when the bundle is loaded, so that templates name the materials.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/material.h"

namespace engine {
class World;
}

struct MaterialConf {
    std::string name;
    glm::vec3 colour{1.0f};
    float alpha = 1.0f;
    engine::BlendMode blend = engine::BlendMode::Opaque;
    bool lit = true;
    bool castShadows = true;
    bool receiveShadows = true;
    float emission = 0.0f;
    friend bool operator==(const MaterialConf&, const MaterialConf&) = default;
};
BOOST_DESCRIBE_STRUCT(MaterialConf, (), (name, colour, alpha, blend, lit, castShadows, receiveShadows, emission))

struct AtmosphereConf {
    bool enabled = false;  // off: the world's light is left as it is
    glm::vec3 ambient{0.35f, 0.38f, 0.45f};
    bool fog = false;
    glm::vec3 fogColour{0.1f, 0.12f, 0.16f};
    float fogStart = 20.0f;
    float fogEnd = 60.0f;
    friend bool operator==(const AtmosphereConf&, const AtmosphereConf&) = default;
};
BOOST_DESCRIBE_STRUCT(AtmosphereConf, (), (enabled, ambient, fog, fogColour, fogStart, fogEnd))

struct PaletteData {
    std::vector<MaterialConf> materials;
    AtmosphereConf atmosphere;

    // Defines every material in the world's library (replacing any of the same name) and sets its air.
    void ApplyTo(engine::World& world) const;
    friend bool operator==(const PaletteData&, const PaletteData&) = default;
};
BOOST_DESCRIBE_STRUCT(PaletteData, (), (materials, atmosphere))
