// The event hand-out to a unit's cards, the statistics and events of a settled play, and the pile counts.
#include <algorithm>

#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "engine/core/log.h"

namespace {

using A = AttrConstan;

// The statistic a play raises and the event it fires.
struct PlayStep {
    // Raised by one before the event goes out, so reactions that read the statistic already find
    // this play in it.
    int key;
    int eventId;
};

struct TypeStep {
    CardType type;
    PlayStep step;
};
// A type without a row, such as Curse, gets no count or event of its own, but the general counts
// at the end of UpdatePlayCardData still include it. A second row for the same type would count
// the play twice.
constexpr TypeStep kTypeSteps[] = {
    {CardType::Power, {A::An_Total_PlayPowerCardCount, A::Event_PlayPowerCard}},
    {CardType::Attack, {A::An_Total_PlayAttackCardCount, A::Event_PlayAttackCard}},
    {CardType::Skill, {A::An_Total_PlaySkillCardCount, A::Event_PlaySkillCard}},
    {CardType::Move, {A::An_Total_PlayMoveCardCount, A::Event_PlayMoveCard}},
};

struct FeatureStep {
    CardFeature feature;
    PlayStep step;
};
// The rows are looked up from the card's own feature list, so the events follow the order of that
// list and not of this table. Features without a row, such as Immortality or Destroy, are passed
// over.
constexpr FeatureStep kFeatureSteps[] = {
    {CardFeature::Exhaust, {A::An_Total_PlayExhaustCardCount, A::Event_ExhaustCard}},
    {CardFeature::Ethereal, {A::An_Total_PlayEtherealCardCount, A::Event_EtherealCard}},
    {CardFeature::Lifeless, {A::An_Total_PlayLifelessCardCount, A::Event_LifelessCard}},
    {CardFeature::Retain, {A::An_Total_PlayRetainCardCount, A::Event_RetainCard}},
    {CardFeature::Innate, {A::An_Total_PlayInnateCardCount, A::Event_InnateCard}},
    {CardFeature::SpringBack, {A::An_Total_PlaySpringBackCardCount, A::Event_SpringBackCard}},
    {CardFeature::Summon, {A::An_Total_PlaySummonCardCount, A::Event_PlaySummonCard}},
    {CardFeature::Trap, {A::An_Total_PlayTrapCardCount, A::Event_PlayTrapCard}},
    {CardFeature::Gain, {A::An_Total_PlayGainCardCount, A::Event_PlayGainCard}},
    {CardFeature::Defense, {A::An_Total_PlayDefenseCardCount, A::Event_PlayDefenseCard}},
    {CardFeature::Combinatorial, {A::An_Total_PlayCombinatorialCardCount, A::Event_PlayCombinatorialCard}},
    {CardFeature::Thump, {A::An_Total_PlayThumpCardCount, A::Event_PlayThumpCard}},
    {CardFeature::Shape, {A::An_Total_PlayShapeCardCount, A::Event_PlayShapeCard}},
    {CardFeature::Teleport, {A::An_Total_PlayTeleportCardCount, A::Event_PlayTeleportCard}},
};

struct DamageStep {
    // Compared as a float, because the card's attribute is read into one.
    int damageType;
    PlayStep step;
};
constexpr DamageStep kDamageSteps[] = {
    {A::DmgPure, {A::An_Total_PlayDmgPureCardCount, A::Event_PlayDmgPureCard}},
    {A::DmgPhysical, {A::An_Total_PlayDmgPhysicalCardCount, A::Event_PlayDmgPhysicalCard}},
    {A::DmgPierce, {A::An_Total_PlayDmgPierceCardCount, A::Event_PlayDmgPierceCard}},
    {A::DmgRanged, {A::An_Total_PlayDmgRangedCardCount, A::Event_PlayDmgRangedCard}},
    {A::DmgPoison, {A::An_Total_PlayDmgPoisonCardCount, A::Event_PlayDmgPoisonCard}},
    {A::DmgMagic, {A::An_Total_PlayDmgMagicCardCount, A::Event_PlayDmgMagicCard}},
    {A::DmgFire, {A::An_Total_PlayDmgFireCardCount, A::Event_PlayDmgFireCard}},
    {A::DmgLightning, {A::An_Total_PlayDmgLightningCardCount, A::Event_PlayDmgLightningCard}},
    {A::DmgCold, {A::An_Total_PlayDmgColdCardCount, A::Event_PlayDmgColdCard}},
    {A::DmgWind, {A::An_Total_PlayDmgWindCardCount, A::Event_PlayDmgWindCard}},
    {A::DmgThunder, {A::An_Total_PlayDmgThunderCardCount, A::Event_PlayDmgThunderCard}},
    {A::DmgHoly, {A::An_Total_PlayDmgHolyCardCount, A::Event_PlayDmgHolyCard}},
    {A::DmgArcane, {A::An_Total_PlayDmgArcaneCardCount, A::Event_PlayDmgArcaneCard}},
    {A::DmgChaos, {A::An_Total_PlayDmgChaosCardCount, A::Event_PlayDmgChaosCard}},
};

// A missing pile counts as 0 and null entries are skipped, so the tests can rely on a real card.
// They receive it as non-const, which the cost test in GetBigCardCountInPosition needs.
int CountWhere(const CardList* pile, const auto& test) {
    if (!pile) return 0;
    return static_cast<int>(
        std::count_if(pile->begin(), pile->end(), [&](const CardPtr& card) { return card && test(*card); }));
}

}  // namespace

