// Units on the grid: where they may walk, how a walk glides from tile to tile with its counts and events, and
// the directions and room that push, pull and swap effects ask about.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/AStarPathFinding.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "battle/UnitPathFinding.h"
#include "data/AttrConstan.h"
#include "engine/physics/character_motor.h"
#include "engine/world/transform.h"
#include "support/GridScene.h"

namespace {

using grid_scene::GridScene;

constexpr int kHero = 1;
constexpr int kEnemy = 2;
constexpr int kBig = 3;
constexpr float kFrame = 0.05f;

class UnitWalkTest : public ::testing::Test {
protected:
    UnitWalkTest() {
        hero = scene.HeroAt(kHero, {0, 0});
        hero->ReplaceStatAttr(AttrConstan::MoveSpeed, 3);
        hero->ReplaceStatAttr(AttrConstan::ActionPoint, 1);
    }

    static UnitPathFinding& Walker(int id) { return *PublicDataManager::FindController(id)->unitPathFinding; }
    static StandInMono& Mono(int id) { return static_cast<StandInMono&>(*PublicDataManager::FindController(id)); }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            scene.world.Tick(kFrame);
    }

    std::vector<glm::ivec2> Shown() const {
        std::vector<glm::ivec2> cells;
        for (const MapNode* node : scene.grid.showNodes.value_or(std::vector<MapNode*>{}))
            cells.emplace_back(node->X, node->Y);
        return cells;
    }

    int Heard(int eventId) const {
        const auto events = scene.HeardBy(kHero);
        return static_cast<int>(std::count(events.begin(), events.end(), eventId));
    }

    GridScene scene{5, 5};
    std::shared_ptr<PlayerUnit> hero;
};

TEST_F(UnitWalkTest, WalkCellsNeedActionPointsAndStayWithinTheMoveSpeed) {
    hero->ReplaceStatAttr(AttrConstan::ActionPoint, 0);
    Walker(kHero).ShowAvailbeWlakNode();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(scene.grid.selectInstanceID, kHero);

    hero->ReplaceStatAttr(AttrConstan::ActionPoint, 1);
    SqGrid::SetObstacle({{1, 0}});
    scene.EnemyAt(kEnemy, {0, 2});
    Walker(kHero).ShowAvailbeWlakNode();
    const auto shown = Shown();
    const auto has = [&](glm::ivec2 cell) { return std::find(shown.begin(), shown.end(), cell) != shown.end(); };
    // Blocked and held cells in range are listed to be drawn as such; free cells only when a short enough
    // path leads there: (2, 0) lies 2 away but round the obstacle it takes 4 steps.
    EXPECT_TRUE(has({0, 0}));
    EXPECT_TRUE(has({1, 0}));
    EXPECT_TRUE(has({0, 2}));
    EXPECT_TRUE(has({1, 2}));
    EXPECT_FALSE(has({2, 0}));
    EXPECT_FALSE(has({0, 3}));
    EXPECT_FALSE(has({3, 1}));

    hero->ReplaceStatAttr(AttrConstan::AllowNotMove, 1);
    EXPECT_FALSE(Walker(kHero).GetAvailbeWlakNode().has_value());
}

