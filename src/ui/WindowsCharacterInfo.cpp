/*
 * Fills a unit's information panel from its runtime data. ShowInfo finds the unit, writes the
 * attributes, gathers the buffs into `simpleBuffDescs` and then prints that list into a fixed set
 * of text rows. The list and the three coloured words are the state shared between these steps, so
 * both must be ready before ShowBuffLines runs.
 */
#include "ui/WindowsCharacterInfo.h"

#include <memory>

#include "cards/SkillDescOverwriteUnit.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "data/LanguageData.h"
#include "engine/core/format.h"
#include "engine/world/object.h"
#include "ui/CardTexts.h"
#include "ui/WindowRules.h"

namespace {

constexpr int kRoleNameType = 0;
constexpr int kAttrNameType = 1;
constexpr int kLayerWordId = 103;
constexpr int kDecrementWordId = 104;
constexpr int kStackWordId = 105;
// Buff texts that explain strength and agility shown as lines of the buff list.
constexpr int kStrengthUpText = 1;
constexpr int kStrengthDownText = 2;
constexpr int kAgilityUpText = 3;
constexpr int kAgilityDownText = 4;

float Stat(int objInstanceID, int attrId) {
    // An attribute that the lookup leaves untouched reads as 0.
    float value = 0.0f;
    UnitGeneralCalculation::GetAttrValue(objInstanceID, attrId, value, 0.0f, ValueChannel::Stat);
    return value;
}

std::string AttrName(int attrId) {
    return TextName(attrId, kAttrNameType);
}

}  // namespace

SimpleBuffDesc SimpleBuffDesc::GetSimpleBuffDesc(const BuffInfo& buffInfo, float stackCount, bool originAttr) {
    SimpleBuffDesc line;
    line.name = buffInfo.Name;
    line.desc = buffInfo.Desc;
    // The cast cuts off the fraction towards zero: 2.7 becomes 2 and -2.7 becomes -2.
    line.stackCount = static_cast<int>(stackCount);
    line.originAttr = originAttr;
    return line;
}

void WindowsCharacterInfo::ShowInfo(int objInstanceID) {
    const DataManager* data = DataManager::Instance();
    const std::shared_ptr<BaseUnit> unit = data ? data->GetUnitAtRuntime(objInstanceID) : nullptr;
    if (!unit) {
        // A unit that can no longer be found hides the panel, and its texts are cleared so they do
        // not linger.
        gameObject().SetActive(false);
        SetDeafult();
        return;
    }
    gameObject().SetAsLastSibling();
    layerWord = SkillDescOverwriteUnit::GetYellowText(TextName(kLayerWordId, UiTextType::Words));
    decrementWord = SkillDescOverwriteUnit::GetYellowText(TextName(kDecrementWordId, UiTextType::Words));
    stackWord = SkillDescOverwriteUnit::GetYellowText(TextName(kStackWordId, UiTextType::Words));
    FillAttributes(objInstanceID, unit->roleId);
    CollectBuffLines(unit);
    ShowBuffLines();
}

void WindowsCharacterInfo::SetDeafult() {
    SetText(nameTMP, "");
    SetText(hpTMP, "");
    SetText(apTMP, "");
    SetText(defenseTMP, "");
    for (const auto& line : buffDescs) {
        if (engine::ui::Text* text = line.get()) {
            // The row is the text's parent; hiding that takes along whatever else the row holds. A
            // text without a parent is hidden itself.
            engine::Object* row = text->gameObject().parent();
            (row ? *row : text->gameObject()).SetActive(false);
        }
    }
}

void WindowsCharacterInfo::FillAttributes(int id, int roleId) {
    const auto single = [&](const engine::Handle<engine::ui::Text>& box, int attrId) {
        SetText(box, engine::Format("{0}  {1}", AttrName(attrId), Stat(id, attrId)));
    };
    // The label has its own id because summons and traps are named after their maximum but count
    // another attribute: one summon out of three reads as the label followed by 1/3.
    const auto pair = [&](const engine::Handle<engine::ui::Text>& box, int labelId, int valueId, int maxId) {
        SetText(box, engine::Format("{0}  {1}/{2}", AttrName(labelId), Stat(id, valueId), Stat(id, maxId)));
    };
    SetText(nameTMP, TextName(roleId, kRoleNameType));
    pair(hpTMP, AttrConstan::HP, AttrConstan::HP, AttrConstan::MaxHP);
    single(apTMP, AttrConstan::ActionPoint);
    single(defenseTMP, AttrConstan::DefensePhy);
    single(strengthTMP, AttrConstan::Strength);
    single(agilityTMP, AttrConstan::Agility);
    single(moveSpeedTMP, AttrConstan::MoveSpeed);
    single(rangeTMP, AttrConstan::Card_Range);
    pair(summonTMP, AttrConstan::SummonMax, AttrConstan::YourSummonCount, AttrConstan::SummonMax);
    pair(trapTMP, AttrConstan::TrapMax, AttrConstan::YourTrapCount, AttrConstan::TrapMax);
}

