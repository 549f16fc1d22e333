// Pools: copies handed out and given back, limits, timed returns, culling and missing templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Tallies of Spark's callbacks. They sit behind a shared pointer, so the pool's copies add to the
// same numbers the test reads, and the numbers outlive any copy that is destroyed.
struct Counts {
    int awake = 0;
    int enable = 0;
    int start = 0;
    int disable = 0;
};

class Spark : public ComponentBase<Spark> {
public:
    explicit Spark(std::shared_ptr<Counts> counts) : counts(std::move(counts)) {}
    void Awake() override { ++counts->awake; }
    // Besides counting, this records where the copy stood at the moment it was enabled. A copy
    // enabled first and moved afterwards would record the old place.
    void OnEnable() override {
        ++counts->enable;
        enabledAt = transform().position();
    }
    void Start() override { ++counts->start; }
    void OnDisable() override { ++counts->disable; }
    std::shared_ptr<Counts> counts;
    glm::vec3 enabledAt{0.0f};
    // No callback resets this field, so a value written during one spawn shows whether the same
    // component comes back on the next.
    int hits = 0;
};

class PoolTest : public ::testing::Test {
protected:
    // The template is switched off before Spark is added, so the template itself adds nothing to
    // the awake and enable counts. Every tally then comes from pool copies.
    PoolTest() {
        original.SetActive(false);
        original.AddComponent<Spark>(counts);
    }
    Pool& MakePool(PoolSettings settings = {}) { return world.pools().Create("Spark", original, settings); }
    void Frame(float seconds = 0.05f) { world.Tick(seconds); }

    // Order matters here: CreateObject takes no world argument, so the world must exist before the
    // member below that calls it.
    World world;
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
    Object& original = CreateObject("Spark");
};

TEST_F(PoolTest, ACopyWakesAndStartsOnceAndIsEnabledAndDisabledOnEverySpawnAndReturn) {
    Pool& pool = MakePool();
    Object& unit = CreateObject("Unit");
    unit.transform().SetPosition({3, 0, 0});
    Object* copy = pool.Spawn({1, 2, 3}, glm::quat(1, 0, 0, 0), &unit);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Spark(Clone)001");
    EXPECT_EQ(copy->parent(), &unit);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->GetComponent<Spark>()->enabledAt, glm::vec3(1, 2, 3)) << "placed before it is enabled";
    const int id = copy->GetInstanceID();
    copy->GetComponent<Spark>()->hits = 4;
    Frame();

    pool.Despawn(*copy);
    EXPECT_EQ(copy->parent(), &pool.holder());
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(pool.IsSpawned(*copy));
    // No parent is given this time, so the copy leaves the holder and is expected in the
    // persistent scene rather than under the unit it had before.
    Object* again = pool.Spawn({0, 0, 0}, glm::quat(1, 0, 0, 0));
    Frame();
    EXPECT_EQ(again, copy);
    EXPECT_EQ(again->GetInstanceID(), id);
    EXPECT_EQ(again->GetComponent<Spark>()->hits, 4) << "fields survive reuse";
    EXPECT_EQ(&again->scene(), &world.persistentScene());
    EXPECT_EQ(counts->awake, 1);
    EXPECT_EQ(counts->start, 1);
    // Two spawns give two enables and one return gives one disable, while Awake and Start stay at
    // one because both spawns used the same object.
    EXPECT_EQ(counts->enable, 2);
    EXPECT_EQ(counts->disable, 1);
    EXPECT_EQ(TemplateName(again->name()), "Spark");
    EXPECT_EQ(&pool.holder().scene(), &world.persistentScene());
}

TEST_F(PoolTest, LiveIsNotActive) {
    Pool& pool = MakePool();
    Object* dead = pool.Spawn();
    // Hiding a copy by hand is not a return: it keeps its place among the live ones until Despawn
    // is called.
    dead->SetActive(false);
    EXPECT_EQ(pool.liveCount(), 1);
    EXPECT_NE(pool.Spawn(), dead) << "a hidden live copy is not handed out again";
    EXPECT_EQ(pool.liveCount(), 2);
}

