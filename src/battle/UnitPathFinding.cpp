/*
 * Keeps a unit's body on the square grid and walks it along paths found by the shared
 * AStarPathFinding. The cells in `positions` are mirrored in each MapNode's UnitId, so changes of
 * place go through SetPositions. MoveTo finds a path, claims the destination cells at once and
 * then starts a tween; its callbacks run WaypointChange per step and EndWalk at the end, which
 * settles a move card, fires the done event and returns the unit to Idle. The range queries scan
 * diamonds of cells around the body to highlight where it can walk or reach.
 */
#include "battle/UnitPathFinding.h"

#include <algorithm>
#include <cstdlib>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/FreeCameraController.h"
#include "battle/AStarPathFinding.h"
#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics/character_motor.h"
#include "engine/world/object.h"
#include "scene/SpawnTools.h"
#include "ui/WindowsBattleTips.h"

namespace {

constexpr float kTipSeconds = 2.0f;

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// An empty list gives (0, 0) instead of a division by zero.
glm::vec2 Mean(const std::vector<glm::ivec2>& cells) {
    glm::vec2 sum(0.0f);
    for (const auto cell : cells)
        sum += glm::vec2(cell);
    return cells.empty() ? sum : sum / static_cast<float>(cells.size());
}

void AddOnce(std::vector<MapNode*>& nodes, MapNode* node) {
    if (node && std::find(nodes.begin(), nodes.end(), node) == nodes.end()) nodes.push_back(node);
}

bool Holds(const std::vector<glm::ivec2>& cells, glm::ivec2 cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The body of `size` anchored at a cell, row by row from the anchor.
std::vector<glm::ivec2> BodyAt(glm::ivec2 anchor, int size) {
    // Size 2 at (3, 4) gives (3, 4), (4, 4), (3, 5), (4, 5). The anchor is the corner with the
    // smallest x and y, and it comes first.
    std::vector<glm::ivec2> cells;
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i)
            cells.emplace_back(anchor.x + i, anchor.y + j);
    }
    return cells;
}

// The unit is looked up anew for each event, so one that has left the runtime data is skipped.
// Passive skills react before buffs, both with an empty AttackData.
void FireToUnit(int unitObjId, int eventId) {
    auto* data = DataManager::Instance();
    const auto unit = data ? data->GetUnitAtRuntime(unitObjId) : nullptr;
    if (!unit) return;
    UnitGeneralCalculation::TriggerPassiveSkill(unit, eventId, AttackData{});
    UnitGeneralCalculation::TriggrEventBuff(unit, eventId, AttackData{});
}

}  // namespace

// Without a controller the id is 0.
int UnitPathFinding::UnitId() const {
    return myControllerMono ? myControllerMono->instanceID : 0;
}

// Links controller and path finding both ways. The grid size is copied only when a grid already
// exists; SetDir falls back on the copy when it finds no grid.
void UnitPathFinding::Awake() {
    myControllerMono = GetComponent<MyControllerMono>();
    if (myControllerMono) myControllerMono->unitPathFinding = this;
    if (const SqGrid* grid = SqGrid::Instance()) {
        xMaxRange = grid->width;
        yMaxRange = grid->height;
    }
    aspf = &AStarPathFinding::Instance();
}

void UnitPathFinding::Start() {
    aspf = &AStarPathFinding::Instance();
}

void UnitPathFinding::OnDestroy() {
    // Stops the tween so that it no longer moves a transform that is going away.
    walk.Kill();
}

