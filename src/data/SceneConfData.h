#pragma once
// A level scene's configuration: its obstacle and enemy templates by id, and its battle layouts, from which
// the run draws the battles of a level.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/GameLevelConf.h"

// An enemy (by role id) or an obstacle placed on the cells it covers.
struct NpcConf {
    int id = 0;
    std::vector<glm::ivec2> postions;
    friend bool operator==(const NpcConf&, const NpcConf&) = default;
};
BOOST_DESCRIBE_STRUCT(NpcConf, (), (id, postions))

// One battle layout. A normal layout may be used at positions minSetp..maxSetp among the level's normal
// battles; both 100 mark an elite layout, both 1000 the boss layout.
struct LevelConfData {
    static constexpr int kElite = 100;
    static constexpr int kBoss = 1000;

    int id = 0;
    int minSetp = 0;
    int maxSetp = 0;
    std::vector<NpcConf> npcConfs;
    std::vector<NpcConf> obstacleConfs;
    std::vector<glm::ivec2> heroPositions;
    // The picture shown for a battle of this layout on the run map.
    std::string sprite;
    friend bool operator==(const LevelConfData&, const LevelConfData&) = default;
};
BOOST_DESCRIBE_STRUCT(LevelConfData, (), (id, minSetp, maxSetp, npcConfs, obstacleConfs, heroPositions, sprite))

// A template of the scene by id; `go` names the template.
struct ObstacleConf {
    int id = 0;
    std::string go;
    friend bool operator==(const ObstacleConf&, const ObstacleConf&) = default;
};
BOOST_DESCRIBE_STRUCT(ObstacleConf, (), (id, go))

struct EnemyConf {
    int id = 0;
    std::string go;
    friend bool operator==(const EnemyConf&, const EnemyConf&) = default;
};
BOOST_DESCRIBE_STRUCT(EnemyConf, (), (id, go))

struct SceneConfData {
    std::vector<ObstacleConf> obstacleConfs;
    std::vector<EnemyConf> enemyConfs;
    std::vector<LevelConfData> levelConfs;

    // Draws the layouts of a run level into the three lists (given empty): the n-th normal id is a layout
    // allowed at position n, then the elite layouts, then one boss layout. When no unused layout fits, one
    // that fits is used again (logged); when none fits at all, the list stays short (logged).
    void GetBattleLevel(const GameWayConf& way, std::vector<int>& battleIds, std::vector<int>& eliteIds,
                        std::vector<int>& bossIds) const;
    friend bool operator==(const SceneConfData&, const SceneConfData&) = default;
};
BOOST_DESCRIBE_STRUCT(SceneConfData, (), (obstacleConfs, enemyConfs, levelConfs))
