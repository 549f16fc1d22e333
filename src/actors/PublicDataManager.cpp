#include "actors/PublicDataManager.h"

#include "engine/core/log.h"

// TODO: the registry of scene objects by unit object id; waits for the unit actors.
MyControllerMono* PublicDataManager::FindController(int) {
    return nullptr;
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
