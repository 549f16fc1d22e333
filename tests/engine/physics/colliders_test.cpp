// Colliders in a running world: bodies that follow their objects, scene queries, and trigger contacts for traps.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

constexpr int kPlatform = 9;
constexpr int kPlayer = 6;
constexpr int kTrap = 12;
// The tests count on one tick of this length running exactly one physics step, since they compare
// the whole journal after it.
constexpr float kFrame = 1.0f / 60.0f;

// Shared by every ContactLog in the process, so lines from one test would reach the next if the
// fixture did not clear it.
std::vector<std::string> journal;

// Notes every contact its object hears.
class ContactLog : public ComponentBase<ContactLog> {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    // The listener comes first: "trap enter hero" is what the trap's callback heard, "hero enter
    // trap" what the hero's did.
    void Note(const char* what, Collider& other) {
        journal.push_back(Format("{0} {1} {2}", gameObject().name(), what, other.gameObject().name()));
    }
};

struct Battlefield : ::testing::Test {
    World world;

    void SetUp() override { journal.clear(); }
    // Hands over the lines and leaves the journal empty, so an expectation sees just what was
    // noted since the last Take.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // The position is the middle of the top face: the box is 0.2 high with its centre 0.1 below,
    // so it fills y from -0.2 to 0.
    Object& Tile(int x, int z) {
        Object& tile = CreateObject(Format("{0}_{1}", x, z));
        tile.SetLayer(kPlatform);
        tile.transform().SetPosition({float(x), 0.0f, float(z)});
        auto& box = tile.AddComponent<BoxCollider>();
        box.size = {1.0f, 0.2f, 1.0f};
        box.center = {0.0f, -0.1f, 0.0f};
        return tile;
    }

    Object& Unit(const char* name, glm::vec3 feet) {
        Object& unit = CreateObject(name);
        unit.SetLayer(kPlayer);
        unit.transform().SetPosition(feet);
        auto& capsule = unit.AddComponent<CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        capsule.center = {0.0f, 0.9f, 0.0f};
        unit.AddComponent<ContactLog>();
        return unit;
    }

    // The trigger reaches 0.4 to each side. With a unit's radius of 0.3, the two meet along an
    // axis when their positions are less than 0.7 apart, so units on neighbouring grid cells keep
    // clear of it.
    Object& Trap(glm::vec3 at) {
        Object& trap = CreateObject("trap");
        trap.SetLayer(kTrap);
        trap.transform().SetPosition(at);
        auto& box = trap.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {0.8f, 0.4f, 0.8f};
        box.center = {0.0f, 0.2f, 0.0f};
        trap.AddComponent<ContactLog>();
        return trap;
    }
};

using Lines = std::vector<std::string>;

