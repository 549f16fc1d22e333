// Playing a card: the checks, the use on the scene object, the cost, spring-back, and the destination, at once
// for the power-card grave or parked in the staging pile until the unit's action ends.
#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "engine/core/log.h"

namespace {

// Cards are compared by shared pointer, so two copies with the same card id count as different
// cards. A null pile holds nothing.
bool InPile(const CardList* pile, const CardPtr& card) {
    return pile && std::find(pile->begin(), pile->end(), card) != pile->end();
}

// Pays the card's cost from its cost attribute. A cost-all card spends every action point; TempActionPoint keeps
// the points from just before the last paid play.
void PayCost(int unitObjId, const std::shared_ptr<BaseUnit>& unit, Card& card) {
    const auto& skill = card.skill;
    // A skill whose cost attribute is 0 has nothing to pay, and neither has a card without a
    // skill.
    if (!skill || skill->CsAtrrName == 0) return;
    float actionPoint = 0;
    const bool hasActionPoint = UnitGeneralCalculation::GetAttrValue(unit, AttrConstan::ActionPoint, actionPoint, 0);
    int amount = 0;
    if (AttrConstan::IsCostAll(skill->CsAtrrValue)) {
        // Spending everything needs a known amount, so a unit without the action point attribute
        // pays nothing here.
        if (!hasActionPoint) return;
        amount = combat::Truncate(actionPoint);
    } else {
        float cost = 0;
        // An action point cost is read from the card itself, so changes to that one card count. A
        // cost in another attribute is computed from the skill's value for this unit and this card
        // uuid.
        if (skill->CsAtrrName == AttrConstan::ActionPoint) {
            AttackData record;
            card.GetAttrValue(AttrConstan::Card_CsValue, cost, record, true);
        } else {
            cost = UnitGeneralCalculation::ComputeConsumeAttr(
                       unit, skill->CsAtrrName, static_cast<float>(skill->CsAtrrValue), card.itemUuid, 0, 0)
                       .attrValue;
        }
        amount = combat::Truncate(cost);
        // A fixed cost of 0 leaves before TempActionPoint is written, so a free card keeps the
        // value of the earlier play. A cost-all card played at 0 points does not leave here: it
        // stores 0 and only skips the consumption below.
        if (amount == 0) return;
    }
    // The points were read before anything was spent, and they are stored even when another
    // attribute pays the cost.
    if (hasActionPoint) UnitGeneralCalculation::ReplaceAttrValue(unit, AttrConstan::TempActionPoint, actionPoint);
    if (amount != 0) {
        // Consumption is passed as a negative change: a cost of 2 goes in as -2.
        UnitGeneralCalculation::ConsumeAttr(unitObjId, skill->CsAtrrName, -static_cast<float>(amount), true);
    }
}

// An attack card that costs nothing now goes back to the draw pile while the unit's ZeroAttackCardReturn is above
// the attack cards it has played this round.
bool ReturnsToDrawPile(int unitObjId, const std::shared_ptr<BaseUnit>& unit, Card& card) {
    if (card.CT != CardType::Attack) return false;
    float cost = 0;
    AttackData record;
    // The cost must be readable and exactly 0; a card whose cost cannot be read does not count as
    // free.
    if (!card.GetAttrValue(AttrConstan::Card_CsValue, cost, record, false) || cost != 0) return false;
    float returns = 0;
    UnitGeneralCalculation::GetAttrValue(unit, AttrConstan::ZeroAttackCardReturn, returns, 0);
    float played = 0;
    // Without a turn loop the count stays 0, so a positive ZeroAttackCardReturn is then enough.
    if (auto* turnLoop = TurnBaseAnalyzeManager::Instance()) {
        turnLoop->GetAnalyzeDataInThisRound(unitObjId, AttrConstan::An_Total_PlayAttackCardCount, played, 0);
    }
    // The comparison is strict. With ZeroAttackCardReturn at 2, a count of 1 sends the card back
    // and a count of 2 does not.
    return returns > played;
}

}  // namespace

