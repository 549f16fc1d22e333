// The windows at the ends of battles and runs: the death penalty's panels, and the run summary's title, deck
// lines, paging and the credit it keeps in the collection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/font_library.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_layout.h"
#include "engine/core/format.h"
#include "engine/platform/paths.h"
#include "engine/temp_folder.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "run/PlayerManager.h"
#include "run/windows/RunMapWindows.h"
#include "run/windows/WindowsClearance.h"
#include "run/windows/WindowsDeathPenalty.h"
#include "run/windows/WindowsWin.h"
#include "run/windows/WindowsWinLayout.h"
#include "support/DataFixtures.h"
#include "ui/BattleWindows.h"
#include "ui/UICard.h"
#include "ui/WindowsDialog.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A card row has no name of its own. It points to a skill id, and the skill's text supplies the
// name seen in the windows.
constexpr int kStrike = 1001;
constexpr int kGuard = 1002;
constexpr int kCurse = 1090;
constexpr int kStrikeSkill = 5001;
constexpr int kGuardSkill = 5002;
constexpr int kCurseSkill = 5090;
// A card whose name mixes words and characters that may break anywhere.
constexpr int kBanner = 1003;
constexpr int kBannerSkill = 5003;

using fixtures::Text;

// A skill text belongs to an id and a level together, which is why Strike appears twice below,
// once for each level a test uses.
SkillInfo Skill(int id, int level, std::string name) {
    SkillInfo skill;
    skill.SkillId = id;
    skill.Level = level;
    skill.Name = std::move(name);
    return skill;
}

LanguageData Texts() {
    Languages english;
    english.type = LanguageType::English;
    // The ids 101 and 102 are role ids, so a hero's name depends on his role and not on his class.
    // The {0} in the two titles takes the play time.
    english.textInfos = {Text(AttrConstan::DeathPenalty, 100, "Fallen"),
                         Text(AttrConstan::HeroGotCurse, 100, "took a curse"),
                         Text(AttrConstan::Confirm, 100, "OK"),
                         Text(AttrConstan::GameClearance_Tip, 100, "Won in {0}"),
                         Text(AttrConstan::GameFail_Tip, 100, "Lost after {0}"),
                         Text(101, 0, "Knight"),
                         Text(102, 0, "Archer")};
    english.skillInfos = {Skill(kStrikeSkill, 1, "Strike"), Skill(kStrikeSkill, 2, "Strike"),
                          Skill(kGuardSkill, 1, "Guard"), Skill(kCurseSkill, 1, "Doubt"),
                          Skill(kBannerSkill, 1, "Iron 盾击 Banner")};
    LanguageData texts;
    texts.languages = {english};
    return texts;
}

// The row is at level 1; the level of a card in a hero's deck stands in its SimpleCard instead.
DataCard CardRow(int id, int skillId) {
    DataCard row;
    row.Id = id;
    row.SkillId = skillId;
    row.SkLevel = 1;
    return row;
}

GoableData Tables() {
    GoableData tables;
    // Card 424242 has no row here, which lets the deck test use it as an unknown card.
    tables.cardList = {CardRow(kStrike, kStrikeSkill), CardRow(kGuard, kGuardSkill), CardRow(kCurse, kCurseSkill),
                       CardRow(kBanner, kBannerSkill)};
    return tables;
}

// Takes the role before the class; both are int, so swapped arguments would compile without a
// word.
OccupationData Hero(int roleId, int occupation, std::vector<SimpleCard> cards) {
    OccupationData hero;
    hero.roleId = roleId;
    hero.occupationId = occupation;
    hero.cards = std::move(cards);
    return hero;
}

// Builds a finished run of three heroes. The first and the third share the role 101 but have
// different classes, and only the first has a card. Tests vary the play time, which goes into the
// title, and the credit.
PlayerData Record(float seconds, float credit) {
    PlayerData record;
    record.playerAttrDict = {{AttrConstan::GameTotleTime, seconds}, {AttrConstan::Credit, credit}};
    record.occupationsData = {Hero(101, 1, {{"a", kStrike, 1, {}}}), Hero(102, 2, {}), Hero(101, 3, {})};
    return record;
}

