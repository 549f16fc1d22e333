#pragma once
// The enumerations that the game tables store by number. The numbers bind; the names are what content is
// written with and what logs show.
#include <boost/describe/enum.hpp>
#include <cstdint>

// Play mode of the data store's scene: the card game runs as T_Card.
enum class GameType : std::int32_t { Action = 0, TurnBase = 100, T_Card = 101 };
BOOST_DESCRIBE_ENUM(GameType, Action, TurnBase, T_Card)

// Map kind set on the data store's scene object; no rule reads it.
enum class GameMapType : std::int32_t { Real = 0, Sudoku = 1, HexGrid = 2, SquareGrid = 3 };
BOOST_DESCRIBE_ENUM(GameMapType, Real, Sudoku, HexGrid, SquareGrid)

// The eight languages; stored in the setting "Language" and in the text asset.
enum class LanguageType : std::int32_t {
    English = 0,
    SimpleChinese = 1,
    Japanese = 2,
    Russian = 3,
    Spanish = 4,
    German = 5,
    French = 6,
    Portuguese = 7
};
BOOST_DESCRIBE_ENUM(LanguageType, English, SimpleChinese, Japanese, Russian, Spanish, German, French, Portuguese)

// The kind of an item or card row.
enum class ItemType : std::int32_t { Prop = 0, Relic = 1, Equipment = 2, Material = 3, SkillSign = 4, Card = 9 };
BOOST_DESCRIBE_ENUM(ItemType, Prop, Relic, Equipment, Material, SkillSign, Card)

// The use state a unit's scene object takes while it plays a card or uses an item.
enum class UseItemState : std::int32_t {
    None = 0,
    Move = 1,
    Attack = 2,
    Recovery = 3,
    Summon = 4,
    Space = 5,
    Hide = 6
};
BOOST_DESCRIBE_ENUM(UseItemState, None, Move, Attack, Recovery, Summon, Space, Hide)

// How a granted attribute value applies: added as it is, or times the user's base value.
enum class AddType : std::int32_t { Fixed = 0, Rate = 1 };
BOOST_DESCRIBE_ENUM(AddType, Fixed, Rate)

// Equipment slot kinds.
enum class EquipType : std::int32_t {
    Weapon = 0,
    WeaponComponent = 1,
    Shield = 2,
    Head = 3,
    Shoulder = 4,
    Torso = 5,
    Hand = 6,
    Waist = 7,
    Leg = 8,
    Feet = 9,
    Ring = 10,
    Necklace = 11
};
BOOST_DESCRIBE_ENUM(EquipType, Weapon, WeaponComponent, Shield, Head, Shoulder, Torso, Hand, Waist, Leg, Feet, Ring,
                    Necklace)

// Kinds of props.
enum class PropType : std::int32_t {
    Other = 0,
    Potion = 1,
    Food = 2,
    MagicItem = 3,
    Enchantment = 4,
    Blueprint = 5,
    CraftMaterial = 6,
    SkillShard = 7,
    Key = 8,
    QuestProp = 9
};
BOOST_DESCRIBE_ENUM(PropType, Other, Potion, Food, MagicItem, Enchantment, Blueprint, CraftMaterial, SkillShard, Key,
                    QuestProp)

// Kinds of enemies.
enum class EnemyType : std::int32_t { Normal = 0, Elite = 1, Boss = 2, Summon = 11 };
BOOST_DESCRIBE_ENUM(EnemyType, Normal, Elite, Boss, Summon)

// How an enemy attacks.
enum class EnemyAttackType : std::int32_t { CloseCombat = 0, Range = 1 };
BOOST_DESCRIBE_ENUM(EnemyAttackType, CloseCombat, Range)

// Card types; a card-action filter below 100 is one of these.
enum class CardType : std::int32_t { All = 0, Power = 1, Attack = 2, Skill = 3, Move = 4, Curse = 10 };
BOOST_DESCRIBE_ENUM(CardType, All, Power, Attack, Skill, Move, Curse)

// Card rarities.
enum class CardRarity : std::int32_t { All = 0, Init = 1, Normal = 2, Rare = 3, Precious = 4 };
BOOST_DESCRIBE_ENUM(CardRarity, All, Init, Normal, Rare, Precious)

// Card features; a card-action filter of 100 and above is 100 + one of these.
enum class CardFeature : std::int32_t {
    None = 0,
    Exhaust = 1,
    Ethereal = 2,
    Lifeless = 3,
    Retain = 4,
    Innate = 5,
    SpringBack = 6,
    Immortality = 7,
    Destroy = 10,
    Summon = 11,
    Trap = 12,
    Gain = 21,
    Defense = 22,
    Combinatorial = 23,
    Thump = 24,
    Shape = 25,
    Teleport = 26,
    IgnoreObstacles = 98
};
BOOST_DESCRIBE_ENUM(CardFeature, None, Exhaust, Ethereal, Lifeless, Retain, Innate, SpringBack, Immortality, Destroy,
                    Summon, Trap, Gain, Defense, Combinatorial, Thump, Shape, Teleport, IgnoreObstacles)

