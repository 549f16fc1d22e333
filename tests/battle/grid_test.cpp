// The battlefield grid: built from its tiles, asked who stands around whom, highlighted, and given walk orders.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/BaseMono.h"
#include "battle/SqGrid.h"
#include "battle/UnitPathFinding.h"
#include "data/AttrConstan.h"
#include "engine/core/log.h"
#include "engine/render/renderers.h"
#include "support/GridScene.h"

namespace {

using grid_scene::GridScene;

// The ids 1 and 2 appear as digits in the log text that SkillRangesShowOnlyForTheSelectedUnit
// expects, so changing them here means changing that text too.
constexpr int kHero = 1;
constexpr int kEnemy = 2;
constexpr int kBig = 3;

class GridTest : public ::testing::Test {
protected:
    GridTest() {
        // The tests count distances from this cell, (2, 2), and walk costs from the 3 points
        // below, so moving the hero or altering its points shifts their expected numbers.
        hero = scene.HeroAt(kHero, {2, 2});
        hero->ReplaceStatAttr(AttrConstan::ActionPoint, 3);
        hero->ReplaceStatAttr(AttrConstan::MoveSpeed, 2);
    }

    UnitPathFinding& Walker(int id) { return *PublicDataManager::FindController(id)->unitPathFinding; }

    float ActionPoints() const { return GridScene::Live(hero, AttrConstan::ActionPoint); }

    GridScene scene{6, 6};
    std::shared_ptr<PlayerUnit> hero;
};

TEST(GridBuild, TilesBecomeCellsByTheirNamesAndOutsideIsNothing) {
    // Width 4 and height 6 differ, so swapped axes would show: (3, 5) would fall outside and (4,
    // 0) inside.
    GridScene scene(4, 6);
    // The fixture adds tiles column by column; the last child, "3_5", lies at the far corner.
    auto* tile = SqGrid::GetGridTileMono(3, 5);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->gameObject().name(), "3_5");
    EXPECT_EQ(tile->x, 3);
    EXPECT_EQ(tile->y, 5);
    EXPECT_EQ(SqGrid::GetMapNode(tile->gameObject()), SqGrid::GetMapNode(3, 5));
    EXPECT_EQ(SqGrid::GetPhyPosition(3, 5), glm::vec3(3.0f, 0.0f, 5.0f));
    EXPECT_EQ(SqGrid::GetMapNode(4, 0), nullptr);
    EXPECT_EQ(SqGrid::GetMapNode(-1, 0), nullptr);
    // Outside the grid the position is the world origin, not an error, so a caller that must tell
    // the two apart checks the node for null.
    EXPECT_EQ(SqGrid::GetPhyPosition(4, 0), glm::vec3(0.0f));
    // Several cells give the mean of their positions: x and z are each (0 + 2) / 2 = 1.
    EXPECT_EQ(SqGrid::GetPhyPosition({{0, 0}, {2, 2}}), glm::vec3(1.0f, 0.0f, 1.0f));
}

TEST_F(GridTest, SideQueriesListOtherUnitsOncePerCellInRange) {
    // Counted in steps along the axes from the hero at (2, 2), these cells lie 1, 2, 2 and 3 away,
    // so the last stays out of a range of 2.
    scene.Place(scene.Enemy(kBig), {{3, 2}, {4, 2}, {3, 3}, {4, 3}});
    scene.EnemyAt(kEnemy, {2, 0});
    // One of the big enemy's cells lies within 1 of the hero, three within 2; the small enemy lies 2 away.
    EXPECT_EQ(SqGrid::GetEnemiesCountByRound(kHero, 1), (std::vector<int>{kBig}));
    EXPECT_EQ(SqGrid::GetEnemiesCountByRound(kHero, 2), (std::vector<int>{kEnemy, kBig, kBig, kBig}));
    // The big enemy's own four cells are left out although range 9 covers them; the one entry is
    // the small enemy.
    EXPECT_EQ(SqGrid::GetAlliesCountByRound(kBig, 9).size(), 1u);
    EXPECT_TRUE(SqGrid::GetAlliesCountByRound(kHero, 9).empty());
    // The big enemy's nearest cell, (3, 2), is 1 + 2 = 3 steps from (2, 0), so range 2 reaches the
    // hero alone.
    EXPECT_EQ(SqGrid::GetAnyBodyByRound(kEnemy, 2), (std::vector<int>{kHero}));
    // This form measures from the given cell, (2, 1), and uses the id to decide who counts as an
    // enemy.
    EXPECT_EQ(SqGrid::GetEnemiesCountByRound(2, 1, kEnemy, 1), (std::vector<int>{kHero}));
    // A cell whose occupant has no scene object any more is never listed.
    SqGrid::GetMapNode(1, 2)->UnitId = 99;
    EXPECT_EQ(SqGrid::GetAnyBodyByRound(kHero, 1), (std::vector<int>{kBig}));
    EXPECT_TRUE(SqGrid::GetEnemiesCountByRound(99, 1).empty());
    EXPECT_FALSE(SqGrid::GetHasUnitNode(99, 1).has_value());
}

