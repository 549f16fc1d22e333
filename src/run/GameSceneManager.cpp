#include "run/GameSceneManager.h"

#include "engine/core/format.h"

// TODO: the scene load.
void GameSceneManager::LoadScene(const std::string& sceneName, LoadedAction action) {}

std::string GameSceneManager::GetScenePath(const std::string& sceneName) {
    return engine::Format(kScenesFolder, sceneName);
}

// TODO: the load's steps.
engine::Routine GameSceneManager::LoadSceneRoutine(std::string sceneName, LoadedAction action) {
    co_return;
}

// TODO: the catalogue's order.
void AssetsManager::Start() {}
