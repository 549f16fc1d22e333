/*
 * Fills the relic bar for the unit with the given runtime id, reading the hero's relic list afresh
 * on each call. An enemy unit, or a hero without relics, hides the panel instead.
 */
#include "ui/WindowsRelics.h"

#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "run/PlayerManager.h"
#include "ui/UICard.h"
#include "ui/WindowRules.h"

void WindowsRelics::Open(int objInstanceID) {
    engine::Object* panel = main.get();
    const DataManager* data = DataManager::Instance();
    const std::shared_ptr<BaseUnit> unit = data ? data->GetUnitAtRuntime(objInstanceID) : nullptr;
    if (std::dynamic_pointer_cast<EnemyUnit>(unit)) {
        if (panel) panel->SetActive(false);
        return;
    }
    float occupation = 0.0f;
    UnitGeneralCalculation::GetAttrValue(unit, AttrConstan::Occupation, occupation, 0.0f, ValueChannel::Stat);
    const PlayerManager* run = PlayerManager::Instance;
    const std::vector<int>* relicIds = run ? run->GetRelicIds(static_cast<int>(occupation)) : nullptr;
    // No run and an empty list leave the same way, so the loop below has at least one id.
    if (!relicIds || relicIds->empty()) {
        if (panel) panel->SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (panel) panel->SetActive(true);
    for (std::size_t i = 0; i < relics.size(); ++i) {
        UIRelic* icon = relics[i].get();
        if (!icon) continue;
        // With 3 ids and 10 icons, icons 0 to 2 are filled and shown and 3 to 9 hidden.
        const bool shown = i < relicIds->size();
        if (shown) icon->SetRelicInfo((*relicIds)[i]);
        icon->gameObject().SetActive(shown);
    }
}

void WindowsRelics::Close() {
    HideWindow(gameObject(), false);
}