void UnitPathFinding::SetPositions(const std::vector<glm::ivec2>& newPositions) {
    if (!newPositions.empty()) {
        engine::Log::Info("SetPositions By {0} In {1}", gameObject().name(),
                          engine::Format("({0}, {1})", newPositions.front().x, newPositions.front().y));
    }
    // Old cells are released before new ones are claimed, because the two bodies may overlap. A
    // two-cell-wide body stepping one to the right shares a column with its old place; claiming
    // first would let the release wipe that column.
    const int id = UnitId();
    for (const auto cell : positions) {
        if (auto* node = SqGrid::GetMapNode(cell.x, cell.y); node && node->UnitId == id) node->UnitId = MapNode::kFree;
    }
    for (const auto cell : newPositions) {
        // Only free cells are claimed; a cell held by an obstacle or another unit keeps its
        // holder.
        if (auto* node = SqGrid::GetMapNode(cell.x, cell.y); node && node->UnitId == MapNode::kFree) node->UnitId = id;
    }
    // The full body is stored, including cells that could not be claimed. That is why releasing a
    // cell first checks that this unit's id is on it.
    positions = newPositions;
}

// Turns the unit towards the other half of the field. With 10 columns an anchor at x 3 looks to
// higher x, one at x 5 to lower x. The whole body is shifted by its own width, so the look target
// lies straight ahead of its middle.
void UnitPathFinding::SetDir() {
    glm::ivec2 anchor(0, 0);
    CommonUtil::GetLeftDown(positions, anchor);
    const SqGrid* grid = SqGrid::Instance();
    const int columns = grid ? grid->width : xMaxRange;
    const int step = anchor.x < columns / 2 ? 1 : -1;
    std::vector<glm::ivec2> ahead = positions;
    for (auto& cell : ahead)
        cell.x += step * radius;
    transform().LookAt(SqGrid::GetPhyPosition(ahead));
}

// Clears the marks on the grid only; `positions` still tells where the unit stood.
void UnitPathFinding::Over() {
    const int id = UnitId();
    // Only this unit's own cells: a body may overlap an obstacle or another unit, which must stay.
    for (const auto cell : positions) {
        if (auto* node = SqGrid::GetMapNode(cell.x, cell.y); node && node->UnitId == id) node->UnitId = MapNode::kFree;
    }
}

// Every cell of the shifted body must exist and be free or the unit's own. The own cells have to
// count, since a larger body moving by one step overlaps itself.
bool UnitPathFinding::IsAllowMove(glm::ivec2 dir) const {
    const int id = UnitId();
    return std::all_of(positions.begin(), positions.end(), [&](glm::ivec2 cell) {
        const auto* node = SqGrid::GetMapNode(cell.x + dir.x, cell.y + dir.y);
        return node && (node->UnitId == MapNode::kFree || node->UnitId == id);
    });
}

MapPath UnitPathFinding::GetAvailbeWlakNode(int range) {
    return CollectWalkNodes(range, false);
}

// Held and blocked cells in range are listed at once, to be drawn as such; a free cell when a path of at most
// `range` steps leads there. The enemy's variant searches from its first cell and leaves the scanned cell out.
MapPath UnitPathFinding::CollectWalkNodes(int range, bool enemyVariant) {
    auto* data = DataManager::Instance();
    const auto unit = data ? data->GetUnitAtRuntime(UnitId()) : nullptr;
    if (!unit || !aspf || positions.empty()) return std::nullopt;
    // A unit held in place gets nullopt, meaning no walk at all, as distinct from a list of nodes.
    float notMove = 0;
    if (UnitGeneralCalculation::GetAttrValue(unit, AttrConstan::AllowNotMove, notMove, 0, ValueChannel::Stat) &&
        notMove > 0) {
        return std::nullopt;
    }
    // Comes after the checks, so a refused request leaves the current highlighting untouched.
    SqGrid::AllRenderToNoraml();
    std::vector<MapNode*> nodes;
    for (const auto own : positions) {
        for (int i = own.x - range; i <= own.x + range; ++i) {
            for (int j = own.y - range; j <= own.y + range; ++j) {
                // The square scan is cut to a diamond by step distance: at range 2 the offset (1,
                // 1) counts 2 and stays, (2, 1) counts 3 and goes.
                if (i < 0 || j < 0 || std::abs(i - own.x) + std::abs(j - own.y) > range) continue;
                if (enemyVariant && i == own.x && j == own.y) continue;
                MapNode* node = SqGrid::GetMapNode(i, j);
                // The diamonds of neighbouring body cells overlap, so listed nodes are skipped. A
                // node that was rejected is not remembered and is tried again from the next body
                // cell.
                if (!node || std::find(nodes.begin(), nodes.end(), node) != nodes.end()) continue;
                if (node->UnitId != MapNode::kFree) {
                    nodes.push_back(node);
                    continue;
                }
                MapPath path;
                // A one-cell hero searches from the scanned cell itself. A larger body goes
                // through GetPathToTarget, which starts at its anchor and searches with its full
                // radius.
                if (enemyVariant || radius == 1) {
                    Prepare(enemyVariant ? positions.front() : own);
                    aspf->EndNode = node;
                    path = aspf->GetPath(false);
                } else {
                    path = GetPathToTarget(i, j, false, false);
                }
                // The diamond ignores obstacles, so the path length decides: a cell two steps away
                // that needs a path of 4 nodes is left out at range 3.
                if (path && static_cast<int>(path->size()) <= range) nodes.push_back(node);
            }
        }
    }
    return nodes;
}

