/*
 * Composes each skill row from SkillColumns, shared by all six kinds, and, where a kind has
 * columns of its own, a second group. The row struct adds only the Record alias, the table name
 * and a comparison; its description names the groups as bases, and code that walks inherited
 * members finds the fields there. Target ranges and extend actions stand alone and describe their
 * own fields. The structs hold plain values, and the order in each description is the order in
 * which cells are written and read.
 */
#pragma once
// Rows of the skill tables: six kinds of skill (one row per skill and level), target ranges and skill
// extend actions.
// Each row names the record class it fills and the table it is stored in; its column list, given once
// below, drives every reader and writer of the table.
#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataEnums.h"

// Declared but not defined: a row uses its record class only through the Record alias, so this
// header does not depend on the records.
class DamgeSkill;
class PassiveSkill;
class PetSkill;
class RecoverySkill;
class SummonSkill;
class MoveSkill;
class SkillRange;
class SkillExtendAction;

// Base of the six skill rows. Every field has an initialiser, so a default-made row has zeros,
// empty texts and empty arrays rather than indeterminate values. A name used here must not come
// back in a kind's own group, since both groups become columns of one table.
struct SkillColumns {
    int Id = 0;
    int SkillId = 0;
    int Level = 0;
    int MaxLevel = 0;
    int RangId = 0;
    float CoolDown = 0;
    int CsPropId = 0;
    int CsPropCount = 0;
    int CsAtrrName = 0;
    int CsAtrrValue = 0;
    std::string AnimName;
    std::vector<int> BuffIds;
    std::vector<int> Transmits;
    std::vector<int> BuffStacks;
    int BuffEventId = 0;
    int BuffConditionId = 0;
    int ConditionId = 0;
    ::DoCrType DoCr{};
    int ExtraIndex = 0;
    int EventId = 0;
    std::vector<int> EventAttrNames;
    std::vector<float> EventArttValues;

    // Compares field by field in declaration order, floats exactly, so a value that was rounded on
    // its way through storage makes two rows differ.
    friend bool operator==(const SkillColumns&, const SkillColumns&) = default;
};
// A field left out of this list still compiles and is still compared by ==, but the described
// readers and writers skip it. The 22 names here take positions 0 to 21 in each skill table, so a
// kind's own columns start at position 22.
BOOST_DESCRIBE_STRUCT(SkillColumns, (),
                      (Id, SkillId, Level, MaxLevel, RangId, CoolDown, CsPropId, CsPropCount, CsAtrrName, CsAtrrValue,
                       AnimName, BuffIds, Transmits, BuffStacks, BuffEventId, BuffConditionId, ConditionId, DoCr,
                       ExtraIndex, EventId, EventAttrNames, EventArttValues))

struct DamgeSkillColumns {
    int SpecialConditionId = 0;
    ::DoCrType SpDoCr{};
    std::vector<int> SpecialEffect;
    std::vector<float> EffectValues;
    std::vector<int> DmgTypes;
    std::vector<float> DmgValues;
    std::vector<int> AddTypes;
    std::vector<int> SourceTypes;
    std::vector<int> ValueChannels;
    std::vector<int> SourceAttrs;
    std::vector<int> HitTypes;
    float InvDur = 0;
    ::DamgeBreakType BreakType{};
    // A flag is stored as the integer 0 or 1.
    bool IsBullet = false;

    friend bool operator==(const DamgeSkillColumns&, const DamgeSkillColumns&) = default;
};
// With these 14 names after the 22 shared ones, a DamgeSkill row has 36 columns, from Id at 0 to
// IsBullet at 35.
BOOST_DESCRIBE_STRUCT(DamgeSkillColumns, (),
                      (SpecialConditionId, SpDoCr, SpecialEffect, EffectValues, DmgTypes, DmgValues, AddTypes,
                       SourceTypes, ValueChannels, SourceAttrs, HitTypes, InvDur, BreakType, IsBullet))

struct DataDamgeSkill : SkillColumns, DamgeSkillColumns {
    using Record = DamgeSkill;
    // Static and not described, so the table name never becomes a column.
    static constexpr std::string_view TableName = "DamgeSkill";

    // The defaulted comparison covers the base parts, so both column groups are compared although
    // the struct has no fields itself.
    friend bool operator==(const DataDamgeSkill&, const DataDamgeSkill&) = default;
};
// The empty last list is right, as the row has no fields of its own. The base list carries the
// columns: a group missing there would drop all its columns, and the order of the two bases is the
// order of the columns.
BOOST_DESCRIBE_STRUCT(DataDamgeSkill, (SkillColumns, DamgeSkillColumns), ())

struct PassiveSkillColumns {
    // AddTypes also appears in the damage and recovery groups. The names do not clash, because no
    // row derives from two of these groups.
    std::vector<int> AddTypes;
    std::vector<int> AttrNames;
    std::vector<float> AttrValues;
    int MySkillId = 0;
    int TriggerTimes = 0;
    float TriggerInterval = 0;

