// Decks and piles: building them from the run and the tables, dealing a round's hand, the end of a round,
// refills, direct moves, previews and reward picks.
#include <gtest/gtest.h>

#include "cards/CardScene.h"
#include "engine/core/log.h"
#include "run/PlayerManager.h"

using namespace card_scene;

namespace {

// The tests fill piles directly through the scene, call CardManager with a unit id, and then
// compare the ids, the pointers and the order of what the piles hold. Index 0 of a draw pile is
// its top and back() its bottom; most expectations on order depend on this.
class CardPilesTest : public ::testing::Test {
protected:
    CardPilesTest() { hero = scene.RestingHero(); }

    // The run of the battle, without its save files: its object stays asleep.
    PlayerManager& Run() {
        auto& object = scene.world.CreateObject("run");
        // Switched off before the component is added, so that adding it does not wake it.
        object.SetActive(false);
        return object.AddComponent<PlayerManager>();
    }

    // Deals the hero's hand of a round and answers it.
    CardList Deal(bool isFirst) {
        // The manager answers a pointer to the live hand, or null for a unit without one. Deal
        // returns a copy, so a result stays as dealt when the piles are emptied for another deal;
        // null and an empty hand look the same here.
        auto* hand = CardManager::InitHandCards(kHero, isFirst);
        return hand ? *hand : CardList{};
    }

    CardScene scene;
    std::shared_ptr<PlayerUnit> hero;
};

constexpr EventPosition kDraw = EventPosition::DrawPile;
constexpr EventPosition kHand = EventPosition::YourHand;
// Where hand overflow and cards without a special feature end up.
constexpr EventPosition kDiscard = EventPosition::DiscardPile;
constexpr EventPosition kAshes = EventPosition::AshesPile;
constexpr EventPosition kGrave = EventPosition::PowerCardGrave;

}  // namespace

TEST_F(CardPilesTest, HeroDeckIsTheRunDeckAndTheDrawPileFollowsTheRunsOrder) {
    CardList runDeck = {scene.Copy(kStrike, 0), scene.Copy(kGuard, 0), scene.Copy(kStep, 0)};
    runDeck[1]->AddAttrValueForGame(A::Card_Range, 2);
    auto& run = Run();
    // The key must match the occupationId set below, and deck, player data and order must all be
    // in place before CreateByUnitId reads them.
    run.occupationDeckDict.insert_or_assign(1, runDeck);
    run.playerData = std::make_shared<PlayerData>();
    OccupationData heroData;
    heroData.occupationId = 1;
    // Deck order is strike, guard, step; the saved uuids ask for step, strike, guard, and that is
    // the order expected in the draw pile, top first.
    heroData.shuffleCardIds = {runDeck[2]->itemUuid, runDeck[0]->itemUuid, runDeck[1]->itemUuid};
    run.playerData->occupationsData.push_back(heroData);
    CardManager::CreateByUnitId(kHero);

    const auto& deck = *CardManager::GetDeck(kHero);
    ASSERT_EQ(deck.size(), 3u);
    EXPECT_EQ(deck[0], runDeck[0]) << "the run's own cards, bound to the battle unit";
    EXPECT_EQ(deck[0]->unitObjId, kHero);
    const auto& draw = scene.Pile(kDraw);
    EXPECT_EQ(CardScene::Ids(draw), (std::vector<int>{kStep, kStrike, kGuard}));
    EXPECT_NE(draw[0], runDeck[2]) << "the piles hold battle copies";
    EXPECT_EQ(draw[0]->itemUuid, runDeck[2]->itemUuid);
    EXPECT_EQ(draw[2]->cardAttrForBattleDict.at(A::Card_Range), 2) << "values kept for the run reach the battle";
    EXPECT_TRUE(scene.Pile(kHand).empty());
}

