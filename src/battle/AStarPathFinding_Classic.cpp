// The older eight-neighbour search on the shared path finder, with open and closed lists over the grid's nodes.
// Nothing in the game calls it.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "battle/AStarPathFinding.h"

namespace {

constexpr int kStraightCost = 10;
// A diagonal is about 1.4 times as long as a straight step; the scale of ten keeps costs in whole
// numbers.
constexpr int kDiagonalCost = 14;

bool Holds(const std::vector<MapNode*>& nodes, const MapNode* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

int StepCost(const MapNode& from, const MapNode& to) {
    return from.X == to.X || from.Y == to.Y ? kStraightCost : kDiagonalCost;
}

}  // namespace

bool AStarPathFinding::InClose(const MapNode* node) const {
    return Holds(closeList, node);
}

bool AStarPathFinding::FindPath() {
    if (!StartNode || !EndNode || !Map || StartNode == EndNode) return false;
    startNode = Map->GetMapNode(StartNode->X, StartNode->Y);
    endNode = Map->GetMapNode(EndNode->X, EndNode->Y);
    if (!startNode || !endNode) return false;
    openList.clear();
    closeList.clear();
    // A parent left on the start by an earlier search would carry the new chain on past it.
    Map->ClearParentNode();
    openList.push_back(startNode);
    // The end must be taken from the open list, not merely seen, because a cheaper parent may
    // still replace its first one.
    while (!InClose(endNode) && !openList.empty()) {
        MapNode* taken = GetMinFFromOpenList();
        openList.erase(std::find(openList.begin(), openList.end(), taken));
        closeList.push_back(taken);
        for (MapNode* next : GetValidMapNodeNearBy(*taken)) {
            if (Holds(openList, next)) {
                // Going through the taken node at G 20 with a diagonal step costs 34, so a
                // neighbour whose G is 40 changes its parent and one at 30 keeps it.
                if (taken->G() + StepCost(*taken, *next) < next->G()) next->ParentNode = taken;
                continue;
            }
            next->ParentNode = taken;
            openList.push_back(next);
        }
    }
    return InClose(endNode);
}

// Refreshes H on each open node before comparing F. On a tie the node added earlier wins; null
// comes back only for an empty list, which the loop in FindPath rules out.
MapNode* AStarPathFinding::GetMinFFromOpenList() {
    MapNode* best = nullptr;
    for (MapNode* node : openList) {
        GetH(*node);
        if (!best || node->F() < best->F()) best = node;
    }
    return best;
}

void AStarPathFinding::GetH(MapNode& mn) const {
    // Counts cells, while steps cost 10 or 14: an end 3 across and 2 up gives 5, though the
    // cheapest way there costs 38.
    mn.H = endNode ? std::abs(mn.X - endNode->X) + std::abs(mn.Y - endNode->Y) : 0;
}

std::vector<MapNode*> AStarPathFinding::GetValidMapNodeNearBy(MapNode& mn) {
    std::vector<MapNode*> found;
    if (!Map) return found;
    for (int x = mn.X - 1; x <= mn.X + 1; ++x) {
        for (int y = mn.Y - 1; y <= mn.Y + 1; ++y) {
            MapNode* node = Map->GetMapNode(x, y);
            // Nodes already on the open list are still returned, since FindPath may give them a
            // cheaper parent.
            if (!node || node == &mn || InClose(node)) continue;
            const bool fits = IsValidMapNode(mn.X, mn.Y, x, y);
            if (node == endNode) {
                // With ignoreEndNodeState the end is accepted even when it is occupied or the body
                // does not fit; otherwise it passes the same tests as other nodes.
                if ((fits || ignoreEndNodeState) && (IsFree(*node) || ignoreEndNodeState)) found.push_back(node);
            } else if (fits && IsFree(*node)) {
                found.push_back(node);
            }
        }
    }
    return found;
}

// Radius 1 needs the target cell free, 2 also needs the cells beside the step, and 3 needs the
// nine cells centred on the target. Below 1 everything fits; above 3 nothing does.
bool AStarPathFinding::IsValidMapNode(int originX, int originY, int x, int y) {
    const auto freeAt = [this](int cx, int cy) {
        const MapNode* node = Map ? Map->GetMapNode(cx, cy) : nullptr;
        return node && IsFree(*node);
    };
    if (IntersectRadius < 1) return true;
    if (IntersectRadius == 1) return freeAt(x, y);
    if (IntersectRadius == 2) {
        std::vector<glm::ivec2> positions;
        return freeAt(x, y) && TryRadius2(originX, originY, x, y, positions);
    }
    if (IntersectRadius == 3) {
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                if (!freeAt(x + i, y + j)) return false;
            }
        }
        return true;
    }
    return false;
}

