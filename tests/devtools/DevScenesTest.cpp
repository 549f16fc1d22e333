// The development scenes, opened from the packed game as `--scene NAME` opens them: each stands with its units,
// records and panel buttons, and its panels act on what it holds.
#include <gtest/gtest.h>

#include "actors/PublicDataManager.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "battle/SelectUnitManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/DataManager.h"
#include "devtools/DevScenes.h"
#include "devtools/ShowAction.h"
#include "devtools/TestAddAttr.h"
#include "devtools/TestAnim.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/physics/character_motor.h"
#include "engine/render/renderers.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "scene/BaseAI.h"
#include "scene/BaseTrap.h"
#include "support/RunWorld.h"

namespace {

template <class T>
T* Find(engine::World& world) {
    for (engine::Scene* scene : world.scenes()) {
        for (engine::Object* root : scene->roots()) {
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        }
    }
    return nullptr;
}

DevSceneSetup* OpenScene(run_world::RunWorld& run, const std::string& name) {
    std::string error;
    if (!DevSceneSetup::Open(name, error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    for (int frame = 0; frame < 90; ++frame) {
        run.Frames(1);
        if (DevSceneSetup* setup = Find<DevSceneSetup>(*run.world); setup && setup->ready()) return setup;
    }
    ADD_FAILURE() << name << " never stood";
    return nullptr;
}

TEST(DevScenes, AnUnknownNameOpensNothing) {
    run_world::RunWorld run;
    ASSERT_TRUE(run.Ready());
    std::string error;
    EXPECT_FALSE(DevSceneSetup::Open("battle", error));
    EXPECT_NE(error.find("battle"), std::string::npos);
    EXPECT_EQ(Find<DevSceneSetup>(*run.world), nullptr);
}

TEST(DevScenes, TheArenaStandsInTheActionModeWithItsEnemyPropsAndTraps) {
    run_world::RunWorld run;
    ASSERT_TRUE(run.Ready());
    DevSceneSetup* setup = OpenScene(run, "arena");
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(DataManager::Instance()->gameType, GameType::Action);
    auto* hero = Find<NewCharacterController>(*run.world);
    auto* ai = Find<BaseEnemyAI>(*run.world);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(PublicDataManager::Instance->playerInstanceID, hero->instanceID);
    ASSERT_NE(ai->actionData, nullptr) << "the enemy has actions to choose from";
    EXPECT_FALSE(ai->actionData->actSettings.empty());
    int traps = 0;
    for (engine::Scene* scene : run.world->scenes()) {
        for (engine::Object* root : scene->roots()) {
            for (BaseTrap* trap : root->GetComponentsInChildren<BaseTrap>(true)) {
                ++traps;
                EXPECT_EQ(trap->hitSetting.hitCount, 1) << trap->gameObject().name();
                EXPECT_NE(trap->hitSetting.skillUniqueId, 0) << trap->gameObject().name() << " deals a skill's hits";
            }
        }
    }
    EXPECT_EQ(traps, 3) << "a swinging, a spinning and a spiked trap";

    auto* panel = Find<ShowAction>(*run.world);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->showActionData.player.get(), hero);
    EXPECT_EQ(panel->showActionData.baseAI.get(), ai);
}

TEST(DevScenes, TheCheatsStandOnALevelWithTheHeroSelectedAndTheirButtonsAct) {
    run_world::RunWorld run;
    ASSERT_TRUE(run.Ready());
    DevSceneSetup* setup = OpenScene(run, "cheats");
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(SelectUnitManager::Instance(), nullptr) << "the level beneath is loaded";
    const int hero = SelectUnitManager::Instance()->selectInstanceID;
    ASSERT_NE(hero, 0);
    auto* panel = Find<TestAddAttr>(*run.world);
    ASSERT_NE(panel, nullptr);

    // Press the panel's own buttons, found by their labels.
    const auto press = [&](const std::string& label) {
        for (engine::Scene* scene : run.world->scenes()) {
            for (engine::Object* root : scene->roots()) {
                for (auto* button : root->GetComponentsInChildren<engine::ui::Button>(true)) {
                    const auto* text = button->gameObject().GetComponentInChildren<engine::ui::Text>(true);
                    if (text && text->text() == label) {
                        button->Click();
                        return true;
                    }
                }
            }
        }
        return false;
    };
    const std::size_t before = CardManager::GetHandCards(hero) ? CardManager::GetHandCards(hero)->size() : 0;
    ASSERT_TRUE(press("Add card"));
    ASSERT_NE(CardManager::GetHandCards(hero), nullptr);
    EXPECT_EQ(CardManager::GetHandCards(hero)->size(), before + 1);
    EXPECT_EQ(CardManager::GetHandCards(hero)->back()->Id, panel->cardId);

    engine::LogCapture log;
    ASSERT_TRUE(press("Query attribute"));
    EXPECT_TRUE(log.Contains("Mono's Attr [101] The Value Is ["));
    ASSERT_TRUE(press("Start battle"));
    run.Frames(2);
    EXPECT_NE(Find<EnemyCharacterController>(*run.world), nullptr) << "the battle's enemies stand";
}

TEST(DevScenes, ThePreviewsLinkTheirPanelToTheScenesHero) {
    run_world::RunWorld run;
    ASSERT_TRUE(run.Ready());
    ASSERT_NE(OpenScene(run, "previews"), nullptr);
    auto* panel = Find<TestAnim>(*run.world);
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->testData.player.get(), nullptr);
    engine::LogCapture log;
    panel->TestFindPath();
    EXPECT_TRUE(log.Contains("TestFindPath x:")) << "a path over the level's grid";
}

}  // namespace
