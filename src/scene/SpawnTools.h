#pragma once
// Pooled spawning of effect objects: the pool of a template, a copy's template name, and timed returns.
#include <string>

namespace engine {
class Object;
class Pool;
}  // namespace engine

class SpawnTools {
public:
    // The pool of copies of `effectTemplate`, made on first use; null without a current world.
    static engine::Pool* Spawn(engine::Object& effectTemplate);
    // A copy's template name: its name cut before the last "(Clone)".
    static std::string GetRealTemplateName(const engine::Object& copy);
    // Returns `copy` to the pool of that template after `delay` seconds, when such a pool exists.
    static void DeSpawn(const std::string& templateName, engine::Object& copy, float delay);
};
