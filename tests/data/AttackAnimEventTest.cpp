// Hit windows of attack animations: where the editor puts the events, and how hits are counted.
#include <gtest/gtest.h>

#include "data/AttackAnimEvent.h"

namespace {

AttackAnimEvent Window(int start, int best, int end, int maxHit, int space, std::vector<int> appoints = {}) {
    AttackAnimEvent event;
    event.Start = start;
    event.Best = best;
    event.End = end;
    event.MaxHit = maxHit;
    event.Space = space;
    event.Appoints = std::move(appoints);
    return event;
}

}  // namespace

TEST(AttackAnimEvent, KeysForTheEditor) {
    struct Case {
        AttackAnimEvent event;
        bool setActionStart;
        std::vector<int> keys;
        int bestKey;
    };
    // With Space or Appoints, a first hit on Start moves the start key one frame earlier: Start 4
    // with hits 4 and 8 gives 3, 4, 8. Start 2 lies before the first hit and stays. Passing
    // setActionStart as true suppresses the extra key in the Space row. These rows have no best
    // key, hence -1.
    const Case cases[] = {
        {Window(3, 5, 6, 0, 0), false, {3, 5}, 5},
        {Window(3, 5, 6, 2, 0), false, {3, 4, 5}, 5},
        {Window(3, 5, 10, 2, 2), false, {2, 3, 5}, -1},
        {Window(3, 5, 10, 2, 2), true, {3, 5}, -1},
        {Window(4, 5, 10, 0, 0, {4, 8}), false, {3, 4, 8}, -1},
        {Window(2, 5, 10, 0, 0, {4, 8}), false, {2, 4, 8}, -1},
    };
    for (const auto& c : cases) {
        int bestKey = 0;
        EXPECT_EQ(c.event.GetHitArrayByEditor(c.setActionStart, bestKey), c.keys);
        EXPECT_EQ(bestKey, c.bestKey);
    }
}

TEST(AttackAnimEvent, HitCounts) {
    AttackAnimEvent window = Window(3, 5, 9, 1, 0);
    window.ConfirmEnd = 7;
    EXPECT_EQ(window.GetTrrigerAttackCount(), 4);
    EXPECT_TRUE(window.AllowTriggerAttackByStartHit());
    EXPECT_FALSE(window.AllowStopByHitPart());
    // Appoints alone do not set the count: with Space 2 it is 1, and back at Space 0 it is 4
    // again. They do switch AllowStopByHitPart to true.
    window.Appoints = {5};
    window.Space = 2;
    EXPECT_EQ(window.GetTrrigerAttackCount(), 1);
    window.Space = 0;
    EXPECT_EQ(window.GetTrrigerAttackCount(), 4);
    EXPECT_TRUE(window.AllowStopByHitPart());
}
