/*
 * Finds a picture by a linear search, first by group type and then by id within the group.
 */
#include "data/HeroConfData.h"

bool OccupationConfData::GetCardConf(int id, CardConf& cardConf, ImageType type) const {
    for (const auto& group : OccupationcardConfs) {
        // Several groups may share a type, so a miss in one does not end the search.
        if (group.type != type) continue;
        for (const auto& conf : group.confs) {
            if (conf.id == id) {
                cardConf = conf;
                return true;
            }
        }
    }
    cardConf = CardConf{};
    return false;
}
