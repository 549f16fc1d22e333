/*
 * Gives one shared set of numbers to the code that writes rules, stores them and reads them back,
 * so that a single int can say "this action on that record". Encoders pack an action and a record
 * id into one integer, and the matching decoders compare the action and hand the record id back
 * through a reference. Plain range tests sort an unpacked id into its family, such as damage type,
 * card attribute or statistic. A number has meaning only inside its own vocabulary: 101 is HP as
 * an attribute, Event_UpdateAttr as an event and Over as an interface word. Callers must therefore
 * know which family an id came from before they test or decode it.
 */
#pragma once
// The id vocabulary of the whole game: attribute, event, text, statistic and sound ids, animation state
// names and stored-setting keys, and the rules that pack an action and a record id into one integer id.
// The tables, the saves and the texts store these numbers, so the numbers bind as much as the names.
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// A forward declaration is enough because the class below takes AttackData by const reference and
// touches none of its members here. Code that reads the record needs the full definition.
class AttackData;

// The value goes into the last two decimal digits of a packed modifier id, so it has to stay
// between 1 and 99. An action of 100 would carry into the attribute part: 1000000 + 101 x 100 +
// 100 equals 1010200, which reads as attribute 102 with action 0.
enum class AttrAction : std::int32_t {
    Max = 1,
    Min = 2,
    Percent = 3,
    LostPercent = 4,
    Rate = 5,
    Add = 6,
    AllowNotAdd = 7,
    AllowNotReduce = 8,
    AddByCritHit = 9,
    // Uses both digits of the action slot: FromSelf on HP packs to 1000000 + 10100 + 10 = 1010110.
    FromSelf = 10,
};
// Boost.Describe sees just the enumerators listed here, in this order. A new enumerator that is
// left out still compiles, but code that lists the enum or turns it into text through the
// description will miss it. The macro has to stay in the same namespace as the enum.
BOOST_DESCRIBE_ENUM(AttrAction, Max, Min, Percent, LostPercent, Rate, Add, AllowNotAdd, AllowNotReduce, AddByCritHit,
                    FromSelf)

enum class SkillAction : std::int32_t {
    Redirect = 1,
    CritChance = 2,
    CritMultiple = 3,
    ActionReward = 4,
    CritDmgAdd = 5,
    EffectRate = 6,
    EffectAdd = 7,
    ConsumeRate = 8,
    ConsumeAdd = 9,
    DmgRate = 10,
    DmgAdd = 11,
    HitAdd = 12,
    AnimSpeedRate = 13,
    // The same action name can have another number in another enum: AttackDmgHealHP is 14 here and
    // 12 in ItemAction, and CritChance is 2 here and 3 there. A raw action number therefore can't
    // be carried over from a skill id to an item id.
    AttackDmgHealHP = 14,
    AttackDmgHealMP = 15,
    AttackDmgHealSP = 16,
    SputteringOnTarget = 17,
    SummonTimeRate = 18,
    SummonTimeAdd = 19,
};
BOOST_DESCRIBE_ENUM(SkillAction, Redirect, CritChance, CritMultiple, ActionReward, CritDmgAdd, EffectRate, EffectAdd,
                    ConsumeRate, ConsumeAdd, DmgRate, DmgAdd, HitAdd, AnimSpeedRate, AttackDmgHealHP, AttackDmgHealMP,
                    AttackDmgHealSP, SputteringOnTarget, SummonTimeRate, SummonTimeAdd)

enum class ItemAction : std::int32_t {
    MaxUsedTimesRate = 1,
    MaxUsedTimesAdd = 2,
    CritChance = 3,
    CritMultiple = 4,
    CritDmgAdd = 5,
    EffectRate = 6,
    EffectAdd = 7,
    ConsumeRate = 8,
    ConsumeAdd = 9,
    DmgRate = 10,
    DmgAdd = 11,
    AttackDmgHealHP = 12,
    AttackDmgHealMP = 13,
    AttackDmgHealSP = 14,
    // The codes 15 to 18 appear a second time as bare numbers in GetCardCountInHand and the
    // IsCardCount tests of AttrConstan. Renumbering them here means changing those calls too, or
    // the tests will match another action.
    CountInHand = 15,
    UseCountInRound = 16,
    CountInRuntimeLib = 17,
    UseCountInBattle = 18,
};
BOOST_DESCRIBE_ENUM(ItemAction, MaxUsedTimesRate, MaxUsedTimesAdd, CritChance, CritMultiple, CritDmgAdd, EffectRate,
                    EffectAdd, ConsumeRate, ConsumeAdd, DmgRate, DmgAdd, AttackDmgHealHP, AttackDmgHealMP,
                    AttackDmgHealSP, CountInHand, UseCountInRound, CountInRuntimeLib, UseCountInBattle)

enum class BuffAction : std::int32_t {
    EffectRate = 1,
    EffectAdd = 2,
    ConsumeRate = 3,
    ConsumeAdd = 4,
    DurationRate = 5,
    DurationAdd = 6,
    TriggerTimesRate = 7,
    TriggerTimesAdd = 8,
    Immunity = 9,
    ContinuedTimeRate = 10,
    ContinuedTimeAdd = 11,
    // An_Total_BuffAddCount and An_Total_BuffAddStack write 12 and 13 as literals, so these two
    // values must stay in step with them.
    AddCountOfSkill = 12,
    AddStackOfSkill = 13,
    GetBuffStack = 14,
    // The codes 15 to 22 are the ones that the buff decoders from IsDispelBuffStack to
    // IsTransferBuff compare against, in this same order and as bare numbers.
    DispelBuffStack = 15,
    AddStackInAttackData = 16,
    DispelStackInAttackData = 17,
    AddStackBySkill = 18,
    SetDelay = 19,
    TriggerBuff = 20,
    DispelBuff = 21,
    TransferBuff = 22,
    // The codes 23 to 25 are built into ids by GetUnableDispel, GetAddStackFromReleaser and
    // GetRateStackFromReleaser, again as literals that must agree with the enum.
    UnableDispel = 23,
    AddStackFromReleaser = 24,
    RateStackFromReleaser = 25,
};
BOOST_DESCRIBE_ENUM(BuffAction, EffectRate, EffectAdd, ConsumeRate, ConsumeAdd, DurationRate, DurationAdd,
                    TriggerTimesRate, TriggerTimesAdd, Immunity, ContinuedTimeRate, ContinuedTimeAdd, AddCountOfSkill,
                    AddStackOfSkill, GetBuffStack, DispelBuffStack, AddStackInAttackData, DispelStackInAttackData,
                    AddStackBySkill, SetDelay, TriggerBuff, DispelBuff, TransferBuff, UnableDispel,
                    AddStackFromReleaser, RateStackFromReleaser)

enum class IdDeCodingResult : std::int32_t {
    // Success is 0, the reverse of the bool methods of AttrConstan, where true is the good case.
    // As a scoped enum it doesn't convert to bool by itself, so code compares it with a named
    // value.
    Success = 0,
    Fail_CanNotFindIdRange = 1,
    Fail_CanNotFindIdAction = 2,
    Fail_CanNotFindIdEffectAttr = 3,
    Fail_UnKonw = 4,
};
// The describing text is made from the enumerator names, so the spelling here has to match the
// enum exactly, including Fail_UnKonw. Renaming one also changes the text that describes it.
BOOST_DESCRIBE_ENUM(IdDeCodingResult, Success, Fail_CanNotFindIdRange, Fail_CanNotFindIdAction,
                    Fail_CanNotFindIdEffectAttr, Fail_UnKonw)

// What GetOriginAttr finds inside an id.
struct IdDeCoding {
    int inputId = 0;
    // A default-built IdDeCoding already reads as Success with its ids at 0, so a failure has to
    // be written into this field explicitly.
    IdDeCodingResult result = IdDeCodingResult::Success;
    int rootId = 0;
    // Kept as a plain int because the enum it belongs to depends on the kind of id. The number 15
    // is CountInHand for an item, DispelBuffStack for a buff and AttackDmgHealMP for a skill. The
    // four action enums start at 1, so 0 matches no action.
    int action = 0;
    int effectAttrId = 0;
};

// One named integer constant, for the content tools that write constants by name.
struct AttrConstantName {
    // A view that doesn't own its characters: the text must live at least as long as the entry, as
    // a string literal does.
    std::string_view name;
    // Has no default, so an entry must be given both parts, as in {"HP", 101}. The text constants
    // of AttrConstan don't fit into this int.
    int value;
};

// Used as a named scope, with static constants and static functions and no per-object data. The
// static constexpr members are implicitly inline, so the header can be included in many source
// files without separate definitions. Their values are compiled into the code that uses them, so a
// changed number needs that code rebuilt as well as the stored data brought into line.
class AttrConstan {
public:
    // Deleting the default constructor makes an accidental AttrConstan object a compile error. The
    // members are reached through the class name instead.
    AttrConstan() = delete;

    // General values; CostAll and CostAllAdd1 are the card costs that spend every action point (shown as "X").
    static constexpr int Grid_Max_Length = 20;
    // The two start indexes are bases for damage-related ids and lie 100000 apart. The special
    // skill ids begin directly above the second one, at 900001, so a number in that region can't
    // be placed without knowing what kind of id it is.
    static constexpr int AttackDmgStartIndex = 800000;
    static constexpr int BeDmgStartIndex = 900000;
    // A marker and not an amount, so code must go through IsCostAll before it adds, subtracts or
    // compares a cost. Used as a plain number, -999 would look like a very cheap card.
    static constexpr int CostAll = -999;
    static constexpr int CostAllAdd1 = -1000;
    // Not the same as the other empty markers: Event_None and Buff_TYPE_NONE are 0, and AD_None is
    // a text. A test against -1 won't catch those.
    static constexpr int None = -1;
    static constexpr int SuccessfulBlock = 2;

    // Attributes of the run and of its heroes between battles. AttrAddCount + an attribute id counts how often that
    // attribute was bought.
    static constexpr int GoldCoin = 1;
    // The run values take the small numbers 1 to 8, which the low event ids, the text types and
    // the sound ids use as well. They also lie below the range that IsOriginAttr accepts.
    static constexpr int Scene = 2;
    static constexpr int Step = 3;
    static constexpr int GameTotleTime = 4;
    static constexpr int DelCardCount = 5;
    static constexpr int UpadgerCardCount = 6;
    static constexpr int KeyCardId = 7;
    static constexpr int Credit = 8;
    static constexpr int AbandonBattleTimes = 9999;
    // An offset to add to an attribute id: the purchase count of HP has the id 55000 + 101 =
    // 55101, and that of Strength 55000 + 202 = 55202.
    static constexpr int AttrAddCount = 55000;