// Needs no map, store or campfire, so it sets up its own small world with the penalty, summary,
// dialog and reward windows. The rewards are built because confirming a penalty opens them, and
// the dialog because a lost run may bring an unlock offer.
class RunEndWindowsTest : public ::testing::Test {
protected:
    RunEndWindowsTest() {
        // The path is set before any component exists, so whatever is saved under it goes into the
        // temporary folder.
        engine::Paths::SetPersistentDataPath(folder.path().string());
        data.StartUp(Tables(), Texts(), GameLevelConf{});
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        penalty = &BuildWindowsDeathPenalty(*canvas);
        summary = &BuildWindowsClearance(*canvas);
        BuildWindowsDialog(*canvas);
        win = &BuildWindowsWin(*canvas);
        run = &world.CreateObject("Run").AddComponent<PlayerManager>();
        // The same role and class pairs as the heroes of Record.
        run->roleInfos = {RoleInfo{101, 0, 0, 1}, RoleInfo{102, 0, 0, 2}, RoleInfo{101, 0, 0, 3}};
        world.Tick(kFrame);
    }

    int Collected() {
        // Reads the file afresh and ignores the collection in memory, so it proves that something
        // was written. A result of -1 means that no collection could be read, which cannot be
        // confused with a credit of 0.
        UserCollect collect;
        return PlayerManager::ReadSave(run->userCollectPath, collect) ? collect.credit : -1;
    }

    engine::testing::TempFolder folder;
    DataManager data;
    engine::World world;
    engine::Object* canvas = nullptr;
    WindowsDeathPenalty* penalty = nullptr;
    WindowsClearance* summary = nullptr;
    WindowsWin* win = nullptr;
    PlayerManager* run = nullptr;
};

TEST_F(RunEndWindowsTest, TheFallenFillThePanelsInHeroOrder) {
    // Two entries for three panels: each goes to the panel at its place in the list, and the third
    // panel stays hidden. The card pointers may be null.
    penalty->Open(std::make_shared<GameWay>(), {DeathPenaltyInfo{1, 101, nullptr}, DeathPenaltyInfo{2, 102, nullptr}});
    EXPECT_TRUE(penalty->gameObject().activeSelf());
    EXPECT_EQ(penalty->title->text(), "Fallen");
    EXPECT_EQ(penalty->confirm->text(), "OK");
    EXPECT_TRUE(penalty->penaltys[0]->activeSelf());
    EXPECT_TRUE(penalty->penaltys[1]->activeSelf());
    EXPECT_FALSE(penalty->penaltys[2]->activeSelf());
    EXPECT_EQ(penalty->names[0]->text(), "Knight");
    EXPECT_EQ(penalty->names[1]->text(), "Archer");
    EXPECT_EQ(penalty->tips[0]->text(), "took a curse");

    // The list now holds just the archer, who moves up to panel 0. Panel 1 was filled before and
    // has to be hidden again.
    penalty->Open(std::make_shared<GameWay>(), {DeathPenaltyInfo{2, 102, nullptr}});
    EXPECT_EQ(penalty->names[0]->text(), "Archer") << "a second battle's penalty replaces the first";
    EXPECT_FALSE(penalty->penaltys[1]->activeSelf());
}

TEST_F(RunEndWindowsTest, EachFallenHeroShowsItsCurseAndConfirmLeadsToTheRewards) {
    auto battle = std::make_shared<GameWay>();
    battle->type = WayType::Battle;
    battle->winData = std::make_shared<WindowsWinData>();
    // The assertion stops the test on a null card, since the comparison with the card shown would
    // then prove nothing.
    const std::shared_ptr<Card> curse = data.GetCardById(kCurse, true);
    ASSERT_TRUE(curse);
    penalty->Open(battle, {DeathPenaltyInfo{1, 101, curse}, DeathPenaltyInfo{2, 102, nullptr}});
    // A panel's card view depends on its own entry: the first has a curse, the second has none and
    // hides the view left in that place.
    EXPECT_TRUE(penalty->cards[0]->gameObject().activeSelf());
    EXPECT_EQ(penalty->cards[0]->card, curse);
    EXPECT_FALSE(penalty->cards[1]->gameObject().activeSelf()) << "no curse card to show";
    // The rewards have to be closed beforehand, so that finding them open later can be put down to
    // Confirm.
    ASSERT_FALSE(win->gameObject().activeSelf());
    penalty->Confirm();
    EXPECT_FALSE(penalty->gameObject().activeSelf());
    EXPECT_TRUE(win->gameObject().activeSelf());
    EXPECT_EQ(win->gameWay, battle) << "the rewards of the same node";
}

