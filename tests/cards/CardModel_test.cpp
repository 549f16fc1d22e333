// The card model: features, levels, costs, layers and copies, seen on the cards of a small battle.
#include <gtest/gtest.h>

#include "cards/CardScene.h"
#include "combat/InventoryData.h"
#include "engine/core/log.h"

using namespace card_scene;

namespace {

// GoogleTest builds a new fixture for each test, so a test may change cards and hero attributes
// without affecting the next one. The pattern throughout is to copy a table card, change its
// features, level or attribute layers, then read the effect back through CardScene::Value,
// CanUseCard or the card's own fields.
class CardModelTest : public ::testing::Test {
protected:
    CardModelTest() { hero = scene.RestingHero(); }

    // Declared before hero, so the scene is built first and destroyed last; the constructor body
    // needs it ready.
    CardScene scene;
    std::shared_ptr<PlayerUnit> hero;
};

}  // namespace

TEST_F(CardModelTest, FeaturesOfAnEmptyListAndOfOneCopyOnly) {
    const auto strike = scene.Copy(kStrike);
    EXPECT_FALSE(strike->IsHaveCardFeature(CardFeature::Exhaust));
    // None is not stored as an entry, so the list stays empty rather than becoming {None}.
    strike->AddCardFeature(CardFeature::None);
    EXPECT_TRUE(strike->Features.empty());
    strike->AddCardFeature(CardFeature::Exhaust);
    strike->AddCardFeature(CardFeature::Exhaust);
    EXPECT_EQ(strike->Features, std::vector<int>{static_cast<int>(CardFeature::Exhaust)});

    // Taken while strike still has Exhaust, so the later checks show that the new card holds a
    // feature list of its own.
    const auto other = CardManager::NewCard(kHero, strike);
    // Deleting overwrites the slot with None and does not shrink the list: {Exhaust} becomes
    // {None}, size 1. Code that tests Features.empty() or its size therefore sees a difference
    // between a card that lost a feature and one that never had any.
    strike->DelCardFeature(CardFeature::Exhaust);
    EXPECT_FALSE(strike->IsHaveCardFeature(CardFeature::Exhaust));
    EXPECT_EQ(strike->Features, std::vector<int>{static_cast<int>(CardFeature::None)});
    EXPECT_TRUE(other->IsHaveCardFeature(CardFeature::Exhaust));
    EXPECT_TRUE(scene.data.GetCardById(kStrike, false)->Features.empty());
}

TEST_F(CardModelTest, UpgradeToTheSecondLevelGainsInnateOnce) {
    const auto strike = scene.Copy(kStrike);
    ASSERT_TRUE(strike->Upgrade());
    EXPECT_EQ(strike->SkLevel, 2);
    EXPECT_TRUE(strike->IsHaveCardFeature(CardFeature::Innate));
    // Running Init again on a level 2 card must not add Innate a second time, which is why the
    // entries are counted rather than just looked up.
    strike->Init(kHero, strike->itemUuid);
    EXPECT_EQ(std::count(strike->Features.begin(), strike->Features.end(), static_cast<int>(CardFeature::Innate)), 1);
    EXPECT_FALSE(strike->Upgrade()) << "the top level stays";
    // This puts the skill back to level 1 but leaves SkLevel at 2, so after the call the two
    // levels disagree; read the one you mean.
    strike->DefalutSkill();
    EXPECT_EQ(strike->skill->Level, 1);
    EXPECT_EQ(strike->SkLevel, 2);
}

TEST(CardModelLevels, SecondLevelThatLosesExhaust) {
    // The table row has to change before the scene is built from it, which is why this test makes
    // its own scene instead of using the fixture.
    auto tables = CardTables();
    for (auto& row : tables.damgeSkillList) {
        if (row.SkillId == kStrikeSkill && row.Level == 2) row.CsPropId = -1;
    }
    CardScene scene(tables);
    scene.RestingHero();
    const auto strike = scene.Copy(kStrike);
    // Assigned directly because AddCardFeature would refuse the second Exhaust. The upgrade must
    // then clear both entries and keep Retain at index 1: {Exhaust, Retain, Exhaust} becomes {0,
    // Retain, 0}.
    strike->Features = {static_cast<int>(CardFeature::Exhaust), static_cast<int>(CardFeature::Retain),
                        static_cast<int>(CardFeature::Exhaust)};
    ASSERT_TRUE(strike->Upgrade());
    EXPECT_EQ(strike->Features, (std::vector<int>{0, static_cast<int>(CardFeature::Retain), 0}));
}

