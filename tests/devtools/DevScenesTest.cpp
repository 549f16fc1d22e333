// The development scenes, opened from the packed game as `--scene NAME` opens them: each stands with its units,
// records and panel buttons, and its panels act on what it holds.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "actors/PublicDataManager.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "battle/SelectUnitManager.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/BaseUnit.h"
#include "combat/buffs/BaseBuff.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "data/UseAssetsData.h"
#include "devtools/DevScenes.h"
#include "devtools/ShowAction.h"
#include "devtools/TestAddAttr.h"
#include "devtools/TestAnim.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/physics/character_motor.h"
#include "engine/render/renderers.h"
#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"
#include "run/windows/WindowsStartBattle.h"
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

template <class T>
T* FindActive(engine::World& world) {
    for (engine::Scene* scene : world.scenes()) {
        for (engine::Object* root : scene->roots()) {
            if (T* found = root->GetComponentInChildren<T>(false)) return found;
        }
    }
    return nullptr;
}

// Presses a panel's own button, found by its label.
bool Press(engine::World& world, const std::string& label) {
    for (engine::Scene* scene : world.scenes()) {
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

    // Left alone, the goblin sees the hero, strikes and hurts it.
    float hp = 0;
    hero->GetAttrValue(AttrConstan::HP, hp, 0);
    run.Seconds(3);
    float after = 0;
    hero->GetAttrValue(AttrConstan::HP, after, 0);
    EXPECT_EQ(ai->targetObjId, hero->instanceID);
    EXPECT_EQ(ai->lastActionName, "strike");
    EXPECT_LT(after, hp);
}

// The action panel's checks run on the arena's own inputs: the gate's box, a quarter turn about the view axis, the
// strength's packed attribute id and a ray at chest height along the arena that sees only the ground's layer, so
// it passes the units and meets the gate.
TEST(DevScenes, TheArenasCheckButtonsMeasureTheScenesOwnObjects) {
    run_world::RunWorld run;
    ASSERT_TRUE(run.Ready());
    ASSERT_NE(OpenScene(run, "arena"), nullptr);
    engine::LogCapture log;
    ASSERT_TRUE(Press(*run.world, "Maths"));
    EXPECT_TRUE(log.Contains("TestMathf size (0.5, 2.5, 2)")) << "the gate's box";
    ASSERT_TRUE(Press(*run.world, "Maths 2"));
    EXPECT_TRUE(log.Contains("Origin Attr Is [202]"));
    EXPECT_TRUE(log.Contains("Effect Value Is [1]"));
    ASSERT_TRUE(Press(*run.world, "Ray"));
    EXPECT_TRUE(log.Contains("TestRay hit [Gate]")) << "the ray looks past the units to the gate";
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

    const auto press = [&](const std::string& label) { return Press(*run.world, label); };
    const std::size_t before = CardManager::GetHandCards(hero) ? CardManager::GetHandCards(hero)->size() : 0;
    ASSERT_TRUE(press("Add card"));
    ASSERT_NE(CardManager::GetHandCards(hero), nullptr);
    EXPECT_EQ(CardManager::GetHandCards(hero)->size(), before + 1);
    EXPECT_EQ(CardManager::GetHandCards(hero)->back()->Id, panel->cardId);

    // With no unit set on the panel, the facing check opens the battle banner instead.
    ASSERT_NE(WindowsStartBattle::Instance, nullptr);
    EXPECT_FALSE(WindowsStartBattle::Instance->gameObject().activeSelf());
    ASSERT_TRUE(press("Facing"));
    EXPECT_TRUE(WindowsStartBattle::Instance->gameObject().activeSelf());

    engine::LogCapture log;
    ASSERT_TRUE(press("Query attribute"));
    EXPECT_TRUE(log.Contains("Mono's Attr [101] The Value Is ["));

    // The buff buttons give the hero the panel's buffs, count their stacks and take them all away again.
    const auto heroUnit = PublicDataManager::FindController(hero)->GetBaseUnit();
    ASSERT_FALSE(panel->buffIds.empty());
    const auto held = [&] {
        std::vector<int> ids;
        for (const auto& buff : heroUnit->buffs)
            ids.push_back(buff->Id);
        return ids;
    };
    ASSERT_TRUE(press("Add buffs"));
    EXPECT_EQ(held(), panel->buffIds);
    ASSERT_TRUE(press("Buff stacks"));
    for (int id : panel->buffIds)
        EXPECT_TRUE(log.Contains(engine::Format("Buff Stack is [1], The Id IS [{0}]", id))) << id;
    ASSERT_TRUE(press("Clean buffs"));
    EXPECT_TRUE(held().empty());
    engine::LogCapture cleaned;
    ASSERT_TRUE(press("Buff stacks"));
    EXPECT_FALSE(cleaned.Contains("Buff Stack is")) << "no buff left to count";
    ASSERT_TRUE(press("Start battle"));
    run.Frames(2);
    EXPECT_NE(FindActive<EnemyCharacterController>(*run.world), nullptr) << "the battle's enemies stand";
    ASSERT_TRUE(press("End battle"));
    run.Frames(2);
    EXPECT_EQ(FindActive<EnemyCharacterController>(*run.world), nullptr) << "back to their pools";

    // The trap scene: the hero steps to its cell, the first enemy template stands beside it and is finished off.
    ASSERT_TRUE(press("Trap scene"));
    run.Frames(2);
    auto* enemy = FindActive<EnemyCharacterController>(*run.world);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->unitPathFinding->positions, (std::vector<glm::ivec2>{{2, 2}}));
    EXPECT_EQ(PublicDataManager::FindController(hero)->unitPathFinding->positions, (std::vector<glm::ivec2>{{0, 2}}));
    float enemyHp = 0;
    enemy->GetAttrValue(AttrConstan::HP, enemyHp, 0);
    run.Seconds(10);
    float after = 0;
    enemy->GetAttrValue(AttrConstan::HP, after, 0);
    EXPECT_LE(after, enemyHp - 1) << "the last step's blow";
}

