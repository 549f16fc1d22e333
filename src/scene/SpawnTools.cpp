#include "scene/SpawnTools.h"

#include "data/UseAssetsData.h"
#include "engine/assets/template.h"
#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

engine::Pool* SpawnTools::Spawn(engine::Object& effectTemplate) {
    auto* world = engine::World::Current();
    if (!world) return nullptr;
    const std::string name = engine::TemplateName(effectTemplate.name());
    if (auto* pool = world->pools().Find(name)) return pool;
    auto& pool = world->pools().Create(
        name, effectTemplate,
        GetTemplatePool(effectTemplate, kCullAbove, kLimitAmount, kCullDespawned, kCullDelay, kCullMaxPerPass));
    engine::Object& group = pool.holder();
    group.SetName(name + "Group");
    group.transform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return &pool;
}

engine::PoolSettings SpawnTools::GetTemplatePool(const engine::Object&, int cullAbove, int limitAmount,
                                                 bool cullDespawned, int cullDelay, int cullMaxPerPass) {
    engine::PoolSettings settings;
    settings.limitInstances = true;
    settings.limit = limitAmount;
    settings.cullIdle = cullDespawned;
    settings.cullAbove = cullAbove;
    settings.cullDelay = static_cast<float>(cullDelay);
    settings.cullMaxPerPass = cullMaxPerPass;
    return settings;
}

std::string SpawnTools::GetRealTemplateName(const engine::Object& copy) {
    return engine::TemplateName(copy.name());
}

void SpawnTools::DeSpawn(const std::string& orginTemplateName, engine::Object& copy, float delay) {
    auto* world = engine::World::Current();
    if (!world) return;
    if (auto* pool = world->pools().Find(orginTemplateName)) pool->Despawn(copy, delay);
}

engine::Object* SpawnTools::FindTemplate(const std::string& templateName) {
    if (templateName.empty()) return nullptr;
    const auto found = engine::Assets::Get<engine::Template>(templateName);
    return found ? found->Prototype() : nullptr;
}

// TODO: the unit-relative spawners.
engine::Object* SpawnTools::SpawnNativeSkillAssets(MyControllerMono&, const UseData&, int) {
    return nullptr;
}

engine::Object* SpawnTools::SpawnItemAssets(MyControllerMono&, const ItemUseData&, int, const std::string&) {
    return nullptr;
}

engine::Object* SpawnTools::SpawnItemSkillAssets(MyControllerMono&, const SkillUseData&, int, int, const std::string&,
                                                 bool) {
    return nullptr;
}

engine::Object* SpawnTools::SpawnItemSkillAssets(glm::vec3, const SkillUseData&, int) {
    return nullptr;
}

engine::Object* SpawnTools::SpawnSkillTargetAssets(MyControllerMono&, MyControllerMono&, const UseData&, int) {
    return nullptr;
}

// TODO: hit effects.
void SpawnTools::ShowHitTargetEffects(const std::vector<UseData>&, glm::vec3, CollisionManager*,
                                      const engine::CapsuleCollider*) {}

// TODO: the item display copy.
void SpawnTools::ShowItemTemplate(engine::Object*, engine::Object*, const UseItemInfo&) {}

namespace {

template <class T>
const T* Entry(const std::vector<T>& array, int index) {
    if (array.empty()) return nullptr;
    return index >= 0 && index < static_cast<int>(array.size()) ? &array[static_cast<std::size_t>(index)]
                                                                : &array.front();
}

}  // namespace

int SpawnTools::PickMoveVelocityId(const BaseAssetData& data, int index) {
    const int* id = Entry(data.moveVelocityIds, index);
    return id ? *id : 0;
}

glm::vec3 SpawnTools::PickOffset(const BaseAssetData& data, int index) {
    const glm::vec3* offset = Entry(data.offset, index);
    return offset ? *offset : glm::vec3(0.0f);
}

glm::vec3 SpawnTools::PickAngles(const BaseAssetData& data, int index) {
    const glm::vec3* angles = Entry(data.roat, index);
    return angles ? *angles : glm::vec3(0.0f);
}

glm::vec3 SpawnTools::PickScale(const BaseAssetData& data, int index) {
    const glm::vec3* scale = Entry(data.scale, index);
    return scale ? *scale : glm::vec3(1.0f);
}
