// Whom a skill hits on the grid, and the special effects that move, swap, capture and run generic entries, with
// the skill extend actions.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/SelectUnitManager.h"
#include "combat/SkillExtendAction.h"
#include "combat/SkillRange.h"
#include "combat/buffs/BuffRows.h"
#include "engine/core/log.h"
#include "support/GridScene.h"

using grid_scene::GridScene;
using namespace buff_rows;

namespace {

constexpr int kHero = 1;
constexpr int kAlly = 2;
constexpr int kFarAlly = 3;
constexpr int kEnemy = 4;
// Mostly the unit that covers four cells, but some tests place the same id on a single cell as a
// second enemy.
constexpr int kBig = 5;
constexpr int kDebuffA = 70;
constexpr int kDebuffB = 71;
constexpr int kDebuffC = 72;
// An id for ExecuteSpecialEffect that is found in the extend action table, so the effect runs that
// action.
constexpr int kExtend = 920001;
constexpr int kExtendBuffA = 73;
constexpr int kExtendBuffB = 74;

GoableData Tables() {
    GoableData tables = small_battle::TinyTables();
    // All five rows stack, so the tests can read how many stacks were given, taken over or
    // multiplied.
    for (const int id : {kDebuffA, kDebuffB, kDebuffC, kExtendBuffA, kExtendBuffB}) {
        auto row = Plain(id);
        row.Type = 201;
        row.StackType = StackType::Stack;
        tables.buffList.push_back(row);
    }
    DataSkillExtendAction extend;
    // Picks up to five foes of the victim within one cell of it, then applies Strength and damage,
    // then the buffs. BuffStacks has one entry for two buffs, so the second buff falls back to 1
    // stack.
    extend.Id = kExtend;
    extend.Type = FromType::Target;
    extend.TT = TargetType::Enemy;
    extend.Range = 1;
    extend.Count = 5;
    extend.AttrIds = {AttrConstan::Strength, AttrConstan::DmgPhysical};
    extend.AttrValues = {4, 6};
    extend.BuffIds = {kExtendBuffA, kExtendBuffB};
    extend.BuffStacks = {2};
    tables.skillExtendActionList.push_back(extend);
    return tables;
}

// Both radius fields get the same number, so a test need not know which one its launch type reads.
SkillRange Range(LaunchType launch, TargetType type, float radius, int count) {
    SkillRange range;
    range.LaunchType = launch;
    range.Type = type;
    range.Radius = radius;
    range.RadiusByTarget = radius;
    range.Count = count;
    return range;
}

class TargetsTest : public ::testing::Test {
protected:
    // The distances matter to the expected lists: the enemy is one step from the hero, the ally
    // two, and the far ally ten, out of reach of the small radii.
    TargetsTest() : scene(8, 8, GameType::T_Card, Tables()) {
        hero = scene.HeroAt(kHero, {2, 2});
        ally = scene.HeroAt(kAlly, {2, 4});
        scene.HeroAt(kFarAlly, {7, 7});
        enemy = scene.EnemyAt(kEnemy, {3, 2});
    }

    // Flattens a missing list and an empty one to the same empty result. A test that has to tell
    // them apart calls GetTargets itself.
    std::vector<int> Ids(const std::optional<std::vector<std::shared_ptr<BaseUnit>>>& units) {
        std::vector<int> ids;
        if (units) {
            for (const auto& unit : *units)
                ids.push_back(unit->objInstanceId);
        }
        return ids;
    }

    // Searches from the hero with no explicit target. The position that GetTargets may write is
    // thrown away here.
    std::vector<int> Targets(const SkillRange& range, int offset = 0) {
        glm::vec3 at(0.0f);
        return Ids(range.GetTargets(hero, nullptr, at, offset));
    }

    // Runs one special effect from the hero. The record is taken by value and both ids are
    // overwritten, so ids set by the caller have no influence; a null target is recorded as 0.
    void Effect(int id, float value, const std::shared_ptr<BaseUnit>& target, AttackData record = {}) {
        DamgeSkill skill;
        record.attackerId = kHero;
        record.victimerId = target ? target->objInstanceId : 0;
        skill.ExecuteSpecialEffect(hero, target, id, value, record);
    }