// Runs the checks first, then uses the card, pays for it and settles where it goes. A failure
// returned before Use has changed no pile and no attribute. A success names the pile the card is
// bound for, or YourHand when it springs back.
PlayCardResult CardManager::PlayCard(int unitObjId, const CardPtr& card) {
    auto* mono = PublicDataManager::FindController(unitObjId);
    if (!mono) {
        engine::Log::Error("Cannot find MyControllerMono by Id [{0}]", unitObjId);
        return PlayCardResult::Fail(PlayCardCode::CannotFind);
    }
    if (mono->CurrentCharacterState != CharacterState::Idle) {
        engine::Log::Error("Please wait MyControllerMono by Name [{0}]", mono->GetObjName());
        return PlayCardResult::Fail(PlayCardCode::NeedWait);
    }
    const auto unit = combat::FindUnit(unitObjId);
    if (!unit) {
        engine::Log::Error("BaseUnit cannot find By Id [{0}]", unitObjId);
        return PlayCardResult::Fail(PlayCardCode::CannotFind);
    }
    float occupationValue = 0;
    UnitGeneralCalculation::GetAttrValue(unit, AttrConstan::Occupation, occupationValue, 0);
    const int occupation = combat::Truncate(occupationValue);
    // GetAttrValue leaves the starting 0 when nothing is found, so 0 stands for a unit without an
    // occupation.
    if (occupation == 0) {
        engine::Log::Error("Can not find occupation by id [{0}]", unitObjId);
        return PlayCardResult::Fail(PlayCardCode::NoOccupation);
    }
    const struct {
        EventPosition position;
        const char* message;
    } kNeeded[] = {
        {EventPosition::YourHand, "Cannot find handCards by occupation [{0}]"},
        {EventPosition::DiscardPile, "Cannot find discardPile by occupation [{0}]"},
        {EventPosition::AshesPile, "Cannot find ashesPile by occupation [{0}]"},
    };
    // These piles are checked before the card is used, because a missing one found later would
    // leave a card that has taken effect and been paid for with nowhere to go.
    for (const auto& needed : kNeeded) {
        if (!GetPile(unitObjId, needed.position)) {
            engine::Log::Error(needed.message, occupation);
            return PlayCardResult::Fail(PlayCardCode::NoPile);
        }
    }
    // A card that left the hand meanwhile (during the shown card's flight, say) must not be played and parked again.
    if (!card || !InPile(GetHandCards(unitObjId), card)) {
        engine::Log::Error("PlayCard Card Is Not In Hand, The UnitObjId [{0}] And CardId Is [{1}]", unitObjId,
                           card ? card->Id : 0);
        return PlayCardResult::Fail(PlayCardCode::CannotFind);
    }

    // Payment follows a successful Use, so a refused card costs nothing and the card's effects
    // still see the points from before the payment.
    if (!card->Use(unit, card->itemUuid)) return PlayCardResult::Fail(PlayCardCode::Unknow);
    PayCost(unitObjId, unit, *card);

    // Spring-back works in pairs of plays. The first sets backTimes to 1 and leaves the card in
    // the hand; the second resets it to 0 and carries on to a pile like other cards. Both plays
    // have been paid for by this point.
    if (card->IsHaveCardFeature(CardFeature::SpringBack)) {
        if (card->backTimes == 0) {
            card->backTimes = 1;
            // The controller is looked up again because Use ran in between. If it is gone, the
            // event is skipped but the play still counts as a success.
            const auto* used = PublicDataManager::FindController(unitObjId);
            if (!used) return PlayCardResult::Success(EventPosition::YourHand);
            AttackData record;
            record.attackerId = unitObjId;
            record.itemUuid = used->GetLastBaseUsableItemInfo().uuid;
            record.itemId = used->GetLastBaseUsableItemInfo().itemId;
            record.skillUniqueId = used->GetLastBaseUsableItemInfo().skillUniqueId;
            Raise(unitObjId, AttrConstan::Event_TriggerSpringBack, record);
            return PlayCardResult::Success(EventPosition::YourHand);
        }
        card->backTimes = 0;
    }

    // The hand is searched afresh because the card's use may have added or removed cards, which
    // would invalidate a position found earlier. The null test comes first, so the default
    // iterator is not compared with anything.
    auto* hand = GetHandCards(unitObjId);
    const auto inHand = hand ? std::find(hand->begin(), hand->end(), card) : CardList::iterator{};
    if (!hand || inHand == hand->end()) {
        // The card's own use moved it elsewhere; it stays where it went.
        return PlayCardResult::Success(card->EP);
    }
    // The card leaves the hand before it is handed on, so it is not in the hand and in its next
    // pile at once.
    hand->erase(inHand);

    // This test comes before the other features, so a card with Destroy goes to the grave even if
    // it also has Immortality. These cards skip the staging pile.
    if (card->CT == CardType::Power || card->IsHaveCardFeature(CardFeature::Destroy)) {
        CardDirectToPile(unitObjId, card, EventPosition::YourHand, EventPosition::PowerCardGrave);
        return PlayCardResult::Success(EventPosition::PowerCardGrave);
    }
    EventPosition to = EventPosition::DiscardPile;
    // The order of these tests is a priority. Immortality wins over Exhaust and Lifeless, and an
    // exhausting attack that costs nothing goes to the ashes without being considered for the draw
    // pile.
    if (card->IsHaveCardFeature(CardFeature::Immortality)) {
        to = EventPosition::DiscardPile;
    } else if (card->IsHaveCardFeature(CardFeature::Exhaust) || card->IsHaveCardFeature(CardFeature::Lifeless)) {
        to = EventPosition::AshesPile;
    } else if (ReturnsToDrawPile(unitObjId, unit, *card)) {
        to = EventPosition::DrawPile;
    }
    // The result names the final pile although the card sits in the staging pile until
    // CardFromStagingAreaToPile runs.
    CardToStagingArea(unitObjId, card, EventPosition::YourHand, to);
    return PlayCardResult::Success(to);
}

