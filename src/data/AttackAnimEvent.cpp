/*
 * Reads one attack row in two ways: how many times its window triggers, and at which keys an
 * authored animation places its hits.
 */
#include "data/AttackAnimEvent.h"

int AttackAnimEvent::GetTrrigerAttackCount() const {
    if (!Appoints.empty() && Space > 0) return 1;
    return WindowEnd() - Start;
}

std::vector<int> AttackAnimEvent::GetHitArrayByEditor(bool setActionStart, int& bestKey) const {
    const int end = WindowEnd();
    std::vector<int> keys;
    const auto withLeadingKey = [&](const std::vector<int>& hits) {
        std::vector<int> result;
        // A hit already on Start pushes the leading key one earlier, so Start 10 with hits 10 and
        // 14 gives 9, 10, 14.
        if (!setActionStart) result.push_back(!hits.empty() && hits.front() == Start ? Start - 1 : Start);
        result.insert(result.end(), hits.begin(), hits.end());
        return result;
    };
    if (Appoints.empty() && MaxHit == 0) {
        bestKey = Best;
        return {Start, Best};
    }
    if (Appoints.empty() && Space <= 0) {
        bestKey = Best;
        for (int key = Start; key < end; ++key)
            keys.push_back(key);
        return keys;
    }
    bestKey = -1;
    if (Appoints.empty()) {
        for (int key = Start; key < end && static_cast<int>(keys.size()) < MaxHit; key += Space)
            keys.push_back(key);
        return withLeadingKey(keys);
    }
    return withLeadingKey(Appoints);
}
