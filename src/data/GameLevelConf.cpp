/*
 * Looks up one run level's route settings and, through them, the credit its battles pay.
 */
#include "data/GameLevelConf.h"

const GameWayConf& LevelConf::GetGameWayConf(int level) const {
    if (level == 1) return level1Conf;
    if (level == 2) return level2Conf;
    return level3Conf;
}

int LevelConf::GetBattleCredit(int level, WayType type) const {
    // Checked first because `GetGameWayConf` answers any other level, such as 7, with
    // `level3Conf`.
    if (level < 1 || level > 3) return 0;
    const GameWayConf& way = GetGameWayConf(level);
    switch (type) {
        case WayType::Battle:
            return way.battleCredit;
        case WayType::EliteBattle:
            return way.eliteBattleCredit;
        case WayType::BossBattle:
            return way.bossBattleCredit;
        default:
            return 0;
    }
}
