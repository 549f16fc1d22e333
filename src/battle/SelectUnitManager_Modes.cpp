// The hand-selection modes: a card action's effect applied to the whole hand when its count covers it, or to the
// one hand card the player picks next.
#include <algorithm>
#include <memory>

#include "actors/PublicDataManager.h"
#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "combat/AttackData.h"
#include "combat/CalculationSupport.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/world/object.h"
#include "ui/WindowsBattleTips.h"

namespace {

constexpr float kModeTipSeconds = 3.0f;

// A mode's number is also the id of its tip, so a new mode needs a tip under the same number.
int TipOf(SelectState mode) {
    return static_cast<int>(mode);
}

// The pile a mode sends its cards to: discard, or ashes.
EventPosition PileOf(SelectState mode) {
    // The variants that give action points share the pile of their plain counterparts: 21 goes
    // with 1, 22 with 2.
    const bool exhausts = mode == SelectState::ExhaustCard || mode == SelectState::ExhaustCardAndGetAp;
    return exhausts ? EventPosition::AshesPile : EventPosition::DiscardPile;
}

// The points a card gives when it is spent: its cost, and nothing for a card that costs every point.
bool SpendValue(Card& card, float& value) {
    AttackData record;
    // False means that the card has no cost to read, and the caller then gives no points. A card
    // that costs all points returns true with 0.
    if (!card.GetAttrValue(AttrConstan::Card_CsValue, value, record, false)) return false;
    if (AttrConstan::IsCostAll(combat::Truncate(value))) value = 0;
    return true;
}

void GainActionPoints(int unitObjId, float value) {
    auto* data = DataManager::Instance();
    // A unit that is no longer registered gets nothing.
    if (const auto unit = data ? data->GetUnitAtRuntime(unitObjId) : nullptr) {
        UnitGeneralCalculation::AddAttrValue(unit, AttrConstan::ActionPoint, value);
    }
}

// The shown cards of the unit's card, taken out of the shown hand.
void TakeShownCards(int unitObjId, const Card& card, HandCardManager::CardObjects& taken) {
    auto* hand = HandCardManager::Instance;
    if (!hand) return;
    auto& shown = hand->handCards;
    // Walking backwards keeps the erasure simple: erase returns the place behind the removed card,
    // and the next decrement lands on the one before it. Empty handles are passed over and stay in
    // the list.
    for (auto at = shown.end(); at != shown.begin();) {
        --at;
        if (!*at || (*at)->unitObjId != unitObjId || (*at)->itemUuid != card.itemUuid) continue;
        taken.push_back(*at);
        at = shown.erase(at);
    }
}

void RemoveFromHand(CardList& hand, const std::shared_ptr<Card>& card) {
    // Cards are compared by pointer, so a copy with equal values is not taken for the original. A
    // card that is not in the hand changes nothing.
    const auto at = std::find(hand.begin(), hand.end(), card);
    if (at != hand.end()) hand.erase(at);
}

}  // namespace

bool SelectUnitManager::OpenMode(SelectState mode, int count) {
    const auto* turns = TurnBaseAnalyzeManager::Instance();
    // Effects apply only in the heroes' turn and not while a played card is still flying, as that
    // card has yet to be resolved.
    if (!turns || turns->et != EventTime::YourRoundStart || isCardAboutToBePlayed) return false;
    CardList* hand = CardManager::GetHandCards(selectInstanceID);
    if (!hand || hand->empty()) return false;
    // With five cards in hand, a count of 2 opens the mode and returns false, so the caller does
    // nothing more. A count of 5 or above returns true, and the caller treats the whole hand at
    // once without asking the player.
    if (count < static_cast<int>(hand->size())) {
        if (WindowsBattleTips::Instance) WindowsBattleTips::Instance->Open(TipOf(mode), false, kModeTipSeconds);
        state = mode;
        return false;
    }
    return true;
}

