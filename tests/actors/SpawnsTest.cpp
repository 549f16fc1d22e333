// The delayed spawns of a skill use: effects at their intervals, one volley of shots per target, summons set up as
// units of the battle a moment after they appear, and spawns that never come once the caster is gone.
#include <gtest/gtest.h>

#include "actors/ActorBattle.h"
#include "battle/SqGrid.h"
#include "combat/BaseUnit.h"
#include "combat/summons/BaseSummon.h"
#include "engine/assets/component_registry.h"
#include "scene/ObjBullet.h"

using actor_battle::ActorBattle;
using actor_battle::kEnemyRole;

namespace {

// The first three are range ids, shared by the rows in Tables() and the skills that use them.
// kSkill joins a cast skill to its effect record, so both sides must carry the same number.
constexpr int kSelected = 10;
constexpr int kAround = 11;
constexpr int kOnTile = 12;
constexpr int kSkill = 31;
constexpr float kFrame = 1.0f / 60.0f;

GoableData Tables() {
    GoableData tables = small_battle::TinyTables();
    // Replaces the whole range list, so a skill in these tests has just these three ranges to
    // refer to.
    tables.skillRangeList = {actor_battle::RangeRow(kSelected, LaunchType::Select, TargetType::Enemy, 1, 1),
                             actor_battle::RangeRow(kAround, LaunchType::Auto, TargetType::Enemy, 3, 9),
                             actor_battle::RangeRow(kOnTile, LaunchType::Select, TargetType::Tile, 3, 1)};
    return tables;
}

// Makes one effect record for kSkill at level 1. A fixedInterval of zero or more spaces the copies
// evenly; the interval test passes -1 to have the list used instead.
SkillUseData Record(EffectType type, const std::string& templateName, int count, float fixedInterval,
                    std::vector<float> intervals = {}) {
    SkillUseData record;
    record.ids = {kSkill};
    record.level = 1;
    record.data.type = type;
    record.data.template_ = templateName;
    record.data.spwanCount = count;
    record.data.fixedInterval = fixedInterval;
    record.data.intervals = std::move(intervals);
    return record;
}

// The caster has the enemy role, so the hero on the neighbouring cell is a target for its skills.
// A test installs its records, selects a target where the range needs one, casts, and then runs
// frames, because the spawns come with the frames and not with the cast.
class SpawnsTest : public ::testing::Test {
protected:
    SpawnsTest() : scene(Tables()) {
        // gtest builds a new fixture for each test, while the component registry is shared by the
        // process. The static initialiser registers the type once, before Mount brings in
        // templates that name it.
        static const bool registered = [] {
            engine::ComponentRegistry::Main().Register<StandInMono>("StandInMono");
            return true;
        }();
        (void)registered;
        scene.Mount({{"Spark", R"({"name": "Spark", "components": [{"type": "RecordingObj"}]})"},
                     {"Arrow", R"({"name": "Arrow", "components": [{"type": "ObjBullet"}]})"},
                     {"Imp", R"({"name": "Imp", "components": [{"type": "StandInMono"}, {"type": "PetSummon"},
                                                               {"type": "UnitPathFinding"}]})"},
                     {"Golem", R"({"name": "Golem", "components": [{"type": "StandInMono"},
                                                                   {"type": "UnitPathFinding"}]})"}});
        caster = &scene.SetUp("caster", kEnemyRole, {2, 2});
        hero = scene.HeroAt(1, {3, 2});
    }

    // Installs a new asset object in place of the former one, so records from an earlier call are
    // gone and do not add up.
    void UseRecords(std::vector<SkillUseData> records) {
        auto assets = std::make_shared<ItemUseAssetsData>();
        assets->skillDatas = std::move(records);
        PublicDataManager::Instance->itemUseAssetsData = assets;
    }

    // Puts a card for the skill in the caster's hand first, because the call needs that card's
    // uuid. The attack records are local and dropped; tests look at the spawned copies instead.
    void Cast(const std::shared_ptr<BaseSkill>& skill) {
        const auto card = scene.CardInHand(caster->instanceID, skill);
        std::vector<AttackData> records;
        caster->ExcuteBaseSkill(0, skill, card->itemUuid, records, 0);
    }

    // A template that has no pool yet counts as zero copies, so this can be asked before the first
    // spawn.
    int Live(const std::string& name) {
        auto* pool = scene.PoolOf(name);
        return pool ? pool->liveCount() : 0;
    }

    // Game seconds from now until `count` copies of the template are out, frame by frame.
    std::vector<float> SpawnTimes(const std::string& name, int count) {
        std::vector<float> times;
        const double from = scene.world.clock().preciseTime();
        // At most 600 frames of 1/60 s, ten game seconds. If a spawn does not come, the list stays
        // short, which the caller's size check must catch before indexing.
        for (int frame = 0; frame < 600 && static_cast<int>(times.size()) < count; ++frame) {
            scene.world.Tick(kFrame);
            // Several copies in one frame get the same time. Copies already out at the call are
            // counted on the first frame, so with 3 out and 3 awaited the caller asks for 6 and
            // reads its own from index 3.
            while (static_cast<int>(times.size()) < Live(name))
                times.push_back(static_cast<float>(scene.world.clock().preciseTime() - from));
        }
        return times;
    }

    std::shared_ptr<SummonSkill> Summoning() {
        auto skill = std::make_shared<SummonSkill>();
        skill->Id = skill->SkillId = kSkill;
        skill->Level = 1;
        skill->RangId = kOnTile;
        skill->ST = SummonType::Summon;
        return skill;
    }

    ActorBattle scene;
    StandInMono* caster = nullptr;
    std::shared_ptr<PlayerUnit> hero;
};

}  // namespace

