#pragma once
// When and on whom an enemy plays one of its cards: a card's use rule orders the heroes and names conditions they
// must meet; a card without a rule is judged by its skill range. The chosen target goes to the touch input's
// target field, from which the ordinary play takes it.
#include <memory>
#include <vector>

#include "data/DataCardRows.h"

class BaseUnit;
class Card;
class MyControllerMono;
class SkillRange;

class CardUseRule : public DataCardUseRule {
public:
    // Whether the rule's conditions hold for the acting unit against one candidate target.
    bool AllowUseCard(const std::shared_ptr<Card>& logicCard, const std::shared_ptr<BaseUnit>& unit,
                      int targetId) const;
    // The enemy AI's question: play this card now? On yes the target is in `SelectUnitManager::targetMono`.
    // `playerMonos` is the caller's list of heroes; it is reordered or cut here, and later questions of the same
    // enemy action see it so. `cardBlock` is not consulted.
    static bool AllowUseCard(const std::shared_ptr<Card>& logicCard, MyControllerMono& mono,
                             const std::shared_ptr<BaseUnit>& unit, const SkillRange& skillRange, float cardRange,
                             float cardBlock, std::vector<MyControllerMono*>& playerMonos, int targetId);
    static bool SpecialEffectContainsAttrId(const std::shared_ptr<Card>& logicCard, int attrId);
};
