/*
 * Holds the settings that a preview scene fills in and the button methods that act on them. Each
 * method reads the fields when it is called, so an edited field counts from the next press. Two
 * things carry over between presses: the action name, which NextAction rewrites, and the position
 * recorded by Start.
 */
#pragma once
// A developer panel for a preview scene: plays an enemy action or a hero attack on demand, steps through an
// enemy's actions, previews a hit reaction and a projectile, and runs a few maths and ray checks into the log.
#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "data/AssetEnums.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

class BaseAI;
class MyObj;
class NewCharacterController;
namespace engine {
class BoxCollider;
class Object;
}  // namespace engine

class ShowAction : public engine::ComponentBase<ShowAction> {
public:
    struct ShowActionData {
        // Declared as a plain component and narrowed by AI(); one that is not a BaseAI counts as
        // unset.
        engine::Handle<engine::Component> baseAI;
        engine::Handle<NewCharacterController> player;
        // Also turns FlyHit round, making the hero the unit that is hit.
        bool showPlayer = false;
        bool faceToPlayer = false;
        std::string actName;
        float speedRate = 1;
        BOOST_DESCRIBE_CLASS(ShowActionData, (), (baseAI, player, showPlayer, faceToPlayer, actName, speedRate), (), ())
    };
    struct FireData {
        // Must be a MyObj. It serves as the template: Fire launches a pooled copy of it.
        engine::Handle<engine::Component> fireBall;
        int moveVelocityId = 0;
        // Replaces the copy's local scale and does not multiply it.
        glm::vec3 scale{1.0f};
        BOOST_DESCRIBE_CLASS(FireData, (), (fireBall, moveVelocityId, scale), (), ())
    };
    struct RayData {
        glm::vec3 origin{0.0f};
        glm::vec3 dir{1, 0, 0};
        std::uint32_t mask = 0xffffffffu;
        BOOST_DESCRIBE_CLASS(RayData, (), (origin, dir, mask), (), ())
    };
    static constexpr float kFireReturnSeconds = 5;

    void Start() override;

    void ShowAactionAnim();
    void NextAction();
    void SetTimeScale();
    void RestPosition();
    void FlyHit();
    void Fire();
    void TestMathf();
    void TestMathf2();
    void TestRay();
    static glm::vec3 RotateRound(glm::vec3 position, glm::vec3 center, glm::vec3 axis, float angle);

    ShowActionData showActionData;
    float timeScale = 0.1f;
    HitType hitType = HitType::Tap;
    FireData fireData;
    engine::Handle<engine::Object> boxCollider;
    glm::vec3 point{0.0f};
    glm::vec3 rota{0.0f};
    float roatAngle = 0;
    int attr = 0;
    RayData rayData;
    // Left out of the described fields below, since Start writes it at run time.
    glm::vec3 originPosition{0.0f};

    BOOST_DESCRIBE_CLASS(ShowAction, (),
                         (showActionData, timeScale, hitType, fireData, boxCollider, point, rota, roatAngle, attr,
                          rayData),
                         (), ())

private:
    BaseAI* AI() const;
};
