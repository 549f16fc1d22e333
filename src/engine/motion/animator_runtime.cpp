/*
 * Runs the state machine of one animator: each layer has a current state, perhaps a next one it
 * blends into, and at most one pending request. CrossFade and Play only record a request; Update
 * applies it, tries the automatic transitions, moves time on, delivers clip events and finally
 * samples the pose. Listener callbacks run in the middle of this and may issue requests, evaluate
 * again or swap the controller. Layers are therefore looked up again after callbacks, and each
 * play carries a serial number that tells whether it is still running.
 */
#include "engine/motion/animator_runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

// The default start is minus infinity and so not explicit; a finite value, 0 included, asks for a
// restart.
bool IsExplicit(float normalizedStart) {
    return std::isfinite(normalizedStart);
}

}  // namespace

int AnimatorLayerDesc::FindState(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameter) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter) return static_cast<int>(i);
    return -1;
}

AnimatorRuntime::AnimatorRuntime(ControllerPtr controller) {
    SetController(std::move(controller));
}

AnimatorRuntime::AnimatorRuntime(const AnimatorRuntime& other) {
    *this = other;
}

// Copies what plays but not who listens: the copy has no listener until one is set, and it is
// outside any evaluation even if the source is in the middle of one. Joint maps are left out
// because JointMap rebuilds them on demand.
AnimatorRuntime& AnimatorRuntime::operator=(const AnimatorRuntime& other) {
    if (this == &other) return *this;
    controller_ = other.controller_;
    listener_ = nullptr;
    layers_ = other.layers_;
    values_ = other.values_;
    speed_ = other.speed_;
    serial_ = other.serial_;
    depth_ = 0;
    joints_ = other.joints_;
    rest_ = other.rest_;
    pose_ = other.pose_;
    jointMaps_.clear();
    return *this;
}

void AnimatorRuntime::SetController(ControllerPtr controller) {
    controller_ = std::move(controller);
    // The maps are keyed by clip address. The old clips may be freed with their controller, and a
    // new clip at the same address would otherwise find a stale map.
    jointMaps_.clear();
    Reset();
}

// Puts layers and parameters back to the controller's defaults, dropping pending requests, running
// blends and changed weights. Speed, listener and joints stay. serial_ keeps counting, so a play
// from before the reset is never mistaken for a new one.
void AnimatorRuntime::Reset() {
    layers_.clear();
    values_.clear();
    if (!controller_) return;
    for (const auto& desc : controller_->layers) {
        Layer layer;
        layer.weight = layers_.empty() ? 1.0f : desc.weight;
        layer.current.state = desc.FindState(desc.defaultState);
        // An unknown default state falls back to the first; a layer without states keeps -1 and
        // has no entry to report.
        if (layer.current.state < 0 && !desc.states.empty()) layer.current.state = 0;
        layer.current.serial = ++serial_;
        layer.enterPending = layer.current.state >= 0;
        layers_.push_back(layer);
    }
    for (const auto& p : controller_->parameters) {
        Value v{};
        switch (p.type) {
            case ParameterType::Float:
                v.f = p.defaultFloat;
                break;
            case ParameterType::Int:
                v.i = p.defaultInt;
                break;
            case ParameterType::Bool:
            case ParameterType::Trigger:
                // A trigger starts unset, whatever default it carries.
                v.b = p.type == ParameterType::Bool && p.defaultBool;
                break;
        }
        values_.push_back(v);
    }
}

const AnimatorStateDesc* AnimatorRuntime::StateDesc(int layer, int state) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return nullptr;
    const auto& states = controller_->layers[layer].states;
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    return &states[state];
}

float AnimatorRuntime::ClipLength(int layer, int state) const {
    const AnimatorStateDesc* desc = StateDesc(layer, state);
    if (!desc) return 0.0f;
    return desc->clip ? desc->clip->length() : kEmptyStateLength;
}

