#include "battle/TargetManager.h"

#include <atomic>

TargetManager& TargetManager::Instance() {
    static std::atomic<TargetManager*> instance{nullptr};
    static std::mutex obj;
    if (TargetManager* made = instance.load(std::memory_order_acquire)) return *made;
    std::lock_guard lock(obj);
    if (!instance.load(std::memory_order_relaxed)) {
        static TargetManager single;
        instance.store(&single, std::memory_order_release);
    }
    return *instance.load(std::memory_order_relaxed);
}

// TODO: the scored choice.
int TargetManager::TrySelectTarget(int, std::optional<std::vector<MapNode*>>& tempPath) {
    tempPath.reset();
    return 0;
}

// TODO: the nearest hero.
int TargetManager::TrySelectTarget(int) {
    return 0;
}

void TargetManager::AddTarget(int attackerId, int targetId) {
    auto& counts = selectDict[targetId];
    counts[attackerId] += 1;
}

void TargetManager::CleanSelectDict() {
    selectDict.clear();
}
