// A shown card: the colour of its glow, the cost it shows, and the target check the battle input asks it.
#include <gtest/gtest.h>

#include "cards/view/HandScene.h"
#include "engine/core/log.h"
#include "ui/WindowsBattleTips.h"

using namespace hand_scene;

namespace {

constexpr int kMendAlly = 106;
constexpr int kMendSkill = 5006;
constexpr int kAllyRange = 4;

// Extends the shared tables with a card for allies. The three rows hang together by id: the card
// names the skill, and the skill names the range that admits teammates but not the owner.
GoableData TablesWithAllyCard() {
    GoableData tables = CardTables();
    tables.skillRangeList.push_back({kAllyRange, LaunchType::Select, TargetType::TeammateNoMe, 0, {}, 1, 3, 0});
    DataRecoverySkill mend;
    // Built from the skill and its level: 5006 * 10 + 1 = 50061 for level 1.
    mend.Id = kMendSkill * 10 + 1;
    mend.SkillId = kMendSkill;
    mend.Level = 1;
    mend.MaxLevel = 1;
    mend.RangId = kAllyRange;
    mend.AttrNames = {A::HP};
    mend.ArttValues = {3};
    tables.recoverySkillList.push_back(mend);
    tables.cardList.push_back(CardRow(kMendAlly, CardType::Skill, kMendSkill));
    return tables;
}

// Places an ally and an enemy one tile from the selected hero, so both are within reach and a
// refusal of either comes from its side.
class ShownCardTest : public ::testing::Test {
protected:
    ShownCardTest() {
        hero = scene.RestingHero(kHero, {1, 1});
        ally = scene.RestingHero(kOtherHero, {1, 2});
        enemy = scene.EnemyAt(kEnemy, {2, 1});
        scene.Select(kHero);
        // The footprints learn the board's size when they start.
        scene.Run(kFrame);
    }

    // Puts a new card in the hero's hand and returns the view at the back of handCards, which
    // relies on new cards being added at the end. Cards shown earlier stay in the hand.
    CardObject& Show(int cardId) {
        CardList cards = scene.Put(EventPosition::YourHand, {cardId});
        scene.hand->InsertCardsToHand(kHero, cards);
        return *scene.hand->handCards.back();
    }

    static GridTileMono* Tile(int x, int y) { return SqGrid::GetGridTileMono(x, y); }

    HandScene scene{TablesWithAllyCard()};
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<PlayerUnit> ally;
    std::shared_ptr<EnemyUnit> enemy;
};

// Adds nothing to the setup; it only gives the target checks a suite name of their own.
class ShownCardTargetTest : public ShownCardTest {};

}  // namespace

TEST_F(ShownCardTest, GlowFollowsStateAndPlayability) {
    CardObject& strike = Show(kStrike);
    EXPECT_EQ(strike.glow->colour, strike.inHandColor);
    strike.SetState(CardObject::CardState::AboutToBePlayed);
    EXPECT_EQ(strike.glow->colour, strike.bePlayedColor);
    strike.SetState(CardObject::CardState::InHand);

    CardObject& curse = Show(kCurse);
    EXPECT_FALSE(curse.CanBePlayed()) << "a curse is never played";
    EXPECT_EQ(curse.glow->colour, curse.canNotUsed);

    // The glow is not recoloured by the change itself, so each step calls SetGlowEnabled again
    // before reading the colour.
    strike.GetRuntimeCard()->PowerLevel = 100;
    strike.SetGlowEnabled(true);
    EXPECT_EQ(strike.glow->colour, strike.keyCard);
    hero->ReplaceStatAttr(A::AttackTargetChangeToSelf, 1);
    strike.SetGlowEnabled(true);
    EXPECT_EQ(strike.glow->colour, strike.warnCard) << "a warning outranks a key card";

    // The key-card level and the warning are both still in force, so this also shows that a card
    // that cannot be paid for outranks them.
    hero->ReplaceStatAttr(A::ActionPoint, 0);
    strike.SetGlowEnabled(true);
    EXPECT_EQ(strike.glow->colour, strike.canNotUsed);
}