    // Unit attributes.
    static constexpr int HP = 101;
    static constexpr int MP = 102;
    static constexpr int SP = 103;
    static constexpr int MoveSpeed = 104;
    static constexpr int AttackSpeed = 105;
    static constexpr int Attack = 106;
    static constexpr int MagicAttack = 107;
    static constexpr int Level = 191;
    static constexpr int Experience = 192;
    static constexpr int Life = 193;
    static constexpr int Constitution = 201;
    static constexpr int Strength = 202;
    static constexpr int Agility = 203;
    static constexpr int Intelligence = 204;
    static constexpr int Willpower = 205;
    static constexpr int Lucky = 206;
    static constexpr int Critical = 301;
    static constexpr int DodgeChance = 302;
    static constexpr int BlockChance = 303;
    static constexpr int BlockAmount = 304;
    static constexpr int MultipleByCriticalHit = 305;
    static constexpr int SkillConsume = 309;
    static constexpr int ItemConsume = 310;
    static constexpr int BuffConsume = 311;
    // The first seven starting values are the attribute id plus 300: HP 101 gives InitHp 401 and
    // MagicAttack 107 gives InitMagicAttck 407. From 408 on this no longer holds, for example
    // Constitution is 201 and InitConstitution is 410, so the remaining pairs have to be matched
    // by name.
    static constexpr int InitHp = 401;
    static constexpr int InitMp = 402;
    static constexpr int InitSp = 403;
    static constexpr int InitMoveSpeed = 404;
    static constexpr int InitAttackSpeed = 405;
    static constexpr int InitAttack = 406;
    static constexpr int InitMagicAttck = 407;
    static constexpr int InitDefPhy = 408;
    static constexpr int InitDefMagic = 409;
    static constexpr int InitConstitution = 410;
    static constexpr int InitStrength = 411;
    static constexpr int InitAgility = 412;
    static constexpr int InitIntelligence = 413;
    static constexpr int InitWillpower = 414;
    static constexpr int InitLucky = 415;
    static constexpr int InitCriticalChance = 416;
    static constexpr int InitDodgeChance = 417;
    static constexpr int InitBlockChance = 418;
    static constexpr int InitBlockAmount = 419;
    // The growth block repeats the starting block with 100 added, entry by entry from 401 and 501
    // up to 419 and 519. InitStrength 411 thus pairs with LevelAddStrength 511. An attribute added
    // to one block needs the same place in the other to keep this.
    static constexpr int LevelAddHp = 501;
    static constexpr int LevelAddMp = 502;
    static constexpr int LevelAddSp = 503;
    static constexpr int LevelAddMoveSpeed = 504;
    static constexpr int LevelAddAttackSpeed = 505;
    static constexpr int LevelAddAttack = 506;
    static constexpr int LevelAddMagicAttck = 507;
    static constexpr int LevelAddDefensePhy = 508;
    static constexpr int LevelAddDefenseMagic = 509;
    static constexpr int LevelAddConstitution = 510;
    static constexpr int LevelAddStrength = 511;
    static constexpr int LevelAddAgility = 512;
    static constexpr int LevelAddIntelligence = 513;
    static constexpr int LevelAddWillpower = 514;
    static constexpr int LevelAddLucky = 515;
    static constexpr int LevelAddCriticalChance = 516;
    static constexpr int LevelAddDodgeChance = 517;
    static constexpr int LevelAddBlockChance = 518;
    static constexpr int LevelAddBlockAmount = 519;
    static constexpr int ConToHp = 601;
    static constexpr int StrToAttack = 602;
    static constexpr int IntToMagicAtk = 603;
    static constexpr int WillToSp = 604;
    static constexpr int LkToCc = 605;
    // Elemental points sit 200 below the damage type of the same element: FirePoint 742 goes with
    // DmgFire 942 and ChaosPoint 749 with DmgChaos 949. The general DmgMagic 941 has no point
    // attribute.
    static constexpr int FirePoint = 742;
    static constexpr int LightningPoint = 743;
    static constexpr int ColdPoint = 744;
    static constexpr int WindPoint = 745;
    static constexpr int ThunderPoint = 746;
    static constexpr int HolyPoint = 747;
    static constexpr int ArcanePoint = 748;
    static constexpr int ChaosPoint = 749;
    // A plain attribute id, unlike LostPerHP, which is the packed id 1010104 for the LostPercent
    // action on HP.
    static constexpr int LostHP = 199;

    // Damage types.
    static constexpr int Dmg = 901;
    // The types 902 to 906 fall into AttrIsDmgPhyRange, while the general Dmg 901 stays out of it.
    // A new physical type has to get a number below 940 to be recognised there.
    static constexpr int DmgPure = 902;
    static constexpr int DmgPhysical = 903;
    static constexpr int DmgPierce = 904;
    static constexpr int DmgRanged = 905;
    static constexpr int DmgPoison = 906;
    // The general magic type lies just outside AttrIsDmgMagicRange, which starts at 942. It still
    // counts as damage in AttrIsDamage.
    static constexpr int DmgMagic = 941;
    static constexpr int DmgFire = 942;
    static constexpr int DmgLightning = 943;
    static constexpr int DmgCold = 944;
    static constexpr int DmgWind = 945;
    static constexpr int DmgThunder = 946;
    static constexpr int DmgHoly = 947;
    static constexpr int DmgArcane = 948;
    static constexpr int DmgChaos = 949;
    // At 950 this type is inside AttrIsDmgMagicRange, although it has no point attribute, no
    // transformation id and no total under the statistics offset.
    static constexpr int DmgTrap = 950;
    // The two 99x types pass AttrIsDamage but belong to neither the physical nor the magic range,
    // so code that splits damage into those two halves has to treat them apart.
    static constexpr int DmgBlockAttack = 991;
    static constexpr int DmgCriticalHit = 992;

    // Defences (damage type + 1000) and damage taken (type + 2000).
    static constexpr int DefenseDmg = 1901;
    // The offset gives, for example, 902 + 1000 = 1902 here and 943 + 1000 = 1943 for lightning.
    // Keeping the last three digits equal is what links a defence to its damage type.
    static constexpr int DefensePure = 1902;
    static constexpr int DefensePhy = 1903;
    static constexpr int DefensePiercing = 1904;
    static constexpr int DefenseRangedAttack = 1905;
    static constexpr int DefensePoison = 1906;
    static constexpr int DefenseMagic = 1941;
    static constexpr int DefenseFire = 1942;
    static constexpr int DefenseLightning = 1943;
    static constexpr int DefenseCold = 1944;
    static constexpr int DefenseWind = 1945;
    static constexpr int DefenseThunder = 1946;
    static constexpr int DefenseHoly = 1947;
    static constexpr int DefenseArcane = 1948;
    static constexpr int DefenseChaos = 1949;
    static constexpr int DefenseTrap = 1950;
    static constexpr int DefenseBlockAttack = 1991;
    static constexpr int DefenseCriticalHit = 1992;
    // Stands outside the offset rule, since there is no damage type 999.
    static constexpr int DefOfBlock = 1999;
    // This is 901 + 2000, the general damage taken. It is the one type of that series with a name
    // here; the number for physical damage taken would be 2903.
    static constexpr int BeDmg = 2901;

    // Attribute modifiers held as packed ids: 1000000 + attribute x 100 + AttrAction.
    static constexpr int MaxHP = 1010101;
    // Worked out as 1000000 + 102 x 100 + 1: attribute MP with the action Max. The number is
    // written in full, so changing the id of MP or the value of Max means recalculating it by
    // hand.
    static constexpr int MaxMP = 1010201;
    static constexpr int MaxSP = 1010301;
    static constexpr int PercentHP = 1010103;
    static constexpr int PercentMP = 1010203;
    static constexpr int PercentSP = 1010303;
    // LostPercent and Percent are neighbouring actions, 4 and 3, so these ids differ from the
    // PercentHP group in the last digit alone.
    static constexpr int LostPerHP = 1010104;
    static constexpr int LostPerMP = 1010204;
    static constexpr int LostPerSP = 1010304;
    static constexpr int AllowNotAddHP = 1010107;
    static constexpr int AllowNotAddMP = 1010207;
    static constexpr int AllowNotAddSP = 1010307;

    // Attributes of the real-time mode; the last five are packed modifier ids.
    static constexpr int InvincibleDur = 8001;
    static constexpr int RateAttackRange = 8002;
    static constexpr int RateAttackRepal = 8003;
    static constexpr int JumpSpeed = 8101;
    static constexpr int DoubleJumpSpeed = 8102;
    static constexpr int RushSpeed = 8103;
    static constexpr int RushMaxDur = 8104;
    static constexpr int RushStoppedDur = 8105;
    static constexpr int AirActionPoint = 8106;
    static constexpr int AirMoveSpeed = 8107;
    static constexpr int PowerlessBySP = 8108;
    // Unpacks as 1000000 + 8106 x 100 + 1, which is Max on AirActionPoint. Four-digit attribute
    // ids still fit the layout: the largest, 9999, gives at most 1999999.
    static constexpr int MaxAirActionPoint = 1810601;
    static constexpr int RateRushSpeed = 1810305;
    // The attribute inside is DmgBlockAttack: 1000000 + 991 x 100 + 6 is the action Add on type
    // 991.
    static constexpr int AddBlockAttack = 1099106;
    // The attribute inside is BeDmg: 1000000 + 2901 x 100 + 5 is Rate, and the next constant ends
    // in 06 for Add on the same attribute.
    static constexpr int RateBeDamage = 1290105;
    static constexpr int AddBeDamage = 1290106;