// The length of one pass in seconds at the state's own speed.
float AnimatorRuntime::Length(int layer, int state) const {
    const AnimatorStateDesc* desc = StateDesc(layer, state);
    const float clip = ClipLength(layer, state);
    // Speed 0 would divide by zero, so the plain clip length stands in. A 2 s clip at speed 2
    // gives 1 s.
    if (!desc || desc->speed == 0.0f) return clip;
    return clip / std::fabs(desc->speed);
}

AnimatorStateInfo AnimatorRuntime::Info(int layer, const Playing& playing) const {
    AnimatorStateInfo info;
    info.layer = layer;
    const AnimatorStateDesc* desc = StateDesc(layer, playing.state);
    if (!desc) return info;
    info.name = desc->name;
    info.length = Length(layer, playing.state);
    info.speed = desc->speed;
    info.loop = desc->clip && desc->clip->loops();
    const float clip = ClipLength(layer, playing.state);
    // Playing time counts clip seconds, with the state's speed already applied, so it is divided
    // by the clip length and not by info.length. A 2 s clip at speed 2 has time 1.0 after half a
    // second, which gives 0.5. A clip without length counts as one finished pass.
    info.normalizedTime = clip > 0.0f ? playing.time / clip : 1.0f;
    return info;
}

// Compares serials and not state indexes, because a state restarted by a callback has the same
// index but is another play.
bool AnimatorRuntime::StillPlaying(int layer, std::uint32_t serial) const {
    if (layer >= layerCount()) return false;
    const Layer& l = layers_[layer];
    return l.current.serial == serial || (l.blending && l.next.serial == serial);
}

void AnimatorRuntime::Update(float deltaSeconds) {
    if (!controller_) return;
    // Held for the whole evaluation: a listener may swap the controller while its clips' events are out.
    const ControllerPtr keep = controller_;
    ++depth_;
    for (int i = 0; i < layerCount(); ++i)
        UpdateLayer(i, std::max(0.0f, deltaSeconds));
    // Nested evaluations leave sampling to the outermost one, so the pose is built once, after the
    // last callback.
    --depth_;
    if (depth_ == 0 && !joints_.empty()) SamplePose();
}

// The order matters: a pending entry is reported before a request can replace the state, and a
// request goes before automatic transitions. Each step may call the listener, which may leave
// fewer layers, so the index is checked again before each use.
void AnimatorRuntime::UpdateLayer(int layer, float deltaSeconds) {
    if (layers_[layer].enterPending) {
        layers_[layer].enterPending = false;
        Enter(layer, layers_[layer].current);
    }
    if (layer >= layerCount()) return;
    ApplyPending(layer);
    if (layer >= layerCount()) return;
    // A running blend holds automatic transitions back, and so does a request that a callback made
    // during this evaluation.
    if (!layers_[layer].blending && !layers_[layer].pending) CheckTransitions(layer);
    if (layer >= layerCount()) return;
    Advance(layer, deltaSeconds * speed_);
    if (layer >= layerCount()) return;
    Layer& l = layers_[layer];
    // Ended only after Advance, so events the outgoing clip crosses in the last step of the blend
    // are heard before its exit.
    if (l.blending && l.blendElapsed >= l.blendDuration) FinishBlend(layer);
    if (layer >= layerCount()) return;
    // A copy, since the callback may rebuild layers_ and leave a reference dangling.
    const Playing current = layers_[layer].current;
    if (listener_) listener_->StateUpdated(layer, current.state, Info(layer, current));
    if (layer < layerCount() && layers_[layer].blending) {
        const Playing next = layers_[layer].next;
        if (listener_) listener_->StateUpdated(layer, next.state, Info(layer, next));
    }
}

void AnimatorRuntime::ApplyPending(int layer) {
    auto& pending = layers_[layer].pending;
    if (!pending) return;
    // Copied and cleared before the transition starts: a request made by an exit or entry callback
    // is then kept for the next evaluation instead of being wiped.
    const Request request = *pending;
    pending.reset();
    StartTransition(layer, request.state, request.normalizedDuration, request.normalizedStart);
}

