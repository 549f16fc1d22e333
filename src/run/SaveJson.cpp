/*
 * Converts the save records to JSON text and back by walking their described members at compile
 * time. Write builds a JSON tree through ToJson, which picks a branch by type and recurses into
 * pointers, lists, maps and records. Read goes through ReadRoot, which parses the text, fills a
 * fresh value with a Reader and moves it into the target only once the whole tree was accepted. A
 * member named in a record's describe macro is therefore saved and loaded without further code
 * here.
 */
#include "run/SaveJson.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/core/format.h"

namespace save_json {
namespace {

using Json = nlohmann::ordered_json;

// These traits steer the if constexpr chains of ToJson and Reader::Read. A type that matches no
// branch is taken for a described record, so a new container kind needs its own trait and a branch
// in both chains.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsIntMap : std::false_type {};
template <class V>
struct IsIntMap<engine::OrderedMap<int, V>> : std::true_type {};

// ---- Writing

template <class T>
Json ToJson(const T& value);

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return 0;  // JSON has no infinities; a save never holds one on purpose
    // 3.0f is stored as the integer 3. The bound keeps the cast well inside the 64-bit range;
    // larger whole values go through the text below.
    if (value == std::trunc(value) && std::abs(value) < 1e15f) return static_cast<std::int64_t>(value);
    // The shortest text that reads back as the same float.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    // Widening 0.1f directly would be written as 0.10000000149011612; the double parsed from the
    // text "0.1" is written as 0.1.
    return std::stod(std::string(buffer, end));
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        // Whole numbers, bools (kept as JSON booleans) and text go in as they are.
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsShared<T>::value) {
        // The pointee is written in place and its identity is not recorded: a node reached through
        // two pointers is written twice and reads back as two objects.
        return value ? ToJson(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& item : value)
            array.push_back(ToJson(item));
        return array;
    } else if constexpr (IsIntMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, item] : value)
            object[std::to_string(key)] = ToJson(item);
        return object;
    } else {
        // The ordered JSON type keeps insertion order, which is what puts the fields in
        // declaration order.
        Json object = Json::object();
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
            [&](auto member) { object[member.name] = ToJson(value.*member.pointer); });
        return object;
    }
}

// ---- Reading

struct Reader {
    std::string error;

    // Returns false in every case, so a check can report and leave in one statement. The first
    // reason is kept.
    bool Fail(const std::string& where, std::string_view what) {
        if (error.empty()) error = engine::Format("{0}: {1}", where.empty() ? std::string("root") : where, what);
        return false;
    }

    // Recurses like ToJson and extends `where` on the way down, so an error names its place, such
    // as "playerData.occupationsData[0].cards[2].cardId: expected a whole number".
    template <class T>
    bool Read(const Json& json, T& out, const std::string& where) {
        // bool has to be tested before the integral branch, because it is an integral type too and
        // a JSON true would be refused there as not a whole number.
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return Fail(where, "expected true or false");
            out = json.get<bool>();
        } else if constexpr (std::is_same_v<T, float>) {
            if (!json.is_number()) return Fail(where, "expected a number");
            out = static_cast<float>(json.get<double>());
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            using Int = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>;
            using I = typename Int::type;
            // A number written with a fraction part is accepted if that part is zero: 3.0 reads as
            // 3, while 3.5 is refused.
            if (json.is_number_float()) {
                const double d = json.get<double>();
                if (d != std::trunc(d)) return Fail(where, "expected a whole number");
            } else if (!json.is_number_integer()) {
                return Fail(where, "expected a whole number");
            }
            // The range is checked before narrowing, so 3000000000 for an int is an error and not
            // a wrapped value.
            const double d = json.get<double>();
            if (d < static_cast<double>(std::numeric_limits<I>::min()) ||
                d > static_cast<double>(std::numeric_limits<I>::max()))
                return Fail(where, "number out of range");
            out = static_cast<T>(json.get<std::int64_t>());
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) return Fail(where, "expected text");
            out = json.get<std::string>();
        } else if constexpr (IsShared<T>::value) {
            if (json.is_null()) {
                out = nullptr;
                return true;
            }
            auto made = std::make_shared<typename T::element_type>();
            if (!Read(json, *made, where)) return false;
            out = std::move(made);
        } else if constexpr (IsVector<T>::value) {
            if (!json.is_array()) return Fail(where, "expected a list");
            T items;
            items.reserve(json.size());
            for (std::size_t i = 0; i < json.size(); ++i) {
                typename T::value_type item{};
                if (!Read(json[i], item, where + "[" + std::to_string(i) + "]")) return false;
                items.push_back(std::move(item));
            }
            out = std::move(items);
        } else if constexpr (IsIntMap<T>::value) {
            if (!json.is_object()) return Fail(where, "expected a map");
            T map;
            for (const auto& [name, item] : json.items()) {
                int key = 0;
                // The whole name must be used up by the number: "12" and "-3" pass, "12a" and an
                // empty name fail.
                const auto [end, problem] = std::from_chars(name.data(), name.data() + name.size(), key);
                if (problem != std::errc() || end != name.data() + name.size())
                    return Fail(where, engine::Format("key [{0}] is not a whole number", name));
                typename T::mapped_type value{};
                if (!Read(item, value, engine::Format("{0}.{1}", where, name))) return false;
                map.insert_or_assign(key, std::move(value));
            }
            out = std::move(map);
        } else {
            if (!json.is_object()) return Fail(where, "expected a record");
            // mp_for_each cannot be left early, so after the first failure `ok` turns the
            // remaining members into no-ops.
            bool ok = true;
            boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
                [&](auto member) {
                    if (!ok) return;
                    const auto found = json.find(member.name);
                    if (found == json.end()) return;  // an absent field keeps its default
                    ok = Read(*found, out.*member.pointer, where.empty() ? member.name : where + "." + member.name);
                });
            return ok;
        }
        return true;
    }
};

// Only the view gets shorter, the caller's text is untouched. Text made of nothing but NULs
// becomes empty and is then reported as not JSON.
std::string_view WithoutPadding(std::string_view text) {
    while (!text.empty() && text.back() == '\0')
        text.remove_suffix(1);
    return text;
}

template <class T>
bool ReadRoot(std::string_view text, T& out, std::string& error) {
    // The last argument turns parser exceptions off; bad syntax yields a discarded value instead.
    const Json json = Json::parse(WithoutPadding(text), nullptr, false);
    if (json.is_discarded()) {
        error = "not JSON";
        return false;
    }
    Reader reader;
    // Starting from a fresh value gives absent fields their defaults rather than whatever the
    // target held before.
    T parsed{};
    if (!reader.Read(json, parsed, "")) {
        error = reader.error;
        return false;
    }
    out = std::move(parsed);
    return true;
}

}  // namespace

// dump() without arguments writes everything on one line and throws on a string that is not valid
// UTF-8, so the records must hold UTF-8 text.
std::string Write(const GameData& data) {
    return ToJson(data).dump();
}
std::string Write(const UserCollect& collect) {
    return ToJson(collect).dump();
}
std::string Write(const std::vector<PlayerData>& wins) {
    return ToJson(wins).dump();
}

bool Read(std::string_view text, GameData& data, std::string& error) {
    return ReadRoot(text, data, error);
}
bool Read(std::string_view text, UserCollect& collect, std::string& error) {
    return ReadRoot(text, collect, error);
}
// The root is a list here, so error places begin with an index, as in "[0].difficultyLevelId".
bool Read(std::string_view text, std::vector<PlayerData>& wins, std::string& error) {
    return ReadRoot(text, wins, error);
}

}  // namespace save_json
