/*
 * Builds plain table rows by inheritance from small column groups, and describes them to
 * Boost.Describe so that generic code can walk their fields. A buff row puts the shared groups
 * first and its own columns last; bases and members are described in declaration order, and that
 * order is the column order. Record and TableName tie a row to its class and table at compile
 * time. Beyond equality the rows have no behaviour and check nothing about their values.
 */
#pragma once
// Rows of the nine buff tables and of the attribute conditions.
// Each row names the record class it fills and the table it is stored in; its column list, given once
// below, drives every reader and writer of the table.
#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataEnums.h"

// Declarations are enough here: the Record aliases only name these classes, so the rows do not
// depend on their definitions.
class Buff;
class SpecialBuff;
class EventBuff;
class SwitchBuff;
class SlideBuff;
class ContinuedBuff;
class CardBuff;
class ItemEventBuff;
class StackBuff;
class CheckCondition;

// The columns that every buff row shares, in four groups: the stack buff row declares the two stack columns in
// the other order, so it takes the groups one by one where every other row takes them all as BuffColumns.
struct BuffLeadColumns {
    int Id = 0;
    int Type = 0;
    ::ShowType Show{};
    int MutexId = 0;
    float Duration = 0;
    bool CodeTrigger = false;
    int TriggerTimes = 0;
    // The member after this one has the same name as its type, so the type needs the leading ::,
    // which makes it refer to the global name. The empty braces start it at zero.
    float TriggerInterval = 0;
    ::StackType StackType{};

    // Compares all members, floats exactly, and picks up a new field by itself. The describe list
    // below does not: it has to be extended by hand.
    friend bool operator==(const BuffLeadColumns&, const BuffLeadColumns&) = default;
};
// A field left out of this list still compiles and still counts in equality, but code that walks
// the description never sees it.
BOOST_DESCRIBE_STRUCT(BuffLeadColumns, (),
                      (Id, Type, Show, MutexId, Duration, CodeTrigger, TriggerTimes, TriggerInterval, StackType))

struct BuffReduceStackColumn {
    ::ReduceStackType ReduceStack{};

    friend bool operator==(const BuffReduceStackColumn&, const BuffReduceStackColumn&) = default;
};
BOOST_DESCRIBE_STRUCT(BuffReduceStackColumn, (), (ReduceStack))

struct BuffStackEffectColumn {
    bool StackEffect = false;

    friend bool operator==(const BuffStackEffectColumn&, const BuffStackEffectColumn&) = default;
};
BOOST_DESCRIBE_STRUCT(BuffStackEffectColumn, (), (StackEffect))

struct BuffTrailColumns {
    ::ChangeType ChangeType{};
    ::ValueChannel Channel{};
    int ConditionId = 0;
    int DoCr = 0;
    // These three lists are independent: nothing in the row keeps their lengths equal, so pairing
    // them by index relies on the table data.
    std::vector<int> SourceAttrs;
    std::vector<int> AttrNames;
    std::vector<float> AttrValues;
    int OverEventId = 0;
    int OverConditionId = 0;

