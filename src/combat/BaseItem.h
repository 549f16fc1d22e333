#pragma once
// Item records: everything a unit can hold or use. Props and equipment are usable items, as are cards;
// materials and skill signs are not. The data store hands out copies; materials and skill signs are never
// changed, so their copy is the template itself.
#include <memory>
#include <string>
#include <vector>

#include "combat/ActionInterfaces.h"
#include "data/DataItemRows.h"
#include "engine/core/ordered_map.h"

class BaseBuff;
class BaseSkill;
class BaseUnit;
class PlayerUnit;

// The record id of an item that an action hands to a hero.
class IActionItem {
public:
    virtual ~IActionItem() = default;
    virtual int GetId() const = 0;
};

class BaseItem : public ItemColumns,
                 public IActionItem,
                 public IActionInfo,
                 public IAnalyzeData,
                 public std::enable_shared_from_this<BaseItem> {
public:
    ~BaseItem() override = default;

    int GetId() const override { return Id; }
    // A use starts: remembers the user and opens the statistics record of this use.
    void CreateActionInfo(int unitObjId, glm::vec3 position, glm::vec3 dir, bool isStableOnGround,
                          float distanceGround) override;
    void ActionDone() override {}
    // True when the use took place.
    virtual bool Use(const std::shared_ptr<BaseUnit>& unit, const std::string& itemUuid) = 0;
    void AddAnalyzeDataData(int dataName, float dataValue) override;
    virtual std::shared_ptr<BaseItem> DeepClone() = 0;

    std::string Name;
    std::string Icon;
    std::string Desc;
    int unitObjId = 0;
    std::string itemUuid;
};

class BaseUsableItem : public BaseItem, public UsableItemColumns {
public:
    // The use limit with the user's item modifiers; 0 for none.
    int GetMaxUsedTimes(const std::shared_ptr<BaseUnit>& unit) const;
    void InitSkill(int level);
    AddType GetAddTypeByIndex(int index) const;
    int GetBuffStackByIndex(int index) const;

    // The skill instance at the current level, fetched on use; copies do not take it along.
    std::shared_ptr<BaseSkill> skill;
};

class Prop : public BaseUsableItem, public PropColumns {
public:
    // Starts the use in the scene, then applies the attribute grants to the user.
    bool Use(const std::shared_ptr<BaseUnit>& unit, const std::string& itemUuid) override;
    void TempDataClear() { skill.reset(); }
    std::shared_ptr<BaseItem> DeepClone() override {
        auto copy = std::make_shared<Prop>(*this);
        copy->TempDataClear();
        return copy;
    }
};

class Equipment : public BaseUsableItem, public EquipmentColumns {
public:
    // Put on: fills the granted attributes (after the wearer's conversion) and adds the buffs.
    void Init(PlayerUnit& unit, const std::string& itemUuid);
    // Taken off: removes the buffs it added; the granted attributes stay for the block to take back.
    void Exit();
    const engine::OrderedMap<int, float>& GetAttrs() const { return attrDict; }
    bool Use(const std::shared_ptr<BaseUnit>& unit, const std::string& itemUuid) override;
    void TempDataClear() {
        skill.reset();
        attrDict.clear();
        hasBuffs.clear();
    }
    std::shared_ptr<BaseItem> DeepClone() override {
        auto copy = std::make_shared<Equipment>(*this);
        copy->TempDataClear();
        return copy;
    }

    engine::OrderedMap<int, float> attrDict;
    // The buffs it added to its wearer, by buff index; empty places for buffs that were not added.
    std::vector<std::shared_ptr<BaseBuff>> hasBuffs;
};

class Materials : public BaseItem {
public:
    bool Use(const std::shared_ptr<BaseUnit>&, const std::string&) override { return false; }
    std::shared_ptr<BaseItem> DeepClone() override { return shared_from_this(); }
};

class SkillSign : public BaseItem, public SkillSignColumns {
public:
    bool Use(const std::shared_ptr<BaseUnit>&, const std::string&) override { return false; }
    std::shared_ptr<BaseItem> DeepClone() override { return shared_from_this(); }
};
