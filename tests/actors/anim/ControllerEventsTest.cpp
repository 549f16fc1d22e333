// A played card's clip drives the unit through its animation wrapper: the events in order whatever the frame
// length and battle speed, the action closed once, the return to rest near the clip's end, and a caster killed by
// its own card's hit.
#include <gtest/gtest.h>

#include "actors/anim/AnimScene.h"
#include "engine/core/log.h"

namespace {

using anim_scene::AnimScene;
using anim_scene::StubUnit;
using Lines = std::vector<std::string>;

struct Pace {
    const char* name;
    float frame;
    float timeScale;
};

class CardClipPace : public ::testing::TestWithParam<Pace> {};

TEST_P(CardClipPace, EventsRunInOrderAndTheActionEndsOnceBeforeTheReturnToRest) {
    AnimScene scene;
    ASSERT_TRUE(engine::Time::SetTimeScale(GetParam().timeScale));
    auto& unit = scene.Figure("Knight");
    auto& registry = *unit.collisionManager;
    float returnedAt = 0;
    unit.onSkill = [&](StubUnit& self) {
        EXPECT_EQ(self.collisionManager->currentAnimName, "Slash") << "the state's entry comes before the events";
        EXPECT_EQ(self.collisionManager->currentSkillUniqueId, scene.skill->uniqueId);
    };

    const float start = engine::Time::time();
    scene.PlayCard(unit, "card-1");
    while (unit.CurrentCharacterState != CharacterState::Idle && engine::Time::time() - start < 4.0f) {
        scene.world.Tick(GetParam().frame);
        if (returnedAt == 0 && !scene.journal.empty() && scene.journal.back().starts_with("ToIdleState"))
            returnedAt = engine::Time::time() - start;
    }

    EXPECT_EQ(scene.journal,
              (Lines{"UseItemSkill 1 card-1", "UseItemSkill 1 card-1", "ActionDone card-1", "ToIdleState UseItem"}));
    EXPECT_EQ(unit.CurrentCharacterState, CharacterState::Idle);
    EXPECT_EQ(unit.CurrentUseItemState, UseItemState::None);
    // The item-use state schedules the return at 0.85 of the clip; the request is taken up in the next frame, and
    // the wait ends at the first frame past it.
    const float step = GetParam().frame * GetParam().timeScale;
    EXPECT_GE(returnedAt, 0.85f * anim_scene::kCardLength - 1e-3f);
    EXPECT_LE(returnedAt, 0.85f * anim_scene::kCardLength + 2 * step + 1e-3f);
    EXPECT_TRUE(registry.currentAnimName.empty());
    EXPECT_EQ(registry.GetStopTimes(), 0);
    EXPECT_EQ(registry.currentSkillUniqueId, 0);
}

INSTANTIATE_TEST_SUITE_P(Paces, CardClipPace,
                         ::testing::Values(Pace{"Smooth", 1.0f / 60.0f, 1.0f}, Pace{"LongFrames", 1.0f / 3.0f, 1.0f},
                                           Pace{"Speed3", 1.0f / 60.0f, 3.0f},
                                           Pace{"LongFramesAtSpeed3", 1.0f / 3.0f, 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CardClip, EachTriggerClosesAHitPartAndTheEndClearsTheAction) {
    AnimScene scene;
    auto& unit = scene.Figure("Knight");
    std::vector<int> stops;
    unit.onSkill = [&](StubUnit& self) { stops.push_back(self.collisionManager->GetStopTimes()); };
    scene.PlayCard(unit, "card-1");
    scene.Run(1.3f);
    EXPECT_EQ(stops, (std::vector<int>{0, 1})) << "the second hit is hit index 1";
    EXPECT_EQ(unit.collisionManager->GetStopTimes(), 2);
    scene.Run(0.3f);
    EXPECT_EQ(unit.collisionManager->GetStopTimes(), 0);
}

// The best point runs the card's skill in the card game; in the real-time mode it strikes with the weapons and
// runs the skill only when the event sets no limit of hits for the action.
TEST(CardClip, TheBestPointRunsTheSkillByGameType) {
    struct Case {
        GameType gameType;
        int actionMaxHit;
        int skillRuns;
    };
    for (const Case& c : {Case{GameType::T_Card, 2, 2}, Case{GameType::TurnBase, 2, 2}, Case{GameType::Action, 2, 1},
                          Case{GameType::Action, 0, 2}}) {
        AnimScene scene(c.gameType, c.actionMaxHit);
        auto& unit = scene.Figure("Knight");
        int runs = 0;
        unit.onSkill = [&](StubUnit&) { ++runs; };
        scene.PlayCard(unit, "card-1");
        scene.Run(1.6f);
        EXPECT_EQ(runs, c.skillRuns) << static_cast<int>(c.gameType) << " " << c.actionMaxHit;
    }
}

// A skill that adds four hits hands them out over the animation's three events from the first.
TEST(CardClip, ExtraHitsOfTheSkillGoRoundTheAnimationsEvents) {
    AnimScene scene;
    auto& unit = scene.Figure("Knight");
    auto logical = scene.Enemy(unit.instanceID);
    int hitAdd = 0;
    ASSERT_TRUE(AttrConstan::ActionBySkill(SkillAction::HitAdd, anim_scene::kCardSkill, hitAdd));
    ASSERT_TRUE(UnitGeneralCalculation::AddAttrValue(logical, hitAdd, 4.5f));
    unit.onSkill = [](StubUnit& self) {
        const CollisionManager& registry = *self.collisionManager;
        EXPECT_EQ(registry.currentActionHitAdd, 4);
        EXPECT_EQ(registry.GetCountByEventId(anim_scene::kCardEvent), 2);
        EXPECT_EQ(registry.GetCountByEventId(anim_scene::kCardEvent + 1), 1);
        EXPECT_EQ(registry.GetCountByEventId(anim_scene::kCardEvent + 2), 1);
    };
    scene.PlayCard(unit, "card-1");
    scene.Run(1.0f);
    EXPECT_EQ(scene.journal.size(), 1u);
}

TEST(CardClip, AStartWithoutTheCardFiledLogsBothAndRunsNothing) {
    AnimScene scene;
    auto& unit = scene.Figure("Knight");
    engine::LogCapture log;
    unit.CurrentCharacterState = CharacterState::UseItem;
    unit.GetController()->ForceCrossFade("Slash", 0, 0, 0);
    scene.Run(1.6f);
    EXPECT_TRUE(log.Contains("UseableItemInfoDict Don't ContainsKey : [Slash]"));
    EXPECT_TRUE(log.Contains("Can't Find Skill By Anim : [Slash]"));
    EXPECT_EQ(unit.collisionManager->currentSkillUniqueId, 0);
    EXPECT_EQ(scene.journal, (Lines{"ActionDone "})) << "no skill runs, the action still ends";
}

TEST(CardClip, ACasterKilledByItsOwnHitHearsNoMoreOfItsClipAndItsBodyGoesAfterTheDeathClip) {
    AnimScene scene;
    auto& unit = scene.Figure("Knight");
    // The first hit comes back and kills the caster, as the registry does it.
    unit.onSkill = [](StubUnit& self) {
        self.CurrentCharacterState = CharacterState::Die;
        self.GetController()->ToDie(0);
    };
    scene.PlayCard(unit, "card-1");
    scene.Run(0.8f + 0.85f * anim_scene::kDieLength);
    EXPECT_EQ(scene.journal, (Lines{"UseItemSkill 1 card-1"})) << "no second hit, no end, no return to rest";
    EXPECT_TRUE(unit.gameObject().activeSelf());
    scene.Run(0.2f);
    EXPECT_FALSE(unit.gameObject().activeSelf()) << "removed at 0.9 of the death clip";
    EXPECT_EQ(unit.CurrentCharacterState, CharacterState::Die);
}

}  // namespace
