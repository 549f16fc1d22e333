// The battle bar's game speed, the health bar over a unit, and the battle UI facade's pile lists.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "cards/view/HandScene.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "engine/temp_folder.h"
#include "ui/BattleWindows.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/HealthBar.h"
#include "ui/HudCounters.h"
#include "ui/WindowsPile.h"
#include "ui/WindowsRelics.h"
#include "ui/front/FrontWindows.h"
#include "ui/front/WindowsSetting.h"

using namespace hand_scene;

namespace {

// The bar, the facade and the windows the tests add share one canvas: each is built under the
// parent of the bar's object. The hero stands selected at {1, 1} before any test body runs, so
// calls for kHero pass the facade's check on the selected unit.
class BattleHudTest : public ::testing::Test {
protected:
    BattleHudTest() {
        // The speed bar reads and writes its choice through the settings, so each test gets a file
        // in its own temporary folder. With a shared file, the speed left by one test would be the
        // starting speed of the next.
        engine::Settings::UseFile(folder / "settings.json");
        hero = scene.RestingHero(kHero, {1, 1});
        scene.Select(kHero);
        facade = &BuildBattleUi(*scene.bar->gameObject().parent());
    }
    ~BattleHudTest() override {
        // A test may end with the bar still open, for example at 4x, and the time scale would then
        // carry over into the next test. This body runs before the members are destroyed, so the
        // folder still exists when the settings move to another path.
        engine::Time::SetTimeScale(1.0f);
        engine::Settings::UseFile("");
    }

    // Declared first and so destroyed last: the folder outlives the scene, whose bar stores its
    // speed in a file there.
    engine::testing::TempFolder folder;
    HandScene scene;
    std::shared_ptr<PlayerUnit> hero;
    CardGameBattleUIManager* facade = nullptr;
};

}  // namespace

TEST_F(BattleHudTest, SpeedStartsAtTwoStepsWithinOneToThreeAndIsKept) {
    WindowsAction& bar = *scene.bar;
    bar.Open();
    EXPECT_EQ(bar.speed->text(), "2x");
    EXPECT_EQ(scene.world.clock().timeScale(), 2.0f);
    bar.Next();
    EXPECT_EQ(bar.speed->text(), "3x");
    // The choice is stored as soon as the button is pressed; the bar has not been closed yet.
    EXPECT_EQ(engine::Settings::GetInt(WindowsAction::SpeedKey), 3);
    bar.Next();
    EXPECT_EQ(bar.speedValue, 3);
    // From 3 the three presses give 2, 1 and again 1, because the last one is held at the lower
    // end.
    bar.Previous();
    bar.Previous();
    bar.Previous();
    EXPECT_EQ(bar.speedValue, 1);
    bar.Close();
    EXPECT_EQ(scene.world.clock().timeScale(), 1.0f) << "closing the bar restores normal speed";
    EXPECT_EQ(engine::Settings::GetInt(WindowsAction::SpeedKey), 1) << "and keeps the choice";
    bar.Open();
    // The second opening takes the stored 1 and not the 2 that an empty store starts with.
    EXPECT_EQ(scene.world.clock().timeScale(), 1.0f);
}

// A damaged store: a speed below 1 would stop the battle with no button to start it again, so it reads as 1
// (and says so); one above 3 is applied as stored, and the buttons step down from it.
TEST_F(BattleHudTest, AStoredSpeedBelowOneRunsAtOneAndOneAboveThreeIsKept) {
    const struct {
        int stored;
        const char* shown;
        float scale;
        bool logged;
    } cases[] = {{0, "1x", 1.0f, true}, {-4, "1x", 1.0f, true}, {1, "1x", 1.0f, false}, {5, "5x", 5.0f, false}};
    WindowsAction& bar = *scene.bar;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Settings::SetInt(WindowsAction::SpeedKey, c.stored);
        // Created for each case after the value is stored and before the bar opens, so a message
        // logged for 0 or -4 can't count against the cases of 1 and 5.
        engine::LogCapture log;
        bar.Open();
        EXPECT_EQ(bar.speed->text(), c.shown);
        EXPECT_EQ(scene.world.clock().timeScale(), c.scale);
        EXPECT_EQ(log.Contains("Stored speed", engine::LogLevel::Error), c.logged);
        bar.Next();
        // For 0 and -4 the bar stands at 1, so one step up gives 2; had it kept the raw value, the
        // step would give 1 or -3. The stored 5 only has to remain at 2 or more here.
        EXPECT_GE(bar.speedValue, 2) << "the buttons work from where it stands";
        bar.Close();
    }
    // Stored anew because the presses in the loop may have changed the setting. One step down from
    // 5 must give 4, not a jump into the range of 1 to 3.
    engine::Settings::SetInt(WindowsAction::SpeedKey, 5);
    bar.Open();
    bar.Previous();
    EXPECT_EQ(bar.speed->text(), "4x");
}

