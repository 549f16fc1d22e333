/*
 * Tests scrolling and automatic layout on a small canvas without drawing anything. The scroll
 * tests share one list, laid out once in the fixture's constructor, and move it either by
 * simulated touches or by setting a normalized position; then they read where the content's top
 * edge landed. The layout tests put boxes or texts under a layout group, call UpdateLayout, and
 * compare the resulting rectangles with sums worked out from padding, spacing and sizes.
 */
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_text.h"

namespace engine::ui {
namespace {

using testing::CanvasFixture;

// A 400x400 list of ten 100-high buttons with 20 spacing: 1180 high in all, 780 to scroll.
class ScrollTest : public CanvasFixture {
protected:
    ScrollTest() {
        Object& viewport = Box("List", nullptr, {100, 100, 400, 400});
        scroll = &viewport.AddComponent<ScrollView>();
        Object& contentObject = world.CreateObject("Content", &viewport);
        auto& content = contentObject.AddComponent<RectTransform>();
        // The content takes its width from the list and hangs from its top edge, so the height
        // that fitHeight gives it grows downwards.
        content.SetAnchors({0, 0}, {1, 0});
        content.SetPivot({0.5f, 0});
        content.SetSizeDelta({0, 0});
        auto& column = contentObject.AddComponent<LayoutGroup>();
        column.spacing = 20;
        column.stretchChildren = true;
        column.fitHeight = true;
        scroll->content = &content;
        for (int i = 0; i < 10; ++i) {
            Object& row = Box("Row" + std::to_string(i), &contentObject, {0, 0, 400, 100});
            row.AddComponent<Button>().AddListener([this, i] { clicked.push_back(i); });
        }
        // The content has no height until a layout has run, so one frame passes before any test
        // scrolls or measures.
        Frame();
    }
    // The list begins at y 100, so this is 100 at rest, falls as the list scrolls on, and reaches
    // -680 at the end.
    float ContentTop() const { return RectOf(*root->FindChild("List/Content"))->canvasRect().y; }

