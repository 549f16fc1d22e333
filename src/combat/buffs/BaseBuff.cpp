#include "combat/buffs/BaseBuff.h"

#include "data/AttrConstan.h"

// TODO: the buff base's rules; the bodies below only keep the start-up and copies whole.
void BaseBuff::Over(bool) {
    ended = true;
}
void BaseBuff::Init(int, int newReleaseObjId, int newUnitObjId, int newFromSkillUniqueId,
                    const std::string& newFromItemUuid, int) {
    releaseObjId = newReleaseObjId;
    unitObjId = newUnitObjId;
    fromSkillUniqueId = newFromSkillUniqueId;
    fromItemUuid = newFromItemUuid;
}
bool BaseBuff::AllowTrigger() {
    return false;
}
void BaseBuff::SetTempAttrByStack(int) {}
void BaseBuff::TempDataClear() {
    uniqueId = AttrConstan::GetIncrementId();
    releaseObjId = 0;
    unitObjId = 0;
    triggerCount = 0;
    stackCount = 0;
    durTime = 0;
    lastTriggerTime = 0;
    alwaysUseDataIndexs.fill(0);
    tempBuffUseTemplates.clear();
    tempAttrDict.clear();
    ended = false;
    reacting = false;
}
void BaseBuff::ExtendOrStack(int, int) {}
void BaseBuff::SetStackCount(int setCount, bool) {
    stackCount += setCount;
}
int BaseBuff::GetStackCount() const {
    return stackCount == 0 ? 1 : stackCount;
}
int BaseBuff::GetTriggerTimes() const {
    return 0;
}
float BaseBuff::GetDuration() const {
    return 0;
}
bool BaseBuff::TryOverByRoundEnd(int) {
    return false;
}
bool BaseBuff::TryOverByDispelStack(int& delStack, int) {
    delStack = 0;
    return false;
}
bool BaseBuff::TryOverByEventId(int, const AttackData&) {
    return false;
}
bool BaseBuff::TryOverByTrigger() {
    return false;
}
bool BaseBuff::IsOverByGameTime() {
    return false;
}
void BaseBuff::AddTempData(const AttackData&) {}
void BaseBuff::TriggerAssets() {}
void BaseBuff::TriggerSuccess() {}
void BaseBuff::AddAnalyzeDataData(int, float) {}

bool BaseEventBuff::TriggerByEventId(int eventId, const AttackData& attackData) {
    return OnEvent(eventId, attackData);
}

std::shared_ptr<BaseBuff> SpecialBuff::DeepClone() const {
    return CloneAs(*this);
}
void SpecialBuff::Over(bool showBuffOver) {
    BaseBuff::Over(showBuffOver);
}
void SpecialBuff::Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId,
                       const std::string& fromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(stackCount, releaseObjId, unitObjId, fromSkillUniqueId, fromItemUuid, fromBuffUniqueId);
}
void SpecialBuff::Update(float deltaTime) {
    durTime += deltaTime;
}
bool SpecialBuff::AllowTrigger() {
    return false;
}
bool SpecialBuff::AttackDmgTransTo(int, float, OutputResult& outputResult) {
    outputResult = {};
    return false;
}
bool SpecialBuff::BeDmgTransTo(int, float, OutputResult& outputResult) {
    outputResult = {};
    return false;
}

void Buff::Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId, const std::string& fromItemUuid,
                int fromBuffUniqueId) {
    BaseBuff::Init(stackCount, releaseObjId, unitObjId, fromSkillUniqueId, fromItemUuid, fromBuffUniqueId);
}
void Buff::Update(float deltaTime) {
    durTime += deltaTime;
}
void Buff::SetTempAttrByStack(int) {}
bool Buff::UpdateByRound() {
    return false;
}
void Buff::SetDelay(int) {}
int Buff::GetRemainDate() const {
    return Delay;
}
bool Buff::CodeTriggerBuff(int, float, float& outputValue) {
    outputValue = 0;
    return false;
}
bool Buff::GetAttrValue(int, float& outAttrValue) const {
    outAttrValue = 0;
    return false;
}
bool Buff::OnEvent(int, const AttackData&) {
    return false;
}

void EventBuff::Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId,
                     const std::string& fromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(stackCount, releaseObjId, unitObjId, fromSkillUniqueId, fromItemUuid, fromBuffUniqueId);
}
bool EventBuff::OnEvent(int, const AttackData&) {
    return false;
}

void SwitchBuff::Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId,
                      const std::string& fromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(stackCount, releaseObjId, unitObjId, fromSkillUniqueId, fromItemUuid, fromBuffUniqueId);
}
bool SwitchBuff::OnEvent(int, const AttackData&) {
    return false;
}

std::shared_ptr<BaseBuff> SlideBuff::DeepClone() const {
    return CloneAs(*this);
}
void SlideBuff::Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId,
                     const std::string& fromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(stackCount, releaseObjId, unitObjId, fromSkillUniqueId, fromItemUuid, fromBuffUniqueId);
}
bool SlideBuff::OnEvent(int, const AttackData&) {
    return false;
}

void ContinuedBuff::Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId,
                         const std::string& fromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(stackCount, releaseObjId, unitObjId, fromSkillUniqueId, fromItemUuid, fromBuffUniqueId);
}
void ContinuedBuff::Update(float deltaTime) {
    durTime += deltaTime;
}
bool ContinuedBuff::OnEvent(int, const AttackData&) {
    return false;
}

void CardBuff::Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId,
                    const std::string& fromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(stackCount, releaseObjId, unitObjId, fromSkillUniqueId, fromItemUuid, fromBuffUniqueId);
}
void CardBuff::SetTempAttrByStack(int) {}
void CardBuff::TempDataClear() {
    BaseBuff::TempDataClear();
    attrDict.clear();
}
bool CardBuff::GetAttrValue(const std::shared_ptr<Card>&, int, float& attrValue, bool, const AttackData&) {
    attrValue = 0;
    return false;
}

void ItemEventBuff::Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId,
                         const std::string& fromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(stackCount, releaseObjId, unitObjId, fromSkillUniqueId, fromItemUuid, fromBuffUniqueId);
}
void ItemEventBuff::TempDataClear() {
    BaseBuff::TempDataClear();
    itemAttrDict.clear();
}
bool ItemEventBuff::GetAttrValue(const std::string&, int, float& attrValue) const {
    attrValue = 0;
    return false;
}
bool ItemEventBuff::OnEvent(int, const AttackData&) {
    return false;
}

void StackBuff::Init(int stackCount, int releaseObjId, int unitObjId, int fromSkillUniqueId,
                     const std::string& fromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(stackCount, releaseObjId, unitObjId, fromSkillUniqueId, fromItemUuid, fromBuffUniqueId);
}
void StackBuff::SetTempAttrByStack(int) {}
bool StackBuff::OnEvent(int, const AttackData&) {
    return false;
}
