// The hand on screen: the fan, dealing a unit's hand, switching units, the end of a turn, flights to the piles
// and plays, with the cancelled deals and settled enemy plays that keep a battle from hanging.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cards/CardAction.h"
#include "cards/view/HandScene.h"
#include "engine/core/log.h"

using namespace hand_scene;

namespace {

// Drives the hand view through a small battle in sixtieth-second steps and compares what it shows
// with the card piles behind it. A typical test calls Deal, which fills a unit's hand pile,
// selects the unit, starts the deal and lets it finish; the test then acts and runs just enough
// time to look before or after a deadline. Three things are watched: the shown cards, the lock
// reported by IsAnimating and the pool's live count. Selection comes before dealing because
// several hand calls do nothing for a unit that is not selected.
class HandViewTest : public ::testing::Test {
protected:
    HandViewTest() {
        hero = scene.RestingHero(kHero, {1, 1});
        other = scene.RestingHero(kOtherHero, {2, 1});
    }

    // Cards straight into a unit's hand, and the unit selected with its hand dealt.
    CardList Deal(int unitObjId, const std::vector<int>& cardIds) {
        // Put adds to the pile without emptying it, so a second Deal for the same unit shows the
        // earlier cards as well unless the test clears the pile first.
        CardList cards = scene.Put(EventPosition::YourHand, cardIds, unitObjId);
        scene.Select(unitObjId);
        scene.hand->CardsFromDeckToHand(unitObjId, true);
        // Two seconds also cover the half-second wait that comes first when another hand has to
        // fly away.
        scene.Run(2.0f);
        return cards;
    }

    // The index must name a live entry, since nothing is checked here; Shown() skips empty
    // entries, so its indices can differ from these.
    CardObject& ShownAt(int index) { return *scene.hand->handCards[static_cast<std::size_t>(index)]; }

    HandScene scene;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<PlayerUnit> other;
};

}  // namespace

// The fan is an arc of radius 16 around centerPoint with 5 degrees between neighbours, centred on
// zero. Four cards therefore start at 7.5 degrees, half of the 15-degree spread, and end at -7.5.
// A positive angle lies to the left: at 5 degrees the card sits about 1.39 left of the centre
// point and 15.94 above it.
TEST_F(HandViewTest, FanIsSymmetricLeftmostFirstAndLaterCardsLieNearer) {
    HandCardManager& hand = *scene.hand;
    struct Case {
        int cards;
        std::vector<float> angles;
    };
    for (const Case& c : {Case{1, {0.0f}}, Case{3, {5.0f, 0.0f, -5.0f}}, Case{4, {7.5f, 2.5f, -2.5f, -7.5f}}}) {
        Deal(kHero, std::vector<int>(static_cast<std::size_t>(c.cards), kStrike));
        ASSERT_EQ(hand.positions.size(), static_cast<std::size_t>(c.cards));
        for (int i = 0; i < c.cards; ++i) {
            const float theta = glm::radians(c.angles[static_cast<std::size_t>(i)]);
            const glm::vec3 at = hand.positions[static_cast<std::size_t>(i)];
            EXPECT_NEAR(at.x, hand.centerPoint.x - 16.0f * std::sin(theta), 1e-4f) << c.cards << " cards, " << i;
            EXPECT_NEAR(at.y, hand.centerPoint.y + 16.0f * std::cos(theta), 1e-4f);
            // Depth and sorting order have to agree on which card overlaps which: the first card
            // has z -0.1 and order 0, the third z -0.3 and order 2.
            EXPECT_FLOAT_EQ(at.z, -0.1f * static_cast<float>(i + 1));
            EXPECT_EQ(hand.sortingOrders[static_cast<std::size_t>(i)], i);
            const CardObject& card = ShownAt(i);
            EXPECT_EQ(card.orderIndex, i);
            // The rotation's angle carries no sign, hence the absolute value; which side a card
            // leans to is not covered by this check.
            EXPECT_NEAR(glm::angle(card.transform().rotation()), std::abs(theta), 1e-3f);
            EXPECT_NEAR(glm::distance(card.transform().position(), at), 0.0f, 1e-4f) << "every card landed";
            EXPECT_TRUE(card.interactable);
        }
        // CleanCards empties the view but not the pile. Without the clear on the next line the
        // second case would deal 1 + 3 cards and fail its size check.
        scene.hand->CleanCards();
        scene.Pile(EventPosition::YourHand).clear();
        scene.Run(0.2f);
    }
}

