#pragma once
// The player's inventory of the real-time mode: entries with stack and use counts, each registered with the
// data store under its item uuid, and the rules that turn a use request into a result code.
#include <boost/describe/enum.hpp>
#include <memory>
#include <string>
#include <vector>

#include "data/DataEnums.h"

class BaseItem;
class BaseUnit;

enum class UseResult : int {
    Success = 0,
    Success_Consume = 1,
    Allow_Use = 2,
    Fail_CanNotUse = 101,
    Fail_UsedCountLimit = 102,
    Fail_CoolDown = 103,
    Fail_NeedNotEnough = 104,
    Fail_CsNotEnough = 105,
    Fail_Unknow = 999,
};
BOOST_DESCRIBE_ENUM(UseResult, Success, Success_Consume, Allow_Use, Fail_CanNotUse, Fail_UsedCountLimit, Fail_CoolDown,
                    Fail_NeedNotEnough, Fail_CsNotEnough, Fail_Unknow)

class InventoryItem {
public:
    InventoryItem() = default;
    // A new entry for a copy of an item: a new uuid, one in the stack, unused.
    explicit InventoryItem(const std::shared_ptr<BaseItem>& item);

    // Replaces the item by a fresh copy of the same id.
    void Init();
    std::shared_ptr<BaseItem> GetBaseItem() const { return baseItem; }
    template <class T>
    std::shared_ptr<T> GetBaseItem() const {
        return std::dynamic_pointer_cast<T>(baseItem);
    }
    void Charging() { usedTiems = 0; }
    UseResult Use(const std::shared_ptr<BaseUnit>& unit);

    std::string itemUuid;
    int stackCount = 1;
    int usedTiems = 0;
    ItemType itemType = ItemType::Prop;
    float lastUseTime = 0;
    std::shared_ptr<BaseItem> baseItem;
};

class InventoryData {
public:
    InventoryData() { inventoryItems.reserve(InitialCapacity); }

    void Init();
    void AddItem(int itemId);
    bool TotalIsEnough(int itemId, int needTotal) const;
    // Takes needTotal of the first entry of that item id; the entry goes when its stack is used up.
    bool ConsumeItem(int itemId, int needTotal);
    std::shared_ptr<InventoryItem> GetInventoryItem(const std::string& itemUuid) const;

    std::vector<std::shared_ptr<InventoryItem>> inventoryItems;

private:
    static constexpr std::size_t InitialCapacity = 300;
    std::shared_ptr<InventoryItem> FirstOf(int itemId) const;
};
