// An area that applies a skill to the units standing in it: how often, to whom, and with which skill after the
// area was taken from its pool again.
#include <gtest/gtest.h>

#include "actors/controllers/EffectTrigger.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/UnitStage.h"
#include "combat/BaseSkill.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "engine/core/log.h"
#include "support/GridScene.h"

namespace {

using unit_stage::UnitStage;

// The goblin's club blow, a damage skill with two levels.
constexpr int kBlowSkill = 4101;

// Current hit points by unit id; the result stays 0 if the lookup writes nothing into `value`.
float Hp(int unitObjId) {
    float value = 0;
    UnitGeneralCalculation::GetAttrValue(unitObjId, AttrConstan::HP, value, 0, ValueChannel::Stat);
    return value;
}

// A hero as master in column 1, a goblin in column 6 and an area placed on the goblin, all on a
// running stage. The tests that use it let frames pass and read the outcome from the goblin's hit
// points, the area's skill and its per-unit counts, instead of calling the trigger by hand.
struct Area {
    UnitStage stage;
    NewCharacterController* master = nullptr;
    EnemyCharacterController* enemy = nullptr;
    EffectTrigger* area = nullptr;

    explicit Area(std::uint32_t mask, int times) {
        master = &stage.Place<NewCharacterController>("ShieldBearer", {1, 2});
        enemy = &stage.Place<EnemyCharacterController>("GoblinRaider", {6, 2});
        auto& object = stage.world.CreateObject("area");
        // Kept inactive until collider, mask, count and skill are all set, so the first frame in
        // which the area is live already finds it armed.
        object.SetActive(false);
        object.transform().SetPosition(enemy->transform().position() + glm::vec3(0, 0.5f, 0));
        object.AddComponent<engine::SphereCollider>().isTrigger = true;
        area = &object.AddComponent<EffectTrigger>();
        area->layer = mask;
        area->triggrtTimes = times;
        area->Init(master->instanceID, kBlowSkill, 1);
        object.SetActive(true);
    }
    // NameToLayer gives a layer index while the area's `layer` field takes a bit mask, hence the
    // shift: index 3, for example, becomes mask 8.
    static std::uint32_t EnemyLayer() { return 1u << Constant::NameToLayer(Constant::Layer_Enemy); }
};

// All three allowed strikes must fall within the first half second, so `struck` is the full loss
// for this arming. The second half second must add nothing to it. The goblin has to survive,
// because a dead one would also stop losing hit points and the limit would then prove nothing.
TEST(AreaEffect, AUnitStandingInTheAreaIsStruckAsOftenAsAllowedPerArming) {
    Area scene(Area::EnemyLayer(), 3);
    const float before = Hp(scene.enemy->instanceID);
    scene.stage.Frames(0.5f);
    const float struck = before - Hp(scene.enemy->instanceID);
    EXPECT_GT(struck, 0);
    EXPECT_EQ(scene.area->unitTriggerTimes.at(scene.enemy->instanceID), 3);
    scene.stage.Frames(0.5f);
    EXPECT_FLOAT_EQ(before - Hp(scene.enemy->instanceID), struck);
    ASSERT_GT(Hp(scene.enemy->instanceID), 0);
}

// The goblin's own layer is one of the two bits, so a plain bitwise test would let it through. The
// expected rule is stricter: with two bits set nobody is struck, and the goblin does not even get
// an entry in the counts.
TEST(AreaEffect, AMaskOfTwoLayersAffectsNobody) {
    const std::uint32_t players = 1u << Constant::NameToLayer(Constant::Layer_Player);
    Area scene(Area::EnemyLayer() | players, 3);
    const float before = Hp(scene.enemy->instanceID);
    scene.stage.Frames(0.5f);
    EXPECT_FLOAT_EQ(Hp(scene.enemy->instanceID), before);
    EXPECT_TRUE(scene.area->unitTriggerTimes.empty());
}

TEST(AreaEffect, ArmedAgainForAnotherLevelItAppliesThatLevel) {
    Area scene(Area::EnemyLayer(), 1);
    scene.stage.Frames(0.1f);
    ASSERT_TRUE(scene.area->skill);
    EXPECT_EQ(scene.area->skill->Level, 1);
    // No frame passes between this call and the checks, so Init itself has to swap the level 1
    // skill for level 2 and empty the counts left from the first arming.
    scene.area->Init(scene.master->instanceID, kBlowSkill, 2);
    EXPECT_EQ(scene.area->skill->Level, 2);
    EXPECT_TRUE(scene.area->unitTriggerTimes.empty());
}

TEST(AreaEffect, AnAreaFirstArmedWithoutASkillTakesOneWhenArmedWithIt) {
    const struct {
        const char* why;
        int skillId;
        int level;
    } firsts[] = {{"no skill", 0, 0}, {"a level with no row", kBlowSkill, 9}};
    // Each case gets a fresh stage, so nothing left by the first can help the second. The area is
    // armed with the unusable pair, lives through some frames, and must then hold level 1 of the
    // blow after an ordinary arming.
    for (const auto& first : firsts) {
        Area scene(Area::EnemyLayer(), 1);
        scene.area->Init(scene.master->instanceID, first.skillId, first.level);
        scene.stage.Frames(0.1f);
        scene.area->Init(scene.master->instanceID, kBlowSkill, 1);
        ASSERT_TRUE(scene.area->skill) << first.why;
        EXPECT_EQ(scene.area->skill->SkillId, kBlowSkill) << first.why;
        EXPECT_EQ(scene.area->skill->Level, 1) << first.why;
    }
}

// A damage area of trap damage 5 and physical damage 4 between units whose scene objects are stand-ins: the
// events it fires, the master's trap bonus, and a unit whose scene object the registry does not know.
constexpr int kTrapSkill = 72;
constexpr float kTrapDamage = 5;
constexpr float kPhysicalDamage = 4;
constexpr float kTrapBonus = 3;
constexpr float kListening = 1000;

// Adds one row to a local copy of the small tables. Attributes and values pair up by position:
// trap damage 5, physical damage 4.
GoableData TrapTables() {
    GoableData tables = small_battle::TinyTables();
    tables.damgeSkillList.push_back(small_battle::OneLevelDamage(
        kTrapSkill, {AttrConstan::DmgTrap, AttrConstan::DmgPhysical}, {kTrapDamage, kPhysicalDamage}));
    return tables;
}

// Here the tests call OnTriggerEnter themselves with the victim's collider, so one call is one
// entry and the events can be counted exactly. `scene` must stay the first member: members are
// initialised in declaration order, and both units are created from it.
struct StandInArea {
    grid_scene::GridScene scene{8, 8, GameType::Action, TrapTables()};
    std::shared_ptr<PlayerUnit> master = scene.HeroAt(1, {1, 1});
    std::shared_ptr<EnemyUnit> victim = scene.EnemyAt(2, {4, 1});
    EffectTrigger* area = nullptr;
    engine::Collider* victimBody = nullptr;

