/*
 * Computes a unit's attributes and answers them by numeric id. UnitAttr::Init copies the starting
 * values into the current ones, adds the level gains of the upgrade rules, then applies either the
 * card record or the conversion of base attributes, and last takes the maxima from the result.
 * UpgradeRule and Conversion supply the per-level gains and the factors. The game type held by
 * DataManager decides the branch: in a card game, level gains and conversion are both left out.
 */
#include "data/UnitAttr.h"

#include "data/AttrConstan.h"
#include "data/DataManager.h"

namespace {

// Without a DataManager the game counts as not being a card game, so level gains and conversion
// apply.
bool CardGame() {
    const auto* store = DataManager::Instance();
    return store && store->gameType == GameType::T_Card;
}

}  // namespace

// Answers the gain for a single level; UnitAttr::Init multiplies it by the number of levels. An id
// that is no level gain leaves 0 and returns false, which differs from a known gain that happens
// to be 0.
bool UpgradeRule::GetValue(int attrName, int& attrValue) const {
    using A = AttrConstan;
    attrValue = 0;
    switch (attrName) {
        case A::LevelAddHp:
            attrValue = LvAddHp;
            return true;
        case A::LevelAddMp:
            attrValue = LvAddMp;
            return true;
        case A::LevelAddSp:
            attrValue = LvAddSp;
            return true;
        case A::LevelAddAttack:
            attrValue = LvAddAtk;
            return true;
        case A::LevelAddMagicAttck:
            attrValue = LvAddMagicAtk;
            return true;
        case A::LevelAddDefensePhy:
            attrValue = LvAddDef;
            return true;
        case A::LevelAddDefenseMagic:
            attrValue = LvAddMagicDef;
            return true;
        case A::LevelAddConstitution:
            attrValue = LvAddCon;
            return true;
        case A::LevelAddStrength:
            attrValue = LvAddStr;
            return true;
        case A::LevelAddAgility:
            attrValue = LvAddAgi;
            return true;
        case A::LevelAddIntelligence:
            attrValue = LvAddIni;
            return true;
        case A::LevelAddWillpower:
            attrValue = LvAddWp;
            return true;
        case A::LevelAddLucky:
            attrValue = LvAddLy;
            return true;
        default:
            return false;
    }
}

bool Conversion::GetValue(int attrName, int& attrValue) const {
    using A = AttrConstan;
    attrValue = 0;
    switch (attrName) {
        case A::ConToHp:
            // The case label is the id from AttrConstan, while the plain name on the right is this
            // object's own factor. The two share a name but not a value.
            attrValue = ConToHp;
            return true;
        case A::StrToAttack:
            attrValue = StrToAtk;
            return true;
        case A::IntToMagicAtk:
            attrValue = IntToMagicAtk;
            return true;
        case A::WillToSp:
            attrValue = WillToSp;
            return true;
        case A::LkToCc:
            attrValue = LyToCc;
            return true;
        default:
            return false;
    }
}

// Translates an amount of one base attribute into the amounts of the attributes that depend on it.
// The two lists run in parallel: newValues[i] belongs to newAttrs[i]. Earlier contents are dropped
// even when the answer is false, as it is for Agility, which feeds nothing here.
bool Conversion::AddRelatedAttrs(int attrName, float attrValue, std::vector<int>& newAttrs,
                                 std::vector<float>& newValues) const {
    using A = AttrConstan;
    newAttrs.clear();
    newValues.clear();
    const auto feed = [&](std::initializer_list<int> ids, int factor) {
        // A factor of 0 still yields entries, with value 0, and a negative attrValue yields
        // negative amounts, so a loss can be passed through as well as a gain.
        for (const int id : ids) {
            newAttrs.push_back(id);
            newValues.push_back(static_cast<float>(factor) * attrValue);
        }
        return true;
    };
    switch (attrName) {
        case A::Constitution:
            // Current and maximum value get the same amount: with ConToHp 10, 5 points of
            // Constitution give 50 for HP and 50 for MaxHP.
            return feed({A::HP, A::MaxHP}, ConToHp);
        case A::Strength:
            return feed({A::Attack}, StrToAtk);
        case A::Intelligence:
            return feed({A::MagicAttack}, IntToMagicAtk);
        case A::Willpower:
            return feed({A::SP, A::MaxSP}, WillToSp);
        case A::Lucky:
            return feed({A::Critical}, LyToCc);
        default:
            return false;
    }
}