TEST_F(HandViewTest, EmptyHandDealsNothingAndLocksNothing) {
    scene.Select(kHero);
    // The return value is the time the animation takes, so zero tells a caller that there is
    // nothing to wait for.
    EXPECT_EQ(scene.hand->AnimateCardsToHand(), 0.0f);
    scene.hand->CardsFromDeckToHand(kHero, true);
    scene.Run(0.5f);
    EXPECT_TRUE(scene.hand->handCards.empty());
    EXPECT_FALSE(scene.hand->IsAnimating());
}

TEST_F(HandViewTest, DealingLocksTheHandUntilTheLastCardLandsFromTheDrawPile) {
    const CardList cards = scene.Put(EventPosition::YourHand, {kStrike, kGuard, kStep, kStrike, kGuard});
    scene.Select(kHero);
    scene.hand->CardsFromDeckToHand(kHero, true);
    scene.Run(0.1f + kFrame);
    // All five shown cards exist this early, though the last is not yet interactable: they are
    // made together and only their moves are staggered.
    ASSERT_EQ(scene.Shown(), HandScene::Uuids(cards)) << "in hand order";
    EXPECT_TRUE(scene.hand->IsAnimating());
    EXPECT_FALSE(ShownAt(4).interactable);
    // 0.1 s apart, each move 0.3 s: the fifth lands 0.7 s after the deal began.
    scene.Run(0.6f);
    // About 0.72 s have passed since the call and the lock still holds, because the deal itself
    // begins a moment after the call. The next run goes to about 0.87 s, past the last landing.
    EXPECT_TRUE(scene.hand->IsAnimating());
    scene.Run(0.15f);
    EXPECT_FALSE(scene.hand->IsAnimating());
    EXPECT_TRUE(ShownAt(4).interactable);
    EXPECT_EQ(ShownAt(4).transform().localScale(), scene.hand->originalCardScale);
}

TEST_F(HandViewTest, SwitchingFliesEveryCardAwayRetainTooThenDealsTheOtherHand) {
    const CardList mine = Deal(kHero, {kStrike, kGuard, kStep, kStrike, kGuard});
    // Retain protects a card at the end of a turn; a change of unit has to clear the screen of it
    // all the same.
    mine[0]->AddCardFeature(CardFeature::Retain);
    const CardList theirs = scene.Put(EventPosition::YourHand, {kGuard, kStep}, kOtherHero);
    std::vector<engine::Object*> leaving;
    // The objects are noted before the switch because handCards is emptied within the call, while
    // the flights go on afterwards.
    for (const auto& card : scene.hand->handCards)
        leaving.push_back(&card->gameObject());
    scene.Select(kOtherHero);
    scene.hand->CardsFromDeckToHand(kOtherHero, true);
    EXPECT_TRUE(scene.hand->handCards.empty());
    scene.Run(0.45f);
    EXPECT_TRUE(scene.Shown().empty()) << "the new hand waits half a second";
    scene.Run(0.2f);
    EXPECT_EQ(scene.Shown(), HandScene::Uuids(theirs));
    // A pooled object may already show one of the other hero's cards, so being spawned is no
    // failure by itself; it must also still belong to the first hero.
    for (engine::Object* card : leaving)
        EXPECT_FALSE(scene.CardPool().IsSpawned(*card) && card->GetComponent<CardObject>()->unitObjId == kHero)
            << "every card of the first hand went back to the pool";
}

TEST_F(HandViewTest, ASecondSwitchOrACleanUpCancelsThePendingDeal) {
    Deal(kHero, {kStrike, kStrike});
    const CardList second = scene.Put(EventPosition::YourHand, {kGuard}, kOtherHero);
    scene.Select(kOtherHero);
    scene.hand->CardsFromDeckToHand(kOtherHero, true);
    // 0.2 s lies inside the half-second wait, so the other hero's deal is still pending when the
    // next switch arrives.
    scene.Run(0.2f);
    scene.Select(kHero);
    scene.hand->CardsFromDeckToHand(kHero, true);
    scene.Run(1.5f);
    EXPECT_EQ(scene.Shown(), HandScene::Uuids(scene.Pile(EventPosition::YourHand, kHero)))
        << "the first switch's deal never adds the other hero's cards";

    scene.hand->CardsFromDeckToHand(kOtherHero, true);
    scene.Run(0.2f);
    // Cleaning up during the wait has to drop the pending deal and also return the cards still
    // flying away, or the live count would stay above zero.
    scene.hand->CleanCards();
    scene.Run(1.5f);
    EXPECT_TRUE(scene.hand->handCards.empty());
    EXPECT_FALSE(scene.hand->IsAnimating());
    EXPECT_EQ(scene.CardPool().liveCount(), 0);
}