// The range is the move speed cut to whole steps; a unit without that attribute gets nullopt.
MapPath UnitPathFinding::GetAvailbeWlakNode() {
    float speed = 0;
    if (!myControllerMono || !myControllerMono->GetAttrValue(AttrConstan::MoveSpeed, speed, 0)) return std::nullopt;
    return GetAvailbeWlakNode(combat::Truncate(speed));
}

MapPath UnitPathFinding::GetAvailbeWlakNodeForEnemy(int range) {
    return CollectWalkNodes(range, true);
}

// Without action points the path searches are skipped and ShowWalkNodes receives nullopt, the same
// as for a unit that cannot move.
void UnitPathFinding::ShowAvailbeWlakNode() {
    float actionPoint = 0;
    const bool canAct =
        myControllerMono && myControllerMono->GetAttrValue(AttrConstan::ActionPoint, actionPoint, 0) && actionPoint > 0;
    SqGrid::ShowWalkNodes(UnitId(), canAct ? GetAvailbeWlakNode() : std::nullopt);
}

void UnitPathFinding::ShowAvailbeWlakNode(int range) {
    SqGrid::ShowWalkNodes(UnitId(), GetAvailbeWlakNode(range));
}

void UnitPathFinding::TryShowAvailbeWalkNode() {
    // Needed although the search resets too: a unit without action points never gets that far, and
    // old highlights would stay.
    SqGrid::AllRenderToNoraml();
    ShowAvailbeWlakNode();
}

// Pure distance, with no regard to occupants or paths. A one-cell body at range 1 yields up to 5
// nodes, fewer at the edge of the map. Each node appears once even where the diamonds of several
// body cells overlap.
std::vector<MapNode*> UnitPathFinding::GetNodes(int range) const {
    std::vector<MapNode*> nodes;
    for (const auto own : positions) {
        if (range == 0) {
            AddOnce(nodes, SqGrid::GetMapNode(own.x, own.y));
            continue;
        }
        for (int i = own.x - range; i <= own.x + range; ++i) {
            for (int j = own.y - range; j <= own.y + range; ++j) {
                if (i < 0 || j < 0 || std::abs(i - own.x) + std::abs(j - own.y) > range) continue;
                AddOnce(nodes, SqGrid::GetMapNode(i, j));
            }
        }
    }
    return nodes;
}

// Gives nullopt for an unregistered unit and leaves the highlighting alone in that case; otherwise
// it resets the highlighting before the caller draws the range.
std::optional<std::vector<MapNode*>> UnitPathFinding::GetSkillRangeNodes(int range) {
    auto* data = DataManager::Instance();
    if (!data || !data->GetUnitAtRuntime(UnitId())) return std::nullopt;
    SqGrid::AllRenderToNoraml();
    return GetNodes(range);
}