TEST_F(RunEndWindowsTest, ALanguageSwitchBeforeAnyPenaltyFillsNothing) {
    // Neither window has been opened, so there is no penalty and no record to read. The call has
    // to return without filling the title.
    penalty->SetLanguage();
    EXPECT_EQ(penalty->title->text(), "");
    summary->SetLanguage();
    EXPECT_EQ(summary->title->text(), "");
}

TEST_F(RunEndWindowsTest, AFailedRunKeepsItsCreditInTheCollection) {
    // The record's 125 is added to the 400 already collected, which gives 525 in memory and in the
    // file.
    run->userCollect = std::make_shared<UserCollect>();
    run->userCollect->credit = 400;
    // The two times differ on purpose: 65 seconds give "1:5", while the record's 3725 would give
    // "1:2:5", so the title shows which one was used.
    run->gameTotleTime = 65;
    summary->Open({Record(3725, 125)}, true, false);
    EXPECT_EQ(run->GetCredit(), 525);
    EXPECT_EQ(Collected(), 525) << "the collection is written";
    EXPECT_EQ(summary->title->text(), "Lost after 1:5") << "a lost run shows the live play time";
    EXPECT_FALSE(WindowsDialog::Instance->IsOpen()) << "no hero is locked, so no unlock offer";
}

TEST_F(RunEndWindowsTest, TheHistoryPagesWonRunsAndLeavesTheCreditAlone) {
    run->userCollect = std::make_shared<UserCollect>();
    run->userCollect->credit = 400;
    summary->Open({Record(3725, 125)}, false, true);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the parts are not padded with zeros. A
    // lone record needs no arrows.
    EXPECT_EQ(summary->title->text(), "Won in 1:2:5");
    EXPECT_FALSE(summary->next->activeSelf());
    EXPECT_FALSE(summary->previous->activeSelf());
    EXPECT_EQ(run->GetCredit(), 400);
    EXPECT_EQ(Collected(), -1) << "nothing is written";

    // 10, 70 and 3600 seconds become 0:10, 1:10 and 1:0:0; the hours appear once there is a full
    // one.
    summary->Open({Record(10, 0), Record(70, 0), Record(3600, 0)}, false, true);
    struct Page {
        const char* title;
        bool previous;
        bool next;
    };
    // Checks the title together with both arrows, since a page change has to update all three.
    auto expect = [this](const Page& page) {
        EXPECT_EQ(summary->title->text(), page.title);
        EXPECT_EQ(summary->previous->activeSelf(), page.previous) << page.title;
        EXPECT_EQ(summary->next->activeSelf(), page.next) << page.title;
    };
    expect({"Won in 0:10", false, true});
    // On the first page Previous changes nothing; it does not wrap round to the last.
    summary->Previous();
    expect({"Won in 0:10", false, true});
    summary->Next();
    expect({"Won in 1:10", true, true});
    summary->Next();
    expect({"Won in 1:0:0", true, false});
    // Next stops at the last page in the same way.
    summary->Next();
    expect({"Won in 1:0:0", true, false});
}

TEST_F(RunEndWindowsTest, TheDeckIsGroupedInTheOrderOfItsCards) {
    // Cards form a group when both id and level match, and a group stands where its first card
    // stood. Strike at level 1 appears first and fourth, so it leads with a count of 2, followed
    // by the level 2 Strike and the curse.
    UIHeroClearanceInfo& panel = *summary->clearanceInfos[0];
    const std::vector<SimpleCard> deck = {{"1", kStrike, 1, {}},
                                          {"2", kStrike, 2, {}},
                                          {"3", kCurse, 1, {}},
                                          {"4", kStrike, 1, {}},
                                          {"5", 424242, 1, {}}};
    // Inside a group the blanks keep the name and its count on one line.
    const std::string x(UIHeroClearanceInfo::GroupJoint);
    // {0} is the joint between name and count, and {1} is the upgraded name, yellow with a plus.
    // The word joiner keeps that plus from breaking off its name, and the plain blanks after each
    // count are where a line may end.
    const std::string expected = engine::Format(
        "Strike{0}2    {1}{0}1    Doubt{0}1    ", x,
        SkillDescOverwriteUnit::GetYellowText(engine::Format("Strike{0}+", UIHeroClearanceInfo::WordJoiner)));
    EXPECT_EQ(panel.DeckText(deck), expected) << "an unknown card is left out";
    panel.Init(Hero(102, 2, deck));
    // Init has to put the same grouped text on the panel that DeckText returns.
    EXPECT_EQ(panel.tvCard->text(), expected);
    EXPECT_EQ(panel.tvName->text(), "Archer");
}

