#pragma once
// Enumerations of the scene, actor and effect layers that the asset records store by number. The classes
// that own them (the unit's scene object, its collision registry, the real-time AI) take these types.
#include <boost/describe/enum.hpp>
#include <cstdint>

// The body and weapon nodes of a unit's scene object.
enum class ColliderType : std::int32_t {
    None = 0,
    WeaponHR = 1,
    WeaponHL = 2,
    WeaponFR = 3,
    WeaponFL = 4,
    WeaponB = 5,
    WeaponH = 6,
    WeaponWR = 7,
    WeaponWL = 8,
    WeaponT = 9,
    WeaponFistR = 41,
    WeaponFistL = 42,
    WeaponBothHands = 51,
    WeaponBothLegs = 52,
    WeaponBothFists = 53,
    WeaponFrontBase = 91,
    WeaponBodyBase = 92,
    HitB = 101,
    HitH = 102,
    HitHR = 103,
    HitHL = 104,
    HitFR = 105,
    HitFL = 106,
    HitT = 107,
    BlockR = 201,
    BlockL = 202,
    HandR = 301,
    HandL = 302,
    FootR = 303,
    FootL = 304,
    Body = 305,
    Head = 306,
    BothDands = 351,
    Tail = 352
};
BOOST_DESCRIBE_ENUM(ColliderType, None, WeaponHR, WeaponHL, WeaponFR, WeaponFL, WeaponB, WeaponH, WeaponWR, WeaponWL,
                    WeaponT, WeaponFistR, WeaponFistL, WeaponBothHands, WeaponBothLegs, WeaponBothFists,
                    WeaponFrontBase, WeaponBodyBase, HitB, HitH, HitHR, HitHL, HitFR, HitFL, HitT, BlockR, BlockL,
                    HandR, HandL, FootR, FootL, Body, Head, BothDands, Tail)

// The states of a unit's state machine.
enum class CharacterState : std::int32_t {
    None = 0,
    Idle = 1,
    Run = 2,
    Jump = 3,
    Climbing = 4,
    Evade = 5,
    Attack = 6,
    JumpAttack = 7,
    Hit = 8,
    Block = 9,
    BlockAttack = 10,
    Sheath = 11,
    UseItem = 12,
    Die = 101
};
BOOST_DESCRIBE_ENUM(CharacterState, None, Idle, Run, Jump, Climbing, Evade, Attack, JumpAttack, Hit, Block, BlockAttack,
                    Sheath, UseItem, Die)

// Collision states during an action.
enum class CollisionState : std::int32_t {
    None = 0,
    Rush = 1,
    SuperArmor = 2,
    Invincible = 3,
    SuperArmorRush = 4,
    InvincibleRush = 5
};
BOOST_DESCRIBE_ENUM(CollisionState, None, Rush, SuperArmor, Invincible, SuperArmorRush, InvincibleRush)

// Hit reactions.
enum class HitType : std::int32_t {
    None = 0,
    Twinkle = 1,
    Tap = 2,
    Repel = 3,
    KnockFly = 4,
    Parried = 5,
    FlyStart = 6,
    Flying = 7,
    Fall = 8,
    Knockdown = 9,
    GetUp = 10,
    Stun = 11,
    Custom = 12,
    Double_KnockFly = 40,
    KnockFlyDirByX = 101,
    KnockFlyDirByY = 102
};
BOOST_DESCRIBE_ENUM(HitType, None, Twinkle, Tap, Repel, KnockFly, Parried, FlyStart, Flying, Fall, Knockdown, GetUp,
                    Stun, Custom, Double_KnockFly, KnockFlyDirByX, KnockFlyDirByY)

// Directions of a movement segment.
enum class AxisDir : std::int32_t {
    None = 0,
    XF = 1,
    XB = 2,
    YD = 3,
    XfYd = 4,
    XbYd = 5,
    XOW = 6,
    XOWT = 7,
    BoT = 8,
    BoP = 9,
    BoH = 10,
    BoD = 11
};
BOOST_DESCRIBE_ENUM(AxisDir, None, XF, XB, YD, XfYd, XbYd, XOW, XOWT, BoT, BoP, BoH, BoD)

// When an AI condition is tested.
enum class DetectionType : std::int32_t { Pre = 0, Runtime = 1 };
BOOST_DESCRIBE_ENUM(DetectionType, Pre, Runtime)

// Which sides an AI condition reads.
enum class CalculationType : std::int32_t { All = 0, OnlySelf = 1, OnlyTarget = 2 };
BOOST_DESCRIBE_ENUM(CalculationType, All, OnlySelf, OnlyTarget)

// How an AI condition combines its values.
enum class Formula : std::int32_t {
    None = 0,
    Addition = 1,
    Subtraction = 2,
    Multiplication = 3,
    Division = 4,
    AbsSub = 5
};
BOOST_DESCRIBE_ENUM(Formula, None, Addition, Subtraction, Multiplication, Division, AbsSub)

// How an AI condition compares.
enum class Judge : std::int32_t { Equal = 0, NoEqual = 1, Greater = 2, Less = 3, Ge = 4, Le = 5 };
BOOST_DESCRIBE_ENUM(Judge, Equal, NoEqual, Greater, Less, Ge, Le)

// Where an enemy action's movement leads.
enum class Dir : std::int32_t {
    Self = 0,
    Target = 1,
    TargetAdd = 2,
    TeleportTarget = 3,
    TeleportCenter = 4,
    TeleportLeftCorner = 5,
    TeleportRightCorner = 6
};
BOOST_DESCRIBE_ENUM(Dir, Self, Target, TargetAdd, TeleportTarget, TeleportCenter, TeleportLeftCorner,
                    TeleportRightCorner)

