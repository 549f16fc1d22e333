#pragma once
// The logical side of one hero or enemy: its role, attribute block, live values by channel, skill instances
// and buffs. A unit's scene object creates it, registers it with the data store and ends it; everything the
// combat rules know about a fighter lives here. Heroes add the equipment, skill and quick-item blocks;
// enemies add the values their passive skills grant.
#include <boost/container/small_vector.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/AttackData.h"
#include "data/DataEnums.h"
#include "engine/core/ordered_map.h"

class BaseBuff;
class BaseRole;
class BaseSkill;
class Card;
class Conversion;
class InventoryItem;
class PassiveSkill;
class SkillSign;
class UnitActions;
class UnitAttr;
class UnitEquips;
class UnitSkills;
class UpgradeRule;
struct OutputResult;
enum class InstallResult : int;
enum class UpgradeSkillResult : int;

class BaseUnit : public std::enable_shared_from_this<BaseUnit> {
public:
    BaseUnit() = default;
    virtual ~BaseUnit() = default;
    BaseUnit(const BaseUnit&) = delete;
    BaseUnit& operator=(const BaseUnit&) = delete;

    // ---- Attributes (value channels and derived ids)
    // Derived ids are answered whatever the channel; any other id is read from the channel's layer.
    virtual bool GetAttr(int attrName, float& attrValue, ValueChannel channel);
    virtual void InitAction() = 0;
    virtual void InitData();
    virtual void TriggerPassiveSkills(int eventId, const AttackData& attackData) = 0;

    // Live values: adding 0 changes nothing; a packed modifier id whose sum comes back to 0 is removed.
    void AddStatAttr(int attrName, float attrValue);
    void ReplaceStatAttr(int attrName, float attrValue);

    // ---- Skills and identity
    void AddBaseSkill(int skillId, const std::shared_ptr<BaseSkill>& skill);
    std::shared_ptr<BaseSkill> GetSkillBySkillId(int skillId) const;
    std::vector<int> GetInitCardIds() const;
    std::string GetRoleName() const;
    std::shared_ptr<Conversion> GetConversion() const { return conversion; }

    // Stores the scene object's place and ticks the buffs by game time (real-time mode).
    void Update(glm::vec3 newPosition, glm::vec3 newForward, float deltaTime);
    // Ends every buff, clears the lists and leaves the registry; the live values stay readable.
    void Over();

    // ---- Buff container: adding
    // The stacks added, or -1 immune, -2 no buff, -3 resisted.
    int AddBuff(int releaseObjId, const std::shared_ptr<BaseBuff>& buff, int stackCount, int fromSkillUniqueId,
                const std::string& fromItemUuid, int fromBuffUniqueId);
    void AddBuffStackById(int buffId, int addStack);
    void SetDelayById(int buffId, int delay);

    // ---- Buff container: removing
    void DelBuff(const std::shared_ptr<BaseBuff>& baseBuff);
    void DelBuffById(int id);
    void DelBuffById(int buffId, int count);
    void DelBuffBySkillUuid(int skillUniqueId);
    void DelBuffByItemUuid(int itemUniqueId);
    void DelBuff(int minType, int maxType, int maxCount);
    void DelBuffStackById(int buffId, int removeStack);

    // ---- Buff container: rounds, events and values
    void BuffOverByRoundEnd();
    void UpdateBuff();
    bool TriggerBuffEvent(int eventId, const AttackData& attackData);
    bool TriggerBuff(int inputAttrName, float& outputValue, float inputValue, float defalutOutValue);
    bool GetCardBuffAttrValue(const std::shared_ptr<Card>& card, int attrId, float& attrValue, bool isTrigger,
                              const AttackData& attackData);
    bool GetItemEventBuffAttrValue(int attrId, float& attrValue, const AttackData& attackData);
    OutputResult AttackDmgTransTo(int dmgType, float dmgValue);
    OutputResult BeDmgTransTo(int dmgType, float dmgValue);

