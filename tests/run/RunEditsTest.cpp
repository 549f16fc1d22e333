// The run's edits between battles: hero attributes with their HP rules, gold, the deck and relics.
#include <gtest/gtest.h>

#include "cards/Card.h"
#include "data/AttrConstan.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "run/PlayerManager.h"

namespace {

constexpr int kKnight = 1;

std::shared_ptr<Card> DeckCard(int id, std::string uuid, CardType type = CardType::Attack, int level = 1) {
    auto card = std::make_shared<Card>();
    card->Id = id;
    card->CT = type;
    card->SkLevel = level;
    card->itemUuid = std::move(uuid);
    return card;
}

// The world has to stay declared above the manager: members are initialised in order, and the
// manager's initialiser already creates an object.
struct RunEdits : ::testing::Test {
    engine::World world;
    PlayerManager& run = engine::CreateObject("run").AddComponent<PlayerManager>();

    void SetUp() override {
        run.playerData = std::make_shared<PlayerData>();
        OccupationData knight;
        knight.occupationId = kKnight;
        knight.occupationAttrDict = {{AttrConstan::MaxHP, 40}, {AttrConstan::HP, 30}};
        run.playerData->occupationsData.push_back(knight);
        run.playerData->playerAttrDict = {{AttrConstan::GoldCoin, 30}};
        // The two curses share an id and differ only in their uuid, so the deck tests can tell
        // removal by kind from removal of one card.
        run.occupationDeckDict[kKnight] = {DeckCard(11, "a"), DeckCard(90, "curse-1", CardType::Curse),
                                           DeckCard(12, "b", CardType::Skill, 2),
                                           DeckCard(90, "curse-2", CardType::Curse)};
    }
    float Attr(int attrId) {
        // Starts at -1 so that a lookup which leaves the value alone is not mistaken for an
        // attribute of zero.
        float value = -1;
        run.GetAttr(kKnight, attrId, value);
        return value;
    }
    float Gold() {
        float value = -1;
        run.GetAttr(AttrConstan::GoldCoin, value);
        return value;
    }
};

TEST_F(RunEdits, HitPointsFollowMaxHitPointsAndStopAtThem) {
    run.AddAttr4Occupation(kKnight, AttrConstan::MaxHP, 5);
    EXPECT_EQ(Attr(AttrConstan::MaxHP), 45);
    EXPECT_EQ(Attr(AttrConstan::HP), 35);
    run.AddAttr4Occupation(kKnight, AttrConstan::HP, 100);
    EXPECT_EQ(Attr(AttrConstan::HP), 45);
    // Maximum and hit points both go from 45 to 25 here; losing 20 and being capped at the new
    // maximum give the same number.
    run.AddAttr4Occupation(kKnight, AttrConstan::MaxHP, -20);
    EXPECT_EQ(Attr(AttrConstan::HP), 25);
    struct Case {
        float change;
        float after;
    };
    // Each case builds on the one before, and fractions are cut towards zero: 2.7 gives 2, then 2
    // - 2.7 = -0.7 gives 0, where rounding down would give -1.
    for (const Case& c : {Case{2.7f, 2}, Case{-2.7f, 0}, Case{-2.7f, -2}}) {
        run.AddAttr4Occupation(kKnight, AttrConstan::Strength, c.change);
        EXPECT_EQ(Attr(AttrConstan::Strength), c.after) << c.change;
    }
    run.AddAttr4Occupation(99, AttrConstan::Strength, 5);  // no such hero: nothing
    EXPECT_EQ(Attr(AttrConstan::Strength), -2);
}

// Follows one purse from 30 coins: paying 50 stops at 0, and 12.5 becomes 13, so a half goes up.
// The bar then holds back a gain of 20 but not a payment of 10, which leaves 3.
TEST_F(RunEdits, GoldIsRoundedNeverNegativeAndItsGainsCanBeBarred) {
    PlayerManager::AddAttr4Player(AttrConstan::GoldCoin, -50);
    EXPECT_EQ(Gold(), 0);
    PlayerManager::AddAttr4Player(AttrConstan::GoldCoin, 12.5f);
    EXPECT_EQ(Gold(), 13);
    PlayerManager::AddAttr4Player(AttrConstan::ME_Buff_CannotGotGold, 1);
    PlayerManager::AddAttr4Player(AttrConstan::GoldCoin, 20);
    EXPECT_EQ(Gold(), 13);
    PlayerManager::AddAttr4Player(AttrConstan::GoldCoin, -10);  // a payment still goes through
    EXPECT_EQ(Gold(), 3);
}

TEST_F(RunEdits, CursesLeaveAndCopiesTakeNewIdentities) {
    // A reference to the manager's own deck, so each edit below shows in it at once.
    auto& deck = run.occupationDeckDict[kKnight];
    run.DelCurseCard(kKnight);
    ASSERT_EQ(deck.size(), 2u);
    run.CopyInDeck(kKnight, deck[1]);
    ASSERT_EQ(deck.size(), 3u);
    EXPECT_EQ(deck[2]->Id, 12);
    EXPECT_EQ(deck[2]->SkLevel, 2);
    EXPECT_NE(deck[2]->itemUuid, "b");
    EXPECT_EQ(deck[2]->itemUuid.size(), 32u);
    // Only the uuid matches, as the id passed is 0. The original at place 1 goes and its copy
    // moves down from place 2, which shows that cards of the same id are not removed together.
    run.DelInDeck(kKnight, DeckCard(0, "b"));
    ASSERT_EQ(deck.size(), 2u);
    EXPECT_EQ(deck[1]->Id, 12);  // the copy stays
    run.DelInDeck(kKnight, DeckCard(0, "nobody"));
    EXPECT_EQ(deck.size(), 2u);
}

TEST_F(RunEdits, RelicsAreCappedAtEighteenAndMayPayGold) {
    for (int i = 0; i < 17; ++i)
        run.AddRelic(kKnight, 500 + i);
    EXPECT_TRUE(run.AllowAddRelic(kKnight));
    // Set only after seventeen relics are in, so just the eighteenth pays: 30 + 15 = 45. That
    // relic also fills the last place, so the next question about room is answered with no, as it
    // is for a hero who does not exist.
    PlayerManager::AddAttr4Player(AttrConstan::ME_Buff_AddGoldAfterGotRelic, 15);
    run.AddRelic(kKnight, 600);
    EXPECT_EQ(Gold(), 45);
    EXPECT_FALSE(run.AllowAddRelic(kKnight));
    EXPECT_FALSE(run.AllowAddRelic(42));
    EXPECT_EQ(run.GetRelicIds().back(), 600);
}

}  // namespace
