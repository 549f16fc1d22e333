#pragma once
// A simple CPU particle emitter: bursts and steady rates, lifetimes, velocities in a cone, gravity, colour and
// size over life. Its random numbers come from a seed given from outside, so a replay shows the same sparks.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <random>
#include <vector>

#include "engine/render/render_scene.h"

namespace engine {

struct ParticleSettings {
    int burst = 0;                // particles emitted at once when played
    float rate = 0.0f;            // particles a second while playing
    float duration = 1.0f;        // seconds of rate emission; 0 or less: until stopped
    float lifetime = 1.0f;        // seconds
    float lifetimeJitter = 0.0f;  // up to this share shorter
    float speed = 2.0f;
    float speedJitter = 0.0f;  // up to this share slower
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spread = 30.0f;      // half-angle of the emission cone, degrees
    float shapeRadius = 0.0f;  // particles start inside this sphere
    glm::vec3 gravity{0.0f, -4.0f, 0.0f};
    float drag = 0.0f;  // share of speed lost per second
    glm::vec4 startColour{1.0f};
    glm::vec4 endColour{1.0f, 1.0f, 1.0f, 0.0f};
    float startSize = 0.2f;
    float endSize = 0.0f;
    int maxParticles = 512;
};
BOOST_DESCRIBE_STRUCT(ParticleSettings, (),
                      (burst, rate, duration, lifetime, lifetimeJitter, speed, speedJitter, direction, spread,
                       shapeRadius, gravity, drag, startColour, endColour, startSize, endSize, maxParticles))

struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
};

class ParticleSimulation {
public:
    explicit ParticleSimulation(ParticleSettings settings = {}, std::uint32_t seed = 1);

    void SetSettings(const ParticleSettings& settings) { settings_ = settings; }
    const ParticleSettings& Settings() const { return settings_; }

    // Emits the burst at `origin` and starts the rate.
    void Play(glm::vec3 origin);
    // Stops emitting; living particles finish their lives.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count, glm::vec3 origin);
    // Advances by `seconds`, emitting at `origin` while playing.
    void Step(float seconds, glm::vec3 origin);

    bool Playing() const { return playing_; }
    // Playing or still showing particles.
    bool Alive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // The particles as the renderer draws them, colour and size taken at each one's age.
    void Fill(std::vector<ParticleRecord>& out) const;

private:
    glm::vec3 RandomDirection();
    float Unit();  // 0..1

    ParticleSettings settings_;
    std::mt19937 random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float playedFor_ = 0.0f;
    float owed_ = 0.0f;  // fractional particles carried to the next step
};

}  // namespace engine
