// The round statistics: counters a unit gathers in a round, the records of each card or skill use by a hero,
// and what the combat rules read back from them.
#include <gtest/gtest.h>

#include "battle/ActionAnalyzeManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "data/AttrConstan.h"
#include "support/SmallBattle.h"

namespace {

using small_battle::SmallBattle;

constexpr int kHero = 1;
constexpr int kEnemy = 2;
constexpr int kHits = AttrConstan::An_Total_ActionHit;
constexpr int kDamage = AttrConstan::An_Total_Dmg;

class RoundStatisticsTest : public ::testing::Test {
protected:
    RoundStatisticsTest() {
        battle.Hero(kHero);
        battle.Enemy(kEnemy);
        battle.turnLoop.round = 1;
    }

    // The counter, which the round must hold.
    float ThisRound(int unit, int key) {
        float value = 0;
        EXPECT_TRUE(stats().GetAnalyzeDataInThisRound(unit, key, value, 0)) << key;
        return value;
    }

    TurnBaseAnalyzeManager& stats() { return battle.turnLoop; }

    SmallBattle battle;
};

TEST_F(RoundStatisticsTest, CountersAddUpAndVanishAtZero) {
    stats().PutDataInThisRound(kHero, kDamage, 2);
    stats().PutDataInThisRound(kHero, kDamage, 3);
    EXPECT_EQ(ThisRound(kHero, kDamage), 5);
    stats().PutDataInThisRound(kHero, kDamage, -5);
    float value = 0;
    EXPECT_FALSE(stats().GetAnalyzeDataInThisRound(kHero, kDamage, value, 7));
    EXPECT_EQ(value, 7);
    stats().PutDataInThisRound(kHero, kHits, 0);
    EXPECT_FALSE(stats().GetAnalyzeDataInThisRound(kHero, kHits, value, 0));
    // Enemies keep round counters too; units outside the registry keep nothing.
    stats().PutDataInThisRound(kEnemy, kDamage, 4);
    EXPECT_EQ(ThisRound(kEnemy, kDamage), 4);
    stats().PutDataInThisRound(99, kDamage, 4);
    EXPECT_FALSE(stats().GetAnalyzeDataInBattle(99, kDamage, value, 3));
    EXPECT_EQ(value, 3);
}

TEST_F(RoundStatisticsTest, ANewRoundStartsAfreshWhileTheBattleTotalAndTheLastRoundRemain) {
    stats().PutDataInThisRound(kHero, kDamage, 6);
    stats().PutDataInThisRound(kHero, kHits, 1);
    stats().round = 2;
    float value = 0;
    EXPECT_FALSE(stats().GetAnalyzeDataInThisRound(kHero, kDamage, value, 0));
    EXPECT_TRUE(stats().GetAnalyzeDataInThisRound(kHero, kDamage, 1, value));
    EXPECT_EQ(value, 6);
    stats().PutDataInThisRound(kHero, kDamage, 4);
    EXPECT_TRUE(stats().GetAnalyzeDataInBattle(kHero, kDamage, value, 0));
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(stats().GetAnalyzeDataInBattle(kHero, AttrConstan::An_Total_Kill, value, 9));
    EXPECT_EQ(value, 0);
}

TEST_F(RoundStatisticsTest, UsesAreWrittenNewestFirstAndReadOldestFirst) {
    const std::string card = "card-uuid";
    stats().CreateData4Once(kHero, card, 0);
    stats().PutDataInThisRound(kHero, card, 0, kHits, 1);
    stats().CreateData4Once(kHero, card, 0);
    stats().PutDataInThisRound(kHero, card, 0, kHits, 3);
    stats().PutDataInThisRound(kHero, card, 0, kDamage, 8);
    float value = 0;
    EXPECT_TRUE(stats().GetAnalyzeDataInThisRound(kHero, card, kHits, value, 0));
    EXPECT_EQ(value, 1);
    // The oldest use that holds the key answers.
    EXPECT_TRUE(stats().GetAnalyzeDataInThisRound(kHero, card, kDamage, value, 0));
    EXPECT_EQ(value, 8);
    EXPECT_FALSE(stats().GetAnalyzeDataInThisRound(kHero, std::string(), kHits, value, 5));
    EXPECT_EQ(value, 5);
    // A skill use whose skill instance is gone writes nothing; enemies get no use records.
    stats().CreateData4Once(kHero, "", 424242);
    stats().PutDataInThisRound(kHero, "", 424242, kHits, 1);
    EXPECT_FALSE(stats().GetAnalyzeDataInThisRound(kHero, 424242, kHits, value, 0));
    stats().CreateData4Once(kEnemy, card, 0);
    stats().PutDataInThisRound(kEnemy, card, 0, kHits, 1);
    EXPECT_FALSE(stats().GetAnalyzeDataInThisRound(kEnemy, card, kHits, value, 0));
}

TEST(RoundStatisticsGameType, TheRealTimeModeRecordsNothingButReadsWhatIsStored) {
    SmallBattle battle(GameType::Action);
    battle.Hero(kHero);
    battle.turnLoop.PutDataInThisRound(kHero, kDamage, 3);
    float value = 0;
    EXPECT_FALSE(battle.turnLoop.GetAnalyzeDataInThisRound(kHero, kDamage, value, 0));
    battle.data.gameType = GameType::T_Card;
    battle.turnLoop.PutDataInThisRound(kHero, kDamage, 3);
    battle.data.gameType = GameType::Action;
    EXPECT_TRUE(battle.turnLoop.GetAnalyzeDataInThisRound(kHero, kDamage, value, 0));
    battle.turnLoop.Clean();
    EXPECT_FALSE(battle.turnLoop.GetAnalyzeDataInBattle(kHero, kDamage, value, 0));
    EXPECT_EQ(battle.turnLoop.round, 0);
}

TEST(RealTimeStatistics, UsesAreOnlyRecordedWhereARecordWasOpenedAndOnlyInTheRealTimeMode) {
    SmallBattle battle(GameType::Action);
    battle.Hero(kHero);
    auto& store = battle.world.CreateObject("actions").AddComponent<ActionAnalyzeManager>();
    const std::string card = "card-uuid";
    // Opening does nothing here, so nothing is ever found.
    ActionAnalyzeManager::CreateData4Once(kHero, card, 0);
    ActionAnalyzeManager::PutDataInThisRound(kHero, card, 0, kHits, 1);
    float value = 0;
    EXPECT_FALSE(ActionAnalyzeManager::GetAnalyzeData(card, kHits, value, 4));
    EXPECT_EQ(value, 4);
    // With two records of the card, the newer is written and the older, holding the key, is read.
    store.datas.push_back(Data4Once{7, card, 0, 0, {}});
    store.datas.push_back(Data4Once{7, card, 0, 0, {}});
    ActionAnalyzeManager::PutDataInThisRound(kHero, card, 0, kHits, 2);
    EXPECT_TRUE(store.datas.front().onceData.empty());
    store.datas.front().onceData[kHits] = 5;
    EXPECT_TRUE(ActionAnalyzeManager::GetAnalyzeData(card, kHits, value, 0));
    EXPECT_EQ(value, 5);
    // The card game leaves the real-time records alone: still 2, not 4.
    battle.data.gameType = GameType::T_Card;
    ActionAnalyzeManager::PutDataInThisRound(kHero, card, 0, kHits, 2);
    EXPECT_EQ(store.datas.back().onceData[kHits], 2);
}

}  // namespace