    ScrollView* scroll = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollTest, FitsTheContentAndStartsAtTheTop) {
    EXPECT_EQ(RectOf(*root->FindChild("List/Content"))->size(), glm::vec2(400, 1180));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ContentTop(), 100 - 780.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentTop(), 100 - 390.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST_F(ScrollTest, ADragScrollsWithoutClickingAndATapClicks) {
    // The false keeps the finger down after the move, so the position can be checked before any
    // glide begins; the touch is lifted by hand below.
    Drag({300, 450}, {300, 250}, 5, false);
    EXPECT_NEAR(ContentTop(), 100 - 200.0f, 0.5f) << "the content follows the finger";
    input().TouchUp(0, Screen({300, 250}));
    Frame();
    EXPECT_TRUE(clicked.empty()) << "a drag is not a tap";
    // Ends any glide left from the drag, so the list stands still between reading its top and
    // tapping it.
    scroll->StopMovement();
    Frame();
    const float top = ContentTop();
    Tap({300, 150});
    // The row under y 150 is the one whose top lies within 50 above it.
    const int expected = static_cast<int>((150 - top) / 120.0f);
    EXPECT_EQ(clicked, std::vector<int>{expected});
}

TEST_F(ScrollTest, KeepsGlidingAfterAFlingAndSlowsDown) {
    Drag({300, 450}, {300, 350}, 2);
    const float atRelease = ContentTop();
    const float speed = std::abs(scroll->velocity().y);
    EXPECT_GT(speed, 300.0f);
    Frames(10);
    EXPECT_LT(ContentTop(), atRelease - 20.0f) << "inertia carries the list on";
    EXPECT_LT(std::abs(scroll->velocity().y), speed);
    Frames(600);
    // Compared exactly, so a speed that has merely become tiny does not pass.
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_GE(ContentTop(), 100 - 780.0f - 0.5f) << "and it never rests past the end";
}

TEST_F(ScrollTest, PullingPastTheTopStretchesLessAndSpringsBack) {
    Drag({300, 150}, {300, 450}, 6, false);
    const float pulled = ContentTop() - 100;
    EXPECT_GT(pulled, 10.0f);
    EXPECT_LT(pulled, 300.0f) << "elastic: the pull shows less than the finger moved";
    input().TouchUp(0, Screen({300, 450}));
    Frame();
    Frames(120);
    EXPECT_NEAR(ContentTop(), 100.0f, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollTest, ClampedListsNeverLeaveTheirRange) {
    // The same pull as in the elastic test, but here the content may not leave the top at all.
    scroll->movement = ScrollMovement::Clamped;
    Drag({300, 150}, {300, 450}, 6);
    EXPECT_NEAR(ContentTop(), 100.0f, 0.01f);
}

TEST_F(ScrollTest, ScrollsSidewaysWhenAskedAndNotOtherwise) {
    Drag({300, 300}, {100, 300}, 4);
    EXPECT_EQ(RectOf(*root->FindChild("List/Content"))->canvasRect().x, 100.0f) << "a vertical list stays put";
    scroll->horizontal = true;
    scroll->vertical = false;
    // With the pivot at the left edge the extra width grows only to the right. The content becomes
    // 400 + 600 = 1000 wide, which leaves 600 to scroll.
    RectOf(*root->FindChild("List/Content"))->SetPivot({0, 0});
    RectOf(*root->FindChild("List/Content"))->SetSizeDelta({600, 0});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(RectOf(*root->FindChild("List/Content"))->canvasRect().x, 100 - 600.0f);
    // Scrolling sideways must leave the vertical position at the top.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

class LayoutTest : public CanvasFixture {};

TEST_F(LayoutTest, AColumnOfTextsTakesTheHeightEachLanguageNeeds) {
    Object& panel = Box("Panel", nullptr, {0, 0, 500, 100}, false);
    auto& column = panel.AddComponent<LayoutGroup>();
    column.padding = Padding::All(20);
    column.spacing = 10;
    column.stretchChildren = true;
    column.fitHeight = true;
    const char* texts[] = {"Short", "Лампа горит всю ночь, пока путники не дойдут до последнего привала",
                           "灯籠の光が夜道を照らし、旅人たちは最後の野営地まで歩き続ける。"};
    std::vector<Object*> rows;
    for (const char* t : texts) {
        Object& row = world.CreateObject("Text", &panel);
        row.AddComponent<RectTransform>();
        row.AddComponent<Text>().SetText(t);
        rows.push_back(&row);
    }
    canvas->UpdateLayout();
    // Follows the expected top of each row: it starts at the padding and grows by the row's real
    // height plus the spacing, so no text height is written down here.
    float y = 20;
    for (Object* row : rows) {
        const Rect r = RectOf(*row)->canvasRect();
        EXPECT_FLOAT_EQ(r.x, 20);
        EXPECT_FLOAT_EQ(r.width, 460);
        EXPECT_NEAR(r.y, y, 0.01f);
        EXPECT_TRUE(row->GetComponent<Text>()->Layout().fits) << "nothing clipped";
        y += r.height + 10;
    }
    EXPECT_GT(RectOf(*rows[1])->size().y, RectOf(*rows[0])->size().y * 1.5f) << "the Russian line wraps";
    // After the loop y includes one gap too many. Taking off that 10 and adding the bottom padding
    // of 20 gives the fitted height, which replaces the 100 the panel was made with.
    EXPECT_NEAR(RectOf(panel)->size().y, y - 10 + 20, 0.01f);
}

TEST_F(LayoutTest, RowsAlignAndGridsFillRowByRow) {
    Object& bar = Box("Bar", nullptr, {0, 0, 1000, 100}, false);
    auto& row = bar.AddComponent<LayoutGroup>();
    row.kind = LayoutKind::Row;
    row.spacing = 10;
    row.mainAlign = LayoutAlign::End;
    row.crossAlign = LayoutAlign::Centre;
    Object& a = Box("A", &bar, {0, 0, 100, 50});
    Object& b = Box("B", &bar, {0, 0, 200, 80});
    Object& hidden = Box("Hidden", &bar, {0, 0, 300, 80});
    hidden.SetActive(false);
    canvas->UpdateLayout();
    // The visible boxes need 100 + 10 + 200 = 310, so aligning to the end starts them at 1000 -
    // 310 = 690. The inactive box takes neither room nor spacing. Centring across the bar gives
    // (100 - 50) / 2 = 25 here and 10 for the taller box.
    EXPECT_EQ(RectOf(a)->canvasRect(), (Rect{690, 25, 100, 50}));
    EXPECT_EQ(RectOf(b)->canvasRect(), (Rect{800, 10, 200, 80}));

    Object& pile = Box("Pile", nullptr, {0, 200, 700, 100}, false);
    auto& grid = pile.AddComponent<LayoutGroup>();
    grid.kind = LayoutKind::Grid;
    grid.cellSize = {200, 300};
    grid.gridSpacing = {20, 30};
    grid.fitHeight = true;
    std::vector<Object*> cards;
    for (int i = 0; i < 7; ++i)
        cards.push_back(&Box("Card", &pile, {0, 0, 10, 10}));
    canvas->UpdateLayout();
    // Three cells and two gaps take 640, and a fourth would need 860. The third card starts at 2 *
    // 220 = 440, and cells take cellSize whatever size the card was made with.
    EXPECT_EQ(RectOf(*cards[2])->canvasRect(), (Rect{440, 200, 200, 300})) << "three columns fit in 700";
    EXPECT_EQ(RectOf(*cards[3])->canvasRect(), (Rect{0, 530, 200, 300}));
    // Seven cards in threes make three rows, the last holding one card.
    EXPECT_EQ(RectOf(pile)->size().y, 3 * 300 + 2 * 30.0f);
}

}  // namespace
}  // namespace engine::ui
