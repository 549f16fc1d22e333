// One animation phase of twenty figures, each on an eight-joint rig playing a looping clip with events.
#include <benchmark/benchmark.h>

#include "engine/core/format.h"
#include "engine/motion/animation_system.h"
#include "engine/motion/animator.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace {

using namespace engine;

constexpr int kJoints = 8;
constexpr int kFigures = 20;

// Sits on the same object as the Animator and counts the clip's events, so that they have a
// receiver.
class Listener : public ComponentBase<Listener>, public AnimationEventReceiver {
public:
    int heard = 0;
    void OnAnimationEvent(std::string_view, const AnimationEvent&) override { ++heard; }
};

// Builds one controller that the figures share. Both of its states play the same clip, so a
// cross-fade works on the same joints on either side.
ControllerPtr Controller() {
    auto walk = std::make_shared<AnimationClip>("walk", 1.0f, WrapMode::Loop);
    for (int j = 0; j < kJoints; ++j) {
        JointTrack track;
        // The names must match the joint objects the benchmark creates, joint0 to joint7.
        track.joint = Format("joint{0}", j);
        // Five keys, from 0 to the clip's full length of 1 second. The last has a height of 0.4
        // and a turn of 80 degrees, so the pose jumps back when the clip loops.
        for (int k = 0; k <= 4; ++k) {
            const float t = k * 0.25f;
            track.positions.push_back({t, glm::vec3(0.0f, 0.1f * k, 0.0f)});
            track.rotations.push_back({t, glm::angleAxis(glm::radians(20.0f * k), glm::vec3(1, 0, 0))});
        }
        walk->AddTrack(track);
    }
    walk->AddEvent({0.25f, "Step", 0, 0.0f, {}});
    walk->AddEvent({0.75f, "Step", 0, 0.0f, {}});
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayerDesc base;
    base.name = "Base";
    // Must name one of the states pushed below.
    base.defaultState = "Walk";
    base.states.push_back({"Walk", walk, 1.0f, {}, {}});
    base.states.push_back({"Idle", walk, 0.5f, {}, {}});
    controller->layers.push_back(base);
    return controller;
}

void BM_AnimatorUpdateTwentyFigures(benchmark::State& state) {
    // CreateObject is given no world, so one has to exist before the first figure is made.
    World world;
    const ControllerPtr controller = Controller();
    std::vector<Animator*> animators;
    for (int f = 0; f < kFigures; ++f) {
        Object& figure = CreateObject(Format("figure{0}", f));
        Object* parent = &figure;
        // Each joint becomes the parent of the next, which makes a chain eight deep and not eight
        // siblings.
        for (int j = 0; j < kJoints; ++j)
            parent = &CreateObject(Format("joint{0}", j), parent);
        figure.AddComponent<Listener>();
        animators.push_back(&figure.AddComponent<Animator>(controller));
    }
    // The system is stepped directly instead of through World::Tick, so the rest of a frame is not
    // measured.
    auto& system = AnimationSystem::Of(world);
    int frame = 0;
    for (auto _ : state) {
        // Now and then a figure cross-fades, as units do when they act.
        if (++frame % 30 == 0) {
            // Frame 30 picks figure 1, frame 60 figure 2 and frame 600 figure 0, so a given figure
            // changes state once in 600 steps, or 10 seconds of animation.
            Animator& animator = *animators[(frame / 30) % kFigures];
            animator.CrossFade(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk") ? "Idle" : "Walk", 0.2f, 0);
        }
        system.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_AnimatorUpdateTwentyFigures);

}  // namespace
