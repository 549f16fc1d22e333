// A hit on a unit becomes the reaction it plays: the animation by the side the hit comes from, the push looked up
// from the attacker, the special answers of blocks, knock-downs and floating victims; and a hit state that does not
// stand a dead unit up again.
#include <gtest/gtest.h>

#include "actors/anim/AnimScene.h"
#include "actors/anim/GeneralCalculation.h"
#include "data/ObjMoveVelocityData.h"

namespace {

using anim_scene::AnimScene;
using anim_scene::StubUnit;
using VelocitySet = MyControllerMono::VelocitySet;

struct Reaction {
    const char* name;
    HitType hitType;
    float attackerX;  // the victim stands at 0 facing +x
    bool isBlock;
    std::string animName;
    std::string lookedUp;  // the attacker's steps asked for, or none
};

class HitReaction : public ::testing::TestWithParam<Reaction> {};

TEST_P(HitReaction, PicksTheAnimationBySideAndThePushFromTheAttacker) {
    const Reaction& reaction = GetParam();
    AnimScene scene;
    auto& victim = scene.Figure("Victim");
    auto& attacker = scene.Figure("Attacker", glm::vec3(reaction.attackerX, 0, 0));
    scene.journal.clear();

    MyControllerMono::HitInfo hit;
    hit.attackerId = attacker.instanceID;
    hit.victimerId = victim.instanceID;
    hit.attackPoint = attacker.transform().position();
    hit.hitType = reaction.hitType;
    hit.isBlock = reaction.isBlock;
    std::string animName = "stale";
    std::vector<VelocitySet> steps;
    ASSERT_TRUE(GeneralCalculation::RecalculationHitInfo(hit, animName, steps));

    EXPECT_EQ(animName, reaction.animName);
    if (reaction.lookedUp.empty()) {
        EXPECT_EQ(scene.journal, std::vector<std::string>{});
        EXPECT_EQ(steps, (std::vector<VelocitySet>{{0.1f, glm::vec3(0.0f)}})) << "a hit always pushes a moment";
    } else {
        EXPECT_EQ(scene.journal, std::vector<std::string>{"steps " + reaction.lookedUp});
        // Away from the attack point along x.
        const float away = reaction.attackerX > 0 ? -3.0f : 3.0f;
        EXPECT_EQ(steps, (std::vector<VelocitySet>{{1.0f, glm::vec3(away, 0.0f, 0.0f)}}));
    }
}

// Without a motor that reports stable ground the victim counts as airborne.
INSTANTIATE_TEST_SUITE_P(
    Hits, HitReaction,
    ::testing::Values(Reaction{"TapFromTheFront", HitType::Tap, 2, false, "Tap Front", "Tap Front"},
                      Reaction{"TapFromBehind", HitType::Tap, -2, false, "Tap Back", "Tap Back"},
                      Reaction{"BlockedTap", HitType::Tap, 2, true, "", ""},
                      Reaction{"RepelInTheAir", HitType::Repel, -2, false, "Hit KnockFly", "Hit Back"},
                      Reaction{"BlockedRepelInTheAir", HitType::Repel, 2, true, "Hit KnockFly", "Tap Front"},
                      Reaction{"KnockFly", HitType::KnockFly, 2, false, "Hit KnockFly", "Hit KnockFly"},
                      Reaction{"BlockedKnockFly", HitType::KnockFly, -2, true, "", "Hit Back"},
                      Reaction{"DoubleKnockFly", HitType::Double_KnockFly, 2, false, "Hit KnockFly",
                               "Hit DoubleKnockFly"},
                      Reaction{"CustomWithoutRecord", HitType::Custom, -2, false, "Tap Back", "Tap Back"},
                      Reaction{"Twinkle", HitType::Twinkle, 2, false, "", ""},
                      Reaction{"Stun", HitType::Stun, 2, false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A skill's own reaction picks its animation by the record's hit type and pushes with the record's steps as they are.
TEST(HitReaction, ASkillsOwnReactionTakesItsStepsAsTheyAre) {
    struct Case {
        HitType recordType;
        float attackY;
        std::string animName;
    };
    for (const Case& c :
         {Case{HitType::KnockFlyDirByY, 1.0f, "Hit Down KnockFly"},
          Case{HitType::KnockFlyDirByY, -1.0f, "Hit Up KnockFly"},
          Case{HitType::KnockFlyDirByX, 0.0f, "Hit Front KnockFly"}, Case{HitType::Flying, 0.0f, "Tap Front"}}) {
        AnimScene scene;
        auto& victim = scene.Figure("Victim");
        auto& attacker = scene.Figure("Attacker", glm::vec3(2, c.attackY, 0));
        auto reactions = std::make_shared<CustomBeHitData>();
        reactions->beHitDatas.push_back({anim_scene::kCardSkill, c.recordType, {{0.5f, glm::vec3(1, 2, 0)}}});
        PublicDataManager::Instance->CustomBeHitData = reactions;
        scene.journal.clear();

        MyControllerMono::HitInfo hit;
        hit.attackerId = attacker.instanceID;
        hit.victimerId = victim.instanceID;
        hit.skillUniqueId = scene.skill->uniqueId;
        hit.attackPoint = attacker.transform().position();
        hit.hitType = HitType::Custom;
        std::string animName;
        std::vector<VelocitySet> steps;
        ASSERT_TRUE(GeneralCalculation::RecalculationHitInfo(hit, animName, steps));
        EXPECT_EQ(animName, c.animName) << static_cast<int>(c.recordType) << " " << c.attackY;
        EXPECT_EQ(steps, (std::vector<VelocitySet>{{0.5f, glm::vec3(1, 2, 0)}}));
        EXPECT_TRUE(scene.journal.empty()) << "nothing is looked up from the attacker";
    }
}

TEST(HitReaction, NoReactionWhenParriedKnockedDownOrTheVictimIsGone) {
    AnimScene scene;
    auto& victim = scene.Figure("Victim");
    auto& attacker = scene.Figure("Attacker", glm::vec3(2, 0, 0));
    MyControllerMono::HitInfo hit;
    hit.attackerId = attacker.instanceID;
    hit.victimerId = victim.instanceID;
    hit.hitType = HitType::Tap;
    std::string animName;
    std::vector<VelocitySet> steps;

    hit.isParry = true;
    EXPECT_FALSE(GeneralCalculation::RecalculationHitInfo(hit, animName, steps));
    hit.isParry = false;
    victim.CurrentCharacterState = CharacterState::Hit;
    victim.CurrentHitType = HitType::Knockdown;
    EXPECT_FALSE(GeneralCalculation::RecalculationHitInfo(hit, animName, steps));
    hit.victimerId = 12345;
    EXPECT_FALSE(GeneralCalculation::RecalculationHitInfo(hit, animName, steps));
    EXPECT_TRUE(animName.empty());
    EXPECT_TRUE(steps.empty());
}

TEST(HitReaction, TheLaunchersFloatingTimeLengthensOnlyHoveringSteps) {
    AnimScene scene;
    auto launcher = scene.Enemy(7);
    UnitGeneralCalculation::AddAttrValue(launcher, AttrConstan::FloatingInAirTimeRate, 0.5f);
    UnitGeneralCalculation::AddAttrValue(launcher, AttrConstan::FloatingInAirTimeAdd, 0.2f);
    std::vector<VelocitySet> steps{{1.0f, glm::vec3(2, 0, 0)}, {1.0f, glm::vec3(0, 3, 0)}, {-1.0f, glm::vec3(0)}};
    GeneralCalculation::ComputeFloatingTime(launcher, steps);
    EXPECT_FLOAT_EQ(steps[0].duration, 1.7f);
    EXPECT_FLOAT_EQ(steps[1].duration, 1.0f);
    EXPECT_FLOAT_EQ(steps[2].duration, -1.0f) << "a special step keeps its code";
}

// The hit state's return after 0.65 of its clip, for a unit still standing and for one killed meanwhile.
TEST(HitState, ReturnsAStandingUnitToRestButLeavesTheDeadDown) {
    for (const bool killed : {false, true}) {
        AnimScene scene;
        auto& unit = scene.Figure("Victim");
        unit.TransitionToState(CharacterState::Hit, "Tap Front", true);
        scene.Run(0.1f);
        EXPECT_EQ(unit.CurrentHitType, HitType::Tap) << "the animation names the hit type";
        if (killed) unit.CurrentCharacterState = CharacterState::Die;
        scene.Run(0.65f * anim_scene::kHitLength);
        if (killed) {
            EXPECT_EQ(scene.journal, std::vector<std::string>{});
            EXPECT_EQ(unit.CurrentCharacterState, CharacterState::Die);
        } else {
            // Without a motor reporting ground the unit counts as in the air, where a tap returns through ToIdleState.
            EXPECT_EQ(scene.journal, std::vector<std::string>{"ToIdleState Hit"});
        }
    }
}

}  // namespace
