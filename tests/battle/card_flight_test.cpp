// An untargeted card dragged above its play height and let go flies to the card area before it is played; winding
// the battle up during that flight plays nothing and leaves the input free.
#include <gtest/gtest.h>

#include "actors/controllers/FllowCamera.h"
#include "cards/view/HandScene.h"
#include "data/Constant.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

using namespace hand_scene;

namespace {

class CardFlightTest : public ::testing::Test {
protected:
    CardFlightTest() {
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
