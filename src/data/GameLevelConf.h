#pragma once
// The difficulty levels a run is started with: starting gold, the route of each of the three run levels and
// what its battles pay, reward odds and gold ranges, store and campfire prices, and two enemy-AI weights.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "data/DataEnums.h"

// How one run level's route is built and what its battles pay.
struct GameWayConf {
    int battleMax = 0;
    int eliteBattleMax = 0;
    int campfireMax = 0;
    int storeMax = 0;
    int mapEventMax = 0;
    int battleCredit = 0;
    int eliteBattleCredit = 0;
    int bossBattleCredit = 0;
    friend bool operator==(const GameWayConf&, const GameWayConf&) = default;
};
BOOST_DESCRIBE_STRUCT(GameWayConf, (),
                      (battleMax, eliteBattleMax, campfireMax, storeMax, mapEventMax, battleCredit, eliteBattleCredit,
                       bossBattleCredit))

// Reward odds in percent and gold ranges; every maximum is exclusive.
struct BattleDropsConf {
    int dropRelic = 0;
    int dropRelevanceCard = 0;
    int dropRelevanceCardInStore = 0;
    int bdgMin = 0;
    int bdgMax = 0;
    int ebdgMin = 0;
    int ebdgMax = 0;
    int bbdgMin = 0;
    int bbdgMax = 0;
    friend bool operator==(const BattleDropsConf&, const BattleDropsConf&) = default;
};
BOOST_DESCRIBE_STRUCT(BattleDropsConf, (),
                      (dropRelic, dropRelevanceCard, dropRelevanceCardInStore, bdgMin, bdgMax, ebdgMin, ebdgMax,
                       bbdgMin, bbdgMax))

struct PriceConf {
    float attrPriceRate = 0;
    float cardPriceRate = 0;
    float relicPriceRate = 0;
    float actionPriceRate = 0;
    int storeAddCost = 0;
    int campfireTimes = 0;
    friend bool operator==(const PriceConf&, const PriceConf&) = default;
};
BOOST_DESCRIBE_STRUCT(PriceConf, (),
                      (attrPriceRate, cardPriceRate, relicPriceRate, actionPriceRate, storeAddCost, campfireTimes))

struct AIConf {
    float threatRate = 0;
    float defenseRate = 0;
    friend bool operator==(const AIConf&, const AIConf&) = default;
};
BOOST_DESCRIBE_STRUCT(AIConf, (), (threatRate, defenseRate))

struct LevelConf {
    int id = 0;
    std::string name;
    int initGold = 0;
    int abandonBattleMax = 0;
    bool selectKey = false;
    GameWayConf level1Conf;
    GameWayConf level2Conf;
    GameWayConf level3Conf;
    BattleDropsConf dropsConf;
    PriceConf priceConf;
    AIConf aIConf;

    // level1Conf for 1, level2Conf for 2, level3Conf for any other value.
    const GameWayConf& GetGameWayConf(int level) const;
    // The credit a battle of that way type pays on that run level; 0 for any other level or way type.
    int GetBattleCredit(int level, WayType type) const;
    friend bool operator==(const LevelConf&, const LevelConf&) = default;
};
BOOST_DESCRIBE_STRUCT(LevelConf, (),
                      (id, name, initGold, abandonBattleMax, selectKey, level1Conf, level2Conf, level3Conf, dropsConf,
                       priceConf, aIConf))

struct UnLockHeroSet {
    int roleId = 0;
    bool needUnlock = false;
    int credit = 0;
    friend bool operator==(const UnLockHeroSet&, const UnLockHeroSet&) = default;
};
BOOST_DESCRIBE_STRUCT(UnLockHeroSet, (), (roleId, needUnlock, credit))

struct UnLockKeyCardSet {
    int keyCardId = 0;
    bool needUnlock = false;
    int credit = 0;
    friend bool operator==(const UnLockKeyCardSet&, const UnLockKeyCardSet&) = default;
};
BOOST_DESCRIBE_STRUCT(UnLockKeyCardSet, (), (keyCardId, needUnlock, credit))

struct UnLockSet {
    std::vector<UnLockHeroSet> heroSets;
    std::vector<UnLockKeyCardSet> keyCardSets;
    friend bool operator==(const UnLockSet&, const UnLockSet&) = default;
};
BOOST_DESCRIBE_STRUCT(UnLockSet, (), (heroSets, keyCardSets))

struct GameLevelConf {
    std::vector<LevelConf> levelConfs;
    UnLockSet unLockSet;

    // No hero is locked by the level asset: always a new, empty list.
    std::vector<int> GetLockRoleIds() const { return {}; }
    friend bool operator==(const GameLevelConf&, const GameLevelConf&) = default;
};
BOOST_DESCRIBE_STRUCT(GameLevelConf, (), (levelConfs, unLockSet))
