/*
 * Keeps, for one world, a list of handles to its registered animators and another to its clip
 * players, and evaluates both in the animation phase. Of installs the hook that calls Step; Add
 * and Remove edit the lists, which Step copies before walking them.
 */
#include "engine/motion/animation_system.h"

#include <algorithm>

#include "engine/motion/animation.h"
#include "engine/motion/animator.h"
#include "engine/world/world.h"

namespace engine {

AnimationSystem& AnimationSystem::Of(World& world) {
    AnimationSystem& system = world.Service<AnimationSystem>();
    if (!system.hooked_) {
        system.hooked_ = true;
        world.AddHook(FramePhase::Animation, [&system](float delta) { system.Step(delta); });
    }
    return system;
}

void AnimationSystem::Add(Animator& animator) {
    animators_.emplace_back(animator);
}

void AnimationSystem::Remove(Animator& animator) {
    // Handles whose animator is gone are dropped here as well, so dead entries do not pile up.
    std::erase_if(animators_, [&](const Handle<Animator>& h) { return !h || h.get() == &animator; });
}

void AnimationSystem::Add(Animation& animation) {
    players_.emplace_back(animation);
}

void AnimationSystem::Remove(Animation& animation) {
    std::erase_if(players_, [&](const Handle<Animation>& h) { return !h || h.get() == &animation; });
}

void AnimationSystem::Step(float deltaSeconds) {
    // Snapshots: an event may enable, disable or destroy figures.
    const auto animators = animators_;
    for (const auto& animator : animators)
        if (animator && animator->isActiveAndEnabled()) animator->Evaluate(deltaSeconds);
    // Copied after the animators have run, so a player added by an animator's event is still
    // stepped this frame.
    const auto players = players_;
    for (const auto& player : players)
        if (player && player->isActiveAndEnabled()) player->Evaluate(deltaSeconds);
}

}  // namespace engine
