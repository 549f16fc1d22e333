#pragma once
// Small lists by id: the game's sound clips, a catalogue of asset paths, and one real-time character's
// movement attributes.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "data/AssetEnums.h"

// A sound clip by sound id; `clip` names the clip.
struct AudioClipConf {
    int id = 0;
    std::string clip;
    friend bool operator==(const AudioClipConf&, const AudioClipConf&) = default;
};
BOOST_DESCRIBE_STRUCT(AudioClipConf, (), (id, clip))

struct AudioClipData {
    std::vector<AudioClipConf> audioClipConfs;
    // The clip of the first entry with the sound id; empty when none.
    std::string FindClip(int id) const;
    friend bool operator==(const AudioClipData&, const AudioClipData&) = default;
};
BOOST_DESCRIBE_STRUCT(AudioClipData, (), (audioClipConfs))

struct AssetsInfo {
    int assetId = 0;
    std::string desc;
    std::string path;
    friend bool operator==(const AssetsInfo&, const AssetsInfo&) = default;
};
BOOST_DESCRIBE_STRUCT(AssetsInfo, (), (assetId, desc, path))

struct AssetsCategory {
    std::string name;
    std::string desc;
    int startId = 0;
    std::vector<AssetsInfo> datas;
    friend bool operator==(const AssetsCategory&, const AssetsCategory&) = default;
};
BOOST_DESCRIBE_STRUCT(AssetsCategory, (), (name, desc, startId, datas))

struct AssetsData {
    std::vector<AssetsCategory> categoryList;
    // Categories by startId and each category's entries by assetId, both ascending and in place.
    void Regenerate();
    friend bool operator==(const AssetsData&, const AssetsData&) = default;
};
BOOST_DESCRIBE_STRUCT(AssetsData, (), (categoryList))

struct Attributes {
    int max_hp = 0;
    int max_mp = 0;
    int air_action_point = 0;
    float invincible_for_damage = 0;
    float move_speed = 0;
    float air_move_speed = 0;
    float jump_speed = 0;
    float rush_speed = 0;
    float rush_max_time = 0;
    float rush_stopped_time = 0;
    float rush_cd = 0;
    bool allow_jump_when_sliding = false;
    bool allow_double_jump = false;
    bool allow_wall_jump = false;
    friend bool operator==(const Attributes&, const Attributes&) = default;
};
BOOST_DESCRIBE_STRUCT(Attributes, (),
                      (max_hp, max_mp, air_action_point, invincible_for_damage, move_speed, air_move_speed, jump_speed,
                       rush_speed, rush_max_time, rush_stopped_time, rush_cd, allow_jump_when_sliding,
                       allow_double_jump, allow_wall_jump))

struct LevelData {
    int id = 0;
    std::string animName;
    int level = 0;
    LevelDataType type = LevelDataType::Skill;
    friend bool operator==(const LevelData&, const LevelData&) = default;
};
BOOST_DESCRIBE_STRUCT(LevelData, (), (id, animName, level, type))

struct AttributesData {
    Attributes attributes;
    std::vector<LevelData> levelDatas;
    friend bool operator==(const AttributesData&, const AttributesData&) = default;
};
BOOST_DESCRIBE_STRUCT(AttributesData, (), (attributes, levelDatas))
