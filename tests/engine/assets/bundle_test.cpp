/*
 * Pins down the bundle format from both sides: what Bundle::Write produces and what the loading
 * functions accept. Most tests start from the bytes of a good bundle, alter them and expect a null
 * result with a message that tells what went wrong. The altered bytes follow a fixed layout: a
 * 20-byte header with the version at 4, the entry count at 8 and the checksum at 12, then the
 * entries, each holding name, type and body behind a 4-byte length.
 */
#include "engine/assets/bundle.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Covers the awkward cases: an entry without bytes, a name with a slash, and a body with zero
// bytes inside and a high byte at its end.
std::vector<BundleEntry> SampleEntries() {
    return {
        {"GoableData", "table", Bytes("{\"rows\":[1,2,3]}")},
        {"Empty", "text", {}},
        {"Scenes/Scene1", "scene", {0x00, 0xFF, 0x10, 0x00, 0x80}},
    };
}

// Rewrites the header's checksum, so that a test can reach the checks behind it with crafted bytes.
void Reseal(std::vector<std::uint8_t>& bytes) {
    // The hash runs over the bytes from 20 to the end, so the header fields, the entry count among
    // them, are not covered by it.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 20; i < bytes.size(); ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    // The checksum is stored with its lowest byte first, in bytes 12 to 19.
    for (std::size_t i = 0; i < 8; ++i)
        bytes[12 + i] = static_cast<std::uint8_t>(hash >> (8 * i));
}

// Writes the value with its lowest byte first and overwrites four bytes in place; the vector must
// already reach to at + 4.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(Bundle, RoundTripKeepsNamesTypesBytesAndOrder) {
    const auto entries = SampleEntries();
    std::string error;
    const auto bundle = Bundle::LoadFromMemory(Bundle::Write(entries), &error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"GoableData", "Empty", "Scenes/Scene1"}));
    for (const auto& expected : entries) {
        const BundleEntry* found = bundle->Find(expected.name);
        ASSERT_NE(found, nullptr) << expected.name;
        EXPECT_EQ(found->type, expected.type);
        EXPECT_EQ(found->bytes, expected.bytes);
    }
    EXPECT_EQ(bundle->Find("Missing"), nullptr);
    // With a type given, the name alone is not enough: both must match.
    EXPECT_NE(bundle->Find("GoableData", "table"), nullptr);
    EXPECT_EQ(bundle->Find("GoableData", "text"), nullptr);
}

TEST(Bundle, WritingIsDeterministicAndFollowsTheGivenOrder) {
    auto entries = SampleEntries();
    EXPECT_EQ(Bundle::Write(entries), Bundle::Write(entries));
    auto reordered = entries;
    std::swap(reordered[0], reordered[2]);
    EXPECT_NE(Bundle::Write(entries), Bundle::Write(reordered));
    EXPECT_EQ(Bundle::LoadFromMemory(Bundle::Write(reordered))->Names().front(), "Scenes/Scene1");
}

TEST(Bundle, WriteRefusesRepeatedOrEmptyNames) {
    LogCapture log;
    auto repeated = SampleEntries();
    repeated.push_back({"Empty", "text", Bytes("again")});
    EXPECT_TRUE(Bundle::Write(repeated).empty());
    EXPECT_TRUE(log.Contains("[Empty]"));
    // The empty name is refused even as the sole entry. Refusal shows as an empty result, which
    // cannot be mistaken for a bundle without entries, since that one still has bytes.
    EXPECT_TRUE(Bundle::Write({{"", "text", {}}}).empty());
    EXPECT_TRUE(Bundle::Write({}).size() > 0) << "an empty bundle is still a bundle";
}

TEST(Bundle, EveryTruncationIsRefusedWithAMessageNamingTheSource) {
    const auto whole = Bundle::Write(SampleEntries());
    LogCapture log;
    // Stops one byte short of the whole, so the uncut bundle is not among the refused ones.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        std::string error;
        std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(Bundle::LoadFromMemory(cut, &error, "gameassets"), nullptr) << length;
        EXPECT_NE(error.find("[gameassets]"), std::string::npos) << error;
    }
}

