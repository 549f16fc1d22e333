#pragma once
// Keeps a spawned effect at a fixed offset from a unit, every frame, for as long as the unit's scene object
// exists. The effect spawners start it on following effects that are not children of the unit.
#include <glm/vec3.hpp>

#include "engine/world/component.h"
#include "engine/world/handle.h"

class MyControllerMono;

class ObjPosition : public engine::ComponentBase<ObjPosition> {
public:
    void ObjStart(int masterId, glm::vec3 offset);
    void LateUpdate() override;
    void OnDisable() override;

    int masterId = 0;
    glm::vec3 offset{0.0f};
    engine::Handle<MyControllerMono> master;

private:
    void Follow();
};
