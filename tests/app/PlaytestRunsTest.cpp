// Whole first battles played by the greedy player through the real game: each ends won or lost, and the digest
// follows what happened, the same for the same seed and different for different runs.
#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "playtest/Playtest.h"

namespace {

RunReport FirstBattle(std::uint32_t seed) {
    PlaytestOptions options;
    options.battlesOnly = true;
    return PlayOneRun(options, seed);
}

TEST(PlaytestRuns, AFirstBattleEndsAndItsDigestFollowsTheRun) {
    const RunReport first = FirstBattle(3);
    const RunReport again = FirstBattle(3);
    const RunReport other = FirstBattle(4);
    for (const RunReport* report : {&first, &again, &other}) {
        EXPECT_TRUE(report->outcome == "won" || report->outcome == "lost")
            << report->seed << ": " << report->outcome << " " << report->reason;
        EXPECT_EQ(report->battles, 1);
        EXPECT_GT(report->cardsPlayed, 0);
        EXPECT_NE(report->history.find("card "), std::string::npos) << "the cards played are part of the history";
    }
    EXPECT_EQ(first.digest, again.digest) << "the same seed plays the same run";
    EXPECT_EQ(first.history, again.history);
    EXPECT_NE(first.digest, other.digest) << "another seed plays another run";
}

TEST(PlaytestRuns, TheRunStartsOnTheDifficultyAskedForWithAWholeTeam) {
    for (const int difficulty : {1, 2, 3}) {
        SCOPED_TRACE(difficulty);
        PlaytestOptions options;
        options.battlesOnly = true;
        options.difficulty = difficulty;
        const RunReport report = PlayOneRun(options, 5);
        EXPECT_EQ(report.difficulty, difficulty) << report.outcome << " " << report.reason;
        EXPECT_EQ(report.team.size(), 3u);
        EXPECT_NE(report.Json().find(engine::Format("\"difficulty\": {0}", difficulty)), std::string::npos)
            << report.Json();
    }
}

}  // namespace
