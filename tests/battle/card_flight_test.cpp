// An untargeted card dragged above its play height and let go flies to the card area before it is played; winding
// the battle up during that flight plays nothing and leaves the input free. A foe's played card flies to its pile
// and back to the pool whatever touches or wind-up come during its flight, and a card is played only for the
// selected unit.
#include <gtest/gtest.h>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/FllowCamera.h"
#include "cards/view/HandScene.h"
#include "data/Constant.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

using namespace hand_scene;

namespace {

// A hero with one guard card shown in the heroes' turn, under a camera that sees the hand.
class FlightBoard {
public:
    FlightBoard() {
        engine::Object& cardTemplate = *scene.hand->template_;
        cardTemplate.SetLayer(Constant::Get().ILayer_Card);
        cardTemplate.AddComponent<engine::BoxCollider>().size = glm::vec3(2.0f, 3.0f, 0.1f);
        auto& eye = scene.world.CreateObject("card camera");
        eye.transform().SetPosition(glm::vec3(0.0f, -1.0f, -20.0f));
        camera = &eye.AddComponent<engine::Camera>();
        camera->lens.projection = engine::ProjectionKind::Orthographic;
        camera->lens.orthographicSize = 7.0f;
        auto& rig = scene.world.CreateObject("rig").AddComponent<FllowCamera>();
        rig.sceneCamrea = camera;
        rig.cardCamera = camera;
        scene.bar->Open();
        hero = scene.RestingHero(kHero, {1, 1});
        scene.turnLoop.et = EventTime::YourRoundStart;
        card = scene.Put(EventPosition::YourHand, {kGuard})[0];
        scene.Select(kHero);
        scene.hand->CardsFromDeckToHand(kHero, true);
        scene.Run(1.0f);
    }

    glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }

    // A foe at rest with two guard cards shown as the acting enemy's hand, in the foes' turn.
    void FoesTurn() {
        scene.EnemyAt(kEnemy, {5, 5});
        CardScene::GiveEmptyPiles(kEnemy);
        PublicDataManager::FindController(kEnemy)->CurrentCharacterState = CharacterState::Idle;
        // With an animation the play keeps the foe busy, as a real card does.
        for (const CardPtr& guard : scene.Put(EventPosition::YourHand, {kGuard, kGuard}, kEnemy))
            guard->UseAnim = "Guard";
        scene.turnLoop.et = EventTime::EnemyRoundStart;
        scene.Select(kEnemy);
        scene.hand->CardsFromDeckToHand(kEnemy, true);
        scene.Run(1.5f);
        ASSERT_EQ(scene.hand->handCards.size(), 2u);
    }

    // The enemy card step: the foe's first shown card is chosen and played; it sets off for its pile.
    CardObject* FoePlaysItsFirstCard() {
        CardObject* played = scene.hand->handCards.at(0).get();
        scene.input->selectedCard = played;
        scene.hand->PlaySelectedCard4EnemyAI();
        return played;
    }

    // Every live shown card is one of the shown hand.
    bool NoFaceOutsideTheHand() const {
        for (engine::Object* copy : scene.CardPool().live())
            if (!scene.hand->IsShown(copy->GetComponent<CardObject>())) return false;
        return true;
    }

    // Selects the shown card by a tap, then drags it from below it to well above its play height and lets go.
    void DragUpAndRelease() {
        auto& input = engine::Input::Current();
        const glm::vec3 at = scene.hand->handCards.at(0)->transform().position();
        input.TouchDown(0, ScreenOf(at));
        scene.Run(kFrame);
        input.TouchUp(0, ScreenOf(at));
        scene.Run(0.6f);
        ASSERT_TRUE(scene.input->selectedCard) << "the tap selects the card";
        const glm::vec3 below = at + glm::vec3(3.0f, -1.5f, 0.0f);
        const glm::vec3 above = at + glm::vec3(0.0f, 4.0f, 0.0f);
        input.TouchDown(0, ScreenOf(below));
        scene.Run(kFrame);
        input.TouchMove(0, ScreenOf(above));
        scene.Run(kFrame);
        input.TouchUp(0, ScreenOf(above));
        scene.Run(kFrame);
    }

    HandScene scene;
    engine::Camera* camera = nullptr;
    std::shared_ptr<PlayerUnit> hero;
    CardPtr card;
};

class CardFlightTest : public ::testing::Test, protected FlightBoard {};

}  // namespace

TEST_F(CardFlightTest, AReleasedCardIsPlayedAfterItsFlight) {
    DragUpAndRelease();
    EXPECT_TRUE(scene.input->isCardAboutToBePlayed);
    scene.Run(0.6f);
    EXPECT_FALSE(scene.input->isCardAboutToBePlayed);
    EXPECT_TRUE(scene.Pile(EventPosition::YourHand).empty());
}