// CostAll is a marker rather than an amount, so it is not compared with the hero's points: the
// card is allowed at 0 points, while the strike with its cost of 1 is refused at 0 and allowed at
// 1.
TEST_F(CardModelTest, CostAllIsXAndNeverRefusedForItsCost) {
    const auto allIn = scene.Copy(kAllIn);
    EXPECT_EQ(CardScene::Value(allIn, A::Card_CsValue), A::CostAll);
    hero->ReplaceStatAttr(A::ActionPoint, 0);
    EXPECT_EQ(allIn->CanUseCard(hero), UseResult::Allow_Use);

    const auto strike = scene.Copy(kStrike);
    EXPECT_EQ(strike->CanUseCard(hero), UseResult::Fail_CsNotEnough);
    hero->ReplaceStatAttr(A::ActionPoint, 1);
    EXPECT_EQ(strike->CanUseCard(hero), UseResult::Allow_Use);
    // The hero still has the 1 point the strike costs, so the refusal below comes from the
    // attribute need alone: Strength 4 is under the required 5. Names and values are parallel
    // lists, paired by index.
    strike->NeedAttrName = {A::Strength};
    strike->NeedAttrValue = {5};
    hero->ReplaceStatAttr(A::Strength, 4);
    EXPECT_EQ(strike->CanUseCard(hero), UseResult::Fail_NeedNotEnough);
}

TEST_F(CardModelTest, CostCutBelowZeroReadsZeroAndTheWholeCutAsReduction) {
    const auto strike = scene.Copy(kStrike);
    // Battle and round layers add up: 1 - 1 - 1 = -1, which reads as 0. The reduction is then 1 -
    // 0 = 1, not the 2 that was taken off, and the origin cost ignores both layers.
    strike->AddAttrValueForBattle(A::ActionPoint, -1);
    strike->AddAttrValueForRound(A::ActionPoint, -1);
    EXPECT_EQ(CardScene::Value(strike, A::Card_CsValue), 0);
    EXPECT_EQ(CardScene::Value(strike, A::Card_ReduceCS), 1) << "the skill's cost minus the effective cost";
    EXPECT_EQ(CardScene::Value(strike, A::Card_Origin_CsValue), 1);
}

TEST_F(CardModelTest, CostCutFiresItsEventBeforeTheLayerChanges) {
    const auto strike = scene.Copy(kStrike);
    scene.Pile(EventPosition::YourHand).push_back(strike);
    // The buff's callback holds references to this vector and to strike, both locals, so it may
    // fire only while this test body runs.
    std::vector<float> seen;
    auto buff = small_battle::SmallBattle::Made<small_battle::ReactingBuff>(
        9100, A::Event_Card_Cs_Reduce, [&](small_battle::ReactingBuff&, const AttackData& record) {
            EXPECT_EQ(record.itemUuid, strike->itemUuid);
            EXPECT_EQ(record.itemId, kStrike);
            seen.push_back(CardScene::Value(strike, A::Card_CsValue));
        });
    hero->AddBuff(kHero, buff, 1, 0, "", 0);
    strike->AddAttrValueForRound(A::ActionPoint, 1);
    EXPECT_TRUE(seen.empty()) << "a raise fires nothing";
    // The raise made the cost 1 + 1 = 2. The callback reads that 2 during this call, and
    // afterwards the cost is 2 - 2 = 0, so a listener that needs the new cost can't get it by
    // reading the card inside the event.
    strike->AddAttrValueForRound(A::ActionPoint, -2);
    EXPECT_EQ(seen, std::vector<float>{2});
    EXPECT_EQ(CardScene::Value(strike, A::Card_CsValue), 0);
}

TEST_F(CardModelTest, LayersFollowTheAccumulatingRule) {
    const auto strike = scene.Copy(kStrike);
    // Starts as true so that the false below must have been written by the call. A missing
    // attribute reads 0, so only this flag tells it apart from a stored value.
    bool exists = true;
    EXPECT_EQ(CardScene::Value(strike, 9500, &exists), 0);
    EXPECT_FALSE(exists);
    strike->AddAttrValueForRound(9500, 2.5f);
    EXPECT_EQ(CardScene::Value(strike, 9500, &exists), 2.5f);
    EXPECT_TRUE(exists);
    strike->AddAttrValueForBattle(9500, 1);
    EXPECT_EQ(CardScene::Value(strike, 9500), 3.5f);
    // 2.5 is exact in binary, so the round sum comes to exactly 0 and its entry goes; the 1 in the
    // battle layer is separate.
    strike->AddAttrValueForRound(9500, -2.5f);
    EXPECT_FALSE(strike->cardAttrForRoundDict.contains(9500)) << "a sum of exactly 0 removes the entry";
}

