// Dealing a hand, the end of a round, refills, direct moves with their events, and choosing cards from a pile.
//
// Events re-enter: a drawn curse is used at once, and any event may start a card action that moves cards. So
// piles are looked up again after each step that can raise an event, and walks go over snapshots.
#include <algorithm>

#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/CardViewCalls.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"

namespace {

// Every hero's hand starts a round with a new copy of this card.
constexpr int kRoundStartCardId = 7091;

// Looks for the same card object, not for one with an equal id, and removes the first entry found.
// False means a null pile or a card that is not in it; PlayerRoundEnd takes that as a sign that
// the card has moved meanwhile.
bool Erase(CardList* pile, const CardPtr& card) {
    if (!pile) return false;
    const auto found = std::find(pile->begin(), pile->end(), card);
    if (found == pile->end()) return false;
    pile->erase(found);
    return true;
}

// The cast gives null for a null unit too, so a unit that was not found is treated like any unit
// that is no hero.
bool IsHero(const std::shared_ptr<BaseUnit>& unit) {
    return std::dynamic_pointer_cast<PlayerUnit>(unit) != nullptr;
}

}  // namespace

// ---- Steps shared by the moves

bool CardManager::HasPiles(int unitObjId, std::initializer_list<PileCheck> checks) {
    // The checks run in the given order and stop at the first missing pile, so one call logs at
    // most one error.
    for (const auto& [position, message] : checks) {
        if (!GetPile(unitObjId, position)) {
            engine::Log::Error(message, unitObjId);
            return false;
        }
    }
    return true;
}

void CardManager::ShowCounts(int unitObjId) {
    const auto* draw = GetPile(unitObjId, EventPosition::DrawPile);
    const auto* discard = GetPile(unitObjId, EventPosition::DiscardPile);
    const auto* ashes = GetPile(unitObjId, EventPosition::AshesPile);
    // One missing pile skips the whole display without an error, since the view takes the three
    // counts in one call.
    if (!draw || !discard || !ashes) return;
    card_view::ShowPileCounts(unitObjId, static_cast<int>(draw->size()), static_cast<int>(discard->size()),
                              static_cast<int>(ashes->size()));
}

void CardManager::CountInThisRound(int unitObjId, int key) {
    // Without a turn manager the count is dropped and the caller simply goes on.
    if (auto* turnLoop = TurnBaseAnalyzeManager::Instance()) turnLoop->PutDataInThisRound(unitObjId, key, 1);
}

void CardManager::Raise(int unitObjId, int eventId, const AttackData& attackData) {
    // Buffs react before the cards, so a card's reaction already meets whatever the buffs have
    // changed.
    UnitGeneralCalculation::TriggrEventBuff(unitObjId, eventId, attackData);
    TriggerCards(unitObjId, eventId, attackData);
}

void CardManager::RaiseMoveEvents(int unitObjId, const CardPtr& card, EventPosition from, EventPosition to) {
    // The card is dereferenced here, so it must not be null. It should already lie in its new
    // pile, as CardDirectToPile arranges, because TriggerCards gathers its listeners from the
    // piles.
    auto record = CreateAttackData(unitObjId, *card);
    record.victimerId = unitObjId;
    record.from = from;
    record.to = to;
    // Three kinds of move raise something: into the hand from elsewhere, from the hand to the
    // discard pile, and from the hand to the ashes. A move from the draw pile straight to the
    // discard pile, or within the hand, stays silent.
    if (to == EventPosition::YourHand && from != EventPosition::YourHand) {
        CountInThisRound(unitObjId, AttrConstan::An_Total_DrawCardToHand);
        Raise(unitObjId, AttrConstan::Event_DrawCard, record);
        if (card->CT != CardType::Curse) return;
        // The scene object keeps the record of a running action when a curse without animation comes meanwhile.
        if (const auto unit = combat::FindUnit(unitObjId)) card->Use(unit, card->itemUuid);
        CountInThisRound(unitObjId, AttrConstan::An_Total_DrawCardToHand);
        // Comes after the curse has been used, and also when the unit was not found and the use
        // was skipped.
        Raise(unitObjId, AttrConstan::Event_DrawCurseCard, record);
    } else if (from == EventPosition::YourHand && to == EventPosition::DiscardPile) {
        Raise(unitObjId, AttrConstan::Event_DiscardCard, record);
    } else if (from == EventPosition::YourHand && to == EventPosition::AshesPile) {
        Raise(unitObjId, AttrConstan::Event_AshesCard, record);
    }
}

