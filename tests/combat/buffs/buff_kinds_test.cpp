// The buff kinds with rules of their own: stack buffs, slide and switch buffs, special buffs, card and item-event
// buffs, and the real-time continued buffs.
#include <gtest/gtest.h>

#include "combat/buffs/BuffRows.h"
#include "engine/core/log.h"
#include "support/GridScene.h"

using grid_scene::GridScene;
using namespace buff_rows;

namespace {

// Puts buffs of the special kinds on units in a small grid scene and checks the live attributes,
// stacks and logs that follow. Tables() adds the rows to the tiny tables, the fixture builds its
// scene from them, and Give() puts a copy of one row on a unit. After that a round start, a value
// request or a removal makes the buff act. Attributes, rounds and log captures that the start-up
// of a buff depends on have to be set before Give(), because several kinds already act while they
// are being added.
constexpr int kHero = 1;
constexpr int kEnemy = 2;
constexpr int kPerStack = 40;
constexpr int kStackDamage = 41;
constexpr int kSlide = 42;
constexpr int kSwitch = 43;
constexpr int kExchange = 44;
constexpr int kToFire = 45;
constexpr int kCostly = 46;
constexpr int kCard = 47;
constexpr int kCardOnce = 48;
constexpr int kItemEvent = 49;
constexpr int kContinued = 50;
constexpr int kBalance = 51;
constexpr int kMaxSP = 1010301;
constexpr int kAgilityAtLeast0 = 1;
constexpr int kAgilityAtLeast1 = 2;
constexpr int kAgilityBelow1 = 3;
constexpr int kCardDamage = 9001;

GoableData Tables() {
    GoableData tables = small_battle::TinyTables();
    auto perStack = Base<DataStackBuff>(kPerStack, {AttrConstan::Strength}, {1});
    // Forever would normally suggest a value that stays; the row has it so that the test can show
    // a stack buff giving its value back all the same.
    perStack.ChangeType = ChangeType::Forever;
    tables.stackBuffList.push_back(perStack);
    auto stackDamage = Base<DataStackBuff>(kStackDamage, {AttrConstan::Strength, AttrConstan::DmgPhysical}, {1, 2});
    // With an event id the row does nothing when it is added and waits for the round start.
    stackDamage.EventId = AttrConstan::Event_RoundStart;
    tables.stackBuffList.push_back(stackDamage);
    auto slide = Base<DataSlideBuff>(kSlide, {AttrConstan::Strength}, {1});
    slide.EventId = AttrConstan::Event_RoundStart;
    // The condition holds for any Agility from 0 up, and the amount applied follows the Agility
    // itself: 1 per point, so Agility 5 gives Strength 5.
    slide.ConditionId = kAgilityAtLeast0;
    slide.DoCr = 1;
    tables.slideBuffList.push_back(slide);
    auto toggle = Base<DataSwitchBuff>(kSwitch, {AttrConstan::Strength}, {5});
    toggle.EventId = AttrConstan::Event_RoundStart;
    // Both conditions are the same one, so at Agility 1 the buff may be switched on and off at
    // every event and has to alternate.
    toggle.EnableCondiId = kAgilityAtLeast1;
    toggle.DisEnableCondiId = kAgilityAtLeast1;
    toggle.ChangeType = ChangeType::Forever;
    toggle.TriggerTimes = 1;
    tables.switchBuffList.push_back(toggle);
    tables.specialBuffList.push_back(Base<DataSpecialBuff>(kExchange, {AttrConstan::ExchangeByHS}, {1}));
    auto balance = Base<DataSpecialBuff>(kBalance, {AttrConstan::BalanceHS}, {1});
    balance.ChangeType = ChangeType::Temp;
    tables.specialBuffList.push_back(balance);
    // The attribute id carries the target type: 20000 + 947 sends the share to type 947, and 0.25
    // is the share that moves.
    auto toFire = Base<DataSpecialBuff>(kToFire, {20000 + 947}, {0.25f});
    toFire.CodeTrigger = true;
    tables.specialBuffList.push_back(toFire);
    // Copied after toFire is complete, so the two rows differ only in their id and in the 5 SP
    // that the second one costs.
    auto costly = toFire;
    costly.Id = kCostly;
    costly.CsAtrrName = AttrConstan::SP;
    costly.CsAtrrValue = 5;
    tables.specialBuffList.push_back(costly);
    auto card = Base<DataCardBuff>(kCard, {kCardDamage}, {3});
    card.Delay = 1;
    card.StackType = StackType::Stack;
    card.StackEffect = true;
    tables.cardBuffList.push_back(card);
    auto cardOnce = Base<DataCardBuff>(kCardOnce, {kCardDamage}, {2});
    cardOnce.TriggerTimes = 1;
    tables.cardBuffList.push_back(cardOnce);
    auto itemEvent = Base<DataItemEventBuff>(kItemEvent, {kCardDamage}, {2});
    itemEvent.EventId = AttrConstan::Event_PlayCard;
    tables.itemEventBuffList.push_back(itemEvent);
    auto continued = Base<DataContinuedBuff>(kContinued);
    // The two times are kept apart on purpose: an event adds ContinuedTime 5 to the row's Duration
    // 10, which gives 15.
    continued.Duration = 10;
    continued.CTT = ContinuedTriggerType::Event;
    continued.EventId = AttrConstan::Event_RoundStart;
    continued.ContinuedTime = 5;
    tables.continuedBuffList.push_back(continued);
    // This assignment replaces the condition list of the tiny tables, while the buff lists above
    // are only appended to. The rows above refer to these conditions by id.
    tables.checkConditionList = {
        Condition(kAgilityAtLeast0, ConditionTargetType::Self, AttrConstan::Agility, ConditionCheckType::Ge, 0),
        Condition(kAgilityAtLeast1, ConditionTargetType::Self, AttrConstan::Agility, ConditionCheckType::Ge, 1),
        Condition(kAgilityBelow1, ConditionTargetType::Self, AttrConstan::Agility, ConditionCheckType::Lt, 1),
    };
    return tables;
}

class BuffKindsTest : public ::testing::Test {
protected:
    // The game type is a parameter so that a derived fixture can run the same rows and units in
    // another mode. The scene must exist before the units, which are placed through it.
    explicit BuffKindsTest(GameType type = GameType::T_Card) : scene(8, 8, type, Tables()) {
        hero = scene.HeroAt(kHero, {1, 1});
        enemy = scene.EnemyAt(kEnemy, {2, 1});
    }

