#include "ui/HudCounters.h"

#include "engine/canvas/ui_text.h"

void ActionPointUpdate::Update() {
    // TODO: the selected unit's action points.
}

void CharacterImageUpdate::Update() {
    // TODO: the selected unit's portrait.
}

void CharacterImageUpdate::Click() {
    // TODO: the information popup of the selected unit.
}

void CharacterImageUpdate::Show(const engine::PictureRef& picture) {
    (void)picture;
}

void CharacterImageUpdate::ShowByName(const std::string& pictureName) {
    (void)pictureName;
}
