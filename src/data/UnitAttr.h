#pragma once
// The numbers that make a unit: its attribute block (the start values of a table row and, in a unit's own
// copy, its current values), a hero class's card-game start values, the conversion factors from primary to
// derived attributes, and the attribute gains per level of an upgrade rule.
#include <memory>
#include <vector>

#include "data/DataRoleRows.h"

class UpgradeRule : public DataUpgradeRule {
public:
    bool GetValue(int attrName, int& attrValue) const;
};

class Conversion : public DataConversion {
public:
    bool GetValue(int attrName, int& attrValue) const;
    // Expands a change of a primary attribute into the attributes it feeds.
    bool AddRelatedAttrs(int attrName, float attrValue, std::vector<int>& newAttrs,
                         std::vector<float>& newValues) const;
};

class CardUnitAttr : public DataCardUnitAttr {};

class UnitAttr : public DataUnitAttr {
public:
    int HP = 0;
    int MP = 0;
    int SP = 0;
    float MS = 0;
    float AS = 0;
    int Con = 0;
    int Str = 0;
    int Agi = 0;
    int Ini = 0;
    int WP = 0;
    int LY = 0;
    int DmgPhysical = 0;
    int DmgPierce = 0;
    int DmgRanged = 0;
    int DmgFire = 0;
    int DmgLightning = 0;
    int DmgCold = 0;
    int DmgWind = 0;
    int DmgPoison = 0;
    int DmgCurse = 0;
    int DmgHoly = 0;
    int DmgArcane = 0;
    int DmgChaos = 0;
    int Attack = 0;
    int MagicAttack = 0;
    int DefensePhy = 0;
    int DefenseMagic = 0;
    float DodgeChance = 0;
    float BlockChance = 0;
    int BlockAmount = 0;
    float CC = 0;
    float CCM = 0;
    int DefPierc = 0;
    int DefRA = 0;
    int DefFire = 0;
    int DefLightn = 0;
    int DefCold = 0;
    int DefWind = 0;
    int DefPoison = 0;
    int DefCurse = 0;
    int DefHoly = 0;
    int DefArcane = 0;
    int DefChaos = 0;
    int MaxHp = 0;
    int MaxMp = 0;
    int MaxSp = 0;
    int MaxAirAP = 0;
    int AirMS = 0;
    int AirAP = 0;
    int Occupation = 0;
    int InitActionPoint = 0;
    int InitHandCardCount = 0;
    int InitDrawCardCount = 0;
    int InitPlayCardCount = 0;
    int InitSaveCardCount = 0;
    int InitSummonCount = 0;
    int InitTrapCount = 0;
    int ActionPoint = 0;
    std::vector<int> InitCardIds;
    int EType = 0;
    int Range = 0;
    int Threat = 0;
    int unitObjId = 0;

    // The field under an attribute id, as a float; false for an id the block does not hold.
    bool GetValue(int attrName, float& attrValue) const;

    // Turns a copy of the row into a unit's block: start values, level gains, then the card-game start
    // values (card game) or the conversion factors (other game types).
    void Init(int unitObjId, int cardUnitAttrId, int unitLevel, const ::Conversion* conversion,
              const std::vector<std::shared_ptr<UpgradeRule>>& rules, int enemyInitHp);
    // Adds `upgradeLevel` levels of a rule's gains; nothing in the card game.
    void Init(int upgradeLevel, const UpgradeRule& rule);
    // Adds the derived attributes of the primary ones.
    void Conversion(const ::Conversion& conversion);
    void TempDataClear();
    std::shared_ptr<UnitAttr> DeepClone() const;
};
