#include "combat/buffs/BaseBuff.h"

#include "data/AttrConstan.h"

void BaseBuff::TempDataClear() {
    uniqueId = AttrConstan::GetIncrementId();
    releaseObjId = 0;
    unitObjId = 0;
}
