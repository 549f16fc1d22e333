#pragma once
// Skill records: one per skill and level, filled from the six skill tables. A skill says whom a use hits (through
// its range row), what it asks the calculation to apply to each target, which buffs it hands out and which special
// effects follow. Units use copies, each with a unique id of its own; the templates stay with the data store.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/ActionInterfaces.h"
#include "data/CommonUtil.h"
#include "data/DataSkillRows.h"
#include "engine/core/ordered_map.h"

class AttackData;
class BaseUnit;

using UnitPtr = std::shared_ptr<BaseUnit>;
using UnitList = std::vector<UnitPtr>;
// A skill's values for one target; no list at all when a failed condition gates every entry.
using SkillDataList = std::optional<std::vector<SkillData>>;

class BaseSkill : public SkillColumns, public IActionInfo, public IAnalyzeData {
public:
    ~BaseSkill() override = default;

    // ---- One use
    void CreateActionInfo(int unitObjId, glm::vec3 position, glm::vec3 dir, bool isStableOnGround,
                          float distanceGround) override;
    void ActionDone() override;
    void AddAnalyzeDataData(int name, float value) override;

    // The values the skill asks the calculation to apply to `target` (absent for a card preview).
    virtual SkillDataList Use(const UnitPtr& self, const UnitPtr& target, const AttackData& attackData);
    // Draws a new unique id; the kinds also reset their run-time data.
    virtual void TempDataClear();
    // A member-wise copy for one user, on which the copy's own TempDataClear has run.
    virtual std::shared_ptr<BaseSkill> DeepClone() const = 0;

    int GetActionPoint4Cs() const;
    int GetSkillRangeRadius() const;
    // The units a use hits; no list at all for a skill aimed at a bare tile.
    std::optional<UnitList> GetTargets(const UnitPtr& self, glm::vec3& attackPosition, int rangeOffset) const;
    // The same, round a chosen tile where the player would aim the range at a tile.
    std::optional<UnitList> GetTargetsAroundTile(const UnitPtr& self, glm::ivec2 tile, glm::vec3& attackPosition,
                                                 int rangeOffset) const;

    // The skill's own event attributes, on the outcome events of its use.
    void TriggrtEvent(const AttackData& oldAttackData, int eventId);
    // Buffs handed out on an outcome event of the use.
    void TransmitBuff(const UnitPtr& self, const UnitPtr& target, int eventId, const AttackData& attackData);
    // Buffs handed out at the use itself, with a stack multiplier.
    void TransmitBuff(const UnitPtr& self, const UnitPtr& target, const AttackData& attackData, int rate);
    void AddBuff(const UnitPtr& self, const UnitPtr& target, const AttackData& attackData, int conditionResult);

    // Runs one special effect of the skill's effect list.
    void ExecuteSpecialEffect(const UnitPtr& selfUnit, const UnitPtr& targetUnit, int specialEffectName,
                              float specialEffectValue, const AttackData& oldAttackData);

    // The cards the skill's effect list creates.
    std::vector<int> GetChildCardIds() const;
    static void GetChildCardIds(std::vector<int>& childCards, const std::vector<int>& specialEffects);

    static int GetUnitObjId(const UnitPtr& baseUnit);
    static AttackData CreateAttackData(const AttackData& oldAttackData);

    std::string Name;
    std::string Icon;
    std::string Desc;
    int unitObjId = 0;
    int uniqueId = 0;
    glm::vec3 startPoint{0.0f};
    bool weaponToOrigin = false;

protected:
    template <class Kind>
    static std::shared_ptr<BaseSkill> CloneAs(const Kind& skill) {
        auto copy = std::make_shared<Kind>(skill);
        copy->TempDataClear();
        return copy;
    }

