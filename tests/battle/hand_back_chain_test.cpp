// The enemies' turn handed on from one action to the next with real enemies from the game's content: every
// action ends in exactly one resumption of the turn loop, whether the card is played out, refused, or cut short
// by a death or a stun, and a battle wound up in the middle of it resumes nothing.
#include <gtest/gtest.h>

#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/UnitStage.h"
#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/CardManager.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "combat/AttackData.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "engine/render/renderers.h"

namespace {

using A = AttrConstan;
using unit_stage::UnitStage;

constexpr float kLongEnough = 20.0f;

class HandBackChainTest : public ::testing::Test {
protected:
    HandBackChainTest() {
        stage.world.CreateObject("cards").AddComponent<CardManager>();
        auto& cardTemplate = stage.world.CreateObject("CardTemplate");
        cardTemplate.SetActive(false);
        cardTemplate.AddComponent<engine::SortingGroup>();
        cardTemplate.AddComponent<CardObject>();
        auto& handObject = stage.world.CreateObject("hand");
        handObject.SetActive(false);
        hand = &handObject.AddComponent<HandCardManager>();
        hand->template_ = &cardTemplate;
        handObject.SetActive(true);
        hero = &stage.Place<NewCharacterController>("ShieldBearer", {4, 2});
        first = &stage.Place<EnemyCharacterController>("GoblinRaider", {5, 2});
        second = &stage.Place<EnemyCharacterController>("GoblinRaider", {4, 3});
        stage.Frames(0.2f);
        StrongHero();
    }

    // Enough life for a few rounds of blows.
    void StrongHero() {
        AttackData raise;
        raise.victimerId = hero->instanceID;
        raise.skillEffectAttrs = {A::MaxHP, A::HP};
        raise.skillEffectValues = {500, 500};
        UnitGeneralCalculation::ComputeAttrData(raise, 0, true, false, false);
    }

    // Into the enemies' turn of round 1.
    void EndHeroesTurn() {
        loop().NewBattle();
        stage.Frames(0.3f);
        ASSERT_EQ(loop().et, EventTime::YourRoundStart);
        loop().PlayEndThisRound();
        ASSERT_EQ(loop().et, EventTime::EnemyRoundStart);
    }

    // Runs until the enemy is in the middle of a card; false when it never gets there.
    bool UntilPlaying(const EnemyCharacterController& enemy, float limit = kLongEnough) {
        for (float t = 0; t < limit; t += unit_stage::kFrame) {
            stage.world.Tick(unit_stage::kFrame);
            if (enemy.CurrentCharacterState == CharacterState::UseItem) return true;
        }
        return false;
    }

    // Runs until the heroes' turn of round `round`, watching that no enemy plays in it; false when it never comes.
    bool UntilHeroesTurn(int round) {
        for (float t = 0; t < kLongEnough; t += unit_stage::kFrame) {
            stage.world.Tick(unit_stage::kFrame);
            if (loop().et == EventTime::YourRoundStart && loop().round == round) return true;
        }
        return false;
    }

    // The heroes' turn stays theirs: nothing resumes the enemies, nobody plays, the round stays.
    void HeroesTurnHolds(int round) {
        for (float t = 0; t < 8.0f; t += unit_stage::kFrame) {
            stage.world.Tick(unit_stage::kFrame);
            ASSERT_EQ(loop().et, EventTime::YourRoundStart);
            ASSERT_EQ(loop().round, round);
            for (const auto* enemy : {first, second}) {
                if (enemy && enemy->isActiveAndEnabled()) {
                    ASSERT_NE(enemy->CurrentCharacterState, CharacterState::UseItem);
                }
            }
        }
    }

    float CardsPlayed(const MyControllerMono& unit, int round) const {
        float value = 0;
        stage.turnLoop.GetAnalyzeDataInThisRound(unit.instanceID, A::An_Total_PlayCardCount, round, value);
        return value;
    }

    TurnBaseAnalyzeManager& loop() { return stage.turnLoop; }

    UnitStage stage;
    HandCardManager* hand = nullptr;
    NewCharacterController* hero = nullptr;
    EnemyCharacterController* first = nullptr;
    EnemyCharacterController* second = nullptr;
};

TEST_F(HandBackChainTest, EachEnemyPlaysOutItsPointsAndTheRoundClosesOnce) {
    EndHeroesTurn();
    ASSERT_TRUE(UntilHeroesTurn(2));
    EXPECT_GT(CardsPlayed(*first, 1), 0);
    EXPECT_GT(CardsPlayed(*second, 1), 0);
    HeroesTurnHolds(2);
}

TEST_F(HandBackChainTest, AnActingEnemyKilledInTheMiddleOfItsCardHandsTheTurnOnOnce) {
    EndHeroesTurn();
    ASSERT_TRUE(UntilPlaying(*first));
    PublicDataManager::KillMono(hero->instanceID, first->instanceID, AttackData{});
    ASSERT_TRUE(UntilHeroesTurn(2));
    EXPECT_GT(CardsPlayed(*second, 1), 0);
    HeroesTurnHolds(2);
}

TEST_F(HandBackChainTest, AnActingEnemyStunnedInTheMiddleOfItsCardHandsTheTurnOn) {
    EndHeroesTurn();
    ASSERT_TRUE(UntilPlaying(*first));
    first->SetBuffState(A::Stun);
    ASSERT_TRUE(UntilHeroesTurn(2));
    EXPECT_GT(CardsPlayed(*second, 1), 0);
    HeroesTurnHolds(2);
}

TEST_F(HandBackChainTest, CardsRefusedForGoodAreSkippedSoTheTurnStillEnds) {
    // Without an occupation every play is refused: each card is tried once, then the points are given up.
    for (auto* enemy : {first, second}) {
        UnitGeneralCalculation::ReplaceAttrValue(enemy->GetBaseUnit(), A::Occupation, 0);
    }
    EndHeroesTurn();
    ASSERT_TRUE(UntilHeroesTurn(2));
    EXPECT_EQ(CardsPlayed(*first, 1), 0);
    HeroesTurnHolds(2);
}

TEST_F(HandBackChainTest, ABattleWoundUpInTheMiddleOfAnEnemysCardResumesNothing) {
    EndHeroesTurn();
    ASSERT_TRUE(UntilPlaying(*first));
    loop().Clean();
    stage.selection->Clean();
    for (float t = 0; t < 8.0f; t += unit_stage::kFrame) {
        stage.world.Tick(unit_stage::kFrame);
        ASSERT_NE(second->CurrentCharacterState, CharacterState::UseItem);
        ASSERT_EQ(loop().round, 0);
    }
}

}  // namespace
