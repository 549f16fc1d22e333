// The targeting arrow's chain of parts, and the end-turn button with its once-a-round warning about heroes who
// played nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "cards/SkillDescOverwriteUnit.h"
#include "cards/view/BaseClick.h"
#include "cards/view/HandScene.h"
#include "cards/view/TargetingArrow.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "support/DataFixtures.h"
#include "support/SoundProbe.h"
#include "ui/WindowsDialog.h"

using namespace hand_scene;

namespace {

// Holds one world with a single arrow in it. The constructor ticks one frame, so a test body meets
// an arrow that has already been through its first update.
class ArrowTest : public ::testing::Test {
protected:
    ArrowTest() {
        auto& object = world.CreateObject("arrow");
        arrow = &object.AddComponent<TargetingArrow>();
        world.Tick(kFrame);
    }

    engine::World world;
    // Borrowed from the object inside world, so it is valid only while that world lives.
    TargetingArrow* arrow = nullptr;
};

}  // namespace

TEST_F(ArrowTest, PartsRunFromTheStartTowardsThePointerAndGrowToTheHead) {
    ASSERT_EQ(arrow->arrow.size(), 19u);
    arrow->EnableArrow(true);
    for (const auto& part : arrow->arrow)
        EXPECT_TRUE(part->activeSelf());
    arrow->PlaceParts(TargetingArrow::DefaultStart, {0.0f, 15.0f});
    for (int i = 0; i < 19; ++i) {
        const engine::Transform& pose = arrow->arrow[static_cast<std::size_t>(i)]->transform();
        // The way from y -4 to 15 is 19 units for 19 parts, so each part lies one unit after the
        // last: part 0 at -4, part 18 at 14. The pointer's own position is never reached.
        EXPECT_NEAR(pose.position().y, -4.0f + 19.0f * static_cast<float>(i) / 19.0f, 1e-4f) << i;
        EXPECT_NEAR(pose.position().x, 0.0f, 1e-5f);
        // The head is left out because it has a fixed scale of 0.7. The others lose 0.03 for each
        // place behind it: part 17 is 0.97, part 0 is 1 - 0.54 = 0.46.
        if (i < 18) {
            EXPECT_NEAR(pose.localScale().x, 1.0f - 0.03f * static_cast<float>(18 - i), 1e-5f);
        }
    }
    EXPECT_NEAR(arrow->arrow.front()->transform().localScale().x, 0.46f, 1e-5f);
    EXPECT_EQ(arrow->arrow.back()->transform().localScale(), glm::vec3(0.7f));
    EXPECT_LT(arrow->arrow.back()->transform().position().y, 15.0f) << "the head stops a step short";

    // Aimed to the right, every part turns a quarter clockwise about the view axis.
    arrow->PlaceParts({0.0f, 0.0f}, {19.0f, 0.0f});
    arrow->PlaceParts({0.0f, 0.0f}, {19.0f, 0.0f});
    for (const auto& part : arrow->arrow)
        EXPECT_NEAR(glm::degrees(glm::roll(part->transform().rotation())), -90.0f, 1e-3f);
}

TEST_F(ArrowTest, HidingForgetsTheUnitUnderThePointer) {
    auto& unit = world.CreateObject("unit");
    arrow->EnableArrow(true);
    arrow->SelectEnemy(&unit);
    EXPECT_TRUE(arrow->selectedEnemy);
    // Hiding has to clear the selection as well as the parts, or the old unit would still count as
    // aimed at when the arrow is next shown.
    arrow->EnableArrow(false);
    EXPECT_FALSE(arrow->selectedEnemy);
    for (const auto& part : arrow->arrow)
        EXPECT_FALSE(part->activeSelf());
}

namespace {

// Sets up a heroes' turn in which neither of two heroes has played a card, so the first click in a
// test is one that must warn. Tests that need another state change it and run a frame, since the
// button picks up its state as frames pass.
class EndTurnTest : public ::testing::Test {
protected:
    EndTurnTest() {
        hero = scene.RestingHero(kHero, {1, 1});
        other = scene.RestingHero(kOtherHero, {2, 1});
        dialog = &BuildWindowsDialog(*scene.bar->gameObject().parent());
        button = scene.bar->gameObject().GetComponentInChildren<PlayEnd>(true);
        scene.bar->Open();
        scene.Select(kHero);
        // The turn is set before the frames run, so the button has already seen the heroes' turn
        // when a test begins.
        scene.turnLoop.et = EventTime::YourRoundStart;
        scene.Run(kFrame * 2);
    }