    GridScene scene;
    // Must stay below scene: members are initialised in the order of declaration, and this one
    // creates its object in scene.world. The test sets targetMono on it to play the player's
    // selection.
    SelectUnitManager& select = scene.world.CreateObject("Select").AddComponent<SelectUnitManager>();
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<PlayerUnit> ally;
    std::shared_ptr<EnemyUnit> enemy;
};

}  // namespace

TEST_F(TargetsTest, AutoRangesFindUnitsAroundTheUserBySide) {
    // The user counts as a teammate of his own and is listed after the ally; TeammateNoMe leaves
    // him out.
    EXPECT_EQ(Targets(Range(LaunchType::Auto, TargetType::Teammate, 2, 9)), (std::vector<int>{kAlly, kHero}));
    EXPECT_EQ(Targets(Range(LaunchType::Auto, TargetType::TeammateNoMe, 2, 9)), (std::vector<int>{kAlly}));
    // Radius 0 still reaches the neighbouring cell, where the enemy stands.
    EXPECT_EQ(Targets(Range(LaunchType::Auto, TargetType::Enemy, 0, 9)), (std::vector<int>{kEnemy}));
    // An offset of -5 takes the radius below zero. The search must survive that and find nobody,
    // as the ally is two steps away.
    EXPECT_TRUE(Targets(Range(LaunchType::Auto, TargetType::TeammateNoMe, 0, 9), -5).empty());
    EXPECT_TRUE(Targets(Range(LaunchType::Auto, TargetType::Enemy, 3, 0)).empty());
    // A search for the user himself heeds neither radius nor count, both 0 here, whereas a count
    // of 0 empties the search for enemies above.
    EXPECT_EQ(Targets(Range(LaunchType::Auto, TargetType::Slef, 0, 0)), (std::vector<int>{kHero}));
    EXPECT_EQ(Targets(Range(LaunchType::Auto, TargetType::Anybody, 9, 1)).size(), 1u);
}

// Range is counted in steps along the axes. From (2, 2) the large unit's cells lie 3, 4, 4 and 5
// steps away, so radius 3 meets one of them and radius 4 three, and the unit is listed as often.
TEST_F(TargetsTest, ALargeUnitIsListedOncePerCellInRangeButOnceOnATile) {
    auto big = scene.Enemy(kBig);
    scene.Place(big, {{4, 3}, {5, 3}, {4, 4}, {5, 4}});
    const auto countBig = [](const std::vector<int>& ids) { return std::count(ids.begin(), ids.end(), kBig); };
    EXPECT_EQ(countBig(Targets(Range(LaunchType::Auto, TargetType::Enemy, 3, 9))), 1);
    EXPECT_EQ(countBig(Targets(Range(LaunchType::Auto, TargetType::Enemy, 4, 9))), 3);
    // From the chosen tile (4, 3) three cells of the large unit are within one step, but a tile
    // search lists the unit once.
    auto& tile = scene.world.CreateObject("tile").AddComponent<GridTileMono>();
    tile.x = 4;
    tile.y = 3;
    select.targetMono = &tile;
    EXPECT_EQ(countBig(Targets(Range(LaunchType::Select, TargetType::TileEnemy, 1, 9))), 1);
    glm::vec3 at(0.0f);
    // A plain tile choice has no units to return, so the list is missing altogether. Its answer is
    // the tile's position, written through the third argument.
    EXPECT_FALSE(Range(LaunchType::Select, TargetType::Tile, 1, 9).GetTargets(hero, nullptr, at, 0).has_value());
    EXPECT_EQ(at, SqGrid::GetPhyPosition(4, 3));
}

TEST_F(TargetsTest, ASelectedUnitIsTheTargetWhateverItsSide) {
    engine::LogCapture log;
    // Nothing is selected yet. That is an error in the log and an empty result, not a crash.
    EXPECT_TRUE(Targets(Range(LaunchType::Select, TargetType::Enemy, 1, 1)).empty());
    EXPECT_TRUE(log.Contains("GetTargets Error Because SelectUnitManager.Instance.targetMono Is Null"));
    // The range asks for an enemy, yet the selected ally is returned: a selected unit is not
    // filtered by side.
    select.targetMono = PublicDataManager::FindController(kAlly);
    EXPECT_EQ(Targets(Range(LaunchType::Select, TargetType::Enemy, 1, 1)), (std::vector<int>{kAlly}));
    // The selection is a unit and no tile, so a range of type Tile gets no target from it.
    EXPECT_TRUE(Targets(Range(LaunchType::Select, TargetType::Tile, 1, 1)).empty());
}

