/*
 * Decides whether one AI condition holds for a pair of units. CheckCondition finds the units by
 * id, reads a value from one or both through GetValue, joins two values with Combine and tests the
 * result with Compare. GetValue asks ReadPseudoValue first, which works values out from time,
 * position or chance, and turns to the unit's stored attributes only for ids not handled there. A
 * value that cannot be read makes the condition false before anything is compared.
 */
#include "actors/controllers/AICondition.h"

#include <cmath>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "data/AttrConstan.h"
#include "data/Tools.h"
#include "engine/physics/character_motor.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "scene/MySceneManager.h"

// The order matters for Subtraction and Division: self 3 and target 5 give -2, while AbsSub gives
// 2. Without a formula the result is kNoValue, which is still compared.
float AICondition::Combine(Formula formula, float self, float target) {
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
    return kNoValue;
}

// Equal and NoEqual compare floats exactly, which suits whole numbers better than measured
// distances or times. A judge outside the list fails.
bool AICondition::Compare(Judge judge, float value, float checkValue) {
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

// The two results mean different things: handled says that the id was dealt with here, the return
// value whether it holds. Handled with false ends the lookup, while unhandled sends GetValue on to
// the unit's attributes.
bool AICondition::ReadPseudoValue(const std::string& actionNodeName, MyControllerMono& mono, int attrId,
                                  float& attrValue, bool& handled) {
    handled = false;
    ScenePosition sp;
    const bool hasScene = MySceneManager::Instance && MySceneManager::Instance->FindSpBySceneName(mono.sceneId, sp);
    const glm::vec3 position = mono.transform().position();
    switch (attrId) {
        case AttrConstan::ActionLastDoneTime: {
            handled = true;
            float lastTime = 0;
            if (mono.GetActionLastTime(actionNodeName, lastTime)) {
                float interval = 1;
                mono.GetAttrValue(AttrConstan::ActionInterval, interval, 1);
                // The attribute stretches the elapsed time: last done at 10, now 14 and an
                // interval of 1.5 give 6, so the action seems longer ago.
                attrValue = (engine::Time::time() - lastTime) * interval;
            } else {
                attrValue = kNeverDone;
            }
            return true;
        }
        case AttrConstan::DistanceWallPointX:
            // Without scene data the id stays unhandled and is looked up as an ordinary attribute;
            // the other wall and corner ids do the same.
            if (!hasScene) return false;
            handled = true;
            return Tools::DistanceWallPointX(position, sp, attrValue);
        case AttrConstan::OtherSideIntotheCorner:
            if (!hasScene) return false;
            handled = true;
            attrValue = 0;
            // The answer lies in the return value while attrValue stays 0. Outside the corner the
            // condition fails at once; inside it, 0 is what gets compared.
            return Tools::IntotheCorner(position, sp, kCornerRange);
        case AttrConstan::OtherSideCornerType:
            if (!hasScene) return false;
            handled = true;
            return Tools::InCornerType(position, sp, attrValue, kCentreRange);
        case AttrConstan::DistanceBackWall:
            if (!hasScene) return false;
            handled = true;
            return Tools::DistanceBackWall(mono, sp, attrValue);
        case AttrConstan::RandomValue:
            handled = true;
            // Drawn anew on each read, so two conditions checked in a row do not share a number.
            attrValue = static_cast<float>(Tools::Random(100));
            return true;
        case AttrConstan::DistanceGround: {
            float groundY = 0;
            const engine::CharacterMotor* motor = mono.GetMotor();
            // Needs both the motor and the ground point below; if either is missing the id falls
            // through to the attributes.
            if (!motor || !mono.GetCorner(MyControllerMono::PointType::DownY, groundY)) return false;
            handled = true;
            attrValue = std::fabs(groundY - motor->position().y);
            return true;
        }
        default:
            return false;
    }
}

// Clears attrValue first, so a failed read does not hand back the caller's old number. Id 0 means
// no attribute and fails, as does a missing unit.
bool AICondition::GetValue(const std::string& actionNodeName, MyControllerMono* mono, MyControllerMono*, int attrId,
                           float& attrValue) {
    attrValue = 0;
    if (attrId == 0 || !mono) return false;
    bool handled = false;
    const bool found = ReadPseudoValue(actionNodeName, *mono, attrId, attrValue, handled);
    if (handled) return found;
    return mono->GetAttrValue(attrId, attrValue, 0);
}

// The units are looked up on each check, and a missing one matters only if its value is needed:
// OnlySelf can hold without a target.
bool AICondition::CheckCondition(int selfObjId, int targetObjId) const {
    MyControllerMono* self = PublicDataManager::FindController(selfObjId);
    MyControllerMono* target = PublicDataManager::FindController(targetObjId);
    float value = kNoValue;
    switch (type) {
        case CalculationType::OnlySelf:
            if (!GetValue(actionNodeName, self, target, selfAttrId, value)) return false;
            break;
        case CalculationType::OnlyTarget:
            if (!GetValue(actionNodeName, target, self, targetAttrId, value)) return false;
            break;
        // Any other type needs both values; one failed read is enough to make the condition false.
        default: {
            float selfValue = 0;
            float targetValue = 0;
            if (!GetValue(actionNodeName, self, target, selfAttrId, selfValue) ||
                !GetValue(actionNodeName, target, self, targetAttrId, targetValue)) {
                return false;
            }
            value = Combine(formula, selfValue, targetValue);
            break;
        }
    }
    return Compare(judge, value, checkValue);
}
