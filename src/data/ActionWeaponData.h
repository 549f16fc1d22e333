#pragma once
// How a unit's body and weapons move during each animation: velocity steps, weapon hits and placements, hit
// reactions, item and skill animations, and when an action returns to idle. Enemies read ActionWeaponData by
// role (with "Basic" behind), heroes PlayerActionData by animation name and level. Look-ups hand out copies.
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "data/AssetEnums.h"
#include "data/NamedRecord.h"

// A timed velocity step.
struct VelocitySet {
    float duration = 0;
    glm::vec3 velocity{0};
    friend bool operator==(const VelocitySet&, const VelocitySet&) = default;
};
BOOST_DESCRIBE_STRUCT(VelocitySet, (), (duration, velocity))

struct WeaponData {
    ColliderType weaponType = ColliderType::None;
    float radius = 0;
    friend bool operator==(const WeaponData&, const WeaponData&) = default;
};
BOOST_DESCRIBE_STRUCT(WeaponData, (), (weaponType, radius))

struct WeaponPosition {
    float setTime = 0;
    glm::vec3 position{0};
    glm::vec3 rotation{0};
    friend bool operator==(const WeaponPosition&, const WeaponPosition&) = default;
};
BOOST_DESCRIBE_STRUCT(WeaponPosition, (), (setTime, position, rotation))

struct WeaponPositionData {
    ColliderType weaponType = ColliderType::None;
    std::vector<WeaponPosition> weaponPositions;
    friend bool operator==(const WeaponPositionData&, const WeaponPositionData&) = default;
};
BOOST_DESCRIBE_STRUCT(WeaponPositionData, (), (weaponType, weaponPositions))

// One hit a weapon or moving object deals.
struct HitSetting {
    ColliderType weaponType = ColliderType::None;
    HitType hitType = HitType::None;
    float invincibleDur = 0;
    int hitIndex = 0;
    int hitCount = 0;
    std::string itemUuid;
    int skillUniqueId = 0;
    float setTime = 0;
    float delay = 0;
    friend bool operator==(const HitSetting&, const HitSetting&) = default;
};
BOOST_DESCRIBE_STRUCT(HitSetting, (),
                      (weaponType, hitType, invincibleDur, hitIndex, hitCount, itemUuid, skillUniqueId, setTime, delay))

struct ActWeaponData {
    std::string animName;
    std::vector<WeaponData> datas;
    std::vector<HitSetting> hitSettings;
    std::vector<WeaponPositionData> weaponPositionDatas;
    friend bool operator==(const ActWeaponData&, const ActWeaponData&) = default;
};
BOOST_DESCRIBE_STRUCT(ActWeaponData, (), (animName, datas, hitSettings, weaponPositionDatas))

struct ActionVelocitData {
    std::string animName;
    std::vector<VelocitySet> list;
    friend bool operator==(const ActionVelocitData&, const ActionVelocitData&) = default;
};
BOOST_DESCRIBE_STRUCT(ActionVelocitData, (), (animName, list))

struct RoleActWeaponData {
    std::string roleName;
    std::vector<ActWeaponData> actWeaponDatas;
    friend bool operator==(const RoleActWeaponData&, const RoleActWeaponData&) = default;
};
BOOST_DESCRIBE_STRUCT(RoleActWeaponData, (), (roleName, actWeaponDatas))

struct RoleActionVelocitData {
    std::string roleName;
    std::vector<ActionVelocitData> actVelocitDatas;
    friend bool operator==(const RoleActionVelocitData&, const RoleActionVelocitData&) = default;
};
BOOST_DESCRIBE_STRUCT(RoleActionVelocitData, (), (roleName, actVelocitDatas))

// The enemies' animation data. Each look-up searches the LAST entry of the role's name, then the last "Basic"
// entry; without a "Basic" entry it logs "Basic Data Is Empty" and answers nothing.
struct ActionWeaponData {
    static constexpr std::string_view kAssetType = "ActionWeaponData";
    static std::shared_ptr<const ActionWeaponData> Decode(const engine::BundleEntry& entry) {
        return DecodeNamedRecord<ActionWeaponData>(entry);
    }

    std::vector<RoleActWeaponData> roleActWeaponDatas;
    std::vector<RoleActionVelocitData> roleActVelocitDatas;