    // ---- Buff container: queries
    std::vector<std::shared_ptr<BaseBuff>> GetBaseBuffs() const;
    // None when the unit carries no buffs.
    std::optional<std::vector<int>> GetBaseBuffIds(bool show) const;
    int GetGainBuffCount() const;
    int GetDeBuffCount() const;
    bool GetBuffStackInUnit(int attrId, int& statck) const;

    // ---- Death: a unit dies once
    // Whether the kill check has already answered that this unit died, or its death was ordered.
    bool IsDying() const { return dying || deathOrdered; }
    void MarkDying() { dying = true; }
    // True the first time only: the death is ordered through the scene once.
    bool TryOrderDeath();

    std::string saveFileId;
    std::string characterName;
    int objInstanceId = 0;
    int roleId = 0;
    int layer = 0;
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f};
    std::shared_ptr<BaseRole> role;
    std::shared_ptr<UnitAttr> attrs;
    std::shared_ptr<Conversion> conversion;
    // Oldest first, newest last.
    std::vector<std::shared_ptr<BaseBuff>> buffs;
    std::vector<std::shared_ptr<UpgradeRule>> rules;
    engine::OrderedMap<int, float> statAttrDict;
    engine::OrderedMap<int, std::shared_ptr<BaseSkill>> skillIdDict;

protected:
    virtual void InitAttr() = 0;
    // Rebuilds the live values from the attribute layers.
    void StatAttr();
    // Reads a layer's value when the unit kind has it; the kinds answer their channels with it.
    bool ReadChannel(int attrName, float& attrValue, ValueChannel channel, const engine::OrderedMap<int, float>* skill,
                     const engine::OrderedMap<int, float>* equip) const;

    // A snapshot of the list, newest first; walks over it skip buffs that have left the list.
    using BuffSnapshot = boost::container::small_vector<std::shared_ptr<BaseBuff>, 16>;
    BuffSnapshot NewestFirst() const;
    bool Holds(const std::shared_ptr<BaseBuff>& buff) const;

private:
    bool GetDerivedAttr(int attrName, float& attrValue);
    bool GetDerivedFamilyAttr(int attrName, float& attrValue);
    void Remove(const std::shared_ptr<BaseBuff>& buff);
    void FireRemovalEvents(const std::shared_ptr<BaseBuff>& buff, int removedStacks, bool toOthers);

    bool dying = false;
    bool deathOrdered = false;
};

// A hero: level and experience, and the equipment, skill and quick-item blocks.
class PlayerUnit : public BaseUnit {
public:
    PlayerUnit();
    ~PlayerUnit() override;

    bool GetAttr(int attrName, float& attrValue, ValueChannel channel) override;
    void InitAction() override;
    void InitData() override;
    void TriggerPassiveSkills(int eventId, const AttackData& attackData) override;

    InstallResult SwitchEquip(const std::shared_ptr<InventoryItem>& inventoryItem, int selectIndex);
    bool PropTotalIsEnough(int propId, int propTotal) const;
    void ConsumeProp(int propId, int propTotal);
    bool UnLockSkillSlotr(const std::shared_ptr<SkillSign>& skillSign);
    UpgradeSkillResult UpgradeSkill(int skillId);

    int Level = 0;
    int Experience = 0;
    std::shared_ptr<UnitSkills> skills;
    std::shared_ptr<UnitEquips> equips;
    std::shared_ptr<UnitActions> actions;

protected:
    void InitAttr() override;
};

// Any unit whose scene object is not a hero's; its passive skills form its Skill channel.
class EnemyUnit : public BaseUnit {
public:
    bool GetAttr(int attrName, float& attrValue, ValueChannel channel) override;
    void InitAction() override;
    void InitData() override;
    void TriggerPassiveSkills(int eventId, const AttackData& attackData) override;

    bool GetValue(int attrName, float& attrValue) const;
    void AddPassiveSkillAttr(const std::shared_ptr<PassiveSkill>& passiveSkill);

    engine::OrderedMap<int, float> skillAttrDict;

protected:
    void InitAttr() override;
};
