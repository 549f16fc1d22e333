// Effect records become placed, mirrored, followed and timed copies: entries by spawn index, the facing of the
// anchor, the return rules of each record kind, the hit each copy deals, and hit sparks on a struck body.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "actors/anim/CollisionManager.h"
#include "data/UseAssetsData.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "scene/EffectScene.h"
#include "scene/ObjPosition.h"

using effect_scene::EffectScene;
using effect_scene::RecordingObj;

namespace {

constexpr int kHero = 1;
constexpr int kEnemy = 2;
constexpr int kMotion = 7;
// Both motion records start out with this skill id, so a test can tell a hit whose skill was
// replaced (99, 31 or 0) from one that was left as the motion had it.
constexpr int kMotionOwnSkill = 55;

bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// Euler angles compared as rotations, since a read-back may give another triple for the same turn.
bool SameTurn(glm::quat a, glm::vec3 degrees) {
    // A quaternion and its negation are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so 0.9999 accepts turns up to about
    // 1.6 degrees apart.
    return std::abs(glm::dot(a, engine::EulerToQuat(degrees))) > 0.9999f;
}

// A hero and an enemy on the grid, with two templates to spawn: Spark writes down the starts it is
// given, Halo carries the component that follows a master. No time passes unless a test calls
// scene.Run, so timed returns happen only where a test asks for them.
class EffectSpawnersTest : public ::testing::Test {
protected:
    EffectSpawnersTest() {
        scene.Mount({{"Spark", R"({"name": "Spark", "components": [{"type": "RecordingObj"}]})"},
                     {"Halo", R"({"name": "Halo", "components": [{"type": "ObjPosition"}]})"}});
        HitSetting hit;
        // The two motions differ only in their hits: kMotion deals two, kMotion + 1 keeps the
        // default count. That difference decides whose skill id ends up on the copy.
        hit.hitCount = 2;
        hit.skillUniqueId = kMotionOwnSkill;
        scene.AddMotion(kMotion, hit);
        HitSetting harmless;
        harmless.skillUniqueId = kMotionOwnSkill;
        scene.AddMotion(kMotion + 1, harmless);
        scene.HeroAt(kHero, {2, 2});
        scene.EnemyAt(kEnemy, {6, 2});
        // The controllers are looked up by id, so both units must be on the grid before this.
        hero = PublicDataManager::FindController(kHero);
        enemy = PublicDataManager::FindController(kEnemy);
        hand = &scene.world.CreateObject("HandL", &hero->gameObject());
        // The hand is a child of the hero, so its world position moves and turns with him. Tests
        // that need a fixed point must read it before they move the hero.
        hand->transform().SetLocalPosition({0.25f, 1.0f, 0.0f});
        auto& collisions = hero->gameObject().AddComponent<CollisionManager>();
        collisions.colliderList.push_back({ColliderType::HandL, hand, nullptr, nullptr});
        // Awake is called by hand after the entry is added, so that it runs with the hand already
        // in the list.
        collisions.Awake();
        // Records that name ColliderType::HandL are expected to land on the hand, and the hero
        // leads to it through this manager.
        hero->collisionManager = &collisions;
    }

    static UseData Record(const std::string& templateName) {
        UseData record;
        record.data.template_ = templateName;
        return record;
    }

    // A yaw of -90 turns forward from +z to -x, so forward x becomes negative; that sign is what
    // makes an anchor count as facing left.
    void FaceLeft() { hero->transform().SetEulerAngles({0.0f, -90.0f, 0.0f}); }

    EffectScene scene;
    MyControllerMono* hero = nullptr;
    MyControllerMono* enemy = nullptr;
    engine::Object* hand = nullptr;
};

}  // namespace