void CardManager::InsertAtRandom(CardList& pile, CardPtr card) {
    const int at = CommonUtil::Random(static_cast<int>(pile.size()));
    // The index must lie between 0 and the pile's size; an index equal to the size appends the
    // card.
    pile.insert(pile.begin() + at, std::move(card));
}

// ---- Dealing

void CardManager::CurseCardUseSkill(const std::shared_ptr<BaseUnit>& unit, const CardPtr& card) {
    if (!unit) {
        engine::Log::Error("CurseCardUseSkill BaseUnit Is Null");
        return;
    }
    // Null cards and other types are passed over quietly, so the deal can hand in each card it
    // draws without checking it first.
    if (card && card->CT == CardType::Curse) card->Use(unit, card->itemUuid);
}

// Fills the hand in a fixed order: the hero's round card, innate cards on the first deal, then
// draws up to the limit with at most one refill in between. Only then is the hand cut to its size
// and, for enemies, sorted. The result points to the live hand, not to a copy; null means that the
// manager, an attribute or a pile is missing.
CardList* CardManager::InitHandCards(int unitObjId, bool isFirst) {
    if (!Instance) return nullptr;
    const auto unit = combat::FindUnit(unitObjId);
    float handCardMax = 0;
    float drawCardMax = 0;
    if (!UnitGeneralCalculation::GetAttrValue(unit, AttrConstan::HandCardMax, handCardMax, 0) ||
        !UnitGeneralCalculation::GetAttrValue(unit, AttrConstan::DrawCardMax, drawCardMax, 0)) {
        engine::Log::Error("Cannot find HandCardCount by unitObjId [{0}]", unitObjId);
        return nullptr;
    }
    // Checked before the first card moves, so a failure here leaves the piles as they were.
    if (!HasPiles(unitObjId, {{EventPosition::DrawPile, "Cannot find drawPile by occupation [{0}]"},
                              {EventPosition::YourHand, "Cannot find handCards by occupation [{0}]"},
                              {EventPosition::DiscardPile, "Cannot find discardPile by occupation [{0}]"},
                              {EventPosition::AshesPile, "Cannot find AshesPile by occupation [{0}]"}})) {
        return nullptr;
    }
    // Holds the draws still to make. A draw limit of 0 still deals one card.
    int count = std::max(1, combat::Truncate(drawCardMax));

    if (IsHero(unit)) {
        const auto* data = DataManager::Instance();
        if (auto roundCard = NewCard(unitObjId, data ? data->GetCardById(kRoundStartCardId, false) : nullptr)) {
            auto* hand = GetHandCards(unitObjId);
            // The round card does not use up a draw: with a draw limit of 5 and no innate cards, a
            // hero can hold 6. At the front it is also the last card the overflow cut below would
            // reach.
            hand->insert(hand->begin(), std::move(roundCard));
        }
    }
    if (isFirst) {
        auto* draw = GetPile(unitObjId, EventPosition::DrawPile);
        auto* hand = GetHandCards(unitObjId);
        // Walking from the back keeps the remaining indexes valid: erasing index 4 does not shift
        // 0 to 3.
        for (int i = static_cast<int>(draw->size()) - 1; i >= 0; --i) {
            const auto card = (*draw)[static_cast<std::size_t>(i)];
            if (!card->IsHaveCardFeature(CardFeature::Innate)) continue;
            draw->erase(draw->begin() + i);
            hand->push_back(card);
            // May fall below zero. With a draw limit of 5 and 7 innate cards it ends at -2, and
            // then the refill and both draw loops are skipped.
            --count;
        }
    }

    // Takes one card from the draw pile into the hand; a curse is used as it arrives.
    const auto drawOne = [&](bool fromBottom) {
        auto* draw = GetPile(unitObjId, EventPosition::DrawPile);
        auto* hand = GetHandCards(unitObjId);
        // False ends the calling loop, so a deal that runs out of cards stops short without an
        // error.
        if (!draw || !hand || draw->empty()) return false;
        const auto at = fromBottom ? draw->end() - 1 : draw->begin();
        // Copied out of the pile first, because the erase ends the entry it came from.
        const auto card = *at;
        draw->erase(at);
        hand->push_back(card);
        // Set before the curse is used, so that its effects already find the card marked as in the
        // hand.
        card->EP = EventPosition::YourHand;
        CurseCardUseSkill(unit, card);
        return true;
    };
    // When the pile is too short, its last cards are dealt before the refill, so they cannot get
    // lost among the shuffled discards. With 2 cards left, 8 discards and 5 to draw, both are
    // taken, the 8 move over, and 3 more come from the front.
    if (static_cast<int>(GetPile(unitObjId, EventPosition::DrawPile)->size()) < count) {
        while (count > 0 && drawOne(true))
            --count;
        auto* draw = GetPile(unitObjId, EventPosition::DrawPile);
        auto* discard = GetPile(unitObjId, EventPosition::DiscardPile);
        if (draw && discard && !discard->empty()) {
            draw->insert(draw->end(), discard->begin(), discard->end());
            discard->clear();
            // Units that are not heroes get their discards back in the order in which they lay in
            // the discard pile.
            if (IsHero(unit)) Shuffle(*draw);
        }
    }
    while (count > 0 && drawOne(false))
        --count;

    auto* hand = GetHandCards(unitObjId);
    auto* discard = GetPile(unitObjId, EventPosition::DiscardPile);
    if (!hand || !discard) return nullptr;
    CardList overflow;
    // Cuts from the back, so the latest arrivals go first: a limit of 10 with 12 cards moves the
    // last two. These cards go over directly, without a discard event.
    while (handCardMax < static_cast<float>(hand->size())) {
        auto card = hand->back();
        hand->pop_back();
        discard->push_back(card);
        overflow.push_back(std::move(card));
    }
    if (!overflow.empty() && card_view::IsShownUnit(unitObjId)) {
        card_view::FlyNewCards(unitObjId, overflow, EventPosition::DiscardPile);
    }
    ShowCounts(unitObjId);
    // Puts the highest PowerLevel first, and the stable sort keeps equal cards in their order of
    // arrival. Because the cut came earlier, it went by that order and not by strength.
    if (std::dynamic_pointer_cast<EnemyUnit>(unit)) {
        std::stable_sort(hand->begin(), hand->end(),
                         [](const CardPtr& a, const CardPtr& b) { return a->PowerLevel > b->PowerLevel; });
    }
    return hand;
}

