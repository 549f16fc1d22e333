/*
 * Turns a YAML tree into C++ values, choosing the conversion from the target's type at compile
 * time. YamlFields::Read is the centre: its record and list branches call it again for each field
 * and element, so one call on a root node fills a whole nested structure. A bad value is added to
 * the diagnostics through Fail and makes the result false, while its neighbours in the record or
 * list are still read, so one pass can report many mistakes. The name of the field being read is
 * kept in column_, which lets integers be written as enumeration names.
 */
#pragma once
// Reads described records from YAML nodes by their field lists. Numbers may be written as the names of the
// game's integer constants, enumerations by their value names; an unknown field, an unknown name or a key
// given twice is reported with its line.
#include <yaml-cpp/yaml.h>

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/AttrConstan.h"
#include "data/DataEnums.h"
#include "tools/pack/lib/Diagnostics.h"

namespace pack {

// The value name of an enumeration, as a number.
template <class E>
std::optional<int> EnumNumber(std::string_view name) {
    // E must be described to Boost.Describe. The loop cannot be left early, so the test on number
    // makes the entries after the first match do nothing.
    std::optional<int> number;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto entry) {
        if (!number && name == entry.name) number = static_cast<int>(entry.value);
    });
    return number;
}

// Integer columns that hold enumeration numbers, by column name: their entries may be written by value name.
inline std::optional<int> ColumnValueName(std::string_view column, std::string_view name) {
    // The column name must match exactly. Other columns give nothing, and Integer then goes on to
    // the game's constants.
    if (column == "Features") return EnumNumber<CardFeature>(name);
    if (column == "AddTypes") return EnumNumber<AddType>(name);
    if (column == "ValueChannels") return EnumNumber<ValueChannel>(name);
    if (column == "SaveTypes") return EnumNumber<AttrSaveType>(name);
    return std::nullopt;
}

inline Location Where(const std::string& file, const YAML::Node& node) {
    // yaml-cpp counts lines from 0, while reports count from 1.
    return {file, node.Mark().line + 1};
}

// The name a field is written with: the C++ name without a trailing underscore (for "template").
inline std::string FieldName(const char* name) {
    std::string text(name);
    if (!text.empty() && text.back() == '_') text.pop_back();
    return text;
}

// Reading changes column_, so one object must not be used by two threads at once. The diagnostics
// are held by reference and must outlive it.
class YamlFields {
public:
    YamlFields(std::string file, Diagnostics& diagnostics) : file_(std::move(file)), diagnostics_(diagnostics) {}