void SelectUnitManager::DiscardCardInHand(int count) {
    // A false result covers both an opened mode and a refusal; in either case nothing is staged
    // now.
    if (OpenMode(SelectState::DiscardCard, count)) StageWholeHand(SelectState::DiscardCard, false);
}

void SelectUnitManager::ExhaustCardInHand(int count) {
    if (OpenMode(SelectState::ExhaustCard, count)) StageWholeHand(SelectState::ExhaustCard, false);
}

void SelectUnitManager::UsedCardAndGetApInHand(int count, int action) {
    const auto mode = static_cast<SelectState>(action);
    // The action arrives as a plain number and the cast checks nothing, so anything but 21 and 22
    // is turned away before it could become the mode.
    if (mode != SelectState::DiscardCardAndGetAp && mode != SelectState::ExhaustCardAndGetAp) return;
    if (OpenMode(mode, count)) StageWholeHand(mode, true);
}

// The whole hand, last card first, waits in the staging area for its pile; the shown cards fly there together.
void SelectUnitManager::StageWholeHand(SelectState mode, bool spend) {
    const int unit = selectInstanceID;
    CardList* hand = CardManager::GetHandCards(unit);
    if (!hand) return;
    const EventPosition to = PileOf(mode);
    HandCardManager::CardObjects taken;
    // The loop removes cards from the real hand, so it walks a copy. The copy also holds a
    // reference to each card until the loop ends.
    const CardList cards = *hand;
    for (auto at = cards.rbegin(); at != cards.rend(); ++at) {
        const auto& card = *at;
        float value = 0;
        // Points are given card by card: costs of 2, 1 and "all" add 3 in total.
        if (spend && SpendValue(*card, value)) GainActionPoints(unit, value);
        RemoveFromHand(*hand, card);
        CardManager::CardToStagingArea(unit, card, EventPosition::YourHand, to);
        // The shown cards are only gathered here, so that one call after the loop can move them
        // all.
        TakeShownCards(unit, *card, taken);
    }
    if (HandCardManager::Instance) HandCardManager::Instance->MoveCardToDiscardPile(unit, taken, to);
}

void SelectUnitManager::RetainCardInHand(int count) {
    if (!OpenMode(SelectState::RetainCard, count)) return;
    // The pointer is used unchecked because OpenMode returned true, which it does only for an
    // existing hand with cards in it.
    const CardList cards = *CardManager::GetHandCards(selectInstanceID);
    for (auto at = cards.rbegin(); at != cards.rend(); ++at)
        (*at)->AddCardFeature(CardFeature::Retain);
    if (HandCardManager::Instance) HandCardManager::Instance->UpdateCardInfo();
}

void SelectUnitManager::CopyCardInHand(int count) {
    if (!OpenMode(SelectState::CopyCard, count)) return;
    const int unit = selectInstanceID;
    CardList* hand = CardManager::GetHandCards(unit);
    // The list of originals is fixed before copies are added; otherwise the growing hand would be
    // copied along. A hand of A, B, C ends as A, B, C followed by copies of C, B, A.
    const CardList originals = *hand;
    std::vector<std::shared_ptr<Card>> copies;
    for (auto at = originals.rbegin(); at != originals.rend(); ++at) {
        auto copy = CardManager::NewCard(unit, *at);
        // A copy that could not be made is left out of both the hand and the list of cards to
        // show.
        if (!copy) continue;
        hand->push_back(copy);
        copies.push_back(copy);
    }
    // The logical hand is already complete here; this call brings the shown hand up to it.
    if (HandCardManager::Instance) HandCardManager::Instance->InsertCardsToHand(unit, copies);
}

void SelectUnitManager::UpgradeCardInHand(int count) {
    if (!OpenMode(SelectState::UpgradeCard, count)) return;
    // The same precondition as for retaining holds: OpenMode has vouched for a hand that is not
    // empty.
    const CardList cards = *CardManager::GetHandCards(selectInstanceID);
    for (auto at = cards.rbegin(); at != cards.rend(); ++at)
        (*at)->Upgrade();
}