TEST_F(PoolTest, BeyondTheLimitTheOldestLiveCopyIsTakenBackAndHandedOutAgain) {
    PoolSettings settings;
    settings.limit = 3;
    Pool& pool = MakePool(settings);
    std::vector<Object*> copies;
    for (int i = 0; i < 3; ++i)
        copies.push_back(pool.Spawn());
    const int enables = counts->enable;
    // The pool is full with three live copies, so this fourth spawn disables copies[0] and enables
    // it again in its new place. The total stays at 3, and the reused copy moves to the back of
    // the live order, which makes copies[1] the next to be taken.
    Object* stolen = pool.Spawn({5, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(stolen, copies[0]);
    EXPECT_EQ(counts->disable, 1);
    EXPECT_EQ(counts->enable, enables + 1);
    EXPECT_EQ(pool.totalCount(), 3);
    EXPECT_EQ(pool.live(), (std::vector<Object*>{copies[1], copies[2], copies[0]}));
    EXPECT_EQ(pool.Spawn(), copies[1]);
}

TEST_F(PoolTest, TimedReturnsCarryTheSpawnGenerationSoStaleAndRepeatedOnesDoNothing) {
    Pool& pool = MakePool();
    Object* copy = pool.Spawn();
    pool.Despawn(*copy, 0.1f);
    // Both returns belong to the same spawn and fall due at 0.1 s and 0.2 s. Two frames of 0.05 s
    // trigger the first and leave the second pending.
    pool.Despawn(*copy, 0.2f);
    Frame(0.05f);
    EXPECT_TRUE(pool.IsSpawned(*copy));
    Frame(0.05f);
    EXPECT_FALSE(pool.IsSpawned(*copy));
    EXPECT_EQ(counts->disable, 1);

    Object* reused = pool.Spawn();
    ASSERT_EQ(reused, copy);
    // This brings the time since the calls to 0.25 s, past the 0.2 s of the leftover return, while
    // the copy is live in a newer spawn.
    Frame(0.15f);
    EXPECT_TRUE(pool.IsSpawned(*copy)) << "the second, older return must not take back the new spawn";
    pool.Despawn(*copy);
    pool.Despawn(*copy);
    EXPECT_EQ(counts->disable, 2);
}

TEST_F(PoolTest, CopiesDestroyedWithTheirParentAreDropped) {
    Pool& pool = MakePool();
    Object& unit = CreateObject("Unit");
    Object* attached = pool.Spawn(&unit);
    // The return is still pending when the copy dies with its parent. The frames below add up to
    // 0.65 s, so its due time passes with no copy left to take back.
    pool.Despawn(*attached, 0.5f);
    Destroy(&unit);
    Frame();
    EXPECT_EQ(pool.totalCount(), 0);
    Frame(0.3f);
    Frame(0.3f);
    Object* fresh = pool.Spawn();
    ASSERT_NE(fresh, nullptr);
    // Numbering goes on after a loss: 001 is not given out a second time.
    EXPECT_EQ(fresh->name(), "Spark(Clone)002");
}

TEST_F(PoolTest, IdleCopiesAboveTheThresholdAreCulledInPasses) {
    PoolSettings settings;
    settings.cullIdle = true;
    settings.cullAbove = 2;
    settings.cullDelay = 0.1f;
    settings.cullMaxPerPass = 1;
    Pool& pool = MakePool(settings);
    std::vector<Object*> copies;
    for (int i = 0; i < 5; ++i)
        copies.push_back(pool.Spawn());
    for (Object* copy : copies)
        pool.Despawn(*copy);
    EXPECT_EQ(pool.idleCount(), 5);
    Frame(0.05f);
    EXPECT_EQ(pool.idleCount(), 5);
    Frame(0.05f);
    EXPECT_EQ(pool.idleCount(), 4);
    // Six frames make 0.3 s, enough for three more passes of one copy each. Only two are needed to
    // get from 4 to 2, so the threshold is what ends the culling.
    for (int i = 0; i < 6; ++i)
        Frame(0.05f);
    EXPECT_EQ(pool.idleCount(), 2);
}

TEST_F(PoolTest, APoolWhoseTemplateWasDestroyedIsMissing) {
    Scene& level = world.LoadScene("Level");
    // Created after the level was loaded, so the template goes away when that scene is unloaded.
    // The pool's entry under this name must then read as absent and leave the name free for a new
    // template.
    Object& enemy = CreateObject("Enemy");
    enemy.SetActive(false);
    world.pools().Create("Enemy", enemy);
    EXPECT_NE(world.pools().Find("Enemy"), nullptr);
    world.UnloadScene(level);
    Frame();
    EXPECT_EQ(world.pools().Find("Enemy"), nullptr);
    Object& reloaded = CreateObject("Enemy");
    Pool& rebuilt = world.pools().Create("Enemy", reloaded);
    EXPECT_EQ(rebuilt.original(), &reloaded);
}

TEST_F(PoolTest, TemplateNamesAreCutBeforeTheLastCloneMark) {
    const std::pair<std::string, std::string> cases[] = {
        {"Arrow(Clone)007", "Arrow"}, {"Arrow", "Arrow"}, {"Arrow(Clone)(Clone)", "Arrow(Clone)"}, {"", ""}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(TemplateName(name), expected) << name;
}

}  // namespace
}  // namespace engine
