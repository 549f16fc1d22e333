/*
 * Gives the three CardUseRule methods bodies that ignore their arguments and answer false, so
 * through them no card is allowed and no special effect is found.
 */
#include "cards/CardUseRule.h"

// TODO: the enemy card-use rules follow their header.
bool CardUseRule::AllowUseCard(const std::shared_ptr<Card>&, const std::shared_ptr<BaseUnit>&, int) const {
    return false;
}
bool CardUseRule::AllowUseCard(const std::shared_ptr<Card>&, MyControllerMono&, const std::shared_ptr<BaseUnit>&,
                               const SkillRange&, float, float, std::vector<MyControllerMono*>&, int) {
    return false;
}
bool CardUseRule::SpecialEffectContainsAttrId(const std::shared_ptr<Card>&, int) {
    return false;
}
