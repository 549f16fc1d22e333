#include "actors/MyControllerMono.h"
#include "combat/BaseSkill.h"

// TODO: skill execution (targets, spatter, redirect, hit limits, damage and recovery roads, spawns).
bool MyControllerMono::UseItemSkill(int, std::shared_ptr<BaseSkill>, const std::string&,
                                    std::vector<AttackData>& attackDatas) {
    attackDatas.clear();
    return false;
}

// TODO: a passive skill's cast.
void MyControllerMono::UseSkillByPassive(int, std::shared_ptr<BaseSkill>, const std::string&) {}

// TODO: the whole road of one skill use.
bool MyControllerMono::ExcuteBaseSkill(int, std::shared_ptr<BaseSkill>, const std::string&,
                                       std::vector<AttackData>& attackDatas, int) {
    attackDatas.clear();
    return false;
}
