// Leaving the game anywhere in a run and pressing Continue on the next start: the packed game boots twice on one
// save folder, and the second start reopens what the first one left, from the save file alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "actors/controllers/NewCharacterController.h"
#include "app/ComponentTable.h"
#include "app/GameBoot.h"
#include "combat/BaseUnit.h"
#include "data/AttrConstan.h"
#include "engine/assets/asset_catalog.h"
#include "engine/canvas/controls.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/temp_folder.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "run/PlayerManager.h"
#include "run/RunRecords.h"
#include "run/windows/WindowsCampfire.h"
#include "run/windows/WindowsDeathPenalty.h"
#include "run/windows/WindowsEvents.h"
#include "run/windows/WindowsGaming.h"
#include "run/windows/WindowsStartBattle.h"
#include "run/windows/WindowsStore.h"
#include "run/windows/WindowsWin.h"
#include "support/BootingTest.h"
#include "ui/front/WindowsLoading.h"
#include "ui/front/WindowsSelectTeam.h"
#include "ui/front/WindowsStart.h"

namespace {

// Drives the packed game through two consecutive starts that share one temporary save folder. A
// Start owns a world and a booted game and moves them forward frame by frame. The test uses the
// first Start to begin a run, enter a node and perhaps win its battle, then destroys it. A second
// Start presses Continue and must show the expected window with the same node and gold. Only the
// folder links the two, while windows and the player manager are reached through global instances,
// so the starts must never overlap.
constexpr float kFrame = 1.0f / 30.0f;

// One start of the program on the test's save folder, brought to the title.
class Start {
public:
    // Save path and settings file are set before the world and boot exist, so everything they read
    // comes from the given folder. Running out of the 300 frames raises no error here; the caller
    // has to check AtTitle.
    explicit Start(const engine::testing::TempFolder& saves) {
        engine::Paths::SetPersistentDataPath(saves.path().string());
        engine::Settings::UseFile(saves / "settings.json");
        world_ = std::make_unique<engine::World>();
        boot_ = std::make_unique<GameBoot>(*world_, BootOptions{});
        for (int frame = 0; frame < 300 && !Shown(WindowsStart::Instance); ++frame)
            Tick();
    }
    ~Start() {
        // The boot was built on a reference to the world, so it goes first. The bundles are
        // unmounted and the settings file is released last, leaving neither to the next Start.
        boot_.reset();
        world_.reset();
        engine::Assets::UnmountAll();
        engine::Settings::UseFile({});
    }
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    bool AtTitle() const { return !boot_->Failed() && Shown(WindowsStart::Instance); }
    void Tick() {
        boot_->Update();
        world_->Tick(kFrame);
    }
    // Ticks until `done` holds, for at most `frames` frames.
    bool Until(const std::function<bool()>& done, int frames = 300) {
        // The condition is tested before each tick and once more at the end, so it may be called
        // many times, and one that already holds costs no frame.
        for (int frame = 0; frame < frames && !done(); ++frame)
            Tick();
        return done();
    }

