#pragma once
// Buff records of the nine buff kinds. A buff sits on one unit and changes the game while it lasts: it alters
// attributes, deals damage, hands out further buffs, runs card actions, switches special states and lends values to
// card and item uses. Units carry copies, each with a unique id of its own; the templates stay with the data store.
//
// The unit's buff container decides which buffs are asked and when a buff leaves the list; the buff decides what it
// does when it starts, acts and ends. A buff names units, skills, items and cards only by id and looks them up
// whenever it needs them, so a vanished owner, releaser or source is noticed and skipped.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/DataBuffRows.h"
#include "engine/core/ordered_map.h"
#include "engine/world/handle.h"

namespace engine {
class Object;
}
class AttackData;
enum class BuffAction : std::int32_t;
class BaseEventBuff;
class BaseUnit;
class Buff;
class Card;
class CardBuff;
class ItemEventBuff;
class SpecialBuff;

// The answer of a special buff to a damage-type request: the damage ids and amounts an entry turns into.
struct OutputResult {
    bool success = false;
    std::vector<int> outputNames;
    std::vector<float> outputValues;
};

class BaseBuff : public BuffColumns, public std::enable_shared_from_this<BaseBuff> {
public:
    static constexpr int kMaxEffectRecords = 10;

    virtual ~BaseBuff() = default;

    // ---- Life, called by the unit's buff container
    // Ends the buff's effects: end text, effect objects, taking back `Temp` changes. It stays in the list.
    virtual void Over(bool showBuffOver);
    // Starts a buff just appended to its owner's list: base start-up, add events, then the kind's start-up.
    virtual void Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId,
                      const std::string& fromItemUuid, int fromBuffUniqueId);
    virtual void ReLoad(int unitObjId) = 0;
    // Real-time mode only: one frame of game time.
    virtual void Update(float deltaTime) = 0;
    // Whether the buff may act now (trigger limit and interval).
    virtual bool AllowTrigger();
    // The stack count changed by `newStack`; the kinds apply or take back the per-stack share of their values.
    virtual void SetTempAttrByStack(int newStack);
    virtual void TempDataClear();
    virtual std::shared_ptr<BaseBuff> DeepClone() const = 0;

    // ---- Stacks
    void ExtendOrStack(int stackCount, int fromBuffUniqueId);
    void SetStackCount(int setCount, bool setAttr);
    // The stack count; an unset count (0) reads as 1.
    int GetStackCount() const;
    bool IsDeBuff() const { return Type > 200; }
    bool IsGainBuff() const { return Type >= 101 && Type <= 200; }
    int GetTriggerTimes() const;
    float GetDuration() const;

    // ---- Ending rules: true when the buff has ended (after Over(true)) and the container must remove it
    bool TryOverByRoundEnd(int removeStack);
    bool TryOverByDispelStack(int& delStack, int removeStack);
    bool TryOverByEventId(int eventId, const AttackData& attackData);
    bool TryOverByTrigger();
    bool IsOverByGameTime();

    // ---- Shared steps of the kinds
    // Records the applied changes of one of the buff's own resolutions for taking back at the end.
    void AddTempData(const AttackData& attackData);
    void TriggerAssets();
    void TriggerSuccess();
    void AddAnalyzeDataData(int dataName, float value);
    static AttackData CreateAttackData(const BaseBuff& baseBuff, const AttackData& attackData, int attackerId,
                                       int victimerId, int eventId);

    // The kinds the container asks by kind on every event and value request, without a dynamic cast.
    virtual BaseEventBuff* AsEventBuff() { return nullptr; }
    virtual Buff* AsPlainBuff() { return nullptr; }
    virtual SpecialBuff* AsSpecialBuff() { return nullptr; }
    virtual CardBuff* AsCardBuff() { return nullptr; }
    virtual ItemEventBuff* AsItemEventBuff() { return nullptr; }

    // True once Over has ended the buff; an ended buff never acts again and records nothing.
    bool HasEnded() const { return ended; }

    std::string Name;
    std::string Desc;
    std::string Icon;
    int uniqueId = 0;
    int releaseObjId = 0;
    int unitObjId = 0;
    int fromSkillUniqueId = 0;
    std::string fromItemUuid;
    int fromItemId = 0;
    float durTime = 0;
    float lastTriggerTime = 0;
    int triggerCount = 0;
    int stackCount = 0;
    std::array<int, kMaxEffectRecords> alwaysUseDataIndexs{};
    std::vector<engine::Handle<engine::Object>> tempBuffUseTemplates;
    engine::OrderedMap<int, float> tempAttrDict;
    bool allowDelete = false;

