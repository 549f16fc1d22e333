/*
 * Builds a JSON object keyed by field name and fills a record from one, so the order of fields
 * does not matter. ToJson and FromJson walk the fields of a record, ToJsonValue and FromJsonValue
 * handle one value, and they call each other for nested records and arrays. A value of the wrong
 * JSON type surfaces as an exception from nlohmann::json, not as a return value.
 */
#pragma once
// Conversion between described records and JSON values, driven by their Boost.Describe field lists: enums by
// number, arrays as arrays, grid cells as [x, y]. Only .cpp files include this header.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace data_json {

template <class T>
constexpr bool kDescribed = boost::describe::has_describe_members<T>::value;

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

// Declared ahead because ToJsonValue calls it for nested records and is itself called by it.
template <class T>
nlohmann::json ToJson(const T& value);

template <class T>
nlohmann::json ToJsonValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        // Stored by number, so renaming an enumerator keeps old JSON readable but renumbering
        // changes its meaning.
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_same_v<T, glm::ivec2>) {
        return nlohmann::json::array({value.x, value.y});
    } else if constexpr (kDescribed<T>) {
        return ToJson(value);
    } else if constexpr (requires {
                             value.begin();
                             typename T::value_type;
                         } &&
                         !std::is_same_v<T, std::string>) {
        // Starts as an array so that an empty container gives [] and not null.
        nlohmann::json array = nlohmann::json::array();
        for (const auto& element : value)
            array.push_back(ToJsonValue(element));
        return array;
    } else {
        return value;
    }
}

template <class T>
nlohmann::json ToJson(const T& value) {
    nlohmann::json object = nlohmann::json::object();
    boost::mp11::mp_for_each<Members<T>>(
        [&](auto member) { object[member.name] = ToJsonValue(value.*member.pointer); });
    return object;
}

template <class T>
void FromJson(const nlohmann::json& json, T& value);

template <class T>
void FromJsonValue(const nlohmann::json& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.get<std::int64_t>());
    } else if constexpr (std::is_same_v<T, glm::ivec2>) {
        value = glm::ivec2(json.at(0).get<int>(), json.at(1).get<int>());
    } else if constexpr (kDescribed<T>) {
        FromJson(json, value);
    } else if constexpr (requires { value.push_back(std::declval<typename T::value_type>()); } &&
                         !std::is_same_v<T, std::string>) {
        // The JSON array replaces the old elements instead of adding to them.
        value.clear();
        value.reserve(json.size());
        for (const auto& element : json) {
            // A fresh item for each element, so fields absent from one element get defaults, not
            // values of the element before.
            typename T::value_type item{};
            FromJsonValue(element, item);
            value.push_back(std::move(item));
        }
    } else {
        value = json.get<T>();
    }
}

// Fields absent from the JSON keep their defaults.
template <class T>
void FromJson(const nlohmann::json& json, T& value) {
    boost::mp11::mp_for_each<Members<T>>([&](auto member) {
        // Names without a matching field are ignored, and JSON that is not an object finds
        // nothing, leaving the record as it was.
        const auto found = json.find(member.name);
        if (found != json.end()) FromJsonValue(*found, value.*member.pointer);
    });
}

}  // namespace data_json
