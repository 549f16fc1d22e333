/*
 * Builds the data that table tests read and compare. FilledTables walks the described members of
 * every list and fills each row from one running counter, so a column added to a described row is
 * covered without a change here. The other functions return small hand-written texts and levels
 * whose exact values a test can name.
 */
#include "support/DataFixtures.h"

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string>
#include <type_traits>

namespace fixtures {
namespace {

class Filler {
public:
    template <class T>
    void Fill(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = (next_++ % 2) == 0;
        } else if constexpr (std::is_enum_v<T>) {
            // A non-default enumerator where there is one, so that a lost column shows.
            using Values = boost::describe::describe_enumerators<T>;
            const int count = static_cast<int>(boost::mp11::mp_size<Values>::value);
            // Skips index 0 when there is a choice: with three enumerators, counter 1 picks index
            // 2 and counter 2 picks index 1. A single enumerator gives pick 1, which `pick %
            // count` turns back into 0.
            const int pick = 1 + next_++ % (count > 1 ? count - 1 : 1);
            int index = 0;
            boost::mp11::mp_for_each<Values>([&](auto entry) {
                if (index++ == pick % count) value = entry.value;
            });
        } else if constexpr (std::is_integral_v<T>) {
            value = next_++;
        } else if constexpr (std::is_floating_point_v<T>) {
            // A quarter is exact in binary, so the value survives a round trip, while a column cut
            // to an integer shows.
            value = static_cast<T>(next_++) + 0.25f;
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = "text" + std::to_string(next_++);
        } else {
            // Whatever is left must be a container with `resize`; its two elements are filled by
            // the same rules.
            value.resize(2);
            for (auto& element : value)
                Fill(element);
        }
    }

    template <class Row>
    Row Row_() {
        Row row;
        using Members =
            boost::describe::describe_members<Row, boost::describe::mod_public | boost::describe::mod_inherited>;
        boost::mp11::mp_for_each<Members>([&](auto member) { Fill(row.*member.pointer); });
        return row;
    }

private:
    // Starts at 1 so that the first integer differs from a default zero.
    int next_ = 1;
};

}  // namespace

TextInfo Text(int id, int type, std::string name, std::string desc) {
    TextInfo text(std::move(name), std::move(desc));
    text.Id = id;
    text.Type = type;
    return text;
}

GoableData FilledTables(int rowsPerTable) {
    GoableData tables;
    // One filler serves all the tables, so its counter runs on and rows differ between tables too.
    Filler filler;
    using Lists = boost::describe::describe_members<GoableData, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Lists>([&](auto list) {
        auto& rows = tables.*list.pointer;
        using Row = typename std::decay_t<decltype(rows)>::value_type;
        for (int i = 0; i < rowsPerTable; ++i)
            rows.push_back(filler.template Row_<Row>());
    });
    return tables;
}

LanguageData SmallTexts() {
    LanguageData data;
    Languages english;
    english.type = LanguageType::English;
    // Two entries share id 101 and differ only in type, so a lookup by id alone is ambiguous.
    english.textInfos = {Text(101, 0, "Warden", "Holds the line."), Text(101, 100, "Over", ""),
                         Text(7, 2, "Ember Charm", "Warm.")};
    english.skillInfos = {{11, 1, "Strike", "Deal 6 damage."}, {11, 2, "Strike+", "Deal 9 damage.", true}};
    english.buffInfos = {{201, "Burning", "Takes fire damage.", false}};
    english.enumInfos = {{"Exhaust", "Exhaust", "Removed when played."}};
    // Copied before its texts are replaced: French keeps the English skills, buffs and enums but
    // has just one text of its own.
    Languages french = english;
    french.type = LanguageType::French;
    french.textInfos = {Text(101, 0, "Gardien", "Tient la ligne.")};
    data.languages = {english, french};
    return data;
}

GameLevelConf SmallLevels() {
    GameLevelConf levels;
    LevelConf easy;
    easy.id = 1;
    easy.name = "Easy";
    easy.initGold = 99;
    easy.level1Conf.battleMax = 3;
    easy.level1Conf.battleCredit = 10;
    easy.level2Conf.eliteBattleCredit = 25;
    easy.level3Conf.bossBattleCredit = 100;
    // Copied once `easy` is complete, so the two levels differ only in id, name and `selectKey`.
    LevelConf hard = easy;
    hard.id = 2;
    hard.name = "Hard";
    hard.selectKey = true;
    levels.levelConfs = {easy, hard};
    levels.unLockSet.heroSets = {{101, false, 0}, {102, true, 10000}};
    return levels;
}

}  // namespace fixtures
