/*
 * Checks where log lines go and what they cost. A line passes the minimum level, then reaches a
 * sink, or the terminal and an open file. The terminal shows a few copies of each error format and
 * then falls silent, while a file takes each copy within a size limit. Level, sink and file are
 * shared by the whole process, so the fixture sets them up and puts the sink, file and terminal
 * level back. Costly values reveal whether a line was built at all.
 */
#include "engine/core/log.h"
#include "engine/core/log_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/temp_folder.h"

namespace {

using engine::Log;
using engine::LogLevel;
using engine::LogOutput;

// Counts copies that do not overlap, since each search resumes after the piece just found. An
// empty piece would never advance, so callers must pass some text.
int CountOf(const std::string& text, const std::string& piece) {
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

// A value that counts how often a line was built with it.
struct Costly {
    // A pointer, so that copies of the value made on the way to the formatter still count in the
    // test's own variable, even from a const method.
    int* built;
    std::string ToString() const {
        ++*built;
        return "costly";
    }
};

// Standard error as it stands when no sink is set and no file is open.
class TerminalLog : public ::testing::Test {
protected:
    // SetSink hands back the sink it replaces. It is kept so that TearDown can return it; until
    // then lines go to the terminal, and to a file if a test opens one.
    void SetUp() override {
        previousSink_ = Log::SetSink({});
        Log::SetMinimumLevel(LogLevel::Info);
    }
    void TearDown() override {
        LogOutput::CloseFile();
        LogOutput::SetTerminalLevel(LogLevel::Error);
        Log::SetSink(std::move(previousSink_));
    }

private:
    Log::Sink previousSink_;
};

TEST_F(TerminalLog, ShowsErrorsOnlyAndEachMessageAFewTimes) {
    ::testing::internal::CaptureStderr();
    // The error formats in this fixture's tests all differ, so counts kept by format in one test
    // cannot use up the copies another expects.
    for (int i = 0; i < 10; ++i) {
        Log::Info("Walked to cell [{0}]", i);
        Log::Error("Lost the card [{0}] on the way", i);
    }
    // These four lines share a format but not their values, so they must count as copies of one
    // kind.
    for (const char* uuid : {"5bf3fa7f3a78f4ab91d26a6373587333", "447138840a75fe61c16631fa321419be",
                             "c284a871cffc401faacc392db2390c3c", "6617a3963d0c2c6f88975bd9a56e2f2b"})
        Log::Error("Item [{0}] of [Archer(Clone){1}] was used", uuid, 1);
    Log::Error("A different trouble [{0}]", 7);
    const std::string shown = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(CountOf(shown, "Walked to cell"), 0);
    // The extra one is the copy that carries the notice. Index 3 is the fourth copy, so the text
    // expected below holds only while kTerminalRepeats is 3.
    EXPECT_EQ(CountOf(shown, "Lost the card"), LogOutput::kTerminalRepeats + 1);
    EXPECT_NE(shown.find("Lost the card [3] on the way (repeats: further copies are not shown)"), std::string::npos);
    EXPECT_NE(shown.find("Lost the card [0]"), std::string::npos);
    EXPECT_EQ(CountOf(shown, "of [Archer(Clone)1] was used"), LogOutput::kTerminalRepeats + 1);
    // Two kinds ran past the limit and each gave its notice once; the different trouble appeared a
    // single time and gave none.
    EXPECT_EQ(CountOf(shown, "further copies are not shown"), 2);
    EXPECT_NE(shown.find("A different trouble [7]"), std::string::npos);
    // Nothing takes an info line, so none is even built.
    EXPECT_EQ(Log::MinimumLevel(), LogLevel::Error);
}

// The terminal counts the lines of one format as one kind whatever their values, and a line that only the count
// would take is never built.
TEST_F(TerminalLog, ARepeatTheTerminalOnlyCountsIsNotBuilt) {
    int built = 0;
    ::testing::internal::CaptureStderr();
    // Six errors of one format: three are shown in full, the fourth, Roll, carries the notice, and
    // the last two are only counted. With the info lines not built either, the expected total is
    // 4.
    for (const char* anim : {"Evade", "Block", "Jump", "Roll", "Slash", "Shoot"})
        Log::Error("[{0}] has no skill for [{1}]", Costly{&built}, anim);
    for (int i = 0; i < 5; ++i)
        Log::Info("Entered [{0}]", Costly{&built});
    const std::string shown = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(CountOf(shown, "has no skill for"), LogOutput::kTerminalRepeats + 1);
    EXPECT_NE(shown.find("[costly] has no skill for [Roll] (repeats: further copies are not shown)"),
              std::string::npos);
    EXPECT_EQ(built, LogOutput::kTerminalRepeats + 1);
}

// A log file takes every copy, so each is built; the first errors of a kind are on the disk at once, and later
// copies go with the lines written after them.
TEST_F(TerminalLog, TheFileBuildsEveryCopyAndFlushesOnlyNewErrors) {
    engine::testing::TempFolder folder;
    // A limit of one mebibyte is far above what this test writes, so the size limit plays no part.
    ASSERT_TRUE(LogOutput::OpenFile(folder / "game.log", 1u << 20));
    int built = 0;
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < LogOutput::kTerminalRepeats + 2; ++i)
        Log::Error("Copy [{0}] of {1}", i, Costly{&built});
    // Read while the log is still open, because closing it would also write out what is buffered
    // and hide the difference.
    const std::string early = folder.Read("game.log");
    // A new kind of error is flushed at once and takes the buffered copies before it along.
    Log::Error("Another trouble [{0}]", 1);
    const std::string later = folder.Read("game.log");
    ::testing::internal::GetCapturedStderr();
    LogOutput::CloseFile();

    EXPECT_EQ(built, LogOutput::kTerminalRepeats + 2);
    // With a limit of 3, copy 2 is the last that is flushed at once, and copy 4 is the last one
    // written.
    const std::string lastNew = engine::Format("Copy [{0}] of costly", LogOutput::kTerminalRepeats - 1);
    const std::string lastCopy = engine::Format("Copy [{0}] of costly", LogOutput::kTerminalRepeats + 1);
    EXPECT_NE(early.find(lastNew), std::string::npos);
    EXPECT_EQ(early.find(lastCopy), std::string::npos);
    EXPECT_NE(later.find(lastCopy), std::string::npos);
    EXPECT_NE(later.find("Another trouble [1]"), std::string::npos);
}

TEST_F(TerminalLog, InfoOnRequest) {
    LogOutput::SetTerminalLevel(LogLevel::Info);
    // Raising the terminal to Info is enough for info lines to be built, without a file or a sink.
    EXPECT_EQ(Log::MinimumLevel(), LogLevel::Info);
    ::testing::internal::CaptureStderr();
    Log::Info("Asked for the details of [{0}]", 3);
    const std::string shown = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("[info]  Asked for the details of [3]"), std::string::npos);
}

