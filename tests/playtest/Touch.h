#pragma once
// How the playtest reaches the game: frames of game time, touches and keys at screen positions, where things
// stand on the screen, and what the player can tap right now.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "playtest/Playtest.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace playtest {

// Game time advances in frames of a phone's rate.
constexpr float kFrameSeconds = 1.0f / 30.0f;
// Waits after a touch, in game seconds, so that flights, walks and clips play out.
constexpr float kAfterTouch = 0.2f;
// Real seconds between two taps that must not count as a double tap (the game's window is at most half a second).
constexpr float kTapGap = 0.6f;
// The pause after each tap of a double tap.
constexpr float kQuickTapPause = 0.1f;

// A control the player can tap now: it is shown, it takes presses and nothing covers its centre.
struct Tappable {
    engine::Object* object = nullptr;
    glm::vec2 screen{0.0f};
    // The window (the canvas child) it belongs to, and its name.
    std::string window;
    std::string name;
};

// Plays frames and touches, and watches for an outcome: the run's end, a fault, or nothing moving.
class Player {
public:
    Player(RunReport& report, float stuckSeconds) : report_(report), stuckSeconds_(stuckSeconds) {}

    void SetWorld(engine::World* world) { world_ = world; }
    // From now on each frame waits for the wall clock, so that the sound device plays what the game plays.
    void PlayInRealTime();
    engine::World* world() const { return world_; }

    // Advances game time, checking for progress; false once the run has an outcome.
    bool Wait(float seconds);
    // The invariants; false once the run has an outcome.
    bool Check();
    // A tap kept apart from the one before it, so that the two never make a double tap.
    void Tap(glm::vec2 screen);
    // Two quick taps at one place.
    void DoubleTap(glm::vec2 screen);
    void Drag(glm::vec2 from, glm::vec2 to);
    void PressBack();
    // Ends the run with that outcome unless it has one; always false.
    bool Finish(std::string outcome, std::string reason);
    const std::string& outcome() const { return outcome_; }
    bool Over() const { return !outcome_.empty(); }
    // Counts the touches and key presses given so far.
    int Touches() const { return touches_; }

private:
    void QuickTap(glm::vec2 screen);

    engine::World* world_ = nullptr;
    RunReport& report_;
    float stuckSeconds_;
    std::string outcome_;
    std::string lastState_;
    float lastProgress_ = 0;
    float lastTap_ = -kTapGap;
    int touches_ = 0;
    bool realTime_ = false;
    std::chrono::steady_clock::time_point wallStart_;
    double worldStart_ = 0.0;
};

// Where things are on the window.
struct Screen {
    // The window's size in pixels.
    static glm::vec2 Size();
    static std::optional<glm::vec2> OfWorld(const char* camera, glm::vec3 at);
    static std::optional<glm::vec2> OfUnit(int unitObjId);
    static std::optional<glm::vec2> OfCell(glm::ivec2 cell);
    static std::optional<glm::vec2> OfControl(const engine::Object& control);
    // Whether a tap at the control's centre reaches the control (or something inside it).
    static bool Reaches(const engine::Object& control);
    // Everything on the screen canvas the player can tap now, frontmost window first.
    static std::vector<Tappable> Controls();
    // The names of the windows shown now, in drawing order.
    static std::vector<std::string> ShownWindows();
};

}  // namespace playtest