protected:
    template <class Kind>
    static std::shared_ptr<BaseBuff> CloneAs(const Kind& buff) {
        auto copy = std::make_shared<Kind>(buff);
        copy->TempDataClear();
        return copy;
    }

    // The turn loop's round, 0 outside a battle.
    static int CurrentRound();
    // The owner, when it is still registered.
    std::shared_ptr<BaseUnit> Owner() const;
    // `value` × (1 + rate) + add, where the owner's modifiers of this buff for the two actions give rate and add.
    float ScaledByOwner(float value, BuffAction rateAction, BuffAction addAction) const;
    // The value paired with `name` in the parallel name and value columns; false, and 0, when it is not there.
    static bool PairedValue(const std::vector<int>& names, const std::vector<float>& values, int name, float& value);
    bool OwnerRegistered() const;
    // Ends the effects without ending the buff (a switch buff switching off).
    void TakeBackEffects(bool showBuffOver);
    // The condition gate of the kinds; `absoluteId` tests the condition of |ConditionId|.
    bool ConditionGate(const AttackData& attackData, float& conditionResult, bool absoluteId);
    // The event gate of the kinds; `checkBuffId` adds the rule for event 483.
    bool EventGate(int eventId, const AttackData& attackData, int listenedEventId, bool checkBuffId) const;
    // The value of entry i: stacks, condition result (when `applyCondition`, by DoCr) and source attribute.
    float EntryValue(std::size_t i, int stacks, bool applyCondition, float conditionResult,
                     const std::shared_ptr<BaseUnit>& scalingUnit, const char* missingAttrText) const;
    // Resolves `record` as the buff's own attribute change and records it for taking back.
    void ResolveAttrs(AttackData record, bool limits);
    void ResolveDamage(AttackData record);

    // Marks the buff as reacting; a buff that is still reacting refuses the events its reaction raises.
    class ReactionScope {
    public:
        explicit ReactionScope(BaseBuff& buff) : buff_(buff), entered_(!buff.reacting) { buff_.reacting = true; }
        ~ReactionScope() {
            if (entered_) buff_.reacting = false;
        }
        ReactionScope(const ReactionScope&) = delete;
        ReactionScope& operator=(const ReactionScope&) = delete;
        // False when the buff was already reacting.
        explicit operator bool() const { return entered_; }

    private:
        BaseBuff& buff_;
        bool entered_;
    };

private:
    // Raises the add events 201, 202 and 209/210 for a new buff, 202 alone for added stacks.
    void TriggrEventBuff(int stackCount, int fromBuffUniqueId, bool addNew);

    bool ended = false;
    bool reacting = false;
    // The unit whose list holds the buff, so that walks test membership at once. A copy is held by nobody.
    struct HolderMark {
        const BaseUnit* unit = nullptr;
        HolderMark() = default;
        HolderMark(const HolderMark&) {}
        HolderMark& operator=(const HolderMark&) = delete;
    };
    HolderMark holder;
    friend class BaseUnit;
};

// The branch of buffs that listen to events.
class BaseEventBuff : public BaseBuff {
public:
    BaseEventBuff* AsEventBuff() override { return this; }
    // Offers an event with its attack record; true when the buff acted. A buff refuses the events its own
    // reaction raises while that reaction runs.
    bool TriggerByEventId(int eventId, const AttackData& attackData);

protected:
    virtual bool OnEvent(int eventId, const AttackData& attackData) = 0;
};

