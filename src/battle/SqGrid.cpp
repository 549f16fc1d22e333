/*
 * Keeps two parallel views of the battlefield, the scene tiles with their renderers and a logic
 * board of cells, both indexed by column times height plus row. Awake builds them from the child
 * objects, hands the board to the shared path finder and publishes the grid through `instance`,
 * which the static calls go through. Lists of cells hold raw pointers into the board, so they are
 * valid only until it is replaced or destroyed. Highlighting stores the shown cells and the
 * selected unit, and TryWalk checks an order against both before it clears the look, pays and
 * starts the walk.
 */
#include "battle/SqGrid.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "actors/BaseMono.h"
#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/AStarPathFinding.h"
#include "battle/UnitPathFinding.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/render/debug_draw.h"
#include "engine/render/renderers.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace {

// Set at the end of Awake and cleared in OnDestroy; the grid does not own itself through it.
SqGrid* instance = nullptr;

constexpr glm::vec4 kPathColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kPathSeconds = 5.0f;

// A unit's side: the heroes' (a PlayerUnit) or the others'.
bool IsHero(int unitObjId) {
    auto* data = DataManager::Instance();
    // An id with no runtime unit fails the cast as well, so it counts as one of the others.
    return data && std::dynamic_pointer_cast<PlayerUnit>(data->GetUnitAtRuntime(unitObjId)) != nullptr;
}

// The column and row a tile's "x_y" name stands for.
bool ParseTileName(const std::string& name, int& x, int& y) {
    const auto split = name.find('_');
    if (split == std::string::npos) return false;
    const char* begin = name.data();
    const auto first = std::from_chars(begin, begin + split, x);
    const auto second = std::from_chars(begin + split + 1, begin + name.size(), y);
    // Both numbers must use up their part of the name: "3_12" gives 3 and 12, while "3_12a" and
    // "3_" fail. A failed parse may already have written x, so callers use the values only on
    // true.
    return first.ec == std::errc{} && first.ptr == begin + split && second.ec == std::errc{} &&
           second.ptr == begin + name.size();
}

void AddOnce(std::vector<MapNode*>& nodes, MapNode* node) {
    // The search is linear and the first position is kept. It matters for units on several cells,
    // whose ranges overlap.
    if (std::find(nodes.begin(), nodes.end(), node) == nodes.end()) nodes.push_back(node);
}

// Every existing cell within Manhattan range of the centre, by column, then row.
template <class Keep>
void Scan(glm::ivec2 centre, int range, std::vector<MapNode*>& nodes, Keep keep) {
    // A negative range runs no iteration, and range 0 visits the centre alone. Around (2, 2),
    // range 1 visits (1,2), (2,1), (2,2), (2,3) and (3,2) in that order.
    for (int i = centre.x - range; i <= centre.x + range; ++i) {
        for (int j = centre.y - range; j <= centre.y + range; ++j) {
            // The square's corners are cut off here: at range 2 an offset of (2, 1) sums to 3 and
            // is skipped. Cells past the far edges are left to GetMapNode, which returns null for
            // them.
            if (i < 0 || j < 0 || std::abs(i - centre.x) + std::abs(j - centre.y) > range) continue;
            MapNode* node = SqGrid::GetMapNode(i, j);
            if (node && keep(*node)) AddOnce(nodes, node);
        }
    }
}

std::vector<glm::ivec2> CellsOf(int unitObjId) {
    const auto* mono = PublicDataManager::FindController(unitObjId);
    // Returns a copy of the positions; a unit without a controller or a path finder yields an
    // empty list, so loops over it do nothing.
    return mono && mono->unitPathFinding ? mono->unitPathFinding->positions : std::vector<glm::ivec2>{};
}

}  // namespace

MapNode MapNode::Clone() const {
    // The parent stays null in the copy, so its G is 0 until it is linked again.
    MapNode copy(X, Y);
    copy.H = H;
    copy.UnitId = UnitId;
    return copy;
}