void SelectUnitManager::ReduceCsCardInHand(int count) {
    if (!OpenMode(SelectState::ReduceCs, count)) return;
    const CardList cards = *CardManager::GetHandCards(selectInstanceID);
    for (auto at = cards.rbegin(); at != cards.rend(); ++at)
        (*at)->AddAttrValueForRound(AttrConstan::ActionPoint, -1);
}

bool SelectUnitManager::TryPickInMode() {
    const auto touch =
        engine::Input::Current().touchCount() == 1 ? std::optional(engine::Input::Current().GetTouch(0)) : std::nullopt;
    // Only the first frame of a touch can pick, so a finger held down does not pick again in the
    // next mode.
    if (!touch || touch->phase != engine::TouchPhase::Began || !cardCamera) return false;
    const auto ray = cardCamera->ScreenPointToRay(touch->position);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, kRayLength,
                                  static_cast<std::uint32_t>(Constant::Get().Mask_Card)) ||
        !hit.collider) {
        return false;
    }
    // The collider may sit on a child of the card, so the search goes up through its parents. A
    // miss returns false, and Update then treats the touch as an ordinary one.
    CardObject* picked = hit.collider->gameObject().GetComponentInParent<CardObject>();
    if (!picked) return false;
    PickCard(*picked);
    return true;
}

void SelectUnitManager::PickCard(CardObject& cardObject) {
    const int unit = selectInstanceID;
    const auto card = cardObject.GetRuntimeCard();
    auto* hand = HandCardManager::Instance;
    CardList* logicHand = CardManager::GetHandCards(unit);
    // Without a runtime card no effect is applied, yet the mode and its tip still close below.
    if (card) {
        switch (state) {
            case SelectState::DiscardCard:
            case SelectState::ExhaustCard:
            case SelectState::DiscardCardAndGetAp:
            case SelectState::ExhaustCardAndGetAp: {
                float value = 0;
                // The mode decides on points and pile, so it is read here, before the last line
                // sets it back to Normal.
                const bool spend =
                    state == SelectState::DiscardCardAndGetAp || state == SelectState::ExhaustCardAndGetAp;
                if (spend && SpendValue(*card, value)) GainActionPoints(unit, value);
                const EventPosition to = PileOf(state);
                if (logicHand) RemoveFromHand(*logicHand, card);
                // A single picked card goes straight to its pile, while a whole hand passes
                // through the staging area.
                CardManager::CardDirectToPile(unit, card, EventPosition::YourHand, to);
                if (hand) {
                    // The hand must not keep pointing to a card that is about to leave it.
                    if (hand->showCard.get() == &cardObject) hand->showCard = nullptr;
                    hand->MoveCardToDiscardPile(unit, &cardObject, to);
                }
                break;
            }
            case SelectState::RetainCard:
                card->AddCardFeature(CardFeature::Retain);
                if (hand) hand->UpdateCardInfo();
                break;
            case SelectState::CopyCard: {
                auto copy = CardManager::NewCard(unit, card);
                // The copy joins the logical hand first and is then shown, the order used for the
                // whole hand too.
                if (copy && logicHand) {
                    logicHand->push_back(copy);
                    std::vector<std::shared_ptr<Card>> copies{copy};
                    if (hand) hand->InsertCardsToHand(unit, copies);
                }
                break;
            }
            case SelectState::UpgradeCard:
                card->Upgrade();
                if (hand) hand->UpdateCardInfo();
                break;
            case SelectState::ReduceCs:
                card->AddAttrValueForBattle(AttrConstan::ActionPoint, -1);
                if (hand) hand->UpdateCardInfo();
                break;
            case SelectState::Normal:
                break;
        }
    }
    if (WindowsBattleTips::Instance) WindowsBattleTips::Instance->Close();
    // One pick ends the mode, whatever count it was opened with.
    state = SelectState::Normal;
}
