// A unit's scene object: item use and its records, the action-time table, state tests, the direction triple,
// invincibility and the end of a unit.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "actors/ActorBattle.h"
#include "actors/UnitAttributes.h"
#include "combat/BaseUnit.h"
#include "combat/buffs/BaseBuff.h"
#include "combat/buffs/BuffRows.h"
#include "engine/core/log.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"

using actor_battle::ActorBattle;
using actor_battle::kEnemyRole;

namespace {

// Puts one unit on a small battle's grid and checks what each call leaves behind in the scene
// object, the battle data and the event records. The tables hold one extra stacking buff, and the
// item helper makes cards that give two stacks of it, so counting stacks tells whether an item's
// effects were applied. Tests set the unit's state by hand between calls and move time only with
// scene.Run, so an expectation right after a call describes what that call did by itself. Each
// test gets a new fixture.
constexpr int kGift = 60;

// The gift row has to be in the tables before the scene exists, because the fixture hands them to
// the scene's constructor.
GoableData Tables() {
    GoableData tables = small_battle::TinyTables();
    tables.buffList.push_back(buff_rows::Stacking(kGift, {AttrConstan::Strength}, {1}));
    return tables;
}

// BuffIds and BuffStacks run in parallel: entry 0 gives buff 60 with 2 stacks, so one accepted use
// makes GiftStacks return 2. The curse test leaves allowStates empty and expects acceptance in
// UseItem as well as in Idle.
std::shared_ptr<Card> Item(int id, const std::string& useAnim, std::vector<int> allowStates = {}) {
    auto card = std::make_shared<Card>();
    card->Id = id;
    card->itemUuid = "item" + std::to_string(id);
    card->UseAnim = useAnim;
    card->AllowStates = std::move(allowStates);
    card->UseItemState = UseItemState::Attack;
    card->BuffIds = {kGift};
    card->BuffStacks = {2};
    return card;
}

// Adds up every matching buff instead of stopping at the first, so the result does not depend on
// whether the stacks sit in one buff or several. Without the buff it is 0.
int GiftStacks(const std::shared_ptr<BaseUnit>& unit) {
    int stacks = 0;
    for (const auto& buff : unit->buffs) {
        if (buff->Id == kGift) stacks += buff->GetStackCount();
    }
    return stacks;
}

class UnitSceneObjectTest : public ::testing::Test {
protected:
    UnitSceneObjectTest() : scene(Tables()), walker(scene.SetUp("walker", kEnemyRole, {1, 1})) {}

    // Must stay declared before walker: members are initialised in this order, and walker is a
    // reference that scene.SetUp returns.
    ActorBattle scene;
    StandInMono& walker;
};

}  // namespace

TEST_F(UnitSceneObjectTest, AnItemThatRefusesTheStateLeavesOnlyItsUseState) {
    walker.CurrentCharacterState = CharacterState::Hit;
    const auto item = Item(7, "Slash", {static_cast<int>(CharacterState::Idle)});
    EXPECT_FALSE(walker.UseItem(*item, item->itemUuid));
    // The use state is set even though the item is refused, so callers cannot take it as a sign
    // that the use succeeded. The checks below show that nothing else moved: no trigger, no
    // stacks, an empty last-item record.
    EXPECT_EQ(walker.CurrentUseItemState, UseItemState::Attack);
    EXPECT_EQ(walker.CurrentCharacterState, CharacterState::Hit);
    EXPECT_TRUE(walker.triggers.empty());
    EXPECT_EQ(GiftStacks(walker.GetBaseUnit()), 0);
    EXPECT_EQ(walker.GetLastBaseUsableItemInfo(), BaseUsableItemInfo{});
}

