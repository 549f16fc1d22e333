// The texts of a shown card with their live values, and the colour of its glow.
#include <boost/describe/enum_to_string.hpp>

#include "cards/Card.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "cards/view/CardObject.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"

namespace {

// A key card: the enemy AI plays it first, and it glows apart.
constexpr int KeyCardPowerLevel = 100;

// The handle is resolved on each call, and a label that is unset or already gone is skipped
// without a message.
void SetText(const engine::Handle<engine::ui::Text>& box, const std::string& text) {
    if (engine::ui::Text* label = box.get()) label->SetText(text);
}

// Better than the card's own value in yellow, worse in red, equal in white.
std::string Compared(float value, float base, bool higherIsBetter) {
    if (value == base) return SkillDescOverwriteUnit::GetWhiteText(value);
    // One test serves both directions. A cost of 1 against a base of 2 with higherIsBetter false
    // gives false == false, so yellow; a range of 1 against 2 with higherIsBetter true gives false
    // == true, so red.
    return (value > base) == higherIsBetter ? SkillDescOverwriteUnit::GetYellowText(value)
                                            : SkillDescOverwriteUnit::GetRedText(value);
}

}  // namespace

// Looks the logic card up anew on each call and rewrites the texts before the glow. Without a
// logic card the earlier texts and colour stay, and the log names the card by its name label.
void CardObject::UpdateCardInfo() {
    const std::shared_ptr<Card> card = GetRuntimeCard();
    if (!card) {
        const engine::ui::Text* name = nameText.get();
        engine::Log::Error("Cannot Find Card By UnitObjId [{0}] And By NameText [{1}]", unitObjId,
                           name ? name->text() : std::string());
        return;
    }
    WriteTexts(*card);
    ColourGlow();
}

void CardObject::WriteTexts(Card& card) {
    const DataManager* data = DataManager::Instance();
    std::string desc;
    // A missing table entry does not stop the rest: the name label keeps its old text, and desc
    // stays empty when it reaches the description builders below.
    if (const SkillInfo* info = data ? data->GetSkillInfo(card.SkillId, card.SkLevel) : nullptr) {
        SetText(nameText, SkillDescOverwriteUnit::GetSkillName(info->Name, card.SkLevel));
        desc = info->Desc;
    } else {
        engine::Log::Error("Can not find SkillInfo By Id [{0}]", card.SkillId);
    }
    const EnumInfo* typeInfo = nullptr;
    if (data && data->GetEnumInfo(boost::describe::enum_to_string(card.CT, ""), typeInfo) && typeInfo)
        SetText(typeText, typeInfo->Name);

    // The live values below share this context, so cost, range, damage and block are worked out
    // for the same attacker, card and single target.
    AttackData context;
    context.attackerId = unitObjId;
    context.targetCount = 1;
    context.itemUuid = card.itemUuid;

    float cost = 0.0f;
    card.GetAttrValue(AttrConstan::Card_CsValue, cost, context, false);
    // The test needs the cost as delivered, so it comes before the clamp to zero. An ordinary cost
    // lowered to -1 is shown as 0, and in yellow if the skill's own cost is 1.
    if (AttrConstan::IsCostAll(static_cast<int>(cost))) {
        SetText(costText, "X");
    } else {
        const float baseCost = card.skill ? static_cast<float>(card.skill->GetActionPoint4Cs()) : 0.0f;
        SetText(costText, Compared(std::max(cost, 0.0f), baseCost, false));
    }

    float range = 0.0f;
    card.GetAttrValue(AttrConstan::Card_Range, range, context, false);
    // The clamped value is kept, because a move skill's description reuses it further down.
    range = std::max(range, 0.0f);
    const float baseRange = card.skill ? static_cast<float>(card.skill->GetSkillRangeRadius()) : 0.0f;
    SetText(rangeText, Compared(range, baseRange, true));

    // A card without a skill gives a null pointer here; each dynamic_cast then yields null, and
    // the last branch handles it.
    BaseSkill* skill = card.skill.get();
    if (dynamic_cast<DamgeSkill*>(skill)) {
        float damage = 0.0f, baseDamage = 0.0f, block = 0.0f, baseBlock = 0.0f;
        card.GetAttrValue(AttrConstan::Card_Dmg, damage, context, false);
        card.GetOriginAttrValue(AttrConstan::Card_Dmg, baseDamage, false);
        card.GetAttrValue(AttrConstan::Card_Block, block, context, false);
        card.GetOriginAttrValue(AttrConstan::Card_Block, baseBlock, false);
        desc = SkillDescOverwriteUnit::GetSkillDesc4Damage(card, desc, damage, baseDamage, block, baseBlock);
    } else if (dynamic_cast<RecoverySkill*>(skill)) {
        float block = 0.0f, baseBlock = 0.0f;
        card.GetAttrValue(AttrConstan::Card_Block, block, context, false);
        card.GetOriginAttrValue(AttrConstan::Card_Block, baseBlock, false);
        desc = SkillDescOverwriteUnit::GetSkillDesc4Block(card, desc, block, baseBlock);
    } else if (dynamic_cast<MoveSkill*>(skill)) {
        desc = SkillDescOverwriteUnit::GetSkillDesc4Move(card, desc, range, baseRange);
    } else {
        desc = SkillDescOverwriteUnit::GetSkillDesc4Block(card, desc, 0.0f, 0.0f);
    }
    SetText(descriptionText, desc);
}

// Only the two states tested here set a colour; in another state the function returns and the glow
// keeps its last one. In hand, the first match wins: not playable, then warning, then key card. A
// playable attack card with PowerLevel 100 gets warnCard while turnsOnSelf is above 0.
void CardObject::ColourGlow() {
    engine::SpriteRenderer* renderer = glow.get();
    glm::vec4 colour;
    if (currState == CardState::AboutToBePlayed) {
        colour = bePlayedColor;
    } else if (currState == CardState::InHand) {
        if (!CanBePlayed()) {
            colour = canNotUsed;
        } else {
            const std::shared_ptr<Card> card = GetRuntimeCard();
            std::shared_ptr<BaseUnit> owner;
            GetUnit(owner);
            float turnsOnSelf = 0.0f;
            UnitGeneralCalculation::GetAttrValue(owner, AttrConstan::AttackTargetChangeToSelf, turnsOnSelf, 0.0f,
                                                 ValueChannel::Stat);
            if (card && card->CT == CardType::Attack && turnsOnSelf > 0.0f)
                colour = warnCard;
            else if (card && card->PowerLevel == KeyCardPowerLevel)
                colour = keyCard;
            else
                colour = inHandColor;
        }
    } else {
        return;
    }
    if (renderer) renderer->colour = colour;
}
