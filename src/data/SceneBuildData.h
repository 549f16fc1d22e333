/*
 * Defines nested value records under four roots: props placed per scene, child objects per scene,
 * expansion nodes, and scene kits with their prop types. Two roots are searched by scene name, and
 * the kits match an object's name against template prefixes; the expansion nodes have no look-up
 * here. The records hold their parts by value, except that SceneSettingData shares its scenes
 * through pointers and is also the one type without equality or a description.
 */
#pragma once
// How scenes are assembled from parts, props and doors. The game itself reads none of these; their look-ups
// serve the tools that build scenes.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "data/AssetEnums.h"

struct PropSetting {
    std::string id;
    bool activeSelf = false;
    int layer = 0;
    std::string template_;
    glm::vec3 position{0};
    glm::vec3 rota{0};
    // Starts at zero, not one, so a record that never sets it describes an object of no size.
    glm::vec3 scale{0};
    // Raw bytes that nothing here interprets; equality compares them one by one.
    std::vector<std::uint8_t> propDatas;
    // The vectors compare as exact floats, so a position that differs by one rounding step makes
    // two settings unequal.
    friend bool operator==(const PropSetting&, const PropSetting&) = default;
};
BOOST_DESCRIBE_STRUCT(PropSetting, (), (id, activeSelf, layer, template_, position, rota, scale, propDatas))

struct ScenePropSettings {
    std::string sceneName;
    std::vector<PropSetting> propSettings;
    friend bool operator==(const ScenePropSettings&, const ScenePropSettings&) = default;
};
BOOST_DESCRIBE_STRUCT(ScenePropSettings, (), (sceneName, propSettings))

struct ScenePropSettingData {
    // Scene names are not kept unique. FindBySceneName points into this vector, so adding or
    // removing entries can leave an earlier result dangling.
    std::vector<ScenePropSettings> scenePropSettings;
    // The props of the first entry of that scene; null when none.
    const std::vector<PropSetting>* FindBySceneName(std::string_view sceneName) const;
    // Copies the prop out, so the result outlives this object. Only the first entry with the
    // scene's name is searched: a prop held by a second entry of that name is not found.
    bool FindById(std::string_view sceneName, std::string_view propId, PropSetting& setting) const;
    friend bool operator==(const ScenePropSettingData&, const ScenePropSettingData&) = default;
};
BOOST_DESCRIBE_STRUCT(ScenePropSettingData, (), (scenePropSettings))

struct SceneChildObj {
    std::string objName;
    // Starts at 0, the same value as SceneSettingData::ObjType_None.
    int objType = 0;
    std::vector<int> createIndexs;
    friend bool operator==(const SceneChildObj&, const SceneChildObj&) = default;
};
BOOST_DESCRIBE_STRUCT(SceneChildObj, (), (objName, objType, createIndexs))

struct SceneChild {
    std::string childName;
    bool hidden = false;
    std::vector<SceneChildObj> objs;
    friend bool operator==(const SceneChild&, const SceneChild&) = default;
};
BOOST_DESCRIBE_STRUCT(SceneChild, (), (childName, hidden, objs))

struct SceneSetting {
    std::string sceneName;
    std::vector<SceneChild> childs;
    friend bool operator==(const SceneSetting&, const SceneSetting&) = default;
};
BOOST_DESCRIBE_STRUCT(SceneSetting, (), (sceneName, childs))

struct SceneSettingData {
    // Door codes run from 1 to 6 and pipeline codes from 21 to 27, with no fixed step between the
    // two: Door to Pipeline is 1 to 21, but FenceDoor to FencePipeline is 3 to 24. Map them by
    // name, not by adding a constant.
    static constexpr int ObjType_NeedDel = -2;
    static constexpr int ObjType_Hidden = -1;
    static constexpr int ObjType_None = 0;
    static constexpr int ObjType_Door = 1;
    static constexpr int ObjType_SimpleDoor = 2;
    static constexpr int ObjType_FenceDoor = 3;
    static constexpr int ObjType_VisionDoor = 4;
    static constexpr int ObjType_HiddenDoor = 5;
    static constexpr int ObjType_BossDoor = 6;
    static constexpr int ObjType_Pipeline = 21;
    static constexpr int ObjType_StairsPipeline = 22;
    static constexpr int ObjType_ElevatorPipeline = 23;
    static constexpr int ObjType_FencePipeline = 24;
    static constexpr int ObjType_VisionPipeline = 25;
    static constexpr int ObjType_HiddenPipeline = 26;
    static constexpr int ObjType_BossPipeline = 27;
    // None of these strings begins with another, so they can be tested as prefixes in any order. A
    // substring search would not do, since "SimpleDoor_" contains "Door_".
    static constexpr std::string_view ObjTypeStr_Door = "Door_";
    static constexpr std::string_view ObjTypeStr_SimpleDoor = "SimpleDoor_";
    static constexpr std::string_view ObjTypeStr_FenceDoor = "FenceDoor_";
    static constexpr std::string_view ObjTypeStr_VisionDoor = "VisionDoor_";
    static constexpr std::string_view ObjTypeStr_HiddenDoor = "HiddenDoor_";
    static constexpr std::string_view ObjTypeStr_BossDoor = "BossDoor_";
    static constexpr std::string_view ObjTypeStr_Pipeline = "Pipeline_";
    static constexpr std::string_view ObjTypeStr_StairsPipeline = "StairsPipeline_";
    static constexpr std::string_view ObjTypeStr_ElevatorPipeline = "ElevatorPipeline_";
    static constexpr std::string_view ObjTypeStr_FencePipeline = "FencePipeline_";
    static constexpr std::string_view ObjTypeStr_VisionPipeline = "VisionPipeline_";
    static constexpr std::string_view ObjTypeStr_HiddenPipeline = "HiddenPipeline_";
    static constexpr std::string_view ObjTypeStr_BossPipeline = "BossPipeline_";

