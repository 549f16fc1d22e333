/*
 * Looks up actions and AI rule sets by exact name, where the first match wins and the caller gets
 * a copy, and checks the AI conditions. FindError walks each AI's selections and their actions,
 * leaving the verdict to Condition::IsFaulty.
 */
#include "data/ActionData.h"

#include "engine/core/log.h"

bool ActionData::FindAnimSetting(std::string_view actName, ActionSetting& setting) const {
    for (const auto& entry : actSettings) {
        if (entry.actName == actName) {
            setting = entry;
            return true;
        }
    }
    engine::Log::Error("Find Error : [{0}]", actName);
    // Clears what the caller's object held before, so a miss can't pass for an older hit.
    setting = ActionSetting{};
    return false;
}

bool Condition::IsFaulty() const {
    const bool noSelf = selfAttr == UnitAttributesAttr::None;
    const bool noTarget = targetAttr == UnitAttributesAttr::None;
    switch (type) {
        case CalculationType::All:
            return noSelf || noTarget;
        case CalculationType::OnlySelf:
            return noSelf;
        case CalculationType::OnlyTarget:
            return noTarget;
    }
    // A type outside the three cases counts as not faulty.
    return false;
}

SelectActSetting AiActionData::FindAi(std::string_view aiName) const {
    for (const auto& entry : selectActSettings) {
        if (entry.aiName == aiName) return entry;
    }
    // Unlike FindAnimSetting, a miss here is not logged.
    return {};
}

// The check's messages are fixed texts of the authoring tools.
void AiActionData::FindError() const {
    for (const auto& ai : selectActSettings) {
        // Logged for each AI, so this line alone reports no fault.
        engine::Log::Error("开始检查---{0}", ai.aiName);
        for (const auto& select : ai.selects) {
            for (std::size_t k = 0; k < select.condition.size(); ++k) {
                if (select.condition[k].IsFaulty()) {
                    // Positions are printed from 1: index 0 shows as 1.
                    engine::Log::Error("{0}的第一层条件中,第{1}个条件错误", select.name, k + 1);
                }
            }
            for (std::size_t a = 0; a < select.selectActs.size(); ++a) {
                const auto& conditions = select.selectActs[a].condition;
                for (std::size_t k = 0; k < conditions.size(); ++k) {
                    if (conditions[k].IsFaulty()) {
                        engine::Log::Error("{0}的第{1}个动作的第{2}条件,出现错误", select.name, a + 1, k + 1);
                    }
                }
            }
        }
    }
}
