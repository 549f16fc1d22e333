/*
 * Hands out pooled copies of effect templates and gives them back. A typical spawn finds the
 * template by name, gets or creates the pool of that name, picks offset, angles and scale from the
 * effect record, places the copy, books its timed return and starts its components. The public
 * spawners differ mainly in the anchor unit, in how the copy stands and in what they write into
 * its hit settings. Pools belong to the current world and are keyed by template name, so a copy's
 * name must keep leading back to its template.
 */
#include "scene/SpawnTools.h"

#include <functional>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/anim/CollisionManager.h"
#include "data/DataManager.h"
#include "data/UseAssetsData.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"
#include "scene/LineRendererConfig.h"
#include "scene/MyObj.h"
#include "scene/ObjPosition.h"

// Returns the pool, not a copy, and creates it on the first request for a name. Callers then spawn
// from it themselves and must expect null when there is no world.
engine::Pool* SpawnTools::Spawn(engine::Object& effectTemplate) {
    auto* world = engine::World::Current();
    if (!world) return nullptr;
    // Keyed by the template's own name: two templates whose names differ only by a clone mark keep apart, and
    // a copy finds its pool again through the name cut before its last mark.
    const std::string& name = effectTemplate.name();
    if (auto* pool = world->pools().Find(name)) return pool;
    // The limits are read at creation only; later requests get the existing pool as it is.
    auto& pool = world->pools().Create(
        name, effectTemplate,
        GetTemplatePool(effectTemplate, kCullAbove, kLimitAmount, kCullDespawned, kCullDelay, kCullMaxPerPass));
    engine::Object& group = pool.holder();
    // The holder of a template named Spark is called SparkGroup, and its local pose is reset so
    // that it adds no shift or turn of its own.
    group.SetName(name + "Group");
    group.transform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return &pool;
}

// The template argument is ignored, so the limits depend on the numbers passed in alone. The cap
// on instances is switched on regardless of them.
engine::PoolSettings SpawnTools::GetTemplatePool(const engine::Object&, int cullAbove, int limitAmount,
                                                 bool cullDespawned, int cullDelay, int cullMaxPerPass) {
    engine::PoolSettings settings;
    settings.limitInstances = true;
    settings.limit = limitAmount;
    settings.cullIdle = cullDespawned;
    settings.cullAbove = cullAbove;
    settings.cullDelay = static_cast<float>(cullDelay);
    settings.cullMaxPerPass = cullMaxPerPass;
    return settings;
}

std::string SpawnTools::GetRealTemplateName(const engine::Object& copy) {
    return engine::TemplateName(copy.name());
}

// With no world or no pool of that name nothing happens and the copy stays where it is.
void SpawnTools::DeSpawn(const std::string& orginTemplateName, engine::Object& copy, float delay) {
    auto* world = engine::World::Current();
    if (!world) return;
    if (auto* pool = world->pools().Find(orginTemplateName)) pool->Despawn(copy, delay);
}

namespace {

engine::Pool* PoolOf(const engine::Object& copy) {
    auto* world = engine::World::Current();
    return world ? world->pools().Find(SpawnTools::GetRealTemplateName(copy)) : nullptr;
}

}  // namespace

// Remembers which spawn of the copy the caller holds, because a pooled object outlives its use and
// may serve someone else later. Without a pool the generation is 0.
engine::PooledCopy SpawnTools::Hold(engine::Object& copy) {
    const engine::Pool* pool = PoolOf(copy);
    return {engine::Handle<engine::Object>(&copy), pool ? pool->SpawnGeneration(copy) : 0};
}

void SpawnTools::DeSpawn(const engine::PooledCopy& held) {
    engine::Object* copy = held.copy.get();
    engine::Pool* pool = copy ? PoolOf(*copy) : nullptr;
    // An inactive copy is already back, and a different generation means it was handed out again
    // since Hold; in both cases returning it would disturb the pool or its new user.
    if (pool && copy->activeSelf() && pool->SpawnGeneration(*copy) == held.generation) pool->Despawn(*copy);
}

engine::Object* SpawnTools::FindTemplate(const std::string& templateName) {
    if (templateName.empty()) return nullptr;
    const auto found = engine::Assets::Get<engine::Template>(templateName);
    return found ? found->Prototype() : nullptr;
}

