// Skill execution on the caster's scene object: targets and their records, the hit limits of the animation event,
// the last allowed hit, damage turned onto the caster, attacks from behind, spatter, passive casts and the
// power card's repeated buffs.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "actors/ActorBattle.h"
#include "actors/anim/CollisionManager.h"
#include "combat/BaseRole.h"
#include "combat/BaseUnit.h"
#include "combat/buffs/BaseBuff.h"
#include "combat/buffs/BuffRows.h"
#include "engine/core/log.h"

using actor_battle::ActorBattle;

namespace {

constexpr int kHero = 1;
constexpr int kEnemy = 2;
constexpr int kOtherEnemy = 3;
// Range records: kSelected strikes the one chosen enemy, kAround up to nine enemies within 3, and
// kAlliesAround up to nine team mates within 1, leaving out the caster.
constexpr int kSelected = 10;
constexpr int kAround = 11;
constexpr int kAlliesAround = 12;
constexpr int kAnswer = 42;
constexpr int kAnswerStrike = 43;
// Animation events by limit: three hits per action with no part limit, no limit at all, and five
// per action but only two per part.
constexpr int kThreeHits = 20;
constexpr int kNoLimit = 21;
constexpr int kTwoPerPart = 22;
constexpr int kBlessing = 61;
constexpr float kDamage = 5;

GoableData Tables() {
    GoableData tables = small_battle::TinyTables();
    // The range and event lists replace those of the tiny tables, while the buff is added to the
    // ones already there.
    tables.skillRangeList = {actor_battle::RangeRow(kSelected, LaunchType::Select, TargetType::Enemy, 1, 1),
                             actor_battle::RangeRow(kAround, LaunchType::Auto, TargetType::Enemy, 3, 9),
                             actor_battle::RangeRow(kAlliesAround, LaunchType::Auto, TargetType::TeammateNoMe, 1, 9)};
    tables.attackAnimEventList = {actor_battle::AnimEventRow(kThreeHits, 3, 0),
                                  actor_battle::AnimEventRow(kNoLimit, 0, 0),
                                  actor_battle::AnimEventRow(kTwoPerPart, 5, 2)};
    tables.buffList.push_back(buff_rows::Stacking(kBlessing, {AttrConstan::Strength}, {1}));
    return tables;
}

int Count(const std::vector<int>& events, int eventId) {
    return static_cast<int>(std::count(events.begin(), events.end(), eventId));
}

// Counts the log lines that contain the text; a line holding it twice still counts once.
int Lines(const engine::LogCapture& log, const std::string& text) {
    return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [&text](const auto& line) {
        return line.text.find(text) != std::string::npos;
    }));
}

// A quarter turn about y takes +z to +x.
const glm::quat kFacingPlusX = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));

class SkillExecutionTest : public ::testing::Test {
protected:
    SkillExecutionTest() : scene(Tables()) {
        // Hero and enemy stand on neighbouring cells, one step apart. The units come first because
        // the controllers looked up below exist only once they are made.
        hero = scene.HeroAt(kHero, {2, 2});
        enemy = scene.EnemyAt(kEnemy, {3, 2});
        caster = PublicDataManager::FindController(kHero);
        counters = &caster->gameObject().AddComponent<CollisionManager>();
        // The hit counts live in this component and last from one cast to the next within a test,
        // which the limit tests rely on.
        caster->collisionManager = counters;
        // Ranges launched by selection take their target from here; without it kSelected would
        // have nobody to strike.
        scene.SelectTarget(PublicDataManager::FindController(kEnemy));
        scene.Listen(hero);
    }

    // Each call starts with an empty record list, so the size returned belongs to that one
    // execution. A null card is passed on as an empty item uuid.
    std::vector<AttackData> Cast(int animEventId, const std::shared_ptr<BaseSkill>& skill,
                                 const std::shared_ptr<Card>& card) {
        std::vector<AttackData> records;
        caster->ExcuteBaseSkill(animEventId, skill, card ? card->itemUuid : "", records, 0);
        return records;
    }

    float Hp(const std::shared_ptr<BaseUnit>& unit) { return small_battle::SmallBattle::Live(unit, AttrConstan::HP); }

    StandInMono& Mono(int id) { return static_cast<StandInMono&>(*PublicDataManager::FindController(id)); }

