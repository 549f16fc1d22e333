/*
 * Turns a described row into column names and cells, and cells back into a row. ColumnsOf, CellsOf
 * and RowOf walk the same Members list, so a column and its cell share one position. ToCell and
 * FromCell convert a whole field, ElementText and ParseElement one element of an array. Failures
 * travel up as false with a reason, to which RowOf adds the column name.
 */
#pragma once
// How a row's columns are stored in the authoring database, driven by the row's field list: integers,
// enumerations and flags as integers, floats as reals, texts as texts, arrays as texts with a comma between
// two elements. Read back, an array text splits at every comma, colon or tab.
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace db_columns {

enum class Storage { Integer, Real, Text };

// One stored value; monostate is a NULL cell.
using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;

// Writing uses the comma alone; reading accepts all three, so "1,2:3" gives the elements 1, 2 and
// 3.
inline constexpr std::string_view kDelimiterChars = ",:\t";

// mod_inherited brings in the fields of described bases; without it a row built only from bases
// would have no columns.
template <class Row>
using Members = boost::describe::describe_members<Row, boost::describe::mod_public | boost::describe::mod_inherited>;

// bool counts as integral and so becomes Integer. Whatever is neither number nor enumeration,
// arrays included, is Text.
template <class T>
constexpr Storage StorageOf() {
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return Storage::Real;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return Storage::Integer;
    } else {
        return Storage::Text;
    }
}

// to_chars ignores the locale, so a decimal point never turns into a comma that would split the
// element. For floats it writes the shortest text that reads back to the same value, such as 0.1,
// and 32 characters are enough for that.
template <class T>
std::string ElementText(const T& element) {
    if constexpr (std::is_same_v<T, std::string>) {
        return element;
    } else {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, element).ptr;
        return std::string(buffer, end);
    }
}

template <class T>
Cell ToCell(const T& value) {
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Widening a float to double is exact, so the cast back in FromCell restores the same
        // value.
        return static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else {
        // The elements 1, 2, 3 become "1,2,3". An empty array becomes an empty text, which
        // FromCell reads as an empty array again.
        std::string text;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) text += ',';
            text += ElementText(value[i]);
        }
        return text;
    }
}

template <class T>
bool ParseElement(std::string_view piece, T& element) {
    if constexpr (std::is_same_v<T, std::string>) {
        element = std::string(piece);
        return true;
    } else {
        // The number must fill the whole piece: "12" passes, while "12x", " 12", an empty piece
        // and a value too large for the type fail.
        const auto [end, failure] = std::from_chars(piece.data(), piece.data() + piece.size(), element);
        return failure == std::errc() && end == piece.data() + piece.size() && !piece.empty();
    }
}

// False, with the reason, when the cell does not hold a value of the field's type.
template <class T>
bool FromCell(const Cell& cell, T& value, std::string& why) {
    if constexpr (StorageOf<T>() == Storage::Integer) {
        if (const auto* number = std::get_if<std::int64_t>(&cell)) {
            value = static_cast<T>(*number);
            return true;
        }
        // A NULL cell ends here for integer fields and fails for reals too, whereas text and array
        // fields take it as empty.
        why = "expected an integer";
        return false;
    } else if constexpr (StorageOf<T>() == Storage::Real) {
        if (const auto* real = std::get_if<double>(&cell)) {
            value = static_cast<T>(*real);
            return true;
        }
        // A real field also accepts an integer cell, so 2 is read as 2.0.
        if (const auto* number = std::get_if<std::int64_t>(&cell)) {
            value = static_cast<T>(*number);
            return true;
        }
        why = "expected a number";
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = std::holds_alternative<std::string>(cell) ? std::get<std::string>(cell) : std::string();
        return true;
    } else {
        value.clear();
        const auto* text = std::get_if<std::string>(&cell);
        if (!text || text->empty()) return true;
        std::string_view rest = *text;
        // For "3:4" the first cut is 1, giving "3" and leaving "4"; the next search finds no
        // delimiter, so substr takes the rest and the loop ends. A trailing comma leaves an empty
        // last piece, which fails for numbers. Elements read before a failure stay in the array.
        while (true) {
            const std::size_t cut = rest.find_first_of(kDelimiterChars);
            typename T::value_type element{};
            if (!ParseElement(rest.substr(0, cut), element)) {
                why = "\"" + std::string(rest.substr(0, cut)) + "\" is not an element of the array";
                return false;
            }
            value.push_back(std::move(element));
            if (cut == std::string_view::npos) return true;
            rest.remove_prefix(cut + 1);
        }
    }
}

struct Column {
    std::string name;
    Storage storage;
};

template <class Row>
std::vector<Column> ColumnsOf() {
    std::vector<Column> columns;
    boost::mp11::mp_for_each<Members<Row>>([&](auto member) {
        using Field = std::remove_cvref_t<decltype(std::declval<Row&>().*member.pointer)>;
        columns.push_back({member.name, StorageOf<Field>()});
    });
    return columns;
}

template <class Row>
std::vector<Cell> CellsOf(const Row& row) {
    std::vector<Cell> cells;
    boost::mp11::mp_for_each<Members<Row>>([&](auto member) { cells.push_back(ToCell(row.*member.pointer)); });
    return cells;
}

// Cells in the order of ColumnsOf<Row>(); false with the column and reason on the first bad cell.
template <class Row>
bool RowOf(const std::vector<Cell>& cells, Row& row, std::string& why) {
    // The cells are taken by position without a check on their count, so the caller must pass at
    // least one for each column.
    std::size_t index = 0;
    bool ok = true;
    boost::mp11::mp_for_each<Members<Row>>([&](auto member) {
        // mp_for_each cannot be left early, so after the first failure the remaining fields are
        // skipped here. Fields before the bad one have already been overwritten.
        if (!ok) return;
        std::string reason;
        if (!FromCell(cells[index++], row.*member.pointer, reason)) {
            why = std::string("column ") + member.name + ": " + reason;
            ok = false;
        }
    });
    return ok;
}

}  // namespace db_columns