// An enemy's deck points at the shared table cards themselves, so changing a deck entry would
// change the template. The draw pile holds separate copies, and the two strikes in it have
// different uuids.
TEST_F(CardPilesTest, EnemyDeckHoldsTheTemplatesAndItsHandIsSortedByPower) {
    scene.EnemyAt(kEnemy, {5, 5});
    CardManager::CreateByUnitId(kEnemy);
    const auto& deck = *CardManager::GetDeck(kEnemy);
    ASSERT_EQ(CardScene::Ids(deck), (std::vector<int>{kStrike, kGuard, kStrike}));
    EXPECT_EQ(deck[0], scene.data.GetCardById(kStrike, false));
    // A reference to the live pile, so the last check sees the pile after the deal. Giving the
    // guard power 5 moves it from second place to first in the hand.
    auto& draw = scene.Pile(kDraw, kEnemy);
    EXPECT_NE(draw[0]->itemUuid, draw[2]->itemUuid);
    draw[1]->PowerLevel = 5;
    const auto* hand = CardManager::InitHandCards(kEnemy, true);
    ASSERT_TRUE(hand);
    EXPECT_EQ(CardScene::Ids(*hand), (std::vector<int>{kGuard, kStrike, kStrike}))
        << "highest power first, equal powers in dealing order";
    EXPECT_TRUE(draw.empty());
}

