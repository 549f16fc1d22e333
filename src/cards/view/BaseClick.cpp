#include "cards/view/BaseClick.h"

#include <string>

#include "engine/canvas/ui_text.h"

void BasePile::UpdateCount(int count) {
    if (engine::ui::Text* label = countText.get()) label->SetText(std::to_string(count));
}

glm::vec3 BasePile::GetWorldPostion() const {
    // TODO
    return glm::vec3(0.0f);
}

void DrawPile::Click() {
    // TODO
}

void DiscardPile::Click() {
    // TODO
}

void AshesPile::Click() {
    // TODO
}

void PlayEnd::Awake() {}

void PlayEnd::OnEnable() {
    tipTurn = -1;
}

void PlayEnd::Start() {}

void PlayEnd::Update() {
    // TODO
}

void PlayEnd::Click() {
    // TODO
}

void PlayEnd::EndRound() {
    // TODO
}

void PlayEnd::ShowHero() {
    // TODO
}

void PlayEnd::SetTextContent() {
    // TODO
}
