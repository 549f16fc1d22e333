#pragma once
// A character's animation wrapper. It wraps the animator for the state machines and the animator-state
// callbacks (forced cross-fades, stun, death, hit stops, the parry window of a faster clip, the delayed return to
// rest), and it hears the events that a card's or attack's clip calls by name: AttackStart opens the action,
// TriggerBest and TriggerSkill run its effect, TriggerAttack strikes with the weapons, AttackStop closes a hit part
// and AttackEnd closes the action and settles the played card.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/AssetEnums.h"
#include "engine/motion/animator.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

class AttackAnimEvent;
class AttackData;
class BaseSkill;
class BaseWeaponTrigger;
class CollisionManager;
class MyControllerMono;

class Controller : public engine::ComponentBase<Controller>, public engine::AnimationEventReceiver {
public:
    // The divisor of the narrowing of a parry window when the animator runs faster than 1.
    static constexpr float ParryTimeScale = 3.0f;

    void Awake() override;
    // A hit stop cut short (the object switched off) gives its saved speed back.
    void OnDisable() override;
    // The clips' events, by the method names they call.
    void OnAnimationEvent(std::string_view function, const engine::AnimationEvent& event) override;

    // ---- Animation events; each takes the id of an attack-animation event row
    void AttackStart(int animEventId);
    void TriggerBest(int animEventId);
    void TriggerSkill(int animEventId);
    void TriggerSkillFromAnim(int animEventId);
    void TriggerAttack(int animEventId);
    void AttackStop(int animEventId);
    void AttackEnd(int animEventId);

    // ---- Wrapper operations
    // Settles a running transition on the layer, then asks for the cross-fade. The duration is a fraction of the
    // current state's length; the start point a fraction of the target's (the default: the animator's own).
    void ForceCrossFade(std::string_view name, float transitionDuration, int layer,
                        float normalizedTime = engine::kDefaultStartTime);
    void SwitchState(const std::string& animName, int layer);
    virtual void SetStun(int layer);
    void ToDie(int layer);
    bool HasState(std::string_view name) const;
    bool IsInStun() const;
    static bool IsNormalAttack(const engine::AnimatorStateInfo& information);
    // The parry window narrowed for an animator faster than 1: (start, end).
    std::pair<float, float> ReComputeParryTimes(float parryStart, float parryEnd) const;
    void AnimToIdle(float time, CharacterState state, std::string animName, int layerIndex, bool allowDirectTo);
    // Waits `time` seconds of game time, then returns the unit to rest if the clip still plays on the layer.
    engine::Routine TryAnimToIdle(float time, CharacterState state, std::string animName, int layerIndex,
                                  bool allowDirectTo);
    // Slows the animator for a moment; false while one runs already.
    bool AttackHitStop();
    // Stops every routine of the wrapper (pending returns to rest and hit stops); a hit stop cut short gives its
    // saved speed back, so that later hit stops can start. The sheath and hit states call this.
    void StopAllRoutinesAndRestore();

    // The animator on the same object, found on first use.
    engine::Animator* GetAnimator() const { return FindAnimator(); }

    int hitCount = 0;
    engine::Handle<MyControllerMono> myController;
    engine::Handle<CollisionManager> collisionManager;
    float pauseSpeed = 0.1f;
    float pauseTime = 0.2f;
    float tempSpeed = 0;
    mutable engine::Handle<engine::Animator> animator;

    BOOST_DESCRIBE_CLASS(Controller, (), (myController, collisionManager, pauseSpeed, pauseTime), (), ())

protected:
    engine::Animator* FindAnimator() const;

private:
    std::shared_ptr<AttackAnimEvent> GetAttackAnimEvent(int animEventId) const;
    // The event's weapon triggers; counts one more opened window when there are any.
    std::vector<BaseWeaponTrigger*> GetBaseWeaponTrigger(const AttackAnimEvent& event);
    void TriggerAttack(const std::vector<BaseWeaponTrigger*>& weapons, const AttackAnimEvent* event);
    void TriggerMoveSkill(const std::shared_ptr<BaseSkill>& skill, const std::vector<AttackData>& attackDatas);
    void HandOutExtraHits(const AttackAnimEvent& event, const std::shared_ptr<BaseSkill>& skill);
    void RefreshHandView(int unitObjId);
    engine::Routine ReductionSpped();
};

// The wrapper of non-player characters; nothing in the game calls these, the scenes do.
class NpcController : public engine::ComponentBase<NpcController, Controller> {
public:
    void Idle(bool natural);
    void Run(bool natural);
    void SetTrigger(const std::string& trigger, bool natural);

    BOOST_DESCRIBE_CLASS(NpcController, (Controller), (), (), ())
};
