/*
 * Checks the layout, drawing, hit testing and the pointer and key handling of the canvas
 * interface. The tests built on CanvasFixture place boxes by their top-left corner, in canvas
 * units with y down, on a 1920 by 1080 screen. Layout is read back through canvasRect, hits
 * through Canvas::Raycast, and drawing through the batches that Build returns, with four vertices
 * to a picture. Input is queued on the Input service and takes effect in Frame, so a frame has to
 * run between an input and the check of its result. Probe and ListButton write the calls they
 * receive into a log owned by the test.
 */
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/pointer.h"
#include "engine/core/format.h"
#include "engine/render/render_scene.h"

namespace engine::ui {
namespace {

using testing::CanvasFixture;

// The scale is the window's height over 1080, and the canvas width is the window's width over that
// scale. For 1280 by 800 the scale is 0.741 and the width 1280 * 1080 / 800 = 1728, while the
// height stays 1080.
TEST(CanvasScale, MatchesTheHeightSoTheWidthFollowsTheWindow) {
    World world;
    Object& object = world.CreateObject("Canvas");
    object.AddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Canvas>();
    struct Case {
        glm::vec2 window;
        glm::vec2 canvasSize;
        float scale;
    };
    const Case cases[] = {
        {{1280, 720}, {1920, 1080}, 2.0f / 3.0f},
        {{2400, 1080}, {2400, 1080}, 1.0f},
        {{1280, 800}, {1728, 1080}, 800.0f / 1080.0f},
        {{3840, 2160}, {1920, 1080}, 2.0f},
    };
    // One canvas goes through all the sizes, so its scale, its size and the root's rectangle must
    // each follow a later SetScreenSize.
    for (const auto& c : cases) {
        CanvasSystem::Current().SetScreenSize(c.window);
        EXPECT_NEAR(canvas.scale(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas.size().x, c.canvasSize.x, 0.01f);
        EXPECT_NEAR(canvas.size().y, c.canvasSize.y, 0.01f);
        EXPECT_EQ(RectOf(object)->rect().Size(), canvas.size()) << "the root covers the canvas";
    }
}

TEST(WorldCanvas, LiesOnItsObjectAndGoesToTheRendererAsAPlane) {
    World world;
    CanvasSystem::Current().SetScreenSize({1280, 720});
    Object& unit = world.CreateObject("Unit");
    unit.transform().SetLocalPosition({3, 1, 2});
    Object& bar = world.CreateObject("HealthBar", &unit);
    bar.SetLayer(5);
    auto& rect = bar.AddComponent<RectTransform>();
    rect.SetSizeDelta({200, 40});
    auto& canvas = bar.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    canvas.billboard = true;
    bar.transform().SetLocalScale({2, 2, 2});
    Object& fill = world.CreateObject("Fill", &bar);
    fill.AddComponent<RectTransform>().Stretch();
    fill.AddComponent<Image>();
    EXPECT_EQ(canvas.size(), glm::vec2(200, 40)) << "a world canvas is as large as its root, whatever the window";
    RenderScene scene;
    CanvasSystem::Current().Submit(scene);
    ASSERT_EQ(scene.canvases.size(), 1u);
    const CanvasRecord& record = scene.canvases[0];
    // Half of 200 by 40: the pivot is handed over in canvas units, not as a fraction of the size.
    EXPECT_EQ(record.pivot, glm::vec2(100, 20));
    EXPECT_TRUE(record.billboard);
    EXPECT_EQ(record.layerBit, LayerBit(5));
    // Column 3 of a glm matrix is its translation. The bar has no offset of its own, so this is
    // the unit's position.
    EXPECT_EQ(glm::vec3(record.model[3]), glm::vec3(3, 1, 2));
    ASSERT_EQ(record.drawList->batches.size(), 1u);
    // Vertex 2 is the corner opposite vertex 0. It stays in unscaled canvas units; with the scale
    // of 2 applied here as well it would be (400, 80).
    EXPECT_EQ(record.drawList->batches[0].vertices[2].position, glm::vec2(200, 40))
        << "the object's scale is the plane's";
    EXPECT_EQ(scene.overlay->batches.size(), 0u) << "nothing of it on the screen overlay";
}

class RectTransformTest : public CanvasFixture {};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    Object& panel = Box("Panel", nullptr, {100, 50, 800, 600});
    Object& child = world.CreateObject("Child", &panel);
    auto& rect = child.AddComponent<RectTransform>();
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;  // canvas rectangle
    };
    // The size is the span between the anchors plus the size delta, and the pivot lands on the
    // anchor point plus the position. Bottom-right: the anchor at (900, 650) moved by -10 is (890,
    // 640), less the whole size gives (790, 600). Top strip: 800 - 40 = 760 wide, centred on x =
    // 500, so it starts at 120.
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 40}, {110, 70, 100, 40}},                     // top-left corner
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}, {790, 600, 100, 40}},                  // bottom-right corner
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {400, 300, 200, 100}},  // centred
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 88}, {120, 50, 760, 88}},                    // top strip, inset 20
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 800, 600}},                   // fill
    };
    for (const auto& c : cases) {
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.position);
        rect.SetSizeDelta(c.size);
        EXPECT_EQ(rect.canvasRect(), c.expected);
    }
    // The arguments are insets, left and top first, then right and bottom: 800 - 10 - 30 = 760 and
    // 600 - 20 - 40 = 540.
    rect.Stretch({10, 20}, {30, 40});
    EXPECT_EQ(rect.canvasRect(), (Rect{110, 70, 760, 540}));
}

