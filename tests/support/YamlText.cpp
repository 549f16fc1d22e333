/*
 * Writes the tables as one YAML map, with each table's name leading to a list of row maps.
 * TablesAsYaml walks tables and columns through their Boost descriptions and passes each value to
 * Emit.
 */
#include "support/YamlText.h"

#include <yaml-cpp/yaml.h>

#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <type_traits>

namespace fixtures {
namespace {

// Anything that is not an enum, number, bool or string is taken as a sequence and handled element
// by element, so nested lists work: a vector of 1 and 2 becomes [1, 2]. An enum value with no
// described name is written as "?".
template <class T>
void Emit(YAML::Emitter& out, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        out << boost::describe::enum_to_string(value, "?");
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        out << value;
    } else {
        out << YAML::Flow << YAML::BeginSeq;
        for (const auto& element : value)
            Emit(out, element);
        out << YAML::EndSeq;
    }
}

}  // namespace

std::string TablesAsYaml(const GoableData& tables) {
    YAML::Emitter out;
    // Nine significant digits are enough to tell any two floats apart.
    out.SetFloatPrecision(9);
    out << YAML::BeginMap;
    using Lists = boost::describe::describe_members<GoableData, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Lists>([&](auto list) {
        const auto& rows = tables.*list.pointer;
        using Row = typename std::decay_t<decltype(rows)>::value_type;
        out << YAML::Key << std::string(Row::TableName) << YAML::Value << YAML::BeginSeq;
        for (const auto& row : rows) {
            out << YAML::BeginMap;
            using Members =
                boost::describe::describe_members<Row, boost::describe::mod_public | boost::describe::mod_inherited>;
            boost::mp11::mp_for_each<Members>([&](auto member) {
                out << YAML::Key << member.name << YAML::Value;
                Emit(out, row.*member.pointer);
            });
            out << YAML::EndMap;
        }
        out << YAML::EndSeq;
    });
    out << YAML::EndMap;
    return out.c_str();
}

}  // namespace fixtures
