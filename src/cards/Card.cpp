// The card's life: binding to a unit, level and features, use, its event reaction and its attribute layers.
#include "cards/Card.h"

#include <algorithm>

#include "actors/PublicDataManager.h"
#include "cards/CardEvent.h"
#include "cards/CardViewCalls.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/SkillRange.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/core/log.h"

namespace {

// The level whose skill record changes the card's features.
constexpr int kSpecialLevel = 2;
// CsPropId values of that record.
constexpr int kGainsInnate = 5;
constexpr int kLosesExhaust = -1;

// The constructor decrements before it reads, so the first card object gets -1, the next -2 and so
// on. Zero is never handed out.
int nextInstanceKey = 0;

// Null when there is no data manager or no record for that level, so callers test the result
// before they read from it.
std::shared_ptr<BaseSkill> SkillRecord(int skillId, int level) {
    auto* data = DataManager::Instance();
    return data ? data->GetBaseSkillBySkillId(skillId, level, true) : nullptr;
}

}  // namespace

CardInstanceKey::CardInstanceKey() : value_(--nextInstanceKey) {}

// Rebinding drops whatever the battle layer had gathered and starts it again from the game layer.
// The round layer is not emptied here; CleanTempAttr does that.
void Card::Init(int newUnitObjId, const std::string& newItemUuid) {
    unitObjId = newUnitObjId;
    itemUuid = newItemUuid;
    cardAttrForBattleDict.clear();
    for (const auto& [id, value] : cardAttrForGameDict)
        cardAttrForBattleDict.insert_or_assign(id, value);
    InitSkill(SkLevel);
    // Must follow InitSkill, because it reads CsPropId from the record that InitSkill settles.
    // Calling Init again adds no second Innate, since AddCardFeature refuses a feature already
    // held.
    SpecialHandle();
}

void Card::SpecialHandle() {
    if (SkLevel != kSpecialLevel || !skill) return;
    if (skill->CsPropId == kGainsInnate) {
        AddCardFeature(CardFeature::Innate);
    } else if (skill->CsPropId == kLosesExhaust && IsHaveCardFeature(CardFeature::Exhaust)) {
        // Overwrites each Exhaust entry with None in place, so the list keeps its length.
        // DelCardFeature, by contrast, changes just the first match.
        std::replace(Features.begin(), Features.end(), static_cast<int>(CardFeature::Exhaust),
                     static_cast<int>(CardFeature::None));
    }
}

bool Card::IsHaveCardFeature(CardFeature feature) const {
    return std::find(Features.begin(), Features.end(), static_cast<int>(feature)) != Features.end();
}

// None entries left behind by a removal are not reused; a new feature goes to the end of the list.
void Card::AddCardFeature(CardFeature feature) {
    if (feature == CardFeature::None || IsHaveCardFeature(feature)) return;
    std::vector<int> features = Features;
    features.push_back(static_cast<int>(feature));
    Features = std::move(features);
}

void Card::DelCardFeature(CardFeature cardFeature) {
    const auto found = std::find(Features.begin(), Features.end(), static_cast<int>(cardFeature));
    if (found != Features.end()) *found = static_cast<int>(CardFeature::None);
}

// Below level 2 a record that is already loaded is kept. From level 2 up, or with no record, the
// level-1 record is fetched. Features that SpecialHandle changed earlier are not put back.
void Card::DefalutSkill() {
    if (skill && SkLevel < kSpecialLevel) return;
    skill = SkillRecord(SkillId, 1);
}

// The next record is fetched before anything changes, so a failed lookup leaves level and record
// as they were. With SkLevel 1 and MaxLevel 2, the first call loads record 2 and raises the level;
// a second call stops at 2 >= 2 and returns false.
bool Card::Upgrade() {
    if (!skill || SkLevel >= skill->MaxLevel) return false;
    auto next = SkillRecord(SkillId, SkLevel + 1);
    if (!next) return false;
    skill = std::move(next);
    ++SkLevel;
    // Needs both the new record and the raised level, as it tests SkLevel == 2 and then reads the
    // record's CsPropId.
    SpecialHandle();
    card_view::RefreshShownCards();
    engine::Log::Info("Card Upgrade By Id {0}", Id);
    return true;
}

bool Card::Use(const std::shared_ptr<BaseUnit>& unit, const std::string& useItemUuid) {
    if (!unit) return false;
    return PublicDataManager::MonoUseItem(*this, unit->objInstanceId, useItemUuid);
}