TEST_F(EffectSpawnersTest, EntriesAreReadBySpawnIndexAndAnIndexPastTheEndTakesTheFirst) {
    UseData record = Record("Spark");
    // The lists differ in length on purpose: one offset but two angles. Index 1 is valid for the
    // angles only, and index 3 is past the end of both.
    record.data.offset = {{1.0f, 0.0f, 0.0f}};
    record.data.roat = {{0.0f, 30.0f, 0.0f}, {0.0f, 60.0f, 0.0f}};
    EXPECT_EQ(SpawnTools::PickAngles(record.data, 1), glm::vec3(0.0f, 60.0f, 0.0f));
    // The record lists no motion ids at all, and an empty list gives 0 instead of a first entry.
    EXPECT_EQ(SpawnTools::PickMoveVelocityId(record.data, 1), 0);

    engine::Object* copy = SpawnTools::SpawnNativeSkillAssets(*hero, record, 3);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(Near(copy->transform().position(), hero->transform().position() + glm::vec3(1.0f, 0.0f, 0.0f)));
    // Index 3 falls back to the first angle, 30, not to the last one, 60.
    EXPECT_TRUE(SameTurn(copy->transform().rotation(), {0.0f, 30.0f, 0.0f}));
    EXPECT_EQ(copy->transform().localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(copy->activeInHierarchy());
}

TEST_F(EffectSpawnersTest, AFollowingEffectIsMirroredWhenItsAnchorFacesLeft) {
    UseData record = Record("Spark");
    record.data.isFollow = true;
    record.data.offset = {{1.0f, 0.5f, 0.0f}};
    record.data.roat = {{10.0f, 20.0f, 0.0f}};

    engine::Object* ahead = SpawnTools::SpawnNativeSkillAssets(*hero, record, 0);
    ASSERT_NE(ahead, nullptr);
    EXPECT_TRUE(Near(ahead->transform().position(), hero->transform().position() + glm::vec3(1.0f, 0.5f, 0.0f)))
        << "facing +z: forward x is 0, no mirror";
    EXPECT_TRUE(SameTurn(ahead->transform().rotation(), {10.0f, 20.0f, 0.0f}));

    FaceLeft();
    engine::Object* behind = SpawnTools::SpawnNativeSkillAssets(*hero, record, 0);
    // Mirroring negates the offset's x, 1 to -1, and turns the yaw by half a circle, 20 - 180 =
    // -160. Height and pitch stay as they were.
    EXPECT_TRUE(Near(behind->transform().position(), hero->transform().position() + glm::vec3(-1.0f, 0.5f, 0.0f)));
    EXPECT_TRUE(SameTurn(behind->transform().rotation(), {10.0f, -160.0f, 0.0f}));

    // The hero still faces left here, yet the follow angles come out exactly as written: they take
    // the place of the mirrored ones. Index 2 is past the end of this list too, so its single
    // entry is used.
    record.data.followRoat = {{0.0f, 45.0f, 5.0f}};
    engine::Object* turned = SpawnTools::SpawnNativeSkillAssets(*hero, record, 2);
    EXPECT_TRUE(SameTurn(turned->transform().rotation(), {0.0f, 45.0f, 5.0f}));
}

TEST_F(EffectSpawnersTest, AFollowingFreeEffectKeepsItsOffsetAndAFollowingChildGetsNoFollower) {
    UseData record = Record("Halo");
    record.data.isFollow = true;
    record.data.offset = {{0.0f, 2.0f, 0.0f}};
    engine::Object* free = SpawnTools::SpawnNativeSkillAssets(*hero, record, 0);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->GetComponent<ObjPosition>()->masterId, kHero);
    // The follower needs frames to catch up, so the hero is moved first and the world run after.
    // The copy then stands at the hero's new place plus the offset, (4, 0 + 2, 3).
    hero->transform().SetPosition({4.0f, 0.0f, 3.0f});
    scene.Run(0.05f);
    EXPECT_TRUE(Near(free->transform().position(), {4.0f, 2.0f, 3.0f}));

    // The same record, still marked as following, now also asks to be a child. The hierarchy
    // carries the copy, so the offset becomes its local position under the hand and the follower
    // is left without a master.
    record.data.isChildren = true;
    record.data.colliderType = ColliderType::HandL;
    engine::Object* child = SpawnTools::SpawnNativeSkillAssets(*hero, record, 0);
    EXPECT_EQ(child->parent(), hand);
    EXPECT_EQ(child->transform().localPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(child->GetComponent<ObjPosition>()->masterId, 0);
}

TEST_F(EffectSpawnersTest, SelfTimedUseRecordsAreNotReturnedButItemRecordsAlwaysAre) {
    UseData selfTimed = Record("Spark");
    selfTimed.destroy = DestroyType::SelfTime;
    selfTimed.data.endTime = 2.0f;
    // Copied from the self-timed record, so the destroy rule is the only difference between the
    // two.
    UseData timed = selfTimed;
    timed.destroy = DestroyType::EndTime;
    ItemUseData item;
    // The item record has the same self-timed rule as the first one, which shows that its return
    // does not depend on that rule.
    item.destroy = DestroyType::SelfTime;
    item.data = selfTimed.data;

    engine::Object* stays = SpawnTools::SpawnNativeSkillAssets(*hero, selfTimed, 0);
    engine::Object* goes = SpawnTools::SpawnNativeSkillAssets(*hero, timed, 1);
    engine::Object* itemCopy = SpawnTools::SpawnItemAssets(*hero, item, 0, "uuid");
    engine::Pool* pool = scene.PoolOf("Spark");
    // The two runs bracket the end time of 2 seconds: at 1.9 the timed copies are still out, at
    // 2.1 they are back in the pool.
    scene.Run(1.9f);
    EXPECT_TRUE(pool->IsSpawned(*goes));
    EXPECT_TRUE(pool->IsSpawned(*itemCopy));
    scene.Run(0.2f);
    EXPECT_TRUE(pool->IsSpawned(*stays));
    EXPECT_FALSE(pool->IsSpawned(*goes));
    EXPECT_FALSE(pool->IsSpawned(*itemCopy));
}

TEST_F(EffectSpawnersTest, EachSpawnerGivesItsCopyTheHitItDeals) {
    UseData record = Record("Spark");
    record.skillUniqueId = 99;
    record.data.colliderType = ColliderType::HandL;
    // The spawn index picks the motion: 0 takes the one with two hits, 1 the one with none.
    record.data.moveVelocityIds = {kMotion, kMotion + 1};
    SkillUseData skillRecord;
    skillRecord.data = record.data;
    ItemUseData itemRecord;
    itemRecord.data = record.data;

    // Expects exactly one start on the copy. With none it answers with a default start, so the
    // checks that follow fail without reading an empty list. No time passes between the spawns of
    // this test, so no copy is reused with an older start still written on it.
    const auto startOf = [](engine::Object* copy) {
        const auto& starts = copy->GetComponent<RecordingObj>()->starts;
        EXPECT_EQ(starts.size(), 1u);
        return starts.empty() ? RecordingObj::Start{} : starts.front();
    };
    const auto hitting = startOf(SpawnTools::SpawnNativeSkillAssets(*hero, record, 0));
    EXPECT_EQ(hitting.owner, kHero);
    EXPECT_EQ(hitting.node, ColliderType::HandL);
    // The hero faces +z, so the forward x handed to the copy is 0.
    EXPECT_EQ(hitting.facing, 0.0f);
    EXPECT_EQ(hitting.record.hitSetting.skillUniqueId, 99) << "two hits: the use record's skill deals them";
    EXPECT_EQ(startOf(SpawnTools::SpawnNativeSkillAssets(*hero, record, 1)).record.hitSetting.skillUniqueId,
              kMotionOwnSkill)
        << "no hits: the motion keeps its own skill";

    const auto item = startOf(SpawnTools::SpawnItemAssets(*hero, itemRecord, 0, "potion"));
    EXPECT_EQ(item.record.hitSetting.itemUuid, "potion");
    // The motion's own skill id, 55, is cleared for an item's hit, so the hit names the item
    // alone.
    EXPECT_EQ(item.record.hitSetting.skillUniqueId, 0);

    const auto skill = startOf(SpawnTools::SpawnItemSkillAssets(*hero, skillRecord, 0, 31, "card", true));
    // Here the hit takes both its item and its skill from the call's arguments, not from the
    // record.
    EXPECT_EQ(skill.record.hitSetting.itemUuid, "card");
    EXPECT_EQ(skill.record.hitSetting.skillUniqueId, 31);

    const auto onTarget = startOf(SpawnTools::SpawnSkillTargetAssets(*hero, *enemy, record, 0));
    // The struck unit becomes the owner of the copy, while the skill id still comes from the use
    // record.
    EXPECT_EQ(onTarget.owner, kEnemy);
    EXPECT_EQ(onTarget.record.hitSetting.skillUniqueId, 99);
}

TEST_F(EffectSpawnersTest, AChildEffectWithoutAParentStartsAtItsNodeAndStaysThere) {
    SkillUseData record;
    record.data.template_ = "Spark";
    record.data.isChildren = true;
    record.data.colliderType = ColliderType::HandL;
    record.data.offset = {{0.0f, 0.5f, 0.0f}};
    engine::Object* copy = SpawnTools::SpawnItemSkillAssets(*hero, record, 0, 0, "", false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), nullptr);
    // Worked out before the hero moves, because the hand moves along with him and would give
    // another point afterwards.
    const glm::vec3 placed = hand->transform().position() + glm::vec3(0.0f, 0.5f, 0.0f);
    EXPECT_TRUE(Near(copy->transform().position(), placed));
    hero->transform().SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(copy->transform().position(), placed));

    // This overload takes a point and no caster: the offset is added to the point, 0 + 0.5 in
    // height, and the copy is not given a start.
    engine::Object* atCell = SpawnTools::SpawnItemSkillAssets(glm::vec3(3.0f, 0.0f, 3.0f), record, 0);
    EXPECT_TRUE(Near(atCell->transform().position(), {3.0f, 0.5f, 3.0f}));
    EXPECT_TRUE(atCell->GetComponent<RecordingObj>()->starts.empty());
}

