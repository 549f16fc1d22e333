// The run map: dealing the route's nodes to the map buttons, fresh and from a save; a finished node's button
// sliding on; skips and their limit; the map picture of the level; and the top bar that comes with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actors/controllers/FllowCamera.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/format.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/temp_folder.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "run/PlayerManager.h"
#include "run/SceneConfigure.h"
#include "run/windows/NodeWindowsLayout.h"
#include "run/windows/RunMapWindows.h"
#include "run/windows/WindowsCampfire.h"
#include "run/windows/WindowsGaming.h"
#include "run/windows/WindowsMain.h"
#include "support/DataFixtures.h"
#include "ui/BattleWindows.h"
#include "ui/InfoWindows.h"
#include "ui/WindowsBattleTips.h"
#include "ui/WindowsHero.h"

namespace {

// Length of one simulated frame in seconds. Run adds it up to decide how many ticks a span of time
// takes.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDifficulty = 7;
// Becomes abandonBattleMax of the single difficulty, so two battle skips are paid and the third is
// refused with a tip.
constexpr int kSkipLimit = 2;
// Long enough for a whole slide: shake, drop, jump and the way back.
constexpr float kSlideSeconds = 3.5f;
// The enemy ids double as text ids: Texts has a name under each of them, which is how the boss
// line and the boss tip come to read "Wolf" and "Alpha".
constexpr int kWolf = 501;
constexpr int kAlpha = 502;
// Put both on a boss node and on a LevelConfData entry. The two ids must be equal for the node to
// find its enemies.
constexpr int kBossLayout = 1000;

using fixtures::Text;

// Builds the one language the tests read back. Names go in the third argument; tips leave it empty
// and put their words in the fourth. The {0} entries are templates: the skip tip comes out as
// "only 2 skips" once the limit is filled in.
LanguageData Texts() {
    Languages english;
    english.type = LanguageType::English;
    english.textInfos = {Text(AttrConstan::Battle, 100, "Battle"),
                         Text(AttrConstan::EliteBattle, 100, "Elite"),
                         Text(AttrConstan::BossBattle, 100, "Boss"),
                         Text(AttrConstan::Campfire, 100, "Campfire"),
                         Text(AttrConstan::Store, 100, "Store"),
                         Text(AttrConstan::MapEvent, 100, "Event"),
                         Text(AttrConstan::Act1, 100, "Act one"),
                         Text(AttrConstan::Act2, 100, "Act two"),
                         Text(AttrConstan::Act3, 100, "Act three"),
                         Text(AttrConstan::RemainingLevels, 100, "{0} left"),
                         Text(AttrConstan::BossIs, 100, "Boss: "),
                         Text(AttrConstan::Tip_Battle, 99, "", "a fight"),
                         Text(AttrConstan::Tip_Store, 99, "", "a shop"),
                         Text(AttrConstan::Tip_AbandonBattle, 99, "", "only {0} skips"),
                         Text(AttrConstan::Tip_BossBattle, 99, "", "the master of the wood"),
                         Text(kWolf, 0, "Wolf"),
                         Text(kAlpha, 0, "Alpha")};
    LanguageData texts;
    texts.languages = {english};
    return texts;
}

// Holds exactly one difficulty, so SetLevelConf and difficultyLevelId in the fixture both have to
// use kDifficulty.
GameLevelConf Difficulties() {
    LevelConf level;
    level.id = kDifficulty;
    level.abandonBattleMax = kSkipLimit;
    GameLevelConf conf;
    conf.levelConfs = {level};
    return conf;
}

// A route of `types`, seq in route order, never shown.
std::vector<std::shared_ptr<GameWay>> Route(const std::vector<WayType>& types) {
    std::vector<std::shared_ptr<GameWay>> route;
    for (WayType type : types) {
        // Nodes are shared pointers, so a test, the run's scene info and a button can all hold the
        // same node. That lets tests compare nodes by identity and see index and isUsed change on
        // the route itself.
        auto way = std::make_shared<GameWay>();
        way->level = 1;
        way->type = type;
        // Takes the size before the push, so the first node gets 0 and seq equals the node's
        // position in the route.
        way->seq = static_cast<int>(route.size());
        // An index of -1 means no button has shown the node yet. Dealing it overwrites this with
        // the slot number, and only nodes still at -1 are candidates for a free slot.
        way->index = -1;
        route.push_back(way);
    }
    return route;
}

// The count must not be negative: the cast to size_t would turn it into a huge length.
std::vector<WayType> Battles(int count) {
    return std::vector<WayType>(static_cast<std::size_t>(count), WayType::Battle);
}

// Sets up a small run with the map, the top bar and the battle tips on one canvas. Tests change
// the run's data or press buttons directly, tick the world where time matters, then read the
// widgets and the route nodes.
class RunMapTest : public ::testing::Test {
protected:
    RunMapTest() {
        // Points saving at the temporary folder before anything can save, so the tests that look
        // for playerData there find the file and no real save is touched.
        engine::Paths::SetPersistentDataPath(folder.path().string());
        // The first argument is default-built, so the tables it carries are empty. The event test
        // depends on that to have an id without a record.
        data.StartUp(GoableData{}, Texts(), Difficulties());
        data.SetLevelConf(kDifficulty);
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        bar = &BuildWindowsMain(*canvas);
        map = &BuildWindowsGaming(*canvas);
        BuildWindowsBattleTips(*canvas);
        run = &world.CreateObject("Run").AddComponent<PlayerManager>();
        // The run starts with 50 gold in scene 1 and no entry for the skip counter. The expected
        // gold values below count from this 50.
        run->playerData = std::make_shared<PlayerData>();
        run->playerData->difficultyLevelId = kDifficulty;
        run->playerData->playerAttrDict = {{AttrConstan::GoldCoin, 50}, {AttrConstan::Scene, 1}};
        run->sceneInfo.level = 1;
        // One frame passes before any test body starts, so the new components have had a tick by
        // the time a test opens a window.
        world.Tick(kFrame);
    }

