#pragma once
// The battlefield grid: cells that are free, obstacles or held by a unit, and the neighbourhood queries
// that count units around a unit.
#include <vector>

class SqGrid {
public:
    // Ids of the other units on occupied cells within Manhattan range of any of the unit's cells, one entry
    // per cell; empty when the unit has no scene object.
    static std::vector<int> GetAnyBodyByRound(int unitObjId, int range);
    static std::vector<int> GetAlliesCountByRound(int unitObjId, int range);
    static std::vector<int> GetAlliesCountByRound(int x, int y, int unitObjId, int range);
    static std::vector<int> GetEnemiesCountByRound(int unitObjId, int range);
    static std::vector<int> GetEnemiesCountByRound(int x, int y, int unitObjId, int range);
};
