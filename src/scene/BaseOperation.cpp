/*
 * Lets the hero use pick-ups, characters, levers and hidden switches, and runs the props behind
 * the switches. A trigger offers an object to the hero or, for a hidden switch, operates it
 * directly. Operation only marks a switch as pending; Update executes the props once the delay has
 * passed. Each prop reports back through NotifyDone, and ExecuteDone frees the switch when no prop
 * is still running. ActivateProp stands before this chain: it arms switches that refuse to work
 * until activated.
 */
#include "scene/BaseOperation.h"

#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/NewCharacterController.h"
#include "data/Constant.h"
#include "data/Tools.h"
#include "engine/motion/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"

namespace {

// The hero's hurt collider: on the Player layer and tagged "Hit".
bool IsHeroHurtCollider(const engine::Collider& other) {
    const engine::Object& object = other.gameObject();
    return object.layer() == Constant::NameToLayer(Constant::Layer_Player) && object.CompareTag(Constant::Tag_Hit);
}

void ShowTips(const engine::Handle<engine::Object>& tips, bool show) {
    if (engine::Object* object = tips.get()) object->SetActive(show);
}

template <class... Kinds>
bool IsAnyOf(const engine::Component* component) {
    // The fold stops at the first matching kind, and a null component matches none.
    return ((dynamic_cast<const Kinds*>(component) != nullptr) || ...);
}

// The object of the first component that draws, searched depth first in sibling order, the object itself first,
// inactive objects included.
engine::Object* FirstRendererObject(engine::Object& object) {
    for (int i = 0; i < object.componentCount(); ++i) {
        if (IsAnyOf<engine::MeshRenderer, engine::SpriteRenderer, engine::LineRenderer, engine::ParticleEmitter>(
                object.GetComponentAt(i)))
            return &object;
    }
    for (int i = 0; i < object.childCount(); ++i) {
        if (engine::Object* found = FirstRendererObject(*object.GetChild(i))) return found;
    }
    return nullptr;
}

}  // namespace

// ---- Operated props

BeOperatedProp::BeOperatedProp(const BeOperatedProp& other)
    : engine::Component(other), operateState(other.operateState), curNodeIndex(other.curNodeIndex) {}

void BeOperatedProp::ListOperation(IOperableObject& operableObject) {
    // Handles refer to components, so the interface is cast across to one; an operation that is
    // not a component cannot be listed and will not be told.
    auto* component = dynamic_cast<engine::Component*>(&operableObject);
    if (!component) return;
    for (const auto& listed : operableObjects) {
        if (listed.get() == component) return;
    }
    operableObjects.emplace_back(component);
}

void BeOperatedProp::NotifyDone() {
    const auto listed = operableObjects;
    for (const auto& handle : listed) {
        if (auto* operation = dynamic_cast<IOperableObject*>(handle.get())) operation->ExecuteDone(*this);
    }
}

// ---- Pick-ups and characters

void ItemOperation::Start() {
    // A renderer that is already set is kept; the search only fills an empty handle.
    if (!myRenderer) {
        if (engine::Object* renderer = FirstRendererObject(gameObject()))
            myRenderer = engine::Handle<engine::Object>(renderer);
    }
}

void ItemOperation::OnEnable() {
    allowUse = true;
    if (engine::Object* renderer = myRenderer.get()) renderer->SetActive(true);
}

// Makes the pick-up unusable until OnEnable resets it. The renderer's object may be the item's
// own, in which case hiding it deactivates the whole item.
void ItemOperation::Operation() {
    allowUse = false;
    if (engine::Object* renderer = myRenderer.get()) renderer->SetActive(false);
}

void ItemOperation::OnEnter(NewCharacterController& player) {
    // The second argument is 0 on entering and 1 on leaving. Leaving does not check allowUse, so
    // an item that has been used is still withdrawn from the hero.
    if (allowUse) player.SetOperationalProp(this, 0);
}

void ItemOperation::OnExit(NewCharacterController& player) {
    player.SetOperationalProp(this, 1);
}

void ItemOperation::SetEffect(bool) {}

void NpcOperation::OnEnter(NewCharacterController& player) {
    player.SetOperationalProp(this, 0);
}

void NpcOperation::OnExit(NewCharacterController& player) {
    player.SetOperationalProp(this, 1);
}