    // Ticks until the summed frame time reaches the given seconds, so 3.5 is about 210 frames.
    // Zero or a negative span ticks nothing.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            world.Tick(kFrame);
    }
    // Uses at(), so a slot outside the row throws instead of reading past the end. A negative slot
    // throws too, because the cast makes it huge.
    UISelectGameWay& Button(int slot) { return *map->selectWays.at(static_cast<std::size_t>(slot)); }
    // Gives null for a hidden button even if that button still holds a node, so tests see what a
    // player would see.
    std::shared_ptr<GameWay> Shown(int slot) {
        UISelectGameWay& button = Button(slot);
        return button.gameObject().activeSelf() ? button.GetGameWay() : nullptr;
    }
    // Returns -1 both for a hidden button and for one without a node. Real seq values start at 0,
    // so the two cannot be confused.
    int Seq(int slot) {
        const auto way = Shown(slot);
        return way ? way->seq : -1;
    }
    // Value starts at 0, so an attribute that GetAttr leaves unwritten reads as 0.
    float Attr(int attrId) {
        float value = 0;
        run->GetAttr(attrId, value);
        return value;
    }
    // Builds the expected line with the same yellow helper as the game's texts, so the tests don't
    // repeat its colour markup.
    std::string CountLine(int count) {
        return engine::Format("{0} left", SkillDescOverwriteUnit::GetYellowText(static_cast<float>(count)));
    }
    // Replaces the route and opens the map. The first flag asks for a deal; the second is true
    // only when a continued run restores its slots, so it is false here.
    void NewLevel(const std::vector<WayType>& types) {
        run->sceneInfo.gameWays = Route(types);
        map->Open(true, false);
    }
    // A node's window finished it and hands it back.
    void Finish(int slot) {
        // Fetches the node first, then marks it used before handing it back, because the remaining
        // count and the next node are worked out from the route. A failed ASSERT leaves only this
        // helper; the calling test carries on.
        const auto way = Shown(slot);
        ASSERT_TRUE(way) << "no node on button " << slot;
        way->isUsed = true;
        map->Close();
        map->DoNextWay(way);
    }

