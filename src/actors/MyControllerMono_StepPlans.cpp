// Planning the velocity steps of one animation of an enemy action from the action data: the turn, the
// destination, then one step per move of the animation (straight, down to the ground, across the arena, or an
// arc through the air).
#include <algorithm>
#include <cmath>
#include <vector>

#include "actors/MyControllerMono.h"
#include "data/ActionData.h"
#include "data/Tools.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics.h"
#include "engine/world/transform.h"

namespace {

using VelocitySet = MyControllerMono::VelocitySet;
using PointType = MyControllerMono::PointType;

// Gap kept to the target at the end of a BoT arc. CalculationVelocitySets gives it a sign from the
// starting positions: a unit to the right of the target lands 0.8 to its right, otherwise 0.8 to
// its left.
constexpr float kBesideTarget = 0.8f;
constexpr int kArcSegments = 10;
constexpr glm::vec3 kZero{0.0f};

// The distance is written only when the ray hits, so a caller has to check the result before it
// reads the number.
bool HasGround(MyControllerMono& self, glm::vec3 point, float& distance) {
    engine::RaycastHit hit;
    if (!MyControllerMono::RaycastGroundAndPlatformFromTop(point, hit)) return false;
    distance = hit.distance;
    return true;
}

// |a / b|, or 0 when that is not a finite number.
float SafeRatio(float a, float b) {
    // A divisor of 0 gives infinity, or not a number for 0 / 0, and both end as 0. The planners
    // rely on this: an axis without speed then asks for no travel time instead of an endless one.
    const float ratio = std::fabs(a / b);
    return std::isfinite(ratio) ? ratio : 0.0f;
}

// A step whose duration or speed came out infinite or not a number stands still for no time.
VelocitySet Sound(VelocitySet step) {
    const bool finite = std::isfinite(step.duration) && std::isfinite(step.velocity.x) &&
                        std::isfinite(step.velocity.y) && std::isfinite(step.velocity.z);
    return finite ? step : VelocitySet{0, kZero};
}

struct PlanContext {
    MyControllerMono& self;
    glm::vec3 S;
    glm::vec3 T;
    glm::vec3 D;
    // Both are start minus destination, so a positive dx means the destination lies to the left
    // and a positive dy that it lies below. Velocities built from them therefore take the opposite
    // sign.
    float dx = 0;
    float dy = 0;
    float side = 0;