// Stun, collision state, HP/SP exchange and balance, damage-type conversion and a running cost.
class SpecialBuff : public BaseBuff, public SpecialBuffColumns {
public:
    SpecialBuff* AsSpecialBuff() override { return this; }
    std::shared_ptr<BaseBuff> DeepClone() const override;
    void Over(bool showBuffOver) override;
    void Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId, const std::string& fromItemUuid,
              int fromBuffUniqueId) override;
    void ReLoad(int newUnitObjId) override { unitObjId = newUnitObjId; }
    void Update(float deltaTime) override;
    bool AllowTrigger() override;

    void TryTrigger();
    bool TriggerDamge(const AttackData& attackData);
    bool GetSpecialValue(int inputSpecialName, float& outSpecialValue) const;
    bool AttackDmgTransTo(int inputAttrName, float inputAttrValue, OutputResult& outputResult);
    bool BeDmgTransTo(int inputAttrName, float inputAttrValue, OutputResult& outputResult);

    bool isImStun = false;

private:
    bool DmgTransTo(int specialBase, int inputAttrName, float inputAttrValue, OutputResult& outputResult);
    void ExchangeHS(float share, const AttackData& record);
};

// The general-purpose kind: acts when added, after a delay of rounds, on an event, or on the calculation's value
// requests.
class Buff : public BaseEventBuff, public PlainBuffColumns {
public:
    Buff* AsPlainBuff() override { return this; }
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
    void Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId, const std::string& fromItemUuid,
              int fromBuffUniqueId) override;
    void ReLoad(int) override {}
    void Update(float deltaTime) override;
    void SetTempAttrByStack(int newStack) override;

    bool MyAllowTrigger(const AttackData& attackData, float& conditionResult);
    void TryTrigger(int stacks);
    void TriggerEffect(const AttackData& attackData, float conditionResult, int stacks);
    bool UpdateByRound();
    void SetDelay(int delay);
    int GetRemainDate() const;
    bool CodeTriggerBuff(int inputAttrName, float inputValue, float& outputValue);
    bool GetAttrValue(int inputAttrName, float& outAttrValue) const;

    int tempDelayTurn = 0;

protected:
    bool OnEvent(int eventId, const AttackData& attackData) override;
};

// Waits for one event and hands out buffs, changes, damage, gold, card and extend actions to chosen units.
class EventBuff : public BaseEventBuff, public EventBuffColumns {
public:
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
    void Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId, const std::string& fromItemUuid,
              int fromBuffUniqueId) override;
    void ReLoad(int) override {}
    void Update(float deltaTime) override { durTime += deltaTime; }

    bool MyAllowTrigger(const AttackData& attackData, float& conditionResult);

protected:
    bool OnEvent(int eventId, const AttackData& attackData) override;

private:
    void AddCardValues(const AttackData& attackData, float conditionResult);
    // The chosen places; an id without a registered unit stays as an empty place.
    std::vector<std::shared_ptr<BaseUnit>> ChooseUnits(const AttackData& attackData) const;
    void GiveBuffs(const std::vector<std::shared_ptr<BaseUnit>>& places, float conditionResult);
    void GiveValues(const std::vector<std::shared_ptr<BaseUnit>>& places, int eventId, const AttackData& attackData,
                    float conditionResult);
};

// Switches its changes on and off by two conditions.
class SwitchBuff : public BaseEventBuff, public SwitchBuffColumns {
public:
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
    void Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId, const std::string& fromItemUuid,
              int fromBuffUniqueId) override;
    void ReLoad(int) override {}
    void Update(float deltaTime) override { durTime += deltaTime; }

    bool CheckCondition(int conditionId, const AttackData& attackData, float& conditionResult);
    bool MyAllowTrigger(int conditionId, const AttackData& attackData, float& conditionResult);
    void TriggerEffect(float conditionResult, const AttackData& attackData);

    bool enable = false;

