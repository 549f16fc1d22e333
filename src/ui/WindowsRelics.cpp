#include "ui/WindowsRelics.h"

#include "engine/world/object.h"
#include "ui/WindowRules.h"

void WindowsRelics::Open(int objInstanceID) {
    // TODO: the hero's relics from the run, once the run holds them and the relic icon widget exists.
    (void)objInstanceID;
    if (engine::Object* panel = main.get()) panel->SetActive(false);
}

void WindowsRelics::Close() {
    HideWindow(gameObject(), false);
}
