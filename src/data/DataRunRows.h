#pragma once
// Rows of the tables the run reads between battles: relics, map events and their options, prices.
// Each row names the record class it fills and the table it is stored in; its column list, given once
// below, drives every reader and writer of the table.
#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataEnums.h"

class Relic;
class MapEvent;
class MapEventSelect;
class PriceInfo;

struct DataRelic {
    using Record = Relic;
    static constexpr std::string_view TableName = "Relic";

    int Id = 0;
    ::RelicType Type{};
    std::vector<int> AttrNames;
    std::vector<float> ArttValues;
    std::vector<int> BuffIds;
    bool Random = false;

    friend bool operator==(const DataRelic&, const DataRelic&) = default;
};
BOOST_DESCRIBE_STRUCT(DataRelic, (), (Id, Type, AttrNames, ArttValues, BuffIds, Random))

struct DataMapEvent {
    using Record = MapEvent;
    static constexpr std::string_view TableName = "MapEvent";

    int Id = 0;
    int MinLv = 0;
    int MaxLv = 0;
    std::vector<int> SelectIds;
    int FollowUp = 0;

    friend bool operator==(const DataMapEvent&, const DataMapEvent&) = default;
};
BOOST_DESCRIBE_STRUCT(DataMapEvent, (), (Id, MinLv, MaxLv, SelectIds, FollowUp))

struct DataMapEventSelect {
    using Record = MapEventSelect;
    static constexpr std::string_view TableName = "MapEventSelect";

    int Id = 0;
    ::SelectHeroType Type{};
    bool NeedHero = false;
    int SourceAttrId = 0;
    int AttrId = 0;
    float AttrVale = 0;
    int CsAttrId = 0;
    float CsAttrVale = 0;

    friend bool operator==(const DataMapEventSelect&, const DataMapEventSelect&) = default;
};
BOOST_DESCRIBE_STRUCT(DataMapEventSelect, (),
                      (Id, Type, NeedHero, SourceAttrId, AttrId, AttrVale, CsAttrId, CsAttrVale))

struct DataPriceInfo {
    using Record = PriceInfo;
    static constexpr std::string_view TableName = "PriceInfo";

    int Id = 0;
    ::PriceType Type{};
    int BId = 0;
    int Price = 0;

    friend bool operator==(const DataPriceInfo&, const DataPriceInfo&) = default;
};
BOOST_DESCRIBE_STRUCT(DataPriceInfo, (), (Id, Type, BId, Price))