TEST_F(HandViewTest, EndOfTurnKeepsRetainCardsAndMovesNothingForAnEnemy) {
    const CardList cards = Deal(kHero, {kStrike, kGuard, kStep});
    // Retain is set on the middle card, so the survivor is neither the first nor the last of the
    // list.
    cards[1]->AddCardFeature(CardFeature::Retain);
    scene.hand->PlayerEnd(kHero);
    EXPECT_TRUE(scene.hand->IsAnimating());
    scene.Run(1.0f);
    EXPECT_EQ(scene.Shown(), std::vector<std::string>{cards[1]->itemUuid});
    EXPECT_FALSE(scene.hand->IsAnimating());

    scene.EnemyAt(kEnemy, {5, 5});
    HandCardManager::CardObjects none;
    scene.hand->PlayerEnd(kEnemy);
    EXPECT_EQ(scene.Shown().size(), 1u);
}

TEST_F(HandViewTest, AListFlightFollowedByASwitchReturnsEachCardOnceAndAReusedCardComesBackWhole) {
    Deal(kHero, {kStrike, kGuard, kStep});
    scene.hand->PlayerEnd(kHero);
    scene.Run(0.1f);
    // The switch flies the same cards again while their delayed flights are still under way.
    scene.hand->CardsFromDeckToHand(kOtherHero, true);
    scene.Run(1.2f);
    // The other hero holds no cards yet, so the switch deals nothing and each live object left
    // here would be a card that failed to return.
    EXPECT_EQ(scene.CardPool().liveCount(), 0);
    EXPECT_FALSE(scene.hand->IsAnimating());

    const CardList cards = Deal(kOtherHero, {kGuard, kGuard, kGuard});
    // Three separate objects must come out of the pool. One that had been returned twice could be
    // handed out for two cards.
    EXPECT_EQ(scene.CardPool().liveCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ShownAt(i).transform().localScale(), scene.hand->originalCardScale) << "flights shrank it to nothing";
        EXPECT_EQ(ShownAt(i).itemUuid, cards[static_cast<std::size_t>(i)]->itemUuid);
    }
}

TEST_F(HandViewTest, FlightsGoToTheirPilePointsAndOtherPilesToTheDiscardPoint) {
    Deal(kHero, {kStrike, kGuard, kStep, kStrike});
    struct Case {
        EventPosition to;
        glm::vec3 point;
        bool logged;
    };
    const HandCardManager& hand = *scene.hand;
    const Case cases[] = {{EventPosition::DrawPile, hand.drawPilePoint, false},
                          {EventPosition::AshesPile, hand.ashesPilePoint, false},
                          {EventPosition::DiscardPile, hand.discardPilePoint, false},
                          {EventPosition::PowerCardGrave, hand.discardPilePoint, true}};
    for (const Case& c : cases) {
        // Index 0 serves each pass because the card flown in the previous pass has left the list;
        // four cards cover the four cases.
        CardObject& card = ShownAt(0);
        engine::LogCapture log;
        EXPECT_EQ(scene.hand->MoveCardToDiscardPile(kHero, &card, c.to), 0.5f);
        // The power card grave has no point of its own on screen: the call logs that and falls
        // back to the discard point, with the same flight time.
        EXPECT_EQ(log.Contains("MoveCardToDiscardPile Error By To Is[PowerCardGrave]"), c.logged);
        EXPECT_FALSE(card.interactable);
        // Just after 0.5 s the card is at its point with zero scale but may not be back in the
        // pool yet, which is why the return is checked after a further 0.15 s.
        scene.Run(0.5f + kFrame);
        EXPECT_NEAR(glm::distance(card.transform().position(), c.point), 0.0f, 1e-3f);
        EXPECT_EQ(card.transform().localScale(), glm::vec3(0.0f));
        scene.Run(0.15f);
        EXPECT_FALSE(scene.CardPool().IsSpawned(card.gameObject()));
    }
    EXPECT_TRUE(scene.hand->handCards.empty());
}

