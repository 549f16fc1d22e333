/*
 * Moves elevators and fences between stored positions in timed runs. Execute in each class picks a
 * target node, works out duration and velocity from the distance to it, and hands them to
 * StartRun; Update then moves the prop through StepRun until the time is up and NotifyDone is
 * called. Start must come before Execute, because it fills nodePositions. curNodeIndex names the
 * target from the moment a run begins, not from arrival.
 */
#include "scene/Elevator.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "data/Tools.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"

namespace {

constexpr float kZeroVelocitySquared = 1e-10f;
constexpr int kDefaultLayer = 0;
// A ray hit counts as a stop when it has this tag and lies on the default layer.
constexpr std::string_view kStopTag = "PassWay";

}  // namespace

// ---- A run

void MovingProp::Update() {
    StepRun(engine::Time::deltaTime());
}

void MovingProp::StartRun(float duration, glm::vec3 velocity) {
    tempMoveDur = 0;
    tempVelocitySet = VelocitySet{duration, velocity};
    operateState = OperateState::Doing;
    // Written as a negated test so that a NaN duration is caught along with zero and negative
    // ones.
    if (!(duration > 0) || !std::isfinite(duration) || glm::dot(velocity, velocity) < kZeroVelocitySquared) {
        // Nothing to travel: the run ends at once and says so, so the switch that asked is free again.
        operateState = OperateState::None;
        tempVelocitySet = VelocitySet{};
        NotifyDone();
    }
}

void MovingProp::StepRun(float deltaTime) {
    if (operateState != OperateState::Doing) return;
    tempMoveDur += deltaTime;
    const VelocitySet run = tempVelocitySet;
    if (run.duration == 0 || glm::dot(run.velocity, run.velocity) < kZeroVelocitySquared) {
        operateState = OperateState::None;
        return;
    }
    if (tempMoveDur < run.duration) {
        transform().Translate(run.velocity * deltaTime);
        return;
    }
    // NotifyDone comes last, so a run started in answer to it is not wiped by these resets.
    operateState = OperateState::None;
    tempMoveDur = 0;
    tempVelocitySet = VelocitySet{};
    NotifyDone();
}

// ---- Elevator

float Elevator::AxisOf(glm::vec3 position) const {
    return dir == ElevatorMoveDir::Up || dir == ElevatorMoveDir::Down ? position.y : position.x;
}

// Points the positive way even for Down; Execute supplies the sign.
glm::vec3 Elevator::AxisVector() const {
    return dir == ElevatorMoveDir::Up || dir == ElevatorMoveDir::Down ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
}

// Adds the stops seen along one direction, up to the nearest obstacle. With stops at 3 and 8 and
// an object of another layer at 5, only the stop at 3 is added.
void Elevator::GetMoveNodes(std::vector<engine::Transform*>& list, glm::vec3 direction) {
    std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(transform().position(), direction, kSearchLength, mask);
    if (hits.size() > static_cast<std::size_t>(kHitBufferSize)) hits.resize(kHitBufferSize);
    // The limit needs a full pass of its own, since an obstacle may be listed after a stop that
    // lies behind it.
    float limit = kSearchLength;
    for (const auto& hit : hits) {
        if (hit.collider && hit.collider->gameObject().layer() != kDefaultLayer) limit = std::min(limit, hit.distance);
    }
    for (const auto& hit : hits) {
        if (!hit.collider) continue;
        engine::Object& object = hit.collider->gameObject();
        if (object.layer() != kDefaultLayer || !object.CompareTag(kStopTag) || !(hit.distance < limit)) continue;
        engine::Transform* node = &object.transform();
        // A stop may be listed already, set by hand or hit through a second collider, and a double
        // would give the elevator a zero-length trip.
        if (std::find(list.begin(), list.end(), node) == list.end()) list.push_back(node);
    }
}

void Elevator::Start() {
    std::vector<engine::Transform*> stops;
    for (const auto& node : nodes) {
        if (engine::Object* object = node.get()) stops.push_back(&object->transform());
    }
    // The elevator's own starting place is a stop as well, and its rank after sorting becomes
    // initNodeIndex.
    stops.push_back(&transform());
    GetMoveNodes(stops, glm::vec3(0, 1, 0));
    GetMoveNodes(stops, glm::vec3(0, -1, 0));
    // Index 0 is the lowest coordinate for Up and Forward and the highest otherwise. With Up,
    // stops at 0, 4 and 8 and a start at 4, initNodeIndex is 1.
    const bool rising = dir == ElevatorMoveDir::Up || dir == ElevatorMoveDir::Forward;
    std::stable_sort(stops.begin(), stops.end(), [&](engine::Transform* a, engine::Transform* b) {
        const float first = AxisOf(a->position());
        const float second = AxisOf(b->position());
        return rising ? first < second : first > second;
    });
    nodes.clear();
    nodePositions.clear();
    for (std::size_t i = 0; i < stops.size(); ++i) {
        nodes.emplace_back(&stops[i]->gameObject());
        // Positions are copied because the elevator's own entry moves with it and would otherwise
        // lose the starting place.
        nodePositions.push_back(stops[i]->position());
        if (stops[i] == &transform()) initNodeIndex = static_cast<int>(i);
    }
    curNodeIndex = initNodeIndex;
}

