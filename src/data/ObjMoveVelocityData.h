#pragma once
// Movements by id for spawned objects (projectiles, explosions, traps' moving parts) with the hit each deals,
// and custom hit reactions by skill id.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ActionWeaponData.h"

struct ObjMoveVelocitys {
    int id = 0;
    std::string desc;
    std::vector<VelocitySet> velocitySets;
    HitSetting hitSetting;
    friend bool operator==(const ObjMoveVelocitys&, const ObjMoveVelocitys&) = default;
};
BOOST_DESCRIBE_STRUCT(ObjMoveVelocitys, (), (id, desc, velocitySets, hitSetting))

struct ObjMoveVelocityData {
    static constexpr std::string_view kAssetType = "ObjMoveVelocityData";
    static std::shared_ptr<const ObjMoveVelocityData> Decode(const engine::BundleEntry& entry) {
        return DecodeNamedRecord<ObjMoveVelocityData>(entry);
    }

    std::vector<ObjMoveVelocitys> playerDatas;
    std::vector<ObjMoveVelocitys> enemyDatas;
    std::vector<ObjMoveVelocitys> itemDatas;
    std::vector<ObjMoveVelocitys> skillDatas;
    std::vector<ObjMoveVelocitys> scenePropDatas;

    // An empty record for id 0; a missing id is logged and gives an empty record too.
    ObjMoveVelocitys FindDataById(int id) const;
    // The five arrays in order; the first record with the id.
    bool FindObjMoveVelocitysById(int id, ObjMoveVelocitys& record) const;
    static bool FindObjMoveVelocitysById(const std::vector<ObjMoveVelocitys>& array, int id, ObjMoveVelocitys& record);
    // Empties `list`, appends the record's steps and answers its hit; an empty hit when the id is unknown.
    HitSetting GetDatasById(int id, std::vector<VelocitySet>& list) const;
    friend bool operator==(const ObjMoveVelocityData&, const ObjMoveVelocityData&) = default;
};
BOOST_DESCRIBE_STRUCT(ObjMoveVelocityData, (), (playerDatas, enemyDatas, itemDatas, skillDatas, scenePropDatas))

struct BeHitData {
    int skillId = 0;
    HitType hitType = HitType::None;
    std::vector<VelocitySet> list;
    friend bool operator==(const BeHitData&, const BeHitData&) = default;
};
BOOST_DESCRIBE_STRUCT(BeHitData, (), (skillId, hitType, list))

struct CustomBeHitData {
    static constexpr std::string_view kAssetType = "CustomBeHitData";
    static std::shared_ptr<const CustomBeHitData> Decode(const engine::BundleEntry& entry) {
        return DecodeNamedRecord<CustomBeHitData>(entry);
    }

    std::vector<BeHitData> beHitDatas;
    bool FindBeHitDataBySkillId(int skillId, BeHitData& data) const;
    friend bool operator==(const CustomBeHitData&, const CustomBeHitData&) = default;
};
BOOST_DESCRIBE_STRUCT(CustomBeHitData, (), (beHitDatas))
