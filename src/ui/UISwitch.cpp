/*
 * Steps an index through a copy of the data store's level list and rewrites both labels after each
 * move; the index stops at either end instead of wrapping.
 */
#include "ui/UISwitch.h"

#include "data/DataManager.h"
#include "engine/canvas/ui_text.h"
#include "ui/WindowRules.h"

void UISwitch::Awake() {
    ReadLevels();
}

void UISwitch::ReadLevels() {
    if (DataManager* data = DataManager::Instance()) levelConfs = data->GetGameLevelConf().levelConfs;
}

void UISwitch::Init() {
    ReadLevels();
    index = 0;
    UpdateTextInfo();
}

void UISwitch::UpdateTextInfo() {
    if (levelConfs.empty() || index < 0 || index >= static_cast<int>(levelConfs.size())) return;
    const int id = levelConfs[static_cast<std::size_t>(index)].id;
    if (engine::ui::Text* label = title.get()) label->SetText(TextName(id, LevelTextType));
    if (engine::ui::Text* label = tip.get()) label->SetText(TextDesc(id, LevelTextType));
}

void UISwitch::LeftClick() {
    if (index <= 0) return;
    --index;
    UpdateTextInfo();
    PlayUiSound(UiSounds::LittleClick);
}

void UISwitch::RightClick() {
    // With no levels the bound is 0 - 1 = -1, so index 0 already returns here; the cast to int
    // keeps the subtraction from wrapping as an unsigned size.
    if (index >= static_cast<int>(levelConfs.size()) - 1) return;
    ++index;
    UpdateTextInfo();
    PlayUiSound(UiSounds::LittleClick);
}

LevelConf UISwitch::GetLevelConf() const {
    if (index < 0 || index >= static_cast<int>(levelConfs.size())) return {};
    return levelConfs[static_cast<std::size_t>(index)];
}