TEST_F(UnitSceneObjectTest, ACardWithAUseAnimationStartsItsActionWithItsBuffsAlreadyGiven) {
    const auto skill = actor_battle::Strike(31, 0, 5);
    const auto card = scene.CardInHand(walker.instanceID, skill, "Slash");
    card->BuffIds = {kGift};
    card->BuffStacks = {2};
    card->AllowStates = {static_cast<int>(CharacterState::Idle)};
    engine::LogCapture log;
    ASSERT_TRUE(walker.UseItem(*card, card->itemUuid));
    EXPECT_EQ(walker.CurrentCharacterState, CharacterState::UseItem);
    EXPECT_EQ(walker.triggers, std::vector<std::string>{"Slash"});
    // No frame has run since UseItem, so the stacks come from the call itself and not from an
    // event of the animation. The skill is different: the log shows it has not been executed yet.
    EXPECT_EQ(GiftStacks(walker.GetBaseUnit()), 2);
    EXPECT_FALSE(log.Contains("ExcuteBaseSkill"));
    const BaseUsableItemInfo first{card->itemUuid, card->Id, skill->uniqueId};
    EXPECT_EQ(walker.useableItemInfoDict.at("Slash"), first);
    EXPECT_EQ(walker.GetLastBaseUsableItemInfo(), first);

    const auto second = scene.CardInHand(walker.instanceID, actor_battle::Strike(32, 0, 5), "Slash");
    ASSERT_TRUE(walker.UseItem(*second, second->itemUuid));
    // Records are filed by animation name, so a second card with "Slash" overwrites the first
    // one's record instead of adding another.
    EXPECT_EQ(walker.useableItemInfoDict.size(), 1u);
    EXPECT_EQ(walker.useableItemInfoDict.at("Slash").uuid, second->itemUuid);
}

TEST_F(UnitSceneObjectTest, ACurseUsedDuringAnActionLeavesTheActionsRecordAlone) {
    const auto card = scene.CardInHand(walker.instanceID, actor_battle::Strike(31, 0, 5), "Slash");
    ASSERT_TRUE(walker.UseItem(*card, card->itemUuid));
    const auto curse = Item(9, "");
    curse->CT = CardType::Curse;
    ASSERT_TRUE(walker.UseItem(*curse, curse->itemUuid));
    // The curse was accepted while the state was still UseItem, yet the last-used record keeps
    // naming the card whose action is running. Only the state differs in the second use below,
    // where the curse does become the record.
    EXPECT_EQ(walker.GetLastBaseUsableItemInfo().uuid, card->itemUuid);
    // Drawn at rest, the same curse is the last thing used.
    walker.CurrentCharacterState = CharacterState::Idle;
    ASSERT_TRUE(walker.UseItem(*curse, curse->itemUuid));
    EXPECT_EQ(walker.GetLastBaseUsableItemInfo().uuid, curse->itemUuid);
}