TEST(DevScenes, TheTrapSceneSetsTheHerosSnareBesideTheEnemyAndStrikesIt) {
    run_world::RunWorld run;
    ASSERT_TRUE(run.Ready());
    ASSERT_NE(OpenScene(run, "cheats"), nullptr);
    const int hero = SelectUnitManager::Instance()->selectInstanceID;
    engine::LogCapture log;
    ASSERT_TRUE(Press(*run.world, "Trap scene"));
    run.Frames(2);
    auto* enemy = FindActive<EnemyCharacterController>(*run.world);
    ASSERT_NE(enemy, nullptr);
    float enemyHp = 0;
    enemy->GetAttrValue(AttrConstan::HP, enemyHp, 0);

    // The snare goes on the cell past the enemy, and it is the hero's.
    run.Seconds(4.5f);
    const auto traps = PublicDataManager::GetTrapsAtRuntime();
    ASSERT_EQ(traps.size(), 1u) << "the trap card was played";
    EXPECT_EQ(traps.front()->position, (glm::ivec2{3, 2}));
    EXPECT_EQ(traps.front()->masterObjId, hero);
    EXPECT_EQ(PublicDataManager::FindController(hero)->GetTrapIds(), std::vector<int>{traps.front()->myInstanceID});

    // The blow lands from two cells away with the widened range, before the finishing blow.
    run.Seconds(3);
    float struck = 0;
    enemy->GetAttrValue(AttrConstan::HP, struck, 0);
    EXPECT_LT(struck, enemyHp) << "the attack card hit the enemy";
    EXPECT_GT(struck, 0);
    EXPECT_FALSE(log.Contains("cannot find card by id"));
}

