#pragma once
// A figure on a small battle's stage: a unit's scene object that plays along with the animator the way the
// controllers do (a transition cross-fades to its animation, a return to rest cross-fades to "Idle"), with its
// animation wrapper, collider registry and an animator whose states carry the game's state callbacks. The unit
// writes down what the wrapper and the states ask of it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/anim/CharacterStates.h"
#include "actors/anim/CollisionManager.h"
#include "actors/anim/Controller.h"
#include "engine/core/format.h"
#include "engine/motion/animator.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/world.h"
#include "support/SmallBattle.h"

namespace anim_scene {

constexpr int kCardEvent = 1;
constexpr int kCardAnim = 1;
constexpr int kCardSkill = 500;
// The card clip: two hits (a best point, then a skill trigger) and the end of the action before the return to rest
// at 0.85. Its animation has three events; the clip passes the first.
constexpr float kCardLength = 2.0f;
constexpr float kHitLength = 1.0f;
constexpr float kDieLength = 1.0f;

class StubUnit : public engine::ComponentBase<StubUnit, MyControllerMono> {
public:
    std::string GetObjName() const override { return gameObject().name(); }
    BaseAI* GetBaseAI() override { return nullptr; }
    Controller* GetController() override { return GetComponent<Controller>(); }
    engine::CharacterMotor* GetMotor() const override { return nullptr; }
    bool IsBlock(glm::vec3) override { return false; }
    void ToIdleState(CharacterState tempState, bool) override {
        Write(engine::Format("ToIdleState {0}", tempState));
        if (CurrentCharacterState == tempState) GetController()->ForceCrossFade("Idle", 0, 0);
    }
    void SwitchActionToSheath() override {}
    void ToState(CharacterState newState, bool) override {
        Write(engine::Format("ToState {0}", newState));
        CurrentCharacterState = newState;
    }
    void TransitionToState(CharacterState newState, const std::string& trigger, bool) override {
        CurrentCharacterState = newState;
        if (!trigger.empty()) GetController()->ForceCrossFade(trigger, 0, 0, 0);
    }
    void SetHitType(HitType hitType) override { CurrentHitType = hitType; }
    void SetTempVelocity(const std::string&, int, int, MyControllerMono*) override {}
    void StartVelocity(const std::vector<VelocitySet>&, MyControllerMono*, MyControllerMono*) override {}
    void ClearVelocityByState(CharacterState) override {}
    // One step a name, pushing along x by the rate and lifting by the y rate.
    std::vector<VelocitySet> FindVelocityDataByHitAnim(const std::string& animName, float xRate, float yRate) override {
        Write("steps " + animName);
        return {{1.0f, glm::vec3(3.0f * xRate, yRate - 1.0f, 0.0f)}};
    }
    void ActionDone(const std::string& itemUuid, int) override { Write("ActionDone " + itemUuid); }
    void OnAttack(const HitInfo&) override {}
    void OnHit(const HitInfo&) override {}
    void OnTrapHit(const TrapHitInfo&) override {}
    float GetHitTime(const std::string&) override { return 0; }
    std::shared_ptr<BaseSkill> FindBaseSkillBySkillId(int) override { return nullptr; }
    int FindNativeSkillUniqueIdByAnimName(const std::string&, std::string& itemUuid) override {
        itemUuid.clear();
        return 0;
    }
    bool UseItemSkill(int animEventId, std::shared_ptr<BaseSkill>, const std::string& itemUuid,
                      std::vector<AttackData>&) override {
        Write(engine::Format("UseItemSkill {0} {1}", animEventId, itemUuid));
        if (onSkill) onSkill(*this);
        return false;
    }

    void Write(std::string line) {
        if (journal) journal->push_back(std::move(line));
    }

