/*
 * Builds, recognises and splits the decimal ids that combine a record number with an action, and
 * looks up attribute constants by name. In a packed id the last two digits hold the action, the
 * digits before them hold the record, and a base such as 2000000 or 3000000 tells which kind of
 * record it is. The builders and the readers share this layout without sharing code, so a change
 * to a base, a range or the factor 100 has to be made on both sides. Apart from one atomic counter
 * there is no mutable state, and results come back through reference parameters next to a bool.
 */
#include "data/AttrConstan.h"

#include <array>
#include <atomic>

#include "combat/AttackData.h"
#include "engine/core/log.h"

namespace {

// The last number handed out by GetIncrementId, shared by all callers in the process. It lives
// only in memory, so each run begins again from 0 and the numbers must not be used as keys that
// outlast the process. It is atomic because a plain int would be a data race if two threads drew a
// number at once.
std::atomic<int> incrementId{0};

// Pairs the spelling of each constant with its value so that text can be resolved to a number at
// run time. The spelling is the lookup key and is matched exactly, so odd forms such as
// RetrunDamge or Even_SpecialSkillt_Attacker_Move have to stay as they are for text that uses them
// to resolve. The values come from the class constants, so a changed number needs no edit here,
// while a new constant stays unknown to FindInteger until it gets a row. Being constexpr, the
// array needs no start-up code and can be read from several threads without a lock.
constexpr AttrConstantName kIntegerConstants[] = {
    {"Grid_Max_Length", AttrConstan::Grid_Max_Length},
    {"AttackDmgStartIndex", AttrConstan::AttackDmgStartIndex},
    {"BeDmgStartIndex", AttrConstan::BeDmgStartIndex},
    {"CostAll", AttrConstan::CostAll},
    {"CostAllAdd1", AttrConstan::CostAllAdd1},
    {"None", AttrConstan::None},
    {"SuccessfulBlock", AttrConstan::SuccessfulBlock},
    {"GoldCoin", AttrConstan::GoldCoin},
    {"Scene", AttrConstan::Scene},
    {"Step", AttrConstan::Step},
    {"GameTotleTime", AttrConstan::GameTotleTime},
    {"DelCardCount", AttrConstan::DelCardCount},
    {"UpadgerCardCount", AttrConstan::UpadgerCardCount},
    {"KeyCardId", AttrConstan::KeyCardId},
    {"Credit", AttrConstan::Credit},
    {"AbandonBattleTimes", AttrConstan::AbandonBattleTimes},
    {"AttrAddCount", AttrConstan::AttrAddCount},
    {"HP", AttrConstan::HP},
    {"MP", AttrConstan::MP},
    {"SP", AttrConstan::SP},
    {"MoveSpeed", AttrConstan::MoveSpeed},
    {"AttackSpeed", AttrConstan::AttackSpeed},
    {"Attack", AttrConstan::Attack},
    {"MagicAttack", AttrConstan::MagicAttack},
    {"Level", AttrConstan::Level},
    {"Experience", AttrConstan::Experience},
    {"Life", AttrConstan::Life},
    {"Constitution", AttrConstan::Constitution},
    {"Strength", AttrConstan::Strength},
    {"Agility", AttrConstan::Agility},
    {"Intelligence", AttrConstan::Intelligence},
    {"Willpower", AttrConstan::Willpower},
    {"Lucky", AttrConstan::Lucky},
    {"Critical", AttrConstan::Critical},
    {"DodgeChance", AttrConstan::DodgeChance},
    {"BlockChance", AttrConstan::BlockChance},
    {"BlockAmount", AttrConstan::BlockAmount},
    {"MultipleByCriticalHit", AttrConstan::MultipleByCriticalHit},
    {"SkillConsume", AttrConstan::SkillConsume},
    {"ItemConsume", AttrConstan::ItemConsume},
    {"BuffConsume", AttrConstan::BuffConsume},
    {"InitHp", AttrConstan::InitHp},
    {"InitMp", AttrConstan::InitMp},
    {"InitSp", AttrConstan::InitSp},
    {"InitMoveSpeed", AttrConstan::InitMoveSpeed},
    {"InitAttackSpeed", AttrConstan::InitAttackSpeed},
    {"InitAttack", AttrConstan::InitAttack},
    {"InitMagicAttck", AttrConstan::InitMagicAttck},
    {"InitDefPhy", AttrConstan::InitDefPhy},
    {"InitDefMagic", AttrConstan::InitDefMagic},
    {"InitConstitution", AttrConstan::InitConstitution},
    {"InitStrength", AttrConstan::InitStrength},
    {"InitAgility", AttrConstan::InitAgility},
    {"InitIntelligence", AttrConstan::InitIntelligence},
    {"InitWillpower", AttrConstan::InitWillpower},
    {"InitLucky", AttrConstan::InitLucky},
    {"InitCriticalChance", AttrConstan::InitCriticalChance},
    {"InitDodgeChance", AttrConstan::InitDodgeChance},
    {"InitBlockChance", AttrConstan::InitBlockChance},
    {"InitBlockAmount", AttrConstan::InitBlockAmount},
    {"LevelAddHp", AttrConstan::LevelAddHp},
    {"LevelAddMp", AttrConstan::LevelAddMp},
    {"LevelAddSp", AttrConstan::LevelAddSp},
    {"LevelAddMoveSpeed", AttrConstan::LevelAddMoveSpeed},
    {"LevelAddAttackSpeed", AttrConstan::LevelAddAttackSpeed},
    {"LevelAddAttack", AttrConstan::LevelAddAttack},
    {"LevelAddMagicAttck", AttrConstan::LevelAddMagicAttck},
    {"LevelAddDefensePhy", AttrConstan::LevelAddDefensePhy},
    {"LevelAddDefenseMagic", AttrConstan::LevelAddDefenseMagic},
    {"LevelAddConstitution", AttrConstan::LevelAddConstitution},
    {"LevelAddStrength", AttrConstan::LevelAddStrength},
    {"LevelAddAgility", AttrConstan::LevelAddAgility},
    {"LevelAddIntelligence", AttrConstan::LevelAddIntelligence},
    {"LevelAddWillpower", AttrConstan::LevelAddWillpower},
    {"LevelAddLucky", AttrConstan::LevelAddLucky},
    {"LevelAddCriticalChance", AttrConstan::LevelAddCriticalChance},
    {"LevelAddDodgeChance", AttrConstan::LevelAddDodgeChance},
    {"LevelAddBlockChance", AttrConstan::LevelAddBlockChance},
    {"LevelAddBlockAmount", AttrConstan::LevelAddBlockAmount},
    {"ConToHp", AttrConstan::ConToHp},
    {"StrToAttack", AttrConstan::StrToAttack},
    {"IntToMagicAtk", AttrConstan::IntToMagicAtk},
    {"WillToSp", AttrConstan::WillToSp},
    {"LkToCc", AttrConstan::LkToCc},
    {"FirePoint", AttrConstan::FirePoint},
    {"LightningPoint", AttrConstan::LightningPoint},
    {"ColdPoint", AttrConstan::ColdPoint},
    {"WindPoint", AttrConstan::WindPoint},
    {"ThunderPoint", AttrConstan::ThunderPoint},
    {"HolyPoint", AttrConstan::HolyPoint},
    {"ArcanePoint", AttrConstan::ArcanePoint},
    {"ChaosPoint", AttrConstan::ChaosPoint},
    {"LostHP", AttrConstan::LostHP},
    {"Dmg", AttrConstan::Dmg},
    {"DmgPure", AttrConstan::DmgPure},
    {"DmgPhysical", AttrConstan::DmgPhysical},
    {"DmgPierce", AttrConstan::DmgPierce},
    {"DmgRanged", AttrConstan::DmgRanged},
    {"DmgPoison", AttrConstan::DmgPoison},
    {"DmgMagic", AttrConstan::DmgMagic},
    {"DmgFire", AttrConstan::DmgFire},
    {"DmgLightning", AttrConstan::DmgLightning},
    {"DmgCold", AttrConstan::DmgCold},
    {"DmgWind", AttrConstan::DmgWind},
    {"DmgThunder", AttrConstan::DmgThunder},
    {"DmgHoly", AttrConstan::DmgHoly},
    {"DmgArcane", AttrConstan::DmgArcane},
    {"DmgChaos", AttrConstan::DmgChaos},
    {"DmgTrap", AttrConstan::DmgTrap},
    {"DmgBlockAttack", AttrConstan::DmgBlockAttack},
    {"DmgCriticalHit", AttrConstan::DmgCriticalHit},
    {"DefenseDmg", AttrConstan::DefenseDmg},
    {"DefensePure", AttrConstan::DefensePure},
    {"DefensePhy", AttrConstan::DefensePhy},
    {"DefensePiercing", AttrConstan::DefensePiercing},
    {"DefenseRangedAttack", AttrConstan::DefenseRangedAttack},
    {"DefensePoison", AttrConstan::DefensePoison},
    {"DefenseMagic", AttrConstan::DefenseMagic},
    {"DefenseFire", AttrConstan::DefenseFire},
    {"DefenseLightning", AttrConstan::DefenseLightning},
    {"DefenseCold", AttrConstan::DefenseCold},
    {"DefenseWind", AttrConstan::DefenseWind},
    {"DefenseThunder", AttrConstan::DefenseThunder},
    {"DefenseHoly", AttrConstan::DefenseHoly},
    {"DefenseArcane", AttrConstan::DefenseArcane},
    {"DefenseChaos", AttrConstan::DefenseChaos},
    {"DefenseTrap", AttrConstan::DefenseTrap},
    {"DefenseBlockAttack", AttrConstan::DefenseBlockAttack},
    {"DefenseCriticalHit", AttrConstan::DefenseCriticalHit},
    {"DefOfBlock", AttrConstan::DefOfBlock},
    {"BeDmg", AttrConstan::BeDmg},
    {"MaxHP", AttrConstan::MaxHP},
    {"MaxMP", AttrConstan::MaxMP},
    {"MaxSP", AttrConstan::MaxSP},
    {"PercentHP", AttrConstan::PercentHP},
    {"PercentMP", AttrConstan::PercentMP},
    {"PercentSP", AttrConstan::PercentSP},
    {"LostPerHP", AttrConstan::LostPerHP},
    {"LostPerMP", AttrConstan::LostPerMP},
    {"LostPerSP", AttrConstan::LostPerSP},
    {"AllowNotAddHP", AttrConstan::AllowNotAddHP},
    {"AllowNotAddMP", AttrConstan::AllowNotAddMP},
    {"AllowNotAddSP", AttrConstan::AllowNotAddSP},
    {"InvincibleDur", AttrConstan::InvincibleDur},
    {"RateAttackRange", AttrConstan::RateAttackRange},
    {"RateAttackRepal", AttrConstan::RateAttackRepal},
    {"JumpSpeed", AttrConstan::JumpSpeed},
    {"DoubleJumpSpeed", AttrConstan::DoubleJumpSpeed},
    {"RushSpeed", AttrConstan::RushSpeed},
    {"RushMaxDur", AttrConstan::RushMaxDur},
    {"RushStoppedDur", AttrConstan::RushStoppedDur},
    {"AirActionPoint", AttrConstan::AirActionPoint},
    {"AirMoveSpeed", AttrConstan::AirMoveSpeed},
    {"PowerlessBySP", AttrConstan::PowerlessBySP},
    {"MaxAirActionPoint", AttrConstan::MaxAirActionPoint},
    {"RateRushSpeed", AttrConstan::RateRushSpeed},
    {"AddBlockAttack", AttrConstan::AddBlockAttack},
    {"RateBeDamage", AttrConstan::RateBeDamage},
    {"AddBeDamage", AttrConstan::AddBeDamage},
    {"AllowNotHitAnim", AttrConstan::AllowNotHitAnim},
    {"AllowBeDamage", AttrConstan::AllowBeDamage},
    {"AllowWallJump", AttrConstan::AllowWallJump},
    {"AllowJumpWhenSliding", AttrConstan::AllowJumpWhenSliding},
    {"AllowNotUseItem", AttrConstan::AllowNotUseItem},
    {"AllowNotAttack", AttrConstan::AllowNotAttack},
    {"AllowNotBlock", AttrConstan::AllowNotBlock},
    {"AllowNotMove", AttrConstan::AllowNotMove},
    {"AllowNotRush", AttrConstan::AllowNotRush},
    {"AllowNotJump", AttrConstan::AllowNotJump},
    {"AllowDoubleJump", AttrConstan::AllowDoubleJump},
    {"AllowNotDead", AttrConstan::AllowNotDead},
    {"AllowAttackHitStop", AttrConstan::AllowAttackHitStop},
    {"AllowNotCleanDefPhy", AttrConstan::AllowNotCleanDefPhy},
    {"AllowNotPlayCard", AttrConstan::AllowNotPlayCard},
    {"AllowNotTurnRoundOnHit", AttrConstan::AllowNotTurnRoundOnHit},
    {"AllowNotTurnRoundOnAttack", AttrConstan::AllowNotTurnRoundOnAttack},
    {"OnlyTakeOneDmg", AttrConstan::OnlyTakeOneDmg},
    {"AllowNotUsePowerCard", AttrConstan::AllowNotUsePowerCard},
    {"AllowNotUseAttackCard", AttrConstan::AllowNotUseAttackCard},
    {"AllowNotUseSkillCard", AttrConstan::AllowNotUseSkillCard},
    {"AllowNotHasAttackRate", AttrConstan::AllowNotHasAttackRate},
    {"AllowNotHasDefenesRate", AttrConstan::AllowNotHasDefenesRate},
    {"AllowIgnoreObstacles", AttrConstan::AllowIgnoreObstacles},
    {"AllowNotUseThumpCard", AttrConstan::AllowNotUseThumpCard},
    {"AllowNotUseCombinatorialCard", AttrConstan::AllowNotUseCombinatorialCard},
    {"TransDmgToReleaser", AttrConstan::TransDmgToReleaser},
    {"RetrunDamge", AttrConstan::RetrunDamge},
    {"CertainlyParry", AttrConstan::CertainlyParry},
    {"CertainlyHit", AttrConstan::CertainlyHit},
    {"CertainlyDodge", AttrConstan::CertainlyDodge},
    {"CertainlyCritical", AttrConstan::CertainlyCritical},
    {"ExchangeByHS", AttrConstan::ExchangeByHS},
    {"BalanceHS", AttrConstan::BalanceHS},
    {"RetrunDamgeByStack", AttrConstan::RetrunDamgeByStack},
    {"AttackTargetChangeToSelf", AttrConstan::AttackTargetChangeToSelf},
    {"Vortex", AttrConstan::Vortex},
    {"SputteringBySelf", AttrConstan::SputteringBySelf},
    {"GobbleEffectDouble", AttrConstan::GobbleEffectDouble},
    {"DamageByDistance", AttrConstan::DamageByDistance},
    {"PoswerCardDouble", AttrConstan::PoswerCardDouble},
    {"SaveResidualAp", AttrConstan::SaveResidualAp},
    {"TrapSputtering", AttrConstan::TrapSputtering},
    {"DoubleStart", AttrConstan::DoubleStart},
    {"TrapAddStackRate", AttrConstan::TrapAddStackRate},
    {"PlayerAddGold", AttrConstan::PlayerAddGold},
    {"DoubleStartResurrectionTimes", AttrConstan::DoubleStartResurrectionTimes},
    {"ZeroAttackCardReturn", AttrConstan::ZeroAttackCardReturn},
    {"TrapTriggerTimesAdd", AttrConstan::TrapTriggerTimesAdd},
    {"Stun", AttrConstan::Stun},
    {"ImDmgByNotCrit", AttrConstan::ImDmgByNotCrit},
    {"ImDmgByHigh", AttrConstan::ImDmgByHigh},
    {"ImDmgByLow", AttrConstan::ImDmgByLow},
    {"ImStun", AttrConstan::ImStun},
    {"ResistBleeding", AttrConstan::ResistBleeding},
    {"ResistSlow", AttrConstan::ResistSlow},
    {"ResistStun", AttrConstan::ResistStun},
    {"ResistKnockback", AttrConstan::ResistKnockback},
    {"ResistKnockdown", AttrConstan::ResistKnockdown},
    {"ResistKnockup", AttrConstan::ResistKnockup},
    {"FloatingInAir", AttrConstan::FloatingInAir},
    {"FloatingInAirTimeRate", AttrConstan::FloatingInAirTimeRate},
    {"FloatingInAirTimeAdd", AttrConstan::FloatingInAirTimeAdd},
    {"ME_DrawFromDeck", AttrConstan::ME_DrawFromDeck},
    {"ME_DrawNormalCard", AttrConstan::ME_DrawNormalCard},
    {"ME_DrawRareCard", AttrConstan::ME_DrawRareCard},
    {"ME_DrawPreciousCard", AttrConstan::ME_DrawPreciousCard},
    {"ME_AddCardToDeck", AttrConstan::ME_AddCardToDeck},
    {"ME_UpadgerCardInDeck", AttrConstan::ME_UpadgerCardInDeck},
    {"ME_DelCardInDeck", AttrConstan::ME_DelCardInDeck},
    {"ME_CopyCardInDeck", AttrConstan::ME_CopyCardInDeck},
    {"ME_AddCurseInDeck", AttrConstan::ME_AddCurseInDeck},
    {"ME_GetCurseByRandom", AttrConstan::ME_GetCurseByRandom},
    {"ME_DelAllCurseInDeck", AttrConstan::ME_DelAllCurseInDeck},
    {"ME_HerosDelAllCurseInDeck", AttrConstan::ME_HerosDelAllCurseInDeck},
    {"ME_AllHerosChangeMaxHp", AttrConstan::ME_AllHerosChangeMaxHp},
    {"ME_AllHerosChangeHp", AttrConstan::ME_AllHerosChangeHp},
    {"ME_AllHerosChangeStrength", AttrConstan::ME_AllHerosChangeStrength},
    {"ME_AllHerosChangeAgility", AttrConstan::ME_AllHerosChangeAgility},
    {"ME_GetRelicById", AttrConstan::ME_GetRelicById},
    {"ME_GetNormalRelic", AttrConstan::ME_GetNormalRelic},
    {"ME_GetPreciousRelic", AttrConstan::ME_GetPreciousRelic},
    {"ME_GetBoss1Relic", AttrConstan::ME_GetBoss1Relic},
    {"ME_GetNormalBattle", AttrConstan::ME_GetNormalBattle},
    {"ME_GetEliteBattle", AttrConstan::ME_GetEliteBattle},
    {"ME_Buff_GotGoldRate", AttrConstan::ME_Buff_GotGoldRate},
    {"ME_Buff_CannotRest", AttrConstan::ME_Buff_CannotRest},
    {"ME_Buff_AddGoldIntoCampfire", AttrConstan::ME_Buff_AddGoldIntoCampfire},
    {"ME_Buff_AddHPIntoCampfire", AttrConstan::ME_Buff_AddHPIntoCampfire},
    {"ME_Buff_AllAddStrIntoCampfire", AttrConstan::ME_Buff_AllAddStrIntoCampfire},
    {"ME_Buff_AddGoldIntoStore", AttrConstan::ME_Buff_AddGoldIntoStore},
    {"ME_Buff_AddDiscountInStore", AttrConstan::ME_Buff_AddDiscountInStore},
    {"ME_Buff_DelCardInStoreNoLimit", AttrConstan::ME_Buff_DelCardInStoreNoLimit},
    {"ME_Buff_CannotGotGold", AttrConstan::ME_Buff_CannotGotGold},
    {"ME_Buff_AddGoldAfterGotRelic", AttrConstan::ME_Buff_AddGoldAfterGotRelic},
    {"ME_Buff_Placeholder", AttrConstan::ME_Buff_Placeholder},
    {"AttackDmgToPure", AttrConstan::AttackDmgToPure},
    {"AttackDmgToPhy", AttrConstan::AttackDmgToPhy},
    {"AttackDmgToPierce", AttrConstan::AttackDmgToPierce},
    {"AttackDmgToRA", AttrConstan::AttackDmgToRA},
    {"AttackDmgToPoison", AttrConstan::AttackDmgToPoison},
    {"AttackDmgToMagic", AttrConstan::AttackDmgToMagic},
    {"AttackDmgToFire", AttrConstan::AttackDmgToFire},
    {"AttackDmgToLightn", AttrConstan::AttackDmgToLightn},
    {"AttackDmgToCold", AttrConstan::AttackDmgToCold},
    {"AttackDmgToWind", AttrConstan::AttackDmgToWind},
    {"AttackDmgToThunder", AttrConstan::AttackDmgToThunder},
    {"AttackDmgToHoly", AttrConstan::AttackDmgToHoly},
    {"AttackDmgToArcane", AttrConstan::AttackDmgToArcane},
    {"AttackDmgToChaos", AttrConstan::AttackDmgToChaos},
    {"AttackDmgToBlockAttack", AttrConstan::AttackDmgToBlockAttack},
    {"BeDmgToPure", AttrConstan::BeDmgToPure},
    {"BeDmgToPhy", AttrConstan::BeDmgToPhy},
    {"BeDmgToPierce", AttrConstan::BeDmgToPierce},
    {"BeDmgToRA", AttrConstan::BeDmgToRA},
    {"BeDmgToPoison", AttrConstan::BeDmgToPoison},
    {"BeDmgToMagic", AttrConstan::BeDmgToMagic},
    {"BeDmgToFire", AttrConstan::BeDmgToFire},
    {"BeDmgToLightn", AttrConstan::BeDmgToLightn},
    {"BeDmgToCold", AttrConstan::BeDmgToCold},
    {"BeDmgToWind", AttrConstan::BeDmgToWind},
    {"BeDmgToThunder", AttrConstan::BeDmgToThunder},
    {"BeDmgToHoly", AttrConstan::BeDmgToHoly},
    {"BeDmgToArcane", AttrConstan::BeDmgToArcane},
    {"BeDmgToChaos", AttrConstan::BeDmgToChaos},
    {"BeDmgToBlockAttack", AttrConstan::BeDmgToBlockAttack},
    {"SpecialSkill_Dispel", AttrConstan::SpecialSkill_Dispel},
    {"SpecialSkill_Purify", AttrConstan::SpecialSkill_Purify},
    {"SpecialSkill_Interrupt", AttrConstan::SpecialSkill_Interrupt},
    {"SpecialSkill_SwapPosition", AttrConstan::SpecialSkill_SwapPosition},
    {"SpecialSkill_BalanceDefensePhy", AttrConstan::SpecialSkill_BalanceDefensePhy},
    {"SpecialSkill_UnitProtrusion", AttrConstan::SpecialSkill_UnitProtrusion},
    {"SpecialSkill_UnitRetreat", AttrConstan::SpecialSkill_UnitRetreat},
    {"SepcialSkill_Absorb_DeBuff", AttrConstan::SepcialSkill_Absorb_DeBuff},
    {"SepcialSkill_DeBuffStack_Rate", AttrConstan::SepcialSkill_DeBuffStack_Rate},
    {"SepcialSkill_BuffStack_Rate", AttrConstan::SepcialSkill_BuffStack_Rate},
    {"SpecialSkill_TargetTurnAround", AttrConstan::SpecialSkill_TargetTurnAround},
    {"SpecialSkill_Gobble_Summon", AttrConstan::SpecialSkill_Gobble_Summon},
    {"SpecialSkill_Explode_Summon", AttrConstan::SpecialSkill_Explode_Summon},
    {"SpecialSkill_Teleport", AttrConstan::SpecialSkill_Teleport},
    {"SpecialSkill_SwapHP", AttrConstan::SpecialSkill_SwapHP},
    {"SpecialSkill_SwapDefenseFromEnemies", AttrConstan::SpecialSkill_SwapDefenseFromEnemies},
    {"SpecialSkill_UnitRetreatToLeft", AttrConstan::SpecialSkill_UnitRetreatToLeft},
    {"SpecialSkill_UnitRetreatToRight", AttrConstan::SpecialSkill_UnitRetreatToRight},
    {"SpecialSkill_UnitBlowUpToLeft", AttrConstan::SpecialSkill_UnitBlowUpToLeft},
    {"SpecialSkill_UnitBlowUpToRight", AttrConstan::SpecialSkill_UnitBlowUpToRight},
    {"SpecialSkill_Explode_AllSummon", AttrConstan::SpecialSkill_Explode_AllSummon},
    {"SpecialSkill_Explode_AllTrap", AttrConstan::SpecialSkill_Explode_AllTrap},
    {"SpecialSkill_Eenmy_DiscardCard", AttrConstan::SpecialSkill_Eenmy_DiscardCard},
    {"SpecialSkill_Capture_Strength", AttrConstan::SpecialSkill_Capture_Strength},
    {"SpecialSkill_Capture_Agility", AttrConstan::SpecialSkill_Capture_Agility},
    {"SpecialSkill_Capture_DefensePhy", AttrConstan::SpecialSkill_Capture_DefensePhy},
    {"SpecialSkill_Capture_ActionPoint", AttrConstan::SpecialSkill_Capture_ActionPoint},
    {"SpecialSkill_Capture_HP", AttrConstan::SpecialSkill_Capture_HP},
    {"Buff_TYPE_NONE", AttrConstan::Buff_TYPE_NONE},
    {"Buff_TYPE_GAIN", AttrConstan::Buff_TYPE_GAIN},
    {"Buff_TYPE_BAD", AttrConstan::Buff_TYPE_BAD},
    {"Event_None", AttrConstan::Event_None},
    {"Event_Hit", AttrConstan::Event_Hit},
    {"Event_Dodge", AttrConstan::Event_Dodge},
    {"Event_Critical", AttrConstan::Event_Critical},
    {"Event_Block", AttrConstan::Event_Block},
    {"Event_Parry", AttrConstan::Event_Parry},
    {"Event_Damge", AttrConstan::Event_Damge},
    {"Event_Disabled", AttrConstan::Event_Disabled},
    {"Event_Kill", AttrConstan::Event_Kill},
    {"Event_DamgeBack", AttrConstan::Event_DamgeBack},
    {"Event_AttackDmgReduced", AttrConstan::Event_AttackDmgReduced},
    {"Event_Attack", AttrConstan::Event_Attack},
    {"Event_AttackSelf", AttrConstan::Event_AttackSelf},
    {"Event_BeHit", AttrConstan::Event_BeHit},
    {"Event_BeDodge", AttrConstan::Event_BeDodge},
    {"Event_BeCritical", AttrConstan::Event_BeCritical},
    {"Event_BeBlock", AttrConstan::Event_BeBlock},
    {"Event_BeParry", AttrConstan::Event_BeParry},
    {"Event_BeDamge", AttrConstan::Event_BeDamge},
    {"Event_BeDisabled", AttrConstan::Event_BeDisabled},
    {"Event_Die", AttrConstan::Event_Die},
    {"Event_BeDamgeBack", AttrConstan::Event_BeDamgeBack},
    {"Event_UnitDie", AttrConstan::Event_UnitDie},
    {"Event_BeAttack", AttrConstan::Event_BeAttack},
    {"Event_UpdateAttr", AttrConstan::Event_UpdateAttr},
    {"Event_UseSkill", AttrConstan::Event_UseSkill},
    {"Event_UseItem", AttrConstan::Event_UseItem},
    {"Event_DefensePhy", AttrConstan::Event_DefensePhy},
    {"Event_AddBuff", AttrConstan::Event_AddBuff},
    {"Event_AddBuffStack", AttrConstan::Event_AddBuffStack},
    {"Event_DelBuff", AttrConstan::Event_DelBuff},
    {"Event_DelBuffStack", AttrConstan::Event_DelBuffStack},
    {"Event_YourExertDelBuffStack", AttrConstan::Event_YourExertDelBuffStack},
    {"Event_ImmunityBuff", AttrConstan::Event_ImmunityBuff},
    {"Event_DelBuffStackByOther", AttrConstan::Event_DelBuffStackByOther},
    {"Event_ImmunityDamage", AttrConstan::Event_ImmunityDamage},
    {"Event_AddBuff_InPlayerTurn", AttrConstan::Event_AddBuff_InPlayerTurn},
    {"Event_AddBuff_InEnemyTurn", AttrConstan::Event_AddBuff_InEnemyTurn},
    {"Event_FloatingInAir", AttrConstan::Event_FloatingInAir},
    {"Event_GotCoin", AttrConstan::Event_GotCoin},
    {"Event_GotItem", AttrConstan::Event_GotItem},
    {"Event_BettleStart", AttrConstan::Event_BettleStart},
    {"Event_RoundStart", AttrConstan::Event_RoundStart},
    {"Event_PlayerRoundStart", AttrConstan::Event_PlayerRoundStart},
    {"Event_PlayerRoundEnd", AttrConstan::Event_PlayerRoundEnd},
    {"Event_EnemyRoundStart", AttrConstan::Event_EnemyRoundStart},
    {"Event_EnemyRoundEnd", AttrConstan::Event_EnemyRoundEnd},
    {"Event_RoundEnd", AttrConstan::Event_RoundEnd},
    {"Event_PlayerRoundStartDone", AttrConstan::Event_PlayerRoundStartDone},
    {"Event_RoundInit", AttrConstan::Event_RoundInit},
    {"Event_BattleOver", AttrConstan::Event_BattleOver},
    {"Event_PhyBlock", AttrConstan::Event_PhyBlock},
    {"Event_BreakPhyBlock", AttrConstan::Event_BreakPhyBlock},
    {"Event_DamgeFromMe", AttrConstan::Event_DamgeFromMe},
    {"Event_GetPhyDef", AttrConstan::Event_GetPhyDef},
    {"Event_LostHP", AttrConstan::Event_LostHP},
    {"Event_RecoveryHPFromMe", AttrConstan::Event_RecoveryHPFromMe},
    {"Event_FullDamge", AttrConstan::Event_FullDamge},
    {"Event_AttackFromMe", AttrConstan::Event_AttackFromMe},
    {"Event_BePhyBlock", AttrConstan::Event_BePhyBlock},
    {"Event_BeBreakPhyBlock", AttrConstan::Event_BeBreakPhyBlock},
    {"Event_FullBeDamge", AttrConstan::Event_FullBeDamge},
    {"Event_PlayCard", AttrConstan::Event_PlayCard},
    {"Event_PlayAttackCard", AttrConstan::Event_PlayAttackCard},
    {"Event_PlaySkillCard", AttrConstan::Event_PlaySkillCard},
    {"Event_PlayPowerCard", AttrConstan::Event_PlayPowerCard},
    {"Event_PlayMoveCard", AttrConstan::Event_PlayMoveCard},
    {"Event_PlaySummonCard", AttrConstan::Event_PlaySummonCard},
    {"Event_PlayTrapCard", AttrConstan::Event_PlayTrapCard},
    {"Event_ExhaustCard", AttrConstan::Event_ExhaustCard},
    {"Event_EtherealCard", AttrConstan::Event_EtherealCard},
    {"Event_LifelessCard", AttrConstan::Event_LifelessCard},
    {"Event_RetainCard", AttrConstan::Event_RetainCard},
    {"Event_InnateCard", AttrConstan::Event_InnateCard},
    {"Event_SpringBackCard", AttrConstan::Event_SpringBackCard},
    {"Event_DrawCard", AttrConstan::Event_DrawCard},
    {"Event_AddCurseCard", AttrConstan::Event_AddCurseCard},
    {"Event_RoundEnd_DiscardCard", AttrConstan::Event_RoundEnd_DiscardCard},
    {"Event_DrawCurseCard", AttrConstan::Event_DrawCurseCard},
    {"Event_DiscardCard", AttrConstan::Event_DiscardCard},
    {"Event_ActionEnd", AttrConstan::Event_ActionEnd},
    {"Event_InitiativeTriggerBuff", AttrConstan::Event_InitiativeTriggerBuff},
    {"Event_Buff_TriggerEffect", AttrConstan::Event_Buff_TriggerEffect},
    {"Event_AshesCard", AttrConstan::Event_AshesCard},
    {"Even_SpecialSkillt_Attacker_Move", AttrConstan::Even_SpecialSkillt_Attacker_Move},
    {"Even_SpecialSkillt_Victimer_Move", AttrConstan::Even_SpecialSkillt_Victimer_Move},
    {"Event_DamgeSkillOnce", AttrConstan::Event_DamgeSkillOnce},
    {"Event_SummonActivation", AttrConstan::Event_SummonActivation},
    {"Event_Gobble_Summon", AttrConstan::Event_Gobble_Summon},
    {"Event_SummonOnce", AttrConstan::Event_SummonOnce},
    {"Event_Move", AttrConstan::Event_Move},
    {"Event_Trigger_Trap", AttrConstan::Event_Trigger_Trap},
    {"Event_Card_Cs_Reduce", AttrConstan::Event_Card_Cs_Reduce},
    {"Event_Move_Done", AttrConstan::Event_Move_Done},
    {"Event_DamgeSkillDone", AttrConstan::Event_DamgeSkillDone},
    {"Event_TriggerSpringBack", AttrConstan::Event_TriggerSpringBack},
    {"Even_SpecialSkillt_Victimer_Knockback", AttrConstan::Even_SpecialSkillt_Victimer_Knockback},
    {"Event_PlayGainCard", AttrConstan::Event_PlayGainCard},
    {"Event_PlayDefenseCard", AttrConstan::Event_PlayDefenseCard},
    {"Event_PlayCombinatorialCard", AttrConstan::Event_PlayCombinatorialCard},
    {"Event_PlayThumpCard", AttrConstan::Event_PlayThumpCard},
    {"Event_PlayShapeCard", AttrConstan::Event_PlayShapeCard},
    {"Event_PlayTeleportCard", AttrConstan::Event_PlayTeleportCard},
    {"Event_PlayDmgPureCard", AttrConstan::Event_PlayDmgPureCard},
    {"Event_PlayDmgPhysicalCard", AttrConstan::Event_PlayDmgPhysicalCard},
    {"Event_PlayDmgPierceCard", AttrConstan::Event_PlayDmgPierceCard},
    {"Event_PlayDmgRangedCard", AttrConstan::Event_PlayDmgRangedCard},
    {"Event_PlayDmgPoisonCard", AttrConstan::Event_PlayDmgPoisonCard},
    {"Event_PlayDmgMagicCard", AttrConstan::Event_PlayDmgMagicCard},
    {"Event_PlayDmgFireCard", AttrConstan::Event_PlayDmgFireCard},
    {"Event_PlayDmgLightningCard", AttrConstan::Event_PlayDmgLightningCard},
    {"Event_PlayDmgColdCard", AttrConstan::Event_PlayDmgColdCard},
    {"Event_PlayDmgWindCard", AttrConstan::Event_PlayDmgWindCard},
    {"Event_PlayDmgThunderCard", AttrConstan::Event_PlayDmgThunderCard},
    {"Event_PlayDmgHolyCard", AttrConstan::Event_PlayDmgHolyCard},
    {"Event_PlayDmgArcaneCard", AttrConstan::Event_PlayDmgArcaneCard},
    {"Event_PlayDmgChaosCard", AttrConstan::Event_PlayDmgChaosCard},
    {"AD_FinalDmg", AttrConstan::AD_FinalDmg},
    {"AD_FinalBlockDmg", AttrConstan::AD_FinalBlockDmg},
    {"AD_Item_Id", AttrConstan::AD_Item_Id},
    {"AD_Skill_Id", AttrConstan::AD_Skill_Id},
    {"AD_Buff_Id", AttrConstan::AD_Buff_Id},
    {"AD_Card_Type", AttrConstan::AD_Card_Type},
    {"AD_Card_Full_Damge", AttrConstan::AD_Card_Full_Damge},
    {"AD_Card_SpecialSkillt_Attacker_MoveCount", AttrConstan::AD_Card_SpecialSkillt_Attacker_MoveCount},
    {"AD_Card_SpecialSkillt_Victimer_MoveCount", AttrConstan::AD_Card_SpecialSkillt_Victimer_MoveCount},
    {"AD_Del_DeBuff", AttrConstan::AD_Del_DeBuff},
    {"AD_Del_DeBuff_Stack", AttrConstan::AD_Del_DeBuff_Stack},
    {"AD_Add_DeBuff", AttrConstan::AD_Add_DeBuff},
    {"AD_Me_Behind_Target", AttrConstan::AD_Me_Behind_Target},
    {"AD_BreakPhyBlock", AttrConstan::AD_BreakPhyBlock},
    {"AD_Is_Kill", AttrConstan::AD_Is_Kill},
    {"AD_Summon_PetId", AttrConstan::AD_Summon_PetId},
    {"AD_OriginDmg", AttrConstan::AD_OriginDmg},
    {"AD_Distance", AttrConstan::AD_Distance},
    {"AD_TargetCount", AttrConstan::AD_TargetCount},
    {"An_Total_Used", AttrConstan::An_Total_Used},
    {"An_Total_Kill", AttrConstan::An_Total_Kill},
    {"An_Total_DmgTargets", AttrConstan::An_Total_DmgTargets},
    {"An_Total_ActionHit", AttrConstan::An_Total_ActionHit},
    {"An_Total_HitTargetCount", AttrConstan::An_Total_HitTargetCount},
    {"An_Total_CritHit", AttrConstan::An_Total_CritHit},
    {"An_Total_Dodge", AttrConstan::An_Total_Dodge},
    {"An_Total_Block", AttrConstan::An_Total_Block},
    {"An_Total_BlockAttack", AttrConstan::An_Total_BlockAttack},
    {"An_Total_AddHP", AttrConstan::An_Total_AddHP},
    {"An_Total_AddMP", AttrConstan::An_Total_AddMP},
    {"An_Total_AddSP", AttrConstan::An_Total_AddSP},
    {"An_Total_ReturnHP", AttrConstan::An_Total_ReturnHP},
    {"An_Total_ReturnMP", AttrConstan::An_Total_ReturnMP},
    {"An_Total_ReturnSP", AttrConstan::An_Total_ReturnSP},
    {"An_Total_AddDef", AttrConstan::An_Total_AddDef},
    {"An_Total_AddStrength", AttrConstan::An_Total_AddStrength},
    {"An_Total_AddAgility", AttrConstan::An_Total_AddAgility},
    {"An_Total_AddIntelligence", AttrConstan::An_Total_AddIntelligence},
    {"An_Total_Dmg", AttrConstan::An_Total_Dmg},
    {"An_Total_DmgPure", AttrConstan::An_Total_DmgPure},
    {"An_Total_DmgPhy", AttrConstan::An_Total_DmgPhy},
    {"An_Total_DmgPierce", AttrConstan::An_Total_DmgPierce},
    {"An_Total_DmgRA", AttrConstan::An_Total_DmgRA},
    {"An_Total_DmgPoison", AttrConstan::An_Total_DmgPoison},
    {"An_Total_DmgMagic", AttrConstan::An_Total_DmgMagic},
    {"An_Total_DmgFire", AttrConstan::An_Total_DmgFire},
    {"An_Total_DmgLightn", AttrConstan::An_Total_DmgLightn},
    {"An_Total_DmgCold", AttrConstan::An_Total_DmgCold},
    {"An_Total_DmgWind", AttrConstan::An_Total_DmgWind},
    {"An_Total_DmgThunder", AttrConstan::An_Total_DmgThunder},
    {"An_Total_DmgHoly", AttrConstan::An_Total_DmgHoly},
    {"An_Total_DmgArcane", AttrConstan::An_Total_DmgArcane},
    {"An_Total_DmgChaos", AttrConstan::An_Total_DmgChaos},
    {"An_Total_DmgBlockAttack", AttrConstan::An_Total_DmgBlockAttack},
    {"An_Total_Last_Round_Dmg", AttrConstan::An_Total_Last_Round_Dmg},
    {"An_Total_BlockDmg", AttrConstan::An_Total_BlockDmg},
    {"An_Total_BlockDmgPure", AttrConstan::An_Total_BlockDmgPure},
    {"An_Total_BlockDmgPhy", AttrConstan::An_Total_BlockDmgPhy},
    {"An_Total_BlockDmgPierce", AttrConstan::An_Total_BlockDmgPierce},
    {"An_Total_BlockDmgRA", AttrConstan::An_Total_BlockDmgRA},
    {"An_Total_BlockDmgPoison", AttrConstan::An_Total_BlockDmgPoison},
    {"An_Total_BlockDmgMagic", AttrConstan::An_Total_BlockDmgMagic},
    {"An_Total_BlockDmgFire", AttrConstan::An_Total_BlockDmgFire},
    {"An_Total_BlockDmgLightn", AttrConstan::An_Total_BlockDmgLightn},
    {"An_Total_BlockDmgCold", AttrConstan::An_Total_BlockDmgCold},
    {"An_Total_BlockDmgWind", AttrConstan::An_Total_BlockDmgWind},
    {"An_Total_BlockDmgThunder", AttrConstan::An_Total_BlockDmgThunder},
    {"An_Total_BlockDmgHoly", AttrConstan::An_Total_BlockDmgHoly},
    {"An_Total_BlockDmgArcane", AttrConstan::An_Total_BlockDmgArcane},
    {"An_Total_BlockDmgChaos", AttrConstan::An_Total_BlockDmgChaos},
    {"An_Total_GainBuff_Count", AttrConstan::An_Total_GainBuff_Count},
    {"An_Total_DeBuff_Count", AttrConstan::An_Total_DeBuff_Count},
    {"An_Total_PlayCardCount", AttrConstan::An_Total_PlayCardCount},
    {"An_Total_PlayPowerCardCount", AttrConstan::An_Total_PlayPowerCardCount},
    {"An_Total_PlayAttackCardCount", AttrConstan::An_Total_PlayAttackCardCount},
    {"An_Total_PlaySkillCardCount", AttrConstan::An_Total_PlaySkillCardCount},
    {"An_Total_PlayMoveCardCount", AttrConstan::An_Total_PlayMoveCardCount},
    {"An_Total_PlaySummonCardCount", AttrConstan::An_Total_PlaySummonCardCount},
    {"An_Total_PlayTrapCardCount", AttrConstan::An_Total_PlayTrapCardCount},
    {"An_Total_PlayGainCardCount", AttrConstan::An_Total_PlayGainCardCount},
    {"An_Total_PlayDefenseCardCount", AttrConstan::An_Total_PlayDefenseCardCount},
    {"An_Total_PlayCombinatorialCardCount", AttrConstan::An_Total_PlayCombinatorialCardCount},
    {"An_Total_PlayThumpCardCount", AttrConstan::An_Total_PlayThumpCardCount},
    {"An_Total_PlayShapeCardCount", AttrConstan::An_Total_PlayShapeCardCount},
    {"An_Total_PlayTeleportCardCount", AttrConstan::An_Total_PlayTeleportCardCount},
    {"An_Total_PlayExhaustCardCount", AttrConstan::An_Total_PlayExhaustCardCount},
    {"An_Total_PlayEtherealCardCount", AttrConstan::An_Total_PlayEtherealCardCount},
    {"An_Total_PlayLifelessCardCount", AttrConstan::An_Total_PlayLifelessCardCount},
    {"An_Total_PlayRetainCardCount", AttrConstan::An_Total_PlayRetainCardCount},
    {"An_Total_PlayInnateCardCount", AttrConstan::An_Total_PlayInnateCardCount},
    {"An_Total_PlaySpringBackCardCount", AttrConstan::An_Total_PlaySpringBackCardCount},
    {"An_Total_DrawCardToHand", AttrConstan::An_Total_DrawCardToHand},
    {"An_Total_BeDamgeCount", AttrConstan::An_Total_BeDamgeCount},
    {"An_Total_DamgeFromMe", AttrConstan::An_Total_DamgeFromMe},
    {"An_Total_MoveEnemyCount", AttrConstan::An_Total_MoveEnemyCount},
    {"An_Total_MoveCount", AttrConstan::An_Total_MoveCount},
    {"An_Total_BreakPhyBlock", AttrConstan::An_Total_BreakPhyBlock},
    {"An_Total_BeBreakPhyBlock", AttrConstan::An_Total_BeBreakPhyBlock},
    {"An_Total_PlayDmgPureCardCount", AttrConstan::An_Total_PlayDmgPureCardCount},
    {"An_Total_PlayDmgPhysicalCardCount", AttrConstan::An_Total_PlayDmgPhysicalCardCount},
    {"An_Total_PlayDmgPierceCardCount", AttrConstan::An_Total_PlayDmgPierceCardCount},
    {"An_Total_PlayDmgRangedCardCount", AttrConstan::An_Total_PlayDmgRangedCardCount},
    {"An_Total_PlayDmgPoisonCardCount", AttrConstan::An_Total_PlayDmgPoisonCardCount},
    {"An_Total_PlayDmgMagicCardCount", AttrConstan::An_Total_PlayDmgMagicCardCount},
    {"An_Total_PlayDmgFireCardCount", AttrConstan::An_Total_PlayDmgFireCardCount},
    {"An_Total_PlayDmgLightningCardCount", AttrConstan::An_Total_PlayDmgLightningCardCount},
    {"An_Total_PlayDmgColdCardCount", AttrConstan::An_Total_PlayDmgColdCardCount},
    {"An_Total_PlayDmgWindCardCount", AttrConstan::An_Total_PlayDmgWindCardCount},
    {"An_Total_PlayDmgThunderCardCount", AttrConstan::An_Total_PlayDmgThunderCardCount},
    {"An_Total_PlayDmgHolyCardCount", AttrConstan::An_Total_PlayDmgHolyCardCount},
    {"An_Total_PlayDmgArcaneCardCount", AttrConstan::An_Total_PlayDmgArcaneCardCount},
    {"An_Total_PlayDmgChaosCardCount", AttrConstan::An_Total_PlayDmgChaosCardCount},
    {"An_Total_Placeholder", AttrConstan::An_Total_Placeholder},
    {"RC_CritCount", AttrConstan::RC_CritCount},
    {"RC_BackstabCount", AttrConstan::RC_BackstabCount},
    {"RC_HitByTarget", AttrConstan::RC_HitByTarget},
    {"RC_DistanceByY", AttrConstan::RC_DistanceByY},
    {"RC_TargestCount", AttrConstan::RC_TargestCount},
    {"RC_PerfectDodge", AttrConstan::RC_PerfectDodge},
    {"RC_DistanceByX", AttrConstan::RC_DistanceByX},
    {"RC_KillCount", AttrConstan::RC_KillCount},
    {"RC_ActionDmg", AttrConstan::RC_ActionDmg},
    {"RC_TimesBy2Hit", AttrConstan::RC_TimesBy2Hit},
    {"RC_TimesBy3Hit", AttrConstan::RC_TimesBy3Hit},
    {"RC_TimesBy4Hit", AttrConstan::RC_TimesBy4Hit},
    {"RC_TimesBy5Hit", AttrConstan::RC_TimesBy5Hit},
    {"RC_TimesBy6Hit", AttrConstan::RC_TimesBy6Hit},
    {"ActionInterval", AttrConstan::ActionInterval},
    {"ActionLastDoneTime", AttrConstan::ActionLastDoneTime},
    {"DistanceWallPointX", AttrConstan::DistanceWallPointX},
    {"OtherSideIntotheCorner", AttrConstan::OtherSideIntotheCorner},
    {"OtherSideCornerType", AttrConstan::OtherSideCornerType},
    {"RandomValue", AttrConstan::RandomValue},
    {"DistanceBackWall", AttrConstan::DistanceBackWall},
    {"DistanceGround", AttrConstan::DistanceGround},
    {"LastActionTime", AttrConstan::LastActionTime},
    {"IsLastActionName", AttrConstan::IsLastActionName},
    {"CharacterState", AttrConstan::CharacterState},
    {"CollisionState", AttrConstan::CollisionState},
    {"AttackState", AttrConstan::AttackState},
    {"HitType", AttrConstan::HitType},
    {"IsInParryTime", AttrConstan::IsInParryTime},
    {"PositionX", AttrConstan::PositionX},
    {"PositionY", AttrConstan::PositionY},
    {"PositionZ", AttrConstan::PositionZ},
    {"MotorForwardX", AttrConstan::MotorForwardX},
    {"MotorUpY", AttrConstan::MotorUpY},
    {"MotorRightZ", AttrConstan::MotorRightZ},
    {"MotorStable", AttrConstan::MotorStable},
    {"NoAttackTime", AttrConstan::NoAttackTime},
    {"Rush_CD", AttrConstan::Rush_CD},
    {"GravityByFloating", AttrConstan::GravityByFloating},
    {"BuffId_InFloating", AttrConstan::BuffId_InFloating},
    {"Around_One_Enemies", AttrConstan::Around_One_Enemies},
    {"Around_Two_Enemies", AttrConstan::Around_Two_Enemies},
    {"Around_There_Enemies", AttrConstan::Around_There_Enemies},
    {"Around_Four_Enemies", AttrConstan::Around_Four_Enemies},
    {"Around_One_Allies", AttrConstan::Around_One_Allies},
    {"Around_Two_Allies", AttrConstan::Around_Two_Allies},
    {"Around_There_Allies", AttrConstan::Around_There_Allies},
    {"Around_Four_Allies", AttrConstan::Around_Four_Allies},
    {"Around_All_Units", AttrConstan::Around_All_Units},
    {"OccupationMin", AttrConstan::OccupationMin},
    {"OccupationMax", AttrConstan::OccupationMax},
    {"RoleIdMin", AttrConstan::RoleIdMin},
    {"RoleIdMax", AttrConstan::RoleIdMax},
    {"Occupation", AttrConstan::Occupation},
    {"InitActionPoint", AttrConstan::InitActionPoint},
    {"InitHandCardCount", AttrConstan::InitHandCardCount},
    {"InitDrawCardCount", AttrConstan::InitDrawCardCount},
    {"InitPlayCardCount", AttrConstan::InitPlayCardCount},
    {"InitSaveCardCount", AttrConstan::InitSaveCardCount},
    {"InitSummonCount", AttrConstan::InitSummonCount},
    {"InitTrapCount", AttrConstan::InitTrapCount},
    {"MaxActionPoint", AttrConstan::MaxActionPoint},
    {"EnemyType", AttrConstan::EnemyType},
    {"EenemyAttackType", AttrConstan::EenemyAttackType},
    {"Range", AttrConstan::Range},
    {"Threat", AttrConstan::Threat},
    {"Round", AttrConstan::Round},
    {"ActionPoint", AttrConstan::ActionPoint},
    {"HandCardMax", AttrConstan::HandCardMax},
    {"DrawCardMax", AttrConstan::DrawCardMax},
    {"PlayCardMax", AttrConstan::PlayCardMax},
    {"SaveCardMax", AttrConstan::SaveCardMax},
    {"SummonMax", AttrConstan::SummonMax},
    {"RoundModulo2", AttrConstan::RoundModulo2},
    {"EventTime", AttrConstan::EventTime},
    {"NextRoundDefensePhy", AttrConstan::NextRoundDefensePhy},
    {"TempActionPoint", AttrConstan::TempActionPoint},
    {"NextRoundActionPoint", AttrConstan::NextRoundActionPoint},
    {"TrapMax", AttrConstan::TrapMax},
    {"CardCountInHand", AttrConstan::CardCountInHand},
    {"CurseCardCountInHand", AttrConstan::CurseCardCountInHand},
    {"AttackCardCountInHand", AttrConstan::AttackCardCountInHand},
    {"SkillCardCountInHand", AttrConstan::SkillCardCountInHand},
    {"PowerCardCountInHand", AttrConstan::PowerCardCountInHand},
    {"LifelessCardCountInHand", AttrConstan::LifelessCardCountInHand},
    {"CurseCardCountInAll", AttrConstan::CurseCardCountInAll},
    {"AttackCardCountInAll", AttrConstan::AttackCardCountInAll},
    {"SkillCardCountInAll", AttrConstan::SkillCardCountInAll},
    {"PowerCardCountInAll", AttrConstan::PowerCardCountInAll},
    {"YourSummonCount", AttrConstan::YourSummonCount},
    {"YourTrapCount", AttrConstan::YourTrapCount},
    {"YourAroundSummonCount", AttrConstan::YourAroundSummonCount},
    {"YourBigCardCount", AttrConstan::YourBigCardCount},
    {"YourDeckCardCount", AttrConstan::YourDeckCardCount},
    {"YourHandCardCount", AttrConstan::YourHandCardCount},
    {"YourHandCardCount2", AttrConstan::YourHandCardCount2},
    {"Card_Id", AttrConstan::Card_Id},
    {"Card_Type", AttrConstan::Card_Type},
    {"Card_Rarity", AttrConstan::Card_Rarity},
    {"Card_Level", AttrConstan::Card_Level},
    {"Card_CsValue", AttrConstan::Card_CsValue},
    {"Card_Dmg", AttrConstan::Card_Dmg},
    {"Card_Block", AttrConstan::Card_Block},
    {"Card_Position", AttrConstan::Card_Position},
    {"Card_Item_Uuid", AttrConstan::Card_Item_Uuid},
    {"Card_Range", AttrConstan::Card_Range},
    {"Card_IsExhaust", AttrConstan::Card_IsExhaust},
    {"Card_IsEthereal", AttrConstan::Card_IsEthereal},
    {"Card_IsLifeless", AttrConstan::Card_IsLifeless},
    {"Card_IsRetain", AttrConstan::Card_IsRetain},
    {"Card_IsInnate", AttrConstan::Card_IsInnate},
    {"Card_IsSpringBack", AttrConstan::Card_IsSpringBack},
    {"Card_Item_Id", AttrConstan::Card_Item_Id},
    {"Card_IsSummon", AttrConstan::Card_IsSummon},
    {"Card_IsTrap", AttrConstan::Card_IsTrap},
    {"Card_IsMove", AttrConstan::Card_IsMove},
    {"Card_IsGain", AttrConstan::Card_IsGain},
    {"Card_IsDefense", AttrConstan::Card_IsDefense},
    {"Card_IsCombinatorial", AttrConstan::Card_IsCombinatorial},
    {"Card_IsThump", AttrConstan::Card_IsThump},
    {"Card_IsShape", AttrConstan::Card_IsShape},
    {"Card_IsTeleport", AttrConstan::Card_IsTeleport},
    {"Card_NextBlock", AttrConstan::Card_NextBlock},
    {"Card_ReduceCS", AttrConstan::Card_ReduceCS},
    {"Card_TargetsCount", AttrConstan::Card_TargetsCount},
    {"Card_Origin_CsValue", AttrConstan::Card_Origin_CsValue},
    {"Card_Dmg_Type", AttrConstan::Card_Dmg_Type},
    {"Card_UseCount_InRound", AttrConstan::Card_UseCount_InRound},
    {"Card_UseCount_InBattle", AttrConstan::Card_UseCount_InBattle},
    {"Card_Count_ById", AttrConstan::Card_Count_ById},
    {"Card_AttackCountByRound", AttrConstan::Card_AttackCountByRound},
    {"Card_SkillCountByRound", AttrConstan::Card_SkillCountByRound},
    {"Type_Character", AttrConstan::Type_Character},
    {"Type_Attr", AttrConstan::Type_Attr},
    {"Type_Item", AttrConstan::Type_Item},
    {"Type_MapEvent", AttrConstan::Type_MapEvent},
    {"Type_MapEventSelect", AttrConstan::Type_MapEventSelect},
    {"Type_MapEvent_FollowUp", AttrConstan::Type_MapEvent_FollowUp},
    {"Type_StoreAction", AttrConstan::Type_StoreAction},
    {"Type_Level", AttrConstan::Type_Level},
    {"Type_School_Tip", AttrConstan::Type_School_Tip},
    {"Type_Tip", AttrConstan::Type_Tip},
    {"Type_Sundry", AttrConstan::Type_Sundry},
    {"Over", AttrConstan::Over},
    {"Immunity", AttrConstan::Immunity},
    {"Layer", AttrConstan::Layer},
    {"Decrement", AttrConstan::Decrement},
    {"Stack", AttrConstan::Stack},
    {"Role", AttrConstan::Role},
    {"Price", AttrConstan::Price},
    {"Sold", AttrConstan::Sold},
    {"Store", AttrConstan::Store},
    {"Recovery", AttrConstan::Recovery},
    {"Used", AttrConstan::Used},
    {"Operations", AttrConstan::Operations},
    {"Campfire", AttrConstan::Campfire},
    {"CannotUse", AttrConstan::CannotUse},
    {"DisCount", AttrConstan::DisCount},
    {"Battle", AttrConstan::Battle},
    {"EliteBattle", AttrConstan::EliteBattle},
    {"BossBattle", AttrConstan::BossBattle},
    {"MapEvent", AttrConstan::MapEvent},
    {"SelectRewardCard", AttrConstan::SelectRewardCard},
    {"SelectRewardRelic", AttrConstan::SelectRewardRelic},
    {"RewardGold", AttrConstan::RewardGold},
    {"Victory", AttrConstan::Victory},
    {"Fail", AttrConstan::Fail},
    {"Act1", AttrConstan::Act1},
    {"Act2", AttrConstan::Act2},
    {"Act3", AttrConstan::Act3},
    {"RemainingLevels", AttrConstan::RemainingLevels},
    {"DeathPenalty", AttrConstan::DeathPenalty},
    {"HeroGotCurse", AttrConstan::HeroGotCurse},
    {"HeroSlectKey", AttrConstan::HeroSlectKey},
    {"Confirm", AttrConstan::Confirm},
    {"Tip", AttrConstan::Tip},
    {"Reborn", AttrConstan::Reborn},
    {"Die", AttrConstan::Die},
    {"StartBattle", AttrConstan::StartBattle},
    {"Setting_Title", AttrConstan::Setting_Title},
    {"Setting_Video", AttrConstan::Setting_Video},
    {"Setting_Video_Full", AttrConstan::Setting_Video_Full},
    {"Setting_Video_Window", AttrConstan::Setting_Video_Window},
    {"Setting_Video_Resolution", AttrConstan::Setting_Video_Resolution},
    {"Setting_Audio", AttrConstan::Setting_Audio},
    {"Setting_Audio_AFX", AttrConstan::Setting_Audio_AFX},
    {"Setting_Audio_Bg", AttrConstan::Setting_Audio_Bg},
    {"Setting_Language", AttrConstan::Setting_Language},
    {"SelectTeam_Tip", AttrConstan::SelectTeam_Tip},
    {"GameClearance_Tip", AttrConstan::GameClearance_Tip},
    {"Setting_Back", AttrConstan::Setting_Back},
    {"Loading", AttrConstan::Loading},
    {"GameFail_Tip", AttrConstan::GameFail_Tip},
    {"Reward", AttrConstan::Reward},
    {"ShowDeck", AttrConstan::ShowDeck},
    {"Turn", AttrConstan::Turn},
    {"Parent", AttrConstan::Parent},
    {"Cancel", AttrConstan::Cancel},
    {"BossIs", AttrConstan::BossIs},
    {"AddWishList", AttrConstan::AddWishList},
    {"Buy", AttrConstan::Buy},
    {"WinAdTip", AttrConstan::WinAdTip},
    {"WinSkipAd", AttrConstan::WinSkipAd},
    {"WinPlayAd", AttrConstan::WinPlayAd},
    {"StoreAdTip", AttrConstan::StoreAdTip},
    {"CampAdTip", AttrConstan::CampAdTip},
    {"Setting_Camera", AttrConstan::Setting_Camera},
    {"Setting_MoveCamera", AttrConstan::Setting_MoveCamera},
    {"Setting_RotaCamera", AttrConstan::Setting_RotaCamera},
    {"Setting_ZoomCamera", AttrConstan::Setting_ZoomCamera},
    {"Start_NewGame", AttrConstan::Start_NewGame},
    {"Start_Load", AttrConstan::Start_Load},
    {"Start_Wiki", AttrConstan::Start_Wiki},
    {"Start_Setting", AttrConstan::Start_Setting},
    {"Start_Exit", AttrConstan::Start_Exit},
    {"Start_GameName", AttrConstan::Start_GameName},
    {"Wiki_Collect", AttrConstan::Wiki_Collect},
    {"Wiki_Card_Collect", AttrConstan::Wiki_Card_Collect},
    {"Wiki_Relic_Collect", AttrConstan::Wiki_Relic_Collect},
    {"Wiki_Relics", AttrConstan::Wiki_Relics},
    {"Wiki_RunHistory", AttrConstan::Wiki_RunHistory},
    {"Tip_InsufficientGold", AttrConstan::Tip_InsufficientGold},
    {"Tip_OperationIsLimit", AttrConstan::Tip_OperationIsLimit},
    {"Tip_CannotGotGold", AttrConstan::Tip_CannotGotGold},
    {"Tip_StartGame", AttrConstan::Tip_StartGame},
    {"Tip_HeroInTeam", AttrConstan::Tip_HeroInTeam},
    {"Tip_Overstaffing", AttrConstan::Tip_Overstaffing},
    {"Tip_RelicTooMuch", AttrConstan::Tip_RelicTooMuch},
    {"Tip_SummonTooMuch", AttrConstan::Tip_SummonTooMuch},
    {"Tip_TrapTooMuch", AttrConstan::Tip_TrapTooMuch},
    {"Tip_PlayCardTooMuch", AttrConstan::Tip_PlayCardTooMuch},
    {"Tip_RangeTooMuch", AttrConstan::Tip_RangeTooMuch},
    {"Tip_NeedSelectKey", AttrConstan::Tip_NeedSelectKey},
    {"Tip_Battle", AttrConstan::Tip_Battle},
    {"Tip_EliteBattle", AttrConstan::Tip_EliteBattle},
    {"Tip_BossBattle", AttrConstan::Tip_BossBattle},
    {"Tip_Campfire", AttrConstan::Tip_Campfire},
    {"Tip_Store", AttrConstan::Tip_Store},
    {"Tip_MapEvent", AttrConstan::Tip_MapEvent},
    {"Tip_TargetNotLegal", AttrConstan::Tip_TargetNotLegal},
    {"Tip_SwitchLanguage", AttrConstan::Tip_SwitchLanguage},
    {"Tip_HelpUs", AttrConstan::Tip_HelpUs},
    {"Tip_AllowUnlockHero", AttrConstan::Tip_AllowUnlockHero},
    {"Tip_NeedCredit4UnlockHero", AttrConstan::Tip_NeedCredit4UnlockHero},
    {"Tip_AllowUnlockHeroInSelectTeam", AttrConstan::Tip_AllowUnlockHeroInSelectTeam},
    {"Tip_HeroUnlocked", AttrConstan::Tip_HeroUnlocked},
    {"Tip_UnlockHeroAction", AttrConstan::Tip_UnlockHeroAction},
    {"Tip_WillUnlockHero", AttrConstan::Tip_WillUnlockHero},
    {"Tip_AbandonBattle", AttrConstan::Tip_AbandonBattle},
    {"Tip_AdNotAvailable", AttrConstan::Tip_AdNotAvailable},
    {"Tip_AdLoadFail", AttrConstan::Tip_AdLoadFail},
    {"Tip_NoAtionTip", AttrConstan::Tip_NoAtionTip},
    {"Tip_NoGuide", AttrConstan::Tip_NoGuide},
    {"UnLockHeroStandard", AttrConstan::UnLockHeroStandard},
    {"Store_Action_DelCard", AttrConstan::Store_Action_DelCard},
    {"Store_Action_UpgradeCard", AttrConstan::Store_Action_UpgradeCard},
    {"Campfire_Action_AddAttr", AttrConstan::Campfire_Action_AddAttr},
    {"AudioClip_Summon", AttrConstan::AudioClip_Summon},
    {"AudioClip_OpenWindows", AttrConstan::AudioClip_OpenWindows},
    {"AudioClip_CloseWindows", AttrConstan::AudioClip_CloseWindows},
    {"AudioClip_Click", AttrConstan::AudioClip_Click},
    {"AudioClip_LittleClick", AttrConstan::AudioClip_LittleClick},
    {"AudioClip_GameBg", AttrConstan::AudioClip_GameBg},
    {"AudioClip_BattleBg", AttrConstan::AudioClip_BattleBg},
    {"AudioClip_BossBattleBg", AttrConstan::AudioClip_BossBattleBg},
    {"AudioClip_EliteBattleBg", AttrConstan::AudioClip_EliteBattleBg},
};

}  // namespace