TEST_F(TargetsTest, ASwapLeavesBothUnitsOnTheGridForEqualAndUnequalSizes) {
    Effect(AttrConstan::SpecialSkill_SwapPosition, 0, enemy);
    EXPECT_EQ(GridScene::UnitOn(3, 2), kHero);
    EXPECT_EQ(GridScene::UnitOn(2, 2), kEnemy);
    EXPECT_EQ(GridScene::Cells(kHero), (std::vector<glm::ivec2>{{3, 2}}));
    // Unequal sizes: the large unit takes the hero's cell (3, 2) as its corner and spreads from
    // there over (4, 3), while the hero takes its former corner (4, 4).
    auto big = scene.Enemy(kBig);
    scene.Place(big, {{4, 4}, {5, 4}, {4, 5}, {5, 5}});
    Effect(AttrConstan::SpecialSkill_SwapPosition, 0, big);
    EXPECT_EQ(GridScene::Cells(kHero), (std::vector<glm::ivec2>{{4, 4}}));
    EXPECT_EQ(GridScene::Cells(kBig), (std::vector<glm::ivec2>{{3, 2}, {3, 3}, {4, 3}, {4, 2}}));
    // Compares two records of the same fact, the unit's own cell list and the map's occupant of
    // each cell. A swap that updated one of them alone would fail here.
    for (const auto cell : GridScene::Cells(kBig))
        EXPECT_EQ(GridScene::UnitOn(cell.x, cell.y), kBig);
    // This cell belonged to the large unit before. Were its old cells released after the hero was
    // placed, the cell would read as free although he stands on it.
    EXPECT_EQ(GridScene::UnitOn(4, 4), kHero);
    // A former cell that nobody took over has to be free again, or it would block later moves.
    EXPECT_EQ(GridScene::UnitOn(5, 5), MapNode::kFree);
}

TEST_F(TargetsTest, PushesStopAtTheFirstBlockedCellAndThrowsJumpOverIt) {
    // The enemy at (3, 2) is pushed away from the hero along +x, so an obstacle at (5, 2) leaves
    // room for one step out of three.
    SqGrid::GetMapNode(5, 2)->UnitId = MapNode::kObstacle;
    const auto listener = scene.Listen(enemy);
    // Drops whatever was heard while the scene was set up, so that the checks below see the events
    // of the push alone.
    scene.heard.clear();
    listener->records.clear();
    Effect(AttrConstan::SpecialSkill_UnitProtrusion, -3, enemy);
    EXPECT_EQ(GridScene::Cells(kEnemy), (std::vector<glm::ivec2>{{4, 2}}));
    EXPECT_EQ(scene.HeardBy(kEnemy), (std::vector<int>{AttrConstan::Even_SpecialSkillt_Victimer_Move,
                                                       AttrConstan::Even_SpecialSkillt_Victimer_Knockback}));
    // The record carries the one cell really moved, not the three that were asked for.
    EXPECT_EQ(listener->records.front().victimerMoveCount, 1);
    // Pulls the enemy towards the hero. Two steps are asked, but it stops at (3, 2) because the
    // hero himself blocks (2, 2).
    Effect(AttrConstan::SpecialSkill_UnitRetreat, -2, enemy);
    EXPECT_EQ(GridScene::Cells(kEnemy), (std::vector<glm::ivec2>{{3, 2}}));
    // To the enemy's left as the hero sees it (+y) lies the ally two cells up: a slide is stopped, a throw is not.
    scene.Place(scene.Enemy(kBig), {{3, 3}});
    // The first cell on the way, (3, 3), is taken, so the slide does not start at all. The throw
    // below covers the same three cells but needs just its landing cell (3, 5).
    Effect(AttrConstan::SpecialSkill_UnitRetreatToLeft, 3, enemy);
    EXPECT_EQ(GridScene::Cells(kEnemy), (std::vector<glm::ivec2>{{3, 2}}));
    Effect(AttrConstan::SpecialSkill_UnitBlowUpToLeft, 3, enemy);
    EXPECT_EQ(GridScene::Cells(kEnemy), (std::vector<glm::ivec2>{{3, 5}}));
}

