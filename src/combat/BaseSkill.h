#pragma once
// Skill records: one per skill and level, filled from the six skill tables. Units use copies, each with a
// unique id of its own; the templates stay with the data store.
#include <memory>
#include <string>

#include "data/DataSkillRows.h"

class BaseSkill : public SkillColumns {
public:
    virtual ~BaseSkill() = default;

    // A member-wise copy for one user; the copy's run-time data starts afresh.
    virtual std::shared_ptr<BaseSkill> DeepClone() const = 0;
    virtual void TempDataClear();

    std::string Name;
    std::string Icon;
    std::string Desc;
    int unitObjId = 0;
    int uniqueId = 0;

protected:
    template <class Kind>
    static std::shared_ptr<BaseSkill> CloneAs(const Kind& skill) {
        auto copy = std::make_shared<Kind>(skill);
        copy->TempDataClear();
        return copy;
    }
};

class DamgeSkill : public BaseSkill, public DamgeSkillColumns {
public:
    std::shared_ptr<BaseSkill> DeepClone() const override { return CloneAs(*this); }
};

class PassiveSkill : public BaseSkill, public PassiveSkillColumns {
public:
    std::shared_ptr<BaseSkill> DeepClone() const override { return CloneAs(*this); }
};

class PetSkill : public BaseSkill {
public:
    std::shared_ptr<BaseSkill> DeepClone() const override { return CloneAs(*this); }
};

class RecoverySkill : public BaseSkill, public RecoverySkillColumns {
public:
    std::shared_ptr<BaseSkill> DeepClone() const override { return CloneAs(*this); }
};

class SummonSkill : public BaseSkill, public SummonSkillColumns {
public:
    std::shared_ptr<BaseSkill> DeepClone() const override { return CloneAs(*this); }
};

class MoveSkill : public BaseSkill, public MoveSkillColumns {
public:
    std::shared_ptr<BaseSkill> DeepClone() const override { return CloneAs(*this); }
};