    HandScene scene;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<PlayerUnit> other;
    WindowsDialog* dialog = nullptr;
    PlayEnd* button = nullptr;
};

}  // namespace

TEST_F(EndTurnTest, ButtonWorksOnlyInTheHeroesTurnWithTheSelectedHeroAtRest) {
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->button->interactable);
    PublicDataManager::FindController(kHero)->CurrentCharacterState = CharacterState::Run;
    scene.Run(kFrame);
    EXPECT_FALSE(button->button->interactable) << "the hero is walking";
    // The state is still Run here, so this shows that a stun outweighs the walking that blocked
    // the button a frame ago.
    PublicDataManager::FindController(kHero)->SetBuffState(A::Stun);
    scene.Run(kFrame);
    EXPECT_TRUE(button->button->interactable) << "a stunned hero cannot hold the turn for good";
    // At rest again and still the heroes' selected one, the hero no longer gives a reason to
    // refuse, so what follows depends on the turn alone.
    PublicDataManager::FindController(kHero)->CurrentCharacterState = CharacterState::Idle;
    scene.turnLoop.et = EventTime::EnemyRoundStart;
    scene.Run(kFrame);
    EXPECT_FALSE(button->button->interactable);
    EXPECT_FALSE(button->image->gameObject().activeSelf());
    // Click is called directly, past the disabled button, so it must check the turn itself. Nobody
    // has played a card, so without that check the warning would open.
    button->Click();
    EXPECT_FALSE(dialog->IsOpen()) << "outside the heroes' turn a click does nothing";
}

TEST_F(EndTurnTest, TheWarningComesOnceARoundAndOnlyWhileSomeHeroPlayedNothing) {
    button->Click();
    EXPECT_TRUE(dialog->IsOpen());
    // The round of the warning is kept in tipTurn, and a later click in the same round finds it
    // there and does not ask again.
    EXPECT_EQ(button->tipTurn, scene.turnLoop.round);
    dialog->Close();
    button->Click();
    EXPECT_FALSE(dialog->IsOpen()) << "the second click of the round ends the turn without asking";

    // A new round makes the remembered one stale, so a warning would be due again. Only the play
    // counts of both heroes hold it back.
    scene.turnLoop.round = 2;
    scene.turnLoop.PutDataInThisRound(kHero, A::An_Total_PlayCardCount, 1);
    scene.turnLoop.PutDataInThisRound(kOtherHero, A::An_Total_PlayCardCount, 2);
    button->Click();
    EXPECT_FALSE(dialog->IsOpen()) << "everyone played";
}

TEST_F(EndTurnTest, EnablingTheButtonForgetsTheWarning) {
    button->Click();
    // Makes sure the warning was really recorded, since otherwise the -1 below could simply be the
    // value from before any click.
    ASSERT_NE(button->tipTurn, -1);
    button->gameObject().SetActive(false);
    button->gameObject().SetActive(true);
    EXPECT_EQ(button->tipTurn, -1);
}

TEST_F(EndTurnTest, TheWarningNamesTheHeroesWhoPlayedNothingWithOneBlankBetweenWords) {
    constexpr int kTipType = 99;
    constexpr int kRoleType = 0;
    Languages texts;
    texts.textInfos = {fixtures::Text(PlayEnd::NoActionTipId, kTipType, "", "{0} can still act."),
                       fixtures::Text(101, kRoleType, "Wren"), fixtures::Text(102, kRoleType, "Brenna")};
    // Only the address is handed over, so the table has to stay alive through the clicks below.
    scene.data.languages = &texts;
    hero->roleId = 101;
    other->roleId = 102;
    // The expected names go through the same helper as the shown ones, so the test does not depend
    // on how the yellow markup is spelled.
    const std::string wren = SkillDescOverwriteUnit::GetYellowText("Wren");
    const std::string brenna = SkillDescOverwriteUnit::GetYellowText("Brenna");

    button->Click();
    ASSERT_TRUE(dialog->IsOpen());
    // The blank before "can" comes from the template, so a separator left after the last name
    // would show up here as two blanks.
    EXPECT_EQ(dialog->desc->text(), wren + " " + brenna + " can still act.");
    dialog->Close();

    // Round 2 lets the warning come again. Brenna now has one card played, so only Wren is named,
    // with no separator left over from the missing name.
    scene.turnLoop.round = 2;
    scene.turnLoop.PutDataInThisRound(kOtherHero, A::An_Total_PlayCardCount, 1);
    button->Click();
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->desc->text(), wren + " can still act.");
}