// True when a target cell that exists on the map lies within `range` steps of (x, y).
bool UnitPathFinding::CheckItems(const std::vector<glm::ivec2>& targetPositions, int x, int y, int range) const {
    for (int i = x - range; i <= x + range; ++i) {
        for (int j = y - range; j <= y + range; ++j) {
            if (i < 0 || j < 0 || std::abs(i - x) + std::abs(j - y) > range) continue;
            if (!SqGrid::GetMapNode(i, j)) continue;
            if (Holds(targetPositions, glm::ivec2(i, j))) return true;
        }
    }
    return false;
}

// One pair of cells in range is enough, so large bodies reach and are reached from their nearest
// edge. A miss also opens the range tip for the player; do not use this as a silent query.
bool UnitPathFinding::TargetIsInRange(const std::vector<glm::ivec2>& targetPositions, int range) const {
    for (const auto own : positions) {
        if (CheckItems(targetPositions, own.x, own.y, range)) return true;
    }
    if (WindowsBattleTips::Instance)
        WindowsBattleTips::Instance->Open(AttrConstan::Tip_RangeTooMuch, true, kTipSeconds);
    return false;
}

// Fills the shared path finder except for EndNode, which the caller must set before GetPath. The
// finder keeps its inputs between searches and serves other units too, so each search has to set
// them again. `aspf` must not be null here.
void UnitPathFinding::Prepare(glm::ivec2 start) {
    aspf->IntersectRadius = radius;
    aspf->userUnitId = UnitId();
    aspf->StartNode = SqGrid::GetMapNode(start.x, start.y);
}

// Sets all four inputs itself and needs no Prepare. With `ignoreRadius` the search treats the unit
// as a single cell, so the caller must check whether the real body fits.
MapPath UnitPathFinding::GetPathToTarget(int x, int y, bool ignoreRadius, bool ignoreEndNodeState) {
    if (!aspf) return std::nullopt;
    glm::ivec2 anchor(0, 0);
    CommonUtil::GetLeftDown(positions, anchor);
    aspf->StartNode = SqGrid::GetMapNode(anchor.x, anchor.y);
    aspf->EndNode = SqGrid::GetMapNode(x, y);
    aspf->IntersectRadius = ignoreRadius ? 1 : radius;
    aspf->userUnitId = UnitId();
    return aspf->GetPath(ignoreEndNodeState);
}

void UnitPathFinding::SetTempPath(std::vector<MapNode*> path) {
    tempPath = std::move(path);
}

// Heroes search afresh from their first cell. Other units take the prepared path if it still
// holds, else search as a single cell. In each case a larger body has the end of its path trimmed
// to a place where it fits.
MapPath UnitPathFinding::FindWalkPath(const MapNode& mapNode) {
    if (!aspf || positions.empty()) return std::nullopt;
    MapPath path;
    auto* data = DataManager::Instance();
    const bool hero = data && std::dynamic_pointer_cast<PlayerUnit>(data->GetUnitAtRuntime(UnitId())) != nullptr;
    const BMap* grid = SqGrid::GetLogicMap();
    // `tempPath` holds raw node pointers. Each is checked against the current map before the last
    // one is dereferenced, so the order of these conditions matters. The path must also end on the
    // requested cell.
    const bool tempPathUsable =
        !tempPath.empty() && grid &&
        std::all_of(tempPath.begin(), tempPath.end(), [&](const MapNode* node) { return grid->Contains(node); }) &&
        tempPath.back()->X == mapNode.X && tempPath.back()->Y == mapNode.Y;
    if (hero) {
        Prepare(positions.front());
        aspf->EndNode = SqGrid::GetMapNode(mapNode.X, mapNode.Y);
        path = aspf->GetPath(false);
    } else if (tempPathUsable) {
        path = tempPath;
    } else {
        path = GetPathToTarget(mapNode.X, mapNode.Y, true, false);
    }
    if (!path || path->empty() || radius == 1) return path;
    // A larger body ends on the last anchor of the path where it fits; with none, there is no walk.
    const int id = UnitId();
    // If the last two anchors of a five-node path leave no room, three nodes remain. Only the end
    // is tested here, not the cells passed on the way. The unit's own cells count as free because
    // it will have left them.
    while (!path->empty()) {
        const MapNode* last = path->back();
        const auto body = BodyAt(glm::ivec2(last->X, last->Y), radius);
        const bool fits = std::all_of(body.begin(), body.end(), [&](glm::ivec2 cell) {
            const MapNode* node = SqGrid::GetMapNode(cell.x, cell.y);
            return node && (node->UnitId == MapNode::kFree || node->UnitId == id);
        });
        if (fits) break;
        path->pop_back();
    }
    return path;
}

