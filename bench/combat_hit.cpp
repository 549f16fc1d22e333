// One hit between two units that carry ten buffs each: the whole damage road and its outcome fan-out, with
// every event handed to both units' buffs.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "support/SmallBattle.h"

namespace {

constexpr int kHero = 1;
constexpr int kEnemy = 2;
constexpr int kBuffsPerUnit = 10;
constexpr int kStrike = 50;

// Ten buffs a unit might carry in a battle: plain buffs and event buffs that listen to events a plain hit
// does not raise, so each is offered every event and answers none.
GoableData BuffTables() {
    GoableData tables = small_battle::TinyTables();
    for (int i = 0; i < kBuffsPerUnit / 2; ++i) {
        DataBuff plain;
        plain.Id = 100 + i;
        plain.Type = 101;
        plain.Show = ShowType::Show;
        plain.EventId = AttrConstan::Event_PhyBlock;
        plain.SourceAttrs = {0};
        plain.AttrNames = {AttrConstan::Strength};
        plain.AttrValues = {1};
        tables.buffList.push_back(plain);
        DataEventBuff listening;
        listening.Id = 200 + i;
        listening.Type = 201;
        listening.Show = ShowType::Show;
        listening.EventId = AttrConstan::Event_Kill;
        listening.SourceAttrs = {0};
        tables.eventBuffList.push_back(listening);
    }
    DataDamgeSkill strike;
    strike.Id = 1;
    strike.SkillId = kStrike;
    strike.Level = 1;
    strike.DmgTypes = {AttrConstan::DmgPhysical, AttrConstan::DmgFire};
    strike.DmgValues = {6, 2};
    tables.damgeSkillList.push_back(strike);
    return tables;
}

void Equip(small_battle::SmallBattle& battle, const std::shared_ptr<BaseUnit>& unit) {
    for (int i = 0; i < kBuffsPerUnit / 2; ++i) {
        for (int id : {100 + i, 200 + i}) {
            std::shared_ptr<BaseBuff> buff;
            if (battle.data.GetBaseBuff(id, buff, true)) DataManager::AddBaseBuff(unit, kHero, buff, 1, 0, "", 0);
        }
    }
}

void BM_OneHitWithTenBuffsEach(benchmark::State& state) {
    // Lines are formatted as in the game but not written: the figure is the rules' own cost.
    auto previousSink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    small_battle::SmallBattle battle(GameType::T_Card, BuffTables());
    auto hero = battle.Hero(kHero);
    auto enemy = battle.Enemy(kEnemy);
    Equip(battle, hero);
    Equip(battle, enemy);
    // The hero's own copy of a damage skill, registered by its unique id as every used skill is.
    const auto skill = battle.data.GetBaseSkillBySkillId(kStrike, 1, true);
    AttackData record;
    record.attackerId = kHero;
    record.victimerId = kEnemy;
    record.hitIndex = -1;
    if (!skill) {
        state.SkipWithError("no skill");
        return;
    }
    record.skillUniqueId = skill->uniqueId;
    for (auto _ : state) {
        enemy->ReplaceStatAttr(AttrConstan::HP, 1000);
        enemy->ReplaceStatAttr(AttrConstan::DefensePhy, 3);
        benchmark::DoNotOptimize(UnitGeneralCalculation::ComputeDamgeData(record, skill));
    }
    state.counters["buffs"] = static_cast<double>(hero->buffs.size() + enemy->buffs.size());
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    engine::Log::SetSink(std::move(previousSink));
}
BENCHMARK(BM_OneHitWithTenBuffsEach);

}  // namespace
