#pragma once
// How a surface is shaded: a base colour, an optional picture, light, shadow and blending choices. Materials are
// shared (one per tile kind, say), so that everything drawn with one material can go in one batch.
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/assets/image.h"

namespace engine {

enum class BlendMode : std::uint8_t { Opaque = 0, Alpha = 1, Additive = 2 };
BOOST_DESCRIBE_ENUM(BlendMode, Opaque, Alpha, Additive)

struct Material {
    std::string name;
    glm::vec4 colour{1.0f};  // multiplies vertex colours and the renderer's tint
    ImageRef texture;        // sprites, lines and particles; lit meshes ignore it
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;
    bool castShadows = true;
    bool receiveShadows = true;
    float emission = 0.0f;  // 0..1: how much of the colour shows regardless of light (lantern glass, gems)
};

using MaterialRef = std::shared_ptr<const Material>;

inline MaterialRef MakeMaterial(std::string name, glm::vec4 colour) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    material->colour = colour;
    return material;
}

}  // namespace engine
