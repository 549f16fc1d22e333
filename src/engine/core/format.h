#pragma once
// Run-time "{0}" formatting for authored texts and log lines. Placeholders may repeat and come in any
// order; a malformed or out-of-range placeholder is kept as it stands instead of failing.
#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// A float as a player reads it: about seven significant digits, no trailing zeros, no "-0", no locale.
std::string FloatToText(double value, int significantDigits = 7);

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            const char* name = boost::describe::enum_to_string(value, nullptr);
            if (name) return name;
        }
        return std::to_string(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return FloatToText(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return value.ToString();
    }
}

// Fills "{0}", "{1}"... of `format` with `args`, in C#-like fashion. "{{" and "}}" are literal braces.
std::string FormatList(std::string_view format, const std::vector<std::string>& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, std::vector<std::string>{ToText(args)...});
}

}  // namespace engine
