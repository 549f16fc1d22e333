/*
 * Drives CollisionWorld directly through body ids, without objects or components. Bodies are
 * described by a BodyDesc and added, and the id that Add returns is the handle for moving,
 * disabling, finding or removing them. Queries answer from the current bodies without a step,
 * whereas enter and stay contacts come out of Step; an exit comes from Step after a move, or
 * straight from SetEnabled or Remove. Each test builds its own world, mostly through the Board and
 * TrapScene helpers, so no state passes between tests.
 */
#include "engine/physics/collision_world.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace engine::physics;

constexpr int kPlatform = 9;
constexpr int kPlayer = 6;
constexpr int kEnemy = 7;
constexpr int kTrap = 12;

// Turns a layer number into the mask bit that QueryOptions expects: layer 9 gives 512. Passing the
// bare number would select other layers.
std::uint32_t Bit(int layer) {
    return 1u << layer;
}

// A board of tiles whose top faces lie at y = 0, like the battle grid.
struct Board {
    CollisionWorld world;
    // Filled with z running fastest, so tile (x, z) sits at index x * size + z.
    std::vector<BodyId> tiles;

    // A size of 0 leaves the world empty for tests that place their own bodies; 1 gives a single
    // tile around the origin.
    explicit Board(int size = 3) {
        for (int x = 0; x < size; ++x)
            for (int z = 0; z < size; ++z)
                tiles.push_back(AddTile({float(x), 0.0f, float(z)}));
    }

    // The shape kind is left at its default, so the tiles depend on a fresh BodyDesc being a solid
    // box that uses halfExtents.
    BodyId AddTile(glm::vec3 top) {
        BodyDesc d;
        d.shape.halfExtents = {0.5f, 0.1f, 0.5f};
        d.shape.center = {0.0f, -0.1f, 0.0f};
        d.position = top;
        d.layer = kPlatform;
        return world.Add(d);
    }

    // The position is the centre, so a ray towards it reports the distance less the radius.
    BodyId AddSphere(glm::vec3 at, float radius, int layer, bool trigger = false) {
        BodyDesc d;
        d.shape.kind = ShapeKind::Sphere;
        d.shape.radius = radius;
        d.position = at;
        d.layer = layer;
        d.isTrigger = trigger;
        return world.Add(d);
    }

    BodyId AddUnit(glm::vec3 feet, int layer) {
        BodyDesc d;
        d.shape.kind = ShapeKind::Capsule;
        d.shape.radius = 0.3f;
        d.shape.height = 1.8f;
        d.shape.center = {0.0f, 0.9f, 0.0f};
        d.position = feet;
        d.layer = layer;
        return world.Add(d);
    }
};