void TriggerNpc::Start() {
    // Climbs from this object through its parents to the nearest controller. If none is found,
    // both trigger methods ignore what they touch.
    for (engine::Transform* at = &transform(); at && !player; at = at->parent()) {
        player = at->gameObject().GetComponent<NewCharacterController>();
    }
}

void TriggerNpc::OnTriggerEnter(engine::Collider& other) {
    if (!player || !Tools::IsInLayerMask(other.gameObject(), static_cast<int>(triggerLayer))) return;
    if (auto* operation = other.gameObject().GetComponent<NpcBaseOperation>()) operation->OnEnter(*player);
}

void TriggerNpc::OnTriggerExit(engine::Collider& other) {
    if (!player || !Tools::IsInLayerMask(other.gameObject(), static_cast<int>(triggerLayer))) return;
    if (auto* operation = other.gameObject().GetComponent<NpcBaseOperation>()) operation->OnExit(*player);
}

// ---- Switches

MyControllerMono* BaseOperation::HeroHurtCollider(engine::Collider& other) {
    if (!IsHeroHurtCollider(other)) return nullptr;
    return PublicDataManager::FindMonoByColliderId(other.GetInstanceID());
}

bool BaseOperation::AllowOperation() const {
    if (activation == ActivationState::NeedActivation) return false;
    if (type == LeversType::Forever && operated) return false;
    return !operating;
}

bool BaseOperation::AllIsDone() const {
    // Only Doing counts as unfinished. A prop in the Always state, or an empty handle, does not
    // keep the switch busy.
    return std::none_of(beOperatedProps.begin(), beOperatedProps.end(),
                        [](const auto& prop) { return prop && prop->GetOperateState() == OperateState::Doing; });
}

// With entries {2, 5}, prop 1 goes to node 5 and prop 3 to node 2. With no entries the result is
// -1, which leaves the choice to the prop.
int BaseOperation::SelectNodeIndexOf(std::size_t index) const {
    if (selectNodeIndexs.empty()) return -1;
    return index < selectNodeIndexs.size() ? selectNodeIndexs[index] : selectNodeIndexs.front();
}

void BaseOperation::Update() {
    ExecuteWhenDue();
}

void BaseOperation::ExecuteWhenDue() {
    // An operation at time 10 with a delay of 0.5 runs in the first update at or after 10.5.
    if (!allowOperation || engine::Time::time() < allowOperationTime + delay) return;
    const auto props = beOperatedProps;
    for (std::size_t i = 0; i < props.size(); ++i) {
        if (BeOperatedProp* prop = props[i].get()) prop->Execute(*this, SelectNodeIndexOf(i));
    }
    OnExecuted();
    allowOperation = false;
    operating = true;
    operated = true;
    // The switch is busy only once every prop has been started, so that a prop which had nothing to do and
    // settled inside Execute cannot free it while a later prop still runs. Such a prop told the switch before
    // it was listening: ask once more now.
    const auto live = std::find_if(props.begin(), props.end(), [](const auto& prop) { return prop.get() != nullptr; });
    // With no live prop nobody would ever report back, so the switch is freed at once. Otherwise
    // any live prop will do as the argument, because the ExecuteDone overrides here look at all
    // props and not at the one passed.
    if (live == props.end()) {
        operating = false;
    } else {
        ExecuteDone(*live->get());
    }
}

bool HiddenOperation::AllowOperation() const {
    // The trigger keeps firing while the hero stands inside. Without the pending check each call
    // would restart allowOperationTime, and a delay longer than the gap between calls would not
    // run out.
    return BaseOperation::AllowOperation() && !allowOperation;
}

void HiddenOperation::OnTriggerStay(engine::Collider& other) {
    if (!HeroHurtCollider(other)) return;
    if (AllowOperation()) Operation();
}

void HiddenOperation::Operation() {
    if (operating) return;
    allowOperation = true;
    allowOperationTime = engine::Time::time();
}

void HiddenOperation::ExecuteDone(BeOperatedProp&) {
    // Reports that arrive before the switch is marked as operating are ignored; ExecuteWhenDue
    // asks again afterwards.
    if (operating && AllIsDone()) operating = false;
}

