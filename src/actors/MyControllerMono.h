#pragma once
// A unit's scene object: it plays the unit's actions as animations and owns the unit's footprint on the grid
// and the lists of its pets and traps.
#include <vector>

#include "actors/UnitPathFinding.h"
#include "engine/world/component.h"

class PetSummon;

class MyControllerMono : public engine::ComponentBase<MyControllerMono> {
public:
    // The unit object id: the instance id of the scene object.
    int instanceID = 0;
    // The role id of the scene object.
    int roleId = 0;
    UnitPathFinding unitPathFinding;
    // The pet component on the same scene object when this unit is a pet.
    PetSummon* petSummon = nullptr;
    std::vector<int> petIds;
    std::vector<int> trapIds;
};
