/*
 * Checks which addresses UrlOpener::Open passes on, using a launcher that only records them, so no
 * browser is started. The launcher is one shared setting: SetLauncher gives back the one it
 * replaces, and the fixture restores that after each test.
 */
#include "engine/services/url_opener.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::UrlOpener::SetLauncher([this](const std::string& address) {
            opened_.push_back(address);
            return true;
        });
    }
    // The recording launcher holds a pointer to this fixture, so it must be gone before the
    // fixture is.
    void TearDown() override { engine::UrlOpener::SetLauncher(std::move(previous_)); }

    std::vector<std::string> opened_;
    engine::UrlOpener::Launcher previous_;
};

TEST_F(UrlOpenerTest, OpensWebAddressesAsOneArgument) {
    EXPECT_TRUE(engine::UrlOpener::Open("https://example.org/store?id=3&x=a;b"));
    EXPECT_TRUE(engine::UrlOpener::Open("HTTP://example.org"));
    EXPECT_EQ(opened_, (std::vector<std::string>{"https://example.org/store?id=3&x=a;b", "HTTP://example.org"}));
}

TEST_F(UrlOpenerTest, RefusesEverythingElseAndSaysSo) {
    // Other schemes, a missing scheme, host or pair of slashes, a host starting with a dash, and
    // white space inside an address.
    const char* refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "example.org",
        "https://",
        "https://-oProxyCommand=x",
        "https://example.org/a b",
        "https://example.org/\n--help",
        "ftp://example.org",
        "https:example.org",
    };
    engine::LogCapture log;
    for (const char* address : refused)
        EXPECT_FALSE(engine::UrlOpener::Open(address)) << address;
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(log.Contains("Refused to open"));
}

TEST_F(UrlOpenerTest, ReportsAFailedLaunch) {
    engine::UrlOpener::SetLauncher([](const std::string&) { return false; });
    EXPECT_FALSE(engine::UrlOpener::Open("https://example.org"));
}

}  // namespace
