/*
 * Finds a way for a square body across the battle grid by moving its anchor one straight step at a
 * time. GetPath reads its request from public fields of the shared object, passes the unit and
 * size to the body search, and turns the returned anchors into grid nodes. SetLogicMap must supply
 * a grid first, or there is no path. The search takes records from an ordered queue and notes, for
 * each anchor, the step and the record that reached it; the path is then read back through those
 * sources.
 */
#include "battle/AStarPathFinding.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <mutex>

namespace {

int Manhattan(Position a, Position b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

}  // namespace

Position::Position(glm::vec2 pos) : x(static_cast<int>(pos.x)), y(static_cast<int>(pos.y)) {}

glm::vec2 Position::ToVec2() const {
    return {static_cast<float>(x), static_cast<float>(y)};
}

std::size_t Position::GetHashCode(const Position& obj) {
    return std::hash<int>{}(obj.x) ^ std::hash<int>{}(obj.y);
}

// Size 2 at (3, 4) gives (3, 4), (3, 5), (4, 4), (4, 5). A size below 1 gives no cells, so such a
// body never covers the end.
MultObject::MultObject(Position pos, int size) : Pos(pos) {
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j)
            BodyItems.emplace_back(pos.x + i, pos.y + j);
    }
}

NodeTarget::NodeTarget(MultObject newBody, Position pos, std::shared_ptr<NodeTarget> sourceNode, int distance, int step)
    : Pos(pos),
      SourceNode(std::move(sourceNode)),
      Distance(distance),
      Step(step),
      Spend(distance + step),
      body(std::move(newBody)) {}

int NodeTarget::Compare(const NodeTarget& x, const NodeTarget& y) {
    if (&x == &y) return 0;
    if (x.Spend != y.Spend) return x.Spend < y.Spend ? -1 : 1;
    return x.Distance < y.Distance ? -1 : 1;
}

AStarPathFinding2::AStarPathFinding2(BMap& logicMap)
    : mapX(logicMap.M),
      mapY(logicMap.N),
      map(&logicMap),
      visMap(static_cast<std::size_t>(mapX * mapY), 0),
      minSourceMap(static_cast<std::size_t>(mapX * mapY)) {}

void AStarPathFinding2::SetInfo(int newUserUnitId, int newSize) {
    userUnitId = newUserUnitId;
    size = newSize;
    // Integer halving: size 1 gives 0, sizes 2 and 3 give 1, size 4 gives 2.
    limitFactor = newSize / 2;
}

bool AStarPathFinding2::CanMove(const MultObject& body, Position endPos) const {
    for (const Position cell : body.BodyItems) {
        if (!Inside(cell)) return false;
        const MapNode* node = map->GetMapNode(cell.x, cell.y);
        // Obstacles are refused before the end cell is let through, so an end cell held by a unit
        // can be entered, but one that is an obstacle cannot.
        if (!node || node->UnitId == MapNode::kObstacle) return false;
        const bool passable = node->UnitId == MapNode::kFree || cell == endPos || node->UnitId == userUnitId;
        if (!passable) return false;
    }
    return true;
}

