// Play statistics and pile counts: what a settled play counts and raises, and the counts the rules ask for.
#include <gtest/gtest.h>

#include "cards/CardScene.h"
#include "engine/core/log.h"

using namespace card_scene;

namespace {

// The hero starts with empty piles and a listener attached, so the events and counts a test sees
// come from its own plays.
class PlayStatisticsTest : public ::testing::Test {
protected:
    PlayStatisticsTest() {
        hero = scene.RestingHero();
        scene.Listen(hero);
        // What the buff heard of its own arrival is not part of any play.
        scene.heard.clear();
    }

    CardScene scene;
    std::shared_ptr<PlayerUnit> hero;
};

constexpr EventPosition kHand = EventPosition::YourHand;

}  // namespace

TEST_F(PlayStatisticsTest, APowerCardThatExhaustsRaisesTypeFeatureDamageTypeAndThePlay) {
    // The card already lies in the grave for power cards: the play is counted after the card has
    // settled, and it is found by uuid, not by being in the hand.
    const auto surge = scene.Put(EventPosition::PowerCardGrave, {kSurge})[0];
    surge->AddCardFeature(CardFeature::Exhaust);
    CardManager::UpdatePlayCardData(kHero, surge->itemUuid);
    // The order is part of the check: card type, then feature, then damage type, and the general
    // play event last.
    EXPECT_EQ(scene.HeardBy(kHero), (std::vector<int>{A::Event_PlayPowerCard, A::Event_ExhaustCard,
                                                      A::Event_PlayDmgPhysicalCard, A::Event_PlayCard}));
    // One play is counted under six keys. The last two are the card id, shared by copies, and the
    // instance key, which belongs to this one object.
    for (const int key :
         {A::An_Total_PlayPowerCardCount, A::An_Total_PlayExhaustCardCount, A::An_Total_PlayDmgPhysicalCardCount,
          A::An_Total_PlayCardCount, kSurge, surge->InstanceKey()}) {
        EXPECT_EQ(scene.RoundStat(kHero, key), 1) << key;
    }
}

TEST_F(PlayStatisticsTest, ACurseCountsOnlyTheTotals) {
    // The curse has no event for its type, and its skill is a recovery skill without damage types,
    // so just the general event is left.
    const auto curse = scene.Put(EventPosition::DiscardPile, {kCurse})[0];
    CardManager::UpdatePlayCardData(kHero, curse->itemUuid);
    EXPECT_EQ(scene.HeardBy(kHero), std::vector<int>{A::Event_PlayCard});
    EXPECT_EQ(scene.RoundStat(kHero, A::An_Total_PlayCardCount), 1);
}

TEST_F(PlayStatisticsTest, EachCardObjectCountsUnderItsOwnKey) {
    // Two copies of one card share the id but not the uuid. Playing the first twice and the second
    // once gives 3 under the card id, but 2 and 1 on the cards themselves.
    const auto first = scene.Put(EventPosition::DiscardPile, {kStrike, kStrike});
    CardManager::UpdatePlayCardData(kHero, first[0]->itemUuid);
    CardManager::UpdatePlayCardData(kHero, first[0]->itemUuid);
    CardManager::UpdatePlayCardData(kHero, first[1]->itemUuid);
    EXPECT_EQ(scene.RoundStat(kHero, kStrike), 3);
    EXPECT_EQ(CardScene::Value(first[0], A::Card_UseCount_InRound), 2);
    EXPECT_EQ(CardScene::Value(first[1], A::Card_UseCount_InRound), 1);
    // In a new round the in-round count starts again at 1, while the battle count carries on to 2,
    // one play from each round.
    scene.turnLoop.round = 2;
    CardManager::UpdatePlayCardData(kHero, first[1]->itemUuid);
    EXPECT_EQ(CardScene::Value(first[1], A::Card_UseCount_InRound), 1);
    EXPECT_EQ(CardScene::Value(first[1], A::Card_UseCount_InBattle), 2);
}

TEST_F(PlayStatisticsTest, AnUnknownCardCountsNothing) {
    engine::LogCapture log;
    CardManager::UpdatePlayCardData(kHero, "0123");
    EXPECT_TRUE(log.Contains("cannot find card by itemUuid [0123]"));
    EXPECT_TRUE(scene.HeardBy(kHero).empty());
}

