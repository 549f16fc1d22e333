#pragma once
// Touch input and selection in battle: what the player (or the enemy AI) selected as a card's target.
#include "engine/world/component.h"
#include "engine/world/handle.h"

// A grid tile in the scene, with its cell.
class GridTileMono : public engine::ComponentBase<GridTileMono> {
public:
    int x = 0;
    int y = 0;
};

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
