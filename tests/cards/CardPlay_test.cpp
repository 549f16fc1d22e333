// Playing cards: the refusals, the cost, spring-back, where each kind of card goes, and the staging pile.
#include <gtest/gtest.h>

#include "cards/CardScene.h"
#include "engine/core/log.h"

using namespace card_scene;

namespace {

constexpr EventPosition kDraw = EventPosition::DrawPile;
constexpr EventPosition kHand = EventPosition::YourHand;
constexpr EventPosition kDiscard = EventPosition::DiscardPile;
constexpr EventPosition kAshes = EventPosition::AshesPile;
constexpr EventPosition kGrave = EventPosition::PowerCardGrave;
constexpr EventPosition kStaging = EventPosition::StagingPile;

// The tests put cards straight into the hand, play them through CardManager::PlayCard, and check
// the result, the hero's points, the events heard and the piles. A play often ends in the staging
// pile, so many tests call CardFromStagingAreaToPile before looking at the final pile.
class CardPlayTest : public ::testing::Test {
protected:
    CardPlayTest() {
        hero = scene.RestingHero();
        mono = PublicDataManager::FindController(kHero);
        scene.Listen(hero);
        // Events from setting up the scene are dropped, so a test finds only those caused by its
        // own steps.
        scene.heard.clear();
    }

    CardPtr InHand(int cardId, std::vector<CardFeature> features = {}) {
        auto card = scene.Put(kHand, {cardId})[0];
        for (const auto feature : features)
            card->AddCardFeature(feature);
        return card;
    }

    float Live(int attrId) const { return small_battle::SmallBattle::Live(hero, attrId); }

    CardScene scene;
    std::shared_ptr<PlayerUnit> hero;
    // Not owned here; the constructor looks it up by unit id once the hero exists.
    MyControllerMono* mono = nullptr;
};

}  // namespace

TEST_F(CardPlayTest, AnOrdinaryPlayPaysAndWaitsInTheStagingPile) {
    const auto strike = InHand(kStrike);
    EXPECT_EQ(CardManager::PlayCard(kHero, strike), PlayCardResult::Success(kDiscard));
    // 3 points minus the strike's cost of 1.
    EXPECT_EQ(Live(A::ActionPoint), 2);
    EXPECT_EQ(Live(A::TempActionPoint), 3) << "the points from just before the play";
    EXPECT_TRUE(scene.Pile(kHand).empty());
    EXPECT_EQ(scene.Pile(kStaging), CardList{strike});
    // EP already names the destination while the card still lies in the staging pile. Until the
    // card is settled, EP does not tell which pile holds it.
    EXPECT_EQ(strike->EP, kDiscard);
    EXPECT_EQ(strike->From, kHand);
    EXPECT_EQ(mono->GetLastBaseUsableItemInfo().uuid, strike->itemUuid);
    const auto heard = scene.HeardBy(kHero);
    EXPECT_NE(std::find(heard.begin(), heard.end(), A::Event_DiscardCard), heard.end())
        << "the discard event fires as the card is parked";
    EXPECT_EQ(CardManager::GetCardAtRuntime(kHero, strike->itemUuid), strike);

    CardManager::CardFromStagingAreaToPile(kHero);
    EXPECT_EQ(scene.Pile(kDiscard), CardList{strike});
    EXPECT_TRUE(scene.Pile(kStaging).empty());
}

// Each step brings about one cause of refusal, and state and occupation are put back before the
// next, so that an earlier cause can't hide a later one. The piles and points are then compared
// once for all of them.
TEST_F(CardPlayTest, RefusalsChangeNothing) {
    const auto strike = InHand(kStrike);
    mono->CurrentCharacterState = CharacterState::UseItem;
    EXPECT_EQ(CardManager::PlayCard(kHero, strike), PlayCardResult::Fail(PlayCardCode::NeedWait));
    mono->CurrentCharacterState = CharacterState::Idle;

    const auto elsewhere = scene.Put(kDiscard, {kStrike})[0];
    EXPECT_EQ(CardManager::PlayCard(kHero, elsewhere), PlayCardResult::Fail(PlayCardCode::CannotFind))
        << "a card that left the hand during its flight is not played again";
    EXPECT_EQ(CardManager::PlayCard(kOtherHero, strike), PlayCardResult::Fail(PlayCardCode::CannotFind));
    hero->ReplaceStatAttr(A::Occupation, 0);
    EXPECT_EQ(CardManager::PlayCard(kHero, strike), PlayCardResult::Fail(PlayCardCode::NoOccupation));
    hero->ReplaceStatAttr(A::Occupation, 1);
    // The controller is Idle, which is not in this list, so the use itself is refused after the
    // manager's own checks have passed.
    strike->AllowStates = {static_cast<int>(CharacterState::Run)};
    EXPECT_EQ(CardManager::PlayCard(kHero, strike), PlayCardResult::Fail(PlayCardCode::Unknow))
        << "the scene object refused the use";

    EXPECT_EQ(scene.Pile(kHand), CardList{strike});
    EXPECT_EQ(scene.Pile(kDiscard), CardList{elsewhere});
    EXPECT_TRUE(scene.Pile(kStaging).empty());
    EXPECT_EQ(Live(A::ActionPoint), 3);

    // Done last because the pile is gone for the rest of the test. AllowStates still forbids the
    // use, so the answer NoPile shows that the piles are checked before the scene object is asked.
    CardManager::Instance->unitAshesPileDic.erase(kHero);
    engine::LogCapture log;
    EXPECT_EQ(CardManager::PlayCard(kHero, strike), PlayCardResult::Fail(PlayCardCode::NoPile));
    EXPECT_TRUE(log.Contains("Cannot find ashesPile by occupation [1]"));
}