// A condition on an unknown parameter, or with a mode that does not fit the parameter's type, does
// not hold, so it blocks its transition.
bool AnimatorRuntime::ConditionHolds(const TransitionCondition& c) const {
    const int index = controller_->FindParameter(c.parameter);
    if (index < 0) return false;
    const Value& v = values_[index];
    switch (controller_->parameters[index].type) {
        case ParameterType::Bool:
        case ParameterType::Trigger:
            return c.mode == ConditionMode::IfNot ? !v.b : c.mode == ConditionMode::If && v.b;
        case ParameterType::Int:
            switch (c.mode) {
                case ConditionMode::Greater:
                    return static_cast<float>(v.i) > c.threshold;
                case ConditionMode::Less:
                    return static_cast<float>(v.i) < c.threshold;
                case ConditionMode::Equals:
                    // Equality cuts the threshold to a whole number while Greater and Less compare
                    // it as it is: with 2.5, a value of 2 is equal and also less.
                    return v.i == static_cast<int>(c.threshold);
                case ConditionMode::NotEqual:
                    return v.i != static_cast<int>(c.threshold);
                default:
                    return false;
            }
        case ParameterType::Float:
            if (c.mode == ConditionMode::Greater) return v.f > c.threshold;
            if (c.mode == ConditionMode::Less) return v.f < c.threshold;
            return false;
    }
    return false;
}

// Takes the first transition in list order that qualifies, so the order in the controller is the
// priority.
void AnimatorRuntime::CheckTransitions(int layer) {
    const Playing current = layers_[layer].current;
    const AnimatorStateDesc* desc = StateDesc(layer, current.state);
    if (!desc) return;
    const float normalized = Info(layer, current).normalizedTime;
    for (const auto& t : desc->transitions) {
        // Playing time is not wrapped for loops, so the test stays true once passed: with an exit
        // time of 0.9, a loop at 1.3 still qualifies when its conditions come true late.
        if (t.hasExitTime && normalized < t.exitTime) continue;
        // With neither condition nor exit time, a transition would leave the state at the first
        // check; it is ignored instead.
        if (t.conditions.empty() && !t.hasExitTime) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [&](const TransitionCondition& c) { return ConditionHolds(c); }))
            continue;
        const int destination = controller_->layers[layer].FindState(t.destination);
        if (destination < 0) continue;
        // Triggers are used up only by the transition that is taken, and before its callbacks run,
        // so a trigger set again in a callback survives. The index needs no check, because a
        // condition on a missing parameter would have failed above.
        for (const auto& c : t.conditions) {
            const int index = controller_->FindParameter(c.parameter);
            if (controller_->parameters[index].type == ParameterType::Trigger) values_[index].b = false;
        }
        StartTransition(layer, destination, t.duration, t.offset);
        return;
    }
}