TEST_F(RectTransformTest, RecomputesOnlyWhenSomethingAboveChanged) {
    Object& panel = Box("Panel", nullptr, {0, 0, 400, 400});
    Object& child = Box("Child", &panel, {10, 10, 50, 50});
    const RectTransform& rect = *RectOf(child);
    // A stamp stays equal while nothing above has changed and differs once something has, so
    // comparing two stamps tells whether the rectangle was worked out again.
    const auto stamp = rect.stamp();
    EXPECT_EQ(rect.stamp(), stamp) << "nothing changed";
    RectOf(panel)->SetAnchoredPosition({100, 0});
    EXPECT_NE(rect.stamp(), stamp);
    EXPECT_EQ(rect.canvasRect().x, 110.0f);
    panel.transform().SetLocalScale({2, 2, 1});
    // The child's offset and size both double: 100 + 2 * 10 = 120 across, 2 * 10 = 20 down, and 2
    // * 50 = 100 for each side.
    EXPECT_EQ(rect.canvasRect(), (Rect{120, 20, 100, 100})) << "scale about the parent's pivot (its top-left)";
    // At a height of 1080 the scale is 1, so the canvas is 2400 wide. Anchoring the panel to the
    // right edge puts it at 2400 + 100, and the child's scaled offset adds 20.
    CanvasSystem::Current().SetScreenSize({2400, 1080});
    RectOf(panel)->SetAnchors({1, 0}, {1, 0});
    EXPECT_EQ(rect.canvasRect().x, 2400 + 100 + 20.0f);
}

class HitTest : public CanvasFixture {};

TEST_F(HitTest, TheLastSiblingIsDrawnAndTouchedFirst) {
    Object& below = Box("Below", nullptr, {100, 100, 200, 200});
    Object& above = Box("Above", nullptr, {150, 150, 200, 200});
    // The point (200, 200) lies in both boxes, (120, 120) in the lower one only and (50, 50) in
    // neither.
    EXPECT_EQ(canvas->Raycast({200, 200}), &above);
    EXPECT_EQ(canvas->Raycast({120, 120}), &below);
    EXPECT_EQ(canvas->Raycast({50, 50}), nullptr);
    above.SetAsFirstSibling();
    EXPECT_EQ(canvas->Raycast({200, 200}), &below);

    const DrawList& list = canvas->Build();
    // Both pictures share a batch, so vertices 0 and 4 are the first corners of the picture drawn
    // first and of the one drawn second.
    ASSERT_EQ(list.batches.size(), 1u);
    ASSERT_EQ(list.batches[0].vertices.size(), 8u);
    EXPECT_EQ(list.batches[0].vertices[0].position, glm::vec2(150, 150)) << "first sibling drawn first";
    EXPECT_EQ(list.batches[0].vertices[4].position, glm::vec2(100, 100));
}

