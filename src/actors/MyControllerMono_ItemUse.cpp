#include "actors/MyControllerMono.h"
#include "combat/BaseItem.h"

// TODO: the item-use road (state check, last record, effects or skill, animation, buffs, action info, count).
bool MyControllerMono::UseItem(BaseUsableItem&, const std::string&) {
    return false;
}
