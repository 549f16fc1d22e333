#pragma once
// Spawned effects that move. A mover flies through the timed velocity steps of a motion record, mirrored with its
// owner's facing, follows ground slopes, spins, and stays, bursts, rebounds or stops dealing hits when it meets
// a wall or the ground. An emitter spawns a series of children over time, each with its own place, turn, life
// and straight-line velocity. A borrowed weapon carries one of the owner's hit triggers along with the object,
// and a homing missile steers towards a target and bursts on arrival or contact.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/template.h"
#include "engine/render/renderers.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "scene/MyObj.h"

class BaseTrigger;
class ObjBaseAttack;
class ObjExplosion;
class ObjWeaponMove;

class ObjBaseMove : public engine::ComponentBase<ObjBaseMove, MyObj> {
public:
    static constexpr float kProbeHeight = 1.0f;
    static constexpr float kWallProbeHeight = 0.5f;
    static constexpr float kLongWallProbe = 10.0f;
    static constexpr float kSteepDegrees = 50.0f;
    static constexpr float kReboundStep = 0.3f;
    static constexpr float kBurstSeconds = 0.5f;
    static constexpr float kBurstOnlyReturn = 0.2f;
    static constexpr float kStayByEnemyRay = 100.0f;

    // ---- Settings of the template
    StopType collision = StopType::Stay;
    bool horizontal = false;
    glm::vec3 rotaOffset{0.0f};
    glm::vec3 reboundAngles{0.0f};
    RotaTarget rotaTaret = RotaTarget::None;
    glm::vec3 rotateVector{0.0f};
    engine::TemplateRef explosiveTemplate;
    BOOST_DESCRIBE_CLASS(ObjBaseMove, (),
                         (collision, horizontal, rotaOffset, reboundAngles, rotaTaret, rotateVector, explosiveTemplate),
                         (), ())

    void Awake() override;
    void Update() override { MoveAndRota(); }
    void OnDisable() override;

    void ObjStart(int objInstanceID, ColliderType colliderType, ObjMoveVelocitys objMoveVelocitys,
                  float tempForwardX) override;
    void StartMove(int objInstanceID, ColliderType colliderType);
    void StartVelocity();
    void MoveAndRota();
    // The burst of an explosive stop; it acts once per start, however often it is asked.
    void HandleExplosive();
    // An area attack on the same object reports each victim it hits.
    void SetCollision(glm::vec3 enemyPosition);
    bool IsExplosive() const { return collision == StopType::Explosive && isCollision; }

    bool stopped() const { return isCollision; }
    float facing() const { return forwardX; }

private:
    bool StayByEnemyOfX();
    void Travel(float deltaTime);
    void FollowSlope(glm::vec2 point);
    bool FindWall(glm::vec2 point, glm::vec3& wallPoint) const;
    void Stop(glm::vec3 point, bool fromWall);
    void Spin(float deltaTime);

    glm::vec3 originPoint{0.0f};
    glm::vec3 originAngles{0.0f};
    VelocitySet tempVelocitySet;
    std::deque<VelocitySet> velocitySets;
    bool isCollision = false;
    float moveDur = 0.0f;
    float moveTime = 0.0f;
    int parentObjId = 0;
    int parentLayer = 0;
    int targetMask = 0;
    float forwardX = 0.0f;
    bool isStableOnGround = false;
    int lastGroundId = 0;
    glm::vec2 lastPoint{0.0f};
    float radius = 0.0f;
    bool isRebounded = false;
    bool exploded = false;
    engine::Handle<ObjExplosion> objExplosion;
    engine::Handle<ObjWeaponMove> objWeaponMove;
    engine::Handle<ObjBaseAttack> objBaseAttack;
};

// A warning marker shown before each child of an emitter.
struct SpawnTriggerInfo {
    engine::TemplateRef triggerTemplate;
    glm::vec3 triggerScale{1.0f};
    float triggerEndTime = 0.0f;
};
BOOST_DESCRIBE_STRUCT(SpawnTriggerInfo, (), (triggerTemplate, triggerScale, triggerEndTime))

class ObjSpawn : public engine::ComponentBase<ObjSpawn, MyObj> {
public:
    enum class MotionFactor : std::int32_t { Speed = 0, Time = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(MotionFactor, Speed, Time)

