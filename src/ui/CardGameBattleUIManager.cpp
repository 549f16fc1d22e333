/*
 * Opens and closes the pile window and the character window for the rest of the game. A request
 * for a battle pile is checked and turned into a list by SelectCard, while a list built by the
 * caller skips those checks; both end in OpenPile. A window whose handle is empty makes its call
 * do nothing, and so does a pile request that fails a check.
 */
#include "ui/CardGameBattleUIManager.h"

#include "battle/SelectUnitManager.h"
#include "cards/CardManager.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "engine/core/log.h"
#include "ui/WindowRules.h"
#include "ui/WindowsCharacterInfo.h"
#include "ui/WindowsPile.h"

void CardGameBattleUIManager::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void CardGameBattleUIManager::ShowCard(EventPosition from) {
    const SelectUnitManager* input = SelectUnitManager::Instance();
    // Without a selection manager the id is 0, but nothing is listed, because SelectCard returns
    // when there is no manager.
    SelectCard(input ? input->selectInstanceID : 0, from, CardType::All, IntoHandType::None, -1, true);
}

void CardGameBattleUIManager::SelectCard(int unitObjId, EventPosition from, CardType ct, IntoHandType selectType,
                                         int cardCs, bool showGoBack) {
    const SelectUnitManager* input = SelectUnitManager::Instance();
    // Only the unit selected at this moment can have its piles listed, so a request for another
    // unit ends here silently.
    if (!input || unitObjId != input->selectInstanceID) return;
    std::unique_ptr<CardList> list;
    switch (from) {
        case EventPosition::DrawPile:
        case EventPosition::DiscardPile:
        case EventPosition::AshesPile:
            list = CardManager::GetCards(unitObjId, MaxListedCards, ct, from, 0, cardCs, true);
            break;
        case EventPosition::All:
        case EventPosition::YourHand:
        case EventPosition::Deck:
            engine::Log::Error("SelectCard Error By From[{0}]", from);
            return;
        default:
            return;
    }
    // An empty pile leaves the pile window as it was, open or closed.
    if (!list || list->empty()) return;
    float occupation = 0.0f;
    UnitGeneralCalculation::GetAttrValue(unitObjId, AttrConstan::Occupation, occupation, 0.0f, ValueChannel::Stat);
    OpenPile(from, selectType, std::move(*list), static_cast<int>(occupation), showGoBack);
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
    // The window is reused, so the back button is set on each opening and not left as the previous
    // caller had it.
    if (engine::Object* back = pile->goBack.get()) back->SetActive(showGoBack);
    pile->LoadCard(from, selectType, std::move(cards), occupation);
}

void CardGameBattleUIManager::ShowCharacterInfo(int objInstanceID) {
    WindowsCharacterInfo* info = windowsCharacterInfo.get();
    if (!info) return;
    // Filled first and shown after, the reverse of OpenPile, which activates its window before
    // loading the cards.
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