TEST_F(HitTest, ChildrenAboveParentsAndWhatIgnoresTouchesLetsThemThrough) {
    Object& window = Box("Window", nullptr, {0, 0, 1000, 1000});
    Object& button = Box("Button", &window, {100, 100, 200, 100});
    Object& label = Box("Label", &button, {0, 0, 200, 100}, false);
    // The label covers the whole button and lies above it, so a touch reaches the button only
    // because this picture is no raycast target.
    label.AddComponent<Image>().raycastTarget = false;
    EXPECT_EQ(canvas->Raycast({150, 150}), &button);

    // A later sibling of the window lies above everything inside the window, however deep the
    // button is nested.
    Object& toast = Box("Toast", nullptr, {0, 0, 1000, 300});
    EXPECT_EQ(canvas->Raycast({150, 150}), &toast);
    toast.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(canvas->Raycast({150, 150}), &button) << "the toast must not take touches";

    button.SetActive(false);
    EXPECT_EQ(canvas->Raycast({150, 150}), &window);
    window.SetActive(false);
    EXPECT_EQ(canvas->Raycast({150, 150}), nullptr);
}

TEST_F(HitTest, AMaskCutsDrawingAndTouchesToItsRectangle) {
    Object& viewport = Box("Viewport", nullptr, {100, 100, 300, 300});
    viewport.AddComponent<RectMask>();
    Object& item = Box("Item", &viewport, {0, 250, 300, 200});
    // The item spans 350 to 550 down the canvas and the viewport ends at 400, so 380 is inside
    // both and 420 is inside the item alone.
    EXPECT_EQ(canvas->Raycast({150, 380}), &item);
    EXPECT_EQ(canvas->Raycast({150, 420}), nullptr) << "the part outside the viewport takes nothing";
    const DrawList& list = canvas->Build();
    // A change of clip starts a new batch: the viewport's own picture is in the first, the masked
    // item in the second.
    ASSERT_EQ(list.batches.size(), 2u);
    const ClipRect& clip = list.batches[1].clip;
    EXPECT_EQ((Rect{clip.x, clip.y, clip.width, clip.height}), (Rect{100, 100, 300, 300}));
}

TEST_F(HitTest, GroupOpacityMultipliesDownTheTree) {
    Object& outer = Box("Outer", nullptr, {0, 0, 100, 100});
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    Object& inner = Box("Inner", &outer, {0, 0, 50, 50});
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    inner.GetComponent<Image>()->colour.a = 0.8f;
    const DrawList& list = canvas->Build();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_FLOAT_EQ(list.batches[0].vertices[0].colour.a, 0.5f);
    // The two groups and the picture's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2. Opacity goes
    // into the vertex colours, so the pictures can still share a batch.
    EXPECT_FLOAT_EQ(list.batches[0].vertices[4].colour.a, 0.2f);
}

// Records what reaches a widget.
class Probe : public ComponentBase<Probe, PointerTarget> {
public:
    // Owned by the test and set before the first pointer event, because the handlers write
    // straight through it.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(const PointerEventData&) override { log->push_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { log->push_back("exit"); }
    void OnPointerDown(const PointerEventData&) override { log->push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { log->push_back("up"); }
    void OnPointerClick(const PointerEventData& e) override { log->push_back("click" + std::to_string(e.clickCount)); }
};

class PointerTest : public CanvasFixture {};

TEST_F(PointerTest, ATapClicksAndTwoQuickTapsCountTwo) {
    std::vector<std::string> log;
    Object& target = Box("Target", nullptr, {100, 100, 200, 200});
    target.AddComponent<Probe>().log = &log;
    Tap({150, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "click1"}));
    log.clear();
    Tap({160, 150});
    // There is no second "enter", since lifting the finger brought no "exit". A tap 10 units away
    // still counts towards the double tap.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click2"}));
    log.clear();
    Frame(0.5f);
    Tap({160, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click1"})) << "too slow for a double tap";
}

TEST_F(PointerTest, ReleasingElsewhereIsNoClickAndTheMouseHoverEntersAndLeaves) {
    std::vector<std::string> log;
    Object& target = Box("Target", nullptr, {100, 100, 200, 200});
    target.AddComponent<Probe>().log = &log;
    input().MouseMove(Screen({500, 500}));
    Frame();
    input().MouseMove(Screen({150, 150}));
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"enter"});
    input().MouseDown(Screen({150, 150}));
    Frame();
    input().MouseMove(Screen({600, 600}));
    Frame();
    input().MouseUp(Screen({600, 600}));
    Frame();
    // The widget that took the press also gets the release, even outside its rectangle. The "exit"
    // comes first because the mouse left in an earlier frame.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "exit", "up"}));
}

