#include "ui/CardGameBattleUIManager.h"

#include "ui/WindowRules.h"
#include "ui/WindowsCharacterInfo.h"
#include "ui/WindowsPile.h"

void CardGameBattleUIManager::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void CardGameBattleUIManager::ShowCard(EventPosition from) {
    // TODO: the selected unit from the battle input.
    (void)from;
}

void CardGameBattleUIManager::SelectCard(int unitObjId, EventPosition from, CardType ct, IntoHandType selectType,
                                         int cardCs, bool showGoBack) {
    // TODO
    (void)unitObjId, (void)from, (void)ct, (void)selectType, (void)cardCs, (void)showGoBack;
}

void CardGameBattleUIManager::ShowCard(EventPosition from, IntoHandType selectType,
                                       std::vector<std::shared_ptr<Card>> selectCards, int occupation,
                                       bool showGoBack) {
    OpenPile(from, selectType, std::move(selectCards), occupation, showGoBack);
}

void CardGameBattleUIManager::OpenPile(EventPosition from, IntoHandType selectType,
                                       std::vector<std::shared_ptr<Card>> cards, int occupation, bool showGoBack) {
    WindowsPile* pile = windowsPile.get();
    if (!pile) return;
    pile->gameObject().SetActive(true);
    if (engine::Object* back = pile->goBack.get()) back->SetActive(showGoBack);
    pile->LoadCard(from, selectType, std::move(cards), occupation);
}

void CardGameBattleUIManager::ShowCharacterInfo(int objInstanceID) {
    WindowsCharacterInfo* info = windowsCharacterInfo.get();
    if (!info) return;
    info->ShowInfo(objInstanceID);
    info->gameObject().SetActive(true);
}

void CardGameBattleUIManager::CloseWindowsPile() {
    if (WindowsPile* pile = windowsPile.get()) pile->Close();
}

void CardGameBattleUIManager::CloseWindowsCharacterInfo() {
    if (WindowsCharacterInfo* info = windowsCharacterInfo.get()) info->gameObject().SetActive(false);
}

void CardGameBattleUIManager::SetLanguage() {
    if (WindowsPile* pile = windowsPile.get()) pile->SetTextContent();
}
