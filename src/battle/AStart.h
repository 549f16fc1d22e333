#pragma once
// A second copy of the body search, split into its map and its search, with a strict body test (every cell
// free, no exception for the target or the moving unit) and a step that smooths a path. Nothing in the game
// calls it.
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/AStarPathFinding.h"

class AStarMap {
public:
    explicit AStarMap(BMap& logicMap);

    int _mapX = 0;
    int _mapY = 0;
    BMap* _map = nullptr;
    // Made once, when the map is made; a search does not reset them.
    std::vector<int> _visMap;
    std::vector<std::shared_ptr<NodeTarget>> _minSourceMap;
    int _mapWallFlag = MapNode::kObstacle;
};

class AStart {
public:
    explicit AStart(BMap& logicMap);

    void SetSize(int newSize);
    std::optional<std::vector<Position>> FindPath(Position startPos, Position endPos);
    // Drops the middle one of three positions that turn a corner, `loopTime` times over.
    static std::vector<Position> SlicePath(const std::vector<Position>& path, int loopTime);
    static std::vector<Position> SlicePath(const std::vector<Position>& path);

    AStarMap map;
    int size = 1;
    int limitFactor = 0;
    static constexpr auto _moveDirs = AStarPathFinding2::moveDirs;

private:
    bool CanMove(const MultObject& body) const;
};
