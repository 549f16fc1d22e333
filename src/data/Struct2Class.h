#pragma once
// The copies between a table row and its record. A row is made of column groups that its record class also
// derives from, so a copy assigns each group as a whole: the columns are listed once, in the row.
#include <boost/describe/bases.hpp>
#include <boost/mp11/algorithm.hpp>
#include <type_traits>

namespace data_detail {

template <class Row>
using ColumnGroups = boost::describe::describe_bases<Row, boost::describe::mod_any_access>;

// Calls fn.template operator()<Group>() for every column group of Row (Row itself when it has none).
template <class Row, class Fn>
void ForEachColumnGroup(Fn&& fn) {
    if constexpr (boost::mp11::mp_size<ColumnGroups<Row>>::value == 0) {
        fn.template operator()<Row>();
    } else {
        boost::mp11::mp_for_each<ColumnGroups<Row>>(
            [&](auto base) { fn.template operator()<typename decltype(base)::type>(); });
    }
}

// The target as the row's record class (const when the target is), or null when it is of another class.
template <class Record, class Target>
auto AsRecord(Target* target) {
    using Result = std::conditional_t<std::is_const_v<Target>, const Record*, Record*>;
    if (!target) return Result{nullptr};
    if constexpr (std::is_base_of_v<Record, std::remove_const_t<Target>>) {
        return Result{target};
    } else if constexpr (std::is_polymorphic_v<Target> && std::is_polymorphic_v<Record>) {
        return dynamic_cast<Result>(target);
    } else {
        return Result{nullptr};
    }
}

}  // namespace data_detail

// Copies every column of the row into the record; does nothing, and answers false, when the record is not of
// the row's record class.
template <class Row, class Target>
bool Struct2Class(const Row& row, Target* target) {
    auto* record = data_detail::AsRecord<typename Row::Record>(target);
    if (!record) return false;
    data_detail::ForEachColumnGroup<Row>(
        [&]<class Group>() { static_cast<Group&>(*record) = static_cast<const Group&>(row); });
    return true;
}

// The reverse copy, from a record of the row's class into the row.
template <class Row, class Source>
bool Class2Struct(Row& row, const Source* source) {
    const auto* record = data_detail::AsRecord<typename Row::Record>(source);
    if (!record) return false;
    data_detail::ForEachColumnGroup<Row>(
        [&]<class Group>() { static_cast<Group&>(row) = static_cast<const Group&>(*record); });
    return true;
}
