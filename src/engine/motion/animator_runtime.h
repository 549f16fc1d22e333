#pragma once
// The animator's state machine without any scene: layers, current and next states, cross-fades, parameters,
// automatic transitions, events crossed by each evaluation and the blended joint pose. Whoever owns it hears
// state entries, updates, exits and events through a listener; the listener may call back in at any time.
//
// Cross-fades and plays are requests: they take effect at the next evaluation (an Update, also of 0 s). During
// a blend the current state is the source and the next state the destination; the destination's entry fires
// when the blend starts, the source's exit when it ends. A duration of 0 cuts: the source exits, the
// destination enters and the source's remaining events are dropped. Asking for the playing state with the
// default start lets it play on; with an explicit start it restarts at once and enters again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/motion/animator_controller.h"

namespace engine {

class AnimatorRuntime {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void StateEntered(int layer, int state, const AnimatorStateInfo& info) = 0;
        virtual void StateUpdated(int layer, int state, const AnimatorStateInfo& info) = 0;
        virtual void StateExited(int layer, int state, const AnimatorStateInfo& info) = 0;
        virtual void EventReached(const AnimationEvent& event, const AnimatorStateInfo& info) = 0;
    };

    AnimatorRuntime() = default;
    explicit AnimatorRuntime(ControllerPtr controller);
    // A copy plays the same controller from the same point but tells nobody: its listener is unset.
    AnimatorRuntime(const AnimatorRuntime& other);
    AnimatorRuntime& operator=(const AnimatorRuntime& other);

    void SetController(ControllerPtr controller);
    const ControllerPtr& controller() const { return controller_; }
    void SetListener(Listener* listener) { listener_ = listener; }

    // Every layer back to its default state at time 0 and every parameter to its default; the entries fire at
    // the next evaluation.
    void Reset();
    // One evaluation: pending entries and requests, automatic transitions, time, events, blend ends, updates.
    void Update(float deltaSeconds);

    // `layer` -1 means the first layer that has the state. Durations are fractions of the current state's
    // length; `normalizedStart` is a fraction of the destination's.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedStart = kDefaultStartTime);
    void Play(std::string_view state, int layer = -1, float normalizedStart = kDefaultStartTime);

    bool HasState(int layer, std::string_view state) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of the running blend; an empty name when there is none.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    float speed() const { return speed_; }
    // Negative speeds are refused.
    void SetSpeed(float speed);

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    // Names the joints the pose is computed for and their rest pose, which channels no clip sets keep.
    void BindJoints(std::vector<std::string> joints, std::vector<JointPose> rest);
    const std::vector<std::string>& joints() const { return joints_; }
    // The pose after the last evaluation, one entry a bound joint.
    const std::vector<JointPose>& pose() const { return pose_; }

private:
    struct Playing {
        int state = -1;
        float time = 0.0f;  // seconds of the clip since the state started
        bool fresh = true;  // events exactly at the start still count
        std::uint32_t serial = 0;
    };
    struct Request {
        int state = -1;
        float normalizedDuration = 0.0f;
        float normalizedStart = kDefaultStartTime;
    };
    struct Layer {
        Playing current;
        Playing next;
        bool blending = false;
        float blendElapsed = 0.0f;
        float blendDuration = 0.0f;
        bool enterPending = false;
        float weight = 1.0f;
        std::optional<Request> pending;
    };
    union Value {
        float f;
        int i;
        bool b;
    };

    const AnimatorStateDesc* StateDesc(int layer, int state) const;
    float ClipLength(int layer, int state) const;
    float Length(int layer, int state) const;
    AnimatorStateInfo Info(int layer, const Playing& playing) const;
    bool StillPlaying(int layer, std::uint32_t serial) const;
    int ResolveLayer(std::string_view state, int layer) const;

    void UpdateLayer(int layer, float deltaSeconds);
    void ApplyPending(int layer);
    void CheckTransitions(int layer);
    bool ConditionHolds(const TransitionCondition& condition) const;
    void StartTransition(int layer, int state, float normalizedDuration, float normalizedStart);
    void FinishBlend(int layer);
    void Advance(int layer, float seconds);
    void Enter(int layer, Playing playing);
    void Exit(int layer, Playing playing);
    void Ask(std::string_view state, int layer, float normalizedDuration, float normalizedStart);

    int Parameter(std::string_view name, ParameterType type) const;
    void SamplePose();
    void SampleLayer(int layer, std::vector<JointPose>& into);
    const std::vector<int>& JointMap(const AnimationClip& clip);

    ControllerPtr controller_;
    Listener* listener_ = nullptr;
    std::vector<Layer> layers_;
    std::vector<Value> values_;
    float speed_ = 1.0f;
    std::uint32_t serial_ = 0;
    int depth_ = 0;

    std::vector<std::string> joints_;
    std::vector<JointPose> rest_;
    std::vector<JointPose> pose_;
    std::vector<JointPose> scratchLayer_;
    std::vector<JointPose> scratchNext_;
    std::unordered_map<const AnimationClip*, std::vector<int>> jointMaps_;
};

}  // namespace engine
