#pragma once
// One card: a usable item whose name, text, cost and effect come from its skill record at the card's level, with
// its own type, rarity, features, event reaction, place among the piles and three layers of attribute changes
// (for the run, the battle and the round). The same class serves as table template, run-deck card and battle copy.
#include <memory>
#include <string>

#include "combat/BaseItem.h"
#include "data/DataCardRows.h"
#include "engine/core/ordered_map.h"

class AttackData;
class BaseUnit;
class SkillRange;
enum class UseResult : int;

// An identity that no two card objects share: every copy of a card draws a new one. The keys are negative, so
// they never meet the card ids and statistic ids that share the round statistics with them.
class CardInstanceKey {
public:
    CardInstanceKey();
    CardInstanceKey(const CardInstanceKey&) : CardInstanceKey() {}
    CardInstanceKey& operator=(const CardInstanceKey&) { return *this; }
    int value() const { return value_; }

private:
    int value_;
};

using AttrLayer = engine::OrderedMap<int, float>;

class Card : public BaseUsableItem, public CardColumns {
public:
    Card() = default;

    // Binds the card to a unit and an item uuid, refills the battle layer from the game layer and makes sure
    // the skill record is the one of the card's level.
    void Init(int unitObjId, const std::string& itemUuid);
    // The level-2 handling the skill record asks for: gain Innate, or lose Exhaust.
    void SpecialHandle();

    bool IsHaveCardFeature(CardFeature feature) const;
    // Appends the feature unless it is None or already held.
    void AddCardFeature(CardFeature feature);
    // Turns the first matching entry into None.
    void DelCardFeature(CardFeature cardFeature);

    // Whether the unit meets the card's requirements and can pay for it (Allow_Use) or why not.
    UseResult CanUseCard(const std::shared_ptr<BaseUnit>& unit);
    // The live value of a card attribute, and whether it exists. Writes the card's item uuid into the record,
    // which every calculation it calls then reads; `trigger` counts the card buffs consulted as triggered
    // (only when paying for a play).
    bool GetAttrValue(int attrId, float& attrValue, AttackData& attackData, bool trigger);
    // The base value of a card attribute from the skill record alone; with `newSkill` the shared record of the
    // card's level rather than the card's own copy.
    bool GetOriginAttrValue(int attrId, float& attrValue, bool newSkill);

    // Back to the level-1 skill record (reward offers show the plain card); the level itself stays.
    void DefalutSkill();
    // One level up, when the skill has a record for it; false at the top.
    bool Upgrade();
    // Starts the card's use on the unit's scene object.
    bool Use(const std::shared_ptr<BaseUnit>& unit, const std::string& itemUuid) override;
    // Offers an event to the card's reaction record, if it has one.
    void TriggerEvent(int eventId, const AttackData& attackData);

    void AddAttrValueForGame(int attrId, float value);
    // A cost cut (negative ActionPoint) first fires the cost-reduction event to the unit's buffs and the card.
    void AddAttrValueForBattle(int attrId, float value);
    void AddAttrValueForRound(int attrId, float value);
    void CleanTempAttr();
    // Drops the skill record and all three layers.
    void TempDataClear();
    // A copy with its own feature list, empty layers and a fresh skill record of the same level.
    std::shared_ptr<BaseItem> DeepClone() override;

    // Aimed by the player (launch Select); false without a range record.
    bool NeedTarget() const;
    bool TargetIsTile() const;
    // Aimed at a tile and hitting an area around it.
    bool IsDisShowSkillRange() const;
    bool TargetLayerIsEnemy() const;
    bool TargetLayerIsPlayer() const;

    // The card event record of this card: attacker the owning unit, item uuid and id the card's.
    AttackData CreateAttackData() const;
    // Stays the same for this object's whole life and differs from every other card object's.
    int InstanceKey() const { return instanceKey.value(); }

    EventPosition EP = EventPosition::All;
    EventPosition From = EventPosition::All;
    int index = 0;
    int backTimes = 0;
    AttrLayer cardAttrForGameDict;
    AttrLayer cardAttrForBattleDict;
    AttrLayer cardAttrForRoundDict;

private:
    std::shared_ptr<SkillRange> FindRange(bool logMissing) const;

    CardInstanceKey instanceKey;
};

using CardPtr = std::shared_ptr<Card>;
