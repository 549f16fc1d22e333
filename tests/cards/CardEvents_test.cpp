// Card events and their conditions: the hand-out to the five piles, re-entry, the reaction's layers and
// unit changes, and what one condition reads.
#include <gtest/gtest.h>

#include "cards/CardEvent.h"
#include "cards/CardScene.h"
#include "engine/core/log.h"

using namespace card_scene;

namespace {

// Base for six ids: rows use it plus 1 to 6, and ActionsRun turns the logged ids back into those
// small numbers.
constexpr int kQuietAction = 910100;     // a SetCard that finds nothing: it only logs that it ran
constexpr int kDiscardHand = 910200;     // discards up to nine hand cards at once
constexpr int kCurseToDiscard = 910300;  // a curse from the curse library, straight to the discard pile
constexpr int kLayerValue = 9500;        // a card attribute no rule reads
// The event the tests raise; the reactions that move cards hear only it, so the moves' own events stay quiet.
constexpr int kCall = 12345;

// A reaction that runs a card action when the tests raise their event.
DataCardEvent ActionOnCall(int id, int actionId, float count = 1) {
    DataCardEvent row;
    row.Id = id;
    row.EvnetId = kCall;
    // With ChangeUnitAttr the ids in this list may be card actions as well as unit attributes; for
    // an action, the value at the same index is the count it runs with.
    row.AttrIds = {actionId};
    row.AttrValues = {count};
    row.TempSave = AttrSaveType::ChangeUnitAttr;
    return row;
}

DataCardAction QuietAction(int id) {
    DataCardAction row;
    row.Id = id;
    row.CAT = CardActionType::SetCard;
    row.From = EventPosition::YourHand;
    // The action stays quiet only as long as no card in the hand matches this id.
    row.CardId = 1;
    return row;
}

// Adds the reactions and conditions of these tests to the common card tables. Ids 1 to 6 run quiet
// actions, 20 discards the hand, and 30 to 35 change values or the unit. Tests attach them to
// cards through WithEvent.
GoableData EventTables() {
    auto tables = CardTables();
    for (int n = 1; n <= 6; ++n) {
        tables.cardEventList.push_back(ActionOnCall(n, kQuietAction + n));
        tables.cardActionList.push_back(QuietAction(kQuietAction + n));
    }
    tables.cardEventList.push_back(ActionOnCall(20, kDiscardHand, 9));
    DataCardAction discard;
    discard.Id = kDiscardHand;
    discard.CAT = CardActionType::DiscardCard;
    discard.From = EventPosition::YourHand;
    discard.To = EventPosition::DiscardPile;
    discard.CardCs = -1;
    tables.cardActionList.push_back(discard);
    DataCardAction curse;
    curse.Id = kCurseToDiscard;
    curse.CAT = CardActionType::DrawCard;
    curse.CardId = kCurse;
    curse.From = EventPosition::CurseLib;
    curse.To = EventPosition::DiscardPile;
    tables.cardActionList.push_back(curse);

    // Conditions: the unit's strength (at least 0), the card's own id being the strike's.
    tables.cardEventConditionList.push_back(
        {1, CECGetAttrType::Unit, A::Strength, 0, ConditionFormula::None, ConditionCheckType::Ge, 0});
    tables.cardEventConditionList.push_back({2, CECGetAttrType::Card, A::Card_Id, 0, ConditionFormula::None,
                                             ConditionCheckType::Eq, static_cast<float>(kStrike)});
    DataCardEvent scaled;
    scaled.Id = 30;
    scaled.EvnetId = A::Event_DrawCard;
    scaled.AttrIds = {kLayerValue};
    scaled.AttrValues = {2};
    scaled.ConditionIds = {1, 2};
    scaled.TempSave = AttrSaveType::SaveForBattle;
    scaled.DoCr = 1;
    tables.cardEventList.push_back(scaled);
    // The rows from here on are copies of earlier ones, so a field set on a row before it is
    // copied is inherited. This one keeps the event, value and save type of row 30 and drops the
    // conditions.
    auto unconditioned = scaled;
    unconditioned.Id = 31;
    unconditioned.ConditionIds = {};
    tables.cardEventList.push_back(unconditioned);
    auto forTheRun = unconditioned;
    forTheRun.Id = 32;
    forTheRun.TempSave = AttrSaveType::SaveForGame;
    tables.cardEventList.push_back(forTheRun);
    DataCardEvent unitFirstInList;
    unitFirstInList.Id = 33;
    unitFirstInList.EvnetId = kCall;
    // The unit attribute stands before the card action on purpose:
    // CardActionsRunBeforeTheUnitChanges shows that the order of the list does not decide which
    // runs first.
    unitFirstInList.AttrIds = {A::HP, kCurseToDiscard};
    unitFirstInList.AttrValues = {-10, 1};
    unitFirstInList.TempSave = AttrSaveType::ChangeUnitAttr;
    tables.cardEventList.push_back(unitFirstInList);
    auto missing = scaled;
    missing.Id = 34;
    // Condition 1 exists and 77 has no record, so the reaction can fail only because of the
    // missing one.
    missing.ConditionIds = {1, 77};
    tables.cardEventList.push_back(missing);
    auto anyEvent = unconditioned;
    anyEvent.Id = 35;
    anyEvent.EvnetId = 0;
    anyEvent.TempSave = AttrSaveType::SaveForRound;
    tables.cardEventList.push_back(anyEvent);
    return tables;
}

class CardEventsTest : public ::testing::Test {
protected:
    CardEventsTest() : scene(EventTables()) { hero = scene.RestingHero(); }

