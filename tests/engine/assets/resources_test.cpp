/*
 * Checks that Resources::LoadBytes returns packaged files byte for byte, and that a missing name
 * or one leading out of the resources folder gives an empty result and one log line.
 */
#include "engine/assets/resources.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

TEST(Resources, BytesComeFromThePackagedResourcesFolder) {
    testing::TempFolder folder;
    Paths::SetDataPath(folder.path().string());
    // The length is spelled out because the data begins with a zero byte, which would otherwise
    // end the string at once.
    folder.Write("resources/Data/gamedata", std::string("\x00\x7F\xFF scrambled", 12));
    folder.Write("secret", "outside the resources");

    const auto bytes = Resources::LoadBytes("Data/gamedata");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("\x00\x7F\xFF scrambled", 12));

    LogCapture log;
    EXPECT_TRUE(Resources::LoadBytes("Data/missing").empty());
    EXPECT_TRUE(log.Contains("[Data/missing]"));
    EXPECT_TRUE(Resources::LoadBytes("../secret").empty());
    EXPECT_TRUE(log.Contains("[../secret]"));
    EXPECT_EQ(log.Lines().size(), 2u);
    Paths::SetDataPath("");
}

}  // namespace
}  // namespace engine
