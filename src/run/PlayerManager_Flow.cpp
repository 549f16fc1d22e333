// The run's flow: a new run, the run map, a new level, continuing a saved run and setting a battle up.
#include "cards/Card.h"
#include "engine/core/log.h"
#include "run/GameSceneManager.h"
#include "run/PlayerManager.h"
#include "run/SceneConfigure.h"

// TODO: a new run from the team selection.
void PlayerManager::NewGame() {}

// TODO: the level's route.
void PlayerManager::CreateGameWay() {}

// TODO: heroes, top bar and run map.
void PlayerManager::OpenMainView(bool isLoad) {}

// TODO: the heroes' figures.
void PlayerManager::InstantiateHeros() {}

// TODO: the next level.
void PlayerManager::NewSceneLevel() {}

// TODO: continuing a saved run.
void PlayerManager::LoadGame() {}

// TODO: the continued run's scene is there.
void PlayerManager::LoadGameWay(const SceneLoadOperation* ao) {}

// TODO: a battle's set-up.
void PlayerManager::StartBattle(const std::shared_ptr<GameWay>& gameWay) {}

// TODO: the curse card of a fallen hero.
std::shared_ptr<Card> PlayerManager::CurseCardIntoDeck(int occupationId) {
    return nullptr;
}

void PlayerManager::ScenePoolClean() {
    if (sceneConfigure) sceneConfigure->PoolClean();
}

std::string PlayerManager::GetEnemyNames(const GameWay& gameWay, bool addSymbol) const {
    std::string names;
    if (sceneConfigure) sceneConfigure->GetEnemyNames(gameWay, names, addSymbol);
    return names;
}

bool PlayerManager::GetSprite(int id, std::string& sprite) const {
    return sceneConfigure && sceneConfigure->GetSpriteById(id, sprite);
}

// TODO: a hero on its cell.
void PlayerManager::PlaceHero(std::size_t teamIndex, const RoleInfo& role, const glm::ivec2& cell) {}

// TODO: back to the title.
void PlayerManager::AbandonLoad(const std::string& reason) {}