// Piles, libraries and views a card can be in or come from.
enum class EventPosition : std::int32_t {
    All = 0,
    DrawPile = 1,
    YourHand = 2,
    DiscardPile = 3,
    AshesPile = 4,
    PowerCardGrave = 5,
    StagingPile = 6,
    Deck = 9,
    ColorlessLib = 10,
    CurseLib = 11,
    OccupationLib = 12,
    LogicYourHand = 22,
    None = 999,
    Collect = 998,
    Info = 997,
    Reward = 996,
    SelectKey = 995
};
BOOST_DESCRIBE_ENUM(EventPosition, All, DrawPile, YourHand, DiscardPile, AshesPile, PowerCardGrave, StagingPile, Deck,
                    ColorlessLib, CurseLib, OccupationLib, LogicYourHand, None, Collect, Info, Reward, SelectKey)

// Kinds of card actions.
enum class CardActionType : std::int32_t {
    DrawCard = 0,
    DiscardCard = 1,
    ExhaustCard = 2,
    CopyCard = 3,
    SelectCard = 4,
    SelectCardCopy = 5,
    SetCard = 6
};
BOOST_DESCRIBE_ENUM(CardActionType, DrawCard, DiscardCard, ExhaustCard, CopyCard, SelectCard, SelectCardCopy, SetCard)

// How long a change of a card's values lasts, or whether it goes to the card's unit.
enum class AttrSaveType : std::int32_t { SaveForGame = 0, SaveForBattle = 1, SaveForRound = 2, ChangeUnitAttr = 3 };
BOOST_DESCRIBE_ENUM(AttrSaveType, SaveForGame, SaveForBattle, SaveForRound, ChangeUnitAttr)

// Where a card-event condition reads its value.
enum class CECGetAttrType : std::int32_t { Card = 0, Unit = 1, AttackData = 2 };
BOOST_DESCRIBE_ENUM(CECGetAttrType, Card, Unit, AttackData)

// How a condition turns its values into the tested one.
enum class ConditionFormula : std::int32_t {
    None = 0,
    Addition = 1,
    Subtraction = 2,
    Multiplication = 3,
    Division = 4,
    Modulo = 5,
    Add1AndModulo = 21
};
BOOST_DESCRIBE_ENUM(ConditionFormula, None, Addition, Subtraction, Multiplication, Division, Modulo, Add1AndModulo)

// How a condition compares; Any always holds for attribute conditions.
enum class ConditionCheckType : std::int32_t { Any = -1, Gt = 0, Ge = 1, Lt = 2, Le = 3, Eq = 4, NotEq = 5 };
BOOST_DESCRIBE_ENUM(ConditionCheckType, Any, Gt, Ge, Lt, Le, Eq, NotEq)

// How the enemy AI orders the candidate targets of a card.
enum class SortType : std::int32_t {
    Recommend = 0,
    DistanceAsc = 1,
    DistanceDesc = 2,
    HpAsc = 3,
    HpDesc = 4,
    DefenceAsc = 5,
    DefenceDesc = 6
};
BOOST_DESCRIBE_ENUM(SortType, Recommend, DistanceAsc, DistanceDesc, HpAsc, HpDesc, DefenceAsc, DefenceDesc)

// Whether every condition of a card-use rule must hold, or one.
enum class ConditionType : std::int32_t { All = 0, Arbitrarily = 1 };
BOOST_DESCRIBE_ENUM(ConditionType, All, Arbitrarily)

// The pools relics are drawn from.
enum class RelicType : std::int32_t { Normal = 0, Rare = 1, Precious = 2, Boss1 = 3, Boss2 = 4, Store = 5, Event = 6 };
BOOST_DESCRIBE_ENUM(RelicType, Normal, Rare, Precious, Boss1, Boss2, Store, Event)

// What a map-event option is about.
enum class SelectHeroType : std::int32_t { None = 0, AboutAttr = 1, AboutCard = 2, AboutRelic = 3 };
BOOST_DESCRIBE_ENUM(SelectHeroType, None, AboutAttr, AboutCard, AboutRelic)

// What a price row prices.
enum class PriceType : std::int32_t { Attr = 0, Card = 1, StoreAction = 2, Relic = 3 };
BOOST_DESCRIBE_ENUM(PriceType, Attr, Card, StoreAction, Relic)

// Kinds of nodes on a level's route.
enum class WayType : std::int32_t {
    Battle = 0,
    EliteBattle = 1,
    BossBattle = 2,
    Campfire = 3,
    Store = 4,
    MapEvent = 5
};
BOOST_DESCRIBE_ENUM(WayType, Battle, EliteBattle, BossBattle, Campfire, Store, MapEvent)

// Whether a buff is shown on its unit.
enum class ShowType : std::int32_t { None = 0, Show = 1, NoneUTD = 2, ShowUTD = 3 };
BOOST_DESCRIBE_ENUM(ShowType, None, Show, NoneUTD, ShowUTD)

// What adding a buff id that the unit already carries does.
enum class StackType : std::int32_t { Indie = 0, Extend = 1, Stack = 2, Replace = 3, Resistance = 4 };
BOOST_DESCRIBE_ENUM(StackType, Indie, Extend, Stack, Replace, Resistance)

