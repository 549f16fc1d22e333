// The content packer: tables written as text reach the game's look-ups unchanged through the database and the
// bundle, every content mistake is named with its file and line, and a build gives the same bytes every time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "cards/Card.h"
#include "data/DataManager.h"
#include "data/GameDataCodec.h"
#include "engine/assets/bundle.h"
#include "engine/platform/files.h"
#include "support/DataFixtures.h"
#include "support/TableLookups.h"
#include "support/YamlText.h"
#include "tools/pack/lib/ContentCheck.h"
#include "tools/pack/lib/Packer.h"

namespace {

// A scratch folder that lives as long as the object, emptied on the way in and removed on the way
// out. Its name varies only with the process id, so a test keeps one Folder at a time: a second
// one made alongside would wipe the first one's files.
class Folder {
public:
    Folder() : path_(std::filesystem::temp_directory_path() / ("lanterns-pack-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    // Joins the name on and creates nothing itself, so a test that writes its own file into a
    // subfolder makes that subfolder first.
    std::string Path(std::string_view name = {}) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// This content lies in the source tree and not in a Folder, so the tests only read it. The names
// and counts expected below, such as the hero Warden and card 1002, have to change with it.
std::string SupportContent() {
    return std::string(LANTERNS_SOURCE_DIR) + "/tests/support/content";
}

// The problems of one content text, after reading and checking.
std::string ProblemsOf(const std::string& text) {
    pack::Content content;
    pack::Diagnostics diagnostics;
    // notes.yaml is only the name that problems are reported under. The check follows even when
    // reading found mistakes, so the returned text holds the findings of both steps.
    pack::ReadContentText(text, "notes.yaml", content, diagnostics);
    pack::CheckContent(content, diagnostics);
    return diagnostics.Text();
}

}  // namespace

TEST(Packer, EveryTableSurvivesTextDatabaseBundleAndLookup) {
    Folder folder;
    const GoableData tables = fixtures::FilledTables(3);
    pack::Content content;
    pack::Diagnostics diagnostics;
    pack::ReadContentText(fixtures::TablesAsYaml(tables), "tables.yaml", content, diagnostics);
    ASSERT_TRUE(diagnostics.Empty()) << diagnostics.Text();
    GoableData fromDatabase;
    // The bundle below is built from fromDatabase and not from content, so a value lost in the
    // database shows up as a difference in the look-ups.
    const auto trip = pack::RoundTripThroughDatabase(content, folder.Path("db/GameData.db"), fromDatabase);
    ASSERT_TRUE(trip.ok) << trip.error;
    DataSources sources;
    // The texts and levels skip the YAML and the database here: they come from fixtures and go
    // straight into the bundle.
    sources.scrambledBundle = pack::GameDataBundle(fromDatabase, fixtures::SmallTexts(), fixtures::SmallLevels());
    DataManager store;
    std::string error;
    ASSERT_TRUE(store.StartUp(std::move(sources), &error)) << error;
    // The look-ups are compared with the tables as they were before any conversion. The returned
    // count is pinned as well, so a helper that came to cover less would fail the test.
    EXPECT_EQ(fixtures::ExpectEveryTableFoundUnchanged(store, tables), 40);
    EXPECT_EQ(store.GetGameLevelConf(), fixtures::SmallLevels());
}

TEST(Packer, ContentMistakesAreNamedWithFileAndLine) {
    // The English text of relic 1, appended after the rows under test so that their line numbers
    // still count from the top. Relic 2 has no text here, which the missing-text case relies on.
    const std::string texts = "Texts:\n  English:\n    Text:\n      - {Id: 1, Type: Type_Item, Name: Charm}\n";
    struct Case {
        const char* what;
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {"an unknown field", "Relic:\n  - Id: 1\n    Colour: 3\n" + texts, "notes.yaml:3: unknown field Colour"},
        {"an unknown value name", "Relic:\n  - Id: 1\n    Type: Shiny\n" + texts, "notes.yaml:3: \"Shiny\""},
        {"an unknown constant", "Relic:\n  - Id: 1\n    AttrNames: [Hitpoints]\n    ArttValues: [1]\n" + texts,
         "notes.yaml:3: \"Hitpoints\" is no number and no constant's name"},
        {"a key given twice", "Relic:\n  - Id: 1\n    Id: 2\n" + texts, "notes.yaml:3: the key Id is given twice"},
        {"a row id given twice", "Relic:\n  - {Id: 1}\n  - {Id: 1}\n" + texts, "notes.yaml:3: relic 1 is given twice"},
        {"a dangling reference", "MapEvent:\n  - {Id: 4, SelectIds: [5]}\n",
         "notes.yaml:2: SelectIds names map event option 5, which does not exist"},
        {"parallel arrays of unequal length", "Relic:\n  - {Id: 1, AttrNames: [HP, MP], ArttValues: [1]}\n" + texts,
         "notes.yaml:2: AttrNames has 2 entries but ArttValues has 1"},
        {"a missing text", "Relic:\n  - {Id: 1}\n  - {Id: 2}\n" + texts, "notes.yaml:3: relic 2 has no English text"},
        {"a keyword without its explanation",
         "Card:\n  - {Id: 1, SkillId: 1, SkLevel: 1, Features: [Trap]}\n"
         "Texts:\n  English:\n    Skill:\n      - {SkillId: 1, Level: 1, Name: Snare, Desc: Set a snare.}\n"
         "    Enum:\n      - {Id: Trap, Name: Trap, Desc: \"\"}\n",
         "notes.yaml:8: keyword Trap has no English name and explanation; card 1 carries it (notes.yaml:2)"},
        {"a keyword without any text, at the card that carries it",
         "Card:\n  - {Id: 1, SkillId: 1, SkLevel: 1, Features: [Trap]}\n"
         "Texts:\n  English:\n    Skill:\n      - {SkillId: 1, Level: 1, Name: Snare, Desc: Set a snare.}\n",
         "notes.yaml:2: card 1 carries the keyword Trap, which has no English name and explanation (notes.yaml:4)"},
        {"an unknown section", "Relics:\n  - {Id: 1}\n", "notes.yaml:1: unknown section Relics"},
        {"a card without a picture",
         "Relic:\n  - {Id: 1}\nCardInfoData:\n  OccupationcardConfs:\n    - {type: Item, confs: [{id: 1, sprite: "
         "no/such.svg}]}\n" +
             texts,
         "notes.yaml:5: the Item picture 1 (no/such.svg) is missing"},
        {"a layout placing an unknown enemy",
         "Scenes:\n  Scene1:\n    levelConfs: [{id: 1, minSetp: 1, maxSetp: 1, npcConfs: [{id: 905}]}]\n",
         "notes.yaml:3: layout 1 of Scene1 places enemy 905"},
    };
    // A search lets a case raise other problems beside the one it is about. The second ProblemsOf
    // runs only on failure, to print the whole text.
    for (const auto& c : cases)
        EXPECT_NE(ProblemsOf(c.text).find(c.problem), std::string::npos) << c.what << "\n" << ProblemsOf(c.text);
    // The counterpart of the cases above: a known constant, arrays of equal length and a text for
    // the relic must raise nothing at all.
    EXPECT_EQ(ProblemsOf("Relic:\n  - {Id: 1, AttrNames: [MaxHP], ArttValues: [5]}\n" + texts), "");
}

TEST(Packer, ConstantsAndValueNamesBecomeTheirNumbers) {
    pack::Content content;
    pack::Diagnostics diagnostics;
    // Reading alone turns the names into numbers. CheckContent isn't run, so the card can do
    // without a text.
    pack::ReadContentText(
        "Card:\n  - {Id: 1, CsAtrrName: [ActionPoint], CsAtrrValue: [CostAll], Features: [Exhaust, Retain], CT: "
        "Skill}\n",
        "cards.yaml", content, diagnostics);
    ASSERT_TRUE(diagnostics.Empty()) << diagnostics.Text();
    const DataCard& card = content.tables.cardList.at(0);
    EXPECT_EQ(card.CsAtrrName, std::vector<int>{7102});
    EXPECT_EQ(card.CsAtrrValue, std::vector<int>{-999});
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(card.Features, (std::vector<int>{1, 4}));
    EXPECT_EQ(card.CT, CardType::Skill);
}

TEST(Packer, AContentFolderBuildsTheSameBytesEveryTime) {
    Folder folder;
    for (const char* out : {"first", "second"}) {
        pack::Diagnostics diagnostics;
        const auto result = pack::Pack(SupportContent(), folder.Path(out), diagnostics);
        ASSERT_TRUE(result.ok) << result.error << "\n" << diagnostics.Text();
    }
    for (const char* file : {"resources/Data/gamedata", "streaming/gameassets", "streaming/Scenes/Scene1"}) {
        const auto first = engine::ReadFileBytes(folder.Path(std::string("first/") + file));
        // Checked before the comparison, because two files that are both absent could otherwise
        // count as equal.
        ASSERT_TRUE(first) << file;
        EXPECT_EQ(first, engine::ReadFileBytes(folder.Path(std::string("second/") + file))) << file;
    }
    DataSources sources;
    // The first build is now read back: gamedata through DataManager, the other two files opened
    // directly as bundles.
    sources.scrambledBundle = *engine::ReadFileBytes(folder.Path("first/resources/Data/gamedata"));
    DataManager store;
    ASSERT_TRUE(store.StartUp(std::move(sources)));
    EXPECT_EQ(store.GetCardById(1002, false)->Features, std::vector<int>{1});
    const TextInfo* name = nullptr;
    EXPECT_TRUE(store.GetTextInfo(101, 0, name));
    EXPECT_EQ(name->Name, "Warden");

    const auto assets = engine::Bundle::LoadFromFile(folder.Path("first/streaming/gameassets"));
    ASSERT_TRUE(assets);
    const auto heroes = game_data::DecodeHeroConfData(assets->Find(game_data::kHeroDataName)->bytes, nullptr);
    ASSERT_TRUE(heroes);
    EXPECT_EQ(heroes->selectCharacters.at(0).template_, "Warden");
    const auto scene = engine::Bundle::LoadFromFile(folder.Path("first/streaming/Scenes/Scene1"));
    ASSERT_TRUE(scene);
    // Three is the number in Scene1 alone; the summary below expects 5 layouts for the content as
    // a whole.
    EXPECT_EQ(game_data::DecodeSceneConfData(scene->Find("SceneConfData")->bytes, nullptr)->levelConfs.size(), 3u);

    pack::Diagnostics diagnostics;
    const pack::Content content = pack::ReadContent(SupportContent(), diagnostics);
    EXPECT_EQ(pack::SummaryJson(content, content.LayoutCount()),
              "{\"heroes\": 1, \"cards\": 3, \"relics\": 1, \"enemies\": 1, \"events\": 1, \"layouts\": 5, "
              "\"difficulties\": 1, \"languages\": 1}");
}

TEST(Packer, ContentWithProblemsWritesNothing) {
    Folder folder;
    std::filesystem::create_directories(folder.Path("content"));
    engine::WriteFileAtomic(folder.Path("content/bad.yaml"), std::string_view("Relic:\n  - {Id: 1, Odd: 2}\n"));
    pack::Diagnostics diagnostics;
    EXPECT_FALSE(pack::Pack(folder.Path("content"), folder.Path("out"), diagnostics).ok);
    EXPECT_NE(diagnostics.Text().find("bad.yaml:2: unknown field Odd"), std::string::npos);
    // The test never makes this folder itself, so finding it would mean that Pack had begun to
    // write despite the problem.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("out")));
}

TEST(PackerCommand, CheckAndSummaryAsTheBuildCallsThem) {
    Folder folder;
    // Runs the packer as a separate program through the shell. Each run overwrites output.txt, so
    // its text is returned together with the status. 2>&1 comes after the redirection to the file,
    // which sends error messages there too.
    const auto run = [&](const std::string& arguments) {
        const std::string output = folder.Path("output.txt");
        const int status =
            std::system((std::string(LANTERNS_PACK) + " " + arguments + " > " + output + " 2>&1").c_str());
        // std::system gives a wait status, not the exit code: an exit with 1 usually arrives as
        // 256, and WEXITSTATUS takes the 1 out of it. Output that can't be read becomes an empty
        // text, which fails the searches below.
        return std::pair{WEXITSTATUS(status), engine::ReadFileText(output).value_or("")};
    };
    EXPECT_EQ(run("--check " + SupportContent()).first, 0);
    const auto [summaryStatus, summary] = run("--summary " + SupportContent());
    EXPECT_EQ(summaryStatus, 0);
    EXPECT_NE(summary.find("\"heroes\": 1, \"cards\": 3"), std::string::npos) << summary;
    std::filesystem::create_directories(folder.Path("bad"));
    engine::WriteFileAtomic(folder.Path("bad/cards.yaml"), std::string_view("Card:\n  - {Id: 1, Colour: red}\n"));
    const auto [status, problems] = run("--check " + folder.Path("bad"));
    // Exactly 1 and not just any failure: a shell that can't find the program exits with 127,
    // which must not pass for a mistake found in the content.
    EXPECT_EQ(status, 1);
    EXPECT_NE(problems.find("cards.yaml:2: unknown field Colour"), std::string::npos) << problems;
}