TEST(CollisionWorld, RaysMeetTilesFromTheirSurfaceButNotFromInside) {
    Board board(1);
    const QueryOptions ground{Bit(kPlatform)};
    struct Case {
        const char* what;
        glm::vec3 origin;
        glm::vec3 direction;
        bool hits;
        float distance;
    };
    // Distances are in world units whatever the length of the direction: a direction of length 5
    // from one unit above still gives 1.0. For a miss the distance entry is a filler that is not
    // compared.
    const Case cases[] = {
        {"exactly on the top face", {0.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, true, 0.0f},
        {"from above", {0.2f, 2.5f, 0.1f}, {0.0f, -1.0f, 0.0f}, true, 2.5f},
        {"unnormalised direction", {0.0f, 1.0f, 0.0f}, {0.0f, -5.0f, 0.0f}, true, 1.0f},
        {"from inside", {0.0f, -0.1f, 0.0f}, {0.0f, -1.0f, 0.0f}, false, 0.0f},
        {"pointing away", {0.0f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}, false, 0.0f},
        {"beside the tile", {2.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, false, 0.0f},
        {"zero direction", {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false, 0.0f},
    };
    for (const auto& c : cases) {
        const auto hit = board.world.Raycast(c.origin, c.direction, 1000.0f, ground);
        ASSERT_EQ(hit.has_value(), c.hits) << c.what;
        // An expected miss has no hit to look into; reading through the empty optional would be
        // undefined.
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.what;
        EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f) << c.what;
        EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f) << c.what;
        EXPECT_EQ(hit->body, board.tiles[0]) << c.what;
    }
    EXPECT_FALSE(board.world.Raycast({0, 3, 0}, {0, -1, 0}, 2.0f, ground)) << "too short";
    EXPECT_FALSE(board.world.Raycast({0, 3, 0}, {0, -1, 0}, 1000.0f, {Bit(kEnemy)})) << "other layer";
}

TEST(CollisionWorld, RaysSortHitsAndHonourMasksTriggersAndFilters) {
    Board board(0);
    // Added in the order far, trap, near, so sorting by id instead of distance would fail the
    // checks below.
    const BodyId far = board.AddSphere({0, 0, 6}, 0.5f, kEnemy);
    const BodyId trap = board.AddSphere({0, 0, 2}, 0.5f, kTrap, true);
    const BodyId near = board.AddSphere({0, 0, 4}, 0.5f, kEnemy);

    const auto all = board.world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].body, trap);
    EXPECT_EQ(all[1].body, near);
    EXPECT_EQ(all[2].body, far);
    EXPECT_NEAR(all[1].distance, 3.5f, 1e-3f);

    EXPECT_EQ(board.world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, {kAllLayers, Triggers::Ignore})->body, near);
    // Handed over by address, so it needs a name and must outlive the query. Here the mask removes
    // the trap and the filter removes near, which leaves far.
    const BodyFilter notNear = [&](BodyId id) { return id != near; };
    EXPECT_EQ(board.world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, {Bit(kEnemy), Triggers::Hit, &notNear})->body, far);

    // The nearer enemy's surface starts at z = 3.5, so a line ending at 3 misses it and one ending
    // at 5 meets it.
    const auto line = board.world.Linecast({0, 0, 0}, {0, 0, 3}, {Bit(kEnemy)});
    EXPECT_FALSE(line) << "the line ends before the nearer enemy";
    EXPECT_EQ(board.world.Linecast({0, 0, 0}, {0, 0, 5}, {Bit(kEnemy)})->body, near);
}

TEST(CollisionWorld, SweptShapesStopWhereTheyFirstTouch) {
    Board board(1);
    const QueryOptions ground{Bit(kPlatform)};
    // The distance is how far the centre travels: it starts at 2 and touches when it is one
    // radius, 0.5, above the tile, hence 1.5.
    const auto sphere = board.world.SphereCast({0, 2, 0}, 0.5f, {0, -1, 0}, 10.0f, ground);
    ASSERT_TRUE(sphere);
    EXPECT_NEAR(sphere->distance, 1.5f, 1e-2f);
    EXPECT_NEAR(sphere->normal.y, 1.0f, 1e-3f);

    // The lower end decides: its centre starts at 1.5 and stops at 0.25, a travel of 1.25.
    const auto capsule = board.world.CapsuleCast({0, 1.5f, 0}, {0, 2.5f, 0}, 0.25f, {0, -1, 0}, 10.0f, ground);
    ASSERT_TRUE(capsule);
    EXPECT_NEAR(capsule->distance, 1.25f, 1e-2f);

    EXPECT_FALSE(board.world.SphereCast({0, 2, 0}, 0.5f, {0, 1, 0}, 10.0f, ground));
    EXPECT_FALSE(board.world.SphereCast({0, 2, 0}, 0.5f, {0, -1, 0}, 1.0f, ground)) << "too short";
}

