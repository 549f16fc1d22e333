/*
 * Joins an AnimatorRuntime, which decides what plays, to one object: its rig, its components and
 * its own clones of the state behaviours. Enabling binds the rig if needed, resets the runtime and
 * registers with the world's AnimationSystem, which then calls Evaluate. During Evaluate the
 * runtime calls back through the listener methods, which pass state changes to the behaviours and
 * clip events to the components; the finished pose goes to the rig last.
 */
#include "engine/motion/animator.h"

#include "engine/core/log.h"
#include "engine/motion/animation_system.h"
#include "engine/world/object.h"

namespace engine {

bool DispatchAnimationEvent(Object& object, const AnimationEvent& event) {
    bool received = false;
    // A snapshot: a receiver may add, disable or destroy components.
    for (Component* component : object.GetComponents<Component>()) {
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(component);
        // Tested at each receiver's turn, so one that an earlier receiver disabled no longer hears
        // the event.
        if (!receiver || !component->isActiveAndEnabled()) continue;
        receiver->OnAnimationEvent(event.function, event);
        received = true;
    }
    if (!received) Log::Error("Animation event [{0}] of [{1}] has no receiver", event.function, object.name());
    return received;
}

Animator::Animator(ControllerPtr controller) : runtime_(std::move(controller)) {
    BuildBehaviours();
}

// The rig and its bound flag are not copied: the copy binds to the joints of its own object when
// it is first enabled.
Animator::Animator(const Animator& other)
    : ComponentBase<Animator>(other), controller(other.controller), runtime_(other.runtime_) {
    BuildBehaviours();
}

Animator::~Animator() = default;

void Animator::SetController(ControllerPtr controller) {
    // A behaviour's callback runs on an element of behaviours_, and a rebuild would destroy that
    // behaviour in mid-call.
    if (dispatching_ > 0) {
        Log::Error("Animator of [{0}]: the controller cannot change inside its own callbacks", gameObject().name());
        return;
    }
    runtime_.SetController(std::move(controller));
    BuildBehaviours();
    rigBound_ = false;
    if (isActiveAndEnabled()) BindRig();
}

// Makes an entry for each layer and state, even one without behaviours, so the runtime's layer and
// state indexes fit behaviours_ directly.
void Animator::BuildBehaviours() {
    behaviours_.clear();
    const ControllerPtr& controller = runtime_.controller();
    if (!controller) return;
    for (const auto& layer : controller->layers) {
        auto& states = behaviours_.emplace_back();
        for (const auto& state : layer.states) {
            auto& list = states.emplace_back();
            for (const auto& prototype : state.behaviours)
                if (prototype) list.push_back(prototype->Clone());
        }
    }
}

void Animator::BindRig() {
    const ControllerPtr& controller = runtime_.controller();
    std::vector<ClipPtr> clips;
    if (controller)
        for (const auto& layer : controller->layers)
            for (const auto& state : layer.states)
                clips.push_back(state.clip);
    rig_.Bind(gameObject(), JointNamesOf(clips));
    // The pose the rig has at this moment becomes the rest pose under the clips.
    runtime_.BindJoints(rig_.joints(), rig_.CurrentPose());
    rigBound_ = true;
}

void Animator::Awake() {
    // A controller that is already set wins over the named asset.
    if (runtime_.controller() || controller.empty()) return;
    if (auto found = controller.Get()) {
        SetController(std::move(found));
    } else {
        Log::Error("Animator of [{0}]: no animator [{1}]", gameObject().name(), controller.name);
    }
}

void Animator::OnEnable() {
    if (!rigBound_) BindRig();
    runtime_.Reset();
    runtime_.SetListener(this);
    AnimationSystem::Of(gameObject().world()).Add(*this);
}

void Animator::OnDisable() {
    AnimationSystem::Of(gameObject().world()).Remove(*this);
}

void Animator::Evaluate(float deltaSeconds) {
    runtime_.SetListener(this);
    // A count rather than a flag, since a callback may evaluate again, as ForceCrossFade does;
    // only the outermost call writes the pose to the rig.
    ++dispatching_;
    runtime_.Update(deltaSeconds);
    --dispatching_;
    if (dispatching_ == 0 && !rig_.joints().empty()) rig_.Apply(runtime_.pose());
}

void Animator::ForceCrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedStart) {
    // The name is copied: an entry fired below may change whatever the caller's view points into.
    const std::string target(state);
    Evaluate(0.0f);
    if (runtime_.IsInTransition(layer)) {
        // A zero-length request for the blend's own destination makes StartTransition finish the
        // blend; the evaluation by 0 s applies it before the new fade is requested.
        runtime_.Play(runtime_.GetNextAnimatorStateInfo(layer).name, layer);
        Evaluate(0.0f);
    }
    runtime_.CrossFade(target, normalizedDuration, layer, normalizedStart);
}

template <class Call>
void Animator::ForBehaviours(int layer, int state, Call&& call) {
    // A layer without states reports state -1, which ends here.
    if (layer < 0 || layer >= static_cast<int>(behaviours_.size())) return;
    auto& states = behaviours_[layer];
    if (state < 0 || state >= static_cast<int>(states.size())) return;
    // By index: the list of one state never changes while the animator dispatches.
    for (std::size_t i = 0; i < states[state].size(); ++i)
        call(*states[state][i]);
}

void Animator::StateEntered(int layer, int state, const AnimatorStateInfo& info) {
    ForBehaviours(layer, state, [&](StateBehaviour& b) { b.OnStateEnter(*this, info, layer); });
}

void Animator::StateUpdated(int layer, int state, const AnimatorStateInfo& info) {
    ForBehaviours(layer, state, [&](StateBehaviour& b) { b.OnStateUpdate(*this, info, layer); });
}

void Animator::StateExited(int layer, int state, const AnimatorStateInfo& info) {
    ForBehaviours(layer, state, [&](StateBehaviour& b) { b.OnStateExit(*this, info, layer); });
}

void Animator::EventReached(const AnimationEvent& event, const AnimatorStateInfo& info) {
    // An earlier event may have switched the figure off: its remaining events are not heard.
    if (!isActiveAndEnabled()) return;
    DispatchAnimationEvent(gameObject(), event);
}

}  // namespace engine
