#pragma once
// A unit's scene object: it plays the unit's actions as animations and owns the unit's footprint on the grid
// and the lists of its pets and traps.
#include <vector>

#include <glm/vec3.hpp>

#include "battle/UnitPathFinding.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

class PetSummon;

class MyControllerMono : public engine::ComponentBase<MyControllerMono> {
public:
    // The attribute of the unit behind the scene object (its live values); the default and false when absent.
    bool GetAttrValue(int attrId, float& value, float defaultValue) const;
    void AddPetId(int petId);
    void DelPetId(int petId);
    void AddTrapId(int trapId);
    void DelTrapId(int trapId);
    // Puts the scene object at a world position at once.
    void SetPosition(glm::vec3 worldPosition);

    // The unit object id: the instance id of the scene object.
    int instanceID = 0;
    // The role id of the scene object.
    int roleId = 0;
    // ---- Grid footprint
    // The footprint component on the same object; it files itself here when it wakes.
    engine::Handle<UnitPathFinding> unitPathFinding;
    // The pet component on the same scene object when this unit is a pet.
    PetSummon* petSummon = nullptr;
    std::vector<int> petIds;
    std::vector<int> trapIds;
};