TEST_F(CardModelTest, CopiesStartWithEmptyLayersAndKeysOfTheirOwn) {
    const auto runCard = scene.Copy(kStrike);
    runCard->AddAttrValueForGame(A::Card_Range, 1);
    runCard->AddAttrValueForBattle(A::Card_Range, 1);
    runCard->AddAttrValueForRound(A::Card_Range, 1);
    // A deep clone drops all three layers and gets its own skill and instance key but keeps the
    // uuid. The uuid therefore can't tell clone and source apart; InstanceKey can.
    const auto copy = std::static_pointer_cast<Card>(runCard->DeepClone());
    EXPECT_TRUE(copy->cardAttrForGameDict.empty());
    EXPECT_TRUE(copy->cardAttrForBattleDict.empty());
    EXPECT_TRUE(copy->cardAttrForRoundDict.empty());
    ASSERT_TRUE(copy->skill);
    EXPECT_NE(copy->skill, runCard->skill);
    EXPECT_NE(copy->InstanceKey(), runCard->InstanceKey());
    EXPECT_LT(copy->InstanceKey(), 0) << "keys never meet card or statistic ids";
    EXPECT_EQ(copy->itemUuid, runCard->itemUuid);

    // A battle copy made from the run deck keeps the run-long values, which reach its battle layer.
    const auto battleCopy = CardManager::NewCard2(kHero, runCard);
    EXPECT_EQ(battleCopy->itemUuid, runCard->itemUuid);
    // 1 and not 2: the game value arrives, while the source's own battle entry of 1 is not added
    // to it.
    EXPECT_EQ(battleCopy->cardAttrForBattleDict.at(A::Card_Range), 1);
    EXPECT_TRUE(battleCopy->cardAttrForRoundDict.empty());
    EXPECT_EQ(CardManager::NewCard(kHero, runCard)->itemUuid.size(), 32u);
}

TEST_F(CardModelTest, LiveAndBaseValuesOfAttackBlockAndMoveCards) {
    const auto strike = scene.Copy(kStrike);
    EXPECT_EQ(CardScene::Value(strike, A::Card_Dmg), kStrikeDamage);
    EXPECT_EQ(CardScene::Value(strike, A::Card_Dmg_Type), A::DmgPhysical);
    EXPECT_EQ(CardScene::Value(strike, A::Card_Range), 1);
    // 1 - 3 = -2 is raised to the floor of 1.
    strike->AddAttrValueForRound(A::Card_Range, -3);
    EXPECT_EQ(CardScene::Value(strike, A::Card_Range), 1) << "a ranged card reaches at least one cell";
    bool exists = true;
    CardScene::Value(strike, A::Card_Block, &exists);
    EXPECT_FALSE(exists) << "a damage skill without special effects blocks nothing";

    const auto guard = scene.Copy(kGuard);
    EXPECT_EQ(CardScene::Value(guard, A::Card_Block), kGuardBlock);
    EXPECT_EQ(CardScene::Value(guard, A::Card_NextBlock), kGuardNextBlock);
    float origin = 0;
    EXPECT_TRUE(guard->GetOriginAttrValue(A::Card_NextBlock, origin, true));
    EXPECT_EQ(origin, kGuardNextBlock);
    CardScene::Value(guard, A::Card_Dmg, &exists);
    EXPECT_FALSE(exists);

    const auto step = scene.Copy(kStep);
    // The card reads the hero's speed live, so this change shows in its range, 2 + 3 = 5, without
    // touching the card.
    hero->ReplaceStatAttr(A::MoveSpeed, 3);
    EXPECT_EQ(CardScene::Value(step, A::Card_Range), 2 + 3) << "radius plus the move speed above its base";
    EXPECT_EQ(CardScene::Value(step, A::Card_IsMove), 1);
    EXPECT_TRUE(step->NeedTarget());
    EXPECT_TRUE(step->TargetIsTile());
    EXPECT_FALSE(step->IsDisShowSkillRange());
    EXPECT_TRUE(strike->TargetLayerIsEnemy());
    EXPECT_TRUE(guard->TargetLayerIsPlayer());
}

TEST_F(CardModelTest, MissingRangeAnswersFalseAndLogs) {
    const auto strike = scene.Copy(kStrike);
    // No range row has this id. The target questions must then answer false instead of failing,
    // and the capture has to exist before the first of them to see the log line.
    strike->skill->RangId = 77;
    engine::LogCapture log;
    EXPECT_FALSE(strike->NeedTarget());
    EXPECT_TRUE(log.Contains("Cannot Find SkillRange By Id [77]"));
    EXPECT_FALSE(strike->TargetIsTile());
    EXPECT_FALSE(strike->TargetLayerIsEnemy());
}

// The position sits in the upper 32 bits and the code in the lower ones: 2 * 4294967296 + 9 =
// 8589934601 for the hand, and 3 * 4294967296 + 9 = 12884901897 for the discard pile. A failure
// leaves the upper half 0, so its word equals its code.
TEST(PlayCardResultWord, CodeLowPositionHigh) {
    EXPECT_EQ(PlayCardResult::Success(EventPosition::YourHand).Word(), 8589934601ull);
    EXPECT_EQ(PlayCardResult::Success(EventPosition::DiscardPile).Word(), 12884901897ull);
    EXPECT_EQ(PlayCardResult::Fail(PlayCardCode::NeedWait).Word(), 2ull);
    EXPECT_EQ(PlayCardResult::FromWord(12884901897ull), PlayCardResult::Success(EventPosition::DiscardPile));
}
