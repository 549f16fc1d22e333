#pragma once
// The texts of the eight languages, as the data bundle's "LanguageData" holds them.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "data/DataEnums.h"

struct TextInfo {
    int Id = 0;
    int Type = 0;
    std::string Name;
    std::string Desc;

    TextInfo() = default;
    TextInfo(std::string name, std::string desc) : Name(std::move(name)), Desc(std::move(desc)) {}
    friend bool operator==(const TextInfo&, const TextInfo&) = default;
};
BOOST_DESCRIBE_STRUCT(TextInfo, (), (Id, Type, Name, Desc))

// A skill's name and description at one level; the description may hold mark-up filled with live values.
struct SkillInfo {
    int SkillId = 0;
    int Level = 0;
    std::string Name;
    std::string Desc;
    bool Parse = false;
    friend bool operator==(const SkillInfo&, const SkillInfo&) = default;
};
BOOST_DESCRIBE_STRUCT(SkillInfo, (), (SkillId, Level, Name, Desc, Parse))

struct BuffInfo {
    int BuffId = 0;
    std::string Name;
    std::string Desc;
    bool Parse = false;
    friend bool operator==(const BuffInfo&, const BuffInfo&) = default;
};
BOOST_DESCRIBE_STRUCT(BuffInfo, (), (BuffId, Name, Desc, Parse))

// Texts of an enum value, keyed by the value's bare name.
struct EnumInfo {
    std::string Id;
    std::string Name;
    std::string Desc;
    friend bool operator==(const EnumInfo&, const EnumInfo&) = default;
};
BOOST_DESCRIBE_STRUCT(EnumInfo, (), (Id, Name, Desc))

struct Languages {
    LanguageType type = LanguageType::English;
    std::vector<EnumInfo> enumInfos;
    std::vector<SkillInfo> skillInfos;
    std::vector<BuffInfo> buffInfos;
    std::vector<TextInfo> textInfos;
    friend bool operator==(const Languages&, const Languages&) = default;
};
BOOST_DESCRIBE_STRUCT(Languages, (), (type, enumInfos, skillInfos, buffInfos, textInfos))

struct LanguageData {
    std::vector<Languages> languages;
    friend bool operator==(const LanguageData&, const LanguageData&) = default;
};
BOOST_DESCRIBE_STRUCT(LanguageData, (), (languages))

// A view whose texts follow the selected language; it reads them all again when told to.
class ILanguageLocalization {
public:
    virtual ~ILanguageLocalization() = default;
    virtual void SetLanguage() = 0;
};
