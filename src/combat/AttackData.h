#pragma once
// One use or one hit: who acts on whom, with which card, item, skill or buff, what was asked for, what was
// applied and how it turned out. Every calculation and trigger takes its own copy and hands back the filled
// one, so a record owns its arrays and its buff chain: nothing a recipient does reaches another copy.
#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "data/DataEnums.h"

enum class AttackResult : int {
    Success = 0,
    Fail_CanNotFindSkill = 1,
    Fail_CanNotFindVictimer = 2,
    Fail_CanNotFindSkillData = 3,
};
BOOST_DESCRIBE_ENUM(AttackResult, Success, Fail_CanNotFindSkill, Fail_CanNotFindVictimer, Fail_CanNotFindSkillData)

class AttackData {
public:
    int fromEventId = 0;
    int attackerId = 0;
    int victimerId = 0;
    int targetCount = 0;
    std::string itemUuid;
    int skillUniqueId = 0;
    // The buffs that took part in producing this record, each once; none of them reacts to it again.
    std::vector<int> buffUniqueId;
    int itemId = 0;
    int skillId = 0;
    int buffId = 0;
    int petId = 0;
    float finishTime = 0;
    AttackResult result = AttackResult::Success;
    bool tempSave = false;
    bool isCsAttr = false;
    bool hit = false;
    bool attackHit = false;
    bool damageBack = false;
    bool dodge = false;
    bool critical = false;
    bool block = false;
    bool parry = false;
    bool disabled = false;
    bool kill = false;
    bool hasObstacle = false;
    int hitIndex = 0;
    // Requested effects, parallel: ids and values.
    std::vector<int> skillEffectAttrs;
    std::vector<float> skillEffectValues;
    int finalDmg = 0;
    int finalBlockDmg = 0;
    // Applied effects, parallel: ids and the changes made.
    std::vector<int> effectTargetAttrs;
    std::vector<float> effectTargetValues;
    glm::vec3 targetPosition{0.0f};
    glm::vec3 attackPosition{0.0f};
    glm::vec3 targetDir{0.0f};
    bool meBehindTarget = false;
    bool attackDamageReduced = false;
    int distance = 0;
    glm::ivec2 tile{0, 0};
    int attackerDmg = 0;
    int victimerBlockDmg = 0;
    bool breakPhyBlock = false;
    bool isDebuff = false;
    int addBufSstack = 0;
    int addbuffFromBuff = 0;
    int attackerMoveCount = 0;
    int victimerMoveCount = 0;
    EventPosition from = EventPosition::All;
    EventPosition to = EventPosition::All;

    // Adds `uniqueId` and then the other record's chain, each id once, keeping their order.
    void AddBuffUniqueId(int uniqueId, const AttackData& attackData);
    bool ContainsBuffUniqueId(int uniqueId) const;
    // The applied change of one attribute: the first matching entry.
    bool GetEffectTargetValue(int inputAttrName, float& effectTargetValue) const;
    // The requested amount of one id: the sum of every matching entry.
    bool GetSkillEffectAttr(int inputAttrName, float& damageValue) const;
    // The share of one id in the whole request; 0 when the request sums to 0.
    bool GetSkillEffectAttrByPercent(int inputAttrName, float& percent) const;
};
