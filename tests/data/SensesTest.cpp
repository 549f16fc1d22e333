// The real-time mode's senses: sight cones with walls in the way, hearing by playing sources, nearest victims and
// navigation-mesh sampling.
#include <gtest/gtest.h>

#include <array>

#include "actors/PublicDataManager.h"
#include "combat/AttackData.h"
#include "data/DirTools.h"
#include "data/FindTools.h"
#include "data/Tools.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/nav_mesh.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "scene/MySceneManager.h"
#include "support/StandInMono.h"

namespace {

// Members are built in declaration order, so the world must stay above the viewer that is created
// in it. The viewer keeps its default pose, at the origin and facing along z, which the distances
// and angles below rely on.
struct SightField : ::testing::Test {
    engine::World world;
    engine::Object& viewer = engine::CreateObject("viewer");

    engine::Object& Box(const char* name, glm::vec3 at, glm::vec3 size) {
        engine::Object& object = engine::CreateObject(name);
        object.transform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>().size = size;
        return object;
    }
    // Varies just the target, the cone and the reach; the other arguments stay fixed so that a
    // changed answer comes from one of these three.
    engine::Object* Sees(engine::Object& target, float fieldOfView, float distance = 10) {
        return FindTools::WithinSight(viewer.transform(), {}, fieldOfView, distance, &target, {}, 0, false, {});
    }
};

TEST_F(SightField, ATargetAheadIsSeenInsideTheConeAndOutOfWalls) {
    engine::Object& target = Box("target", {0, 0, 5}, glm::vec3(1));
    EXPECT_EQ(Sees(target, 90), &target);
    EXPECT_EQ(Sees(target, 0), nullptr);      // the angle must be below half the cone
    EXPECT_EQ(Sees(target, 90, 4), nullptr);  // and the distance below the reach

    // The wall fills z 2.4 to 2.6 and reaches 2 units to each side, so it cuts the straight line
    // to the target at z 5. The first call of this test, repeated, now finds nothing.
    Box("wall", {0, 0, 2.5f}, {4, 4, 0.2f});
    EXPECT_EQ(Sees(target, 90), nullptr);
}

// The wall stands between viewer and ghost, yet the ghost is seen: without a collider on the
// target, the wall does not hide it. Being active is then what decides, as the second half shows.
TEST_F(SightField, ATargetWithoutCollidersIsSeenWhileActive) {
    Box("wall", {0, 0, 2.5f}, {4, 4, 0.2f});
    engine::Object& ghost = engine::CreateObject("ghost");
    ghost.transform().SetPosition({0, 0, 5});
    EXPECT_EQ(Sees(ghost, 90), &ghost);
    ghost.SetActive(false);
    EXPECT_EQ(Sees(ghost, 90), nullptr);
}

TEST_F(SightField, TheSearchTakesTheSmallestAngle) {
    // This box lies about 31 degrees off, inside the 60 degree half cone, and at 5.8 units it is
    // nearer than the one ahead at 6. A search by distance would pick it, so the expected answer
    // proves that the angle decides.
    Box("aside", {3, 0, 5}, glm::vec3(1));
    engine::Object& ahead = Box("ahead", {0, 0, 6}, glm::vec3(1));
    // The caller supplies the array that the search fills with colliders.
    std::array<engine::Collider*, 16> found{};
    EXPECT_EQ(FindTools::WithinSight(viewer.transform(), {}, 120, 10, found, ~0, {}, 0, false, {}), &ahead);
}

TEST_F(SightField, TheParentCacheOutlivesClearCache) {
    engine::Object& body = Box("body", {0, 0, 5}, glm::vec3(1));
    engine::Object& hand = engine::CreateObject("hand");
    hand.SetParent(&body);
    EXPECT_NE(FindTools::GetParentComponentForType<engine::BoxCollider>(hand), nullptr);
    // A lookup that finds nothing is stored as well, which is why the collider added next stays
    // unseen until the cache is cleared.
    EXPECT_EQ(FindTools::GetComponentForType<engine::BoxCollider>(hand), nullptr);
    hand.AddComponent<engine::BoxCollider>();
    // Both caches answer what they stored; only the own-object cache forgets.
    EXPECT_EQ(FindTools::GetComponentForType<engine::BoxCollider>(hand), nullptr);
    FindTools::ClearCache();
    EXPECT_NE(FindTools::GetComponentForType<engine::BoxCollider>(hand), nullptr);
    // The hand has its own collider by now, but the parent lookup still returns the body's, stored
    // before the clear.
    EXPECT_EQ(FindTools::GetParentComponentForType<engine::BoxCollider>(hand),
              body.GetComponent<engine::BoxCollider>());
}

// A second of silence as a WAV file: enough for a source to count as playing.
engine::AudioClipRef SilentSecond() {
    // Writes the low byte first, as WAV requires: 8000 in four bytes becomes 0x40, 0x1F, 0, 0.
    const auto put = [](std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // Copies exactly four characters, so each tag must have that length; "fmt " needs its trailing
    // space.
    const auto text = [](std::vector<std::uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); };
    // One second of 16-bit mono sound is 8000 samples of two bytes, 16000 bytes in all.
    const std::uint32_t rate = 8000, size = rate * 2;
    std::vector<std::uint8_t> b;
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, hence 36 plus
    // the sample data.
    text(b, "RIFF"), put(b, 36 + size, 4), text(b, "WAVE"), text(b, "fmt "), put(b, 16, 4), put(b, 1, 2);
    put(b, 1, 2), put(b, rate, 4), put(b, rate * 2, 4), put(b, 2, 2), put(b, 16, 2), text(b, "data"), put(b, size, 4);
    b.resize(b.size() + size, 0);
    return engine::AudioClip::FromBytes("silence", b);
}

TEST_F(SightField, APlayingSourceIsHeardByItsRollOff) {
    engine::Object& bell = Box("bell", {0, 0, 6}, glm::vec3(1));
    auto& source = bell.AddComponent<engine::AudioSource>();
    // The search writes its result here, and -1 is a value it would not produce, so an untouched
    // variable can be told from a computed one.
    float audibility = -1;
    EXPECT_EQ(FindTools::WithinHearingRange(viewer.transform(), {}, 0.1f, &bell, audibility), nullptr);
    EXPECT_EQ(audibility, -1);  // nothing plays, nothing is computed

    source.clip = SilentSecond();
    ASSERT_TRUE(source.clip);
    source.Play();
    // Logarithmic: volume / max(min distance, d - min distance) = 1 / 5.
    EXPECT_EQ(FindTools::WithinHearingRange(viewer.transform(), {}, 0.1f, &bell, audibility), &bell);
    EXPECT_FLOAT_EQ(audibility, 0.2f);
    // The threshold now lies above the 0.2 just computed, so the same playing bell goes unheard.
    EXPECT_EQ(FindTools::WithinHearingRange(viewer.transform(), {}, 0.25f, &bell, audibility), nullptr);

    std::array<engine::Collider*, 16> found{};
    // This form gathers candidates by radius first: 8 reaches the bell at 6, while 3 stops short
    // of it however loud it is.
    EXPECT_EQ(FindTools::WithinHearingRange(viewer.transform(), {}, 0.1f, 8, found, ~0), &bell);
    EXPECT_EQ(FindTools::WithinHearingRange(viewer.transform(), {}, 0.1f, 3, found, ~0), nullptr);
}

TEST(NearestVictim, TheFirstOfEqualDistancesWinsAndGoneVictimsAreSkipped) {
    engine::World world;
    engine::CreateObject("managers").AddComponent<PublicDataManager>();
    engine::CreateObject("registry").AddComponent<PublicDataManager>();
    // A hit names its victim by id alone, so each unit has to be registered with PublicDataManager
    // before it can be found.
    const auto unit = [](float x) -> MyControllerMono& {
        engine::Object& object = engine::CreateObject("unit");
        object.transform().SetPosition({x, 0, 0});
        auto& mono = object.AddComponent<StandInMono>();
        PublicDataManager::AddController(mono);
        return mono;
    };
    MyControllerMono& left = unit(-2);
    MyControllerMono& right = unit(2);
    std::vector<AttackData> hits(3);
    hits[0].victimerId = 424242;  // gone
    hits[1].victimerId = right.instanceID;
    hits[2].victimerId = left.instanceID;
    // Both units are 2 away. The left one was created first, but the right one comes first in the
    // hit list, and that order settles the tie.
    EXPECT_EQ(Tools::FindVictimerByCloseTo({0, 0, 0}, hits), &right.gameObject());
    // From x -1 the left unit is 1 away and the right one 3, so distance outweighs list order.
    EXPECT_EQ(Tools::FindVictimerByCloseTo({-1, 0, 0}, hits), &left.gameObject());
    EXPECT_EQ(Tools::FindVictimerByCloseTo({0, 0, 0}, {hits[0]}), nullptr);
}

TEST(NavSampling, APointNearTheFloorSnapsOntoIt) {
    engine::World world;
    engine::physics::NavMeshSource floor;
    // Centre height -0.5 with a half height of 0.5 puts the top of the floor at y 0.
    floor.AddBox({0, -0.5f, 0}, {5, 0.5f, 5});
    ASSERT_TRUE(world.Service<engine::physics::NavMesh>().Bake(floor));
    glm::vec3 point(9);
    ASSERT_TRUE(DirTools::GetSamplePosition({1, 0.5f, 1}, 2, point));
    EXPECT_NEAR(point.y, 0, 0.2f);
    // The point lies far outside the floor, which ends at 5. A failed sample also overwrites the
    // output with zero, so callers must check the result before using the point.
    EXPECT_FALSE(DirTools::GetSamplePosition({40, 0, 40}, 2, point));
    EXPECT_EQ(point, glm::vec3(0));

    engine::Object& agent = engine::CreateObject("agent");
    // The agent starts at the origin and must end 2 units along x, on the baked floor.
    DirTools::Teleport(agent.transform(), {1, 0, 0}, 2, 2);
    EXPECT_NEAR(agent.transform().position().x, 2, 0.2f);
}

TEST(BoxCorners, TheLowerFourComeFirstInWorldSpace) {
    engine::World world;
    engine::Object& crate = engine::CreateObject("crate");
    crate.transform().SetPosition({10, 0, 0});
    auto& box = crate.AddComponent<engine::BoxCollider>();
    box.size = {2, 4, 6};
    const auto corners = Tools::GetBoxColliderVertexPositions(box);
    // Size holds full lengths, so the corners lie 1, 2 and 3 from the centre: x is 10 plus or
    // minus 1, y plus or minus 2, z plus or minus 3. Callers that index corners depend on this
    // order.
    EXPECT_EQ(corners[0], glm::vec3(11, -2, 3));
    EXPECT_EQ(corners[2], glm::vec3(9, -2, -3));
    EXPECT_EQ(corners[7], glm::vec3(11, 2, -3));
}

}  // namespace