    // Flags of a unit.
    static constexpr int AllowNotHitAnim = 10001;
    // The flag ids share 10001 to 19999 with the buff ids that IsConstBuff accepts, so that test
    // has meaning for a buff id alone. They are also above 9999 and therefore fail IsOriginAttr.
    static constexpr int AllowBeDamage = 10002;
    static constexpr int AllowWallJump = 10003;
    static constexpr int AllowJumpWhenSliding = 10004;
    static constexpr int AllowNotUseItem = 10005;
    static constexpr int AllowNotAttack = 10006;
    static constexpr int AllowNotBlock = 10007;
    static constexpr int AllowNotMove = 10008;
    static constexpr int AllowNotRush = 10009;
    static constexpr int AllowNotJump = 10010;
    static constexpr int AllowDoubleJump = 10011;
    static constexpr int AllowNotDead = 10012;
    static constexpr int AllowAttackHitStop = 10013;
    static constexpr int AllowNotCleanDefPhy = 10014;
    static constexpr int AllowNotPlayCard = 10015;
    static constexpr int AllowNotTurnRoundOnHit = 10016;
    static constexpr int AllowNotTurnRoundOnAttack = 10017;
    static constexpr int OnlyTakeOneDmg = 10018;
    static constexpr int AllowNotUsePowerCard = 10900;
    static constexpr int AllowNotUseAttackCard = 10901;
    static constexpr int AllowNotUseSkillCard = 10902;
    static constexpr int AllowNotHasAttackRate = 10903;
    static constexpr int AllowNotHasDefenesRate = 10904;
    static constexpr int AllowIgnoreObstacles = 10905;
    static constexpr int AllowNotUseThumpCard = 10906;
    static constexpr int AllowNotUseCombinatorialCard = 10907;

    // Special effects, immunities, resistances and floating.
    static constexpr int TransDmgToReleaser = 11001;
    static constexpr int RetrunDamge = 11002;
    static constexpr int CertainlyParry = 11003;
    static constexpr int CertainlyHit = 11004;
    static constexpr int CertainlyDodge = 11005;
    static constexpr int CertainlyCritical = 11006;
    static constexpr int ExchangeByHS = 11100;
    static constexpr int BalanceHS = 11101;
    static constexpr int RetrunDamgeByStack = 11102;
    static constexpr int AttackTargetChangeToSelf = 11103;
    static constexpr int Vortex = 11104;
    static constexpr int SputteringBySelf = 11105;
    static constexpr int GobbleEffectDouble = 11106;
    static constexpr int DamageByDistance = 11107;
    static constexpr int PoswerCardDouble = 11108;
    static constexpr int SaveResidualAp = 11109;
    static constexpr int TrapSputtering = 11110;
    static constexpr int DoubleStart = 11111;
    static constexpr int TrapAddStackRate = 11112;
    static constexpr int PlayerAddGold = 11113;
    static constexpr int DoubleStartResurrectionTimes = 11114;
    static constexpr int ZeroAttackCardReturn = 11115;
    static constexpr int TrapTriggerTimesAdd = 11116;
    static constexpr int Stun = 11999;
    static constexpr int ImDmgByNotCrit = 12001;
    static constexpr int ImDmgByHigh = 12002;
    static constexpr int ImDmgByLow = 12003;
    // Stun 11999, ImStun 12004 and ResistStun 13003 are three separate ids with no fixed offset
    // between them, so one can't be calculated from another.
    static constexpr int ImStun = 12004;
    static constexpr int ResistBleeding = 13001;
    static constexpr int ResistSlow = 13002;
    static constexpr int ResistStun = 13003;
    static constexpr int ResistKnockback = 13004;
    static constexpr int ResistKnockdown = 13005;
    static constexpr int ResistKnockup = 13006;
    static constexpr int FloatingInAir = 14001;
    // Plain ids despite the Rate and Add in their names: 14002 and 14003 carry no AttrAction,
    // whereas RateRushSpeed above is a packed id.
    static constexpr int FloatingInAirTimeRate = 14002;
    static constexpr int FloatingInAirTimeAdd = 14003;

    // Effects of map-event options.
    static constexpr int ME_DrawFromDeck = 20001;
    static constexpr int ME_DrawNormalCard = 20002;
    static constexpr int ME_DrawRareCard = 20003;
    static constexpr int ME_DrawPreciousCard = 20004;
    static constexpr int ME_AddCardToDeck = 30001;
    static constexpr int ME_UpadgerCardInDeck = 30002;
    static constexpr int ME_DelCardInDeck = 30003;
    static constexpr int ME_CopyCardInDeck = 30004;
    static constexpr int ME_AddCurseInDeck = 30005;
    static constexpr int ME_GetCurseByRandom = 30006;
    static constexpr int ME_DelAllCurseInDeck = 31001;
    static constexpr int ME_HerosDelAllCurseInDeck = 31002;
    static constexpr int ME_AllHerosChangeMaxHp = 40001;
    static constexpr int ME_AllHerosChangeHp = 40002;
    static constexpr int ME_AllHerosChangeStrength = 40003;
    static constexpr int ME_AllHerosChangeAgility = 40004;
    static constexpr int ME_GetRelicById = 50001;
    static constexpr int ME_GetNormalRelic = 50002;
    static constexpr int ME_GetPreciousRelic = 50003;
    static constexpr int ME_GetBoss1Relic = 50004;
    static constexpr int ME_GetNormalBattle = 59001;
    static constexpr int ME_GetEliteBattle = 59002;
    static constexpr int ME_Buff_GotGoldRate = 90001;
    // The buff options from 90001 to 90010 use the same numbers as the attack figures AD_FinalDmg
    // to AD_Del_DeBuff. A map-event effect and a card-event condition must therefore be looked up
    // in separate tables or switches.
    static constexpr int ME_Buff_CannotRest = 90002;
    static constexpr int ME_Buff_AddGoldIntoCampfire = 90003;
    static constexpr int ME_Buff_AddHPIntoCampfire = 90004;
    static constexpr int ME_Buff_AllAddStrIntoCampfire = 90005;
    static constexpr int ME_Buff_AddGoldIntoStore = 90006;
    static constexpr int ME_Buff_AddDiscountInStore = 90007;
    static constexpr int ME_Buff_DelCardInStoreNoLimit = 90008;
    static constexpr int ME_Buff_CannotGotGold = 90009;
    static constexpr int ME_Buff_AddGoldAfterGotRelic = 90010;
    static constexpr int ME_Buff_Placeholder = 99999;

    // Damage turned into another type: 20000 + type for dealt damage, 30000 + type for damage taken.
    static constexpr int AttackDmgToPure = 20902;
    // Calculated as 20000 + 903, so the last three digits are again the damage type. The smaller
    // numbers of the same block, 20001 to 20004, are map-event options and carry no damage type.
    static constexpr int AttackDmgToPhy = 20903;
    static constexpr int AttackDmgToPierce = 20904;
    static constexpr int AttackDmgToRA = 20905;
    static constexpr int AttackDmgToPoison = 20906;
    static constexpr int AttackDmgToMagic = 20941;
    static constexpr int AttackDmgToFire = 20942;
    static constexpr int AttackDmgToLightn = 20943;
    static constexpr int AttackDmgToCold = 20944;
    static constexpr int AttackDmgToWind = 20945;
    static constexpr int AttackDmgToThunder = 20946;
    static constexpr int AttackDmgToHoly = 20947;
    static constexpr int AttackDmgToArcane = 20948;
    static constexpr int AttackDmgToChaos = 20949;
    static constexpr int AttackDmgToBlockAttack = 20991;
    // Calculated as 30000 + 902. It lies 10000 above AttackDmgToPure, and this distance holds
    // through the whole list up to 30991 against 20991.
    static constexpr int BeDmgToPure = 30902;
    static constexpr int BeDmgToPhy = 30903;
    static constexpr int BeDmgToPierce = 30904;
    static constexpr int BeDmgToRA = 30905;
    static constexpr int BeDmgToPoison = 30906;
    static constexpr int BeDmgToMagic = 30941;
    static constexpr int BeDmgToFire = 30942;
    static constexpr int BeDmgToLightn = 30943;
    static constexpr int BeDmgToCold = 30944;
    static constexpr int BeDmgToWind = 30945;
    static constexpr int BeDmgToThunder = 30946;
    static constexpr int BeDmgToHoly = 30947;
    static constexpr int BeDmgToArcane = 30948;
    static constexpr int BeDmgToChaos = 30949;
    static constexpr int BeDmgToBlockAttack = 30991;

    // Special skills.
    static constexpr int SpecialSkill_Dispel = 900001;
    // These ids belong to skills with behaviour of their own. The whole group, including the
    // capture skills from 901001 on, lies below 910001 and so outside IsCardAction,
    // IsSkillExtendAction and IsCardAddAttr.
    static constexpr int SpecialSkill_Purify = 900002;
    static constexpr int SpecialSkill_Interrupt = 900003;
    static constexpr int SpecialSkill_SwapPosition = 900004;
    static constexpr int SpecialSkill_BalanceDefensePhy = 900005;
    static constexpr int SpecialSkill_UnitProtrusion = 900006;
    static constexpr int SpecialSkill_UnitRetreat = 900007;
    static constexpr int SepcialSkill_Absorb_DeBuff = 900008;
    static constexpr int SepcialSkill_DeBuffStack_Rate = 900009;
    static constexpr int SepcialSkill_BuffStack_Rate = 900010;
    static constexpr int SpecialSkill_TargetTurnAround = 900011;
    static constexpr int SpecialSkill_Gobble_Summon = 900012;
    static constexpr int SpecialSkill_Explode_Summon = 900013;
    static constexpr int SpecialSkill_Teleport = 900014;
    static constexpr int SpecialSkill_SwapHP = 900015;
    static constexpr int SpecialSkill_SwapDefenseFromEnemies = 900016;
    static constexpr int SpecialSkill_UnitRetreatToLeft = 900017;
    static constexpr int SpecialSkill_UnitRetreatToRight = 900018;
    static constexpr int SpecialSkill_UnitBlowUpToLeft = 900019;
    static constexpr int SpecialSkill_UnitBlowUpToRight = 900020;
    static constexpr int SpecialSkill_Explode_AllSummon = 900021;
    static constexpr int SpecialSkill_Explode_AllTrap = 900022;
    static constexpr int SpecialSkill_Eenmy_DiscardCard = 900203;
    static constexpr int SpecialSkill_Capture_Strength = 901001;
    static constexpr int SpecialSkill_Capture_Agility = 901002;
    static constexpr int SpecialSkill_Capture_DefensePhy = 901003;
    static constexpr int SpecialSkill_Capture_ActionPoint = 901004;
    static constexpr int SpecialSkill_Capture_HP = 901005;

