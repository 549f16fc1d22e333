#pragma once
// Lines for looking at what the code thinks: rays, paths, bounds. They draw over everything on cameras that see
// the default layer, for a number of seconds of game time (0: the next frame only).
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/render_scene.h"

namespace engine {

class DebugDraw {
public:
    static void Line(glm::vec3 from, glm::vec3 to, glm::vec4 colour = {1.0f, 1.0f, 0.0f, 1.0f}, float seconds = 0.0f);
    static void Ray(glm::vec3 origin, glm::vec3 direction, glm::vec4 colour = {1.0f, 1.0f, 0.0f, 1.0f},
                    float seconds = 0.0f);
};

// The world's pending debug lines.
class DebugLines {
public:
    void Add(const DebugLineRecord& line, float until);
    // Appends the lines due at `now` and forgets the ones whose time is over.
    void Collect(float now, std::vector<DebugLineRecord>& out);
    std::size_t Count() const { return lines_.size(); }

private:
    struct Timed {
        DebugLineRecord line;
        float until;
        bool shown;
    };
    std::vector<Timed> lines_;
};

}  // namespace engine
