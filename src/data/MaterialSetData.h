#pragma once
// Named materials that a bundle brings: the figures' paints in "gameassets", a level's tiles and scenery in its
// scene bundle. Defined in the world's material library when the bundle is loaded, so templates name them.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/material.h"

namespace engine {
class MaterialLibrary;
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

struct MaterialSetData {
    std::vector<MaterialConf> materials;

    // Defines every material in the library, replacing any of the same name.
    void DefineIn(engine::MaterialLibrary& library) const;
    friend bool operator==(const MaterialSetData&, const MaterialSetData&) = default;
};
BOOST_DESCRIBE_STRUCT(MaterialSetData, (), (materials))