void Elevator::Execute(IOperableObject& operableObject, int selectNodeIndex) {
    ListOperation(operableObject);
    const int count = static_cast<int>(nodePositions.size());
    if (count < 2) return;
    int target = curNodeIndex;
    // A negative index means the next stop in the current direction, turning round at the ends:
    // with three stops, index 2 goes to 1 and sets rate to -1, so the next request goes on to 0.
    if (selectNodeIndex < 0) {
        if (curNodeIndex <= 0) {
            rate = 1;
            target = 1;
        } else if (curNodeIndex >= count - 1) {
            rate = -1;
            target = count - 2;
        } else {
            target = curNodeIndex + rate;
        }
    } else {
        if (selectNodeIndex >= count) {
            engine::Log::Error("Elevator [{0}] has no stop {1}", gameObject().name(), selectNodeIndex);
            return;
        }
        if (selectNodeIndex == curNodeIndex) return;
        rate = selectNodeIndex > curNodeIndex ? 1 : -1;
        target = selectNodeIndex;
    }
    operateState = OperateState::None;
    curNodeIndex = target;
    tempMoveDur = 0;
    // Measured from where the elevator is now, so a request made in mid-run still gets the right
    // time and direction. From height 2 to a stop at 8 with speed 3, d is -6, the duration 2 and
    // the velocity 3 upwards.
    const float d = AxisOf(transform().position()) - AxisOf(nodePositions[static_cast<std::size_t>(target)]);
    const float duration = moveSpeed > 0 ? std::fabs(d) / moveSpeed : 0;
    const float sense = d > 0 ? -1.0f : 1.0f;
    StartRun(duration, AxisVector() * moveSpeed * sense);
}

// ---- Fence

void Fence::Start() {
    curNodeIndex = 0;
    const glm::vec3 origin = transform().position();
    nodePositions[0] = origin;
    // nextPoint is an offset from the starting position, with just its y scaled.
    glm::vec3 point(nextPoint.x, nextPoint.y * transform().localScale().y, nextPoint.z);
    // The fence turns its other point by its first turned axis only.
    const glm::vec3 angles = transform().eulerAngles();
    if (angles.x != 0) {
        point = Tools::RotateRound(point, glm::vec3(0.0f), glm::vec3(1, 0, 0), angles.x);
    } else if (angles.y != 0) {
        point = Tools::RotateRound(point, glm::vec3(0.0f), glm::vec3(0, 1, 0), angles.y);
    } else {
        point = Tools::RotateRound(point, glm::vec3(0.0f), glm::vec3(0, 0, 1), angles.z);
    }
    nodePositions[1] = origin + point;
}

void Fence::Execute(IOperableObject& operableObject, int selectNodeIndex) {
    ListOperation(operableObject);
    int target = 0;
    if (selectNodeIndex < 0) {
        // A negative index toggles between the two nodes.
        target = curNodeIndex == 0 ? 1 : 0;
    } else {
        if (selectNodeIndex > 1) {
            engine::Log::Error("Fence [{0}] has no node {1}", gameObject().name(), selectNodeIndex);
            return;
        }
        if (selectNodeIndex == curNodeIndex) return;
        target = selectNodeIndex;
    }
    operateState = OperateState::None;
    curNodeIndex = target;
    tempMoveDur = 0;
    const glm::vec3 to = nodePositions[static_cast<std::size_t>(target)];
    const glm::vec3 from = transform().position();
    const float distance = glm::distance(from, to);
    const float duration = moveSpeed > 0 ? distance / moveSpeed : 0;
    // Dividing by the duration gives a velocity as long as moveSpeed: a distance of 6 at speed 2
    // takes 3 s. A zero duration passes a zero velocity instead of dividing by it, and StartRun
    // ends that run at once.
    StartRun(duration, duration > 0 ? (to - from) / duration : glm::vec3(0.0f));
}