TEST_F(CardPlayTest, CostAllSpendsEveryPointAndAFreeCardNone) {
    const auto allIn = InHand(kAllIn);
    EXPECT_TRUE(CardManager::PlayCard(kHero, allIn).IsSuccess());
    EXPECT_EQ(Live(A::ActionPoint), 0);
    EXPECT_EQ(Live(A::TempActionPoint), 3);

    hero->ReplaceStatAttr(A::ActionPoint, 2);
    const auto free = InHand(kGuard);
    // Brings the guard's cost to 1 - 1 = 0. The play takes nothing from the 2 points and does not
    // record them either, so TempActionPoint keeps the 3 from the play before.
    free->AddAttrValueForRound(A::ActionPoint, -1);
    EXPECT_TRUE(CardManager::PlayCard(kHero, free).IsSuccess());
    EXPECT_EQ(Live(A::ActionPoint), 2);
    EXPECT_EQ(Live(A::TempActionPoint), 3) << "a free card leaves the last paid play's points";
}

// backTimes works as a switch: the first play takes it from 0 to 1 and keeps the card in hand, the
// second takes it back to 0 and lets the card go. PlayCard names the hand as the destination of
// the first play, so success does not mean that the card has left it.
TEST_F(CardPlayTest, SpringBackStaysInHandEveryOtherPlay) {
    const auto card = InHand(kStrike, {CardFeature::SpringBack});
    EXPECT_EQ(CardManager::PlayCard(kHero, card), PlayCardResult::Success(kHand));
    EXPECT_EQ(card->backTimes, 1);
    EXPECT_EQ(scene.Pile(kHand), CardList{card});
    const auto heard = scene.HeardBy(kHero);
    EXPECT_NE(std::find(heard.begin(), heard.end(), A::Event_TriggerSpringBack), heard.end());
    EXPECT_EQ(Live(A::ActionPoint), 2) << "the first play is paid too";

    EXPECT_EQ(CardManager::PlayCard(kHero, card), PlayCardResult::Success(kDiscard));
    EXPECT_EQ(card->backTimes, 0);
    EXPECT_TRUE(scene.Pile(kHand).empty());
}