TEST_F(PointerTest, TellsWhetherAFingerIsOverTheInterface) {
    Box("Panel", nullptr, {0, 0, 400, 400});
    input().TouchDown(1, Screen({100, 100}));
    input().TouchDown(2, Screen({1000, 800}));
    Frame();
    EXPECT_TRUE(CanvasSystem::Current().IsPointerOverInterface(1));
    EXPECT_FALSE(CanvasSystem::Current().IsPointerOverInterface(2));
    // Finger 7 never touched down, and an unknown finger counts as not over the interface.
    EXPECT_FALSE(CanvasSystem::Current().IsPointerOverInterface(7));
}

TEST_F(PointerTest, ButtonsClickOnlyWhileInteractable) {
    int clicks = 0;
    Object& object = Box("Button", nullptr, {100, 100, 300, 100});
    auto& button = object.AddComponent<Button>();
    button.AddListener([&] { ++clicks; });
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(object.GetComponent<Image>()->colour, button.look.disabled);
    button.SetInteractable(true);
    // The button's own flag is on again, so it is the group on the root alone that holds the click
    // back.
    root->AddComponent<CanvasGroup>().interactable = false;
    Tap({200, 150});
    EXPECT_EQ(clicks, 1) << "a group that forbids interaction holds for every control below it";
}

TEST_F(PointerTest, AButtonShowsItsPressedLookWhileHeld) {
    Object& object = Box("Button", nullptr, {100, 100, 300, 100});
    auto& button = object.AddComponent<Button>();
    input().TouchDown(0, Screen({200, 150}));
    Frame();
    EXPECT_TRUE(button.pressed());
    EXPECT_EQ(object.GetComponent<Image>()->colour, button.look.pressed);
    input().TouchUp(0, Screen({200, 150}));
    Frame();
    EXPECT_EQ(object.GetComponent<Image>()->colour, button.look.normal);
}

// A list button that notes its selection, as the game's list buttons do to scroll themselves into view.
class ListButton : public ComponentBase<ListButton, Button> {
public:
    // Must be set before the button can be selected, which a tap does as well as the keys.
    std::vector<std::string>* log = nullptr;
    void OnSelect() override { log->push_back(Format("select {0}", gameObject().name())); }
    void OnDeselect() override { log->push_back(Format("deselect {0}", gameObject().name())); }
};

TEST_F(PointerTest, KeysMoveTheSelectionAlongSiblingsAndSubmitIt) {
    std::vector<std::string> log;
    std::vector<ListButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        Object& object = Box(Format("B{0}", i), nullptr, {100, 100 + 120.0f * i, 300, 100});
        auto& button = object.AddComponent<ListButton>();
        button.log = &log;
        // The index is captured by value because the listener outlives this pass of the loop.
        button.AddListener([&log, i] { log.push_back(Format("click {0}", i)); });
        buttons.push_back(&button);
    }
    Tap({200, 150});
    EXPECT_EQ(CanvasSystem::Current().selected(), buttons[0]);
    // Drops what the tap itself logged, the selection and the click of the first button.
    log.clear();
    // A frame runs after the key goes down and another after it comes up, so repeated calls arrive
    // as separate presses.
    const auto press = [&](Key key) {
        input().KeyDown(key);
        Frame();
        input().KeyUp(key);
        Frame();
    };
    press(Key::Up);
    EXPECT_TRUE(log.empty()) << "nothing above the first";
    press(Key::Down);
    press(Key::Down);
    // The third press meets the end of the list: the selection does not wrap round, and nothing is
    // logged.
    press(Key::Down);
    press(Key::Return);
    EXPECT_EQ(log, (std::vector<std::string>{"deselect B0", "select B1", "deselect B1", "select B2", "click 2"}));
}

