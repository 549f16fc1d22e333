// The enemy's card-use rules on a small board: whom a rule tries first, its conditions, the cells it aims at,
// and the cards judged by their range alone.
#include <gtest/gtest.h>

#include "battle/SelectUnitManager.h"
#include "cards/CardScene.h"
#include "cards/CardUseRule.h"
#include "combat/SkillRange.h"
#include "combat/summons/BaseSummon.h"

using namespace card_scene;

namespace {

// Stands at (0, 0), eight steps from the enemy, while the other hero is two steps away.
constexpr int kFarHero = 13;
// Conditions on the candidate: its HP is at least 1 (always), or at most 50 (only when hurt).
constexpr int kAlive = 1;
constexpr int kHurt = 2;
constexpr int kBeside = 6001;  // a card of the skill that looks for a free cell beside a hero
// This card uses the guard's skill and the fleeing card the step's skill, so their special
// treatment hangs on the card id and not on the skill. The beside card is the other way round: its
// skill id is the one that matters.
constexpr int kOwnTrap = 6509;
constexpr int kFlee = 6649;
constexpr int kBesideSkill = 5539;
constexpr int kOwnTrapSkill = 5585;

DataCardUseRule Rule(int cardId, SortType order, ConditionType combine, std::vector<int> conditions) {
    // The card id doubles as the row id, which works as long as a card has a single rule.
    return {cardId, cardId, order, combine, std::move(conditions)};
}

GoableData RuleTables() {
    auto tables = CardTables();
    tables.checkConditionList.push_back(
        {kAlive, ConditionTargetType::Target, 0, A::HP, ConditionFormula::None, ConditionCheckType::Ge, 1});
    tables.checkConditionList.push_back(
        {kHurt, ConditionTargetType::Target, 0, A::HP, ConditionFormula::None, ConditionCheckType::Le, 50});
    auto beside = DamageSkillRow(kBesideSkill, 1, 1);
    tables.damgeSkillList.push_back(beside);
    tables.cardList.push_back(CardRow(kBeside, CardType::Attack, kBesideSkill));
    tables.cardList.push_back(CardRow(kOwnTrap, CardType::Skill, kGuardSkill));
    tables.cardList.push_back(CardRow(kFlee, CardType::Move, kStepSkill));
    // Three cards get a rule. The all-in, guard, step and flee cards stay without one, so the
    // tests can reach the path that judges a card without a rule.
    for (const int cardId : {kStrike, kBeside, kOwnTrap}) {
        tables.cardUseRuleList.push_back(Rule(cardId, SortType::DistanceAsc, ConditionType::All, {}));
    }
    return tables;
}

class CardUseRuleTest : public ::testing::Test {
protected:
    explicit CardUseRuleTest(GoableData tables = RuleTables()) : scene(std::move(tables)) {
        select = &scene.world.CreateObject("input").AddComponent<SelectUnitManager>();
        scene.EnemyAt(kEnemy, {4, 4});
        enemy = PublicDataManager::FindController(kEnemy);
        scene.RestingHero(kHero, {4, 6});
        scene.RestingHero(kFarHero, {0, 0});
        // The far hero is listed first on purpose of the ordering tests: a nearest-first rule that
        // merely took the list as it stands would answer with the wrong hero.
        heroes = {PublicDataManager::FindController(kFarHero), PublicDataManager::FindController(kHero)};
    }

    // The shared rule of a card, which a test may reshape before it asks.
    CardUseRule& RuleOf(int cardId) { return *scene.data.GetCardUseRuleByCardId(cardId); }

    // Asks on behalf of the enemy with a fresh copy of the table card, so earlier edits to the
    // table row take effect. The reach is passed separately from the range row, and a target id of
    // 0 means no chosen hero. The heroes list goes in as it is and may come back shorter.
    bool Ask(int cardId, float cardRange, int targetId) {
        card = scene.Copy(cardId, kEnemy);
        const auto range = scene.data.GetSkillRange(card->skill->RangId);
        // Clearing the aim first keeps the target of an earlier question from passing for the
        // answer to this one.
        select->targetMono = {};
        return CardUseRule::AllowUseCard(card, *enemy, scene.data.GetUnitAtRuntime(kEnemy), *range, cardRange, 0,
                                         heroes, targetId);
    }

    glm::ivec2 AimedTile() const {
        // The answer (-1, -1) covers both no target and a target that is a unit. AimedUnit mirrors
        // this with 0 for no target or a tile.
        const auto* tile = dynamic_cast<const GridTileMono*>(select->targetMono.get());
        return tile ? glm::ivec2{tile->x, tile->y} : glm::ivec2{-1, -1};
    }

