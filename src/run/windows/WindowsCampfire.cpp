#include "run/windows/WindowsCampfire.h"

void UICampfireAction::Init() {
    // TODO
}

void UICampfireAction::WriteLabel() {
    // TODO
}

void UICampfireAction::Click() {
    // TODO
}

void UICampfireAction::Action() {
    // TODO
}

bool UICampfireAction::IsRest() const {
    // TODO
    return false;
}

void WindowsCampfire::Awake() {
    // TODO
}

void WindowsCampfire::Update() {
    // TODO
}

void WindowsCampfire::Open(std::shared_ptr<GameWay>) {
    // TODO
}

void WindowsCampfire::SetTextContent() {
    // TODO
}

void WindowsCampfire::SetLanguage() {
    // TODO
}

void WindowsCampfire::UpdateText() {
    // TODO
}

bool WindowsCampfire::AllowSelect() const {
    // TODO
    return false;
}

void WindowsCampfire::AddSelectCount() {
    // TODO
}

void WindowsCampfire::Close() {
    // TODO
}

void WindowsCampfire::PlayAd() {
    // TODO
}

void WindowsCampfire::CloseAdPanel() {
    // TODO
}

void WindowsCampfire::AdLoadFail() {
    // TODO
}

bool WindowsCampfire::IsOpen() const {
    // TODO
    return false;
}

void WindowsCampfire::GrantEntryBonuses() {
    // TODO
}