    // Returns the copy that was handed over. When the unit does not hold the buff yet, that copy
    // is the live buff, so a test can read its counters directly. The hero is the releaser whoever
    // the owner is. The lookup uses EXPECT and not ASSERT because a fatal assertion needs a
    // function returning void.
    std::shared_ptr<BaseBuff> Give(const std::shared_ptr<BaseUnit>& unit, int buffId, int stacks = 1) {
        std::shared_ptr<BaseBuff> copy;
        EXPECT_TRUE(scene.data.GetBaseBuff(buffId, copy, true));
        DataManager::AddBaseBuff(unit, kHero, copy, stacks, 0, "", 0);
        return copy;
    }

    void RoundStart(const std::shared_ptr<BaseUnit>& unit) {
        UnitGeneralCalculation::TriggrEventBuff(unit, AttrConstan::Event_RoundStart, AttackData{});
    }

    float Live(const std::shared_ptr<BaseUnit>& unit, int id) { return GridScene::Live(unit, id); }

    GridScene scene;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<EnemyUnit> enemy;
};

// Changes only the game type to Action, in which the duration of a continued buff can be followed
// by game time.
class RealTimeBuffTest : public BuffKindsTest {
protected:
    RealTimeBuffTest() : BuffKindsTest(GameType::Action) {}
};

}  // namespace

// Three stacks of 1 give 3, removing two leaves 1, and removing the buff by id takes the last one
// as well.
TEST_F(BuffKindsTest, AStackBuffHoldsOneValuePerStackAndTakesItAllBackEvenWhenForever) {
    Give(enemy, kPerStack, 3);
    EXPECT_EQ(Live(enemy, AttrConstan::Strength), 3);
    enemy->DelBuffStackById(kPerStack, 2);
    EXPECT_EQ(Live(enemy, AttrConstan::Strength), 1);
    enemy->DelBuffById(kPerStack);
    EXPECT_EQ(Live(enemy, AttrConstan::Strength), 0);
}

TEST_F(BuffKindsTest, AnEventStackBuffDealsItsDamagePerStackAndCountsTwoActions) {
    const auto buff = Give(enemy, kStackDamage, 3);
    // Still 0 after adding, which shows that the event row was not applied at start-up.
    EXPECT_EQ(Live(enemy, AttrConstan::Strength), 0);
    RoundStart(enemy);
    // The damage value 2 counts once per stack: 2 × 3 = 6.
    EXPECT_EQ(Live(enemy, AttrConstan::HP), small_battle::UnitHp - 6);
    EXPECT_EQ(buff->triggerCount, 2);
}

