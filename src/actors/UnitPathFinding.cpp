/*
 * Keeps a unit's cell list in step with the ids on the board's nodes and works out where its
 * footprint may go. The move and swap tests share one rule: a missing node blocks, while a free
 * node or one with this unit's id passes. The direction helpers use cell coordinates alone.
 */
#include "actors/UnitPathFinding.h"

#include <algorithm>
#include <cstdlib>

#include "battle/SqGrid.h"
#include "data/CommonUtil.h"

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

glm::vec2 Mean(const std::vector<glm::ivec2>& cells) {
    glm::vec2 sum(0.0f);
    for (const auto cell : cells)
        sum += glm::vec2(cell);
    return cells.empty() ? sum : sum / static_cast<float>(cells.size());
}

}  // namespace

bool UnitPathFinding::IsAllowMove(glm::ivec2 offset) const {
    // With no cells the test passes for whatever offset is given.
    return std::all_of(positions.begin(), positions.end(), [&](glm::ivec2 cell) {
        const auto* node = SqGrid::GetMapNode(cell.x + offset.x, cell.y + offset.y);
        return node && (node->UnitId == MapNode::kFree || node->UnitId == unitId);
    });
}

void UnitPathFinding::SetPositions(const std::vector<glm::ivec2>& newPositions) {
    // Freeing comes first so that cells in both the old and the new footprint are marked again;
    // cells now under another id are left alone.
    for (const auto cell : positions) {
        if (auto* node = SqGrid::GetMapNode(cell.x, cell.y); node && node->UnitId == unitId) {
            node->UnitId = MapNode::kFree;
        }
    }
    for (const auto cell : newPositions) {
        if (auto* node = SqGrid::GetMapNode(cell.x, cell.y); node && node->UnitId == MapNode::kFree) {
            node->UnitId = unitId;
        }
    }
    positions = newPositions;
}

glm::ivec2 UnitPathFinding::GetTargetDir(const std::vector<glm::ivec2>& targetPositions) const {
    for (const auto own : positions) {
        for (const auto other : targetPositions) {
            // A shared column wins over a shared row: from (2,1) to (2,4) the step is (0,1), and
            // overlapping cells give +1.
            if (own.x == other.x) return {0, Sign(other.y - own.y) == 0 ? 1 : Sign(other.y - own.y)};
        }
    }
    for (const auto own : positions) {
        for (const auto other : targetPositions) {
            if (own.y == other.y) return {Sign(other.x - own.x) == 0 ? 1 : Sign(other.x - own.x), 0};
        }
    }
    // With no shared line the step is diagonal: means (0,0) and (3,-2) give (1,-1).
    const glm::vec2 delta = Mean(targetPositions) - Mean(positions);
    return {delta.x >= 0 ? 1 : -1, delta.y >= 0 ? 1 : -1};
}

glm::ivec2 UnitPathFinding::GetTargetDirToLR(glm::ivec2 cell, bool toLeft) const {
    const glm::ivec2 forward = GetTargetDir({cell});
    // Turning the forward step a quarter anticlockwise gives the left (x to the right, y forward).
    const glm::ivec2 left(-forward.y, forward.x);
    return toLeft ? left : -left;
}

bool UnitPathFinding::IsAllowSwapPosition(int size, std::vector<glm::ivec2>& cells, glm::vec3& position) const {
    cells.clear();
    position = glm::vec3(0.0f);
    glm::ivec2 anchor(0, 0);
    if (positions.empty()) return false;
    CommonUtil::GetLeftDown(positions, anchor);
    for (int dx = 0; dx < size; ++dx) {
        for (int dy = 0; dy < size; ++dy) {
            const glm::ivec2 cell = anchor + glm::ivec2(dx, dy);
            const auto* node = SqGrid::GetMapNode(cell.x, cell.y);
            // A refusal leaves the cells gathered so far and a zero position, so use both only on
            // true.
            if (!node || (node->UnitId != MapNode::kFree && node->UnitId != unitId)) return false;
            cells.push_back(cell);
        }
    }
    position = SqGrid::GetPhyPosition(cells);
    return true;
}
