#pragma once
// A small battle for the combat rules: a data store started from a tiny data set written here, a world with
// the turn loop on it, and heroes and enemies made and registered the way their scene objects do it.
// It also offers two buff kinds of its own: one that writes down every event it is offered, and one that
// runs a reaction of the test's choosing.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/TurnBaseAnalyzeManager.h"
#include "combat/AttackData.h"
#include "combat/BaseRole.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/DataManager.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace small_battle {

constexpr int HeroRole = 101;
constexpr int EnemyRole = 901;
constexpr int UnitHp = 100;

// One event as a unit's buff heard it.
struct Heard {
    int unitId = 0;
    int eventId = 0;
    friend bool operator==(const Heard&, const Heard&) = default;
};

// Writes down every event it is offered, in order, and what the record said.
class ListeningBuff : public BaseEventBuff {
public:
    explicit ListeningBuff(std::vector<Heard>* log) : log_(log) {}
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
    void ReLoad(int) override {}
    void Update(float) override {}

    std::vector<AttackData> records;

protected:
    bool OnEvent(int eventId, const AttackData& attackData) override {
        if (log_) log_->push_back({unitObjId, eventId});
        records.push_back(attackData);
        return false;
    }

private:
    std::vector<Heard>* log_;
};

// Runs a reaction on one event; the reaction may do anything a buff's action can.
class ReactingBuff : public BaseEventBuff {
public:
    ReactingBuff(int eventId, std::function<void(ReactingBuff&, const AttackData&)> reaction)
        : eventId_(eventId), reaction_(std::move(reaction)) {}
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
    void ReLoad(int) override {}
    void Update(float) override {}

    int reactions = 0;

protected:
    bool OnEvent(int eventId, const AttackData& attackData) override {
        if (eventId != eventId_) return false;
        ++reactions;
        reaction_(*this, attackData);
        return true;
    }

private:
    int eventId_;
    std::function<void(ReactingBuff&, const AttackData&)> reaction_;
};

// A skill whose use asks for fixed entries.
class FixedSkill : public BaseSkill {
public:
    explicit FixedSkill(std::vector<SkillData> entries) : entries_(std::move(entries)) {
        SkillId = 77;
        uniqueId = AttrConstan::GetIncrementId();
    }
    std::shared_ptr<BaseSkill> DeepClone() const override { return CloneAs(*this); }
    SkillDataList Use(const UnitPtr&, const UnitPtr&, const AttackData&) override { return entries_; }

private:
    std::vector<SkillData> entries_;
};

inline GoableData TinyTables() {
    GoableData tables;
    DataEnemyRole enemy;
    enemy.Id = EnemyRole;
    enemy.AttrsId = 1;
    enemy.CardUnitId = 1;
    enemy.ConversionId = 1;
    enemy.LifeCount = 1;
    enemy.Level = 1;
    tables.enemyRoleList.push_back(enemy);
    DataPlayerRole hero;
    hero.Id = HeroRole;
    hero.AttrsId = 1;
    hero.CardUnitId = 2;
    hero.ConversionId = 1;
    hero.LifeCount = 1;
    tables.playerRoleList.push_back(hero);
    DataUnitAttr attrs;
    attrs.Id = 1;
    attrs.InitHP = UnitHp;
    tables.unitAttrList.push_back(attrs);
    DataCardUnitAttr enemyCards;
    enemyCards.Id = 1;
    enemyCards.InitActionPoint = 2;
    DataCardUnitAttr heroCards;
    heroCards.Id = 2;
    heroCards.Occupation = 1;
    heroCards.InitActionPoint = 3;
    heroCards.InitHandCardCount = 10;
    tables.cardUnitAttrList = {enemyCards, heroCards};
    DataConversion conversion;
    conversion.Id = 1;
    tables.conversionList.push_back(conversion);
    return tables;
}

// A damage skill of one level whose row id is its skill id, dealing `values` of the damage `types`.
inline DataDamgeSkill OneLevelDamage(int skillId, std::vector<int> types, std::vector<float> values) {
    DataDamgeSkill row;
    row.Id = skillId;
    row.SkillId = skillId;
    row.Level = 1;
    row.MaxLevel = 1;
    row.DmgTypes = std::move(types);
    row.DmgValues = std::move(values);
    return row;
}

class SmallBattle {
public:
    explicit SmallBattle(GameType gameType = GameType::T_Card, GoableData tables = TinyTables(),
                         LanguageData texts = {})
        : turnLoop(world.CreateObject("TurnLoop").AddComponent<TurnBaseAnalyzeManager>()) {
        data.StartUp(std::move(tables), std::move(texts), GameLevelConf{});
        data.gameType = gameType;
    }

    // Made, initialised and registered as a unit's scene object does it.
    template <class Unit>
    std::shared_ptr<Unit> Add(int id, int roleId) {
        auto unit = std::make_shared<Unit>();
        unit->objInstanceId = id;
        unit->roleId = roleId;
        unit->characterName = "unit" + std::to_string(id);
        unit->InitData();
        data.AddUnitAtRuntime(id, unit);
        unit->InitAction();
        units.push_back(unit);
        return unit;
    }
    std::shared_ptr<EnemyUnit> Enemy(int id) { return Add<EnemyUnit>(id, EnemyRole); }
    std::shared_ptr<PlayerUnit> Hero(int id) { return Add<PlayerUnit>(id, HeroRole); }

    // A listening buff on the unit that writes into `heard`.
    std::shared_ptr<ListeningBuff> Listen(const std::shared_ptr<BaseUnit>& unit, int buffId = 9001) {
        auto buff = Made<ListeningBuff>(buffId, &heard);
        unit->AddBuff(unit->objInstanceId, buff, 1, 0, "", 0);
        return buff;
    }

    template <class Buff, class... Args>
    static std::shared_ptr<Buff> Made(int buffId, Args&&... args) {
        auto buff = std::make_shared<Buff>(std::forward<Args>(args)...);
        buff->Id = buffId;
        buff->Type = 101;
        buff->Show = ShowType::Show;
        buff->TempDataClear();
        return buff;
    }

    // A record of one hit from attacker to victim asking for the given entries.
    static AttackData Hit(int attackerId, int victimerId, std::vector<int> ids, std::vector<float> values) {
        AttackData record;
        record.attackerId = attackerId;
        record.victimerId = victimerId;
        record.hitIndex = -1;
        record.skillEffectAttrs = std::move(ids);
        record.skillEffectValues = std::move(values);
        return record;
    }

    static float Live(const std::shared_ptr<BaseUnit>& unit, int id) {
        float value = 0;
        unit->GetAttr(id, value, ValueChannel::Stat);
        return value;
    }

    // The events heard by one unit, in order.
    std::vector<int> HeardBy(int unitId) const {
        std::vector<int> events;
        for (const auto& entry : heard) {
            if (entry.unitId == unitId) events.push_back(entry.eventId);
        }
        return events;
    }

    DataManager data;
    // The scene of the battle's managers and units; made after the data store and gone before it.
    engine::World world;
    TurnBaseAnalyzeManager& turnLoop;
    std::vector<std::shared_ptr<BaseUnit>> units;
    std::vector<Heard> heard;
};

}  // namespace small_battle
