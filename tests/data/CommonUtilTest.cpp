// The shared helpers: rounding, draws, distances, map accumulation and ordering, texts, and the save cipher.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>

#include "data/CommonUtil.h"
#include "data/Tools.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/world/world.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Two lower-case digits a byte, the form the openssl tool takes for -K and -iv. The unsigned loop
// variable matters: a negative char would widen to something like ffffff80, and the three-byte
// buffer would keep just "ff".
std::string Hex(std::string_view text) {
    std::string hex;
    for (const unsigned char c : text) {
        char buffer[3];
        std::snprintf(buffer, sizeof buffer, "%02x", c);
        hex += buffer;
    }
    return hex;
}

// One folder per process, removed with its contents when the object dies. The process id keeps
// test programs running side by side apart, but two objects alive in one process would share the
// path, and the first to go would delete the other's files. The constructor also resets the shared
// cipher keys, and that outlasts the object.
class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / ("lanterns-data-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
        // The built-in defaults, without reading the player's settings.
        CommonUtil::SetKeys(CipherKeys{});
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // Joins the name to the folder and creates nothing, so a test can also ask for the path of a
    // file that is not there.
    std::string File(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace

TEST(CommonUtil, RoundsHalfUp) {
    // Ties go towards positive infinity, as floor(value + 0.5) does: -2.5 gives -2 and -0.5 gives
    // 0, where std::round would give -3 and -1.
    const std::pair<float, float> cases[] = {{2.5f, 3}, {-2.5f, -2}, {0.5f, 1}, {-0.5f, 0}, {1.49f, 1}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(CommonUtil::Round(value, 0), expected) << value;
    // 0.125 is exact in binary, so this is a true tie at the second decimal. 0.13 is not exact,
    // hence the tolerant comparison.
    EXPECT_FLOAT_EQ(CommonUtil::Round(0.125f, 2), 0.13f);
}

TEST(CommonUtil, DrawsStayInsideTheirBoundsAndRepeatFromOneSeed) {
    EXPECT_EQ(CommonUtil::Random(0), 0);
    EXPECT_EQ(Tools::Random(1), 0);
    // An empty range answers with its lower bound.
    EXPECT_EQ(CommonUtil::Random(5, 5), 5);
    std::set<int> seen;
    // The upper bound is excluded, leaving 3, 4, 5 and 6. With even draws, the chance that 400 of
    // them miss one of the four is far below any practical concern, so the size check does not
    // flicker.
    for (int i = 0; i < 400; ++i) {
        const int draw = CommonUtil::Random(3, 7);
        EXPECT_GE(draw, 3);
        EXPECT_LT(draw, 7);
        seen.insert(draw);
    }
    EXPECT_EQ(seen.size(), 4u);
    CommonUtil::Generator().Seed(9);
    Tools::Generator().Seed(9);
    const int first = CommonUtil::Random(1000);
    Tools::Random(1000);
    // Seeding again restarts the sequence, so the same bound must give the same first draw,
    // although Tools::Random was called in between.
    CommonUtil::Generator().Seed(9);
    EXPECT_EQ(CommonUtil::Random(1000), first);
}

TEST(CommonUtil, FootprintDistancesAndCorners) {
    const std::vector<glm::ivec2> square{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Counted in steps along the axes from the nearest cell, (1,1): 2 on x plus 3 on y. From (0,0)
    // it would be 7.
    EXPECT_EQ(CommonUtil::Distance(square, glm::ivec2(3, 4)), 5);
    EXPECT_EQ(CommonUtil::Distance(std::vector<glm::ivec2>{}, glm::ivec2(3, 4)), 999);
    // 999 is both the answer for an empty footprint and the ceiling: cells 1200 apart report it
    // too, so a caller cannot tell "far" from "nothing there".
    EXPECT_EQ(CommonUtil::Distance(std::vector<glm::ivec2>{{0, 0}}, std::vector<glm::ivec2>{{1200, 0}}), 999);
    glm::ivec2 corner;
    EXPECT_TRUE(CommonUtil::GetLeftDown({{3, 5}, {4, 4}, {3, 4}, {4, 5}}, corner));
    EXPECT_EQ(corner, glm::ivec2(3, 4));
    // No cell holds both the smallest x and the smallest y: x = 1 belongs to (1,5) and y = 1 to
    // (4,1). The corner is reset from (3,4) to (0,0) and the return is still true, so true does
    // not mean that a corner was found.
    EXPECT_TRUE(CommonUtil::GetLeftDown({{2, 3}, {1, 5}, {4, 1}}, corner));
    EXPECT_EQ(corner, glm::ivec2(0, 0));
    EXPECT_TRUE(CommonUtil::GetLeftDown({}, corner));
    EXPECT_EQ(corner, glm::ivec2(0, 0));
}

TEST(CommonUtil, AccumulatingKeepsPlacesAndDropsExactZeros) {
    engine::OrderedMap<int, float> values{{5, 2.0f}, {6, 1.0f}};
    // With the flag off, a sum of zero stays in the map: 2 - 2 leaves key 5 holding 0.
    CommonUtil::AddValue(values, 5, -2.0f, false);
    EXPECT_EQ(values.at(5), 0.0f);
    // A zero amount changes nothing even with the flag on: key 5 already holds 0 and stays.
    // Removal takes a nonzero amount that brings the sum to zero, as 3 - 3 does below.
    CommonUtil::AddValue(values, 5, 0.0f, true);
    EXPECT_EQ(values.size(), 2u);
    CommonUtil::AddValue(values, 7, 0.0f, true);
    EXPECT_FALSE(values.contains(7));
    CommonUtil::AddValue(values, 5, 3.0f, true);
    CommonUtil::AddValue(values, 5, -3.0f, true);
    EXPECT_FALSE(values.contains(5));
    CommonUtil::AddValue(values, 8, 1.5f, true);
    EXPECT_EQ(values.begin()->first, 6);

    // The two lists run in parallel: amounts[i] belongs to attrs[i]. Key 101 is found and grows to
    // 1.5 + 2 = 3.5, while 102 is appended to both lists even though its amount is 0, unlike in
    // the map above.
    std::vector<int> attrs{101};
    std::vector<float> amounts{1.5f};
    CommonUtil::AddValue(attrs, amounts, 101, 2);
    CommonUtil::AddValue(attrs, amounts, 102, 0);
    EXPECT_EQ(attrs, (std::vector<int>{101, 102}));
    EXPECT_EQ(amounts, (std::vector<float>{3.5f, 0}));

    engine::OrderedMap<int, std::shared_ptr<int>> records;
    // A null record is not stored, so the map gains no key with nothing behind it.
    CommonUtil::ReplaceValue(records, 1, std::shared_ptr<int>());
    EXPECT_TRUE(records.empty());
}

TEST(CommonUtil, SortingByValueRebuildsTheSameMapStably) {
    engine::OrderedMap<int, float> scores{{1, 0.5f}, {2, 3.0f}, {3, 1.0f}, {4, 3.0f}};
    // Asc puts the largest value first. The map is reordered in place and returned by reference,
    // and equal values keep their earlier order: 2 and 4 both hold 3.0, and 2 stays in front.
    auto& sorted = Tools::SortDictByAsc(scores);
    EXPECT_EQ(&sorted, &scores);
    std::vector<int> order;
    for (const auto& [key, value] : scores)
        order.push_back(key);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1}));
    engine::OrderedMap<int, int> distances{{7, 4}, {8, 1}, {9, 2}, {10, 1}};
    // Desc is the opposite, smallest value first; 8 and 10 tie at 1 and keep their order.
    Tools::SortDictByDesc(distances);
    order.clear();
    for (const auto& [key, value] : distances)
        order.push_back(key);
    EXPECT_EQ(order, (std::vector<int>{8, 10, 9, 7}));
}

TEST(CommonUtil, TextsAndLists) {
    struct SplitCase {
        const char* input;
        const char* separator;
        int count;
        std::vector<std::string> pieces;
    };
    // A count of 0 means no limit; otherwise it caps the pieces and the last one keeps the rest
    // unsplit, so "a,b,c" with 2 gives "a" and "b,c". Empty pieces survive at the start and in the
    // middle, but the one after a final separator is dropped.
    const SplitCase splits[] = {
        {"a,b,,c", ",", 0, {"a", "b", "", "c"}}, {"a,b,", ",", 0, {"a", "b"}}, {",a", ",", 0, {"", "a"}},
        {"a,b,c", ",", 2, {"a", "b,c"}},         {"a,b,c", ",", 1, {"a,b,c"}}, {"a::b", "::", 0, {"a", "b"}},
    };
    for (const auto& c : splits)
        EXPECT_EQ(CommonUtil::Split(c.input, c.separator, c.count), c.pieces) << c.input;
    EXPECT_EQ(CommonUtil::Split("", ",", 0), std::nullopt);

    // Fractions are cut, parts are not padded, and hours appear from 3600 on: 3725 is 1 hour, 2
    // minutes and 5 seconds. Negative and NaN input count as 0. Huge input stops at the largest
    // int, 2147483647 = 596523 * 3600 + 14 * 60 + 7.
    const std::pair<float, const char*> times[] = {{-5, "0:0"},
                                                   {59.9f, "0:59"},
                                                   {60, "1:0"},
                                                   {3599, "59:59"},
                                                   {3600, "1:0:0"},
                                                   {3725.5f, "1:2:5"},
                                                   {std::numeric_limits<float>::quiet_NaN(), "0:0"},
                                                   {1e30f, "596523:14:7"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(Tools::SceToTime(seconds), text) << seconds;

    EXPECT_EQ(CommonUtil::Combine({}), "");
    // Empty input gives no value here, while Combine gives an empty string; callers have to handle
    // the two differently.
    EXPECT_EQ(Tools::ToString({}), std::nullopt);
    std::optional<std::string> rest;
    EXPECT_TRUE(Tools::Splt("abcab", "ab", rest));
    EXPECT_EQ(rest, "abc");
    // rest still holds "abc" from the call before, so this also shows that a refusal clears it.
    EXPECT_FALSE(Tools::Splt("xab", "ab", rest));
    EXPECT_EQ(rest, std::nullopt);
    // The extension starts at the last dot and includes it.
    EXPECT_EQ(Tools::GetExtension("file.tar.gz"), ".gz");
    EXPECT_EQ(Tools::GetExtension("file"), std::nullopt);

    std::vector<int> list{1, 2, 3};
    // The new value goes in front, the others move back one place and the last falls off, so the
    // length stays 3.
    Tools::PutValueByLimitArray(list, 9);
    EXPECT_EQ(list, (std::vector<int>{9, 1, 2}));
    std::vector<char> pile{'a', 'b', 'c', 'd', 'e'};
    // The drawn entries leave the caller's pile, which the next line checks; the calls below work
    // on the three that remain.
    EXPECT_EQ(CommonUtil::GetListOfDrawPileByMax(pile, 2), (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(pile, (std::vector<char>{'c', 'd', 'e'}));
    EXPECT_EQ(CommonUtil::GetRandomListByMax(pile, 5).size(), 3u);
    EXPECT_TRUE(CommonUtil::GetRandomListByMax(pile, 0).empty());
    EXPECT_EQ(CommonUtil::CopyArray(std::vector<int>{}), nullptr);
}

TEST(CommonUtil, NoFingerIsNeverOverTheInterface) {
    engine::World world;
    // Just a mouse position is fed in, with no touch begun and nothing added to the world.
    engine::Input::Current().MouseMove({10, 10});
    engine::Input::Current().BeginFrame();
    EXPECT_FALSE(CommonUtil::IsPointerOverSceneObject());
}

TEST(CommonUtil, FlightsAndMoves) {
    std::vector<glm::vec3> samples;
    Tools::GetParabola({0, 0, 0}, {4, 0, 0}, 2, 4, 5, samples);
    // Five samples make four equal steps on x. The heights follow 4 * 2.5 * t * (1 - t): a quarter
    // of the way along that is 1.875, and halfway 2.5.
    const float heights[] = {0, 1.875f, 2.5f, 1.875f, 0};
    ASSERT_EQ(samples.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(samples[i].x, static_cast<float>(i));
        // An absolute tolerance, because the end heights are 0 and a relative comparison would
        // reject even a tiny rounding residue there.
        EXPECT_NEAR(samples[i].y, heights[i], 1e-5);
    }
    // The 4 is the distance of 8 on y divided by 2; neither the 3 on x nor the 100 on z adds to
    // it.
    EXPECT_FLOAT_EQ(Tools::GetDuration({0, 0, 0}, {3, -8, 100}, 2), 4);
    EXPECT_EQ(Tools::GetSceneSettingObjType("BossPipeline_3", true), 27);
    EXPECT_EQ(Tools::GetSceneSettingObjType("Lamp", false), -1);
}

TEST(SaveCipher, SizesAndTrailingZerosAsTheFormatHasThem) {
    TempFolder folder;
    // The cipher works in blocks of 8 bytes and padding is always added, so text that already
    // fills a block grows by another: 8 characters take 16 bytes, and empty text takes 8.
    const std::pair<const char*, std::size_t> cases[] = {{"hello", 8}, {"12345678", 16}, {"", 8}};
    for (const auto& [text, size] : cases) {
        const std::string path = folder.File("save");
        ASSERT_TRUE(CommonUtil::FileWriteByAES(path, text));
        EXPECT_EQ(engine::ReadFileBytes(path)->size(), size);
        // The reader returns as many bytes as the file has, with zeros after the text: 3 for
        // "hello", 8 for each of the other two. Code that parses the result must allow for them.
        const std::size_t zeros = size - std::string_view(text).size();
        EXPECT_EQ(CommonUtil::FileReadByAES(path), std::string(text) + std::string(zeros, '\0')) << text;
    }
    const std::string path = folder.File("broken");
    // Seven bytes are not a whole number of blocks, so decryption cannot finish; the read logs
    // that and returns no value.
    engine::WriteFileAtomic(path, std::string_view("seven b"));
    engine::LogCapture log;
    EXPECT_EQ(CommonUtil::FileReadByAES(path), std::nullopt);
    EXPECT_TRUE(log.Contains("A Cryptographic error occurred"));
    EXPECT_EQ(CommonUtil::FileReadByAES(folder.File("absent")), std::nullopt);
}

TEST(SaveCipher, AFailedWriteLeavesThePreviousFileWhole) {
    TempFolder folder;
    const std::string path = folder.File("playerData");
    ASSERT_TRUE(CommonUtil::FileWriteByAES(path, "{\"run\":1}"));
    const auto before = engine::ReadFileBytes(path);
    // Taken by value, so that SetKeys(broken) cannot change what is put back later.
    const CipherKeys good = CommonUtil::Keys();
    CipherKeys broken = good;
    broken.key = "short";
    CommonUtil::SetKeys(broken);
    engine::LogCapture log;
    EXPECT_FALSE(CommonUtil::FileWriteByAES(path, "{\"run\":2}"));
    // The keys are shared by the whole process, so they go back before anything else runs. The
    // last write of this test then fails for its missing folder and not for the key.
    CommonUtil::SetKeys(good);
    EXPECT_EQ(engine::ReadFileBytes(path), before);
    EXPECT_FALSE(CommonUtil::FileWriteByAES(folder.File("no/such/folder/file"), "x"));
}

// A full disk (the temporary file is the device that is always full) and a folder where no file can be made
// (a folder stands where the temporary file would go): the write fails with the reason logged and the earlier
// save stays byte for byte.
TEST(SaveCipher, AFullDiskOrAnUnwritablePlaceLeavesThePreviousFileWhole) {
    // Each reason is the system's own error text. The link to /dev/full can be opened but fails
    // once data is written out; the folder already fails on opening.
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> places = {
        {"No space left",
         [](const std::string& temporary) { std::filesystem::create_symlink("/dev/full", temporary); }},
        {"Is a directory", [](const std::string& temporary) { std::filesystem::create_directory(temporary); }},
    };
    for (const auto& [reason, block] : places) {
        SCOPED_TRACE(reason);
        TempFolder folder;
        const std::string path = folder.File("collectData");
        ASSERT_TRUE(CommonUtil::FileWriteByAES(path, "{\"credit\":5}"));
        const auto before = engine::ReadFileBytes(path);
        // Blocked after the first save has succeeded, since that save goes through the same
        // temporary path.
        block(path + ".tmp");
        engine::LogCapture log;
        EXPECT_FALSE(CommonUtil::FileWriteByAES(path, "{\"credit\":6}"));
        EXPECT_TRUE(log.Contains(reason));
        EXPECT_EQ(engine::ReadFileBytes(path), before);
    }
}

TEST(SaveCipher, TheOpensslToolReadsAndWritesTheSameFiles) {
    TempFolder folder;
    const CipherKeys& keys = CommonUtil::Keys();
    const std::string options = " -K " + Hex(keys.key) + " -iv " + Hex(keys.iv);
    const std::string ours = folder.File("ours");
    const std::string text = "{\"gold\":120,\"heroes\":[101,102]}";
    ASSERT_TRUE(CommonUtil::FileWriteByAES(ours, text));
    const std::string plain = folder.File("plain");
    // Without -nopad the tool checks and strips standard padding. Getting exactly the text back
    // shows that the zeros seen by FileReadByAES come from the reader and are not in the file.
    ASSERT_EQ(std::system(("openssl enc -d -des-ede-cbc" + options + " -in " + ours + " -out " + plain).c_str()), 0);
    EXPECT_EQ(engine::ReadFileText(plain), text);

    const std::string theirs = folder.File("theirs");
    ASSERT_EQ(std::system(("openssl enc -des-ede-cbc" + options + " -in " + plain + " -out " + theirs).c_str()), 0);
    const auto read = CommonUtil::FileReadByAES(theirs);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->substr(0, text.size()), text);
    // The text is 31 bytes and the file 32, so one zero is expected after it.
    EXPECT_EQ(read->find_first_not_of('\0', text.size()), std::string::npos);
}

TEST(CommonUtil, ToolsPlainFilesDeleteAndRecreateOnlyFiles) {
    TempFolder folder;
    const std::string path = folder.File("notes");
    ASSERT_TRUE(Tools::FileWrite(path, "first"));
    EXPECT_EQ(engine::ReadFileText(path), "first\n");
    // The three leading bytes are the UTF-8 byte order mark, which FileRead drops. The escape ends
    // at "m" because that is no hex digit; text starting with a to f would be swallowed by it.
    ASSERT_TRUE(engine::WriteFileAtomic(path, std::string_view("\xEF\xBB\xBFmarked")));
    EXPECT_EQ(Tools::FileRead(path), "marked");

    // OpenFile removes the file it finds: the description says it does not exist, and the disk
    // agrees.
    const Tools::FileDescription opened = Tools::OpenFile(path);
    EXPECT_EQ(opened.path, path);
    EXPECT_FALSE(opened.exists);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(Tools::OpenFile(folder.File("never")).exists);

    // The name says folder; the operation makes an empty file, in place of an old one or where none was.
    ASSERT_TRUE(Tools::FileWrite(path, "old"));
    Tools::RecreateDirectory(path);
    // An empty vector differs from no value, so this proves that the file exists and has no
    // content.
    EXPECT_EQ(engine::ReadFileBytes(path), std::vector<std::uint8_t>{});
    const std::string fresh = folder.File("fresh");
    Tools::RecreateDirectory(fresh);
    EXPECT_TRUE(std::filesystem::is_regular_file(fresh));
    // An empty path has to be tolerated; the test passes if the call returns without throwing.
    Tools::RecreateDirectory("");

    // A folder at the path is no file: neither operation deletes it or what it holds.
    const std::string inner = folder.File("inner");
    std::filesystem::create_directory(inner);
    ASSERT_TRUE(Tools::FileWrite(inner + "/kept", "kept"));
    engine::LogCapture log;
    EXPECT_FALSE(Tools::OpenFile(inner).exists);
    Tools::RecreateDirectory(inner);
    EXPECT_TRUE(std::filesystem::is_directory(inner));
    EXPECT_EQ(Tools::FileRead(inner + "/kept"), "kept\n");
}

TEST(SaveCipher, ScramblingTwiceRestoresAndOnlyTheLowByteCounts) {
    std::vector<std::uint8_t> bytes = Bytes("lantern");
    const auto original = bytes;
    // XOR undoes itself: with 0x34, "l" (0x6C) becomes 0x58, and a second pass makes it 0x6C
    // again. 0x1234 and 0x7734 share that low byte, so they must scramble alike, and plain 0x34
    // must restore the text.
    CommonUtil::XOREncryption(bytes, 0x1234);
    EXPECT_NE(bytes, original);
    auto other = original;
    CommonUtil::XOREncryption(other, 0x7734);
    EXPECT_EQ(bytes, other);
    CommonUtil::XOREncryption(bytes, 0x34);
    EXPECT_EQ(bytes, original);
}
