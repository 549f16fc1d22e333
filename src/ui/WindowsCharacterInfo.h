#pragma once
// The character information window of a unit. Here stands what the battle UI facade needs of it.
#include "engine/world/singleton.h"

class WindowsCharacterInfo : public engine::SingletonComponent<WindowsCharacterInfo> {
public:
    // Fills the window for the unit with that unit object id.
    void ShowInfo(int objInstanceID);

    int shownUnitObjId = 0;
};