    // Entries may be null and the search skips them. A found scene is shared, not copied, so a
    // change made through the returned pointer shows here too, although the look-up is const.
    std::vector<std::shared_ptr<SceneSetting>> sceneSettingList;
    // The first entry of that scene; null when none.
    std::shared_ptr<SceneSetting> FindSceneSetting(std::string_view sceneName) const;
};

struct ExpandNode {
    std::string expandName;
    std::string desc;
    CopyType copyType = CopyType::RandomOne;
    bool noClean = false;
    BasicType basicType = BasicType::None;
    PlaneType planeType = PlaneType::Xy;
    // Nothing here ties the length of this list to itemOffsets or itemRotas, so code that walks
    // them together has to check each size.
    std::vector<std::string> items;
    glm::vec3 offset{0};
    std::vector<glm::vec3> itemOffsets;
    std::vector<glm::vec3> itemRotas;
    int layerMask = 0;
    friend bool operator==(const ExpandNode&, const ExpandNode&) = default;
};
BOOST_DESCRIBE_STRUCT(ExpandNode, (),
                      (expandName, desc, copyType, noClean, basicType, planeType, items, offset, itemOffsets, itemRotas,
                       layerMask))

struct BuildAssetsData {
    std::vector<ExpandNode> expandNodes;
    friend bool operator==(const BuildAssetsData&, const BuildAssetsData&) = default;
};
BOOST_DESCRIBE_STRUCT(BuildAssetsData, (), (expandNodes))

struct SceneBuild {
    std::string name;
    int layer = 0;
    PlaneType planeType = PlaneType::Xy;
    std::vector<std::string> items;
    // Zero by default, as in PropSetting, so a build that is to have a size must set it.
    glm::vec3 scale{0};
    glm::vec3 rota{0};
    glm::vec3 offset{0};
    friend bool operator==(const SceneBuild&, const SceneBuild&) = default;
};
BOOST_DESCRIBE_STRUCT(SceneBuild, (), (name, layer, planeType, items, scale, rota, offset))

struct PropConfigure {
    std::string propName;
    // GetObjTypeByName also answers 0 when nothing matches, so a prop left at 0 looks the same as
    // no match.
    int propType = 0;
    // The prop's template name; an object whose name begins with it is of this prop type.
    std::string prop;
    friend bool operator==(const PropConfigure&, const PropConfigure&) = default;
};
BOOST_DESCRIBE_STRUCT(PropConfigure, (), (propName, propType, prop))

struct SceneNone {
    std::string name;
    SceneBuild ground;
    SceneBuild wall;
    SceneBuild wall2;
    SceneBuild wallGround;
    SceneBuild platform;
    // Order matters when one template name begins another: put the longer name first, or the
    // shorter one takes its objects.
    std::vector<PropConfigure> propConfigures;
    friend bool operator==(const SceneNone&, const SceneNone&) = default;
};
BOOST_DESCRIBE_STRUCT(SceneNone, (), (name, ground, wall, wall2, wallGround, platform, propConfigures))

struct BuildSceneData {
    // GetObjTypeByName is static and does not look in this list; the caller picks the scene and
    // passes it in.
    std::vector<SceneNone> sceneNones;
    // The propType of the first prop whose template name begins the object's name; 0 when none does.
    static int GetObjTypeByName(const SceneNone& scene, std::string_view objName);
    friend bool operator==(const BuildSceneData&, const BuildSceneData&) = default;
};
BOOST_DESCRIBE_STRUCT(BuildSceneData, (), (sceneNones))
