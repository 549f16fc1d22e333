// The interface's costs per frame: laying out text, rebuilding a scrolling window's draw list, and finding
// what a touch lands on.
#include <benchmark/benchmark.h>

#include "engine/canvas/builder.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_layout.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace {

using namespace engine;
using namespace engine::ui::build;

// Cyrillic letters take two bytes each in UTF-8, and the bold and colour tags give the layout
// markup to handle as well as plain words.
const char* kParagraph =
    "На краю карты горят три фонаря. Каждую ночь один из них гаснет, и дорога позади становится темнее. "
    "Выбирайте спутников с умом: до последнего привала <b>три уровня</b>, а золото <color=yellow>кончается</color> "
    "быстрее, чем кажется.";

void TextLayoutParagraph(benchmark::State& state) {
    FontLibrary& fonts = FontLibrary::Shared();
    TextSettings settings;
    // Argument 0 lays out at the set size and 1 turns best fit on. The size limits are set in both
    // runs, so the flag is the one difference between them.
    settings.bestFit = state.range(0) != 0;
    settings.minSize = 20;
    settings.maxSize = 40;
    for (auto _ : state) {
        TextLayout layout = LayoutText(kParagraph, settings, {800, 300}, fonts);
        benchmark::DoNotOptimize(layout.glyphs.data());
    }
}
BENCHMARK(TextLayoutParagraph)->Arg(0)->Arg(1);

struct WindowScene {
    World world;
    Object* root = nullptr;
    ui::Canvas* canvas = nullptr;

    explicit WindowScene(int rows) {
        // The screen size is set before the canvas exists, so its first build already works with
        // 1920 x 1080.
        ui::CanvasSystem::Current().SetScreenSize({1920, 1080});
        root = &world.CreateObject("Canvas");
        root->AddComponent<ui::RectTransform>();
        canvas = &root->AddComponent<ui::Canvas>();
        ui::Node list = Column();
        // 30 rows of 120 come to 3,600 units of height against a window of 900, so the list has to
        // scroll.
        for (int i = 0; i < rows; ++i)
            list.Child(Panel().Height(120).Children(Label("Ember blade of the lantern keeper").Fill({28, 0, 240, 0}),
                                                    Button("Buy", nullptr).Anchor({1, 0.5f}).Size(180, 96)));
        // The chain describes the nodes, and Build(*root) at its end turns them into objects under
        // the canvas. The list is moved in and must not be used after this.
        Group("Window")
            .Fill()
            .Children(Backdrop(), Panel()
                                      .Anchor({0.5f, 0.5f})
                                      .Size(1240, 900)
                                      .Child(ScrollList(std::move(list)).Fill({48, 140, 48, 170})))
            .Build(*root);
        // Building once here keeps the first layout out of the timing. RaycastThroughWindow relies
        // on it, as it does not build the canvas itself.
        canvas->Build();
    }
};

// A window of 30 rows, a third of them on screen: the whole cost of drawing it again.
void ScrollingWindowFrame(benchmark::State& state) {
    WindowScene scene(30);
    for (auto _ : state) {
        const DrawList& list = scene.canvas->Build();
        benchmark::DoNotOptimize(list.batches.data());
    }
}
BENCHMARK(ScrollingWindowFrame);

// The window is 1240 x 900 in the middle of the screen, so it spans x 340 to 1580 and y 90 to 990.
// The point (1200, 500) lies inside it.
void RaycastThroughWindow(benchmark::State& state) {
    WindowScene scene(30);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.canvas->Raycast({1200, 500}));
}
BENCHMARK(RaycastThroughWindow);

}  // namespace