    // New journey with the first three heroes of the roster, as the team window's Confirm does.
    bool NewRun() {
        WindowsStart::Instance->NewGame();
        if (!Until([] { return Shown(WindowsSelectTeam::Instance); })) return false;
        ConfirmFirstThreeHeroes();
        PlayerManager* run = PlayerManager::Instance;
        return run->playerData && Until([] { return Shown(WindowsGaming::Instance); });
    }
    // Enters the route's first node of a kind as a tap on its map button does.
    std::shared_ptr<GameWay> Enter(WayType type) {
        // Takes the first way of the given type in route order. The map window closes only once a
        // match is found; without one the result is null and nothing has changed.
        PlayerManager* run = PlayerManager::Instance;
        for (const auto& way : run->sceneInfo.gameWays) {
            if (way->type != type) continue;
            WindowsGaming::Instance->Close();
            if (type == WayType::Battle) {
                // A battle is started before the save, while the other kinds are saved first and
                // then open their window.
                run->StartBattle(way);
                run->SavePlayerData(way);
            } else {
                run->SavePlayerData(way);
                if (type == WayType::Campfire) WindowsCampfire::Instance->Open(way);
                if (type == WayType::Store) WindowsStore::Instance->Open(way);
                if (type == WayType::MapEvent) WindowsEvents::Instance->Open(way);
            }
            return way;
        }
        return nullptr;
    }
    bool Continue() {
        const engine::ui::Button* load = WindowsStart::Instance->loadButton.get();
        // A missing or disabled button returns false at once, which is how the test notices that
        // the second start found nothing to continue.
        if (!load || !load->interactable) return false;
        WindowsStart::Instance->Load();
        return Until([] { return !Shown(WindowsStart::Instance) && !Shown(WindowsLoading::Instance); });
    }

private:
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<GameBoot> boot_;
};

using Continue = BootingTest<>;

// Where the first start was left, and what the second start must show after Continue.
struct LeftAt {
    // Also compared by text in the test: the entry named "the run map" skips entering a node, so
    // its node value is unused.
    const char* name;
    WayType node;
    bool wonBattle;
    std::function<bool()> reopened;
    // Heroes that fall in the won battle, from the front of the team.
    int fallen = 0;
    // What the first start shows, when it differs from what Continue reopens.
    std::function<bool()> shownFirst = nullptr;
};

TEST_F(Continue, EveryPlaceARunCanBeLeftIsReopenedFromTheSave) {
    const auto mapOnly = [] {
        // The map window alone does not prove the case, so the windows a node or a win would open
        // must be absent too.
        return Shown(WindowsGaming::Instance) && !Shown(WindowsCampfire::Instance) && !Shown(WindowsStore::Instance) &&
               !Shown(WindowsEvents::Instance) && !Shown(WindowsWin::Instance);
    };
    const LeftAt cases[] = {
        {"the run map", WayType::Battle, false, mapOnly},
        {"a campfire", WayType::Campfire, false, [] { return Shown(WindowsCampfire::Instance); }},
        {"a store", WayType::Store, false, [] { return Shown(WindowsStore::Instance); }},
        {"a map event", WayType::MapEvent, false, [] { return Shown(WindowsEvents::Instance); }},
        {"a battle", WayType::Battle, false,
         [] { return WindowsStartBattle::Instance && WindowsStartBattle::Instance->IsPlaying(); }},
        {"the rewards of a won battle", WayType::Battle, true, [] { return Shown(WindowsWin::Instance); }},
        {"the death penalty after a won battle", WayType::Battle, true, [] { return Shown(WindowsWin::Instance); }, 1,
         [] { return Shown(WindowsDeathPenalty::Instance); }},
    };
    for (const LeftAt& left : cases) {
        SCOPED_TRACE(left.name);
        engine::testing::TempFolder folder;
        // Minus one means no node was entered, and the check of the current node is then skipped.
        int seq = -1;
        int gold = -1;
        {
            // This scope ends the first start completely before the second is built, while the
            // folder outlives both.
            Start first(folder);
            ASSERT_TRUE(first.AtTitle());
            ASSERT_TRUE(first.NewRun());
            const bool onMap = std::string(left.name) == "the run map";
            if (!onMap) {
                const auto way = first.Enter(left.node);
                ASSERT_TRUE(way) << "the route holds such a node";
                seq = way->seq;
                // The condition is never true, so this simply runs ten frames in the entered
                // place; the false result is ignored.
                first.Until([] { return false; }, 10);
                if (left.wonBattle) {
                    PlayerManager* run = PlayerManager::Instance;
                    // HP must reach zero before BattleOver runs. With fallen at 1 only
                    // roleInfos[0] is hit, and the first start must then show the death penalty,
                    // though Continue reopens the rewards.
                    for (int i = 0; i < left.fallen; ++i) {
                        const auto hero = run->heroDcit.find(run->roleInfos[static_cast<std::size_t>(i)].occupationId);
                        ASSERT_TRUE(hero != run->heroDcit.end() && hero->second && hero->second->GetBaseUnit());
                        hero->second->GetBaseUnit()->ReplaceStatAttr(AttrConstan::HP, 0);
                    }
                    run->BattleOver();
                    ASSERT_TRUE(way->winData);
                    gold = way->winData->gold;
                }
            }
            // No frame runs between BattleOver and this check, so the window must already be up
            // when that call returns.
            ASSERT_TRUE(left.shownFirst ? left.shownFirst() : left.reopened())
                << "the first start shows the place it is left at";
        }
        Start second(folder);
        ASSERT_TRUE(second.AtTitle());
        ASSERT_TRUE(second.Continue()) << "Continue is offered and leaves the title";
        EXPECT_TRUE(second.Until(left.reopened, 60));
        const PlayerManager* run = PlayerManager::Instance;
        ASSERT_TRUE(run && run->playerData);
        if (seq >= 0) {
            ASSERT_TRUE(run->playerData->currentGameWay);
            EXPECT_EQ(run->playerData->currentGameWay->seq, seq);
        }
        if (left.wonBattle) {
            ASSERT_TRUE(WindowsWin::Instance->gameWay && WindowsWin::Instance->gameWay->winData);
            // Comparing with the gold noted in the first start shows that the reward came from the
            // save and was not rolled afresh.
            EXPECT_EQ(WindowsWin::Instance->gameWay->winData->gold, gold) << "the rewards rolled at the win";
        }
    }
}

}  // namespace