int MapNode::G() const {
    int cost = 0;
    // Walks the parent links up to the node that has none, so the chain must not form a loop. For
    // (1,2) from (1,1) from (0,0) the cost is 10 + 14 = 24. It is recomputed on each call, so
    // relinking a parent changes the cost at once.
    for (const MapNode* at = this; at->ParentNode; at = at->ParentNode) {
        const bool straight = at->X == at->ParentNode->X || at->Y == at->ParentNode->Y;
        cost += straight ? 10 : 14;
    }
    return cost;
}

BMap::BMap(int columns, int rows) : M(std::max(columns, 0)), N(std::max(rows, 0)) {
    // The column is the outer loop, which gives the order GetMapNode's index relies on.
    baseMap.reserve(static_cast<std::size_t>(M) * static_cast<std::size_t>(N));
    for (int m = 0; m < M; ++m) {
        for (int n = 0; n < N; ++n)
            baseMap.emplace_back(m, n);
    }
    engine::Log::Error("GetPositions by MapNode [{0}:{1}] ", M, N);
}

MapNode* BMap::GetMapNode(int m, int n) {
    if (m < 0 || n < 0 || m >= M || n >= N) return nullptr;
    // With N = 5, the cell (2, 3) is at 2 * 5 + 3 = 13. The tile lists use the same formula
    // through Slot, so a node's X and Y lead to its tile.
    return &baseMap[static_cast<std::size_t>(m) * static_cast<std::size_t>(N) + static_cast<std::size_t>(n)];
}

void BMap::ClearParentNode() {
    for (auto& node : baseMap)
        node.ParentNode = nullptr;
}

bool BMap::Contains(const MapNode* node) const {
    // Compares addresses only: a clone with the same coordinates is not contained.
    return !baseMap.empty() && node >= baseMap.data() && node < baseMap.data() + baseMap.size();
}

SqGrid* SqGrid::Instance() {
    return instance;
}

void SqGrid::Awake() {
    // Negative sizes count as zero, matching what BMap does with them.
    const std::size_t cells = static_cast<std::size_t>(std::max(width, 0) * std::max(height, 0));
    map.assign(cells, {});
    renderMap.assign(cells, {});
    for (engine::Object* child : gameObject().children()) {
        int x = 0;
        int y = 0;
        // Children that are not tiles of the board are passed over. Their slots stay empty
        // handles, although the logic board still has a node for each cell.
        if (!ParseTileName(child->name(), x, y) || x < 0 || y < 0 || x >= width || y >= height) continue;
        map[Slot(x, y)] = child;
        renderMap[Slot(x, y)] = child->GetComponent<engine::MeshRenderer>();
        if (auto* tile = child->GetComponent<GridTileMono>()) {
            tile->x = x;
            tile->y = y;
        }
    }
    // The board must be in place before its address goes to the path finder and before node
    // pointers are handed out, because assigning it replaces the node storage.
    bMap = BMap(width, height);
    aspf = &AStarPathFinding::Instance();
    aspf->SetLogicMap(&bMap);
    auto& library = gameObject().world().Service<engine::MaterialLibrary>();
    // An unnamed material stays null, and SetLook then leaves tiles unchanged for that look.
    const auto find = [&](const std::string& name) { return name.empty() ? nullptr : library.Find(name); };
    normalMaterials = find(normalMaterial);
    walkMaterials = find(walkMaterial);
    obstacleMaterials = find(obstacleMaterial);
    skillRangeMaterials = find(skillRangeMaterial);
    // Done last, so the static calls see this grid only once its tiles, board and materials are
    // ready.
    instance = this;
}

void SqGrid::OnDestroy() {
    // Both checks keep a grid that goes away from clearing the entries of another grid that has
    // since taken its place.
    if (aspf && aspf->Map == &bMap) aspf->SetLogicMap(nullptr);
    if (instance == this) instance = nullptr;
}

MapNode* SqGrid::GetMapNode(int x, int y) {
    return instance ? instance->bMap.GetMapNode(x, y) : nullptr;
}

MapNode* SqGrid::GetMapNode(const engine::Object& tile) {
    int x = 0;
    int y = 0;
    return ParseTileName(tile.name(), x, y) ? GetMapNode(x, y) : nullptr;
}

BMap* SqGrid::GetLogicMap() {
    return instance ? &instance->bMap : nullptr;
}