// Gives each caller a different number, counting up from 1. The increment and the read of the old
// value are one atomic step, so two threads calling together cannot receive the same result.
int AttrConstan::GetIncrementId() {
    // fetch_add returns the value before the addition, hence the extra 1: the first call reads 0,
    // stores 1 and returns 1. Reading the counter again instead of adding 1 could pick up another
    // thread's increment. Because the first result is 1, 0 can serve callers as a mark for no id.
    return incrementId.fetch_add(1) + 1;
}

// Splits an id into the record or attribute it is about and the action applied to it, choosing the
// rule by the range the number falls in. The ranges do not overlap, so the order of the tests does
// not affect the result. The original number is kept in inputId whatever the outcome. Ids from
// 4000000 upwards, which ActionByBuff and the summon count ids use, match none of the ranges and
// are reported as a failure; BuffActionIs and IsGetSummonCountByAround read those.
IdDeCoding AttrConstan::GetOriginAttr(int inputId) {
    IdDeCoding decoding;
    decoding.inputId = inputId;
    // Undoes base + root x 100 + action for the base passed in. It writes into the decoding
    // captured by reference, so it must run before the return. The range tests below admit only
    // numbers above the base they pass, so the remainder is positive and both the division and the
    // modulo give plain decimal digits.
    const auto packed = [&](int offset) {
        const int r = inputId - offset;
        // Integer division drops the two action digits. With id 2001207 and offset 2000000, r is
        // 1207, so the root is 12 and the action on the next line is 7.
        decoding.rootId = r / 100;
        decoding.action = r % 100;
    };
    const int id = inputId;
    // Plain attribute ids carry no action, so the id is its own root and action keeps its initial
    // value. 905 decodes to root 905, and 11001 to root 11001. The gap between the two ranges,
    // 10000 to 11000, is not accepted, and neither is anything below 101, including 0 and negative
    // numbers.
    if ((id >= 101 && id <= 9999) || (id >= 11001 && id <= 19999)) {
        decoding.rootId = id;
    } else if (id >= 20901 && id <= 20999) {
        // These ids are a damage type moved up by 20000, without action digits: 20905 becomes 905.
        // The range and the shift are the same as in AttackDmgTrans, so both have to change
        // together.
        decoding.rootId = id - 20000;
    } else if (id >= 30901 && id <= 30999) {
        // The same idea with a shift of 30000, as in BeDmgTrans: 30905 becomes 905. The action is
        // left untouched here too.
        decoding.rootId = id - 30000;
    } else if (id >= 190101 && id <= 199999) {
        // Ids in the form ActionByAttackDmg builds, for roots 901 to 999. 190502 leaves 90502,
        // which gives root 905 and action 2. The base is written as a number here while the
        // builder adds AttackDmgStartIndex, so the two must agree for a built id to come back as
        // the same pair.
        packed(100000);
    } else if (id >= 290101 && id <= 299999) {
        // The counterpart for ActionByBeDmg, again for roots 901 to 999: 290503 gives root 905 and
        // action 3. The literal has to agree with BeDmgStartIndex for the same reason.
        packed(200000);
    } else if (id >= 1000001 && id <= 1999999) {
        // An action on an attribute, as built by ActionByAttr. For example 1090503 leaves 90503,
        // so the root is attribute 905 and the action is 3. The largest id of the range, 1999999,
        // gives root 9999 and action 99.
        packed(1000000);
    } else if (id >= 2000100 && id <= 2999999) {
        // A skill record from ActionBySkill or SkillCombin. The range starts at 2000100 rather
        // than 2000001, so the smallest root is 1, which matches the lowest skill number that
        // PackRecord accepts.
        packed(2000000);
    } else if (id >= 3000100 && id <= 3999999) {
        // An item record, with the same lower limit of record 1. ItemActionIs reads the same range
        // and can be used instead when one particular action is being looked for.
        packed(3000000);
    } else {
        // The only place where result is assigned. On every other path it keeps the value
        // IdDeCoding starts with, so callers should check result before they use the root or the
        // action, which are not filled in for an unknown id.
        decoding.result = IdDeCodingResult::Fail_UnKonw;
    }
    return decoding;
}