TEST_F(UnitSceneObjectTest, AnItemWithoutAnimationRunsItsSkillAtOnceButNeverAPassiveOne) {
    const auto card = scene.CardInHand(walker.instanceID, actor_battle::Strike(31, 0, 5));
    engine::LogCapture log;
    ASSERT_TRUE(walker.UseItem(*card, card->itemUuid));
    // The error lines serve as the trace that the skill ran during the call; they are expected
    // output here.
    EXPECT_TRUE(log.Contains(engine::Format("ItemUuid By Id [{0}], UseSkill By Id [31]", card->itemUuid),
                             engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("ExcuteBaseSkill BaseSkill By Id [31]", engine::LogLevel::Error));
    EXPECT_TRUE(walker.triggers.empty());

    auto passive = std::make_shared<PassiveSkill>();
    passive->SkillId = 41;
    const auto passiveCard = scene.CardInHand(walker.instanceID, passive);
    // A new capture is opened so that the first card's "UseSkill By Id" line cannot be mistaken
    // for one from the passive card. The use itself still returns true; only the skill run is left
    // out.
    engine::LogCapture quiet;
    ASSERT_TRUE(walker.UseItem(*passiveCard, passiveCard->itemUuid));
    EXPECT_FALSE(quiet.Contains("UseSkill By Id"));
}

TEST_F(UnitSceneObjectTest, TheActionTimeTableKeepsOneTimePerNameAndMovesAllTogether) {
    // Starts at -1 so that the 0 read afterwards proves a failed look-up writes the output too.
    float time = -1;
    EXPECT_FALSE(walker.GetActionLastTime("Attack", time));
    EXPECT_EQ(time, 0);
    walker.AddActionLastTime("Attack", 5);
    walker.AddActionLastTime("Evade", 1);
    // An empty name is not stored: the look-up at the end of the test still fails, even after a
    // time was given for it.
    walker.AddActionLastTime("", 3);
    walker.AllActionLastTimeAdd(1.5f);
    ASSERT_TRUE(walker.GetActionLastTime("Attack", time));
    EXPECT_EQ(time, 6.5f);
    // Adding under a known name replaces its time. "Evade" stood at 1 + 1.5 = 2.5 and now reads 9,
    // not 11.5.
    walker.AddActionLastTime("Evade", 9);
    ASSERT_TRUE(walker.GetActionLastTime("Evade", time));
    EXPECT_EQ(time, 9);
    EXPECT_FALSE(walker.GetActionLastTime("", time));
}

TEST_F(UnitSceneObjectTest, StateTestsReadTheStateTheCollisionStateAndTheHitType) {
    struct Case {
        CharacterState state;
        HitType hit;
        bool ready, floating, grounded;
    };
    // Each row sets state and hit type together and expects at most one of the three answers to be
    // true. The Die row expects none, although its hit type is Knockdown.
    for (const Case& c : {Case{CharacterState::Idle, HitType::None, true, false, false},
                          Case{CharacterState::Sheath, HitType::None, true, false, false},
                          Case{CharacterState::Hit, HitType::Flying, false, true, false},
                          Case{CharacterState::Hit, HitType::GetUp, false, false, true},
                          Case{CharacterState::Die, HitType::Knockdown, false, false, false}}) {
        walker.CurrentCharacterState = c.state;
        walker.CurrentHitType = c.hit;
        EXPECT_EQ(walker.IsReadyToAttack(), c.ready) << static_cast<int>(c.state);
        EXPECT_EQ(walker.IsInHitFloating(), c.floating) << static_cast<int>(c.state);
        EXPECT_EQ(walker.NotAllowBeAttactedByHitType(), c.grounded) << static_cast<int>(c.state);
    }
    walker.SwitchCollisionState(CollisionState::InvincibleRush);
    EXPECT_TRUE(walker.IsRush());
    EXPECT_TRUE(walker.IsInvincible());
    EXPECT_FALSE(walker.IsSuperArmor());

    // A parry needs both the flag and a time not before its start. With the flag unset even 1000
    // fails; with it set the current time passes and a time 0.1 earlier fails.
    walker.SetParryStartTime();
    EXPECT_FALSE(walker.IsParry(1000));
    walker.IsInParryTime = true;
    EXPECT_TRUE(walker.IsParry(engine::Time::time()));
    EXPECT_FALSE(walker.IsParry(engine::Time::time() - 0.1f));
}

TEST_F(UnitSceneObjectTest, TheDirectionIsTheMotorsForwardXUpYAndRightZ) {
    walker.gameObject().AddComponent<engine::CapsuleCollider>();
    walker.gameObject().AddComponent<engine::CharacterMotor>();
    // A quarter turn about y takes forward (0,0,1) to (1,0,0) and right (1,0,0) to (0,0,-1), while
    // up stays (0,1,0). Picking forward.x, up.y and right.z gives (1,1,-1), so the result is not a
    // unit direction vector and must not be used as one.
    walker.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    glm::vec3 position(0.0f);
    glm::vec3 dir(0.0f);
    walker.GetPositionAndDir(position, dir);
    EXPECT_NEAR(dir.x, 1.0f, 1e-5f);
    EXPECT_NEAR(dir.y, 1.0f, 1e-5f);
    EXPECT_NEAR(dir.z, -1.0f, 1e-5f);
    EXPECT_EQ(position, walker.transform().position());
}

TEST_F(UnitSceneObjectTest, InvincibilityEndsByTheFrameOnlyInTheRealTimeMode) {
    const auto unit = walker.GetBaseUnit();
    walker.DoInvincible(0);
    // AllowBeDamage reads 1 while the unit is invincible and 0 otherwise, so a duration of 0
    // starts nothing.
    EXPECT_EQ(small_battle::SmallBattle::Live(unit, AttrConstan::AllowBeDamage), 0);
    walker.DoInvincible(2);
    EXPECT_EQ(small_battle::SmallBattle::Live(unit, AttrConstan::AllowNotHitAnim), 1);
    EXPECT_EQ(small_battle::SmallBattle::Live(unit, AttrConstan::InvincibleDur), 2);
    // Three seconds exceed the duration of 2, yet the unit stays invincible: in this mode passing
    // frames do not end it.
    scene.Run(3);
    EXPECT_EQ(small_battle::SmallBattle::Live(unit, AttrConstan::AllowBeDamage), 1);

    scene.data.gameType = GameType::Action;
    // The two seconds count from this call; the time already run in the other mode does not
    // shorten them. At 1.9 the unit is still invincible, at 1.9 + 0.2 = 2.1 both attributes are
    // back to 0.
    walker.DoInvincible(2);
    scene.Run(1.9f);
    EXPECT_EQ(small_battle::SmallBattle::Live(unit, AttrConstan::AllowBeDamage), 1);
    scene.Run(0.2f);
    EXPECT_EQ(small_battle::SmallBattle::Live(unit, AttrConstan::AllowBeDamage), 0);
    EXPECT_EQ(small_battle::SmallBattle::Live(unit, AttrConstan::AllowNotHitAnim), 0);
}

TEST_F(UnitSceneObjectTest, TheEndOfAUnitLeavesEveryRegistryAndItsMastersPets) {
    StandInMono& master = scene.SetUp("master", kEnemyRole, {5, 5});
    master.AddPetId(walker.instanceID);
    // The repeated id is deliberate: the list keeps each pet once. Deleting an unknown id below is
    // likewise harmless.
    master.AddPetId(walker.instanceID);
    EXPECT_EQ(master.GetPetIds(), std::vector<int>{walker.instanceID});
    master.DelPetId(12345);
    walker.AddPetId(77);
    walker.AddTrapId(78);
    // Has to listen before the unit ends, since the death event is sent during Over.
    const auto listener = scene.Listen(master.GetBaseUnit());

    const auto unit = walker.GetBaseUnit();
    // This overload ends the unit in the battle: it empties its pet and trap lists, removes it
    // from its master's pets and both registries, frees cell (1,1) and reports the death with the
    // first argument as attacker. The bool overload further down switches the object off.
    walker.Over(master.instanceID, AttackData{});
    EXPECT_TRUE(walker.GetPetIds().empty());
    EXPECT_TRUE(walker.GetTrapIds().empty());
    EXPECT_TRUE(master.GetPetIds().empty());
    EXPECT_EQ(PublicDataManager::FindController(walker.instanceID), nullptr);
    EXPECT_EQ(scene.data.GetUnitAtRuntime(walker.instanceID), nullptr);
    EXPECT_EQ(grid_scene::GridScene::UnitOn(1, 1), MapNode::kFree);
    // Asserted, not just expected, because back() on an empty list is undefined.
    ASSERT_FALSE(listener->records.empty());
    EXPECT_EQ(scene.HeardBy(master.instanceID).back(), AttrConstan::Event_UnitDie);
    EXPECT_EQ(listener->records.back().attackerId, master.instanceID);
    EXPECT_EQ(listener->records.back().victimerId, walker.instanceID);
    // The scene object stays until its death animation ends.
    EXPECT_TRUE(walker.gameObject().activeSelf());
    walker.Over(true);
    EXPECT_FALSE(walker.gameObject().activeSelf());
}

TEST_F(UnitSceneObjectTest, AKilledUnitEntersDieWhileStillRegisteredAndThenEnds) {
    EXPECT_FALSE(PublicDataManager::KillMono(0, 4242, AttackData{}));
    ASSERT_TRUE(PublicDataManager::KillMono(0, walker.instanceID, AttackData{}));
    EXPECT_EQ(walker.CurrentCharacterState, CharacterState::Die);
    EXPECT_EQ(walker.triggers, std::vector<std::string>{""});
    // Noted at the moment of the transition: the unit could still be found when it entered Die.
    // Removing it first would break whatever looks it up by id during that transition. Once
    // KillMono returns, both look-ups give null.
    EXPECT_EQ(walker.registeredOnTransition, std::vector<bool>{true});
    EXPECT_EQ(PublicDataManager::FindController(walker.instanceID), nullptr);
    EXPECT_EQ(scene.data.GetUnitAtRuntime(walker.instanceID), nullptr);
}