    // Only the sign of the look vector's x counts, and exactly 0 reads as facing left.
    float Look() const { return self.GetLookVector().x > 0 ? 1.0f : -1.0f; }
};

// A straight move towards the destination at the given speeds.
VelocitySet StraightToDestination(const PlanContext& c, float vx, float vy) {
    // With a single positive speed the move stays on that axis and the distance sets the time. For
    // dx = 3 and vx = 6 the step lasts 0.5 at a velocity of -6; the offset on the other axis is
    // ignored.
    if (vy == 0 && vx > 0) return Sound({std::fabs(c.dx / vx), glm::vec3(c.dx > 0 ? -vx : vx, 0, 0)});
    if (vx == 0 && vy > 0) return Sound({std::fabs(c.dy / vy), glm::vec3(0, c.dy > 0 ? -vy : vy, 0)});
    // A speed pair of -1 and -1 is a marker, not a velocity: the step carries the Teleport code as
    // its duration and the destination point in place of a velocity.
    if (vx == -1 && vy == -1) {
        return {static_cast<float>(static_cast<int>(MyControllerMono::VelocitySetDur::Teleport)), c.D};
    }
    // The slower axis sets the time, and both velocities are worked out again from it so that the
    // two axes arrive together. With dx = 4, dy = -2 and both speeds 2, the times are 2 and 1, so
    // the step lasts 2 with velocity (-2, 1).
    const float d = std::max(SafeRatio(c.dx, vx), SafeRatio(c.dy, vy));
    if (!(d > 0)) return {0, kZero};
    float x = std::fabs(c.dx / d);
    float y = std::fabs(c.dy / d);
    if (c.dx > 0) x = -x;
    if (c.dy > 0) y = -y;
    return Sound({d, glm::vec3(x, y, 0)});
}

// The ground is measured from the destination, not from where the unit stands. Without a given
// duration, the ground distance over vy sets the time. With one, vy is ignored and the fall is
// fitted to the time: a distance of 3 in 0.5 gives -6. If no ground is found, the unit stands
// still for the given duration.
VelocitySet DownToGround(const PlanContext& c, float vx, float vy, float dur) {
    float g = 0;
    const bool ground = HasGround(c.self, c.D, g);
    if (dur == 0) return ground ? Sound({SafeRatio(g, vy), glm::vec3(vx, vy, 0)}) : VelocitySet{0, kZero};
    return ground ? Sound({dur, glm::vec3(vx, -std::fabs(g / dur), 0)}) : VelocitySet{dur, kZero};
}

VelocitySet AcrossTheArena(const PlanContext& c, AxisDir axis, float vx, float vy, float dur) {
    float centreX = 0;
    if (!c.self.GetCorner(PointType::CenterX, centreX)) return {dur, kZero};
    // The unit crosses towards the wall on the far side of the centre, and one exactly on the
    // centre goes left.
    const bool towardsLeft = c.S.x >= centreX;
    float wallX = 0;
    const bool hasWall = c.self.GetCorner(towardsLeft ? PointType::LeftCornerX : PointType::RightCornerX, wallX);
    float topY = 0;
    const bool toTop = axis == AxisDir::XOWT && c.self.GetCorner(PointType::TopY, topY);
    const float sign = towardsLeft ? -1.0f : 1.0f;
    // Here the speed is given and the wall's distance sets the time: from x = 4 to a left wall at
    // -6 with vx = 5 the step lasts 2. XOWT then replaces vy with the climb that reaches the top
    // in that same time.
    if (dur == 0) {
        const float d = hasWall ? SafeRatio(wallX - c.S.x, vx) : 0.0f;
        float y = vy;
        if (toTop) y = SafeRatio(topY - c.S.y, d);
        return Sound({d, glm::vec3(sign * std::fabs(vx), y, 0)});
    }
    // With a fixed duration, vx is not used and the speed comes from the distance: the same 10
    // units in 0.5 give -20. Without a wall there is no horizontal move, and vy is dropped too
    // unless the top supplies a climb.
    float x = hasWall ? sign * std::fabs((wallX - c.S.x) / dur) : 0.0f;
    float y = hasWall ? vy : 0.0f;
    if (toTop) y = std::fabs((topY - c.S.y) / dur);
    return Sound({dur, glm::vec3(x, y, 0)});
}

glm::vec3 ArcEnd(const PlanContext& c, AxisDir axis) {
    if (axis == AxisDir::BoT) return {c.T.x + c.side, c.S.y, c.S.z};
    // This end point is three times as far from the start as the destination is: from x = 0 with a
    // destination at 2, dx is -2 and the end is 6. AppendArc uses only the later part of that
    // curve.
    if (axis == AxisDir::BoD) return {c.D.x - 2 * c.dx, c.S.y, c.S.z};
    // The remaining arcs end at the destination, held between the arena's corners. Each corner
    // limits x only when GetCorner supplies it.
    float x = c.D.x;
    float corner = 0;
    if (c.self.GetCorner(PointType::LeftCornerX, corner) && corner > x) x = corner;
    if (c.self.GetCorner(PointType::RightCornerX, corner) && corner < x) x = corner;
    const engine::CharacterMotor* motor = c.self.GetMotor();
    // Fallback height, kept when the arena has no top to cast from or the ray finds nothing below
    // it.
    float y = motor ? motor->position().y : c.S.y;
    float topY = 0;
    engine::RaycastHit hit;
    if (c.self.GetCorner(PointType::TopY, topY) &&
        MyControllerMono::RaycastGroundAndPlatformFromTop(glm::vec3(x, topY, c.S.z), hit)) {
        y = hit.point.y;
    }
    return {x, y, c.D.z};
}

void AppendArc(const PlanContext& c, AxisDir axis, float vy, float dur, std::vector<VelocitySet>& steps) {
    std::vector<glm::vec3> points;
    Tools::GetParabola(c.S, ArcEnd(c, axis), dur, kArcSegments, vy, points);
    // Ten segments need eleven points. With fewer, no step is added, which also keeps the indexing
    // below in range.
    if (points.size() < static_cast<std::size_t>(kArcSegments) + 1) return;
    // BoD takes segments 5 to 10, BoH segments 1 to 5, the others all ten. The first index is
    // never 0 because each step is the difference from the point before.
    const std::size_t first = axis == AxisDir::BoD ? 5 : 1;
    const std::size_t last = axis == AxisDir::BoH ? 6 : kArcSegments + 1;
    for (std::size_t i = first; i < last; ++i) {
        const glm::vec3 delta = points[i] - points[i - 1];
        // Each segment lasts a tenth of dur, so its velocity is its offset times 10 / dur: an
        // offset of 0.2 with dur 0.5 becomes a speed of 4 for 0.05. The caller comes here only
        // with a nonzero dur.
        steps.push_back(Sound({dur / kArcSegments, delta * static_cast<float>(kArcSegments) / dur}));
    }
}

glm::vec3 Destination(MyControllerMono& self, MyControllerMono* target, const AnimSetting& animSetting, glm::vec3 S,
                      glm::vec3 T) {
    const engine::CharacterMotor* own = self.GetMotor();
    const engine::CharacterMotor* other = target ? target->GetMotor() : nullptr;
    const glm::vec3 selfForward = own ? own->CharacterForward() : glm::vec3(0, 0, 1);
    const glm::vec3 selfUp = own ? own->CharacterUp() : glm::vec3(0, 1, 0);
    const glm::vec3 targetForward = other ? other->CharacterForward() : glm::vec3(0, 0, 1);
    const glm::vec3 targetUp = other ? other->CharacterUp() : glm::vec3(0, 1, 0);
    switch (animSetting.dir) {
        case Dir::Self:
            return S + selfForward * animSetting.xDictance + selfUp * animSetting.yDictance;
        case Dir::Target:
            return T + targetForward * animSetting.xDictance + targetUp * animSetting.yDictance;
        case Dir::TargetAdd:
        case Dir::TeleportTarget:
            // The offset runs against the unit's own forward direction, so a unit facing its
            // target ends up short of it for a positive xDictance.
            return T - selfForward * animSetting.xDictance + selfUp * animSetting.yDictance;
        default:
            // The arena's reference points come with the real-time mode's scenes; the card battles have none.
            return kZero;
    }
}

void TurnFacing(MyControllerMono& self, Turn turnTo, glm::vec3 S, glm::vec3 T) {
    constexpr float kFacingX = 90.0f;
    if (turnTo == Turn::TurnAround) self.SetLookVector(glm::vec3(-self.GetLookVector().x, 0, 0));
    // Equal x positions face left. That includes a missing target, because the caller then passes
    // the unit's own position as T.
    if (turnTo == Turn::ToTarget) self.SetLookVector(glm::vec3(S.x >= T.x ? -kFacingX : kFacingX, 0, 0));
}

}  // namespace

