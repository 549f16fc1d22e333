#pragma once
// Frame time. Game time is scaled, constant within a frame and above 0 once the first frame began; the fixed
// physics step has its own delta, which deltaTime reads while the fixed steps run.
#include <cstdint>

namespace engine {

// The clock of one world; the world advances it at the start of each frame.
class Clock {
public:
    static constexpr float kDefaultFixedDelta = 1.0f / 60.0f;
    // A longer frame is cut to this much game time, so a stall cannot trigger a storm of fixed steps.
    static constexpr float kMaximumDelta = 1.0f / 3.0f;

    // Begins a frame that took `realSeconds`; a negative or non-finite value counts as 0.
    void BeginFrame(float realSeconds);
    // How many fixed steps fall due in this frame; consumes them from the accumulator.
    int TakeFixedSteps();
    void SetInFixedStep(bool value) { inFixedStep_ = value; }

    float deltaTime() const { return inFixedStep_ ? fixedDelta_ : delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    float time() const { return static_cast<float>(time_); }
    double preciseTime() const { return time_; }
    float unscaledTime() const { return static_cast<float>(realTime_); }
    double preciseRealTime() const { return realTime_; }
    float timeScale() const { return scale_; }
    // Refuses a negative or non-finite scale (logged) and returns false; 0 pauses game time.
    bool SetTimeScale(float scale);
    float fixedDeltaTime() const { return fixedDelta_; }
    // Refuses anything not above 0.
    bool SetFixedDeltaTime(float seconds);
    std::int64_t frameCount() const { return frame_; }

private:
    double time_ = 0.0;
    double realTime_ = 0.0;
    double accumulator_ = 0.0;
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    float scale_ = 1.0f;
    float fixedDelta_ = kDefaultFixedDelta;
    bool inFixedStep_ = false;
    std::int64_t frame_ = 0;
};

// The current world's clock, as the game reads it. With no world every value reads as at rest.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static bool SetTimeScale(float scale);
    static float fixedDeltaTime();
    static std::int64_t frameCount();
};

}  // namespace engine
