#pragma once
// The saved records of a run and of everything that outlives it. Each record's fields are listed once, and
// that list is the order of its members in the save files.
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/DataEnums.h"
#include "engine/core/ordered_map.h"

// One card of a run deck as the save keeps it.
struct SimpleCard {
    std::string itemUuid;
    int cardId = 0;
    int skLevel = 1;
    engine::OrderedMap<int, float> cardAttrForGameDict;
};
BOOST_DESCRIBE_STRUCT(SimpleCard, (), (itemUuid, cardId, skLevel, cardAttrForGameDict))

// The rolled rewards of a won battle: gold, three card offers per hero and two relic offers.
struct WindowsWinData {
    int gold = 0;
    engine::OrderedMap<int, std::vector<SimpleCard>> cardsDict;
    engine::OrderedMap<int, std::vector<int>> relicIdDict;
};
BOOST_DESCRIBE_STRUCT(WindowsWinData, (), (gold, cardsDict, relicIdDict))

// The rolled stock of a store.
struct WindowsStoreData {
    engine::OrderedMap<int, std::vector<SimpleCard>> cardsDict;
    std::vector<int> relicIds;
};
BOOST_DESCRIBE_STRUCT(WindowsStoreData, (), (cardsDict, relicIds))

// The rolls of a map event's options, by option id.
struct WindowsEventData {
    engine::OrderedMap<int, int> cardIdDict;
    engine::OrderedMap<int, int> relicIdDict;
    engine::OrderedMap<int, int> battleIdDict;
};
BOOST_DESCRIBE_STRUCT(WindowsEventData, (), (cardIdDict, relicIdDict, battleIdDict))

// One node of a level's route. Nodes are shared by identity between the route, the run's current node and the
// windows that show them; the content is rolled when the node is first entered.
class GameWay : public std::enable_shared_from_this<GameWay> {
public:
    int level = 0;
    WayType type = WayType::Battle;
    int id = 0;
    int seq = 0;
    int index = 0;
    bool isDone = false;
    bool isUsed = false;
    std::shared_ptr<WindowsWinData> winData;
    std::shared_ptr<WindowsStoreData> storeData;
    std::shared_ptr<WindowsEventData> eventData;

    // Rolls the node's content (rewards, stock or event rolls) unless it has some.
    void CreateData();
    // "EliteBattle:31-->index:2-->used:False"
    std::string ToString() const;

    BOOST_DESCRIBE_CLASS(GameWay, (), (level, type, id, seq, index, isDone, isUsed, winData, storeData, eventData), (),
                         ())
};

// One hero of the run: its deck, relics, kept draw order and attributes.
struct OccupationData {
    int roleId = 0;
    int occupationId = 0;
    std::vector<SimpleCard> cards;
    std::vector<int> relicIds;
    std::vector<std::string> shuffleCardIds;
    engine::OrderedMap<int, float> occupationAttrDict;
};
BOOST_DESCRIBE_STRUCT(OccupationData, (), (roleId, occupationId, cards, relicIds, shuffleCardIds, occupationAttrDict))

// The run in progress.
struct PlayerData {
    int difficultyLevelId = 0;
    std::shared_ptr<GameWay> currentGameWay;
    std::vector<OccupationData> occupationsData;
    engine::OrderedMap<int, float> playerAttrDict;
};
BOOST_DESCRIBE_STRUCT(PlayerData, (), (difficultyLevelId, currentGameWay, occupationsData, playerAttrDict))

// The root of "playerData": the run and the current level's route.
struct GameData {
    PlayerData playerData;
    std::vector<std::shared_ptr<GameWay>> gameWays;
};
BOOST_DESCRIBE_STRUCT(GameData, (), (playerData, gameWays))

// What outlives a run: credit, unlocked heroes, and every card and relic ever saved.
struct UserCollect {
    int credit = 0;
    std::vector<int> unlockRoleIds;
    std::vector<int> cardIds;
    std::vector<int> relicIds;

    static std::shared_ptr<UserCollect> Create() { return std::make_shared<UserCollect>(); }
};
BOOST_DESCRIBE_STRUCT(UserCollect, (), (credit, unlockRoleIds, cardIds, relicIds))
