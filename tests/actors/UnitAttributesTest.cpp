// The attribute bridge: the logical unit it creates for a scene object's role, and the state values it answers
// like attributes beside the unit's live values.
#include <gtest/gtest.h>

#include "actors/ActorBattle.h"
#include "actors/UnitAttributes.h"
#include "combat/BaseUnit.h"
#include "engine/core/log.h"

using actor_battle::ActorBattle;
using actor_battle::kEnemyRole;
using Attr = UnitAttributes::Attr;

namespace {

// Holds one enemy unit on a small battle. State values are read from copies that UpdateState
// takes, so a test changes the walker, calls UpdateState and only then reads.
class UnitAttributesTest : public ::testing::Test {
protected:
    UnitAttributesTest() : walker(scene.SetUp("walker", kEnemyRole, {1, 1})) {}

    // Drops the success flag and returns the value alone. The default of -7 cannot be mistaken for
    // the 0 or 1 that a flag answers.
    float Read(int id, float defalutValue = -7) const {
        float value = 0;
        walker.GetAttrValue(id, value, defalutValue);
        return value;
    }

    // Must stay declared before walker: members are initialised in this order, and walker is bound
    // to what scene.SetUp returns.
    ActorBattle scene;
    StandInMono& walker;
};

}  // namespace

TEST_F(UnitAttributesTest, AScenObjectWithoutARoleTakesTheDefaultRoleOfItsSide) {
    auto& object = scene.world.CreateObject("stray");
    auto& stray = object.AddComponent<StandInMono>();
    // No roleId is set beforehand, so InitUnit falls back on the side's default role. The same
    // call has to enter the unit in the runtime data, make the controller findable by id and take
    // the character name from the scene object.
    stray.InitUnit();
    ASSERT_NE(stray.GetBaseUnit(), nullptr);
    EXPECT_EQ(stray.GetBaseUnit()->roleId, kEnemyRole);
    EXPECT_NE(std::dynamic_pointer_cast<EnemyUnit>(stray.GetBaseUnit()), nullptr);
    EXPECT_EQ(scene.data.GetUnitAtRuntime(stray.instanceID), stray.GetBaseUnit());
    EXPECT_EQ(PublicDataManager::FindController(stray.instanceID), &stray);
    EXPECT_EQ(stray.GetBaseUnit()->characterName, "stray");
}

TEST_F(UnitAttributesTest, ARoleOfTheOtherSideOrNoRoleGivesNoUnit) {
    auto& wrong = scene.world.CreateObject("wrong").AddComponent<StandInMono>();
    wrong.roleId = small_battle::HeroRole;
    // Captures from before the first InitUnit and stays alive for the second, so both messages are
    // looked up in the same log.
    engine::LogCapture log;
    wrong.InitUnit();
    EXPECT_EQ(wrong.GetBaseUnit(), nullptr);
    EXPECT_TRUE(log.Contains(engine::Format("id:{0} Characyer Is Enemy, Role Data Is Player", small_battle::HeroRole)));
    auto& missing = scene.world.CreateObject("missing").AddComponent<StandInMono>();
    // An id with no role row: InitUnit reports it and leaves the unit null.
    missing.roleId = 777;
    missing.InitUnit();
    EXPECT_EQ(missing.GetBaseUnit(), nullptr);
    EXPECT_TRUE(log.Contains("id:[777] Cann't Find Role Data"));
}

// Flags read the wrong way round from what one expects: true answers 0 and false answers 1. Other
// states, such as the hit type, answer their enum number as a float.
TEST_F(UnitAttributesTest, FlagsAnswerZeroWhileSetAndStateIdsAnswerTheCopies) {
    walker.IsInParryTime = true;
    walker.CurrentHitType = HitType::Tap;
    walker.unitAttributes->UpdateState(walker, 0);
    EXPECT_EQ(Read(AttrConstan::IsInParryTime), 0);
    EXPECT_EQ(Read(AttrConstan::HitType), static_cast<float>(HitType::Tap));
    EXPECT_EQ(Read(AttrConstan::MotorStable), 1);
    walker.IsInParryTime = false;
    // Copies the changed flag again; the answer then goes from 0 to 1.
    walker.unitAttributes->UpdateState(walker, 0);
    EXPECT_EQ(Read(AttrConstan::IsInParryTime), 1);
    EXPECT_EQ(Read(AttrConstan::PositionX), walker.transform().position().x);
}