    StandInArea() {
        int bonusId = 0;
        // ActionByAttr writes into `bonusId` the id of the attribute that adds to trap damage; the
        // master then carries 3 under that id.
        AttrConstan::ActionByAttr(AttrAction::Add, AttrConstan::DmgTrap, bonusId);
        master->ReplaceStatAttr(bonusId, kTrapBonus);
        auto* mono = PublicDataManager::FindController(victim->objInstanceId);
        // The area's mask holds just the enemy layer, so the victim's object has to be on it to be
        // affected.
        mono->gameObject().SetLayer(Constant::NameToLayer(Constant::Layer_Enemy));
        victimBody = &mono->gameObject().AddComponent<engine::SphereCollider>();
        area = &scene.world.CreateObject("area").AddComponent<EffectTrigger>();
        area->layer = Area::EnemyLayer();
        // Leaves room for repeated entries, so the limit does not interfere with the event counts.
        area->triggrtTimes = 5;
        // The real-time mode ends buffs by their duration: the listeners last the whole test.
        scene.Listen(master)->Duration = kListening;
        scene.Listen(victim, 9002)->Duration = kListening;
    }
    // Arms the area and lets one frame pass before the test makes its entry. A `masterId` of 0
    // arms it without a master.
    void Arm(int masterId) {
        area->Init(masterId, kTrapSkill, 1);
        scene.world.Tick(1.0f / 60.0f);
    }
    // Newest record of the first listening buff that has heard anything, or null if there is none.
    // The pointer leads into that buff's own records, so read it before further events are fired.
    static const AttackData* LastHeard(const std::shared_ptr<BaseUnit>& unit) {
        for (const auto& buff : unit->buffs) {
            const auto* listener = dynamic_cast<const small_battle::ListeningBuff*>(buff.get());
            if (listener && !listener->records.empty()) return &listener->records.back();
        }
        return nullptr;
    }
};

// The expected loss is 5 + 3 + 4 = 12; a bonus added to the physical part as well would give 15.
TEST(AreaEffect, TheMastersTrapBonusAddsToTrapDamageOnlyAndTheTrapEventReachesBoth) {
    StandInArea scene;
    scene.Arm(scene.master->objInstanceId);
    const float before = small_battle::SmallBattle::Live(scene.victim, AttrConstan::HP);
    scene.area->OnTriggerEnter(*scene.victimBody);
    EXPECT_FLOAT_EQ(before - small_battle::SmallBattle::Live(scene.victim, AttrConstan::HP),
                    kTrapDamage + kTrapBonus + kPhysicalDamage);
    // Counts over everything the unit has heard so far, so the numbers accumulate: after the
    // second entry the victim stands at 2 while the master stays at 1.
    const auto trapHeard = [&](int unitId) {
        const auto events = scene.scene.HeardBy(unitId);
        return std::count(events.begin(), events.end(), AttrConstan::Event_Trigger_Trap);
    };
    EXPECT_EQ(trapHeard(scene.victim->objInstanceId), 1);
    EXPECT_EQ(trapHeard(scene.master->objInstanceId), 1);
    const AttackData* toMaster = StandInArea::LastHeard(scene.master);
    ASSERT_TRUE(toMaster);
    EXPECT_EQ(toMaster->attackerId, scene.master->objInstanceId);
    EXPECT_EQ(toMaster->victimerId, scene.victim->objInstanceId);

    // Without a master only the unit in the area hears the trap.
    scene.Arm(0);
    scene.area->OnTriggerEnter(*scene.victimBody);
    EXPECT_EQ(trapHeard(scene.victim->objInstanceId), 2);
    EXPECT_EQ(trapHeard(scene.master->objInstanceId), 1);
}

TEST(AreaEffect, AUnitWhoseSceneObjectIsUnknownIsSparedButStillHearsTheTrap) {
    StandInArea scene;
    scene.Arm(scene.master->objInstanceId);
    // Fetched before the removal, since the registry can no longer find it afterwards and the
    // expected log line needs its instance id.
    auto* mono = PublicDataManager::FindController(scene.victim->objInstanceId);
    PublicDataManager::RemoveMyControllerMonoById(scene.victim->objInstanceId);
    ASSERT_FALSE(PublicDataManager::FindController(scene.victim->objInstanceId));
    const float before = small_battle::SmallBattle::Live(scene.victim, AttrConstan::HP);
    // The capture has to exist before the entry that logs the message.
    engine::LogCapture log;
    scene.area->OnTriggerEnter(*scene.victimBody);
    EXPECT_TRUE(log.Contains(engine::Format("MyControllerMono Is Null By Id [{0}]", mono->instanceID)));
    EXPECT_FLOAT_EQ(small_battle::SmallBattle::Live(scene.victim, AttrConstan::HP), before);
    const auto events = scene.scene.HeardBy(scene.victim->objInstanceId);
    EXPECT_EQ(std::count(events.begin(), events.end(), AttrConstan::Event_Trigger_Trap), 1);
}

}  // namespace
