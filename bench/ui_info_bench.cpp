// The hand card tooltip rebuilds from its card every frame while a card is highlighted: the cost of one rebuild
// with a referenced card and a buff to explain.
#include <benchmark/benchmark.h>

#include "actors/controllers/FllowCamera.h"
#include "cards/view/HandScene.h"
#include "engine/render/camera.h"
#include "ui/BaseUICardInfo.h"
#include "ui/InfoWindows.h"

using namespace hand_scene;

static void BM_HandCardTooltipRebuild(benchmark::State& state) {
    HandScene scene;
    Languages texts;
    texts.skillInfos = {{kStrikeSkill, 1, "Ember Strike", "Deal !D! damage and apply #B301|. Then #C102|.", false},
                        {kGuardSkill, 1, "Lantern Guard", "Gain !B! block.", false}};
    texts.buffInfos = {{301, "Burn", "Takes fire damage at the start of each round.", false}};
    texts.enumInfos = {{"Attack", "Attack", ""}, {"Skill", "Skill", ""}};
    scene.data.languages = &texts;
    scene.RestingHero(kHero, {1, 1});
    auto& camera = scene.world.CreateObject("card camera").AddComponent<engine::Camera>();
    scene.world.CreateObject("rig").AddComponent<FllowCamera>().cardCamera = &camera;
    CardInfo& tooltip = BuildCardInfo(*scene.bar->gameObject().parent());
    scene.Put(EventPosition::YourHand, {kStrike, kGuard});
    scene.Select(kHero);
    scene.bar->Open();
    scene.hand->CardsFromDeckToHand(kHero, true);
    scene.Run(1.0f);
    scene.hand->handCards[0]->SimpleHighlightCard();
    for (auto _ : state) {
        tooltip.Update();
        benchmark::DoNotOptimize(tooltip.buffInfos.data());
    }
}
BENCHMARK(BM_HandCardTooltipRebuild);
