/*
 * Turns each plain material record into a shared engine material and hands it to the library under
 * the record's name.
 */
#include "data/MaterialSetData.h"

#include <memory>

#include "engine/render/renderers.h"

void MaterialSetData::DefineIn(engine::MaterialLibrary& library) const {
    for (const auto& conf : materials) {
        // A fresh object for each record, so no two names share one material.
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
}