TEST_F(BattleHudTest, TheSettingsButtonOpensAndClosesTheSettings) {
    WindowsSetting& settings = BuildWindowsSetting(*scene.bar->gameObject().parent());
    scene.bar->Open();
    scene.bar->OpenSetting();
    EXPECT_TRUE(settings.gameObject().activeSelf());
    // The same call closes the window when it is already open, so the button is a toggle.
    scene.bar->OpenSetting();
    EXPECT_FALSE(settings.gameObject().activeSelf());
}

// The round panel with the speed buttons, the relic icons and the settings button take their own places on the
// top of the screen: on a 16:10, a 16:9 and a 20:9 screen no two of them overlap.
TEST_F(BattleHudTest, TheRoundPanelTheRelicsAndTheSettingsKeepApartOnEveryScreen) {
    engine::Object& canvasObject = *scene.bar->gameObject().parent();
    WindowsRelics& relics = BuildWindowsRelics(canvasObject);
    scene.bar->Open();
    relics.gameObject().SetActive(true);
    std::vector<std::pair<std::string, const engine::ui::RectTransform*>> parts;
    // An ASSERT inside a lambda leaves only the lambda. A missing part therefore fails the test
    // and is not added to the list, while the remaining parts are still compared.
    const auto add = [&parts](const engine::Object* object, const std::string& name) {
        ASSERT_NE(object, nullptr) << name;
        parts.emplace_back(name, object->GetComponent<engine::ui::RectTransform>());
    };
    const engine::Object* main = scene.bar->gameObject().FindChild("Main");
    ASSERT_NE(main, nullptr);
    add(main->FindChild("RoundPanel"), "the round panel");
    add(main->FindChild("Settings"), "the settings button");
    for (const engine::Object* icon : relics.main->children())
        add(icon, icon->name());
    for (const glm::vec2 screen : {glm::vec2(1920, 1200), glm::vec2(1280, 720), glm::vec2(2400, 1080)}) {
        engine::ui::CanvasSystem::Current().SetScreenSize(screen);
        // The rectangles are read after a frame at the new size, and read again for each screen,
        // since the same transforms lie elsewhere on another canvas shape.
        scene.Run(kFrame);
        for (std::size_t a = 0; a < parts.size(); ++a) {
            // Starting at a + 1 compares each pair once and never a part with itself.
            for (std::size_t b = a + 1; b < parts.size(); ++b) {
                const engine::Rect one = parts[a].second->canvasRect();
                const engine::Rect two = parts[b].second->canvasRect();
                // Two rectangles are apart if one ends before the other begins on at least one
                // axis. Touching edges count as apart: x 0 with width 100 next to x 100 gives 100
                // <= 100.
                const bool apart = one.x + one.width <= two.x || two.x + two.width <= one.x ||
                                   one.y + one.height <= two.y || two.y + two.height <= one.y;
                EXPECT_TRUE(apart) << screen.x << "x" << screen.y << ": " << parts[a].first << " overlaps "
                                   << parts[b].first;
            }
        }
    }
}