    // Declaration order matters: members are destroyed in reverse, so the world goes first, then
    // the data, and the folder outlives both.
    engine::testing::TempFolder folder;
    DataManager data;
    engine::World world;
    // These four point at objects and components living in the world. They don't own them and must
    // not be used once the world is gone.
    engine::Object* canvas = nullptr;
    WindowsMain* bar = nullptr;
    WindowsGaming* map = nullptr;
    PlayerManager* run = nullptr;
};

// With twelve nodes and four buttons, nodes 0 to 3 get their own slot number as index and the
// other eight keep -1. The count line says 12, since dealt but unfinished nodes still count as
// left.
TEST_F(RunMapTest, ANewLevelDealsTheFirstNodesInRouteOrder) {
    NewLevel(Battles(12));
    EXPECT_TRUE(map->gameObject().activeSelf());
    EXPECT_TRUE(bar->gameObject().activeSelf());
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(Seq(slot), slot);
        EXPECT_EQ(run->sceneInfo.gameWays[static_cast<std::size_t>(slot)]->index, slot);
        EXPECT_TRUE(Button(slot).clickable);
    }
    for (std::size_t i = 4; i < 12; ++i)
        EXPECT_EQ(run->sceneInfo.gameWays[i]->index, -1) << i;
    EXPECT_EQ(map->title->text(), "Act one");
    EXPECT_EQ(map->subTitle->text(), CountLine(12));
}

// Two nodes for four slots: slots 0 and 1 are filled, and slots 2 and 3 must be inactive rather
// than show an empty button.
TEST_F(RunMapTest, AShortRouteHidesTheSpareButtons) {
    NewLevel({WayType::Store, WayType::BossBattle});
    EXPECT_EQ(Seq(0), 0);
    EXPECT_EQ(Seq(1), 1);
    EXPECT_FALSE(Button(2).gameObject().activeSelf());
    EXPECT_FALSE(Button(3).gameObject().activeSelf());
    EXPECT_TRUE(Button(0).close->activeSelf());
    EXPECT_FALSE(Button(1).close->activeSelf()) << "the boss cannot be skipped";
    EXPECT_EQ(Button(0).text->text(), "Store");
    EXPECT_EQ(Button(1).text->text(), "Boss");
}

// Nodes 0 to 3 are on the buttons, so finishing node 2 hands slot 2 to node 4, the first with
// index -1. The index is written at once, but the button shows its node only after the slide.
TEST_F(RunMapTest, AFinishedNodesButtonSlidesToTheNextUnshownNode) {
    NewLevel(Battles(12));
    Finish(2);
    EXPECT_FALSE(Button(2).clickable) << "not clickable while it slides";
    EXPECT_EQ(run->sceneInfo.gameWays[4]->index, 2) << "the next node counts as shown at once";
    EXPECT_EQ(map->subTitle->text(), CountLine(11));
    Run(kSlideSeconds);
    EXPECT_EQ(Seq(2), 4);
    EXPECT_TRUE(Button(2).clickable);
    EXPECT_EQ(Seq(0), 0);
    EXPECT_EQ(Seq(1), 1);
    EXPECT_EQ(Seq(3), 3);
    EXPECT_EQ(Button(2).rectTransform->anchoredPosition(), glm::vec2(Button(2).cache)) << "back at rest";
    // One finished node draws exactly one new node, so node 5 must still be waiting.
    EXPECT_EQ(run->sceneInfo.gameWays[5]->index, -1);
}

TEST_F(RunMapTest, ASlidingButtonComesBackToItsOwnSlot) {
    NewLevel(Battles(12));
    // The resting places are recorded before any slide starts. Two neighbouring buttons then slide
    // at the same time, which would show up a button returning to the other's place.
    std::vector<glm::vec2> slots;
    for (int slot = 0; slot < 4; ++slot)
        slots.push_back(Button(slot).rectTransform->anchoredPosition());
    EXPECT_NE(slots[1], slots[2]) << "the row is laid out before any slide";
    Finish(1);
    Finish(2);
    Run(kSlideSeconds);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(Button(slot).rectTransform->anchoredPosition(), slots[static_cast<std::size_t>(slot)]) << slot;
}