TEST_F(HandViewTest, ListFlightOnlyForTheSelectedUnitAndItEmptiesTheList) {
    Deal(kHero, {kStrike, kGuard});
    // A copy of the list is passed, so its emptying can be told apart from what happens to the
    // view's own handCards.
    HandCardManager::CardObjects cards = scene.hand->handCards;
    // For a unit that is not selected the call returns zero and leaves the list full, so the
    // caller still holds its cards.
    EXPECT_EQ(scene.hand->MoveCardToDiscardPile(kOtherHero, cards, EventPosition::DiscardPile), 0.0f);
    EXPECT_EQ(cards.size(), 2u);
    // Two cards take 0.7 s, 0.2 s longer than the 0.5 s of a single card's flight.
    EXPECT_FLOAT_EQ(scene.hand->MoveCardToDiscardPile(kHero, cards, EventPosition::DiscardPile), 0.7f);
    EXPECT_TRUE(cards.empty());
}

TEST_F(HandViewTest, TheHandUnlocksEvenWhenTheLastDealtCardIsTakenAwayMidDeal) {
    scene.Put(EventPosition::YourHand, {kStrike, kGuard, kStep});
    scene.Select(kHero);
    scene.hand->CardsFromDeckToHand(kHero, true);
    scene.Run(0.1f + kFrame);
    ASSERT_TRUE(scene.hand->IsAnimating());
    // The lock must not wait for the last card to land: this card is redirected to the discard
    // point mid-deal and will not reach its slot.
    scene.hand->MoveCardToDiscardPile(kHero, &ShownAt(2), EventPosition::DiscardPile);
    scene.Run(1.0f);
    EXPECT_FALSE(scene.hand->IsAnimating());
    EXPECT_EQ(scene.Shown().size(), 2u);
}

TEST_F(HandViewTest, InsertShowsCardsOnlyForTheSelectedUnitAndEmptiesTheList) {
    Deal(kHero, {kStrike});
    CardList extra = {scene.Copy(kGuard), scene.Copy(kStep)};
    const auto uuids = HandScene::Uuids(extra);
    EXPECT_EQ(scene.hand->InsertCardsToHand(kOtherHero, extra), 0.0f);
    EXPECT_EQ(extra.size(), 2u);
    // Two cards at 0.1 s each plus a 0.3 s move make 0.5 s. The list is emptied as a sign that the
    // view took the cards, whereas the refused call above left both in it.
    EXPECT_FLOAT_EQ(scene.hand->InsertCardsToHand(kHero, extra), 0.1f * 2 + 0.3f);
    EXPECT_TRUE(extra.empty());
    const auto shown = scene.Shown();
    ASSERT_EQ(shown.size(), 3u);
    // The inserted cards follow the one already there, in their given order, and are listed before
    // any time has run.
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 1, shown.end()), uuids);
}

TEST_F(HandViewTest, PileCountsReachTheBarOnlyForTheSelectedUnit) {
    scene.Select(kHero);
    scene.hand->UpdatePileCount(kHero, 7, 3, 1);
    // The nines must not overwrite the first hero's 7, 3 and 1, since the bar shows one unit's
    // piles at a time.
    scene.hand->UpdatePileCount(kOtherHero, 9, 9, 9);
    EXPECT_EQ(scene.bar->drawPile->countText->text(), "7");
    EXPECT_EQ(scene.bar->discardPile->countText->text(), "3");
    EXPECT_EQ(scene.bar->ashesPile->countText->text(), "1");
}