// Starts a state at once or as a blend. Without an explicit start, a state that already plays, or
// is already being blended into, goes on undisturbed; with one, it restarts. Callers pass a valid
// state index.
void AnimatorRuntime::StartTransition(int layer, int state, float normalizedDuration, float normalizedStart) {
    const bool restart = IsExplicit(normalizedStart);
    Layer* l = &layers_[layer];
    if (!restart) {
        if (l->blending && l->next.state == state) {
            // Asking to play the destination at once ends the blend now; a slower request lets it run.
            if (normalizedDuration <= 0.0f) FinishBlend(layer);
            return;
        }
        if (!l->blending && l->current.state == state) return;
    }
    if (l->blending) {
        // A half-finished blend never blends into a new one: it ends first.
        FinishBlend(layer);
        // The exit callback may have rebuilt the layers, so the pointer is fetched again.
        if (layer >= layerCount()) return;
        l = &layers_[layer];
        // Ending the blend may have made the requested state the current one, and then nothing is
        // left to start.
        if (!restart && l->current.state == state) return;
    }
    Playing started;
    started.state = state;
    // Turns the normalised start into clip seconds: 0.5 of a 2 s clip is 1.0. Negative starts
    // count as 0.
    started.time = restart ? std::max(0.0f, normalizedStart) * ClipLength(layer, state) : 0.0f;
    started.fresh = true;
    started.serial = ++serial_;
    // The duration is a fraction of the state being left, at that state's speed: 0.25 of a state
    // lasting 2 s blends for 0.5 s.
    const float seconds = normalizedDuration * Length(layer, l->current.state);
    // A state faded into itself restarts at once: two plays of one state never blend.
    if (seconds <= 0.0f || state == l->current.state) {
        const Playing old = l->current;
        // Replaced before the exit is reported, so the exit callback already sees the new state in
        // queries. If that callback ends the new play too, its entry is not reported.
        l->current = started;
        Exit(layer, old);
        if (StillPlaying(layer, started.serial)) Enter(layer, started);
        return;
    }
    l->next = started;
    l->blending = true;
    l->blendElapsed = 0.0f;
    l->blendDuration = seconds;
    // Only the entry is reported here. The old state goes on playing and updating, and FinishBlend
    // reports its exit.
    Enter(layer, started);
}

void AnimatorRuntime::FinishBlend(int layer) {
    Layer& l = layers_[layer];
    if (!l.blending) return;
    // All layer data is settled before Exit, the last step, since the callback may change the
    // layer or rebuild layers_.
    const Playing old = l.current;
    l.current = l.next;
    l.blending = false;
    l.next = {};
    Exit(layer, old);
}

// Moves both plays of the layer on, then delivers the events they crossed. Collecting first keeps
// callbacks out of the part that still holds references into layers_. `seconds` already includes
// the animator's speed.
void AnimatorRuntime::Advance(int layer, float seconds) {
    struct Crossed {
        float at;  // fraction of this step at which the event was crossed
        int order;
        std::uint32_t serial;
        const AnimationEvent* event;
    };
    std::vector<Crossed> crossed;
    Layer& l = layers_[layer];
    const auto step = [&](Playing& playing, int order) {
        const AnimatorStateDesc* desc = StateDesc(layer, playing.state);
        if (!desc) return;
        const float from = playing.time;
        // A state with negative speed stands still; it does not play backwards.
        const float advance = seconds * std::max(0.0f, desc->speed);
        playing.time += advance;
        if (desc->clip) {
            desc->clip->ForEachCrossedEvent(from, playing.time, playing.fresh, [&](const AnimationEvent& e, float t) {
                // Puts both clips on one scale although their speeds differ: a play going from 0.8
                // to 1.2 that crosses an event at 0.9 gives 0.25.
                const float fraction = advance > 0.0f ? (t - from) / advance : 0.0f;
                crossed.push_back({fraction, order, playing.serial, &e});
            });
        }
        // Cleared after the first step, so only that step tells the clip that the play has just
        // begun.
        playing.fresh = false;
    };
    step(l.current, 0);
    if (l.blending) {
        step(l.next, 1);
        // Blend time ignores the speeds of the states, as blendDuration was already worked out
        // with the old state's speed.
        l.blendElapsed += seconds;
    }
    if (crossed.empty() || !listener_) return;
    // Events of the two clips are heard in the order they happened within the step. On a tie the
    // outgoing clip goes first, and the stable sort keeps each clip's own order.
    std::stable_sort(crossed.begin(), crossed.end(),
                     [](const Crossed& a, const Crossed& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    for (const auto& c : crossed) {
        // An event may cut its own clip (a counter-hit kills the caster): the rest of that clip is dropped.
        if (!StillPlaying(layer, c.serial) || !listener_) continue;
        const Layer& now = layers_[layer];
        // One of the two must match, as StillPlaying has just found the serial. The play may have
        // moved from next to current when an earlier event ended the blend.
        const Playing& owner = now.current.serial == c.serial ? now.current : now.next;
        listener_->EventReached(*c.event, Info(layer, owner));
    }
}

void AnimatorRuntime::Enter(int layer, Playing playing) {
    if (listener_) listener_->StateEntered(layer, playing.state, Info(layer, playing));
}

void AnimatorRuntime::Exit(int layer, Playing playing) {
    if (listener_) listener_->StateExited(layer, playing.state, Info(layer, playing));
}

// A negative layer means the first layer that has the state; a given layer must have it itself. -1
// means not found.
int AnimatorRuntime::ResolveLayer(std::string_view state, int layer) const {
    if (!controller_) return -1;
    if (layer >= 0) return layer < layerCount() && controller_->layers[layer].FindState(state) >= 0 ? layer : -1;
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers[i].FindState(state) >= 0) return i;
    return -1;
}

// Changes nothing that plays. A second request on the same layer before the next evaluation
// replaces the first, while an unknown state is logged and leaves an earlier request in place.
void AnimatorRuntime::Ask(std::string_view state, int layer, float normalizedDuration, float normalizedStart) {
    const int resolved = ResolveLayer(state, layer);
    if (resolved < 0) {
        Log::Error("Animator: no state \"{0}\" on layer {1}", state, layer);
        return;
    }
    const int index = controller_->layers[resolved].FindState(state);
    layers_[resolved].pending = {index, std::max(0.0f, normalizedDuration), normalizedStart};
}

void AnimatorRuntime::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedStart) {
    Ask(state, layer, normalizedDuration, normalizedStart);
}

