#include "actors/PublicDataManager.h"

#include "actors/MyControllerMono.h"
#include "combat/summons/BaseSummon.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/world/handle.h"
#include "engine/world/world.h"

namespace {

// Scene objects and summons are held by handles, which read null once their object is destroyed; the maps are
// emptied with their world.
struct Registries {
    engine::OrderedMap<int, engine::Handle<MyControllerMono>> monos;
    engine::OrderedMap<int, engine::Handle<BaseSummon>> summons;
    engine::OrderedMap<int, engine::Handle<TrapSummon>> traps;
};

Registries& Registry() {
    static Registries registries;
    static const bool hooked = [] {
        engine::World::OnReset([] { registries = {}; });
        return true;
    }();
    (void)hooked;
    return registries;
}

engine::OrderedMap<int, engine::Handle<MyControllerMono>>& Monos() {
    return Registry().monos;
}
engine::OrderedMap<int, engine::Handle<BaseSummon>>& Summons() {
    return Registry().summons;
}
engine::OrderedMap<int, engine::Handle<TrapSummon>>& Traps() {
    return Registry().traps;
}

template <class T>
T* Lookup(const engine::OrderedMap<int, engine::Handle<T>>& map, int id) {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : found->second.get();
}

}  // namespace

MyControllerMono* PublicDataManager::FindController(int unitObjId) {
    if (unitObjId == 0) return nullptr;
    return Lookup(Monos(), unitObjId);
}

void PublicDataManager::AddMonoAtRuntime(MyControllerMono& mono) {
    Monos().insert_or_assign(mono.instanceID, engine::Handle<MyControllerMono>(mono));
}

void PublicDataManager::DelMonoAtRuntime(int unitObjId) {
    Monos().erase(unitObjId);
}

// TODO: the unit's death in the scene (state Die, MyControllerMono::Over); waits for the unit actors.
bool PublicDataManager::KillMono(int, int, const AttackData&) {
    return false;
}

bool PublicDataManager::Powerless(int attackerObjId, int victimerId) {
    if (!FindController(victimerId)) return false;
    engine::Log::Error("[{0}] Powerless [{1}]", attackerObjId, victimerId);
    return true;
}

// TODO: the actions of a unit's scene object by animation name; waits for the unit actors.
bool PublicDataManager::GetBaseSkill(int, const std::string&, std::string& itemUuid, int& skillUniqueId) {
    itemUuid.clear();
    skillUniqueId = 0;
    return false;
}

// TODO: starting an item's use on the scene object; waits for the unit actors.
bool PublicDataManager::MonoUseItem(BaseUsableItem&, int, const std::string&) {
    return false;
}

// TODO: floating numbers and texts over a unit; wait for the unit actors and the interface.
void PublicDataManager::SpawnAttrNumber(int, float, int) {}
void PublicDataManager::SpawnString(const std::string&, int, bool) {}
void PublicDataManager::SpawnBuffOverImmunity(const BaseBuff&, int) {}

// TODO: floating buff numbers and end texts, hit effects, stun and collision states, idle and sheath orders,
// moves and passive firings; wait for the unit actors and the interface.
void PublicDataManager::SpawnBuffNumber(int, int, int, bool) {}
void PublicDataManager::SpawnBuffOver(const BaseBuff&, int) {}
void PublicDataManager::FindHitEffectsAndShow(int, int) {}
bool PublicDataManager::MomoSetSpecialValue(const AttackData&, int, int, float) {
    return false;
}
void PublicDataManager::MomoToIdle(int) {}
void PublicDataManager::SwitchActionToSheath(int) {}
bool PublicDataManager::MonoSetPosition(int, glm::vec3) {
    return false;
}
void PublicDataManager::MonoUseSkillByPassive(int, const std::shared_ptr<BaseSkill>&, int, const std::string&) {}

void PublicDataManager::AddSummonAtRuntime(int instanceId, BaseSummon& summon) {
    Summons().insert_or_assign(instanceId, engine::Handle<BaseSummon>(summon));
}

void PublicDataManager::DelSummonAtRuntime(int instanceId) {
    Summons().erase(instanceId);
}

BaseSummon* PublicDataManager::GetSummonAtRuntime(int instanceId) {
    return Lookup(Summons(), instanceId);
}

std::vector<ObjSummon*> PublicDataManager::GetObjSummonsAtRuntime() {
    std::vector<ObjSummon*> found;
    for (const auto& [id, summon] : Summons()) {
        if (auto* objSummon = dynamic_cast<ObjSummon*>(summon.get())) found.push_back(objSummon);
    }
    return found;
}

std::vector<TrapSummon*> PublicDataManager::GetTrapsAtRuntime() {
    std::vector<TrapSummon*> found;
    for (const auto& [id, summon] : Summons()) {
        auto* trap = dynamic_cast<TrapSummon*>(summon.get());
        if (trap && !trap->IsOver()) found.push_back(trap);
    }
    return found;
}

void PublicDataManager::AddSummon(int instanceId, TrapSummon& trap) {
    Traps().insert_or_assign(instanceId, engine::Handle<TrapSummon>(trap));
}

TrapSummon* PublicDataManager::FindSummon(int instanceId) {
    return Lookup(Traps(), instanceId);
}
