// The reward window's frame while it offers an ad: with the ad ready, and with loading failed, when the window
// reopens the toast of its tip every frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/DataManager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/services/ad_service.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "run/PlayerManager.h"
#include "run/windows/WindowsWin.h"
#include "run/windows/WindowsWinLayout.h"
#include "support/DataFixtures.h"
#include "ui/BattleWindows.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/AdsSetup.h"
#include "ui/ads/BaseAdController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The data store is declared before the world, so members go down in reverse order and the world
// with its components is destroyed while the data still exists. The window pointer owns nothing;
// it points at the component built under the canvas.
struct WinScene {
    DataManager data;
    engine::World world;
    WindowsWin* window = nullptr;

    explicit WinScene(bool loadFails) {
        auto service = std::make_unique<engine::LocalAdService>();
        if (loadFails)
            service->SetDefaults(engine::LocalAdService::LoadOutcome::Fail,
                                 engine::LocalAdService::ShowOutcome::Complete);
        // The chosen outcome is installed before the windows and the ads are built, so no part of
        // the scene runs a frame under another service.
        engine::AdService::Install(std::move(service));
        LanguageData texts = fixtures::SmallTexts();
        // The tip goes into every language, so it is there whichever one is active, and it must be
        // added before the texts are moved into the data store.
        for (Languages& language : texts.languages) {
            TextInfo tip("", "The ad could not be loaded. Try again in a moment.");
            tip.Id = WindowsWin::TipAdLoadFail;
            tip.Type = 99;
            language.textInfos.push_back(tip);
        }
        data.StartUp(GoableData{}, std::move(texts), fixtures::SmallLevels());
        auto& run = world.CreateObject("Run").AddComponent<PlayerManager>();
        run.playerData = std::make_shared<PlayerData>();
        engine::Object& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::RectTransform>();
        canvas.AddComponent<engine::ui::Canvas>();
        window = &BuildWindowsWin(canvas);
        BuildWindowsBattleTips(canvas);
        AdsManager& ads = BuildAds(canvas);
        ads.rewardedAdController->loadRetry = false;
        auto way = std::make_shared<GameWay>();
        way->type = WayType::EliteBattle;
        way->winData = std::make_shared<WindowsWinData>();
        window->Open(way);
        // Thirty frames of 1/60 give half a second of world time for opening to settle. They run
        // in the constructor, outside the measured loop.
        for (int i = 0; i < 30; ++i)
            world.Tick(kFrame);
    }
    // This body runs before the members are destroyed, so the service is taken out while the world
    // and its ads components are still whole.
    ~WinScene() { engine::AdService::Install(nullptr); }
};

void WinWindowFrameWithAdOffer(benchmark::State& state) {
    WinScene scene(state.range(0) != 0);
    for (auto _ : state)
        scene.world.Tick(kFrame);
}
// Argument 0 measures the offer with the ad ready, 1 the one whose loading failed.
BENCHMARK(WinWindowFrameWithAdOffer)->Arg(0)->Arg(1);

}  // namespace