TEST_F(BattleHudTest, HealthBarFillsByHitPointsAndHidesItsRingAtZero) {
    auto* mono = PublicDataManager::FindController(kHero);
    auto& bar = mono->gameObject().AddComponent<HealthBar>();
    // The bar is added to a unit that is already in the scene, so it gets two frames before the
    // values change; the checks below then show that it follows later changes.
    scene.Run(kFrame * 2);
    hero->ReplaceStatAttr(A::DefensePhy, 4);
    hero->ReplaceStatAttr(A::HP, 25);
    scene.Run(kFrame);
    // 25 of 100 hit points is a fill of 0.25, both on the flat bar and on the ring.
    EXPECT_FLOAT_EQ(bar.hpFiled->fillAmount, 0.25f);
    EXPECT_EQ(bar.hpTmp->text(), "25/100");
    EXPECT_EQ(bar.text->text(), "4");
    EXPECT_TRUE(bar.healthBar->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar.healthBar->fill, 0.25f);
    hero->ReplaceStatAttr(A::HP, 0);
    scene.Run(kFrame);
    // At 0 the ring's whole object is switched off, while the text goes on being updated to 0/100.
    EXPECT_FALSE(bar.healthBar->gameObject().activeSelf());
    EXPECT_EQ(bar.hpTmp->text(), "0/100");
}

TEST_F(BattleHudTest, HealthRingStaysOnItsBackWhateverWayTheUnitTurns) {
    auto* mono = PublicDataManager::FindController(kHero);
    auto& bar = mono->gameObject().AddComponent<HealthBar>();
    scene.Run(kFrame * 2);
    auto* ring = bar.healthBar->gameObject().GetComponent<engine::ui::RectTransform>();
    auto* back = bar.canvas->gameObject().FindChild("RingBack")->GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(back, nullptr);
    // Besides the quarter turns, 60 and 135 degrees are tried, where a ring that turned with the
    // unit would be drawn at a slant and narrower than its back.
    for (const float yaw : {0.0f, 60.0f, 135.0f, 180.0f, 270.0f}) {
        mono->gameObject().transform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        scene.Run(kFrame);
        // Both rectangles are taken in canvas space after the frame, so they show where the parts
        // end up and not their local offsets, which need not change when the unit turns.
        const engine::Rect drawn = ring->canvasRect();
        const engine::Rect seat = back->canvasRect();
        EXPECT_NEAR(drawn.x, seat.x, 0.01f) << "unit turned by " << yaw;
        EXPECT_NEAR(drawn.y, seat.y, 0.01f) << "unit turned by " << yaw;
        EXPECT_NEAR(drawn.width, seat.width, 0.01f) << "unit turned by " << yaw;
    }
}

TEST_F(BattleHudTest, PileListsAreForTheSelectedUnitAndRefusedPositionsAreLogged) {
    const CardList draw = scene.Put(EventPosition::DrawPile, {kStrike, kGuard, kStep});
    WindowsPile& pile = *facade->windowsPile;
    facade->ShowCard(EventPosition::DrawPile);
    EXPECT_TRUE(pile.gameObject().activeSelf());
    EXPECT_TRUE(pile.goBack->activeSelf());
    EXPECT_EQ(pile.cards, draw) << "the whole pile in its order";
    EXPECT_EQ(pile.occupation, 1);

    // Hidden by hand, so that the next check can tell a refused call from a window left open by
    // the one before.
    pile.gameObject().SetActive(false);
    facade->SelectCard(kOtherHero, EventPosition::DrawPile, CardType::All, IntoHandType::IntoHand, -1, false);
    EXPECT_FALSE(pile.gameObject().activeSelf()) << "another unit than the selected one";

    {
        engine::LogCapture log;
        facade->SelectCard(kHero, EventPosition::YourHand, CardType::All, IntoHandType::IntoHand, -1, false);
        EXPECT_TRUE(log.Contains("SelectCard Error By From[YourHand]"));
    }
    {
        engine::LogCapture log;
        // This position opens no list either, but without the error that YourHand logs. The
        // separate capture keeps the earlier message out of this check.
        facade->SelectCard(kHero, EventPosition::PowerCardGrave, CardType::All, IntoHandType::IntoHand, -1, false);
        EXPECT_FALSE(log.Contains("SelectCard Error"));
    }
    EXPECT_FALSE(pile.gameObject().activeSelf());

    // The fifth argument limits the cost: 0 leaves only the kStep card of the three, while -1 sets
    // no limit, as the next call shows by listing the kStrike card, which costs 1.
    facade->SelectCard(kHero, EventPosition::DrawPile, CardType::All, IntoHandType::IntoHand, 0, false);
    EXPECT_EQ(pile.cards, CardList{draw[2]}) << "only the free card";
    // Of the three cards only kStrike is an attack. The back button goes because this list wants a
    // pick.
    facade->SelectCard(kHero, EventPosition::DrawPile, CardType::Attack, IntoHandType::IntoHand, -1, false);
    EXPECT_FALSE(pile.goBack->activeSelf());
    ASSERT_EQ(pile.cards.size(), 1u);
    EXPECT_EQ(pile.cards[0], draw[0]);
    EXPECT_EQ(pile.selectType, IntoHandType::IntoHand);

    facade->ShowCard(EventPosition::Deck, IntoHandType::None, {}, 1, true);
    EXPECT_TRUE(pile.gameObject().activeSelf()) << "a list the caller built opens even when empty";
}

