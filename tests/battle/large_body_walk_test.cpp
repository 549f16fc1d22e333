// Occupancy of the grid after large bodies move: after a walk (straight, turning, several steps, cut short or
// refused), a push or a pull, or a death, every cell holds exactly what stands on it and nothing else, and the
// cells a large body left are free to walk into.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "actors/PublicDataManager.h"
#include "battle/UnitPathFinding.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "data/AttrConstan.h"
#include "support/GridScene.h"

namespace {

using grid_scene::GridScene;
using Cells = std::vector<glm::ivec2>;

constexpr int kHero = 1;
constexpr int kMage = 2;
constexpr int kSummoner = 3;
constexpr int kBig = 10;
constexpr int kArcher = 11;
constexpr int kOtherArcher = 12;
constexpr float kFrame = 0.05f;
constexpr float kWalkSeconds = 6.0f;

Cells Body(glm::ivec2 anchor, int size) {
    Cells cells;
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i)
            cells.emplace_back(anchor.x + i, anchor.y + j);
    }
    return cells;
}

UnitPathFinding& Walker(int id) {
    return *PublicDataManager::FindController(id)->unitPathFinding;
}

class LargeBodyWalkTest : public ::testing::Test {
protected:
    LargeBodyWalkTest() : scene(10, 6) {}

    std::shared_ptr<EnemyUnit> BigAt(int id, glm::ivec2 anchor, int size) {
        auto unit = scene.Enemy(id);
        scene.Place(unit, Body(anchor, size));
        return unit;
    }

    void Obstacles(const Cells& cells) {
        SqGrid::SetObstacle(cells);
        obstacles.insert(obstacles.end(), cells.begin(), cells.end());
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            scene.world.Tick(kFrame);
    }

    // Every cell of the board holds the unit whose footprint covers it, an obstacle, or nothing; and each
    // footprint is what the unit says it stands on.
    void ExpectExactOccupancy(const std::map<int, Cells>& expected, const std::string& context) const {
        std::map<std::pair<int, int>, int> owner;
        for (const auto& [id, cells] : expected) {
            EXPECT_EQ(GridScene::Cells(id), cells) << context << ": footprint of " << id;
            for (const auto cell : cells)
                owner[{cell.x, cell.y}] = id;
        }
        for (const auto cell : obstacles)
            owner[{cell.x, cell.y}] = MapNode::kObstacle;
        for (int x = 0; x < scene.grid.width; ++x) {
            for (int y = 0; y < scene.grid.height; ++y) {
                const auto found = owner.find({x, y});
                const int want = found == owner.end() ? MapNode::kFree : found->second;
                EXPECT_EQ(GridScene::UnitOn(x, y), want) << context << ": cell (" << x << ", " << y << ")";
            }
        }
    }

    std::vector<glm::ivec2> ShownWalkCells(int id) {
        Walker(id).ShowAvailbeWlakNode();
        Cells cells;
        for (const MapNode* node : scene.grid.showNodes.value_or(std::vector<MapNode*>{})) {
            if (node->UnitId == MapNode::kFree) cells.emplace_back(node->X, node->Y);
        }
        return cells;
    }

    GridScene scene;
    Cells obstacles;
};

// The boss layout of the forest: the two-by-two boss steps one cell left and one up towards the mage, by the
// path the enemy card AI prepares, next to a hero standing just below its new place.
TEST_F(LargeBodyWalkTest, TheBossStepLeftAndUpLeavesTheCellBelowItFreeForTheHeroBeside) {
    Obstacles({{4, 2}, {4, 3}});
    BigAt(kBig, {7, 2}, 2);
    scene.EnemyAt(kArcher, {8, 1});
    scene.EnemyAt(kOtherArcher, {9, 4});
    auto hero = scene.HeroAt(kHero, {6, 1});
    scene.HeroAt(kMage, {5, 4});
    scene.HeroAt(kSummoner, {4, 1});
    hero->ReplaceStatAttr(AttrConstan::MoveSpeed, 3);
    hero->ReplaceStatAttr(AttrConstan::ActionPoint, 3);

    auto& boss = Walker(kBig);
    auto approach = boss.GetPathToTarget(5, 4, false, true);
    ASSERT_TRUE(approach && !approach->empty());
    MapNode* goal = approach->back();
    boss.SetTempPath(*approach);
    ASSERT_TRUE(boss.MoveTo(*goal, ""));
    const std::map<int, Cells> after{{kBig, Body({6, 3}, 2)}, {kArcher, {{8, 1}}}, {kOtherArcher, {{9, 4}}},
                                     {kHero, {{6, 1}}},       {kMage, {{5, 4}}},   {kSummoner, {{4, 1}}}};
    ExpectExactOccupancy(after, "at the walk order");
    Run(kWalkSeconds);
    ExpectExactOccupancy(after, "after the glide");

    const auto shown = ShownWalkCells(kHero);
    EXPECT_NE(std::find(shown.begin(), shown.end(), glm::ivec2(6, 2)), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), glm::ivec2(7, 2)), shown.end());
    ASSERT_TRUE(SqGrid::TryWalk(kHero, 6, 2, ""));
    auto moved = after;
    moved[kHero] = {{6, 2}};
    ExpectExactOccupancy(moved, "after the hero's step");
}

