// The enemy card AI deciding: which card of its hand it tries first, when it retreats, how far it approaches,
// and when it gives up its points. With no hand on screen every chosen card is refused, so the order in which
// the turn loop refuses them is the order in which the AI chose them.
#include <gtest/gtest.h>

#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "battle/UnitPathFinding.h"
#include "cards/CardScene.h"
#include "combat/CalculationSupport.h"
#include "data/CommonUtil.h"

namespace {

using namespace card_scene;

constexpr int kOtherEnemy = 22;
constexpr float kFrame = 0.05f;

class EnemyAiTest : public ::testing::Test {
protected:
    EnemyAiTest() {
        scene.data.selectLevelConf.aIConf.threatRate = 1;
        scene.data.selectLevelConf.aIConf.defenseRate = 1;
        select = &scene.world.CreateObject("select").AddComponent<SelectUnitManager>();
        hero = scene.RestingHero(kHero, {2, 2});
        hero->ReplaceStatAttr(A::HP, 50);
        enemy = Enemy(kEnemy, {3, 2});
    }

    std::shared_ptr<EnemyUnit> Enemy(int id, glm::ivec2 cell) {
        auto unit = scene.EnemyAt(id, cell);
        PublicDataManager::FindController(id)->CurrentCharacterState = CharacterState::Idle;
        CardScene::GiveEmptyPiles(id);
        unit->ReplaceStatAttr(A::ActionPoint, 2);
        unit->ReplaceStatAttr(A::Threat, 1);
        unit->ReplaceStatAttr(A::MoveSpeed, 3);
        return unit;
    }

    CardList Hand(const std::vector<int>& ids, int unitId = kEnemy) {
        return scene.Put(EventPosition::YourHand, ids, unitId);
    }

    // The enemies' turn runs for a while.
    void EnemiesAct(float seconds) {
        loop().et = EventTime::EnemyRoundStart;
        loop().EnemyAction();
        for (float t = 0; t < seconds; t += kFrame)
            scene.world.Tick(kFrame);
    }

    TurnBaseAnalyzeManager& loop() { return scene.turnLoop; }
    std::vector<std::string> Refused() const { return scene.turnLoop.RefusedCards(); }
    static UnitPathFinding& Walker(int id) { return *PublicDataManager::FindController(id)->unitPathFinding; }

    CardScene scene;
    SelectUnitManager* select = nullptr;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<EnemyUnit> enemy;
};

TEST_F(EnemyAiTest, CardsAreTriedByPowerLevelAndThoseItCannotPayForAreSkipped) {
    Walker(kEnemy).SetPositions({{7, 6}});
    enemy->ReplaceStatAttr(A::ActionPoint, 1);
    const auto cards = Hand({kGuard, kGuard});
    cards[0]->PowerLevel = 3;
    cards[1]->PowerLevel = 5;
    cards[1]->AddAttrValueForBattle(A::ActionPoint, 1);
    // The level-5 card costs 2 of its 1 point; the level-3 card is played as its last point's block.
    EnemiesAct(1.55f);
    EXPECT_EQ(Refused(), (std::vector<std::string>{cards[0]->itemUuid}));
    // A refused card is not tried again in this turn: nothing is left, so the point is given up.
    EnemiesAct(0.7f);
    EXPECT_EQ(CardScene::Live(enemy, A::ActionPoint), 0);
}

TEST_F(EnemyAiTest, WithItsLastPointABlockCardIsPlayedUnlessSkillCardsAreBarred) {
    Walker(kEnemy).SetPositions({{7, 6}});
    enemy->ReplaceStatAttr(A::ActionPoint, 1);
    const auto cards = Hand({kStrike, kGuard});
    cards[0]->PowerLevel = 5;
    EnemiesAct(1.55f);
    EXPECT_EQ(Refused(), (std::vector<std::string>{cards[1]->itemUuid}));
    EnemiesAct(1.0f);
    enemy->ReplaceStatAttr(A::ActionPoint, 1);
    enemy->ReplaceStatAttr(A::AllowNotUseSkillCard, 1);
    EnemiesAct(1.55f);
    EXPECT_TRUE(Refused().empty());
    EXPECT_EQ(CardScene::Live(enemy, A::ActionPoint), 0);
}

TEST_F(EnemyAiTest, AnEnemyWithNothingToPlayGivesUpAndTheNextActsWithoutWaitingForAnAnimation) {
    enemy->ReplaceStatAttr(A::ActionPoint, 4);
    Enemy(kOtherEnemy, {6, 6});
    EnemiesAct(1.6f);
    EXPECT_EQ(CardScene::Live(enemy, A::ActionPoint), 0);
    EXPECT_EQ(select->selectInstanceID, kOtherEnemy);
}

TEST_F(EnemyAiTest, AStunnedEnemyHasNothingItCanPlay) {
    Hand({kStrike});
    PublicDataManager::FindController(kEnemy)->SetBuffState(A::Stun);
    EnemiesAct(1.55f);
    EXPECT_TRUE(Refused().empty());
    EXPECT_EQ(CardScene::Live(enemy, A::ActionPoint), 0);
}

TEST_F(EnemyAiTest, ARangedEnemyPressedByAHeroRetreatsOnceAlongItsWalkCells) {
    const auto step = Hand({kStep})[0];
    step->AddAttrValueForBattle(A::Card_Range, 2);
    enemy->ReplaceStatAttr(A::EenemyAttackType, static_cast<float>(EnemyAttackType::Range));
    enemy->ReplaceStatAttr(A::Range, 3);
    EnemiesAct(1.6f);
    ASSERT_EQ(Refused(), (std::vector<std::string>{step->itemUuid}));
    EXPECT_EQ(loop().unitRunIds, (std::vector<int>{kEnemy}));
    // Of the free cells within 2 it can walk to, the farthest from the heroes within 4.5; several lie 3 from
    // the hero, and the first in the scan by column, then row, is taken.
    auto* tile = dynamic_cast<GridTileMono*>(select->targetMono.get());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(glm::ivec2(tile->x, tile->y), glm::ivec2(3, 0));
    // Once retreated it goes for the nearest hero and never retreats again in this turn.
    EnemiesAct(0.8f);
    EXPECT_EQ(loop().unitRunIds, (std::vector<int>{kEnemy}));
}

TEST_F(EnemyAiTest, AnEnemyOutOfReachApproachesAlongThePathCutToItsMoveCardsRange) {
    const auto step = Hand({kStep})[0];
    Walker(kEnemy).SetPositions({{7, 7}});
    const int range = combat::Truncate(CardScene::Value(step, A::Card_Range));
    ASSERT_GE(range, 2);
    EnemiesAct(1.55f);
    ASSERT_EQ(Refused(), (std::vector<std::string>{step->itemUuid}));
    // The path towards the hero, cut to the card's range; the walk goes to its last cell.
    const auto& path = Walker(kEnemy).tempPath;
    ASSERT_EQ(static_cast<int>(path.size()), range);
    auto* tile = dynamic_cast<GridTileMono*>(select->targetMono.get());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(glm::ivec2(tile->x, tile->y), glm::ivec2(path.back()->X, path.back()->Y));
    EXPECT_EQ(CommonUtil::Distance(glm::ivec2(7, 7), glm::ivec2(tile->x, tile->y)), range);
}

}  // namespace