void Card::TriggerEvent(int eventId, const AttackData& attackData) {
    // An event id of zero or less means the card has no reaction, which is not an error.
    if (CardEventId <= 0) return;
    const auto* data = DataManager::Instance();
    const auto cardEvent = data ? data->GetCardEventById(CardEventId) : nullptr;
    if (!cardEvent) {
        engine::Log::Error("Card[{0}]'s Event [{1}] can not found", Id, eventId);
        return;
    }
    // The lock gives a null pointer unless a shared_ptr owns this card, so cards that react to
    // events must be held by one.
    auto self = std::static_pointer_cast<Card>(weak_from_this().lock());
    // The game layer is not passed, as Init has already copied its values into the battle layer.
    cardEvent->CheckEvent(self, eventId, attackData, cardAttrForBattleDict, cardAttrForRoundDict);
}

// Fires no event and leaves the battle layer alone, so a change meant for the current battle too
// needs AddAttrValueForBattle as well.
void Card::AddAttrValueForGame(int attrId, float value) {
    CommonUtil::AddValue(cardAttrForGameDict, attrId, value, true);
}

void Card::AddAttrValueForBattle(int attrId, float value) {
    if (attrId == AttrConstan::ActionPoint && value < 0) {
        const auto record = CreateAttackData();
        // The unit's buffs react first, then the card itself, both while the layer still holds its
        // old value. A value of -1 on ActionPoint gets here; +1, or another attribute, goes
        // straight to the addition.
        UnitGeneralCalculation::TriggrEventBuff(unitObjId, AttrConstan::Event_Card_Cs_Reduce, record);
        TriggerEvent(AttrConstan::Event_Card_Cs_Reduce, record);
    }
    CommonUtil::AddValue(cardAttrForBattleDict, attrId, value, true);
}

void Card::AddAttrValueForRound(int attrId, float value) {
    if (attrId == AttrConstan::ActionPoint && value < 0) {
        const auto record = CreateAttackData();
        UnitGeneralCalculation::TriggrEventBuff(unitObjId, AttrConstan::Event_Card_Cs_Reduce, record);
        TriggerEvent(AttrConstan::Event_Card_Cs_Reduce, record);
    }
    CommonUtil::AddValue(cardAttrForRoundDict, attrId, value, true);
}

void Card::CleanTempAttr() {
    cardAttrForRoundDict.clear();
}

// Until a record is loaded again, SpecialHandle and Upgrade do nothing.
void Card::TempDataClear() {
    skill.reset();
    cardAttrForGameDict = {};
    cardAttrForBattleDict = {};
    cardAttrForRoundDict = {};
}

std::shared_ptr<BaseItem> Card::DeepClone() {
    // The copy draws a new instance key but keeps the unit id and item uuid until Init binds it
    // anew. Its feature list already holds any level-2 change, so SpecialHandle is not run here.
    auto copy = std::make_shared<Card>(*this);
    copy->TempDataClear();
    copy->skill = SkillRecord(SkillId, SkLevel);
    return copy;
}

AttackData Card::CreateAttackData() const {
    AttackData record;
    record.attackerId = unitObjId;
    record.itemUuid = itemUuid;
    record.itemId = Id;
    return record;
}

// A card without a skill record asks for range id 0. The caller chooses whether a missing range is
// logged.
std::shared_ptr<SkillRange> Card::FindRange(bool logMissing) const {
    const int rangeId = skill ? skill->RangId : 0;
    const auto* data = DataManager::Instance();
    auto range = data ? data->GetSkillRange(rangeId) : nullptr;
    if (!range && logMissing) engine::Log::Error("Cannot Find SkillRange By Id [{0}]", rangeId);
    return range;
}

bool Card::NeedTarget() const {
    const auto range = FindRange(true);
    return range && range->LaunchType == ::LaunchType::Select;
}

bool Card::TargetIsTile() const {
    const auto range = FindRange(false);
    return range && range->TargetIsTile();
}

bool Card::IsDisShowSkillRange() const {
    const auto range = FindRange(false);
    return range && range->TargetIsTile() && range->RadiusByTarget > 0;
}

bool Card::TargetLayerIsEnemy() const {
    const auto range = FindRange(false);
    return range && range->TargetIsEnemy();
}

bool Card::TargetLayerIsPlayer() const {
    const auto range = FindRange(false);
    return range && range->TargetIsPlayer();
}