    // ---- Settings of the template; arrays are read per child like the effect records
    MotionFactor mf = MotionFactor::Speed;
    bool isFollow = false;
    int spawnCount = 0;
    std::vector<engine::TemplateRef> templates;
    std::vector<glm::vec3> scales;
    std::vector<glm::vec3> offsets;
    std::vector<glm::vec3> rotas;
    std::vector<glm::vec3> childRotas;
    std::vector<glm::vec3> childFollowRotas;
    std::vector<float> endTimes;
    std::vector<float> intervals;
    std::vector<float> speeds;
    SpawnTriggerInfo triggerInfo;
    BOOST_DESCRIBE_CLASS(ObjSpawn, (),
                         (mf, isFollow, spawnCount, templates, scales, offsets, rotas, childRotas, childFollowRotas,
                          endTimes, intervals, speeds, triggerInfo),
                         (), ())

    void Update() override;
    void OnDisable() override;

    void ObjStart(int objInstanceID, ColliderType colliderType, ObjMoveVelocitys objData, float tempForwardX) override;
    void Spawn();
    // One step of the child's velocity for its life; none when it would not move.
    std::optional<std::vector<VelocitySet>> GetVelocitySets(glm::vec3 roat, float dur, float speed) const;
    glm::vec3 GetVelocityBySpeed(glm::vec3 roat, float speed) const;
    glm::vec3 GetVelocityByTime(glm::vec3 roat, float speed) const;

    int spawned() const { return spawnIndex; }
    bool mirrored() const { return tempIsFollow; }

private:
    void SpawnMarker();
    void SpawnChild(int index);
    // The velocity's angle: z alone, turned into [0, 360] when mirrored.
    float VelocityAngle(glm::vec3 roat) const;

    int objInstanceID = 0;
    bool tempIsFollow = false;
    float tempForwardX = 1.0f;
    int tempSpawnCount = 0;
    bool allowSpawn = false;
    float aliveTime = 0.0f;
    int spawnIndex = 0;
    int lastTriggerIndex = 0;
};

class ObjWeaponMove : public engine::ComponentBase<ObjWeaponMove> {
public:
    glm::vec3 scale{0.0f};
    glm::vec3 rota{0.0f};
    MyObj::RotaTarget rotaTaret = MyObj::RotaTarget::None;
    glm::vec3 rotateVector{0.0f};
    BOOST_DESCRIBE_CLASS(ObjWeaponMove, (), (scale, rota, rotaTaret, rotateVector), (), ())

    void ObjStart(int objInstanceID, ColliderType colliderType);
    void Update() override;
    void OnDisable() override;

    BaseTrigger* borrowed() const { return weaponTrigger.get(); }

private:
    engine::Handle<BaseTrigger> weaponTrigger;
};

class ObjMissile : public engine::ComponentBase<ObjMissile> {
public:
    static constexpr float kArrivalDistance = 0.5f;
    static constexpr float kNearlyThere = 1e-5f;
    static constexpr float kLeastTurnTime = 0.001f;
    static constexpr float kRemainsSeconds = 3.0f;

    float MaximumRotationSpeed = 120.0f;
    float AcceleratedVeocity = 12.8f;
    float MaximumVelocity = 30.0f;
    float MaximumLifeTime = 8.0f;
    float AccelerationPeriod = 0.5f;
    std::vector<engine::TemplateRef> ExplosionTemplates;
    engine::Handle<engine::Object> MissileRenderer;
    std::vector<engine::Handle<engine::ParticleEmitter>> MissileEffects;
    engine::Handle<engine::Object> Target;
    float CurrentVelocity = 0.0f;
    BOOST_DESCRIBE_CLASS(ObjMissile, (),
                         (MaximumRotationSpeed, AcceleratedVeocity, MaximumVelocity, MaximumLifeTime,
                          AccelerationPeriod, ExplosionTemplates, MissileRenderer, MissileEffects, Target,
                          CurrentVelocity),
                         (), ())

    void Update() override;
    void OnTriggerEnter(engine::Collider&) override { Explode(); }
    void Explode();

    bool exploded() const { return exploded_; }

private:
    glm::vec3 WantedDirection() const;
    engine::Routine RemoveLater();

    float lifeTime = 0.0f;
    bool exploded_ = false;
};