namespace {

// Grows by one for each copy that passes through Counted. ShowItemTemplate takes its copies
// straight from the pool and is not included.
std::uint64_t spawnedEffects = 0;

// A copy handed out by an effect spawner, counted.
engine::Object* Counted(engine::Object* copy) {
    if (copy) ++spawnedEffects;
    return copy;
}

// Where a unit-relative spawn goes and how it turns: the anchor's node, the picked entries, mirrored.
struct Placement {
    engine::Transform* node = nullptr;
    glm::vec3 offset{0.0f};
    glm::vec3 angles{0.0f};
    glm::vec3 scale{1.0f};
};

CollisionManager* CollisionsOf(MyControllerMono& mono) {
    return mono.collisionManager.get();
}

// Falls back to the unit's root transform when it has no collisions or no node of the type, so
// Placement::node is set for every spawn made through Place.
engine::Transform& NodeOf(MyControllerMono& anchor, ColliderType type) {
    auto* collisions = CollisionsOf(anchor);
    engine::Transform* node = collisions ? collisions->GetTransformByType(type) : nullptr;
    return node ? *node : anchor.transform();
}

// The motor's facing takes precedence over the transform's. A negative result means the unit looks
// towards -x, which is what makes Place mirror the effect.
float FacingX(MyControllerMono& anchor) {
    auto* motor = anchor.GetMotor();
    return motor ? motor->CharacterForward().x : anchor.transform().forward().x;
}

// Picks the record's entries for this copy and mirrors them for a following effect on a unit that
// faces -x: an offset of (1.5, 1, 0) becomes (-1.5, 1, 0) and a y angle of 90 becomes -90.
Placement Place(MyControllerMono& anchor, const BaseAssetData& data, int index) {
    Placement placement;
    placement.offset = SpawnTools::PickOffset(data, index);
    placement.angles = SpawnTools::PickAngles(data, index);
    placement.scale = SpawnTools::PickScale(data, index);
    placement.node = &NodeOf(anchor, data.colliderType);
    if (data.isFollow && FacingX(anchor) < 0.0f) {
        placement.offset.x = -placement.offset.x;
        if (data.followRoat.empty()) {
            placement.angles.y -= 180.0f;
        } else {
            // Angles written for the mirrored side replace the picked ones instead of being
            // turned. An index past the end takes the first entry: with two entries, index 3 uses
            // entry 0.
            placement.angles =
                data.followRoat[static_cast<std::size_t>(index < static_cast<int>(data.followRoat.size()) ? index : 0)];
        }
    }
    return placement;
}

// How a copy stands: under the node, free at the node (a child effect asked to stay where it was put), or free
// at the anchor's own position.
enum class Stand { UnderNode, AtNode, AtAnchor };

Stand StandOf(const BaseAssetData& data) {
    return data.isChildren ? Stand::UnderNode : Stand::AtAnchor;
}

// Hands out a copy where it stands. The world pose goes to the pool, so that the copy is enabled in its place.
engine::Object* SpawnPlaced(engine::Pool& pool, MyControllerMono& anchor, const Placement& placement, Stand stand) {
    const glm::quat turn = engine::EulerToQuat(placement.angles);
    engine::Transform& node = *placement.node;
    engine::Object* copy = nullptr;
    switch (stand) {
        case Stand::UnderNode:
            // The offset is read in the node's own space here, so it turns and scales with the
            // node; the two free stands add it along the world axes.
            copy = pool.Spawn(node.TransformPoint(placement.offset), node.rotation() * turn, &node.gameObject());
            if (!copy) return nullptr;
            copy->transform().SetLocalScale(placement.scale);
            // Written again in local terms, so that the copy holds exactly the record's values
            // under its parent.
            copy->transform().SetLocalPosition(placement.offset);
            copy->transform().SetLocalEulerAngles(placement.angles);
            return copy;
        case Stand::AtNode:
            copy = pool.Spawn(node.position() + placement.offset, turn);
            break;
        case Stand::AtAnchor:
            copy = pool.Spawn(anchor.transform().position() + placement.offset, turn);
            break;
    }
    if (copy) copy->transform().SetLocalScale(placement.scale);
    return copy;
}

// Starts the follower and the effect components the copy carries, with the motion record of its spawn.
void StartComponents(engine::Object& copy, MyControllerMono& anchor, const BaseAssetData& data,
                     const Placement& placement, int ownerId, int index,
                     const std::function<void(HitSetting&)>& adjust) {
    // A child already moves with its node, so only a free copy needs the follower. It gets the
    // offset as mirrored at spawn time and keeps it when the unit turns later.
    if (data.isFollow && !data.isChildren) {
        if (auto* follower = copy.GetComponent<ObjPosition>()) follower->ObjStart(anchor.instanceID, placement.offset);
    }
    const auto objs = copy.GetComponents<MyObj>();
    if (objs.empty()) return;
    // A local copy of the motion record, so what adjust writes into the hit settings applies to
    // this spawn and leaves the stored data unchanged. It has to be adjusted before the loop hands
    // it to the components.
    ObjMoveVelocitys record = PublicDataManager::FindDataById(SpawnTools::PickMoveVelocityId(data, index));
    adjust(record.hitSetting);
    for (auto* obj : objs)
        obj->ObjStart(ownerId, data.colliderType, record, 0.0f);
}

void ScheduleReturn(engine::Pool& pool, engine::Object& copy, float endTime) {
    // An end time of zero or less books nothing, and the copy stays out until something else
    // returns it.
    if (endTime > 0.0f) pool.Despawn(copy, endTime);
}

// The unit's own effects: the use record's skill instance deals the hits, when the motion deals any.
std::function<void(HitSetting&)> TakeUseRecordSkill(int skillUniqueId) {
    return [skillUniqueId](HitSetting& hit) {
        // A motion with a hit count below 1 keeps the skill id it came with.
        if (hit.hitCount >= 1) hit.skillUniqueId = skillUniqueId;
    };
}

// A unit-relative spawn from one effect record.
engine::Object* SpawnOnUnit(MyControllerMono& anchor, const BaseAssetData& data, int index, Stand stand,
                            bool scheduleReturn, int ownerId, const std::function<void(HitSetting&)>& adjust) {
    engine::Object* effectTemplate = SpawnTools::FindTemplate(data.template_);
    if (!effectTemplate) return nullptr;
    engine::Pool* pool = SpawnTools::Spawn(*effectTemplate);
    if (!pool) return nullptr;
    const Placement placement = Place(anchor, data, index);
    engine::Object* copy = Counted(SpawnPlaced(*pool, anchor, placement, stand));
    if (!copy) return nullptr;
    if (scheduleReturn) ScheduleReturn(*pool, *copy, data.endTime);
    StartComponents(*copy, anchor, data, placement, ownerId, index, adjust);
    return copy;
}

}  // namespace

