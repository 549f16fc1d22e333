/*
 * Turns measured frame lengths into real time, scaled game time and a count of fixed steps.
 * BeginFrame feeds the accumulator that TakeFixedSteps then drains. The static Time functions look
 * up the current world on each call and fall back to fixed values without one.
 */
#include "engine/world/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/world/world.h"

namespace engine {

void Clock::BeginFrame(float realSeconds) {
    if (!std::isfinite(realSeconds) || realSeconds < 0.0f) realSeconds = 0.0f;
    ++frame_;
    unscaledDelta_ = realSeconds;
    realTime_ += realSeconds;
    // The cut comes before the scale: a 0.5 s stall at scale 2 adds 0.5 to real time but about
    // 0.667 to game time.
    delta_ = std::min(realSeconds, kMaximumDelta) * scale_;
    time_ += delta_;
    accumulator_ += delta_;
}

// The remainder carries over: 0.04 s at a step of 1/60 gives 2 steps and leaves about 0.0067.
int Clock::TakeFixedSteps() {
    int steps = 0;
    // A little slack so that a frame of exactly one fixed step is not lost to rounding.
    const double step = fixedDelta_;
    while (accumulator_ + 1e-7 >= step) {
        accumulator_ -= step;
        ++steps;
    }
    // The slack can take the last step slightly below zero.
    if (accumulator_ < 0.0) accumulator_ = 0.0;
    return steps;
}

bool Clock::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Error("Time scale {0} refused; it stays {1}", scale, scale_);
        return false;
    }
    // Takes effect at the next BeginFrame; the current frame's delta stays as it is.
    scale_ = scale;
    return true;
}

bool Clock::SetFixedDeltaTime(float seconds) {
    // A step of 0 would keep the loop in TakeFixedSteps from ending.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        Log::Error("Fixed step {0} refused; it stays {1}", seconds, fixedDelta_);
        return false;
    }
    fixedDelta_ = seconds;
    return true;
}

namespace {

const Clock* CurrentClock() {
    const World* world = World::Current();
    return world ? &world->clock() : nullptr;
}

}  // namespace

float Time::deltaTime() {
    const Clock* clock = CurrentClock();
    return clock ? clock->deltaTime() : 0.0f;
}

float Time::unscaledDeltaTime() {
    const Clock* clock = CurrentClock();
    return clock ? clock->unscaledDeltaTime() : 0.0f;
}

float Time::time() {
    const Clock* clock = CurrentClock();
    return clock ? clock->time() : 0.0f;
}

float Time::unscaledTime() {
    const Clock* clock = CurrentClock();
    return clock ? clock->unscaledTime() : 0.0f;
}

float Time::timeScale() {
    const Clock* clock = CurrentClock();
    return clock ? clock->timeScale() : 1.0f;
}

bool Time::SetTimeScale(float scale) {
    World* world = World::Current();
    if (!world) {
        Log::Error("Time scale {0} not set: there is no world", scale);
        return false;
    }
    return world->clock().SetTimeScale(scale);
}

float Time::fixedDeltaTime() {
    const Clock* clock = CurrentClock();
    return clock ? clock->fixedDeltaTime() : Clock::kDefaultFixedDelta;
}

std::int64_t Time::frameCount() {
    const Clock* clock = CurrentClock();
    return clock ? clock->frameCount() : 0;
}

}  // namespace engine