// Tells whether an attribute belongs to the group listed here. It only answers yes or no; which
// minimum applies, and the clamping itself, are up to the caller. The test is on the plain
// attribute id, so a packed id such as 1090503 has to be decoded before it is asked about.
bool AttrConstan::IsLimitMinByAttrId(int attrId) {
    switch (attrId) {
        // These attributes are named one by one because they are not covered by the range test in
        // the default branch. The labels must be distinct compile-time constants: if two of them
        // were given the same number, the switch would no longer compile.
        case HP:
        case MP:
        case SP:
        case Life:
        case DefensePhy:
        case NextRoundDefensePhy:
        case TrapMax:
            return true;
        default:
            // The rest of the group is a block of neighbouring ids, both ends included. It rests
            // on numeric order, not on the order of declaration: an attribute given a number
            // between ActionPoint and SummonMax joins the group without an edit here, and moving
            // either end changes which ids qualify.
            return attrId >= ActionPoint && attrId <= SummonMax;
    }
}

// Checks whether an id is an item record carrying one particular action, and extracts the item
// number on the way. For 3001207 and action 7 it returns true with itemId 12. This is the reading
// side of ActionByItem.
bool AttrConstan::ItemActionIs(int attrId, int action, int& itemId) {
    // Cleared first, so an id outside the item range leaves 0 rather than whatever the caller's
    // variable held before.
    itemId = 0;
    // The lower limit is the id of item 1 with action 0, so an accepted id yields an item number
    // from 1 to 9999.
    if (attrId < 3000100 || attrId > 3999999) return false;
    const int r = attrId - 3000000;
    // Set before the action is compared, so itemId is also filled in when the answer is false
    // because of a different action: 3001207 asked about action 5 returns false with itemId 12. A
    // nonzero itemId is therefore no sign of a match; only the return value is.
    itemId = r / 100;
    // The remainder lies between 0 and 99, so an action outside those values can never match.
    return r % 100 == action;
}

