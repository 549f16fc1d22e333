#pragma once
// The three blocks a hero carries besides what every unit has: the fourteen equipment slots with the summed
// values of what is worn (the hero's Equip channel), a skill block that grants nothing, and twelve quick-item
// slots that use items of the inventory. The card game fills none of them.
#include <array>
#include <memory>
#include <string>

#include "combat/AttackData.h"
#include "engine/core/ordered_map.h"

class BaseUnit;
class Equipment;
class InventoryItem;
class PlayerRole;
class PlayerUnit;
class SkillSign;
enum class UseResult : int;

enum class InstallResult : int {
    Success = 0,
    Fail_CannotFindEquip = 1,
    Fail_EquipTypeError = 2,
    Fail_UnitLvError = 3,
    Fail_Unkonw = 4,
};

enum class UpgradeSkillResult : int {
    Success = 0,
    Fail_CannotFindSkill = 1,
    Fail_SkillLvIsMax = 2,
    Fail_SkillIsLock = 3,
    Fail_Unkonw = 4,
};

class UnitEquips {
public:
    static constexpr int SlotCount = 14;

    void Init(PlayerUnit& unit);
    void EquipInit(PlayerUnit& unit);
    void EquipInit(PlayerUnit& unit, const std::string& equipUniqueId);
    void EquipInit(PlayerUnit& unit, const std::shared_ptr<Equipment>& equipment, const std::string& equipUniqueId);
    // The equipment the inventory holds under a uuid; none for an empty uuid or another kind of item.
    static std::shared_ptr<Equipment> GetEquipment(const std::string& equipUniqueId);
    bool GetValue(int attrName, float& attrValue) const;
    InstallResult SwitchEquip(PlayerUnit& unit, const std::shared_ptr<InventoryItem>& installItem, int selectIndex);
    void TriggerPassiveSkills(int objId, int eventId, const AttackData& attackData);
    void TriggerPassiveSkills(int objId, const std::string& equipUniqueId, int eventId, const AttackData& attackData);

    // The slot uuids by index, in walking order.
    std::array<std::string*, SlotCount> Slots();

    std::string WeaponComponent1Id;
    std::string WeaponComponent2Id;
    std::string WeaponComponent3Id;
    std::string HeadId;
    std::string ShoulderId;
    std::string TorsoId;
    std::string Hand1Id;
    std::string Hand2Id;
    std::string WaistId;
    std::string LegId;
    std::string FeetId;
    std::string Ring1Id;
    std::string Ring2Id;
    std::string NecklaceId;
    engine::OrderedMap<int, float> attrDict;
};

// A skill slot; nothing in the game makes one.
struct SkillSolt {
    SkillSolt(int skillId, int level, bool isLock) : skillId(skillId), level(level), isLock(isLock) {}
    int skillId = 0;
    int level = 0;
    bool isLock = false;
};

// Heroes learn nothing through skill slots: every operation answers without effect.
class UnitSkills {
public:
    void InitSolts(const PlayerRole& playerRole);
    void Init(BaseUnit& unit);
    void TriggerPassiveSkills(PlayerUnit& playerUnit, int eventId, const AttackData& attackData);
    bool UnLockSkill(BaseUnit& unit, const std::shared_ptr<SkillSign>& skillSign);
    UpgradeSkillResult UpgradeSkill(BaseUnit& unit, int skillId);
    bool GetValue(int attrName, float& attrValue) const;
};

class UnitActions {
public:
    static constexpr int SlotCount = 12;

    void Init(const BaseUnit& unit);
    UseResult UseItem(int index);

    std::array<std::string, SlotCount> quickItemUUIDs;
    int unitObjId = 0;
};