// ---- Refills

void CardManager::TryDrawCard(int unitObjId, int drawCount) {
    // No card is drawn here; the draw pile is only topped up when it holds fewer than drawCount
    // cards. With 2 cards, a drawCount of 5 and 4 discards it grows to 6. Too few discards leave
    // it short, so callers cannot count on drawCount cards.
    auto* draw = GetPile(unitObjId, EventPosition::DrawPile);
    if (!draw) {
        engine::Log::Error("Cannot find drawPile by occupation [{0}]", unitObjId);
        return;
    }
    auto* discard = GetPile(unitObjId, EventPosition::DiscardPile);
    if (static_cast<int>(draw->size()) >= drawCount || !discard || discard->empty()) return;
    CardList refill = std::move(*discard);
    // A list that was moved from has no guaranteed contents; this makes sure it is empty.
    discard->clear();
    Shuffle(refill);
    // The refill was shuffled on its own and goes behind, so cards already waiting keep their
    // order and are drawn first.
    draw->insert(draw->end(), refill.begin(), refill.end());
}

// Hands out the live draw pile, refilled if it holds fewer than count cards. With isShow it is
// returned untouched, so merely looking at cards does not empty the discard pile.
CardList* CardManager::ReloadDrawPile(int unitObjId, int count, bool isShow) {
    auto* draw = GetPile(unitObjId, EventPosition::DrawPile);
    auto* discard = GetPile(unitObjId, EventPosition::DiscardPile);
    if (!draw || isShow || static_cast<int>(draw->size()) >= count || !discard || discard->empty()) return draw;
    // The discards are added last one first. For a hero the shuffle then mixes the whole pile,
    // including the cards that were waiting; for other units this reversed order stands.
    draw->insert(draw->end(), discard->rbegin(), discard->rend());
    discard->clear();
    if (IsHero(combat::FindUnit(unitObjId))) Shuffle(*draw);
    return draw;
}

