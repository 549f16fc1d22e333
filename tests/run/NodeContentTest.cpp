// What a node offers: rolled once at its first entry, from the pools of the team's heroes, never a relic a hero
// holds, and each node of a map event with rolls of its own.
#include <gtest/gtest.h>

#include <set>

#include "cards/CardManager.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "data/Tools.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "run/MapEvent.h"
#include "run/PlayerManager.h"
#include "support/DataFixtures.h"

namespace {

constexpr int kMage = 1;
constexpr int kRelicOption = 700;
constexpr int kEvent = 70;

// Builds twelve cards for one occupation: ids 1001 to 1005 are Normal, 1006 to 1009 Rare and 1010
// to 1012 Precious. Added to them are four relics of each type and one event with a single relic
// option.
GoableData Pools() {
    GoableData tables;
    int id = 1000;
    for (const auto& [rarity, count] :
         {std::pair{CardRarity::Normal, 5}, {CardRarity::Rare, 4}, {CardRarity::Precious, 3}}) {
        for (int i = 0; i < count; ++i) {
            DataCard card;
            card.Id = ++id;
            card.Type = ItemType::Card;
            card.Occupation = kMage;
            card.CR = rarity;
            card.SkLevel = 1;
            card.Random = true;
            tables.cardList.push_back(card);
        }
    }
    for (const auto type :
         {RelicType::Normal, RelicType::Rare, RelicType::Precious, RelicType::Boss1, RelicType::Boss2}) {
        for (int i = 0; i < 4; ++i) {
            DataRelic relic;
            // Ten ids are set apart for each type and four are used, so types never share an id: a
            // type of value 2 gets 5020 to 5023.
            relic.Id = 5000 + static_cast<int>(type) * 10 + i;
            relic.Type = type;
            relic.Random = true;
            tables.relicList.push_back(relic);
        }
    }
    DataMapEventSelect relicOption;
    relicOption.Id = kRelicOption;
    relicOption.AttrId = AttrConstan::ME_GetNormalRelic;
    tables.mapEventSelectList.push_back(relicOption);
    DataMapEvent event;
    event.Id = kEvent;
    event.MinLv = 1;
    event.MaxLv = 3;
    // The event refers to its option by id, and the same id is later the key of the relic rolled
    // for it in the node's event data.
    event.SelectIds = {kRelicOption};
    tables.mapEventList.push_back(event);
    return tables;
}

// The store is declared before the world and so is destroyed after it, which keeps the tables
// alive while the world and its objects go.
struct NodeContent : ::testing::Test {
    DataManager store;
    engine::World world;
    PlayerManager* run = nullptr;

    void SetUp() override {
        GameLevelConf levels;
        LevelConf difficulty;
        difficulty.id = 1;
        difficulty.dropsConf.bdgMin = 10;
        difficulty.dropsConf.bdgMax = 20;
        levels.levelConfs = {difficulty};
        store.StartUp(Pools(), fixtures::SmallTexts(), levels);
        // Picks the difficulty by its id, so it has to follow StartUp, which brings in the list
        // that holds it.
        store.SetLevelConf(1);
        engine::CreateObject("cards").AddComponent<CardManager>();
        run = &engine::CreateObject("run").AddComponent<PlayerManager>();
        run->playerData = std::make_shared<PlayerData>();
        OccupationData mage;
        // The hero's data, role and deck must all carry this same id, which is also the key the
        // tests use to look up the rolled cards.
        mage.occupationId = kMage;
        run->playerData->occupationsData.push_back(mage);
        run->roleInfos.push_back({101, 0, 0, kMage});
        run->occupationDeckDict[kMage] = {};
        // A fixed seed makes the rolls the same each time the tests run.
        Tools::Generator().Seed(11);
    }
    static std::shared_ptr<GameWay> Way(WayType type, int level = 1, int id = 0) {
        auto way = std::make_shared<GameWay>();
        way->type = type;
        way->level = level;
        way->id = id;
        return way;
    }
};

TEST_F(NodeContent, ABattleRollsItsRewardsOnceFromTheHeroesPools) {
    const auto way = Way(WayType::Battle);
    way->CreateData();
    ASSERT_TRUE(way->winData);
    EXPECT_GE(way->winData->gold, 10);
    // The lower bound of the gold can be rolled and the upper one cannot: 10 to 19 for these
    // settings.
    EXPECT_LT(way->winData->gold, 20);
    const auto& cards = way->winData->cardsDict.at(kMage);
    ASSERT_EQ(cards.size(), 3u);  // two Normal, one Rare
    std::set<int> ids;
    for (const auto& card : cards) {
        ids.insert(card.cardId);
        EXPECT_EQ(card.skLevel, 1);  // nothing is upgraded on the first level
    }
    // Three ids in the set mean that no card was offered twice.
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_TRUE(way->winData->relicIdDict.at(1).empty());

    const auto first = way->winData;
    way->CreateData();
    // Compares pointers, not contents: a second roll into a new object would fail here even if it
    // came out with the same rewards.
    EXPECT_EQ(way->winData, first);
}

TEST_F(NodeContent, AnEliteOffersThreeRelicsNoneOfThemHeld) {
    // The held relics are set before the roll, since they must be known when the offer is made.
    // Below, the first list is checked relic by relic and the second only for its size.
    run->playerData->occupationsData[0].relicIds = {5000, 5001};
    const auto way = Way(WayType::EliteBattle);
    way->CreateData();
    const auto& list1 = way->winData->relicIdDict.at(1);
    ASSERT_EQ(list1.size(), 3u);
    for (int relic : list1)
        EXPECT_TRUE(relic != 5000 && relic != 5001) << relic;
    EXPECT_EQ(way->winData->relicIdDict.at(2).size(), 3u);
}

TEST_F(NodeContent, EachEventNodeRollsItsOptionsAfresh) {
    const auto firstNode = Way(WayType::MapEvent, 1, kEvent);
    firstNode->CreateData();
    const int firstRelic = firstNode->eventData->relicIdDict.at(kRelicOption);
    // Holding the first relic makes the second roll differ by rule and not by luck; four relics of
    // each type leave others to offer.
    run->AddRelic(kMage, firstRelic);

    const auto secondNode = Way(WayType::MapEvent, 1, kEvent);
    secondNode->CreateData();
    const int secondRelic = secondNode->eventData->relicIdDict.at(kRelicOption);
    EXPECT_NE(secondRelic, firstRelic);  // the shared option forgot the first node's roll

    // A node restored from a save offers what its own event data holds.
    const auto option = store.GetMapEventSelectById(kRelicOption);
    // Both nodes use the one option object from the store. Pointing it back at the first node must
    // bring back that node's relic, although the second node rolled last.
    option->SetGameWay(firstNode);
    EXPECT_EQ(option->GetRelicId(), firstRelic);
}

}  // namespace
