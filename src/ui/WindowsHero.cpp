#include "ui/WindowsHero.h"

#include "ui/UICard.h"
#include "ui/WindowRules.h"

void WindowsHero::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsHero::Open(int occupation) {
    occupationId = occupation;
    // TODO: the page.
}

void WindowsHero::SetTextContent() {
    // TODO: the texts.
}

void WindowsHero::OpenDeck() {
    // TODO: the deck.
}

void WindowsHero::Close() {
    gameObject().SetActive(false);
}

void WindowsHero::SetLanguage() {
    SetTextContent();
}
