#pragma once
// Which effects to spawn, where, when and for how long, whenever a unit plays an animation, uses a card or
// item, lands a skill hit or carries a buff. Every per-role look-up searches the role's own entries first and
// then those of the role "Basic"; results are fresh copies.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "data/AssetEnums.h"
#include "data/NamedRecord.h"

// One effect to spawn. `template_` names the effect's template; without one nothing is spawned.
struct BaseAssetData {
    EffectType type = EffectType::Self;
    std::string desc;
    float startTime = 0;
    float endTime = 0;
    ColliderType colliderType = ColliderType::None;
    bool isChildren = false;
    bool isFollow = false;
    std::string template_;
    std::string effectTemplateName;
    int spwanCount = 0;
    float fixedInterval = 0;
    std::vector<glm::vec3> offset;
    std::vector<glm::vec3> scale;
    std::vector<glm::vec3> roat;
    std::vector<glm::vec3> followRoat;
    std::vector<float> intervals;
    std::vector<int> moveVelocityIds;

    // Copies spawned in sequence: below 2 counts as 1.
    int GetSpwanCount() const { return spwanCount >= 2 ? spwanCount : 1; }
    // The delay of copy n after startTime.
    float GetIntervalTime(int n) const;
    friend bool operator==(const BaseAssetData&, const BaseAssetData&) = default;
};
BOOST_DESCRIBE_STRUCT(BaseAssetData, (),
                      (type, desc, startTime, endTime, colliderType, isChildren, isFollow, template_,
                       effectTemplateName, spwanCount, fixedInterval, offset, scale, roat, followRoat, intervals,
                       moveVelocityIds))

struct UseData {
    std::string actName;
    DestroyType destroy = DestroyType::ActCycle;
    int skillUniqueId = 0;
    int index = 0;
    BaseAssetData data;
    friend bool operator==(const UseData&, const UseData&) = default;
};
BOOST_DESCRIBE_STRUCT(UseData, (), (actName, destroy, skillUniqueId, index, data))

// A flat form of one use record with its role list, kept for authoring; the asset holds none and nothing reads it.
struct TestUseData : BaseAssetData {
    std::string actName;
    DestroyType destroy = DestroyType::ActCycle;
    int skillUniqueId = 0;
};
BOOST_DESCRIBE_STRUCT(TestUseData, (BaseAssetData), (actName, destroy, skillUniqueId))

struct TestRoleUseData {
    std::string roleName;
    std::vector<TestUseData> useDatas;
};
BOOST_DESCRIBE_STRUCT(TestRoleUseData, (), (roleName, useDatas))

struct RoleUseData {
    std::string roleName;
    std::vector<UseData> useDatas;
    friend bool operator==(const RoleUseData&, const RoleUseData&) = default;
};
BOOST_DESCRIBE_STRUCT(RoleUseData, (), (roleName, useDatas))

// Effects on the unit switched on and off at points of an animation's normalized time.
struct ExtendEffectData {
    std::string actName;
    std::string effectTemplateName;
    float openTime = 0;
    float closeTime = 0;
    friend bool operator==(const ExtendEffectData&, const ExtendEffectData&) = default;
};
BOOST_DESCRIBE_STRUCT(ExtendEffectData, (), (actName, effectTemplateName, openTime, closeTime))

struct RoleExtendEffectData {
    std::string roleName;
    std::vector<ExtendEffectData> effectDatas;
    friend bool operator==(const RoleExtendEffectData&, const RoleExtendEffectData&) = default;
};
BOOST_DESCRIBE_STRUCT(RoleExtendEffectData, (), (roleName, effectDatas))

// The effects of each role's animations, set on a unit's or a trap's scene object. An asset of the bundles,
// named by the templates that use it.
struct UsedAssetsData {
    static constexpr std::string_view kAssetType = "UsedAssetsData";
    static std::shared_ptr<const UsedAssetsData> Decode(const engine::BundleEntry& entry) {
        return DecodeNamedRecord<UsedAssetsData>(entry);
    }

    std::vector<RoleUseData> roleUseDatas;
    std::vector<RoleExtendEffectData> roleExtendEffectDatas;