TEST_F(RunMapTest, ASlideFinishesWhileTheMapIsHidden) {
    NewLevel(Battles(6));
    Finish(0);
    // Hides the map after the node has been handed back, so every frame of the slide runs while
    // the map is closed.
    map->Close();
    Run(kSlideSeconds);
    EXPECT_EQ(Button(0).GetGameWay()->seq, 4);
    EXPECT_TRUE(Button(0).clickable) << "a button that slid behind a node's window must come back clickable";
}

// All four nodes are dealt at the start, so none has index -1 when node 1 is finished. The button
// is hidden in the same call; no tick is needed before checking.
TEST_F(RunMapTest, WithNothingLeftToShowTheButtonHidesWithoutASlide) {
    NewLevel(Battles(4));
    Finish(1);
    EXPECT_FALSE(Button(1).gameObject().activeSelf());
    EXPECT_FALSE(Button(1).Slide().IsActive());
    EXPECT_EQ(Seq(0), 0);
}

// Nodes 0, 2 and 3 are unfinished and keep their saved slots. Node 1 is used, so its slot 1 is
// free and goes to node 4, the first at -1. Node 5 stays undealt.
TEST_F(RunMapTest, AContinuedRunPutsNodesBackOnTheirSlots) {
    auto route = Route(Battles(8));
    route[0]->index = 0;
    route[1]->index = 1;
    route[1]->isUsed = true;
    route[2]->index = 2;
    route[3]->index = 3;
    run->sceneInfo.gameWays = route;
    map->Open(true, true);
    EXPECT_EQ(Seq(0), 0);
    EXPECT_EQ(Seq(1), 4) << "the free slot takes the first never-shown node";
    EXPECT_EQ(Seq(2), 2);
    EXPECT_EQ(Seq(3), 3);
    EXPECT_EQ(route[4]->index, 1);
    EXPECT_EQ(route[5]->index, -1);
}

TEST_F(RunMapTest, ReopeningWithoutDealingKeepsTheButtons) {
    NewLevel(Battles(6));
    // Marks the node used directly instead of through Finish, so nothing asks for a new node.
    // Reopening then recounts the line, 6 - 1 = 5, while button 0 keeps node 0.
    run->sceneInfo.gameWays[0]->isUsed = true;
    map->Close();
    map->Open(false, false);
    EXPECT_EQ(Seq(0), 0) << "only a deal changes the buttons";
    EXPECT_EQ(map->subTitle->text(), CountLine(5));
}

// Each paid skip adds 10 gold: 50 becomes 60, then 70. The third attempt meets the limit of 2, so
// gold, counter and node all stay as they were and a tip opens instead.
TEST_F(RunMapTest, SkippingBattlesPaysGoldUntilTheLimit) {
    NewLevel(Battles(8));
    Button(0).Close();
    EXPECT_TRUE(run->sceneInfo.gameWays[0]->isUsed);
    EXPECT_EQ(Attr(AttrConstan::AbandonBattleTimes), 1);
    EXPECT_EQ(Attr(AttrConstan::GoldCoin), 60);
    EXPECT_EQ(run->sceneInfo.gameWays[4]->index, 0) << "the skipped button slides on";
    EXPECT_TRUE(std::filesystem::exists(folder / "playerData")) << "a skip is a save point";
    EXPECT_EQ(map->subTitle->text(), CountLine(7));

    Button(1).Close();
    EXPECT_EQ(Attr(AttrConstan::AbandonBattleTimes), kSkipLimit);
    // The tip must still be closed here; otherwise finding it open after the third skip would
    // prove nothing.
    ASSERT_FALSE(WindowsBattleTips::Instance->IsOpen());

    Button(2).Close();
    EXPECT_FALSE(run->sceneInfo.gameWays[2]->isUsed) << "over the limit the node stays";
    EXPECT_EQ(Attr(AttrConstan::AbandonBattleTimes), kSkipLimit);
    EXPECT_EQ(Attr(AttrConstan::GoldCoin), 70);
    EXPECT_TRUE(Button(2).clickable);
    EXPECT_TRUE(WindowsBattleTips::Instance->IsOpen());
    EXPECT_EQ(WindowsBattleTips::Instance->Message(), "only 2 skips");
}