TEST_F(CardFlightTest, WindingTheBattleUpDuringTheFlightPlaysNothing) {
    DragUpAndRelease();
    ASSERT_TRUE(scene.input->isCardAboutToBePlayed);
    scene.input->Clean();
    EXPECT_FALSE(scene.input->isCardAboutToBePlayed);
    scene.Run(1.0f);
    EXPECT_EQ(scene.Pile(EventPosition::YourHand), CardList{card});
    EXPECT_EQ(small_battle::SmallBattle::Live(hero, A::ActionPoint), 3);
}

TEST_F(CardFlightTest, EndingTheTurnInsideAModeClosesItAndLetsTheSelectedCardGo) {
    auto& input = engine::Input::Current();
    const glm::vec3 at = scene.hand->handCards.at(0)->transform().position();
    input.TouchDown(0, ScreenOf(at));
    scene.Run(kFrame);
    input.TouchUp(0, ScreenOf(at));
    scene.Run(kFrame);
    ASSERT_TRUE(scene.input->selectedCard);
    scene.input->DiscardCardInHand(0);
    ASSERT_EQ(scene.input->state, SelectState::DiscardCard);
    ASSERT_TRUE(scene.tips->IsOpen());
    scene.turnLoop.PlayEndThisRound();
    EXPECT_EQ(scene.input->state, SelectState::Normal);
    EXPECT_FALSE(scene.tips->IsOpen());
    EXPECT_FALSE(scene.input->selectedCard);
}

TEST_F(CardFlightTest, AQuickDoubleTapDuringAFoesFlightLeavesNoFaceOnTheBoard) {
    FoesTurn();
    FoePlaysItsFirstCard();
    ASSERT_EQ(scene.Pile(EventPosition::YourHand, kEnemy).size(), 1u) << "the foe played its card";
    // The player double-taps the foe's other card to read it while the first is still on its way.
    auto& input = engine::Input::Current();
    const glm::vec2 other = ScreenOf(scene.hand->handCards.at(0)->transform().position());
    engine::LogCapture log;
    for (int tap = 0; tap < 2; ++tap) {
        input.TouchDown(0, other);
        scene.Run(kFrame);
        input.TouchUp(0, other);
        scene.Run(kFrame);
    }
    ASSERT_TRUE(log.Contains("Double Click"));
    scene.Run(1.0f);
    EXPECT_EQ(scene.CardPool().liveCount(), 1);
    EXPECT_TRUE(NoFaceOutsideTheHand());
}

TEST(CardFlight, WindingTheBattleUpAtAnyFrameOfAFoesFlightLeavesNoFaceOnTheBoard) {
    // Every frame from the play to well after the card reached its pile, each in a battle of its own.
    for (int frames = 0; frames <= 45; ++frames) {
        SCOPED_TRACE(testing::Message() << "wound up " << frames << " frames after the play");
        FlightBoard battle;
        battle.FoesTurn();
        battle.FoePlaysItsFirstCard();
        battle.scene.Run(static_cast<float>(frames) * kFrame);
        // The wind-up of a battle left by the menu: the shown cards go back, then the selection is let go.
        battle.scene.hand->CleanCards();
        battle.scene.input->Clean();
        battle.scene.Run(1.0f);
        EXPECT_EQ(battle.scene.CardPool().liveCount(), 0);
    }
}

TEST_F(CardFlightTest, AFaceIsPlayedOnlyForTheSelectedUnit) {
    FoesTurn();
    scene.hand->CardsFromDeckToHand(kHero, true);
    scene.Select(kHero);
    scene.turnLoop.et = EventTime::YourRoundStart;
    scene.Run(1.5f);
    // A foe's face on the board in the heroes' turn, however it got there.
    CardObject* stray = scene.hand->CreateCardObject(kEnemy, scene.Pile(EventPosition::YourHand, kEnemy).at(0));
    ASSERT_TRUE(stray);
    for (const int askedFor : {kHero, kEnemy}) {
        scene.hand->PlaySelectedCard(askedFor, stray, false);
        EXPECT_EQ(scene.Pile(EventPosition::YourHand, kEnemy).size(), 2u) << "asked for " << askedFor;
    }
    // The hero's own shown card plays.
    scene.hand->PlaySelectedCard(kHero, scene.hand->handCards.at(0).get(), false);
    EXPECT_TRUE(scene.Pile(EventPosition::YourHand).empty());
    EXPECT_EQ(scene.Pile(EventPosition::YourHand, kEnemy).size(), 2u);
}