void WindowsCharacterInfo::CollectBuffLines(const std::shared_ptr<BaseUnit>& unit) {
    // Cleared before the early return, so without data the list is empty and the previous unit's
    // buffs are not shown again.
    simpleBuffDescs.clear();
    const DataManager* data = DataManager::Instance();
    if (!data) return;
    const auto attrLine = [&](int textId, float value) {
        const BuffInfo* info = nullptr;
        // Without a matching buff text the attribute simply gets no line.
        if (data->GetBuffInfo(textId, info) && info)
            simpleBuffDescs.push_back(SimpleBuffDesc::GetSimpleBuffDesc(*info, value, true));
    };
    const int id = unit->objInstanceId;
    const float strength = Stat(id, AttrConstan::Strength);
    const float agility = Stat(id, AttrConstan::Agility);
    // The tests are strict, so zero gives no line and at most one of each up and down pair
    // appears. These lines come before the buffs and so take the first rows.
    if (strength > 0) attrLine(kStrengthUpText, strength);
    if (strength < 0) attrLine(kStrengthDownText, strength);
    if (agility > 0) attrLine(kAgilityUpText, agility);
    if (agility < 0) attrLine(kAgilityDownText, agility);

    for (const std::shared_ptr<BaseBuff>& buff : unit->GetBaseBuffs()) {
        // A buff with `allowDelete` set is left out even while it is still in the unit's list.
        if (!buff || buff->allowDelete) continue;
        const BuffInfo* info = nullptr;
        if (!data->GetBuffInfo(buff->Id, info) || !info) continue;
        SimpleBuffDesc line;
        line.name = info->Name;
        line.desc = SkillDescOverwriteUnit::ParseText4BuffDesc(*buff, info->Desc, unit, nullptr, nullptr);
        line.stackCount = buff->GetStackCount();
        line.stackType = buff->StackType;
        // Two ways of losing stacks share one flag, so LineText adds the same word for both.
        line.reduceStack =
            buff->ReduceStack == ReduceStackType::ReduceByRound || buff->ReduceStack == ReduceStackType::ReduceByRE;
        line.stackEffect = buff->StackEffect;
        simpleBuffDescs.push_back(std::move(line));
    }
}

void WindowsCharacterInfo::ShowBuffLines() {
    engine::Object* group = buffDescGroup.get();
    if (simpleBuffDescs.empty()) {
        // Hiding the group covers all its rows, so they need no change here.
        if (group) group->SetActive(false);
        return;
    }
    if (group) group->SetActive(true);
    // The loop runs over rows, not lines. With five rows and three lines the last two rows are
    // hidden; with seven lines only the first five are shown.
    for (std::size_t i = 0; i < buffDescs.size(); ++i) {
        engine::ui::Text* text = buffDescs[i].get();
        if (!text) continue;
        engine::Object* row = text->gameObject().parent();
        engine::Object& shown = row ? *row : text->gameObject();
        if (i < simpleBuffDescs.size()) {
            text->SetText(LineText(simpleBuffDescs[i]));
            shown.SetActive(true);
        } else {
            shown.SetActive(false);
        }
    }
}

std::string WindowsCharacterInfo::LineText(const SimpleBuffDesc& line) const {
    if (line.originAttr) {
        // A negative count brings its own minus, so 2 reads +2 and -3 stays -3.
        const char* sign = line.stackCount >= 1 ? "+" : "";
        return engine::Format("{0}{1}{2}{3}\r\n{4}", line.name, spacebarStr, sign, line.stackCount, line.desc);
    }
    std::string text = line.name;
    // Only stacking buffs show a count, followed by the bracketed words that apply; others go
    // straight from name to description.
    if (line.stackType == StackType::Stack) {
        text += spacebarStr + "[" +
                engine::Format("{0}{1}", SkillDescOverwriteUnit::GetYellowText(static_cast<float>(line.stackCount)),
                               layerWord) +
                "]";
        if (line.reduceStack) text += spacebarStr + "[" + decrementWord + "]";
        if (line.stackEffect) text += spacebarStr + "[" + stackWord + "]";
    }
    return text + "\r\n" + line.desc;
}
