/*
 * Shows the collection window and its relic page. A hero click goes from the role to its unit
 * record and on to an occupation, and the card library found under that occupation is handed to
 * the battle UI's card list. The relic page copies the data store's relics into its own list once
 * and then matches them to its icons by position. Both windows keep a language link and can
 * rewrite their texts while open.
 */
#include "ui/front/WindowsWiki.h"

#include "combat/BaseRole.h"
#include "data/DataEnums.h"
#include "data/DataManager.h"
#include "data/UnitAttr.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/log.h"
#include "run/PlayerManager.h"
#include "run/Relic.h"
#include "run/windows/WindowsClearance.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/UICard.h"
#include "ui/WindowRules.h"
#include "ui/front/WindowsSelectTeam.h"

// ---- The collection

void WindowsWiki::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsWiki::Open() {
    ShowWindow(gameObject(), main.get());
    FillLabels();
}

void WindowsWiki::Close() {
    HideWindow(gameObject(), false);
    PlayUiSound(UiSounds::CloseWindows);
}

int WindowsWiki::OccupationOfRole(int roleId) {
    const DataManager* data = DataManager::Instance();
    const auto role = data ? data->GetBaseRole(roleId) : nullptr;
    const auto unit = role ? data->GetCardUnitAttrs(role->CardUnitId) : nullptr;
    // Each look-up passes null on, so this one check covers a missing data store, an unknown role
    // and a role without a unit record.
    if (!unit) {
        engine::Log::Error("The collection knows no hero class for role {0}", roleId);
        return 0;
    }
    return unit->Occupation;
}

void WindowsWiki::Click(int roleId) {
    const int occupation = OccupationOfRole(roleId);
    const DataManager* data = DataManager::Instance();
    // Occupation 0 means that no class was found, so no library is looked up and the click does
    // nothing but sound.
    const auto* library = occupation != 0 && data ? data->GetLibrary(occupation) : nullptr;
    CardGameBattleUIManager* battleUi = CardGameBattleUIManager::Instance;
    if (library && battleUi) battleUi->ShowCard(EventPosition::Collect, IntoHandType::None, *library, occupation, true);
    PlayUiSound(UiSounds::LittleClick);
}

void WindowsWiki::Relic() {
    if (WindowsWIkiRelics* page = WindowsWIkiRelics::Instance) page->Open();
    PlayUiSound(UiSounds::LittleClick);
}

void WindowsWiki::History() {
    const PlayerManager* run = PlayerManager::Instance;
    const std::vector<PlayerData>* won = run ? run->GetWinDatas() : nullptr;
    // Without a run manager or a won run the button does nothing, not even a sound.
    if (!won || won->empty()) return;
    if (WindowsClearance* summary = WindowsClearance::Instance) summary->Open(*won, false, true);
}

void WindowsWiki::SetLanguage() {
    FillLabels();
    // The hero buttons write their own captions, so each is told separately; empty handles are
    // skipped.
    for (const auto& hero : heros) {
        if (UIBaseHero* button = hero.get()) button->SetTextContent();
    }
}

void WindowsWiki::FillLabels() {
    SetText(title, TextName(TitleTextId, UiTextType::Words));
    SetText(collectCard, TextName(CollectCardTextId, UiTextType::Words));
    SetText(collectRelic, TextName(CollectRelicTextId, UiTextType::Words));
    SetText(relics, TextName(RelicsTextId, UiTextType::Words));
    SetText(history, TextName(HistoryTextId, UiTextType::Words));
}

// ---- The relic page

void WindowsWIkiRelics::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

// Either this or Open may come first. The first to find a data store builds the list, and the
// other call then changes nothing.
void WindowsWIkiRelics::Start() {
    BuildRelicList();
}

void WindowsWIkiRelics::BuildRelicList() {
    if (relicsBuilt) return;
    const DataManager* data = DataManager::Instance();
    // Returning before the flag is set lets a later call try again once the data store exists.
    if (!data) return;
    relicsBuilt = true;
    for (const auto& [id, relic] : data->GetRelics())
        relics.push_back(relic);
}

void WindowsWIkiRelics::Open() {
    // The page fills its icons on its first activation, before its own start could build the list.
    BuildRelicList();
    ShowWindow(gameObject(), main.get());
    // This is the page's own TitleTextId, 254, the same text as the collection's RelicsTextId and
    // not the collection's title, 251.
    SetText(title, TextName(TitleTextId, UiTextType::Words));
    for (std::size_t i = 0; i < uIRelics.size(); ++i) {
        UIRelic* icon = uIRelics[i].get();
        if (!icon) continue;
        // The icons drive the loop: with five icons and three relics, icons 0 to 2 are filled and
        // 3 and 4 hidden. A null record hides its icon too, which leaves a gap instead of moving
        // the later relics up.
        const bool shown = i < relics.size() && relics[i];
        if (shown) {
            icon->SetRelicInfo(relics[i]->Id);
            icon->SetLockInfo();
        }
        icon->gameObject().SetActive(shown);
    }
}

void WindowsWIkiRelics::Close() {
    HideWindow(gameObject(), false);
    PlayUiSound(UiSounds::CloseWindows);
}

void WindowsWIkiRelics::SetLanguage() {
    SetText(title, TextName(TitleTextId, UiTextType::Words));
}