    // On false the value may be partly filled. A type that none of the named branches takes must
    // be a container with value_type, clear and push_back.
    template <class T>
    bool Read(const YAML::Node& node, T& value) {
        // This test has to come before the integral one: bool is an integral type too, and would
        // otherwise be read as a number.
        if constexpr (std::is_same_v<T, bool>) {
            return Scalar(
                node, [&] { value = node.as<bool>(); }, "expected true or false");
        } else if constexpr (std::is_enum_v<T>) {
            return Enum(node, value);
        } else if constexpr (std::is_integral_v<T>) {
            return Integer(node, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return Scalar(
                node, [&] { value = node.as<T>(); }, "expected a number");
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Scalar(
                node, [&] { value = node.as<std::string>(); }, "expected a text");
        } else if constexpr (std::is_same_v<T, glm::ivec2>) {
            if (!node.IsSequence() || node.size() != 2) return Fail(node, "expected a cell [x, y]");
            // The && stops at the first bad coordinate, so a cell gives at most one report from
            // here.
            return Read(node[0], value.x) && Read(node[1], value.y);
        } else if constexpr (std::is_same_v<T, glm::vec3>) {
            if (!node.IsSequence() || node.size() != 3) return Fail(node, "expected a vector [x, y, z]");
            return Read(node[0], value.x) && Read(node[1], value.y) && Read(node[2], value.z);
        } else if constexpr (boost::describe::has_describe_members<T>::value) {
            return Record(node, value);
        } else {
            if (!node.IsSequence()) return Fail(node, "expected a list");
            // The list in the file replaces what the value held before, and is not added to it.
            value.clear();
            bool ok = true;
            for (const auto& element : node) {
                typename T::value_type item{};
                // Read stands left of && so that it runs even after an earlier element failed;
                // swapped, the first error would hide the rest.
                ok = Read(element, item) && ok;
                value.push_back(std::move(item));
            }
            return ok;
        }
    }

    // Reports a key given twice in one mapping; answers whether every key is new.
    bool UniqueKeys(const YAML::Node& node) {
        // With the keys Id, Name, Id the second Id is reported, at its own line. Both entries
        // remain in the node, and Record still reads both.
        std::set<std::string> seen;
        bool ok = true;
        for (const auto& pair : node) {
            const auto key = pair.first.as<std::string>();
            if (!seen.insert(key).second) {
                Fail(pair.first, "the key " + key + " is given twice");
                ok = false;
            }
        }
        return ok;
    }

    // The constant false lets callers report and leave in one statement.
    bool Fail(const YAML::Node& node, std::string reason) {
        diagnostics_.Add(Where(file_, node), std::move(reason));
        return false;
    }

    const std::string& File() const { return file_; }

private:
    // The conversion runs inside the try because yaml-cpp throws when a text does not fit the
    // type; the exception becomes a report that quotes the text.
    template <class Assign>
    bool Scalar(const YAML::Node& node, Assign assign, const char* expected) {
        if (!node.IsScalar()) return Fail(node, expected);
        try {
            assign();
            return true;
        } catch (const YAML::Exception&) {
            return Fail(node, std::string(expected) + ", not \"" + node.Scalar() + "\"");
        }
    }

    template <class T>
    bool Integer(const YAML::Node& node, T& value) {
        if (!node.IsScalar()) return Fail(node, "expected a whole number or a constant's name");
        try {
            // Three readings are tried in order: a number, a value name of the current column's
            // enumeration, a constant's name. In the column Features a CardFeature name therefore
            // wins over a constant spelled the same.
            value = node.as<T>();
            return true;
        } catch (const YAML::Exception&) {
            if (const auto named = ColumnValueName(column_, node.Scalar())) {
                value = static_cast<T>(*named);
                return true;
            }
            if (const auto constant = AttrConstan::FindInteger(node.Scalar())) {
                value = static_cast<T>(*constant);
                return true;
            }
            return Fail(node, "\"" + node.Scalar() + "\" is no number and no constant's name");
        }
    }

    template <class E>
    bool Enum(const YAML::Node& node, E& value) {
        if (!node.IsScalar()) return Fail(node, "expected a value name");
        bool found = false;
        if constexpr (boost::describe::has_describe_enumerators<E>::value) {
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto entry) {
                if (!found && node.Scalar() == entry.name) {
                    value = entry.value;
                    found = true;
                }
            });
        }
        if (found) return true;
        try {
            // Reached when no name matched: a plain number is taken as it is, so 2 gives the value
            // numbered 2. An enumeration without a description can be written only this way.
            value = static_cast<E>(node.as<int>());
            return true;
        } catch (const YAML::Exception&) {
            return Fail(node, "\"" + node.Scalar() + "\" is no value of this field");
        }
    }

    template <class T>
    bool Record(const YAML::Node& node, T& value) {
        if (!node.IsMap()) return Fail(node, "expected a mapping of fields");
        // Fields that the mapping leaves out are not reported and keep the values they had before
        // the call.
        bool ok = UniqueKeys(node);
        using Members =
            boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
        for (const auto& pair : node) {
            const auto key = pair.first.as<std::string>();
            bool known = false;
            boost::mp11::mp_for_each<Members>([&](auto member) {
                if (known || FieldName(member.name) != key) return;
                known = true;
                // A nested record changes column_ for its own fields, so the outer name is put
                // back afterwards. List elements leave it alone, which is how each entry of a
                // Features list is still read as belonging to Features.
                const std::string outer = std::exchange(column_, key);
                ok = Read(pair.second, value.*member.pointer) && ok;
                column_ = outer;
            });
            if (!known) ok = Fail(pair.first, "unknown field " + key);
        }
        return ok;
    }

    std::string file_;
    Diagnostics& diagnostics_;
    // The column being read, for columns whose numbers are enumeration values.
    std::string column_;
};

}  // namespace pack
