// Playing a shown card: its flight to the pile the play names, the spring-back, and the refusals, which spring
// the card back for a hero and hand the turn back for an enemy; an enemy play that leaves the enemy at rest is
// settled at once.
#include <gtest/gtest.h>

#include "cards/view/HandScene.h"
#include "engine/core/log.h"

using namespace hand_scene;

namespace {

// Plays one dealt card at a time and checks its fate twice, once in the unit's piles and once on
// screen, because the two can end in different places. DealOne puts the card on screen and Choose
// imitates the touch input; the test then calls the hero's play with the card, or the enemy's
// play, which takes none and relies on the input's selection. Refusals are provoked through the
// controller's character state or an empty selection, and are recognised by the logged reason and
// the state the card is left in.
class PlaysTest : public ::testing::Test {
protected:
    PlaysTest() { hero = scene.RestingHero(kHero, {1, 1}); }

    // Returns the last shown card, which is the new one even if others were dealt earlier. One
    // second is ample for a single card to land.
    CardObject& DealOne(int unitObjId, int cardId) {
        scene.Put(EventPosition::YourHand, {cardId}, unitObjId);
        scene.Select(unitObjId);
        scene.hand->CardsFromDeckToHand(unitObjId, true);
        scene.Run(1.0f);
        return *scene.hand->handCards.back();
    }

    // The touch input lifts the card and marks it for play.
    void Choose(CardObject& card) {
        scene.input->selectedCard = &card;
        card.SetState(CardObject::CardState::AboutToBePlayed);
        // The lift matters to the spring-back tests: a card that had stayed in its slot would pass
        // the position check without having moved.
        card.transform().SetPosition(card.transform().position() + glm::vec3(0.0f, 3.0f, 0.0f));
    }

    HandScene scene;
    std::shared_ptr<PlayerUnit> hero;
};

}  // namespace

TEST_F(PlaysTest, PowerCardGoesToTheGraveAndItsShownCardFliesToTheDiscardPoint) {
    CardObject& card = DealOne(kHero, kSurge);
    Choose(card);
    engine::LogCapture log;
    scene.hand->PlaySelectedCard(0, &card, false);
    EXPECT_TRUE(log.Contains("MoveCardToDiscardPile Error By To Is[PowerCardGrave]"));
    // The pile changes within the call, while the shown card needs another half second to reach
    // the discard point.
    EXPECT_EQ(scene.Pile(EventPosition::PowerCardGrave).size(), 1u);
    EXPECT_TRUE(scene.hand->handCards.empty());
    scene.Run(0.5f + kFrame);
    EXPECT_NEAR(glm::distance(card.transform().position(), scene.hand->discardPilePoint), 0.0f, 1e-3f);
    scene.Run(0.15f);
    EXPECT_EQ(scene.CardPool().liveCount(), 0);
}

TEST_F(PlaysTest, SpringBackCardReturnsToItsSlotAndStaysInTheHand) {
    CardObject& card = DealOne(kHero, kStrike);
    card.GetRuntimeCard()->AddCardFeature(CardFeature::SpringBack);
    // The slot is read before Choose lifts the card, as the place it must come back to.
    const glm::vec3 slot = card.GetCachedPosition();
    Choose(card);
    scene.hand->PlaySelectedCard(0, &card, false);
    EXPECT_FALSE(scene.input->selectedCard) << "cleared at once";
    EXPECT_EQ(card.State(), CardObject::CardState::InHand);
    ASSERT_EQ(scene.hand->handCards.size(), 1u);
    scene.Run(0.25f);
    EXPECT_NEAR(glm::distance(card.transform().position(), slot), 0.0f, 1e-3f);
    EXPECT_EQ(scene.Pile(EventPosition::YourHand).size(), 1u);
}

TEST_F(PlaysTest, RefusedHeroPlaySpringsTheCardBack) {
    CardObject& card = DealOne(kHero, kStrike);
    const glm::vec3 slot = card.GetCachedPosition();
    // A hero in the middle of an attack cannot start a play, so the request is refused with
    // NeedWait. The state is set after dealing, just before the play.
    PublicDataManager::FindController(kHero)->CurrentCharacterState = CharacterState::Attack;
    Choose(card);
    engine::LogCapture log;
    scene.hand->PlaySelectedCard(0, &card, false);
    EXPECT_TRUE(log.Contains("PlaySelectedCard Error is[NeedWait], Card Id Is [101]"));
    EXPECT_FALSE(scene.input->selectedCard);
    EXPECT_EQ(card.State(), CardObject::CardState::InHand);
    scene.Run(0.25f);
    EXPECT_NEAR(glm::distance(card.transform().position(), slot), 0.0f, 1e-3f);
}

TEST_F(PlaysTest, RefusedEnemyPlayHandsTheTurnBackInsteadOfSpringingBack) {
    scene.EnemyAt(kEnemy, {5, 5});
    // The enemy gets its piles before DealOne, which puts a card into its hand pile.
    CardScene::GiveEmptyPiles(kEnemy);
    CardObject& card = DealOne(kEnemy, kStrike);
    PublicDataManager::FindController(kEnemy)->CurrentCharacterState = CharacterState::Hit;
    scene.turnLoop.et = EventTime::EnemyRoundStart;
    Choose(card);
    engine::LogCapture log;
    scene.hand->PlaySelectedCard4EnemyAI();
    EXPECT_TRUE(log.Contains("PlaySelectedCard Error is[NeedWait]"));
    // A refused hero card goes back to InHand; the enemy's card keeps its state, which shows that
    // the spring-back was not run.
    EXPECT_EQ(card.State(), CardObject::CardState::AboutToBePlayed) << "not put back into the hand";

    scene.input->selectedCard = nullptr;
    // A second capture keeps the NeedWait message of the first play out of this check.
    engine::LogCapture none;
    scene.hand->PlaySelectedCard4EnemyAI();
    EXPECT_TRUE(none.Contains("PlaySelectedCard Error is[CannotFind]")) << "no shown card is a refusal too";
}

TEST_F(PlaysTest, EnemyPlayThatLeavesTheEnemyAtRestIsSettledAtOnce) {
    auto enemy = scene.EnemyAt(kEnemy, {5, 5});
    CardScene::GiveEmptyPiles(kEnemy);
    // An idle enemy may play, unlike the one in Hit above.
    PublicDataManager::FindController(kEnemy)->CurrentCharacterState = CharacterState::Idle;
    enemy->ReplaceStatAttr(A::ActionPoint, 3);
    auto heard = scene.Listen(enemy);
    CardObject& card = DealOne(kEnemy, kGuard);
    // Copied before the play, since the shown card may go back to the pool and lose its id.
    const std::string uuid = card.itemUuid;
    scene.turnLoop.et = EventTime::EnemyRoundStart;
    Choose(card);
    scene.hand->PlaySelectedCard4EnemyAI();
    // No time is run between the play and these checks, so the settling has to happen inside the
    // call.
    EXPECT_TRUE(scene.Pile(EventPosition::StagingPile, kEnemy).empty()) << "the staged card reached its pile";
    ASSERT_EQ(scene.Pile(EventPosition::DiscardPile, kEnemy).size(), 1u);
    EXPECT_EQ(scene.Pile(EventPosition::DiscardPile, kEnemy)[0]->itemUuid, uuid);
    const auto events = scene.HeardBy(kEnemy);
    EXPECT_NE(std::find(events.begin(), events.end(), A::Event_ActionEnd), events.end());
}