    // The steps with x times `xSign`; null (also without the fall-back) for an entry that has no steps.
    std::unique_ptr<std::vector<VelocitySet>> FindActionVelocitData(std::string_view animName, float xSign,
                                                                    std::string_view roleName) const;
    float FindActionDurationTime(std::string_view animName, std::string_view roleName) const;
    // The hit settings of the first entry of that name that has some.
    std::unique_ptr<std::vector<HitSetting>> FindHitSettingData(std::string_view animName,
                                                                std::string_view roleName) const;
    bool FindWeaponTimeData(std::string_view stateName, std::vector<WeaponPositionData>& list,
                            std::string_view roleName) const;
    static void SetActionData(std::vector<WeaponPositionData>& list, const ActWeaponData& data);
    friend bool operator==(const ActionWeaponData&, const ActionWeaponData&) = default;
};
BOOST_DESCRIBE_STRUCT(ActionWeaponData, (), (roleActWeaponDatas, roleActVelocitDatas))

struct AnimData {
    std::string animName;
    int level = 0;
    CollisionState collision = CollisionState::None;
    float parryStart = 0;
    float parryEnd = 0;
    std::vector<WeaponData> datas;
    std::vector<HitSetting> hitSettings;
    std::vector<WeaponPositionData> weaponPositionDatas;
    std::vector<VelocitySet> list;
    friend bool operator==(const AnimData&, const AnimData&) = default;
};
BOOST_DESCRIBE_STRUCT(AnimData, (),
                      (animName, level, collision, parryStart, parryEnd, datas, hitSettings, weaponPositionDatas, list))

struct WeaponStateInfo {
    ColliderType weaponType = ColliderType::None;
    WeaponState state = WeaponState::Visible;
    friend bool operator==(const WeaponStateInfo&, const WeaponStateInfo&) = default;
};
BOOST_DESCRIBE_STRUCT(WeaponStateInfo, (), (weaponType, state))

struct SimpleAnimData {
    int itemId = 0;
    CollisionState collision = CollisionState::None;
    std::vector<VelocitySet> list;
    std::vector<WeaponStateInfo> weaponStateInfos;
    std::vector<WeaponPositionData> weaponPositionDatas;
    friend bool operator==(const SimpleAnimData&, const SimpleAnimData&) = default;
};
BOOST_DESCRIBE_STRUCT(SimpleAnimData, (), (itemId, collision, list, weaponStateInfos, weaponPositionDatas))

struct ActionEndSetting {
    std::string animName;
    bool allowDirectTo = false;
    int layerIndex = 0;
    float endTime = 0;
    friend bool operator==(const ActionEndSetting&, const ActionEndSetting&) = default;
};
BOOST_DESCRIBE_STRUCT(ActionEndSetting, (), (animName, allowDirectTo, layerIndex, endTime))

struct HitData {
    int level = 0;
    std::string animName;
    std::vector<VelocitySet> list;
    friend bool operator==(const HitData&, const HitData&) = default;
};
BOOST_DESCRIBE_STRUCT(HitData, (), (level, animName, list))

struct HitDataDict {
    std::string animName;
    std::vector<HitData> list;
    friend bool operator==(const HitDataDict&, const HitDataDict&) = default;
};
BOOST_DESCRIBE_STRUCT(HitDataDict, (), (animName, list))

// The heroes' animation data, by animation name and level (level 1 behind every other level).
class PlayerActionData {
public:
    static constexpr std::string_view kAssetType = "PlayerActionData";
    static std::shared_ptr<const PlayerActionData> Decode(const engine::BundleEntry& entry) {
        return DecodeNamedRecord<PlayerActionData>(entry);
    }

    struct ActionData {
        std::string animName;
        std::vector<AnimData> list;
        friend bool operator==(const ActionData&, const ActionData&) = default;
    };

    std::vector<ActionData> actionDataList;
    std::vector<HitDataDict> hitDataList;
    std::vector<SimpleAnimData> itemActionDataList;
    std::vector<SimpleAnimData> skillActionDataList;
    std::vector<ActionEndSetting> actionEndSettings;

    // Builds the two indexes on first use; the asset is shared read-only, the indexes are its cache.
    void Init() const;
    bool FindActionData(std::string_view animName, AnimData& data, int level) const;
    bool FindHitData(std::string_view animName, HitData& data, int level) const;
    bool FindItemAnimData(int itemId, SimpleAnimData& data) const;
    bool FindSkillAnimData(int skillId, SimpleAnimData& data) const;
    bool FindEndTime(std::string_view animName, ActionEndSetting& setting) const;

private:
    mutable std::map<std::string, std::map<int, AnimData>, std::less<>> skillDataDict;
    mutable std::map<std::string, std::map<int, HitData>, std::less<>> hitDataDict;
};
BOOST_DESCRIBE_STRUCT(PlayerActionData::ActionData, (), (animName, list))
BOOST_DESCRIBE_STRUCT(PlayerActionData, (),
                      (actionDataList, hitDataList, itemActionDataList, skillActionDataList, actionEndSettings))