TEST_F(RunMapTest, RoomsAreSkippedFreelyAndForNothing) {
    NewLevel({WayType::Store, WayType::Campfire, WayType::MapEvent, WayType::Battle, WayType::Battle});
    // Puts the counter at the limit beforehand. A battle would now be refused, so three successful
    // skips show that rooms don't consult it, and the unchanged 50 gold shows that they pay
    // nothing.
    run->playerData->playerAttrDict.insert_or_assign(AttrConstan::AbandonBattleTimes, kSkipLimit);
    for (int slot = 0; slot < 3; ++slot)
        Button(slot).Close();
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(run->sceneInfo.gameWays[i]->isUsed) << i;
    EXPECT_EQ(Attr(AttrConstan::GoldCoin), 50);
    EXPECT_EQ(Attr(AttrConstan::AbandonBattleTimes), kSkipLimit);
}

TEST_F(RunMapTest, ASlidingButtonTakesNoTouch) {
    NewLevel(Battles(8));
    Button(0).Close();
    ASSERT_FALSE(Button(0).clickable);
    // Read after the first skip and with no tick since, so the button is still sliding. The second
    // Close and the Click must leave gold, counter and current node unchanged.
    const float gold = Attr(AttrConstan::GoldCoin);
    Button(0).Close();
    Button(0).Click();
    EXPECT_EQ(Attr(AttrConstan::GoldCoin), gold);
    EXPECT_EQ(Attr(AttrConstan::AbandonBattleTimes), 1);
    EXPECT_FALSE(run->playerData->currentGameWay);
    EXPECT_TRUE(map->gameObject().activeSelf());
}

// Both nodes are already dealt, so the skip takes the path that hides the button instead of
// sliding it. The count must drop from 2 to 1 on that path as well.
TEST_F(RunMapTest, ASkipThatHidesTheButtonStillUpdatesTheCount) {
    NewLevel({WayType::Store, WayType::Battle});
    Button(0).Close();
    EXPECT_FALSE(Button(0).gameObject().activeSelf());
    EXPECT_EQ(map->subTitle->text(), CountLine(1));
}

TEST_F(RunMapTest, TheMapPictureFollowsTheLevelWithinThePictures) {
    std::vector<engine::SpriteRef> pictures;
    for (int i = 0; i < 3; ++i)
        pictures.push_back(std::make_shared<engine::Sprite>());
    map->backgrounds = pictures;
    struct Case {
        float scene;
        std::size_t picture;
    };
    // Scene n shows picture n - 1, held within the three pictures: 5 would be index 4 and becomes
    // 2, while 0 and -3 become 0. A fraction is dropped, so 2.9 counts as 2 and shows picture 1.
    for (const Case& c : {Case{5, 2}, Case{0, 0}, Case{2, 1}, Case{2.9f, 1}, Case{-3, 0}}) {
        run->playerData->playerAttrDict.insert_or_assign(AttrConstan::Scene, c.scene);
        map->Open(false, false);
        EXPECT_EQ(map->main->sprite, pictures[c.picture]) << c.scene;
        EXPECT_EQ(map->main->colour, engine::Colour(1)) << "the picture is drawn in its own colours, not dimmed";
    }
}