TEST_F(TargetsTest, SwapsAndBalancesOfValues) {
    hero->ReplaceStatAttr(AttrConstan::DefensePhy, 4);
    enemy->ReplaceStatAttr(AttrConstan::DefensePhy, 10);
    // Both sides end on the mean, (4 + 10) / 2 = 7.
    Effect(AttrConstan::SpecialSkill_BalanceDefensePhy, 0, enemy);
    EXPECT_EQ(GridScene::Live(hero, AttrConstan::DefensePhy), 7);
    EXPECT_EQ(GridScene::Live(enemy, AttrConstan::DefensePhy), 7);
    hero->ReplaceStatAttr(AttrConstan::HP, 30);
    enemy->ReplaceStatAttr(AttrConstan::HP, 80);
    // Each unit must get the value the other had before the swap; writing one and then reading it
    // back for the other would leave both at the same HP.
    Effect(AttrConstan::SpecialSkill_SwapHP, 0, enemy);
    EXPECT_EQ(GridScene::Live(hero, AttrConstan::HP), 80);
    EXPECT_EQ(GridScene::Live(enemy, AttrConstan::HP), 30);
}

// Five are asked for but the target has 3, so 3 change hands and its value stops at 0. The second
// capture finds nothing and must not give the hero defence that nobody lost.
TEST_F(TargetsTest, CapturesTakeAtMostWhatTheTargetHas) {
    enemy->ReplaceStatAttr(AttrConstan::DefensePhy, 3);
    Effect(AttrConstan::SpecialSkill_Capture_DefensePhy, 5, enemy);
    EXPECT_EQ(GridScene::Live(enemy, AttrConstan::DefensePhy), 0);
    EXPECT_EQ(GridScene::Live(hero, AttrConstan::DefensePhy), 3);
    Effect(AttrConstan::SpecialSkill_Capture_DefensePhy, 5, enemy);
    EXPECT_EQ(GridScene::Live(hero, AttrConstan::DefensePhy), 3);
}

// For an attribute the sign of the id picks the unit: negative means the target, positive the
// user, and the value is added as it is. For damage the sign of the value picks it: -7 hits the
// target, 7 the user, and both take 7 HP away.
TEST_F(TargetsTest, GenericEntriesPickTheUnitByTheSignOfTheIdOrOfTheValue) {
    enemy->ReplaceStatAttr(AttrConstan::HP, 50);
    Effect(-AttrConstan::HP, 5, enemy);
    EXPECT_EQ(GridScene::Live(enemy, AttrConstan::HP), 55);
    Effect(AttrConstan::HP, -5, enemy);
    EXPECT_EQ(GridScene::Live(hero, AttrConstan::HP), small_battle::UnitHp - 5);
    Effect(AttrConstan::DmgPhysical, -7, enemy);
    // The 55 from the first entry less 7 damage. The hero likewise pays for two entries further
    // down, 5 + 7 = 12.
    EXPECT_EQ(GridScene::Live(enemy, AttrConstan::HP), 48);
    Effect(AttrConstan::DmgPhysical, 7, enemy);
    EXPECT_EQ(GridScene::Live(hero, AttrConstan::HP), small_battle::UnitHp - 12);
    engine::LogCapture log;
    Effect(10000, 1, enemy);
    EXPECT_TRUE(log.Contains("Don't kown this attr 10000"));
}

TEST_F(TargetsTest, DebuffsAreTakenOverNewestFirstAndMultiplied) {
    // Granted in the order A, B, C with 3 stacks each, so C is the newest.
    for (const int id : {kDebuffA, kDebuffB, kDebuffC}) {
        std::shared_ptr<BaseBuff> copy;
        scene.data.GetBaseBuff(id, copy, true);
        DataManager::AddBaseBuff(enemy, kEnemy, copy, 3, 0, "", 0);
    }
    // Takes two debuffs starting from the newest, C and then B. They keep that order on the hero,
    // which is why C comes first there, and the oldest stays with the enemy.
    Effect(AttrConstan::SepcialSkill_Absorb_DeBuff, 2, enemy);
    ASSERT_EQ(enemy->buffs.size(), 1u);
    EXPECT_EQ(enemy->buffs[0]->Id, kDebuffA);
    ASSERT_EQ(hero->buffs.size(), 2u);
    EXPECT_EQ(hero->buffs[0]->Id, kDebuffC);
    // Raises the stacks by twice their number: 3 + 3 * 2 = 9. The negative value makes it act on
    // the target.
    Effect(AttrConstan::SepcialSkill_DeBuffStack_Rate, -2, enemy);
    EXPECT_EQ(enemy->buffs[0]->stackCount, 9);
}