TEST_F(EndTurnTest, TheWarningHidesTheArrowOfALevelThatArrivedAfterTheButton) {
    // The level, with its arrow, comes after the battle bar was built and its button started.
    auto& object = scene.world.CreateObject("arrow");
    auto& arrow = object.AddComponent<TargetingArrow>();
    scene.Run(kFrame);
    arrow.EnableArrow(true);
    // The button started before this arrow existed, so a reference taken at its start would miss
    // it. The click has to reach the arrow that is there now.
    button->Click();
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_FALSE(arrow.isArrowEnabled);
    for (const auto& part : arrow.arrow)
        EXPECT_FALSE(part->activeSelf());
    dialog->Cancel();
    scene.Run(kFrame);
    EXPECT_FALSE(arrow.isArrowEnabled) << "cancelled, the turn goes on without the aimed arrow";
}

TEST_F(ArrowTest, AfterTheFingerLiftsTheArrowStillPointsWhereItWas) {
    auto& lens = world.CreateObject("cards");
    lens.transform().SetPosition({0.0f, 0.0f, -20.0f});
    auto& camera = lens.AddComponent<engine::Camera>();
    camera.lens.projection = engine::ProjectionKind::Orthographic;
    // Half the visible height, so the camera shows 14 world units from bottom to top.
    camera.lens.orthographicSize = 7.0f;
    arrow->cardCamera = &camera;
    arrow->EnableArrow(true);
    const glm::vec2 finger{900.0f, 500.0f};
    engine::Input& input = engine::Input::Current();
    input.TouchDown(0, finger);
    world.Tick(kFrame);
    input.TouchUp(0, finger);
    world.Tick(kFrame);
    // A second frame without any finger: the arrow must keep the last touched point and not follow
    // a missing pointer.
    world.Tick(kFrame);
    const glm::vec3 aimed = camera.ScreenToWorldPoint({finger.x, finger.y, 0.0f});
    const glm::vec2 start = TargetingArrow::DefaultStart;
    // The head is the last of 19 parts and stands 18 of 19 steps along the line from the start to
    // the aimed point.
    const glm::vec2 head = start + (glm::vec2(aimed) - start) * (18.0f / 19.0f);
    EXPECT_NEAR(arrow->arrow.back()->transform().position().x, head.x, 1e-3f);
    EXPECT_NEAR(arrow->arrow.back()->transform().position().y, head.y, 1e-3f);
}

// Builds its own scene because the EndTurnTest fixture already runs frames in the heroes' turn,
// and the sound would then start before counting does.
TEST(TurnSoundTest, TheHeroesTurnIsHeardOnceAsItBeginsAndNotAsTheBarOpens) {
    HandScene scene;
    scene.RestingHero(kHero, {1, 1});
    scene.Select(kHero);
    auto* button = scene.bar->gameObject().GetComponentInChildren<PlayEnd>(true);
    ASSERT_TRUE(button && button->image);
    const sound_probe::Started started;
    scene.turnLoop.et = EventTime::RoundStart;
    scene.bar->Open();
    scene.Run(kFrame * 5);
    EXPECT_EQ(started.Count(), 0u) << "a battle's bar comes up before any turn is the heroes'";

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        scene.turnLoop.et = EventTime::YourRoundStart;
        scene.Run(kFrame * 30);
        engine::AudioSource* turn = sound_probe::Find(button->image->gameObject(), "sound/turn_start.wav");
        ASSERT_NE(turn, nullptr);
        // The counter runs on across rounds, so it reads 1 after the first turn and 2 after the
        // second, though each turn lasts 30 frames.
        EXPECT_EQ(started.Count(), static_cast<std::uint64_t>(round)) << "once a turn, not every frame";
        scene.turnLoop.et = EventTime::EnemyRoundStart;
        scene.Run(kFrame * 5);
        EXPECT_FALSE(turn->isPlaying()) << "the glow goes out with the turn, and its sound with it";
    }

    // A battle that ends in the heroes' turn takes the bar down with the glow up; the next battle's bar comes up
    // before its first turn, and silent.
    scene.turnLoop.et = EventTime::YourRoundStart;
    scene.Run(kFrame * 2);
    ASSERT_EQ(started.Count(), 3u);
    scene.bar->Close();
    // The turn changes while the bar is closed, so a bar that still remembered the glow from
    // before would play a fourth sound on opening.
    scene.turnLoop.et = EventTime::RoundStart;
    scene.bar->Open();
    scene.Run(kFrame * 5);
    EXPECT_EQ(started.Count(), 3u);
}