namespace {

// A struck body whose centre is at x 5 with a radius of 0.5, so its edges are at 4.5 and 5.5. Its
// collision manager lists no nodes until a test adds one.
class HitSparksTest : public ::testing::Test {
protected:
    HitSparksTest() {
        scene.Mount({{"Spark", R"({"name": "Spark", "components": [{"type": "RecordingObj"}]})"}});
        struck = &scene.world.CreateObject("Struck");
        struck->transform().SetPosition({5.0f, 0.0f, 1.0f});
        capsule = &struck->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.5f;
        capsule->height = 2.0f;
        collisions = &struck->AddComponent<CollisionManager>();
    }

    // Shows a single spark and returns the last live copy as the new one, which relies on the pool
    // listing its copies in the order they were spawned. Returns null when no copy is live.
    engine::Object* Spark(glm::vec3 attacker, glm::vec3 offset) {
        UseData record;
        record.data.template_ = "Spark";
        record.data.offset = {offset};
        SpawnTools::ShowHitTargetEffects({record}, attacker, collisions, capsule);
        const auto live = scene.PoolOf("Spark")->live();
        return live.empty() ? nullptr : live.back();
    }

    EffectScene scene;
    engine::Object* struck = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    CollisionManager* collisions = nullptr;
};

}  // namespace

