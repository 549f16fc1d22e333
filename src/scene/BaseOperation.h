#pragma once
// What the real-time hero can operate and what operations drive: the props that run when a switch executes
// them (elevators, fences, traps) and tell the switch when they are done; pick-ups and characters in reach of
// the hero's trigger; levers and hidden switches with their delay; and the activator that arms switches.
#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "actors/controllers/IOperableBase.h"
#include "data/AssetEnums.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

class NewCharacterController;
class BeOperatedProp;
namespace engine {
class Animation;
class Collider;
class Object;
}  // namespace engine

enum class OperateState : std::int32_t { None = 0, Doing = 1, Always = 2 };
BOOST_DESCRIBE_ENUM(OperateState, None, Doing, Always)

enum class SelectAsix : std::int32_t { X = 0, Y = 1, Z = 2 };
BOOST_DESCRIBE_ENUM(SelectAsix, X, Y, Z)

enum class ActivationState : std::int32_t { Activating = 0, NeedActivation = 1 };
BOOST_DESCRIBE_ENUM(ActivationState, Activating, NeedActivation)

enum class LeversType : std::int32_t { None = 0, Restore = 1, Forever = 2 };
BOOST_DESCRIBE_ENUM(LeversType, None, Restore, Forever)

enum class ShowMode : std::int32_t { None = 0 };
BOOST_DESCRIBE_ENUM(ShowMode, None)

// Something that waits for the props it started.
class IOperableObject {
public:
    virtual ~IOperableObject() = default;
    virtual void ExecuteDone(BeOperatedProp& beOperatedProp) = 0;
};

// A prop that switches run: it performs a run to a node and then tells every operation that executed it.
class BeOperatedProp : public engine::Component {
public:
    virtual OperateState GetOperateState() const { return operateState; }
    // Starts a run towards `selectNodeIndex` (−1 lets the prop choose), for `operableObject`.
    virtual void Execute(IOperableObject& operableObject, int selectNodeIndex) = 0;
    int GetCurNodeIndex() const { return curNodeIndex; }

    OperateState operateState = OperateState::None;
    int curNodeIndex = 0;
    // Handles of the operations that executed this prop, each once, in first-call order.
    std::vector<engine::Handle<engine::Component>> operableObjects;

    BOOST_DESCRIBE_CLASS(BeOperatedProp, (), (operateState, curNodeIndex), (), ())

protected:
    BeOperatedProp() = default;
    BeOperatedProp(const BeOperatedProp& other);
    // Lists the operation once.
    void ListOperation(IOperableObject& operableObject);
    // Tells every listed operation that this prop is done (over a copy: a call may execute the prop again).
    void NotifyDone();
};

// A pick-up or a character that the hero's trigger finds.
class NpcBaseOperation : public engine::Component, public IOperableBase {
public:
    void Operation() override = 0;
    unsigned GetPriority() const override = 0;
    virtual void OnEnter(NewCharacterController& player) = 0;
    virtual void OnExit(NewCharacterController& player) = 0;

protected:
    NpcBaseOperation() = default;
    NpcBaseOperation(const NpcBaseOperation&) = default;
};

class ItemOperation : public engine::ComponentBase<ItemOperation, NpcBaseOperation> {
public:
    void Start() override;
    void OnEnable() override;

    void Operation() override;
    unsigned GetPriority() const override { return operationPriority; }
    void OnEnter(NewCharacterController& player) override;
    void OnExit(NewCharacterController& player) override;
    // A highlight switch for pick-ups; pick-ups show no highlight, so it changes nothing.
    void SetEffect(bool flag);

    bool allowUse = true;
    engine::Handle<engine::Object> myRenderer;
    unsigned operationPriority = 10;

    BOOST_DESCRIBE_CLASS(ItemOperation, (), (allowUse, operationPriority), (), ())
};

class NpcOperation : public engine::ComponentBase<NpcOperation, NpcBaseOperation> {
public:
    // Characters are only listed in the hero's reach; speaking to one has no effect of its own.
    void Operation() override {}
    unsigned GetPriority() const override { return operationPriority; }
    void OnEnter(NewCharacterController& player) override;
    void OnExit(NewCharacterController& player) override;

    unsigned operationPriority = 20;

