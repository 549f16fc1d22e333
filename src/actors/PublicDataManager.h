#pragma once
// The one door from the card, turn and combat rules into the scene: it holds every unit's scene object by
// weak reference under its unit object id, and orders to a unit's scene object go through it by that id.
#include <string>

class AttackData;
class BaseBuff;
class BaseUsableItem;
class MyControllerMono;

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
};