struct Walk {
    std::string name;
    int size;
    glm::ivec2 from;
    glm::ivec2 to;
    Cells blockers;
    // The anchor the body ends on; the start anchor when the walk is refused.
    glm::ivec2 ends;
    bool walks;
};

TEST(LargeBodyWalk, AfterEveryWalkExactlyTheBodysOwnCellsAreHeld) {
    const std::vector<Walk> walks{
        {"2x2 left and up", 2, {7, 2}, {6, 3}, {}, {6, 3}, true},
        {"2x2 one step right", 2, {2, 2}, {3, 2}, {}, {3, 2}, true},
        {"2x2 straight, several steps", 2, {0, 0}, {6, 0}, {}, {6, 0}, true},
        {"2x2 several steps round a corner", 2, {0, 0}, {5, 4}, {}, {5, 4}, true},
        {"2x2 down to the edge", 2, {4, 4}, {4, 0}, {}, {4, 0}, true},
        // The target cell is free but the body anchored there would overlap the blocker above it.
        {"2x2 cut short by a blocker", 2, {0, 2}, {5, 2}, {{6, 3}}, {4, 2}, true},
        // Its one-cell path climbs the left edge, then runs along the top row, where the body would stick out.
        {"2x2 towards a corner it cannot fill", 2, {0, 0}, {9, 5}, {}, {0, 4}, true},
        {"2x2 walled in", 2, {0, 0}, {5, 0}, {{2, 0}, {2, 1}, {0, 2}, {1, 2}}, {0, 0}, false},
        {"3x3 straight", 3, {0, 0}, {4, 0}, {}, {4, 0}, true},
        {"3x3 up and across", 3, {0, 0}, {6, 3}, {}, {6, 3}, true},
        {"3x3 cut short by a blocker", 3, {0, 0}, {5, 0}, {{7, 1}}, {4, 0}, true},
        {"3x3 walled in", 3, {0, 0}, {6, 0}, {{3, 0}, {3, 1}, {3, 2}, {0, 3}, {1, 3}, {2, 3}}, {0, 0}, false},
    };
    for (const auto& walk : walks) {
        GridScene own(10, 6);
        SqGrid::SetObstacle(walk.blockers);
        auto unit = own.Enemy(kBig);
        own.Place(unit, Body(walk.from, walk.size));
        auto& walker = Walker(kBig);
        EXPECT_EQ(walker.MoveTo(*SqGrid::GetMapNode(walk.to.x, walk.to.y), ""), walk.walks) << walk.name;
        for (float t = 0; t < kWalkSeconds; t += kFrame)
            own.world.Tick(kFrame);
        const Cells body = Body(walk.ends, walk.size);
        EXPECT_EQ(GridScene::Cells(kBig), body) << walk.name;
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 6; ++y) {
                const glm::ivec2 cell(x, y);
                const bool blocked = std::find(walk.blockers.begin(), walk.blockers.end(), cell) != walk.blockers.end();
                const bool held = std::find(body.begin(), body.end(), cell) != body.end();
                const int want = blocked ? MapNode::kObstacle : held ? kBig : MapNode::kFree;
                EXPECT_EQ(GridScene::UnitOn(x, y), want) << walk.name << ": cell (" << x << ", " << y << ")";
            }
        }
    }
}