TEST_F(GridTest, ARangeOfZeroIsTheOneCellWhateverItHolds) {
    SqGrid::SetObstacle({{4, 4}});
    const auto nodes = SqGrid::GetSkillRangeNodes(4, 4, 0);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes.front(), SqGrid::GetMapNode(4, 4));
    // The centre counts too: corner (0, 0) gives itself, (1, 0) and (0, 1).
    EXPECT_EQ(SqGrid::GetSkillRangeNodes(0, 0, 1).size(), 3u);
    // The reset clears the cells of units as well as obstacles, so the hero's cell reads free
    // while the hero itself still exists.
    SqGrid::SetDefalut();
    EXPECT_EQ(GridScene::UnitOn(4, 4), MapNode::kFree);
    EXPECT_EQ(GridScene::UnitOn(2, 2), MapNode::kFree);
}

TEST_F(GridTest, HighlightedTilesTakeTheLookOfWhatTheyHold) {
    auto& library = scene.world.Service<engine::MaterialLibrary>();
    for (const char* name : {"normal", "walk", "blocked", "range"})
        library.Define(name, engine::MakeMaterial(name, glm::vec4(1.0f)));
    // A grid of its own with materials and renderers on its tiles.
    SqGrid::SetDefalut();
    auto& object = scene.world.CreateObject("LitGrid");
    // The object stays inactive until its tiles, size and material names are in place, so the grid
    // starts up with all of them set. From then on the static lookups answer for this 3 by 1 grid.
    object.SetActive(false);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 1; ++y) {
            auto& tile = scene.world.CreateObject(std::to_string(x) + "_" + std::to_string(y), &object);
            tile.AddComponent<engine::MeshRenderer>();
            tile.AddComponent<GridTileMono>();
        }
    }
    auto& grid = object.AddComponent<SqGrid>();
    grid.width = 3;
    grid.height = 1;
    grid.normalMaterial = "normal";
    grid.walkMaterial = "walk";
    grid.obstacleMaterial = "blocked";
    grid.skillRangeMaterial = "range";
    object.SetActive(true);
    SqGrid::GetMapNode(1, 0)->UnitId = kHero;
    SqGrid::GetMapNode(2, 0)->UnitId = MapNode::kObstacle;
    const auto look = [](int x) { return SqGrid::GetMeshRendererByLogicPosition(x, 0)->material->name; };
    std::vector<MapNode*> all{SqGrid::GetMapNode(0, 0), SqGrid::GetMapNode(1, 0), SqGrid::GetMapNode(2, 0)};
    // A free cell takes the walk look and an obstacle the blocked one, while a cell held by a
    // unit, even the selected one, stays normal.
    SqGrid::ShowWalkNodes(kHero, all);
    EXPECT_EQ(look(0), "walk");
    EXPECT_EQ(look(1), "normal");
    EXPECT_EQ(look(2), "blocked");
    SqGrid::ShowSkillNodes(kHero, all);
    EXPECT_EQ(look(0), "range");
    // With the last argument true a free cell takes the obstacle material instead of the range
    // one.
    SqGrid::ShowSkillNodes(kHero, all, true);
    EXPECT_EQ(look(0), "blocked");
    SqGrid::AllRenderToNoraml();
    EXPECT_EQ(look(0), "normal");
    // Clearing the highlight drops the shown cells but keeps the selected unit.
    EXPECT_FALSE(grid.showNodes.has_value());
    EXPECT_EQ(grid.selectInstanceID, kHero);
}