bool UnitPathFinding::MoveTo(const MapNode& mapNode, const std::string& itemUuid) {
    const MapPath path = FindWalkPath(mapNode);
    // A prepared path serves the one walk that follows it.
    tempPath.clear();
    if (!path || path->empty() || !myControllerMono) return false;
    // The destination is claimed before the walk is seen, so searches made meanwhile already find
    // it taken and the old cells free.
    SetPositionByMove(*path->back());
    wayPoints = GetPhyPositions(*path);
    myControllerMono->TransitionToState(CharacterState::Run, "", false);
    const SqGrid* grid = SqGrid::Instance();
    const float speed = grid && grid->moveSpeed > 0 ? grid->moveSpeed : 2.5f;
    // The callbacks capture a handle instead of `this`, so one that runs after the component is
    // gone does nothing.
    const engine::Handle<UnitPathFinding> self(this);
    // An earlier walk is stopped first; two tweens would pull on the same transform, and the old
    // one would report indices into the new `wayPoints`.
    walk.Kill();
    // The duration grows with the number of waypoints: 5 points at the fallback speed of 2.5 take
    // 2 seconds.
    walk = engine::TweenPath(transform(), wayPoints, static_cast<float>(wayPoints.size()) / speed)
               .OnWaypoint([self](int index) {
                   if (self) self->WaypointChange(index);
               })
               .OnComplete([self, itemUuid] {
                   if (self) self->EndWalk(itemUuid);
               });
    return true;
}

// Takes the node as the body's anchor. For a radius outside 1 to 3 the cells stay as they are.
void UnitPathFinding::SetPositionByMove(const MapNode& endNode) {
    if (radius < 1 || radius > 3) return;
    SetPositions(BodyAt(glm::ivec2(endNode.X, endNode.Y), radius));
}

// A larger body is led by the position of all its cells together, not by its anchor, which is a
// corner. Radii other than 1 to 3 give no points.
std::vector<glm::vec3> UnitPathFinding::GetPhyPositions(const std::vector<MapNode*>& path) const {
    if (radius == 1) return SqGrid::GetPhyPositions(path);
    std::vector<glm::vec3> points;
    if (radius != 2 && radius != 3) return points;
    for (const MapNode* node : path)
        points.push_back(SqGrid::GetPhyPosition(BodyAt(glm::ivec2(node->X, node->Y), radius)));
    return points;
}

// Runs once per waypoint reached, for heroes and enemies alike. The index is checked because it
// comes from the tween.
void UnitPathFinding::WaypointChange(int index) {
    if (index < 0 || index >= static_cast<int>(wayPoints.size())) return;
    transform().LookAt(wayPoints[static_cast<std::size_t>(index)]);
    // Each step is seen and heard.
    if (myControllerMono) SpawnTools::ShowWalkStep(*myControllerMono);
    const int id = UnitId();
    if (auto* turns = TurnBaseAnalyzeManager::Instance())
        turns->PutDataInThisRound(id, AttrConstan::An_Total_MoveCount, 1);
    FireToUnit(id, AttrConstan::Event_Move);
    // The battle camera follows an enemy's walk step by step.
    auto* data = DataManager::Instance();
    const bool hero = data && std::dynamic_pointer_cast<PlayerUnit>(data->GetUnitAtRuntime(id)) != nullptr;
    if (!hero && FreeCameraController::Instance)
        FreeCameraController::Instance->SetLookAt(transform().position(), false);
}