    ActorBattle scene;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<EnemyUnit> enemy;
    MyControllerMono* caster = nullptr;
    CollisionManager* counters = nullptr;
};

}  // namespace

TEST_F(SkillExecutionTest, AnActionHitsOneVictimNoMoreThanItsActionLimit) {
    const auto skill = actor_battle::Strike(31, kSelected, kDamage);
    const auto card = scene.CardInHand(kHero, skill);
    engine::LogCapture log;
    for (int hit = 0; hit < 3; ++hit) {
        const auto records = Cast(kThreeHits, skill, card);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].victimerId, kEnemy);
        EXPECT_EQ(records[0].hitIndex, hit);
        EXPECT_EQ(records[0].itemId, card->Id);
        // With three hits allowed, the done event comes with hit index 2 and not before. The event
        // for a single hit comes each time, three in all.
        EXPECT_EQ(Count(scene.HeardBy(kHero), AttrConstan::Event_DamgeSkillDone), hit == 2 ? 1 : 0);
    }
    EXPECT_EQ(Hp(enemy), small_battle::UnitHp - 3 * kDamage);
    EXPECT_EQ(Count(scene.HeardBy(kHero), AttrConstan::Event_DamgeSkillOnce), 3);

    // A refused hit still returns one record, but with victim 0. Health stays at the start value
    // less 3 * 5 = 15.
    const auto fourth = Cast(kThreeHits, skill, card);
    ASSERT_EQ(fourth.size(), 1u);
    EXPECT_EQ(fourth[0].victimerId, 0);
    EXPECT_EQ(Hp(enemy), small_battle::UnitHp - 3 * kDamage);
    EXPECT_TRUE(log.Contains("BaseWeaponTrigger actionHitCount > ActionMaxHit"));
    // The zero part limit is logged on every cast, the refused one included, which makes four
    // lines for three hits.
    EXPECT_EQ(Lines(log, engine::Format("MaxHit Is 0 Of AttackAnimEvent By Id:{0}", kThreeHits)), 4);
    EXPECT_EQ(Mono(kEnemy).hits.size(), 3u);
}

TEST_F(SkillExecutionTest, WithoutALimitEveryHitIsTheLastAllowed) {
    const auto skill = actor_battle::Strike(31, kSelected, kDamage);
    const auto card = scene.CardInHand(kHero, skill);
    Cast(kNoLimit, skill, card);
    // An event id without a record behaves like a record whose limits are 0: the hit lands and
    // counts as the last one.
    Cast(4242, skill, card);
    EXPECT_EQ(Count(scene.HeardBy(kHero), AttrConstan::Event_DamgeSkillDone), 2);
}

TEST_F(SkillExecutionTest, APartLimitStartsAgainAfterAStop) {
    const auto skill = actor_battle::Strike(31, kSelected, kDamage);
    const auto card = scene.CardInHand(kHero, skill);
    Cast(kTwoPerPart, skill, card);
    Cast(kTwoPerPart, skill, card);
    engine::LogCapture log;
    // Two hits use up the part limit although the action limit of five is far off. Indexing the
    // result is possible because a refused cast still returns its one record.
    EXPECT_EQ(Cast(kTwoPerPart, skill, card)[0].victimerId, 0);
    EXPECT_TRUE(log.Contains("BaseWeaponTrigger actionPartHitCount > PartMaxHit"));
    // The stop clears the part count but keeps the action count. The next hit therefore has index
    // 2, which also shows that the refused cast was not counted.
    counters->ActionStop(kTwoPerPart);
    const auto third = Cast(kTwoPerPart, skill, card);
    EXPECT_EQ(third[0].victimerId, kEnemy);
    EXPECT_EQ(third[0].hitIndex, 2);
}

