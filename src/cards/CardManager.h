#pragma once
// The cards of every unit in a battle: the reward pools, each unit's deck and its six piles (draw pile, hand,
// discard pile, ashes pile, power-card grave and the staging pile where played cards wait for the end of their
// action), dealing and the end of a round, playing and staging, direct moves with their events, the choice of
// cards for card actions, the event hand-out to a unit's cards, the play statistics and the pile counts.
//
// One manager lives on the battle scene (`Instance`). Every operation is static and works on that manager: without
// one, queries answer empty and orders do nothing, so the rules can ask about cards outside a battle.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/CommonUtil.h"
#include "data/DataEnums.h"
#include "data/HeroConfData.h"
#include "engine/core/ordered_map.h"
#include "engine/world/singleton.h"

class AttackData;
class BaseUnit;
class Card;

using CardList = std::vector<std::shared_ptr<Card>>;
// Lists of cards by unit object id.
using UnitCardLists = engine::OrderedMap<int, CardList>;

// Why a play was refused, or that it went through.
enum class PlayCardCode : std::int32_t {
    Unknow = 0,
    CannotFind = 1,
    NeedWait = 2,
    TooMany = 3,
    NoOccupation = 4,
    NoPile = 5,
    Success = 9,
};
BOOST_DESCRIBE_ENUM(PlayCardCode, Unknow, CannotFind, NeedWait, TooMany, NoOccupation, NoPile, Success)

// The answer of a play: its code and, on success, the pile the card is headed for. As one 64-bit word the code
// is the low half and the position the high half.
struct PlayCardResult {
    PlayCardCode code = PlayCardCode::Unknow;
    EventPosition postion = EventPosition::All;

    static PlayCardResult Fail(PlayCardCode code) { return {code, EventPosition::All}; }
    static PlayCardResult Success(EventPosition postion) { return {PlayCardCode::Success, postion}; }
    bool IsSuccess() const { return code == PlayCardCode::Success; }
    std::uint64_t Word() const {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(postion)) << 32 | static_cast<std::uint32_t>(code);
    }
    static PlayCardResult FromWord(std::uint64_t word) {
        return {static_cast<PlayCardCode>(static_cast<std::int32_t>(word & 0xFFFFFFFFu)),
                static_cast<EventPosition>(static_cast<std::int32_t>(word >> 32))};
    }
    friend bool operator==(const PlayCardResult&, const PlayCardResult&) = default;
};

class CardManager : public engine::SingletonComponent<CardManager> {
public:
    // Seeds the card generators from the shared one and builds the reward pools from the data store's libraries.
    void Awake() override;

    // ---- Reward pools
    static void SetCardConfData(const OccupationConfData& cardConfData);
    static void CreateOccupationRare();
    // Up to `count` random cards of the occupation's pool of that rarity: those offered at random or named in
    // `relevanceIds`, and none whose id `cards` already holds. The pool's templates, reset to level 1.
    static std::unique_ptr<CardList> GetCardByReward(int unitOccupation, CardRarity cr, int count,
                                                     const CardList& cards, const std::vector<int>* relevanceIds);

    // ---- Decks and piles
    // Empties every deck and pile (the battle is torn down).
    static void CleanUnitPile();
    static void CreateByUnitId(int unitObjid);
    static void CreateDeck(int unitObjId);
    static void CreatePile(int unitObjId);
    static void AddPile(UnitCardLists& dict, int unitObjId, CardList cards);
    // A battle copy with a new item uuid; `NewCard2` keeps the old card's uuid and its run-long values.
    static std::shared_ptr<Card> NewCard(int unitObjId, const std::shared_ptr<Card>& oldCard);
    static std::shared_ptr<Card> NewCard2(int unitObjId, const std::shared_ptr<Card>& oldCard);
    static void PutToDeckByReward(int unitObjId, const std::shared_ptr<Card>& card);

    // ---- Dealing and the end of a round
    // Deals the hand of a new round and answers the hand; none when the unit lacks piles or hand sizes.
    static CardList* InitHandCards(int unitObjId, bool isFirst);
    // A curse in hand is used as it is drawn.
    static void CurseCardUseSkill(const std::shared_ptr<BaseUnit>& unit, const std::shared_ptr<Card>& card);
    // Refills a draw pile shorter than `drawCount` from the shuffled discard pile, below what it holds.
    static void TryDrawCard(int unitObjId, int drawCount);
    // The draw pile, refilled from the discard pile (reversed) when it is shorter than `count` and not a preview.
    static CardList* ReloadDrawPile(int unitObjId, int count, bool isShow);
    static void PlayerRoundEnd(int unitObjId);

    // ---- Moves
    // The unit's hand itself, which callers may edit; none when the unit has no hand.
    static CardList* GetHandCards(int unitObjId);
    static int GetCardCountInHand(int unitObjId);
    // Puts a card, already taken from its old place, into a pile at once, with the events of the move.
    static void CardDirectToPile(int unitObjId, const std::shared_ptr<Card>& card, EventPosition from,
                                 EventPosition to);
    static PlayCardResult PlayCard(int unitObjId, const std::shared_ptr<Card>& card);
    // Parks a card until the unit's action ends, with the destination `to`; the events of the move fire now.
    static void CardToStagingArea(int unitObjId, const std::shared_ptr<Card>& card, EventPosition from,
                                  EventPosition to);
    // The unit's action ended: every parked card goes to its pile, the last parked first.
    static void CardFromStagingAreaToPile(int unitObjId);