TEST_F(RunMapTest, TheTipDescribesTheNodeUnderThePointer) {
    NewLevel({WayType::Store, WayType::Battle});
    EXPECT_FALSE(map->tip->activeSelf());
    Button(0).OnPointerEnter({});
    EXPECT_TRUE(map->tip->activeSelf());
    EXPECT_EQ(map->tipText->text(), "a shop");
    Button(1).OnPointerEnter({});
    // Compares only the last nine characters, two for the line break and seven for "a fight", so
    // whatever comes before is left open. A text shorter than nine would make the subtraction wrap
    // and substr throw.
    EXPECT_EQ(map->tipText->text().substr(map->tipText->text().size() - 9), "\r\na fight");
    Button(1).OnPointerExit({});
    EXPECT_FALSE(map->tip->activeSelf());
}

TEST_F(RunMapTest, TheTopBarReadsTheRunEveryFrame) {
    bar->Open();
    // A marker text: if the bar refreshed during the next tick, "old" would be replaced by the
    // step value.
    bar->step->SetText("old");
    run->playerData->playerAttrDict.insert_or_assign(AttrConstan::Step, 4);
    run->playerData->playerAttrDict.insert_or_assign(AttrConstan::GoldCoin, 120.8f);
    world.Tick(kFrame);
    EXPECT_EQ(bar->step->text(), "old") << "a run without roles leaves the bar as it is";

    // The last number of each role is its occupation, 1 and 2 here. With roles present the bar
    // fills in, and gold loses its fraction instead of being rounded: 120.8 reads "120" and 37.5
    // reads "37".
    run->roleInfos = {RoleInfo{101, 0, 0, 1}, RoleInfo{102, 0, 0, 2}};
    world.Tick(kFrame);
    EXPECT_EQ(bar->step->text(), "4");
    EXPECT_EQ(bar->gold->text(), "120");
    run->playerData->playerAttrDict.insert_or_assign(AttrConstan::GoldCoin, 37.5f);
    world.Tick(kFrame);
    EXPECT_EQ(bar->gold->text(), "37") << "the next frame shows the change";
}

}  // namespace

namespace {

TEST_F(RunMapTest, FloatingTextsStackPerHeroAndGoBackToTheirPool) {
    bar->Open();
    // Indexing the dictionary creates an empty list for an unknown hero. That is harmless for -1,
    // but hero 7 is checked with contains, since calling this for 7 would add the very entry that
    // must be absent.
    auto running = [this](int hero) { return bar->textNumberDict[hero].size(); };
    const int children = bar->main->childCount();
    bar->AddGold(AttrConstan::Step, 5);
    EXPECT_EQ(bar->main->childCount(), children) << "only gold floats over the gold";
    bar->AddGold(AttrConstan::GoldCoin, 5);
    EXPECT_EQ(bar->main->childCount(), children + 1);
    EXPECT_EQ(running(-1), 0u) << "gold texts do not stack";
    bar->OccupationAddAttr(1, AttrConstan::Strength, 2);
    bar->OccupationAddAttr(1, AttrConstan::Strength, -1);
    bar->OccupationAddAttr(0, AttrConstan::Strength, 3);
    bar->OccupationAddAttr(7, AttrConstan::Strength, 3);  // no such slot: logged, nothing floats
    ASSERT_EQ(running(1), 2u);
    EXPECT_EQ(running(0), 1u);
    EXPECT_FALSE(bar->textNumberDict.contains(7));
    // These refer to the text objects themselves, not to the list entries, so first can still be
    // examined after the lists have emptied. This relies on finished texts being pooled rather
    // than destroyed.
    engine::Object& first = *bar->textNumberDict[1][0];
    engine::Object& second = *bar->textNumberDict[1][1];
    auto centre = [](engine::Object& o) { return o.GetComponent<engine::ui::RectTransform>()->canvasRect().Centre(); };
    world.Tick(kFrame);
    EXPECT_EQ(centre(second), centre(*first.GetChild(0))) << "the second text starts at the first one's marker";
    EXPECT_NE(first.GetComponent<engine::ui::Text>()->text().find("+2"), std::string::npos);
    // A gain is green with a plus written by the format, giving " +2". A loss is red and its
    // format has no sign, because the number brings its own minus, giving " -1".
    EXPECT_EQ(first.GetComponent<engine::ui::Text>()->text(),
              SkillDescOverwriteUnit::GetGreenText(engine::Format("{0} +{1}", "", 2)));
    EXPECT_EQ(second.GetComponent<engine::ui::Text>()->text(),
              SkillDescOverwriteUnit::GetRedText(engine::Format("{0} {1}", "", -1)));
    // About 108 frames, enough for all three hero texts to run out, leave their lists and be
    // switched off.
    Run(1.8f);
    EXPECT_EQ(running(1), 0u);
    EXPECT_EQ(running(0), 0u);
    EXPECT_FALSE(first.activeSelf()) << "back in its pool";
}

}  // namespace

