#pragma once
// Turns one hit on a unit's scene object into the reaction it plays: the hit animation (the state it enters as
// Hit) and the velocity steps that push it (real-time mode only), with the special reactions of a unit that
// floats after a launch. Stateless.
#include <optional>
#include <string>
#include <vector>

#include "actors/MyControllerMono.h"

class BaseUnit;
struct BeHitData;

class GeneralCalculation {
public:
    using HitInfo = MyControllerMono::HitInfo;
    using TrapHitInfo = MyControllerMono::TrapHitInfo;
    using VelocitySet = MyControllerMono::VelocitySet;

    GeneralCalculation() = default;

    // False with both outputs empty when the victim is gone, the hit was parried or the victim lies knocked
    // down; otherwise true with an animation (possibly empty) and at least one step.
    static bool RecalculationHitInfo(const HitInfo& hitInfo, std::string& animName,
                                     std::vector<VelocitySet>& velocitySets);
    // The same for a trap's hit, with the steps of the shared hero animation data.
    static bool RecalculationTrapHitInfo(const TrapHitInfo& hitInfo, std::string& animName,
                                         std::vector<VelocitySet>& velocitySets);
    // The attacker's steps of a hit animation, x and y scaled; empty without an attacker or for an unknown name.
    static std::vector<VelocitySet> FindActionVelocitData(MyControllerMono* attacker, const std::string& animName,
                                                          float xRate, float yRate);
    // Lengthens the hovering steps (vertical velocity 0) by the launcher's floating-time attributes.
    static void ComputeFloatingTime(const std::shared_ptr<BaseUnit>& unit, std::vector<VelocitySet>& steps);

private:
    static std::vector<VelocitySet> GetVelocitySetsByBeHitData(std::string& animName, int dirByX, int idrByY,
                                                               const BeHitData& beHitData);
};