GridTileMono* SqGrid::GetGridTileMono(int x, int y) {
    // A node proves both that the grid exists and that the coordinates are inside, so `instance`
    // and the slot can be used below.
    if (!GetMapNode(x, y)) return nullptr;
    engine::Object* tile = instance->map[instance->Slot(x, y)].get();
    return tile ? tile->GetComponent<GridTileMono>() : nullptr;
}

engine::MeshRenderer* SqGrid::GetMeshRendererByLogicPosition(int x, int y) {
    return GetMapNode(x, y) ? instance->renderMap[instance->Slot(x, y)].get() : nullptr;
}

glm::vec3 SqGrid::GetPhyPosition(int x, int y) {
    if (!GetMapNode(x, y)) return glm::vec3(0.0f);
    engine::Object* tile = instance->map[instance->Slot(x, y)].get();
    return tile ? tile->transform().position() : glm::vec3(0.0f);
}

glm::vec3 SqGrid::GetPhyPosition(const std::vector<glm::ivec2>& cells) {
    if (cells.empty()) return glm::vec3(0.0f);
    glm::vec3 sum(0.0f);
    for (const auto cell : cells)
        sum += GetPhyPosition(cell.x, cell.y);
    // For a unit on two cells whose tiles are at x = 1 and x = 2 this gives 1.5, the middle of its
    // body.
    return sum / static_cast<float>(cells.size());
}

std::vector<glm::vec3> SqGrid::GetPhyPositions(const std::vector<MapNode*>& path) {
    std::vector<glm::vec3> points;
    for (const MapNode* node : path) {
        // Null nodes are dropped, so the result can be shorter than the path.
        if (node) points.push_back(GetPhyPosition(node->X, node->Y));
    }
    return points;
}

void SqGrid::SetObstacle(const std::vector<glm::ivec2>& cells) {
    for (const auto cell : cells) {
        // Overwrites whatever the cell held, a unit's id included; positions outside the board are
        // ignored.
        if (auto* node = GetMapNode(cell.x, cell.y)) node->UnitId = MapNode::kObstacle;
    }
}

void SqGrid::SetDefalut() {
    if (!instance) return;
    // Obstacles are cleared along with units, so they have to be set again afterwards.
    for (auto& node : instance->bMap.baseMap)
        node.UnitId = MapNode::kFree;
}

void SqGrid::SetUnitIdInMapNode(int x, int y, int instanceID) {
    auto* node = GetMapNode(x, y);
    if (!node) return;
    // A cell must be free before it is taken. Even writing the same id twice, or 0 to an occupied
    // cell, is refused and logged.
    if (node->UnitId != MapNode::kFree) {
        engine::Log::Error("Can not set mapNode unitId by position [{0}:{1}] ", x, y);
        return;
    }
    node->UnitId = instanceID;
}

void SqGrid::GetHasUnitNode(glm::ivec2 cell, int range, std::vector<MapNode*>& nodes) {
    Scan(cell, range, nodes, [](const MapNode& node) { return node.HashUnit(); });
}

std::optional<std::vector<MapNode*>> SqGrid::GetHasUnitNode(int objInstanceId, int range) {
    // No controller gives no list at all, which differs from a unit with nothing around it.
    if (!PublicDataManager::FindController(objInstanceId)) return std::nullopt;
    std::vector<MapNode*> nodes;
    for (const auto cell : CellsOf(objInstanceId))
        GetHasUnitNode(cell, range, nodes);
    return nodes;
}

void SqGrid::GetTileNode(glm::ivec2 cell, int range, std::vector<MapNode*>& nodes) {
    // Cells held by units are kept; only obstacles are left out.
    Scan(cell, range, nodes, [](const MapNode& node) { return node.UnitId != MapNode::kObstacle; });
}