TEST_F(CardPilesTest, DealingARound) {
    struct Case {
        const char* scene;
        int drawCardMax;
        int handCardMax;
        bool isFirst;
        std::vector<int> draw;
        std::vector<int> discard;
        std::vector<int> innate;  // indices of the draw pile with Innate
        std::vector<int> hand;    // after the round-start card
        std::vector<int> discardAfter;
    };
    // With 3 cards to draw from 3 the pile is not short and is dealt from the top; with 5 from 2
    // it is short and comes out bottom first. Both innate cards are dealt despite a draw count of
    // 1, the lower one first, and no further card follows. In the last case the hand of
    // round-start card, strike, guard and step is cut from its end to 2, so step reaches the
    // discard pile before guard.
    const std::vector<Case> cases = {
        {"no draw count still draws one", 0, 10, false, {kStrike, kGuard}, {}, {}, {kStrike}, {}},
        {"innate cards first, beyond the draw count",
         1,
         10,
         true,
         {kStrike, kGuard, kStep},
         {},
         {0, 2},
         {kStep, kStrike},
         {}},
        {"a short pile is drawn bottom first", 5, 10, false, {kStrike, kGuard}, {}, {}, {kGuard, kStrike}, {}},
        {"nothing to draw", 3, 10, false, {}, {}, {}, {}, {}},
        {"the hand limit sends the last cards to the discard pile",
         3,
         2,
         false,
         {kStrike, kGuard, kStep},
         {},
         {},
         {kStrike},
         {kStep, kGuard}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Piles and both limits are set anew for each case, so the cases don't depend on their
        // order.
        CardScene::GiveEmptyPiles(kHero);
        hero->ReplaceStatAttr(A::DrawCardMax, static_cast<float>(c.drawCardMax));
        hero->ReplaceStatAttr(A::HandCardMax, static_cast<float>(c.handCardMax));
        const auto draw = scene.Put(kDraw, c.draw);
        scene.Put(kDiscard, c.discard);
        for (const int at : c.innate)
            draw[static_cast<std::size_t>(at)]->AddCardFeature(CardFeature::Innate);
        const auto hand = Deal(c.isFirst);
        // Guards the access to hand[0] and the range from begin() + 1 below; the round-start card
        // makes the hand non-empty even with nothing to draw.
        ASSERT_FALSE(hand.empty());
        EXPECT_EQ(hand[0]->Id, kRoundStart) << "every round starts with a new round-start card";
        EXPECT_EQ(CardScene::Ids(CardList(hand.begin() + 1, hand.end())), c.hand);
        EXPECT_EQ(CardScene::Ids(scene.Pile(kDiscard)), c.discardAfter);
    }
}

TEST_F(CardPilesTest, AShortPileIsRefilledFromTheDiscardPileShuffledForAHeroOnly) {
    hero->ReplaceStatAttr(A::DrawCardMax, 5);
    hero->ReplaceStatAttr(A::HandCardMax, 10);
    // Rebuilds the same piles and reseeds before dealing. The seed source is shared, so without
    // the reseed the second deal would continue from wherever the first left it.
    const auto dealOnce = [&](int seed) {
        CardScene::GiveEmptyPiles(kHero);
        scene.Put(kDraw, {kStrike, kGuard});
        scene.Put(kDiscard, {kStep, kSurge, kAllIn, kCurse, kStrike, kGuard});
        CardManager::ShuffleSeeds().Seed(static_cast<std::uint32_t>(seed));
        return CardScene::Ids(Deal(false));
    };
    const auto first = dealOnce(3);
    // The round-start card plus 5 drawn cards. The 2 old draw cards come first, then 3 of the 6
    // refilled ones, which leaves 3 in the draw pile and none in the discard pile.
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(std::vector<int>(first.begin() + 1, first.begin() + 3), (std::vector<int>{kGuard, kStrike}));
    EXPECT_EQ(dealOnce(3), first) << "the same seed deals the same hand";
    EXPECT_TRUE(scene.Pile(kDiscard).empty());
    EXPECT_EQ(scene.Pile(kDraw).size(), 3u);

    scene.EnemyAt(kEnemy, {5, 5});
    CardScene::GiveEmptyPiles(kEnemy);
    scene.Put(kDraw, {kStrike, kGuard}, kEnemy);
    scene.Put(kDiscard, {kStep, kSurge, kAllIn}, kEnemy);
    const auto* enemyHand = CardManager::InitHandCards(kEnemy, false);
    // An enemy's hand has no round-start card, so the comparison begins at index 0.
    EXPECT_EQ(CardScene::Ids(*enemyHand), (std::vector<int>{kGuard, kStrike, kStep, kSurge, kAllIn}))
        << "an enemy's refill keeps discard order";
}

TEST_F(CardPilesTest, ARoundEndFilesTheHandByFeature) {
    struct Case {
        std::vector<CardFeature> features;
        EventPosition goesTo;
    };
    // The last two rows fix which feature wins when a card has two: Immortality over Exhaust, and
    // Lifeless over Destroy.
    const std::vector<Case> cases = {
        {{}, kDiscard},
        {{CardFeature::Retain}, kHand},
        {{CardFeature::Ethereal}, kAshes},
        {{CardFeature::Destroy}, kGrave},
        {{CardFeature::Immortality, CardFeature::Exhaust}, kDiscard},
        {{CardFeature::Lifeless, CardFeature::Destroy}, kAshes},
    };
    for (const auto& c : cases) {
        CardScene::GiveEmptyPiles(kHero);
        const auto card = scene.Put(kHand, {kStrike})[0];
        for (const auto feature : c.features)
            card->AddCardFeature(feature);
        // Gives the card a round value to lose; without it the check for cleared values would pass
        // for a card that was never touched.
        card->AddAttrValueForRound(A::ActionPoint, 1);
        CardManager::PlayerRoundEnd(kHero);
        EXPECT_EQ(scene.Pile(c.goesTo).size(), 1u) << engine::ToText(c.goesTo);
        EXPECT_EQ(card->cardAttrForRoundDict.empty(), c.goesTo == kDiscard || c.goesTo == kAshes)
            << "round values are cleared in the discard and ashes piles only";
    }
}

TEST_F(CardPilesTest, DirectMovesIntoTheDrawPileNeverReachTheBottom) {
    scene.Put(kDraw, {kGuard, kGuard, kGuard});
    const auto bottom = scene.Pile(kDraw).back();
    // The pile grows from 3 to 23 cards, and the same guard must be at the bottom after each
    // insertion.
    for (int n = 0; n < 20; ++n) {
        CardManager::CardDirectToPile(kHero, scene.Copy(kStrike), kHand, kDraw);
        EXPECT_EQ(scene.Pile(kDraw).back(), bottom);
    }
    CardScene::GiveEmptyPiles(kHero);
    // In an empty pile the new card is necessarily also the bottom one, so the rule gives way. The
    // source pile passed in is recorded in From; the card need not lie there.
    const auto only = scene.Copy(kStrike);
    CardManager::CardDirectToPile(kHero, only, kHand, kDraw);
    EXPECT_EQ(scene.Pile(kDraw), CardList{only});
    EXPECT_EQ(only->EP, kDraw);
    EXPECT_EQ(only->From, kHand);
}

TEST_F(CardPilesTest, APreviewLeavesEveryPileAsItWas) {
    scene.Put(kDraw, {kStrike});
    scene.Put(kDiscard, {kGuard, kStrike});
    // Asks for 3 with 1 card in the draw pile. A preview does not refill, so it answers that 1
    // card.
    const auto preview = CardManager::GetCards(kHero, 3, CardType::All, kDraw, 0, -1, true);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->size(), 1u);
    EXPECT_EQ(scene.Pile(kDraw).size(), 1u);
    EXPECT_EQ(scene.Pile(kDiscard).size(), 2u);

    // A real take refills first: strike, plus guard and strike from the discard pile. Two of the
    // three are attacks, so 2 cards come back although 3 were asked for, and guard stays behind.
    const auto taken = CardManager::GetCards(kHero, 3, CardType::Attack, kDraw, 0, 1, false);
    EXPECT_EQ(CardScene::Ids(*taken), (std::vector<int>{kStrike, kStrike})) << "refilled, then cost and type";
    EXPECT_EQ(CardScene::Ids(scene.Pile(kDraw)), std::vector<int>{kGuard});
}

