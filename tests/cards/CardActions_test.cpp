// Card actions: drawing, discarding, exhausting and making cards, the hand limit, feature and value changes,
// and moves between piles that the tables rarely pair.
#include <gtest/gtest.h>

#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/CardAction.h"
#include "cards/CardAddAttr.h"
#include "cards/CardScene.h"
#include "engine/core/log.h"

using namespace card_scene;

namespace {

constexpr EventPosition kDraw = EventPosition::DrawPile;
constexpr EventPosition kHand = EventPosition::YourHand;
constexpr EventPosition kDiscard = EventPosition::DiscardPile;
constexpr EventPosition kAshes = EventPosition::AshesPile;
constexpr int kLayerValue = 9500;

// Builds the smallest action the tests need; each test fills in Count, CardId, CT and the rest
// afterwards. CardCs of -1 leaves the cost filter out of play. The Id reappears in the log lines
// expected by WrongSourcesLogAndChooseNothing, so changing it here breaks those strings.
CardAction Action(CardActionType type, EventPosition from, EventPosition to) {
    CardAction action;
    action.Id = 910001;
    action.CAT = type;
    action.From = from;
    action.To = to;
    action.CardCs = -1;
    return action;
}

class CardActionsTest : public ::testing::Test {
protected:
    CardActionsTest() {
        hero = scene.RestingHero();
        // Ten is more than these tests put in the hand, so the limit stays out of their way; the
        // hand-limit test replaces it for each case.
        hero->ReplaceStatAttr(A::HandCardMax, 10);
    }

    // Sums the five battle piles, staging included, so a test can tell that a move neither lost
    // nor doubled a card. The run deck and the power card grave are not counted.
    int CardsHeld() const {
        int count = 0;
        for (const auto position : {kDraw, kHand, kDiscard, kAshes, EventPosition::StagingPile}) {
            count += static_cast<int>(scene.Pile(position).size());
        }
        return count;
    }

    CardScene scene;
    std::shared_ptr<PlayerUnit> hero;
};

}  // namespace

// Three cards in all: the draw pile holds one and two are asked for. The discard pile goes into
// the draw pile first, making three; two are drawn and one is left.
TEST_F(CardActionsTest, DrawingMoreThanTheDrawPileHoldsRefillsItFirst) {
    scene.Put(kDraw, {kStrike});
    scene.Put(kDiscard, {kGuard, kStep});
    Action(CardActionType::DrawCard, kDraw, kHand).Execute(kHero, 2, true);
    EXPECT_EQ(scene.Pile(kHand).size(), 2u);
    EXPECT_EQ(scene.Pile(kDraw).size(), 1u);
    EXPECT_TRUE(scene.Pile(kDiscard).empty());
    // A card records its own pile in EP, and that record has to change together with the pile that
    // holds it.
    for (const auto& card : scene.Pile(kHand))
        EXPECT_EQ(card->EP, kHand);
}

