// One hit between two units with ten buffs each that act as a battle's buffs do: a conversion of the damage
// type, a share of the damage taken by the releaser, returned damage, a mark given on every hit, a slide with the
// victim's HP, a switch on damage taken, values per stack, and buffs that only listen.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "support/SmallBattle.h"

namespace {

constexpr int kHero = 1;
constexpr int kEnemy = 2;
constexpr int kStrike = 50;
constexpr int kHpCondition = 1;
// Far above the strike's values of 6 and 2, so one hit from fresh HP leaves both units standing.
constexpr float kFreshHp = 100000;

// Fills the columns the buff tables share. Callers pass attrs and values of equal length, one
// value for one attribute. The type is 101 unless the caller changes it afterwards, as row 302
// does.
template <class Row>
Row Row0(int id, std::vector<int> attrs = {}, std::vector<float> values = {}) {
    Row row;
    row.Id = id;
    row.Type = 101;
    row.Show = ShowType::Show;
    row.SourceAttrs = {0};
    row.AttrNames = std::move(attrs);
    row.AttrValues = std::move(values);
    return row;
}

// A row with an event but no attributes and no effect. Used as it stands it is a pure listener;
// rows 301 and 401 add their effect to it.
DataEventBuff Listening(int id, int eventId) {
    auto row = Row0<DataEventBuff>(id);
    row.EventId = eventId;
    return row;
}

// Ids 300 to 309 belong to the hero's side and 400 to 409 to the enemy's.
// BM_OneHitWithTenActingBuffsEach hands them out by these ranges, so a new row has to fit them.
GoableData Tables() {
    GoableData tables = small_battle::TinyTables();
    // The attacker's buffs.
    auto toFire = Row0<DataSpecialBuff>(300, {20000 + AttrConstan::DmgFire}, {0.25f});
    toFire.CodeTrigger = true;
    tables.specialBuffList.push_back(toFire);
    auto mark = Listening(301, AttrConstan::Event_Damge);
    mark.EffectType = EffectTarget::Victimerer;
    // Row 301 gives buff 302 to the victim, so 302 needs a row of its own below although the hero
    // is not given it directly.
    mark.BuffIds = {302};
    mark.Transmits = {1};
    tables.eventBuffList.push_back(mark);
    auto marked = Row0<DataBuff>(302);
    marked.Type = 201;
    marked.StackType = StackType::Stack;
    tables.buffList.push_back(marked);
    auto strength = Row0<DataStackBuff>(303, {AttrConstan::Strength}, {1});
    tables.stackBuffList.push_back(strength);
    tables.cardBuffList.push_back(Row0<DataCardBuff>(304, {9001}, {2}));
    tables.itemEventBuffList.push_back([] {
        auto row = Row0<DataItemEventBuff>(305, {9001}, {1});
        row.EventId = AttrConstan::Event_PlayCard;
        return row;
    }());
    // Four listeners, 306 to 309, for a kill, which a hit on an enemy with fresh HP does not bring
    // about.
    for (int id = 306; id < 310; ++id)
        tables.eventBuffList.push_back(Listening(id, AttrConstan::Event_Kill));
    // The victim's buffs.
    auto share = Row0<DataBuff>(400, {AttrConstan::TransDmgToReleaser}, {0.2f});
    share.CodeTrigger = true;
    tables.buffList.push_back(share);
    auto back = Listening(401, AttrConstan::Event_BeDamge);
    back.EffectType = EffectTarget::Attacker;
    // Listening leaves the attribute lists empty, so the returned share of 0.1 is filled in here.
    back.AttrNames = {AttrConstan::RetrunDamge};
    back.AttrValues = {0.1f};
    back.SourceAttrs = {0};
    tables.eventBuffList.push_back(back);
    auto slide = Row0<DataSlideBuff>(402, {AttrConstan::DefensePhy}, {0.001f});
    slide.EventId = AttrConstan::Event_BeHit;
    // The slide and the switch below both use condition 1, the HP row filed near the end of this
    // function. Without that row their condition id would point at nothing.
    slide.ConditionId = kHpCondition;
    slide.DoCr = 1;
    tables.slideBuffList.push_back(slide);
    auto toggle = Row0<DataSwitchBuff>(403, {AttrConstan::Agility}, {1});
    toggle.EventId = AttrConstan::Event_BeDamge;
    // One condition serves for switching on and for switching off.
    toggle.EnableCondiId = kHpCondition;
    toggle.DisEnableCondiId = kHpCondition;
    tables.switchBuffList.push_back(toggle);
    auto armour = Row0<DataStackBuff>(404, {AttrConstan::DefensePhy}, {1});
    tables.stackBuffList.push_back(armour);
    for (int id = 405; id < 410; ++id)
        tables.eventBuffList.push_back(Listening(id, AttrConstan::Event_AddBuff));
    // The condition looks at the buff owner's own HP with the check type Any.
    DataCheckCondition hp;
    hp.Id = kHpCondition;
    hp.TargetType = ConditionTargetType::Self;
    hp.SelfAttrName = AttrConstan::HP;
    hp.CheckType = ConditionCheckType::Any;
    tables.checkConditionList.push_back(hp);
    DataDamgeSkill strike;
    strike.Id = 1;
    // SkillId and Level must match the lookup by kStrike and level 1 in the benchmark, or it stops
    // with "no skill".
    strike.SkillId = kStrike;
    strike.Level = 1;
    // Types and values run in parallel: two physical entries, of 6 and of 2.
    strike.DmgTypes = {AttrConstan::DmgPhysical, AttrConstan::DmgPhysical};
    strike.DmgValues = {6, 2};
    tables.damgeSkillList.push_back(strike);
    return tables;
}

// Adds the buffs with ids from `from` up to but not including `to`. An id that GetBaseBuff does
// not find is passed over silently; the buff counters at the end of the benchmark are where a
// shortfall would show. kHero is passed for both units, also when the enemy is being equipped.
void Give(small_battle::SmallBattle& battle, const std::shared_ptr<BaseUnit>& unit, int from, int to) {
    for (int id = from; id < to; ++id) {
        std::shared_ptr<BaseBuff> buff;
        if (battle.data.GetBaseBuff(id, buff, true)) DataManager::AddBaseBuff(unit, kHero, buff, 2, 0, "", 0);
    }
}

void BM_OneHitWithTenActingBuffsEach(benchmark::State& state) {
    // Ordinary hits log at error level; the lines are formatted but not written out.
    const auto previousSink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    small_battle::SmallBattle battle(GameType::T_Card, Tables());
    auto hero = battle.Hero(kHero);
    auto enemy = battle.Enemy(kEnemy);
    // The two ranges leave out 302, which is the mark that 301 puts on the victim: the hero gets
    // 300, 301 and 303 to 309.
    Give(battle, hero, 300, 302);
    Give(battle, hero, 303, 310);
    Give(battle, enemy, 400, 410);
    const auto skill = battle.data.GetBaseSkillBySkillId(kStrike, 1, true);
    if (!skill) {
        state.SkipWithError("no skill");
        engine::Log::SetSink(previousSink);
        return;
    }
    AttackData record;
    record.attackerId = kHero;
    record.victimerId = kEnemy;
    record.hitIndex = -1;
    // The record names this copy of the skill by its unique id, not by kStrike.
    record.skillUniqueId = skill->uniqueId;
    for (auto _ : state) {
        // Both units are refilled, since returned and shared damage also reaches the hero. Without
        // this HP would drain over the iterations and later hits would meet different conditions.
        // The two calls are part of the measured time.
        hero->ReplaceStatAttr(AttrConstan::HP, kFreshHp);
        enemy->ReplaceStatAttr(AttrConstan::HP, kFreshHp);
        benchmark::DoNotOptimize(UnitGeneralCalculation::ComputeDamgeData(record, skill));
    }
    // Read after the loop, so buffs gained during the hits are counted too.
    state.counters["hero buffs"] = static_cast<double>(hero->buffs.size());
    state.counters["enemy buffs"] = static_cast<double>(enemy->buffs.size());
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    engine::Log::SetSink(previousSink);
}
BENCHMARK(BM_OneHitWithTenActingBuffsEach);

}  // namespace