TEST(CollisionWorld, OverlapsFillTheBufferNearestFirstAndStopAtItsSize) {
    Board board(0);
    std::vector<BodyId> ring;
    // Twenty enemies, the later ones nearer; two at the same distance are ordered by id.
    for (int i = 0; i < 20; ++i)
        ring.push_back(board.AddSphere({20.0f - i, 0, 0}, 0.5f, kEnemy));
    const BodyId twin = board.AddSphere({-1, 0, 0}, 0.5f, kEnemy);
    // As near as the closest enemies but on another layer. It would push into the first slots if
    // the mask were applied after the buffer is filled.
    board.AddSphere({0, 0, 1}, 0.5f, kPlayer);

    std::array<BodyId, 16> buffer{};
    const int found = board.world.OverlapSphere({0, 0, 0}, 30.0f, buffer, {Bit(kEnemy)});
    ASSERT_EQ(found, 16);
    EXPECT_EQ(buffer[0], ring[19]) << "centre at 1, lower id than its twin";
    EXPECT_EQ(buffer[1], twin);
    // ring[i] lies at x = 20 - i, so slot 2 holds ring[18] at distance 2 and slot 15 holds ring[5]
    // at distance 15. The farther five are dropped, although they were added first.
    for (int i = 2; i < 16; ++i)
        EXPECT_EQ(buffer[i], ring[20 - i]) << i;

    std::array<BodyId, 96> large{};
    EXPECT_EQ(board.world.OverlapSphere({0, 0, 0}, 30.0f, large, {Bit(kEnemy) | Bit(kPlayer)}), 22);

    // The box covers x from 9.6 to 10.4. The neighbouring spheres end at 9.5 and begin at 10.5, so
    // just the one at 10 counts.
    EXPECT_EQ(board.world.OverlapBox({10, 0, 0}, {0.4f, 0.4f, 0.4f}, glm::quat(1, 0, 0, 0), buffer), 1);
    EXPECT_EQ(buffer[0], ring[10]);
    // With its round ends the capsule covers x from 8.9 to 11.1 and meets the spheres at 9, 10 and
    // 11.
    EXPECT_EQ(board.world.OverlapCapsule({9, 0, 0}, {11, 0, 0}, 0.1f, buffer), 3);
    EXPECT_EQ(board.world.OverlapSphere({0, 5, 0}, 1.0f, buffer), 0);

    // Order keys (the owners' instance ids) decide between equal distances, before body ids.
    CollisionWorld world;
    BodyDesc d;
    d.shape.kind = ShapeKind::Sphere;
    d.position = {2, 0, 0};
    d.order = 50;
    const BodyId first = world.Add(d);
    d.position = {-2, 0, 0};
    // The later body gets the lower key, so sorting by body id alone would return the two the
    // other way round.
    d.order = 40;
    const BodyId second = world.Add(d);
    ASSERT_EQ(world.OverlapSphere({0, 0, 0}, 3.0f, buffer), 2);
    EXPECT_EQ(buffer[0], second);
    EXPECT_EQ(buffer[1], first);
}