TEST(Bundle, DamagedBytesAreRefused) {
    const auto whole = Bundle::Write(SampleEntries());
    LogCapture log;
    // Flips bits in one byte at a time, header included. A changed entry count slips past the
    // checksum and has to be caught while the entries are read.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        auto damaged = whole;
        damaged[at] ^= 0x5A;
        EXPECT_EQ(Bundle::LoadFromMemory(damaged), nullptr) << "byte " << at;
    }
}

// Bytes whose checksum is right but whose inside is not: the reader must check every length on its own.
TEST(Bundle, ResealedCorruptionNamesTheProblem) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* message;
    };
    // The first entry's name length sits right after the 20-byte header.
    const std::size_t firstName = 20;
    // The body length of the first entry sits at 20 + 4 + 10 + 4 + 5 = 43, behind the name
    // GoableData with its length and the type table with its length. An entry whose name cannot be
    // read is reported by its index, as in [#0]; later faults can use the name. With three entries
    // present, a count of 4 runs out at [#3], and a count of 2 leaves the third entry as stray
    // bytes.
    const std::vector<Case> cases = {
        {"huge name length", [&](auto& b) { PutU32(b, firstName, 0xFFFFFFFFu); }, "entry [#0] is truncated"},
        {"huge body length", [&](auto& b) { PutU32(b, firstName + 4 + 10 + 4 + 5, 0xFFFFFFF0u); },
         "entry [GoableData] is truncated"},
        {"more entries than present", [](auto& b) { PutU32(b, 8, 4); }, "entry [#3] is truncated"},
        {"fewer entries than present", [](auto& b) { PutU32(b, 8, 2); }, "stray bytes"},
        {"wrong version", [](auto& b) { PutU32(b, 4, 99); }, "version 99"},
        {"wrong magic", [](auto& b) { b[0] = 'X'; }, "not a bundle"},
    };
    for (const auto& test : cases) {
        auto bytes = Bundle::Write(SampleEntries());
        test.damage(bytes);
        // Has to come after the damage; otherwise the checksum would refuse the bytes before the
        // check under test is reached.
        Reseal(bytes);
        LogCapture log;
        std::string error;
        EXPECT_EQ(Bundle::LoadFromMemory(bytes, &error, "Data/gamedata"), nullptr) << test.what;
        EXPECT_NE(error.find(test.message), std::string::npos) << test.what << ": " << error;
        EXPECT_NE(error.find("[Data/gamedata]"), std::string::npos) << error;
        EXPECT_EQ(log.Lines().size(), 1u) << test.what;
    }
}

TEST(Bundle, RepeatedNameInsideAFileIsRefused) {
    auto bytes = Bundle::Write({{"AA", "t", {}}, {"AB", "t", {}}});
    // Turn the second name into the first: "AB" -> "AA".
    const std::size_t secondName = 20 + (4 + 2 + 4 + 1 + 4) + 4;
    bytes[secondName + 1] = 'A';
    Reseal(bytes);
    LogCapture log;
    std::string error;
    EXPECT_EQ(Bundle::LoadFromMemory(bytes, &error), nullptr);
    EXPECT_NE(error.find("repeated"), std::string::npos) << error;
}

TEST(Bundle, LoadsFromFileAndNamesAMissingOne) {
    testing::TempFolder folder;
    const auto bytes = Bundle::Write(SampleEntries());
    folder.Write("gameassets", std::string(bytes.begin(), bytes.end()));
    std::string error;
    const auto bundle = Bundle::LoadFromFile(folder / "gameassets", &error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->Source(), folder / "gameassets");
    EXPECT_EQ(bundle->Find("Empty")->bytes.size(), 0u);

    LogCapture log;
    EXPECT_EQ(Bundle::LoadFromFile(folder / "nothing", &error), nullptr);
    EXPECT_NE(error.find(folder / "nothing"), std::string::npos) << error;
    // The capture starts after the successful load, so the one line belongs to the missing file.
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace engine
