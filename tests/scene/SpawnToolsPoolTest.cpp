// The pools behind every spawned effect, enemy and icon: one per template with fixed limits, copies given back
// by their template's name, and timed returns that never reach a copy handed out again.
#include <gtest/gtest.h>

#include "engine/world/object.h"
#include "scene/EffectScene.h"

using effect_scene::EffectScene;
using effect_scene::RecordingObj;

namespace {

// Every test gets its own world with one inactive "Arrow" template. Its recorder component is
// copied along with it, so each copy's own enable and disable counts can be read.
class SpawnToolsPoolTest : public ::testing::Test {
protected:
    SpawnToolsPoolTest() : arrow(scene.world.CreateObject("Arrow")) {
        arrow.SetActive(false);
        arrow.AddComponent<RecordingObj>();
    }

    // Looks the pool up again through the template on each call instead of keeping a pointer, so
    // repeated shots also depend on the lookup finding the same pool.
    engine::Object* Shoot() { return SpawnTools::Spawn(arrow)->Spawn(); }

    // Must stay declared above `arrow`: members are initialised in declaration order, and the
    // initialiser of `arrow` creates its object in this scene's world.
    EffectScene scene;
    engine::Object& arrow;
};

}  // namespace

TEST_F(SpawnToolsPoolTest, OnePoolPerTemplateWithItsGroupAndFixedLimits) {
    engine::Pool* pool = SpawnTools::Spawn(arrow);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(SpawnTools::Spawn(arrow), pool);
    EXPECT_EQ(pool->name(), "Arrow");
    EXPECT_EQ(pool->holder().name(), "ArrowGroup");
    const engine::PoolSettings& settings = pool->settings();
    EXPECT_TRUE(settings.limitInstances);
    EXPECT_EQ(settings.limit, 50);
    EXPECT_TRUE(settings.cullIdle);
    EXPECT_EQ(settings.cullAbove, 5);
    EXPECT_EQ(settings.cullDelay, 300.0f);
    EXPECT_EQ(settings.cullMaxPerPass, 2);

    engine::Object* first = pool->Spawn();
    ASSERT_NE(first, nullptr);
    // A copy is called after its template, then the clone mark, then a three-digit number. Cutting
    // at the mark gives back "Arrow", the name its pool is found by.
    EXPECT_EQ(first->name(), "Arrow(Clone)001");
    EXPECT_EQ(SpawnTools::GetRealTemplateName(*first), "Arrow");
}

// A template whose own name carries a clone mark keeps a pool apart from the one without it, and its copies
// find that pool again, so their timed returns take them back.
TEST_F(SpawnToolsPoolTest, APoolIsNamedByItsTemplatesOwnName) {
    engine::Object& marked = scene.world.CreateObject("Arrow(Clone)");
    marked.SetActive(false);
    engine::Pool* plain = SpawnTools::Spawn(arrow);
    engine::Pool* pool = SpawnTools::Spawn(marked);
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(pool, plain);
    EXPECT_EQ(pool->name(), "Arrow(Clone)");
    EXPECT_EQ(pool->holder().name(), "Arrow(Clone)Group");

    engine::Object* copy = pool->Spawn();
    ASSERT_NE(copy, nullptr);
    // The copy's own mark follows the one already in the template's name. Cutting at the last mark
    // leaves "Arrow(Clone)", this pool's name; cutting at the first would lead to the plain
    // arrow's pool.
    EXPECT_EQ(copy->name(), "Arrow(Clone)(Clone)001");
    EXPECT_EQ(plain->liveCount(), 0);
    SpawnTools::DeSpawn(SpawnTools::GetRealTemplateName(*copy), *copy, 0.5f);
    scene.Run(0.6f);
    EXPECT_FALSE(pool->IsSpawned(*copy));
    EXPECT_FALSE(copy->activeSelf());
}

