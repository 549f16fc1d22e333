/*
 * Saves values through SettingsStore and the shared Settings, then opens the file with another
 * store to prove what reached the disk. A store keeps its values in memory and writes them on
 * Save, by way of a .tmp file beside the real one, while Settings holds one store for the whole
 * process and saves on each change. The failure tests spoil the file, or block the path it is
 * written to, inside a temporary folder. Each of them makes its LogCapture before the step under
 * test, so that the lines of that step are caught.
 */
#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

TEST(Settings, ValuesSurviveSaveAndReopenWithTheirTypes) {
    testing::TempFolder folder;
    {
        // The inner block destroys this store before the next one opens, so the values below can
        // only come from the file.
        SettingsStore store(folder / "settings.json");
        store.SetInt("Language", 3);
        store.SetFloat("BgValue", 0.25f);
        store.SetFloat("Whole", 2.0f);
        // The quotes need escaping in JSON and the last three bytes are one UTF-8 character; both
        // must come back byte for byte.
        store.SetString("Name", "Lantern \"gold\" \xE2\x9C\xA8");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
        ASSERT_TRUE(store.Save());
    }
    SettingsStore store(folder / "settings.json");
    EXPECT_EQ(store.GetInt("Language", -1), 3);
    EXPECT_EQ(store.GetFloat("BgValue", 0.5f), 0.25f);
    EXPECT_EQ(store.GetFloat("Whole"), 2.0f) << "a whole float must still read as a float";
    EXPECT_EQ(store.GetString("Name"), "Lantern \"gold\" \xE2\x9C\xA8");
    EXPECT_FALSE(store.HasKey("Gone"));
    EXPECT_TRUE(store.HasKey("Language"));
}

TEST(Settings, MissingKeysAndOtherTypesGiveTheDefault) {
    testing::TempFolder folder;
    SettingsStore store(folder / "never-written.json");
    EXPECT_EQ(store.GetInt("Language", -1), -1);
    EXPECT_EQ(store.GetFloat("AfxValue", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("Key", "fallback"), "fallback");
    // Types are not converted: a string does not read as an int, and the int 1 reads neither as
    // 1.0 nor as "1". Each getter falls back to the caller's default.
    store.SetString("Speed", "fast");
    EXPECT_EQ(store.GetInt("Speed", 2), 2);
    store.SetInt("Bg", 1);
    EXPECT_EQ(store.GetFloat("Bg", 0.75f), 0.75f);
    EXPECT_EQ(store.GetString("Bg", "x"), "x");
}

TEST(Settings, HandWrittenNumbersOutOfRangeGiveTheDefault) {
    testing::TempFolder folder;
    // 99999999999 is above 2147483647, the largest 32-bit int, so it must give the default and not
    // a wrapped number. A list is no type the store keeps: its key is dropped and named in the
    // log.
    folder.Write("settings.json", R"({"Big": 99999999999, "Negative": -5, "List": [1], "Ok": 7})");
    LogCapture log;
    SettingsStore store(folder / "settings.json");
    EXPECT_EQ(store.GetInt("Big", 4), 4);
    EXPECT_EQ(store.GetInt("Negative"), -5);
    EXPECT_EQ(store.GetInt("Ok"), 7);
    EXPECT_FALSE(store.HasKey("List"));
    EXPECT_TRUE(log.Contains("[List]"));
}

TEST(Settings, CorruptFileGivesDefaultsAndIsMovedAside) {
    // Three ways to be unreadable: JSON cut short, valid JSON whose top level is a list and not an
    // object, and bytes that are not JSON at all.
    for (const std::string content : {"{\"Language\": 2,", "[1, 2, 3]", "\x01\x02garbage"}) {
        testing::TempFolder folder;
        folder.Write("settings.json", content);
        LogCapture log;
        SettingsStore store(folder / "settings.json");
        EXPECT_EQ(store.GetInt("Language", -1), -1) << content;
        EXPECT_EQ(log.Lines().size(), 1u) << content;
        EXPECT_TRUE(log.Contains("settings.json")) << content;
        EXPECT_FALSE(std::filesystem::exists(folder / "settings.json"));
        // The bad file is renamed with its bytes unchanged, so the Save below starts a new file
        // without destroying what the player had.
        EXPECT_EQ(folder.Read("settings.json.corrupt"), content);
        store.SetInt("Language", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(SettingsStore(folder / "settings.json").GetInt("Language"), 1);
    }
}

// A folder in the way of the temporary file fails the write whoever runs the test, the super-user included.
TEST(Settings, FailedWriteIsLoggedAndLeavesTheEarlierFileWhole) {
    testing::TempFolder folder;
    SettingsStore store(folder / "settings.json");
    store.SetInt("Speed", 1);
    ASSERT_TRUE(store.Save());
    // Kept to show that a failed Save has not touched the real file, which is replaced only once
    // the temporary one is written.
    const std::string before = folder.Read("settings.json");

    std::filesystem::create_directory(folder / "settings.json.tmp");
    store.SetInt("Speed", 3);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("settings.json"));
    EXPECT_EQ(store.GetInt("Speed"), 3) << "the value stays in memory";
    EXPECT_EQ(folder.Read("settings.json"), before);
}

TEST(Settings, FolderThatCannotExistIsLogged) {
    testing::TempFolder folder;
    // A plain file stands where the store needs a folder, so the folder cannot be made. The file
    // must come through unharmed.
    folder.Write("not-a-folder", "x");
    SettingsStore store(folder / "not-a-folder/settings.json");
    store.SetInt("Speed", 2);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("not-a-folder/settings.json"));
    EXPECT_EQ(folder.Read("not-a-folder"), "x");
}

