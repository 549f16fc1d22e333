/*
 * Runs a small particle system on the CPU: Play resets the clocks and emits a burst, Step ages,
 * moves and removes particles and then emits what the rate owes, and Fill turns the survivors into
 * renderer records. Both ways of emitting go through Emit, which enforces the particle cap. Random
 * values come from one seeded generator, so adding, removing or reordering draws changes the later
 * particles of a seed.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {

ParticleSimulation::ParticleSimulation(ParticleSettings settings, std::uint32_t seed)
    : settings_(settings), random_(seed) {}

// The top 24 of the generator's 32 bits fit a float exactly, so the result can be 0 but stays
// below 1.
float ParticleSimulation::Unit() {
    // Built from the raw generator so the sequence is the same with every standard library.
    return static_cast<float>(random_() >> 8) / static_cast<float>(1u << 24);
}

glm::vec3 ParticleSimulation::RandomDirection() {
    glm::vec3 axis =
        glm::length(settings_.direction) > 1e-6f ? glm::normalize(settings_.direction) : glm::vec3(0.0f, 1.0f, 0.0f);
    const float spread = glm::radians(std::clamp(settings_.spread, 0.0f, 180.0f));
    // Uniform over the spherical cap around the axis.
    const float cosTheta = 1.0f - Unit() * (1.0f - std::cos(spread));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = Unit() * glm::two_pi<float>();
    // The helper must not run along the axis, or the cross product would be zero and normalize
    // would give NaN.
    const glm::vec3 helper = std::abs(axis.y) < 0.99f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 v = glm::cross(axis, u);
    return axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

void ParticleSimulation::Emit(int count, glm::vec3 origin) {
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
        Particle p;
        const glm::vec3 offset =
            settings_.shapeRadius > 0.0f
                ? glm::vec3(Unit() * 2.0f - 1.0f, Unit() * 2.0f - 1.0f, Unit() * 2.0f - 1.0f) * settings_.shapeRadius
                : glm::vec3(0.0f);
        p.position = origin + offset;
        const float speed = settings_.speed * (1.0f - settings_.speedJitter * Unit());
        p.velocity = RandomDirection() * speed;
        p.age = 0.0f;
        // The floor keeps the lifetime above zero, because Fill divides by it.
        p.lifetime = std::max(0.01f, settings_.lifetime * (1.0f - settings_.lifetimeJitter * Unit()));
        particles_.push_back(p);
    }
}

void ParticleSimulation::Play(glm::vec3 origin) {
    playing_ = true;
    playedFor_ = 0.0f;
    owed_ = 0.0f;
    Emit(settings_.burst, origin);
}

void ParticleSimulation::Step(float seconds, glm::vec3 origin) {
    if (!(seconds > 0.0f)) return;
    // Cut off at zero so that strong drag over a long step stops a particle instead of reversing
    // it.
    const float keep = std::max(0.0f, 1.0f - settings_.drag * seconds);
    for (auto& p : particles_) {
        p.age += seconds;
        p.velocity = (p.velocity + settings_.gravity * seconds) * keep;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    playedFor_ += seconds;
    if (settings_.rate > 0.0f) {
        // At rate 10 and steps of 0.25 s, 2.5 particles are owed: two are emitted and 0.5 carries
        // over, so the next step emits three.
        owed_ += settings_.rate * seconds;
        const int count = static_cast<int>(owed_);
        owed_ -= static_cast<float>(count);
        Emit(count, origin);
    }
    if (settings_.duration > 0.0f && playedFor_ >= settings_.duration) playing_ = false;
}

void ParticleSimulation::Fill(std::vector<ParticleRecord>& out) const {
    out.clear();
    out.reserve(particles_.size());
    for (const auto& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        out.push_back({p.position, settings_.startSize + (settings_.endSize - settings_.startSize) * t,
                       settings_.startColour + (settings_.endColour - settings_.startColour) * t});
    }
}

}  // namespace engine
