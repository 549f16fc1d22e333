#pragma once
// Path finding on the battle grid. `AStarPathFinding` is the one shared entry: a caller writes the start cell,
// the end cell, the body size and the moving unit, then asks `GetPath`. The search itself, over the anchor
// cells of a square body, is `AStarPathFinding2`. The same entry also carries an older eight-neighbour search.
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/SqGrid.h"

// One cell or anchor.
struct Position {
    Position() = default;
    Position(int newX, int newY) : x(newX), y(newY) {}
    // From floats, truncated toward zero.
    explicit Position(glm::vec2 pos);
    glm::vec2 ToVec2() const;

    // The equality comparer of positions.
    static bool Equals(const Position& a, const Position& b) { return a.x == b.x && a.y == b.y; }
    static std::size_t GetHashCode(const Position& obj);
    friend bool operator==(const Position&, const Position&) = default;

    int x = 0;
    int y = 0;
};

// A square body: its anchor (the lower-left cell) and its cells, column by column from the anchor.
struct MultObject {
    MultObject() = default;
    MultObject(Position pos, int size);

    Position Pos;
    std::vector<Position> BodyItems;
};

// One record of the body search.
class NodeTarget {
public:
    NodeTarget(MultObject newBody, Position pos, std::shared_ptr<NodeTarget> sourceNode, int distance, int step);

    // The queue order: by Spend, then by Distance; 0 only for the same record.
    static int Compare(const NodeTarget& x, const NodeTarget& y);
    int CompareTo(const NodeTarget& other) const { return Compare(*this, other); }

    Position Pos;
    std::shared_ptr<NodeTarget> SourceNode;
    double Distance = 0;
    int Step = 0;
    int Spend = 0;
    MultObject body;
};

// The open list: items kept in ascending order, and an item that ties with others goes in front of them, so the
// newest of equal items comes out first. `Order` answers whether one item sorts before another.
template <class T, class Order>
class PriorityQueue {
public:
    void Enqueue(T item) {
        if (GetValueOrDefault(item, 0) > 0) return;
        const auto at = std::lower_bound(list.begin(), list.end(), item, [](const Entry& stored, const T& added) {
            return Order{}(stored.first, added);
        });
        list.insert(at, Entry{std::move(item), 1});
        ++count;
    }
    void Enqueue(const std::vector<T>& items) {
        for (const auto& item : items)
            Enqueue(item);
    }
    // The first item, or an empty one.
    T Dequeue() {
        if (count == 0) return T{};
        T first = std::move(list.front().first);
        list.erase(list.begin());
        --count;
        return first;
    }
    int Count() const { return count; }
    int Size() const { return count; }
    T PeekFirst() const { return list.empty() ? T{} : list.front().first; }
    T PeekLast() const { return list.empty() ? T{} : list.back().first; }
    int GetValueOrDefault(const T& key, int defaultValue) const {
        for (const auto& entry : list) {
            if (entry.first == key) return entry.second;
        }
        return defaultValue;
    }

private:
    using Entry = std::pair<T, int>;
    std::vector<Entry> list;
    int count = 0;
};

// (Spend, Distance) ascending, for records held by shared pointer.
struct NodeTargetOrder {
    bool operator()(const std::shared_ptr<NodeTarget>& a, const std::shared_ptr<NodeTarget>& b) const {
        return a->Spend != b->Spend ? a->Spend < b->Spend : a->Distance < b->Distance;
    }
};

// The body search both copies run over maps of `mapX` x `mapY` anchors: best first by (Spend, Distance), dropping
// records once a goal is known whose step, or step plus distance less `limitFactor`, exceeds the best. Its result
// runs from the anchor before the goal back to the start; none without a goal, or when the start covers the end.
std::optional<std::vector<Position>> SearchBody(Position startPos, Position endPos, int size, int limitFactor, int mapX,
                                                int mapY, std::vector<int>& visMap,
                                                std::vector<std::shared_ptr<NodeTarget>>& minSourceMap,
                                                const std::function<bool(const MultObject&)>& canStand);

// The best-first search of a square body over the anchors of one grid.
class AStarPathFinding2 {
public:
    explicit AStarPathFinding2(BMap& logicMap);

    void SetInfo(int newUserUnitId, int newSize);
    // The anchors from the one before the goal back to the start; none when no anchor covers the end cell, or
    // the start already does.
    std::optional<std::vector<Position>> FindPath(Position startPos, Position endPos);
    // The body can stand at its anchor: every cell inside, no obstacle, and free, the end cell or the user's.
    bool CanMove(const MultObject& body, Position endPos) const;

    int mapX = 0;
    int mapY = 0;
    BMap* map = nullptr;
    std::vector<int> visMap;
    std::vector<std::shared_ptr<NodeTarget>> minSourceMap;
    static constexpr std::array<std::pair<int, int>, 4> moveDirs{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
    int userUnitId = 0;
    int size = 1;
    int limitFactor = 0;

private:
    bool Inside(Position pos) const { return pos.x >= 0 && pos.y >= 0 && pos.x < mapX && pos.y < mapY; }
};

class AStarPathFinding {
public:
    // The shared instance, made on first use.
    static AStarPathFinding& Instance();

    // The grid to search from now on; the grid hands its cells over when it is built, and none when it goes.
    void SetLogicMap(BMap* logicMap);
    // The path for the current StartNode, EndNode, IntersectRadius and userUnitId: the cells after the start
    // (for a larger body, anchors, then the end cell); without `ignoreEndNodeState` the end cell closes it.
    MapPath GetPath(bool ignoreEndNodeState);

    // ---- The eight-neighbour search, which nothing in the game calls
    // True when the end node was closed; the path is the parent chain back from it.
    bool FindPath();
    MapNode* GetMinFFromOpenList();
    void GetH(MapNode& mn) const;
    std::vector<MapNode*> GetValidMapNodeNearBy(MapNode& mn);
    bool IsValidMapNode(int originX, int originY, int x, int y);
    bool TryRadius2(int originX, int originY, int x, int y, std::vector<glm::ivec2>& positions);
    void GetValidMapNodeNearBy(std::vector<MapNode*>& nodes, MapNode& mn);
    void AllowAdd(std::vector<MapNode*>& validMapNodes, int x, int y);
    bool SetStartEndNode(const std::vector<glm::ivec2>& positions, int x, int y);
    bool IsValidMapNode(glm::ivec2 position);
    bool TryRadius2(int x, int y);

    MapNode* StartNode = nullptr;
    MapNode* EndNode = nullptr;
    int IntersectRadius = 1;
    int userUnitId = 0;
    BMap* Map = nullptr;
    std::unique_ptr<AStarPathFinding2> aStarPathFinding2;

    bool ignoreEndNodeState = false;
    MapNode* startNode = nullptr;
    MapNode* endNode = nullptr;
    std::vector<MapNode*> openList;
    std::vector<MapNode*> closeList;
    int selfUnitId = 0;

private:
    AStarPathFinding() = default;
    bool IsFree(const MapNode& node) const { return node.UnitId == MapNode::kFree; }
    bool InClose(const MapNode* node) const;
};
