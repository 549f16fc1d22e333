/*
 * Runs the body search over one map and shortens finished paths. FindPath hands the search the
 * work vectors kept in the map object, with CanMove as the test of a body's cells, so SetSize has
 * to come first for a body of another size than 1. SlicePath needs neither map nor size.
 */
#include "battle/AStart.h"

#include <cstdlib>

AStarMap::AStarMap(BMap& logicMap)
    : _mapX(logicMap.M),
      _mapY(logicMap.N),
      _map(&logicMap),
      _visMap(static_cast<std::size_t>(_mapX * _mapY), 0),
      _minSourceMap(static_cast<std::size_t>(_mapX * _mapY)) {}

AStart::AStart(BMap& logicMap) : map(logicMap) {}

void AStart::SetSize(int newSize) {
    size = newSize;
    // Integer division rounds down: 3 gives 1, and 1 gives 0, the starting value.
    limitFactor = newSize / 2;
}

bool AStart::CanMove(const MultObject& body) const {
    for (const Position cell : body.BodyItems) {
        // Bounds are tested before the lookup, so GetMapNode gets only coordinates inside the map.
        if (cell.x < 0 || cell.y < 0 || cell.x >= map._mapX || cell.y >= map._mapY) return false;
        const MapNode* node = map._map->GetMapNode(cell.x, cell.y);
        if (!node || node->UnitId != MapNode::kFree) return false;
    }
    return true;
}

// The body search again, over maps that keep what earlier searches left in them.
std::optional<std::vector<Position>> AStart::FindPath(Position startPos, Position endPos) {
    return SearchBody(startPos, endPos, size, limitFactor, map._mapX, map._mapY, map._visMap, map._minSourceMap,
                      [this](const MultObject& body) { return CanMove(body); });
}

std::vector<Position> AStart::SlicePath(const std::vector<Position>& path) {
    std::vector<Position> sliced;
    const std::size_t count = path.size();
    std::size_t index = 0;
    while (index < count) {
        // In (0,0), (1,0), (1,1) the ends differ by 1 on both axes, so (1,0) is dropped. All three
        // are then consumed, and the next test starts behind the corner.
        if (index + 2 < count && std::abs(path[index].x - path[index + 2].x) == 1 &&
            std::abs(path[index].y - path[index + 2].y) == 1) {
            sliced.push_back(path[index]);
            sliced.push_back(path[index + 2]);
            index += 3;
            continue;
        }
        sliced.push_back(path[index]);
        ++index;
    }
    return sliced;
}

std::vector<Position> AStart::SlicePath(const std::vector<Position>& path, int loopTime) {
    std::vector<Position> sliced = path;
    for (int i = 0; i < loopTime; ++i)
        sliced = SlicePath(sliced);
    return sliced;
}