// Raising one debuff's stacks tells the unit's event buffs, and one of them ends the other debuff: the ended debuff
// is raised no more, and no stack event comes from it.
TEST_F(TargetsTest, ADebuffEndedWhileStacksAreMultipliedIsLeftOut) {
    for (const int id : {kDebuffA, kDebuffB}) {
        std::shared_ptr<BaseBuff> copy;
        scene.data.GetBaseBuff(id, copy, true);
        DataManager::AddBaseBuff(enemy, kEnemy, copy, 3, 0, "", 0);
    }
    // Keeps the second debuff alive after the unit has dropped it, so its stack count can still be
    // read at the end.
    const auto removed = enemy->buffs.back();
    int heard = 0;
    // Reacts to added stacks: when the first debuff is raised, it removes the second in the middle
    // of the running effect. A loop that walked the unit's live buff list would be disturbed at
    // this point.
    auto listener = small_battle::SmallBattle::Made<small_battle::ReactingBuff>(
        9003, AttrConstan::Event_AddBuffStack, [&](small_battle::ReactingBuff&, const AttackData& record) {
            if (record.buffId == kDebuffA) enemy->DelBuffById(kDebuffB);
            if (record.buffId == kDebuffA || record.buffId == kDebuffB) ++heard;
        });
    // Added after the debuffs, so granting them is not counted in heard.
    enemy->AddBuff(kEnemy, listener, 1, 0, "", 0);
    ASSERT_EQ(enemy->buffs.size(), 3u);
    Effect(AttrConstan::SepcialSkill_DeBuffStack_Rate, -2, enemy);
    EXPECT_EQ(enemy->buffs.front()->stackCount, 9);
    // Still 3: a debuff collected before the loop but ended meanwhile must be skipped, not raised
    // to 9.
    EXPECT_EQ(removed->stackCount, 3);
    EXPECT_EQ(heard, 1);
}

TEST_F(TargetsTest, AnExtendActionChangesAttributesOfEveryPickedUnitBeforeAnyDamageThenGivesBuffs) {
    scene.EnemyAt(kBig, {4, 2});
    AttackData record;
    record.attackerId = kHero;
    record.victimerId = kEnemy;
    // The factor 2.9 is cut to 2. That gives 4 * 2 = 8 Strength, 6 * 2 = 12 damage, 2 * 2 = 4
    // stacks of the first buff and 1 * 2 = 2 of the second.
    Effect(kExtend, 2.9f, enemy, record);
    // Around the enemy: the hero (its foe) and the other enemy's ally - the hero alone is picked.
    EXPECT_EQ(GridScene::Live(hero, AttrConstan::Strength), 8);
    // Exactly 12, the damage of the entry, although the hero gained Strength from the same action
    // just before.
    EXPECT_EQ(GridScene::Live(hero, AttrConstan::HP), small_battle::UnitHp - 12);
    int stacks = 0;
    hero->GetBuffStackInUnit(4000000 + kExtendBuffA * 100, stacks);
    EXPECT_EQ(stacks, 4);
    hero->GetBuffStackInUnit(4000000 + kExtendBuffB * 100, stacks);
    EXPECT_EQ(stacks, 2);
    EXPECT_EQ(GridScene::Live(scene.data.GetUnitAtRuntime(kBig), AttrConstan::Strength), 0);
}

