#pragma once
// Camera boxes of a real-time level: each trigger box records on the hero which box its camera point stays in,
// handing the record over where boxes overlap, for a camera that follows the hero box by box.
#include <cstdint>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/core/ordered_map.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

class NewCharacterController;
namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

// Where the hero's camera point stands among the camera boxes.
class PositionManager : public engine::ComponentBase<PositionManager> {
public:
    enum class ColliderState : std::int32_t { Enter = 0, Exit = 1, IncompleteExit = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(ColliderState, Enter, Exit, IncompleteExit)

    engine::Handle<NewCharacterController> characterController;
    // The instance id of the box collider the camera point is in.
    int stayBoxColliderId = 0;
    ColliderState colliderState = ColliderState::Enter;

    BOOST_DESCRIBE_CLASS(PositionManager, (), (characterController, stayBoxColliderId, colliderState), (), ())
};

class CamCollider3D : public engine::ComponentBase<CamCollider3D> {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    // The position record of the collider's object, looked up once per object.
    PositionManager* GetPositionManager(engine::Collider& other);

    // Kept for authoring; nothing reads it.
    engine::Handle<engine::Collider> polygonCollider2D;
    engine::Handle<engine::BoxCollider> boxCollider;
    int boxColliderId = 0;
    engine::OrderedMap<int, engine::Handle<PositionManager>> tempPmDict;

    BOOST_DESCRIBE_CLASS(CamCollider3D, (), (polygonCollider2D), (), ())

private:
    // The hero's camera point on the player layer; null for any other collider.
    PositionManager* CameraPoint(engine::Collider& other);
};