TEST_F(GridTest, SkillRangesShowOnlyForTheSelectedUnit) {
    const std::vector<MapNode*> cells{SqGrid::GetMapNode(0, 0)};
    SqGrid::ShowWalkNodes(kHero, cells);
    engine::LogCapture log;
    SqGrid::ShowSkillNodes(kEnemy, std::vector<MapNode*>{SqGrid::GetMapNode(5, 5)});
    EXPECT_TRUE(log.Contains("selectInstanceID is [1] but instanceID is [2]"));
    // The refused request leaves the hero's earlier highlight stored.
    EXPECT_EQ(scene.grid.showNodes, cells);
}

TEST_F(GridTest, AWalkOrderNeedsAHighlightedCellAndAPlainWalkCostsOnePoint) {
    Walker(kHero).ShowAvailbeWlakNode();
    // Three refusals for different reasons: an id that is not the selected one, a cell six steps
    // away that is not highlighted, and the hero's own cell. None of them touches the points.
    EXPECT_FALSE(SqGrid::TryWalk(kEnemy, 2, 3, ""));
    EXPECT_FALSE(SqGrid::TryWalk(kHero, 5, 5, ""));
    EXPECT_FALSE(SqGrid::TryWalk(kHero, 2, 2, ""));
    EXPECT_EQ(ActionPoints(), 3);
    EXPECT_TRUE(SqGrid::TryWalk(kHero, 2, 4, ""));
    // The walk covers two cells yet costs a single point: 3 - 1 = 2.
    EXPECT_EQ(ActionPoints(), 2);
    // Occupancy changes with the order itself, since no frame has run yet.
    EXPECT_EQ(GridScene::Cells(kHero), (std::vector<glm::ivec2>{{2, 4}}));
    // A move card's walk was paid when the card was played.
    Walker(kHero).ShowAvailbeWlakNode();
    EXPECT_TRUE(SqGrid::TryWalk(kHero, 3, 4, "card-uuid"));
    EXPECT_EQ(ActionPoints(), 2);
    // Nothing highlighted, nothing accepted; an empty highlight selects the unit all the same.
    SqGrid::ShowWalkNodes(kHero, std::nullopt);
    EXPECT_FALSE(SqGrid::TryWalk(kHero, 3, 3, ""));
}

TEST_F(GridTest, AWalkWithNowhereToGoIsRefusedBeforeItIsPaid) {
    // A highlighted cell walled in after it was shown.
    Walker(kHero).ShowAvailbeWlakNode();
    // These are the only two neighbours of corner (0, 0), so the stored highlight is now out of
    // date and the path search finds no way in.
    SqGrid::SetObstacle({{1, 0}, {0, 1}});
    EXPECT_FALSE(SqGrid::TryWalk(kHero, 0, 0, ""));
    EXPECT_EQ(ActionPoints(), 3);
    EXPECT_EQ(GridScene::Cells(kHero), (std::vector<glm::ivec2>{{2, 2}}));
}

TEST_F(GridTest, ALargeUnitMayBeOrderedOntoItsOwnCell) {
    auto big = scene.Enemy(kBig);
    scene.Place(big, {{3, 3}, {4, 3}, {3, 4}, {4, 4}});
    big->ReplaceStatAttr(AttrConstan::ActionPoint, 1);
    big->ReplaceStatAttr(AttrConstan::MoveSpeed, 1);
    Walker(kBig).ShowAvailbeWlakNode();
    // Cell (4, 4) is already under the body, but as the new anchor it moves the body to cover (4,
    // 4) to (5, 5), which still fits the 6 by 6 grid.
    EXPECT_TRUE(SqGrid::TryWalk(kBig, 4, 4, ""));
    EXPECT_EQ(GridScene::UnitOn(4, 4), kBig);
    Walker(kHero).ShowAvailbeWlakNode();
    // For a body of one cell the same order would move nothing, so it is refused.
    EXPECT_FALSE(SqGrid::TryWalk(kHero, 2, 2, ""));
}

}  // namespace