// A player on keys must see which button Return would press; one who taps must not see the last tap stay marked.
TEST_F(PointerTest, TheSelectedButtonIsMarkedOnlyWhileKeysAreInUse) {
    std::vector<Button*> buttons;
    for (int i = 0; i < 2; ++i) {
        Object& object = Box(Format("B{0}", i), nullptr, {100, 100 + 120.0f * i, 300, 100});
        buttons.push_back(&object.AddComponent<Button>());
    }
    const auto colourOf = [](const Button* button) { return button->gameObject().GetComponent<Image>()->colour; };
    Tap({200, 150});
    Frame();
    EXPECT_EQ(CanvasSystem::Current().selected(), buttons[0]);
    EXPECT_EQ(colourOf(buttons[0]), buttons[0]->look.normal) << "a tapped button is selected but not marked";
    input().KeyDown(Key::Down);
    Frame();
    input().KeyUp(Key::Down);
    Frame();
    EXPECT_EQ(colourOf(buttons[1]), buttons[1]->look.selected);
    EXPECT_EQ(colourOf(buttons[0]), buttons[0]->look.normal);
    // The tap moves the selection back to the first button and ends the use of keys, so neither
    // button is marked afterwards.
    Tap({200, 150});
    Frame();
    EXPECT_EQ(colourOf(buttons[0]), buttons[0]->look.normal) << "a touch puts the keys' mark away";
    EXPECT_EQ(colourOf(buttons[1]), buttons[1]->look.normal);
}

TEST_F(PointerTest, AListenerMayDestroyItsOwnButton) {
    Object& object = Box("Button", nullptr, {100, 100, 300, 100});
    auto& button = object.AddComponent<Button>();
    int clicks = 0;
    // Destroying the object during its own click must not cut the click short: the second listener
    // still runs, which makes two calls.
    button.AddListener([&] {
        ++clicks;
        Destroy(&object);
    });
    button.AddListener([&] { ++clicks; });
    Tap({200, 150});
    // Lets the destruction take effect before the raycast looks for the button.
    Frames(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(canvas->Raycast({200, 150}), nullptr);
}

TEST_F(PointerTest, TogglesAndSliders) {
    Object& toggleObject = Box("Toggle", nullptr, {100, 100, 88, 88});
    Object& tick = Box("Tick", &toggleObject, {10, 10, 68, 68});
    // The taps at (140, 140) fall on the tick, which lies over the toggle, so its picture has to
    // let them through.
    tick.GetComponent<Image>()->raycastTarget = false;
    auto& toggle = toggleObject.AddComponent<Toggle>();
    toggle.tick = &tick;
    std::vector<bool> changes;
    toggle.AddListener([&](bool on) { changes.push_back(on); });
    // The tick is brought in line with the toggle's initial off state during a frame.
    Frame();
    EXPECT_FALSE(tick.activeSelf());
    Tap({140, 140});
    Tap({140, 140});
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    // Changes the state and the tick at once, without waiting for a frame, and leaves the listener
    // uncalled.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(tick.activeSelf());
    EXPECT_EQ(changes.size(), 2u);

    Object& sliderObject = Box("Slider", nullptr, {500, 500, 400, 88});
    Object& fill = Box("Fill", &sliderObject, {0, 0, 0, 88});
    fill.GetComponent<Image>()->raycastTarget = false;
    auto& slider = sliderObject.AddComponent<Slider>();
    slider.fill = RectOf(fill);
    float last = -1;
    slider.AddListener([&](float v) { last = v; });
    // The value is the touch's share of the width, (600 - 500) / 400 = 0.25, and the fill takes
    // that share of 400 units, which is 100.
    Tap({600, 540});
    EXPECT_NEAR(slider.value(), 0.25f, 0.01f);
    EXPECT_NEAR(RectOf(fill)->canvasRect().width, 100.0f, 0.5f);
    // The four steps go to 750, 900, 1050 and 1200. The slider ends at 900, so the last two lie
    // beyond it and the value stays at 1.
    Drag({600, 540}, {1200, 540}, 4);
    EXPECT_EQ(slider.value(), 1.0f) << "dragging past the end stops at the maximum";
    EXPECT_EQ(last, 1.0f);
}

}  // namespace
}  // namespace engine::ui