// ---- Events

void CardManager::TriggerCards(int unitObjId, int eventId, const AttackData& attackData) {
    if (!Instance) return;
    // The draw pile is not among these checks; if it is missing, the loop below skips it and the
    // other cards still hear the event.
    if (!HasPiles(unitObjId, {
                                 {EventPosition::YourHand, "Cannot find handCards by occupation [{0}]"},
                                 {EventPosition::DiscardPile, "Cannot find discardPile by occupation [{0}]"},
                                 {EventPosition::AshesPile, "Cannot find ashesPile by occupation [{0}]"},
                                 {EventPosition::StagingPile, "Cannot find staging by occupation [{0}]"},
                             })) {
        return;
    }
    // Reactions may move cards between the piles at once; every card held when the event came hears it once.
    CardList listeners;
    // This is also the order in which the cards react. A card that changes piles during the
    // hand-out still hears the event once, while one that joins a pile only now does not hear it.
    for (const auto position : {EventPosition::DrawPile, EventPosition::YourHand, EventPosition::DiscardPile,
                                EventPosition::AshesPile, EventPosition::StagingPile}) {
        if (const auto* pile = GetPile(unitObjId, position))
            listeners.insert(listeners.end(), pile->begin(), pile->end());
    }
    for (const auto& card : listeners) {
        // Each card gets its own copy of the record, so a change made by one reaction does not
        // reach the next card.
        if (card) card->TriggerEvent(eventId, AttackData(attackData));
    }
}

// ---- Play statistics

void CardManager::UpdatePlayCardData(int unitObjId, const std::string& itemUuid) {
    // The play is reported in steps: type, features, damage type, then the general counts and
    // Event_PlayCard. An Attack card with Exhaust and DmgFire thus raises four events, with
    // Event_PlayCard last.
    const auto card = GetCardAtRuntime(unitObjId, itemUuid);
    if (!card) {
        engine::Log::Error("cannot find card by itemUuid [{0}]", itemUuid);
        return;
    }
    const auto unit = combat::FindUnit(unitObjId);
    if (!unit) return;
    AttackData record;
    record.attackerId = unitObjId;
    record.victimerId = unitObjId;
    record.itemUuid = card->itemUuid;
    record.itemId = card->Id;
    // Counts first, then tells the buffs, then the cards, the same order that Raise follows.
    const auto play = [&](const PlayStep& step) {
        CountInThisRound(unitObjId, step.key);
        UnitGeneralCalculation::TriggrEventBuff(unit, step.eventId, record);
        TriggerCards(unitObjId, step.eventId, record);
    };

    for (const auto& entry : kTypeSteps) {
        if (entry.type == card->CT) play(entry.step);
    }
    // Reactions may change the card's features; the play counts those it was played with.
    const std::vector<int> features = card->Features;
    // A feature listed twice on the card is counted and raised twice.
    for (const int feature : features) {
        for (const auto& entry : kFeatureSteps) {
            if (static_cast<int>(entry.feature) == feature) play(entry.step);
        }
    }
    float damageType = 0;
    // The attribute is read with a copy, so the record sent with Event_PlayCard stays as it was
    // filled above.
    AttackData context = record;
    // A damage type of 0 means that there is none, and the step is skipped like a failed read.
    if (card->GetAttrValue(A::Card_Dmg_Type, damageType, context, false) && damageType != 0) {
        for (const auto& entry : kDamageSteps) {
            if (static_cast<float>(entry.damageType) == damageType) play(entry.step);
        }
    }
    // One play is counted under three keys: all cards, this card id and this single card. They go
    // into the same store as the statistics above, so card ids and instance keys must stay
    // distinct from those keys. Counting comes before Event_PlayCard, whose reactions can then
    // read the new totals.
    CountInThisRound(unitObjId, A::An_Total_PlayCardCount);
    CountInThisRound(unitObjId, card->Id);
    CountInThisRound(unitObjId, card->InstanceKey());
    UnitGeneralCalculation::TriggrEventBuff(unit, A::Event_PlayCard, record);
    TriggerCards(unitObjId, A::Event_PlayCard, record);
}

// ---- Pile counts

