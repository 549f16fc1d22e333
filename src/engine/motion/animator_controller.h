#pragma once
// The shared description of an animator: parameters, layers with weights, and states that play clips at a
// speed, with their state behaviours and optional automatic transitions. One controller serves many figures;
// every animator makes its own copies of the behaviours.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/clip.h"

namespace engine {

class Animator;

// What a state reports to behaviours and queries: name, length in seconds and normalised time (0 at the start,
// 1 after one pass, beyond 1 for a clip that holds).
struct AnimatorStateInfo {
    std::string name;
    float length = 0.0f;
    float normalizedTime = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    int layer = 0;

    bool IsName(std::string_view other) const { return !name.empty() && name == other; }
};

// Callbacks attached to a state. Each animator holds its own instances, cloned from the controller's.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual std::unique_ptr<StateBehaviour> Clone() const = 0;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {}
};

// Supplies Clone by copy for a behaviour class.
template <class Derived>
class StateBehaviourBase : public StateBehaviour {
public:
    std::unique_ptr<StateBehaviour> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

enum class ParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct TransitionCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

// An automatic move to another state of the layer when all conditions hold (and, with an exit time, once the
// normalised time has reached it). Duration and offset are normalised like a cross-fade's.
struct AnimatorTransition {
    std::string destination;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    float offset = 0.0f;
};

struct AnimatorStateDesc {
    std::string name;
    ClipPtr clip;  // may be empty: such a state lasts kEmptyStateLength for timing
    float speed = 1.0f;
    std::vector<std::shared_ptr<const StateBehaviour>> behaviours;
    std::vector<AnimatorTransition> transitions;
};

inline constexpr float kEmptyStateLength = 1.0f;

struct AnimatorLayerDesc {
    std::string name;
    float weight = 1.0f;  // the base layer always plays at full weight
    std::string defaultState;
    std::vector<AnimatorStateDesc> states;

    int FindState(std::string_view state) const;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerDesc> layers;

    int FindParameter(std::string_view parameter) const;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

// The start point that means "the animator's own": a state that already plays goes on, another starts at 0.
inline constexpr float kDefaultStartTime = -std::numeric_limits<float>::infinity();

}  // namespace engine