// Looks up one attribute by id. The Init ids answer the starting values, and the plain ids the
// current ones that Init derives from them. An unknown id sets 0 and returns false, so the result
// must be checked where 0 is also a real value.
bool UnitAttr::GetValue(int attrName, float& attrValue) const {
    using A = AttrConstan;
    // Generic, so that whole-number and float fields share one path. A float holds whole numbers
    // exactly only up to 16777216; larger values may come back rounded.
    const auto answer = [&](auto field) {
        attrValue = static_cast<float>(field);
        return true;
    };
    switch (attrName) {
        case A::HP:
            return answer(HP);
        case A::MP:
            return answer(MP);
        case A::SP:
            return answer(SP);
        case A::MoveSpeed:
            return answer(MS);
        case A::AttackSpeed:
            return answer(AS);
        case A::Constitution:
            return answer(Con);
        case A::Strength:
            return answer(Str);
        case A::Agility:
            return answer(Agi);
        case A::Intelligence:
            return answer(Ini);
        case A::Willpower:
            return answer(WP);
        case A::Lucky:
            return answer(LY);
        case A::InitHp:
            return answer(InitHP);
        case A::InitMp:
            return answer(InitMP);
        case A::InitSp:
            return answer(InitSP);
        case A::InitAttack:
            return answer(InitAtk);
        case A::InitMagicAttck:
            return answer(InitMagicAtk);
        case A::InitDefPhy:
            return answer(InitDefPhy);
        case A::InitDefMagic:
            return answer(InitDefMagic);
        case A::InitMoveSpeed:
            return answer(InitMS);
        case A::InitAttackSpeed:
            return answer(InitAS);
        case A::InitConstitution:
            return answer(InitCon);
        case A::InitStrength:
            return answer(InitStr);
        case A::InitAgility:
            return answer(InitAgi);
        case A::InitIntelligence:
            return answer(InitIni);
        case A::InitWillpower:
            return answer(InitWP);
        case A::InitLucky:
            return answer(InitLY);
        case A::DmgPhysical:
            return answer(DmgPhysical);
        case A::DmgPierce:
            return answer(DmgPierce);
        case A::DmgRanged:
            return answer(DmgRanged);
        case A::DmgFire:
            return answer(DmgFire);
        case A::DmgLightning:
            return answer(DmgLightning);
        case A::DmgCold:
            return answer(DmgCold);
        case A::DmgWind:
            return answer(DmgWind);
        case A::DmgPoison:
            return answer(DmgPoison);
        // The curse damage and defence answer the Thunder ids.
        case A::DmgThunder:
            return answer(DmgCurse);
        case A::DmgHoly:
            return answer(DmgHoly);
        case A::DmgArcane:
            return answer(DmgArcane);
        case A::DmgChaos:
            return answer(DmgChaos);
        case A::Attack:
            return answer(Attack);
        case A::MagicAttack:
            return answer(MagicAttack);
        case A::DefensePhy:
            return answer(DefensePhy);
        case A::DefenseMagic:
            return answer(DefenseMagic);
        case A::DodgeChance:
            return answer(DodgeChance);
        case A::BlockChance:
            return answer(BlockChance);
        case A::BlockAmount:
            return answer(BlockAmount);
        case A::Critical:
            // The field that the conversion raises from LY; AddRelatedAttrs reports the same
            // dependency under this id.
            return answer(CC);
        case A::MultipleByCriticalHit:
            return answer(CCM);
        case A::DefensePiercing:
            return answer(DefPierc);
        case A::DefenseRangedAttack:
            return answer(DefRA);
        case A::DefenseFire:
            return answer(DefFire);
        case A::DefenseLightning:
            return answer(DefLightn);
        case A::DefenseCold:
            return answer(DefCold);
        case A::DefenseWind:
            return answer(DefWind);
        case A::DefensePoison:
            return answer(DefPoison);
        case A::DefenseThunder:
            return answer(DefCurse);
        case A::DefenseHoly:
            return answer(DefHoly);
        case A::DefenseArcane:
            return answer(DefArcane);
        case A::DefenseChaos:
            return answer(DefChaos);
        case A::MaxHP:
            // The maxima are set at the end of Init, so they read as 0 after TempDataClear until
            // Init runs again.
            return answer(MaxHp);
        case A::MaxMP:
            return answer(MaxMp);
        case A::MaxSP:
            return answer(MaxSp);
        case A::MaxAirActionPoint:
            return answer(MaxAirAP);
        case A::AirMoveSpeed:
            return answer(AirMS);
        case A::AirActionPoint:
            return answer(AirAP);
        case A::Occupation:
            // This and the card counts below are overwritten from the card record during Init in a
            // card game; in other games Init leaves them as they were.
            return answer(Occupation);
        case A::InitActionPoint:
            return answer(InitActionPoint);
        case A::InitHandCardCount:
            return answer(InitHandCardCount);
        case A::InitDrawCardCount:
            return answer(InitDrawCardCount);
        case A::InitPlayCardCount:
            return answer(InitPlayCardCount);
        case A::InitSaveCardCount:
            return answer(InitSaveCardCount);
        case A::InitSummonCount:
            return answer(InitSummonCount);
        case A::InitTrapCount:
            return answer(InitTrapCount);
        case A::ActionPoint:
            return answer(ActionPoint);
        case A::EnemyType:
            return answer(EType);
        case A::Range:
            return answer(Range);
        case A::Threat:
            return answer(Threat);
        default:
            attrValue = 0;
            return false;
    }
}

