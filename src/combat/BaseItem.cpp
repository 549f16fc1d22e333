#include "combat/BaseItem.h"

// TODO: opening the statistics record of the use; being written.
void BaseItem::CreateActionInfo(int newUnitObjId, glm::vec3, glm::vec3, bool, float) {
    unitObjId = newUnitObjId;
}
// TODO: booking on both statistics keepers; being written.
void BaseItem::AddAnalyzeDataData(int, float) {}
// TODO: being written.
bool Prop::Use(const std::shared_ptr<BaseUnit>&, const std::string&) {
    return false;
}
// TODO: being written.
bool Equipment::Use(const std::shared_ptr<BaseUnit>&, const std::string&) {
    return false;
}