std::optional<std::vector<Position>> SearchBody(Position startPos, Position endPos, int size, int limitFactor, int mapX,
                                                int mapY, std::vector<int>& visMap,
                                                std::vector<std::shared_ptr<NodeTarget>>& minSourceMap,
                                                const std::function<bool(const MultObject&)>& canStand) {
    const auto inside = [&](Position p) { return p.x >= 0 && p.y >= 0 && p.x < mapX && p.y < mapY; };
    const auto index = [&](Position p) {
        return static_cast<std::size_t>(p.x) * static_cast<std::size_t>(mapY) + static_cast<std::size_t>(p.y);
    };
    if (!inside(startPos)) return std::nullopt;
    PriorityQueue<std::shared_ptr<NodeTarget>, NodeTargetOrder> queue;
    queue.Enqueue(
        std::make_shared<NodeTarget>(MultObject(startPos, size), startPos, nullptr, Manhattan(startPos, endPos), 1));
    // Steps count from 1 because 0 in visMap means not reached. The mark also keeps the start from
    // gaining a source, which is where the chain below stops.
    visMap[index(startPos)] = 1;
    int best = 99999;
    std::shared_ptr<NodeTarget> goal;
    while (queue.Count() > 0) {
        std::shared_ptr<NodeTarget> current;
        while (queue.Count() > 0) {
            auto candidate = queue.Dequeue();
            // With best 3 and no slack, a record at step 2 and distance 3 makes 5 and is dropped.
            // Distance is measured from the anchor, and a larger body can cover the end before its
            // anchor gets there, hence the slack.
            const bool withinBound = candidate->Step <= best &&
                                     candidate->Distance + candidate->Step - limitFactor <= static_cast<double>(best);
            if (withinBound) {
                current = std::move(candidate);
                break;
            }
        }
        if (!current) break;
        const auto& cells = current->body.BodyItems;
        const bool done = std::find(cells.begin(), cells.end(), endPos) != cells.end();
        if (done && current->Step < best) {
            goal = current;
            best = current->Step;
        }
        for (const auto& [dx, dy] : AStarPathFinding2::moveDirs) {
            const Position next(current->Pos.x + dx, current->Pos.y + dy);
            if (!inside(next)) continue;
            MultObject body(next, size);
            if (!canStand(body)) continue;
            int& visited = visMap[index(next)];
            // An anchor is entered again only by a shorter route, which then replaces both its
            // step and its source.
            if (visited != 0 && visited <= current->Step + 1) continue;
            visited = current->Step + 1;
            minSourceMap[index(next)] = current;
            queue.Enqueue(std::make_shared<NodeTarget>(std::move(body), next, current, Manhattan(next, endPos),
                                                       current->Step + 1));
        }
    }
    if (!goal) return std::nullopt;
    // Every link leads to a smaller step; maps kept from earlier searches may still ring, and a chain never needs
    // more links than there are cells.
    std::vector<Position> chain;
    Position at = goal->Pos;
    while (chain.size() < visMap.size()) {
        const auto& source = minSourceMap[index(at)];
        if (!source) break;
        chain.push_back(source->Pos);
        at = source->Pos;
    }
    return chain;
}

std::optional<std::vector<Position>> AStarPathFinding2::FindPath(Position startPos, Position endPos) {
    // Both maps must be blank: a leftover step would make an anchor look reached, and a leftover
    // source could carry the chain past the start.
    std::fill(visMap.begin(), visMap.end(), 0);
    std::fill(minSourceMap.begin(), minSourceMap.end(), nullptr);
    return SearchBody(startPos, endPos, size, limitFactor, mapX, mapY, visMap, minSourceMap,
                      [&](const MultObject& body) { return CanMove(body, endPos); });
}

AStarPathFinding& AStarPathFinding::Instance() {
    static std::atomic<AStarPathFinding*> instance{nullptr};
    static std::mutex obj;
    // This acquire load pairs with the release store below, so a thread that sees the pointer also
    // sees the finished object.
    if (AStarPathFinding* made = instance.load(std::memory_order_acquire)) return *made;
    std::lock_guard lock(obj);
    if (!instance.load(std::memory_order_relaxed)) {
        static AStarPathFinding single;
        instance.store(&single, std::memory_order_release);
    }
    return *instance.load(std::memory_order_relaxed);
}

void AStarPathFinding::SetLogicMap(BMap* logicMap) {
    Map = logicMap;
    // The search sizes its maps for one grid and keeps a pointer to it, so a new grid needs a new
    // search. Callers must set StartNode and EndNode again afterwards.
    aStarPathFinding2 = logicMap ? std::make_unique<AStarPathFinding2>(*logicMap) : nullptr;
    StartNode = nullptr;
    EndNode = nullptr;
    startNode = nullptr;
    endNode = nullptr;
    openList.clear();
    closeList.clear();
}

MapPath AStarPathFinding::GetPath(bool ignoreEndNode) {
    if (!aStarPathFinding2 || !StartNode || !EndNode || !Map->Contains(StartNode) || !Map->Contains(EndNode)) {
        return std::nullopt;
    }
    aStarPathFinding2->SetInfo(userUnitId, IntersectRadius);
    const Position start(StartNode->X, StartNode->Y);
    const Position end(EndNode->X, EndNode->Y);
    const auto found = aStarPathFinding2->FindPath(start, end);
    if (!found || found->empty()) return std::nullopt;
    std::vector<MapNode*> path;
    for (auto at = found->rbegin(); at != found->rend(); ++at)
        path.push_back(Map->GetMapNode(at->x, at->y));
    // From (0, 0) to (2, 0) at size 1 the search returns (1, 0), (0, 0). Reversed and without the
    // start, that leaves (1, 0), and the end cell follows. For neighbouring cells with
    // ignoreEndNode set, the result is an empty path, not a missing one.
    path.erase(path.begin());
    if (!ignoreEndNode) path.push_back(EndNode);
    return path;
}