TEST_F(Battlefield, TrapsHearUnitsThatAreSetInPlaceOrStandStill) {
    Tile(0, 0);
    Tile(1, 0);
    Trap({1, 0, 0});
    Object& hero = Unit("hero", {0, 0, 0});
    world.Tick(kFrame);
    EXPECT_EQ(Take(), Lines{}) << "the trap rests on its tile, which is no trigger";

    // A grid walk sets the body in place; nothing is heard inside the setter.
    hero.transform().SetPosition({1, 0, 0});
    EXPECT_EQ(Take(), Lines{});
    world.Tick(kFrame);
    EXPECT_EQ(Take(), (Lines{"trap enter hero", "hero enter trap"}));
    world.Tick(kFrame);
    EXPECT_EQ(Take(), (Lines{"trap stay hero", "hero stay trap"})) << "a motionless body stays each step";
    // Each of the three steps gives a stay to both sides, hence 3 x 2 = 6 lines.
    world.Tick(kFrame * 3.0f);
    EXPECT_EQ(Take().size(), 6u) << "one stay per physics step, three steps in a long frame";

    hero.transform().SetPosition({0, 0, 0});
    world.Tick(kFrame);
    EXPECT_EQ(Take(), (Lines{"trap exit hero", "hero exit trap"}));
    world.Tick(kFrame);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(Battlefield, ContactsEndWhenAColliderIsDisabledDeactivatedOrDestroyed) {
    Trap({0, 0, 0});
    Object& hero = Unit("hero", {0, 0, 0});
    // Stands 0.1 aside, still inside the trap, so a second contact stays open while the hero's
    // ends.
    Object& foe = Unit("foe", {0, 0, 0.1f});
    world.Tick(kFrame);
    Take();

    hero.GetComponent<CapsuleCollider>()->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"trap exit hero", "hero exit trap"})) << "at once";
    world.Tick(kFrame);
    EXPECT_EQ(Take(), (Lines{"trap stay foe", "foe stay trap"}));

    hero.GetComponent<CapsuleCollider>()->SetEnabled(true);
    world.Tick(kFrame);
    EXPECT_EQ(Take(), (Lines{"trap enter hero", "hero enter trap", "trap stay foe", "foe stay trap"}))
        << "in the order the colliders were made";

    foe.SetActive(false);
    EXPECT_EQ(Take(), Lines{"trap exit foe"}) << "the deactivated side hears nothing";
    // The exit is expected only after a tick. Which lines come before it is left open; the exit
    // must be last, and the tick after that silent.
    Destroy(&hero);
    world.Tick(kFrame);
    const Lines lines = Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "trap exit hero");
    world.Tick(kFrame);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(Battlefield, QueriesSeeBodiesWhereTheirObjectsAreNow) {
    Object& tile = Tile(0, 0);
    Object& hero = Unit("hero", {0, 0, 0});

    // Feet exactly on the tile's top face: the ray down from there meets the tile.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(hero.transform().position(), {0, -1, 0}, hit, 1000.0f, 1u << kPlatform));
    EXPECT_EQ(hit.collider->gameObject().name(), "0_0");
    EXPECT_EQ(hit.transform(), &tile.transform());
    EXPECT_NEAR(hit.distance, 0.0f, 1e-3f);

    tile.transform().SetPosition({5, 0, 0});
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, 1000.0f, 1u << kPlatform)) << "moved without a tick";
    EXPECT_TRUE(Physics::Raycast({5, 1, 0}, {0, -1, 0}, 1000.0f, 1u << kPlatform));

    tile.SetLayer(kTrap);
    EXPECT_FALSE(Physics::Raycast({5, 1, 0}, {0, -1, 0}, 1000.0f, 1u << kPlatform)) << "the new layer counts";
    // A depth of 5 reaches z = 2.5, so the ray at z = 2 now lands; with the old depth of 1 the
    // tile ended at 0.5.
    tile.GetComponent<BoxCollider>()->size = {1, 0.2f, 5};
    EXPECT_TRUE(Physics::Raycast({5, 1, 2}, {0, -1, 0}, hit, 1000.0f, 1u << kTrap)) << "the new size counts";

    // Scale applies to the centre as well as the height: 0.9 becomes 1.8 and 1.8 becomes 3.6, so
    // the feet stay at y = 0.
    hero.transform().SetLocalScale(glm::vec3(2.0f));
    EXPECT_TRUE(Physics::Raycast({0, 5.0f, 0}, {0, -1, 0}, hit, 1000.0f, 1u << kPlayer));
    EXPECT_NEAR(hit.point.y, 3.6f, 1e-2f) << "a scaled capsule is taller";
}