// The buff counterpart of ItemActionIs, for ids made by ActionByBuff: 4001214 with action 14
// returns true and buffId 12. As there, buffId is 0 for an id outside the range but holds the
// decoded number when only the action differs. GetOriginAttr does not handle this range, so buff
// ids have to be taken apart here.
bool AttrConstan::BuffActionIs(int attrId, int action, int& buffId) {
    buffId = 0;
    // The range begins directly after the base, so the numbers 4000001 to 4000099 pass and decode
    // to buffId 0. A caller therefore cannot tell a rejected id from an accepted one by looking at
    // buffId alone.
    if (attrId < 4000001 || attrId > 4999999) return false;
    const int r = attrId - 4000000;
    buffId = r / 100;
    return r % 100 == action;
}

// A shortcut for asking BuffActionIs about action 14 when the buff number is not needed. 4001214
// qualifies whatever the buff, 4001213 does not. The range test comes first, which matters because
// ids of other kinds can also end in 14, such as 3001214 for an item.
bool AttrConstan::IsBuffActionGetStack(int attrId) {
    return attrId >= 4000001 && attrId <= 4999999 && (attrId - 4000000) % 100 == 14;
}

// Reads ids of the form 5000000 + summon number x 100 + action, where the action selects how far
// to look. 5001202 gives summonId 12 and range 2. Both outputs are cleared at the start and filled
// only after every check has passed, so unlike ItemActionIs a false result always leaves them at
// 0.
bool AttrConstan::IsGetSummonCountByAround(int attrId, int& summonId, int& range) {
    summonId = 0;
    range = 0;
    if (attrId < 5000001 || attrId > 5999999) return false;
    const int r = attrId - 5000000;
    const int action = r % 100;
    // Only the actions 1 to 4 have a meaning here. The check stands before the assignments so that
    // an id such as 5001207 is refused without leaving a summon number behind.
    if (action < 1 || action > 4) return false;
    summonId = r / 100;
    // Actions 1 to 3 are used directly as the range, while 4 is replaced by 20: 5001203 gives
    // range 3 and 5001204 gives range 20. Adding an action means widening the check above and
    // choosing its range here.
    range = action == 4 ? 20 : action;
    return true;
}