void LeversOperation::Start() {
    leversAnimation = gameObject().GetComponent<engine::Animation>();
    if (!leversAnimation) leversAnimation = gameObject().GetComponentInChildren<engine::Animation>(true);
    ShowTips(tips, false);
}

bool LeversOperation::AnimationPlaying() const {
    return leversAnimation && leversAnimation->isPlaying();
}

bool LeversOperation::AllowOperation() const {
    return BaseOperation::AllowOperation() && !AnimationPlaying();
}

bool LeversOperation::AllIsInSelect() const {
    for (std::size_t i = 0; i < beOperatedProps.size(); ++i) {
        const BeOperatedProp* prop = beOperatedProps[i].get();
        if (!prop) continue;
        const int node = SelectNodeIndexOf(i);
        const int at = prop->GetCurNodeIndex();
        // A node of -1 is compared with node 0. A prop told to go to node 2 and already there
        // counts as in place, and a nonDefault lever whose props are all in place is not offered.
        if (node == -1 ? at != 0 : at != node) return false;
    }
    return true;
}

void LeversOperation::OnTriggerStay(engine::Collider& other) {
    if (!IsHeroHurtCollider(other)) return;
    if (!AllowOperation() || (nonDefault && AllIsInSelect())) return;
    ShowTips(tips, true);
    Tools::SetOperationalObj(other, this, 0);
}

void LeversOperation::OnTriggerExit(engine::Collider& other) {
    if (!IsHeroHurtCollider(other)) return;
    ShowTips(tips, false);
    Tools::SetOperationalObj(other, this, 1);
}

void LeversOperation::Operation() {
    // A spent Forever lever stays in the hero's list until he leaves; it must not work again.
    if (operating || (type == LeversType::Forever && operated)) return;
    SetLevers(true);
}

// curAnimIndex starts at 2, so the first pull plays anim1 and sets 1, and the next plays anim2 and
// sets 2. With `startEvent` false the lever only moves and no props are scheduled, which is how a
// Restore lever swings back without running them again.
void LeversOperation::SetLevers(bool startEvent) {
    if (AnimationPlaying()) return;
    const bool second = curAnimIndex == 1;
    if (leversAnimation) {
        leversAnimation->Play(second ? anim2 : anim1, engine::WrapMode::Once);
    }
    curAnimIndex = second ? 2 : 1;
    if (!startEvent) return;
    allowOperation = true;
    allowOperationTime = engine::Time::time();
}

void LeversOperation::OnExecuted() {
    ShowTips(tips, false);
}

void LeversOperation::ExecuteDone(BeOperatedProp&) {
    if (!operating || !AllIsDone()) return;
    if (type == LeversType::Restore) SetLevers(false);
    operating = false;
}

void LeversParent::Show() {
    if (BaseOperation* operation = baseOperation.get()) operation->gameObject().SetActive(true);
}

// ---- Arming

bool ActivateProp::AllowActivate() const {
    if (!repeatable && actived) return false;
    return !activing;
}

void ActivateProp::OnTriggerStay(engine::Collider& other) {
    if (!repeatable && actived) return;
    if (activing) return;
    if (!IsHeroHurtCollider(other)) return;
    MyControllerMono* hero = PublicDataManager::FindMonoByColliderId(other.GetInstanceID());
    // An empty state list arms nothing; it does not mean that any state will do.
    if (!hero || selectStates.empty()) return;
    if (std::find(selectStates.begin(), selectStates.end(), hero->CurrentCharacterState) == selectStates.end()) {
        return;
    }
    allowActivate = true;
    allowActivateTime = engine::Time::time();
}

void ActivateProp::Update() {
    const float now = engine::Time::time();
    if (allowActivate && now >= allowActivateTime + delay) {
        for (const auto& handle : operations) {
            BaseOperation* operation = handle.get();
            // Only switches still waiting for activation change, so arming again leaves the others
            // alone.
            if (operation && operation->activation == ActivationState::NeedActivation) {
                operation->activation = ActivationState::Activating;
            }
        }
        allowActivate = false;
        activing = true;
        actived = true;
        lastActiveTime = now;
    }
    // With an interval of 3, arming at time 11 blocks new requests until 14. A non-repeatable
    // activator stays closed after that, because actived is not reset here.
    if (activing && now >= lastActiveTime + interval) activing = false;
}