// The starting columns must be filled before this call, since the current values are copied from
// them. The type is written ::Conversion because inside this class the plain name means the member
// function.
void UnitAttr::Init(int objId, int cardUnitAttrId, int unitLevel, const ::Conversion* conversion,
                    const std::vector<std::shared_ptr<UpgradeRule>>& rules, int enemyInitHp) {
    unitObjId = objId;
    // A non-zero enemyInitHp replaces the unit's own starting HP, and 0 means that none is given.
    // Level gains and conversion are added on top of either.
    HP = enemyInitHp != 0 ? enemyInitHp : InitHP;
    MP = InitMP;
    SP = InitSP;
    MS = static_cast<float>(InitMS);
    AS = static_cast<float>(InitAS);
    Con = InitCon;
    Str = InitStr;
    Agi = InitAgi;
    Ini = InitIni;
    WP = InitWP;
    LY = InitLY;
    Attack = InitAtk;
    MagicAttack = InitMagicAtk;
    DefensePhy = InitDefPhy;
    DefenseMagic = InitDefMagic;
    AirAP = MaxAirAP;
    for (const auto& rule : rules) {
        // A rule that begins at the unit's level or above has no level-up to reward yet.
        if (!rule || rule->ReMinLv >= unitLevel) continue;
        // A rule rewards the step out of each level it covers. With rules for 1 to 10 and 11 to
        // 20, a unit of level 15 gets 10 - 1 + 1 = 10 steps from the first and 15 - 11 = 4 from
        // the second, 14 in all, one less than its level. At level 10 the first rule gives 9 and
        // the second is skipped. Gaps or overlaps between rules would break this sum.
        const int levels = rule->ReMaxLv >= unitLevel ? unitLevel - rule->ReMinLv : rule->ReMaxLv - rule->ReMinLv + 1;
        // Calls the two-argument overload, which does nothing in a card game.
        Init(levels, *rule);
    }
    if (CardGame()) {
        const auto* store = DataManager::Instance();
        // When no record is found for cardUnitAttrId, the card fields keep the values they had.
        if (const auto card = store ? store->GetCardUnitAttrs(cardUnitAttrId) : nullptr) {
            Occupation = card->Occupation;
            InitActionPoint = card->InitActionPoint;
            InitHandCardCount = card->InitHandCardCount;
            InitDrawCardCount = card->InitDrawCardCount;
            InitPlayCardCount = card->InitPlayCardCount;
            InitSaveCardCount = card->InitSaveCardCount;
            InitSummonCount = card->InitSummonCount;
            InitTrapCount = card->InitTrapCount;
            InitCardIds = card->InitCardIds;
        }
    } else if (conversion) {
        // Must follow the upgrade rules, so that base attributes gained by levelling are converted
        // too.
        Conversion(*conversion);
    }
    // Taken last, so the maxima include the level gains and the conversion and the unit starts
    // full.
    MaxHp = HP;
    MaxMp = MP;
    MaxSp = SP;
}