TEST_F(Battlefield, OverlapsFillCallerBuffersInAStableOrder) {
    std::vector<Collider*> made;
    for (int i = 0; i < 20; ++i) {
        // Odd units go right and even ones left: 0, 1, -2, 3, up to 19. Distance grows with
        // creation, so made doubles as the expected order.
        Object& unit = Unit(Format("u{0}", i).c_str(), {float(i % 2 ? i : -i), 0, 0});
        made.push_back(unit.GetComponent<Collider>());
    }
    std::array<Collider*, 16> buffer{};
    // All twenty lie within 50 units, but the return value counts the slots written, so it stops
    // at 16.
    const int found = Physics::OverlapSphereNonAlloc({0, 1, 0}, 50.0f, buffer, 1u << kPlayer);
    ASSERT_EQ(found, 16);
    EXPECT_EQ(buffer[0], made[0]);
    // u1 at x = 1 and u2 at x = -2 are nearer than u3 at x = 3: by distance, then instance id.
    EXPECT_EQ(buffer[1], made[1]);
    EXPECT_EQ(buffer[2], made[2]);
    EXPECT_EQ(buffer[3], made[3]);
    std::array<Collider*, 96> large{};
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 1, 0}, {50, 1, 1}, large, glm::quat(1, 0, 0, 0), 1u << kPlayer), 20);
    // Reaches from x = -0.6 to 1.6, which meets u0 and u1; u2 ends at -1.7. Slot 2 still holds u2
    // from the sphere query, so a null there proves the clearing.
    EXPECT_EQ(Physics::OverlapCapsuleNonAlloc({-0.5f, 1, 0}, {1.5f, 1, 0}, 0.1f, buffer, 1u << kPlayer), 2);
    EXPECT_EQ(buffer[2], nullptr) << "slots past the count are cleared";
}

TEST_F(Battlefield, BodiesAtRestCostNoRefresh) {
    for (int x = 0; x < 6; ++x)
        for (int z = 0; z < 6; ++z)
            Tile(x, z);
    Trap({2, 0, 2});
    Object& hero = Unit("hero", {0, 0, 0});
    world.Tick(kFrame);
    auto& physics = PhysicsWorld::Of(world);
    world.Tick(kFrame);
    EXPECT_EQ(physics.collision().LastStepStats().boundsRefreshed, 0);
    // One body out of 38 moves, and the refresh count must follow that number, not the size of the
    // board.
    hero.transform().SetPosition({2, 0, 2});
    world.Tick(kFrame);
    EXPECT_EQ(physics.collision().LastStepStats().boundsRefreshed, 1);
    EXPECT_EQ(Take(), (Lines{"trap enter hero", "hero enter trap"}));
}

TEST_F(Battlefield, FlatBoxesAnswerFlatQueries) {
    Object& card = CreateObject("card");
    card.SetLayer(5);
    card.transform().SetPosition({2, 1, 7});
    // A quarter turn swaps the extents: the 2 x 1 card now fills x from 1.5 to 2.5 and y from 0 to
    // 2. The first point below fits only that pose, the second only the unturned one.
    card.transform().SetEulerAngles({0, 0, 90});
    auto& box = card.AddComponent<BoxCollider2D>();
    box.size = {2.0f, 1.0f};
    EXPECT_EQ(Physics2D::OverlapPoint({2.2f, 1.9f}), &box) << "turned upright, at z = 0";
    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 1.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2.2f, 1.9f}, 1u << 6), nullptr);
    EXPECT_FALSE(Physics::Raycast({2, 1, -5}, {0, 0, 1}, 100.0f)) << "not part of the solid world";
    RaycastHit hit;
    ASSERT_TRUE(Physics2D::Raycast({-3, 1}, {1, 0}, hit, 100.0f));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-2f);
}

TEST_F(Battlefield, CopiesOfATemplateHaveBodiesOfTheirOwn) {
    Object& original = Trap({0, 0, 0});
    Object& copy = Instantiate(original);
    // The original stays at the origin, 3 away from the hero, so it must hear nothing.
    copy.transform().SetPosition({3, 0, 0});
    Unit("hero", {3, 0, 0});
    world.Tick(kFrame);
    EXPECT_EQ(Take(), (Lines{"trap(Clone) enter hero", "hero enter trap(Clone)"}));
    EXPECT_NE(original.GetComponent<Collider>()->bodyId(), copy.GetComponent<Collider>()->bodyId());
}

// A plain TEST has no fixture and so builds no World; the static queries must then answer with a
// miss, a zero or a null.
TEST(PhysicsWithoutWorld, FindsNothing) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, hit));
    std::array<Collider*, 16> buffer{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer), 0);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace
}  // namespace engine