// Parks a card that its caller has already taken out of its old pile. EP records the destination,
// not the staging pile, and CardFromStagingAreaToPile later relies on it to place the card.
void CardManager::CardToStagingArea(int unitObjId, const CardPtr& card, EventPosition from, EventPosition to) {
    auto* staging = GetPile(unitObjId, EventPosition::StagingPile);
    if (!staging) {
        engine::Log::Error("Cannot find HandCard by occupation [{0}]", unitObjId);
        return;
    }
    if (!card) return;
    // A card parked twice would later be put into its destination twice.
    if (InPile(staging, card)) {
        engine::Log::Error("CardToStagingArea Card Is Exist, The UnitObjId [{0}] And CardId Is [{1}]", unitObjId,
                           card->Id);
        return;
    }
    staging->push_back(card);
    // Both fields are set before the events go out, so listeners find the card already marked with
    // its new place.
    card->EP = to;
    card->From = from;
    RaiseMoveEvents(unitObjId, card, from, to);
    engine::Log::Info("CardToStagingArea Card To [{0}] By Id [{1}]", to, card->Id);
}

// Empties the staging pile into the destinations stored in each card's EP. If one of the needed
// piles is missing, nothing is moved and the parked cards stay for a later call.
void CardManager::CardFromStagingAreaToPile(int unitObjId) {
    if (!HasPiles(unitObjId, {
                                 {EventPosition::YourHand, "Cannot find HandCard by unitObjId [{0}]"},
                                 {EventPosition::DrawPile, "Cannot find DrawPile by unitObjId [{0}]"},
                                 {EventPosition::DiscardPile, "Cannot find DiscardPile by unitObjId [{0}]"},
                                 {EventPosition::AshesPile, "Cannot find AshesPile by unitObjId [{0}]"},
                                 {EventPosition::StagingPile, "Cannot find HandCard by unitObjId [{0}]"},
                             })) {
        return;
    }
    auto* staging = GetPile(unitObjId, EventPosition::StagingPile);
    if (staging->empty()) return;
    // No event fires here, so the piles stay where they are while the parked cards are settled.
    while (!staging->empty()) {
        // The pointer is copied before pop_back, which destroys the pile's own reference to the
        // card. Taking from the back reverses the order: cards parked as A, B, C reach the discard
        // pile as C, B, A.
        const auto card = staging->back();
        staging->pop_back();
        switch (card->EP) {
            case EventPosition::DrawPile:
                // A returning card gets a random place in the draw pile, while the other piles
                // take it at the end.
                InsertAtRandom(*GetPile(unitObjId, EventPosition::DrawPile), card);
                break;
            case EventPosition::YourHand:
            case EventPosition::DiscardPile:
            case EventPosition::AshesPile:
                // HasPiles has already confirmed these piles, so the result can be used without a
                // null test.
                GetPile(unitObjId, card->EP)->push_back(card);
                break;
            case EventPosition::All:
            case EventPosition::Deck:
            case EventPosition::ColorlessLib:
            case EventPosition::CurseLib:
                engine::Log::Error("CardToPile WantTo [{0}] By Card Id [{1}]", card->EP, card->Id);
                break;
            default:
                break;
        }
        engine::Log::Info("CardToPile Card To [{0}] By Id [{1}]", card->EP, card->Id);
    }
    ShowCounts(unitObjId);
}