// ---- The end of a round

void CardManager::PlayerRoundEnd(int unitObjId) {
    if (!HasPiles(unitObjId, {{EventPosition::YourHand, "Cannot find handCards by occupation [{0}]"},
                              {EventPosition::DrawPile, "Cannot find DrawPile by occupation [{0}]"},
                              {EventPosition::DiscardPile, "Cannot find discardPile by occupation [{0}]"},
                              {EventPosition::AshesPile, "Cannot find ashesPile by occupation [{0}]"},
                              {EventPosition::PowerCardGrave, "Cannot find cardGrave by occupation [{0}]"}})) {
        return;
    }
    // Cards that reactions add to the hand during the walk are not in this copy and therefore stay
    // in the hand.
    const CardList snapshot = *GetHandCards(unitObjId);
    for (auto card = snapshot.rbegin(); card != snapshot.rend(); ++card) {
        if ((*card)->IsHaveCardFeature(CardFeature::Retain)) continue;
        EventPosition to = EventPosition::DiscardPile;
        // Tested ahead of the features below so that it overrides them: a card with both
        // Immortality and Ethereal is discarded, not sent to the ashes.
        if ((*card)->IsHaveCardFeature(CardFeature::Immortality)) {
            to = EventPosition::DiscardPile;
        } else if ((*card)->IsHaveCardFeature(CardFeature::Lifeless) ||
                   (*card)->IsHaveCardFeature(CardFeature::Ethereal)) {
            to = EventPosition::AshesPile;
        } else if ((*card)->IsHaveCardFeature(CardFeature::Destroy)) {
            to = EventPosition::PowerCardGrave;
        }
        // A reaction to an earlier card may have taken this one out of the hand already.
        if (!Erase(GetHandCards(unitObjId), *card)) continue;
        auto* pile = GetPile(unitObjId, to);
        if (!pile) continue;
        pile->push_back(*card);
        if (to != EventPosition::DiscardPile) continue;
        auto record = CreateAttackData(unitObjId, **card);
        record.victimerId = unitObjId;
        // Goes to the cards alone; buffs are not told, unlike with Raise. The card just discarded
        // hears it too, since it already lies in the discard pile.
        TriggerCards(unitObjId, AttrConstan::Event_RoundEnd_DiscardCard, record);
    }
    // Covers both piles in full, not just this round's cards. Retained cards in the hand are left
    // out.
    for (const auto position : {EventPosition::DiscardPile, EventPosition::AshesPile}) {
        if (auto* pile = GetPile(unitObjId, position)) {
            for (const auto& card : *pile)
                card->CleanTempAttr();
        }
    }
    ShowCounts(unitObjId);
}

// ---- Direct moves

