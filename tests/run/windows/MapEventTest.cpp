// The map event: options the run cannot pay are disabled, costs fall where they should (once, and before any
// battle), the follow-up and the way out, the previews, and the event's own hero picker with its back control.
#include "NodeWindowsFixture.h"

#include "cards/SkillDescOverwriteUnit.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "run/MapEvent.h"
#include "run/SceneConfigure.h"

namespace nodes {
namespace {

// Ids of the event rows that Tables adds. The test of an event without a record uses 999 because
// no row has it.
constexpr int kEvent = 70;
constexpr int kHeroEvent = 71;
constexpr int kBattleEvent = 72;
constexpr int kPreviewEvent = 74;
// The relic ids also travel as the float AttrVale of the options that give a relic.
constexpr int kRelicA = 501;
constexpr int kRelicB = 502;

// An unscoped enum, so its values turn into int by themselves where they serve as row ids and as
// keys of battleIdDict.
enum Option : int {
    kPayForStrength = 701,  // 50 gold: every hero +2 strength
    kLeave = 702,
    kGoldForBlood = 703,      // +30 gold, the first hero pays 5 HP; the event's follow-up
    kUpgrade = 711,           // a hero upgrades a card
    kRelic = 712,             // a hero takes relic A
    kHeroBattle = 713,        // a hero takes relic B, then a normal battle
    kElite = 721,             // an elite battle for 5 max HP of the first hero
    kGoldNamingBattle = 722,  // +10 gold, with a battle id as its cost
    kPreviewRelic = 741,
    kPreviewRelicAndCard = 742,
};

// Builds an option from two pairs: what it gives (attrId, attrValue) and what it costs (costId,
// costValue). A cost is a signed change, so -50 on GoldCoin takes 50 gold. The leaving option has
// -1 for both ids and changes neither gold nor HP.
DataMapEventSelect Select(int id, int attrId, float attrValue, int costId, float costValue, bool needHero = false,
                          SelectHeroType type = SelectHeroType::None) {
    DataMapEventSelect option;
    option.Id = id;
    option.AttrId = attrId;
    option.AttrVale = attrValue;
    option.CsAttrId = costId;
    option.CsAttrVale = costValue;
    option.NeedHero = needHero;
    option.Type = type;
    return option;
}

// The order of the options fixes the index that OnSelect takes. The follow-up is the id of the
// option after which the event stays open with its exit; 0 gives the event none.
DataMapEvent Event(int id, std::vector<int> options, int followUp = 0) {
    DataMapEvent event;
    event.Id = id;
    event.MinLv = 1;
    event.MaxLv = 3;
    event.SelectIds = std::move(options);
    event.FollowUp = followUp;
    return event;
}

// Puts event, option and relic rows into the data store and adds a scene with layouts for the
// event battles. Tests open an event with OpenEvent, choose by index, and then look at the run, at
// the returned way and at the windows.
class MapEventWindows : public NodeWindows {
protected:
    // The base SetUp calls this while it starts the data store, before events and picker are set,
    // so it must not use them.
    GoableData Tables() override {
        GoableData tables;
        // A battle can stand on either side of an option. The elite battle is what kElite gives,
        // with 5 max HP as its cost; kHeroBattle gives a relic and names its battle where the cost
        // stands.
        tables.mapEventSelectList = {
            Select(kPayForStrength, AttrConstan::ME_AllHerosChangeStrength, 2, AttrConstan::GoldCoin, -50),
            Select(kLeave, -1, 0, -1, 0),
            Select(kGoldForBlood, AttrConstan::GoldCoin, 30, AttrConstan::HP, -5),
            Select(kUpgrade, AttrConstan::ME_UpadgerCardInDeck, 0, 0, 0, true, SelectHeroType::AboutCard),
            Select(kRelic, AttrConstan::ME_GetRelicById, kRelicA, 0, 0, true, SelectHeroType::AboutRelic),
            Select(kHeroBattle, AttrConstan::ME_GetRelicById, kRelicB, AttrConstan::ME_GetNormalBattle, 0, true,
                   SelectHeroType::AboutRelic),
            Select(kElite, AttrConstan::ME_GetEliteBattle, 0, AttrConstan::MaxHP, -5),
            Select(kGoldNamingBattle, AttrConstan::GoldCoin, 10, AttrConstan::ME_GetNormalBattle, 0),
            Select(kPreviewRelic, -1, 0, -1, 0),
            Select(kPreviewRelicAndCard, -1, 0, -1, 0),
        };
        // Only the first event has a follow-up, and only its third option leads there.
        tables.mapEventList = {Event(kEvent, {kPayForStrength, kLeave, kGoldForBlood}, kGoldForBlood),
                               Event(kHeroEvent, {kUpgrade, kRelic, kHeroBattle, kLeave}),
                               Event(kBattleEvent, {kElite, kGoldNamingBattle}),
                               Event(kPreviewEvent, {kPreviewRelic, kPreviewRelicAndCard})};
        // The rows carry nothing but an id, which is enough to hand a relic out; the preview test
        // adds names as texts.
        for (int id : {kRelicA, kRelicB}) {
            DataRelic relic;
            relic.Id = id;
            tables.relicList.push_back(relic);
        }
        return tables;
    }
    void SetUp() override {
        NodeWindows::SetUp();
        events = WindowsEvents::Instance;
        picker = WindowsEventSelectHeros::Instance;
        // The level scene holds the event battles' layouts, with a cell for each hero.
        auto& scene = engine::CreateObject("scene").AddComponent<SceneConfigure>();
        // The layout ids 31 and 32 are the battle ids OpenEvent puts into the event data, and each
        // layout has two cells, one for each hero of the run.
        for (int id : {31, 32}) {
            LevelConfData layout;
            layout.id = id;
            layout.heroPositions = {{0, 0}, {1, 0}};
            scene.sceneConf.levelConfs.push_back(layout);
        }
        run->sceneConfigure = &scene;
    }
    // Opens the event on a new way and returns that way, so a test can check whether it was marked
    // used. The seq of 4 is there to be found again on the battle's way.
    std::shared_ptr<GameWay> OpenEvent(int id) {
        auto way = Way(WayType::MapEvent, id);
        way->seq = 4;
        way->eventData = std::make_shared<WindowsEventData>();
        // Has to be filled before Open. kGoldNamingBattle gets no entry here, and its test expects
        // no battle.
        way->eventData->battleIdDict = {{kElite, 31}, {kHeroBattle, 32}};
        events->Open(way);
        return way;
    }
    bool Disabled(int index) const { return events->selects[static_cast<std::size_t>(index)]->invalid->activeSelf(); }
    // Replaces the 100 gold of the fixture; a plain insert would leave the existing entry as it
    // is.
    void SetGold(float gold) { run->playerData->playerAttrDict.insert_or_assign(AttrConstan::GoldCoin, gold); }
    // Null until a battle has been started, so the tests use it to tell whether one was.
    std::shared_ptr<GameWay> CurrentWay() const { return run->playerData->currentGameWay; }