    int AimedUnit() const {
        const auto* mono = dynamic_cast<const MyControllerMono*>(select->targetMono.get());
        return mono ? mono->instanceID : 0;
    }

    CardScene scene;
    SelectUnitManager* select = nullptr;
    MyControllerMono* enemy = nullptr;
    std::vector<MyControllerMono*> heroes;
    CardPtr card;
};

}  // namespace

TEST_F(CardUseRuleTest, ASingleConditionAnswersWhateverTheRuleCombines) {
    auto& rule = RuleOf(kStrike);
    // With one condition the combine type makes no difference: a failing one refuses even under
    // the either-or type, and a passing one allows under All.
    rule.CT = ConditionType::Arbitrarily;
    rule.ConditionIds = {kHurt};
    EXPECT_FALSE(Ask(kStrike, 1, 0));
    rule.CT = ConditionType::All;
    rule.ConditionIds = {kAlive};
    EXPECT_TRUE(Ask(kStrike, 1, 0));
    // Here the combine type decides. The heroes are alive but not hurt, so one of the two
    // conditions holds: All refuses, the either-or type allows.
    rule.ConditionIds = {kAlive, kHurt};
    EXPECT_FALSE(Ask(kStrike, 1, 0));
    rule.CT = ConditionType::Arbitrarily;
    EXPECT_TRUE(Ask(kStrike, 1, 0));
}

TEST_F(CardUseRuleTest, ARuleWithoutConditionsTakesTheFirstHeroInItsOrderAtAnyDistance) {
    auto& rule = RuleOf(kStrike);
    // The reach passed is 1, yet the far hero at eight steps is accepted, so a rule without
    // conditions does not check distance. Changing the sort order alone switches the target.
    rule.ST = SortType::DistanceDesc;
    EXPECT_TRUE(Ask(kStrike, 1, 0));
    EXPECT_EQ(AimedUnit(), kFarHero);
    rule.ST = SortType::DistanceAsc;
    EXPECT_TRUE(Ask(kStrike, 1, 0));
    EXPECT_EQ(AimedUnit(), kHero);
}

TEST_F(CardUseRuleTest, RecommendWantsTheChosenHeroAndKeepsOnlyIt) {
    auto& rule = RuleOf(kStrike);
    rule.ST = SortType::Recommend;
    // Without a chosen hero the question is refused and the list keeps both heroes; it is cut down
    // only by the question that succeeds.
    EXPECT_FALSE(Ask(kStrike, 1, 0));
    EXPECT_EQ(heroes.size(), 2u);
    EXPECT_TRUE(Ask(kStrike, 1, kFarHero));
    EXPECT_EQ(heroes, std::vector<MyControllerMono*>{PublicDataManager::FindController(kFarHero)});
    // Nearest-first would pick the near hero from the full list, so getting the far one proves
    // that the shortened list is still in use.
    rule.ST = SortType::DistanceAsc;
    EXPECT_TRUE(Ask(kStrike, 1, 0));
    EXPECT_EQ(AimedUnit(), kFarHero) << "a later question of the same action sees the one-hero list";
}

TEST_F(CardUseRuleTest, BesideAHeroFallsBackToTheNearestFreeCellInReach) {
    EXPECT_TRUE(Ask(kBeside, 1, 0));
    // The cell (4, 5) lies between the two: one step from the enemy at (4, 4) and one from the
    // hero at (4, 6).
    EXPECT_EQ(AimedTile(), glm::ivec2(4, 5)) << "the free cell next to the near hero";

    // Wall the near hero in; the nearest free cell within the card's reach of the enemy is aimed at instead.
    for (const auto cell : {glm::ivec2{3, 6}, glm::ivec2{5, 6}, glm::ivec2{4, 7}, glm::ivec2{4, 5}}) {
        SqGrid::GetMapNode(cell.x, cell.y)->UnitId = MapNode::kObstacle;
    }
    // The far hero still has free cells beside it, so the list is narrowed to the walled-in one.
    heroes = {PublicDataManager::FindController(kHero)};
    EXPECT_TRUE(Ask(kBeside, 1, 0));
    // With (4, 5) blocked, the enemy's other three neighbours are all three steps from the hero.
    // The tie is why distances are checked here and not one fixed cell.
    EXPECT_EQ(CommonUtil::Distance(scene.Cells(kEnemy), AimedTile()), 1);
    EXPECT_EQ(CommonUtil::Distance(scene.Cells(kHero), AimedTile()), 3);
    EXPECT_FALSE(Ask(kBeside, 0, 0)) << "no free cell in reach";
}

