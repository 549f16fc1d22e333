#include "battle/TurnBaseAnalyzeManager.h"

namespace {

TurnBaseAnalyzeManager* instance = nullptr;

}  // namespace

TurnBaseAnalyzeManager* TurnBaseAnalyzeManager::Instance() {
    return instance;
}

void TurnBaseAnalyzeManager::Attached() {
    instance = this;
}

void TurnBaseAnalyzeManager::Detaching() {
    if (instance == this) instance = nullptr;
}

// TODO: the turn loop.
void TurnBaseAnalyzeManager::NewBattle() {}
// TODO: the turn loop.
void TurnBaseAnalyzeManager::NewRound() {}
// TODO: the turn loop.
void TurnBaseAnalyzeManager::PlayerNewRound() {}
// TODO: the turn loop.
void TurnBaseAnalyzeManager::PlayEndThisRound() {}
// TODO: the turn loop.
void TurnBaseAnalyzeManager::EnemyAction() {}
// TODO: the turn loop.
void TurnBaseAnalyzeManager::EnemyPlayRefused(const std::string&, bool) {}
// TODO: the turn loop.
void TurnBaseAnalyzeManager::EnemyEndThisRound() {}
// TODO: the turn loop.
void TurnBaseAnalyzeManager::RoundEnd() {}
// TODO: the turn loop.
void TurnBaseAnalyzeManager::TryBattleOver() {}

void TurnBaseAnalyzeManager::Clean() {
    datas.clear();
    round = 0;
}

// TODO: the enemy card AI.
void TurnBaseAnalyzeManager::TryAction(const UnitList&, const MonoList&, const UnitList&,
                                       const std::shared_ptr<BaseUnit>&, const engine::Handle<MyControllerMono>&) {}

// TODO: the object summons' turn.
engine::Routine TurnBaseAnalyzeManager::PlayObjSummon(std::vector<engine::Handle<ObjSummon>>) {
    co_return;
}

// TODO: the traps re-armed.
engine::Routine TurnBaseAnalyzeManager::TriggerTrap(float, std::vector<engine::Handle<TrapSummon>>) {
    co_return;
}

// TODO: the victory sequence.
engine::Routine TurnBaseAnalyzeManager::BattleOver() {
    co_return;
}