TEST_F(UnitAttributesTest, WithoutItsUnitOnlyTheStateIdsStillAnswer) {
    // Has to come before Over, which takes the unit away: the copied state is what GetAttrValue
    // can still answer afterwards.
    walker.unitAttributes->UpdateState(walker, 0);
    walker.Over(0, AttackData{});
    EXPECT_EQ(Read(AttrConstan::CharacterState), static_cast<float>(CharacterState::Idle));
    float value = 0;
    // The AI reading refuses the same state without a unit. On failure the out value is
    // overwritten with the default, so it goes from 0 to -3.
    EXPECT_FALSE(walker.GetAttrValue4AI(Attr::CharacterState, value, -3));
    EXPECT_EQ(value, -3);
    EXPECT_FALSE(walker.GetAttrValue(AttrConstan::HP, value, -4));
    EXPECT_EQ(value, -4);
}

TEST_F(UnitAttributesTest, HpPercentIsTheLiveShareOfTheMaximum) {
    auto unit = walker.GetBaseUnit();
    // 30 of 120 gives 0.25, a fraction and not 25; the plain HP name answers the raw 30.
    unit->ReplaceStatAttr(AttrConstan::HP, 30);
    unit->ReplaceStatAttr(AttrConstan::MaxHP, 120);
    float value = 0;
    EXPECT_TRUE(walker.GetAttrValue4AI(Attr::HpPercent, value, -1));
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(walker.GetAttrValue4AI(Attr::HP, value, -1));
    EXPECT_EQ(value, 30);
    EXPECT_FALSE(walker.GetAttrValue4AI(Attr::MpPercent, value, -1));
    EXPECT_EQ(value, -1);
}

TEST_F(UnitAttributesTest, NamesWithoutAnAnswerGiveTheDefault) {
    for (const Attr name :
         {Attr::None, Attr::CurrentAtkAnim, Attr::ActionLastDoneTime, Attr::RateAttack, Attr::RateMagicAttack,
          Attr::RateAttackSpeed, Attr::RateMoveSpeed, Attr::RateAddHP, Attr::RateAddMP, Attr::DistanceWallPointX,
          Attr::OtherSideIntotheCorner, Attr::OtherSideCornerType, Attr::RandomValue, Attr::DistanceBackWall,
          Attr::DistanceGround}) {
        // Starts at 0 so that reading 9 afterwards proves the default was written, not just that
        // false was returned.
        float value = 0;
        EXPECT_FALSE(walker.GetAttrValue4AI(name, value, 9)) << static_cast<int>(name);
        EXPECT_EQ(value, 9) << static_cast<int>(name);
    }
    walker.currentAtkAnim = "Slash";
    walker.unitAttributes->UpdateState(walker, 0);
    std::string anim;
    // The attack animation is text, so the string overload answers it although the float reading
    // above gave the default. HP is the reverse: the string overload fails and replaces "Slash"
    // with "none".
    EXPECT_TRUE(walker.GetAttrValue(Attr::CurrentAtkAnim, anim, "none"));
    EXPECT_EQ(anim, "Slash");
    EXPECT_FALSE(walker.GetAttrValue(Attr::HP, anim, "none"));
    EXPECT_EQ(anim, "none");
}

TEST_F(UnitAttributesTest, TimeSinceTheLastAttackGrowsWithGameTime) {
    // The stamp is the current game time, so after a run of 1.5 s the answer is the difference,
    // about 1.5. The tolerance of 0.02 is a little more than one frame of 1/60 s.
    walker.lastAttackTime = engine::Time::time();
    walker.unitAttributes->UpdateState(walker, 0);
    scene.Run(1.5f);
    EXPECT_NEAR(Read(AttrConstan::NoAttackTime), 1.5f, 0.02f);
}