TEST_F(HitSparksTest, ASparkSitsOnTheAttackersSideOfTheBodyAndNeverPastItsCentre) {
    const struct {
        float attackerX;
        float offsetX;
        float expectedX;
    } cases[] = {
        {2.0f, 4.0f, 5.0f},  // from the left, pushed past the right edge: the centre line
        {2.0f, 1.0f, 4.5f},  // from the left, short of the body: its left edge
        {2.0f, 2.8f, 4.8f},  // from the left, landing inside: where it lands
        {8.0f, 2.8f, 5.0f},  // from the right, landing inside: the centre line
        {8.0f, 1.0f, 5.5f},  // from the right, short of the body: its right edge
    };
    // From the left, the offset is added to the attacker's x and the sum is held between the left
    // edge and the centre: 2 + 4 = 6 becomes 5, 2 + 1 = 3 becomes 4.5, and 2 + 2.8 = 4.8 stays.
    // Height and depth are measured from the body, not the attacker: 0 + 0.3 and 1 + 0.2.
    for (const auto& each : cases) {
        engine::Object* spark = Spark({each.attackerX, 0.5f, 0.0f}, {each.offsetX, 0.3f, 0.2f});
        ASSERT_NE(spark, nullptr);
        EXPECT_TRUE(Near(spark->transform().position(), {each.expectedX, 0.3f, 1.2f}))
            << each.attackerX << " " << each.offsetX;
    }
    // With the attacker at height 3, the height no longer comes from the offset, which would give
    // 0.3. The x is still held at the left edge, since 2 + 0 falls short of it.
    EXPECT_TRUE(Near(Spark({2.0f, 3.0f, 0.0f}, {0.0f, 0.3f, 0.0f})->transform().position(), {4.5f, 2.0f, 1.0f}))
        << "an attacker above the body puts the spark on its top";
}

TEST_F(HitSparksTest, InTheCardGameASparkSitsExactlyOnTheHitNode) {
    engine::Object& chest = scene.world.CreateObject("Chest", struck);
    chest.transform().SetLocalPosition({0.1f, 1.3f, 0.0f});
    // The listed node is what sets this case apart from the one before, which runs in the same
    // kind of game. The spark goes to the node at (5.1, 1.3, 1) and the record's offset is not
    // applied.
    collisions->colliderList.push_back({ColliderType::HitB, &chest, nullptr, nullptr});
    collisions->Awake();
    engine::Object* spark = Spark({2.0f, 0.5f, 0.0f}, {4.0f, 0.3f, 0.2f});
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(Near(spark->transform().position(), chest.transform().position()));
}
