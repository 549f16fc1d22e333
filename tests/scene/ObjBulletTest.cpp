// The card battle's shot: its arc and flight time at any frame rate and battle speed, the grid line that
// halves its damage, the hits it lands with the animation's hit limit, area shots round their own tile, shots
// whose attacker or victim is gone on arrival, and the return of a shot that carries a sound.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/buffs/BaseBuff.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "engine/temp_folder.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "scene/EffectScene.h"
#include "scene/MyAudioSource.h"
#include "scene/ObjBullet.h"

using effect_scene::EffectScene;
using small_battle::FixedSkill;

namespace {

constexpr int kHero = 1;
constexpr int kEnemy = 2;
constexpr int kBystander = 3;
// Id of the animation event row that ShotTables adds; its limit of three hits makes hit index 2
// the last.
constexpr int kThreeHits = 50;
constexpr int kAreaRange = 60;
constexpr float kDamage = 6.0f;

// Adds two rows to the small battle's tables: an animation event with a limit of three hits, and
// an area range whose radius of 1 takes in the tiles next to the struck one. The scene is built
// from the result, so rows must be added here and not in a test.
GoableData ShotTables() {
    GoableData tables = small_battle::TinyTables();
    DataAttackAnimEvent threeHits;
    threeHits.Id = kThreeHits;
    threeHits.ActionMaxHit = 3;
    tables.attackAnimEventList.push_back(threeHits);
    DataSkillRange area;
    area.Id = kAreaRange;
    area.LaunchType = LaunchType::Select;
    area.Type = TargetType::TileEnemy;
    area.RadiusByTarget = 1;
    area.Count = 9;
    tables.skillRangeList.push_back(area);
    return tables;
}

class ObjBulletTest : public ::testing::Test {
protected:
    // The arrow is a sleeping template; the shots that fly are copies taken from its pool. The
    // skill deals a fixed 6 physical damage, so expected hit points follow by plain subtraction.
    ObjBulletTest() : scene(ShotTables()), arrow(scene.world.CreateObject("Arrow")) {
        arrow.SetActive(false);
        arrow.AddComponent<ObjBullet>();
        skill = std::make_shared<FixedSkill>(std::vector<SkillData>{{AttrConstan::DmgPhysical, kDamage}});
    }

    // Takes a copy from the pool of the given template, or of the arrow if none is given, and
    // fires it. The speed is set before Fire so that it holds for this flight, also on a reused
    // copy. The reference stays usable after landing, as the copy goes back to its pool and is not
    // handed to the caller to free.
    ObjBullet& Launch(glm::vec3 start, glm::vec3 stop, AttackData record, int animEventId = kThreeHits,
                      float speed = 10.0f, engine::Object* shotTemplate = nullptr) {
        engine::Object* copy = SpawnTools::Spawn(shotTemplate ? *shotTemplate : arrow)->Spawn();
        auto* shot = copy->GetComponent<ObjBullet>();
        shot->speed = speed;
        shot->Fire(start, stop, animEventId, skill, std::move(record), "");
        return *shot;
    }

    // Ids of 0 name nobody, which suits the tests that look at the flight alone. The hit index
    // counts from 0.
    static AttackData Record(int attackerId, int victimerId, int hitIndex = 0) {
        AttackData record;
        record.attackerId = attackerId;
        record.victimerId = victimerId;
        record.hitIndex = hitIndex;
        return record;
    }

    // Game seconds until the shot lands.
    float FlightTime(ObjBullet& shot, float frame) {
        // Reads the game clock and not the sum of frames, so a time scale is included. The flight
        // ends on a whole frame, so the result may exceed the exact time by up to one scaled
        // frame. It returns once the shot has landed.
        const double from = scene.world.clock().preciseTime();
        while (shot.isFiring())
            scene.world.Tick(frame);
        return static_cast<float>(scene.world.clock().preciseTime() - from);
    }

