#pragma once
// Item records: everything a unit can hold or use. Props and equipment are usable items, as are cards;
// materials and skill signs are not. The data store hands out copies; materials and skill signs are never
// changed, so their copy is the template itself.
#include <memory>
#include <string>

#include "data/DataItemRows.h"

class BaseSkill;

class BaseItem : public ItemColumns, public std::enable_shared_from_this<BaseItem> {
public:
    virtual ~BaseItem() = default;
    virtual std::shared_ptr<BaseItem> DeepClone() = 0;

    std::string Name;
    std::string Icon;
    std::string Desc;
    int unitObjId = 0;
    std::string itemUuid;
};

class BaseUsableItem : public BaseItem, public UsableItemColumns {
public:
    // The skill instance at the current level, fetched on use; copies do not take it along.
    std::shared_ptr<BaseSkill> skill;
};

class Prop : public BaseUsableItem, public PropColumns {
public:
    std::shared_ptr<BaseItem> DeepClone() override {
        auto copy = std::make_shared<Prop>(*this);
        copy->skill.reset();
        return copy;
    }
};

class Equipment : public BaseUsableItem, public EquipmentColumns {
public:
    std::shared_ptr<BaseItem> DeepClone() override {
        auto copy = std::make_shared<Equipment>(*this);
        copy->skill.reset();
        return copy;
    }
};

class Materials : public BaseItem {
public:
    std::shared_ptr<BaseItem> DeepClone() override { return shared_from_this(); }
};

class SkillSign : public BaseItem, public SkillSignColumns {
public:
    std::shared_ptr<BaseItem> DeepClone() override { return shared_from_this(); }
};
