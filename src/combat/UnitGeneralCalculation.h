/*
 * Declares the combat rules as static functions over units, which are passed as shared pointers or
 * object ids. Work that concerns a hit or a change travels in an AttackData: the caller fills in
 * who acts, who is affected and paired lists of attributes and values, passes it by value and gets
 * the resulting record back. Plain reads mostly answer through a reference, with a bool beside it.
 * Costs take two steps, first computing the amount and then booking it as a negative change, which
 * lets a caller such as InventoryItem::Use check affordability in between.
 */
#pragma once
// The combat calculation, without state: the door to a unit's attributes and their limits, the damage road of
// one hit, attribute changes, recovery and costs, and the fan-out that hands every finished record to the
// passive skills, event buffs, cards and used skill of the units involved, with the round statistics.
#include <memory>
#include <string>
#include <vector>

#include "combat/AttackData.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataEnums.h"

// Forward declarations are enough because these types appear here only behind pointers and shared
// pointers. A source file that reads members of a unit, skill or card has to include that class's
// own header.
class BaseBuff;
class BaseSkill;
class BaseUnit;
class Card;
class IActionInfo;
class IAnalyzeData;

class UnitGeneralCalculation {
public:
    // There is nothing to construct; every function is called through the class name.
    UnitGeneralCalculation() = delete;

    // ---- Attribute access and limits
    static bool GetAttrValue(const std::shared_ptr<BaseUnit>& unit, int attrName, float& value, float defalutValue,
                             ValueChannel channel = ValueChannel::Stat);
    // The overloads differ only in how the unit is named. A literal 0 selects this one, as an id,
    // while nullptr selects the shared-pointer version.
    static bool GetAttrValue(int unitObjId, int attrName, float& value, float defalutValue,
                             ValueChannel channel = ValueChannel::Stat);
    // This and the next three lookups differ in the enum that selects the quantity and in what the
    // id refers to: an attribute, a skill, an item or a buff. The ids are all plain int, so the
    // compiler does not notice an id of the wrong kind. Only this one takes a default value.
    static bool GetAttrValueByAttrAction(AttrAction action, const std::shared_ptr<BaseUnit>& unit, int attrId,
                                         float& outputValue, float defalutValue);
    static bool GetAttrValueBySkillAction(SkillAction action, const std::shared_ptr<BaseUnit>& unit, int skillId,
                                          float& outputValue);
    static bool GetAttrValueByItemAction(ItemAction action, const std::shared_ptr<BaseUnit>& unit, int itemId,
                                         float& outputValue);
    static bool GetAttrValueByBuffAction(BuffAction action, const std::shared_ptr<BaseUnit>& unit, int buffId,
                                         float& outputValue);
    // Live attrName over live maxAttrName; 0 and false when the maximum is 0.
    static bool GetAttrValueByPercent(const std::shared_ptr<BaseUnit>& unit, int attrName, int maxAttrName,
                                      float& percent);
    static float GetAttackSpeed(const std::shared_ptr<BaseUnit>& unit, int skillId);
    // Takes both the unit and the card, and the attack record as a const reference, so the
    // caller's record is not written through it.
    static bool GetCardBuffAttrValue(const std::shared_ptr<BaseUnit>& unit, const std::shared_ptr<Card>& card,
                                     int attrId, float& attrValue, bool isTriggerBuff, const AttackData& attackData);
    static bool GetItemEventBuffAttrValue(const std::shared_ptr<BaseUnit>& unit, int attrId, float& attrValue,
                                          const AttackData& attackData);
    static bool TriggerBuff(const std::shared_ptr<BaseUnit>& unit, int inputAttrName, float& outputValue,
                            float inputValue, float defalutOutValue);
    // Returns the value itself rather than a success flag, unlike the neighbouring lookups that
    // fill a reference.
    static float GetAttrReCompute(const std::shared_ptr<BaseUnit>& attacker, int attrId, float attrValue,
                                  const AttackData& attackData, bool isTriggerBuff);

    // Has the same signature as ReplaceAttrValue, so confusing the two compiles without complaint.
    static bool AddAttrValue(const std::shared_ptr<BaseUnit>& unit, int attrName, float addValue);
    static bool ReplaceAttrValue(const std::shared_ptr<BaseUnit>& unit, int attrName, float addValue);
    // Lowers a live value within its limits; answers the change applied.
    static float SetAttrValueByMin(const std::shared_ptr<BaseUnit>& unit, int attrId, float inputAttrValue,
                                   int defalutMinValue, bool allowLimit);
    // Raises a live value within its maximum; answers the change applied.
    static float SetAttrValueByMax(const std::shared_ptr<BaseUnit>& unit, int attrId, float inputAttrValue,
                                   bool allowLimit);