    BOOST_DESCRIBE_CLASS(NpcOperation, (), (operationPriority), (), ())
};

// On the hero's trigger collider: tells pick-ups and characters that the hero came into or left their reach.
class TriggerNpc : public engine::ComponentBase<TriggerNpc> {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::uint32_t triggerLayer = 0;
    NewCharacterController* player = nullptr;

    BOOST_DESCRIBE_CLASS(TriggerNpc, (), (triggerLayer), (), ())
};

// A switch: after an operation and its delay it executes its props, and is free again when all are done.
class BaseOperation : public engine::Component, public IOperableBase, public IOperableObject {
public:
    void Update() override;

    unsigned GetPriority() const override { return operationPriority; }
    void Operation() override = 0;
    void ExecuteDone(BeOperatedProp& beOperatedProp) override = 0;
    virtual bool AllowOperation() const;
    bool AllIsDone() const;
    // The node of the prop at `index`: its own entry, or the first one beyond the end.
    int SelectNodeIndexOf(std::size_t index) const;

    unsigned operationPriority = 100;
    ActivationState activation = ActivationState::Activating;
    LeversType type = LeversType::None;
    float delay = 0;
    std::vector<engine::Handle<BeOperatedProp>> beOperatedProps;
    std::vector<int> selectNodeIndexs;
    bool allowOperation = false;
    float allowOperationTime = 0;
    bool operating = false;
    bool operated = false;

    BOOST_DESCRIBE_CLASS(BaseOperation, (),
                         (operationPriority, activation, type, delay, beOperatedProps, selectNodeIndexs, allowOperation,
                          allowOperationTime, operating, operated),
                         (), ())

protected:
    BaseOperation() = default;
    BaseOperation(const BaseOperation&) = default;
    // Executes the props once the pending operation's delay has passed.
    void ExecuteWhenDue();
    virtual void OnExecuted() {}
    // The hero's hurt collider of a registered unit, or null.
    static class MyControllerMono* HeroHurtCollider(engine::Collider& other);
};

// A switch the hero steps on.
class HiddenOperation : public engine::ComponentBase<HiddenOperation, BaseOperation> {
public:
    void OnTriggerStay(engine::Collider& other) override;
    bool AllowOperation() const override;
    void Operation() override;
    void ExecuteDone(BeOperatedProp& beOperatedProp) override;

    BOOST_DESCRIBE_CLASS(HiddenOperation, (BaseOperation), (), (), ())
};

// A lever the hero pulls; it alternates its two clips and a Restore lever swings back when its props are done.
class LeversOperation : public engine::ComponentBase<LeversOperation, BaseOperation> {
public:
    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool AllowOperation() const override;
    void Operation() override;
    void ExecuteDone(BeOperatedProp& beOperatedProp) override;
    void SetLevers(bool startEvent);
    bool AllIsInSelect() const;

    std::string anim1;
    std::string anim2;
    engine::Handle<engine::Object> tips;
    bool nonDefault = false;
    engine::Animation* leversAnimation = nullptr;
    int curAnimIndex = 2;

    BOOST_DESCRIBE_CLASS(LeversOperation, (BaseOperation), (anim1, anim2, tips, nonDefault), (), ())

protected:
    void OnExecuted() override;

private:
    bool AnimationPlaying() const;
};

class LeversParent : public engine::ComponentBase<LeversParent> {
public:
    void Show();

    ShowMode showMode = ShowMode::None;
    engine::Handle<BaseOperation> baseOperation;

    BOOST_DESCRIBE_CLASS(LeversParent, (), (showMode, baseOperation), (), ())
};

// Arms switches while the hero stands in it in one of the chosen states.
class ActivateProp : public engine::ComponentBase<ActivateProp> {
public:
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    bool AllowActivate() const;

    std::vector<engine::Handle<BaseOperation>> operations;
    float delay = 0;
    float interval = 0;
    bool repeatable = false;
    std::vector<CharacterState> selectStates;
    bool allowActivate = false;
    float allowActivateTime = 0;
    bool activing = false;
    float lastActiveTime = 0;
    bool actived = false;

    BOOST_DESCRIBE_CLASS(ActivateProp, (),
                         (operations, delay, interval, repeatable, selectStates, allowActivate, allowActivateTime,
                          activing, lastActiveTime, actived),
                         (), ())
};
