#include "scene/SpawnTools.h"

#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/world.h"

engine::Pool* SpawnTools::Spawn(engine::Object& effectTemplate) {
    auto* world = engine::World::Current();
    if (!world) return nullptr;
    const std::string name = engine::TemplateName(effectTemplate.name());
    if (auto* pool = world->pools().Find(name)) return pool;
    return &world->pools().Create(name, effectTemplate);
}

std::string SpawnTools::GetRealTemplateName(const engine::Object& copy) {
    return engine::TemplateName(copy.name());
}

void SpawnTools::DeSpawn(const std::string& templateName, engine::Object& copy, float delay) {
    auto* world = engine::World::Current();
    if (!world) return;
    if (auto* pool = world->pools().Find(templateName)) pool->Despawn(copy, delay);
}
