// The body search over a small grid: where one-cell and two-by-two bodies can go, and which path they take.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/AStarPathFinding.h"
#include "battle/AStart.h"
#include "engine/core/format.h"
#include "support/GridScene.h"

namespace {

using grid_scene::GridScene;

// Find passes this id to the finder as the moving unit, so a cell holding 7 is open to it while 8
// marks a cell as somebody else's.
constexpr int kMover = 7;
constexpr int kOther = 8;

// The cells of a path as (x, y) pairs; "none" when there is no path.
std::string Cells(const MapPath& path) {
    // No path and an empty path are different answers: "none" means the target cannot be reached,
    // "" that no step is left to take.
    if (!path) return "none";
    std::string text;
    for (const MapNode* node : *path)
        text += engine::Format("({0},{1})", node->X, node->Y);
    return text;
}

// One row of the search table. The path is written as Cells prints it, without the start cell.
struct Search {
    const char* what;
    glm::ivec2 start;
    glm::ivec2 end;
    int size;
    bool ignoreEnd;
    std::string path;
};

class PathFinderTest : public ::testing::Test {
protected:
    // The finder is a shared instance, so every input is set again before GetPath; otherwise a
    // search would run with the size or mover of the one before it.
    MapPath Find(glm::ivec2 start, glm::ivec2 end, int size, bool ignoreEnd) {
        auto& finder = AStarPathFinding::Instance();
        finder.StartNode = SqGrid::GetMapNode(start.x, start.y);
        finder.EndNode = SqGrid::GetMapNode(end.x, end.y);
        finder.IntersectRadius = size;
        finder.userUnitId = kMover;
        return finder.GetPath(ignoreEnd);
    }

