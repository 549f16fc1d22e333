// A walk over the grid is seen and heard step by step: each cell the unit sets off towards raises the dust and the
// footstep of the game's own effect records, for a hero and a foe alike.
#include <gtest/gtest.h>

#include <string>

#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/UnitStage.h"
#include "battle/SqGrid.h"
#include "battle/UnitPathFinding.h"
#include "engine/audio/audio_source.h"
#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "scene/MyAudioSource.h"

namespace {

using unit_stage::UnitStage;

constexpr const char* kStepTemplate = "StepDust";
constexpr const char* kStepSound = "sound/footstep.wav";

struct Walked {
    int steps = 0;
    int effectSounds = 0;
    int footsteps = 0;  // copies of the step's template seen coming out of their pool with the footstep starting
};

Walked Walk(UnitStage& stage, MyControllerMono& unit, glm::ivec2 to) {
    Walked walked;
    UnitPathFinding* feet = unit.unitPathFinding.get();
    const MapNode* target = SqGrid::GetMapNode(to.x, to.y);
    if (!feet || !target) return walked;
    const auto path = feet->FindWalkPath(*target);
    walked.steps = path ? static_cast<int>(path->size()) : 0;
    const std::uint64_t soundsBefore = MyAudioSource::EffectSoundsStarted();
    if (!feet->MoveTo(*target, "")) return walked;
    for (float t = 0; t < 4.0f; t += unit_stage::kFrame) {
        stage.world.Tick(unit_stage::kFrame);
        const engine::Pool* pool = stage.world.pools().Find(kStepTemplate);
        if (!pool) continue;
        for (const engine::Object* copy : pool->live()) {
            const auto* sound = copy->GetComponent<engine::AudioSource>();
            // Started in this frame.
            if (sound && sound->isPlaying() && sound->clip && sound->clip->name() == kStepSound &&
                sound->time() < unit_stage::kFrame / 2)
                ++walked.footsteps;
        }
    }
    walked.effectSounds = static_cast<int>(MyAudioSource::EffectSoundsStarted() - soundsBefore);
    return walked;
}

TEST(WalkSteps, EachStepOfAWalkRaisesDustAndAFootstep) {
    UnitStage stage;
    auto& hero = stage.Place<NewCharacterController>("ShieldBearer", {1, 2});
    auto& foe = stage.Place<EnemyCharacterController>("GoblinRaider", {8, 4});
    stage.Frames(0.2f);
    struct Case {
        const char* who;
        MyControllerMono* unit;
        glm::ivec2 to;
    };
    for (const Case& c : {Case{"hero", &hero, {4, 2}}, Case{"foe", &foe, {8, 1}}}) {
        SCOPED_TRACE(c.who);
        const Walked walked = Walk(stage, *c.unit, c.to);
        ASSERT_EQ(walked.steps, 3);
        EXPECT_EQ(walked.effectSounds, walked.steps) << "one effect sound a step";
        EXPECT_EQ(walked.footsteps, walked.steps) << "each a copy of the step's dust, heard with its footstep";
    }
}

}  // namespace
