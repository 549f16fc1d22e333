// The manager's set-up: reward pools, decks and piles, battle copies, look-ups and the card pictures.
#include "cards/CardManager.h"

#include <cstdio>

#include "cards/Card.h"
#include "cards/CardViewCalls.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "run/PlayerManager.h"

namespace {

// Reward pools are built for the hero classes from 1 up to this one.
constexpr int kLastOccupation = 9;
// Only these rarities get a pool. A library card of another rarity is left out, and
// `GetCardByReward` answers null for a rarity that is not listed here.
constexpr CardRarity kPoolRarities[] = {CardRarity::Init, CardRarity::Normal, CardRarity::Rare, CardRarity::Precious};

// Attributes are read as floats, so the occupation is truncated to an int before it serves as a
// key. It starts at 0, which is the answer if the read leaves it untouched.
int OccupationOf(const std::shared_ptr<BaseUnit>& unit) {
    float occupation = 0;
    UnitGeneralCalculation::GetAttrValue(unit, AttrConstan::Occupation, occupation, 0);
    return combat::Truncate(occupation);
}

}  // namespace

void CardManager::Awake() {
    // Seeded from the shared generator, so that the one seed a game starts with replays its shuffles and uuids.
    constexpr int kSeedBound = 0x7FFFFFFF;
    // The shuffle seed is drawn before the uuid seed. Swapping the two lines would hand each
    // source the other's number and change what a given game seed replays.
    ShuffleSeeds().Seed(static_cast<std::uint32_t>(CommonUtil::Random(kSeedBound)));
    UuidSource().Seed(static_cast<std::uint32_t>(CommonUtil::Random(kSeedBound)));
    CreateOccupationRare();
}

// Answers a pointer to the stored list itself, so edits through it change the pile. The look-up
// never inserts: null means the unit has no such list, which differs from an empty list. Do not
// keep the pointer across `CleanUnitPile`, which clears these maps.
CardList* CardManager::Find(UnitCardLists& dict, int unitObjId) {
    auto found = dict.find(unitObjId);
    return found == dict.end() ? nullptr : &found.value();
}

CardList* CardManager::GetDeck(int unitObjId) {
    return Instance ? Find(Instance->unitDeckDic, unitObjId) : nullptr;
}

// Positions that stand for no list of cards answer null, as does a unit whose piles were not
// created, so callers have to test the result before using it.
CardList* CardManager::GetPile(int unitObjId, EventPosition position) {
    if (!Instance) return nullptr;
    switch (position) {
        case EventPosition::DrawPile:
            return Find(Instance->unitDrawPileDic, unitObjId);
        case EventPosition::YourHand:
            return Find(Instance->unitHandCardDic, unitObjId);
        case EventPosition::DiscardPile:
            return Find(Instance->unitDiscardPileDic, unitObjId);
        case EventPosition::AshesPile:
            return Find(Instance->unitAshesPileDic, unitObjId);
        case EventPosition::PowerCardGrave:
            return Find(Instance->unitCardGrave, unitObjId);
        case EventPosition::StagingPile:
            return Find(Instance->unitStagingDic, unitObjId);
        case EventPosition::Deck:
            return Find(Instance->unitDeckDic, unitObjId);
        default:
            return nullptr;
    }
}

// ---- Reward pools

void CardManager::SetCardConfData(const OccupationConfData& cardConfData) {
    if (!Instance) return;
    Instance->cardConfData = cardConfData;
}

// Goes through `Instance` and the data store and does nothing without either. Pools are appended
// to, not cleared first, so a second run on the same manager would list each template twice. The
// first occupation without a library ends the whole build; pools made before it stay.
void CardManager::CreateOccupationRare() {
    const auto* data = DataManager::Instance();
    if (!Instance || !data) return;
    for (int occupation = 1; occupation <= kLastOccupation; ++occupation) {
        const auto* library = data->GetLibrary(occupation);
        if (!library) {
            engine::Log::Error("Cannot find library by occupation [{0}]", occupation);
            return;
        }
        auto& pools = Instance->occupationRareDic[occupation];
        // Indexing creates an empty pool for each listed rarity. Without this, a rarity the
        // library has no cards of would be reported as an error by `GetCardByReward` instead of
        // giving an empty choice.
        for (const auto rarity : kPoolRarities)
            pools[rarity];
        for (const auto& card : *library) {
            // Looked up with `find` rather than indexing, so a card of an unlisted rarity does not
            // open a pool of its own.
            auto pool = pools.find(card->CR);
            if (pool != pools.end()) pool.value().push_back(card);
        }
    }
}