    // ---- Damage
    static AttackData ComputeDamgeData(AttackData attackData, const std::shared_ptr<BaseSkill>& skill);
    // Told apart from the skill version by the second argument's type and by `direct`, which has
    // no default and must be given.
    static AttackData ComputeDamgeData(AttackData attackData, const std::shared_ptr<BaseBuff>& buff, bool direct);
    // Shares its parameter list with the skill version of ComputeDamgeData; only the name
    // separates the two calls.
    static AttackData ComputeDamgeDataByParry(AttackData attackData, const std::shared_ptr<BaseSkill>& skill);
    // The results are two parallel lists: attrNames[i] belongs to attrValues[i]. AttackData
    // carries its effects in the same form, as the lists that UnitEquips::SwitchEquip fills show.
    static bool TransSkillData(const std::vector<SkillData>& skillDatas, std::vector<int>& attrNames,
                               std::vector<float>& attrValues, int hitIndex);
    // Input lists are const and the result goes to separate output lists. Passing one vector as
    // both would make input and output the same object, so give the output its own.
    static bool AttackDmgTypeTransTo(const std::shared_ptr<BaseUnit>& attacker, const std::vector<int>& dmgTypes,
                                     const std::vector<float>& dmgValues, std::vector<int>& outDmgTypes,
                                     std::vector<float>& outDmgValues);
    // The victim's counterpart of AttackDmgTypeTransTo, with the same list layout; the unit passed
    // here is the one being hit.
    static bool BeDmgTypeTransTo(const std::shared_ptr<BaseUnit>& victimer, const std::vector<int>& dmgTypes,
                                 const std::vector<float>& dmgValues, std::vector<int>& outDmgTypes,
                                 std::vector<float>& outDmgValues);
    static bool GetCriticalRate(const std::shared_ptr<BaseUnit>& attacker, float& criticalDamageRate,
                                const std::string& itemUuid, int skillId);
    static float ComputeCriticalDamage(const std::shared_ptr<BaseUnit>& unit, int dmgType, const std::string& itemUuid,
                                       int skillId);
    // The record is a non-const reference here, unlike the by-value records above, so the call can
    // write to the caller's own record. Pass a copy where the original must stay as it is.
    static float GetDmgByType(const std::shared_ptr<BaseUnit>& attacker, int dmgType, float dmgValue,
                              AttackData& attackData, bool isTriggerBuff);
    static float ComputeDef(const std::shared_ptr<BaseUnit>& unit, int dmgType);
    static float ComputeDefByGameTypeCard(const std::shared_ptr<BaseUnit>& unit);
    // Whether the victim died. A unit dies once: after a true answer every further check answers false.
    static bool KillUnit(int killerObjId, int victimerId, int currentHP);
    static bool Powerless(const std::shared_ptr<BaseUnit>& attackUnit, const std::shared_ptr<BaseUnit>& unit);

    // ---- Attribute changes, recovery and costs
    static AttackData ComputeAttrData(AttackData attackData, float criticalDamageRate, bool direct, bool allowMaxLimit,
                                      bool allowMinLimit);
    // The two trailing flags have no defaults and are both bool, so swapping them compiles; keep
    // their order in mind at each call.
    static AttackData ComputeRecoveryData(AttackData attackData, const std::shared_ptr<BaseSkill>& skill,
                                          bool isTriggerBuff, bool doNext);
    // Gives the cost as a SkillData whose attrName and attrValue are both to be used in place of
    // the requested ones. InventoryItem::Use calls it once to check and again to pay, so it must
    // not take anything from the unit itself. An item's cost is asked for with its uuid and 0 for
    // the skill and buff ids.
    static SkillData ComputeConsumeAttr(const std::shared_ptr<BaseUnit>& unit, int consumeName, float consumeValue,
                                        const std::string& itemUuid, int skillId, int buffId);
    // The value is a signed change, not an amount: InventoryItem::Use books a cost of 3 as -3 and
    // sets `isCsAttr`.
    static AttackData ConsumeAttr(int unitId, int attrName, float attrValue, bool isCsAttr);

    // ---- Outcome events and round statistics
    static void AnalyzeDataDataAttackData(AttackData attackData);
    // The raw pointer is only borrowed for the call. The private overload of the same name takes a
    // shared pointer and a whole record instead of one attribute.
    static void AddAnalyzeDataData(IAnalyzeData* analyzeData, int attrId, float attrValue);
    // The thing that was used: an inventory item, else the unit's card, else the skill instance; none otherwise.
    static std::shared_ptr<IAnalyzeData> GetAnalyzeData(int unitObjId, const std::string& itemUuid, int skillUniqueId);
    // Takes the same three keys as GetAnalyzeData but returns the other interface.
    static std::shared_ptr<IActionInfo> GetActionInfo(int unitObjId, const std::string& itemUuid, int skillUniqueId);
    static void TriggerPassiveSkill(const std::shared_ptr<BaseUnit>& unit, int eventId, const AttackData& attackData);
    // The three overloads name the unit by pointer, by id, or not at all. The last one returns
    // nothing, so a caller who needs an answer has to name a unit.
    static bool TriggrEventBuff(const std::shared_ptr<BaseUnit>& unit, int eventId, const AttackData& attackData);
    static bool TriggrEventBuff(int unitObjId, int eventId, const AttackData& attackData);
    static void TriggrEventBuff(int eventId, const AttackData& attackData);
    // Attacker and victim have the same type, so exchanging them compiles; the attacker comes
    // first.
    static void TriggerEventSkill(const std::shared_ptr<BaseSkill>& skill, const std::shared_ptr<BaseUnit>& attacker,
                                  const std::shared_ptr<BaseUnit>& victimer, int eventId, const AttackData& attackData);

private:
    // Has the same parameters as ComputeDef but is private, so code outside the class has to go
    // through the public functions.
    static float GetDefByDmgType(const std::shared_ptr<BaseUnit>& unit, int dmgType);
    static void AddAnalyzeDataData(const std::shared_ptr<IAnalyzeData>& analyzeData, const AttackData& attackData);
};
