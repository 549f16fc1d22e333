// The hero's state machine on the board: entries run before exits, repeats and undefined states, the narrow
// door back to rest, and the hits a hero ignores while it plays a card.
#include <gtest/gtest.h>

#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/PlayerController.h"
#include "actors/controllers/UnitStage.h"

namespace {

using unit_stage::UnitStage;

// A fresh stage with one hero, run for a tenth of a second so that the tests start from a hero
// that has already lived through some frames.
struct Board {
    UnitStage stage;
    NewCharacterController* hero = nullptr;
    Board() {
        hero = &stage.Place<NewCharacterController>("ShieldBearer", {3, 2});
        stage.Frames(0.1f);
    }
};

// Attack is entered while already in Attack. The new entry runs first and the old state's exit
// second, so the exit wipes the armour and attack type set in between, although the state itself
// is still Attack.
TEST(HeroStates, AnAttackEnteredAgainLosesWhatItsOwnExitResets) {
    Board board;
    NewCharacterController& hero = *board.hero;
    hero.TransitionToState(CharacterState::Attack, "Strike", false);
    hero.CurrentCollisionState = CollisionState::SuperArmor;
    hero.CurrentAttackType = NewCharacterController::AttackType::NormalAtk;
    hero.TransitionToState(CharacterState::Attack, "Strike", false);
    EXPECT_EQ(hero.CurrentCharacterState, CharacterState::Attack);
    EXPECT_EQ(hero.CurrentCollisionState, CollisionState::None);
    EXPECT_EQ(hero.CurrentAttackType, NewCharacterController::AttackType::None);
}

TEST(HeroStates, AnUndefinedStateIsStoredAfterTheOldStatesExit) {
    Board board;
    NewCharacterController& hero = *board.hero;
    hero.GetController()->GetAnimator()->SetSpeed(2);
    hero.CurrentUseItemState = UseItemState::Attack;
    // 50 stands for a value the state machine has no case for. It is stored all the same, and the
    // exit of the previous state still clears the item state and brings the animator speed from 2
    // back to 1.
    const auto odd = static_cast<CharacterState>(50);
    hero.TransitionToState(odd, false);
    EXPECT_EQ(hero.CurrentCharacterState, odd);
    EXPECT_EQ(hero.CurrentUseItemState, UseItemState::None);
    EXPECT_EQ(hero.GetController()->GetAnimator()->speed(), 1);
    // A request for None is ignored, so the undefined state stays.
    hero.TransitionToState(CharacterState::None, false);
    EXPECT_EQ(hero.CurrentCharacterState, odd);
}

// One call of ToIdleState(`asked`, `allowDirectTo`) on a hero in `state`, and the state it must
// end in.
struct RestCase {
    CharacterState state;
    CharacterState asked;
    bool allowDirectTo;
    CharacterState expected;
};

// UseItem returns to rest when the caller names it. Attack does so even when Hit is named, because
// `allowDirectTo` is true. Naming the current state is not enough for Block, and Hit stays when
// Attack is named.
TEST(HeroStates, TheReturnToRestOpensOnlyForTheActionStatesAsked) {
    const RestCase cases[] = {
        {CharacterState::Hit, CharacterState::Attack, false, CharacterState::Hit},
        {CharacterState::Idle, CharacterState::Hit, true, CharacterState::Idle},
        {CharacterState::Block, CharacterState::Block, false, CharacterState::Block},
        {CharacterState::UseItem, CharacterState::UseItem, false, CharacterState::Idle},
        {CharacterState::Attack, CharacterState::Hit, true, CharacterState::Idle},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Board board;
        // Written straight into the field, so no entry or exit code runs before the call under
        // test.
        board.hero->CurrentCharacterState = c.state;
        board.hero->ToIdleState(c.asked, c.allowDirectTo);
        EXPECT_EQ(board.hero->CurrentCharacterState, c.expected);
    }
}

TEST(HeroStates, AHeroPlayingACardIgnoresHitsAndOneHitByItselfDoesNotFlinch) {
    Board board;
    NewCharacterController& hero = *board.hero;
    const glm::quat facing = hero.transform().rotation();
    hero.TransitionToState(CharacterState::UseItem, "Strike", false);
    MyControllerMono::HitInfo hit;
    // An id other than the hero's own, so this counts as a hit from someone else.
    hit.attackerId = 4242;
    hit.victimerId = hero.instanceID;
    hit.hitType = HitType::Tap;
    hit.attackPoint = hero.transform().position() + glm::vec3(-3, 0, 0);
    hero.OnHit(hit);
    EXPECT_EQ(hero.CurrentCharacterState, CharacterState::UseItem);
    EXPECT_EQ(hero.CurrentHitType, HitType::None);
    // For unit quaternions a dot product of 1 means the same rotation: the hero has not turned
    // towards the attack point three units to its side.
    EXPECT_NEAR(glm::dot(hero.transform().rotation(), facing), 1, 1e-4f);

    // The hero must leave UseItem first, or the second hit would be ignored for the same reason as
    // the first. With itself as attacker the hit type is recorded, yet the state stays Idle.
    hero.ToIdleState(CharacterState::UseItem, false);
    hit.attackerId = hero.instanceID;
    hero.OnHit(hit);
    EXPECT_EQ(hero.CurrentCharacterState, CharacterState::Idle);
    EXPECT_EQ(hero.CurrentHitType, HitType::Tap);
}

}  // namespace