    // Buff class numbers.
    static constexpr int Buff_TYPE_NONE = 0;
    // The class numbers are compared as whole values. They match the ids of HP and Constitution,
    // so a buff class must not be passed where an attribute id is expected.
    static constexpr int Buff_TYPE_GAIN = 101;
    static constexpr int Buff_TYPE_BAD = 201;

    // Events that passive skills, event buffs and cards listen to. Event_EnemyRoundEnd and Event_BattleOver share 409.
    static constexpr int Event_None = 0;
    static constexpr int Event_Hit = 1;
    static constexpr int Event_Dodge = 2;
    static constexpr int Event_Critical = 3;
    static constexpr int Event_Block = 4;
    static constexpr int Event_Parry = 5;
    static constexpr int Event_Damge = 6;
    static constexpr int Event_Disabled = 7;
    static constexpr int Event_Kill = 8;
    static constexpr int Event_DamgeBack = 9;
    static constexpr int Event_AttackDmgReduced = 10;
    static constexpr int Event_Attack = 11;
    static constexpr int Event_AttackSelf = 12;
    // The passive side of an event is mostly the active id plus 50: Event_Hit 1 gives Event_BeHit
    // 51, Event_Kill 8 gives Event_Die 58 and Event_Attack 11 gives Event_BeAttack 61.
    static constexpr int Event_BeHit = 51;
    static constexpr int Event_BeDodge = 52;
    static constexpr int Event_BeCritical = 53;
    static constexpr int Event_BeBlock = 54;
    static constexpr int Event_BeParry = 55;
    static constexpr int Event_BeDamge = 56;
    static constexpr int Event_BeDisabled = 57;
    static constexpr int Event_Die = 58;
    static constexpr int Event_BeDamgeBack = 59;
    // The exception to the plus-50 pairs: 10 is Event_AttackDmgReduced, but 60 is the death of a
    // unit and not its passive side.
    static constexpr int Event_UnitDie = 60;
    static constexpr int Event_BeAttack = 61;
    static constexpr int Event_UpdateAttr = 101;
    static constexpr int Event_UseSkill = 102;
    static constexpr int Event_UseItem = 103;
    static constexpr int Event_DefensePhy = 104;
    static constexpr int Event_AddBuff = 201;
    static constexpr int Event_AddBuffStack = 202;
    static constexpr int Event_DelBuff = 203;
    static constexpr int Event_DelBuffStack = 204;
    static constexpr int Event_YourExertDelBuffStack = 205;
    static constexpr int Event_ImmunityBuff = 206;
    static constexpr int Event_DelBuffStackByOther = 207;
    static constexpr int Event_ImmunityDamage = 208;
    static constexpr int Event_AddBuff_InPlayerTurn = 209;
    static constexpr int Event_AddBuff_InEnemyTurn = 210;
    static constexpr int Event_FloatingInAir = 299;
    static constexpr int Event_GotCoin = 301;
    static constexpr int Event_GotItem = 302;
    static constexpr int Event_BettleStart = 401;
    static constexpr int Event_RoundStart = 402;
    static constexpr int Event_PlayerRoundStart = 403;
    static constexpr int Event_PlayerRoundEnd = 404;
    static constexpr int Event_EnemyRoundStart = 405;
    // As Event_BattleOver has the same value, the two can't both be case labels of one switch, and
    // a listener for one is reached by the other unless it checks more than the id.
    static constexpr int Event_EnemyRoundEnd = 409;
    // The round events are not numbered in the order of their declaration: 409 stands before 406.
    // Code must compare the named values and not assume that a greater number means a later phase.
    static constexpr int Event_RoundEnd = 406;
    static constexpr int Event_PlayerRoundStartDone = 407;
    static constexpr int Event_RoundInit = 408;
    static constexpr int Event_BattleOver = 409;
    static constexpr int Event_PhyBlock = 411;
    static constexpr int Event_BreakPhyBlock = 412;
    static constexpr int Event_DamgeFromMe = 413;
    static constexpr int Event_GetPhyDef = 414;
    static constexpr int Event_LostHP = 415;
    static constexpr int Event_RecoveryHPFromMe = 416;
    static constexpr int Event_FullDamge = 417;
    static constexpr int Event_AttackFromMe = 418;
    static constexpr int Event_BePhyBlock = 451;
    static constexpr int Event_BeBreakPhyBlock = 452;
    static constexpr int Event_FullBeDamge = 453;
    static constexpr int Event_PlayCard = 461;
    // The order of the play events differs from that of the play counts: attack, skill and power
    // are 462, 463 and 464 here, but 97003, 97004 and 97002 there. Map them by name.
    static constexpr int Event_PlayAttackCard = 462;
    static constexpr int Event_PlaySkillCard = 463;
    static constexpr int Event_PlayPowerCard = 464;
    static constexpr int Event_PlayMoveCard = 465;
    static constexpr int Event_PlaySummonCard = 466;
    static constexpr int Event_PlayTrapCard = 467;
    static constexpr int Event_ExhaustCard = 471;
    static constexpr int Event_EtherealCard = 472;
    static constexpr int Event_LifelessCard = 473;
    static constexpr int Event_RetainCard = 474;
    static constexpr int Event_InnateCard = 475;
    static constexpr int Event_SpringBackCard = 476;
    static constexpr int Event_DrawCard = 477;
    static constexpr int Event_AddCurseCard = 478;
    static constexpr int Event_RoundEnd_DiscardCard = 479;
    static constexpr int Event_DrawCurseCard = 480;
    static constexpr int Event_DiscardCard = 481;
    static constexpr int Event_ActionEnd = 482;
    static constexpr int Event_InitiativeTriggerBuff = 483;
    static constexpr int Event_Buff_TriggerEffect = 484;
    static constexpr int Event_AshesCard = 485;
    // The spelling of such names matters beyond the compiler, because content tools look constants
    // up by name through IntegerConstants. Renaming one breaks content that refers to the old
    // spelling.
    static constexpr int Even_SpecialSkillt_Attacker_Move = 486;
    static constexpr int Even_SpecialSkillt_Victimer_Move = 487;
    static constexpr int Event_DamgeSkillOnce = 488;
    static constexpr int Event_SummonActivation = 489;
    static constexpr int Event_Gobble_Summon = 490;
    static constexpr int Event_SummonOnce = 491;
    static constexpr int Event_Move = 492;
    static constexpr int Event_Trigger_Trap = 493;
    static constexpr int Event_Card_Cs_Reduce = 494;
    static constexpr int Event_Move_Done = 495;
    static constexpr int Event_DamgeSkillDone = 496;
    static constexpr int Event_TriggerSpringBack = 497;
    static constexpr int Even_SpecialSkillt_Victimer_Knockback = 498;
    // These six have the same order as the counts An_Total_PlayGainCardCount to
    // An_Total_PlayTeleportCardCount, at a distance of 96407: 601 gives 97008 and 606 gives 97013.
    static constexpr int Event_PlayGainCard = 601;
    static constexpr int Event_PlayDefenseCard = 602;
    static constexpr int Event_PlayCombinatorialCard = 603;
    static constexpr int Event_PlayThumpCard = 604;
    static constexpr int Event_PlayShapeCard = 605;
    static constexpr int Event_PlayTeleportCard = 606;
    // The damage-type card events close the gap between the physical and magic types, so two
    // offsets apply. Types 902 to 906 map to 701 to 705 (minus 201), and types 941 to 949 map to
    // 706 to 714 (minus 235).
    static constexpr int Event_PlayDmgPureCard = 701;
    static constexpr int Event_PlayDmgPhysicalCard = 702;
    static constexpr int Event_PlayDmgPierceCard = 703;
    static constexpr int Event_PlayDmgRangedCard = 704;
    static constexpr int Event_PlayDmgPoisonCard = 705;
    static constexpr int Event_PlayDmgMagicCard = 706;
    static constexpr int Event_PlayDmgFireCard = 707;
    static constexpr int Event_PlayDmgLightningCard = 708;
    static constexpr int Event_PlayDmgColdCard = 709;
    static constexpr int Event_PlayDmgWindCard = 710;
    static constexpr int Event_PlayDmgThunderCard = 711;
    static constexpr int Event_PlayDmgHolyCard = 712;
    static constexpr int Event_PlayDmgArcaneCard = 713;
    static constexpr int Event_PlayDmgChaosCard = 714;

    // Figures of an attack record that card-event conditions read.
    static constexpr int AD_FinalDmg = 90001;
    // Integer ids of figures in an attack. The texts AD_None to AD_Fail further down share the
    // prefix but describe an advert and have another type.
    static constexpr int AD_FinalBlockDmg = 90002;
    static constexpr int AD_Item_Id = 90003;
    static constexpr int AD_Skill_Id = 90004;
    static constexpr int AD_Buff_Id = 90005;
    static constexpr int AD_Card_Type = 90006;
    static constexpr int AD_Card_Full_Damge = 90007;
    static constexpr int AD_Card_SpecialSkillt_Attacker_MoveCount = 90008;
    static constexpr int AD_Card_SpecialSkillt_Victimer_MoveCount = 90009;
    static constexpr int AD_Del_DeBuff = 90010;
    static constexpr int AD_Del_DeBuff_Stack = 90011;
    static constexpr int AD_Add_DeBuff = 90012;
    static constexpr int AD_Me_Behind_Target = 90013;
    static constexpr int AD_BreakPhyBlock = 90014;
    static constexpr int AD_Is_Kill = 90015;
    static constexpr int AD_Summon_PetId = 90016;
    static constexpr int AD_OriginDmg = 90017;
    static constexpr int AD_Distance = 90018;
    static constexpr int AD_TargetCount = 90019;