TEST_F(SpawnsTest, EffectsOnTheCasterComeOneAfterAnotherAtTheirIntervals) {
    struct Case {
        float fixedInterval;
        std::vector<float> intervals;
        std::vector<float> expected;
    };
    // The fixed interval counts from zero: 0, 0.2, 0.4. The list delays the first copy too and
    // starts over when used up: 0.1, then 0.1 + 0.3 = 0.4, then 0.4 + 0.1 = 0.5.
    for (const Case& c : {Case{0.2f, {}, {0.0f, 0.2f, 0.4f}}, Case{-1, {0.1f, 0.3f}, {0.1f, 0.4f, 0.5f}}}) {
        UseRecords({Record(EffectType::Self, "Spark", 3, c.fixedInterval, c.intervals)});
        const int before = Live("Spark");
        scene.SelectTarget(PublicDataManager::FindController(1));
        Cast(actor_battle::Strike(kSkill, kSelected, 0));
        // Even the copy due at 0 s waits for a frame; the cast itself puts none out.
        EXPECT_EQ(Live("Spark"), before);
        const auto times = SpawnTimes("Spark", before + 3);
        ASSERT_EQ(times.size(), static_cast<std::size_t>(before + 3));
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(times[before + i], c.expected[i], kFrame * 1.5f) << i;
    }
}

TEST_F(SpawnsTest, EachTargetGetsItsOwnVolleyOfShots) {
    // A second hero gives the automatic range two targets, so a record of 2 shots must yield 2 x 2
    // = 4.
    scene.HeroAt(2, {2, 3});
    UseRecords({Record(EffectType::Bullet, "Arrow", 2, 0)});
    auto skill = actor_battle::Strike(kSkill, kAround, 4);
    skill->IsBullet = true;
    Cast(skill);
    // A shot of the first target keeps its victim although the record went on to the second.
    scene.world.Tick(kFrame);
    auto* pool = scene.PoolOf("Arrow");
    ASSERT_NE(pool, nullptr);
    std::vector<int> victims;
    for (auto* shot : pool->live())
        victims.push_back(shot->GetComponent<ObjBullet>()->GetAttackData().victimerId);
    ASSERT_EQ(victims.size(), 4u);
    // The pairs rely on live() listing one target's shots next to each other.
    EXPECT_EQ(victims[0], victims[1]);
    EXPECT_EQ(victims[2], victims[3]);
    EXPECT_NE(victims[0], victims[2]);
}