TEST_F(HandViewTest, ExhaustingCopiesOfHandCardsTakeTheOriginalsPlacesOnScreenOrFlyThemAway) {
    Deal(kHero, {kStrike, kGuard, kStep});
    // Both lists are sorted because what matters is that screen and pile hold the same cards, not
    // where a copy ends up in either.
    const auto shownMatchesHand = [&] {
        auto shown = scene.Shown();
        auto held = HandScene::Uuids(scene.Pile(EventPosition::YourHand, kHero));
        std::sort(shown.begin(), shown.end());
        std::sort(held.begin(), held.end());
        return shown == held;
    };
    CardAction action;
    action.Id = 910001;
    action.CardCs = -1;
    action.AddFeature = 1;
    action.From = EventPosition::YourHand;

    action.CAT = CardActionType::CopyCard;
    action.To = EventPosition::YourHand;
    action.Execute(kHero, 1, true);
    scene.Run(1.0f);
    // The count stays at three instead of growing to four: the copy takes the place of its
    // original.
    EXPECT_EQ(scene.Pile(EventPosition::YourHand, kHero).size(), 3u);
    EXPECT_EQ(scene.Shown().size(), 3u);
    EXPECT_TRUE(shownMatchesHand()) << "the copy's shown card stands where its original stood";

    // The same action is reused with a new type and target, so its source pile and added feature
    // carry over from the copy step.
    action.CAT = CardActionType::DiscardCard;
    action.To = EventPosition::DiscardPile;
    action.Execute(kHero, 2, true);
    scene.Run(1.5f);
    // Two of the three cards leave the hand, which leaves one there and puts two in the discard
    // pile.
    EXPECT_EQ(scene.Pile(EventPosition::YourHand, kHero).size(), 1u);
    EXPECT_EQ(scene.Pile(EventPosition::DiscardPile, kHero).size(), 2u);
    EXPECT_TRUE(shownMatchesHand()) << "the originals' shown cards flew away, none is left to be played";
}

TEST_F(HandViewTest, AHandHiddenWhileItDealsLiftsItsLockAndDealsTheSelectedHandWhenShownAgain) {
    struct Case {
        const char* name;
        bool switchWhileHidden;
    };
    // The first case asks for the other hand and then hides the view during the wait; the second
    // hides it first and asks while it is inactive. Both must end with the selected unit's hand
    // once the view is shown again.
    for (const Case& c : {Case{"hidden during the wait", false}, Case{"switched while hidden", true}}) {
        SCOPED_TRACE(c.name);
        Deal(kHero, {kStrike, kGuard});
        const CardList theirs = scene.Put(EventPosition::YourHand, {kGuard, kStep, kStrike}, kOtherHero);
        scene.hand->CardsFromDeckToHand(kHero, true);
        // Dealing to the same unit again also sends the old cards away first, so 0.6 s is past the
        // wait and inside the new deal.
        scene.Run(0.6f + kFrame);
        ASSERT_TRUE(scene.hand->IsAnimating()) << "the re-deal holds the lock";
        scene.Select(kOtherHero);
        if (!c.switchWhileHidden) scene.hand->CardsFromDeckToHand(kOtherHero, true);
        scene.hand->gameObject().SetActive(false);
        if (c.switchWhileHidden) scene.hand->CardsFromDeckToHand(kOtherHero, true);
        scene.Run(1.0f);
        EXPECT_FALSE(scene.hand->IsAnimating()) << "a hidden hand deals nothing and holds no lock";
        scene.hand->gameObject().SetActive(true);
        scene.Run(2.0f);
        EXPECT_EQ(scene.Shown(), HandScene::Uuids(theirs));
        EXPECT_FALSE(scene.hand->IsAnimating());
        scene.hand->CleanCards();
        // Both piles are emptied because Deal and Put would otherwise add the second case's cards
        // to those of the first.
        scene.Pile(EventPosition::YourHand, kHero).clear();
        scene.Pile(EventPosition::YourHand, kOtherHero).clear();
        scene.Run(0.2f);
    }
}

TEST_F(HandViewTest, AHandWhoseCardsCannotBeShownTakesNoLock) {
    // A template without a shown card's behaviour: every shown card fails to be made.
    auto& bare = scene.world.CreateObject("BareTemplate");
    bare.SetActive(false);
    scene.hand->template_ = &bare;
    scene.Put(EventPosition::YourHand, {kStrike, kGuard});
    scene.Select(kHero);
    engine::LogCapture log;
    scene.hand->CardsFromDeckToHand(kHero, true);
    scene.Run(2.0f);
    EXPECT_TRUE(log.Contains("has no CardObject"));
    EXPECT_TRUE(scene.hand->handCards.empty());
    // With no card made there is no landing to end a lock, so one taken here would stay.
    EXPECT_FALSE(scene.hand->IsAnimating()) << "the battle input is not locked for good";
}
