// Which hero an enemy goes for: a kill beats any score, the registry order breaks ties, a hero already in the
// enemy's reach with company gains, and an unreachable hero is not scored at all.
#include <gtest/gtest.h>

#include "battle/TargetManager.h"
#include "battle/UnitPathFinding.h"
#include "data/AttrConstan.h"
#include "support/GridScene.h"

namespace {

using grid_scene::GridScene;

constexpr int kEnemy = 10;
constexpr int kOtherEnemy = 11;
constexpr int kFirst = 1;
constexpr int kSecond = 2;

class TargetChoiceTest : public ::testing::Test {
protected:
    TargetChoiceTest() {
        scene.data.selectLevelConf.aIConf.threatRate = 1;
        scene.data.selectLevelConf.aIConf.defenseRate = 1;
        enemy = scene.EnemyAt(kEnemy, {2, 2});
        enemy->ReplaceStatAttr(AttrConstan::ActionPoint, 3);
        enemy->ReplaceStatAttr(AttrConstan::Threat, 2);
        TargetManager::Instance().CleanSelectDict();
    }

    std::shared_ptr<PlayerUnit> HeroAt(int id, glm::ivec2 cell, float block, float hp) {
        auto hero = scene.HeroAt(id, cell);
        hero->ReplaceStatAttr(AttrConstan::DefensePhy, block);
        hero->ReplaceStatAttr(AttrConstan::HP, hp);
        return hero;
    }

    int Choose() { return TargetManager::Instance().TrySelectTarget(kEnemy, path); }

    GridScene scene{9, 9};
    std::shared_ptr<EnemyUnit> enemy;
    std::optional<std::vector<MapNode*>> path;
};

TEST_F(TargetChoiceTest, AHeroItCanBringDownBeatsEveryScoreAndTiesGoToTheFirstRegistered) {
    // Reach 1 (no range): both heroes are next to it. 3 points x threat 2 = 6 against block 2.
    auto first = HeroAt(kFirst, {3, 2}, 2, 5);
    auto second = HeroAt(kSecond, {2, 3}, 2, 4);
    EXPECT_EQ(Choose(), kSecond);
    EXPECT_FALSE(path.has_value());
    second->ReplaceStatAttr(AttrConstan::HP, 5);
    EXPECT_EQ(Choose(), kFirst);
    EXPECT_EQ(TargetManager::Instance().selectDict[kSecond][kEnemy], 1);
    EXPECT_EQ(TargetManager::Instance().selectDict[kFirst][kEnemy], 1);
    // The nearest-hero form remembers nothing.
    EXPECT_EQ(TargetManager::Instance().TrySelectTarget(kEnemy), kFirst);
    EXPECT_EQ(TargetManager::Instance().selectDict[kFirst][kEnemy], 1);
    TargetManager::Instance().CleanSelectDict();
    EXPECT_TRUE(TargetManager::Instance().selectDict.empty());
}

TEST_F(TargetChoiceTest, AHeroAlreadyNextToTwoEnemiesOneOfThemTheAttackerGainsTheThreat) {
    HeroAt(kFirst, {3, 2}, 2, 50);
    HeroAt(kSecond, {2, 3}, 2, 50);
    scene.EnemyAt(kOtherEnemy, {2, 4});
    EXPECT_EQ(Choose(), kSecond);
}

TEST_F(TargetChoiceTest, ADistantHeroIsApproachedAlongAPathCutWhereItComesIntoReach) {
    enemy->ReplaceStatAttr(AttrConstan::Range, 2);
    HeroAt(kFirst, {2, 8}, 0, 50);
    ASSERT_EQ(Choose(), kFirst);
    ASSERT_TRUE(path.has_value());
    // From (2, 3) up to (2, 6), the first cell within 2 of the hero.
    ASSERT_EQ(path->size(), 4u);
    EXPECT_EQ(path->back(), SqGrid::GetMapNode(2, 6));
    // Walled in, the hero has no score at all and nobody is chosen.
    SqGrid::SetObstacle({{1, 8}, {3, 8}, {2, 7}});
    EXPECT_EQ(Choose(), 0);
    EXPECT_FALSE(path.has_value());
}

}  // namespace
