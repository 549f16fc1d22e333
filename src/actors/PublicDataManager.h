#pragma once
// The one door from the card, turn and combat rules into the scene: it holds every unit's scene object by
// weak reference under its unit object id, and orders to a unit's scene object go through it by that id.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

class AttackData;
class BaseBuff;
class BaseSkill;
class BaseSummon;
class BaseUsableItem;
class MyControllerMono;
class ObjSummon;
class TrapSummon;

class PublicDataManager {
public:
    // The live scene object of a unit; none for an unknown id, 0, or an object that is gone.
    static MyControllerMono* FindController(int unitObjId);
    // Moves the victim's scene object into its death and ends the unit; whether the object was found.
    static bool KillMono(int killerObjId, int victimerId, const AttackData& attackData);
    static bool Powerless(int attackerObjId, int victimerId);
    // The item uuid and skill unique id of the unit's own action for an animation ("Evade", "Block").
    static bool GetBaseSkill(int unitObjId, const std::string& animName, std::string& itemUuid, int& skillUniqueId);
    static bool MonoUseItem(BaseUsableItem& item, int unitObjId, const std::string& itemUuid);
    static void SpawnAttrNumber(int attrId, float value, int unitObjId);
    static void SpawnString(const std::string& text, int unitObjId, bool gain);
    static void SpawnBuffOverImmunity(const BaseBuff& buff, int unitObjId);

    // ---- The registry of scene objects
    // Files a unit's scene object under its unit object id (replacing an older entry), and forgets it.
    static void AddMonoAtRuntime(MyControllerMono& mono);
    static void DelMonoAtRuntime(int unitObjId);

    // ---- Orders that skills, buffs and summons give a unit's scene object
    static void SpawnBuffNumber(int buffId, int stackChange, int unitObjId, bool fromPowerCard);
    static void SpawnBuffOver(const BaseBuff& buff, int unitObjId);
    static void FindHitEffectsAndShow(int attackerObjId, int victimerId);
    // 9102 sets the collision state, 11999 stuns; false for other ids or without a scene object.
    static bool MomoSetSpecialValue(const AttackData& attackData, int unitObjId, int specialId, float value);
    static void MomoToIdle(int unitObjId);
    static void SwitchActionToSheath(int unitObjId);
    static bool MonoSetPosition(int unitObjId, glm::vec3 position);
    // The unit's scene object executes a passive skill's fired skill, the event id as the use's source.
    static void MonoUseSkillByPassive(int eventId, const std::shared_ptr<BaseSkill>& skill, int unitObjId,
                                      const std::string& itemUuid);

    // ---- Summons: the run-time map of every kind, and the map of traps
    static void AddSummonAtRuntime(int instanceId, BaseSummon& summon);
    static void DelSummonAtRuntime(int instanceId);
    static BaseSummon* GetSummonAtRuntime(int instanceId);
    static std::vector<ObjSummon*> GetObjSummonsAtRuntime();
    static std::vector<TrapSummon*> GetTrapsAtRuntime();
    static void AddSummon(int instanceId, TrapSummon& trap);
    static TrapSummon* FindSummon(int instanceId);
};
