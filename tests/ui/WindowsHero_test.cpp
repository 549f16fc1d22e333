// The hero page between battles: the hero's saved figures, its relics and its run deck.
#include <gtest/gtest.h>

#include "cards/view/HandScene.h"
#include "run/PlayerManager.h"
#include "support/DataFixtures.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/InfoWindows.h"
#include "ui/UICard.h"
#include "ui/WindowsHero.h"
#include "ui/WindowsPile.h"

using namespace hand_scene;

namespace {

constexpr int kKnight = 1;
constexpr int kAttrType = 1;

using fixtures::Text;

class WindowsHeroTest : public ::testing::Test {
protected:
    // The texts, the saved hero and the role are in place before the windows are built. Figure
    // names carry type 1 and the Deck label type 100. The page is opened by occupation id 1, not
    // by role id 101.
    WindowsHeroTest() {
        texts.textInfos = {Text(A::HP, kAttrType, "HP"), Text(A::DefensePhy, kAttrType, "Block"),
                           Text(A::SummonMax, kAttrType, "Summons"), Text(A::TrapMax, kAttrType, "Traps"),
                           Text(152, 100, "Deck")};
        scene.data.languages = &texts;
        run = &scene.world.CreateObject("run").AddComponent<PlayerManager>();
        run->playerData = std::make_shared<PlayerData>();
        OccupationData knight;
        knight.occupationId = kKnight;
        knight.relicIds = {3001, 3002};
        // The two HP figures are the only ones saved; block, summons and traps have no entry here,
        // and the page shows them as 0.
        knight.occupationAttrDict = {{A::MaxHP, 40}, {A::HP, 30}};
        run->playerData->occupationsData.push_back(knight);
        RoleInfo role;
        role.roleId = 101;
        role.occupationId = kKnight;
        run->roleInfos.push_back(role);
        engine::Object& canvas = *scene.bar->gameObject().parent();
        facade = &BuildBattleUi(canvas);
        hero = &BuildWindowsHero(canvas);
    }

    // Declared before scene, which keeps a pointer to it, so it is destroyed later.
    Languages texts;
    HandScene scene;
    PlayerManager* run = nullptr;
    CardGameBattleUIManager* facade = nullptr;
    WindowsHero* hero = nullptr;
};

}  // namespace

TEST_F(WindowsHeroTest, ShowsTheSavedFiguresWithNoBlockSummonsOrTraps) {
    hero->Open(kKnight);
    EXPECT_TRUE(hero->gameObject().activeSelf());
    EXPECT_EQ(hero->hpTMP->text(), "HP  30/40");
    EXPECT_EQ(hero->defenseTMP->text(), "Block  0");
    EXPECT_EQ(hero->SummonTMP->text(), "Summons  0/0");
    EXPECT_EQ(hero->TrapTMP->text(), "Traps  0/0");
    EXPECT_EQ(hero->deckTMP->text(), "Deck");
    // Counting the active icons instead of taking the size of the list allows for spare, hidden
    // ones.
    int shown = 0;
    for (const auto& icon : hero->uIRelics)
        if (icon->gameObject().activeSelf()) ++shown;
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hero->uIRelics[1]->relicId, 3002);

    hero->Open(7);
    EXPECT_EQ(hero->hpTMP->text(), "HP  30/40") << "a hero not in the run leaves the texts";
    EXPECT_FALSE(hero->relicGroup->activeSelf()) << "and shows no relics";
}

// The button leads to the battle UI's pile window, which must hold the same cards in the same
// order, name the deck as their source and pass the hero's occupation to the card widgets. Select
// type None is what makes this a list for looking at.
TEST_F(WindowsHeroTest, TheDeckButtonListsTheRunDeckWithoutAPick) {
    const CardList deck = {scene.Copy(kStrike), scene.Copy(kGuard)};
    run->occupationDeckDict[kKnight] = deck;
    hero->Open(kKnight);
    hero->OpenDeck();
    WindowsPile& pile = *facade->windowsPile;
    ASSERT_TRUE(pile.gameObject().activeSelf());
    EXPECT_EQ(pile.from, EventPosition::Deck);
    EXPECT_EQ(pile.cards, deck);
    EXPECT_EQ(pile.childs[0]->selectType, IntoHandType::None);
    EXPECT_EQ(pile.childs[0]->occupation, kKnight);
    EXPECT_TRUE(pile.goBack->activeSelf());
}