// A two-by-two body fits a step when the two cells beside the step are usable: inside, one step from the origin,
// and free or the origin's own unit. A straight step's pair reaches two steps ahead, so only diagonal steps pass.
bool AStarPathFinding::TryRadius2(int originX, int originY, int x, int y, std::vector<glm::ivec2>& positions) {
    positions.clear();
    const MapNode* origin = Map ? Map->GetMapNode(originX, originY) : nullptr;
    if (!origin) return false;
    const int dx = x - originX;
    const int dy = y - originY;
    // A step from (2, 2) to (3, 3) checks (2, 3) and (3, 2), each one step from the origin.
    std::array<glm::ivec2, 2> pair{glm::ivec2(originX, y), glm::ivec2(x, originY)};
    if (dx == 0) pair = {glm::ivec2(x + 1, y), glm::ivec2(x + 1, y + dy)};
    if (dy == 0) pair = {glm::ivec2(x, y + 1), glm::ivec2(x + dx, y + 1)};
    for (const auto cell : pair) {
        const MapNode* node = Map->GetMapNode(cell.x, cell.y);
        const bool near = std::abs(cell.x - originX) + std::abs(cell.y - originY) <= 1;
        if (!node || !near || (node->UnitId != MapNode::kFree && node->UnitId != origin->UnitId)) return false;
    }
    // Filled only on success, so after a refusal the list is empty.
    positions = {glm::ivec2(originX, originY), pair[0], pair[1], glm::ivec2(x, y)};
    return true;
}

// Adds the neighbours whatever occupies them and does not clear the list, so calls for several
// nodes can gather into one list without duplicates.
void AStarPathFinding::GetValidMapNodeNearBy(std::vector<MapNode*>& nodes, MapNode& mn) {
    static constexpr std::array<std::pair<int, int>, 8> kAround{
        {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    for (const auto& [dx, dy] : kAround)
        AllowAdd(nodes, mn.X + dx, mn.Y + dy);
}

void AStarPathFinding::AllowAdd(std::vector<MapNode*>& validMapNodes, int x, int y) {
    MapNode* node = Map ? Map->GetMapNode(x, y) : nullptr;
    if (node && !Holds(validMapNodes, node)) validMapNodes.push_back(node);
}

bool AStarPathFinding::SetStartEndNode(const std::vector<glm::ivec2>& positions, int x, int y) {
    StartNode = nullptr;
    EndNode = nullptr;
    if (!Map) return false;
    for (const auto cell : positions) {
        MapNode* node = Map->GetMapNode(cell.x, cell.y);
        // Picks the cell with the largest coordinate sum: of (2, 2), (3, 2), (2, 3) and (3, 3) it
        // is (3, 3). The first one listed wins a tie.
        if (node && (!StartNode || node->X + node->Y > StartNode->X + StartNode->Y)) StartNode = node;
    }
    if (StartNode) selfUnitId = StartNode->UnitId;
    // Finds the first cell of the two-by-two block at (x, y), skipping column 0 and row 0: (4, 5)
    // gives itself when the grid holds it, while (0, 4) gives (1, 4). A block outside the scanned
    // cells leaves EndNode null.
    for (int column = 1; column < Map->M && !EndNode; ++column) {
        for (int row = 1; row < Map->N; ++row) {
            const bool hit = (column == x || column == x + 1) && (row == y || row == y + 1);
            if (!hit) continue;
            EndNode = Map->GetMapNode(column, row);
            break;
        }
    }
    return StartNode && EndNode;
}

bool AStarPathFinding::IsValidMapNode(glm::ivec2 position) {
    const MapNode* node = Map ? Map->GetMapNode(position.x, position.y) : nullptr;
    // Depends on selfUnitId, which SetStartEndNode takes from the start node, so that call has to
    // come first.
    return node && (node->UnitId == MapNode::kFree || node->UnitId == selfUnitId);
}

bool AStarPathFinding::TryRadius2(int x, int y) {
    return IsValidMapNode({x, y}) && IsValidMapNode({x + 1, y}) && IsValidMapNode({x, y + 1}) &&
           IsValidMapNode({x + 1, y + 1});
}