TEST_F(ShownCardTest, PlayLimitOfTheRoundRefusesWithATip) {
    CardObject& strike = Show(kStrike);
    hero->ReplaceStatAttr(A::PlayCardMax, 1);
    // One card played against a limit of one: reaching the limit already refuses the next card.
    scene.turnLoop.PutDataInThisRound(kHero, A::An_Total_PlayCardCount, 1);
    EXPECT_FALSE(strike.CanBePlayed());
    EXPECT_TRUE(scene.tips->IsOpen());
}

TEST_F(ShownCardTest, CostShowsXForSpendAllAndColoursAgainstTheSkillsCost) {
    CardObject& allIn = Show(kAllIn);
    EXPECT_EQ(allIn.costText->text(), "X");
    CardObject& strike = Show(kStrike);
    EXPECT_EQ(strike.costText->text(), "<b><color=white>1</color></b>");
    strike.GetRuntimeCard()->AddAttrValueForRound(A::ActionPoint, -1);
    strike.UpdateCardInfo();
    EXPECT_EQ(strike.costText->text(), "<b><color=yellow>0</color></b>") << "cheaper than the skill";
    // The changes add up within the round: 1 - 1 + 2 = 2, which is above the skill's cost of 1 and
    // so turns red.
    strike.GetRuntimeCard()->AddAttrValueForRound(A::ActionPoint, 2);
    strike.UpdateCardInfo();
    EXPECT_EQ(strike.costText->text(), "<b><color=red>2</color></b>");
}

TEST_F(ShownCardTargetTest, ATileWithAnEnemyResolvesToTheEnemy) {
    CardObject& strike = Show(kStrike);
    engine::Component* chosen = nullptr;
    EXPECT_TRUE(strike.CheckTarget(Tile(2, 1), chosen));
    // The tile is only the way in: the out parameter receives the enemy's controller, not the tile
    // that was asked about.
    EXPECT_EQ(chosen, PublicDataManager::FindController(kEnemy));
    EXPECT_FALSE(strike.CheckTarget(Tile(4, 4), chosen)) << "an empty tile holds no unit";
}

TEST_F(ShownCardTargetTest, EmptyTileCardRefusesAnOccupiedTileWithoutATip) {
    CardObject& step = Show(kStep);
    engine::Component* chosen = nullptr;
    // The enemy's tile that suits a strike is refused here, and quietly. A free tile is handed
    // back as the target itself.
    EXPECT_FALSE(step.CheckTarget(Tile(2, 1), chosen));
    EXPECT_FALSE(scene.tips->IsOpen());
    EXPECT_TRUE(step.CheckTarget(Tile(3, 1), chosen));
    EXPECT_EQ(chosen, Tile(3, 1));
}

TEST_F(ShownCardTargetTest, SidesAndRangeOfATarget) {
    struct Case {
        int cardId;
        int target;
        bool legal;
        const char* why;
    };
    // Far from the hero at (1, 1), so the strike fails on range although the side is right.
    scene.EnemyAt(kEnemy + 1, {6, 6});
    scene.Run(kFrame);
    const Case cases[] = {
        {kStrike, kOtherHero, false, "an ally is no enemy (tip 137)"},
        {kStrike, kEnemy + 1, false, "beyond the card's range"},
        {kStrike, kEnemy, true, "an enemy beside the hero"},
        {kMendAlly, kHero, false, "the owner is no teammate of itself (tip 137)"},
        {kMendAlly, kOtherHero, true, "an ally in reach"},
        {kMendAlly, kEnemy, false, "an enemy is no teammate (tip 137)"},
    };
    for (const Case& c : cases) {
        CardObject& card = Show(c.cardId);
        // A tip left open by the previous case would otherwise be taken for this one's.
        scene.tips->Close();
        engine::Component* chosen = nullptr;
        EXPECT_EQ(card.CheckTarget(PublicDataManager::FindController(c.target), chosen), c.legal) << c.why;
        // The case out of range is checked for its refusal only. For the others a tip must be open
        // exactly when the target is refused.
        if (c.target != kEnemy + 1) {
            EXPECT_EQ(scene.tips->IsOpen(), !c.legal) << c.why;
        }
    }
}