TEST_F(SpawnsTest, AShotTurnedOntoTheCasterFliesAtTheCaster) {
    // The stat turns the attack round; the range still finds the hero, so without it the shot
    // would carry the hero's id.
    caster->GetBaseUnit()->ReplaceStatAttr(AttrConstan::AttackTargetChangeToSelf, 1);
    UseRecords({Record(EffectType::Bullet, "Arrow", 1, 0)});
    auto skill = actor_battle::Strike(kSkill, kAround, 4);
    skill->IsBullet = true;
    Cast(skill);
    scene.world.Tick(kFrame);
    ASSERT_NE(scene.PoolOf("Arrow"), nullptr);
    const auto shots = scene.PoolOf("Arrow")->live();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->GetComponent<ObjBullet>()->GetAttackData().victimerId, caster->instanceID);
}

TEST_F(SpawnsTest, ASummonedPetStandsOnItsTileWithFullActionPointsAMomentLater) {
    UseRecords({Record(EffectType::Self, "Imp", 1, 0)});
    scene.SelectTarget(SqGrid::GetGridTileMono(5, 5));
    const auto skill = Summoning();
    Cast(skill);
    scene.world.Tick(kFrame);
    ASSERT_EQ(Live("Imp"), 1);
    auto* imp = scene.PoolOf("Imp")->live().front()->GetComponent<StandInMono>();
    // One frame after the cast the copy is out but not yet registered as a unit. The 0.15 s that
    // follow cover the delayed set-up, after which the lookup, the tile and the pet list must
    // agree.
    EXPECT_EQ(PublicDataManager::FindController(imp->instanceID), nullptr);
    scene.Run(0.15f);
    ASSERT_EQ(PublicDataManager::FindController(imp->instanceID), imp);
    EXPECT_EQ(grid_scene::GridScene::UnitOn(5, 5), imp->instanceID);
    EXPECT_EQ(small_battle::SmallBattle::Live(imp->GetBaseUnit(), AttrConstan::ActionPoint), 2);
    EXPECT_EQ(caster->GetPetIds(), std::vector<int>{imp->instanceID});
    // The skill keeps the summon part's own objInstanceId, while the caster's pet list holds the
    // unit's instanceID.
    EXPECT_EQ(skill->summonObjIds, std::vector<int>{imp->GetComponent<PetSummon>()->objInstanceId});
}

// The Golem template has no PetSummon, unlike the Imp. It is still registered, placed and listed
// as a pet, but reads 0 action points where the Imp reads 2.
TEST_F(SpawnsTest, ASummonedUnitWithoutASummonPartIsAPetWithoutActionPoints) {
    UseRecords({Record(EffectType::Self, "Golem", 1, 0)});
    scene.SelectTarget(SqGrid::GetGridTileMono(6, 1));
    Cast(Summoning());
    scene.Run(0.2f);
    ASSERT_EQ(Live("Golem"), 1);
    auto* golem = scene.PoolOf("Golem")->live().front()->GetComponent<StandInMono>();
    ASSERT_EQ(PublicDataManager::FindController(golem->instanceID), golem);
    EXPECT_EQ(grid_scene::GridScene::UnitOn(6, 1), golem->instanceID);
    EXPECT_EQ(caster->GetPetIds(), std::vector<int>{golem->instanceID});
    EXPECT_EQ(small_battle::SmallBattle::Live(golem->GetBaseUnit(), AttrConstan::ActionPoint), 0);
}

TEST_F(SpawnsTest, SpawnsStillWaitingWhenTheCasterIsRemovedNeverCome) {
    UseRecords({Record(EffectType::Self, "Spark", 2, 0.5f)});
    scene.SelectTarget(PublicDataManager::FindController(1));
    Cast(actor_battle::Strike(kSkill, kSelected, 0));
    // Switched off before any frame has run, so both copies, due at 0 s and 0.5 s, are still
    // waiting. The full second that follows goes past both times.
    caster->gameObject().SetActive(false);
    scene.Run(1.0f);
    EXPECT_EQ(Live("Spark"), 0);
}