    // Gives -1 for a unit that is gone from the runtime data, which keeps it apart from one
    // standing at 0.
    float Hp(int unitId) {
        auto unit = scene.data.GetUnitAtRuntime(unitId);
        return unit ? small_battle::SmallBattle::Live(unit, AttrConstan::HP) : -1.0f;
    }

    // Counts one event among those the unit heard, so the unit must have been passed to Listen
    // first.
    int Heard(int unitId, int eventId) {
        const auto events = scene.HeardBy(unitId);
        return static_cast<int>(std::count(events.begin(), events.end(), eventId));
    }

    // Must stay ahead of the arrow, which the constructor creates in this scene's world; members
    // are initialised in the order of their declaration.
    EffectScene scene;
    engine::Object& arrow;
    std::shared_ptr<BaseSkill> skill;
};

}  // namespace

// In these cases the time is the length, counted up to 10 units, over the speed. So 30 units at
// speed 10 take 1 s, 8 at 4 take 2 s, and 12 at 6 take 10/6 s. Times are in game seconds, which is
// why the time scale changes the allowance but not the expected value.
TEST_F(ObjBulletTest, AFlightTakesItsLengthOverItsSpeedAndLongFlightsTakeOneSecondAtAnyFrameRate) {
    const struct {
        float length;
        float speed;
        float frame;
        float timeScale;
        float seconds;
    } cases[] = {
        {5.0f, 10.0f, 1.0f / 60.0f, 1.0f, 0.5f}, {30.0f, 10.0f, 1.0f / 60.0f, 1.0f, 1.0f},
        {5.0f, 10.0f, 1.0f / 30.0f, 2.0f, 0.5f}, {30.0f, 10.0f, 1.0f / 144.0f, 3.0f, 1.0f},
        {8.0f, 4.0f, 1.0f / 60.0f, 1.0f, 2.0f},  {12.0f, 6.0f, 1.0f / 20.0f, 2.0f, 10.0f / 6.0f},
    };
    for (const auto& each : cases) {
        // The scale stays on the clock from one case to the next, so each case sets its own.
        scene.world.clock().SetTimeScale(each.timeScale);
        ObjBullet& shot = Launch({0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, each.length}, Record(0, 0), kThreeHits, each.speed);
        // Tick takes unscaled time: a frame of 1/20 s at scale 2 moves the game by 0.1 s, and the
        // landing may come that much late.
        const float gameFrame = each.frame * each.timeScale;
        const float took = FlightTime(shot, each.frame);
        EXPECT_GE(took, each.seconds - 1e-4f) << each.length << " at " << each.frame;
        EXPECT_LT(took, each.seconds + gameFrame + 1e-4f) << each.length << " at " << each.frame;
        EXPECT_TRUE(std::isfinite(shot.transform().position().y));
    }
}

// The line is about 10.2 units long, just over the 10 that count, so at speed 10 the flight takes
// exactly 1 s and ten frames of 0.05 s reach its middle.
TEST_F(ObjBulletTest, AtMidFlightTheShotIsHeightAboveTheLineWithItsNoseLevel) {
    ObjBullet& shot = Launch({0.0f, 0.0f, 0.0f}, {10.0f, 2.0f, 0.0f}, Record(0, 0));
    // Checked before the first frame: Fire itself already turns the shot.
    EXPECT_GT(shot.transform().forward().y, 0.5f) << "it leaves nose up";
    EXPECT_GT(shot.transform().forward().x, 0.5f) << "heading for +x";
    for (int frame = 0; frame < 10; ++frame)
        scene.world.Tick(0.05f);
    const glm::vec3 mid = shot.transform().position();
    EXPECT_NEAR(mid.x, 5.0f, 1e-3f);
    // The line's midpoint is at y = 1, and the arc adds 10 there.
    EXPECT_NEAR(mid.y, 1.0f + 10.0f, 1e-3f);
    EXPECT_NEAR(mid.z, 0.0f, 1e-3f);
    // The nose is level at the top although the line itself rises by 2.
    EXPECT_NEAR(shot.transform().forward().y, 0.0f, 1e-3f);
    FlightTime(shot, 0.05f);
    EXPECT_LT(shot.transform().forward().y, -0.5f) << "it lands nose down";
}

