// Drawing a level's battle layouts: route order, elites, the boss, and scenes with too few layouts.
#include <gtest/gtest.h>

#include "data/SceneConfData.h"
#include "engine/core/log.h"

namespace {

// The two bounds are inclusive positions on the route, counted from 1: Layout(2, 2, 3) may stand
// second or third. In these tests elite layouts start at 100 and boss layouts at 1000.
LevelConfData Layout(int id, int min, int max) {
    LevelConfData layout;
    layout.id = id;
    layout.minSetp = min;
    layout.maxSetp = max;
    return layout;
}

GameWayConf Way(int battles, int elites) {
    GameWayConf way;
    way.battleMax = battles;
    way.eliteBattleMax = elites;
    return way;
}

}  // namespace

TEST(SceneConfData, NormalLayoutsFollowTheirPositions) {
    SceneConfData scene;
    scene.levelConfs = {Layout(1, 1, 1),     Layout(2, 2, 3),     Layout(3, 2, 3),
                        Layout(4, 100, 100), Layout(5, 100, 101), Layout(6, 1000, 1000)};
    // Layouts 2 and 3 can swap places between draws, so the checks are repeated over many rounds
    // and only demand that the two differ.
    for (int round = 0; round < 30; ++round) {
        std::vector<int> battles, elites, bosses;
        scene.GetBattleLevel(Way(3, 1), battles, elites, bosses);
        ASSERT_EQ(battles.size(), 3u);
        EXPECT_EQ(battles[0], 1);
        EXPECT_NE(battles[1], battles[2]);
        // Layout 5 also starts at 100, but each round must still give layout 4.
        EXPECT_EQ(elites, std::vector<int>{4});
        EXPECT_EQ(bosses, std::vector<int>{6});
    }
    std::vector<int> battles, elites, bosses;
    // With no battles or elites asked for, the boss is still drawn.
    scene.GetBattleLevel(Way(0, 0), battles, elites, bosses);
    EXPECT_TRUE(elites.empty());
    EXPECT_EQ(bosses.size(), 1u);
}

TEST(SceneConfData, TooFewLayoutsNeverHang) {
    SceneConfData scene;
    // A may stand at 1 or 2, B only at 1: drawing A first used to leave position 2 with nothing to draw.
    scene.levelConfs = {Layout(1, 1, 2), Layout(2, 1, 1), Layout(3, 100, 100)};
    engine::LogCapture log;
    for (int round = 0; round < 30; ++round) {
        std::vector<int> battles, elites, bosses;
        scene.GetBattleLevel(Way(2, 2), battles, elites, bosses);
        ASSERT_EQ(battles.size(), 2u);
        EXPECT_EQ(battles[1], 1);
        // Two elites are wanted and one layout fits, so it is repeated and the log says so.
        EXPECT_EQ(elites, (std::vector<int>{3, 3}));
        EXPECT_TRUE(bosses.empty());
    }
    EXPECT_TRUE(log.Contains("used twice"));
    EXPECT_TRUE(log.Contains("no boss layout"));
    std::vector<int> battles, elites, bosses;
    scene.GetBattleLevel(Way(4, 0), battles, elites, bosses);
    // Positions 3 and 4 have no layout, so the list ends up shorter than battleMax; callers must
    // go by its size.
    EXPECT_EQ(battles.size(), 2u);
    EXPECT_TRUE(log.Contains("no normal layout for position 3"));
}
