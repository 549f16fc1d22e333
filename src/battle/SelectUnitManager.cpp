#include "battle/SelectUnitManager.h"

namespace {

SelectUnitManager* instance = nullptr;

}  // namespace

SelectUnitManager* SelectUnitManager::Instance() {
    return instance;
}

void SelectUnitManager::Attached() {
    instance = this;
}

void SelectUnitManager::Detaching() {
    if (instance == this) instance = nullptr;
}

// TODO: battle touch input.
void SelectUnitManager::Start() {}
// TODO: battle touch input.
void SelectUnitManager::Update() {}
// TODO: battle touch input.
bool SelectUnitManager::TrySwitchCharacter(MyControllerMono*, bool) {
    return false;
}
// TODO: battle touch input.
bool SelectUnitManager::TryMove(GridTileMono*, const std::string&) {
    return false;
}
// TODO: battle touch input.
void SelectUnitManager::TryShowWalkNode(int) {}
// TODO: battle touch input.
void SelectUnitManager::TryShowWalkNode(MyControllerMono*) {}
// TODO: battle touch input.
void SelectUnitManager::Clean() {}
// TODO: battle touch input.
void SelectUnitManager::EndTurnAccepted() {}