// Finds the defence attribute belonging to a damage type by a fixed distance of 1000, so 905 gives
// 1905. This works only while the damage and defence attributes are numbered in parallel; a new
// damage type needs its defence at the matching number. The function does not check that an
// attribute with the resulting number exists.
bool AttrConstan::GetDefByDmgType(int dmgId, int& def) {
    def = 0;
    // Both limits are excluded, so the accepted types are 901 to 999. For 900 or 1000 the result
    // is false and def stays 0.
    if (dmgId <= 900 || dmgId >= 1000) return false;
    def = dmgId + 1000;
    return true;
}

// Works like GetDefByDmgType with a distance of 2000: damage type 905 gives 2905. The output
// parameter is called def here as well, although the two functions return different attributes for
// the same damage type, so their results must not be mixed up.
bool AttrConstan::GetBeDmgByDmgType(int dmgId, int& def) {
    def = 0;
    if (dmgId <= 900 || dmgId >= 1000) return false;
    // Since the input is limited to 901 to 999, the result always lies between 2901 and 2999 and
    // cannot run into the block from 1901 to 1999 that GetDefByDmgType produces.
    def = dmgId + 2000;
    return true;
}

// Turns a conversion id into the damage type it names by removing the shift of 20000: 20901
// becomes 901 and 20999 becomes 999. The result is in the range that GetDefByDmgType and
// GetBeDmgByDmgType accept, so it can be passed straight on to them. For any other id the result
// is false and newDmgId is 0.
bool AttrConstan::AttackDmgTrans(int id, int& newDmgId) {
    newDmgId = 0;
    if (id < 20901 || id > 20999) return false;
    newDmgId = id - 20000;
    return true;
}