// Who an extend action picks, by its centre, its target type and its count; each picked unit gains 4 Strength.
TEST_F(TargetsTest, AnExtendActionPicksBySideAroundItsCentreAndNeverTheCentreForTeammatesButMe) {
    scene.EnemyAt(kBig, {4, 2});
    struct Case {
        const char* what;
        FromType centre;
        TargetType type;
        int range;
        int count;
        std::vector<int> picked;
    };
    // The centre is left out of the Teammate and Anybody picks, so the attacker's teammates are
    // the ally alone. With the victim as centre, sides are seen from the victim: its teammate is
    // the other enemy. A count of 0 or a tile type picks nobody.
    const std::vector<Case> cases = {
        {"self ignores the victim centre", FromType::Target, TargetType::Slef, 1, 5, {kHero}},
        {"teammates but the victim", FromType::Target, TargetType::TeammateNoMe, 2, 5, {kBig}},
        {"the attacker's teammates", FromType::Self, TargetType::Teammate, 2, 5, {kAlly}},
        {"the attacker's foes", FromType::Self, TargetType::Enemy, 2, 5, {kEnemy, kBig}},
        {"anybody next to the victim", FromType::Target, TargetType::Anybody, 1, 5, {kHero, kBig}},
        {"a count of 0", FromType::Self, TargetType::Enemy, 2, 0, {}},
        {"a tile type", FromType::Self, TargetType::TileEnemy, 2, 5, {}},
    };
    AttackData record;
    record.attackerId = kHero;
    record.victimerId = kEnemy;
    for (const Case& c : cases) {
        SkillExtendAction action;
        action.Type = c.centre;
        action.TT = c.type;
        action.Range = c.range;
        action.Count = c.count;
        action.AttrIds = {AttrConstan::Strength};
        action.AttrValues = {4};
        // The cases share one scene and Strength keeps growing from one to the next, so a pick is
        // seen as a change against this snapshot and not as a fixed value.
        std::vector<float> before;
        for (const int id : {kHero, kAlly, kFarAlly, kEnemy, kBig})
            before.push_back(GridScene::Live(scene.data.GetUnitAtRuntime(id), AttrConstan::Strength));
        action.Execute(record, 1);
        std::vector<int> picked;
        std::size_t at = 0;
        // Must run through the ids in the same order as the snapshot loop, since at pairs them by
        // position. The picked list therefore follows this order and not the order of the search.
        for (const int id : {kHero, kAlly, kFarAlly, kEnemy, kBig}) {
            if (GridScene::Live(scene.data.GetUnitAtRuntime(id), AttrConstan::Strength) != before[at++])
                picked.push_back(id);
        }
        EXPECT_EQ(picked, c.picked) << c.what;
    }
}

// The facing tests of the real-time search, and the hit reaction a damage skill asks for at each hit.
TEST(SkillRangeDirections, EachDirectionComparesTheAxisItNamesAndOnlyFrontHeedsTheFacing) {
    struct Case {
        RangeDir dir;
        glm::vec3 target;
        glm::vec3 forward;
        bool legal;
    };
    const glm::vec3 right(1, 0, 0);
    const glm::vec3 left(-1, 0, 0);
    const glm::vec3 depth(0, 0, 1);
    // Up and Down compare y, Front and Back compare x. Front follows the sign of the facing's x,
    // and a facing along the depth axis counts as left. Back takes smaller x for either facing.
    // All accepts any position.
    const std::vector<Case> cases = {
        {RangeDir::Up, {0, 1, 0}, right, true},     {RangeDir::Up, {0, -1, 0}, right, false},
        {RangeDir::Down, {0, -1, 0}, right, true},  {RangeDir::Down, {0, 1, 0}, right, false},
        {RangeDir::Front, {1, 0, 0}, right, true},  {RangeDir::Front, {-1, 0, 0}, right, false},
        {RangeDir::Front, {-1, 0, 0}, left, true},  {RangeDir::Front, {1, 0, 0}, left, false},
        {RangeDir::Front, {-1, 0, 0}, depth, true}, {RangeDir::Front, {1, 0, 0}, depth, false},
        {RangeDir::Back, {-1, 0, 0}, right, true},  {RangeDir::Back, {-1, 0, 0}, left, true},
        {RangeDir::Back, {1, 0, 0}, left, false},   {RangeDir::All, {5, -5, 5}, left, true},
    };
    for (const Case& c : cases) {
        SkillRange range;
        range.Dir = c.dir;
        EXPECT_EQ(range.DirLegal(glm::vec3(0.0f), c.target, c.forward), c.legal)
            << static_cast<int>(c.dir) << " at " << c.target.x << "," << c.target.y;
    }
    DamgeSkill skill;
    // Without configured hit types the reaction is 1. With a list, the hit's index picks the
    // entry, and an index past the end, such as 5, falls back to the first.
    EXPECT_EQ(skill.GetHitType(0), 1);
    skill.HitTypes = {3, 4};
    EXPECT_EQ(skill.GetHitType(0), 3);
    EXPECT_EQ(skill.GetHitType(1), 4);
    EXPECT_EQ(skill.GetHitType(5), 3);
}
