/*
 * Turns numbers into short readable text and fills numbered placeholders from arguments that are
 * already text. FloatToText settles special values and exact whole numbers first, and leaves the
 * rest to a general conversion whose output it tidies. FormatList makes one pass over the format
 * and never scans the inserted arguments, so braces inside an argument stay as they are.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// A double holds every whole number up to 1e15 exactly; the digit count indexes this table, so it
// must not exceed this limit.
constexpr int kMaxWholeDigits = 15;
constexpr double kPowersOfTen[kMaxWholeDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

std::string FloatToText(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to zero and is caught here too.
    if (value == 0.0) return "0";
    const int digits = std::max(1, significantDigits);
    // Whole numbers that fit in the digits (hit points, counts) read as they are; nothing to round.
    if (digits <= kMaxWholeDigits && std::fabs(value) < kPowersOfTen[digits] && value == std::trunc(value))
        return std::to_string(static_cast<std::int64_t>(value));
    // The general form with a precision writes what printf's "%.*g" writes, without its cost.
    char buffer[64];
    // 12345678 at seven digits is too large for the whole-number path; it comes out as
    // 1.234568e+07 and ends as "1.234568E+07".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    const std::string_view text(buffer, error == std::errc{} ? static_cast<std::size_t>(end - buffer) : 0);
    // Without an exponent, find gives npos, which min turns into the full length, so the mantissa
    // is the whole text.
    const std::size_t exponent = std::min(text.find('e'), text.size());
    std::string_view mantissa = text.substr(0, exponent);
    // Zeros are trimmed only after a decimal point; those of a mantissa like "100" carry value.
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
    std::size_t argsSize = 0;
    for (const auto& arg : args)
        argsSize += arg.size();
    std::string out;
    out.reserve(format.size() + argsSize);
    std::size_t i = 0;
    while (i < format.size()) {
        // Plain text goes across in one piece, up to the next brace.
        std::size_t brace = i;
        while (brace < format.size() && format[brace] != '{' && format[brace] != '}')
            ++brace;
        out.append(format.substr(i, brace - i));
        if (brace == format.size()) break;
        i = brace;
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" becomes "{0}" and takes no
        // argument.
        if (i + 1 < format.size() && format[i + 1] == c) {
            out += c;  // "{{" or "}}"
            i += 2;
            continue;
        }
        if (c == '}') {
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        // With no closing brace ahead, the rest of the format is copied unchanged.
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        // Whatever follows a comma or colon is ignored: "{0:F2}" inserts argument 0 as it stands.
        const std::string_view digits = inside.substr(0, inside.find_first_of(",:"));
        // Five digits at most keep a usable index to 99999; a longer run is already marked
        // non-numeric, whatever the sum below becomes.
        bool numeric = !digits.empty() && digits.size() < 6;
        std::size_t index = 0;
        for (char d : digits) {
            if (d < '0' || d > '9') {
                numeric = false;
                break;
            }
            index = index * 10 + static_cast<std::size_t>(d - '0');
        }
        // With two arguments, "{2}" fails this test and is copied with its braces.
        if (numeric && index < args.size()) {
            out += args[index];
        } else {
            out.append(format.substr(i, close - i + 1));
        }
        i = close + 1;
    }
    return out;
}

}  // namespace engine