namespace {

TEST(ArenaCorners, WallsAndCornersAreMeasuredOnXOnlyWhenTheSceneHasArenas) {
    engine::World world;
    const auto at = [](float x) {
        engine::Object& object = engine::CreateObject("mark");
        // Height 5 and depth 3 are set on each mark so that a distance measured on more than x
        // would come out wrong.
        object.transform().SetPosition({x, 5, 3});
        return engine::Handle<engine::Object>(object);
    };
    ScenePosition arena{1, at(-10), at(10), at(0)};
    float value = -1;
    // No MySceneManager exists yet, so the call fails even though the arena record is complete,
    // and it sets the output to 0.
    EXPECT_FALSE(Tools::InCornerType({1, 0, 0}, arena, value, 2));
    EXPECT_EQ(value, 0);

    auto& scene = engine::CreateObject("scene").AddComponent<MySceneManager>();
    scene.scenePositions = {arena, ScenePosition{1, at(-20), at(20), at(0)}};
    ScenePosition found;
    ASSERT_TRUE(scene.FindSpBySceneName(1, found));
    EXPECT_EQ(found.leftCorner, arena.leftCorner);  // the first record of a scene id wins
    // A failed search also resets the record, so the arena found before does not linger in it.
    EXPECT_FALSE(scene.FindSpBySceneName(0, found));
    EXPECT_EQ(found.sceneId, 0);

    // Type 0 means neither side, 1 the left and 2 the right.
    for (const auto& [x, type] : std::vector<std::pair<float, float>>{{1, 0}, {-6, 1}, {6, 2}}) {
        ASSERT_TRUE(Tools::InCornerType({x, 0, 0}, arena, value, 2));
        EXPECT_EQ(value, type) << x;
    }
    ASSERT_TRUE(Tools::DistanceWallPointX({7, 0, 0}, arena, value));
    // The nearer wall counts: 10 - 7 is 3, while the left wall is 17 away.
    EXPECT_EQ(value, 3);
    // At -8.5 the left wall is 1.5 away, within the limit of 2; at -7.5 it is 2.5 away.
    EXPECT_TRUE(Tools::IntotheCorner({-8.5f, 0, 0}, arena, 2));
    EXPECT_FALSE(Tools::IntotheCorner({-7.5f, 0, 0}, arena, 2));
}

}  // namespace
