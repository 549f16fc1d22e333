/*
 * Looks up arenas by scene id in list order, so the first of duplicates wins.
 */
#include "scene/MySceneManager.h"

bool MySceneManager::FindSpBySceneName(int sceneId, ScenePosition& sp) const {
    for (const auto& position : scenePositions) {
        if (position.sceneId == sceneId) {
            sp = position;
            return true;
        }
    }
    sp = ScenePosition{};
    return false;
}
