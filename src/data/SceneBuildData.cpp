/*
 * Searches the scene records by name, front to back, with the first match winning. A prop look-up
 * first finds its scene and then searches that scene's props alone.
 */
#include "data/SceneBuildData.h"

const std::vector<PropSetting>* ScenePropSettingData::FindBySceneName(std::string_view sceneName) const {
    for (const auto& scene : scenePropSettings) {
        if (scene.sceneName == sceneName) return &scene.propSettings;
    }
    return nullptr;
}

bool ScenePropSettingData::FindById(std::string_view sceneName, std::string_view propId, PropSetting& setting) const {
    // Blanked first, so both ways of failing leave an empty setting.
    setting = PropSetting{};
    const auto* props = FindBySceneName(sceneName);
    if (!props) return false;
    for (const auto& prop : *props) {
        if (prop.id == propId) {
            setting = prop;
            return true;
        }
    }
    return false;
}

std::shared_ptr<SceneSetting> SceneSettingData::FindSceneSetting(std::string_view sceneName) const {
    for (const auto& scene : sceneSettingList) {
        if (scene && scene->sceneName == sceneName) return scene;
    }
    return nullptr;
}

int BuildSceneData::GetObjTypeByName(const SceneNone& scene, std::string_view objName) {
    for (const auto& prop : scene.propConfigures) {
        // An empty name is a prefix of every string and would match all objects, so it is skipped.
        // With "Box" listed before "BoxBig", "BoxBig_1" gets the type of "Box".
        if (!prop.prop.empty() && objName.starts_with(prop.prop)) return prop.propType;
    }
    return 0;
}
