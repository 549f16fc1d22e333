#pragma once
// An area that applies a skill: every unit of the configured layer that enters or stays in the effect object's
// trigger receives the skill of the unit that spawned it, a limited number of times per unit and arming, and the
// trap event is fired to that unit and to the spawner.
#include <cstdint>
#include <memory>

#include <boost/describe/class.hpp>

#include "engine/core/ordered_map.h"
#include "engine/world/component.h"

class BaseSkill;
class BaseUnit;

class EffectTrigger : public engine::ComponentBase<EffectTrigger> {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    // Arms the area for the spawner with the skill of that id and level; every unit may be affected afresh.
    void Init(int masterObjId, int skillId, int skillLv);
    // The area's skill from the spawner on `unit`.
    void UseSkill(const std::shared_ptr<BaseUnit>& unit);

    // The one layer whose units the area affects, as a mask.
    std::uint32_t layer = 0xFFFFFFFFu;
    int triggrtTimes = 1;
    std::shared_ptr<BaseUnit> master;
    int skillId = 0;
    int skillLv = 0;
    std::shared_ptr<BaseSkill> skill;
    bool init = false;
    engine::OrderedMap<int, int> unitTriggerTimes;

    BOOST_DESCRIBE_CLASS(EffectTrigger, (), (layer, triggrtTimes), (), ())

private:
    void CheckCollider(engine::Collider& other);
    // A copy of the skill of `skillId` at `skillLv` (at least 1), unless the held one is that skill already.
    void TakeSkill();
};