TEST_F(RunEndWindowsTest, EachRelicOfAHeroTakesOneIcon) {
    UIHeroClearanceInfo& panel = *summary->clearanceInfos[1];
    OccupationData hero = Hero(102, 2, {});
    hero.relicIds = {7001, 7002};
    panel.Init(hero);
    // The panel has more icons than this hero has relics, and the assertion protects the reading
    // of index 2 below.
    ASSERT_GE(panel.uiRelics.size(), 3u);
    EXPECT_TRUE(panel.uiRelics[0]->gameObject().activeSelf());
    EXPECT_EQ(panel.uiRelics[1]->relicId, 7002);
    EXPECT_FALSE(panel.uiRelics[2]->gameObject().activeSelf());
    // The icons are used again for the next hero, so Init must also hide those that the previous
    // hero had shown.
    panel.Init(Hero(102, 2, {}));
    EXPECT_FALSE(panel.uiRelics[0]->gameObject().activeSelf()) << "a hero without relics shows none";
}

TEST_F(RunEndWindowsTest, TheDeckWrapsBetweenGroupsOnly) {
    UIHeroClearanceInfo& panel = *summary->clearanceInfos[0];
    engine::FontLibrary& fonts = engine::FontLibrary::Shared();
    engine::TextSettings settings;
    // The same settings serve for measuring and for the layout, otherwise the computed width would
    // not fit the text.
    settings.size = 28;
    // One group is a single upgraded Strike, the other is two Banners counted as one group.
    const std::string first = panel.DeckText({{"3", kStrike, 2, {}}});
    const std::string second = panel.DeckText({{"1", kBanner, 1, {}}, {"2", kBanner, 1, {}}});
    const std::string both = panel.DeckText({{"3", kStrike, 2, {}}, {"1", kBanner, 1, {}}, {"2", kBanner, 1, {}}});
    // The joined text has to be exactly the two parts in order, since the glyph count of the first
    // part is used below to find where the second begins.
    ASSERT_EQ(both, first + second);
    // Room for the longer group alone: each group takes a line of its own, whole.
    const float width =
        std::max(engine::MeasureText(first, settings, 0, fonts).x, engine::MeasureText(second, settings, 0, fonts).x) +
        1;
    // The Banner's name mixes Latin words with Chinese characters, between which a line could
    // break. The groups have to stay whole under the rules of both languages.
    for (const char* language : {"en", "zh"}) {
        settings.language = language;
        const engine::TextLayout layout = engine::LayoutText(both, settings, {width, 1000}, fonts);
        const std::size_t firstGlyphs = engine::LayoutText(first, settings, {width, 1000}, fonts).glyphs.size();
        // Makes sure that the glyph at index firstGlyphs exists, which is the first one of the
        // second group.
        ASSERT_GT(layout.glyphs.size(), firstGlyphs);
        EXPECT_EQ(layout.lineCount, 2) << language;
        // The first group ends on the line where it began. The next two checks find the second
        // group's first glyph lower down and its last glyph on that same lower line.
        EXPECT_FLOAT_EQ(layout.glyphs[firstGlyphs - 1].pen.y, layout.glyphs.front().pen.y) << language;
        EXPECT_GT(layout.glyphs[firstGlyphs].pen.y, layout.glyphs.front().pen.y) << language;
        EXPECT_FLOAT_EQ(layout.glyphs.back().pen.y, layout.glyphs[firstGlyphs].pen.y) << language;
    }
}

