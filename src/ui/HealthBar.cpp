#include "ui/HealthBar.h"

void HealthBar::Start() {
    // TODO
}

void HealthBar::Update() {
    ShowValues();
}

void HealthBar::ShowValues() {
    // TODO
}

void PlayerTitel::Start() {
    // TODO
}

void PlayerTitel::UpdateData() {
    // TODO
}
