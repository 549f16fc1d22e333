#pragma once
// A unit's footprint on the grid: its size and the cells it covers.
#include <vector>

#include <glm/vec2.hpp>

class UnitPathFinding {
public:
    // 1 for one cell, 2 for 2 x 2 cells, 3 for 3 x 3 cells.
    int radius = 1;
    std::vector<glm::ivec2> positions;
};