TEST(CollisionWorld, StandingCapsuleTouchesItsTileAndARaisedOneDoesNot) {
    Board board(1);
    std::array<BodyId, 4> buffer{};
    // Exact touch counts as overlap: the lower end's centre is at 0.5 with radius 0.5, so the
    // capsule just reaches y = 0. Raising that end by 0.02 is enough to part them.
    EXPECT_EQ(board.world.OverlapCapsule({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f, buffer, {Bit(kPlatform)}), 1);
    EXPECT_EQ(board.world.OverlapCapsule({0, 0.52f, 0}, {0, 1.5f, 0}, 0.5f, buffer, {Bit(kPlatform)}), 0);
    // The lowest point is 0.4 - 0.5 = -0.1, which is the depth of 0.1 expected below.
    const auto sunk = board.world.CapsulePenetrations({0, 0.4f, 0}, {0, 1.4f, 0}, 0.5f, {Bit(kPlatform)});
    ASSERT_EQ(sunk.size(), 1u);
    EXPECT_NEAR(sunk[0].depth, 0.1f, 1e-2f);
    EXPECT_NEAR(sunk[0].normal.y, 1.0f, 1e-2f) << "points out of the tile, towards the capsule";
}

// A trap on a tile and a unit walking across it, its body set in place as a tween would.
struct TrapScene : Board {
    BodyId trap;
    BodyId unit;

    // The board is built first, so the world is ready for Add. The trap covers x from 0.6 to 1.4,
    // and the unit starts at x = 0 with radius 0.3, clear of it.
    TrapScene() : Board(3) {
        BodyDesc d;
        d.shape.halfExtents = {0.4f, 0.2f, 0.4f};
        d.position = {1, 0.2f, 1};
        d.layer = kTrap;
        d.isTrigger = true;
        trap = world.Add(d);
        unit = AddUnit({0, 0, 1}, kPlayer);
    }

    // Changes the pose without returning contacts; they show up in the next Step.
    void MoveUnit(glm::vec3 feet) { world.SetPose(unit, feet, glm::quat(1, 0, 0, 0), glm::vec3(1)); }
};

// Keeps every phase reported for the pair, in order, so comparing with a one-element list also
// catches a contact that is reported twice in a step.
std::vector<ContactPhase> PhasesOf(const std::vector<Contact>& contacts, BodyId trigger, BodyId other) {
    std::vector<ContactPhase> phases;
    for (const auto& c : contacts)
        if (c.trigger == trigger && c.other == other) phases.push_back(c.phase);
    return phases;
}

TEST(CollisionWorld, TriggersReportEnterStayAndExitFromTheStep) {
    TrapScene scene;
    using P = std::vector<ContactPhase>;
    EXPECT_EQ(PhasesOf(scene.world.Step(), scene.trap, scene.unit), P{});

    scene.MoveUnit({1, 0, 1});
    EXPECT_EQ(PhasesOf(scene.world.Step(), scene.trap, scene.unit), P{ContactPhase::Enter});
    // Standing still on the trap: a stay on every step.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(PhasesOf(scene.world.Step(), scene.trap, scene.unit), P{ContactPhase::Stay}) << i;
    // The trap and the unit still overlap, so the move must give a plain stay and not an exit
    // followed by an enter.
    scene.MoveUnit({1.1f, 0, 1});
    EXPECT_EQ(PhasesOf(scene.world.Step(), scene.trap, scene.unit), P{ContactPhase::Stay});
    scene.MoveUnit({2, 0, 1});
    EXPECT_EQ(PhasesOf(scene.world.Step(), scene.trap, scene.unit), P{ContactPhase::Exit});
    EXPECT_EQ(PhasesOf(scene.world.Step(), scene.trap, scene.unit), P{});
    // Tiles are solid and never report contacts among themselves.
    for (const auto& c : scene.world.Step())
        EXPECT_EQ(c.trigger, scene.trap);
}

TEST(CollisionWorld, DisablingOrRemovingEndsContactsAtOnce) {
    TrapScene scene;
    scene.MoveUnit({1, 0, 1});
    scene.world.Step();

    // The ended contacts are the return value, and the following Step must not report the exit
    // again. A caller that drops the result loses the exit.
    const auto disabled = scene.world.SetEnabled(scene.unit, false);
    ASSERT_EQ(disabled.size(), 1u);
    EXPECT_EQ(disabled[0].phase, ContactPhase::Exit);
    EXPECT_EQ(PhasesOf(scene.world.Step(), scene.trap, scene.unit), std::vector<ContactPhase>{});
    EXPECT_FALSE(scene.world.Raycast({1, 3, 1}, {0, -1, 0}, 10.0f, {Bit(kPlayer)})) << "disabled bodies are unseen";

    // The unit never left the spot, yet the contact starts over with an enter because disabling
    // had ended it.
    scene.world.SetEnabled(scene.unit, true);
    EXPECT_EQ(PhasesOf(scene.world.Step(), scene.trap, scene.unit), std::vector{ContactPhase::Enter});

    const auto removed = scene.world.Remove(scene.trap);
    EXPECT_EQ(PhasesOf(removed, scene.trap, scene.unit), std::vector{ContactPhase::Exit});
    EXPECT_TRUE(scene.world.Step().empty());
    EXPECT_TRUE(scene.world.Remove(scene.trap).empty()) << "a second removal does nothing";
    EXPECT_EQ(scene.world.Find(scene.trap), nullptr);
}

TEST(CollisionWorld, TheLayerMatrixDecidesWhichTriggersMeet) {
    TrapScene scene;
    // The setting works both ways: it is written as trap and player here and read back as player
    // and trap below.
    scene.world.SetLayersCollide(kTrap, kPlayer, false);
    scene.MoveUnit({1, 0, 1});
    EXPECT_TRUE(PhasesOf(scene.world.Step(), scene.trap, scene.unit).empty());
    EXPECT_FALSE(scene.world.LayersCollide(kPlayer, kTrap));
    EXPECT_EQ(scene.world.CollisionMask(kPlayer) & Bit(kTrap), 0u);
    // Nothing moves between the two steps, so the changed matrix alone must make the next one test
    // the pair again.
    scene.world.SetLayersCollide(kPlayer, kTrap, true);
    EXPECT_EQ(PhasesOf(scene.world.Step(), scene.trap, scene.unit), std::vector{ContactPhase::Enter});
}

TEST(CollisionWorld, BodiesAtRestAreNotRefreshed) {
    TrapScene scene;
    scene.world.Step();
    // The first step takes in the new bodies; the counters are read after this second one, when
    // nothing has changed.
    scene.world.Step();
    EXPECT_EQ(scene.world.LastStepStats().boundsRefreshed, 0);
    EXPECT_EQ(scene.world.LastStepStats().triggerTests, 0) << "nothing changed: contacts carry over";

    scene.MoveUnit({0, 0, 1});  // the same pose again
    scene.world.Step();
    EXPECT_EQ(scene.world.LastStepStats().boundsRefreshed, 0);

    scene.MoveUnit({1, 0, 1});
    scene.world.Step();
    EXPECT_EQ(scene.world.LastStepStats().boundsRefreshed, 1);
    EXPECT_EQ(scene.world.LastStepStats().triggerTests, 1);
}

TEST(CollisionWorld, FlatBoxesLiveInTheirOwnPlane) {
    CollisionWorld world;
    BodyDesc d;
    d.shape.kind = ShapeKind::FlatBox;
    // The first card covers x from 2 to 4 and y from -0.5 to 0.5, the one above it y from 0.3 to
    // 1.3. They share the strip from 0.3 to 0.5, where the circle query finds both.
    d.shape.halfExtents = {1.0f, 0.5f, 0.0f};
    d.position = {3, 0, 0};
    d.layer = 5;
    const BodyId card = world.Add(d);
    d.position = {3, 0.8f, 0};
    const BodyId above = world.Add(d);

    EXPECT_EQ(world.OverlapPoint2D({3.5f, 0.2f}), card);
    EXPECT_EQ(world.OverlapPoint2D({3.5f, 1.2f}), above);
    EXPECT_EQ(world.OverlapPoint2D({5.0f, 0.0f}), kNoBody);
    std::array<BodyId, 4> buffer{};
    EXPECT_EQ(world.OverlapCircle2D({3, 0.45f}, 0.1f, buffer), 2);
    // The box reaches x = 2.05, just past the card's left edge at 2. Turned by 90 degrees it
    // reaches only 0.1 and misses; the angle is in degrees.
    EXPECT_EQ(world.OverlapBox2D({0, 0}, {2.05f, 0.1f}, 0.0f, buffer), 1);
    EXPECT_EQ(world.OverlapBox2D({0, 0}, {2.05f, 0.1f}, 90.0f, buffer), 0);

    const auto hit = world.Raycast2D({0, 0}, {1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, card);
    EXPECT_NEAR(hit->distance, 2.0f, 1e-2f);
    // The solid world does not see flat boxes.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, 10.0f));
    EXPECT_EQ(world.OverlapSphere({3, 0, 0}, 1.0f, buffer), 0);

    // A flat trigger meets flat boxes only, not a solid box in the same place.
    BodyDesc solid;
    solid.position = {3, 0, 0};
    const BodyId block = world.Add(solid);
    d.position = {3.5f, 0, 0};
    d.isTrigger = true;
    // The reused description is still a flat box, now a trigger over x from 2.5 to 4.5. It meets
    // both cards, hence two contacts, and must pass over the solid block.
    const BodyId zone = world.Add(d);
    const auto contacts = world.Step();
    ASSERT_EQ(contacts.size(), 2u);
    for (const auto& c : contacts) {
        EXPECT_EQ(c.phase, ContactPhase::Enter);
        EXPECT_TRUE(c.trigger == zone || c.other == zone);
        EXPECT_NE(c.other, block);
    }
}

}  // namespace