TEST(DevScenes, ThePreviewsLinkTheirPanelToTheScenesHeroAndEnemy) {
    run_world::RunWorld run;
    ASSERT_TRUE(run.Ready());
    ASSERT_NE(OpenScene(run, "previews"), nullptr);
    auto* panel = Find<TestAnim>(*run.world);
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->testData.player.get(), nullptr);
    EnemyCharacterController* enemy = panel->testData.enemy.get();
    ASSERT_NE(enemy, nullptr);
    engine::LogCapture log;
    panel->TestFindPath();
    EXPECT_TRUE(log.Contains("TestFindPath x:")) << "a path over the level's grid";

    // The line button lays the scene's line from the panel's start point to its end point, over the grid.
    auto* line = Find<engine::LineRenderer>(*run.world);
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(Press(*run.world, "Line"));
    EXPECT_TRUE(line->gameObject().activeInHierarchy());
    EXPECT_EQ(line->WorldPositions(), (std::vector<glm::vec3>{panel->startPoint, panel->endPoint}));
    EXPECT_NE(panel->startPoint, panel->endPoint);

    // The enemy, moved off, is put back where it stood when the scene stood.
    const glm::vec3 stood = enemy->Position();
    EXPECT_EQ(panel->originPosition, stood);
    enemy->SetPosition(stood + glm::vec3(2, 0, 1));
    run.Frames(1);
    ASSERT_TRUE(Press(*run.world, "Reset position"));
    run.Frames(1);
    EXPECT_LT(glm::distance(enemy->Position(), stood), 1e-3f);

    // The panel's edited use data replaces the enemy's own entry for the action, on the enemy alone.
    const auto shared = enemy->usedAssetsData;
    ASSERT_TRUE(Press(*run.world, "Write use data"));
    EXPECT_TRUE(log.Contains("LoadUseData Is Done"));
    ASSERT_NE(enemy->usedAssetsData, shared);
    std::vector<UseData> self, target, hits;
    enemy->usedAssetsData->FindNativeSkillUseDatas(enemy->gameObject().name(), panel->testData.actName, self, target,
                                                   hits);
    ASSERT_FALSE(self.empty());
    EXPECT_EQ(self.front().data, panel->testData.selfUseDatas.front().data);

    // The preview plays the enemy's action, and the speed button slows it to the panel's half speed.
    ASSERT_TRUE(Press(*run.world, "Show action"));
    run.Frames(2);
    auto* animator = enemy->gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(panel->testData.actName) ||
                animator->GetNextAnimatorStateInfo(0).IsName(panel->testData.actName));
    ASSERT_TRUE(Press(*run.world, "Animation speed"));
    EXPECT_EQ(animator->speed(), 0.5f);
}

}  // namespace

namespace {

using Inputs = MyControllerMono::PlayerCharacterInputs;
constexpr float kFrame = 1.0f / 30.0f;

engine::Object* Named(engine::World& world, std::string_view name) {
    for (engine::Scene* scene : world.scenes()) {
        for (engine::Object* root : scene->roots()) {
            if (root->name() == name) return root;
            for (auto* child : root->children())
                if (child->name() == name) return child;
        }
    }
    return nullptr;
}

struct ArenaRun {
    run_world::RunWorld run;
    NewCharacterController* hero = nullptr;
    BaseEnemyAI* ai = nullptr;