protected:
    bool OnEvent(int eventId, const AttackData& attackData) override;

private:
    bool Switch(const AttackData& attackData, bool atStart);
};

// Scales its values by its condition and applies only the difference when the result changes.
class SlideBuff : public BaseEventBuff, public SlideBuffColumns {
public:
    std::shared_ptr<BaseBuff> DeepClone() const override;
    void Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId, const std::string& fromItemUuid,
              int fromBuffUniqueId) override;
    void ReLoad(int) override {}
    void Update(float deltaTime) override { durTime += deltaTime; }

    bool MyAllowTrigger(const AttackData& attackData, float& conditionResult);
    bool TriggerEffect(int eventId, const AttackData& attackData);

    bool hasConditionResult = false;
    float lastConditionResult = 0;

protected:
    bool OnEvent(int eventId, const AttackData& attackData) override;
};

// Applies changes by its trigger type and lets its event lengthen or shorten its duration (real-time mode).
class ContinuedBuff : public BaseEventBuff, public ContinuedBuffColumns {
public:
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
    void Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId, const std::string& fromItemUuid,
              int fromBuffUniqueId) override;
    void ReLoad(int) override {}
    void Update(float deltaTime) override;

    bool MyAllowTrigger(const AttackData& attackData);
    void TryTrigger();
    void TriggerEffect(const AttackData& attackData);
    float GetContinuedTime() const;
    float GetMyDuration(float temp) const;

    float tempDuration = 0;

protected:
    bool OnEvent(int eventId, const AttackData& attackData) override;
};

// Lends card attribute values to every card of its owner that meets its card-event conditions.
class CardBuff : public BaseEventBuff, public CardBuffColumns {
public:
    CardBuff* AsCardBuff() override { return this; }
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
    void Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId, const std::string& fromItemUuid,
              int fromBuffUniqueId) override;
    void ReLoad(int) override {}
    void Update(float) override {}
    void SetTempAttrByStack(int newStack) override;
    void TempDataClear() override;

    bool MyAllowTrigger(const std::shared_ptr<Card>& card, AttackData& attackData, float& conditionResult);
    bool GetAttrValue(const std::shared_ptr<Card>& card, int attrId, float& attrValue, bool isTrigger,
                      const AttackData& attackData);

    int tempDelayTurn = 0;
    engine::OrderedMap<int, float> attrDict;

protected:
    bool OnEvent(int, const AttackData&) override { return false; }
};

// Stores values per card or item uuid on its event and lends them to later uses of that card or item.
class ItemEventBuff : public BaseEventBuff, public ItemEventBuffColumns {
public:
    ItemEventBuff* AsItemEventBuff() override { return this; }
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
    void Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId, const std::string& fromItemUuid,
              int fromBuffUniqueId) override;
    void ReLoad(int) override {}
    void Update(float) override {}
    void TempDataClear() override;

    bool MyAllowTrigger(const AttackData& attackData, float& conditionResult);
    bool GetAttrValue(const std::string& itemUuid, int attrId, float& attrValue) const;

    engine::OrderedMap<std::string, engine::OrderedMap<int, float>> itemAttrDict;

protected:
    bool OnEvent(int eventId, const AttackData& attackData) override;
};

// Keeps attribute changes proportional to its stacks; on its event deals damage proportional to them.
class StackBuff : public BaseEventBuff, public StackBuffColumns {
public:
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
    void Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId, const std::string& fromItemUuid,
              int fromBuffUniqueId) override;
    void ReLoad(int) override {}
    void Update(float) override {}
    void SetTempAttrByStack(int newStack) override;

    bool MyAllowTrigger(const AttackData& attackData, float& conditionResult);
    void TriggerEffect(float conditionResult, const AttackData& attackData);

protected:
    bool OnEvent(int eventId, const AttackData& attackData) override;
};