namespace {

TEST_F(RunMapTest, CardCameraPointsOfThePortraits) {
    engine::Object& lens = world.CreateObject("CardCamera");
    auto& camera = lens.AddComponent<engine::Camera>();
    auto& cameras = world.CreateObject("Cameras").AddComponent<FllowCamera>();
    // The camera has to be assigned before the portrait positions are asked for, since they are
    // worked out for this card camera.
    cameras.cardCamera = &camera;
    bar->Open();
    run->roleInfos = {RoleInfo{101, 0, 0, 1}, RoleInfo{102, 0, 0, 2}};
    world.Tick(kFrame);
    const glm::vec3 first = bar->GetWorldPosition4CardCamera(bar->heroImgs[0]->gameObject(), 1.0f);
    const glm::vec3 second = bar->GetWorldPosition4CardCamera(bar->heroImgs[1]->gameObject(), 1.0f);
    EXPECT_NE(first, second);
    // The argument is an occupation, not a slot: occupation 2 belongs to the second role, so the
    // answer is the second portrait's point. Occupation 99 matches no role and falls back to the
    // first.
    EXPECT_EQ(bar->GetHeroPosition4CardCamera(2), second);
    EXPECT_EQ(bar->GetHeroPosition4CardCamera(99), first) << "an occupation not in the run takes the first portrait";
}

}  // namespace

namespace {

// Finishing node 0 starts a slide towards node 4 of the old route, and no tick passes before the
// new deal. Running a full slide's time afterwards gives a leftover slide every chance to
// overwrite the new node.
TEST_F(RunMapTest, ANewDealEndsASlideFromTheRouteBefore) {
    NewLevel(Battles(6));
    Finish(0);
    // Set before the deal, because the title is taken from the level when the map opens.
    run->sceneInfo.level = 2;
    NewLevel({WayType::Store, WayType::Battle});
    Run(kSlideSeconds);
    EXPECT_EQ(Button(0).GetGameWay(), run->sceneInfo.gameWays[0]) << "the old slide must not bring back its node";
    EXPECT_TRUE(Button(0).clickable);
    EXPECT_EQ(Button(0).rectTransform->anchoredPosition(), glm::vec2(Button(0).cache));
    EXPECT_EQ(map->title->text(), "Act two");
}

}  // namespace

namespace {

// The layout lists Wolf, Alpha, Wolf. The name line gives each kind once in order of first
// appearance, while the tip counts them as Wolf x2 and Alpha x1 ahead of the boss description.
TEST_F(RunMapTest, TheBossIsNamedAndItsTipCountsItsEnemies) {
    auto& scene = world.CreateObject("Scene").AddComponent<SceneConfigure>();
    world.Tick(kFrame);
    LevelConfData boss;
    boss.id = kBossLayout;
    boss.npcConfs = {NpcConf{kWolf, {}}, NpcConf{kAlpha, {}}, NpcConf{kWolf, {}}};
    scene.sceneConf.levelConfs = {boss};
    // Stops the test here if the run is not using this scene, because the boss names below come
    // from its layouts.
    ASSERT_EQ(run->sceneConfigure, &scene);
    auto route = Route({WayType::Battle, WayType::BossBattle});
    // The id must be set before the map opens, since the boss line is filled in by Open.
    route[1]->id = kBossLayout;
    run->sceneInfo.gameWays = route;
    map->Open(true, false);
    EXPECT_EQ(map->boosName->text(), "Boss: " + SkillDescOverwriteUnit::GetYellowText("Wolf    Alpha"));
    EXPECT_FALSE(Button(1).close->activeSelf());
    Button(1).OnPointerEnter({});
    EXPECT_EQ(map->tipText->text(),
              SkillDescOverwriteUnit::GetYellowText("(Wolf x2    Alpha x1)") + "\r\nthe master of the wood");
}

}  // namespace

