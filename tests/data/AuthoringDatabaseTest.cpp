// The authoring database: every table survives a write and a paged read, array texts split as authored, and
// a failed rebuild or copy loses nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "data/BasicDataService.h"
#include "data/DataService.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "run/Relic.h"
#include "support/DataFixtures.h"

namespace {

// The path depends on the process id alone, so two of these alive at once in a process would share
// and delete one directory. Tests declare it first, so that it is destroyed after the databases
// that have files in it.
class Folder {
public:
    Folder() : path_(std::filesystem::temp_directory_path() / ("lanterns-db-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    std::string File(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// A void function because ASSERT_EQ needs one. A failed assertion leaves this helper but does not
// stop the test that called it.
void Execute(BasicDataService& db, const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(db.GetConnection(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

}  // namespace

TEST(AuthoringDatabase, EveryTableSurvivesAWriteAndAPagedRead) {
    Folder folder;
    const GoableData tables = fixtures::FilledTables(5);
    BasicDataService db(folder.File("authoring.db"));
    ASSERT_TRUE(db.IsOpen());
    std::string error;
    ASSERT_TRUE(db.CreateDB(tables, &error)) << error;
    GoableData back;
    // A page size of 2 makes a table with more rows than that take several reads, so rows lost or
    // repeated at a page border would break the comparison below.
    ASSERT_TRUE(db.ReadGoableData(back, 2, &error)) << error;
    EXPECT_TRUE(back == tables);
}

TEST(AuthoringDatabase, ArrayTextsSplitAtCommaColonAndTab) {
    Folder folder;
    BasicDataService db(folder.File("arrays.db"));
    DataCardRelevance row;
    row.Id = 1;
    row.CardIds = {7, 8};
    ASSERT_TRUE(db.CreateDB(std::vector<DataCardRelevance>{row}));
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db.GetConnection(), "select \"CardIds\", \"RelicIds\" from \"CardRelevance\"", -1, &statement,
                       nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "7,8");
    // The empty list is stored as an empty text and not as NULL, for which SQLite would return a
    // null pointer and the comparison would fail.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)), "");
    // Comes after the comparisons because the returned texts belong to the statement and end with
    // it.
    sqlite3_finalize(statement);

    struct Case {
        const char* text;
        std::vector<int> read;
        bool fails;
    };
    // An empty text is a valid empty list, but an empty element between two commas or a part that
    // is no number fails the read.
    const Case cases[] = {
        {"1,2:3\t4", {1, 2, 3, 4}, false}, {"5", {5}, false}, {"", {}, false}, {"1,,2", {}, true}, {"1,x", {}, true}};
    for (const auto& c : cases) {
        // The table has one row, so an update without a condition rewrites it for each case. The
        // text goes between quotes as it is, so a case must not contain a single quote.
        Execute(db, std::string("update \"CardRelevance\" set \"CardIds\" = '") + c.text + "'");
        std::string error;
        const auto rows = db.ReadRows<DataCardRelevance>(0, 10, &error);
        // The error text is what tells failure from success, and the rows are looked at just when
        // success is expected.
        EXPECT_EQ(!error.empty(), c.fails) << c.text << ": " << error;
        if (!c.fails) {
            EXPECT_EQ(rows.at(0).CardIds, c.read) << c.text;
        }
    }
}

TEST(AuthoringDatabase, ReadersPageByIdAndFillRecords) {
    Folder folder;
    BasicDataService db(folder.File("cards.db"));
    std::vector<DataCard> cards;
    for (int id = 95; id <= 160; ++id) {
        DataCard card;
        card.Id = id;
        card.SkLevel = id % 3;
        cards.push_back(card);
    }
    ASSERT_TRUE(db.CreateDB(cards));
    // The first argument is an id to start after, not a number of rows to skip: the table has 66
    // rows, so skipping 100 would return nothing. Ids above 100, at most 50 of them, are 101 to
    // 150.
    const auto page = db.GetCards(100, 50);
    ASSERT_EQ(page.size(), 50u);
    EXPECT_EQ(page.front()->Id, 101);
    EXPECT_EQ(page.back()->Id, 150);
    EXPECT_EQ(page.front()->SkLevel, 101 % 3);
    std::string error;
    // No Relic table was created in this file. The reader answers an empty list and names the
    // table in the error.
    EXPECT_TRUE(db.GetRelics(0, 10, &error).empty());
    EXPECT_NE(error.find("Relic"), std::string::npos);
}

TEST(AuthoringDatabase, AFailedRebuildKeepsTheEarlierTable) {
    Folder folder;
    BasicDataService db(folder.File("rebuild.db"));
    DataRelic relic;
    relic.Id = 4;
    ASSERT_TRUE(db.CreateDB(std::vector<DataRelic>{relic}));
    std::string error;
    // Two rows with the same id cannot both be inserted, so the rebuild fails after an earlier one
    // succeeded. The relic with id 4 must still be there.
    EXPECT_FALSE(db.CreateDB(std::vector<DataRelic>{relic, relic}, &error));
    EXPECT_NE(error.find("Relic"), std::string::npos);
    const auto rows = db.ReadRows<DataRelic>(0, 10);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id, 4);
}

TEST(AuthoringDatabase, ThePersistentCopyIsMadeWholeOrNotAtAll) {
    Folder folder;
    std::filesystem::create_directories(folder.File("app"));
    std::filesystem::create_directories(folder.File("home"));
    // These paths are shared by the whole process, which is why the end of the test sets them back
    // to empty.
    engine::Paths::SetDataPath(folder.File("app"));
    engine::Paths::SetPersistentDataPath(folder.File("home"));
    {
        DataService missing("authoring.db");
        EXPECT_FALSE(missing.IsOpen());
        EXPECT_NE(missing.OpenError().find("authoring.db"), std::string::npos);
        // SQLite by default creates a missing file when it opens one. An empty database left here
        // could pass for a finished copy on the next start.
        EXPECT_FALSE(std::filesystem::exists(folder.File("home/authoring.db")));
    }
    {
        std::filesystem::create_directories(engine::Paths::StreamingDataPath());
        // Lives in a block of its own so that it is destroyed before DataService copies the file.
        BasicDataService shipped(engine::Paths::StreamingDataPath() + "/authoring.db");
        DataRelic relic;
        relic.Id = 9;
        ASSERT_TRUE(shipped.CreateDB(std::vector<DataRelic>{relic}));
    }
    DataService copy("authoring.db");
    ASSERT_TRUE(copy.IsOpen()) << copy.OpenError();
    // Id 9 was written to the shipped file alone, so finding it here proves that the content was
    // copied.
    EXPECT_EQ(copy.Service().GetRelics(0, 5).at(0)->Id, 9);
    engine::Paths::SetDataPath("");
    engine::Paths::SetPersistentDataPath("");
}

// Every buff table shares its first columns; the stack buff table alone names its stack effect before the way its
// stacks wear off.
TEST(AuthoringDatabase, TheStackBuffTableSwapsItsTwoStackColumns) {
    Folder folder;
    BasicDataService db(folder.File("authoring.db"));
    ASSERT_TRUE(db.IsOpen());
    std::string error;
    ASSERT_TRUE(db.CreateDB(fixtures::FilledTables(1), &error)) << error;
    // Lists a table's column names in their stored order. If the statement cannot be prepared the
    // list is empty, which the size checks below catch.
    const auto columnsOf = [&](const std::string& table) {
        std::vector<std::string> names;
        sqlite3_stmt* statement = nullptr;
        const std::string sql = "PRAGMA table_info(" + table + ")";
        if (sqlite3_prepare_v2(db.GetConnection(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return names;
        while (sqlite3_step(statement) == SQLITE_ROW)
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        sqlite3_finalize(statement);
        return names;
    };
    const auto plain = columnsOf("Buff");
    const auto stack = columnsOf("StackBuff");
    // Columns both tables have in common; Buff adds two of its own after them and StackBuff one.
    constexpr std::size_t kShared = 20;
    ASSERT_EQ(plain.size(), kShared + 2);
    ASSERT_EQ(stack.size(), kShared + 1);

    std::vector<std::string> expected(plain.begin(), plain.begin() + kShared);
    const auto reduce = std::find(expected.begin(), expected.end(), "ReduceStack");
    // Checked before the next element is read: if ReduceStack were missing or last, reading past
    // it would be undefined.
    ASSERT_TRUE(reduce != expected.end() && reduce + 1 != expected.end());
    EXPECT_EQ(*(reduce + 1), "StackEffect");
    // Swapping the two neighbours turns Buff's order into the one StackBuff must have, so the
    // comparison also covers the eighteen other shared columns.
    std::iter_swap(reduce, reduce + 1);
    EXPECT_EQ(std::vector<std::string>(stack.begin(), stack.begin() + kShared), expected);
    EXPECT_EQ(stack.back(), "EventId");
}
