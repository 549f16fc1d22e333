#include "actors/MyControllerMono.h"

#include <algorithm>

#include "combat/BaseUnit.h"
#include "data/DataManager.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

// TODO: the controller pseudo-attributes read from the scene object's own state; waits for the unit actors.
bool MyControllerMono::GetAttrValue(int attrId, float& value, float defaultValue) const {
    value = defaultValue;
    auto* data = DataManager::Instance();
    const auto unit = data ? data->GetUnitAtRuntime(instanceID) : nullptr;
    if (!unit || attrId == 0) return false;
    float read = 0;
    if (!unit->GetAttr(attrId, read, ValueChannel::Stat)) return false;
    value = read;
    return true;
}

void MyControllerMono::AddPetId(int petId) {
    if (std::find(petIds.begin(), petIds.end(), petId) == petIds.end()) petIds.push_back(petId);
}

void MyControllerMono::DelPetId(int petId) {
    std::erase(petIds, petId);
}

void MyControllerMono::AddTrapId(int trapId) {
    if (std::find(trapIds.begin(), trapIds.end(), trapId) == trapIds.end()) trapIds.push_back(trapId);
}

void MyControllerMono::DelTrapId(int trapId) {
    std::erase(trapIds, trapId);
}

void MyControllerMono::SetPosition(glm::vec3 worldPosition) {
    transform().SetPosition(worldPosition);
}
