#pragma once
// What one skill use of a unit's scene object gathers before it strikes and spawns: kept by value, so that the
// units, card and skill it names stay whole while the strikes kill, end buffs or move cards.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "actors/MyControllerMono.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"

class AttackAnimEvent;
class SkillRange;

struct MyControllerMono::SkillCast {
    int animEventId = 0;
    std::shared_ptr<BaseSkill> skill;
    std::string itemUuid;
    std::shared_ptr<BaseUnit> self;
    std::shared_ptr<Card> card;
    std::shared_ptr<SkillRange> range;
    // The battle selection's target when it is a grid tile, read once at the cast.
    bool hasSelectedTile = false;
    glm::ivec2 selectedTile{0, 0};
    bool allowSpawn = true;
    glm::ivec2 summonCell{0, 0};
    // Attacker, event, card and item; every target's record starts from it.
    AttackData templateRecord;
    glm::vec3 attackPosition{0.0f};
    UnitList targets;
    std::shared_ptr<AttackAnimEvent> event;
    int stop = 0;
    float redirect = 0;
};