    // Appends the animation's own effects (Self ones to `self`, the rest to `target`) and the hit effects they
    // name. A role with entries of its own never falls back to "Basic", even when they hold nothing for it.
    void FindNativeSkillUseDatas(std::string_view roleName, std::string_view animName, std::vector<UseData>& self,
                                 std::vector<UseData>& target, std::vector<UseData>& hits) const;
    void FindNativeSkillUseDatasByTarget(std::string_view roleName, std::string_view effectName,
                                         std::vector<UseData>& list) const;
    UseData FindNativeSkillUseDataByTarget(std::string_view roleName, std::string_view effectName) const;
    void FindSkillHitDatas(std::string_view roleName, std::string_view effectName, std::vector<UseData>& list) const;
    void FindSkillHitDatas(std::string_view roleName, const std::vector<std::string>& effectNames,
                           std::vector<UseData>& list) const;
    // Effects switched during the animation state `stateName`.
    void FindNativeSkillExtendEffectDatas(std::string_view roleName, std::string_view stateName,
                                          std::vector<ExtendEffectData>& open,
                                          std::vector<ExtendEffectData>& close) const;
    friend bool operator==(const UsedAssetsData&, const UsedAssetsData&) = default;
};
BOOST_DESCRIBE_STRUCT(UsedAssetsData, (), (roleUseDatas, roleExtendEffectDatas))

struct ItemUseData {
    int itemId = 0;
    DestroyType destroy = DestroyType::ActCycle;
    BaseAssetData data;
    friend bool operator==(const ItemUseData&, const ItemUseData&) = default;
};
BOOST_DESCRIBE_STRUCT(ItemUseData, (), (itemId, destroy, data))

struct ItemCategoryData {
    UsebleCategory category = UsebleCategory::None;
    std::vector<ItemUseData> itemUseDatas;
    friend bool operator==(const ItemCategoryData&, const ItemCategoryData&) = default;
};
BOOST_DESCRIBE_STRUCT(ItemCategoryData, (), (category, itemUseDatas))

// Effects of a skill's hit (or, among buff entries, of a buff), by the skill ids it serves, level and hit index.
struct SkillUseData {
    int id = 0;
    std::vector<int> ids;
    int level = 0;
    int index = 0;
    BaseAssetData data;
    friend bool operator==(const SkillUseData&, const SkillUseData&) = default;
};
BOOST_DESCRIBE_STRUCT(SkillUseData, (), (id, ids, level, index, data))

struct ItemUseAssetsData {
    std::vector<ItemCategoryData> datas;
    std::vector<SkillUseData> skillDatas;
    std::vector<SkillUseData> buffDatas;

    // Null when no entry has the category; an empty list when it has but not the item.
    std::unique_ptr<std::vector<ItemUseData>> GetItemCategoryData(UsebleCategory category, int itemId) const;
    std::vector<SkillUseData> GetSkillUseDatas(int skillId) const;
    // The entries of that level and hit index, or failing those the level-1 entries of that index.
    std::vector<SkillUseData> GetSkillUseDatas(int skillId, int level, int index) const;
    std::vector<SkillUseData> GetBuffUseDatas(int buffId) const;
    friend bool operator==(const ItemUseAssetsData&, const ItemUseAssetsData&) = default;
};
BOOST_DESCRIBE_STRUCT(ItemUseAssetsData, (), (datas, skillDatas, buffDatas))

struct UseItemInfo {
    int id = 0;
    ColliderType node = ColliderType::None;
    glm::vec3 position{0};
    glm::vec3 rotate{0};
    glm::vec3 scale{0};
    float dur = 0;
    friend bool operator==(const UseItemInfo&, const UseItemInfo&) = default;
};
BOOST_DESCRIBE_STRUCT(UseItemInfo, (), (id, node, position, rotate, scale, dur))

struct RoleUseItemInfo {
    std::string roleName;
    std::vector<UseItemInfo> usebleDatas;
    friend bool operator==(const RoleUseItemInfo&, const RoleUseItemInfo&) = default;
};
BOOST_DESCRIBE_STRUCT(RoleUseItemInfo, (), (roleName, usebleDatas))

// Where an item's object is shown while a unit uses it.
struct UnitUseItemInfo {
    std::vector<RoleUseItemInfo> roleusebleDatas;
    bool GetUseItemInfoById(std::string_view roleName, int itemId, UseItemInfo& info) const;
    friend bool operator==(const UnitUseItemInfo&, const UnitUseItemInfo&) = default;
};
BOOST_DESCRIBE_STRUCT(UnitUseItemInfo, (), (roleusebleDatas))

struct ObjConf {
    int id = 0;
    std::string item;
    friend bool operator==(const ObjConf&, const ObjConf&) = default;
};
BOOST_DESCRIBE_STRUCT(ObjConf, (), (id, item))

// Item object templates by id; empty when none has the id.
struct ItemObjData {
    std::vector<ObjConf> itemsObj;
    std::string GetItemObjById(int id) const;
    friend bool operator==(const ItemObjData&, const ItemObjData&) = default;
};
BOOST_DESCRIBE_STRUCT(ItemObjData, (), (itemsObj))