    // The quiet actions the reactions ran, in order.
    std::vector<int> ActionsRun() const {
        // Lines are compared in full with the text an action logs when it runs, and the log keeps
        // its order, so the result shows which reactions ran, how often and in what sequence.
        // Calls within one test add up, as the log is not cleared between them.
        std::vector<int> ran;
        for (const auto& line : log.Lines()) {
            for (int n = 1; n <= 6; ++n) {
                if (line.text == engine::Format("CardAction Execute By Id[{0}]", kQuietAction + n)) ran.push_back(n);
            }
        }
        return ran;
    }

    // Puts a new card in the pile and then replaces its event id, so the reaction belongs to this
    // one card and the card's template plays no part. The default strike matters to the condition
    // on the card id.
    CardPtr WithEvent(EventPosition position, int cardEventId, int cardId = kStrike) {
        auto card = scene.Put(position, {cardId})[0];
        card->CardEventId = cardEventId;
        return card;
    }

    CardScene scene;
    std::shared_ptr<PlayerUnit> hero;
    // A member, so it already listens when a test body starts and catches all that the triggers
    // log.
    engine::LogCapture log;
};

}  // namespace

TEST_F(CardEventsTest, EveryPileButTheGraveHearsTheEventInPileOrder) {
    // The cards are put down in a different order from the one expected, so the result can come
    // only from the order of the piles: draw, hand, discard, ashes, staging. Number 6, in the
    // grave, stays silent.
    WithEvent(EventPosition::StagingPile, 5);
    WithEvent(EventPosition::AshesPile, 4);
    WithEvent(EventPosition::PowerCardGrave, 6);
    WithEvent(EventPosition::DiscardPile, 3);
    WithEvent(EventPosition::YourHand, 2);
    WithEvent(EventPosition::DrawPile, 1);
    CardManager::TriggerCards(kHero, kCall, AttackData{});
    EXPECT_EQ(ActionsRun(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(CardEventsTest, CardsMovedByAReactionHearTheEventOnce) {
    WithEvent(EventPosition::DrawPile, 1);
    // This card reacts first in the hand and discards the whole hand, itself included, before the
    // next card has had its turn. The discard pile is heard after the hand, so both cards could be
    // missed or heard twice.
    const auto discarder = WithEvent(EventPosition::YourHand, 20);
    const auto other = WithEvent(EventPosition::YourHand, 2);
    CardManager::TriggerCards(kHero, kCall, AttackData{});
    // The second hand card reacts exactly once although it had already moved: one 2 in the list,
    // neither none nor two.
    EXPECT_EQ(ActionsRun(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(scene.Pile(EventPosition::YourHand).empty());
    EXPECT_EQ(scene.Pile(EventPosition::DiscardPile).size(), 2u) << "each card once, in the discard pile";
}

TEST_F(CardEventsTest, ConditionsScaleByTheLastConditionsValue) {
    // Strength is 4 so that the two conditions give different values. Scaling by the first would
    // make 2 * 4 = 8; the expected value is 2 times the card id, from the second.
    hero->ReplaceStatAttr(A::Strength, 4);
    const auto scaled = WithEvent(EventPosition::YourHand, 30);
    const auto plain = WithEvent(EventPosition::YourHand, 31);
    const auto otherCard = WithEvent(EventPosition::YourHand, 30, kGuard);
    const auto anyEvent = WithEvent(EventPosition::AshesPile, 35);
    CardManager::TriggerCards(kHero, A::Event_DrawCard, AttackData{});
    // Only row 35 hears this second event, so its value grows from 2 to 4, while the rows bound to
    // Event_DrawCard keep what the first call gave them.
    CardManager::TriggerCards(kHero, A::Event_DiscardCard, AttackData{});
    EXPECT_EQ(CardScene::Value(anyEvent, kLayerValue), 4) << "event 0 listens to every event";
    EXPECT_EQ(CardScene::Value(scaled, kLayerValue), 2.0f * kStrike) << "the card-id condition's value";
    EXPECT_EQ(CardScene::Value(plain, kLayerValue), 2) << "no conditions: the value as it stands";
    // Starts as true, so the false expected below must have been written by the lookup.
    bool exists = true;
    CardScene::Value(otherCard, kLayerValue, &exists);
    EXPECT_FALSE(exists) << "its card-id condition fails";
}

TEST_F(CardEventsTest, AMissingConditionRecordStopsTheReaction) {
    // Zero still meets the first condition, at least 0, so the reaction is not stopped by a failed
    // check but by the record that cannot be found.
    hero->ReplaceStatAttr(A::Strength, 0);
    const auto card = WithEvent(EventPosition::YourHand, 34);
    CardManager::TriggerCards(kHero, A::Event_DrawCard, AttackData{});
    EXPECT_TRUE(card->cardAttrForBattleDict.empty());
    EXPECT_TRUE(log.Contains("CardEvent[34]'s ConditionIds [1,77] someone can not found"));
}

TEST_F(CardEventsTest, ValuesForTheRunReachTheRunDeckCardWhenThereIsOne) {
    const auto deckCard = scene.Copy(kStrike);
    CardManager::GetDeck(kHero)->push_back(deckCard);
    const auto copy = CardManager::NewCard2(kHero, deckCard);
    // Set on the copy alone; the deck card does not lie in a battle pile and takes no part in the
    // trigger itself.
    copy->CardEventId = 32;
    scene.Pile(EventPosition::YourHand).push_back(copy);
    const auto madeInBattle = WithEvent(EventPosition::YourHand, 32);
    CardManager::TriggerCards(kHero, A::Event_DrawCard, AttackData{});
    // The deck card keeps the 2 for the run, and the copy holds the same 2 in its battle
    // dictionary, so the change counts at once in this battle.
    EXPECT_EQ(deckCard->cardAttrForGameDict.at(kLayerValue), 2);
    EXPECT_EQ(copy->cardAttrForBattleDict.at(kLayerValue), 2);
    // This card was made without a deck card behind it, so nothing is stored for the run, not even
    // on the card itself; the value lasts as a battle value.
    EXPECT_TRUE(madeInBattle->cardAttrForGameDict.empty());
    EXPECT_EQ(madeInBattle->cardAttrForBattleDict.at(kLayerValue), 2);
}

TEST_F(CardEventsTest, CardActionsRunBeforeTheUnitChanges) {
    std::vector<float> hpWhenTheCurseCame;
    // The buff reads the hero's HP when the curse event is raised, which shows whether the loss of
    // 10 has already happened.
    auto buff = small_battle::SmallBattle::Made<small_battle::ReactingBuff>(
        9100, A::Event_AddCurseCard, [&](small_battle::ReactingBuff&, const AttackData&) {
            hpWhenTheCurseCame.push_back(small_battle::SmallBattle::Live(hero, A::HP));
        });
    hero->AddBuff(kHero, buff, 1, 0, "", 0);
    const float hp = small_battle::SmallBattle::Live(hero, A::HP);
    WithEvent(EventPosition::YourHand, 33);
    CardManager::TriggerCards(kHero, kCall, AttackData{});
    // The full HP at that moment shows that the curse came first, although HP is listed before it
    // in row 33.
    EXPECT_EQ(hpWhenTheCurseCame, std::vector<float>{hp});
    EXPECT_EQ(small_battle::SmallBattle::Live(hero, A::HP), hp - 10);
    EXPECT_EQ(CardScene::Ids(scene.Pile(EventPosition::DiscardPile)), std::vector<int>{kCurse});
}

TEST_F(CardEventsTest, ConditionsTable) {
    const auto card = scene.Copy(kStrike);
    hero->ReplaceStatAttr(A::Strength, 4);
    struct Case {
        const char* scene;
        DataCardEventCondition row;
        AttackData record;
        bool holds;
        float value;
    };
    // One record serves nearly all cases: fire damage appears twice, 2 and 3, to show summing; HP
    // has an applied change of -7; and the final damage is 0 to show that a zero still counts as
    // present.
    AttackData hit;
    hit.itemId = kGuard;
    hit.finalDmg = 0;
    hit.skillEffectAttrs = {A::DmgFire, A::DmgFire, A::DmgPhysical};
    hit.skillEffectValues = {2, 3, 4};
    hit.effectTargetAttrs = {A::HP};
    hit.effectTargetValues = {-7};
    AttackData kill = hit;
    kill.kill = true;
    const auto row = [](CECGetAttrType type, int attrId, ConditionFormula formula, float temp, ConditionCheckType check,
                        float checkValue) {
        return DataCardEventCondition{1, type, attrId, temp, formula, check, checkValue};
    };
    using T = CECGetAttrType;
    using F = ConditionFormula;
    using C = ConditionCheckType;
    // For attack data the comparison is not applied, only presence counts: a final damage of 0
    // passes Gt 50, and fire damage of (2 + 3) * 2 = 10 passes Eq 0. Unit and card values are
    // compared after the formula: strength 4 becomes (4 + 1) modulo 10 = 5, which passes Le 5. For
    // the item id, Gt means different and Eq means the same, and the value is 1 even when the
    // check fails.
    const std::vector<Case> cases = {
        {"an item id that differs passes Gt", row(T::Card, A::Card_Item_Id, F::None, 0, C::Gt, 1), hit, true, 1},
        {"the same item id fails Gt", row(T::Card, A::Card_Item_Id, F::None, 0, C::Gt, kGuard), hit, false, 1},
        {"the same item id passes Eq", row(T::Card, A::Card_Item_Id, F::None, 0, C::Eq, kGuard), hit, true, 1},
        {"Any never holds", row(T::Unit, A::HP, F::None, 0, C::Any, 0), hit, false, 0},
        {"final damage holds even at 0", row(T::AttackData, A::AD_FinalDmg, F::None, 0, C::Gt, 50), hit, true, 0},
        {"a kill flag", row(T::AttackData, A::AD_Is_Kill, F::None, 0, C::Eq, 0), kill, true, 1},
        {"no kill", row(T::AttackData, A::AD_Is_Kill, F::None, 0, C::Eq, 0), hit, false, 0},
        {"damage of a type is summed, then the formula", row(T::AttackData, A::DmgFire, F::Multiplication, 2, C::Eq, 0),
         hit, true, 10},
        {"a damage type the hit lacks", row(T::AttackData, A::DmgCold, F::None, 0, C::Eq, 0), hit, false, 0},
        {"an applied change", row(T::AttackData, A::HP, F::Subtraction, 1, C::Eq, 0), hit, true, -8},
        {"the card's cost, doubled, at least 2", row(T::Card, A::Card_CsValue, F::Multiplication, 2, C::Ge, 2), hit,
         true, 2},
        {"the card's cost modulo 1", row(T::Card, A::Card_CsValue, F::Modulo, 1, C::Eq, 0), hit, true, 0},
        {"a card value the card lacks", row(T::Card, kLayerValue, F::None, 0, C::Ge, 0), hit, false, 0},
        {"the unit's strength plus one", row(T::Unit, A::Strength, F::Add1AndModulo, 10, C::Le, 5), hit, true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        CardEventCondition condition;
        // Fills only the table part of the condition; the row type is its base.
        static_cast<DataCardEventCondition&>(condition) = c.row;
        // No case expects -1, so IsSuccess has to write the value each time, also when the
        // condition fails.
        float value = -1;
        EXPECT_EQ(condition.IsSuccess(kHero, card, c.record, value), c.holds);
        EXPECT_EQ(value, c.value);
    }
}

// Needs no scene, because GetValue works from Temp, Formula and the number passed in alone.
TEST(CardEventConditionFormula, FloatRulesIncludingDivisionByZero) {
    CardEventCondition condition;
    condition.Temp = 0;
    condition.Formula = ConditionFormula::Division;
    // 3 / 0 in floating point is infinity, not an error, so a caller may get an infinite value
    // back.
    EXPECT_TRUE(std::isinf(condition.GetValue(3)));
    condition.Formula = ConditionFormula::Modulo;
    condition.Temp = 3;
    // -7 modulo 3 is -1 here and not 2, as with std::fmod.
    EXPECT_EQ(condition.GetValue(-7), -1) << "the remainder keeps the sign of the value";
    condition.Formula = ConditionFormula::Add1AndModulo;
    // One is added before the remainder is taken: (5 + 1) modulo 3 = 0, so the result returns to 0
    // on every third step.
    EXPECT_EQ(condition.GetValue(5), 0);
    // A formula number outside the enumerators that are handled leaves the value as it is.
    condition.Formula = static_cast<ConditionFormula>(42);
    EXPECT_EQ(condition.GetValue(5), 5);
}
