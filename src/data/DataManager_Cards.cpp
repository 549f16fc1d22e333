// The data store's door to the battle's cards.
#include "cards/CardManager.h"
#include "data/DataManager.h"

std::shared_ptr<Card> DataManager::GetCardAtRuntime(int unitObjId, const std::string& itemUuid) {
    if (itemUuid.empty()) return nullptr;
    return CardManager::GetCardAtRuntime(unitObjId, itemUuid);
}
