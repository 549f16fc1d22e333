/*
 * Answers game type, unit look-up and game time from the data store and engine clock; without a
 * store it falls back to the card game and no unit.
 */
#include "combat/CalculationSupport.h"

#include "combat/BaseUnit.h"
#include "data/DataManager.h"
#include "engine/world/time.h"

namespace combat {

GameType CurrentGameType() {
    const auto* data = DataManager::Instance();
    return data ? data->gameType : GameType::T_Card;
}

std::shared_ptr<BaseUnit> FindUnit(int unitObjId) {
    const auto* data = DataManager::Instance();
    return data ? data->GetUnitAtRuntime(unitObjId) : nullptr;
}

float GameTime() {
    return engine::Time::time();
}

}  // namespace combat
