/*
 * Describes the rows of the item tables by combining small column structs as bases. Props and
 * equipment take the general item columns, the use columns and one group of their own; skill signs
 * go without the use columns, and materials have the general ones alone. DataManager files the
 * rows of these four tables in a single map, so their Ids must differ across the tables, not just
 * within one. The leading :: on the enum types lets a member carry the same name as its type, as
 * UseItemState does.
 */
#pragma once
// Rows of the four item tables. A card row shares the item columns.
// Each row names the record class it fills and the table it is stored in; its column list, given once
// below, drives every reader and writer of the table.
#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataEnums.h"

// Named only for the Record aliases; creating a record needs the full class definition.
class Prop;
class Equipment;
class Materials;
class SkillSign;

struct ItemColumns {
    // A prop and a piece of equipment that both have Id 5 clash in the shared item map. A card
    // with Id 5 does not, since cards are filed in a map of their own.
    int Id = 0;
    ::ItemType Type{};
    int UsedReLevel = 0;
    bool AllowStack = false;
    int MaxStackCount = 0;

    // Rows built on this struct default their own comparison, which compares the bases first, so
    // each base needs an operator== too.
    friend bool operator==(const ItemColumns&, const ItemColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(ItemColumns, (), (Id, Type, UsedReLevel, AllowStack, MaxStackCount))

struct UsableItemColumns {
    bool AllowUse = false;
    std::vector<int> AllowStates;
    ::UseItemState UseItemState{};
    float CoolDown = 0;
    std::string UseAnim;
    bool Consume = false;
    bool Charge = false;
    int MaxUsedTimes = 0;
    // The Name columns from here on hold numbers, not text, in spite of their names.
    std::vector<int> NeedAttrName;
    std::vector<int> NeedAttrValue;
    std::vector<int> CsAtrrName;
    std::vector<int> CsAtrrValue;
    std::vector<int> AttrNames;
    std::vector<float> AttrValues;
    std::vector<int> AddTypes;
    int SkillId = 0;
    std::vector<int> BuffIds;
    std::vector<int> BuffStacks;

    // The lists compare by length, order and value, so the same entries in another order make two
    // rows unequal.
    friend bool operator==(const UsableItemColumns&, const UsableItemColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(UsableItemColumns, (),
                      (AllowUse, AllowStates, UseItemState, CoolDown, UseAnim, Consume, Charge, MaxUsedTimes,
                       NeedAttrName, NeedAttrValue, CsAtrrName, CsAtrrValue, AttrNames, AttrValues, AddTypes, SkillId,
                       BuffIds, BuffStacks))

struct PropColumns {
    ::PropType Pt{};

    friend bool operator==(const PropColumns&, const PropColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(PropColumns, (), (Pt))

struct DataProp : ItemColumns, UsableItemColumns, PropColumns {
    using Record = Prop;
    static constexpr std::string_view TableName = "Prop";

    friend bool operator==(const DataProp&, const DataProp&) = default;
};
// DataProp adds no column of its own; a new prop column belongs in PropColumns and in that
// struct's description.
BOOST_DESCRIBE_STRUCT(DataProp, (ItemColumns, UsableItemColumns, PropColumns), ())

struct EquipmentColumns {
    ::EquipType Et{};

    friend bool operator==(const EquipmentColumns&, const EquipmentColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(EquipmentColumns, (), (Et))

struct DataEquipment : ItemColumns, UsableItemColumns, EquipmentColumns {
    using Record = Equipment;
    static constexpr std::string_view TableName = "Equipment";

    friend bool operator==(const DataEquipment&, const DataEquipment&) = default;
};
BOOST_DESCRIBE_STRUCT(DataEquipment, (ItemColumns, UsableItemColumns, EquipmentColumns), ())

struct DataMaterials : ItemColumns {
    using Record = Materials;
    static constexpr std::string_view TableName = "Materials";

    friend bool operator==(const DataMaterials&, const DataMaterials&) = default;
};
// The columns equal ItemColumns, but the separate type is what selects the Materials record and
// the table name.
BOOST_DESCRIBE_STRUCT(DataMaterials, (ItemColumns), ())

struct SkillSignColumns {
    int UnlockSkillId = 0;
    int Level = 0;

    friend bool operator==(const SkillSignColumns&, const SkillSignColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(SkillSignColumns, (), (UnlockSkillId, Level))

struct DataSkillSign : ItemColumns, SkillSignColumns {
    using Record = SkillSign;
    static constexpr std::string_view TableName = "SkillSign";

    friend bool operator==(const DataSkillSign&, const DataSkillSign&) = default;
};
BOOST_DESCRIBE_STRUCT(DataSkillSign, (ItemColumns, SkillSignColumns), ())