// The same for the block shifted by 30000, so 30905 becomes 905. The two blocks are kept in
// separate functions because they give the same damage type: once the shift is removed, the result
// no longer shows which block the id came from.
bool AttrConstan::BeDmgTrans(int id, int& newDmgId) {
    newDmgId = 0;
    if (id < 30901 || id > 30999) return false;
    newDmgId = id - 30000;
    return true;
}

// Builds the id of an action on an attribute, which GetOriginAttr splits again. Attribute 905 with
// an action numbered 3 becomes 1000000 + 90500 + 3 = 1090503. If the attribute is refused, newId
// is 0 and the function returns false without logging.
bool AttrConstan::ActionByAttr(AttrAction action, int attrId, int& newId) {
    newId = 0;
    // Four-digit attributes are the upper limit because the id has room for no more: 9999 gives
    // 1999900 plus the action, and 10000 would reach 2000000, where the skill ids begin. For
    // AddByCritHit the next test narrows this further, so 905 passes with that action while 1905
    // passes only with other actions.
    const bool inRange =
        (attrId >= 101 && attrId <= 9999) || (action == AttrAction::AddByCritHit && attrId > 900 && attrId < 1000);
    // A crit bonus names a damage type; no other attribute takes it.
    if (!inRange || (action == AttrAction::AddByCritHit && !(attrId > 900 && attrId < 1000))) return false;
    // The action is added as a plain number, so each AttrAction has to stay below 100. A value of
    // 100 would carry into the attribute digits and decode as action 0 of the next attribute.
    newId = 1000000 + attrId * 100 + static_cast<int>(action);
    return true;
}