namespace {

TEST_F(RunMapTest, EnteringARoomSavesItAndOpensItsWindow) {
    WindowsCampfire& campfire = BuildWindowsCampfire(*canvas);
    world.Tick(kFrame);
    NewLevel({WayType::Campfire, WayType::Battle});
    // Kept before the click because the click closes the map. The same node must then turn up as
    // the run's current node and in the campfire window.
    const auto node = Shown(0);
    Button(0).Click();
    EXPECT_EQ(run->playerData->currentGameWay, node) << "the room is the run's current node";
    EXPECT_TRUE(std::filesystem::exists(folder / "playerData"));
    EXPECT_TRUE(campfire.IsOpen());
    EXPECT_EQ(campfire.gameWay, node);
    EXPECT_FALSE(map->gameObject().activeSelf());
    EXPECT_FALSE(node->isUsed) << "only the room's window finishes it";
}

}  // namespace

namespace {

// Slots count from 0, so slot 1 is the second role, whose occupation is 2.
TEST_F(RunMapTest, APortraitOpensTheHeroPageOfItsRole) {
    WindowsHero& page = BuildWindowsHero(*canvas);
    run->roleInfos = {RoleInfo{101, 0, 0, 1}, RoleInfo{102, 0, 0, 2}};
    bar->Open();
    world.Tick(kFrame);
    bar->OnSelectHero(1);
    EXPECT_EQ(page.occupationId, 2);
    // Cleared so that a page wrongly opened by the next call would show as a non-zero occupation.
    page.occupationId = 0;
    bar->OnSelectHero(2);  // a slot without a role: logged, nothing opens
    EXPECT_EQ(page.occupationId, 0);
}

}  // namespace

namespace {

// Without layouts neither fight can start, but the two nodes end differently: the ordinary battle
// is marked used and given up, while the boss stays unused on its button so the level can't lose
// its last fight.
TEST_F(RunMapTest, ABattleThatCannotBeFoughtLeavesTheMapOpen) {
    world.CreateObject("Scene").AddComponent<SceneConfigure>();  // a scene with no layouts
    run->roleInfos = {RoleInfo{101, 0, 0, 1}};
    world.Tick(kFrame);
    NewLevel({WayType::Battle, WayType::BossBattle, WayType::Store});
    Button(0).Click();
    EXPECT_TRUE(map->gameObject().activeSelf()) << "the node is given up and the map must stay";
    EXPECT_TRUE(run->sceneInfo.gameWays[0]->isUsed);
    EXPECT_FALSE(run->playerData->currentGameWay) << "no battle started, so nothing was saved";
    Button(1).Click();
    EXPECT_TRUE(map->gameObject().activeSelf());
    EXPECT_FALSE(run->sceneInfo.gameWays[1]->isUsed) << "the boss stays";
    EXPECT_EQ(Seq(1), 1);
}

}  // namespace

namespace {

TEST_F(RunMapTest, AnEventWithoutARecordLeavesTheMapOpen) {
    BuildWindowsEvents(*canvas);
    world.Tick(kFrame);
    NewLevel({WayType::MapEvent, WayType::Battle});
    // The data was started with empty tables, so no event has this id. The node is marked used
    // even though no event was played.
    run->sceneInfo.gameWays[0]->id = 424242;
    Button(0).Click();
    EXPECT_TRUE(map->gameObject().activeSelf()) << "the event hands itself back and the map must stay";
    EXPECT_TRUE(run->sceneInfo.gameWays[0]->isUsed);
}

}  // namespace
