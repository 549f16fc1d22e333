// Card actions: choosing cards from a pile or a library, changing them, and moving them with their flights.
#include "cards/CardAction.h"

#include <algorithm>

#include "actors/PublicDataManager.h"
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
#include "engine/world/tween.h"

namespace {

using A = AttrConstan;

// A type filter of 100 and above names a feature instead.
constexpr int kFeatureFilter = 100;
// A SelectCount above this starts a hand-selection mode: mode = SelectCount / 100, count = SelectCount % 100.
constexpr int kSelectModeBase = 100;
// Keys under which the data manager keeps these two libraries. The occupation libraries are
// fetched by occupation number through the same call, so 0 cannot serve as an occupation.
constexpr int kColorlessLibrary = 0;
constexpr int kCurseLibrary = -1;
// What the card-choice window does with a pick.
constexpr int kPickToHand = 1;
constexpr int kPickCopyToHand = 2;
constexpr int kPickWithFeatureToHand = 3;
// AddFeature values beyond the plain features.
constexpr int kExhaustingCopy = 1;
// Stands apart from the feature numbers that SetCardAttrs accepts: a listed feature's number adds
// it, and minus the number of a removable one takes it away.
constexpr int kUpgrade = 99;

bool IsLibrary(EventPosition position) {
    return position == EventPosition::ColorlessLib || position == EventPosition::CurseLib ||
           position == EventPosition::OccupationLib;
}

// The places MoveEachFromItsSource accepts as a target, or as a place to put a card back. The
// staging pile, Deck, All and the libraries are not among them.
bool IsPile(EventPosition position) {
    return position == EventPosition::DrawPile || position == EventPosition::YourHand ||
           position == EventPosition::DiscardPile || position == EventPosition::AshesPile ||
           position == EventPosition::PowerCardGrave;
}

// Moves a card into a pile at once or parks it for the end of the unit's action.
void Move(int unitObjId, const CardPtr& card, EventPosition from, EventPosition to, bool direct) {
    if (direct) {
        CardManager::CardDirectToPile(unitObjId, card, from, to);
    } else {
        CardManager::CardToStagingArea(unitObjId, card, from, to);
    }
}

// Null cards are skipped, so the result can be shorter than the list and must not be matched to it
// by index.
std::vector<std::string> UuidsOf(const CardList& cards) {
    std::vector<std::string> uuids;
    for (const auto& card : cards) {
        if (card) uuids.push_back(card->itemUuid);
    }
    return uuids;
}

void Append(CardList& list, const CardList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void CardAction::Execute(int selfUnitId, int incomingCount, bool direct) const {
    engine::Log::Info("CardAction Execute By Id[{0}]", Id);
    // The method is const, yet this member is written: each execution starts it again from the
    // record's AddFeature.
    addFeature = AddFeature;
    switch (CAT) {
        case CardActionType::DrawCard:
            DrawCard(selfUnitId, incomingCount, direct);
            break;
        case CardActionType::DiscardCard:
            DiscardCard(selfUnitId, incomingCount, direct);
            break;
        case CardActionType::ExhaustCard:
            ExhaustCard(selfUnitId, incomingCount, direct);
            break;
        case CardActionType::CopyCard:
            CopyCard(selfUnitId, incomingCount, direct);
            break;
        case CardActionType::SelectCard:
        case CardActionType::SelectCardCopy:
            // Takes neither the incoming count nor the direct flag: it just opens the choice
            // window, and the pick is handled there.
            SelectCard(selfUnitId);
            break;
        case CardActionType::SetCard:
            // Here the incoming count is a multiplier for the attribute change, not a number of
            // cards; SetCards takes that number from Count.
            SetCards(selfUnitId, incomingCount);
            break;
        default:
            break;
    }
}

// ---- Choosing

CardList CardAction::GetCards(int unitObjId, int incomingCount, EventPosition from) const {
    // Zero cards end here without a query. Otherwise CT picks the filter: below 100 it is a card
    // type, narrowed by CardId and CardCs, while 103 means feature 3 and those two are not used. A
    // missing result becomes an empty list.
    if (incomingCount == 0) return {};
    const auto chosen =
        CT < kFeatureFilter
            ? CardManager::GetCards(unitObjId, incomingCount, static_cast<CardType>(CT), from, CardId, CardCs, false)
            : CardManager::GetCards(unitObjId, incomingCount, static_cast<CardFeature>(CT - kFeatureFilter), from,
                                    false);
    return chosen ? *chosen : CardList{};
}

// New copies for the unit from a card library; `stop` when the action must end without moving anything.
CardList CardAction::LibraryCards(int unitObjId, int incomingCount, EventPosition from, bool& stop) const {
    // Works in two stages: collect templates from the tables, then make a card of each for the
    // unit, so the table records themselves never enter a pile. An empty result with `stop` false
    // is a normal outcome, and the caller goes on with no cards.
    stop = false;
    const auto* data = DataManager::Instance();
    if (!data) return {};
    CardList templates;
    if (from == EventPosition::OccupationLib && CardId != 0) {
        const auto card = data->GetCardById(CardId, false);
        if (!card) {
            engine::Log::Error("CardAction Card Is Error By Id[{0}] And CAT[{1}] ", Id, CAT);
            stop = true;
            return {};
        }
        // Repeats one template pointer, so a count of 3 gives three entries that become three
        // separate cards below. The clamp matters because a negative count cast to size_t would
        // become a huge number.
        templates.assign(static_cast<std::size_t>(std::max(0, incomingCount)), card);
    } else if (from == EventPosition::OccupationLib) {
        float occupation = 0;
        UnitGeneralCalculation::GetAttrValue(unitObjId, A::Occupation, occupation, 0);
        // The attribute arrives as a float and is cut to a whole number. Zero must stop here,
        // because as a library key it would fetch the colorless library.
        if (combat::Truncate(occupation) == 0) {
            engine::Log::Error("Can not find occupation by id [{0}]", unitObjId);
            stop = true;
            return {};
        }
        const auto* library = data->GetLibrary(combat::Truncate(occupation));
        // A library that does not exist counts as an empty one, so the random pick simply finds
        // nothing.
        const CardList cards = library ? *library : CardList{};
        templates = CT < kFeatureFilter ? CardManager::GetRandomListByCardTypeAndMax(cards, static_cast<CardType>(CT),
                                                                                     incomingCount, 0, CardCs)
                                        : CardManager::GetRandomListByFeature(
                                              cards, static_cast<CardFeature>(CT - kFeatureFilter), incomingCount);
    } else {
        const auto* library = data->GetLibrary(from == EventPosition::ColorlessLib ? kColorlessLibrary : kCurseLibrary);
        const CardList cards = library ? *library : CardList{};
        if (CardId != 0) {
            // The wanted card must be in this very library. An id that is not found leaves the
            // templates empty, with no log line and without setting `stop`.
            const auto found = std::find_if(cards.begin(), cards.end(),
                                            [this](const CardPtr& card) { return card && card->Id == CardId; });
            if (found != cards.end()) templates.assign(static_cast<std::size_t>(std::max(0, incomingCount)), *found);
        } else {
            // The curse library is not filtered by cost.
            const int cost = from == EventPosition::ColorlessLib ? CardCs : -1;
            templates =
                CardManager::GetRandomListByCardTypeAndMax(cards, static_cast<CardType>(CT), incomingCount, 0, cost);
        }
    }
    CardList copies;
    // A template that NewCard cannot turn into a card is left out, so fewer cards than asked for
    // can come back.
    for (const auto& card : templates) {
        if (auto copy = CardManager::NewCard(unitObjId, card)) copies.push_back(std::move(copy));
    }
    return copies;
}

void CardAction::DrawCard(int unitObjId, int incomingCount, bool direct) const {
    CardList chosen;
    switch (From) {
        case EventPosition::DrawPile:
            // Must come before GetCards, which then chooses from the draw pile as this call leaves
            // it.
            CardManager::TryDrawCard(unitObjId, incomingCount);
            chosen = GetCards(unitObjId, incomingCount, From);
            break;
        case EventPosition::YourHand:
        case EventPosition::DiscardPile:
        case EventPosition::AshesPile:
            chosen = GetCards(unitObjId, incomingCount, From);
            break;
        case EventPosition::ColorlessLib:
        case EventPosition::CurseLib:
        case EventPosition::OccupationLib: {
            bool stop = false;
            chosen = LibraryCards(unitObjId, incomingCount, From, stop);
            // Skips ToPile altogether, so the curse events, the moves and the closing step of the
            // hand view do not run.
            if (stop) return;
            break;
        }
        case EventPosition::All:
        case EventPosition::Deck:
            // These two name no single source to draw from. The list stays empty, and ToPile then
            // runs its closing step alone.
            engine::Log::Error("CardAction From Error By Id[{0}] And CAT[{1}] ", Id, CAT);
            break;
        default:
            break;
    }
    // Each curse card fires its own event, to the unit's buffs first and then to its cards. This
    // happens before ToPile, so reactions run while the card is not yet in its new place. The unit
    // is both attacker and victim in the record.
    for (const auto& card : chosen) {
        if (card->CT != CardType::Curse) continue;
        AttackData record;
        record.attackerId = unitObjId;
        record.victimerId = unitObjId;
        record.itemUuid = card->itemUuid;
        UnitGeneralCalculation::TriggrEventBuff(unitObjId, A::Event_AddCurseCard, record);
        CardManager::TriggerCards(unitObjId, A::Event_AddCurseCard, record);
    }
    ToPile(unitObjId, chosen, direct);
}

// Discarding and copying choose from the hand alone; the other piles and libraries are refused by name.
CardList CardAction::FromHandOnly(int unitObjId, int incomingCount, const char* fromError) const {
    switch (From) {
        case EventPosition::YourHand:
            return GetCards(unitObjId, incomingCount, From);
        case EventPosition::All:
        case EventPosition::DrawPile:
        case EventPosition::DiscardPile:
        case EventPosition::AshesPile:
        case EventPosition::Deck:
        case EventPosition::ColorlessLib:
        case EventPosition::CurseLib:
            engine::Log::Error(fromError, Id, CAT);
            return {};
        default:
            return {};
    }
}

// Where the cards go is decided by the record's To, not by this method.
void CardAction::DiscardCard(int unitObjId, int incomingCount, bool direct) const {
    ToPile(unitObjId, FromHandOnly(unitObjId, incomingCount, "DiscardCard From Error By Id[{0}] And CAT[{1}] "),
           direct);
}

// Takes the same path as discarding. The copies are made in SetCardAttrs when AddFeature is 1;
// with other values the chosen cards themselves move on.
void CardAction::CopyCard(int unitObjId, int incomingCount, bool direct) const {
    ToPile(unitObjId, FromHandOnly(unitObjId, incomingCount, "CopyCard From Error By Id[{0}] And CAT[{1}] "), direct);
}

// Notes the source of each card, since with From set to All one action can mix cards from several
// piles and each must be moved out of its own.
void CardAction::ExhaustCard(int unitObjId, int incomingCount, bool direct) const {
    std::vector<Chosen> chosen;
    const auto take = [&](EventPosition from) {
        for (auto& card : GetCards(unitObjId, incomingCount, from))
            chosen.push_back({std::move(card), from});
    };
    switch (From) {
        case EventPosition::DrawPile:
        case EventPosition::YourHand:
        case EventPosition::DiscardPile:
            take(From);
            break;
        case EventPosition::All:
            // Each further pile is asked for the full count again, so the total can exceed it.
            take(EventPosition::YourHand);
            // With a count of 3 and 2 cards found in the hand, the draw pile is asked for 3 more.
            // If it gives 3, the total is 5 and the discard pile is not asked.
            if (static_cast<int>(chosen.size()) < incomingCount) take(EventPosition::DrawPile);
            if (static_cast<int>(chosen.size()) < incomingCount) take(EventPosition::DiscardPile);
            break;
        case EventPosition::AshesPile:
        case EventPosition::Deck:
        case EventPosition::ColorlessLib:
        case EventPosition::CurseLib:
            engine::Log::Error("ExhaustCard From Error By Id[{0}] And CAT[{1}] ", Id, CAT);
            break;
        default:
            break;
    }
    // With From set to All, none of the specific branches of ToPile match, so the cards go through
    // MoveEachFromItsSource.
    ToPile(unitObjId, chosen, direct);
}

void CardAction::SelectCard(int unitId) const {
    int selectType = kPickToHand;
    // The copying action takes precedence: with it, AddFeature has no say in what the window does
    // with the pick.
    if (CAT == CardActionType::SelectCardCopy) {
        selectType = kPickCopyToHand;
    } else if (AddFeature != 0) {
        selectType = kPickWithFeatureToHand;
    }
    card_view::OpenCardChoice(unitId, From, CT, selectType, CardCs, false);
}

// Changes cards where they lie and moves none. The record's Count limits the query, while
// incomingCount scales the change: an UpdateAttrValue of -1 and an incomingCount of 2 add -2 to
// each card.
void CardAction::SetCards(int unitObjId, int incomingCount) const {
    const auto query = [&](EventPosition from) {
        const auto cards =
            CardManager::GetCards(unitObjId, Count, static_cast<CardType>(CT), from, CardId, CardCs, true);
        return cards ? *cards : CardList{};
    };
    CardList chosen;
    switch (From) {
        case EventPosition::DrawPile:
        case EventPosition::YourHand:
        case EventPosition::DiscardPile:
        case EventPosition::AshesPile:
            chosen = query(From);
            break;
        case EventPosition::Deck:
            // Count goes to each of the five places separately rather than being shared among
            // them. The staging pile is included so that cards parked until the end of the unit's
            // action are reached too.
            for (const auto from : {EventPosition::DrawPile, EventPosition::YourHand, EventPosition::DiscardPile,
                                    EventPosition::AshesPile, EventPosition::StagingPile}) {
                Append(chosen, query(from));
            }
            break;
        default:
            break;
    }
    // With nothing found there is nothing to change or redraw.
    if (chosen.empty()) return;
    SetCardAttrs(unitObjId, chosen, incomingCount);
    card_view::RefreshShownCards();
}

// ---- Changing the chosen cards

void CardAction::AddCardFeature(const CardList& selectCards, CardFeature cardFeature) {
    for (const auto& card : selectCards) {
        if (card) card->AddCardFeature(cardFeature);
    }
}

void CardAction::DeleteCardFeature(const CardList& selectCards, CardFeature cardFeature) {
    for (const auto& card : selectCards) {
        if (card) card->DelCardFeature(cardFeature);
    }
}

// A card already at its top level stays as it is. Upgrade refreshes the shown cards itself after
// each success.
void CardAction::UpgradeCard(const CardList& selectCards) {
    for (const auto& card : selectCards) {
        if (card) card->Upgrade();
    }
}

// Applies the feature change first, then the attribute change, and returns the cards that should
// go on to a pile. These are the same objects, except with AddFeature 1, where new copies take
// their place and the originals gain neither feature nor attribute.
CardList CardAction::SetCardAttrs(int unitObjId, const CardList& selectCards, int rate) const {
    CardList moved = selectCards;
    switch (AddFeature) {
        case kExhaustingCopy:
            moved.clear();
            for (const auto& card : selectCards) {
                auto copy = CardManager::NewCard(unitObjId, card);
                if (!copy) continue;
                copy->AddCardFeature(CardFeature::Exhaust);
                moved.push_back(std::move(copy));
            }
            break;
        // Only the features listed here can be added this way; another number falls through to the
        // default and changes no feature.
        case static_cast<int>(CardFeature::Ethereal):
        case static_cast<int>(CardFeature::Lifeless):
        case static_cast<int>(CardFeature::Retain):
        case static_cast<int>(CardFeature::SpringBack):
        case static_cast<int>(CardFeature::Immortality):
            AddCardFeature(selectCards, static_cast<CardFeature>(AddFeature));
            break;
        case kUpgrade:
            UpgradeCard(selectCards);
            break;
        case -static_cast<int>(CardFeature::Exhaust):
        case -static_cast<int>(CardFeature::Ethereal):
        case -static_cast<int>(CardFeature::Lifeless):
            // Negating the stored number gives back the feature that the case label names.
            DeleteCardFeature(selectCards, static_cast<CardFeature>(-AddFeature));
            break;
        default:
            break;
    }
    // Zero means the record changes no attribute, so the cards go on with the feature change
    // alone.
    if (UpdateAttrName == 0) return moved;
    // ToPile passes a rate of 1, so the value applies as it stands; SetCards passes its incoming
    // count.
    const float value = static_cast<float>(rate * UpdateAttrValue);
    std::vector<std::string> changed;
    for (const auto& card : moved) {
        // An item uuid is changed once, however often it appears in the list, so a repeated card
        // does not gather the value twice.
        if (!card || CommonUtil::Contains(changed, card->itemUuid)) continue;
        changed.push_back(card->itemUuid);
        switch (SaveType) {
            case AttrSaveType::SaveForGame:
                // Kept for the run on the run-deck card; the battle copy has it for this battle.
                if (const auto deckCard = CardManager::GetCardFromDeck(unitObjId, card->itemUuid)) {
                    deckCard->AddAttrValueForGame(UpdateAttrName, value);
                }
                card->AddAttrValueForBattle(UpdateAttrName, value);
                break;
            case AttrSaveType::SaveForBattle:
                card->AddAttrValueForBattle(UpdateAttrName, value);
                break;
            case AttrSaveType::SaveForRound:
                card->AddAttrValueForRound(UpdateAttrName, value);
                break;
            default:
                break;
        }
    }
    return moved;
}

// ---- Moving the chosen cards

void CardAction::ToPile(int unitObjId, CardList selectCards, bool direct) const {
    std::vector<Chosen> chosen;
    for (auto& card : selectCards) {
        if (card) chosen.push_back({std::move(card), From});
    }
    ToPile(unitObjId, chosen, direct);
}

void CardAction::ToPile(int unitObjId, const std::vector<Chosen>& chosen, bool direct) const {
    // Finding no card still runs the closing step, so the hand is enabled again and a selection
    // that follows the action can start.
    if (chosen.empty()) {
        CloseAfter(0);
        return;
    }
    CardList originals;
    for (const auto& entry : chosen)
        originals.push_back(entry.card);
    // The shown cards stand for the originals, which exhausting copies replace.
    const auto shownUuids = UuidsOf(originals);
    // Runs before any move, so the cards already carry their new features and values when they
    // reach a pile.
    CardList moved = SetCardAttrs(unitObjId, originals, 1);
    const bool shown = card_view::IsShownUnit(unitObjId);
    const bool fromHand = From == EventPosition::YourHand;
    const bool fromElsewhere = From == EventPosition::DrawPile || From == EventPosition::DiscardPile ||
                               From == EventPosition::AshesPile || IsLibrary(From);
    float seconds = 0;
    if (fromHand && (To == EventPosition::DiscardPile || To == EventPosition::AshesPile)) {
        // The moved cards change piles, but the flight is given the uuids of the originals,
        // because those are the cards on the table.
        for (const auto& card : moved)
            Move(unitObjId, card, From, To, direct);
        seconds = card_view::FlyShownCards(unitObjId, shownUuids, To);
    } else if (fromElsewhere && To == EventPosition::YourHand) {
        float handCardMax = 0;
        UnitGeneralCalculation::GetAttrValue(unitObjId, A::HandCardMax, handCardMax, 0);
        // With a limit of 10, 8 cards in hand and 3 to move, room is 2: the first two go to the
        // hand and the third to the discard pile. The clamp keeps a hand already over its limit at
        // zero room. The count must be taken before the moves below fill the hand.
        const int room = std::max(0, combat::Truncate(handCardMax) - CardManager::GetCardCountInHand(unitObjId));
        CardList toHand;
        CardList overflow;
        for (const auto& card : moved)
            (static_cast<int>(toHand.size()) < room ? toHand : overflow).push_back(card);
        for (const auto& card : toHand)
            Move(unitObjId, card, From, To, direct);
        if (shown && !toHand.empty()) seconds += card_view::InsertCardsToHand(unitObjId, toHand);
        // Cards that do not fit go to the discard pile at once, whatever `direct` says. Their
        // flight time is added to that of the cards entering the hand.
        for (const auto& card : overflow) {
            CardManager::CardDirectToPile(unitObjId, card, From, EventPosition::DiscardPile);
        }
        if (shown && !overflow.empty())
            seconds += card_view::FlyNewCards(unitObjId, overflow, EventPosition::DiscardPile);
    } else if (fromElsewhere && To == EventPosition::LogicYourHand) {
        // This target puts cards in the hand with no limit check, no flight and no parking in the
        // staging area.
        for (const auto& card : moved)
            CardManager::CardDirectToPile(unitObjId, card, From, EventPosition::YourHand);
    } else if ((From == EventPosition::DrawPile || IsLibrary(From)) &&
               (To == EventPosition::DrawPile || To == EventPosition::DiscardPile || To == EventPosition::AshesPile)) {
        for (const auto& card : moved)
            Move(unitObjId, card, From, To, direct);
        if (shown) {
            seconds = card_view::FlyNewCards(unitObjId, moved, To);
        } else {
            // For a unit that is not on show, this call takes the place of the flight, and
            // `seconds` stays 0.
            PublicDataManager::SpawnBuffByCard(moved, unitObjId);
        }
    } else if (fromHand && To == EventPosition::YourHand) {
        // Adds the cards at the end of the hand without going through Move, so neither the hand
        // limit nor `direct` plays a part.
        if (auto* hand = CardManager::GetHandCards(unitObjId)) hand->insert(hand->end(), moved.begin(), moved.end());
        // With exhausting copies the shown originals must give way to the new cards, hence the
        // uuids noted before the change.
        if (AddFeature == kExhaustingCopy) card_view::ReplaceShownCards(unitObjId, shownUuids, moved);
        card_view::RefreshShownCards();
    } else {
        // Takes the pairs of source and target that no branch above covers, including actions
        // whose cards come from several piles.
        seconds = MoveEachFromItsSource(unitObjId, chosen, moved, direct);
    }
    // Each branch has left its flight time in `seconds`, or 0 for no flight, so the closing step
    // waits until the flights are over.
    CloseAfter(seconds);
}

// Entry i of `chosen` tells where a card came from and entry i of `moved` is the card to place, so
// SetCardAttrs must keep the order. The loops stop at the shorter list.
float CardAction::MoveEachFromItsSource(int unitObjId, const std::vector<Chosen>& chosen, const CardList& moved,
                                        bool direct) const {
    // Both hand targets count as the real hand here.
    const EventPosition to = To == EventPosition::LogicYourHand ? EventPosition::YourHand : To;
    const bool shown = card_view::IsShownUnit(unitObjId);
    std::vector<std::string> leavingHand;
    CardList leavingElsewhere;
    for (std::size_t i = 0; i < chosen.size() && i < moved.size(); ++i) {
        const auto source = chosen[i].source;
        const auto& card = moved[i];
        if (!IsPile(to)) {
            // Nowhere to go: back where it came from (a library card has no place and is dropped).
            if (IsPile(source)) CardManager::CardDirectToPile(unitObjId, card, source, source);
            continue;
        }
        // A card bound for the power-card grave is moved at once, even when the action would
        // otherwise park its cards.
        Move(unitObjId, card, source, to, direct || to == EventPosition::PowerCardGrave);
        // Cards entering the hand are shown in the pass below, not as a flight out to a pile.
        if (to == EventPosition::YourHand) continue;
        if (source == EventPosition::YourHand) {
            // A card leaving the hand is known on the table by its original's uuid, even when a
            // copy takes its place. One from elsewhere has no view there yet, so the moved card
            // itself is passed on.
            leavingHand.push_back(chosen[i].card->itemUuid);
        } else {
            leavingElsewhere.push_back(card);
        }
    }
    float seconds = 0;
    if (shown && to == EventPosition::YourHand) {
        CardList arriving;
        // Cards that were in the hand already are left out, as they need no entry of their own.
        for (std::size_t i = 0; i < chosen.size() && i < moved.size(); ++i) {
            if (chosen[i].source != EventPosition::YourHand) arriving.push_back(moved[i]);
        }
        if (!arriving.empty()) seconds += card_view::InsertCardsToHand(unitObjId, arriving);
    }
    // Flight times are added up, so the closing step waits for the sum of both groups.
    if (!leavingHand.empty()) seconds += card_view::FlyShownCards(unitObjId, leavingHand, to);
    if (shown && !leavingElsewhere.empty()) seconds += card_view::FlyNewCards(unitObjId, leavingElsewhere, to);
    return seconds;
}

// Without a card manager there is nothing to own the tween, and the closing step is left out.
void CardAction::CloseAfter(float seconds) const {
    auto* manager = CardManager::Instance;
    if (!manager) return;
    // A tween's completion comes in a later frame, also for no time at all, when the hand view has settled.
    const CardAction record = *this;
    engine::TweenValue(0, 1, seconds, [](float) {}).SetOwner(*manager).OnComplete([record] {
        record.SetHandCardsSelectState();
    });
}

// Always enables the hand again, then starts a selection if the record asks for one. A SelectCount
// of 203 gives mode 2 with 3 cards; 100 or less starts none.
void CardAction::SetHandCardsSelectState() const {
    card_view::EnableShownHand();
    if (SelectCount <= kSelectModeBase) return;
    card_view::StartHandSelection(SelectCount / kSelectModeBase, SelectCount % kSelectModeBase);
}

// Turns Count into a real number. It may name a unit attribute, a buff whose stacks are counted or
// a card to count in the hand; the tests run in that order and the first match decides. Otherwise
// Count is the number itself.
int CardAction::GetTempCount(int unitObjId) const {
    if (A::IsOriginAttr(Count)) {
        float value = 0;
        // When the attribute cannot be read, the raw Count is returned, not zero.
        if (!UnitGeneralCalculation::GetAttrValue(unitObjId, Count, value, 0)) return Count;
        return combat::Truncate(value);
    }
    if (A::IsBuffActionGetStack(Count)) {
        const auto unit = combat::FindUnit(unitObjId);
        int stacks = 0;
        // An unknown unit gives 0 stacks, unlike the attribute case above.
        if (unit) unit->GetBuffStackInUnit(Count, stacks);
        return stacks;
    }
    int cardId = 0;
    // The check also fills in `cardId`, which the next line needs.
    if (A::IsCardCountInHand(Count, cardId)) {
        return CardManager::GetCardCountInPosition(unitObjId, cardId, EventPosition::YourHand);
    }
    return Count;
}
