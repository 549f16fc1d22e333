#include "ui/WindowsInofs.h"

#include "cards/Card.h"
#include "ui/BaseUICardInfo.h"
#include "ui/UICard.h"
#include "ui/WindowRules.h"
#include "ui/WindowsCharacterInfo.h"

void WindowsInofs::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsInofs::Open(WindowsInofOpenType, int id, std::shared_ptr<Card> card) {
    selectId = id;
    selectCard = std::move(card);
    // TODO: the popup's panes.
}

void WindowsInofs::Open(WindowsInofOpenType type, WindowsInofFromType fromType, int id, std::shared_ptr<Card> card,
                        InfoDelegate callback) {
    Open(type, id, std::move(card));
    from = fromType;
    confirmCallback = std::move(callback);
    // TODO: the confirm button.
}

void WindowsInofs::Open(WindowsInofOpenType type, WindowsInofFromType fromType, int id, glm::vec2,
                        std::shared_ptr<Card> card, InfoDelegate callback) {
    Open(type, fromType, id, std::move(card), std::move(callback));
    // TODO: the offset.
}

void WindowsInofs::SetTextContent() {
    // TODO: the texts.
}

void WindowsInofs::Close() {
    // TODO: the close.
}

void WindowsInofs::Confirm() {
    // TODO: the confirm.
}

void WindowsInofs::SetLanguage() {
    SetTextContent();
}
