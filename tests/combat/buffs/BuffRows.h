#pragma once
// Buff and condition rows for the buff tests, with the defaults a plain visible gain buff has.
#include <vector>

#include "data/AttrConstan.h"
#include "data/DataBuffRows.h"

namespace buff_rows {

template <class Row>
Row Base(int id, std::vector<int> attrs = {}, std::vector<float> values = {}) {
    Row row;
    row.Id = id;
    row.Type = 101;
    row.Show = ShowType::Show;
    row.SourceAttrs = {0};
    row.AttrNames = std::move(attrs);
    row.AttrValues = std::move(values);
    return row;
}

inline DataBuff Plain(int id, std::vector<int> attrs = {}, std::vector<float> values = {}) {
    return Base<DataBuff>(id, std::move(attrs), std::move(values));
}

// A Stack buff whose values follow its stacks.
inline DataBuff Stacking(int id, std::vector<int> attrs = {}, std::vector<float> values = {}) {
    auto row = Plain(id, std::move(attrs), std::move(values));
    row.StackType = StackType::Stack;
    row.StackEffect = true;
    return row;
}

inline DataCheckCondition Condition(int id, ConditionTargetType type, int selfAttr, ConditionCheckType check,
                                    float value, int targetAttr = 0,
                                    ConditionFormula formula = ConditionFormula::None) {
    DataCheckCondition row;
    row.Id = id;
    row.TargetType = type;
    row.SelfAttrName = selfAttr;
    row.TargetAttrName = targetAttr;
    row.Formula = formula;
    row.CheckType = check;
    row.CheckValue = value;
    return row;
}

}  // namespace buff_rows
