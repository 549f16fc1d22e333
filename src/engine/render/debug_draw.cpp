/*
 * Holds timed debug lines per world: Line stores one with its end time on the world's clock, and
 * Collect drops the expired and hands out the rest.
 */
#include "engine/render/debug_draw.h"

#include <algorithm>

#include "engine/world/world.h"

namespace engine {

void DebugLines::Add(const DebugLineRecord& line, float until) {
    lines_.push_back({line, until, false});
}

void DebugLines::Collect(float now, std::vector<DebugLineRecord>& out) {
    // A line is shown at least once, however short its time.
    std::erase_if(lines_, [now](const Timed& t) { return t.shown && t.until <= now; });
    for (auto& timed : lines_) {
        out.push_back(timed.line);
        timed.shown = true;
    }
}

void DebugDraw::Line(glm::vec3 from, glm::vec3 to, glm::vec4 colour, float seconds) {
    World* world = World::Current();
    // With no current world the line is dropped.
    if (world == nullptr) return;
    // Negative times count as zero, giving a single showing.
    world->Service<DebugLines>().Add({from, to, colour}, world->clock().time() + std::max(seconds, 0.0f));
}

void DebugDraw::Ray(glm::vec3 origin, glm::vec3 direction, glm::vec4 colour, float seconds) {
    Line(origin, origin + direction, colour, seconds);
}

}  // namespace engine
