#include "combat/BaseSkill.h"

#include "data/AttrConstan.h"

// TODO: the skill rules; the bodies below only keep copies whole.
void BaseSkill::CreateActionInfo(int newUnitObjId, glm::vec3 position, glm::vec3, bool, float) {
    unitObjId = newUnitObjId;
    startPoint = position;
    weaponToOrigin = false;
}
void BaseSkill::ActionDone() {}
void BaseSkill::AddAnalyzeDataData(int, float) {}
SkillDataList BaseSkill::Use(const UnitPtr&, const UnitPtr&, const AttackData&) {
    return std::vector<SkillData>{};
}
void BaseSkill::TempDataClear() {
    uniqueId = AttrConstan::GetIncrementId();
}
void BaseSkill::TriggrtEvent(const AttackData&, int) {}
void BaseSkill::TransmitBuff(const UnitPtr&, const UnitPtr&, int, const AttackData&) {}
void BaseSkill::TransmitBuff(const UnitPtr&, const UnitPtr&, const AttackData&, int) {}
void BaseSkill::ExecuteSpecialEffect(const UnitPtr&, const UnitPtr&, int, float, const AttackData&) {}

SkillDataList DamgeSkill::Use(const UnitPtr&, const UnitPtr&, const AttackData&) {
    return std::vector<SkillData>{};
}
void DamgeSkill::ExecuteSpecialEffect(const UnitPtr&, const UnitPtr&, const AttackData&) {}
int DamgeSkill::GetHitType(int hitIndex) const {
    if (HitTypes.empty()) return 1;
    return hitIndex >= 0 && hitIndex < static_cast<int>(HitTypes.size()) ? HitTypes[hitIndex] : HitTypes[0];
}

SkillDataList RecoverySkill::Use(const UnitPtr&, const UnitPtr&, const AttackData&) {
    return std::vector<SkillData>{};
}
void RecoverySkill::ExecuteSpecialEffect(const UnitPtr&, const UnitPtr&, const AttackData&) {}

SkillDataList PetSkill::Use(const UnitPtr&, const UnitPtr&, const AttackData&) {
    return std::vector<SkillData>{};
}

void PassiveSkill::TempDataClear() {
    BaseSkill::TempDataClear();
    mySkill.reset();
    triggerCount = 0;
    lastTriggrtTime = 0;
    attrDict = {};
}
void PassiveSkill::Init(const UnitPtr&, const UnitPtr&) {}
void PassiveSkill::TriggerMySkill(int, const std::string&, int, const AttackData&) {}

void SummonSkill::TempDataClear() {
    BaseSkill::TempDataClear();
    summonObjIds = {};
}
SkillDataList SummonSkill::Use(const UnitPtr&, const UnitPtr&, const AttackData&) {
    return std::vector<SkillData>{};
}
bool SummonSkill::AllowSummon() const {
    return true;
}