namespace {

// The piles a count by type, feature or cost looks at.
std::vector<EventPosition> CountedPiles(EventPosition ep) {
    switch (ep) {
        case EventPosition::All:
            // The staging pile is left out, so a card whose action is still running is not counted
            // here, unlike in GetCardCountInPosition.
            return {EventPosition::DrawPile, EventPosition::YourHand, EventPosition::DiscardPile,
                    EventPosition::AshesPile};
        case EventPosition::DrawPile:
        case EventPosition::YourHand:
        case EventPosition::DiscardPile:
        case EventPosition::AshesPile:
        case EventPosition::Deck:
            return {ep};
        default:
            // With no pile to look at, the count for any other position comes out as 0.
            return {};
    }
}

template <class Test>
int CountInPiles(int unitObjId, EventPosition ep, const Test& test) {
    int count = 0;
    for (const auto position : CountedPiles(ep))
        count += CountWhere(CardManager::GetPile(unitObjId, position), test);
    return count;
}

// Counts entries as they are, without the null check that CountWhere makes.
int SizeOf(const CardList* pile) {
    return pile ? static_cast<int>(pile->size()) : 0;
}

}  // namespace

int CardManager::GetTypeCardCountInPosition(int unitObjId, CardType ct, EventPosition ep) {
    return CountInPiles(unitObjId, ep, [ct](const Card& card) { return card.CT == ct; });
}

int CardManager::GetTypeCardCountInPosition(int unitObjId, CardFeature feature, EventPosition ep) {
    return CountInPiles(unitObjId, ep, [feature](const Card& card) { return card.IsHaveCardFeature(feature); });
}

int CardManager::GetBigCardCountInPosition(int unitObjId, EventPosition ep, int minCsValue) {
    return CountInPiles(unitObjId, ep, [minCsValue](Card& card) {
        float cost = 0;
        AttackData record;
        // The minimum itself counts: with minCsValue 2, cards of cost 1, 2 and 3 give 2. A card
        // whose cost cannot be read is left out, whereas the cost filter in
        // GetRandomListByCardTypeAndMax lets it through.
        return card.GetAttrValue(A::Card_CsValue, cost, record, false) && cost >= static_cast<float>(minCsValue);
    });
}

int CardManager::GetCardCountInPosition(int unitObjId, int itemId, EventPosition ep) {
    const auto sameId = [itemId](const Card& card) { return card.Id == itemId; };
    switch (ep) {
        // Staged cards are included here whatever pile they came from.
        case EventPosition::All: {
            int count = 0;
            for (const auto position : {EventPosition::DrawPile, EventPosition::YourHand, EventPosition::DiscardPile,
                                        EventPosition::StagingPile, EventPosition::AshesPile}) {
                count += CountWhere(GetPile(unitObjId, position), sameId);
            }
            return count;
        }
        case EventPosition::DrawPile:
        case EventPosition::DiscardPile:
        case EventPosition::AshesPile:
        case EventPosition::Deck:
            return CountWhere(GetPile(unitObjId, ep), sameId);
        // With two matching cards in the hand and two in the staging pile, one of them from the
        // hand and one from the draw pile, the result is 3.
        case EventPosition::YourHand:
            // Cards just played from the hand count until their action has ended.
            return CountWhere(GetPile(unitObjId, ep), sameId) +
                   CountWhere(GetPile(unitObjId, EventPosition::StagingPile),
                              [&](const Card& card) { return sameId(card) && card.From == EventPosition::YourHand; });
        // Asking for the staging pile by itself also ends here and gives 0.
        default:
            return 0;
    }
}

int CardManager::GetDeckCardCount(int unitObjId) {
    // Adds up the piles used in battle and does not read EventPosition::Deck, despite the name.
    // Missing piles add nothing.
    int count = 0;
    for (const auto position : {EventPosition::DrawPile, EventPosition::YourHand, EventPosition::DiscardPile,
                                EventPosition::AshesPile, EventPosition::StagingPile}) {
        count += SizeOf(GetPile(unitObjId, position));
    }
    return count;
}

int CardManager::GetHandCardCount(int unitObjId) {
    return SizeOf(GetPile(unitObjId, EventPosition::YourHand));
}

int CardManager::GetHandCardCount2(int unitObjId) {
    // Adds the whole staging pile, including cards that did not come from the hand, so it can
    // exceed the hand count that GetCardCountInPosition works with.
    return SizeOf(GetPile(unitObjId, EventPosition::YourHand)) + SizeOf(GetPile(unitObjId, EventPosition::StagingPile));
}

int CardManager::GetCardCountByRoundInHand(int unitObjId, int index, CardType ct) {
    const auto* hand = GetHandCards(unitObjId);
    if (!hand) return 0;
    int count = 0;
    // Looks at the two neighbours of index and not at the card there, so the result is 0, 1 or 2.
    // For index 0 in a hand of 3, position -1 is skipped and only position 1 is tested.
    for (const int position : {index - 1, index + 1}) {
        if (position < 0 || position >= static_cast<int>(hand->size())) continue;
        const auto& card = (*hand)[static_cast<std::size_t>(position)];
        if (card && card->CT == ct) ++count;
    }
    return count;
}