TEST_F(PlayStatisticsTest, CountsOverThePiles) {
    // The draw pile, hand, staging pile and power grave all hold strikes, so each count below
    // shows which piles it takes in.
    scene.Put(EventPosition::DrawPile, {kStrike, kCurse});
    const auto hand = scene.Put(kHand, {kGuard, kStrike, kAllIn, kCurse});
    hand[0]->AddCardFeature(CardFeature::Lifeless);
    const auto played = scene.Put(EventPosition::StagingPile, {kStrike, kStrike});
    played[0]->From = kHand;
    played[1]->From = EventPosition::DrawPile;
    scene.Put(EventPosition::PowerCardGrave, {kStrike});

    EXPECT_EQ(CardManager::GetCardCountInPosition(kHero, kStrike, kHand), 2) << "the hand and a card played from it";
    // One strike in the draw pile, one in the hand and two staged make 4; the fifth, in the power
    // grave, is left out.
    EXPECT_EQ(CardManager::GetCardCountInPosition(kHero, kStrike, EventPosition::All), 4) << "staged cards too";
    // The three are the strikes in the draw pile and the hand and the all-in card.
    EXPECT_EQ(CardManager::GetTypeCardCountInPosition(kHero, CardType::Attack, EventPosition::All), 3)
        << "not the staged cards";
    EXPECT_EQ(CardManager::GetTypeCardCountInPosition(kHero, CardType::Curse, kHand), 1);
    EXPECT_EQ(CardManager::GetTypeCardCountInPosition(kHero, CardFeature::Lifeless, kHand), 1);
    EXPECT_EQ(CardManager::GetTypeCardCountInPosition(kHero, CardType::Attack, EventPosition::StagingPile), 0);
    // Draw pile 2, hand 4 and staging 2 make 8. The second hand count below is hand plus staging,
    // 6, wherever a staged card came from.
    EXPECT_EQ(CardManager::GetDeckCardCount(kHero), 8);
    EXPECT_EQ(CardManager::GetHandCardCount(kHero), 4);
    EXPECT_EQ(CardManager::GetHandCardCount2(kHero), 6);
    EXPECT_EQ(CardManager::GetBigCardCountInPosition(kHero, kHand, 1), 2) << "guard and strike cost 1";
    // A unit without piles counts as 0.
    EXPECT_EQ(CardManager::GetCardCountInHand(99), 0);

    // The unit attributes that answer with these counts.
    EXPECT_EQ(small_battle::SmallBattle::Live(hero, A::CardCountInHand), 4);
    EXPECT_EQ(small_battle::SmallBattle::Live(hero, A::GetCardCountInHand(kStrike)), 2);
    EXPECT_EQ(CardScene::Value(hand[1], A::Card_Count_ById), 2);
}

TEST_F(PlayStatisticsTest, HandNeighbours) {
    const auto hand = scene.Put(kHand, {kStrike, kGuard, kStrike, kStrike});
    struct Case {
        int index;
        CardType type;
        int count;
    };
    // A count looks one place to each side of the index. Index 1 has strikes on both sides, giving
    // 2. Index -1 still sees the strike at 0, while 9 has no cards next to it.
    for (const auto& c : std::vector<Case>{{0, CardType::Skill, 1},
                                           {1, CardType::Attack, 2},
                                           {3, CardType::Attack, 1},
                                           {2, CardType::Skill, 1},
                                           {-1, CardType::Attack, 1},
                                           {9, CardType::Attack, 0}}) {
        EXPECT_EQ(CardManager::GetCardCountByRoundInHand(kHero, c.index, c.type), c.count) << c.index;
    }
    // The attribute works from the card's own index, which Put does not set.
    hand[1]->index = 1;
    EXPECT_EQ(CardScene::Value(hand[1], A::Card_AttackCountByRound), 2);
    CardScene::GiveEmptyPiles(kHero);
    const auto alone = scene.Put(kHand, {kStrike})[0];
    // A single card has no neighbours, so the answer is 0.
    EXPECT_EQ(CardScene::Value(alone, A::Card_AttackCountByRound), 0);
}
