#pragma once
// The animator of a figure: plays a shared controller on the object's rig, advances in the world's animation
// phase (after Update, before routines resume), calls the state behaviours it holds for itself, and hands each
// clip event to the components of its object that receive animation events. Re-activating the object puts every
// layer back to its default state, whose entry fires at the next evaluation.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/motion/animator_runtime.h"
#include "engine/motion/motion_assets.h"
#include "engine/motion/rig.h"
#include "engine/world/component.h"

namespace engine {

class Object;

// A component that hears the events of its object's clips: `function` is the method name the clip calls.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function, const AnimationEvent& event) = 0;
};

// Hands one event to every receiving component of `object` that is active and enabled; false (logged) when no
// component took it.
bool DispatchAnimationEvent(Object& object, const AnimationEvent& event);

class Animator : public ComponentBase<Animator>, private AnimatorRuntime::Listener {
public:
    // The controller asset a template names; taken up when the animator wakes without a controller.
    AssetRef<AnimatorController> controller;

    Animator() = default;
    explicit Animator(ControllerPtr controller);
    // A copy plays the same controller with behaviours of its own.
    Animator(const Animator& other);
    ~Animator() override;

    // Refused (logged) from inside one of the animator's own callbacks.
    void SetController(ControllerPtr controller);
    const ControllerPtr& runtimeAnimatorController() const { return runtime_.controller(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Evaluates now: pending entries and requests, then `deltaSeconds` of play. The world does this each frame
    // with the frame's scaled time; 0 applies what is pending without moving time on.
    void Evaluate(float deltaSeconds);

    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedStart = kDefaultStartTime) {
        runtime_.CrossFade(state, normalizedDuration, layer, normalizedStart);
    }
    void Play(std::string_view state, int layer = -1, float normalizedStart = kDefaultStartTime) {
        runtime_.Play(state, layer, normalizedStart);
    }
    // A cross-fade that first settles what is pending: an evaluation by 0 s (which may fire pending entries),
    // then a running blend on the layer jumps to its destination, then the fade is requested.
    void ForceCrossFade(std::string_view state, float normalizedDuration, int layer,
                        float normalizedStart = kDefaultStartTime);
    bool HasState(int layer, std::string_view state) const { return runtime_.HasState(layer, state); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const {
        return runtime_.GetCurrentAnimatorStateInfo(layer);
    }
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const { return runtime_.GetNextAnimatorStateInfo(layer); }
    bool IsInTransition(int layer) const { return runtime_.IsInTransition(layer); }
    int layerCount() const { return runtime_.layerCount(); }
    int GetLayerIndex(std::string_view name) const { return runtime_.GetLayerIndex(name); }
    float GetLayerWeight(int layer) const { return runtime_.GetLayerWeight(layer); }
    void SetLayerWeight(int layer, float weight) { runtime_.SetLayerWeight(layer, weight); }
    float speed() const { return runtime_.speed(); }
    void SetSpeed(float speed) { runtime_.SetSpeed(speed); }

    void SetFloat(std::string_view name, float value) { runtime_.SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { runtime_.SetInteger(name, value); }
    void SetBool(std::string_view name, bool value) { runtime_.SetBool(name, value); }
    void SetTrigger(std::string_view name) { runtime_.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { runtime_.ResetTrigger(name); }
    float GetFloat(std::string_view name) const { return runtime_.GetFloat(name); }
    int GetInteger(std::string_view name) const { return runtime_.GetInteger(name); }
    bool GetBool(std::string_view name) const { return runtime_.GetBool(name); }

    // This animator's own behaviour instances.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& layer : behaviours_)
            for (const auto& state : layer)
                for (const auto& behaviour : state)
                    if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& layer : behaviours_)
            for (const auto& state : layer)
                for (const auto& behaviour : state)
                    if (auto* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
        return found;
    }

    const AnimatorRuntime& runtime() const { return runtime_; }

private:
    void StateEntered(int layer, int state, const AnimatorStateInfo& info) override;
    void StateUpdated(int layer, int state, const AnimatorStateInfo& info) override;
    void StateExited(int layer, int state, const AnimatorStateInfo& info) override;
    void EventReached(const AnimationEvent& event, const AnimatorStateInfo& info) override;

    template <class Call>
    void ForBehaviours(int layer, int state, Call&& call);
    void BuildBehaviours();
    void BindRig();

    AnimatorRuntime runtime_;
    std::vector<std::vector<std::vector<std::unique_ptr<StateBehaviour>>>> behaviours_;  // layer, state, order
    Rig rig_;
    bool rigBound_ = false;
    int dispatching_ = 0;

public:
    BOOST_DESCRIBE_CLASS(Animator, (), (controller), (), ())
};

}  // namespace engine
