// The window layout kit: finding a built part by path, and press handlers that reach their window only while it
// is there.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/world.h"
#include "ui/WindowLayoutKit.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Stands in for a window's component: it counts the presses that arrive and keeps the last choice.
class Tally : public engine::ComponentBase<Tally> {
public:
    void Press() { ++presses; }
    int presses = 0;
    // Starts at a value that no handler here sets, so a choice that did not arrive can be told
    // from one that did.
    int last = -1;
};

// Builds the tree Window/Row/Go with a label below the button; the paths in the tests start below
// the window and leave out its own name.
struct KitFixture : ::testing::Test {
    KitFixture() {
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        window = &window_kit::Group("Window").Build(*canvas);
        // The component sits on the window object itself, where the handlers made by Call look for
        // it.
        tally = &window->AddComponent<Tally>();
        window_kit::Group("Row").Children(window_kit::Button("Go", nullptr).Name("Go")).Build(*window);
        world.Tick(kFrame);
    }
    engine::World world;
    engine::Object* canvas = nullptr;
    engine::Object* window = nullptr;
    Tally* tally = nullptr;
};

TEST_F(KitFixture, PartsAreFoundByPathAndMissingOnesAreLeftAlone) {
    engine::ui::Text* label = window_kit::LabelOf(*window, "Row/Go");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Go");
    // LabelOf takes the path of the button and finds the text in its Label child, the same object
    // as the full path gives.
    EXPECT_EQ(label, window_kit::Find<engine::ui::Text>(*window, "Row/Go/Label"));

    window_kit::Align(*window, "Row/Go/Label", engine::TextAlign::Right, engine::TextVerticalAlign::Bottom);
    window_kit::Fit(*window, "Row/Go/Label", 18.0f, 40.0f);
    EXPECT_EQ(label->settings().align, engine::TextAlign::Right);
    EXPECT_EQ(label->settings().verticalAlign, engine::TextVerticalAlign::Bottom);
    EXPECT_TRUE(label->settings().bestFit);
    EXPECT_FLOAT_EQ(label->settings().minSize, 18.0f);
    EXPECT_FLOAT_EQ(label->settings().maxSize, 40.0f);

    // The path is followed step by step, not searched for: Go exists, but under Row, so the bare
    // name finds nothing. The last path goes on below the label, which has no children.
    for (const char* missing : {"Row/Stop", "Go", "", "Row/Go/Label/Deeper"}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(window_kit::LabelOf(*window, missing), nullptr);
        EXPECT_EQ(window_kit::Find<engine::ui::Text>(*window, missing), nullptr);
        window_kit::Align(*window, missing, engine::TextAlign::Left, engine::TextVerticalAlign::Top);
        window_kit::Fit(*window, missing, 10.0f, 20.0f);
    }
    // The forms that take a text directly accept null and do nothing.
    window_kit::Align(nullptr, engine::TextAlign::Left, engine::TextVerticalAlign::Top);
    window_kit::Fit(nullptr, 10.0f, 20.0f);
    // The calls with missing paths asked for Left; the label still has Right, so none of them
    // reached it by mistake.
    EXPECT_EQ(label->settings().align, engine::TextAlign::Right);
}

TEST_F(KitFixture, TopLinesAndTheCloseSitAlongTheFramesTopEdge) {
    using namespace window_kit;
    // TitleLine(30, 40, 72) stands 30 below the frame's top, 40 in from both sides and 72 high: x
    // 100 + 40 = 140, y 50 + 30 = 80, width 1000 - 2 * 40 = 920. TopLine has its text and role
    // first and then the same three numbers, so Boss gets 250, 162, 700 and 60.
    engine::Object& frame =
        Group("Frame")
            .Anchor({0, 0})
            .Size(1000, 600)
            .At(100, 50)
            .Children(TitleLine(30, 40, 72), TopLine("Boss", TextRole::Body, 112, 150, 60), CornerClose(nullptr))
            .Build(*canvas);
    world.Tick(kFrame);
    struct Case {
        const char* path;
        engine::Rect expected;
    };
    // The frame spans x 100..1100 and y 50..650 on the canvas.
    for (const Case& c : {Case{"Title", {140, 80, 920, 72}}, Case{"Boss", {250, 162, 700, 60}},
                          Case{"Close", {980, 74, kCloseSize, kCloseSize}}}) {
        SCOPED_TRACE(c.path);
        auto* rect = Find<engine::ui::RectTransform>(frame, c.path);
        ASSERT_NE(rect, nullptr);
        // Measured on the canvas, not within the frame, so the frame's own offset of 100 and 50 is
        // part of the expected numbers.
        const engine::Rect at = rect->canvasRect();
        EXPECT_NEAR(at.x, c.expected.x, 0.01f);
        EXPECT_NEAR(at.y, c.expected.y, 0.01f);
        EXPECT_NEAR(at.width, c.expected.width, 0.01f);
        EXPECT_NEAR(at.height, c.expected.height, 0.01f);
    }
    for (const char* line : {"Title", "Boss"}) {
        SCOPED_TRACE(line);
        auto* text = Find<engine::ui::Text>(frame, line);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->settings().align, engine::TextAlign::Centre);
        EXPECT_EQ(text->settings().verticalAlign, engine::TextVerticalAlign::Middle);
    }
    // The close is a button, so its mark is read from the label below it.
    EXPECT_EQ(LabelOf(frame, "Close")->text(), kCloseMark);
}

TEST_F(KitFixture, APressReachesTheWindowOnlyWhileItIsThere) {
    // Both handlers are made once and used through all the stages below. A member pointer names
    // its class by itself; with a lambda the component type has to be written out.
    auto press = window_kit::Call(*window, &Tally::Press);
    auto choose = window_kit::Call<Tally>(*window, [](Tally& t) { t.last = 2; });
    press();
    press();
    choose();
    EXPECT_EQ(tally->presses, 2);
    EXPECT_EQ(tally->last, 2);

    // Without its component the window takes no press; once the window itself is gone neither does anything.
    world.Destroy(*tally);
    world.Tick(kFrame);
    // From here on the fixture's tally pointer is stale, so the component is asked for through the
    // window.
    EXPECT_EQ(window->GetComponent<Tally>(), nullptr);
    // Nothing is left to count these presses: the check is that the calls return without touching
    // the destroyed component.
    press();
    choose();
    world.Destroy(*window);
    world.Tick(kFrame);
    // The handlers outlive the window here, so they have to notice that it is gone before they
    // look for its component.
    press();
    choose();
    EXPECT_EQ(canvas->FindChild("Window"), nullptr);
}

}  // namespace
