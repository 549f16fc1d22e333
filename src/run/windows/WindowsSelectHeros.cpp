#include "run/windows/WindowsSelectHeros.h"

void FillHeroInfo(UIHeroInfo&, const RoleInfo&, bool) {
    // TODO
}

std::vector<std::shared_ptr<Card>> UpgradableCards(int) {
    // TODO
    return {};
}

void WindowsSelectHeros::Awake() {
    // TODO
}

void WindowsSelectHeros::Open(UIItem4Action*, std::shared_ptr<IActionItem>, bool) {
    // TODO
}

void WindowsSelectHeros::SetTextContent() {
    // TODO
}

void WindowsSelectHeros::SetLanguage() {
    // TODO
}

void WindowsSelectHeros::OnSelectHero(int) {
    // TODO
}

void WindowsSelectHeros::OpenDeck(int) {
    // TODO
}

void WindowsSelectHeros::Close() {
    // TODO
}

void WindowsSelectHeros::Action() {
    // TODO
}

bool WindowsSelectHeros::IsOpen() const {
    // TODO
    return false;
}

void WindowsSelectHeros::Completion() {
    // TODO
}

void WindowsSelectHeros::OpenDeckForPick(int, int) {
    // TODO
}
