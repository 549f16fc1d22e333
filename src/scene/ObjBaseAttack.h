#pragma once
// Spawned objects that deal hits of their own. An area attack hurts the enemy units it sweeps over, each up to
// a number of times with a pause between hits; an explosion fires by time, when an enemy comes near, or on
// contact, bursts and hits every enemy unit in its sphere once per explosion. Both take their hit from a motion
// record and resolve it through the damage calculation, the victim's reaction and the owner's feedback.
#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/UseAssetsData.h"
#include "engine/assets/template.h"
#include "engine/core/ordered_map.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "scene/MyObj.h"

namespace engine {
class Collider;
}

class MyControllerMono;
class ObjBaseMove;

class ObjBaseAttack : public engine::ComponentBase<ObjBaseAttack, MyObj> {
public:
    static constexpr int kMostColliders = 16;

    // ---- Settings of the template
    Shape shape = Shape::Sphere;
    engine::Handle<engine::Object> startPosition;
    engine::Handle<engine::Object> endPosition;
    float radius = 0.5f;
    std::string effectTemplateName;
    BOOST_DESCRIBE_CLASS(ObjBaseAttack, (), (shape, startPosition, endPosition, radius, effectTemplateName), (), ())

    void Awake() override;
    void Update() override;

    void ObjStart(int objInstanceID, ColliderType colliderType, ObjMoveVelocitys objMoveVelocitys,
                  float tempForwardX) override;
    void StartMove(int objInstanceID, ColliderType colliderType);
    void TryAttack();
    int GetHitCollider(std::array<engine::Collider*, kMostColliders>& found) const;
    void TriggerAttack(int objId, int hitCount, MyControllerMono& victimer);
    void AddHitCount(int objId, int hitCount);
    int FindHitCount(int objId) const;
    float FindHitTime(int objId) const;

    // The sphere's radius at the object's size.
    float ScaledRadius() const;

private:
    float duration = 0.0f;
    int parentObjId = 0;
    int parentLayer = 0;
    int targetMask = 0;
    std::vector<UseData> targetUseDatas;
    engine::OrderedMap<int, int> damageCountDict;
    engine::OrderedMap<int, float> damageTimeDict;
    std::array<engine::Collider*, kMostColliders> overlapColliders{};
    engine::Handle<ObjBaseMove> objBaseMove;
};

class ObjExplosion : public engine::ComponentBase<ObjExplosion> {
public:
    static constexpr int kMostColliders = 16;
    // The first timed explosion comes this long after arming.
    static constexpr float kFirstTiming = 1.0f;

    enum class Rule : std::int32_t { Timing = 0, RayCheck = 1, Collider = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(Rule, Timing, RayCheck, Collider)

    // ---- Settings of the template
    engine::Handle<engine::Object> warnRing;
    Rule explosionRule = Rule::Timing;
    float explosionTiming = 1.0f;
    float checkRadius = 1.0f;
    float checkDelay = 0.0f;
    int moveVelocityId = 0;
    engine::TemplateRef explosionTemplate;
    float explosionEndTime = 1.0f;
    glm::vec3 scale{1.0f};
    glm::vec3 roat{0.0f};
    std::string effectTemplateName;
    BOOST_DESCRIBE_CLASS(ObjExplosion, (),
                         (warnRing, explosionRule, explosionTiming, checkRadius, checkDelay, moveVelocityId,
                          explosionTemplate, explosionEndTime, scale, roat, effectTemplateName),
                         (), ())

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override { ColliderCheck(other); }
    void OnTriggerStay(engine::Collider& other) override { ColliderCheck(other); }

    // Arms the explosion for an owner; its hits apply the skill instance `dataId`.
    void FindVelocitySets(int objInstanceID, int dataId);
    void Explosion();
    void Spawn();
    int GetHitCollider(std::array<engine::Collider*, kMostColliders>& found) const;
    bool CheckLegal(const engine::Collider* other) const;
    void ColliderCheck(engine::Collider& other);
    void TriggerAttack(engine::Collider& other);

    int explosions() const { return explosionCount; }
    const HitSetting& hit() const { return hitSetting; }

private:
    float BlastRadius() const { return checkRadius * transScale; }

    std::vector<UseData> targetUseDatas;
    float liveTime = 0.0f;
    int explosionCount = 0;
    // Game times; 0 means none.
    double preExplosionTime = 0.0;
    double lastExplosionTime = 0.0;
    int parentObjId = 0;
    int parentLayer = 0;
    int targetMask = 0;
    HitSetting hitSetting;
    engine::OrderedMap<int, int> objIdCountDict;
    float transScale = 1.0f;
};