    // Whether the buff condition allows handing out buffs, and the stack multiplier it gives.
    bool BuffConditionPasses(int selfObjId, int targetObjId, const AttackData& attackData, int& multiplier) const;

private:
    // The families of special effects, tried in this order; each answers whether it took the id.
    bool ExecuteNamedSpecialSkill(const UnitPtr& selfUnit, const UnitPtr& targetUnit, int id, float value,
                                  AttackData& oldAttackData);
    bool ExecuteBuffAction(const UnitPtr& selfUnit, const UnitPtr& targetUnit, int id, float value,
                           AttackData& oldAttackData);
    bool ExecuteCapture(const UnitPtr& selfUnit, const UnitPtr& targetUnit, int id, float value,
                        AttackData& oldAttackData);
    void ExecuteGenericEffect(const UnitPtr& selfUnit, const UnitPtr& targetUnit, int id, float value,
                              AttackData& oldAttackData);
    // Moves the target's newest buff of that id to a random ally of it.
    static void TransferBuff(const UnitPtr& target, int buffId);
};

class DamgeSkill : public BaseSkill, public DamgeSkillColumns {
public:
    std::shared_ptr<BaseSkill> DeepClone() const override { return CloneAs(*this); }
    SkillDataList Use(const UnitPtr& self, const UnitPtr& target, const AttackData& attackData) override;

    using BaseSkill::ExecuteSpecialEffect;
    // Runs the skill's effect list on one target, under the special condition.
    void ExecuteSpecialEffect(const UnitPtr& selfUnit, const UnitPtr& targetUnit, const AttackData& attackData);
    int GetHitType(int hitIndex) const;
};

class RecoverySkill : public BaseSkill, public RecoverySkillColumns {
public:
    std::shared_ptr<BaseSkill> DeepClone() const override { return CloneAs(*this); }
    SkillDataList Use(const UnitPtr& self, const UnitPtr& target, const AttackData& attackData) override;

    using BaseSkill::ExecuteSpecialEffect;
    void ExecuteSpecialEffect(const UnitPtr& selfUnit, const UnitPtr& targetUnit, const AttackData& attackData);
};

// Only hands out the skill's buffs.
class PetSkill : public BaseSkill {
public:
    std::shared_ptr<BaseSkill> DeepClone() const override { return CloneAs(*this); }
    SkillDataList Use(const UnitPtr& self, const UnitPtr& target, const AttackData& attackData) override;
};

// Moving; the card and action layers do the walking.
class MoveSkill : public BaseSkill, public MoveSkillColumns {
public:
    std::shared_ptr<BaseSkill> DeepClone() const override { return CloneAs(*this); }
};

// A permanent ability: grants attributes when its holder is set up and answers one event by firing another skill.
class PassiveSkill : public BaseSkill, public PassiveSkillColumns {
public:
    std::shared_ptr<BaseSkill> DeepClone() const override { return CloneAs(*this); }
    void TempDataClear() override;

    void Init(const UnitPtr& self, const UnitPtr& target);
    const engine::OrderedMap<int, float>& GetAttrs() const { return attrDict; }
    void TriggerMySkill(int objId, const std::string& equipUniqueId, int inputEventId, const AttackData& attackData);

    std::shared_ptr<BaseSkill> mySkill;
    int triggerCount = 0;
    float lastTriggrtTime = 0;
    engine::OrderedMap<int, float> attrDict;

private:
    // Set while the fired skill runs: a passive does not answer the events its own firing raises.
    bool firing = false;
};

// The skill of a card that puts a summon on the board; it keeps the ids of what it summoned.
class SummonSkill : public BaseSkill, public SummonSkillColumns {
public:
    std::shared_ptr<BaseSkill> DeepClone() const override { return CloneAs(*this); }
    void TempDataClear() override;
    SkillDataList Use(const UnitPtr& self, const UnitPtr& target, const AttackData& attackData) override;

    bool AllowSummon() const;
    bool GetAnalyzeData(int dataName, float& dataValue, float defalutDataValue) const;

    std::vector<int> summonObjIds;
};