// Start and stop differ in height alone, so there is no ground direction to turn to. One frame of
// 1/60 s is enough, where a length of 1 at speed 10 would need 0.1 s.
TEST_F(ObjBulletTest, AShotAtItsOwnCellLandsOnItsStopAtOnceAndKeepsItsTilt) {
    ObjBullet& shot = Launch({3.0f, 1.0f, 3.0f}, {3.0f, 2.0f, 3.0f}, Record(0, 0));
    const glm::quat tilt = shot.transform().rotation();
    scene.world.Tick(1.0f / 60.0f);
    EXPECT_FALSE(shot.isFiring());
    // Compared exactly, because a landed shot is put on the stop itself.
    EXPECT_EQ(shot.transform().position(), glm::vec3(3.0f, 2.0f, 3.0f));
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_GT(std::abs(glm::dot(shot.transform().rotation(), tilt)), 0.9999f);
}

// The angle is measured in the ground plane, and the last case shows that a height of 5 has no
// effect. Equal points give 0, and straight back gives +180, not -180.
TEST_F(ObjBulletTest, HeadingsRunFromPlusZTowardsPlusX) {
    const struct {
        glm::vec3 stop;
        float degrees;
    } cases[] = {{{0, 0, 0}, 0.0f},    {{1, 0, 0}, 90.0f},     {{-1, 0, 0}, -90.0f},
                 {{0, 0, -1}, 180.0f}, {{0, 0, 1}, 0.0f},      {{1, 0, 1}, 45.0f},
                 {{1, 0, -1}, 135.0f}, {{-1, 0, -1}, -135.0f}, {{-1, 5, 1}, -45.0f}};
    for (const auto& each : cases)
        EXPECT_NEAR(ObjBullet::GetAngleToStop(glm::vec3(0.0f), each.stop), each.degrees, 1e-4f) << each.degrees;
}

// A blocker counts when it stands between attacker and victim on a line the check follows. Since
// the falling diagonal is not one of these, a unit at (2, 3) does not hinder a shot from (1, 4) to
// (4, 1).
TEST_F(ObjBulletTest, OnlyUnitsOnTheSameColumnRowOrRisingDiagonalStandInTheWay) {
    const struct {
        glm::ivec2 attacker;
        glm::ivec2 victim;
        glm::ivec2 between;
        bool blocked;
    } cases[] = {
        {{2, 1}, {2, 4}, {2, 2}, true},   // the same column, three cells apart
        {{1, 3}, {5, 3}, {4, 3}, true},   // the same row
        {{1, 1}, {4, 4}, {3, 3}, true},   // the rising diagonal
        {{1, 4}, {4, 1}, {2, 3}, false},  // the falling diagonal is never tested
        {{2, 2}, {3, 5}, {2, 3}, false},  // off every line
        {{2, 1}, {2, 4}, {5, 5}, false},  // nobody in between
    };
    // Ids go up through all cases, so no unit replaces one from an earlier case.
    int nextId = 10;
    for (const auto& each : cases) {
        auto& attacker = scene.Place(scene.Hero(nextId++), {each.attacker});
        auto& victim = scene.Place(scene.Enemy(nextId++), {each.victim});
        auto& blocker = scene.Place(scene.Enemy(nextId++), {each.between});
        EXPECT_EQ(ObjBullet::IsHasObstacle(nullptr, &attacker, &victim), each.blocked)
            << each.attacker.x << "," << each.attacker.y << " to " << each.victim.x << "," << each.victim.y;
        // Takes the three units off their cells; otherwise they could block the lines of later
        // cases.
        for (auto* mono : {&attacker, &victim, &blocker})
            mono->unitPathFinding->SetPositions({});
    }
    // A row no earlier case touched, with no unit between the two, so just the marked cell can
    // block.
    auto& attacker = scene.Place(scene.Hero(nextId++), {{0, 8}});
    auto& victim = scene.Place(scene.Enemy(nextId++), {{3, 8}});
    SqGrid::GetMapNode(1, 8)->UnitId = MapNode::kObstacle;
    EXPECT_TRUE(ObjBullet::IsHasObstacle(nullptr, &attacker, &victim)) << "an obstacle cell blocks too";
    // Without an attacker there is no line to test, and the answer is no.
    EXPECT_FALSE(ObjBullet::IsHasObstacle(nullptr, nullptr, &victim));
}

