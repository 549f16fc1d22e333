#include "cards/Card.h"

#include "combat/AttackData.h"
#include "combat/InventoryData.h"

namespace {

int nextInstanceKey = 0;

}  // namespace

CardInstanceKey::CardInstanceKey() : value_(--nextInstanceKey) {}

// TODO: the card model's bodies follow the header.
void Card::Init(int newUnitObjId, const std::string& newItemUuid) {
    unitObjId = newUnitObjId;
    itemUuid = newItemUuid;
}
void Card::SpecialHandle() {}
bool Card::IsHaveCardFeature(CardFeature) const {
    return false;
}
void Card::AddCardFeature(CardFeature) {}
void Card::DelCardFeature(CardFeature) {}
UseResult Card::CanUseCard(const std::shared_ptr<BaseUnit>&) {
    return UseResult::Fail_Unknow;
}
bool Card::GetAttrValue(int, float& attrValue, AttackData&, bool) {
    attrValue = 0;
    return false;
}
bool Card::GetOriginAttrValue(int, float& attrValue, bool) {
    attrValue = 0;
    return false;
}
void Card::DefalutSkill() {}
bool Card::Upgrade() {
    return false;
}
bool Card::Use(const std::shared_ptr<BaseUnit>&, const std::string&) {
    return false;
}
void Card::TriggerEvent(int, const AttackData&) {}
void Card::AddAttrValueForGame(int, float) {}
void Card::AddAttrValueForBattle(int, float) {}
void Card::AddAttrValueForRound(int, float) {}
void Card::CleanTempAttr() {}
void Card::TempDataClear() {}
std::shared_ptr<BaseItem> Card::DeepClone() {
    auto copy = std::make_shared<Card>(*this);
    copy->skill.reset();
    return copy;
}
bool Card::NeedTarget() const {
    return false;
}
bool Card::TargetIsTile() const {
    return false;
}
bool Card::IsDisShowSkillRange() const {
    return false;
}
bool Card::TargetLayerIsEnemy() const {
    return false;
}
bool Card::TargetLayerIsPlayer() const {
    return false;
}
AttackData Card::CreateAttackData() const {
    return {};
}
std::shared_ptr<SkillRange> Card::FindRange(bool) const {
    return nullptr;
}
