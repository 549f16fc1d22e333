#pragma once
// A described record as the JSON a template's component field holds: members by name in declaration order,
// enumerations as numbers, vectors as lists. The packer writes the tables' records into the templates that
// carry them this way.
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace pack {

template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    using Json = nlohmann::ordered_json;
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, glm::ivec2>) {
        return Json::array({value.x, value.y});
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return Json::array({value.x, value.y, value.z});
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        Json object = Json::object();
        using Members =
            boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            std::string name(member.name);
            object[name] = ToJson(value.*member.pointer);
        });
        return object;
    } else {
        Json list = Json::array();
        for (const auto& element : value)
            list.push_back(ToJson(element));
        return list;
    }
}

}  // namespace pack