TEST_F(LargeBodyWalkTest, WalkingTwiceInARowFreesTheCellsOfBothEarlierPlaces) {
    BigAt(kBig, {0, 0}, 2);
    auto& walker = Walker(kBig);
    ASSERT_TRUE(walker.MoveTo(*SqGrid::GetMapNode(3, 1), ""));
    // A second order before the first glide has ended.
    Run(0.2f);
    ASSERT_TRUE(walker.MoveTo(*SqGrid::GetMapNode(6, 3), ""));
    Run(kWalkSeconds);
    ExpectExactOccupancy({{kBig, Body({6, 3}, 2)}}, "after two walks");
}

struct Shove {
    std::string name;
    int size;
    int effect;
    float value;
    glm::ivec2 ends;
};

// The hero at (1, 2) pushes or pulls a large body whose anchor starts at (4, 2); sideways moves as the hero
// sees the body.
TEST(LargeBodyWalk, PushedOrPulledLargeBodiesHoldOnlyTheirNewCells) {
    const std::vector<Shove> shoves{
        {"2x2 pushed back two", 2, AttrConstan::SpecialSkill_UnitProtrusion, -2, {6, 2}},
        {"2x2 pushed into the edge", 2, AttrConstan::SpecialSkill_UnitProtrusion, -9, {8, 2}},
        {"2x2 pulled in one", 2, AttrConstan::SpecialSkill_UnitRetreat, -1, {3, 2}},
        {"2x2 pulled up to the hero", 2, AttrConstan::SpecialSkill_UnitRetreat, -9, {2, 2}},
        {"2x2 blown sideways", 2, AttrConstan::SpecialSkill_UnitRetreatToLeft, 2, {4, 4}},
        {"2x2 thrown sideways", 2, AttrConstan::SpecialSkill_UnitBlowUpToRight, 2, {4, 0}},
        {"3x3 pushed back two", 3, AttrConstan::SpecialSkill_UnitProtrusion, -2, {6, 2}},
        {"3x3 pulled in one", 3, AttrConstan::SpecialSkill_UnitRetreat, -1, {3, 2}},
        {"3x3 blown sideways to the edge", 3, AttrConstan::SpecialSkill_UnitRetreatToRight, 5, {4, 0}},
    };
    for (const auto& shove : shoves) {
        GridScene own(10, 6);
        auto hero = own.HeroAt(kHero, {1, 2});
        auto big = own.Enemy(kBig);
        own.Place(big, Body({4, 2}, shove.size));
        DamgeSkill skill;
        AttackData record;
        record.attackerId = kHero;
        record.victimerId = kBig;
        skill.ExecuteSpecialEffect(hero, big, shove.effect, shove.value, record);
        for (float t = 0; t < 1.0f; t += kFrame)
            own.world.Tick(kFrame);
        const Cells body = Body(shove.ends, shove.size);
        EXPECT_EQ(GridScene::Cells(kBig), body) << shove.name;
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 6; ++y) {
                const glm::ivec2 cell(x, y);
                const bool held = std::find(body.begin(), body.end(), cell) != body.end();
                const int want = cell == glm::ivec2(1, 2) ? kHero : held ? kBig : MapNode::kFree;
                EXPECT_EQ(GridScene::UnitOn(x, y), want) << shove.name << ": cell (" << x << ", " << y << ")";
            }
        }
    }
}

TEST_F(LargeBodyWalkTest, ALargeBodyThatDiesAfterAWalkLeavesEveryCellFree) {
    scene.HeroAt(kHero, {0, 0});
    BigAt(kBig, {7, 2}, 3);
    auto& walker = Walker(kBig);
    ASSERT_TRUE(walker.MoveTo(*SqGrid::GetMapNode(4, 1), ""));
    Run(kWalkSeconds);
    ExpectExactOccupancy({{kHero, {{0, 0}}}, {kBig, Body({4, 1}, 3)}}, "after the walk");
    ASSERT_TRUE(PublicDataManager::KillMono(kHero, kBig, AttackData{}));
    EXPECT_EQ(PublicDataManager::FindController(kBig), nullptr);
    for (int x = 0; x < scene.grid.width; ++x) {
        for (int y = 0; y < scene.grid.height; ++y) {
            const int want = x == 0 && y == 0 ? kHero : MapNode::kFree;
            EXPECT_EQ(GridScene::UnitOn(x, y), want) << "cell (" << x << ", " << y << ")";
        }
    }
}

}  // namespace
