// The end of a battle as the run hears it from the turn loop, and the teardown of a battle.
#include "engine/core/log.h"
#include "run/PlayerManager.h"

void PlayerManager::BattleOver() {
    engine::Log::Info("BattleOver");
    if (Instance) Instance->WinBattle();
}

void PlayerManager::BattleOverByFail() {
    engine::Log::Info("BattleOverByFail");
    if (Instance) Instance->LoseBattle();
}

// TODO: the teardown of a battle.
void PlayerManager::BattleOverByFrist() {}

// TODO: a won battle: hit points, curse cards, save, rewards or the summary.
void PlayerManager::WinBattle() {}

// TODO: a lost battle: the run summary.
void PlayerManager::LoseBattle() {}