void CardManager::CardDirectToPile(int unitObjId, const CardPtr& card, EventPosition from, EventPosition to) {
    // The card is not taken out of its old pile here. The from position is only recorded and used
    // to pick the events, so removal is up to the caller.
    if (!HasPiles(unitObjId, {{EventPosition::YourHand, "Cannot find HandCard by occupation [{0}]"},
                              {EventPosition::DrawPile, "Cannot find DrawPile by occupation [{0}]"},
                              {EventPosition::DiscardPile, "Cannot find DiscardPile by occupation [{0}]"},
                              {EventPosition::AshesPile, "Cannot find AshesPile by occupation [{0}]"},
                              {EventPosition::PowerCardGrave, "Cannot find PowerCardGrave by unitObjId [{0}]"}})) {
        return;
    }
    if (!card) return;
    // Both fields are set before any event, so reactions read the new place and the origin.
    card->EP = to;
    card->From = from;
    switch (to) {
        // Going back to the draw pile raises no event; the other piles leave that decision to
        // RaiseMoveEvents.
        case EventPosition::DrawPile:
            InsertAtRandom(*GetPile(unitObjId, to), card);
            break;
        case EventPosition::YourHand:
        case EventPosition::DiscardPile:
        case EventPosition::AshesPile:
        case EventPosition::PowerCardGrave:
            GetPile(unitObjId, to)->push_back(card);
            RaiseMoveEvents(unitObjId, card, from, to);
            break;
        default:
            break;
    }
    // Comes after the events, so the numbers include whatever the reactions moved.
    ShowCounts(unitObjId);
    engine::Log::Info("CardDirectToPile Card To [{0}] By Id [{1}]", to, card->Id);
}

// ---- Choosing cards

namespace {

// The piles every choice by type needs, and those a choice by feature needs (it never reads the staging pile).
constexpr EventPosition kChoicePiles[] = {EventPosition::YourHand, EventPosition::DrawPile, EventPosition::DiscardPile,
                                          EventPosition::AshesPile, EventPosition::StagingPile};
// Each message belongs to the pile at the same index in kChoicePiles, so both lists must change
// together. The staging pile has to stay last, because ChoiceSource leaves it out by stopping one
// entry early.
constexpr const char* kChoiceMessages[] = {
    "Cannot find HandCard by occupation [{0}]", "Cannot find DrawPile by occupation [{0}]",
    "Cannot find DiscardPile by occupation [{0}]", "Cannot find AshesPile by occupation [{0}]",
    "Cannot find Staging by occupation [{0}]"};

}  // namespace

// The pile a choice reads: the draw pile, refilled as the choice needs it, or the named pile; none for the others.
CardList* CardManager::ChoiceSource(int unitObjId, int count, EventPosition from, bool isShow, bool withStaging) {
    const std::size_t needed = withStaging ? std::size(kChoicePiles) : std::size(kChoicePiles) - 1;
    for (std::size_t i = 0; i < needed; ++i) {
        // All the needed piles must exist, even those this choice does not read.
        if (!HasPiles(unitObjId, {{kChoicePiles[i], kChoiceMessages[i]}})) return nullptr;
    }
    switch (from) {
        case EventPosition::DrawPile:
            // This is the one source that may be refilled; the others are read as they are, even
            // with fewer than count cards.
            return ReloadDrawPile(unitObjId, count, isShow);
        case EventPosition::StagingPile:
            return withStaging ? GetPile(unitObjId, from) : nullptr;
        case EventPosition::YourHand:
        case EventPosition::DiscardPile:
        case EventPosition::AshesPile:
            return GetPile(unitObjId, from);
        default:
            return nullptr;
    }
}

// Null means a missing pile or a position that cannot be chosen from, while an empty list means
// that nothing matched. With isShow the cards stay where they are; otherwise they leave the pile,
// and the caller decides where they go.
std::unique_ptr<CardList> CardManager::GetCards(int unitObjId, int count, CardType ct, EventPosition from, int cardId,
                                                int cardCs, bool isShow) {
    auto* source = ChoiceSource(unitObjId, count, from, isShow, true);
    if (!source) return nullptr;
    auto result = std::make_unique<CardList>(GetRandomListByCardTypeAndMax(*source, ct, count, cardId, cardCs));
    if (!isShow) RemoveCards(*source, *result);
    return result;
}

