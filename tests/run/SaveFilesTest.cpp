// The three save files: their JSON form, what a save writes, the kept draw order, and files that cannot be read.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "cards/Card.h"
#include "data/CommonUtil.h"
#include "engine/platform/paths.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "run/PlayerManager.h"
#include "run/SaveJson.h"

namespace {

// Fills in only what these tests look at. The id names the kind of card and the uuid the single
// copy, so two cards may share an id.
std::shared_ptr<Card> DeckCard(int id, std::string uuid) {
    auto card = std::make_shared<Card>();
    card->Id = id;
    card->SkLevel = 1;
    card->itemUuid = std::move(uuid);
    return card;
}

TEST(SaveJson, RecordsKeepTheirShapeThroughText) {
    GameData data;
    data.playerData.difficultyLevelId = 2;
    // The keys are out of numeric order on purpose: the text must keep 1, 9999, 4 as entered,
    // where a sorted map would write 4 before 9999.
    data.playerData.playerAttrDict = {{1, 99}, {9999, 1}, {4, 0.3f}};
    OccupationData hero;
    hero.occupationId = 1;
    hero.cards.push_back({"00ff", 1001, 2, {{7, 1.5f}}});
    data.playerData.occupationsData.push_back(hero);
    auto node = std::make_shared<GameWay>();
    node->type = WayType::Store;
    node->seq = 3;
    node->winData = std::make_shared<WindowsWinData>();  // present but empty: not the same as none
    data.gameWays = {node};
    data.playerData.currentGameWay = node;

    const std::string text = save_json::Write(data);
    // Whole values are written without a fraction, and 0.3f in its short form, not as the longer
    // decimal of the stored float.
    EXPECT_NE(text.find(R"("playerAttrDict":{"1":99,"9999":1,"4":0.3})"), std::string::npos) << text;
    // Enum values go into the file as numbers, so renumbering WayType would change the meaning of
    // existing saves.
    EXPECT_NE(text.find(R"("type":4)"), std::string::npos);
    // An absent record is written as null, not left out. That keeps it apart from the empty
    // winData, which comes back as present.
    EXPECT_NE(text.find(R"("storeData":null)"), std::string::npos);

    GameData back;
    std::string error;
    // The reader has to accept zero bytes after the JSON; five are added here.
    ASSERT_TRUE(save_json::Read(text + std::string(5, '\0'), back, error)) << error;
    // Exact equality is meant: the short text 0.3 must read back to the same float.
    EXPECT_EQ(back.playerData.playerAttrDict.at(4), 0.3f);
    EXPECT_EQ(back.playerData.playerAttrDict.begin()->first, 1);
    EXPECT_EQ(back.playerData.occupationsData.at(0).cards.at(0).cardAttrForGameDict.at(7), 1.5f);
    ASSERT_EQ(back.gameWays.size(), 1u);
    EXPECT_EQ(back.gameWays[0]->type, WayType::Store);
    EXPECT_TRUE(back.gameWays[0]->winData);
    EXPECT_FALSE(back.gameWays[0]->storeData);
    // Writing the loaded data again gives the same text, which covers the fields not compared one
    // by one.
    EXPECT_EQ(save_json::Write(back), text);
}

TEST(SaveJson, TextOfTheWrongShapeIsRefusedAndChangesNothing) {
    UserCollect collect;
    // A marker value: a read that fails partway must not have touched it.
    collect.credit = 7;
    std::string error;
    struct Case {
        const char* text;
        const char* reason;
    };
    // The reason names the path to the bad value, with list positions counted from 0, so the "x"
    // in [1,"x"] is cardIds[1]. A fraction is refused, not cut: 1.5 does not become 1.
    for (const Case& c :
         {Case{"", "not JSON"}, Case{"{\"credit\":", "not JSON"}, Case{"[1,2]", "root: expected a record"},
          Case{R"({"credit":"lots"})", "credit: expected a whole number"},
          Case{R"({"credit":1.5})", "credit: expected a whole number"},
          Case{R"({"cardIds":[1,"x"]})", "cardIds[1]: expected a whole number"}}) {
        EXPECT_FALSE(save_json::Read(c.text, collect, error)) << c.text;
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(collect.credit, 7);
    }
    GameData run;
    EXPECT_FALSE(save_json::Read(R"({"playerData":{"playerAttrDict":{"gold":1}}})", run, error));
    // JSON keys are strings, but this dictionary has whole-number keys, so each must parse as one.
    // Nested records add to the path with dots.
    EXPECT_EQ(error, "playerData.playerAttrDict: key [gold] is not a whole number");
}

// Saves go to a folder of the test's own, named after the test. The manager is created on first
// use, so a test can put files in place before it reads them.
struct SaveFolder : ::testing::Test {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("lanterns-saves-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::World world;
    PlayerManager* manager = nullptr;

    void SetUp() override {
        // Clears what an interrupted run may have left, since several tests depend on files being
        // absent.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // This path is a process-wide setting and has to be set before the manager exists, because
        // the manager reads the collection as it comes up.
        engine::Paths::SetPersistentDataPath(folder.string());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    PlayerManager& Manager() {
        // The world owns the component; the pointer only remembers it, so later calls return the
        // same manager.
        if (!manager) manager = &engine::CreateObject("run").AddComponent<PlayerManager>();
        return *manager;
    }
    // Builds the smallest run a save needs by hand, without NewGame or a scene.
    PlayerManager& StartRun() {
        PlayerManager& run = Manager();
        run.playerData = std::make_shared<PlayerData>();
        OccupationData hero;
        hero.occupationId = 1;
        hero.relicIds = {5, 6};
        run.playerData->occupationsData.push_back(hero);
        // Two copies of card 11 and one of card 12, so the collection can show that a repeated
        // card is entered once.
        run.occupationDeckDict[1] = {DeckCard(11, "a"), DeckCard(11, "b"), DeckCard(12, "c")};
        run.gameTotleTime = 0;
        return run;
    }
    bool Exists(const char* name) const { return std::filesystem::exists(folder / name); }
};

TEST_F(SaveFolder, ARunSaveFillsTheCollectionOnceAndKeepsTheDrawOrder) {
    PlayerManager& run = StartRun();
    ASSERT_TRUE(run.SavePlayerData(nullptr));
    EXPECT_TRUE(Exists("playerData"));
    EXPECT_TRUE(Exists("collectData"));
    EXPECT_EQ(run.userCollect->cardIds, (std::vector<int>{11, 12}));
    EXPECT_EQ(run.userCollect->relicIds, (std::vector<int>{5, 6}));
    // A copy of the list, because the next save may rebuild the one behind the pointer.
    const auto order = *run.GetShuffleCardIds(1);
    EXPECT_EQ(order.size(), 3u);

    ASSERT_TRUE(run.SavePlayerData(nullptr));
    EXPECT_EQ(*run.GetShuffleCardIds(1), order);  // no deck change, no reshuffle

    run.occupationDeckDict[1].push_back(DeckCard(13, "d"));
    run.SavePlayerData(nullptr);
    // Growing the deck from 3 to 4 cards makes the kept order outdated, so saving builds one that
    // covers the new card too.
    EXPECT_EQ(run.GetShuffleCardIds(1)->size(), 4u);

    GameData saved;
    ASSERT_TRUE(PlayerManager::ReadSave("playerData", saved));
    EXPECT_EQ(saved.playerData.occupationsData.at(0).cards.size(), 4u);
    EXPECT_EQ(saved.playerData.occupationsData.at(0).cards.at(3).itemUuid, "d");
}

TEST_F(SaveFolder, AWonRunIsRecordedBeforeTheRunFileGoes) {
    PlayerManager& run = StartRun();
    ASSERT_TRUE(run.SaveWinData());  // no run file yet: nothing to delete
    ASSERT_TRUE(run.SavePlayerData(nullptr));
    ASSERT_TRUE(run.SaveWinData());
    EXPECT_FALSE(Exists("playerData"));
    std::vector<PlayerData> wins;
    ASSERT_TRUE(PlayerManager::ReadSave("winsData", wins));
    // Two calls leave two records: a win is added to the list in the file and does not replace it.
    EXPECT_EQ(wins.size(), 2u);

    // A folder that cannot take the file keeps the run.
    ASSERT_TRUE(run.SavePlayerData(nullptr));
    // Without write permission on the folder no file in it can be created or removed. Read and
    // execute stay, so Exists can still look inside.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool written = run.SaveWinData();
    // Given back before any check, as TearDown has to delete the folder whatever the result.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    if (::geteuid() != 0) {  // the super-user writes anyway
        EXPECT_FALSE(written);
        EXPECT_TRUE(Exists("playerData"));
    }
}

TEST_F(SaveFolder, AnUnreadableCollectionIsSetAsideNotOverwritten) {
    // Written before Manager() is first called, since creating the manager is what reads it. The
    // temporary stream closes at the end of the statement, so the file is complete by then.
    std::ofstream(folder / "collectData") << "not a cipher text";
    PlayerManager& run = Manager();
    EXPECT_FALSE(run.userCollect);
    EXPECT_TRUE(Exists("collectData.bad"));
    // The file is moved, not copied, which leaves the name free for a new collection.
    EXPECT_FALSE(Exists("collectData"));

    // This one decrypts and is valid JSON, but is a record where a list belongs. A wrong shape is
    // set aside just like an unreadable file.
    ASSERT_TRUE(CommonUtil::FileWriteByAES((folder / "winsData").string(), R"({"not":"a list"})"));
    std::vector<PlayerData> wins;
    EXPECT_FALSE(PlayerManager::ReadSave("winsData", wins));
    EXPECT_TRUE(Exists("winsData.bad"));
}

}  // namespace