TEST_F(RunEndWindowsTest, TheDeckStartsBelowTheRowsOfRelicsShown) {
    UIHeroClearanceInfo& panel = *summary->clearanceInfos[0];
    // A lambda and not a stored value, because each Init can move the deck text.
    const auto top = [&] {
        return panel.tvCard->gameObject().GetComponent<engine::ui::RectTransform>()->canvasRect().y;
    };
    const auto relicsTop = [&] {
        // The icons' parent is the area that holds them, so its top is where the relics begin.
        return panel.uiRelics[0]->gameObject().parent()->GetComponent<engine::ui::RectTransform>()->canvasRect().y;
    };
    const auto rowBottom = [&](std::size_t j) {
        const engine::Rect icon =
            panel.uiRelics[j]->gameObject().GetComponent<engine::ui::RectTransform>()->canvasRect();
        return icon.y + icon.height;
    };
    // Taken before the first Init, to be compared after the fullest case.
    const float bottom = panel.tvCard->gameObject().GetComponent<engine::ui::RectTransform>()->canvasRect().Bottom();
    OccupationData hero = Hero(102, 2, {});
    panel.Init(hero);
    EXPECT_FLOAT_EQ(top(), relicsTop()) << "no empty band is left where relics would stand";
    hero.relicIds = {7001};
    panel.Init(hero);
    // A single relic makes one row, and the deck starts DeckGap below it.
    EXPECT_FLOAT_EQ(top(), rowBottom(0) + UIHeroClearanceInfo::DeckGap);
    // Fills all the icons, with the same id repeated. The last icon then stands in the lowest row
    // and decides where the deck begins.
    hero.relicIds.assign(panel.uiRelics.size(), 7001);
    panel.Init(hero);
    EXPECT_FLOAT_EQ(top(), rowBottom(panel.uiRelics.size() - 1) + UIHeroClearanceInfo::DeckGap);
    EXPECT_FLOAT_EQ(panel.tvCard->gameObject().GetComponent<engine::ui::RectTransform>()->canvasRect().Bottom(), bottom)
        << "the deck keeps its bottom edge";
}

TEST_F(RunEndWindowsTest, ThePanelEndsBelowTheHeroesWhenThereIsNothingToPage) {
    // The pointers are taken once and the rectangles are read through them again after each Open,
    // so the checks see the layout of that moment.
    const auto* panel = summary->main->GetComponent<engine::ui::RectTransform>();
    const auto* column = summary->clearanceInfos[0]->gameObject().GetComponent<engine::ui::RectTransform>();
    const auto* arrow = summary->next->GetComponent<engine::ui::RectTransform>();
    // The band between the heroes' bottom and the panel's.
    const auto band = [&] { return panel->canvasRect().Bottom() - column->canvasRect().Bottom(); };
    // Two records are enough to need paging, so this gives the height of the band with the arrows
    // in it.
    summary->Open({Record(10, 0), Record(70, 0)}, false, true);
    const float pagingBand = band();
    EXPECT_GE(arrow->canvasRect().y, column->canvasRect().Bottom()) << "the arrows lie below the heroes";
    EXPECT_LE(arrow->canvasRect().Bottom(), panel->canvasRect().Bottom());

    summary->Open({Record(10, 0)}, false, true);
    EXPECT_GT(band(), 0.0f);
    // A tiny change would not do: the band has to shrink by more than half of PagingBand, while
    // the check above keeps some margin below the heroes.
    EXPECT_LT(band(), pagingBand - WindowsClearance::PagingBand / 2) << "no empty strip where the arrows would be";
}

TEST_F(RunEndWindowsTest, ARecordWithFewerHeroesHidesTheSparePanels) {
    PlayerData record = Record(5, 0);
    // Cuts the three heroes of the record down to one, so panels 1 and 2 have no hero to show.
    record.occupationsData.resize(1);
    summary->Open({record}, false, true);
    EXPECT_TRUE(summary->clearanceInfos[0]->gameObject().activeSelf());
    EXPECT_FALSE(summary->clearanceInfos[1]->gameObject().activeSelf());
    EXPECT_FALSE(summary->clearanceInfos[2]->gameObject().activeSelf());
}

}  // namespace