// How a stacking buff wears off.
enum class ReduceStackType : std::int32_t { None = 0, ReduceByRound = 1, ReduceByEvent = 2, ReduceByRE = 3 };
BOOST_DESCRIBE_ENUM(ReduceStackType, None, ReduceByRound, ReduceByEvent, ReduceByRE)

// Whether a buff's attribute changes are taken back when it ends.
enum class ChangeType : std::int32_t { Temp = 0, Forever = 1 };
BOOST_DESCRIBE_ENUM(ChangeType, Temp, Forever)

// The layer of a unit's values an attribute is read from.
enum class ValueChannel : std::int32_t {
    Attrs = 0,
    Skill = 1,
    Equip = 2,
    AttrsSkill = 3,
    AttrSkillEquip = 4,
    Stat = 5
};
BOOST_DESCRIBE_ENUM(ValueChannel, Attrs, Skill, Equip, AttrsSkill, AttrSkillEquip, Stat)

// When a continued buff applies its values.
enum class ContinuedTriggerType : std::int32_t { Init = 0, InitUpdate = 1, Event = 2, InitUpdateAndEvent = 3 };
BOOST_DESCRIBE_ENUM(ContinuedTriggerType, Init, InitUpdate, Event, InitUpdateAndEvent)

// Whether an event lengthens or shortens a continued buff.
enum class ContinuedType : std::int32_t { Addition = 0, Subtraction = 1 };
BOOST_DESCRIBE_ENUM(ContinuedType, Addition, Subtraction)

// Who receives an event buff's effects.
enum class EffectTarget : std::int32_t {
    Releaser = 0,
    Slef = 1,
    Attacker = 2,
    Victimerer = 3,
    ALL = 11,
    Ally = 12,
    Enemy = 13,
    Around = 14,
    AroundAlly = 22,
    AroundEnemy = 23,
    VictimererAlly = 112,
    VictimererEnemy = 113,
    VictimererAround = 114,
    VictimererAroundAlly = 122,
    VictimererAroundEnemy = 123,
    Card = 999
};
BOOST_DESCRIBE_ENUM(EffectTarget, Releaser, Slef, Attacker, Victimerer, ALL, Ally, Enemy, Around, AroundAlly,
                    AroundEnemy, VictimererAlly, VictimererEnemy, VictimererAround, VictimererAroundAlly,
                    VictimererAroundEnemy, Card)

// Whose values an attribute condition reads.
enum class ConditionTargetType : std::int32_t {
    Self = 0,
    Target = 1,
    Both = 2,
    AttackData = 3,
    Card = 4,
    DoubleSelf = 5,
    BothOnlySelf = 6,
    Round = 11,
    Battle = 12
};
BOOST_DESCRIBE_ENUM(ConditionTargetType, Self, Target, Both, AttackData, Card, DoubleSelf, BothOnlySelf, Round, Battle)

// How a condition's result changes a skill's extra values.
enum class DoCrType : std::int32_t { None = 0, Rate = 1, Add = 2, TargetsRate = 11, TargetsAdd = 12 };
BOOST_DESCRIBE_ENUM(DoCrType, None, Rate, Add, TargetsRate, TargetsAdd)

// Whether a hit breaks super armour.
enum class DamgeBreakType : std::int32_t { None = 0, BreakSuperArmor = 1 };
BOOST_DESCRIBE_ENUM(DamgeBreakType, None, BreakSuperArmor)

// Kinds of summons.
enum class SummonType : std::int32_t { None = 0, Summon = 1, Trap = 2 };
BOOST_DESCRIBE_ENUM(SummonType, None, Summon, Trap)

// Whether a move skill needs a struck target.
enum class MoveTarget : std::int32_t { None = 0, NeedTarget = 1 };
BOOST_DESCRIBE_ENUM(MoveTarget, None, NeedTarget)

// Where a skill looks for its targets.
enum class LaunchType : std::int32_t { Auto = 0, Select = 1 };
BOOST_DESCRIBE_ENUM(LaunchType, Auto, Select)

// Which units or tiles a skill targets.
enum class TargetType : std::int32_t {
    Slef = 0,
    Teammate = 1,
    TeammateNoMe = 2,
    Enemy = 3,
    YourSummon = 4,
    Tile = 5,
    AnyTile = 6,
    TileTeammate = 11,
    TileEnemy = 12,
    TileAnybody = 13,
    Anybody = 99
};
BOOST_DESCRIBE_ENUM(TargetType, Slef, Teammate, TeammateNoMe, Enemy, YourSummon, Tile, AnyTile, TileTeammate, TileEnemy,
                    TileAnybody, Anybody)

// The direction a skill's target must lie in.
enum class RangeDir : std::int32_t { All = 0, Up = 1, Down = 2, Front = 3, Back = 4 };
BOOST_DESCRIBE_ENUM(RangeDir, All, Up, Down, Front, Back)

// The centre unit of a skill extend action.
enum class FromType : std::int32_t { Self = 0, Target = 1 };
BOOST_DESCRIBE_ENUM(FromType, Self, Target)
