#include "engine/core/format.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string FloatToText(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", significantDigits, value);
    std::string text = buffer;
    auto exponent = text.find('e');
    std::string mantissa = text.substr(0, exponent);
    std::string tail = exponent == std::string::npos ? "" : text.substr(exponent);
    if (mantissa.find('.') != std::string::npos) {
        while (!mantissa.empty() && mantissa.back() == '0')
            mantissa.pop_back();
        if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    }
    if (mantissa == "-0") mantissa = "0";
    if (!tail.empty()) {
        // "1e+07" reads as "1E+07".
        tail[0] = 'E';
    }
    mantissa.append(tail);
    return mantissa;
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
