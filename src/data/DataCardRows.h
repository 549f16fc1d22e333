/*
 * Describes one row of each card table as a plain value struct whose columns start at zero, false
 * or empty. Boost.Describe lists the members and bases of each struct, so generic code can walk
 * them without naming them one by one. DataCard gets its columns from three base structs, two of
 * them shared with the item tables, while the other rows list their own. DataManager files each
 * row as a new Record, under its Id in most tables, but use rules under CardId and relevance rows
 * under RoleId.
 */
#pragma once
// Rows of the card tables: cards, card events and their conditions, card actions, card-add-attribute
// records, the enemy cards' use rules and the heroes' key-card relevance.
// Each row names the record class it fills and the table it is stored in; its column list, given once
// below, drives every reader and writer of the table.
#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataEnums.h"
#include "data/DataItemRows.h"

// Forward declarations are enough for the Record aliases below. Code that creates a Record, as
// MakeRecord in DataManager.cpp does, must include the complete class.
class Card;
class CardEvent;
class CardEventCondition;
class CardAction;
class CardAddAttr;
class CardUseRule;
class CardRelevance;

// Kept apart from DataCard so that the card's own columns can be described once and joined to the
// shared item columns as one more base.
struct CardColumns {
    // Groups cards into libraries: DataManager appends each card to the list for this number, in
    // table order.
    int Occupation = 0;
    ::CardType CT{};
    ::CardRarity CR{};
    int SkLevel = 0;
    int CardEventId = 0;
    std::vector<int> Features;
    int PowerLevel = 0;
    bool Random = false;

    friend bool operator==(const CardColumns&, const CardColumns&) = default;
};
// The first list names the bases, the second the members. A member left out of the list still
// compiles and still counts in operator==, but code that walks the description passes it by.
BOOST_DESCRIBE_STRUCT(CardColumns, (), (Occupation, CT, CR, SkLevel, CardEventId, Features, PowerLevel, Random))

struct DataCard : ItemColumns, UsableItemColumns, CardColumns {
    using Record = Card;
    static constexpr std::string_view TableName = "Card";

    friend bool operator==(const DataCard&, const DataCard&) = default;
};
// The member list is empty because each column is inherited, so a walker has to visit the bases to
// see any of them.
BOOST_DESCRIBE_STRUCT(DataCard, (ItemColumns, UsableItemColumns, CardColumns), ())

struct DataCardEvent {
    using Record = CardEvent;
    static constexpr std::string_view TableName = "CardEvent";

    int Id = 0;
    int EvnetId = 0;
    std::vector<int> AttrIds;
    std::vector<float> AttrValues;
    std::vector<int> ConditionIds;
    ::AttrSaveType TempSave{};
    int DoCr = 0;

    friend bool operator==(const DataCardEvent&, const DataCardEvent&) = default;
};
BOOST_DESCRIBE_STRUCT(DataCardEvent, (), (Id, EvnetId, AttrIds, AttrValues, ConditionIds, TempSave, DoCr))

struct DataCardEventCondition {
    using Record = CardEventCondition;
    static constexpr std::string_view TableName = "CardEventCondition";

    int Id = 0;
    ::CECGetAttrType Type{};
    int AttrId = 0;
    float Temp = 0;
    ::ConditionFormula Formula{};
    ::ConditionCheckType CheckType{};
    float CheckValue = 0;

    friend bool operator==(const DataCardEventCondition&, const DataCardEventCondition&) = default;
};
BOOST_DESCRIBE_STRUCT(DataCardEventCondition, (), (Id, Type, AttrId, Temp, Formula, CheckType, CheckValue))

struct DataCardAction {
    using Record = CardAction;
    static constexpr std::string_view TableName = "CardAction";

    int Id = 0;
    ::CardActionType CAT{};
    int CardId = 0;
    // A plain int here, while CardColumns types the same name as CardType; comparing the two needs
    // a cast.
    int CT = 0;
    int Count = 0;
    ::EventPosition From{};
    ::EventPosition To{};
    int CardCs = 0;
    ::AttrSaveType SaveType{};
    int UpdateAttrName = 0;
    int UpdateAttrValue = 0;
    int AddFeature = 0;
    int SelectCount = 0;

    friend bool operator==(const DataCardAction&, const DataCardAction&) = default;
};
BOOST_DESCRIBE_STRUCT(DataCardAction, (),
                      (Id, CAT, CardId, CT, Count, From, To, CardCs, SaveType, UpdateAttrName, UpdateAttrValue,
                       AddFeature, SelectCount))

struct DataCardAddAttr {
    using Record = CardAddAttr;
    static constexpr std::string_view TableName = "CardAddAttr";

    int Id = 0;
    ::CardType CT{};
    int CardCs = 0;
    ::EventPosition From{};
    ::EventPosition To{};
    std::vector<int> AttrIds;
    std::vector<float> Values;
    std::vector<int> Features;
    std::vector<int> SaveTypes;
    bool Check = false;

    friend bool operator==(const DataCardAddAttr&, const DataCardAddAttr&) = default;
};
BOOST_DESCRIBE_STRUCT(DataCardAddAttr, (), (Id, CT, CardCs, From, To, AttrIds, Values, Features, SaveTypes, Check))

struct DataCardUseRule {
    using Record = CardUseRule;
    static constexpr std::string_view TableName = "CardUseRule";

    int Id = 0;
    // The key a rule is filed under, so two rows with the same CardId stop the load even when
    // their Ids differ.
    int CardId = 0;
    ::SortType ST{};
    ::ConditionType CT{};
    std::vector<int> ConditionIds;

    friend bool operator==(const DataCardUseRule&, const DataCardUseRule&) = default;
};
BOOST_DESCRIBE_STRUCT(DataCardUseRule, (), (Id, CardId, ST, CT, ConditionIds))

struct DataCardRelevance {
    using Record = CardRelevance;
    static constexpr std::string_view TableName = "CardRelevance";

    int Id = 0;
    // Several rows may share a role: they are collected in one list per RoleId, with no check for
    // duplicates.
    int RoleId = 0;
    int KeyCardId = 0;
    int PartnerCardId = 0;
    int KeyRelicId = 0;
    std::vector<int> CardIds;
    std::vector<int> RelicIds;
    int TipId = 0;
    std::vector<int> AttrIds;
    std::vector<int> AttrValues;

    friend bool operator==(const DataCardRelevance&, const DataCardRelevance&) = default;
};
BOOST_DESCRIBE_STRUCT(DataCardRelevance, (),
                      (Id, RoleId, KeyCardId, PartnerCardId, KeyRelicId, CardIds, RelicIds, TipId, AttrIds, AttrValues))
