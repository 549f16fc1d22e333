#pragma once
// Props that switches move: an elevator between the stops found above and below it, and a fence between its
// rest point and one other point. Each run moves the prop's own transform at its speed for the time the
// distance needs, and tells the operations that started it when it ends.
#include <array>
#include <cstdint>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>

#include "data/ActionWeaponData.h"
#include "engine/physics/physics.h"
#include "scene/BaseOperation.h"

namespace engine {
class Transform;
}

enum class ElevatorMoveDir : std::int32_t { Up = 0, Down = 1, Forward = 2, Back = 3 };
BOOST_DESCRIBE_ENUM(ElevatorMoveDir, Up, Down, Forward, Back)

// The run every moving prop shares: a duration and a velocity, stepped each frame.
class MovingProp : public BeOperatedProp {
public:
    void Update() override;

    float moveSpeed = 1;
    float tempMoveDur = 0;
    VelocitySet tempVelocitySet;

    BOOST_DESCRIBE_CLASS(MovingProp, (BeOperatedProp), (moveSpeed), (), ())

protected:
    MovingProp() = default;
    MovingProp(const MovingProp&) = default;
    // Starts a run of `duration` seconds at `velocity`; a run that cannot move settles at once and reports its
    // end, so the switch that asked is free again.
    void StartRun(float duration, glm::vec3 velocity);
    void StepRun(float deltaTime);
};

class Elevator : public engine::ComponentBase<Elevator, MovingProp> {
public:
    static constexpr int kHitBufferSize = 16;
    static constexpr float kSearchLength = 1000;

    void Start() override;
    void Execute(IOperableObject& operableObject, int selectNodeIndex) override;
    // Adds the "PassWay" markers in sight along `direction`, stopping at the first object on another layer.
    void GetMoveNodes(std::vector<engine::Transform*>& list, glm::vec3 direction);

    ElevatorMoveDir dir = ElevatorMoveDir::Up;
    std::uint32_t mask = 0;
    std::vector<engine::Handle<engine::Object>> nodes;
    std::vector<glm::vec3> nodePositions;
    int initNodeIndex = 0;
    int rate = 0;

    BOOST_DESCRIBE_CLASS(Elevator, (MovingProp), (dir, mask, nodes), (), ())

private:
    float AxisOf(glm::vec3 position) const;
    glm::vec3 AxisVector() const;
};

class Fence : public engine::ComponentBase<Fence, MovingProp> {
public:
    void Start() override;
    void Execute(IOperableObject& operableObject, int selectNodeIndex) override;

    glm::vec3 nextPoint{0.0f};
    std::array<glm::vec3, 2> nodePositions{};

    BOOST_DESCRIBE_CLASS(Fence, (MovingProp), (nextPoint), (), ())
};