void AnimatorRuntime::Play(std::string_view state, int layer, float normalizedStart) {
    Ask(state, layer, 0.0f, normalizedStart);
}

bool AnimatorRuntime::HasState(int layer, std::string_view state) const {
    return controller_ && layer >= 0 && layer < layerCount() && controller_->layers[layer].FindState(state) >= 0;
}

AnimatorStateInfo AnimatorRuntime::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layer, layers_[layer].current);
}

AnimatorStateInfo AnimatorRuntime::GetNextAnimatorStateInfo(int layer) const {
    // Without a blend the result has an empty name, which IsName matches with nothing.
    if (layer < 0 || layer >= layerCount() || !layers_[layer].blending) return {};
    return Info(layer, layers_[layer].next);
}

bool AnimatorRuntime::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].blending;
}

int AnimatorRuntime::GetLayerIndex(std::string_view name) const {
    if (!controller_) return -1;
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers[i].name == name) return i;
    return -1;
}

float AnimatorRuntime::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}

// Layer 0 is refused here, as SamplePose gives it full weight in any case.
void AnimatorRuntime::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return;
    layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

void AnimatorRuntime::SetSpeed(float speed) {
    // Written as a negation so that NaN is refused too; 0 is allowed and freezes play.
    if (!(speed >= 0.0f)) {
        Log::Error("Animator: speed {0} refused, it must not be negative", speed);
        return;
    }
    speed_ = speed;
}

// Finds a parameter only under its exact type, so SetBool cannot set a trigger. On -1 the setters
// do nothing and the getters return 0 or false.
int AnimatorRuntime::Parameter(std::string_view name, ParameterType type) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0) {
        Log::Info("Animator: parameter \"{0}\" does not exist", name);
        return -1;
    }
    if (controller_->parameters[index].type != type) {
        Log::Info("Animator: parameter \"{0}\" has another type", name);
        return -1;
    }
    return index;
}

void AnimatorRuntime::SetFloat(std::string_view name, float value) {
    if (const int i = Parameter(name, ParameterType::Float); i >= 0) values_[i].f = value;
}

void AnimatorRuntime::SetInteger(std::string_view name, int value) {
    if (const int i = Parameter(name, ParameterType::Int); i >= 0) values_[i].i = value;
}

