#pragma once
// The marker under the selected unit of the card battle: each frame it stands at that unit's position, sized
// by the unit's footprint (one, two by two or three by three cells). With no unit selected it stays put.
#include <glm/vec3.hpp>

#include "engine/world/component.h"

class PositionTipEffect : public engine::ComponentBase<PositionTipEffect> {
public:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 size1{1.0f};
    glm::vec3 size2{1.0f};
    glm::vec3 size3{1.0f};
};
