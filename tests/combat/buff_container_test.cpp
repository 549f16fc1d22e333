// A unit's buff list: adding under immunity, exclusion and stacking, removing by id, type and stacks, and the
// queries the screens and conditions read.
#include <gtest/gtest.h>

#include "support/SmallBattle.h"

using small_battle::ListeningBuff;
using small_battle::SmallBattle;
using A = AttrConstan;

namespace {

// Puts buffs released by a hero on an enemy and checks three results: the order of the enemy's
// buff list, the code AddBuff returns and the events that listening buffs heard. New buffs go to
// the back of the list, so the back is the newest. Heard events pile up in the battle, which is
// why tests clear them between set-up and the step under test.
constexpr int kHero = 1;
constexpr int kEnemy = 2;

class BuffContainerTest : public ::testing::Test {
protected:
    BuffContainerTest() {
        hero = battle.Hero(kHero);
        enemy = battle.Enemy(kEnemy);
    }

    // The defaults give a visible, independent buff outside any exclusion group, so a test spells
    // out just the property it is about.
    std::shared_ptr<ListeningBuff> Buff(int id, int type = 101, StackType stack = StackType::Indie, int mutex = 0,
                                        ShowType show = ShowType::Show) {
        auto buff = SmallBattle::Made<ListeningBuff>(id, nullptr);
        buff->Type = type;
        buff->StackType = stack;
        buff->MutexId = mutex;
        buff->Show = show;
        return buff;
    }

    // A positive result is the number of stacks added. Negative ones are refusals: -1 for
    // immunity, -2 for no buff, -3 for resistance.
    int Add(const std::shared_ptr<BaseBuff>& buff, int stacks = 1) {
        return enemy->AddBuff(kHero, buff, stacks, 0, "", 0);
    }

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& buff : enemy->buffs)
            ids.push_back(buff->Id);
        return ids;
    }

    SmallBattle battle;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<EnemyUnit> enemy;
};

}  // namespace

TEST_F(BuffContainerTest, NoBuffIsRefusedAndAnImmuneUnitTellsItsEventBuffs) {
    EXPECT_EQ(Add(nullptr), -2);
    EXPECT_TRUE(enemy->buffs.empty());

    auto listener = battle.Listen(enemy, 9001);
    battle.heard.clear();
    // The attribute id carries the buff id above its last two digits: 4030109 holds 301, so a
    // value of 1 there makes the unit immune to buff 301.
    enemy->ReplaceStatAttr(4000000 + 301 * 100 + 9, 1);
    EXPECT_EQ(Add(Buff(301)), -1);
    // The listener is itself a buff on the enemy, so a refused add leaves it alone in the list.
    EXPECT_EQ(Ids(), std::vector<int>{9001});
    EXPECT_EQ(battle.HeardBy(kEnemy), std::vector<int>{A::Event_ImmunityBuff});
}

TEST_F(BuffContainerTest, ReplaceEndsEveryBuffOfItsIdAndMutexEndsOtherIdsOfItsGroup) {
    Add(Buff(7));
    Add(Buff(7));
    Add(Buff(8, 101, StackType::Indie, 3));
    Add(Buff(9, 101, StackType::Indie, 0));
    // Both independent 7s end and one new 7 joins at the back, behind 8 and 9.
    EXPECT_EQ(Add(Buff(7, 101, StackType::Replace)), 1);
    EXPECT_EQ(Ids(), (std::vector<int>{8, 9, 7}));
    EXPECT_EQ(Add(Buff(10, 101, StackType::Indie, 3)), 1);
    // Buff 8 shares group 3 with the newcomer and ends. Buffs 9 and 7 have group 0, which excludes
    // nothing.
    EXPECT_EQ(Ids(), (std::vector<int>{9, 7, 10}));
}

