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
    limitFactor = newSize / 2;
}

bool AStart::CanMove(const MultObject& body) const {
    for (const Position cell : body.BodyItems) {
        if (cell.x < 0 || cell.y < 0 || cell.x >= map._mapX || cell.y >= map._mapY) return false;
        const MapNode* node = map._map->GetMapNode(cell.x, cell.y);
        if (!node || node->UnitId != MapNode::kFree) return false;
    }
    return true;
}

// The body search again, over maps that keep what earlier searches left in them.
std::optional<std::vector<Position>> AStart::FindPath(Position startPos, Position endPos) {
    const auto inside = [this](Position p) { return p.x >= 0 && p.y >= 0 && p.x < map._mapX && p.y < map._mapY; };
    const auto index = [this](Position p) { return static_cast<std::size_t>(p.x * map._mapY + p.y); };
    const auto distance = [](Position a, Position b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); };
    if (!inside(startPos)) return std::nullopt;
    PriorityQueue<std::shared_ptr<NodeTarget>, NodeTargetOrder> queue;
    queue.Enqueue(
        std::make_shared<NodeTarget>(MultObject(startPos, size), startPos, nullptr, distance(startPos, endPos), 1));
    map._visMap[index(startPos)] = 1;
    int best = 99999;
    std::shared_ptr<NodeTarget> goal;
    while (queue.Count() > 0) {
        std::shared_ptr<NodeTarget> current;
        while (queue.Count() > 0) {
            auto candidate = queue.Dequeue();
            if (candidate->Step <= best && candidate->Distance + candidate->Step - limitFactor <= best) {
                current = std::move(candidate);
                break;
            }
        }
        if (!current) break;
        bool done = false;
        for (const Position cell : current->body.BodyItems)
            done = done || cell == endPos;
        if (done && current->Step < best) {
            goal = current;
            best = current->Step;
        }
        for (const auto& [dx, dy] : _moveDirs) {
            const Position next(current->Pos.x + dx, current->Pos.y + dy);
            if (!inside(next)) continue;
            MultObject body(next, size);
            if (!CanMove(body)) continue;
            int& visited = map._visMap[index(next)];
            if (visited != 0 && visited <= current->Step + 1) continue;
            visited = current->Step + 1;
            map._minSourceMap[index(next)] = current;
            queue.Enqueue(std::make_shared<NodeTarget>(std::move(body), next, current, distance(next, endPos),
                                                       current->Step + 1));
        }
    }
    if (!goal) return std::nullopt;
    std::vector<Position> chain;
    Position at = goal->Pos;
    // Maps kept from earlier searches may link in a ring; a chain never needs more links than there are cells.
    const std::size_t limit = map._visMap.size();
    while (chain.size() < limit) {
        const auto& source = map._minSourceMap[index(at)];
        if (!source) break;
        chain.push_back(source->Pos);
        at = source->Pos;
    }
    return chain;
}

std::vector<Position> AStart::SlicePath(const std::vector<Position>& path) {
    std::vector<Position> sliced;
    const std::size_t count = path.size();
    std::size_t index = 0;
    while (index < count) {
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
