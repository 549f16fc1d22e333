/*
 * Gives a skill copy an id of its own and no user.
 */
#include "combat/BaseSkill.h"

#include "data/AttrConstan.h"

void BaseSkill::TempDataClear() {
    uniqueId = AttrConstan::GetIncrementId();
    unitObjId = 0;
}
