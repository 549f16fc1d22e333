#include "ui/WindowsInofs.h"

#include "battle/SelectUnitManager.h"
#include "cards/Card.h"
#include "data/DataEnums.h"
#include "ui/CardTexts.h"
#include "ui/IntoHandType.h"
#include "ui/WindowRules.h"

namespace {

constexpr int kConfirmWordId = 132;
constexpr int kBuyWordId = 158;

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const engine::Handle<T>& component, bool shown) {
    if (T* target = component.get()) target->gameObject().SetActive(shown);
}

}  // namespace

void WindowsInofs::Awake() {
    if (engine::ui::RectTransform* rect = mainRect.get()) cacheAnchoredPosition = rect->anchoredPosition();
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsInofs::Open(WindowsInofOpenType type, int id, std::shared_ptr<Card> card) {
    ShowWindow(gameObject(), main.get());
    selectId = id;
    selectCard = std::move(card);
    switch (type) {
        case WindowsInofOpenType::Relic:
            SetShown(itemPanel.get(), true);
            SetShown(relicImage, true);
            SetShown(characterInfo, false);
            SetShown(uiCard, false);
            card_text::ShowItemPicture(relicImage.get(), id);
            if (BaseUICardInfo* info = uiCardInfo.get()) info->Show(id);
            break;
        case WindowsInofOpenType::Card:
            SetShown(itemPanel.get(), true);
            SetShown(uiCard, true);
            SetShown(characterInfo, false);
            SetShown(relicImage, false);
            if (UICard* face = uiCard.get()) face->Init(selectCard, EventPosition::Info, IntoHandType::None, 0);
            if (BaseUICardInfo* info = uiCardInfo.get()) info->Show(selectCard);
            break;
        case WindowsInofOpenType::Character:
            SetShown(itemPanel.get(), false);
            SetShown(characterInfo, true);
            if (WindowsCharacterInfo* view = characterInfo.get()) view->ShowInfo(id);
            break;
    }
    SetShown(confirm.get(), false);
}

void WindowsInofs::Open(WindowsInofOpenType type, WindowsInofFromType fromType, int id, std::shared_ptr<Card> card,
                        InfoDelegate callback) {
    Open(type, id, std::move(card));
    from = fromType;
    const bool withConfirm = from == WindowsInofFromType::Confirm || from == WindowsInofFromType::Store ||
                             from == WindowsInofFromType::Reward;
    SetShown(confirm.get(), withConfirm);
    SetTextContent();
    confirmCallback = std::move(callback);
}

void WindowsInofs::Open(WindowsInofOpenType type, WindowsInofFromType fromType, int id, glm::vec2 offset,
                        std::shared_ptr<Card> card, InfoDelegate callback) {
    Open(type, fromType, id, std::move(card), std::move(callback));
    if (engine::ui::RectTransform* rect = mainRect.get()) rect->SetAnchoredPosition(rect->anchoredPosition() + offset);
}

void WindowsInofs::SetTextContent() {
    if (engine::ui::Text* label = confirmTv.get()) {
        if (from == WindowsInofFromType::Confirm || from == WindowsInofFromType::Reward)
            label->SetText(TextName(kConfirmWordId, UiTextType::Words));
        else if (from == WindowsInofFromType::Store)
            label->SetText(TextName(kBuyWordId, UiTextType::Words));
    }
    if (selectId != 0) {
        if (WindowsCharacterInfo* view = characterInfo.get()) view->ShowInfo(selectId);
        if (BaseUICardInfo* info = uiCardInfo.get()) info->Show(selectId);
    }
    if (selectCard) {
        if (UICard* face = uiCard.get()) face->Init(selectCard, EventPosition::Info, IntoHandType::None, 0);
        if (BaseUICardInfo* info = uiCardInfo.get()) info->Show(selectCard);
    }
}

void WindowsInofs::Close() {
    if (SelectUnitManager* input = SelectUnitManager::Instance()) input->invalidTime = InputRestAfterClose;
    if (engine::ui::RectTransform* rect = mainRect.get()) rect->SetAnchoredPosition(cacheAnchoredPosition);
    HideWindow(gameObject(), false);
    selectCard = nullptr;
}

void WindowsInofs::Confirm() {
    Close();
    // The callback may reopen this popup with a new one; it runs from its own copy.
    const InfoDelegate callback = confirmCallback;
    if (callback) callback();
}

void WindowsInofs::SetLanguage() {
    SetTextContent();
}
