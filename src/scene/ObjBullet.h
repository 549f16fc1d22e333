#pragma once
// The ranged shot of the card battle: an arrow, bolt or orb that flies from its attacker to its victim (or a
// target cell) along an arc and applies the skill when it lands. At launch it asks the grid whether other units
// stand between the two; on arrival it resolves the damage for each target from the launch record, passes buffs
// and the special effect on the last allowed hit, plays the reaction and the hit effects and fires the damage
// events to the attacker's buffs.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/AttackData.h"
#include "engine/assets/template.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"

class BaseSkill;
class BaseUnit;
class Card;
class MyAudioSource;
class MyControllerMono;

class ObjBullet : public engine::ComponentBase<ObjBullet> {
public:
    static constexpr float kLongFlight = 10.0f;       // flights longer than this take as long as one this long
    static constexpr float kLeastDeSpawnTime = 0.1f;  // seconds between arrival and return, at least
    static constexpr float kExplosionSeconds = 5.0f;  // life of an impact burst
    static constexpr int kVortexSkillId = 316;
    static constexpr int kVortexBuffId = 250;

    // ---- Settings of the template
    engine::Handle<engine::Object> ps;  // active only while the shot flies; may be absent
    std::vector<engine::TemplateRef> explosionTemplates;
    float rotateX = 45.0f;
    float speed = 10.0f;
    float height = 10.0f;
    float deSpawnTime = 0.1f;
    BOOST_DESCRIBE_CLASS(ObjBullet, (), (ps, explosionTemplates, rotateX, speed, height, deSpawnTime), (), ())

    void Awake() override;
    void Update() override;
    // A shot taken back in flight lands nowhere.
    void OnDisable() override { _isFiring = false; }

    // Launches the shot from `start` to `stop`. The record and the skill are the shot's own from here on.
    void Fire(glm::vec3 start, glm::vec3 stop, int animEventId, std::shared_ptr<BaseSkill> skill, AttackData attackData,
              std::string hitName);
    // The heading from start to stop in degrees, from +z towards +x, in (-180, 180].
    static float GetAngleToStop(glm::vec3 startPos, glm::vec3 stopPos);
    // Whether another unit or an obstacle stands on the grid line between attacker and victim.
    static bool IsHasObstacle(const Card* card, const MyControllerMono* attacker, const MyControllerMono* victimer);
    void SetNextStep();
    bool IsArrived() const { return _totalDistance <= _curDistance; }
    void UpdateArrow();

    bool isFiring() const { return _isFiring; }
    const AttackData& GetAttackData() const { return attackData; }

private:
    void Arrive();
    // Back to the pool after the landing, and not before a clip that plays on the shot has ended.
    void ScheduleReturn();
    std::vector<std::shared_ptr<BaseUnit>> ChooseTargets(const std::shared_ptr<BaseUnit>& attacker);
    // The hits of the animation event that fired the shot; 0 lets every hit count as the last.
    int HitLimit() const;
    void HitTarget(const std::shared_ptr<BaseUnit>& attacker, const engine::Handle<MyControllerMono>& attackerMono,
                   const std::shared_ptr<BaseUnit>& target, const AttackData& launch);
    // Buffs, the special effect and the end-of-damage event, on the animation's last allowed hit.
    void PassLastHit(const std::shared_ptr<BaseUnit>& attacker, const std::shared_ptr<BaseUnit>& target,
                     const AttackData& record);
    void ShowImpact(MyControllerMono* striker, MyControllerMono* victim);
    void SpawnExplosions(glm::vec3 at) const;
    glm::vec3 ImpactPoint(const MyControllerMono* target) const;

    // ---- Flight
    glm::vec3 _startPos{0.0f};
    glm::vec3 _stopPos{0.0f};
    glm::vec3 _curPos{0.0f};
    float _angleToStop = 0.0f;
    float _startHeight = 0.0f;
    float _stopHeight = 0.0f;
    bool _isFiring = false;
    float _totalDistance = 0.0f;
    float _curDistance = 0.0f;
    glm::vec3 _curRotation{0.0f};
    float _tempSpeed = 0.0f;

    // ---- The hit
    int animEventId = 0;
    std::shared_ptr<BaseSkill> skill;
    AttackData attackData;
    std::string hitName;
    bool hasObstacle = false;
    engine::Handle<MyAudioSource> audioSource;
};