// Agility is set first because the buff applies its value as soon as it is added. Going from 2 to
// 5 must add 3; adding the whole new value would give 7.
TEST_F(BuffKindsTest, ASlideBuffAppliesOnlyTheDifferenceWhenItsConditionChanges) {
    enemy->ReplaceStatAttr(AttrConstan::Agility, 2);
    Give(enemy, kSlide);
    EXPECT_EQ(Live(enemy, AttrConstan::Strength), 2);
    // The last pair repeats the one before it, so an event without a change must leave the
    // Strength alone. The printed Agility tells which step failed.
    for (const auto& [agility, strength] : std::vector<std::pair<float, float>>{{5, 5}, {1, 1}, {1, 1}}) {
        enemy->ReplaceStatAttr(AttrConstan::Agility, agility);
        RoundStart(enemy);
        EXPECT_EQ(Live(enemy, AttrConstan::Strength), strength) << agility;
    }
    enemy->DelBuffById(kSlide);
    EXPECT_EQ(Live(enemy, AttrConstan::Strength), 0);
}

TEST_F(BuffKindsTest, ASwitchBuffWithBothConditionsHoldingAlternatesAndIsAlwaysTemporary) {
    enemy->ReplaceStatAttr(AttrConstan::Agility, 1);
    // The capture has to be in place before Give(), since the message about the Forever setting is
    // logged while the buff is added.
    engine::LogCapture log;
    Give(enemy, kSwitch);
    EXPECT_TRUE(log.Contains("SwitchBuff [43] 的只允许有临时保存"));
    EXPECT_EQ(Live(enemy, AttrConstan::Strength), 5);
    for (const float strength : {0.0f, 5.0f, 0.0f}) {
        RoundStart(enemy);
        EXPECT_EQ(Live(enemy, AttrConstan::Strength), strength);
    }
    // Being switched off is not an end: after three events the buff is still on the unit, although
    // its row has TriggerTimes 1.
    ASSERT_EQ(enemy->buffs.size(), 1u);
}

TEST_F(BuffKindsTest, AnExchangeSwapsHpAndSpAndSwapsBackAtTheEnd) {
    enemy->ReplaceStatAttr(AttrConstan::HP, 30);
    enemy->ReplaceStatAttr(AttrConstan::SP, 10);
    Give(enemy, kExchange);
    EXPECT_EQ(Live(enemy, AttrConstan::HP), 10);
    EXPECT_EQ(Live(enemy, AttrConstan::SP), 30);
    // Changing HP between the two swaps tells a second swap from a restore. Swapping the current
    // 12 and 30 leaves SP at 12, while restoring saved values would give 10.
    enemy->ReplaceStatAttr(AttrConstan::HP, 12);
    enemy->DelBuffById(kExchange);
    EXPECT_EQ(Live(enemy, AttrConstan::HP), 30);
    EXPECT_EQ(Live(enemy, AttrConstan::SP), 12);
}

// The maxima meet at their mean and so do HP and SP; at the end only the maxima come back, and what then lies
// above a maximum moves across to the other value.
TEST_F(BuffKindsTest, ABalanceEvensHpAndSpAndItsEndRestoresTheMaximaAndMovesTheExcess) {
    enemy->ReplaceStatAttr(AttrConstan::MaxHP, 100);
    enemy->ReplaceStatAttr(kMaxSP, 20);
    enemy->ReplaceStatAttr(AttrConstan::HP, 80);
    enemy->ReplaceStatAttr(AttrConstan::SP, 10);
    Give(enemy, kBalance);
    EXPECT_EQ(Live(enemy, AttrConstan::MaxHP), 60);
    EXPECT_EQ(Live(enemy, kMaxSP), 60);
    // HP and SP share their sum: (80 + 10) / 2 = 45, just as the maxima share (100 + 20) / 2 = 60.
    EXPECT_EQ(Live(enemy, AttrConstan::HP), 45);
    EXPECT_EQ(Live(enemy, AttrConstan::SP), 45);
    enemy->DelBuffById(kBalance);
    EXPECT_EQ(Live(enemy, AttrConstan::MaxHP), 100);
    EXPECT_EQ(Live(enemy, kMaxSP), 20);
    // SP 45 is 25 above its restored maximum of 20, so it is cut to 20 and HP becomes 45 + 25 =
    // 70. The 80 and 10 from before the buff do not come back.
    EXPECT_EQ(Live(enemy, AttrConstan::SP), 20);
    EXPECT_EQ(Live(enemy, AttrConstan::HP), 70);
}