    // Columns 0 to 5 and rows 0 to 3. A two-by-two body reaches one cell right of and one above
    // its anchor, so its last anchor is (4, 2).
    GridScene scene{6, 4};
};

TEST_F(PathFinderTest, BodiesReachTheirTargetCellOrFindNoPath) {
    // A wall at column 2 with a gap at its top row; another unit stands at (4, 0); the mover's own cell (0, 1).
    for (int y = 0; y < 3; ++y)
        SqGrid::GetMapNode(2, y)->UnitId = MapNode::kObstacle;
    SqGrid::GetMapNode(4, 0)->UnitId = kOther;
    SqGrid::GetMapNode(0, 1)->UnitId = kMover;
    // A two-by-two body at (0, 2) already covers (1, 3), hence no path there, and it is too tall
    // for the one-cell gap at (2, 3). From (3, 1) one step to (4, 1) covers (5, 1), and the path
    // then names the target cell, not the anchor.
    const std::vector<Search> searches{
        {"a neighbour", {0, 0}, {1, 0}, 1, false, "(1,0)"},
        {"the start itself", {0, 0}, {0, 0}, 1, false, "none"},
        {"an obstacle", {0, 0}, {2, 0}, 1, false, "none"},
        {"round the wall", {1, 0}, {3, 0}, 1, false, "(1,1)(1,2)(1,3)(2,3)(3,3)(3,2)(3,1)(3,0)"},
        {"a cell another unit holds", {3, 0}, {4, 0}, 1, false, "(4,0)"},
        {"short of a held cell", {3, 1}, {4, 0}, 1, true, "(3,0)"},
        {"one move covers it", {3, 0}, {4, 0}, 1, true, ""},
        {"through its own cell", {0, 0}, {0, 2}, 1, false, "(0,1)(0,2)"},
        {"a body already covering", {0, 2}, {1, 3}, 2, false, "none"},
        {"a body past the wall", {3, 1}, {5, 1}, 2, false, "(5,1)"},
        {"a body too big for the gap", {0, 2}, {4, 3}, 2, false, "none"},
    };
    // The rows share one grid and one finder, so a search must leave nothing behind that changes
    // the next.
    for (const auto& search : searches)
        EXPECT_EQ(Cells(Find(search.start, search.end, search.size, search.ignoreEnd)), search.path) << search.what;
}

TEST_F(PathFinderTest, ATwoByTwoBodyStopsAsSoonAsItCoversTheTarget) {
    // The anchor goes to (1, 0) and then (2, 0), where the body covers (3, 0); that last entry is
    // written as the target. With ignoreEnd the last entry is dropped, leaving (1, 0).
    EXPECT_EQ(Cells(Find({0, 0}, {3, 0}, 2, false)), "(1,0)(3,0)");
    EXPECT_EQ(Cells(Find({0, 0}, {3, 0}, 2, true)), "(1,0)");
    // Of equally good moves the one tried last goes first (up before right), and the anchor stops at (4, 2), the
    // last place its body still fits on the board.
    EXPECT_EQ(Cells(Find({0, 0}, {5, 3}, 2, false)), "(0,1)(0,2)(1,2)(2,2)(3,2)(5,3)");
}

TEST(PathFinderQueue, EqualRecordsComeOutNewestFirstAfterCheaperOnes) {
    PriorityQueue<std::shared_ptr<NodeTarget>, NodeTargetOrder> queue;
    const auto made = [](int x, int distance, int step) {
        return std::make_shared<NodeTarget>(MultObject({x, 0}, 1), Position(x, 0), nullptr, distance, step);
    };
    // Distance plus step is 5 for older, newer and nearer, so the sum alone cannot put nearer
    // ahead; its smaller distance does.
    const auto older = made(1, 3, 2);
    const auto newer = made(2, 3, 2);
    const auto nearer = made(3, 2, 3);
    const auto cheaper = made(4, 1, 1);
    queue.Enqueue(std::vector{older, newer, nearer, cheaper});
    // A record already queued is not added again and keeps its old place: the count stays 4 and
    // older still comes out last.
    queue.Enqueue(older);
    EXPECT_EQ(queue.Count(), 4);
    EXPECT_EQ(queue.Dequeue(), cheaper);
    EXPECT_EQ(queue.Dequeue(), nearer);
    EXPECT_EQ(queue.Dequeue(), newer);
    EXPECT_EQ(queue.Dequeue(), older);
    EXPECT_EQ(queue.Dequeue(), nullptr);
    EXPECT_EQ(NodeTarget::Compare(*older, *older), 0);
    // Equal distance and step still do not make two records equal, which keeps the order between
    // them definite.
    EXPECT_EQ(NodeTarget::Compare(*older, *newer), 1);
}

TEST_F(PathFinderTest, TheEightNeighbourSearchCostsStraightAndDiagonalSteps) {
    BMap& map = *SqGrid::GetLogicMap();
    MapNode* a = map.GetMapNode(0, 0);
    MapNode* b = map.GetMapNode(1, 0);
    MapNode* c = map.GetMapNode(2, 0);
    MapNode* d = map.GetMapNode(3, 1);
    b->ParentNode = a;
    c->ParentNode = b;
    d->ParentNode = c;
    // Two straight steps at 10 and one diagonal at 14, summed along the parent links.
    EXPECT_EQ(d->G(), 34);
    // The links made by hand must go before the search, because the walk below follows ParentNode
    // until it finds none.
    map.ClearParentNode();

    auto& finder = AStarPathFinding::Instance();
    finder.IntersectRadius = 1;
    finder.StartNode = a;
    finder.EndNode = a;
    EXPECT_FALSE(finder.FindPath());
    finder.EndNode = d;
    ASSERT_TRUE(finder.FindPath());
    int steps = 0;
    for (const MapNode* at = d; at->ParentNode; at = at->ParentNode)
        ++steps;
    EXPECT_EQ(steps, 3);
}

TEST(PathSmoothing, TheMiddleOfACornerIsDropped) {
    const std::vector<Position> corner{{0, 0}, {1, 0}, {1, 1}};
    // The step from (0, 0) to (1, 1) is a diagonal, so the cell between them is not needed.
    EXPECT_EQ(AStart::SlicePath(corner), (std::vector<Position>{{0, 0}, {1, 1}}));
    const std::vector<Position> straight{{0, 0}, {1, 0}, {2, 0}};
    EXPECT_EQ(AStart::SlicePath(straight, 2), straight);
}

}  // namespace