TEST_F(SkillExecutionTest, DamageTurnedOntoTheCasterStillNamesEachTargetInItsHit) {
    // The second enemy is one step from the hero, as the first is, so the range of 3 takes in
    // both.
    auto other = scene.EnemyAt(kOtherEnemy, {2, 3});
    hero->ReplaceStatAttr(AttrConstan::AttackTargetChangeToSelf, 1);
    const auto skill = actor_battle::Strike(31, kAround, kDamage);
    const auto card = scene.CardInHand(kHero, skill);
    const auto records = Cast(kNoLimit, skill, card);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].victimerId, kHero);
    EXPECT_EQ(records[1].victimerId, kHero);
    // Both strikes land on the hero, 2 * 5 = 10 in all, and neither enemy loses health.
    EXPECT_EQ(Hp(hero), small_battle::UnitHp - 2 * kDamage);
    EXPECT_EQ(Hp(enemy), small_battle::UnitHp);
    EXPECT_EQ(Hp(other), small_battle::UnitHp);
    const auto& hits = Mono(kHero).hits;
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].attackerId, kHero);
    EXPECT_EQ(hits[0].skillUniqueId, skill->uniqueId);
    EXPECT_EQ(hits[0].hitType, HitType::Twinkle);
    // The records name the hero twice, but the hits passed to his scene object keep the two
    // original targets apart.
    EXPECT_NE(hits[0].victimerId, hits[1].victimerId);
    EXPECT_TRUE(Mono(kEnemy).hits.empty());
}

TEST_F(SkillExecutionTest, AnAttackIsFromBehindOnlyWhenBothFaceClearlyTheSameWay) {
    const auto skill = actor_battle::Strike(31, kSelected, kDamage);
    const auto card = scene.CardInHand(kHero, skill);
    struct Case {
        float enemyTurn;
        bool behind;
    };
    // The caster faces +x, towards the enemy.
    caster->transform().SetRotation(kFacingPlusX);
    // At 90 degrees the enemy looks the same way as the caster, so the attack is from behind. At
    // -90 it looks back at him, and at 0 it stands side-on, which does not count either.
    for (const Case& c : {Case{90, true}, Case{-90, false}, Case{0, false}}) {
        Mono(kEnemy).transform().SetRotation(glm::angleAxis(glm::radians(c.enemyTurn), glm::vec3(0, 1, 0)));
        // Clears the hit counts so that each turn of the enemy is tried as a first hit.
        counters->CleanData();
        const auto records = Cast(kNoLimit, skill, card);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].meBehindTarget, c.behind) << c.enemyTurn;
        EXPECT_EQ(records[0].distance, 1);
    }
}

TEST_F(SkillExecutionTest, SpatterAroundTheCasterAddsOpponentsToDamageOnly) {
    // Two steps from the hero, just within the spatter reach of 2 set below. The selected range
    // alone would not strike this enemy.
    auto other = scene.EnemyAt(kOtherEnemy, {2, 4});
    hero->ReplaceStatAttr(AttrConstan::SputteringBySelf, 2);
    const auto recovery = std::make_shared<RecoverySkill>();
    recovery->SkillId = recovery->Id = 33;
    recovery->RangId = kSelected;
    const auto recoveryCard = scene.CardInHand(kHero, recovery);
    // The recovery skill runs with the spatter already set and still reaches just its one target.
    EXPECT_EQ(Cast(kNoLimit, recovery, recoveryCard).size(), 1u);

    const auto skill = actor_battle::Strike(31, kSelected, kDamage);
    const auto card = scene.CardInHand(kHero, skill);
    const auto records = Cast(kNoLimit, skill, card);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].victimerId, kEnemy);
    EXPECT_EQ(records[1].victimerId, kOtherEnemy);
    // The count on the spattered enemy's record covers the whole strike, the selected target
    // included.
    EXPECT_EQ(records[1].targetCount, 2);
    EXPECT_EQ(Hp(other), small_battle::UnitHp - kDamage);
}

TEST_F(SkillExecutionTest, APassiveSkillIsRefusedAndASkillWithoutACardDoesNothing) {
    auto passive = std::make_shared<PassiveSkill>();
    passive->SkillId = 41;
    engine::LogCapture log;
    std::vector<AttackData> records;
    // The refusal is logged with the skill id and the item uuid, and no record is added.
    caster->ExcuteBaseSkill(0, passive, "uuid", records, 0);
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(log.Contains("ExcuteBaseSkill BaseSkill By Id [0]"));
    EXPECT_TRUE(log.Contains("PassiveSkill NotAllow Execute. Skill Id Is [41], ItemUuid Is [uuid]"));

    const auto skill = actor_battle::Strike(31, kSelected, kDamage);
    // The skill itself is valid, but no card in hand has this uuid, so execution ends before any
    // target is hit.
    caster->ExcuteBaseSkill(kNoLimit, skill, "no such card", records, 0);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(Hp(enemy), small_battle::UnitHp);
}