// The same shot is fired twice, with the bystander placed on the column in between. Hit points
// carry over: 100 less 6 is 94, and less a halved 3 is 91.
TEST_F(ObjBulletTest, AUnitInTheWayHalvesTheDamageTheShotLands) {
    scene.HeroAt(kHero, {2, 1});
    scene.EnemyAt(kEnemy, {2, 4});
    ObjBullet& clear = Launch({2.0f, 1.0f, 1.0f}, {2.0f, 1.0f, 4.0f}, Record(kHero, kEnemy));
    FlightTime(clear, 1.0f / 60.0f);
    EXPECT_EQ(Hp(kEnemy), 100.0f - kDamage);
    scene.EnemyAt(kBystander, {2, 2});
    ObjBullet& blocked = Launch({2.0f, 1.0f, 1.0f}, {2.0f, 1.0f, 4.0f}, Record(kHero, kEnemy));
    FlightTime(blocked, 1.0f / 60.0f);
    EXPECT_EQ(Hp(kEnemy), 100.0f - kDamage - kDamage / 2);
}

// With a limit of three, hit indices 0 and 1 raise the once event alone and index 2 adds the done
// event. An unknown animation id is logged and treated as a last hit, so its done event still
// comes.
TEST_F(ObjBulletTest, BuffsAndTheDoneEventComeOnlyWithTheAnimationsLastAllowedHit) {
    auto hero = scene.HeroAt(kHero, {1, 1});
    scene.EnemyAt(kEnemy, {1, 5});
    scene.Listen(hero);
    const struct {
        int animEventId;
        int hitIndex;
        int doneEvents;
    } cases[] = {{kThreeHits, 0, 0}, {kThreeHits, 1, 0}, {kThreeHits, 2, 1}, {999, 0, 1}};
    for (const auto& each : cases) {
        // Events and log are fresh for each case, so the counts belong to one shot.
        scene.heard.clear();
        engine::LogCapture log;
        ObjBullet& shot = Launch({1, 1, 1}, {1, 1, 5}, Record(kHero, kEnemy, each.hitIndex), each.animEventId);
        FlightTime(shot, 1.0f / 60.0f);
        EXPECT_EQ(Heard(kHero, AttrConstan::Event_DamgeSkillOnce), 1) << each.hitIndex;
        EXPECT_EQ(Heard(kHero, AttrConstan::Event_DamgeSkillDone), each.doneEvents) << each.hitIndex;
        if (each.animEventId == 999) {
            EXPECT_TRUE(log.Contains("Cannot find AttackAnimEvent By Id  [999]"));
        }
    }
    auto* victim = dynamic_cast<StandInMono*>(PublicDataManager::FindController(kEnemy));
    // One hit for each of the four cases, the one with the unknown id included.
    ASSERT_EQ(victim->hits.size(), 4u);
    EXPECT_EQ(victim->hits.front().attackerId, kHero);
    EXPECT_EQ(victim->hits.front().skillUniqueId, skill->uniqueId);
}