TEST_F(TerminalLog, FileTakesEveryLineAndStaysBounded) {
    engine::testing::TempFolder folder;
    const std::string path = folder / "game.log";
    // Each pair of lines below takes at least 52 bytes, so 200 pairs write over 10000, far more
    // than two files of 400 can hold.
    constexpr std::size_t kMaxBytes = 400;
    ASSERT_TRUE(LogOutput::OpenFile(path, kMaxBytes));
    // An open file accepts info lines, so the level falls to Info although the terminal still
    // shows errors only.
    EXPECT_EQ(Log::MinimumLevel(), LogLevel::Info);

    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 200; ++i) {
        Log::Info("Turn [{0}] begins", i);
        Log::Error("Card [{0}] is missing", i);
    }
    const std::string shown = ::testing::internal::GetCapturedStderr();
    LogOutput::CloseFile();

    EXPECT_EQ(CountOf(shown, "Card ["), LogOutput::kTerminalRepeats + 1);
    // With a file open, the notice names it as the place where further copies go.
    EXPECT_NE(shown.find("Card [3] is missing (repeats: further copies go to " + path + " only)"), std::string::npos);

    const auto size = std::filesystem::file_size(path);
    // The previous stretch of the log is kept beside the current one under the suffix .1, and the
    // limit holds for each of the two.
    const auto older = std::filesystem::file_size(path + ".1");
    EXPECT_LE(size, kMaxBytes);
    EXPECT_LE(older, kMaxBytes);
    const std::string last = folder.Read("game.log");
    // The newest lines must survive. Both are looked for in the current file, so a changed limit
    // or wording could put the switch of files between them and fail the test.
    EXPECT_NE(last.find("[error] Card [199] is missing"), std::string::npos);
    EXPECT_NE(last.find("[info]  Turn [199] begins"), std::string::npos);
}

TEST_F(TerminalLog, FileThatCannotBeOpenedChangesNothing) {
    engine::testing::TempFolder folder;
    // The parent folders do not exist. After the failure info lines have no taker, so the level
    // must stay at Error.
    EXPECT_FALSE(LogOutput::OpenFile(folder / "no/such/folder/game.log", 1000));
    EXPECT_EQ(Log::MinimumLevel(), LogLevel::Error);
}

// A capture inside a stretch that drops information lines sees them, and the stretch drops them again after it,
// even for a log file that would take them.
TEST_F(TerminalLog, CaptureRestoresTheFilterItFound) {
    engine::testing::TempFolder folder;
    Log::SetMinimumLevel(LogLevel::Error);
    {
        engine::LogCapture capture;
        Log::Info("seen [{0}]", 1);
        EXPECT_TRUE(capture.Contains("seen [1]"));
    }
    // Opened after the capture has ended, so the file itself would accept the next info line, and
    // only the restored filter can drop it. The line kept afterwards shows that the file was
    // working.
    ASSERT_TRUE(LogOutput::OpenFile(folder / "game.log", 1000));
    Log::Info("dropped [{0}]", 2);
    Log::SetMinimumLevel(LogLevel::Info);
    Log::Info("kept [{0}]", 3);
    LogOutput::CloseFile();
    const std::string written = folder.Read("game.log");
    EXPECT_EQ(written.find("dropped"), std::string::npos);
    EXPECT_NE(written.find("kept [3]"), std::string::npos);
}

}  // namespace
