#pragma once
// Summons: objects that a unit's summon skill puts on the board and that then act by themselves. An object summon
// uses its skill on the units around it every round; a trap uses its skill on a unit that touches it; a pet is a
// summoned unit with its own deck; a location summon moves its master to its place. All four are scene components
// on pooled objects, kept by the unit-actor registry.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "data/DataEnums.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine {
class Object;
}
class AttackData;
class BaseSkill;
class BaseUnit;
class Card;
class SkillRange;
class SummonSkill;

enum class EventTime : std::int32_t;

class BaseSummon : public engine::Component {
public:
    // The summon skill's effect object was spawned 0.1 s before: binds to the master, registers, places on the cell.
    virtual void Init(int masterObjId, const std::shared_ptr<Card>& card,
                      const std::shared_ptr<SummonSkill>& summonSkill, glm::ivec2 summonPosition);
    virtual void UseSkill(const std::shared_ptr<BaseUnit>& target) = 0;
    virtual void BaseUpdate() {}
    // Ends the summon and returns its object to the pool after `waitTime` seconds.
    virtual void Over(int killerId, float waitTime);

    void Awake() override;
    void Update() override;

    std::vector<std::shared_ptr<BaseUnit>> GetTargetsBySummon(const SkillRange& skillRange) const;

    float dur = 0;
    std::shared_ptr<BaseUnit> master;
    int masterObjId = 0;
    int objInstanceId = 0;
    glm::ivec2 position{0, 0};
    float startTime = 0;
    int useTime = 0;
    // Seconds the turn loop waits, with the camera on the summon, before an object summon acts; set on the template
    // (only object summons describe it).
    float needTime = 0;
    int endRound = 0;
    BOOST_DESCRIBE_CLASS(BaseSummon, (), (needTime), (), ())

protected:
    // A copy of the summon's skill at its level (level 1 below 2); logs and answers null when it is missing.
    static std::shared_ptr<BaseSkill> FetchSkill(int skillId, int skillLv);
    // Spawns each effect template at the position, returned to its pool after 5 s.
    void SpawnTemplates(const std::vector<engine::Handle<engine::Object>>& templates, glm::vec3 at, float scale) const;
    // A live value of the master (0 when absent), and whether it is present.
    bool MasterValue(int attrId, float& value) const;
};

// Stands on a cell and uses its skill on the units around it at the start of every round until its end round.
class ObjSummon : public engine::ComponentBase<ObjSummon, BaseSummon> {
public:
    enum class MoveType : std::int32_t { None = 0, Follow = 1, FR = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(MoveType, None, Follow, FR)

    void UseSkill(const std::shared_ptr<BaseUnit>& target) override;
    void BaseUpdate() override;
    void TryOver();

    MoveType moveType = MoveType::None;
    glm::vec3 offset{0.0f};
    int skillId = 0;
    int skillLv = 0;
    std::vector<engine::Handle<engine::Object>> templates;
    BOOST_DESCRIBE_CLASS(ObjSummon, (BaseSummon), (moveType, offset, skillId, skillLv, templates), (), ())

private:
    void AddSpatter(std::vector<std::shared_ptr<BaseUnit>>& targets) const;
    void ApplySkill(const std::shared_ptr<BaseSkill>& skill, const std::shared_ptr<BaseUnit>& target, int targetCount);
};

// Lies on a cell and uses its skill on a unit that touches its trigger volume, a limited number of times.
class TrapSummon : public engine::ComponentBase<TrapSummon, BaseSummon> {
public:
    void Init(int masterObjId, const std::shared_ptr<Card>& card, const std::shared_ptr<SummonSkill>& summonSkill,
              glm::ivec2 summonPosition) override;
    // Fires the trap on a unit that touched it.
    void UseSkill(const std::shared_ptr<BaseUnit>& targetUnit) override;
    // Fires the trap on the master's foes around it (a special effect sets off all of a unit's traps).
    void UseSkill();
    void UseSkill(const std::shared_ptr<BaseSkill>& skill, const std::vector<std::shared_ptr<BaseUnit>>& targets,
                  float addStackRate);
    void Over(int killerId, float waitTime) override;

    void SetDefalut() { triggerSkill = false; }
    void CheckCollider(engine::Collider& other);
    bool IsOver() const { return tempTriggerTimes > 0 && triggrtedTimes >= tempTriggerTimes; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static constexpr int kRearmOnExitSkill = 5585;
    static constexpr int kLeaveTrapBuff = 311;

    int layer = -1;
    int triggrtTimes = 1;
    int skillId = 0;
    int skillLv = 0;
    std::vector<engine::Handle<engine::Object>> templates;
    bool init = false;
    bool triggerSkill = false;
    int myInstanceID = 0;
    int tempTriggerTimes = 0;
    int triggrtedTimes = 0;
    BOOST_DESCRIBE_CLASS(TrapSummon, (), (layer, triggrtTimes, skillId, skillLv, templates), (), ())

private:
    // The registered unit behind a touching collider, after the layer test; null when the contact does not count.
    std::shared_ptr<BaseUnit> ToucherOf(engine::Collider& other) const;
    void CountFiring();
};

// A summoned unit with its own scene object, deck and hand.
class PetSummon : public engine::ComponentBase<PetSummon, BaseSummon> {
public:
    void Init(int masterObjId, const std::shared_ptr<Card>& card, const std::shared_ptr<SummonSkill>& summonSkill,
              glm::ivec2 summonPosition) override;
    void UseSkill(const std::shared_ptr<BaseUnit>&) override {}
    void Over(int killerId, float waitTime) override;

    void InitBuffs();
    void Activation(int ap);
    void BeGobble(int killerId);

    int petId = 0;
    std::vector<int> buffIds;
    std::vector<int> stacks;
    std::vector<int> beGobbleBuffIds;
    std::vector<int> beGoStacks;
    int myInstanceID = 0;
    BOOST_DESCRIBE_CLASS(PetSummon, (), (petId, buffIds, stacks, beGobbleBuffIds, beGoStacks), (), ())
};

// Moves its master to the summon's place (swapping places, or going there).
class LocationSummon : public engine::ComponentBase<LocationSummon, BaseSummon> {
public:
    enum class LocationType : std::int32_t { Swap = 0, Goto = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(LocationType, Swap, Goto)

    void UseSkill(const std::shared_ptr<BaseUnit>& target) override;

    LocationType locationType = LocationType::Swap;
    BOOST_DESCRIBE_CLASS(LocationSummon, (), (locationType), (), ())
};