// Two units stand in the area: one with 3 hit points dies from 6 damage, the other takes the 6 on
// its 100 defence and keeps its hit points. The unit at (8, 8) is out of range. Each target must
// start from the record as launched, or the first one's kill would pass to the second.
TEST_F(ObjBulletTest, AnAreaShotStrikesRoundItsOwnTileAndEveryTargetStartsFromTheLaunch) {
    scene.HeroAt(kHero, {1, 1});
    auto slain = scene.EnemyAt(kEnemy, {5, 5});
    auto guarded = scene.EnemyAt(kBystander, {5, 6});
    auto far = scene.EnemyAt(4, {8, 8});
    slain->ReplaceStatAttr(AttrConstan::HP, 3);
    guarded->ReplaceStatAttr(AttrConstan::DefensePhy, 100);
    // Switches the shared skill to the area row. The record then names no victim, and the tile
    // decides who is struck.
    skill->RangId = kAreaRange;
    auto listener = scene.Listen(scene.data.GetUnitAtRuntime(kHero));
    AttackData record = Record(kHero, 0);
    record.tile = {5, 5};
    // Nothing is selected while the shot flies: it needs no battle selection to find its targets.
    ObjBullet& shot = Launch({1, 1, 1}, SqGrid::GetPhyPosition(5, 5), record);
    FlightTime(shot, 1.0f / 60.0f);
    EXPECT_LE(Hp(kEnemy), 0.0f) << "the first target is slain";
    EXPECT_EQ(Hp(kBystander), 100.0f) << "the second blocks all and must not inherit the kill";
    // The defence is used up by what it absorbs: 100 becomes 94.
    EXPECT_EQ(small_battle::SmallBattle::Live(guarded, AttrConstan::DefensePhy), 100.0f - kDamage);
    EXPECT_EQ(Hp(4), 100.0f);
    (void)far;
    int heardOfGuarded = 0;
    for (const AttackData& heard : listener->records) {
        // The slain unit's records may rightly carry the kill, so they are left out.
        if (heard.victimerId != kBystander) continue;
        ++heardOfGuarded;
        EXPECT_FALSE(heard.kill) << "the blocked target's record knows nothing of the first target's death";
    }
    // Makes sure that the loop above really checked a record.
    EXPECT_GE(heardOfGuarded, 1);
}

// Targets and attackers are looked up by id on arrival. A missing victim means no damage and no
// event, while a missing attacker costs just the event.
TEST_F(ObjBulletTest, AGoneVictimIsSkippedAndAGoneAttackersShotStillLands) {
    scene.HeroAt(kHero, {1, 1});
    scene.EnemyAt(kEnemy, {1, 5});
    scene.Listen(scene.data.GetUnitAtRuntime(kHero));
    // Spawn on the template gives the pool that Launch draws from, so it can tell whether a shot
    // has gone back.
    engine::Pool* pool = SpawnTools::Spawn(arrow);

    ObjBullet& atNobody = Launch({1, 1, 1}, {1, 1, 5}, Record(kHero, kBystander));
    FlightTime(atNobody, 1.0f / 60.0f);
    EXPECT_EQ(Heard(kHero, AttrConstan::Event_DamgeSkillOnce), 0);
    // Going back happens a little after landing, not in the same frame.
    scene.Run(0.2f);
    EXPECT_FALSE(pool->IsSpawned(atNobody.gameObject())) << "the shot goes back all the same";

    ObjBullet& orphan = Launch({1, 1, 1}, {1, 1, 5}, Record(kHero, kEnemy));
    auto attacker = scene.data.GetUnitAtRuntime(kHero);
    // Removed after the launch, from the unit data and from the controllers alike, so neither
    // lookup finds the attacker when the shot lands.
    scene.data.RemoveUnitAtRuntimeById(kHero);
    PublicDataManager::RemoveMyControllerMonoById(kHero);
    FlightTime(orphan, 1.0f / 60.0f);
    EXPECT_EQ(Hp(kEnemy), 100.0f - kDamage);
    EXPECT_EQ(dynamic_cast<StandInMono*>(PublicDataManager::FindController(kEnemy))->hits.size(), 1u);
    EXPECT_EQ(Heard(kHero, AttrConstan::Event_DamgeSkillOnce), 0) << "no event reaches a gone attacker";
    scene.Run(0.2f);
    EXPECT_FALSE(pool->IsSpawned(orphan.gameObject()));
}