std::uint64_t SpawnTools::SpawnedEffects() {
    return spawnedEffects;
}

// Plays the step effects found under the walker's object name. The lookup fills three lists, but
// only the one for the unit itself is used. Each record spawns GetSpwanCount copies, and n selects
// the offset, angles, scale and motion of each.
void SpawnTools::ShowWalkStep(MyControllerMono& walker) {
    if (!walker.usedAssetsData) return;
    std::vector<UseData> self;
    std::vector<UseData> target;
    std::vector<UseData> hits;
    walker.usedAssetsData->FindNativeSkillUseDatas(walker.GetObjName(), kStepAnim, self, target, hits);
    for (const UseData& record : self) {
        for (int n = 0; n < record.data.GetSpwanCount(); ++n)
            SpawnNativeSkillAssets(walker, record, n);
    }
}

engine::Object* SpawnTools::SpawnNativeSkillAssets(MyControllerMono& mono, const UseData& tempUseData, int index) {
    const BaseAssetData& data = tempUseData.data;
    // A SelfTime record gets no timed return here, whatever its endTime says.
    return SpawnOnUnit(mono, data, index, StandOf(data), tempUseData.destroy != DestroyType::SelfTime, mono.instanceID,
                       TakeUseRecordSkill(tempUseData.skillUniqueId));
}

engine::Object* SpawnTools::SpawnItemAssets(MyControllerMono& mono, const ItemUseData& tempItemUseData, int index,
                                            const std::string& itemUuid) {
    const BaseAssetData& data = tempItemUseData.data;
    // The uuid is captured by reference, which holds because adjust is called before SpawnOnUnit
    // returns; it must not be stored for later. The skill id is cleared even for motions that deal
    // hits, so these carry the item alone.
    return SpawnOnUnit(mono, data, index, StandOf(data), true, mono.instanceID, [&itemUuid](HitSetting& hit) {
        hit.itemUuid = itemUuid;
        hit.skillUniqueId = 0;
    });
}

engine::Object* SpawnTools::SpawnItemSkillAssets(MyControllerMono& mono, const SkillUseData& tempSkillUseData,
                                                 int index, int skillUniqueId, const std::string& itemUuid,
                                                 bool needParent) {
    const BaseAssetData& data = tempSkillUseData.data;
    // Without a parent a child effect starts at its node but stays where it was put.
    const Stand stand = data.isChildren && !needParent ? Stand::AtNode : StandOf(data);
    return SpawnOnUnit(mono, data, index, stand, true, mono.instanceID, [&itemUuid, skillUniqueId](HitSetting& hit) {
        hit.itemUuid = itemUuid;
        if (hit.hitCount >= 1) hit.skillUniqueId = skillUniqueId;
    });
}

