#include "engine/core/format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

std::string FloatToText(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0) return "0";
    char buffer[64];
    const int written = std::snprintf(buffer, sizeof buffer, "%.*g", significantDigits, value);
    const std::string_view text(buffer, written > 0 ? static_cast<std::size_t>(written) : 0);
    const std::size_t exponent = std::min(text.find('e'), text.size());
    std::string_view mantissa = text.substr(0, exponent);
    if (mantissa.find('.') != std::string_view::npos) {
        while (!mantissa.empty() && mantissa.back() == '0')
            mantissa.remove_suffix(1);
        if (!mantissa.empty() && mantissa.back() == '.') mantissa.remove_suffix(1);
    }
    std::string result(mantissa == "-0" ? std::string_view("0") : mantissa);
    if (exponent < text.size()) {
        // "1e+07" reads as "1E+07".
        result.push_back('E');
        result.append(text.substr(exponent + 1));
    }
    return result;
}

std::string FormatList(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        std::string_view inside = format.substr(i + 1, close - i - 1);
        std::string_view digits = inside.substr(0, inside.find_first_of(",:"));
        bool numeric = !digits.empty() && digits.size() < 6;
        std::size_t index = 0;
        for (char d : digits) {
            if (d < '0' || d > '9') {
                numeric = false;
                break;
            }
            index = index * 10 + static_cast<std::size_t>(d - '0');
        }
        if (numeric && index < args.size()) {
            out += args[index];
        } else {
            out.append(format.substr(i, close - i + 1));
        }
        i = close;
    }
    return out;
}

}  // namespace engine
