#include "actors/controllers/AICondition.h"

#include <cmath>

#include "combat/UnitGeneralCalculation.h"

namespace {

bool ReadValue(int objId, int attrId, float& value) {
    return UnitGeneralCalculation::GetAttrValue(objId, attrId, value, 0, ValueChannel::Stat);
}

float Combine(Formula formula, float self, float target) {
    switch (formula) {
        case Formula::Addition:
            return self + target;
        case Formula::Subtraction:
            return self - target;
        case Formula::Multiplication:
            return self * target;
        case Formula::Division:
            return self / target;
        case Formula::AbsSub:
            return std::fabs(self - target);
        case Formula::None:
            break;
    }
    return self;
}

bool Compare(Judge judge, float value, float checkValue) {
    switch (judge) {
        case Judge::Equal:
            return value == checkValue;
        case Judge::NoEqual:
            return value != checkValue;
        case Judge::Greater:
            return value > checkValue;
        case Judge::Less:
            return value < checkValue;
        case Judge::Ge:
            return value >= checkValue;
        case Judge::Le:
            return value <= checkValue;
    }
    return false;
}

}  // namespace

bool AICondition::CheckCondition(int selfObjId, int targetObjId) const {
    float self = 0;
    float target = 0;
    float value = 0;
    switch (type) {
        case CalculationType::OnlySelf:
            if (!ReadValue(selfObjId, selfAttrId, self)) return false;
            value = self;
            break;
        case CalculationType::OnlyTarget:
            if (!ReadValue(targetObjId, targetAttrId, target)) return false;
            value = target;
            break;
        case CalculationType::All:
            if (!ReadValue(selfObjId, selfAttrId, self) || !ReadValue(targetObjId, targetAttrId, target)) return false;
            value = Combine(formula, self, target);
            break;
    }
    return Compare(judge, value, checkValue);
}