    // Round statistics, per unit and round.
    static constexpr int An_Total_Used = 91001;
    // The statistics from 91001 to 91251 pass AttrIsIAnalyzeData. A new one has to stay at or
    // below 91999 to be recognised by it.
    static constexpr int An_Total_Kill = 91002;
    static constexpr int An_Total_DmgTargets = 91003;
    static constexpr int An_Total_ActionHit = 91004;
    static constexpr int An_Total_HitTargetCount = 91005;
    static constexpr int An_Total_CritHit = 91006;
    static constexpr int An_Total_Dodge = 91007;
    static constexpr int An_Total_Block = 91008;
    static constexpr int An_Total_BlockAttack = 91009;
    static constexpr int An_Total_AddHP = 91021;
    static constexpr int An_Total_AddMP = 91022;
    static constexpr int An_Total_AddSP = 91023;
    static constexpr int An_Total_ReturnHP = 91024;
    static constexpr int An_Total_ReturnMP = 91025;
    static constexpr int An_Total_ReturnSP = 91026;
    static constexpr int An_Total_AddDef = 91027;
    static constexpr int An_Total_AddStrength = 91028;
    static constexpr int An_Total_AddAgility = 91029;
    static constexpr int An_Total_AddIntelligence = 91030;
    static constexpr int An_Total_Dmg = 91101;
    // For damage types 901 to 949 the dealt total is the type plus 90200: 902 gives 91102 and 942
    // gives 91142.
    static constexpr int An_Total_DmgPure = 91102;
    static constexpr int An_Total_DmgPhy = 91103;
    static constexpr int An_Total_DmgPierce = 91104;
    static constexpr int An_Total_DmgRA = 91105;
    static constexpr int An_Total_DmgPoison = 91106;
    static constexpr int An_Total_DmgMagic = 91141;
    static constexpr int An_Total_DmgFire = 91142;
    static constexpr int An_Total_DmgLightn = 91143;
    static constexpr int An_Total_DmgCold = 91144;
    static constexpr int An_Total_DmgWind = 91145;
    static constexpr int An_Total_DmgThunder = 91146;
    static constexpr int An_Total_DmgHoly = 91147;
    static constexpr int An_Total_DmgArcane = 91148;
    static constexpr int An_Total_DmgChaos = 91149;
    // Breaks the offset rule: DmgBlockAttack 991 would lead to 91191, not 91150. Conversely
    // DmgTrap 950 + 90200 lands on this id, so the offset may be used up to 949 only.
    static constexpr int An_Total_DmgBlockAttack = 91150;
    static constexpr int An_Total_Last_Round_Dmg = 91151;
    static constexpr int An_Total_BlockDmg = 91201;
    // The blocked totals are the damage type plus 90300, or 100 above the dealt total: 902 gives
    // 91202. This ends at 949 as well, because 950 would reach An_Total_GainBuff_Count at 91250.
    static constexpr int An_Total_BlockDmgPure = 91202;
    static constexpr int An_Total_BlockDmgPhy = 91203;
    static constexpr int An_Total_BlockDmgPierce = 91204;
    static constexpr int An_Total_BlockDmgRA = 91205;
    static constexpr int An_Total_BlockDmgPoison = 91206;
    static constexpr int An_Total_BlockDmgMagic = 91241;
    static constexpr int An_Total_BlockDmgFire = 91242;
    static constexpr int An_Total_BlockDmgLightn = 91243;
    static constexpr int An_Total_BlockDmgCold = 91244;
    static constexpr int An_Total_BlockDmgWind = 91245;
    static constexpr int An_Total_BlockDmgThunder = 91246;
    static constexpr int An_Total_BlockDmgHoly = 91247;
    static constexpr int An_Total_BlockDmgArcane = 91248;
    static constexpr int An_Total_BlockDmgChaos = 91249;
    static constexpr int An_Total_GainBuff_Count = 91250;
    static constexpr int An_Total_DeBuff_Count = 91251;
    static constexpr int An_Total_PlayCardCount = 97001;
    static constexpr int An_Total_PlayPowerCardCount = 97002;
    static constexpr int An_Total_PlayAttackCardCount = 97003;
    static constexpr int An_Total_PlaySkillCardCount = 97004;
    static constexpr int An_Total_PlayMoveCardCount = 97005;
    static constexpr int An_Total_PlaySummonCardCount = 97006;
    static constexpr int An_Total_PlayTrapCardCount = 97007;
    static constexpr int An_Total_PlayGainCardCount = 97008;
    static constexpr int An_Total_PlayDefenseCardCount = 97009;
    static constexpr int An_Total_PlayCombinatorialCardCount = 97010;
    static constexpr int An_Total_PlayThumpCardCount = 97011;
    static constexpr int An_Total_PlayShapeCardCount = 97012;
    static constexpr int An_Total_PlayTeleportCardCount = 97013;
    static constexpr int An_Total_PlayExhaustCardCount = 97101;
    // The six keyword counts 97101 to 97106 follow the events Event_ExhaustCard to
    // Event_SpringBackCard, 471 to 476, at a distance of 96630. The card flags Card_IsExhaust to
    // Card_IsSpringBack have the same order too.
    static constexpr int An_Total_PlayEtherealCardCount = 97102;
    static constexpr int An_Total_PlayLifelessCardCount = 97103;
    static constexpr int An_Total_PlayRetainCardCount = 97104;
    static constexpr int An_Total_PlayInnateCardCount = 97105;
    static constexpr int An_Total_PlaySpringBackCardCount = 97106;
    static constexpr int An_Total_DrawCardToHand = 97107;
    static constexpr int An_Total_BeDamgeCount = 97108;
    static constexpr int An_Total_DamgeFromMe = 97109;
    static constexpr int An_Total_MoveEnemyCount = 97110;
    static constexpr int An_Total_MoveCount = 97111;
    static constexpr int An_Total_BreakPhyBlock = 97112;
    static constexpr int An_Total_BeBreakPhyBlock = 97113;
    // From here to 97127 the order is that of Event_PlayDmgPureCard to Event_PlayDmgChaosCard, at
    // a distance of 96413: 701 gives 97114 and 714 gives 97127.
    static constexpr int An_Total_PlayDmgPureCardCount = 97114;
    static constexpr int An_Total_PlayDmgPhysicalCardCount = 97115;
    static constexpr int An_Total_PlayDmgPierceCardCount = 97116;
    static constexpr int An_Total_PlayDmgRangedCardCount = 97117;
    static constexpr int An_Total_PlayDmgPoisonCardCount = 97118;
    static constexpr int An_Total_PlayDmgMagicCardCount = 97119;
    static constexpr int An_Total_PlayDmgFireCardCount = 97120;
    static constexpr int An_Total_PlayDmgLightningCardCount = 97121;
    static constexpr int An_Total_PlayDmgColdCardCount = 97122;
    static constexpr int An_Total_PlayDmgWindCardCount = 97123;
    static constexpr int An_Total_PlayDmgThunderCardCount = 97124;
    static constexpr int An_Total_PlayDmgHolyCardCount = 97125;
    static constexpr int An_Total_PlayDmgArcaneCardCount = 97126;
    static constexpr int An_Total_PlayDmgChaosCardCount = 97127;
    static constexpr int An_Total_Placeholder = 97199;

    // Counters.
    static constexpr int RC_CritCount = 99001;
    static constexpr int RC_BackstabCount = 99002;
    static constexpr int RC_HitByTarget = 99003;
    static constexpr int RC_DistanceByY = 99004;
    static constexpr int RC_TargestCount = 99005;
    static constexpr int RC_PerfectDodge = 99006;
    static constexpr int RC_DistanceByX = 99007;
    static constexpr int RC_KillCount = 99008;
    static constexpr int RC_ActionDmg = 99009;
    // For two to six hits the id is 99008 plus the number of hits: 2 gives 99010 and 6 gives
    // 99014. A single hit would fall on RC_ActionDmg, so the formula must not be used for it.
    static constexpr int RC_TimesBy2Hit = 99010;
    static constexpr int RC_TimesBy3Hit = 99011;
    static constexpr int RC_TimesBy4Hit = 99012;
    static constexpr int RC_TimesBy5Hit = 99013;
    static constexpr int RC_TimesBy6Hit = 99014;

    // Values of the real-time AI.
    static constexpr int ActionInterval = 8901;
    static constexpr int ActionLastDoneTime = 8902;
    static constexpr int DistanceWallPointX = 8903;
    static constexpr int OtherSideIntotheCorner = 8904;
    static constexpr int OtherSideCornerType = 8905;
    static constexpr int RandomValue = 8906;
    static constexpr int DistanceBackWall = 8907;
    static constexpr int DistanceGround = 8908;
    static constexpr int LastActionTime = 8909;
    static constexpr int IsLastActionName = 8910;
    // The ids 9101 to 9115 are inside the range of IsCardAttr, which accepts 9001 to 9999. Code
    // that handles both kinds of value must know the source of the id before it asks that
    // question.
    static constexpr int CharacterState = 9101;
    static constexpr int CollisionState = 9102;
    static constexpr int AttackState = 9103;
    static constexpr int HitType = 9104;
    static constexpr int IsInParryTime = 9105;
    static constexpr int PositionX = 9106;
    static constexpr int PositionY = 9107;
    static constexpr int PositionZ = 9108;
    static constexpr int MotorForwardX = 9109;
    static constexpr int MotorUpY = 9110;
    static constexpr int MotorRightZ = 9111;
    static constexpr int MotorStable = 9112;
    static constexpr int NoAttackTime = 9113;
    static constexpr int Rush_CD = 9114;
    static constexpr int GravityByFloating = 9115;