TEST_F(BuffContainerTest, StackingAddsToTheNewestOfItsIdAndResistanceRefuses) {
    auto stacked = Buff(5, 101, StackType::Stack);
    Add(stacked, 2);
    // The result is the 3 stacks asked for, not the total. They go onto the buff already present,
    // 2 + 3 = 5, and the new object does not join the list.
    EXPECT_EQ(Add(Buff(5, 101, StackType::Stack), 3), 3);
    EXPECT_EQ(enemy->buffs.size(), 1u);
    EXPECT_EQ(stacked->GetStackCount(), 5);

    auto resisting = Buff(6, 101, StackType::Resistance);
    Add(resisting);
    EXPECT_EQ(Add(Buff(6, 101, StackType::Resistance)), -3);
    // Once the present one has ended by its own rules, its place is cleared for the new one.
    resisting->allowDelete = true;
    auto fresh = Buff(6, 101, StackType::Resistance);
    EXPECT_EQ(Add(fresh), 1);
    EXPECT_EQ(enemy->buffs.back(), fresh);
    EXPECT_EQ(enemy->buffs.size(), 2u);
}

TEST_F(BuffContainerTest, RemovingACountOfAnIdTakesTheNewestAndTellsItOnce) {
    auto listener = battle.Listen(enemy, 9001);
    auto oldest = Buff(7);
    Add(oldest);
    Add(Buff(7));
    auto newest = Buff(7);
    Add(newest);
    battle.heard.clear();
    enemy->DelBuffById(7, 1);
    EXPECT_EQ(Ids(), (std::vector<int>{9001, 7, 7}));
    // The ids look the same whichever 7 was removed, so the newest is searched for by pointer.
    EXPECT_EQ(std::count(enemy->buffs.begin(), enemy->buffs.end(), newest), 0);
    EXPECT_EQ(battle.HeardBy(kEnemy), (std::vector<int>{A::Event_DelBuff, A::Event_DelBuffStack}));
    ASSERT_FALSE(listener->records.empty());
    EXPECT_EQ(listener->records.back().addBufSstack, -1);
    EXPECT_EQ(listener->records.back().buffId, 7);
}

TEST_F(BuffContainerTest, RemovingByTypeRangeWalksTheVisibleBuffsNewestFirst) {
    // The upper type is excluded: buff 3 of type 201 survives the range 101 to 201 but goes in the
    // range 201 to 301.
    const struct {
        int minType;
        int maxType;
        int maxCount;
        std::vector<int> left;
    } cases[] = {
        {101, 201, 1, {1, 3, 4, 5}},     // the newer gain goes; the debuff in front of it is passed over
        {101, 201, 0, {1, 2, 3, 4, 5}},  // only the newest visible buff is looked at, and it is a debuff
        {201, 301, 999, {1, 2, 4, 5}},   // a debuff of type 301 and a hidden debuff stay
    };
    for (const auto& c : cases) {
        enemy->buffs.clear();
        Add(Buff(1, 101));
        Add(Buff(2, 150));
        Add(Buff(4, 301));
        Add(Buff(5, 250, StackType::Indie, 0, ShowType::None));
        // Added last so that the newest visible buff is a debuff, which is what the first two
        // cases depend on.
        Add(Buff(3, 201));
        enemy->DelBuff(c.minType, c.maxType, c.maxCount);
        auto ids = Ids();
        // Sorted because the cases list which ids remain, not their order.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.left) << c.minType << "-" << c.maxType << " x" << c.maxCount;
    }
}

TEST_F(BuffContainerTest, DispellingStacksEndsABuffOnlyAtZeroAndThenTellsEveryone) {
    auto listener = battle.Listen(hero, 9001);
    auto stacked = Buff(9, 101, StackType::Stack);
    Add(stacked, 5);
    battle.heard.clear();
    enemy->DelBuffStackById(9, 2);
    EXPECT_EQ(stacked->GetStackCount(), 3);
    // Going from 5 to 3 stacks sends the releaser nothing; its events come when the count reaches
    // zero.
    EXPECT_TRUE(battle.heard.empty());

    enemy->DelBuffStackById(9, 3);
    EXPECT_TRUE(enemy->buffs.empty());
    // The releaser (the hero) hears of its buff's end, and as another unit of the dispel.
    EXPECT_EQ(battle.HeardBy(kHero), (std::vector<int>{A::Event_YourExertDelBuffStack, A::Event_DelBuffStackByOther}));

    Add(Buff(9, 101, StackType::Stack), 2);
    // With this attribute set, even a dispel of 5 against 2 stacks leaves the buff in place.
    enemy->ReplaceStatAttr(A::GetUnableDispel(9), 1);
    enemy->DelBuffStackById(9, 5);
    EXPECT_EQ(enemy->buffs.size(), 1u);
}

