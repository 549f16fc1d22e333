#pragma once
// Advances every enabled animator and named-clip player of a world in its animation phase, in the order they
// were enabled: animators first, then players.
#include <vector>

#include "engine/world/handle.h"

namespace engine {

class Animation;
class Animator;
class World;

class AnimationSystem {
public:
    // The system of `world`, hooked into its animation phase on first use.
    static AnimationSystem& Of(World& world);

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(Animation& animation);
    void Remove(Animation& animation);
    void Step(float deltaSeconds);

private:
    std::vector<Handle<Animator>> animators_;
    std::vector<Handle<Animation>> players_;
    bool hooked_ = false;
};

}  // namespace engine
