#include "ui/WindowsCharacterInfo.h"

void WindowsCharacterInfo::ShowInfo(int objInstanceID) {
    shownUnitObjId = objInstanceID;
    // TODO: the unit's portrait, attributes and buffs come with the information windows.
}
