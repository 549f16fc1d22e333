#pragma once
// The development scenes, opened by name from the command line and never from the game: templates of the "dev"
// scene bundle. The `DevSceneSetup` at a scene's root puts the game in the scene's mode, loads the level scene
// it stands on (if any), gives its units their bodies and its enemies, traps and shots the records that have
// no table, and lays out a column of buttons for each developer panel it carries.
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "data/ActionData.h"
#include "data/DataEnums.h"
#include "data/ObjMoveVelocityData.h"
#include "engine/assets/template.h"
#include "engine/world/component.h"

class BaseSkill;
class ShowAction;
class TestAddAttr;
class TestAnim;
namespace engine {
class Object;
}

// A unit the scene stands up: a copy of a unit template at a place, turned about the vertical by `yaw` degrees.
struct DevSceneUnit {
    engine::TemplateRef templateName;
    glm::vec3 position{0.0f};
    float yaw = 0;
};
BOOST_DESCRIBE_STRUCT(DevSceneUnit, (), (templateName, position, yaw))

class DevSceneSetup : public engine::ComponentBase<DevSceneSetup> {
public:
    static constexpr const char* kBundle = "Scenes/dev";

    // The scenes there are, in the order they are listed.
    static const std::vector<std::string>& Names();
    // Mounts the bundle and builds the scene of that name over the started game; false, with the reason, when
    // there is no such scene.
    static bool Open(const std::string& name, std::string& error);

    void Awake() override;
    void Start() override;

    GameType gameType = GameType::T_Card;
    // The level scene loaded beneath, for the panels that need a battle grid; empty for none.
    std::string levelScene;
    // The actions every enemy of the scene may choose from.
    ActionData enemyActions;
    // The motion records of the scene's traps and shots, by id: a set of the bundles.
    std::shared_ptr<const ObjMoveVelocityData> propMotions;
    // The skill whose hits the records deal.
    int hitSkillId = 0;
    // Where the scene's hero stands on the level scene's grid, as the selected unit of a battle.
    glm::ivec2 heroCell{0};
    std::vector<DevSceneUnit> units;

    BOOST_DESCRIBE_CLASS(DevSceneSetup, (),
                         (gameType, levelScene, enemyActions, propMotions, hitSkillId, heroCell, units), (), ())

    // Whether the scene stands: its level scene loaded, its units started and its panels laid out.
    bool ready() const { return ready_; }

private:
    void Prepare();
    engine::Object& SceneRoot();
    void SpawnUnits();
    void GiveRecords();
    void LinkPanels();
    void StartUnits();
    void BuildPanels();
    engine::Object& PanelColumn(const std::string& title, int column, std::size_t buttons);

    bool ready_ = false;
    // Kept for the scene's life: the hits of its traps, shots and weapons name it by its unique id.
    std::shared_ptr<BaseSkill> hitSkill_;
};