namespace {

// The common packing step behind ActionBySkill, ActionByItem and ActionByBuff. With base 2000000,
// id 12 and action 7 it produces 2001207. It checks the record number but not the action, which
// the callers take from an enum and which must lie between 0 and 99 to keep its two digits.
bool PackRecord(int base, int id, int action, int& newId) {
    newId = 0;
    // Record numbers end at 9999 so that each kind stays within its own million: 9999 with base
    // 2000000 and action 99 gives 2999999, one below the first item id. 0 is refused as well, so
    // an unset record number does not turn into a valid-looking id.
    if (id < 1 || id > 9999) return false;
    newId = base + id * 100 + action;
    return true;
}

// Chooses one of three neighbouring action numbers for HP, MP and SP, starting at first. It relies
// on two orders: the three attributes must have consecutive ids in the order HP, MP, SP, and the
// enum that supplies first must list its heal actions in the same order.
bool HealAction(int attrId, int first, int& action) {
    // Any other attribute is refused before action is written, so the caller's value remains as it
    // was. Both callers start it at 0 and return at once on false, so that value never gets into
    // an id.
    if (attrId < AttrConstan::HP || attrId > AttrConstan::SP) return false;
    // The distance from HP becomes the distance from first. If first were 10, HP would give 10, an
    // attribute one above HP would give 11, and one two above would give 12.
    action = first + (attrId - AttrConstan::HP);
    return true;
}

}  // namespace