TEST(Settings, ValuesAreNeverLogged) {
    testing::TempFolder folder;
    folder.Write("settings.json", R"({"SaveKey": "SECRET-VALUE-123", "Bad": null})");
    LogCapture log;
    SettingsStore store(folder / "settings.json");
    // The value in the file and the value set here differ, so a leak while loading and a leak
    // while saving would both be found by the shared word SECRET.
    store.SetString("SaveKey", "SECRET-VALUE-456");
    std::filesystem::create_directory(folder / "settings.json.tmp");
    EXPECT_FALSE(store.Save());
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
}

TEST(Settings, TheGameStoreWritesEveryChangeAtOnce) {
    testing::TempFolder folder;
    Settings::UseFile(folder / "prefs.json");
    Settings::SetInt("ShowGuide", 1);
    Settings::SetFloat("BgValue", 0.75f);
    Settings::SetString("Name", "x");
    // No Save was called, so a second store sees these values only if each setter wrote the file
    // itself.
    SettingsStore reread(folder / "prefs.json");
    EXPECT_EQ(reread.GetInt("ShowGuide"), 1);
    EXPECT_EQ(reread.GetFloat("BgValue"), 0.75f);
    EXPECT_EQ(reread.GetString("Name"), "x");

    Settings::DeleteKey("Name");
    EXPECT_FALSE(SettingsStore(folder / "prefs.json").HasKey("Name"));

    // An unchanged value writes nothing: a folder in the way of the write would show it.
    std::filesystem::create_directory(folder / "prefs.json.tmp");
    LogCapture log;
    Settings::SetInt("ShowGuide", 1);
    Settings::SetFloat("BgValue", 0.75f);
    EXPECT_TRUE(log.Lines().empty());
    // The text "1" replaces the int 1. The comparison includes the type, so this counts as a
    // change, and the blocked write shows up in the log.
    Settings::SetString("ShowGuide", "1");
    EXPECT_TRUE(log.Contains("prefs.json")) << "the same number as a text is a change";
    log.Clear();
    Settings::SetInt("ShowGuide", 0);
    EXPECT_TRUE(log.Contains("prefs.json"));
    EXPECT_EQ(Settings::GetInt("ShowGuide", 5), 0) << "a failed write keeps the value for this run";

    // Settings outlives the test, so it must not be left pointing at a file in this test's folder.
    Settings::UseFile("");
}

}  // namespace
}  // namespace engine
