/*
 * Looks up movement and hit records by linear search, copying the match into the caller's object.
 * The overloads build on the static one for a single array, which blanks its output on a miss.
 */
#include "data/ObjMoveVelocityData.h"

#include "engine/core/log.h"

ObjMoveVelocitys ObjMoveVelocityData::FindDataById(int id) const {
    // Id 0 returns early so that it logs no error; the other look-ups search for 0 like any id.
    if (id == 0) return {};
    ObjMoveVelocitys record;
    if (!FindObjMoveVelocitysById(id, record)) engine::Log::Error("Can't Find ObjMoveVelocitys By Id {0}", id);
    return record;
}

bool ObjMoveVelocityData::FindObjMoveVelocitysById(int id, ObjMoveVelocitys& record) const {
    for (const auto* array : {&playerDatas, &enemyDatas, &itemDatas, &skillDatas, &scenePropDatas}) {
        if (FindObjMoveVelocitysById(*array, id, record)) return true;
    }
    // The last array searched has already blanked the record.
    return false;
}

bool ObjMoveVelocityData::FindObjMoveVelocitysById(const std::vector<ObjMoveVelocitys>& array, int id,
                                                   ObjMoveVelocitys& record) {
    for (const auto& entry : array) {
        if (entry.id == id) {
            record = entry;
            return true;
        }
    }
    record = ObjMoveVelocitys{};
    return false;
}

HitSetting ObjMoveVelocityData::GetDatasById(int id, std::vector<VelocitySet>& list) const {
    // Cleared before the search, so an unknown id leaves no steps from an earlier call.
    list.clear();
    ObjMoveVelocitys record;
    if (!FindObjMoveVelocitysById(id, record)) return {};
    list = record.velocitySets;
    return record.hitSetting;
}

bool CustomBeHitData::FindBeHitDataBySkillId(int skillId, BeHitData& data) const {
    for (const auto& entry : beHitDatas) {
        if (entry.skillId == skillId) {
            data = entry;
            return true;
        }
    }
    data = BeHitData{};
    return false;
}