    friend bool operator==(const BuffTrailColumns&, const BuffTrailColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(BuffTrailColumns, (),
                      (ChangeType, Channel, ConditionId, DoCr, SourceAttrs, AttrNames, AttrValues, OverEventId,
                       OverConditionId))

struct BuffColumns : BuffLeadColumns, BuffReduceStackColumn, BuffStackEffectColumn, BuffTrailColumns {
    // Two different row types that both derive from BuffColumns, such as DataBuff and
    // DataEventBuff, can be compared through this operator, which then looks at the shared columns
    // only.
    friend bool operator==(const BuffColumns&, const BuffColumns&) = default;
};
// The second list is empty because the struct adds no members of its own. The bases give 9 + 1 + 1
// + 9 = 20 columns, so a row's own columns start at the 21st.
BOOST_DESCRIBE_STRUCT(BuffColumns, (BuffLeadColumns, BuffReduceStackColumn, BuffStackEffectColumn, BuffTrailColumns),
                      ())

struct PlainBuffColumns {
    int EventId = 0;
    int Delay = 0;

    friend bool operator==(const PlainBuffColumns&, const PlainBuffColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(PlainBuffColumns, (), (EventId, Delay))

struct DataBuff : BuffColumns, PlainBuffColumns {
    using Record = Buff;
    static constexpr std::string_view TableName = "Buff";

    // Needed although both bases have an operator: without it, comparing two rows would be
    // ambiguous between the two base versions and would not compile.
    friend bool operator==(const DataBuff&, const DataBuff&) = default;
};
BOOST_DESCRIBE_STRUCT(DataBuff, (BuffColumns, PlainBuffColumns), ())

struct SpecialBuffColumns {
    // Boost.Describe takes the field's name from the identifier, so changing the spelling here
    // also changes the name that generic code sees.
    int CsAtrrName = 0;
    float CsAtrrValue = 0;

    friend bool operator==(const SpecialBuffColumns&, const SpecialBuffColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(SpecialBuffColumns, (), (CsAtrrName, CsAtrrValue))

struct DataSpecialBuff : BuffColumns, SpecialBuffColumns {
    using Record = SpecialBuff;
    // Written by hand beside Record, and the compiler does not check that the two belong together;
    // a row made by copying another needs both changed.
    static constexpr std::string_view TableName = "SpecialBuff";

    friend bool operator==(const DataSpecialBuff&, const DataSpecialBuff&) = default;
};
BOOST_DESCRIBE_STRUCT(DataSpecialBuff, (BuffColumns, SpecialBuffColumns), ())

struct EventBuffColumns {
    int EventId = 0;
    ::EffectTarget EffectType{};
    int EffectCount = 0;
    // Lists of separate length, empty by default; the row does not tie an entry of one to an entry
    // of another.
    std::vector<int> BuffIds;
    std::vector<int> Transmits;
    std::vector<int> BuffStacks;
    int RandomCount = 0;

    friend bool operator==(const EventBuffColumns&, const EventBuffColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(EventBuffColumns, (),
                      (EventId, EffectType, EffectCount, BuffIds, Transmits, BuffStacks, RandomCount))

struct DataEventBuff : BuffColumns, EventBuffColumns {
    using Record = EventBuff;
    static constexpr std::string_view TableName = "EventBuff";

    friend bool operator==(const DataEventBuff&, const DataEventBuff&) = default;
};
BOOST_DESCRIBE_STRUCT(DataEventBuff, (BuffColumns, EventBuffColumns), ())

struct SwitchBuffColumns {
    int EventId = 0;
    int EnableCondiId = 0;
    int DisEnableCondiId = 0;

    friend bool operator==(const SwitchBuffColumns&, const SwitchBuffColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(SwitchBuffColumns, (), (EventId, EnableCondiId, DisEnableCondiId))

struct DataSwitchBuff : BuffColumns, SwitchBuffColumns {
    using Record = SwitchBuff;
    static constexpr std::string_view TableName = "SwitchBuff";

    friend bool operator==(const DataSwitchBuff&, const DataSwitchBuff&) = default;
};
BOOST_DESCRIBE_STRUCT(DataSwitchBuff, (BuffColumns, SwitchBuffColumns), ())

struct SlideBuffColumns {
    int EventId = 0;

    friend bool operator==(const SlideBuffColumns&, const SlideBuffColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(SlideBuffColumns, (), (EventId))

struct DataSlideBuff : BuffColumns, SlideBuffColumns {
    using Record = SlideBuff;
    static constexpr std::string_view TableName = "SlideBuff";

    friend bool operator==(const DataSlideBuff&, const DataSlideBuff&) = default;
};
BOOST_DESCRIBE_STRUCT(DataSlideBuff, (BuffColumns, SlideBuffColumns), ())

struct ContinuedBuffColumns {
    ::ContinuedTriggerType CTT{};
    ::ContinuedType CT{};
    // Third among this row's own columns, hence the 23rd overall; in the other buff rows that have
    // an EventId it is the 21st.
    int EventId = 0;
    float CheckDurTime = 0;
    float ContinuedTime = 0;

    friend bool operator==(const ContinuedBuffColumns&, const ContinuedBuffColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(ContinuedBuffColumns, (), (CTT, CT, EventId, CheckDurTime, ContinuedTime))

struct DataContinuedBuff : BuffColumns, ContinuedBuffColumns {
    using Record = ContinuedBuff;
    static constexpr std::string_view TableName = "ContinuedBuff";

    friend bool operator==(const DataContinuedBuff&, const DataContinuedBuff&) = default;
};
BOOST_DESCRIBE_STRUCT(DataContinuedBuff, (BuffColumns, ContinuedBuffColumns), ())

struct CardBuffColumns {
    // Separate from the single ConditionId that the row inherits with the shared columns; a card
    // buff row carries both.
    std::vector<int> ConditionIds;
    int Delay = 0;

    friend bool operator==(const CardBuffColumns&, const CardBuffColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(CardBuffColumns, (), (ConditionIds, Delay))

struct DataCardBuff : BuffColumns, CardBuffColumns {
    using Record = CardBuff;
    static constexpr std::string_view TableName = "CardBuff";

    friend bool operator==(const DataCardBuff&, const DataCardBuff&) = default;
};
BOOST_DESCRIBE_STRUCT(DataCardBuff, (BuffColumns, CardBuffColumns), ())

struct ItemEventBuffColumns {
    int EventId = 0;

    friend bool operator==(const ItemEventBuffColumns&, const ItemEventBuffColumns&) = default;
};
// Same shape as the slide and stack buff columns, but a type of its own, so a column added here
// leaves those tables alone.
BOOST_DESCRIBE_STRUCT(ItemEventBuffColumns, (), (EventId))

struct DataItemEventBuff : BuffColumns, ItemEventBuffColumns {
    using Record = ItemEventBuff;
    static constexpr std::string_view TableName = "ItemEventBuff";

    friend bool operator==(const DataItemEventBuff&, const DataItemEventBuff&) = default;
};
BOOST_DESCRIBE_STRUCT(DataItemEventBuff, (BuffColumns, ItemEventBuffColumns), ())

struct StackBuffColumns {
    int EventId = 0;

    friend bool operator==(const StackBuffColumns&, const StackBuffColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(StackBuffColumns, (), (EventId))

struct DataStackBuff : BuffLeadColumns,
                       BuffStackEffectColumn,
                       BuffReduceStackColumn,
                       BuffTrailColumns,
                       StackBuffColumns {
    using Record = StackBuff;
    // Not derived from BuffColumns, so a function taking a BuffColumns reference does not accept
    // this row; shared code has to use the single groups or be a template.
    static constexpr std::string_view TableName = "StackBuff";

    friend bool operator==(const DataStackBuff&, const DataStackBuff&) = default;
};
// Repeats the base order of the struct: StackEffect is the 10th column and ReduceStack the 11th,
// the reverse of the other buff rows. The trailing group again fills columns 12 to 20, and EventId
// is the 21st.
BOOST_DESCRIBE_STRUCT(DataStackBuff,
                      (BuffLeadColumns, BuffStackEffectColumn, BuffReduceStackColumn, BuffTrailColumns,
                       StackBuffColumns),
                      ())

struct DataCheckCondition {
    using Record = CheckCondition;
    static constexpr std::string_view TableName = "CheckCondition";

    // Declared directly, because a condition shares no column group with the buffs; its seven
    // columns are all its own.
    int Id = 0;
    ::ConditionTargetType TargetType{};
    int SelfAttrName = 0;
    int TargetAttrName = 0;
    ::ConditionFormula Formula{};
    ::ConditionCheckType CheckType{};
    float CheckValue = 0;

    // CheckValue is compared exactly, so two rows whose values differ only by rounding are
    // unequal.
    friend bool operator==(const DataCheckCondition&, const DataCheckCondition&) = default;
};
BOOST_DESCRIBE_STRUCT(DataCheckCondition, (),
                      (Id, TargetType, SelfAttrName, TargetAttrName, Formula, CheckType, CheckValue))