// Null means there is no manager or no such pool; an empty list means the pool exists but no card
// in it qualifies. The list holds the pool's shared templates, so a caller that wants a card of
// its own has to copy it, as `PutToDeckByReward` does.
std::unique_ptr<CardList> CardManager::GetCardByReward(int unitOccupation, CardRarity cr, int count,
                                                       const CardList& cards, const std::vector<int>* relevanceIds) {
    if (!Instance) return nullptr;
    const auto pools = Instance->occupationRareDic.find(unitOccupation);
    if (pools == Instance->occupationRareDic.end()) {
        engine::Log::Error("occupationRareDic can not find by occupation [{0}]", unitOccupation);
        return nullptr;
    }
    const auto pool = pools->second.find(cr);
    if (pool == pools->second.end()) {
        engine::Log::Error("rareDic can not find by CardRarity [{0}]", cr);
        return nullptr;
    }
    auto result = std::make_unique<CardList>();
    for (const auto& card : pool->second) {
        const bool named = relevanceIds && CommonUtil::Contains(*relevanceIds, card->Id);
        // A card not offered at random gets in only through `relevanceIds`. With ids {12}, a
        // non-random card 12 qualifies while a non-random card 13 is passed over.
        if (!card->Random && !named) continue;
        const bool chosen = std::any_of(cards.begin(), cards.end(),
                                        [&](const CardPtr& other) { return other && other->Id == card->Id; });
        if (chosen) continue;
        // The reset touches the shared template, and it runs for each qualifying card before the
        // random cut, not just for the ones finally offered.
        card->DefalutSkill();
        result->push_back(card);
    }
    CommonUtil::GetRandomListByMax(*result, count);
    return result;
}

// ---- Decks and piles

void CardManager::CleanUnitPile() {
    // Reward pools and card pictures are kept. Afterwards `GetDeck` and `GetPile` answer null for
    // a unit until `CreateByUnitId` runs for it again.
    if (!Instance) return;
    Instance->unitDeckDic.clear();
    Instance->unitDrawPileDic.clear();
    Instance->unitHandCardDic.clear();
    Instance->unitDiscardPileDic.clear();
    Instance->unitAshesPileDic.clear();
    Instance->unitCardGrave.clear();
    Instance->unitStagingDic.clear();
}

// The deck must come first, because `CreatePile` builds the draw pile from it and gives up when
// there is none.
void CardManager::CreateByUnitId(int unitObjid) {
    CreateDeck(unitObjid);
    CreatePile(unitObjid);
}

// A hero's deck shares the card objects of the run deck, so a change to a card here is a change to
// the run's card. Other units get cards from the data store by their initial ids; ids that find no
// card are skipped.
void CardManager::CreateDeck(int unitObjId) {
    const auto* data = DataManager::Instance();
    const auto unit = combat::FindUnit(unitObjId);
    if (!Instance || !data || !unit) return;
    const int occupation = OccupationOf(unit);
    CardList deck;
    if (AttrConstan::IsHeroByOccupation(occupation)) {
        auto* run = PlayerManager::Instance;
        if (auto* runDeck = run ? run->GetDeckByOccupation(occupation) : nullptr) {
            for (const auto& card : *runDeck) {
                if (!card) continue;
                // Binds the run card to this unit but passes its own uuid back in, since
                // `CreatePile` finds hero cards by that uuid.
                card->Init(unitObjId, card->itemUuid);
                deck.push_back(card);
            }
        }
    } else {
        const auto ids = unit->GetInitCardIds();
        if (ids.empty()) {
            engine::Log::Error("Cannot find initCardIds by occupation [{0}]", unit->characterName);
            return;
        }
        for (const int id : ids) {
            if (auto card = data->GetCardById(id, false)) deck.push_back(std::move(card));
        }
    }
    // An empty deck is not stored. A unit without an earlier deck therefore gets no piles either,
    // as `CreatePile` then finds nothing to build from.
    if (deck.empty()) {
        engine::Log::Error("Can not find card by occupation [{0}]", occupation);
        return;
    }
    // Taken before the move on the next line, after which `deck` can no longer be relied on for
    // its size.
    const auto count = deck.size();
    auto& stored = Instance->unitDeckDic.insert_or_assign(unitObjId, std::move(deck)).first.value();
    engine::Log::Info("Create Deck From Character Is [{0}], the count is [{1}], and Hash [{2}]", unit->characterName,
                      count, reinterpret_cast<std::uintptr_t>(&stored));
}

