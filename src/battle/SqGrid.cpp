#include "battle/SqGrid.h"

#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "combat/BaseUnit.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"

namespace {

SqGrid* instance = nullptr;

// A unit's side: the heroes' (a PlayerUnit) or the others'.
bool IsHero(int unitObjId) {
    auto* data = DataManager::Instance();
    return data && std::dynamic_pointer_cast<PlayerUnit>(data->GetUnitAtRuntime(unitObjId)) != nullptr;
}

}  // namespace

SqGrid::SqGrid(int newWidth, int newHeight, glm::vec3 newOrigin, float newCellSize)
    : width(newWidth), height(newHeight), origin(newOrigin), cellSize(newCellSize) {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            nodes.push_back(MapNode{x, y, MapNode::kFree});
    }
    instance = this;
}

SqGrid::~SqGrid() {
    if (instance == this) instance = nullptr;
}

SqGrid* SqGrid::Instance() {
    return instance;
}

MapNode* SqGrid::GetMapNode(int x, int y) {
    if (!instance || x < 0 || y < 0 || x >= instance->width || y >= instance->height) return nullptr;
    return &instance->nodes[static_cast<std::size_t>(x * instance->height + y)];
}

glm::vec3 SqGrid::GetPhyPosition(int x, int y) {
    if (!GetMapNode(x, y)) return glm::vec3(0.0f);
    return instance->origin + glm::vec3(static_cast<float>(x), 0.0f, static_cast<float>(y)) * instance->cellSize;
}

glm::vec3 SqGrid::GetPhyPosition(const std::vector<glm::ivec2>& cells) {
    if (cells.empty()) return glm::vec3(0.0f);
    glm::vec3 sum(0.0f);
    for (const auto cell : cells)
        sum += GetPhyPosition(cell.x, cell.y);
    return sum / static_cast<float>(cells.size());
}

void SqGrid::GetHasUnitNode(glm::ivec2 cell, int range, std::vector<MapNode*>& found) {
    if (!instance) return;
    for (auto& node : instance->nodes) {
        if (!node.HashUnit() || CommonUtil::Distance(cell, glm::ivec2(node.x, node.y)) > range) continue;
        if (std::find(found.begin(), found.end(), &node) == found.end()) found.push_back(&node);
    }
}

// TODO: tile highlighting; waits for the battle's tiles.
void SqGrid::AllRenderToNoraml() {}

std::vector<int> SqGrid::UnitsAround(const std::vector<glm::ivec2>& centre, int unitObjId, int range, Side side) {
    std::vector<int> ids;
    if (!instance || centre.empty()) return ids;
    const bool hero = IsHero(unitObjId);
    for (const auto& node : instance->nodes) {
        if (!node.HashUnit() || node.UnitId == unitObjId) continue;
        if (CommonUtil::Distance(centre, glm::ivec2(node.x, node.y)) > range) continue;
        if (side != Side::Any && (IsHero(node.UnitId) == hero) != (side == Side::Same)) continue;
        ids.push_back(node.UnitId);
    }
    return ids;
}

namespace {

std::vector<glm::ivec2> CellsOf(int unitObjId) {
    const auto* mono = PublicDataManager::FindController(unitObjId);
    return mono ? mono->unitPathFinding.positions : std::vector<glm::ivec2>{};
}

}  // namespace

std::vector<int> SqGrid::GetAnyBodyByRound(int unitObjId, int range) {
    return UnitsAround(CellsOf(unitObjId), unitObjId, range, Side::Any);
}

std::vector<int> SqGrid::GetAlliesCountByRound(int unitObjId, int range) {
    return UnitsAround(CellsOf(unitObjId), unitObjId, range, Side::Same);
}

std::vector<int> SqGrid::GetAlliesCountByRound(int x, int y, int unitObjId, int range) {
    return UnitsAround({glm::ivec2(x, y)}, unitObjId, range, Side::Same);
}

std::vector<int> SqGrid::GetEnemiesCountByRound(int unitObjId, int range) {
    return UnitsAround(CellsOf(unitObjId), unitObjId, range, Side::Other);
}

std::vector<int> SqGrid::GetEnemiesCountByRound(int x, int y, int unitObjId, int range) {
    return UnitsAround({glm::ivec2(x, y)}, unitObjId, range, Side::Other);
}