namespace {

// The portraits the battle bar names, each a small picture of its own.
std::shared_ptr<engine::Bundle> PortraitPictures() {
    std::vector<engine::BundleEntry> entries;
    for (const char* name : {"pictures/ui/portrait_default.svg", "pictures/ui/portrait_normal.svg",
                             "pictures/ui/portrait_elite.svg", "pictures/ui/portrait_boss.svg"}) {
        // The four entries have the same bytes, so the portrait test can't tell them apart by
        // their pixels; it compares the picture objects found under their names.
        const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                                R"(<rect width="4" height="4" fill="#c84"/></svg>)";
        entries.push_back({name, "picture", std::vector<std::uint8_t>(svg.begin(), svg.end())});
    }
    return engine::Bundle::LoadFromMemory(engine::Bundle::Write(entries));
}

// The enemies of the portrait cases: one role of each kind.
GoableData EnemyKinds() {
    GoableData tables = CardTables();
    // A copy and not a reference: push_back on the same list may move its rows and would leave a
    // reference dangling.
    const DataEnemyRole normal = tables.enemyRoleList.front();
    for (const auto& [id, kind] :
         {std::pair{902, EnemyType::Elite}, std::pair{903, EnemyType::Boss}, std::pair{904, EnemyType::Summon}}) {
        DataEnemyRole row = normal;
        row.Id = id;
        row.EType = kind;
        tables.enemyRoleList.push_back(row);
    }
    return tables;
}

}  // namespace

TEST(BattlePortrait, ShowsTheKindOfTheSelectedEnemyAndTheDefaultForNoneOrAPet) {
    const auto pictures = PortraitPictures();
    ASSERT_TRUE(pictures);
    // Mounted before the scene is built and unmounted only after the inner block has destroyed it,
    // so the bundle is there for as long as the portrait may use its pictures.
    engine::Assets::Mount(pictures);
    {
        HandScene scene(EnemyKinds());
        const CharacterImageUpdate* portrait =
            scene.bar->gameObject().GetComponentInChildren<CharacterImageUpdate>(true);
        ASSERT_TRUE(portrait);
        scene.bar->Open();
        // A pet fights on the heroes' side under a role that is neither a hero's nor an enemy's.
        constexpr int kPetRole = 151;
        const struct {
            const char* what;
            int roleId;
            const char* picture;
        } cases[] = {{"a normal enemy", 901, "pictures/ui/portrait_normal.svg"},
                     {"an elite", 902, "pictures/ui/portrait_elite.svg"},
                     {"a boss", 903, "pictures/ui/portrait_boss.svg"},
                     {"a summoned enemy", 904, "pictures/ui/portrait_normal.svg"},
                     {"a pet", kPetRole, "pictures/ui/portrait_default.svg"},
                     {"nothing", 0, "pictures/ui/portrait_default.svg"}};
        int id = 30;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // The cases use the ids 31 to 36, a new unit each time. With id % 8 the five units
            // stand on columns 7, 0, 1, 2 and 3 of row 5, so no two share a tile.
            ++id;
            if (c.roleId != 0) {
                scene.EnemyAt(id, {id % 8, 5});
                // The role is set before the unit is selected, so the portrait already finds the
                // right kind when it looks up the selection.
                PublicDataManager::FindController(id)->roleId = c.roleId;
            }
            scene.Select(c.roleId != 0 ? id : 0);
            scene.Run(kFrame);
            const CircleImage* disc = portrait->image.get();
            ASSERT_TRUE(disc && disc->sprite);
            EXPECT_EQ(disc->sprite->image, engine::PictureRef{c.picture}.Get());
        }
    }
    engine::Assets::Unmount(pictures.get());
}