// Puts a skill number and an action into the 2000000 block. Skill 12 with an action numbered 7
// gives 2001207, which GetOriginAttr returns as root 12 and action 7. A skill number outside 1 to
// 9999 gives false and newId 0.
bool AttrConstan::ActionBySkill(SkillAction action, int skillId, int& newId) {
    return PackRecord(2000000, skillId, static_cast<int>(action), newId);
}

// Builds the ids that ItemActionIs looks for: passing the result back together with the same
// action returns true and the same item number. GetOriginAttr can split them too, but what it
// returns as root is then an item number and not an attribute, so the caller has to tell the two
// apart by inputId.
bool AttrConstan::ActionByItem(ItemAction action, int itemId, int& newId) {
    return PackRecord(3000000, itemId, static_cast<int>(action), newId);
}

// Builds the ids read by BuffActionIs and IsBuffActionGetStack. They must not be sent to
// GetOriginAttr, which has no branch for the 4000000 block and would report them as unknown.
bool AttrConstan::ActionByBuff(BuffAction action, int buffId, int& newId) {
    return PackRecord(4000000, buffId, static_cast<int>(action), newId);
}

// Builds the id of a skill's heal from attack damage, with the healed attribute selecting the
// action: HP takes AttackDmgHealHP itself, and the attributes after it take the numbers that
// follow. An attribute outside HP to SP gives false and newId 0.
bool AttrConstan::SkillCombin(int skillId, int attrId, int& newId) {
    newId = 0;
    int action = 0;
    if (!HealAction(attrId, static_cast<int>(SkillAction::AttackDmgHealHP), action)) return false;
    // The packing is written out here, without the limit that PackRecord puts on the record
    // number, so the caller has to pass a skillId from 1 to 9999 for the id to stay in the skill
    // block and decode to the same skill.
    newId = 2000000 + skillId * 100 + action;
    return true;
}

// The item version of SkillCombin. It starts from the heal action of ItemAction, which is a
// separate enum, so the action numbers of the two functions need not be equal and an id must be
// interpreted with the enum of its own block. For HP, the result answers true to ItemActionIs with
// ItemAction::AttackDmgHealHP.
bool AttrConstan::ItemCombin(int itemId, int attrId, int& newId) {
    newId = 0;
    int action = 0;
    if (!HealAction(attrId, static_cast<int>(ItemAction::AttackDmgHealHP), action)) return false;
    // As for skills, itemId is used unchecked and has to be between 1 and 9999. Item 12 gives
    // 3001200 plus the action.
    newId = 3000000 + itemId * 100 + action;
    return true;
}

// Builds an id for something that happens on dealt damage: the start index, then the damage type,
// then an action from 1 to 7. Type 905 with action 2 lies 90502 above the start index.
// AttrIsAttackDmgReturn recognises the actions 1 to 3 of these ids when the type is 901 or higher.
bool AttrConstan::ActionByAttackDmg(int dmgId, int action, int& newId) {
    newId = 0;
    // Three-digit types and one-digit actions keep the offset below 100000, the largest being
    // 99907, so an id never reaches 100000 above its start index. Types down to 101 are accepted
    // here, a wider range than the 901 to 999 that the reading functions handle.
    if (dmgId > 100 && dmgId < 1000 && action >= 1 && action <= 7) {
        newId = AttackDmgStartIndex + dmgId * 100 + action;
        return true;
    }
    // Reached only when the type or the action is out of range. Unlike the builders for
    // attributes, skills, items and buffs, this one and ActionByBeDmg write an error to the log,
    // so they should not be used to probe whether a combination exists.
    engine::Log::Error("ActionByAttackDmg DmgId [{0}] Cannot Find Action [{1}]", dmgId, action);
    return false;
}

// The counterpart for received damage, counted from BeDmgStartIndex. Its actions go up to 8
// instead of 7, so an action number valid here is not necessarily valid for ActionByAttackDmg, and
// the two limits have to be maintained separately.
bool AttrConstan::ActionByBeDmg(int dmgId, int action, int& newId) {
    newId = 0;
    if (dmgId > 100 && dmgId < 1000 && action >= 1 && action <= 8) {
        // Only the start index separates these ids from those for dealt damage: type 905 with
        // action 2 has the offset 90502 in both. The two indexes therefore have to be at least
        // 100000 apart, or an id could be read as either kind.
        newId = BeDmgStartIndex + dmgId * 100 + action;
        return true;
    }
    engine::Log::Error("ActionByBeDmg DmgId [{0}] Cannot Find Action [{1}]", dmgId, action);
    return false;
}

namespace {

// A damage return id: base + damage type x 100 + action, where action 1 to 3 restores HP, MP or SP and the
// generic damage type takes the whole damage.
bool AttrIsDmgReturn(const AttackData& attackData, int attrId, int base, int& retrunAttrId, float& percent) {
    // Both outputs are reset before any test, so an id outside the range leaves 0 in each instead
    // of the result of an earlier call. This matters to callers that try several ids with the same
    // variables.
    retrunAttrId = 0;
    percent = 0;
    // The limits correspond to type 901 with action 1 and type 999 with action 99. Everything
    // below is refused, including ids that ActionByAttackDmg or ActionByBeDmg built for types 101
    // to 900.
    if (attrId < base + 90101 || attrId > base + 99999) return false;
    // Dividing by 100 removes the action digits: an offset of 90502 gives type 905, and the switch
    // below sees the 2.
    const int dmgType = (attrId - base) / 100;
    if (dmgType == AttrConstan::Dmg) {
        percent = 1;
    } else {
        // For a particular damage type, the share depends on the attack, so it is asked of
        // attackData. The 0 set at the top is what percent holds going into this call, and the
        // function returns true for actions 1 to 3 even if the share is still 0, so a caller may
        // receive a valid attribute with nothing to restore.
        attackData.GetSkillEffectAttrByPercent(dmgType, percent);
    }
    // The share is worked out before the action is known to be a return, so an action of 4 or more
    // ends in false with percent possibly set already; for the generic type it is 1. Callers
    // should read the outputs only after true. The attributes are listed by name here, so this
    // mapping does not depend on their numeric order as HealAction does.
    switch ((attrId - base) % 100) {
        case 1:
            retrunAttrId = AttrConstan::HP;
            return true;
        case 2:
            retrunAttrId = AttrConstan::MP;
            return true;
        case 3:
            retrunAttrId = AttrConstan::SP;
            return true;
        default:
            return false;
    }
}

}  // namespace

// Asks whether an id means that damage dealt gives something back, and if so which attribute and
// what share. Ids built by ActionByAttackDmg with the actions 4 to 7 are refused, because they
// stand for something other than a return. The function changes neither the attack nor the unit;
// applying the share is left to the caller.
bool AttrConstan::AttrIsAttackDmgReturn(const AttackData& attackData, int attrId, int& retrunAttrId, float& percent) {
    return AttrIsDmgReturn(attackData, attrId, AttackDmgStartIndex, retrunAttrId, percent);
}

// The same question for damage received. Since only the base differs, an id for dealt damage must
// not be passed here: its offset would be taken from the wrong start index. Of the actions
// ActionByBeDmg can build, 4 to 8 give false.
bool AttrConstan::AttrIsBeDmgReturn(const AttackData& attackData, int attrId, int& retrunAttrId, float& percent) {
    return AttrIsDmgReturn(attackData, attrId, BeDmgStartIndex, retrunAttrId, percent);
}

// Exposes the whole table, for callers that want to go through all names. The span copies nothing
// and refers to an array with static storage, so it may be kept for as long as the program runs.
// The elements are const and appear in the order in which the table lists them.
std::span<const AttrConstantName> AttrConstan::IntegerConstants() {
    return kIntegerConstants;
}

// Resolves a constant's name to its number, for text that refers to attributes by name. The
// comparison is exact, including case and underscores, so neither maxhp nor a name with a trailing
// space finds MaxHP. An optional is returned because a constant may itself have any int value,
// which leaves no number free to mean not found.
std::optional<int> AttrConstan::FindInteger(std::string_view name) {
    // A linear search through several hundred rows, run anew on each call. That suits resolving
    // names while content is loaded; code that needs the same constant repeatedly should keep the
    // number instead of the name.
    for (const auto& entry : kIntegerConstants) {
        // The first matching row wins, so if a name were entered twice, the later row would never
        // be reached. Two different names with the same value are no problem, because only the
        // name is compared.
        if (entry.name == name) return entry.value;
    }
    // An unknown or empty name ends here without a log entry, so the caller decides whether that
    // is an error and is the one who has to report it.
    return std::nullopt;
}
