// The end of a battle as the run hears it from the turn loop.
#include "engine/core/log.h"
#include "run/PlayerManager.h"

// TODO: the run's victory handling (rewards, saving, the way on); the run between battles is not built yet.
void PlayerManager::BattleOver() {
    engine::Log::Info("BattleOver");
}

// TODO: the run's defeat handling (the run summary); the run between battles is not built yet.
void PlayerManager::BattleOverByFail() {
    engine::Log::Info("BattleOverByFail");
}