// Placement in world space without a unit: the offset is added along the world axes, nothing is
// mirrored, and neither a follower nor the motion components are started.
engine::Object* SpawnTools::SpawnItemSkillAssets(glm::vec3 position, const SkillUseData& tempSkillUseData, int index) {
    const BaseAssetData& data = tempSkillUseData.data;
    engine::Object* effectTemplate = FindTemplate(data.template_);
    engine::Pool* pool = effectTemplate ? Spawn(*effectTemplate) : nullptr;
    if (!pool) return nullptr;
    engine::Object* copy =
        Counted(pool->Spawn(position + PickOffset(data, index), engine::EulerToQuat(PickAngles(data, index))));
    if (!copy) return nullptr;
    copy->transform().SetLocalScale(PickScale(data, index));
    ScheduleReturn(*pool, *copy, data.endTime);
    return copy;
}

// The struck unit is both anchor and owner of the copy. The caster only supplies the other end for
// a bolt or line that has to join the two.
engine::Object* SpawnTools::SpawnSkillTargetAssets(MyControllerMono& self, MyControllerMono& target,
                                                   const UseData& tempUseData, int index) {
    const BaseAssetData& data = tempUseData.data;
    engine::Object* copy = SpawnOnUnit(target, data, index, StandOf(data), tempUseData.destroy != DestroyType::SelfTime,
                                       target.instanceID, TakeUseRecordSkill(tempUseData.skillUniqueId));
    if (!copy) return nullptr;
    const CollisionManager* caster = CollisionsOf(self);
    const CollisionManager* struck = CollisionsOf(target);
    if (auto* bolt = copy->GetComponent<LightningBoltConfig>()) bolt->Init(caster, struck);
    if (auto* line = copy->GetComponent<LineRendererConfig>()) {
        // Hidden until it finds both of its nodes.
        line->gameObject().SetActive(false);
        line->Init(caster, struck);
    }
    return copy;
}

namespace {

// The struck unit's body as the hit effects see it: its centre line, its edges and its height.
struct Body {
    float u = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
    float base = 0.0f;
    float top = 0.0f;
    float z = 0.0f;
};

// x on the attacker's side of the body: the spark sits on the near edge, or on the centre line when the offset
// would carry it through.
float HitX(const Body& body, float sx, float offsetX) {
    // For a body centred at 10 with radius 1 and an attacker at 5, an offset of 2 gives 7 and is
    // held at the edge 9, 4.5 gives 9.5 and stays, and 7 gives 12 and falls back to the centre 10.
    // For an attacker at 15, an offset of 2 gives 13 and ends at the edge 11.
    if (sx < body.u) {
        const float v = sx + offsetX;
        if (v < body.left) return body.left;
        if (v > body.right) return body.u;
        return v;
    }
    const float w = sx - offsetX;
    if (w >= body.left && w <= body.right) return body.u;
    if (w < body.left) return sx < body.right ? body.u : body.right;
    return body.right;
}

// The world position of the unit's first node of the type, when it has one.
bool FirstNodePosition(const CollisionManager& units, ColliderType type, glm::vec3& position) {
    const auto* infos = units.GetColliderInfos(type);
    if (!infos || infos->empty()) return false;
    const auto* node = infos->front().node.get();
    if (!node) return false;
    position = node->transform().position();
    return true;
}

// In the card game hit effects sit on the body node, whatever the offsets.
void MoveToCardGameNode(const CollisionManager* units, glm::vec3& position) {
    auto* data = DataManager::Instance();
    // Only the Action game type keeps the computed point; without a DataManager the card placement
    // applies. HitB is tried before Body.
    if (!units || (data && data->gameType == GameType::Action)) return;
    if (!FirstNodePosition(*units, ColliderType::HitB, position))
        FirstNodePosition(*units, ColliderType::Body, position);
}

}  // namespace

