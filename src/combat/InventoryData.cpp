// The inventory's entries and the use of one entry.
#include "combat/InventoryData.h"

#include <algorithm>

#include "combat/BaseItem.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"

namespace {

// Every uuid has this fixed length, without the hyphens of the usual written form.
constexpr int kUuidDigits = 32;

// A new random identity: 32 lowercase hexadecimal digits, drawn from the shared generator.
std::string NewItemUuid() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string uuid(kUuidDigits, '0');
    // The drawn number indexes kHex directly, so it has to stay within 0 to 15; index 16 is the
    // terminating null of the literal.
    for (char& digit : uuid)
        digit = kHex[CommonUtil::Random(16)];
    return uuid;
}

// Looks the id up with find, so asking for an attribute the unit lacks does not insert it. In that
// case `value` keeps what the caller put there, and Use counts the requirement or cost as no
// obstacle.
bool HasLive(const BaseUnit& unit, int id, float& value) {
    const auto found = unit.statAttrDict.find(id);
    if (found == unit.statAttrDict.end()) return false;
    value = found->second;
    return true;
}

}  // namespace

// The uuid is written back into the item that was passed in, so entry and item share one identity.
// Each entry therefore needs an item object of its own; a second entry built on the same object
// would overwrite the first one's uuid there.
InventoryItem::InventoryItem(const std::shared_ptr<BaseItem>& item) : itemUuid(NewItemUuid()), baseItem(item) {
    if (baseItem) {
        itemType = baseItem->Type;
        baseItem->itemUuid = itemUuid;
    }
}

// Uuid, stack count and use count survive; the item object is replaced and the cooldown starts
// afresh. When the store knows no item of that id, the old object stays in place.
void InventoryItem::Init() {
    auto* data = DataManager::Instance();
    if (!baseItem || !data) return;
    if (auto fresh = data->GetBaseItemById(baseItem->Id)) {
        fresh->itemUuid = itemUuid;
        baseItem = fresh;
    }
    itemType = baseItem->Type;
    lastUseTime = 0;
}

// Runs the checks in a fixed order, and the first that fails decides the result code. Counters and
// costs change only after the item's own Use has succeeded, so a refused request costs nothing.
UseResult InventoryItem::Use(const std::shared_ptr<BaseUnit>& unit) {
    auto usable = std::dynamic_pointer_cast<BaseUsableItem>(baseItem);
    if (!usable || !unit) return UseResult::Fail_CanNotUse;
    const int maxTimes = usable->GetMaxUsedTimes(unit);
    // A maximum of 0 or less means unlimited uses.
    if (maxTimes > 0 && usedTiems >= maxTimes) return UseResult::Fail_UsedCountLimit;
    if (!usable->AllowUse) return UseResult::Fail_CanNotUse;
    // A lastUseTime of 0 stands for never used, which lets the first use through whatever the game
    // clock shows.
    if (lastUseTime > 0 && combat::GameTime() - lastUseTime < usable->CoolDown) return UseResult::Fail_CoolDown;
    // Names and values are paired by index; the shorter list sets the number of pairs, so a name
    // without a value is ignored.
    const std::size_t needs = std::min(usable->NeedAttrName.size(), usable->NeedAttrValue.size());
    for (std::size_t i = 0; i < needs; ++i) {
        float value = 0;
        if (HasLive(*unit, usable->NeedAttrName[i], value) && value < static_cast<float>(usable->NeedAttrValue[i])) {
            return UseResult::Fail_NeedNotEnough;
        }
    }
    const std::size_t costs = std::min(usable->CsAtrrName.size(), usable->CsAtrrValue.size());
    const auto costOf = [&](std::size_t i) {
        return UnitGeneralCalculation::ComputeConsumeAttr(unit, usable->CsAtrrName[i],
                                                          static_cast<float>(usable->CsAtrrValue[i]), itemUuid, 0, 0);
    };
    for (std::size_t i = 0; i < costs; ++i) {
        const SkillData cost = costOf(i);
        float value = 0;
        if (HasLive(*unit, cost.attrName, value) && value < cost.attrValue) return UseResult::Fail_CsNotEnough;
    }
    if (!usable->Use(unit, itemUuid)) return UseResult::Fail_Unknow;
    ++usedTiems;
    lastUseTime = combat::GameTime();
    // Costs are computed again here instead of being kept from the check, so they follow whatever
    // the item's effect has just changed on the unit. They go out negated: a cost of 5 is booked
    // as a change of -5.
    for (std::size_t i = 0; i < costs; ++i) {
        const SkillData cost = costOf(i);
        if (cost.attrValue != 0)
            UnitGeneralCalculation::ConsumeAttr(unit->objInstanceId, cost.attrName, -cost.attrValue, true);
    }
    // With a maximum of 3, the third use raises the count to 3 and reports Success_Consume. The
    // stack itself is not touched here; the caller takes the piece away.
    return usable->Consume && usedTiems == maxTimes ? UseResult::Success_Consume : UseResult::Success;
}

// ---- The inventory

void InventoryData::Init() {
    auto* data = DataManager::Instance();
    // GetInventoryItem looks entries up in the store, so an entry that is not registered there
    // cannot be found by its uuid.
    for (const auto& entry : inventoryItems) {
        entry->Init();
        if (data) data->AddInventoryItemAtRuntime(entry->itemUuid, entry);
    }
}

std::shared_ptr<InventoryItem> InventoryData::FirstOf(int itemId) const {
    const auto found = std::find_if(inventoryItems.begin(), inventoryItems.end(), [itemId](const auto& entry) {
        return entry->baseItem && entry->baseItem->Id == itemId;
    });
    return found == inventoryItems.end() ? nullptr : *found;
}

void InventoryData::AddItem(int itemId) {
    auto* data = DataManager::Instance();
    auto item = data ? data->GetBaseItemById(itemId) : nullptr;
    if (!item) return;
    // A stackable item joins the first entry of its id and keeps that entry's uuid; the object
    // just fetched is dropped. Other items get one entry per piece.
    if (item->AllowStack) {
        if (auto entry = FirstOf(itemId)) {
            ++entry->stackCount;
            return;
        }
    }
    auto entry = std::make_shared<InventoryItem>(item);
    inventoryItems.push_back(entry);
    data->AddInventoryItemAtRuntime(entry->itemUuid, entry);
}

bool InventoryData::TotalIsEnough(int itemId, int needTotal) const {
    const auto entry = FirstOf(itemId);
    return entry && entry->stackCount >= needTotal;
}

bool InventoryData::ConsumeItem(int itemId, int needTotal) {
    const auto entry = FirstOf(itemId);
    if (!entry || entry->stackCount < needTotal) return false;
    // Only what was asked for is taken; the rest of the stack stays, fresh for use.
    entry->stackCount -= needTotal;
    if (entry->stackCount <= 0) {
        inventoryItems.erase(std::find(inventoryItems.begin(), inventoryItems.end(), entry));
    } else {
        entry->usedTiems = 0;
    }
    return true;
}

std::shared_ptr<InventoryItem> InventoryData::GetInventoryItem(const std::string& itemUuid) const {
    const auto* data = DataManager::Instance();
    auto entry = data ? data->GetInventoryItemAtRuntime(itemUuid) : nullptr;
    // Being in the store is not enough: ConsumeItem removes a used-up entry from the list without
    // unregistering it, so the list decides whether the entry still belongs to this inventory.
    if (!entry || std::find(inventoryItems.begin(), inventoryItems.end(), entry) == inventoryItems.end())
        return nullptr;
    return entry;
}