    // ---- Choosing cards
    // Up to `count` random cards of a pile by id, or by cost and type; taken out of the pile unless `isShow`.
    static std::unique_ptr<CardList> GetCards(int unitObjId, int count, CardType ct, EventPosition from, int cardId,
                                              int cardCs, bool isShow);
    static std::unique_ptr<CardList> GetCards(int unitObjId, int count, CardFeature feature, EventPosition from,
                                              bool isShow);
    static CardList GetRandomListByCardTypeAndMax(const CardList& list, CardType ct, int maxCount, int cardId,
                                                  int cardCs);
    static CardList GetRandomListByFeature(const CardList& list, CardFeature feature, int maxCount);
    static void RemoveCards(CardList& parentList, const CardList& resultList);
    static void RemoveCards(int unitObjId, EventPosition from, const CardList& resultList);
    static std::shared_ptr<Card> RemoveCard(int unitObjId, const std::string& itemUuid, EventPosition from);

    // ---- Look-ups
    // The unit's battle card with that item uuid in any of its piles, the staging pile last.
    static std::shared_ptr<Card> GetCardAtRuntime(int unitObjId, const std::string& itemUuid);
    static std::shared_ptr<Card> GetCardFromDeck(int unitObjId, const std::string& itemUuid);
    // A list of the unit, or none; `GetDeck` and the pile getters never create one.
    static CardList* GetDeck(int unitObjId);
    static CardList* GetPile(int unitObjId, EventPosition position);
    // The card event record: attacker the unit, item uuid and id the card's.
    static AttackData CreateAttackData(int unitObjId, const Card& card);
    static void UpdatePileCount();
    static void PrintCount(int unitObjId);
    static bool GetItemConfData(int itemId, CardConf& cardConf);
    static bool GetMapEventConfData(int id, ImageType type, CardConf& cardConf);
    static bool GetUIConfData(int id, CardConf& cardConf);

    // ---- Events
    // Offers one event to every card of the unit's draw pile, hand, discard pile, ashes pile and staging pile, as
    // they stand when the event is raised; each card hears it once, with its own copy of the record.
    static void TriggerCards(int unitObjId, int eventId, const AttackData& attackData);

    // ---- Play statistics
    // Counts a settled play of the card with that item uuid and raises the play events.
    static void UpdatePlayCardData(int unitObjId, const std::string& itemUuid);

    // ---- Pile counts
    static int GetTypeCardCountInPosition(int unitObjId, CardType ct, EventPosition ep);
    static int GetTypeCardCountInPosition(int unitObjId, CardFeature feature, EventPosition ep);
    static int GetBigCardCountInPosition(int unitObjId, EventPosition ep, int minCsValue);
    static int GetCardCountInPosition(int unitObjId, int itemId, EventPosition ep);
    static int GetDeckCardCount(int unitObjId);
    static int GetHandCardCount(int unitObjId);
    static int GetHandCardCount2(int unitObjId);
    // How many of the two hand neighbours of position `index` are of type `ct`.
    static int GetCardCountByRoundInHand(int unitObjId, int index, CardType ct);

    // ---- Randomness
    // Each shuffle makes a generator of its own, seeded from here. The manager seeds both sources from the shared
    // generator when it wakes; tests may seed them again.
    static RandomSource& ShuffleSeeds();
    // Item uuids are drawn from here.
    static RandomSource& UuidSource();
    // A new item uuid: 32 lowercase hexadecimal digits.
    static std::string NewItemUuid();
    // For each index, a swap with an index drawn from the whole list.
    template <class T>
    static void Shuffle(std::vector<T>& array) {
        RandomSource generator;
        generator.Seed(static_cast<std::uint32_t>(ShuffleSeeds().Below(0x7FFFFFFF)));
        const int size = static_cast<int>(array.size());
        for (int i = 0; i < size; ++i) {
            const int j = generator.Below(size);
            std::swap(array[i], array[j]);
        }
    }

    // The card pictures; an empty table answers no picture at all.
    OccupationConfData cardConfData;
    // Occupation -> rarity -> pool of library templates.
    engine::OrderedMap<int, engine::OrderedMap<CardRarity, CardList>> occupationRareDic;
    UnitCardLists unitDeckDic;
    UnitCardLists unitDrawPileDic;
    UnitCardLists unitHandCardDic;
    UnitCardLists unitDiscardPileDic;
    UnitCardLists unitAshesPileDic;
    UnitCardLists unitCardGrave;
    UnitCardLists unitStagingDic;

private:
    static CardList* Find(UnitCardLists& dict, int unitObjId);
    // A pile that must exist, and the error logged (with the unit object id) when it does not.
    struct PileCheck {
        EventPosition position;
        const char* message;
    };
    // False after logging the first missing pile.
    static bool HasPiles(int unitObjId, std::initializer_list<PileCheck> checks);
    // The unit's pile sizes to the hand view.
    static void ShowCounts(int unitObjId);
    // The statistic and events a move of the card implies (a draw into the hand, a discard or an exhaust).
    static void RaiseMoveEvents(int unitObjId, const std::shared_ptr<Card>& card, EventPosition from, EventPosition to);
    // An event to the unit's event buffs, then to its cards.
    static void Raise(int unitObjId, int eventId, const AttackData& attackData);
    static void CountInThisRound(int unitObjId, int key);
    static CardList* ChoiceSource(int unitObjId, int count, EventPosition from, bool isShow, bool withStaging);
    // A place from the top down to just above the bottom card (the top of an empty pile).
    static void InsertAtRandom(CardList& pile, std::shared_ptr<Card> card);
};
