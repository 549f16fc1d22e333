/*
 * Checks how folders are derived from the overrides, how streaming addresses turn back into file
 * paths, and how the language is chosen. The path tests compare strings under a made-up data
 * folder that the fixture sets before each test. The overrides and the environment belong to the
 * whole process, so a test that changes them has to put them back for the next one.
 */
#include "engine/platform/paths.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/locale.h"

namespace engine {
namespace {

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override { Paths::SetDataPath("/games/lanterns/data"); }
    void TearDown() override {
        Paths::SetDataPath("");
        Paths::SetPersistentDataPath("");
    }
};

TEST_F(PathsTest, FoldersFollowTheOverrides) {
    EXPECT_EQ(Paths::DataPath(), "/games/lanterns/data");
    EXPECT_EQ(Paths::ResourcesPath(), "/games/lanterns/data/resources");
    EXPECT_EQ(Paths::StreamingDataPath(), "/games/lanterns/data/streaming");
    // The slash at the end is dropped, so joining a name later does not double it.
    Paths::SetPersistentDataPath("/data/x/");
    EXPECT_EQ(Paths::PersistentDataPath(), "/data/x");
}

TEST_F(PathsTest, DefaultsAreAbsoluteFolders) {
    Paths::SetDataPath("");
    // The default depends on where the program runs, so only its ending and its leading slash are
    // checked.
    EXPECT_TRUE(Paths::DataPath().ends_with("/data")) << Paths::DataPath();
    EXPECT_EQ(Paths::DataPath().front(), '/');
    EXPECT_EQ(Paths::PersistentDataPath().front(), '/');
}

TEST_F(PathsTest, StreamingAddressesResolveToTheStreamingFolder) {
    const std::string address = Paths::StreamingAddress("Scenes/Scene1");
    EXPECT_EQ(address, "jar:file:///games/lanterns/data!/assets/Scenes/Scene1");
    EXPECT_EQ(Paths::ResolveAddress(address), "/games/lanterns/data/streaming/Scenes/Scene1");
    // The folder comes from the address and not from the current data path: the part before
    // "!/assets/" is kept and "/streaming/" takes the marker's place.
    EXPECT_EQ(Paths::ResolveAddress("jar:file:///elsewhere!/assets/gameassets"), "/elsewhere/streaming/gameassets");
    EXPECT_EQ(Paths::ResolveAddress("file:///tmp/bundle"), "/tmp/bundle");
    EXPECT_EQ(Paths::ResolveAddress("/tmp/bundle"), "/tmp/bundle");
}

TEST_F(PathsTest, NamesThatLeaveTheirFolderAreRefused) {
    LogCapture log;
    // The explicit length of 3 keeps the zero byte inside the last name; built from the literal
    // alone, the view would stop after "a".
    const std::vector<std::string_view> names = {"../secret", "Scenes/../../x",           "/etc/passwd", "", "a/..",
                                                 "..",        std::string_view("a\0b", 3)};
    for (const std::string_view name : names) {
        EXPECT_EQ(Paths::SafeJoin("/games/data", name), std::nullopt) << name;
        EXPECT_EQ(Paths::ResolveAddress(Paths::StreamingAddress(name)), std::nullopt) << name;
    }
    // What follows the "!" must be "/assets/"; another folder there is refused.
    EXPECT_EQ(Paths::ResolveAddress("jar:file:///games!/elsewhere"), std::nullopt);
    EXPECT_EQ(Paths::SafeJoin("/games/data", "Scenes/Scene1"), "/games/data/Scenes/Scene1");
    // Two dots inside a longer name do not climb, and a single dot is kept as written.
    EXPECT_EQ(Paths::SafeJoin("/games/data", "a..b/./c"), "/games/data/a..b/./c");
    EXPECT_FALSE(log.Lines().empty());
}

TEST(Locale, OverrideAndLanguageCode) {
    // The language is what stands before the first "_" or "-", in lower case: "JA_JP.UTF-8" gives
    // "ja". With nothing before the separator it is "en".
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {{"ru", "ru"}, {"zh_TW", "zh"}, {"pt-BR", "pt"}, {"JA_JP.UTF-8", "ja"}, {"_", "en"}};
    for (const auto& test : cases) {
        Locale::SetOverride(test.locale);
        EXPECT_EQ(Locale::PreferredLocale(), test.locale);
        EXPECT_EQ(Locale::PreferredLanguage(), test.language) << test.locale;
    }
    Locale::SetOverride("");
    EXPECT_FALSE(Locale::PreferredLanguage().empty());
}

TEST(Locale, FollowsTheSystemSetting) {
    Locale::SetOverride("");
    const char* previous = std::getenv("LANG");
    // Copied into a string because the setenv call below may invalidate the pointer from getenv.
    const std::string saved = previous ? previous : "";
    ::setenv("LANG", "de_DE.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_MESSAGES");
    // The variables removed above can outrank LANG, so the result would depend on the machine if
    // they stayed.
    EXPECT_EQ(Locale::PreferredLanguage(), "de");
    if (previous) {
        ::setenv("LANG", saved.c_str(), 1);
    } else {
        ::unsetenv("LANG");
    }
}

}  // namespace
}  // namespace engine