// How an enemy turns for an action.
enum class Turn : std::int32_t { None = 0, ToTarget = 1, TurnAround = 2 };
BOOST_DESCRIBE_ENUM(Turn, None, ToTarget, TurnAround)

// Where a spawned effect goes.
enum class EffectType : std::int32_t { Self = 0, Target = 1, Bullet = 2, Tile = 3, TileRadius = 4 };
BOOST_DESCRIBE_ENUM(EffectType, Self, Target, Bullet, Tile, TileRadius)

// When a spawned effect is taken back.
enum class DestroyType : std::int32_t { ActCycle = 0, EndTime = 1, SelfTime = 2 };
BOOST_DESCRIBE_ENUM(DestroyType, ActCycle, EndTime, SelfTime)

// Item categories of the use-assets records.
enum class UsebleCategory : std::int32_t {
    None = 0,
    Equipment = 1,
    SkillSign = 2,
    Prop_Potion = 3,
    Prop_Food = 4,
    Prop_MagicItem = 5,
    Prop_Enchantment = 6
};
BOOST_DESCRIBE_ENUM(UsebleCategory, None, Equipment, SkillSign, Prop_Potion, Prop_Food, Prop_MagicItem,
                    Prop_Enchantment)

// Kinds of pictures by id.
enum class ImageType : std::int32_t { Item = 0, Avatar = 1, MapEvent = 2, UI = 3 };
BOOST_DESCRIBE_ENUM(ImageType, Item, Avatar, MapEvent, UI)

// Whether weapon nodes show during an item's animation.
enum class WeaponState : std::int32_t { Visible = 0, Gone = 1 };
BOOST_DESCRIBE_ENUM(WeaponState, Visible, Gone)

// Kinds of animation levels.
enum class LevelDataType : std::int32_t { Skill = 0, Hit = 1 };
BOOST_DESCRIBE_ENUM(LevelDataType, Skill, Hit)

// Kinds of AI selections.
enum class SelectType : std::int32_t {
    None = 0,
    Children = 1,
    SequentialCycle = 2,
    PriorityCycle = 3,
    Random = 4,
    Assemble = 5
};
BOOST_DESCRIBE_ENUM(SelectType, None, Children, SequentialCycle, PriorityCycle, Random, Assemble)

// Kinds of AI actions.
enum class SelectActType : std::int32_t { SelectAct = 0, SelectAI = 1, SelectCode = 2 };
BOOST_DESCRIBE_ENUM(SelectActType, SelectAct, SelectAI, SelectCode)

// How an AI selection's conditions combine.
enum class Parallel : std::int32_t { AnyOne = 0, All = 1, Necessary = 2 };
BOOST_DESCRIBE_ENUM(Parallel, AnyOne, All, Necessary)

// How a scene building node copies its items.
enum class CopyType : std::int32_t { RandomOne = 0, All = 1 };
BOOST_DESCRIBE_ENUM(CopyType, RandomOne, All)

// Kinds of scene building nodes.
enum class BasicType : std::int32_t {
    None = 0,
    Ground = 1,
    WallLeft = 2,
    WallRight = 3,
    WallBack = 4,
    WallFront = 5,
    Platfrom = 6,
    Partition = 7
};
BOOST_DESCRIBE_ENUM(BasicType, None, Ground, WallLeft, WallRight, WallBack, WallFront, Platfrom, Partition)

// Planes of scene building.
enum class PlaneType : std::int32_t { Xy = 0, Xz = 1, Yz = 2, Xyz = 3 };
BOOST_DESCRIBE_ENUM(PlaneType, Xy, Xz, Yz, Xyz)

// Pseudo-attributes of a real-time character that AI conditions read, numbered from 0. Too many values for a
// described list: content gives them by number.
enum class UnitAttributesAttr : std::int32_t {
    None = 0,
    CharacterState,
    CollisionState,
    AttackState,
    HitType,
    PositionX,
    PositionY,
    PositionZ,
    MotorForwardX,
    MotorUpY,
    MotorRightZ,
    MotorStable,
    NoAttackTime,
    CurrentAtkAnim,
    ActionLastDoneTime,
    AirActionPoint,
    MaxHP,
    MaxMP,
    MaxAirActionPoint,
    InvincibleDur,
    MoveSpeed,
    AirMoveSpeed,
    JumpSpeed,
    RushSpeed,
    RushMaxDur,
    RushStoppedDur,
    Rush_CD,
    AllowJumpWhenSliding,
    AllowNotDoubleJump,
    AllowWallJump,
    AllowNotRush,
    HP,
    MP,
    HpPercent,
    MpPercent,
    AllowNotAttack,
    AllowNotBlock,
    AllowNotMove,
    AllowNotJump,
    AllowNotDead,
    AllowHitAnim,
    AllowBeDamage,
    AllowNotAddHP,
    AllowNotAddMP,
    RateBlockDefense,
    RateAttack,
    RateMagicAttack,
    RateAttackSpeed,
    RateMoveSpeed,
    RateBeDamage,
    RateSkillAttrConsume,
    RateAddHP,
    RateAddMP,
    RateAttackRange,
    RateAttackRepal,
    RateBlockAttack,
    DistanceWallPointX,
    OtherSideIntotheCorner,
    IsInParryTime,
    RateAiDelay,
    OtherSideCornerType,
    RandomValue,
    DistanceBackWall,
    DistanceGround
};