std::vector<int> SqGrid::UnitsAround(const std::vector<MapNode*>& cells, int objInstanceId, Side side) {
    std::vector<int> ids;
    if (!PublicDataManager::FindController(objInstanceId)) return ids;
    const bool hero = IsHero(objInstanceId);
    for (const MapNode* node : cells) {
        // The asking unit's own cells fall within its range, so they are filtered out here. Ids
        // without a controller are dropped too.
        if (node->UnitId == objInstanceId || !PublicDataManager::FindController(node->UnitId)) continue;
        // Skips when "same side" disagrees with what was asked. For a hero asking for Other, a
        // non-hero gives false != false and is kept, while another hero gives true != false and is
        // skipped.
        if (side != Side::Any && (IsHero(node->UnitId) == hero) != (side == Side::Same)) continue;
        ids.push_back(node->UnitId);
    }
    return ids;
}

std::vector<int> SqGrid::GetAnyBodyByRound(int objInstanceId, int range) {
    // A missing list is treated as an empty one, so callers get an empty result instead of none.
    return UnitsAround(GetHasUnitNode(objInstanceId, range).value_or(std::vector<MapNode*>{}), objInstanceId,
                       Side::Any);
}

std::vector<int> SqGrid::GetAlliesCountByRound(int objInstanceId, int range) {
    return UnitsAround(GetHasUnitNode(objInstanceId, range).value_or(std::vector<MapNode*>{}), objInstanceId,
                       Side::Same);
}

std::vector<int> SqGrid::GetEnemiesCountByRound(int objInstanceId, int range) {
    return UnitsAround(GetHasUnitNode(objInstanceId, range).value_or(std::vector<MapNode*>{}), objInstanceId,
                       Side::Other);
}

std::vector<int> SqGrid::GetAlliesCountByRound(int x, int y, int objInstanceId, int range) {
    std::vector<MapNode*> nodes;
    // The range is measured from the given cell; the unit only decides which side counts as its
    // own and is itself left out.
    GetHasUnitNode(glm::ivec2(x, y), range, nodes);
    return UnitsAround(nodes, objInstanceId, Side::Same);
}

std::vector<int> SqGrid::GetEnemiesCountByRound(int x, int y, int objInstanceId, int range) {
    std::vector<MapNode*> nodes;
    GetHasUnitNode(glm::ivec2(x, y), range, nodes);
    return UnitsAround(nodes, objInstanceId, Side::Other);
}

std::vector<MapNode*> SqGrid::GetSkillRangeNodes(int x, int y, int range) {
    // This also drops the shown cells, so TryWalk refuses orders until a Show call stores a new
    // list.
    AllRenderToNoraml();
    std::vector<MapNode*> nodes;
    Scan(glm::ivec2(x, y), range, nodes, [](const MapNode&) { return true; });
    return nodes;
}

void SqGrid::SetLook(const MapNode& node, Look look) {
    // The node must belong to this grid's board, since its coordinates are used as an index
    // without a check. A cell without a tile or renderer is skipped.
    auto* renderer = renderMap[Slot(node.X, node.Y)].get();
    if (!renderer) return;
    const engine::MaterialRef* material = &normalMaterials;
    switch (look) {
        case Look::Normal:
            break;
        case Look::Walk:
            material = &walkMaterials;
            break;
        case Look::Obstacle:
            material = &obstacleMaterials;
            break;
        case Look::SkillRange:
            material = &skillRangeMaterials;
            break;
    }
    // A look the scene does not define leaves the tile as it is.
    if (*material) renderer->material = *material;
}

void SqGrid::ShowWalkNodes(int instanceID, const std::optional<std::vector<MapNode*>>& nodes) {
    if (!instance) return;
    // The selection changes even when there is no list, which leaves the unit selected with
    // nothing to walk to.
    instance->selectInstanceID = instanceID;
    instance->showNodes = nodes;
    if (!nodes) return;
    for (const MapNode* node : *nodes) {
        // Free cells are checked first, then the unit's own body keeps the normal look, and other
        // units and obstacles share the obstacle look. Tiles outside the list keep the look they
        // had.
        const Look look = node->UnitId == MapNode::kFree ? Look::Walk
                          : node->UnitId == instanceID   ? Look::Normal
                                                         : Look::Obstacle;
        instance->SetLook(*node, look);
    }
}

