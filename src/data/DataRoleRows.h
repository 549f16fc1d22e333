/*
 * Defines plain value types that hold one table row each and have no behaviour beyond member-wise
 * comparison. The two role rows inherit a shared block of columns and add a block of their own,
 * while the other rows declare their columns directly. Generic code can walk the Boost.Describe
 * lists at compile time and take the record type and table name from the row type itself. A column
 * therefore lives in two places, the struct and its list, and both have to change together.
 */
#pragma once
// Rows of the role and attribute tables: hero and enemy roles, attribute blocks, card-game start values,
// conversion factors and upgrade rules.
// Each row names the record class it fills and the table it is stored in; its column list, given once
// below, drives every reader and writer of the table.
#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataEnums.h"

// Declarations are enough, because the rows only alias these classes and never need their size or
// members.
class PlayerRole;
class EnemyRole;
class UnitAttr;
class CardUnitAttr;
class Conversion;
class UpgradeRule;

// Has no Record or TableName, as it is a base for the two role rows and not a table itself.
struct RoleColumns {
    int Id = 0;
    int CardUnitId = 0;
    int Level = 0;
    int LifeCount = 0;
    int AttrsId = 0;
    int ConversionId = 0;
    std::vector<int> RuleIds;

    // Compares every member, so a new column joins in by itself. Lists compare by order too: {1,
    // 2} differs from {2, 1}.
    friend bool operator==(const RoleColumns&, const RoleColumns&) = default;
};
// The empty parentheses mean no base classes. A misspelled name here fails to compile, but a
// member left out compiles and stays invisible to code that walks the list.
BOOST_DESCRIBE_STRUCT(RoleColumns, (), (Id, CardUnitId, Level, LifeCount, AttrsId, ConversionId, RuleIds))

struct PlayerRoleColumns {
    int GoldCoin = 0;
    std::vector<int> ItemIds;
    std::vector<int> ItemCount;

    friend bool operator==(const PlayerRoleColumns&, const PlayerRoleColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(PlayerRoleColumns, (), (GoldCoin, ItemIds, ItemCount))

struct DataPlayerRole : RoleColumns, PlayerRoleColumns {
    using Record = PlayerRole;
    // Static, so it takes no space in a row and plays no part in comparison.
    static constexpr std::string_view TableName = "PlayerRole";

    // Compares the base blocks in turn: two rows with equal role columns but GoldCoin 5 and 6 are
    // unequal.
    friend bool operator==(const DataPlayerRole&, const DataPlayerRole&) = default;
};
// Lists only bases, so a walker must include inherited members to reach the 7 shared and 3 own
// columns. Column names must stay distinct across both blocks, or access through the row becomes
// ambiguous.
BOOST_DESCRIBE_STRUCT(DataPlayerRole, (RoleColumns, PlayerRoleColumns), ())

struct EnemyRoleColumns {
    // The two enum columns that follow start at value 0, whether or not their enum names it.
    int InitHP = 0;
    ::EnemyType EType{};
    ::EnemyAttackType EAType{};
    int Range = 0;
    int Threat = 0;
    std::vector<int> SkillIds;
    std::vector<int> BuffIds;

    friend bool operator==(const EnemyRoleColumns&, const EnemyRoleColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(EnemyRoleColumns, (), (InitHP, EType, EAType, Range, Threat, SkillIds, BuffIds))

struct DataEnemyRole : RoleColumns, EnemyRoleColumns {
    using Record = EnemyRole;
    static constexpr std::string_view TableName = "EnemyRole";

    friend bool operator==(const DataEnemyRole&, const DataEnemyRole&) = default;
};
BOOST_DESCRIBE_STRUCT(DataEnemyRole, (RoleColumns, EnemyRoleColumns), ())

struct DataUnitAttr {
    using Record = UnitAttr;
    static constexpr std::string_view TableName = "UnitAttr";

    int Id = 0;
    int InitHP = 0;
    int InitMP = 0;
    int InitSP = 0;
    int InitAtk = 0;
    int InitMagicAtk = 0;
    int InitDefPhy = 0;
    int InitDefMagic = 0;
    int InitMS = 0;
    int InitAS = 0;
    int InitCon = 0;
    int InitStr = 0;
    int InitAgi = 0;
    int InitIni = 0;
    int InitWP = 0;
    int InitLY = 0;

    friend bool operator==(const DataUnitAttr&, const DataUnitAttr&) = default;
};
BOOST_DESCRIBE_STRUCT(DataUnitAttr, (),
                      (Id, InitHP, InitMP, InitSP, InitAtk, InitMagicAtk, InitDefPhy, InitDefMagic, InitMS, InitAS,
                       InitCon, InitStr, InitAgi, InitIni, InitWP, InitLY))

struct DataCardUnitAttr {
    using Record = CardUnitAttr;
    static constexpr std::string_view TableName = "CardUnitAttr";

    int Id = 0;
    int Occupation = 0;
    int InitActionPoint = 0;
    int InitHandCardCount = 0;
    int InitDrawCardCount = 0;
    int InitPlayCardCount = 0;
    int InitSaveCardCount = 0;
    int InitSummonCount = 0;
    int InitTrapCount = 0;
    // A vector keeps order and repeats, so the same id can stand in it more than once.
    std::vector<int> InitCardIds;

    friend bool operator==(const DataCardUnitAttr&, const DataCardUnitAttr&) = default;
};
BOOST_DESCRIBE_STRUCT(DataCardUnitAttr, (),
                      (Id, Occupation, InitActionPoint, InitHandCardCount, InitDrawCardCount, InitPlayCardCount,
                       InitSaveCardCount, InitSummonCount, InitTrapCount, InitCardIds))

struct DataConversion {
    using Record = Conversion;
    static constexpr std::string_view TableName = "Conversion";

    int Id = 0;
    // The factors are ints, so a fraction such as 0.5 cannot be held as it is.
    int ConToHp = 0;
    int StrToAtk = 0;
    int IntToMagicAtk = 0;
    int WillToSp = 0;
    int LyToCc = 0;

    friend bool operator==(const DataConversion&, const DataConversion&) = default;
};
BOOST_DESCRIBE_STRUCT(DataConversion, (), (Id, ConToHp, StrToAtk, IntToMagicAtk, WillToSp, LyToCc))

struct DataUpgradeRule {
    using Record = UpgradeRule;
    static constexpr std::string_view TableName = "UpgradeRule";

    int Id = 0;
    int ReMinLv = 0;
    int ReMaxLv = 0;
    int LvAddHp = 0;
    int LvAddMp = 0;
    int LvAddSp = 0;
    int LvAddAtk = 0;
    int LvAddMagicAtk = 0;
    int LvAddDef = 0;
    int LvAddMagicDef = 0;
    int LvAddCon = 0;
    int LvAddStr = 0;
    int LvAddAgi = 0;
    int LvAddIni = 0;
    int LvAddWp = 0;
    int LvAddLy = 0;

    friend bool operator==(const DataUpgradeRule&, const DataUpgradeRule&) = default;
};
// Names all 16 members in the order of their declaration.
BOOST_DESCRIBE_STRUCT(DataUpgradeRule, (),
                      (Id, ReMinLv, ReMaxLv, LvAddHp, LvAddMp, LvAddSp, LvAddAtk, LvAddMagicAtk, LvAddDef,
                       LvAddMagicDef, LvAddCon, LvAddStr, LvAddAgi, LvAddIni, LvAddWp, LvAddLy))