// Steps are appended to velocitySets, which is not cleared here. The result is the summed duration
// without the special steps.
float MyControllerMono::CalculationVelocitySets(const ActionSetting& actSetting, MyControllerMono* target,
                                                const AnimSetting& animSetting,
                                                std::vector<VelocitySet>& velocitySets) {
    const engine::CharacterMotor* own = GetMotor();
    const engine::CharacterMotor* other = target ? target->GetMotor() : nullptr;
    const glm::vec3 S = own ? own->position() : transform().position();
    const glm::vec3 T = other ? other->position() : S;
    // The turn comes before the destination and the steps, since both read the unit's facing. It
    // also takes place when the action list is empty.
    TurnFacing(*this, animSetting.turnTo, S, T);
    const glm::vec3 D = Destination(*this, target, animSetting, S, T);
    if (animSetting.actionList.empty()) return 0;
    // Start and destination are fixed once for the whole list, so each move is planned from the
    // same start and not from where the previous one ends.
    PlanContext context{*this, S, T, D, S.x - D.x, S.y - D.y, S.x > T.x ? kBesideTarget : -kBesideTarget};
    // A rate of 0 would stretch every step without end; it counts as 1.
    const float rate = actSetting.speedRate == 0 ? 1.0f : actSetting.speedRate;
    float total = 0;
    for (const ActionInfo& info : animSetting.actionList) {
        const float vx = info.xAxisSpeed;
        const float vy = info.yAxisSpeed;
        const float dur = info.animDur;
        VelocitySet step{0, kZero};
        switch (info.axisDir) {
            case AxisDir::YD:
                step = DownToGround(context, vx, vy, dur);
                break;
            case AxisDir::XfYd:
            case AxisDir::XbYd: {
                // The sign of vx in the data is dropped; the facing and the axis direction alone
                // decide which way the unit goes.
                const float s = (info.axisDir == AxisDir::XfYd ? 1.0f : -1.0f) * context.Look() * std::fabs(vx);
                step = DownToGround(context, s, vy, dur);
                break;
            }
            case AxisDir::XOW:
            case AxisDir::XOWT:
                step = AcrossTheArena(context, info.axisDir, vx, vy, dur);
                break;
            case AxisDir::XF:
            case AxisDir::XB: {
                const float k = info.axisDir == AxisDir::XF ? 1.0f : -1.0f;
                // Without a duration the move heads for the destination whichever way the unit
                // faces, so XF and XB then give the same step.
                step = dur == 0 ? StraightToDestination(context, vx, vy)
                                : VelocitySet{dur, glm::vec3(k * context.Look() * std::fabs(vx), vy, 0)};
                break;
            }
            case AxisDir::BoT:
            case AxisDir::BoP:
            case AxisDir::BoH:
            case AxisDir::BoD:
                if (dur == 0) {
                    step = StraightToDestination(context, vx, vy);
                } else {
                    AppendArc(context, info.axisDir, vy, dur, velocitySets);
                    step = VelocitySet{dur, kZero};
                }
                break;
            case AxisDir::None:
            default:
                step = dur == 0 ? StraightToDestination(context, vx, vy) : VelocitySet{dur, glm::vec3(vx, vy, 0)};
                break;
        }
        // Special steps carry a code in their duration and a point in their vector: neither is scaled.
        const bool special = step.duration < 0;
        // The rate changes the pace but not the distance: at rate 2, velocity 4 for 0.5 becomes 8
        // for 0.25, still 2 units. A step that stands still keeps its full duration.
        if (!special && (step.velocity.x != 0 || step.velocity.y != 0 || step.velocity.z != 0)) {
            step.velocity *= rate;
            step.duration /= rate;
        }
        const bool arcOnly = info.axisDir == AxisDir::BoT || info.axisDir == AxisDir::BoP;
        if (!arcOnly) velocitySets.push_back(step);
        if (!special) total += step.duration;
    }
    return total;
}