    // State names of the animation controllers.
    static constexpr std::string_view Ani_Idle = "Idle";
    static constexpr std::string_view Ani_Run = "Run";
    static constexpr std::string_view Ani_Jump = "Jump";
    static constexpr std::string_view Ani_Sheath = "Sheath";
    static constexpr std::string_view Ani_Evade = "Evade";
    static constexpr std::string_view Ani_Die = "Die";
    // An ordinary non-empty text, so testing a name with empty() doesn't detect it.
    static constexpr std::string_view Ani_Null = "Null";
    static constexpr std::string_view Ani_Block = "Block";
    static constexpr std::string_view Ani_Blocked = "Blocked";
    static constexpr std::string_view Ani_BlockAttack = "BlockAttack";
    // The text can't be derived from the identifier: Ani_Atk holds "Attack". The value is what has
    // to match the controller's state, including case and spaces.
    static constexpr std::string_view Ani_Atk = "Attack";
    static constexpr std::string_view Ani_HeavyAttack = "HeavyAttack";
    static constexpr std::string_view Ani_Break = "Break";
    static constexpr std::string_view Ani_Nirvana = "Nirvana";
    static constexpr std::string_view Ani_Repel = "Repel";
    static constexpr std::string_view Ani_Protect = "Protect";
    static constexpr std::string_view Ani_Cut = "Cut";
    static constexpr std::string_view Ani_Swordkee = "Swordkee";
    static constexpr std::string_view Ani_Stunt = "Stunt";
    static constexpr std::string_view Ani_FlyAttack = "FlyAttack";
    static constexpr std::string_view Ani_Attack1 = "Attack1";
    static constexpr std::string_view Ani_Attack2 = "Attack2";
    static constexpr std::string_view Ani_Attack3 = "Attack3";
    static constexpr std::string_view Ani_TestAction = "TestAction";
    static constexpr std::string_view Tap_Front = "Tap Front";
    static constexpr std::string_view Tap_Back = "Tap Back";
    static constexpr std::string_view Hit_Front = "Hit Front";
    static constexpr std::string_view Hit_Back = "Hit Back";
    static constexpr std::string_view Hit_KnockFly = "Hit KnockFly";
    // The spacing varies from name to name: "Hit DoubleKnockFly" has one space and "Hit Front
    // KnockFly" has two, while Get_Up below is "GetUp" with none. Making the texts uniform would
    // stop them matching the states they name.
    static constexpr std::string_view Hit_Double_KnockFly = "Hit DoubleKnockFly";
    static constexpr std::string_view Hit_Parry = "Hit Parry";
    static constexpr std::string_view Hit_Stun = "Hit Stun";
    // "Stun" and "Hit Stun" are two different states, and both are texts, unlike the integer
    // attribute Stun.
    static constexpr std::string_view Ani_Stun = "Stun";
    static constexpr std::string_view Hit_Fly = "Hit Fly";
    static constexpr std::string_view Hit_InFloating = "Hit InFloating";
    static constexpr std::string_view Hit_Knockdown = "Hit Knockdown";
    static constexpr std::string_view Get_Up = "GetUp";
    static constexpr std::string_view Hit_Front_KnockFly = "Hit Front KnockFly";
    static constexpr std::string_view Hit_Back_KnockFly = "Hit Back KnockFly";
    static constexpr std::string_view Hit_Up_KnockFly = "Hit Up KnockFly";
    static constexpr std::string_view Hit_Down_KnockFly = "Hit Down KnockFly";

    // Values of the real-time mode; the two texts name behaviour-tree variables.
    static constexpr int BuffId_InFloating = 7501;
    // The variable names begin with a lower-case letter and must match the behaviour tree exactly,
    // since a text look-up has no compiler check.
    static constexpr std::string_view BT_Var_SelfObjId = "selfObjId";
    static constexpr std::string_view BT_Var_ActionDoing = "actionDoing";
    static constexpr std::string_view Assemble = "Assemble";

    // Counts of units around a unit: enemies within 1-4 cells, allies within 1-4, any unit within 20.
    static constexpr int Around_One_Enemies = 6001;
    // Within the range of 1 to 4 cells the id is 6000 plus the distance for enemies and 6010 plus
    // the distance for allies. Two cells give 6002 and 6012.
    static constexpr int Around_Two_Enemies = 6002;
    static constexpr int Around_There_Enemies = 6003;
    static constexpr int Around_Four_Enemies = 6004;
    static constexpr int Around_One_Allies = 6011;
    static constexpr int Around_Two_Allies = 6012;
    static constexpr int Around_There_Allies = 6013;
    static constexpr int Around_Four_Allies = 6014;
    // Doesn't continue the allied series: 6015 would be five cells by the formula above, but it
    // counts units of both sides, so the distance must not be calculated from it.
    static constexpr int Around_All_Units = 6015;

    // Ranges of hero occupations and role ids.
    static constexpr int OccupationMin = 1;
    // Both limits are inclusive, and IsHeroByOccupation and IsHeroByRoleId read them. A hero with
    // occupation 10 or role id 110 is not recognised as a hero until the upper limits are raised.
    static constexpr int OccupationMax = 9;
    static constexpr int RoleIdMin = 101;
    static constexpr int RoleIdMax = 109;

    // Card-game values of a unit.
    static constexpr int Occupation = 7001;
    // Most starting values have their current value or limit 100 higher: InitActionPoint 7002 goes
    // with ActionPoint 7102 and InitSummonCount 7007 with SummonMax 7107.
    static constexpr int InitActionPoint = 7002;
    static constexpr int InitHandCardCount = 7003;
    static constexpr int InitDrawCardCount = 7004;
    static constexpr int InitPlayCardCount = 7005;
    static constexpr int InitSaveCardCount = 7006;
    static constexpr int InitSummonCount = 7007;
    static constexpr int InitTrapCount = 7008;
    static constexpr int MaxActionPoint = 7009;
    static constexpr int EnemyType = 7996;
    static constexpr int EenemyAttackType = 7997;
    static constexpr int Range = 7998;
    static constexpr int Threat = 7999;
    static constexpr int Round = 7101;
    static constexpr int ActionPoint = 7102;
    static constexpr int HandCardMax = 7103;
    static constexpr int DrawCardMax = 7104;
    static constexpr int PlayCardMax = 7105;
    static constexpr int SaveCardMax = 7106;
    static constexpr int SummonMax = 7107;
    static constexpr int RoundModulo2 = 7108;
    static constexpr int EventTime = 7109;
    static constexpr int NextRoundDefensePhy = 7201;
    static constexpr int TempActionPoint = 7202;
    static constexpr int NextRoundActionPoint = 7203;
    // Breaks the plus-100 pattern: InitTrapCount is 7008, but 7108 is taken by RoundModulo2, so
    // the trap limit is 7208.
    static constexpr int TrapMax = 7208;
    static constexpr int CardCountInHand = 7300;
    static constexpr int CurseCardCountInHand = 7301;
    static constexpr int AttackCardCountInHand = 7302;
    static constexpr int SkillCardCountInHand = 7303;
    static constexpr int PowerCardCountInHand = 7304;
    static constexpr int LifelessCardCountInHand = 7305;
    // The four counts from 7311 are the hand counts plus 10: 7301 gives 7311 and 7304 gives 7314.
    // The next step doesn't hold, as 7305 counts lifeless cards in hand and 7315 is
    // YourSummonCount.
    static constexpr int CurseCardCountInAll = 7311;
    static constexpr int AttackCardCountInAll = 7312;
    static constexpr int SkillCardCountInAll = 7313;
    static constexpr int PowerCardCountInAll = 7314;
    static constexpr int YourSummonCount = 7315;
    static constexpr int YourTrapCount = 7316;
    static constexpr int YourAroundSummonCount = 7317;
    static constexpr int YourBigCardCount = 7318;
    static constexpr int YourDeckCardCount = 7319;
    static constexpr int YourHandCardCount = 7320;
    static constexpr int YourHandCardCount2 = 7321;

    // Attributes of a card.
    static constexpr int Card_Id = 9001;
    // The card attributes lie within 9001 to 9999, which IsCardAttr tests and IsOriginAttr accepts
    // too. Where both tests are used, the order decides how such an id is handled.
    static constexpr int Card_Type = 9002;
    static constexpr int Card_Rarity = 9003;
    static constexpr int Card_Level = 9004;
    static constexpr int Card_CsValue = 9005;
    static constexpr int Card_Dmg = 9006;
    static constexpr int Card_Block = 9007;
    static constexpr int Card_Position = 9008;
    static constexpr int Card_Item_Uuid = 9009;
    static constexpr int Card_Range = 9010;
    static constexpr int Card_IsExhaust = 9011;
    static constexpr int Card_IsEthereal = 9012;
    static constexpr int Card_IsLifeless = 9013;
    static constexpr int Card_IsRetain = 9014;
    static constexpr int Card_IsInnate = 9015;
    static constexpr int Card_IsSpringBack = 9016;
    static constexpr int Card_Item_Id = 9017;
    static constexpr int Card_IsSummon = 9018;
    // The nine kind flags from Card_IsSummon 9018 to Card_IsTeleport 9026 don't have the order of
    // the play events, where the move card comes before summon and trap.
    static constexpr int Card_IsTrap = 9019;
    static constexpr int Card_IsMove = 9020;
    static constexpr int Card_IsGain = 9021;
    static constexpr int Card_IsDefense = 9022;
    static constexpr int Card_IsCombinatorial = 9023;
    static constexpr int Card_IsThump = 9024;
    static constexpr int Card_IsShape = 9025;
    static constexpr int Card_IsTeleport = 9026;
    static constexpr int Card_NextBlock = 9027;
    static constexpr int Card_ReduceCS = 9028;
    static constexpr int Card_TargetsCount = 9029;
    // Stands 50 above Card_CsValue 9005, which keeps the original cost and the present cost as two
    // separate attributes.
    static constexpr int Card_Origin_CsValue = 9055;
    static constexpr int Card_Dmg_Type = 9056;
    static constexpr int Card_UseCount_InRound = 9057;
    static constexpr int Card_UseCount_InBattle = 9058;
    static constexpr int Card_Count_ById = 9059;
    static constexpr int Card_AttackCountByRound = 9060;
    static constexpr int Card_SkillCountByRound = 9061;

    // Text types of the text look-up.
    static constexpr int Type_Character = 0;
    // A text is identified by its type and its id together. Id 101 alone could be Over (type 100)
    // or Tip_InsufficientGold (type 99). Type 0 is in use for characters, so 0 can't mean "no
    // type".
    static constexpr int Type_Attr = 1;
    static constexpr int Type_Item = 2;
    static constexpr int Type_MapEvent = 3;
    static constexpr int Type_MapEventSelect = 4;
    static constexpr int Type_MapEvent_FollowUp = 5;
    static constexpr int Type_StoreAction = 9;
    static constexpr int Type_Level = 97;
    static constexpr int Type_School_Tip = 98;
    static constexpr int Type_Tip = 99;
    static constexpr int Type_Sundry = 100;

