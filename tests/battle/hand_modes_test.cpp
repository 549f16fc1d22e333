// The hand-selection modes a card action opens: with a count that covers the hand the effect reaches every card
// at once; otherwise the battle tip asks for one card, and the card picked takes the effect.
#include <gtest/gtest.h>

#include "cards/view/HandScene.h"

using namespace hand_scene;

namespace {

class HandModesTest : public ::testing::Test {
protected:
    HandModesTest() {
        hero = scene.RestingHero(kHero, {1, 1});
        // The selection modes open only in the heroes' turn, so without this the calls in the
        // tests would leave the state at Normal.
        scene.turnLoop.et = EventTime::YourRoundStart;
    }

    // Cards straight into the hero's hand, the hero selected and its hand dealt on screen.
    CardList Deal(const std::vector<int>& cardIds) {
        // The pile is filled first, since the deal below only puts on screen what the hand already
        // holds. The two seconds let the deal finish before a test looks up card objects.
        CardList cards = scene.Put(EventPosition::YourHand, cardIds, kHero);
        scene.Select(kHero);
        scene.hand->CardsFromDeckToHand(kHero, true);
        scene.Run(2.0f);
        return cards;
    }

    CardList& Pile(EventPosition position) const { return scene.Pile(position, kHero); }
    // The lookup result is dereferenced unchecked, so the card must be on screen, as it is after
    // Deal.
    CardObject& Shown(const CardPtr& card) const { return *scene.hand->GetCardObject(*card); }
    float ActionPoints() const { return CardScene::Live(hero, A::ActionPoint); }

    HandScene scene;
    std::shared_ptr<PlayerUnit> hero;
};

TEST_F(HandModesTest, ACountThatCoversTheHandDiscardsItAllAtOnceAndASmallerOneWaitsForAPick) {
    auto cards = Deal({kStrike, kGuard});
    // Two covers a hand of two, so no mode opens. The cards leave from the last to the first,
    // which is why the staging area lists the guard before the strike.
    scene.input->DiscardCardInHand(2);
    EXPECT_EQ(scene.input->state, SelectState::Normal);
    EXPECT_TRUE(Pile(EventPosition::YourHand).empty());
    // The whole hand waits in the staging area for the end of the running action.
    EXPECT_EQ(CardScene::Ids(Pile(EventPosition::StagingPile)), (std::vector<int>{kGuard, kStrike}));
    EXPECT_TRUE(scene.Shown().empty());

    cards = Deal({kStrike, kGuard, kStep});
    scene.input->DiscardCardInHand(2);
    EXPECT_EQ(scene.input->state, SelectState::DiscardCard);
    EXPECT_TRUE(scene.tips->IsOpen());
    EXPECT_EQ(Pile(EventPosition::YourHand).size(), 3u);
    scene.input->PickCard(Shown(cards[1]));
    // One pick closes the mode even though the count was 2, and the picked card goes straight to
    // the discard pile.
    EXPECT_EQ(scene.input->state, SelectState::Normal);
    EXPECT_EQ(CardScene::Ids(Pile(EventPosition::YourHand)), (std::vector<int>{kStrike, kStep}));
    EXPECT_EQ(Pile(EventPosition::DiscardPile).back(), cards[1]);
}

TEST_F(HandModesTest, ACountOfZeroStillOpensTheModeAndNothingOpensOutsideTheHeroesTurn) {
    Deal({kStrike});
    // Zero does not cover a hand of one card, so the call waits for a pick like any count that is
    // too small.
    scene.input->ExhaustCardInHand(0);
    EXPECT_EQ(scene.input->state, SelectState::ExhaustCard);
    // The mode is closed by hand, so that the second call would show if it opened one again.
    scene.input->state = SelectState::Normal;
    scene.turnLoop.et = EventTime::EnemyRoundStart;
    scene.input->ExhaustCardInHand(0);
    EXPECT_EQ(scene.input->state, SelectState::Normal);
    EXPECT_EQ(Pile(EventPosition::YourHand).size(), 1u);
}

TEST_F(HandModesTest, CopyingTheWholeHandAddsTheCopiesLastCardFirst) {
    Deal({kStrike, kGuard, kStep});
    scene.input->CopyCardInHand(3);
    // The originals keep their places and the copies follow in reverse.
    EXPECT_EQ(CardScene::Ids(Pile(EventPosition::YourHand)),
              (std::vector<int>{kStrike, kGuard, kStep, kStep, kGuard, kStrike}));
    scene.Run(2.0f);
    EXPECT_EQ(scene.Shown().size(), 6u);
}

TEST_F(HandModesTest, SpendingACardGivesItsCostAsPointsAndACostAllCardGivesNone) {
    // The third card is never picked; it keeps the hand larger than the count of 1 at both calls.
    // With two cards, the second call would cover the hand and ask for no pick.
    auto cards = Deal({kStrike, kAllIn, kGuard});
    hero->ReplaceStatAttr(A::ActionPoint, 1);
    scene.input->UsedCardAndGetApInHand(1, static_cast<int>(SelectState::ExhaustCardAndGetAp));
    ASSERT_EQ(scene.input->state, SelectState::ExhaustCardAndGetAp);
    scene.input->PickCard(Shown(cards[0]));
    // The strike costs 1, so the points go from 1 to 2.
    EXPECT_EQ(ActionPoints(), 2);
    EXPECT_EQ(Pile(EventPosition::AshesPile).back(), cards[0]);
    scene.input->UsedCardAndGetApInHand(1, static_cast<int>(SelectState::DiscardCardAndGetAp));
    scene.input->PickCard(Shown(cards[1]));
    EXPECT_EQ(ActionPoints(), 2);
    EXPECT_EQ(Pile(EventPosition::DiscardPile).back(), cards[1]);
}

TEST_F(HandModesTest, APickedCheapeningLastsTheBattleAndTheWholeHandsOnlyTheRound) {
    auto cards = Deal({kStrike, kGuard});
    scene.input->ReduceCsCardInHand(1);
    // The picked card stays in the hand, so the count of 2 in the next call covers both cards and
    // opens no mode.
    scene.input->PickCard(Shown(cards[0]));
    EXPECT_EQ(CardScene::Value(cards[0], A::Card_CsValue), 0);
    scene.input->ReduceCsCardInHand(2);
    EXPECT_EQ(CardScene::Value(cards[1], A::Card_CsValue), 0);
    // Dropping the temporary values brings the guard back from 0 to its cost of 1, while the
    // strike keeps the lasting reduction from its pick and stays at 0.
    cards[1]->CleanTempAttr();
    cards[0]->CleanTempAttr();
    EXPECT_EQ(CardScene::Value(cards[1], A::Card_CsValue), 1);
    EXPECT_EQ(CardScene::Value(cards[0], A::Card_CsValue), 0);
}

}  // namespace
