#include "battle/SelectUnitManager.h"

namespace {

SelectUnitManager* instance = nullptr;

}  // namespace

SelectUnitManager::SelectUnitManager() {
    instance = this;
}

SelectUnitManager::~SelectUnitManager() {
    if (instance == this) instance = nullptr;
}

SelectUnitManager* SelectUnitManager::Instance() {
    return instance;
}

// TODO: the reachable cells of the selected unit; waits for the battle's touch input and path finding.
void SelectUnitManager::TryShowWalkNode(int) {}