// Puts one effect per record on the struck unit, using entry 0 of each list. The capsule is
// required because the edges and the top are derived from it, while without a collision manager
// the effects are still shown, just unparented and at the computed point.
void SpawnTools::ShowHitTargetEffects(const std::vector<UseData>& tempTargetUseDatas, glm::vec3 selfPosition,
                                      CollisionManager* targetCollisionManager,
                                      const engine::CapsuleCollider* targetCapsuleCollider) {
    if (tempTargetUseDatas.empty()) return;
    if (!targetCapsuleCollider) {
        engine::Log::Error("ShowHitTargetEffects: the struck unit has no capsule");
        return;
    }
    const glm::vec3 at = targetCapsuleCollider->transform().position();
    Body body;
    body.u = at.x;
    body.left = at.x - targetCapsuleCollider->radius;
    body.right = at.x + targetCapsuleCollider->radius;
    body.base = at.y;
    body.top = at.y + targetCapsuleCollider->height;
    body.z = at.z;
    for (const UseData& record : tempTargetUseDatas) {
        const BaseAssetData& data = record.data;
        const glm::vec3 offset = PickOffset(data, 0);
        glm::vec3 angles = PickAngles(data, 0);
        glm::vec3 position;
        position.x = HitX(body, selfPosition.x, offset.x);
        // With a base of 0, a height of 2 and an offset of 1.2, an attacker at height 0.5 puts the
        // effect at 1.2, and one at height 3 puts it at the top, 2.
        position.y = selfPosition.y < body.top ? body.base + offset.y : body.top;
        position.z = body.z + offset.z;
        // Compared with the capsule-based x, so it has to come before the move to the body node,
        // which may change position.
        if (data.isFollow && selfPosition.x >= position.x) angles = -angles;
        MoveToCardGameNode(targetCollisionManager, position);
        engine::Object* effectTemplate = FindTemplate(data.template_);
        engine::Pool* pool = effectTemplate ? Spawn(*effectTemplate) : nullptr;
        if (!pool) continue;
        engine::Object* parent = nullptr;
        if (data.isChildren && targetCollisionManager) {
            if (auto* node = targetCollisionManager->GetTransformByType(data.colliderType))
                parent = &node->gameObject();
        }
        engine::Object* copy = Counted(pool->Spawn(position, engine::EulerToQuat(angles), parent));
        if (!copy) continue;
        copy->transform().SetLocalScale(PickScale(data, 0));
        ScheduleReturn(*pool, *copy, data.endTime);
    }
}

void SpawnTools::ShowItemTemplate(engine::Object* itemTemplate, engine::Object* parent,
                                  const UseItemInfo& itemUseInfo) {
    const bool attached = itemUseInfo.node != ColliderType::None;
    // A duration of zero means nothing is shown. An item meant for a node is dropped when that
    // node is missing, while an unattached one ignores the parent.
    if (itemUseInfo.dur == 0.0f || !itemTemplate || (attached && !parent)) return;
    engine::Pool* pool = Spawn(*itemTemplate);
    if (!pool) return;
    engine::Object* copy = pool->Spawn(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), attached ? parent : nullptr);
    if (!copy) return;
    // The spawn pose is only a placeholder; the item's values are local and can be applied once
    // the copy has its parent.
    copy->transform().SetLocalScale(itemUseInfo.scale);
    copy->transform().SetLocalPosition(itemUseInfo.position);
    copy->transform().SetLocalEulerAngles(itemUseInfo.rotate);
    pool->Despawn(*copy, itemUseInfo.dur);
}

namespace {

// Lets a record give one entry for all copies or one for each: with three entries, index 1 takes
// the second, while 5 or -1 takes the first. Null means an empty list, and each caller supplies
// its own default. The pointer is into the list and lasts no longer than it does.
template <class T>
const T* Entry(const std::vector<T>& array, int index) {
    if (array.empty()) return nullptr;
    return index >= 0 && index < static_cast<int>(array.size()) ? &array[static_cast<std::size_t>(index)]
                                                                : &array.front();
}

}  // namespace

// Without entries the id is 0, and StartComponents looks the motion up under that.
int SpawnTools::PickMoveVelocityId(const BaseAssetData& data, int index) {
    const int* id = Entry(data.moveVelocityIds, index);
    return id ? *id : 0;
}

glm::vec3 SpawnTools::PickOffset(const BaseAssetData& data, int index) {
    const glm::vec3* offset = Entry(data.offset, index);
    return offset ? *offset : glm::vec3(0.0f);
}

glm::vec3 SpawnTools::PickAngles(const BaseAssetData& data, int index) {
    const glm::vec3* angles = Entry(data.roat, index);
    return angles ? *angles : glm::vec3(0.0f);
}

// The default is one, not zero as for offset and angles, because a zero scale would shrink the
// copy to nothing.
glm::vec3 SpawnTools::PickScale(const BaseAssetData& data, int index) {
    const glm::vec3* scale = Entry(data.scale, index);
    return scale ? *scale : glm::vec3(1.0f);
}