// The order matters: the card is settled first, then listeners hear that the move is done, and
// only then does the state change to Idle. The controller is looked up after the card's effects
// have run, and if it is gone only the highlighting remains to be restored.
void UnitPathFinding::EndWalk(const std::string& itemUuid) {
    const int id = UnitId();
    if (!itemUuid.empty()) EndMoveCard(id, itemUuid);
    if (auto* mono = PublicDataManager::FindController(id)) {
        // The walk moved the body, not its motor: it arrives standing, with nothing left to carry it on.
        if (auto* motor = mono->GetMotor()) motor->baseVelocity = glm::vec3(0.0f);
        FireToUnit(id, AttrConstan::Event_Move_Done);
        // An enemy's return to Idle is what hands the enemies' turn on.
        mono->TransitionToState(CharacterState::Idle, "", false);
    }
    RestoreHighlight();
}

// A move card ends its action where its walk ends; a card the unit no longer holds ends nothing.
void UnitPathFinding::EndMoveCard(int unitObjId, const std::string& itemUuid) {
    const auto card = CardManager::GetCardAtRuntime(unitObjId, itemUuid);
    if (!card) return;
    // The card leaves the staging area before the end-of-action event fires, so cards and buffs
    // reacting to it find it already moved.
    CardManager::CardFromStagingAreaToPile(unitObjId);
    AttackData record;
    record.attackerId = unitObjId;
    record.itemUuid = itemUuid;
    // A card without a skill reports skill id 0.
    record.skillUniqueId = card->skill ? card->skill->uniqueId : 0;
    record.itemId = card->Id;
    CardManager::TriggerCards(unitObjId, AttrConstan::Event_ActionEnd, record);
    UnitGeneralCalculation::TriggrEventBuff(unitObjId, AttrConstan::Event_ActionEnd, record);
    CardManager::UpdatePlayCardData(unitObjId, itemUuid);
    if (HandCardManager::Instance) HandCardManager::Instance->UpdateCardInfo();
}

// The highlighting goes back to what the player looks at: the selected card's range, else an enlarged card's,
// else this unit's walk cells.
void UnitPathFinding::RestoreHighlight() {
    const int id = UnitId();
    if (const auto* select = SelectUnitManager::Instance()) {
        // The selected card counts only if it belongs to this unit and still has its runtime card;
        // otherwise the search goes on to the hand.
        if (CardObject* card = select->selectedCard.get(); card && card->unitObjId == id && card->GetRuntimeCard()) {
            card->ShowCardRange();
            return;
        }
    }
    if (auto* hand = HandCardManager::Instance) {
        for (const auto& shown : hand->handCards) {
            if (!shown || !shown->IsHighligh()) continue;
            shown->ShowCardRange();
            return;
        }
    }
    TryShowAvailbeWalkNode();
}

// The first pair of cells sharing a column or row decides and gives a straight direction: from (2,
// 2) to (2, 5) it is (0, 1). Without such a pair the means are compared and the result is
// diagonal: from (1, 1) to (3, 0) it is (1, -1). The result is never (0, 0); equal values count as
// positive.
glm::ivec2 UnitPathFinding::GetTargetDir(const std::vector<glm::ivec2>& targetPositions) const {
    for (const auto own : positions) {
        for (const auto other : targetPositions) {
            if (own.x == other.x) return {0, other.y < own.y ? -1 : 1};
            if (own.y == other.y) return {other.x < own.x ? -1 : 1, 0};
        }
    }
    const glm::vec2 ownMean = Mean(positions);
    const glm::vec2 targetMean = Mean(targetPositions);
    return {ownMean.x > targetMean.x ? -1 : 1, ownMean.y > targetMean.y ? -1 : 1};
}