    ArenaRun() {
        if (!run.Ready() || !OpenScene(run, "arena")) return;
        hero = Find<NewCharacterController>(*run.world);
        ai = Find<BaseEnemyAI>(*run.world);
    }
    // Hands the hero the record every frame; presses count in the first frame only.
    void Hold(Inputs inputs, float seconds) {
        for (float done = 0; done < seconds - 1e-4f; done += kFrame) {
            hero->SetInputs(inputs);
            inputs.Jump = inputs.Climb = inputs.Operational = false;
            run.world->Tick(kFrame);
        }
    }
    void Operate() {
        Inputs pull;
        pull.Operational = true;
        Hold(pull, kFrame);
    }
    void MoveHeroTo(float x, float y = 0) {
        hero->SetPosition({x, y, 0});
        Hold(Inputs{}, 0.3f);
    }
    float Hp() const {
        float hp = 0;
        hero->GetAttrValue(AttrConstan::HP, hp, 0);
        return hp;
    }
    float Y(std::string_view name) { return Named(*run.world, name)->transform().position().y; }
};

// The arena's hero, sent from prop to prop, pulls the gate's lever, rides the lift by its lever and is hurt by
// each trap its hidden switch sets off.
TEST(DevScenes, TheArenasHeroPullsItsLeversRidesTheLiftAndIsHurtByEachTrap) {
    ArenaRun arena;
    ASSERT_NE(arena.hero, nullptr);
    arena.ai->enableAI = false;
    arena.hero->GetBaseUnit()->ReplaceStatAttr(AttrConstan::HP, 1000);

    const float gate = arena.Y("Gate");
    arena.MoveHeroTo(8);
    arena.Operate();
    arena.Hold(Inputs{}, 1.5f);
    EXPECT_NEAR(arena.Y("Gate") - gate, 2.4f, 0.15f) << "the gate rose";

    arena.MoveHeroTo(12.2f);
    arena.Operate();
    arena.Hold(Inputs{}, 2.5f);
    EXPECT_NEAR(arena.hero->transform().position().y, 3.0f, 0.2f) << "the lift carried the hero up";

    for (const char* trap : {"SwingTrap", "SpinTrap", "SpikeTrap"}) {
        const float x = Named(*arena.run.world, trap)->transform().position().x;
        const float hp = arena.Hp();
        arena.MoveHeroTo(x);
        arena.Hold(Inputs{}, 1.0f);
        EXPECT_LT(arena.Hp(), hp) << trap;
    }
}

// The arena's hero climbs its ladder and, climbing down past its foot, lets go with the ladder's bottom point as
// the pose it leaves towards, standing again.
TEST(DevScenes, TheArenasHeroClimbsDownOffItsLadderAtTheBottomPoint) {
    ArenaRun arena;
    ASSERT_NE(arena.hero, nullptr);
    arena.ai->enableAI = false;
    const engine::Object* ladder = Named(*arena.run.world, "Ladder");
    const engine::Object* bottom = ladder ? ladder->FindChild("bottom") : nullptr;
    ASSERT_TRUE(ladder && bottom);
    arena.MoveHeroTo(ladder->transform().position().x);
    Inputs climb;
    climb.Climb = true;
    arena.Hold(climb, kFrame);
    arena.Hold(Inputs{}, 0.4f);
    ASSERT_EQ(arena.hero->CurrentCharacterState, CharacterState::Climbing);
    Inputs up;
    up.MoveAxisUp = 1;
    arena.Hold(up, 0.5f);
    Inputs down;
    down.MoveAxisUp = -1;
    arena.Hold(down, 2.0f);
    EXPECT_EQ(arena.hero->CurrentCharacterState, CharacterState::Idle);
    EXPECT_EQ(arena.hero->_climbingState(), NewCharacterController::ClimbingState::DeAnchoring);
    const glm::vec3 target = arena.hero->_ladderTargetPosition;
    EXPECT_LT(glm::distance(target, bottom->transform().position()), 1e-3f) << "towards the bottom point";
}

// The arena's hero climbs its ladder to the top and over it: the climb-up lifts it off the ladder onto the loft,
// where it stands again.
TEST(DevScenes, TheArenasHeroClimbsUpItsLadderOntoTheLoft) {
    ArenaRun arena;
    ASSERT_NE(arena.hero, nullptr);
    arena.ai->enableAI = false;
    const engine::Object* ladder = Named(*arena.run.world, "Ladder");
    const engine::Object* loft = Named(*arena.run.world, "Loft");
    ASSERT_TRUE(ladder && loft);
    arena.MoveHeroTo(ladder->transform().position().x);
    Inputs climb;
    climb.Climb = true;
    arena.Hold(climb, kFrame);
    Inputs up;
    up.MoveAxisUp = 1;
    arena.Hold(up, 5.0f);
    EXPECT_EQ(arena.hero->CurrentCharacterState, CharacterState::Idle);
    const glm::vec3 feet = arena.hero->transform().position();
    const glm::vec3 centre = loft->transform().position();
    const float floor = centre.y + 0.1f;
    EXPECT_NEAR(feet.y, floor, 0.05f) << "standing on the loft";
    EXPECT_LT(std::fabs(feet.x - centre.x), 1.2f) << "over the loft, not beside it";
    EXPECT_TRUE(arena.hero->GetMotor()->groundingStatus().isStableOnGround);
}

// The swinging trap's blade swings from side to side on its own while its hidden switch is untouched, and the
// switch still sets the trap off: the blade's swing does not make it harmful.
TEST(DevScenes, TheArenasSwingingTrapSwingsItsBladeAndOnlyItsSwitchArmsIt) {
    ArenaRun arena;
    ASSERT_NE(arena.hero, nullptr);
    arena.ai->enableAI = false;
    const auto* trap = Named(*arena.run.world, "SwingTrap")->GetComponent<AnimTrap>();
    const engine::Object* blade = Named(*arena.run.world, "SwingTrap")->FindChild("look");
    ASSERT_TRUE(trap && blade);
    float left = 0;
    float right = 0;
    for (float done = 0; done < 1.7f; done += kFrame) {
        arena.Hold(Inputs{}, kFrame);
        left = std::min(left, blade->transform().localPosition().x);
        right = std::max(right, blade->transform().localPosition().x);
    }
    EXPECT_LT(left, -0.5f);
    EXPECT_GT(right, 0.5f);
    EXPECT_EQ(trap->operateState, OperateState::None) << "swinging, but not set off";
    arena.MoveHeroTo(Named(*arena.run.world, "SwingSwitch")->transform().position().x);
    EXPECT_EQ(trap->operateState, OperateState::Doing) << "the switch sets it off";
}

// A trap's bite pushes the arena's hero away from it by the hit reaction the managers' records give a tap, and
// the goblin's blows push him back by the steps the goblin's records give its victims; without them he would
// stand still.
TEST(DevScenes, TheArenasHeroIsPushedByATrapsBiteAndByTheGoblinsBlow) {
    {
        ArenaRun arena;
        ASSERT_NE(arena.hero, nullptr);
        arena.ai->enableAI = false;
        arena.hero->GetBaseUnit()->ReplaceStatAttr(AttrConstan::HP, 1000);
        const float trap = Named(*arena.run.world, "SpikeTrap")->transform().position().x;
        arena.hero->SetPosition({trap, 0, 0});
        float farthest = 0;
        for (float done = 0; done < 1.0f; done += kFrame) {
            arena.Hold(Inputs{}, kFrame);
            farthest = std::max(farthest, std::fabs(arena.hero->transform().position().x - trap));
        }
        EXPECT_GT(farthest, 0.1f) << "pushed off the spikes";
    }
    ArenaRun arena;
    ASSERT_NE(arena.hero, nullptr);
    arena.hero->GetBaseUnit()->ReplaceStatAttr(AttrConstan::HP, 1000);
    const float start = arena.hero->transform().position().x;
    float farthest = 0;
    for (float done = 0; done < 4.0f && arena.Hp() >= 1000; done += kFrame)
        arena.Hold(Inputs{}, kFrame);
    ASSERT_LT(arena.Hp(), 1000) << "the goblin struck";
    for (float done = 0; done < 0.5f; done += kFrame) {
        arena.Hold(Inputs{}, kFrame);
        farthest = std::max(farthest, start - arena.hero->transform().position().x);
    }
    EXPECT_GT(farthest, 0.1f) << "pushed back, away from the goblin";
}

// The gate's lever shows its hint while the hero stands in reach and throws its handle over when pulled; once the
// gate has risen the handle swings back and the hint is gone with the hero.
TEST(DevScenes, TheArenasLeverHintsInReachAndThrowsItsHandle) {
    ArenaRun arena;
    ASSERT_NE(arena.hero, nullptr);
    arena.ai->enableAI = false;
    engine::Object* hint = Named(*arena.run.world, "GateLever")->FindChild("hint");
    const engine::Object* handle = Named(*arena.run.world, "GateLever")->FindChild("handle");
    ASSERT_TRUE(hint && handle);
    const float rest = handle->transform().localPosition().x;
    EXPECT_FALSE(hint->activeSelf()) << "no hint with the hero away";
    arena.MoveHeroTo(8);
    EXPECT_TRUE(hint->activeSelf()) << "the hero can pull";
    arena.Operate();
    arena.Hold(Inputs{}, 0.5f);
    EXPECT_NEAR(handle->transform().localPosition().x, -rest, 0.01f) << "the handle is thrown over";
    EXPECT_FALSE(hint->activeSelf()) << "a pulled lever hints no more";
    arena.Hold(Inputs{}, 2.0f);
    EXPECT_NEAR(handle->transform().localPosition().x, rest, 0.01f) << "the handle swings back with the gate up";
    arena.MoveHeroTo(2);
    EXPECT_FALSE(hint->activeSelf());
}

// Every trap that bites the arena's hero and the goblin's blow show their spark on him, and the panel's shot on
// the goblin.
TEST(DevScenes, TheArenasTrapsAndTheGoblinsBlowShowTheirSparks) {
    const auto sparkShown = [](ArenaRun& arena, const char* spark, float seconds) {
        for (float done = 0; done < seconds; done += kFrame) {
            arena.Hold(Inputs{}, kFrame);
            const engine::Pool* pool = arena.run.world->pools().Find(spark);
            if (pool && pool->liveCount() > 0) return true;
        }
        return false;
    };
    {
        ArenaRun arena;
        ASSERT_NE(arena.hero, nullptr);
        arena.ai->enableAI = false;
        arena.hero->GetBaseUnit()->ReplaceStatAttr(AttrConstan::HP, 1000);
        for (const char* trap : {"SwingTrap", "SpinTrap", "SpikeTrap"}) {
            arena.MoveHeroTo(Named(*arena.run.world, trap)->transform().position().x);
            EXPECT_TRUE(sparkShown(arena, "SmallHit", 1.0f)) << trap;
            arena.MoveHeroTo(2);
            arena.Hold(Inputs{}, 1.2f);
        }
    }
    {
        // The panel's shot, fired at the goblin.
        ArenaRun arena;
        ASSERT_NE(arena.hero, nullptr);
        arena.ai->enableAI = false;
        auto* goblin = arena.ai->gameObject().GetComponent<EnemyCharacterController>();
        ASSERT_NE(goblin, nullptr);
        float before = 0;
        goblin->GetAttrValue(AttrConstan::HP, before, 0);
        ASSERT_TRUE(Press(*arena.run.world, "Fire"));
        EXPECT_TRUE(sparkShown(arena, "FireHit", 2.0f)) << "the panel's shot";
        float after = 0;
        goblin->GetAttrValue(AttrConstan::HP, after, 0);
        EXPECT_LT(after, before) << "the shot finds the goblin's hurt box";
    }
    ArenaRun arena;
    ASSERT_NE(arena.hero, nullptr);
    arena.hero->GetBaseUnit()->ReplaceStatAttr(AttrConstan::HP, 1000);
    EXPECT_TRUE(sparkShown(arena, "BluntHit", 4.0f)) << "the goblin's blow";
}

// The goblin closes in and strikes, but its body stops at the hero's: it never walks into or through him.
TEST(DevScenes, TheArenasGoblinStrikesFromBeforeTheHeroAndNeverWalksThroughHim) {
    ArenaRun arena;
    ASSERT_NE(arena.ai, nullptr);
    engine::LogCapture log;
    arena.hero->GetBaseUnit()->ReplaceStatAttr(AttrConstan::HP, 1000);
    auto& goblin = arena.ai->gameObject().transform();
    float closest = 1e9f;
    for (int frame = 0; frame < 180; ++frame) {
        arena.Hold(Inputs{}, kFrame);
        closest = std::min(closest, goblin.position().x - arena.hero->transform().position().x);
    }
    EXPECT_EQ(arena.ai->lastActionName, "strike");
    EXPECT_LT(arena.Hp(), 1000) << "the blow still reaches";
    EXPECT_FALSE(log.Contains("Can't Find SkillId")) << "the strike deals the goblin's own skill";
    EXPECT_FALSE(log.Contains("Can't Find Skill By Anim"));
    EXPECT_FALSE(log.Contains("Basic Data Is Empty")) << "the strike finds the enemies' shared weapon data";
    EXPECT_GT(closest, 0.6f) << "the two bodies keep apart";
}

// With the real motor and physics: a block held from the start takes every blow without harm; a block raised
// once the goblin's parry window has opened parries on the shield and throws the goblin into its parried hit.
TEST(DevScenes, TheArenasHeroBlocksTheGoblinsBlowsAndParriesInItsWindow) {
    // How near the goblin's blade meets the hero's shield, and how far one strike carries the goblin.
    constexpr float kReach = 1.85f;
    constexpr float kStrikeStep = 0.55f;
    for (const bool waitForWindow : {false, true}) {
        ArenaRun arena;
        ASSERT_NE(arena.ai, nullptr);
        auto* goblin = arena.ai->gameObject().GetComponent<EnemyCharacterController>();
        ASSERT_NE(goblin, nullptr);
        engine::LogCapture log;
        Inputs block;
        block.Block = true;
        bool blocking = !waitForWindow;
        bool windowWasOpen = true;
        float hpWhenBlocking = arena.Hp();
        for (int frame = 0; frame < 150; ++frame) {
            const float gap = goblin->transform().position().x - arena.hero->transform().position().x;
            // Raise the block as a window opens with the goblin one step short of reach: its blade meets the
            // shield during that strike.
            if (!blocking && gap > kReach && gap < kReach + kStrikeStep && !windowWasOpen && goblin->IsInParryTime) {
                blocking = true;
                hpWhenBlocking = arena.Hp();
            }
            windowWasOpen = goblin->IsInParryTime;
            arena.Hold(blocking ? block : Inputs{}, kFrame);
        }
        ASSERT_TRUE(blocking) << "the goblin came near and opened a parry window";
        EXPECT_EQ(arena.ai->lastActionName, "strike");
        EXPECT_TRUE(log.Contains("isBlock : True")) << waitForWindow;
        EXPECT_EQ(arena.Hp(), hpWhenBlocking) << "a blocked or parried blow does no harm " << waitForWindow;
        EXPECT_EQ(log.Contains("isParry : True"), waitForWindow);
        EXPECT_EQ(log.Contains("Enemy Enter --> Hit [Hit Parry]"), waitForWindow)
            << "the parried goblin is thrown back";
    }
}

}  // namespace

namespace {

// An action the goblin cannot start (its target is gone) is no action: the tree hears false and stays free.
TEST(DevScenes, TheArenasGoblinStartsNothingForAGoneTargetAndStaysFree) {
    ArenaRun arena;
    ASSERT_NE(arena.ai, nullptr);
    arena.ai->enableAI = false;
    constexpr int kGone = 987654;
    EXPECT_FALSE(arena.ai->ExecuteAnimByNames(kGone, "strike", {"strike"}, nullptr));
    EXPECT_TRUE(arena.ai->currentActionName.empty());
    EXPECT_TRUE(arena.ai->ExecuteAnimByNames(arena.hero->instanceID, "strike", {"strike"}, nullptr));
    EXPECT_EQ(arena.ai->currentActionName, "strike");
}

}  // namespace
