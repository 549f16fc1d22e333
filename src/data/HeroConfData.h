#pragma once
// What links game ids to objects the tables cannot hold: the heroes a run can field, the pictures of cards,
// relics, heroes, map events and run-map nodes, and a spare picture list by skill, buff and item id.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "data/AssetEnums.h"

// A hero's scene object template and the role it shows.
struct SelectCharacter {
    int roleId = 0;
    std::string template_;
    friend bool operator==(const SelectCharacter&, const SelectCharacter&) = default;
};
BOOST_DESCRIBE_STRUCT(SelectCharacter, (), (roleId, template_))

struct HeroConfData {
    std::vector<SelectCharacter> selectCharacters;
    friend bool operator==(const HeroConfData&, const HeroConfData&) = default;
};
BOOST_DESCRIBE_STRUCT(HeroConfData, (), (selectCharacters))

// A picture by id; `sprite` names the picture.
struct CardConf {
    int id = 0;
    std::string sprite;
    friend bool operator==(const CardConf&, const CardConf&) = default;
};
BOOST_DESCRIBE_STRUCT(CardConf, (), (id, sprite))

struct OccupationCardConf {
    ImageType type = ImageType::Item;
    std::vector<CardConf> confs;
    friend bool operator==(const OccupationCardConf&, const OccupationCardConf&) = default;
};
BOOST_DESCRIBE_STRUCT(OccupationCardConf, (), (type, confs))

struct OccupationConfData {
    std::vector<OccupationCardConf> OccupationcardConfs;

    // The first picture of that type with that id; false with an empty entry when there is none.
    bool GetCardConf(int id, CardConf& cardConf, ImageType type) const;
    friend bool operator==(const OccupationConfData&, const OccupationConfData&) = default;
};
BOOST_DESCRIBE_STRUCT(OccupationConfData, (), (OccupationcardConfs))

struct SptiteConf {
    int id = 0;
    std::string sprite;
    friend bool operator==(const SptiteConf&, const SptiteConf&) = default;
};
BOOST_DESCRIBE_STRUCT(SptiteConf, (), (id, sprite))

struct SptiteData {
    std::vector<SptiteConf> skillsSptite;
    std::vector<SptiteConf> buffsSptite;
    std::vector<SptiteConf> itemsSptite;

    // The picture's name; empty when none has the id.
    std::string GetSpriteBySkillId(int id) const { return Find(skillsSptite, id); }
    std::string GetSpriteByBuffId(int id) const { return Find(buffsSptite, id); }
    std::string GetSpriteByItemId(int id) const { return Find(itemsSptite, id); }
    friend bool operator==(const SptiteData&, const SptiteData&) = default;

private:
    static std::string Find(const std::vector<SptiteConf>& confs, int id) {
        for (const auto& conf : confs) {
            if (conf.id == id) return conf.sprite;
        }
        return {};
    }
};
BOOST_DESCRIBE_STRUCT(SptiteData, (), (skillsSptite, buffsSptite, itemsSptite))
