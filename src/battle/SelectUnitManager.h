#pragma once
// Touch input and selection in battle: what the player (or the enemy AI) selected as a card's target.
#include "actors/BaseMono.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

class SelectUnitManager {
public:
    SelectUnitManager();
    ~SelectUnitManager();
    SelectUnitManager(const SelectUnitManager&) = delete;
    SelectUnitManager& operator=(const SelectUnitManager&) = delete;
    static SelectUnitManager* Instance();

    // Re-shows the reachable cells of the selected unit when that id is the selected unit's.
    static void TryShowWalkNode(int unitObjId);

    // A unit's scene object, a grid tile, or none.
    engine::Handle<engine::Component> targetMono;
};