void CardManager::AddPile(UnitCardLists& dict, int unitObjId, CardList cards) {
    dict.insert_or_assign(unitObjId, std::move(cards));
}

// Replaces all six piles of the unit: the draw pile is filled with battle copies and the other
// five start empty, so the deck's own cards are not the ones played.
void CardManager::CreatePile(int unitObjId) {
    if (!Instance) return;
    const auto* deck = GetDeck(unitObjId);
    if (!deck) {
        engine::Log::Error("Can not find deck by occupation [{0}]", unitObjId);
        return;
    }
    CardList drawPile;
    const auto unit = combat::FindUnit(unitObjId);
    const int occupation = OccupationOf(unit);
    if (AttrConstan::IsHeroByOccupation(occupation)) {
        const auto* run = PlayerManager::Instance;
        // For heroes the run decides the draw order, as a list of uuids. A uuid without a card is
        // skipped, and without an order the draw pile stays empty.
        if (const auto* order = run ? run->GetShuffleCardIds(occupation) : nullptr) {
            for (const auto& uuid : *order) {
                if (auto card = run->GetCardByItemUuid(occupation, uuid)) {
                    drawPile.push_back(NewCard2(unitObjId, card));
                }
            }
        }
    } else {
        // Other units are copied in deck order with fresh uuids, so two entries made from the same
        // template can still be told apart.
        for (const auto& card : *deck)
            drawPile.push_back(NewCard(unitObjId, card));
    }
    AddPile(Instance->unitDrawPileDic, unitObjId, std::move(drawPile));
    // The empty lists are stored on purpose: with them `GetPile` answers a list to add to, where a
    // missing entry would answer null.
    AddPile(Instance->unitHandCardDic, unitObjId, {});
    AddPile(Instance->unitDiscardPileDic, unitObjId, {});
    AddPile(Instance->unitAshesPileDic, unitObjId, {});
    AddPile(Instance->unitCardGrave, unitObjId, {});
    AddPile(Instance->unitStagingDic, unitObjId, {});
}

CardPtr CardManager::NewCard(int unitObjId, const CardPtr& oldCard) {
    if (!oldCard) return nullptr;
    auto card = std::static_pointer_cast<Card>(oldCard->DeepClone());
    card->Init(unitObjId, NewItemUuid());
    return card;
}

// The copy keeps the run-deck card's uuid and its run-long values, which Init carries into the battle layer.
CardPtr CardManager::NewCard2(int unitObjId, const CardPtr& oldCard) {
    if (!oldCard) return nullptr;
    auto card = std::static_pointer_cast<Card>(oldCard->DeepClone());
    // Has to precede `Init`, which reads these values to build the battle layer.
    card->cardAttrForGameDict = oldCard->cardAttrForGameDict;
    card->Init(unitObjId, oldCard->itemUuid);
    return card;
}

void CardManager::PutToDeckByReward(int unitObjId, const CardPtr& card) {
    if (!card) {
        engine::Log::Error("Card is Null");
        return;
    }
    auto* deck = GetDeck(unitObjId);
    if (!deck) {
        engine::Log::Error("Can not find deck by occupation [{0}]", unitObjId);
        return;
    }
    // Stores a copy with a new uuid, so the reward template is not shared with the deck. Only the
    // deck grows; the current draw pile is left as it is.
    deck->push_back(NewCard(unitObjId, card));
}

// ---- Look-ups

CardList* CardManager::GetHandCards(int unitObjId) {
    return GetPile(unitObjId, EventPosition::YourHand);
}

int CardManager::GetCardCountInHand(int unitObjId) {
    const auto* hand = GetHandCards(unitObjId);
    return hand ? static_cast<int>(hand->size()) : 0;
}

CardPtr CardManager::GetCardAtRuntime(int unitObjId, const std::string& itemUuid) {
    // The deck is left out because a hero's battle copy has the same uuid as its run card, and
    // this look-up must answer the copy.
    constexpr EventPosition kSearchOrder[] = {EventPosition::DrawPile,       EventPosition::YourHand,
                                              EventPosition::DiscardPile,    EventPosition::AshesPile,
                                              EventPosition::PowerCardGrave, EventPosition::StagingPile};
    for (const auto position : kSearchOrder) {
        const auto* pile = GetPile(unitObjId, position);
        if (!pile) continue;
        for (const auto& card : *pile) {
            if (card && card->itemUuid == itemUuid) return card;
        }
    }
    return nullptr;
}

