#pragma once
// The hazards of real-time levels: a trap hurts a hero or enemy whose hurt collider touches its weapon collider
// while it is active, within a per-victim hit limit and cool-down. Animated, rotating and spike traps differ in
// how they move; switches start and stop them like any operated prop.
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "data/ActionWeaponData.h"
#include "data/UseAssetsData.h"
#include "engine/core/ordered_map.h"
#include "engine/motion/animation.h"
#include "engine/motion/clip.h"
#include "scene/BaseOperation.h"

struct ObjMoveVelocityData;
class CollisionManager;
namespace engine {
class Animation;
class CapsuleCollider;
class Collider;
class Object;
}  // namespace engine

class BaseTrap : public BeOperatedProp {
public:
    // Steps run at most this often; a float, as the frame time it is compared with.
    static constexpr float kStepTime = 0.016666668f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    void Init();
    void CheckCollider(engine::Collider& other);
    int FindHitCount(int unitObjId) const;
    float FindHitTime(int unitObjId) const;
    void AddHitCount(int unitObjId, int count);
    void CleanHitData();
    void ShowTargetEffects(CollisionManager* collisionManager, const engine::CapsuleCollider* capsule);
    // Reloads the hit setting and the steps from the velocity data.
    void LoadHitSetting();

    std::shared_ptr<const UsedAssetsData> usedAssetsData;
    std::shared_ptr<const ObjMoveVelocityData> data;
    int usedDataId = 0;
    std::string effectTemplateName;
    bool autoStep = false;
    glm::vec3 originPoint{0.0f};
    glm::vec3 originAngles{0.0f};
    glm::vec3 originScale{1.0f};
    std::vector<VelocitySet> velocitySets;
    HitSetting hitSetting;
    float updateTime = 0;
    engine::OrderedMap<int, int> damageCountDict;
    engine::OrderedMap<int, float> damageTimeDict;
    std::vector<UseData> targetUseDatas;

    BOOST_DESCRIBE_CLASS(BaseTrap, (BeOperatedProp), (usedAssetsData, usedDataId, effectTemplateName, autoStep), (), ())

protected:
    BaseTrap() = default;
    BaseTrap(const BaseTrap&) = default;
    // Adds the frame time; true when a step is due.
    bool StepDue(float deltaTime);
    // The shared handling of a pending request; true when the trap stopped on it.
    bool SettleRequest(int& allow, float executeTime, bool canStop);
};

class AnimTrap : public engine::ComponentBase<AnimTrap, BaseTrap> {
public:
    void Start() override;
    void Update() override;
    OperateState GetOperateState() const override;
    void Execute(IOperableObject& operableObject, int selectNodeIndex) override;
    void StepAnim();

    std::vector<engine::Handle<engine::Animation>> trapAnims;
    std::vector<std::string> animNames;
    std::vector<float> speeds;
    std::vector<engine::WrapMode> wrapModes;
    float executeTime = 0;
    int allow = -1;

    BOOST_DESCRIBE_CLASS(AnimTrap, (BaseTrap), (trapAnims, animNames, speeds, wrapModes), (), ())
};

class RotateTrap : public engine::ComponentBase<RotateTrap, BaseTrap> {
public:
    void Start() override;
    void Update() override;
    OperateState GetOperateState() const override;
    void Execute(IOperableObject& operableObject, int selectNodeIndex) override;
    // Places the swinging piece so that its top end stays where it was.
    void Move(float angle);

    engine::Handle<engine::Object> top;
    engine::Handle<engine::Object> bottom;
    float speed = 1;
    float acceleration = 0;
    std::vector<float> angels;
    SelectAsix rotaAsix = SelectAsix::Z;
    glm::vec3 rotateAsix{0, 0, 1};
    float objLength = 0;
    float totalAngle = 0;
    int rate = 1;
    float executeTime = 0;
    int allow = -1;
    float maxAngel = 0;
    float minAngel = 0;
    float tempAcceleration = 0;

    BOOST_DESCRIBE_CLASS(RotateTrap, (BaseTrap), (top, bottom, speed, acceleration, angels, rotaAsix), (), ())

private:
    void Turn();
};

class Spines : public engine::ComponentBase<Spines, BaseTrap> {
public:
    void Start() override;
    void Update() override;
    void Execute(IOperableObject& operableObject, int selectNodeIndex) override;
    void StartVelocity();
    void TransVelocityByRota(glm::vec3 angles, glm::vec3 scale);

    VelocitySet tempVelocitySet;
    float tempMoveDur = 0;

    BOOST_DESCRIBE_CLASS(Spines, (BaseTrap), (), (), ())
};