    // Interface words: text ids of type Type_Sundry.
    static constexpr int Over = 101;
    // Shares its name with BuffAction::Immunity, which is 9. The scoped enum keeps the two apart,
    // but a using-enum in this class would bring them into conflict.
    static constexpr int Immunity = 102;
    static constexpr int Layer = 103;
    static constexpr int Decrement = 104;
    static constexpr int Stack = 105;
    static constexpr int Role = 106;
    static constexpr int Price = 107;
    static constexpr int Sold = 108;
    static constexpr int Store = 109;
    static constexpr int Recovery = 110;
    static constexpr int Used = 111;
    static constexpr int Operations = 112;
    static constexpr int Campfire = 113;
    static constexpr int CannotUse = 114;
    static constexpr int DisCount = 115;
    static constexpr int Battle = 116;
    static constexpr int EliteBattle = 117;
    static constexpr int BossBattle = 118;
    static constexpr int MapEvent = 119;
    static constexpr int SelectRewardCard = 120;
    static constexpr int SelectRewardRelic = 121;
    static constexpr int RewardGold = 122;
    static constexpr int Victory = 123;
    static constexpr int Fail = 124;
    // The acts are consecutive, so the title id is 124 plus the act number: act 3 gives 127.
    // Inserting an id between them would break such a calculation.
    static constexpr int Act1 = 125;
    static constexpr int Act2 = 126;
    static constexpr int Act3 = 127;
    static constexpr int RemainingLevels = 128;
    static constexpr int DeathPenalty = 129;
    static constexpr int HeroGotCurse = 130;
    static constexpr int HeroSlectKey = 131;
    static constexpr int Confirm = 132;
    static constexpr int Tip = 133;
    static constexpr int Reborn = 134;
    static constexpr int Die = 135;
    static constexpr int StartBattle = 136;
    static constexpr int Setting_Title = 137;
    static constexpr int Setting_Video = 138;
    static constexpr int Setting_Video_Full = 139;
    static constexpr int Setting_Video_Window = 140;
    static constexpr int Setting_Video_Resolution = 141;
    static constexpr int Setting_Audio = 142;
    static constexpr int Setting_Audio_AFX = 143;
    static constexpr int Setting_Audio_Bg = 144;
    static constexpr int Setting_Language = 145;
    static constexpr int SelectTeam_Tip = 146;
    static constexpr int GameClearance_Tip = 147;
    static constexpr int Setting_Back = 148;
    static constexpr int Loading = 149;
    static constexpr int GameFail_Tip = 150;
    static constexpr int Reward = 151;
    static constexpr int ShowDeck = 152;
    static constexpr int Turn = 153;
    static constexpr int Parent = 154;
    static constexpr int Cancel = 155;
    static constexpr int BossIs = 156;
    static constexpr int AddWishList = 157;
    static constexpr int Buy = 158;
    static constexpr int WinAdTip = 159;
    static constexpr int WinSkipAd = 160;
    static constexpr int WinPlayAd = 161;
    static constexpr int StoreAdTip = 162;
    static constexpr int CampAdTip = 163;
    static constexpr int Setting_Camera = 164;
    static constexpr int Setting_MoveCamera = 165;
    static constexpr int Setting_RotaCamera = 166;
    static constexpr int Setting_ZoomCamera = 167;
    static constexpr int Start_NewGame = 201;
    static constexpr int Start_Load = 202;
    static constexpr int Start_Wiki = 203;
    static constexpr int Start_Setting = 204;
    static constexpr int Start_Exit = 205;
    static constexpr int Start_GameName = 206;
    static constexpr int Wiki_Collect = 251;
    static constexpr int Wiki_Card_Collect = 252;
    static constexpr int Wiki_Relic_Collect = 253;
    static constexpr int Wiki_Relics = 254;
    static constexpr int Wiki_RunHistory = 255;

    // Tips and dialogs: text ids of type Type_Tip.
    static constexpr int Tip_InsufficientGold = 101;
    // Must be looked up with Type_Tip. The room tips don't run parallel to the interface words:
    // Battle 116 goes with Tip_Battle 131, but Campfire 113 goes with Tip_Campfire 134.
    static constexpr int Tip_OperationIsLimit = 102;
    static constexpr int Tip_CannotGotGold = 103;
    static constexpr int Tip_StartGame = 104;
    static constexpr int Tip_HeroInTeam = 105;
    static constexpr int Tip_Overstaffing = 106;
    static constexpr int Tip_RelicTooMuch = 107;
    static constexpr int Tip_SummonTooMuch = 108;
    static constexpr int Tip_TrapTooMuch = 109;
    static constexpr int Tip_PlayCardTooMuch = 110;
    static constexpr int Tip_RangeTooMuch = 111;
    static constexpr int Tip_NeedSelectKey = 112;
    static constexpr int Tip_Battle = 131;
    static constexpr int Tip_EliteBattle = 132;
    static constexpr int Tip_BossBattle = 133;
    static constexpr int Tip_Campfire = 134;
    static constexpr int Tip_Store = 135;
    static constexpr int Tip_MapEvent = 136;
    static constexpr int Tip_TargetNotLegal = 137;
    static constexpr int Tip_SwitchLanguage = 138;
    static constexpr int Tip_HelpUs = 140;
    static constexpr int Tip_AllowUnlockHero = 141;
    static constexpr int Tip_NeedCredit4UnlockHero = 142;
    static constexpr int Tip_AllowUnlockHeroInSelectTeam = 143;
    static constexpr int Tip_HeroUnlocked = 144;
    static constexpr int Tip_UnlockHeroAction = 145;
    static constexpr int Tip_WillUnlockHero = 146;
    static constexpr int Tip_AbandonBattle = 147;
    static constexpr int Tip_AdNotAvailable = 148;
    static constexpr int Tip_AdLoadFail = 149;
    static constexpr int Tip_NoAtionTip = 403;
    static constexpr int Tip_NoGuide = 404;

    // Credit needed to unlock a hero.
    static constexpr int UnLockHeroStandard = 10000;

    // Store and campfire actions: text ids of type Type_StoreAction and price-row ids.
    static constexpr int Store_Action_DelCard = 1;
    // One number serves two tables, the action's text and its price row, so both have to be
    // changed together. The campfire action continues the same numbering with 3.
    static constexpr int Store_Action_UpgradeCard = 2;
    static constexpr int Campfire_Action_AddAttr = 3;

    // Sound ids.
    static constexpr int AudioClip_Summon = 0;
    static constexpr int AudioClip_OpenWindows = 1;
    static constexpr int AudioClip_CloseWindows = 2;
    static constexpr int AudioClip_Click = 3;
    static constexpr int AudioClip_LittleClick = 4;
    // Background music starts at 99, apart from the short interface sounds. The first sound id is
    // 0, so a zero-initialised sound id means AudioClip_Summon and not silence.
    static constexpr int AudioClip_GameBg = 99;
    static constexpr int AudioClip_BattleBg = 100;
    static constexpr int AudioClip_BossBattleBg = 101;
    static constexpr int AudioClip_EliteBattleBg = 102;

    // Keys of the stored settings.
    static constexpr std::string_view Prefs_Setting_SceneFull = "Full";
    // A stored setting is found again by this exact text. With a changed key, the value saved
    // earlier is no longer found and the setting looks as if it had never been made.
    static constexpr std::string_view Prefs_Setting_Resolution = "Resolution";
    static constexpr std::string_view Prefs_Setting_Bg = "Bg";
    static constexpr std::string_view Prefs_Setting_Afx = "Afx";
    static constexpr std::string_view Prefs_Setting_Language = "Language";
    // A key separate from "Bg" just above, so the two entries are read and written independently.
    // The same holds for "Afx" and "AfxValue".
    static constexpr std::string_view Prefs_Setting_BgValue = "BgValue";
    static constexpr std::string_view Prefs_Setting_AfxValue = "AfxValue";
    static constexpr std::string_view Prefs_ShowedGuide = "ShowGuide";
    static constexpr std::string_view Prefs_Speed = "Speed";
    static constexpr std::string_view Prefs_PrivacyPolicy = "PrivacyPolicy";
    // The stored text is "MoveCamrea". It has to keep that spelling for existing settings to be
    // found, as do the two camera keys that follow.
    static constexpr std::string_view Prefs_AllowMoveCamrea = "MoveCamrea";
    static constexpr std::string_view Prefs_AllowRotaCamrea = "RotaCamrea";
    static constexpr std::string_view Prefs_AllowZoomCamrea = "ZoomCamrea";

    // States of an advert.
    static constexpr std::string_view AD_None = "None";
    // The states are compared as whole texts. AD_None is the word "None" and not an empty view, so
    // the start state has to be tested by name.
    static constexpr std::string_view AD_Loading = "Loading";
    static constexpr std::string_view AD_Success = "Success";
    static constexpr std::string_view AD_Fail = "Fail";

    // Unique ids of skill and buff instances: the first id of a program run is 1.
    static int GetIncrementId();

    // True for both markers, -999 and -1000. Code that treats the second one differently must ask
    // IsCostAllAdd1 first or inside this case, since this test alone doesn't separate them. None,
    // -1, gives false.
    static bool IsCostAll(int csAp) { return csAp == CostAll || csAp == CostAllAdd1; }
    static bool IsCostAllAdd1(int csAp) { return csAp == CostAllAdd1; }
    // Returns the parts and the outcome together by value, so the caller checks result before
    // using the ids. By the modifier layout 1010103 consists of record 101 and action 3, which is
    // Percent on HP.
    static IdDeCoding GetOriginAttr(int inputId);
    // Goes by range and not by a list, so a number without a name, such as 150, passes as well.
    // Run values below 101, flags from 10001 on and packed ids give false.
    static bool IsOriginAttr(int attrId) { return attrId >= 101 && attrId <= 9999; }
    static bool IsLimitMinByAttrId(int attrId);
    // Both limits are exclusive, so 901 to 999 pass. Defence ids such as 1903 and damage taken
    // such as 2901 don't.
    static bool AttrIsDamage(int attrId) { return attrId > 900 && attrId < 1000; }
    // Includes 902 and ends before 940. DmgPhysical 903 gives true, while the general Dmg 901
    // gives false, so a total isn't counted as a physical type.
    static bool AttrIsDmgPhyRange(int attrId) { return attrId >= 902 && attrId < 940; }
    // Includes 942 and ends before 980, so DmgFire and DmgTrap give true and the general DmgMagic
    // 941 gives false.
    static bool AttrIsDmgMagicRange(int attrId) { return attrId >= 942 && attrId < 980; }
    // The play counts 97001-97199 are statistics too, but lie outside this test.
    static bool AttrIsIAnalyzeData(int attrId) { return attrId >= 91001 && attrId <= 91999; }

