// The developer panels: the action preview steps through an enemy's actions, the maths checks answer, and the
// cheat panel's operations act on the controlled hero or do nothing without a unit.
#include <gtest/gtest.h>

#include <memory>

#include "actors/PublicDataManager.h"
#include "data/ActionData.h"
#include "data/AttrConstan.h"
#include "devtools/ShowAction.h"
#include "devtools/TestAddAttr.h"
#include "engine/core/log.h"
#include "engine/world/time.h"
#include "scene/BaseAI.h"
#include "support/GridScene.h"

namespace {

class PreviewMono : public engine::ComponentBase<PreviewMono, StandInMono> {
public:
    BaseAI* GetBaseAI() override { return GetComponent<BaseAI>(); }
    void DoAIAction(const ActionSetting& actSetting, const std::vector<AIConditionData>&) override {
        played.push_back(actSetting);
    }
    std::vector<ActionSetting> played;
};

ActionData Actions(std::initializer_list<std::pair<const char*, int>> actions) {
    ActionData data;
    for (const auto& [name, steps] : actions) {
        ActionSetting action;
        action.actName = name;
        for (int i = 0; i < steps; ++i) {
            AnimSetting step;
            step.animName = std::string(name) + std::to_string(i);
            action.animSettings.push_back(step);
        }
        data.actSettings.push_back(action);
    }
    return data;
}

struct PreviewScene : grid_scene::GridScene {
    PreviewMono& enemy;
    BaseEnemyAI& ai;
    ShowAction& panel;

    PreviewScene()
        : GridScene(4, 4, GameType::Action),
          enemy(world.CreateObject("enemy").AddComponent<PreviewMono>()),
          ai(enemy.gameObject().AddComponent<BaseEnemyAI>()),
          panel(world.CreateObject("panel").AddComponent<ShowAction>()) {
        enemy.instanceID = 1;
        PublicDataManager::AddController(enemy);
        ai.self = &enemy;
        ai.actionData = std::make_shared<ActionData>(Actions({{"slash", 2}, {"lunge", 1}, {"idle", 0}}));
        panel.showActionData.baseAI = engine::Handle<engine::Component>(&ai);
    }
};

TEST(ActionPreview, NeedsAnActionNameAndBothTestCharacters) {
    PreviewScene scene;
    engine::LogCapture log;
    scene.panel.ShowAactionAnim();
    EXPECT_TRUE(log.Contains("ActName Is Empty"));
    scene.panel.showActionData.actName = "slash";
    scene.panel.ShowAactionAnim();
    EXPECT_TRUE(log.Contains("BaseAI Is Null")) << "no hero";
    EXPECT_TRUE(scene.enemy.played.empty());
}

TEST(ActionPreview, RotatesAboutACentreAndReadsPackedAttributes) {
    PreviewScene scene;
    const glm::vec3 turned = ShowAction::RotateRound({0, 3, 0}, {0, 0, 0}, {1, 0, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-5f);
    EXPECT_NEAR(turned.y, 0, 1e-5f);
    EXPECT_NEAR(turned.z, 3, 1e-5f);
    const glm::vec3 around = ShowAction::RotateRound({2, 0, 0}, {1, 0, 0}, {0, 1, 0}, 180);
    EXPECT_NEAR(around.x, 0, 1e-5f);
    engine::LogCapture log;
    scene.panel.attr = 1810601;
    scene.panel.TestMathf2();
    EXPECT_TRUE(log.Contains("Origin Attr Is [8106]"));
    EXPECT_TRUE(log.Contains("Effect Value Is [1]"));
    scene.panel.timeScale = 0.5f;
    scene.panel.SetTimeScale();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    engine::Time::SetTimeScale(1);
}

TEST(CheatPanel, ActsOnTheControlledHeroWhenNoUnitIsSet) {
    grid_scene::GridScene scene;
    auto hero = scene.Hero(5);
    scene.Place(hero, {{1, 1}});
    auto& panel = scene.world.CreateObject("cheats").AddComponent<TestAddAttr>();

    // No hero is controlled: nothing to act on.
    panel.attrs = {{AttrConstan::HP, -10}};
    panel.SetMonoAttrValue();
    EXPECT_EQ(panel.mono.get(), nullptr);

    PublicDataManager::SetPlayer(5);
    const float before = small_battle::SmallBattle::Live(hero, AttrConstan::HP);
    panel.SetMonoAttrValue();
    ASSERT_NE(panel.mono.get(), nullptr);
    EXPECT_EQ(panel.mono->instanceID, 5);
    EXPECT_LT(small_battle::SmallBattle::Live(hero, AttrConstan::HP), before);

    engine::LogCapture log;
    panel.queryAttrId = AttrConstan::HP;
    panel.QueryMonoAttrValue();
    EXPECT_TRUE(log.Contains("Mono's Attr [101] The Value Is ["));

    int occupation = -1;
    EXPECT_FALSE(panel.GetUnitOccupation(77, occupation));
    EXPECT_TRUE(log.Contains("BaseUnit cannot find By Id [77]"));
}

}  // namespace