TEST_F(SkillExecutionTest, APassiveSkillsFiredSkillWorksWithoutACard) {
    const auto skill = actor_battle::Strike(31, kSelected, kDamage);
    engine::LogCapture log;
    // The empty uuid names no card, yet the strike lands: a skill fired by a passive does not need
    // the card that the ordinary way asks for.
    PublicDataManager::MonoUseSkillByPassive(AttrConstan::Event_UnitDie, skill, kHero, "");
    // The line is logged at error level although the skill succeeds, so an error in the log does
    // not mean a failed strike here.
    EXPECT_TRUE(log.Contains("UseSkill By Id [31]", engine::LogLevel::Error));
    EXPECT_EQ(Hp(enemy), small_battle::UnitHp - kDamage);
}

// Two neighbours whose passives each strike the other when damaged: the answer to an answer comes while the
// first answer still runs, and is refused, so each hurts the other once and the chain ends.
TEST_F(SkillExecutionTest, TwoPassivesAnsweringEachOthersDamageEachAnswerOnce) {
    // This enemy stands beside the first and two steps from the hero, so with a range of 1 the two
    // enemies reach each other.
    auto other = scene.EnemyAt(kOtherEnemy, {4, 2});
    std::dynamic_pointer_cast<EnemyRole>(enemy->role)->SkillIds = {kAnswer};
    for (const auto& unit : {enemy, other}) {
        auto passive = std::make_shared<PassiveSkill>();
        passive->SkillId = passive->Id = kAnswer;
        passive->EventId = AttrConstan::Event_BeDamge;
        // The answering strike is aimed at team mates other than the caster, which is why the hero
        // is never hurt by it.
        passive->mySkill = actor_battle::Strike(kAnswerStrike, kAlliesAround, kDamage);
        unit->AddBaseSkill(kAnswer, passive);
    }
    const auto skill = actor_battle::Strike(31, kSelected, kDamage);
    Cast(kNoLimit, skill, scene.CardInHand(kHero, skill));
    // The hero's strike costs the first enemy 5, its answer costs the other 5, and the other's
    // answer costs the first 5 more. The first one's second answer is refused, leaving losses of
    // 10 and 5.
    EXPECT_EQ(Hp(enemy), small_battle::UnitHp - 2 * kDamage);
    EXPECT_EQ(Hp(other), small_battle::UnitHp - kDamage);
    EXPECT_EQ(Hp(hero), small_battle::UnitHp);
}

TEST_F(SkillExecutionTest, APowerCardsRecoveryGivesItsBuffsOnceMoreForEachStartedDoubling) {
    auto recovery = std::make_shared<RecoverySkill>();
    recovery->SkillId = recovery->Id = 34;
    recovery->RangId = kSelected;
    recovery->BuffIds = {kBlessing};
    recovery->BuffStacks = {1};
    recovery->Transmits = {1};
    const auto card = scene.CardInHand(kHero, recovery);
    card->CT = CardType::Power;
    // Adds up the stacks of kBlessing alone, so any other buff on the enemy does not disturb the
    // count.
    const auto stacks = [this] {
        int total = 0;
        for (const auto& buff : enemy->buffs)
            total += buff->Id == kBlessing ? buff->GetStackCount() : 0;
        return total;
    };
    struct Case {
        float doubling;
        int stacksAdded;
    };
    // One cast gives the buff once, plus the doubling rounded up: 0 gives 1, 2 gives 1 + 2 = 3,
    // and 0.5 counts as a full extra and gives 2.
    for (const Case& c : {Case{0, 1}, Case{2, 3}, Case{0.5f, 2}}) {
        hero->ReplaceStatAttr(AttrConstan::PoswerCardDouble, c.doubling);
        // The enemy keeps its stacks from case to case, so only the growth since this point is
        // compared.
        const int before = stacks();
        Cast(kNoLimit, recovery, card);
        EXPECT_EQ(stacks() - before, c.stacksAdded) << c.doubling;
    }
}
