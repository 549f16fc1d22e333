#pragma once
// A unit's footprint on the grid: its size, the cells it covers, and the moves its footprint allows.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class UnitPathFinding {
public:
    // True when every cell shifted by `offset` lies on the board and is free or this unit's own.
    bool IsAllowMove(glm::ivec2 offset) const;
    // Frees the cells the unit holds, marks each free new cell with the unit's id and keeps the new cells.
    void SetPositions(const std::vector<glm::ivec2>& newPositions);
    // A step from this unit towards the target's cells.
    glm::ivec2 GetTargetDir(const std::vector<glm::ivec2>& targetPositions) const;
    // A step at right angles to the line from this unit to `cell`: to its left as seen from the unit, or right.
    glm::ivec2 GetTargetDirToLR(glm::ivec2 cell, bool toLeft) const;
    // Whether a unit of `size` could stand at this unit's place: the cells it would take, anchored at this unit's
    // lower-left cell, all on the board and free or this unit's own, and their mean world position.
    bool IsAllowSwapPosition(int size, std::vector<glm::ivec2>& cells, glm::vec3& position) const;

    // 1 for one cell, 2 for 2 x 2 cells, 3 for 3 x 3 cells.
    int radius = 1;
    std::vector<glm::ivec2> positions;
    // The unit object id written into the cells it holds.
    int unitId = 0;
};