    WindowsEvents* events = nullptr;
    WindowsEventSelectHeros* picker = nullptr;
};

TEST_F(MapEventWindows, AGoldCostDisablesTheOptionUntilTheRunCanPayIt) {
    // One gold short of the 50 the first option costs.
    SetGold(49);
    OpenEvent(kEvent);
    EXPECT_TRUE(Disabled(0));
    EXPECT_FALSE(Disabled(1));
    // Choosing a disabled option must do nothing: the window stays open and the gold stays whole.
    events->OnSelect(0);
    EXPECT_TRUE(events->IsOpen());
    EXPECT_EQ(Gold(), 49);

    // Exactly the price must be enough, which leaves 0 gold. The event is opened again so that the
    // options are judged by the new amount.
    SetGold(50);
    OpenEvent(kEvent);
    EXPECT_FALSE(Disabled(0));
    events->OnSelect(0);
    EXPECT_EQ(Gold(), 0);
    // This effect reaches both heroes, while a hero cost falls on the first one alone.
    EXPECT_EQ(HeroAttr(kKnight, AttrConstan::Strength), 2);
    EXPECT_EQ(HeroAttr(kMage, AttrConstan::Strength), 2);
    EXPECT_FALSE(events->IsOpen());
}

TEST_F(MapEventWindows, LeavingRaisesTheStepAndCostsNothing) {
    const auto way = OpenEvent(kEvent);
    events->OnSelect(1);
    // The fixture sets no step, so this option alone accounts for the 1 read below.
    float step = 0;
    run->GetAttr(AttrConstan::Step, step);
    EXPECT_EQ(step, 1);
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(HeroAttr(kKnight, AttrConstan::HP), 20);
    EXPECT_FALSE(events->IsOpen());
    EXPECT_TRUE(way->isUsed);
    EXPECT_TRUE(MapShown());
}

TEST_F(MapEventWindows, TheFollowUpShowsItsTextAndTheExitAndAHeroCostFallsOnTheFirstHero) {
    const auto way = OpenEvent(kEvent);
    events->OnSelect(2);
    // 100 + 30 gold, and the knight pays 5 of his 20 HP. The mage's HP shows that the cost is not
    // shared out.
    EXPECT_EQ(Gold(), 130);
    EXPECT_EQ(HeroAttr(kKnight, AttrConstan::HP), 15);
    EXPECT_EQ(HeroAttr(kMage, AttrConstan::HP), 20);
    EXPECT_TRUE(events->IsOpen());
    // The way counts as used as soon as the choice is made, although the window is still open for
    // the follow-up text.
    EXPECT_TRUE(way->isUsed);
    EXPECT_FALSE(events->selectPanel->activeSelf());
    EXPECT_TRUE(events->exitPanel->activeSelf());
    EXPECT_EQ(TextOf(events->eventDesc), SkillDescOverwriteUnit::GetYellowText(TextDesc(kEvent, 5)));
    // Leaving closes the window and must not apply the option a second time, which would bring the
    // knight to 10 HP.
    events->Exit();
    EXPECT_FALSE(events->IsOpen());
    EXPECT_EQ(HeroAttr(kKnight, AttrConstan::HP), 15) << "the cost is paid once";
}

// Keys alone play an event: the options take the selection in turn as the window opens, the last one keeps it,
// and after a choice with a follow-up the exit control has it.
TEST_F(MapEventWindows, KeysChooseAnOptionAndThenLeaveByTheExit) {
    // Key down and key up get a frame each, so the next press of the same key is seen as a new
    // one.
    const auto press = [&](engine::Key key) {
        engine::Input::Current().KeyDown(key);
        Tick();
        engine::Input::Current().KeyUp(key);
        Tick();
    };
    // Asks the canvas system anew on each call, since the selection moves between the checks.
    const auto selected = [] { return engine::ui::CanvasSystem::Current().selected(); };
    OpenEvent(kEvent);
    // The options take the selection over the frame after opening, so it is read after a tick.
    Tick();
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(&selected()->gameObject(), &events->selects[2]->gameObject());
    // Up goes from option 2 to option 1 and Down goes back, so Return then chooses the option with
    // the follow-up.
    press(engine::Key::Up);
    EXPECT_EQ(&selected()->gameObject(), &events->selects[1]->gameObject());
    press(engine::Key::Down);
    press(engine::Key::Return);
    EXPECT_EQ(Gold(), 130) << "the follow-up option";
    ASSERT_TRUE(events->exitPanel->activeSelf());
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(&selected()->gameObject(), events->exitPanel.get());
    press(engine::Key::Return);
    EXPECT_FALSE(events->IsOpen());
    EXPECT_TRUE(MapShown());
}

TEST_F(MapEventWindows, ABattleOptionPaysItsCostBeforeTheBattleAndKeepsTheMapClosed) {
    const auto way = OpenEvent(kBattleEvent);
    events->OnSelect(0);
    // Max HP falls from 50 to 45 for the first hero and stays at 50 for the mage.
    EXPECT_EQ(HeroAttr(kKnight, AttrConstan::MaxHP), 45);
    EXPECT_EQ(HeroAttr(kMage, AttrConstan::MaxHP), 50);
    EXPECT_TRUE(events->BattleStarted());
    ASSERT_NE(CurrentWay(), nullptr);
    EXPECT_EQ(CurrentWay()->type, WayType::EliteBattle);
    // Battle 31 comes from the entry for kElite in battleIdDict. The seq of 4 is taken over from
    // the event's way, yet the battle gets a way object of its own.
    EXPECT_EQ(CurrentWay()->id, 31);
    EXPECT_EQ(CurrentWay()->seq, 4);
    EXPECT_NE(CurrentWay(), way);
    EXPECT_FALSE(events->IsOpen());
    EXPECT_TRUE(way->isUsed);
    // The battle takes over from the event, so the map must not appear in between.
    EXPECT_FALSE(MapShown());
}

TEST_F(MapEventWindows, ABattleTheSceneCannotHoldIsNotStartedAndTheMapComesBack) {
    // Without a scene there is no layout for battle 31, so the start is refused. The payment comes
    // first and is not given back.
    run->sceneConfigure = nullptr;
    OpenEvent(kBattleEvent);
    events->OnSelect(0);
    EXPECT_FALSE(events->BattleStarted());
    EXPECT_EQ(CurrentWay(), nullptr);
    EXPECT_EQ(HeroAttr(kKnight, AttrConstan::MaxHP), 45) << "the choice was made and paid";
    EXPECT_TRUE(MapShown());
}

TEST_F(MapEventWindows, AnOptionNamingABattleOnlyAsItsCostStartsNoneAndLeaves) {
    OpenEvent(kBattleEvent);
    events->OnSelect(1);
    // The gift of 10 gold is applied, but the battle in the cost is not started by a plain option.
    // Compare kHeroBattle, where the pick of a hero does start it.
    EXPECT_EQ(Gold(), 110);
    EXPECT_FALSE(events->BattleStarted());
    EXPECT_EQ(CurrentWay(), nullptr);
    EXPECT_FALSE(events->IsOpen());
    EXPECT_TRUE(MapShown());
}

TEST_F(MapEventWindows, AnEventWithoutARecordIsLoggedAndPassedBy) {
    // The capture has to exist before the event is opened, since the message is written during
    // Open.
    engine::LogCapture log;
    const auto way = OpenEvent(999);
    EXPECT_TRUE(log.Contains("Can't find mapEvent By Id 999"));
    EXPECT_FALSE(events->IsOpen());
    // The way is used up even without an event, and the map returns, so the run can go on.
    EXPECT_TRUE(way->isUsed);
    EXPECT_TRUE(MapShown());
}

TEST_F(MapEventWindows, TwoRelicPreviewsLeaveNoRoomForTheCard) {
    LanguageData texts;
    Languages english = Words(LanguageType::English, "en");
    // In these texts #R501| names relic 501 and #C11| names card 11. The two options together ask
    // for two relics and one card.
    english.textInfos.push_back(Text(kPreviewRelic, 4, "", "A relic #R501|"));
    english.textInfos.push_back(Text(kPreviewRelicAndCard, 4, "", "Another #R502| and a card #C11|"));
    english.textInfos.push_back(Text(kRelicA, 2, "Lamp"));
    english.textInfos.push_back(Text(kRelicB, 2, "Bell"));
    // Skill 1100 at level 1 matches the card row added below. The card could therefore be shown,
    // and its absence comes from the relics taking the room.
    english.skillInfos.push_back(SkillInfo{1100, 1, "Slash", "", false});
    texts.languages = {english};
    GameLevelConf levels;
    // The difficulty is copied out before StartUp gives the store new data, and SetLevelConf(1)
    // then picks it again.
    levels.levelConfs = {data.GetLevelConf()};
    // Starts from the same event rows, so only the card is new.
    GoableData tables = Tables();
    DataCard slash;
    slash.Id = kSlashId;
    slash.Type = ItemType::Card;
    slash.SkillId = 1100;
    slash.SkLevel = 1;
    tables.cardList.push_back(slash);
    data.StartUp(std::move(tables), std::move(texts), levels);
    data.SetLevelConf(1);

    OpenEvent(kPreviewEvent);
    EXPECT_TRUE(events->uIRelicBgs[0]->activeSelf());
    EXPECT_TRUE(events->uIRelicBgs[1]->activeSelf());
    EXPECT_FALSE(events->uICards[0]->gameObject().activeSelf());
    EXPECT_FALSE(events->uICards[1]->gameObject().activeSelf());
    // The second place holds relic 502, named by the second option.
    EXPECT_EQ(TextOf(events->uIRelicNames[1]), SkillDescOverwriteUnit::GetYellowText("Bell"));
}

TEST_F(MapEventWindows, TheHeroPickerGivesTheRelicEvenToAHeroWithEighteen) {
    // The mage already has eighteen relics, where the store's picker would refuse. This picker
    // gives the event's relic anyway and ends at nineteen.
    for (int i = 0; i < 18; ++i)
        run->playerData->occupationsData[1].relicIds.push_back(600 + i);
    OpenEvent(kHeroEvent);
    events->OnSelect(1);
    ASSERT_TRUE(picker->IsOpen());
    // The option is about a relic, so the picker shows the relic and hides the card.
    EXPECT_TRUE(picker->curRelic->activeSelf());
    EXPECT_FALSE(picker->uiCard->gameObject().activeSelf());
    picker->OnSelectHero(1);
    EXPECT_EQ(run->playerData->occupationsData[1].relicIds.size(), 19u);
    EXPECT_EQ(run->playerData->occupationsData[1].relicIds.back(), kRelicA);
    EXPECT_FALSE(picker->IsOpen());
    // Once the relic is given, the pick closes both the picker and the event behind it.
    EXPECT_FALSE(events->IsOpen());
}

TEST_F(MapEventWindows, AnUpgradeHidesTheDeckControlsAndListsOnlyWhatCanBeUpgraded) {
    OpenEvent(kHeroEvent);
    events->OnSelect(0);
    ASSERT_TRUE(picker->IsOpen());
    EXPECT_FALSE(picker->uiHeroInfos[0].showDeck->activeSelf());
    picker->OnSelectHero(0);
    const WindowsPile& pile = *CardGameBattleUIManager::Instance->windowsPile;
    // The event uses a select type of its own, different from the UpdageInDeck4Store that the
    // store and the campfire set for the same list.
    EXPECT_EQ(pile.selectType, IntoHandType::UpdageInDeck);
    // The curse and the level 2 card drop out. The size is asserted first because the next line
    // reads element 0.
    ASSERT_EQ(pile.cards.size(), 1u);
    EXPECT_EQ(pile.cards[0]->itemUuid, "k-slash");
    EXPECT_TRUE(picker->IsOpen()) << "the event waits for the pick";
}

TEST_F(MapEventWindows, TheHeroPickersBackControlLeavesTheEventWaitingAndUnpaid) {
    const auto way = OpenEvent(kHeroEvent);
    events->OnSelect(0);
    picker->Back();
    EXPECT_FALSE(picker->IsOpen());
    // Going back lets go of the held option, so a later pick cannot apply it, and the way stays
    // unused.
    EXPECT_EQ(picker->mapEventSelect, nullptr);
    EXPECT_TRUE(events->IsOpen());
    EXPECT_FALSE(way->isUsed);
    events->OnSelect(3);  // another option still can be taken
    EXPECT_FALSE(events->IsOpen());
}

TEST_F(MapEventWindows, AHeroBattleOptionGivesTheRelicThenStartsTheBattle) {
    OpenEvent(kHeroEvent);
    events->OnSelect(2);
    picker->OnSelectHero(0);
    // The relic and the battle both come from one pick, and the vector holds the relic exactly
    // once.
    EXPECT_EQ(run->playerData->occupationsData[0].relicIds, std::vector<int>{kRelicB});
    EXPECT_TRUE(events->BattleStarted());
    ASSERT_NE(CurrentWay(), nullptr);
    // The type follows the battle named where the cost stands, a normal one, and 32 is the entry
    // for kHeroBattle.
    EXPECT_EQ(CurrentWay()->type, WayType::Battle);
    EXPECT_EQ(CurrentWay()->id, 32);
    EXPECT_FALSE(events->IsOpen());
    EXPECT_FALSE(picker->IsOpen());
}

TEST_F(MapEventWindows, TheHeroRowStandsInTheMiddleUnlessARelicIsShownBesideIt) {
    OpenEvent(kHeroEvent);
    // Takes the centre in canvas coordinates, so objects under different parents can be compared.
    const auto centreOf = [](engine::Object* object) {
        return object->GetComponent<engine::ui::RectTransform>()->canvasRect().Centre().x;
    };
    events->OnSelect(0);  // an upgrade: nothing to show beside the heroes
    ASSERT_TRUE(picker->IsOpen());
    // The same row is measured before and after, so it has to be moved rather than built again.
    engine::Object* row = picker->main->FindChild("Heroes");
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(centreOf(row), centreOf(picker->main.get()), 1.0f);
    picker->Back();
    events->OnSelect(1);  // a relic for a hero, shown on the right
    ASSERT_TRUE(picker->curRelic->activeSelf());
    // A shift of at least 100 units cannot be taken for rounding, unlike the one unit allowed
    // above.
    EXPECT_LT(centreOf(row), centreOf(picker->main.get()) - 100.0f);
}

TEST_F(MapEventWindows, AHeroSlotWithoutAClassIsLoggedAndIgnored) {
    engine::LogCapture log;
    OpenEvent(kHeroEvent);
    events->OnSelect(1);
    // The run has two heroes, so index 2 is the first without a class. The message names the index
    // and no hero becomes selected.
    picker->OnSelectHero(2);
    EXPECT_TRUE(log.Contains("Can't find occupation by index [2]"));
    EXPECT_TRUE(picker->IsOpen());
    EXPECT_EQ(picker->selectIndex, WindowsEventSelectHeros::NoHero);
}

}  // namespace
}  // namespace nodes