TEST(SpawnToolsNames, TheTemplateNameIsCutBeforeTheLastCloneMark) {
    engine::World world;
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {{"Arrow(Clone)007", "Arrow"}, {"Arrow(Clone)(Clone)002", "Arrow(Clone)"}, {"Arrow", "Arrow"}};
    for (const auto& each : cases) {
        engine::Object& object = world.CreateObject(each.name);
        EXPECT_EQ(SpawnTools::GetRealTemplateName(object), each.expected) << each.name;
    }
}

TEST_F(SpawnToolsPoolTest, ReturnsByNameAreHarmlessTwiceAndStaleTimersMissTheNextSpawn) {
    engine::Object* copy = Shoot();
    engine::Pool* pool = scene.PoolOf("Arrow");
    // The timed return is set first, so that it is still pending when the two immediate ones
    // follow. The second of those finds the copy idle already: one idle entry and one disable, not
    // two.
    SpawnTools::DeSpawn("Arrow", *copy, 1.0f);
    SpawnTools::DeSpawn("Arrow", *copy, 0.0f);
    SpawnTools::DeSpawn("Arrow", *copy, 0.0f);
    EXPECT_FALSE(pool->IsSpawned(*copy));
    EXPECT_EQ(pool->idleCount(), 1);
    EXPECT_EQ(copy->GetComponent<RecordingObj>()->disables, 1);

    // The same copy comes out again; the return timed for its first life must not take it back.
    EXPECT_EQ(Shoot(), copy);
    // Runs past the one-second timer set in the copy's first life, while the copy is out for its
    // second.
    scene.Run(1.5f);
    EXPECT_TRUE(pool->IsSpawned(*copy));
    EXPECT_TRUE(copy->activeSelf());

    SpawnTools::DeSpawn("NoSuchTemplate", *copy, 0.0f);
    EXPECT_TRUE(pool->IsSpawned(*copy));
    // A return timed in the present life still works after the stale one was passed over.
    SpawnTools::DeSpawn("Arrow", *copy, 0.5f);
    scene.Run(0.6f);
    EXPECT_FALSE(pool->IsSpawned(*copy));
}

TEST_F(SpawnToolsPoolTest, TheFiftyFirstSpawnTakesBackTheOldestCopy) {
    std::vector<engine::Object*> copies;
    for (int i = 0; i < 50; ++i)
        copies.push_back(Shoot());
    engine::Object* stolen = Shoot();
    EXPECT_EQ(stolen, copies.front());
    EXPECT_EQ(scene.PoolOf("Arrow")->liveCount(), 50);
    // Enabled by its first spawn, disabled when taken back and enabled again by the 51st spawn,
    // hence two and one.
    const auto* record = stolen->GetComponent<RecordingObj>();
    EXPECT_EQ(record->enables, 2);
    EXPECT_EQ(record->disables, 1);
    // Live copies stand in spawn order, so the reused one moves from the front to the back.
    EXPECT_EQ(scene.PoolOf("Arrow")->live().back(), stolen);
}

TEST_F(SpawnToolsPoolTest, IdleCopiesAboveFiveAreCulledTwoAtATimeEveryFiveMinutes) {
    std::vector<engine::Object*> copies;
    for (int i = 0; i < 8; ++i)
        copies.push_back(Shoot());
    for (engine::Object* copy : copies)
        SpawnTools::DeSpawn("Arrow", *copy, 0.0f);
    engine::Pool* pool = scene.PoolOf("Arrow");
    // The first pass comes at 300 seconds and takes two of the eight. The second has only one
    // above the five to keep, so it takes one: 8, 6, 5. The coarse quarter-second frame keeps ten
    // minutes of game time cheap.
    scene.Run(299.0f, 0.25f);
    EXPECT_EQ(pool->totalCount(), 8);
    scene.Run(2.0f, 0.25f);
    EXPECT_EQ(pool->totalCount(), 6);
    scene.Run(300.0f, 0.25f);
    EXPECT_EQ(pool->totalCount(), 5);
}