// Follows the same steps as the choice by type, except that the staging pile as a source gives
// null.
std::unique_ptr<CardList> CardManager::GetCards(int unitObjId, int count, CardFeature feature, EventPosition from,
                                                bool isShow) {
    auto* source = ChoiceSource(unitObjId, count, from, isShow, false);
    if (!source) return nullptr;
    auto result = std::make_unique<CardList>(GetRandomListByFeature(*source, feature, count));
    if (!isShow) RemoveCards(*source, *result);
    return result;
}

CardList CardManager::GetRandomListByCardTypeAndMax(const CardList& list, CardType ct, int maxCount, int cardId,
                                                    int cardCs) {
    CardList result;
    for (const auto& card : list) {
        if (!card) continue;
        // A card id above zero decides alone; type and cost are then ignored.
        if (cardId > 0) {
            if (card->Id == cardId) result.push_back(card);
            continue;
        }
        // A negative cardCs turns the cost filter off, while 0 asks for cards that cost nothing.
        // With cardCs 2 a card of cost 3 is skipped, but one whose cost cannot be read passes on
        // to the type test.
        if (cardCs >= 0) {
            float cost = 0;
            AttackData record;
            if (card->GetAttrValue(AttrConstan::Card_CsValue, cost, record, false) &&
                cost != static_cast<float>(cardCs)) {
                continue;
            }
        }
        if (ct == CardType::All || card->CT == ct) result.push_back(card);
    }
    // The limit is applied after the filters, so unsuitable cards cannot use up places.
    return CommonUtil::GetRandomListByMax(result, maxCount);
}

CardList CardManager::GetRandomListByFeature(const CardList& list, CardFeature feature, int maxCount) {
    CardList result;
    for (const auto& card : list) {
        if (card && card->IsHaveCardFeature(feature)) result.push_back(card);
    }
    return CommonUtil::GetRandomListByMax(result, maxCount);
}

void CardManager::RemoveCards(CardList& parentList, const CardList& resultList) {
    // The two lists must be different objects, as erasing from the list being walked would break
    // the loop. Results that are not in the parent list are ignored.
    for (const auto& card : resultList)
        Erase(&parentList, card);
}

void CardManager::RemoveCards(int unitObjId, EventPosition from, const CardList& resultList) {
    if (!HasPiles(unitObjId, {{EventPosition::YourHand, "Cannot find HandCard by occupation [{0}]"},
                              {EventPosition::DrawPile, "Cannot find DrawPile by occupation [{0}]"},
                              {EventPosition::DiscardPile, "Cannot find DiscardPile by occupation [{0}]"},
                              {EventPosition::AshesPile, "Cannot find AshesPile by occupation [{0}]"}})) {
        return;
    }
    switch (from) {
        case EventPosition::DrawPile:
        case EventPosition::YourHand:
        case EventPosition::DiscardPile:
        case EventPosition::AshesPile:
            RemoveCards(*GetPile(unitObjId, from), resultList);
            break;
        // Other positions, such as the staging pile, are left unchanged without an error.
        default:
            break;
    }
}

CardPtr CardManager::RemoveCard(int unitObjId, const std::string& itemUuid, EventPosition from) {
    if (!HasPiles(unitObjId, {{EventPosition::DrawPile, "Cannot find handCards by occupation [{0}]"},
                              {EventPosition::DiscardPile, "Cannot find discardPile by occupation [{0}]"},
                              {EventPosition::AshesPile, "Cannot find ashesPile by occupation [{0}]"}})) {
        return nullptr;
    }
    // The hand is refused as a source, and the caller gets the same null as for a card that was
    // not found.
    if (from != EventPosition::DrawPile && from != EventPosition::DiscardPile && from != EventPosition::AshesPile) {
        return nullptr;
    }
    auto* pile = GetPile(unitObjId, from);
    for (auto card = pile->rbegin(); card != pile->rend(); ++card) {
        if (!*card || (*card)->itemUuid != itemUuid) continue;
        auto taken = *card;
        // The base of a reverse iterator points one past its element, hence the extra step. For a
        // match at index 2, card.base() points to index 3 and std::next(card).base() to index 2.
        pile->erase(std::next(card).base());
        return taken;
    }
    return nullptr;
}