void AnimatorRuntime::SetBool(std::string_view name, bool value) {
    if (const int i = Parameter(name, ParameterType::Bool); i >= 0) values_[i].b = value;
}

void AnimatorRuntime::SetTrigger(std::string_view name) {
    if (const int i = Parameter(name, ParameterType::Trigger); i >= 0) values_[i].b = true;
}

void AnimatorRuntime::ResetTrigger(std::string_view name) {
    if (const int i = Parameter(name, ParameterType::Trigger); i >= 0) values_[i].b = false;
}

float AnimatorRuntime::GetFloat(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Float);
    return i >= 0 ? values_[i].f : 0.0f;
}

int AnimatorRuntime::GetInteger(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Int);
    return i >= 0 ? values_[i].i : 0;
}

bool AnimatorRuntime::GetBool(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Bool);
    return i >= 0 && values_[i].b;
}

void AnimatorRuntime::BindJoints(std::vector<std::string> joints, std::vector<JointPose> rest) {
    // Gives each joint a rest pose: missing ones get a default JointPose, surplus ones are cut.
    // The per-joint loops rely on the equal sizes.
    rest.resize(joints.size());
    joints_ = std::move(joints);
    rest_ = std::move(rest);
    pose_ = rest_;
    jointMaps_.clear();
}

// Maps each track of a clip to a joint index, or to -1 when the rig lacks that joint. Built on
// first use and kept until the joints or the controller change, as the search by name would be
// costly each frame.
const std::vector<int>& AnimatorRuntime::JointMap(const AnimationClip& clip) {
    auto [it, added] = jointMaps_.try_emplace(&clip);
    if (added) {
        for (const auto& track : clip.tracks()) {
            const auto found = std::find(joints_.begin(), joints_.end(), track.joint);
            it->second.push_back(found == joints_.end() ? -1 : static_cast<int>(found - joints_.begin()));
        }
    }
    return it->second;
}

void AnimatorRuntime::SampleLayer(int layer, std::vector<JointPose>& into) {
    const Layer& l = layers_[layer];
    const auto sample = [&](const Playing& playing, std::vector<JointPose>& out) {
        // Filled from the rest pose first, so a state without a clip, or a joint its clip does not
        // move, still has a valid pose.
        out.assign(rest_.size(), JointPose{});
        for (std::size_t j = 0; j < rest_.size(); ++j)
            out[j] = {rest_[j].position, rest_[j].rotation, rest_[j].scale, 0};
        const AnimatorStateDesc* desc = StateDesc(layer, playing.state);
        if (!desc || !desc->clip) return;
        desc->clip->Sample(desc->clip->LocalTime(playing.time), JointMap(*desc->clip), out);
    };
    sample(l.current, into);
    if (!l.blending) return;
    sample(l.next, scratchNext_);
    // The share of the incoming state: 0.1 s into a 0.4 s blend gives 0.25. The clamp keeps it at
    // 1 if the step overshoots the end.
    const float w = l.blendDuration > 0.0f ? std::clamp(l.blendElapsed / l.blendDuration, 0.0f, 1.0f) : 1.0f;
    for (std::size_t j = 0; j < into.size(); ++j)
        BlendPose(into[j], scratchNext_[j], w);
}

// Starts from the rest pose with channels cleared and lays the layers over it in order, so a later
// layer works on the result of those before it. Layers of weight 0 are skipped without sampling
// their clips.
void AnimatorRuntime::SamplePose() {
    pose_ = rest_;
    for (auto& joint : pose_)
        joint.channels = 0;
    for (int layer = 0; layer < layerCount(); ++layer) {
        const float weight = layer == 0 ? 1.0f : layers_[layer].weight;
        if (weight <= 0.0f) continue;
        SampleLayer(layer, scratchLayer_);
        for (std::size_t j = 0; j < pose_.size(); ++j)
            BlendPose(pose_[j], scratchLayer_[j], weight);
    }
}

}  // namespace engine