TEST_F(CardActionsTest, TheHandLimitSendsTheRestToTheDiscardPile) {
    struct Case {
        const char* scene;
        int handCardMax;
        bool direct;
        EventPosition to;
        std::size_t inHand;
        std::size_t discarded;
        std::size_t parked;
    };
    // Each case starts with one card in hand and draws three. With a limit of 2 there is room for
    // one, so two are discarded. Drawn indirectly, that one card waits in the staging pile but
    // still uses up the room, which is why the hand stays at 1 and the discard pile still gets 2.
    // LogicYourHand skips the limit, so the hand grows to 1 + 3 = 4.
    const std::vector<Case> cases = {
        {"room for one", 2, true, kHand, 2, 2, 0},
        {"room for one, parked for the action's end", 2, false, kHand, 1, 2, 1},
        {"a full hand discards every card, parked or not", 1, false, kHand, 1, 3, 0},
        {"into the hand without its limit", 1, false, EventPosition::LogicYourHand, 4, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // The fixture lives through the whole loop, so the piles are emptied here; otherwise cards
        // from the previous case would count in this one.
        CardScene::GiveEmptyPiles(kHero);
        hero->ReplaceStatAttr(A::HandCardMax, static_cast<float>(c.handCardMax));
        scene.Put(kHand, {kSurge});
        scene.Put(kDraw, {kStrike, kGuard, kStep});
        Action(CardActionType::DrawCard, kDraw, c.to).Execute(kHero, 3, c.direct);
        EXPECT_EQ(scene.Pile(kHand).size(), c.inHand);
        EXPECT_EQ(scene.Pile(kDiscard).size(), c.discarded);
        EXPECT_EQ(scene.Pile(EventPosition::StagingPile).size(), c.parked);
        EXPECT_EQ(CardsHeld(), 4);
    }
}

TEST_F(CardActionsTest, ExhaustingFromEverywhereTakesTheFullCountFromEachFurtherPile) {
    scene.Put(kHand, {kStrike, kGuard});
    scene.Put(kDraw, {kStrike, kStrike, kStrike});
    auto action = Action(CardActionType::ExhaustCard, EventPosition::All, kAshes);
    // Limits the choice to attacks, so the guard in the hand is passed over and the hand can
    // supply only one of the two cards asked for.
    action.CT = static_cast<int>(CardType::Attack);
    // The count is not reduced by what an earlier pile gave: the hand yields one strike and the
    // draw pile is again asked for two, so three cards are exhausted for a count of 2. Sharing the
    // count between piles would give two.
    action.Execute(kHero, 2, true);
    EXPECT_EQ(CardScene::Ids(scene.Pile(kAshes)), (std::vector<int>{kStrike, kStrike, kStrike}))
        << "one from the hand, then two more from the draw pile";
    EXPECT_EQ(CardScene::Ids(scene.Pile(kHand)), std::vector<int>{kGuard});
    EXPECT_EQ(CardsHeld(), 5) << "no chosen card is lost";
}

TEST_F(CardActionsTest, ExhaustingCopiesMoveOnInsteadOfTheChosenCards) {
    // Keeps hold of the chosen cards, so they can still be compared and inspected after the action
    // has taken them out of the piles.
    const auto originals = scene.Put(kDraw, {kStrike, kGuard});
    auto action = Action(CardActionType::DrawCard, kDraw, kHand);
    action.AddFeature = 1;
    action.Execute(kHero, 2, true);
    const auto& hand = scene.Pile(kHand);
    ASSERT_EQ(hand.size(), 2u);
    for (const auto& card : hand) {
        EXPECT_TRUE(card->IsHaveCardFeature(CardFeature::Exhaust));
        EXPECT_NE(card, originals[0]);
        EXPECT_NE(card, originals[1]);
        // A copy needs a uuid of its own, because events name a card by itemUuid and a shared one
        // would not tell the two apart.
        EXPECT_NE(card->itemUuid, originals[0]->itemUuid);
        EXPECT_NE(card->itemUuid, originals[1]->itemUuid);
    }
    EXPECT_FALSE(originals[0]->IsHaveCardFeature(CardFeature::Exhaust));
    // Two cards in all piles together means the copies replaced the originals; had the originals
    // stayed in the draw pile as well, the sum would be 4.
    EXPECT_EQ(CardsHeld(), 2);
}

TEST_F(CardActionsTest, SetCardChangesCardsWhereTheyLie) {
    scene.Put(kDiscard, {kStrike, kStrike, kStrike});
    auto action = Action(CardActionType::SetCard, kDiscard, EventPosition::None);
    // Count and the number given to Execute play different parts here. Count says how many cards
    // change, so two of the three strikes do. Execute's 3 multiplies the value, so each changed
    // card gets 2 * 3 = 6.
    action.Count = 2;
    action.UpdateAttrName = kLayerValue;
    action.UpdateAttrValue = 2;
    action.SaveType = AttrSaveType::SaveForRound;
    action.Execute(kHero, 3, true);
    int changed = 0;
    for (const auto& card : scene.Pile(kDiscard)) {
        if (CardScene::Value(card, kLayerValue) == 6) ++changed;
    }
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(scene.Pile(kDiscard).size(), 3u);
}

TEST_F(CardActionsTest, ValuesForTheRunGoToTheRunDeckCard) {
    const auto deckCard = scene.Copy(kStrike);
    CardManager::GetDeck(kHero)->push_back(deckCard);
    // The copy is made from the deck card, and that link lets a change saved for the run reach the
    // deck. A card created directly in a battle pile has no such deck card.
    const auto copy = CardManager::NewCard2(kHero, deckCard);
    scene.Pile(kHand).push_back(copy);
    auto action = Action(CardActionType::SetCard, kHand, EventPosition::None);
    action.Count = 1;
    action.UpdateAttrName = kLayerValue;
    action.UpdateAttrValue = 1;
    action.SaveType = AttrSaveType::SaveForGame;
    action.Execute(kHero, 1, true);
    EXPECT_EQ(deckCard->cardAttrForGameDict.at(kLayerValue), 1);
    EXPECT_EQ(CardScene::Value(copy, kLayerValue), 1) << "and this battle's copy has it now";
}

TEST_F(CardActionsTest, ACurseFromTheLibraryRaisesItsEventBeforeItMoves) {
    std::vector<std::size_t> discardWhenRaised;
    // The buff notes the size of the discard pile each time the curse event is raised, which shows
    // whether the event comes before or after the move.
    auto buff = small_battle::SmallBattle::Made<small_battle::ReactingBuff>(
        9100, A::Event_AddCurseCard, [&](small_battle::ReactingBuff&, const AttackData& record) {
            EXPECT_EQ(record.attackerId, kHero);
            discardWhenRaised.push_back(scene.Pile(kDiscard).size());
        });
    hero->AddBuff(kHero, buff, 1, 0, "", 0);
    auto action = Action(CardActionType::DrawCard, EventPosition::CurseLib, kDiscard);
    action.CardId = kCurse;
    action.Execute(kHero, 2, true);
    // Two entries of 0 mean that both events are raised before either curse lands. If each curse
    // moved right after its own event, the second entry would be 1.
    EXPECT_EQ(discardWhenRaised, (std::vector<std::size_t>{0, 0}));
    EXPECT_EQ(CardScene::Ids(scene.Pile(kDiscard)), (std::vector<int>{kCurse, kCurse}));
}

TEST_F(CardActionsTest, PairsWithoutARuleStillReachAPile) {
    // The same card is followed through all the moves. The comparisons with CardList{card} are by
    // pointer, so a copy with the same id would not pass.
    const auto card = scene.Put(kHand, {kStrike})[0];
    Action(CardActionType::DiscardCard, kHand, kDraw).Execute(kHero, 1, true);
    EXPECT_EQ(scene.Pile(kDraw), CardList{card}) << "hand to the draw pile";

    Action(CardActionType::DrawCard, kDraw, EventPosition::None).Execute(kHero, 1, true);
    EXPECT_EQ(scene.Pile(kDraw), CardList{card}) << "no destination: back where it came from";

    // Moves the card to the discard pile by hand, to set up the next pair without running an
    // action.
    scene.Pile(kDraw).clear();
    scene.Pile(kDiscard).push_back(card);
    Action(CardActionType::DrawCard, kDiscard, kAshes).Execute(kHero, 1, false);
    EXPECT_EQ(scene.Pile(EventPosition::StagingPile), CardList{card}) << "parked, not lost";
    // Empties the staging pile at the moment the game would end the action; the card goes on to
    // the ashes, the destination given when it was parked.
    CardManager::CardFromStagingAreaToPile(kHero);
    EXPECT_EQ(scene.Pile(kAshes), CardList{card});
}

TEST_F(CardActionsTest, WrongSourcesLogAndChooseNothing) {
    // Must exist before the actions run, since the expectations below read the lines logged from
    // here on.
    engine::LogCapture log;
    scene.Put(kDraw, {kStrike});
    Action(CardActionType::DrawCard, EventPosition::Deck, kHand).Execute(kHero, 1, true);
    Action(CardActionType::DiscardCard, kDraw, kDiscard).Execute(kHero, 1, true);
    Action(CardActionType::ExhaustCard, kAshes, kAshes).Execute(kHero, 1, true);
    // The source is valid this time, but no card has the id 4444, so the message is about the card
    // and not about From.
    auto missing = Action(CardActionType::DrawCard, EventPosition::OccupationLib, kHand);
    missing.CardId = 4444;
    missing.Execute(kHero, 1, true);
    EXPECT_TRUE(log.Contains("CardAction From Error By Id[910001] And CAT[DrawCard] "));
    EXPECT_TRUE(log.Contains("DiscardCard From Error By Id[910001] And CAT[DiscardCard] "));
    EXPECT_TRUE(log.Contains("ExhaustCard From Error By Id[910001] And CAT[ExhaustCard] "));
    EXPECT_TRUE(log.Contains("CardAction Card Is Error By Id[910001] And CAT[DrawCard] "));
    // The discard action named the draw pile as its source, yet the strike is still there: a
    // refused source moves nothing.
    EXPECT_EQ(CardScene::Ids(scene.Pile(kDraw)), std::vector<int>{kStrike});
}

// The cost filter reads the library's templates, which belong to no unit.
TEST_F(CardActionsTest, ClassLibraryCardsAreNewCopiesForTheUnit) {
    auto action = Action(CardActionType::DrawCard, EventPosition::OccupationLib, kDiscard);
    action.CT = static_cast<int>(CardType::Move);
    // Unlike the -1 set by the helper, 0 switches the cost filter on, so the cost of the library
    // cards is really read.
    action.CardCs = 0;
    action.Execute(kHero, 3, true);
    // Three cards are asked for and one arrives, so the count is an upper limit when the library
    // is searched by filter. A draw by CardId, as in the curse test, makes as many copies as
    // asked.
    ASSERT_EQ(CardScene::Ids(scene.Pile(kDiscard)), std::vector<int>{kStep});
    const auto& made = scene.Pile(kDiscard)[0];
    EXPECT_NE(made, scene.data.GetCardById(kStep, false));
    EXPECT_EQ(made->unitObjId, kHero);
    // This is a static member shared by all actions, so a value left in it would carry over into
    // the next one.
    EXPECT_EQ(CardAction::addFeature, 0);
}

// Count may be a plain number or an attribute id that is looked up when the action runs. The
// card-count id finds two strikes and ignores the guard, a strength of 4.5 gives 4 cards, and a
// plain 3 stays 3.
TEST_F(CardActionsTest, LiveCounts) {
    scene.Put(kHand, {kStrike, kStrike, kGuard});
    auto action = Action(CardActionType::SetCard, kHand, kHand);
    action.Count = A::GetCardCountInHand(kStrike);
    EXPECT_EQ(action.GetTempCount(kHero), 2);
    action.Count = A::Strength;
    hero->ReplaceStatAttr(A::Strength, 4.5f);
    EXPECT_EQ(action.GetTempCount(kHero), 4);
    action.Count = 3;
    EXPECT_EQ(action.GetTempCount(kHero), 3);
}

// ---- Card additions

namespace {

// The three lists belong together by index, but values and save types may be shorter than the ids,
// as the first addition below shows.
CardAddAttr Addition(std::vector<int> attrIds, std::vector<float> values, std::vector<int> saveTypes) {
    CardAddAttr addition;
    addition.Id = 930001;
    addition.AttrIds = std::move(attrIds);
    addition.Values = std::move(values);
    addition.SaveTypes = std::move(saveTypes);
    addition.CardCs = -1;
    return addition;
}

}  // namespace

TEST_F(CardActionsTest, AdditionsChangeTheCardTheEventNames) {
    const auto card = scene.Put(kDiscard, {kStrike})[0];
    // The event data carries the card's itemUuid, and through it the addition finds the card to
    // change.
    AttackData moved = card->CreateAttackData();
    moved.from = kHand;
    moved.to = kDiscard;

    // The value is multiplied by the layers: 1.5 * 2 = 3. Save type 1 puts it in the battle
    // dictionary.
    Addition({kLayerValue, 9501, 9502}, {1.5f}, {1}).Execute(moved, 2);
    EXPECT_EQ(card->cardAttrForBattleDict.at(kLayerValue), 3);
    EXPECT_EQ(card->cardAttrForBattleDict.at(9502), 3) << "one value and one layer serve every id";

    // Four calls that must leave 9503 out of both dictionaries, each for one reason: save type 0,
    // save type 3, zero layers, and an event without an itemUuid.
    Addition({9503}, {1}, {0}).Execute(moved, 1);
    Addition({9503}, {1}, {3}).Execute(moved, 1);
    Addition({9503}, {1}, {2}).Execute(moved, 0);
    AttackData nameless = moved;
    nameless.itemUuid.clear();
    Addition({9503}, {1}, {2}).Execute(nameless, 1);
    EXPECT_FALSE(card->cardAttrForBattleDict.contains(9503));
    EXPECT_FALSE(card->cardAttrForRoundDict.contains(9503));

    auto toTheDiscardPile = Addition({9504}, {1}, {2});
    toTheDiscardPile.Check = true;
    // None as From accepts any source: the event comes from the hand and still passes. To must
    // match, so the exhausted event is turned away and the value stays at 1.
    toTheDiscardPile.From = EventPosition::None;
    toTheDiscardPile.To = kDiscard;
    toTheDiscardPile.Execute(moved, 1);
    AttackData exhausted = moved;
    exhausted.to = kAshes;
    toTheDiscardPile.Execute(exhausted, 1);
    EXPECT_EQ(card->cardAttrForRoundDict.at(9504), 1);

    // The strike is an attack, so the Skill filter stops this one. The unchecked copy below has
    // the wrong type and the wrong destination and still adds 1, which brings the value to 2.
    auto skillsOnly = toTheDiscardPile;
    skillsOnly.CT = CardType::Skill;
    skillsOnly.Execute(moved, 1);
    auto unchecked = skillsOnly;
    unchecked.Check = false;
    unchecked.Execute(exhausted, 1);
    EXPECT_EQ(card->cardAttrForRoundDict.at(9504), 2) << "without Check the filters do not apply";
}

TEST_F(CardActionsTest, AModeStartsForTheShownHandOnceTheCardsHaveLanded) {
    // The mode concerns the hand on screen, so the scene needs a selection manager that has this
    // hero selected.
    auto& input = scene.world.CreateObject("input").AddComponent<SelectUnitManager>();
    input.selectInstanceID = kHero;
    scene.turnLoop.et = EventTime::YourRoundStart;
    scene.Put(kHand, {kStrike, kGuard});
    // Draw and discard piles are both empty, so the draw itself brings no card. The hand stays at
    // two unless a mode takes cards from it.
    auto action = Action(CardActionType::DrawCard, kDraw, kHand);
    action.SelectCount = 100;
    action.Execute(kHero, 1, true);
    scene.world.Tick(0.1f);
    EXPECT_EQ(scene.Pile(kHand).size(), 2u) << "a SelectCount of 100 starts nothing";

    action.SelectCount = 203;
    action.Execute(kHero, 1, true);
    EXPECT_EQ(scene.Pile(kHand).size(), 2u) << "not inside the call";
    // The mode starts from the world's tick, after Execute has returned, so code that calls
    // Execute still sees the full hand.
    scene.world.Tick(0.1f);
    EXPECT_TRUE(scene.Pile(kHand).empty()) << "the exhaust mode for three cards takes the whole hand of two";
    EXPECT_EQ(scene.Pile(EventPosition::StagingPile).size(), 2u);
    // While parked, EP already holds the pile the card is bound for, not the staging pile it lies
    // in.
    for (const auto& card : scene.Pile(EventPosition::StagingPile))
        EXPECT_EQ(card->EP, kAshes);
}