// Answers the deck's card, not the battle copy. For a hero, a uuid taken from a pile finds the
// matching run card; other units' copies were given new uuids when their piles were made.
CardPtr CardManager::GetCardFromDeck(int unitObjId, const std::string& itemUuid) {
    const auto* deck = GetDeck(unitObjId);
    if (!deck) return nullptr;
    for (const auto& card : *deck) {
        if (card && card->itemUuid == itemUuid) return card;
    }
    return nullptr;
}

AttackData CardManager::CreateAttackData(int unitObjId, const Card& card) {
    AttackData record;
    record.attackerId = unitObjId;
    record.itemUuid = card.itemUuid;
    record.itemId = card.Id;
    return record;
}

void CardManager::UpdatePileCount() {
    // A shown unit of 0 stands for none, so there is nothing to update.
    const int unitObjId = card_view::ShownUnit();
    if (!Instance || unitObjId == 0) return;
    const auto* draw = GetPile(unitObjId, EventPosition::DrawPile);
    const auto* discard = GetPile(unitObjId, EventPosition::DiscardPile);
    const auto* ashes = GetPile(unitObjId, EventPosition::AshesPile);
    if (!draw) {
        engine::Log::Error("Cannot find drawPile by occupation [{0}]", unitObjId);
    } else if (!discard) {
        engine::Log::Error("Cannot find discardPile by occupation [{0}]", unitObjId);
    } else if (!ashes) {
        engine::Log::Error("Cannot find AshesPile by occupation [{0}]", unitObjId);
    } else {
        card_view::ShowPileCounts(unitObjId, static_cast<int>(draw->size()), static_cast<int>(discard->size()),
                                  static_cast<int>(ashes->size()));
    }
}

void CardManager::PrintCount(int unitObjId) {
    const auto* draw = GetPile(unitObjId, EventPosition::DrawPile);
    const auto* hand = GetPile(unitObjId, EventPosition::YourHand);
    const auto* discard = GetPile(unitObjId, EventPosition::DiscardPile);
    const auto* ashes = GetPile(unitObjId, EventPosition::AshesPile);
    const auto* staging = GetPile(unitObjId, EventPosition::StagingPile);
    if (!draw || !hand || !discard || !ashes || !staging) return;
    engine::Log::Info("PrintCount 抽牌堆 count [{0}]", draw->size());
    engine::Log::Info("PrintCount 手牌 count [{0}]", hand->size());
    engine::Log::Info("PrintCount 弃牌堆 count [{0}]", discard->size());
    engine::Log::Info("PrintCount 灰烬堆 count [{0}]", ashes->size());
    engine::Log::Info("PrintCount 暂存堆 count [{0}]", staging->size());
}

bool CardManager::GetItemConfData(int itemId, CardConf& cardConf) {
    return GetMapEventConfData(itemId, ImageType::Item, cardConf);
}

bool CardManager::GetMapEventConfData(int id, ImageType type, CardConf& cardConf) {
    // Cleared first, so a failed look-up does not leave the caller with values from an earlier
    // one.
    cardConf = {};
    if (!Instance) return false;
    return Instance->cardConfData.GetCardConf(id, cardConf, type);
}

bool CardManager::GetUIConfData(int id, CardConf& cardConf) {
    return GetMapEventConfData(id, ImageType::UI, cardConf);
}

// ---- Randomness

RandomSource& CardManager::ShuffleSeeds() {
    // A function-local static is built on first use and outlives any one manager, so shuffles work
    // without a manager, and `Awake` reseeds it for each new one.
    static RandomSource seeds;
    return seeds;
}

RandomSource& CardManager::UuidSource() {
    static RandomSource source;
    return source;
}

// Eight draws of four digits make the 32. Each draw is below 0x10000 and padded with zeros, so 42
// becomes "002a"; without the padding the length would vary. The same seed gives the same sequence
// of uuids.
std::string CardManager::NewItemUuid() {
    constexpr int kHexDigits = 32;
    constexpr int kDigitsPerDraw = 4;
    constexpr int kDrawBound = 0x10000;
    std::string uuid;
    uuid.reserve(kHexDigits);
    for (int i = 0; i < kHexDigits / kDigitsPerDraw; ++i) {
        // One extra char holds the terminator that `snprintf` writes.
        char digits[kDigitsPerDraw + 1];
        std::snprintf(digits, sizeof digits, "%04x", static_cast<unsigned>(UuidSource().Below(kDrawBound)));
        uuid += digits;
    }
    return uuid;
}