// Only the selected unit shows a skill range, and an empty list changes nothing.
bool SqGrid::TakeSkillNodes(int instanceID, const std::optional<std::vector<MapNode*>>& nodes) {
    if (!instance) return false;
    if (instanceID != instance->selectInstanceID) {
        engine::Log::Error("selectInstanceID is [{0}] but instanceID is [{1}]", instance->selectInstanceID, instanceID);
        return false;
    }
    if (!nodes || nodes->empty()) return false;
    // Replaces the list that ShowWalkNodes stored, so the skill cells are now the ones TryWalk
    // looks in.
    instance->showNodes = nodes;
    return true;
}

void SqGrid::ShowSkillNodes(int instanceID, const std::optional<std::vector<MapNode*>>& nodes) {
    if (!TakeSkillNodes(instanceID, nodes) || !nodes) return;
    for (const MapNode* node : *nodes) {
        const Look look = node->UnitId == MapNode::kFree ? Look::SkillRange
                          : node->UnitId == instanceID   ? Look::Normal
                                                         : Look::Obstacle;
        instance->SetLook(*node, look);
    }
}

void SqGrid::ShowSkillNodes(int instanceID, const std::optional<std::vector<MapNode*>>& nodes, bool crossRange) {
    if (!TakeSkillNodes(instanceID, nodes) || !nodes) return;
    for (const MapNode* node : *nodes) {
        // With crossRange the whole list gets the obstacle look. Otherwise only real obstacles do,
        // and cells held by units are shown as in range, unlike in the overload without the flag.
        const bool blocked = crossRange || node->UnitId == MapNode::kObstacle;
        instance->SetLook(*node, blocked ? Look::Obstacle : Look::SkillRange);
    }
}

void SqGrid::AllRenderToNoraml() {
    if (!instance) return;
    for (const auto& node : instance->bMap.baseMap)
        instance->SetLook(node, Look::Normal);
    instance->showNodes.reset();
}

bool SqGrid::TryWalk(int instanceID, int x, int y, const std::string& itemUuid) {
    if (!instance || !instance->showNodes || instance->showNodes->empty()) return false;
    if (instanceID != instance->selectInstanceID) return false;
    const auto& shown = *instance->showNodes;
    const auto at = std::find_if(shown.begin(), shown.end(), [&](const MapNode* n) { return n->X == x && n->Y == y; });
    if (at == shown.end()) return false;
    // Refers to the node on the board and not to the list entry, so it outlives the list that
    // AllRenderToNoraml discards below.
    MapNode& cell = **at;
    auto* mono = PublicDataManager::FindController(instanceID);
    if (!mono || !mono->unitPathFinding) return false;
    UnitPathFinding& walker = *mono->unitPathFinding;
    // A unit of radius 1 needs a free target. A larger one may also step onto a cell its own body
    // covers, as when it shifts by one cell.
    if (cell.UnitId != MapNode::kFree && (walker.radius == 1 || cell.UnitId != instanceID)) return false;
    // A walk with nowhere to go is refused before anything is paid, so the caller can hand the turn back.
    const MapPath path = walker.FindWalkPath(cell);
    if (!path || path->empty()) return false;
    AllRenderToNoraml();
    if (itemUuid.empty()) UnitGeneralCalculation::ConsumeAttr(instanceID, AttrConstan::ActionPoint, -1, false);
    return walker.MoveTo(cell, itemUuid);
}

void SqGrid::DrawPath() {
    if (!instance || !instance->startPoint || !instance->endPoint || !instance->aspf) return;
    MapNode* from = GetMapNode(*instance->startPoint);
    MapNode* to = GetMapNode(*instance->endPoint);
    if (!from || !to) return;
    auto& finder = *instance->aspf;
    // These fields belong to the shared path finder and keep the preview's values after the call.
    finder.StartNode = from;
    finder.EndNode = to;
    finder.IntersectRadius = instance->IntersectRadius;
    finder.userUnitId = 0;
    const MapPath path = finder.GetPath(false);
    if (!path || path->empty()) return;
    // The path leaves out its start cell, so the first line has to begin at the start tile.
    glm::vec3 previous = instance->startPoint->transform().position();
    for (const MapNode* node : *path) {
        const glm::vec3 next = GetPhyPosition(node->X, node->Y);
        engine::DebugDraw::Line(previous, next, kPathColour, kPathSeconds);
        previous = next;
    }
}