TEST_F(BuffKindsTest, AConversionMovesAShareOfOutgoingDamageToAnotherType) {
    Give(hero, kToFire);
    const OutputResult result = hero->AttackDmgTransTo(AttrConstan::DmgPhysical, 40);
    ASSERT_TRUE(result.success);
    EXPECT_EQ(result.outputNames, (std::vector<int>{AttrConstan::DmgPhysical, 947}));
    EXPECT_EQ(result.outputValues, (std::vector<float>{30, 10}));
    // The row converts outgoing damage only, so the same request for damage taken finds nothing.
    EXPECT_FALSE(hero->BeDmgTransTo(AttrConstan::DmgPhysical, 40).success);
}

TEST_F(BuffKindsTest, ARunningCostTheOwnerCannotPayRefusesTheRequest) {
    hero->ReplaceStatAttr(AttrConstan::SP, 3);
    Give(hero, kCostly);
    engine::LogCapture log;
    EXPECT_FALSE(hero->AttackDmgTransTo(AttrConstan::DmgPhysical, 40).success);
    EXPECT_TRUE(log.Contains("Buff need consum [5] [103],but unit only has [3] attr"));
    // A refused request takes no part payment: the 3 SP stay, and the cost of 5 appears only in
    // the log.
    EXPECT_EQ(Live(hero, AttrConstan::SP), 3);
}

TEST_F(BuffKindsTest, ACardBuffLendsItsStackedValueFromTheRoundAfterItsDelay) {
    // The round is set before the buff is given because the delay counts from there: round 2 plus
    // a delay of 1 makes round 3 the first one that answers.
    scene.turnLoop.round = 2;
    const auto buff = Give(hero, kCard);
    float value = 0;
    EXPECT_FALSE(hero->GetCardBuffAttrValue(nullptr, kCardDamage, value, false, AttackData{}));
    scene.turnLoop.round = 3;
    EXPECT_TRUE(hero->GetCardBuffAttrValue(nullptr, kCardDamage, value, false, AttackData{}));
    EXPECT_EQ(value, 3);
    // Two more stacks make three, and 3 × 3 = 9. The request overwrites the output, because adding
    // to the 3 from the last read would give 12.
    buff->ExtendOrStack(2, 0);
    EXPECT_TRUE(hero->GetCardBuffAttrValue(nullptr, kCardDamage, value, false, AttackData{}));
    EXPECT_EQ(value, 9);
}

TEST_F(BuffKindsTest, ACardBuffWithOneUseEndsAfterOneTriggeredRead) {
    Give(hero, kCardOnce);
    float value = 0;
    // With false the read leaves the single use intact; the same request with true spends it and
    // ends the buff.
    EXPECT_TRUE(hero->GetCardBuffAttrValue(nullptr, kCardDamage, value, false, AttackData{}));
    EXPECT_TRUE(hero->GetCardBuffAttrValue(nullptr, kCardDamage, value, true, AttackData{}));
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(hero->buffs.empty());
}

TEST_F(BuffKindsTest, AnItemEventBuffStoresItsValuesPerItem) {
    Give(hero, kItemEvent);
    AttackData played;
    played.itemUuid = "U";
    for (int play = 0; play < 2; ++play) {
        UnitGeneralCalculation::TriggrEventBuff(hero, AttrConstan::Event_PlayCard, played);
    }
    // This event carries a default record without the item "U" and must not count for it. The
    // total stays at two plays of 2, which is 4 and not 6.
    UnitGeneralCalculation::TriggrEventBuff(hero, AttrConstan::Event_PlayCard, AttackData{});
    float value = 0;
    EXPECT_TRUE(hero->GetItemEventBuffAttrValue(kCardDamage, value, played));
    EXPECT_EQ(value, 4);
    AttackData other;
    other.itemUuid = "V";
    EXPECT_FALSE(hero->GetItemEventBuffAttrValue(kCardDamage, value, other));
}

TEST_F(RealTimeBuffTest, AContinuedBuffsEventSetsItsDurationFromTheRowNotFromTheLastChange) {
    // The cast gives access to CT and ContinuedTime, and the assertion stops the test if the row
    // produced another kind of buff.
    const auto buff = std::dynamic_pointer_cast<ContinuedBuff>(Give(enemy, kContinued));
    ASSERT_TRUE(buff);
    for (int event = 0; event < 2; ++event) {
        RoundStart(enemy);
        // Both events must give 10 + 5 = 15; building on the last result would give 20 the second
        // time.
        EXPECT_EQ(buff->GetDuration(), 15);
    }
    buff->CT = ContinuedType::Subtraction;
    // 10 − 12 would be negative, and the duration reads 0 instead. One short update is then enough
    // for the buff to be over.
    buff->ContinuedTime = 12;
    RoundStart(enemy);
    EXPECT_EQ(buff->GetDuration(), 0);
    buff->Update(0.016f);
    EXPECT_TRUE(buff->IsOverByGameTime());
}