namespace {

// Settings are kept in a file inside a temporary folder while these tests change them. The
// destructor body runs before the members are destroyed, so Settings has let go of that file by
// the time the folder goes.
class SoundShotTest : public ObjBulletTest {
protected:
    SoundShotTest() {
        engine::Settings::UseFile(folder / "settings.json");
        scene.HeroAt(kHero, {1, 1});
        scene.EnemyAt(kEnemy, {1, 9});
    }
    ~SoundShotTest() override { engine::Settings::UseFile(""); }

    // A shot template of its own for each clip: copies keep the clip they were made with.
    engine::Object& Twang(float seconds) {
        // The running number gives each template its own name.
        auto& shot = scene.world.CreateObject("Twang" + std::to_string(++templates));
        shot.SetActive(false);
        shot.AddComponent<ObjBullet>();
        auto& source = shot.AddComponent<engine::AudioSource>();
        source.clip = engine::AudioClip::FromBytes("twang", effect_scene::SilentWav(seconds));
        // Differs from the 0.3 set in the preferences, so the volume check can tell which of the
        // two took effect.
        source.SetVolume(0.9f);
        shot.AddComponent<MyAudioSource>();
        return shot;
    }

    engine::testing::TempFolder folder;
    int templates = 0;
};

}  // namespace

// The flight of 10 units at speed 10 lasts 1 s, and the shot goes back about 0.1 s after landing
// or when its clip ends, whichever is later. A 1.5 s clip holds it until 1.5 s, a 0.5 s clip does
// not, and with effects off the clip is not played and holds nothing up.
TEST_F(SoundShotTest, AShotWithASoundLandsFirstAndGoesBackWhenBothFlightAndClipAreOver) {
    engine::Settings::SetFloat(AttrConstan::Prefs_Setting_AfxValue, 0.3f);
    const struct {
        int effects;
        float clip;
        float returnedAt;
    } cases[] = {{1, 1.5f, 1.5f}, {1, 0.5f, 1.1f}, {0, 1.5f, 1.1f}};
    for (const auto& each : cases) {
        engine::Settings::SetInt(AttrConstan::Prefs_Setting_Afx, each.effects);
        engine::Object& twang = Twang(each.clip);
        // Read anew for each case, since the enemy keeps the damage of the shots before.
        const float hpBefore = Hp(kEnemy);
        ObjBullet& shot = Launch({1, 1, 1}, {1, 1, 11}, Record(kHero, kEnemy), kThreeHits, 10.0f, &twang);
        auto* source = shot.GetComponent<engine::AudioSource>();
        EXPECT_EQ(source->isPlaying(), each.effects == 1);
        if (each.effects == 1) {
            EXPECT_FLOAT_EQ(source->volume(), 0.3f);
        }
        engine::Pool* pool = SpawnTools::Spawn(twang);
        scene.Run(0.95f);
        EXPECT_TRUE(pool->IsSpawned(shot.gameObject())) << "a short clip does not take the shot off mid-flight";
        EXPECT_EQ(Hp(kEnemy), hpBefore);
        scene.Run(0.1f);
        EXPECT_EQ(Hp(kEnemy), hpBefore - kDamage);
        // The clock stands at 1.05 s here. This run leads to 0.05 s before the expected return and
        // the next to 0.05 s after it: 1.45 and 1.55 s for the long clip. Where 1.1 s is expected,
        // it runs for no time at all.
        scene.Run(each.returnedAt - 1.1f);
        EXPECT_TRUE(pool->IsSpawned(shot.gameObject())) << each.clip << " effects " << each.effects;
        scene.Run(0.1f);
        EXPECT_FALSE(pool->IsSpawned(shot.gameObject())) << each.clip << " effects " << each.effects;
    }
}
