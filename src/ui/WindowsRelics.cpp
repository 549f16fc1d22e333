#include "ui/WindowsRelics.h"

#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "run/PlayerManager.h"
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
    if (!relicIds || relicIds->empty()) {
        if (panel) panel->SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (panel) panel->SetActive(true);
    // TODO: icon i shows relic i, the rest hidden, once the relic icon widget of the card lists exists.
}

void WindowsRelics::Close() {
    HideWindow(gameObject(), false);
}
