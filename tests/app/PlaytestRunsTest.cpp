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

// Every card played is seen and heard: the run's line counts the effect copies spawned, the sounds started and,
// apart, the sounds the effects started, which the dealt cards' and the interface's own sounds do not make up.
TEST(PlaytestRuns, AGreedyBattleSpawnsAnEffectAndStartsAnEffectSoundForEachCardPlayed) {
    for (const std::uint32_t seed : {3u, 4u}) {
        const RunReport report = FirstBattle(seed);
        ASSERT_GT(report.cardsPlayed, 0);
        const auto played = static_cast<std::uint64_t>(report.cardsPlayed);
        EXPECT_GE(report.effects, played) << seed;
        EXPECT_GE(report.effectSounds, played) << seed;
        EXPECT_LT(report.effectSounds, report.sounds) << seed << ": the cards and windows sound too";
        const std::string line = report.Json();
        EXPECT_NE(line.find(engine::Format("\"effects\": {0}, \"sounds\": {1}, \"effect_sounds\": {2}", report.effects,
                                           report.sounds, report.effectSounds)),
                  std::string::npos)
            << line;
    }
}

TEST(PlaytestRuns, TheRunStartsOnTheDifficultyAskedForWithAWholeTeamAtTheSeedsSpeed) {
    struct Case {
        int difficulty;
        std::uint32_t seed;
        int speed;  // the seeds take the speeds in turn
    };
    for (const Case& c : {Case{1, 5, 3}, Case{2, 6, 1}, Case{3, 7, 2}}) {
        SCOPED_TRACE(c.difficulty);
        PlaytestOptions options;
        options.battlesOnly = true;
        options.difficulty = c.difficulty;
        const RunReport report = PlayOneRun(options, c.seed);
        EXPECT_EQ(report.difficulty, c.difficulty) << report.outcome << " " << report.reason;
        EXPECT_EQ(report.team.size(), 3u);
        EXPECT_EQ(report.speed, c.speed);
        EXPECT_NE(report.Json().find(engine::Format("\"difficulty\": {0}", c.difficulty)), std::string::npos)
            << report.Json();
    }
}

// One whole run, from the title through all three levels to the summary of a won run, by a seed the greedy
// player was measured to win with on the first difficulty.
TEST(PlaytestRuns, AWholeRunIsPlayedToTheWonSummary) {
    constexpr std::uint32_t kWinningSeed = 100035;
    const RunReport report = PlayOneRun(PlaytestOptions{}, kWinningSeed);
    EXPECT_EQ(report.outcome, "won") << report.reason;
    EXPECT_EQ(report.level, 3);
    EXPECT_GT(report.battles, 10);
    EXPECT_EQ(report.difficulty, 1);
}

}  // namespace
