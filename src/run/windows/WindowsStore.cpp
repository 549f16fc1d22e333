#include "run/windows/WindowsStore.h"

std::string StorePriceText(int) {
    // TODO
    return {};
}

int RunGold() {
    // TODO
    return {};
}

void UICard4Store::Update() {
    // TODO
}

void UICard4Store::Init(std::shared_ptr<Card>) {
    // TODO
}

void UICard4Store::UpdateInfo() {
    // TODO
}

void UICard4Store::Click() {
    // TODO
}

void UICard4Store::CallBack() {
    // TODO
}

void UICard4Store::Action() {
    // TODO
}

int UICard4Store::GetPrice() const {
    // TODO
    return 0;
}

void UIRelic4Store::Update() {
    // TODO
}

void UIRelic4Store::Init(int) {
    // TODO
}

void UIRelic4Store::Click() {
    // TODO
}

void UIRelic4Store::CallBack() {
    // TODO
}

void UIRelic4Store::Action() {
    // TODO
}

int UIRelic4Store::GetPrice() const {
    // TODO
    return 0;
}

void UIAttr4Store::Update() {
    // TODO
}

void UIAttr4Store::Init() {
    // TODO
}

void UIAttr4Store::Click() {
    // TODO
}

void UIAttr4Store::Action() {
    // TODO
}

int UIAttr4Store::GetPrice() const {
    // TODO
    return 0;
}

void UIAction4Store::Update() {
    // TODO
}

void UIAction4Store::Init() {
    // TODO
}

void UIAction4Store::Click() {
    // TODO
}

void UIAction4Store::Action() {
    // TODO
}

int UIAction4Store::GetPrice() const {
    // TODO
    return 0;
}

void WindowsStore::Awake() {
    // TODO
}

void WindowsStore::Update() {
    // TODO
}

void WindowsStore::Open(std::shared_ptr<GameWay>) {
    // TODO
}

void WindowsStore::SetTextContent() {
    // TODO
}

void WindowsStore::SetLanguage() {
    // TODO
}

void WindowsStore::Init(const std::shared_ptr<GameWay>&) {
    // TODO
}

void WindowsStore::Close() {
    // TODO
}

void WindowsStore::PlayAd() {
    // TODO
}

void WindowsStore::CloseAdPanel() {
    // TODO
}

void WindowsStore::AdLoadFail() {
    // TODO
}

bool WindowsStore::IsOpen() const {
    // TODO
    return false;
}