TEST_F(CardPilesTest, ARefillForCardActionsGoesBelowWhatTheDrawPileHolds) {
    const auto top = scene.Put(kDraw, {kSurge})[0];
    scene.Put(kDiscard, {kStrike, kGuard});
    CardManager::TryDrawCard(kHero, 1);
    EXPECT_EQ(scene.Pile(kDraw).size(), 1u) << "enough cards: nothing moves";
    // 1 card is fewer than 2, so the whole discard pile moves, giving 3 and not just the 2 needed.
    // The call only makes cards available; it draws none itself.
    CardManager::TryDrawCard(kHero, 2);
    EXPECT_EQ(scene.Pile(kDraw).size(), 3u);
    EXPECT_EQ(scene.Pile(kDraw)[0], top);
    EXPECT_TRUE(scene.Pile(kDiscard).empty());
}

TEST_F(CardPilesTest, LookUpsAndRemovalByUuid) {
    const auto strike = scene.Put(kDiscard, {kStrike})[0];
    const auto parked = scene.Put(EventPosition::StagingPile, {kGuard})[0];
    EXPECT_EQ(CardManager::GetCardAtRuntime(kHero, parked->itemUuid), parked);
    // Removal looks only in the pile it is given. The wrong pile answers null and leaves the card
    // where it is, as the next call shows.
    EXPECT_EQ(CardManager::RemoveCard(kHero, strike->itemUuid, kHand), nullptr);
    EXPECT_EQ(CardManager::RemoveCard(kHero, strike->itemUuid, kDiscard), strike);
    EXPECT_EQ(CardManager::GetCardAtRuntime(kHero, strike->itemUuid), nullptr);
    EXPECT_EQ(DataManager::GetCardAtRuntime(kHero, ""), nullptr);

    engine::LogCapture log;
    EXPECT_EQ(CardManager::InitHandCards(99, true), nullptr);
    EXPECT_TRUE(log.Contains("Cannot find HandCardCount by unitObjId [99]"));
}

TEST_F(CardPilesTest, RewardPicksCutToTheCountAndSkipChosenIds) {
    // The pools were built when the manager woke, from the class libraries of the tables.
    const auto picks = CardManager::GetCardByReward(1, CardRarity::Normal, 10, {}, nullptr);
    ASSERT_TRUE(picks);
    EXPECT_EQ(CardScene::Ids(*picks), (std::vector<int>{kStrike, kGuard, kStep, kSurge, kAllIn}));
    // The chosen card is a copy, yet the template is missing from the picks, so the exclusion goes
    // by id and not by pointer.
    const auto fewer = CardManager::GetCardByReward(1, CardRarity::Normal, 3, {scene.Copy(kStrike)}, nullptr);
    EXPECT_EQ(fewer->size(), 3u);
    EXPECT_EQ(std::count(fewer->begin(), fewer->end(), scene.data.GetCardById(kStrike, false)), 0);
    // A known class without cards of the rarity answers an empty list, while an unknown class
    // answers null, so callers must check the pointer before reading it.
    EXPECT_TRUE(CardManager::GetCardByReward(1, CardRarity::Rare, 3, {}, nullptr)->empty());
    engine::LogCapture log;
    EXPECT_EQ(CardManager::GetCardByReward(4, CardRarity::Normal, 3, {}, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("occupationRareDic can not find by occupation [4]"));
}