    std::vector<std::string>* journal = nullptr;
    std::function<void(StubUnit&)> onSkill;
};

inline engine::ClipPtr CardClip() {
    auto clip = std::make_shared<engine::AnimationClip>("card", kCardLength, engine::WrapMode::Once);
    clip->AddEvent({0.1f, "AttackStart", kCardEvent, 0.0f, {}});
    clip->AddEvent({0.8f, "TriggerBest", kCardEvent, 0.0f, {}});
    clip->AddEvent({1.2f, "TriggerSkill", kCardEvent, 0.0f, {}});
    clip->AddEvent({1.5f, "AttackEnd", kCardEvent, 0.0f, {}});
    return clip;
}

template <class State>
std::shared_ptr<State> Behaviour(std::string animName = {}) {
    auto behaviour = std::make_shared<State>();
    if constexpr (std::is_base_of_v<BaseAttackState, State>) behaviour->animName = std::move(animName);
    return behaviour;
}

inline engine::AnimatorStateDesc State(std::string name, float length, engine::WrapMode wrap,
                                       std::shared_ptr<const engine::StateBehaviour> behaviour = nullptr) {
    engine::AnimatorStateDesc state;
    state.clip = std::make_shared<engine::AnimationClip>(name, length, wrap);
    state.name = std::move(name);
    if (behaviour) state.behaviours.push_back(std::move(behaviour));
    return state;
}

// The states a card battle needs of a figure.
inline engine::ControllerPtr FigureController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({"Attack", engine::ParameterType::Int});
    engine::AnimatorLayerDesc base;
    base.name = "Base";
    base.defaultState = "Idle";
    base.states.push_back(State("Idle", 1.0f, engine::WrapMode::Loop, Behaviour<IdleState>()));
    auto card = State("Slash", kCardLength, engine::WrapMode::Once, Behaviour<UsedItemState>("Slash"));
    card.clip = CardClip();
    base.states.push_back(card);
    base.states.push_back(State("Die", kDieLength, engine::WrapMode::Once, Behaviour<DieState>()));
    auto tapped = Behaviour<HitState>("Tap Front");
    base.states.push_back(State("Tap Front", kHitLength, engine::WrapMode::Once, tapped));
    base.states.push_back(State("Sheath", kHitLength, engine::WrapMode::Once, Behaviour<SheathState>("Sheath")));
    controller->layers.push_back(base);
    return controller;
}

inline GoableData Tables(int actionMaxHit) {
    GoableData tables = small_battle::TinyTables();
    for (int id : {kCardEvent, kCardEvent + 1, kCardEvent + 2}) {
        DataAttackAnimEvent event;
        event.Id = id;
        event.AnimId = kCardAnim;
        event.AnimName = "Slash";
        event.ActionMaxHit = actionMaxHit;
        event.MaxHit = 1;
        tables.attackAnimEventList.push_back(event);
    }
    DataDamgeSkill hit;
    hit.Id = 1;
    hit.SkillId = kCardSkill;
    hit.Level = 1;
    hit.DmgTypes = {AttrConstan::DmgPure};
    hit.DmgValues = {5};
    tables.damgeSkillList.push_back(hit);
    return tables;
}

class AnimScene : public small_battle::SmallBattle {
public:
    explicit AnimScene(GameType gameType = GameType::T_Card, int actionMaxHit = 2)
        : SmallBattle(gameType, Tables(actionMaxHit)) {
        world.CreateObject("Managers").AddComponent<PublicDataManager>();
        skill = data.GetBaseSkillBySkillId(kCardSkill, 1, true);
    }

    // A figure at the position, facing +x, registered under its unit object id.
    StubUnit& Figure(std::string name, glm::vec3 position = glm::vec3(0.0f)) {
        engine::Object& object = world.CreateObject(std::move(name));
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
        auto& unit = object.AddComponent<StubUnit>();
        unit.journal = &journal;
        auto& registry = object.AddComponent<CollisionManager>();
        registry.SetUnitObjId(unit.instanceID);
        auto& wrapper = object.AddComponent<Controller>();
        wrapper.myController = &unit;
        wrapper.collisionManager = &registry;
        unit.collisionManager = &registry;
        object.AddComponent<engine::Animator>(controller);
        PublicDataManager::AddController(unit);
        world.Tick(kFrame);
        return unit;
    }

    // The unit plays its card as the scene object does: state UseItem, the card filed under its animation,
    // the animation requested.
    void PlayCard(StubUnit& unit, const std::string& itemUuid) {
        unit.CurrentCharacterState = CharacterState::UseItem;
        unit.useableItemInfoDict.insert_or_assign("Slash", BaseUsableItemInfo{itemUuid, 7, skill->uniqueId});
        unit.GetController()->ForceCrossFade("Slash", 0, 0, 0);
    }

    // Game seconds of frames of `frame` real seconds each.
    void Run(float gameSeconds, float frame = kFrame) {
        const float until = engine::Time::time() + gameSeconds;
        while (engine::Time::time() < until)
            world.Tick(frame);
    }

    static constexpr float kFrame = 1.0f / 60.0f;

    engine::World world;
    engine::ControllerPtr controller = FigureController();
    std::shared_ptr<BaseSkill> skill;
    std::vector<std::string> journal;
};

}  // namespace anim_scene
