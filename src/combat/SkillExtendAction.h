#pragma once
// An extra effect of a skill or buff, named by id (920001-929999) from an effect list: it picks units around the
// attacker or the victim of a record and applies attribute changes, damage and buffs to each of them.
#include <vector>

#include "data/DataSkillRows.h"

class AttackData;

class SkillExtendAction : public DataSkillExtendAction {
public:
    // `data` says who acts and with what; `effectTimes` multiplies every value and stack count.
    void Execute(const AttackData& data, int effectTimes) const;

private:
    std::vector<int> PickUnits(const AttackData& data) const;
};