TEST_F(UnitWalkTest, AWalkGlidesTileByTileCountingEachStep) {
    scene.Listen(hero);
    auto& walker = Walker(kHero);
    ASSERT_TRUE(walker.MoveTo(*SqGrid::GetMapNode(0, 3), ""));
    // The cells change at the order, the body follows.
    EXPECT_EQ(GridScene::Cells(kHero), (std::vector<glm::ivec2>{{0, 3}}));
    EXPECT_EQ(GridScene::UnitOn(0, 0), MapNode::kFree);
    EXPECT_EQ(Mono(kHero).CurrentCharacterState, CharacterState::Run);
    Run(1.1f);
    EXPECT_EQ(Mono(kHero).CurrentCharacterState, CharacterState::Run);
    EXPECT_EQ(Heard(AttrConstan::Event_Move_Done), 0);
    Run(0.2f);
    EXPECT_EQ(Mono(kHero).CurrentCharacterState, CharacterState::Idle);
    EXPECT_EQ(Mono(kHero).transform().position(), glm::vec3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(Heard(AttrConstan::Event_Move), 3);
    EXPECT_EQ(Heard(AttrConstan::Event_Move_Done), 1);
    float moves = 0;
    scene.turnLoop.GetAnalyzeDataInThisRound(kHero, AttrConstan::An_Total_MoveCount, moves, 0);
    EXPECT_EQ(moves, 3);
    // A move card the unit no longer holds ends no action, yet the walk still ends.
    ASSERT_TRUE(walker.MoveTo(*SqGrid::GetMapNode(1, 3), "gone-card"));
    Run(0.5f);
    EXPECT_EQ(Heard(AttrConstan::Event_ActionEnd), 0);
    EXPECT_EQ(Heard(AttrConstan::Event_Move_Done), 2);
    EXPECT_EQ(Mono(kHero).CurrentCharacterState, CharacterState::Idle);
}

TEST_F(UnitWalkTest, APreparedPathServesOnlyTheWalkThatFollowsIt) {
    auto enemy = scene.EnemyAt(kEnemy, {4, 0});
    auto& walker = Walker(kEnemy);
    // A detour to (4, 2) by way of column 3.
    walker.SetTempPath(
        {SqGrid::GetMapNode(3, 0), SqGrid::GetMapNode(3, 1), SqGrid::GetMapNode(3, 2), SqGrid::GetMapNode(4, 2)});
    ASSERT_TRUE(walker.MoveTo(*SqGrid::GetMapNode(4, 2), ""));
    EXPECT_EQ(walker.wayPoints.size(), 4u);
    EXPECT_TRUE(walker.tempPath.empty());
    Run(2.0f);
    ASSERT_TRUE(walker.MoveTo(*SqGrid::GetMapNode(4, 4), ""));
    EXPECT_EQ(walker.wayPoints.size(), 2u);
}

TEST_F(UnitWalkTest, ALargeBodyEndsOnTheLastAnchorWhereItFits) {
    auto big = scene.Enemy(kBig);
    scene.Place(big, {{0, 2}, {1, 2}, {0, 3}, {1, 3}});
    auto& walker = Walker(kBig);
    // Its one-cell path climbs column 0, then runs along the top row, where the body would stick out: it stops
    // on (0, 3), the last anchor of the path where all four cells are on the board.
    ASSERT_TRUE(walker.MoveTo(*SqGrid::GetMapNode(4, 4), ""));
    const auto cells = GridScene::Cells(kBig);
    ASSERT_EQ(cells.size(), 4u);
    for (const auto cell : cells) {
        ASSERT_NE(SqGrid::GetMapNode(cell.x, cell.y), nullptr);
        EXPECT_EQ(GridScene::UnitOn(cell.x, cell.y), kBig);
    }
    EXPECT_EQ(cells.front(), glm::ivec2(0, 3));
}

TEST_F(UnitWalkTest, LeavingTheBoardFreesOnlyTheUnitsOwnCells) {
    scene.EnemyAt(kEnemy, {2, 2});
    auto& walker = Walker(kHero);
    walker.SetPositions({{0, 0}, {2, 2}});
    EXPECT_EQ(GridScene::UnitOn(2, 2), kEnemy);
    walker.Over();
    EXPECT_EQ(GridScene::UnitOn(0, 0), MapNode::kFree);
    EXPECT_EQ(GridScene::UnitOn(2, 2), kEnemy);
}

struct Direction {
    glm::ivec2 unit;
    glm::ivec2 target;
    glm::ivec2 toward;
    glm::ivec2 left;
    glm::ivec2 right;
};

TEST_F(UnitWalkTest, DirectionsTowardAndAcrossATarget) {
    const std::vector<Direction> cases{
        {{2, 2}, {2, 5}, {0, 1}, {-1, 0}, {1, 0}},
        {{2, 2}, {4, 0}, {1, -1}, {1, 1}, {-1, -1}},
        {{2, 2}, {0, 2}, {-1, 0}, {0, -1}, {0, 1}},
        {{2, 2}, {2, 2}, {0, 1}, {1, 0}, {-1, 0}},
    };
    auto& walker = Walker(kHero);
    for (const auto& c : cases) {
        walker.SetPositions({c.unit});
        EXPECT_EQ(walker.GetTargetDir({c.target}), c.toward) << c.target.x << "," << c.target.y;
        EXPECT_EQ(walker.GetTargetDirToLR(c.target, true), c.left) << c.target.x << "," << c.target.y;
        EXPECT_EQ(walker.GetTargetDirToLR(c.target, false), c.right) << c.target.x << "," << c.target.y;
    }
    walker.SetPositions({{4, 1}});
    EXPECT_FALSE(walker.IsAllowMove({1, 0}));
    EXPECT_TRUE(walker.IsAllowMove({-1, 0}));
}

TEST_F(UnitWalkTest, RoomForABiggerUnitInThisUnitsPlace) {
    auto& walker = Walker(kHero);
    walker.SetPositions({{1, 1}});
    std::vector<glm::ivec2> cells;
    glm::vec3 at(0.0f);
    ASSERT_TRUE(walker.IsAllowSwapPosition(2, cells, at));
    EXPECT_EQ(cells, (std::vector<glm::ivec2>{{1, 1}, {1, 2}, {2, 2}, {2, 1}}));
    EXPECT_EQ(at, glm::vec3(1.5f, 0.0f, 1.5f));
    // Around another cell the body is that cell and its neighbours, never split from it.
    SqGrid::SetObstacle({{3, 4}});
    ASSERT_TRUE(walker.GetSpace4Raidus2({3, 3}, cells, at));
    EXPECT_EQ(cells, (std::vector<glm::ivec2>{{3, 3}, {4, 3}, {4, 2}, {3, 2}}));
    EXPECT_FALSE(walker.IsAllowSwapPosition(3, cells, at));
    EXPECT_TRUE(cells.empty());
}

}  // namespace

TEST_F(UnitWalkTest, AWalkEndsWithNothingLeftToCarryTheBodyOn) {
    auto& motor = Mono(kHero).gameObject().AddComponent<engine::CharacterMotor>();
    ASSERT_TRUE(Walker(kHero).MoveTo(*SqGrid::GetMapNode(0, 2), ""));
    Run(0.3f);
    // Whatever the motor picked up during the glide (a shooter's card starts right after its walk).
    motor.baseVelocity = glm::vec3(5.0f, 0.0f, 0.0f);
    Run(1.0f);
    ASSERT_EQ(Mono(kHero).CurrentCharacterState, CharacterState::Idle);
    EXPECT_EQ(motor.baseVelocity, glm::vec3(0.0f));
}