// Takes the direction from the nearest own cell to the target, reduced to signs, and turns it by a
// quarter. For a target at higher x, (1, 0), left is (0, 1) and right is (0, -1). With no cells,
// or a target on the unit's own cell, there is no direction to turn, so a fixed one along x is
// returned.
glm::ivec2 UnitPathFinding::GetTargetDirToLR(glm::ivec2 targetPosition, bool toLeft) const {
    if (positions.empty()) return toLeft ? glm::ivec2(1, 0) : glm::ivec2(-1, 0);
    glm::ivec2 nearest = positions.front();
    for (const auto own : positions) {
        if (CommonUtil::Distance(own, targetPosition) < CommonUtil::Distance(nearest, targetPosition)) nearest = own;
    }
    const int sx = Sign(targetPosition.x - nearest.x);
    const int sy = Sign(targetPosition.y - nearest.y);
    if (sx == 0 && sy == 0) return toLeft ? glm::ivec2(1, 0) : glm::ivec2(-1, 0);
    return toLeft ? glm::ivec2(-sy, sx) : glm::ivec2(sy, -sx);
}

// Looks for a place where a body of `size` could stand in exchange for this unit. Both outputs are
// reset first and hold a usable place only when the result is true.
bool UnitPathFinding::IsAllowSwapPosition(int size, std::vector<glm::ivec2>& swapLogicPositions,
                                          glm::vec3& newPosition) const {
    swapLogicPositions.clear();
    newPosition = glm::vec3(0.0f);
    if (positions.empty()) return false;
    if (size == 1) {
        swapLogicPositions = {positions.front()};
        newPosition = transform().position();
        return true;
    }
    if (size == 2) {
        // Each own cell is tried in turn as a corner of the new body, and the first with enough
        // room wins.
        for (const auto own : positions) {
            if (GetSpace4Raidus2(own, swapLogicPositions, newPosition)) return true;
        }
    }
    // No room is sought for a three-by-three body: such a swap never succeeds.
    swapLogicPositions.clear();
    newPosition = glm::vec3(0.0f);
    return false;
}

// Tests the four two-by-two squares that have `mn` as a corner, starting with the one above and to
// the right. `mn` itself is not tested, since this unit stands on it. The other three cells must
// be free; cells held by this unit count as taken here, unlike in IsAllowMove.
bool UnitPathFinding::GetSpace4Raidus2(glm::ivec2 mn, std::vector<glm::ivec2>& swapLogicPositions,
                                       glm::vec3& newPosition) const {
    const auto isFree = [](glm::ivec2 cell) {
        const MapNode* node = SqGrid::GetMapNode(cell.x, cell.y);
        return node && node->UnitId == MapNode::kFree;
    };
    const glm::ivec2 above(mn.x, mn.y + 1), aboveRight(mn.x + 1, mn.y + 1), right(mn.x + 1, mn.y);
    const glm::ivec2 belowRight(mn.x + 1, mn.y - 1), below(mn.x, mn.y - 1), belowLeft(mn.x - 1, mn.y - 1);
    const glm::ivec2 left(mn.x - 1, mn.y), aboveLeft(mn.x - 1, mn.y + 1);
    const std::vector<std::vector<glm::ivec2>> sets{
        {above, aboveRight, right}, {right, belowRight, below}, {below, belowLeft, left}, {left, aboveLeft, above}};
    for (const auto& set : sets) {
        if (!std::all_of(set.begin(), set.end(), isFree)) continue;
        // The body is `mn` with the three cells around it, so it is whole wherever `mn` lies.
        swapLogicPositions = {mn, set[0], set[1], set[2]};
        newPosition = SqGrid::GetPhyPosition(swapLogicPositions);
        return true;
    }
    swapLogicPositions.clear();
    newPosition = glm::vec3(0.0f);
    return false;
}
