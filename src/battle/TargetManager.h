#pragma once
// The enemy's choice of a hero to go for: the nearest one, or the one with the best threat score, with the
// path toward it when it is out of reach. It remembers, for the current enemies' turn, who chose whom.
#include <mutex>
#include <optional>
#include <vector>

#include "battle/SqGrid.h"
#include "engine/core/ordered_map.h"

class TargetManager {
public:
    // A hero the enemy can bring down outscores every other.
    static constexpr float kKillMark = 100000.0f;

    // The one instance, made on first use.
    static TargetManager& Instance();

    // The best-scored hero's unit object id (0 for none); `tempPath` is the cut path toward it when it is out of
    // reach, none otherwise. The choice is remembered.
    int TrySelectTarget(int attackerId, std::optional<std::vector<MapNode*>>& tempPath);
    // The nearest hero's unit object id, or 0; nothing is remembered.
    int TrySelectTarget(int attackerId);
    void AddTarget(int attackerId, int targetId);
    void CleanSelectDict();

    // Hero unit object id -> (enemy unit object id -> times chosen).
    engine::OrderedMap<int, engine::OrderedMap<int, int>> selectDict;

private:
    TargetManager() = default;
};