TEST_F(BuffContainerTest, StackQueriesReadTheIdAndIgnoreTheActionDigits) {
    EXPECT_FALSE(enemy->GetBaseBuffIds(true).has_value());
    Add(Buff(9, 101, StackType::Stack), 2);
    Add(Buff(9, 101, StackType::Indie));
    Add(Buff(4, 201, StackType::Indie, 0, ShowType::None));
    int stacks = 0;
    // 4000914 names buff 9 with the final 14 ignored, and the stacks of both 9s are summed: 2 + 1
    // = 3. An id without a match still answers true, with zero stacks.
    EXPECT_TRUE(enemy->GetBuffStackInUnit(4000000 + 9 * 100 + 14, stacks));
    EXPECT_EQ(stacks, 3);
    enemy->GetBuffStackInUnit(4000000 + 9 * 100 + 99, stacks);
    EXPECT_EQ(stacks, 3);
    EXPECT_TRUE(enemy->GetBuffStackInUnit(100, stacks));
    EXPECT_EQ(stacks, 0);
    EXPECT_EQ(SmallBattle::Live(enemy, 4000914), 3);
    EXPECT_EQ(enemy->GetBaseBuffIds(true), (std::vector<int>{9, 9}));
    // Passing false adds the hidden buff 4, which comes first although it was added last, so the
    // result does not follow adding order.
    EXPECT_EQ(enemy->GetBaseBuffIds(false), (std::vector<int>{4, 9, 9}));
    // Buffs are counted here, not stacks, so the answer is 2 and not 3; the hidden debuff is left
    // out of the count below.
    EXPECT_EQ(enemy->GetGainBuffCount(), 2);
    EXPECT_EQ(enemy->GetDeBuffCount(), 0);
    EXPECT_EQ(SmallBattle::Live(enemy, A::An_Total_GainBuff_Count), 2);
}

TEST_F(BuffContainerTest, AUnitsEndEndsEveryBuffAndLeavesTheRegistry) {
    auto first = Buff(1);
    Add(first);
    Add(Buff(2));
    enemy->ReplaceStatAttr(A::HP, 12);
    enemy->Over();
    EXPECT_TRUE(enemy->buffs.empty());
    EXPECT_TRUE(first->HasEnded());
    EXPECT_EQ(battle.data.GetUnitAtRuntime(kEnemy), nullptr);
    // The test's own pointer keeps the unit alive after it leaves the registry, and its attributes
    // can still be read.
    EXPECT_EQ(SmallBattle::Live(enemy, A::HP), 12);
}

TEST_F(BuffContainerTest, RoundsWearStacksAwayAndTheFrameTickEndsFinishedBuffs) {
    auto wearing = Buff(9, 101, StackType::Stack);
    wearing->ReduceStack = ReduceStackType::ReduceByRound;
    Add(wearing, 2);
    auto lasting = Buff(8);
    Add(lasting);
    // Each round end takes one stack, 2 to 1 and then to none, which removes the buff. Buff 8 does
    // not wear by round and stays.
    enemy->BuffOverByRoundEnd();
    EXPECT_EQ(wearing->GetStackCount(), 1);
    enemy->BuffOverByRoundEnd();
    EXPECT_EQ(Ids(), std::vector<int>{8});

    // Allowing deletion does not remove the buff by itself; the next Update ends it and takes it
    // off the list.
    lasting->allowDelete = true;
    enemy->Update({1, 0, 2}, {0, 0, 1}, 0.1f);
    EXPECT_TRUE(enemy->buffs.empty());
    EXPECT_TRUE(lasting->HasEnded());
    // The same tick also stores its first argument as the unit's position.
    EXPECT_EQ(enemy->position.z, 2);
}