    // Item 12 gives 3000000 + 1200 + 15 = 3001215, which IsCardCountInHand splits again. The item
    // id isn't checked: it must not exceed 9999, because item 10000 would give 4000015 and land in
    // the block used for buffs.
    static int GetCardCountInHand(int itemId) { return 3000000 + itemId * 100 + 15; }
    // The Is... decoders hand out the record id even when the action does not match.
    static bool IsCardCountInHand(int attrId, int& itemId) { return ItemActionIs(attrId, 15, itemId); }
    // Compares with UseCountInRound, so it recognises a count of uses and not of cards. For
    // 3001215 the action 15 differs from 16 and the result is false, yet itemId is overwritten
    // with 12. Read it after a true result, and don't keep a default value in that variable.
    static bool IsCardCountInRound(int attrId, int& itemId) { return ItemActionIs(attrId, 16, itemId); }
    // Action 17 is ItemAction::CountInRuntimeLib, so "all" here refers to that count.
    static bool IsCardCountInAll(int attrId, int& itemId) { return ItemActionIs(attrId, 17, itemId); }
    static bool IsCardCountInBattle(int attrId, int& itemId) { return ItemActionIs(attrId, 18, itemId); }

    // Unlike the tests that follow, it gives back no buff id, so a caller that needs the buff has
    // to decode the id separately. In the buff layout, GetBuffStack on buff 7 is 4000000 + 700 +
    // 14 = 4000714.
    static bool IsBuffActionGetStack(int attrId);
    // The bare number must equal BuffAction::DispelBuffStack, and likewise for the seven tests
    // below. As with the item tests, buffId is written even on a mismatch, so it counts only when
    // the result is true.
    static bool IsDispelBuffStack(int attrId, int& buffId) { return BuffActionIs(attrId, 15, buffId); }
    static bool IsBuffAddStackInAttackData(int attrId, int& buffId) { return BuffActionIs(attrId, 16, buffId); }
    static bool IsBuffDispelStackInAttackData(int attrId, int& buffId) { return BuffActionIs(attrId, 17, buffId); }
    // Compares with 18, AddStackBySkill. Adding a stack through the attack record is another
    // action, 16, and is matched by IsBuffAddStackInAttackData.
    static bool IsAddBuffStack(int attrId, int& buffId) { return BuffActionIs(attrId, 18, buffId); }
    static bool IsSetDelay(int attrId, int& buffId) { return BuffActionIs(attrId, 19, buffId); }
    static bool IsTriggerBuff(int attrId, int& buffId) { return BuffActionIs(attrId, 20, buffId); }
    static bool IsDispelBuff(int attrId, int& buffId) { return BuffActionIs(attrId, 21, buffId); }
    static bool IsTransferBuff(int attrId, int& buffId) { return BuffActionIs(attrId, 22, buffId); }
    // Buff 7 gives 4000723. Ids of five digits also work arithmetically but leave the 4 million
    // range: the constant buff 10001 gives 5000123, so the leading digit alone doesn't identify a
    // buff action.
    static int GetUnableDispel(int buffId) { return 4000000 + buffId * 100 + 23; }
    static int GetAddStackFromReleaser(int buffId) { return 4000000 + buffId * 100 + 24; }
    static int GetRateStackFromReleaser(int buffId) { return 4000000 + buffId * 100 + 25; }
    // A statistic by name but a packed buff id by value: buff 7 gives 4000712. AttrIsIAnalyzeData
    // therefore returns false for it, and code that collects statistics has to recognise it in
    // another way.
    static int An_Total_BuffAddCount(int buffId) { return 4000000 + buffId * 100 + 12; }
    static int An_Total_BuffAddStack(int buffId) { return 4000000 + buffId * 100 + 13; }
    // Has two results besides the bool. Both are plain ints passed by reference, so swapped
    // variables compile without a warning: the summon comes first and the range second.
    static bool IsGetSummonCountByAround(int attrId, int& summonId, int& range);

    // The three card and skill families fill separate blocks of 9999 ids, so at most one of these
    // tests is true for an id. The round number at the start of a block, such as 910000, belongs
    // to none.
    static bool IsCardAction(int attrId) { return attrId >= 910001 && attrId <= 919999; }
    static bool IsSkillExtendAction(int attrId) { return attrId >= 920001 && attrId <= 929999; }
    static bool IsCardAddAttr(int attrId) { return attrId >= 930001 && attrId <= 939999; }
    // Expects an unpacked buff id. A packed one such as 5000123 gives false even though the buff
    // inside it, 10001, is a constant buff.
    static bool IsConstBuff(int buffId) { return buffId >= 10001 && buffId <= 19999; }
    // The defence id comes back through def and the bool tells whether there is a result, so check
    // it first. In the numbering above, damage type 903 belongs to DefensePhy 1903.
    static bool GetDefByDmgType(int dmgId, int& def);
    // Despite its name, def receives an id for damage taken and not a defence. By the numbering
    // above this is the type plus 2000, so 901 goes with BeDmg 2901.
    static bool GetBeDmgByDmgType(int dmgId, int& def);
    // Deals with the 20000 block, where 20903 names damage type 903. BeDmgTrans is its partner for
    // the 30000 block, and an id must go to the one that fits its side of the attack.
    static bool AttackDmgTrans(int id, int& newDmgId);
    static bool BeDmgTrans(int id, int& newDmgId);
    // The dealt-damage and taken-damage returns; the share of a typed damage comes from the attack record.
    static bool AttrIsAttackDmgReturn(const AttackData& attackData, int attrId, int& retrunAttrId, float& percent);
    // Takes the record as a const reference, so the question can't change the attack. There are
    // two outputs, the attribute that receives the return and its share, and both belong to a true
    // result.
    static bool AttrIsBeDmgReturn(const AttackData& attackData, int attrId, int& retrunAttrId, float& percent);

    // The four encoders take scoped enums, so an ItemAction passed to ActionByBuff is a compile
    // error. Unlike GetCardCountInHand they report through a bool and put the id into newId, so
    // the caller has to test the result before storing it.
    static bool ActionByAttr(AttrAction action, int attrId, int& newId);
    static bool ActionBySkill(SkillAction action, int skillId, int& newId);
    static bool ActionByItem(ItemAction action, int itemId, int& newId);
    static bool ActionByBuff(BuffAction action, int buffId, int& newId);
    // Combines a record with an attribute instead of an action. Both are plain ints, so the order
    // matters and the compiler won't notice a swap: the skill or item first, the attribute second.
    static bool SkillCombin(int skillId, int attrId, int& newId);
    static bool ItemCombin(int itemId, int attrId, int& newId);
    // The action is a plain int with a numbering of its own, unrelated to the action enums: 1 to 3
    // stand for HP, MP and SP, 4 and 5 for the two attacks, 6 and 7 for the two defences. The
    // named wrappers that follow keep these numbers out of the calling code.
    static bool ActionByAttackDmg(int dmgId, int action, int& newId);
    static bool AttackDmgToHP(int dmgId, int& outputId) { return ActionByAttackDmg(dmgId, 1, outputId); }
    static bool AttackDmgToMP(int dmgId, int& outputId) { return ActionByAttackDmg(dmgId, 2, outputId); }
    static bool AttackDmgToSP(int dmgId, int& outputId) { return ActionByAttackDmg(dmgId, 3, outputId); }
    static bool AttackDmgToAttack(int dmgId, int& outputId) { return ActionByAttackDmg(dmgId, 4, outputId); }
    static bool AttackDmgToMagicAttack(int dmgId, int& outputId) { return ActionByAttackDmg(dmgId, 5, outputId); }
    static bool AttackDmgToDefDmgPhy(int dmgId, int& outputId) { return ActionByAttackDmg(dmgId, 6, outputId); }
    static bool AttackDmgToDefDmgMagic(int dmgId, int& outputId) { return ActionByAttackDmg(dmgId, 7, outputId); }
    // Uses the same codes 1 to 7 as ActionByAttackDmg, for damage taken instead of dealt. A target
    // added to one side should keep its code on the other.
    static bool ActionByBeDmg(int dmgId, int action, int& newId);
    static bool BeDmgToHP(int dmgId, int& outputId) { return ActionByBeDmg(dmgId, 1, outputId); }
    static bool BeDmgToMP(int dmgId, int& outputId) { return ActionByBeDmg(dmgId, 2, outputId); }
    static bool BeDmgToSP(int dmgId, int& outputId) { return ActionByBeDmg(dmgId, 3, outputId); }
    static bool BeDmgToAttack(int dmgId, int& outputId) { return ActionByBeDmg(dmgId, 4, outputId); }
    static bool BeDmgToMagicAttack(int dmgId, int& outputId) { return ActionByBeDmg(dmgId, 5, outputId); }
    static bool BeDmgToDefDmgPhy(int dmgId, int& outputId) { return ActionByBeDmg(dmgId, 6, outputId); }
    static bool BeDmgToDefDmgMagic(int dmgId, int& outputId) { return ActionByBeDmg(dmgId, 7, outputId); }
    // Code 8 has a wrapper on the taken side alone; the dealt side ends at 7.
    static bool BeDmgByIm(int dmgId, int& outputId) { return ActionByBeDmg(dmgId, 8, outputId); }
    static bool IsHeroByOccupation(int occupation) {
        return occupation >= OccupationMin && occupation <= OccupationMax;
    }
    // Role ids and occupations are two numberings, 101 to 109 and 1 to 9. Occupation 1 gives false
    // here, and role 101 gives false in IsHeroByOccupation.
    static bool IsHeroByRoleId(int roleId) { return roleId >= RoleIdMin && roleId <= RoleIdMax; }
    // The range goes beyond the named card attributes: it also takes in the real-time states 9101
    // to 9115 and AbandonBattleTimes 9999.
    static bool IsCardAttr(int attrId) { return attrId >= 9001 && attrId <= 9999; }

    // Every integer constant by its name, in declaration order; the content tools resolve names with it.
    static std::span<const AttrConstantName> IntegerConstants();
    // An optional is needed because no int is free to mean "not found": None is -1, Event_None is
    // 0 and CostAll is -999, all real constants. Test the result before reading it, and don't
    // replace an unknown name by 0, which is a legal id in several vocabularies.
    static std::optional<int> FindInteger(std::string_view name);

private:
    // The shared core of the item tests: the wrappers differ just in the action number they pass.
    // Private, so that outside code uses the named tests and not bare action numbers.
    static bool ItemActionIs(int attrId, int action, int& itemId);
    // The buff counterpart. A separate function is needed because items and buffs have different
    // bases, 3000000 and 4000000, and the same action number means different things: 15 is
    // CountInHand there and DispelBuffStack here.
    static bool BuffActionIs(int attrId, int action, int& buffId);
};