    friend bool operator==(const PassiveSkillColumns&, const PassiveSkillColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(PassiveSkillColumns, (),
                      (AddTypes, AttrNames, AttrValues, MySkillId, TriggerTimes, TriggerInterval))

struct DataPassiveSkill : SkillColumns, PassiveSkillColumns {
    using Record = PassiveSkill;
    static constexpr std::string_view TableName = "PassiveSkill";

    friend bool operator==(const DataPassiveSkill&, const DataPassiveSkill&) = default;
};
BOOST_DESCRIBE_STRUCT(DataPassiveSkill, (SkillColumns, PassiveSkillColumns), ())

struct DataPetSkill : SkillColumns {
    using Record = PetSkill;
    static constexpr std::string_view TableName = "PetSkill";

    friend bool operator==(const DataPetSkill&, const DataPetSkill&) = default;
};
// This kind has just the 22 shared columns. It is still a type of its own, because table name and
// record class are chosen by row type.
BOOST_DESCRIBE_STRUCT(DataPetSkill, (SkillColumns), ())

struct RecoverySkillColumns {
    int SpecialConditionId = 0;
    ::DoCrType SpDoCr{};
    std::vector<int> SpecialEffect;
    std::vector<float> EffectValues;
    std::vector<int> AddTypes;
    std::vector<int> SourceTypes;
    std::vector<int> ValueChannels;
    std::vector<int> SourceAttrs;
    std::vector<int> AttrNames;
    std::vector<float> ArttValues;

    friend bool operator==(const RecoverySkillColumns&, const RecoverySkillColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(RecoverySkillColumns, (),
                      (SpecialConditionId, SpDoCr, SpecialEffect, EffectValues, AddTypes, SourceTypes, ValueChannels,
                       SourceAttrs, AttrNames, ArttValues))

struct DataRecoverySkill : SkillColumns, RecoverySkillColumns {
    using Record = RecoverySkill;
    static constexpr std::string_view TableName = "RecoverySkill";

    friend bool operator==(const DataRecoverySkill&, const DataRecoverySkill&) = default;
};
BOOST_DESCRIBE_STRUCT(DataRecoverySkill, (SkillColumns, RecoverySkillColumns), ())

struct SummonSkillColumns {
    ::SummonType ST{};
    // A column beside the shared AnimName; both are texts of the same row, so the names have to
    // differ.
    std::string UsedAnimName;
    float LiveDur = 0;
    int MaxUseTimes = 0;
    float Radius = 0;

    friend bool operator==(const SummonSkillColumns&, const SummonSkillColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(SummonSkillColumns, (), (ST, UsedAnimName, LiveDur, MaxUseTimes, Radius))

struct DataSummonSkill : SkillColumns, SummonSkillColumns {
    using Record = SummonSkill;
    static constexpr std::string_view TableName = "SummonSkill";

    friend bool operator==(const DataSummonSkill&, const DataSummonSkill&) = default;
};
BOOST_DESCRIBE_STRUCT(DataSummonSkill, (SkillColumns, SummonSkillColumns), ())

struct MoveSkillColumns {
    ::MoveTarget MT{};

    friend bool operator==(const MoveSkillColumns&, const MoveSkillColumns&) = default;
};
// The single extra column comes last, at position 22 of 23.
BOOST_DESCRIBE_STRUCT(MoveSkillColumns, (), (MT))

struct DataMoveSkill : SkillColumns, MoveSkillColumns {
    using Record = MoveSkill;
    static constexpr std::string_view TableName = "MoveSkill";

    friend bool operator==(const DataMoveSkill&, const DataMoveSkill&) = default;
};
BOOST_DESCRIBE_STRUCT(DataMoveSkill, (SkillColumns, MoveSkillColumns), ())

struct DataSkillRange {
    using Record = SkillRange;
    static constexpr std::string_view TableName = "SkillRange";

    int Id = 0;
    ::LaunchType LaunchType{};
    ::TargetType Type{};
    int SummonId = 0;
    ::RangeDir Dir{};
    int Count = 0;
    float Radius = 0;
    float RadiusByTarget = 0;

    friend bool operator==(const DataSkillRange&, const DataSkillRange&) = default;
};
// The field LaunchType bears the name of its own type, so the type is written with a leading :: in
// the struct; without it the name would change its meaning inside the class.
BOOST_DESCRIBE_STRUCT(DataSkillRange, (), (Id, LaunchType, Type, SummonId, Dir, Count, Radius, RadiusByTarget))

struct DataSkillExtendAction {
    using Record = SkillExtendAction;
    static constexpr std::string_view TableName = "SkillExtendAction";

    int Id = 0;
    ::FromType Type{};
    ::TargetType TT{};
    bool Yours = false;
    int Range = 0;
    int SummonId = 0;
    int Count = 0;
    std::vector<int> AttrIds;
    std::vector<float> AttrValues;
    std::vector<int> BuffIds;
    std::vector<int> BuffStacks;

    friend bool operator==(const DataSkillExtendAction&, const DataSkillExtendAction&) = default;
};
// Type and TT are both enumerations and are stored as integers; the four arrays at the end are
// stored as one text each.
BOOST_DESCRIBE_STRUCT(DataSkillExtendAction, (),
                      (Id, Type, TT, Yours, Range, SummonId, Count, AttrIds, AttrValues, BuffIds, BuffStacks))