TEST_F(CardUseRuleTest, TheOwnCellTrapIsRefusedWhileItStandsThere) {
    EXPECT_TRUE(Ask(kOwnTrap, 1, 0));
    EXPECT_EQ(AimedTile(), glm::ivec2(4, 4));

    auto& trapObject = scene.world.CreateObject("trap");
    auto& trap = trapObject.AddComponent<TrapSummon>();
    // The trap carries the skill id the refusal looks for and stands on the enemy's cell, the one
    // the first question aimed at. It is then registered as a summon and its id is added to the
    // enemy's traps.
    trap.skillId = kOwnTrapSkill;
    trap.position = {4, 4};
    PublicDataManager::AddSummonAtRuntime(trap.GetInstanceID(), trap);
    enemy->AddTrapId(trap.GetInstanceID());
    EXPECT_FALSE(Ask(kOwnTrap, 1, 0));
}

TEST_F(CardUseRuleTest, WithoutARuleAnAttackReachesExactlyItsRange) {
    // The near hero is two steps away, so a reach of 2 succeeds and 1 fails. The guard passes with
    // reach 0 and no chosen hero because its range is the user itself.
    EXPECT_TRUE(Ask(kAllIn, 2, kHero));
    EXPECT_EQ(AimedUnit(), kHero);
    EXPECT_FALSE(Ask(kAllIn, 1, kHero));
    EXPECT_FALSE(Ask(kAllIn, 2, 0)) << "no chosen hero";
    EXPECT_TRUE(Ask(kGuard, 0, 0)) << "a card on the user itself";
}

TEST_F(CardUseRuleTest, WithoutARuleASummonNeedsAFreeTwoByTwoBlock) {
    // The feature goes on the shared table row, since Ask makes its copy from there afterwards.
    scene.data.GetCardById(kStep, false)->AddCardFeature(CardFeature::Summon);
    EXPECT_TRUE(Ask(kStep, 1, 0));
    const auto cell = AimedTile();
    // The aimed cell is the corner of the block with the lowest x and y.
    for (const auto offset : {glm::ivec2{0, 0}, glm::ivec2{1, 0}, glm::ivec2{0, 1}, glm::ivec2{1, 1}}) {
        EXPECT_EQ(scene.UnitOn(cell.x + offset.x, cell.y + offset.y), MapNode::kFree);
    }
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            // Filling the cells with an even coordinate sum leaves a chequerboard. Every
            // two-by-two block holds two of them, so no block is free although single cells are.
            // Occupied cells are skipped so that the units keep their ids.
            if ((x + y) % 2 == 0 && scene.UnitOn(x, y) == MapNode::kFree) SqGrid::GetMapNode(x, y)->UnitId = -1;
        }
    }
    EXPECT_FALSE(Ask(kStep, 2, 0));
}

TEST_F(CardUseRuleTest, FleeingTakesTheCellFarthestFromEveryHero) {
    EXPECT_TRUE(Ask(kFlee, 1, 0));
    // Counted in steps, (5, 4) is 9 from the far hero and 3 from the near one, 12 together. The
    // enemy's other neighbours and its own cell come to 10.
    EXPECT_EQ(AimedTile(), glm::ivec2(5, 4)) << "first of the cells with the largest sum of distances";
    for (const auto cell : {glm::ivec2{3, 4}, glm::ivec2{5, 4}, glm::ivec2{4, 3}, glm::ivec2{4, 5}}) {
        SqGrid::GetMapNode(cell.x, cell.y)->UnitId = MapNode::kObstacle;
    }
    // With its four neighbours blocked the enemy has nowhere to go at reach 1, and staying on its
    // own cell does not count as fleeing.
    EXPECT_FALSE(Ask(kFlee, 1, 0));
}

TEST_F(CardUseRuleTest, SpecialEffectLookUp) {
    const auto strike = scene.Copy(kStrike);
    EXPECT_FALSE(CardUseRule::SpecialEffectContainsAttrId(strike, A::DefensePhy));
    // The cast is sound because the strike's skill comes from a damage row. The effect is set on
    // this copy's skill after the first look-up found none.
    std::static_pointer_cast<DamgeSkill>(strike->skill)->SpecialEffect = {A::DefensePhy};
    EXPECT_TRUE(CardUseRule::SpecialEffectContainsAttrId(strike, A::DefensePhy));
    // A null card gives a plain no.
    EXPECT_FALSE(CardUseRule::SpecialEffectContainsAttrId(nullptr, A::DefensePhy));
}
