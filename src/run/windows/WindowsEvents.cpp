#include "run/windows/WindowsEvents.h"

void WindowsEventSelect::SetEventSelectId(int, bool) {
    // TODO
}

void WindowsEventSelect::SetTextContent() {
    // TODO
}

void WindowsEvents::Awake() {
    // TODO
}

void WindowsEvents::Open(std::shared_ptr<GameWay>) {
    // TODO
}

void WindowsEvents::SetTextContent() {
    // TODO
}

void WindowsEvents::ShowSelectItem() {
    // TODO
}

void WindowsEvents::OnSelect(int) {
    // TODO
}

void WindowsEvents::SelectDone() {
    // TODO
}

void WindowsEvents::SetEventConsum() {
    // TODO
}

void WindowsEvents::Exit() {
    // TODO
}

void WindowsEvents::SetLanguage() {
    // TODO
}

void WindowsEvents::PayCost() {
    // TODO
}

bool WindowsEvents::StartBattle(const std::shared_ptr<MapEventSelect>&) {
    // TODO
    return false;
}

bool WindowsEvents::IsOpen() const {
    // TODO
    return false;
}

void WindowsEventSelectHeros::Awake() {
    // TODO
}

void WindowsEventSelectHeros::Clear() {
    // TODO
}

void WindowsEventSelectHeros::Open(std::shared_ptr<MapEventSelect>, std::shared_ptr<GameWay>) {
    // TODO
}

void WindowsEventSelectHeros::InitInfo() {
    // TODO
}

void WindowsEventSelectHeros::SetLanguage() {
    // TODO
}

void WindowsEventSelectHeros::OnSelectHero(int) {
    // TODO
}

void WindowsEventSelectHeros::OpenDeck(int) {
    // TODO
}

bool WindowsEventSelectHeros::OverAndConsum() {
    // TODO
    return false;
}

void WindowsEventSelectHeros::Back() {
    // TODO
}

bool WindowsEventSelectHeros::IsOpen() const {
    // TODO
    return false;
}