// Adds the gains of one rule for the given number of levels. It adds to the current values, so the
// caller has to reset them first, and several rules can add up.
void UnitAttr::Init(int upgradeLevel, const UpgradeRule& rule) {
    using A = AttrConstan;
    if (CardGame()) return;
    // Pairs each gain id with the field it raises. The pointers lead into this very object, so the
    // table is built anew on each call and cannot be shared between units.
    const std::pair<int, int*> gains[] = {
        {A::LevelAddHp, &HP},
        {A::LevelAddMp, &MP},
        {A::LevelAddSp, &SP},
        {A::LevelAddAttack, &Attack},
        {A::LevelAddMagicAttck, &MagicAttack},
        {A::LevelAddDefensePhy, &DefensePhy},
        {A::LevelAddDefenseMagic, &DefenseMagic},
        {A::LevelAddConstitution, &Con},
        {A::LevelAddStrength, &Str},
        {A::LevelAddAgility, &Agi},
        {A::LevelAddIntelligence, &Ini},
        {A::LevelAddWillpower, &WP},
        {A::LevelAddLucky, &LY},
    };
    for (const auto& [id, field] : gains) {
        int gain = 0;
        // A gain of 5 over 4 levels adds 20.
        if (rule.GetValue(id, gain)) *field += gain * upgradeLevel;
    }
}

// Adds to the derived attributes what the current base attributes are worth: with HP 100, Con 8
// and ConToHp 10, HP becomes 180. A second call would add the same amounts again, so Init calls it
// once, after resetting HP, Attack, MagicAttack and SP.
void UnitAttr::Conversion(const ::Conversion& conversion) {
    HP += conversion.ConToHp * Con;
    Attack += conversion.StrToAtk * Str;
    MagicAttack += conversion.IntToMagicAtk * Ini;
    SP += conversion.WillToSp * WP;
    CC += static_cast<float>(conversion.LyToCc * LY);
}

// Zeroes current values and maxima but leaves the Init columns, from which Init can build them
// again.
void UnitAttr::TempDataClear() {
    HP = MP = SP = 0;
    MS = AS = 0;
    Con = Str = Agi = Ini = WP = LY = 0;
    Attack = MagicAttack = DefensePhy = DefenseMagic = 0;
    MaxHp = MaxMp = MaxSp = 0;
}

// The clone is a fresh start from the same configuration, not a snapshot of the fight: its HP and
// maxima are 0 until Init is called on it. Clearing happens on the copy, so this object is
// unchanged.
std::shared_ptr<UnitAttr> UnitAttr::DeepClone() const {
    auto copy = std::make_shared<UnitAttr>(*this);
    copy->TempDataClear();
    return copy;
}