TEST_F(CardPlayTest, WhereEachKindOfCardGoes) {
    struct Case {
        const char* scene;
        int cardId;
        std::vector<CardFeature> features;
        EventPosition goesTo;
        bool parked;
    };
    // The rows also fix precedence: a power card goes to the grave even with Exhaust, and
    // Immortality beats Exhaust although it was added second. Cards bound for the grave get there
    // at once, without waiting in the staging pile.
    const std::vector<Case> cases = {
        {"a power card, even one that exhausts", kSurge, {CardFeature::Exhaust}, kGrave, false},
        {"a destroyed card", kStrike, {CardFeature::Destroy}, kGrave, false},
        {"immortality before exhaust", kStrike, {CardFeature::Exhaust, CardFeature::Immortality}, kDiscard, true},
        {"exhaust", kStrike, {CardFeature::Exhaust}, kAshes, true},
        {"lifeless", kGuard, {CardFeature::Lifeless}, kAshes, true},
        {"anything else", kGuard, {}, kDiscard, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        CardScene::GiveEmptyPiles(kHero);
        // Refilled for each case, since the plays before it have spent points.
        hero->ReplaceStatAttr(A::ActionPoint, 3);
        const auto card = InHand(c.cardId, c.features);
        EXPECT_EQ(CardManager::PlayCard(kHero, card), PlayCardResult::Success(c.goesTo));
        EXPECT_EQ(scene.Pile(kStaging).size(), c.parked ? 1u : 0u);
        // Settles the parked cards; for the two grave cases the staging pile is empty and nothing
        // moves.
        CardManager::CardFromStagingAreaToPile(kHero);
        EXPECT_EQ(scene.Pile(c.goesTo), CardList{card});
    }
}

TEST_F(CardPlayTest, FreeAttacksReturnToTheDrawPileWhileTheUnitMayReturnThem) {
    hero->ReplaceStatAttr(A::ZeroAttackCardReturn, 1);
    // Two cards are needed below the returning one: in an empty draw pile it would itself be the
    // bottom card, and the check on back() could not hold.
    scene.Put(kDraw, {kGuard, kGuard});
    const auto first = InHand(kStrike);
    const auto second = InHand(kStrike);
    // A cut of 1 makes both strikes cost 0, which the return requires.
    first->AddAttrValueForRound(A::ActionPoint, -1);
    second->AddAttrValueForRound(A::ActionPoint, -1);
    EXPECT_EQ(CardManager::PlayCard(kHero, first), PlayCardResult::Success(kDraw));
    CardManager::CardFromStagingAreaToPile(kHero);
    // Records the first attack before the second is played. The round then has 1 attack play
    // against a return value of 1, so the second free strike goes to the discard pile.
    CardManager::UpdatePlayCardData(kHero, first->itemUuid);
    EXPECT_NE(scene.Pile(kDraw).back(), first) << "never the bottom card";
    EXPECT_EQ(CardManager::PlayCard(kHero, second), PlayCardResult::Success(kDiscard))
        << "the round's attack plays have reached the unit's returns";
}

TEST_F(CardPlayTest, ParkedCardsSettleLastParkedFirst) {
    const auto first = InHand(kGuard);
    const auto second = InHand(kGuard);
    CardManager::CardToStagingArea(kHero, first, kHand, kDiscard);
    CardManager::CardToStagingArea(kHero, second, kHand, kDiscard);
    engine::LogCapture log;
    // Parking a card that is already parked is logged and otherwise ignored: the card is neither
    // added twice nor sent to the ashes pile instead.
    CardManager::CardToStagingArea(kHero, second, kHand, kAshes);
    EXPECT_TRUE(log.Contains("CardToStagingArea Card Is Exist"));
    EXPECT_EQ(second->EP, kDiscard) << "the first destination holds";
    CardManager::CardFromStagingAreaToPile(kHero);
    // Settling runs from the back of the staging pile: parked as first, second, the cards arrive
    // as second, first.
    EXPECT_EQ(scene.Pile(kDiscard), (CardList{second, first}));

    const auto nowhere = scene.Copy(kGuard);
    // Deck is no pile a parked card can settle in. The card still leaves the staging pile, the
    // refusal is logged, and afterwards no lookup finds it, so a wrong destination loses the card.
    CardManager::CardToStagingArea(kHero, nowhere, kHand, EventPosition::Deck);
    CardManager::CardFromStagingAreaToPile(kHero);
    EXPECT_TRUE(log.Contains("CardToPile WantTo [Deck] By Card Id [102]"));
    EXPECT_EQ(CardManager::GetCardAtRuntime(kHero, nowhere->itemUuid), nullptr);
}

TEST_F(CardPlayTest, ACurseDrawnIntoTheHandIsUsedAndStays) {
    const auto curse = scene.Copy(kCurse);
    // Moving a curse into the hand also uses it at once: the hero loses HP and the controller
    // records the curse as its last item, yet the card is not discarded.
    CardManager::CardDirectToPile(kHero, curse, kDraw, kHand);
    EXPECT_EQ(scene.Pile(kHand), CardList{curse});
    EXPECT_EQ(mono->GetLastBaseUsableItemInfo().uuid, curse->itemUuid);
    const auto heard = scene.HeardBy(kHero);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), A::Event_DrawCard);
    EXPECT_EQ(heard.back(), A::Event_DrawCurseCard) << "after the curse's own effects";
    EXPECT_LT(Live(A::HP), small_battle::UnitHp);
    EXPECT_EQ(scene.RoundStat(kHero, A::An_Total_DrawCardToHand), 2);

    // During a running action the action's own record stays.
    const auto strike = InHand(kStrike);
    ASSERT_TRUE(CardManager::PlayCard(kHero, strike).IsSuccess());
    // Set by hand to stand for an action still in progress. The curse drawn now must not replace
    // the strike in the controller's record, because the running action still refers to it.
    mono->CurrentCharacterState = CharacterState::UseItem;
    CardManager::CardDirectToPile(kHero, scene.Copy(kCurse), kDraw, kHand);
    EXPECT_EQ(mono->GetLastBaseUsableItemInfo().uuid, strike->itemUuid);
}
