// The route of a level: battles by step, elites with their campfires, stores, events and campfires spread
// between them, and the final campfire before the boss.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/Tools.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "run/SceneConfigure.h"
#include "support/DataFixtures.h"

namespace {

struct RouteTest : ::testing::Test {
    DataManager store;
    engine::World world;

    SceneConfigure& Level(int level, GameWayConf counts) {
        GameLevelConf levels;
        LevelConf difficulty;
        difficulty.id = 1;
        difficulty.level1Conf = difficulty.level2Conf = difficulty.level3Conf = counts;
        levels.levelConfs = {difficulty};
        store.StartUp({}, fixtures::SmallTexts(), levels);
        store.SetLevelConf(1);
        auto& scene = engine::CreateObject("level").AddComponent<SceneConfigure>();
        scene.level = level;
        const auto layout = [&](int id, int minStep, int maxStep) {
            LevelConfData row;
            row.id = id;
            row.minSetp = minStep;
            row.maxSetp = maxStep;
            scene.sceneConf.levelConfs.push_back(row);
        };
        for (int i = 0; i < counts.battleMax; ++i)
            layout(1 + i, 1, counts.battleMax);
        for (int i = 0; i < counts.eliteBattleMax; ++i)
            layout(100 + i, 100, 100);
        layout(1000, 1000, 1000);
        return scene;
    }
    static std::string Kinds(const std::vector<std::shared_ptr<GameWay>>& route) {
        std::string kinds;
        for (const auto& way : route)
            kinds += "BEXCSM"[static_cast<int>(way->type)];
        return kinds;
    }
};

TEST_F(RouteTest, ElitesStandAtTheirSlotsAndTheBossComesLast) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Tools::Generator().Seed(seed);
        const auto route = Level(2, {.battleMax = 10, .eliteBattleMax = 2, .campfireMax = 1}).Create();
        const std::string kinds = Kinds(route);
        ASSERT_EQ(kinds.size(), 14u) << kinds;
        // Step 5: the first elite goes in at 4 or 5, the second at 10 or 11 of the list that holds the first.
        const auto first = kinds.find('E');
        const auto second = kinds.find('E', first + 1);
        EXPECT_TRUE(first == 4 || first == 5) << kinds;
        EXPECT_TRUE(second == 10 || second == 11) << kinds;
        EXPECT_EQ(kinds.substr(12), "CX");  // the only campfire is the one before the boss
        for (std::size_t i = 0; i < route.size(); ++i)
            EXPECT_EQ(route[i]->seq, static_cast<int>(i));
        EXPECT_EQ(route.back()->id, 1000);
    }
}

TEST_F(RouteTest, TheFirstLevelPutsItsFirstStoreBeforeTheFirstElite) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Tools::Generator().Seed(seed);
        const auto route = Level(1, {.battleMax = 6, .eliteBattleMax = 1, .campfireMax = 3, .storeMax = 2}).Create();
        const std::string kinds = Kinds(route);
        const auto elite = kinds.find('E');
        ASSERT_NE(elite, std::string::npos);
        EXPECT_EQ(kinds[elite - 1], 'S') << kinds;
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 'S'), 2) << kinds;
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 'C'), 3) << kinds;  // beside the elite, spread, final
        EXPECT_EQ(kinds.substr(kinds.size() - 2), "CX");
    }
}

TEST_F(RouteTest, WithoutElitesTheFirstStoreIsSpreadLikeTheOthers) {
    Tools::Generator().Seed(7);
    const auto route = Level(1, {.battleMax = 4, .storeMax = 1}).Create();
    EXPECT_EQ(std::count_if(route.begin(), route.end(), [](const auto& way) { return way->type == WayType::Store; }),
              1);
}

TEST_F(RouteTest, SpreadNodesAvoidNeighboursOfTheirKind) {
    std::vector<std::shared_ptr<GameWay>> route;
    for (WayType type : {WayType::Battle, WayType::Store, WayType::Battle, WayType::Battle}) {
        route.push_back(std::make_shared<GameWay>());
        route.back()->type = type;
    }
    Tools::Generator().Seed(3);
    // Base 1; offset -1 puts it at 0, beside the store at 1; offset 0 looks at places 0 and 2, both battles.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(SceneConfigure::GetInsertIndex(route, WayType::Store, 1, 0, -1, 1), 1);
}

}  // namespace
