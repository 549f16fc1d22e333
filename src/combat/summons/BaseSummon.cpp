#include "combat/summons/BaseSummon.h"

// TODO: summons and traps; these bodies only keep the components whole.
void BaseSummon::Init(int newMasterObjId, const std::shared_ptr<Card>&, const std::shared_ptr<SummonSkill>&,
                      glm::ivec2 summonPosition) {
    masterObjId = newMasterObjId;
    position = summonPosition;
}
void BaseSummon::Over(int, float) {
    startTime = 0;
}
void BaseSummon::Awake() {}
void BaseSummon::Update() {}
std::vector<std::shared_ptr<BaseUnit>> BaseSummon::GetTargetsBySummon(const SkillRange&) const {
    return {};
}

void ObjSummon::UseSkill(const std::shared_ptr<BaseUnit>&) {}
void ObjSummon::BaseUpdate() {}
void ObjSummon::TryOver() {}

void TrapSummon::Init(int newMasterObjId, const std::shared_ptr<Card>& card,
                      const std::shared_ptr<SummonSkill>& summonSkill, glm::ivec2 summonPosition) {
    BaseSummon::Init(newMasterObjId, card, summonSkill, summonPosition);
}
void TrapSummon::UseSkill(const std::shared_ptr<BaseUnit>&) {}
void TrapSummon::UseSkill() {}
void TrapSummon::UseSkill(const std::shared_ptr<BaseSkill>&, const std::vector<std::shared_ptr<BaseUnit>>&, float) {}
void TrapSummon::Over(int killerId, float waitTime) {
    BaseSummon::Over(killerId, waitTime);
}
void TrapSummon::CheckCollider(engine::Collider&) {}
void TrapSummon::OnTriggerEnter(engine::Collider&) {}
void TrapSummon::OnTriggerStay(engine::Collider&) {}
void TrapSummon::OnTriggerExit(engine::Collider&) {}

void PetSummon::Init(int newMasterObjId, const std::shared_ptr<Card>& card,
                     const std::shared_ptr<SummonSkill>& summonSkill, glm::ivec2 summonPosition) {
    BaseSummon::Init(newMasterObjId, card, summonSkill, summonPosition);
}
void PetSummon::Over(int killerId, float waitTime) {
    BaseSummon::Over(killerId, waitTime);
}
void PetSummon::InitBuffs() {}
void PetSummon::Activation(int) {}
void PetSummon::BeGobble(int) {}

void LocationSummon::UseSkill(const std::shared_ptr<BaseUnit>&) {}
