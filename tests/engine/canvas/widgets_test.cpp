/*
 * Runs canvas widgets without a screen: a test places objects with Box or a builder, builds the
 * canvas, and checks the draw list or the widget's own state. Image, ring and disc tests read
 * triangles and vertex colours back, the text tests count layouts and look up links, and the
 * dropdown test sends taps through the canvas. Coordinates are canvas units with y growing
 * downwards. Changes to a component show up in the draw list only after another Build.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "canvas_fixture.h"
#include "engine/canvas/builder.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"

namespace engine::ui {
namespace {

using testing::CanvasFixture;

// The area the triangles of a draw list cover, in canvas units.
float Area(const DrawList& list) {
    // Each triangle adds half the absolute cross product of two of its edges, so winding does not
    // matter: (0,0), (4,0), (0,3) gives |4 * 3 - 0 * 0| / 2 = 6. Overlapping triangles count
    // twice, so a widget that drew a region twice would fail the area checks. Indices are looked
    // up in their own batch's vertices.
    float area = 0;
    for (const auto& batch : list.batches) {
        for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const glm::vec2 a = batch.vertices[batch.indices[i]].position;
            const glm::vec2 b = batch.vertices[batch.indices[i + 1]].position;
            const glm::vec2 c = batch.vertices[batch.indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
    }
    return area;
}

class ImageTest : public CanvasFixture {};

TEST_F(ImageTest, FilledImagesCoverTheirShare) {
    Object& bar = Box("Bar", nullptr, {100, 100, 300, 300});
    auto& image = *bar.GetComponent<Image>();
    image.type = ImageType::Filled;
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        float area;
        glm::vec2 corner;  // a corner that must be drawn
    };
    // The square is 300 by 300, so a quarter is 22500 and half is 45000. A radial fill starts at
    // twelve o'clock and runs clockwise: a share of 0.25 reaches the top-right corner, and 0.6 is
    // 216 degrees, 36 past the bottom. Area alone could not tell a fill from the wrong side, hence
    // the corner for each case.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, 22500, {100, 100}},
        {FillMethod::Horizontal, 1, 0.25f, 22500, {400, 400}},
        {FillMethod::Vertical, 0, 0.5f, 45000, {100, 400}},
        {FillMethod::Radial360, 0, 0.25f, 22500, {400, 100}},
        // Half the square, then 36 degrees past six o'clock: a triangle of 150 by 150 tan 36.
        {FillMethod::Radial360, 0, 0.6f, 45000 + 0.5f * 150 * 150 * 0.7265425f, {400, 400}},
        {FillMethod::Radial360, 0, 1.0f, 90000, {100, 100}},
        {FillMethod::Radial360, 0, 0.0f, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.SetFillAmount(c.amount);
        const DrawList& list = canvas->Build();
        // The extra 1 keeps a tolerance when the expected area is 0, where the relative part
        // vanishes.
        EXPECT_NEAR(Area(list), c.area, c.area * 0.001f + 1) << static_cast<int>(c.method) << " " << c.amount;
        // An empty fill has no corner to look for, and its draw list need not hold a batch for the
        // code below to index.
        if (c.area == 0) continue;
        bool found = false;
        for (const auto& v : list.batches[0].vertices)
            found = found || glm::length(v.position - c.corner) < 0.01f;
        EXPECT_TRUE(found) << static_cast<int>(c.method) << " " << c.amount;
    }
}

TEST_F(ImageTest, SlicedImagesKeepTheirCorners) {
    // The namespace is spelled out because plain Image here means the canvas component, not the
    // pixel data.
    auto picture = std::make_shared<engine::Image>();
    picture->width = picture->height = 64;
    picture->pixels.assign(64 * 64 * 4, 255);
    auto sprite = std::make_shared<Sprite>();
    sprite->image = picture;
    sprite->border = {16, 16, 16, 16};
    Object& panel = Box("Panel", nullptr, {0, 0, 600, 300});
    auto& image = *panel.GetComponent<Image>();
    image.sprite = sprite;
    image.type = ImageType::Sliced;
    const DrawList& list = canvas->Build();
    ASSERT_EQ(list.batches.size(), 1u);
    // A border on all four sides cuts the sprite into a grid of 3 by 3 quads, each of two
    // triangles with six indices.
    EXPECT_EQ(list.batches[0].indices.size(), 9u * 6u);
    // The top-left corner quad is 16 units square whatever the panel's size, and samples the sprite's corner.
    const auto& v = list.batches[0].vertices;
    // Vertex 2 is the inner corner of the first quad. The border is 16 of the picture's 64 pixels,
    // so its texture coordinate is 16 / 64 = 0.25, while its position stays 16 units from the
    // panel's corner.
    EXPECT_EQ(v[2].position, glm::vec2(16, 16));
    EXPECT_FLOAT_EQ(v[2].uv.x, 0.25f);
    EXPECT_NEAR(Area(list), 600 * 300, 1);
}

TEST_F(ImageTest, RingsLightTheirShareOfSegments) {
    // Tests that add their own graphic pass false as Box's last argument; those that read an Image
    // back from the box leave it out.
    Object& ringObject = Box("Ring", nullptr, {0, 0, 200, 200}, false);
    auto& ring = ringObject.AddComponent<SegmentedRing>();
    ring.segments = 10;
    ring.gapDegrees = 0;
    ring.colour = Colour(1, 0, 0, 1);
    // With a clear empty colour, unlit segments must add no triangles at all; Area ignores colour
    // and would count them.
    ring.emptyColour = Colour(0, 0, 0, 0);
    // The ring lies between radius 80 and 100, so its area is that of the disc less the hole:
    // 31416 * 0.36, about 11310. Segments are drawn with straight edges, hence the tolerance of
    // one percent.
    const float full = (3.14159265f * 100 * 100) * (1 - 0.8f * 0.8f);
    ring.SetFill(1.0f);
    EXPECT_NEAR(Area(canvas->Build()), full, full * 0.01f);
    // Of ten segments, 0.35 lights three whole ones and half of the fourth. Rounding to whole
    // segments would miss by a twentieth of the ring, well outside the tolerance.
    ring.SetFill(0.35f);
    EXPECT_NEAR(Area(canvas->Build()), full * 0.35f, full * 0.01f) << "a part-lit segment lights in part";
    ring.SetFill(0.0f);
    EXPECT_TRUE(canvas->Build().batches.empty()) << "hidden when empty";
    // The fill is still 0 here, so touches follow the ring's shape and not what is lit. The point
    // (100, 5) lies 95 from the centre, between the radii 80 and 100.
    EXPECT_TRUE(ring.Hit({100, 5}, RectOf(ringObject)->rect()));
    EXPECT_FALSE(ring.Hit({100, 100}, RectOf(ringObject)->rect())) << "the hole takes no touches";
}

TEST_F(ImageTest, DiscsGreyTheirCentreAndDimTheRimPastTheirShare) {
    Object& portrait = Box("Portrait", nullptr, {0, 0, 100, 100}, false);
    auto& disc = portrait.AddComponent<Disc>();
    disc.segments = 4;
    disc.showPercent = 0.5f;
    const DrawList& list = canvas->Build();
    ASSERT_EQ(list.batches.size(), 1u);
    const auto& v = list.batches[0].vertices;
    // Four segments give four separate triangles of three vertices. Within a triangle, vertex 0 is
    // on the rim and vertex 1 is the centre.
    ASSERT_EQ(v.size(), 12u);
    // Half of 255 is 127.5, and the expected channel is cut down to 127 rather than rounded up.
    EXPECT_NEAR(v[1].colour.r, 127.0f / 255.0f, 1e-4f) << "the centre greys to the share";
    EXPECT_EQ(v[0].colour, Colour(1)) << "rim vertices below the share keep the colour";
    // Vertex 6 opens the third triangle, at 2 / 4 of the way round. That equals the share of 0.5,
    // so the dimming begins at the share itself and not just past it.
    EXPECT_EQ(v[6].colour, Disc::kDimmedRim);
    EXPECT_NEAR(v[0].position.x, 100, 1e-3f) << "the rim starts at three o'clock";
}

class TextComponentTest : public CanvasFixture {};

TEST_F(TextComponentTest, SettingTheSameTextEveryFrameLaysOutOnce) {
    Object& tip = Box("Tip", nullptr, {0, 0, 600, 200}, false);
    auto& text = tip.AddComponent<Text>();
    // Setters called with an unchanged value must leave the layout alone, since game code may call
    // them each frame.
    for (int frame = 0; frame < 30; ++frame) {
        text.SetText("The ad could not load. Try again later.");
        text.SetFontSize(30);
        canvas->Build();
    }
    EXPECT_EQ(text.layoutCount(), 1);
    text.colour.a = 0.5f;
    canvas->Build();
    EXPECT_EQ(text.layoutCount(), 1) << "a fade is no reason to lay out again";
    // Halving the box's width changes where lines may break, so this does need a new layout.
    RectOf(tip)->SetSizeDelta({300, 200});
    canvas->Build();
    EXPECT_EQ(text.layoutCount(), 2);
}

TEST_F(TextComponentTest, BreaksLinesAgainWhenTheGameLanguageChanges) {
    Object& box = Box("Box", nullptr, {0, 0, 200, 400}, false);
    auto& text = box.AddComponent<Text>();
    text.SetText("abc\xE3\x80\x8C\xE5\xA4\x9C\xE9\x81\x93\xE3\x80\x8D");  // abc「夜道」
    canvas->Build();
    const int before = text.layoutCount();
    // Neither the text nor its box changes here, so the extra layout can come only from the
    // language. The second build then shows that the change is noticed once, not on each build.
    SetDefaultTextLanguage("ja");
    canvas->Build();
    EXPECT_EQ(text.layoutCount(), before + 1);
    canvas->Build();
    EXPECT_EQ(text.layoutCount(), before + 1);
    SetDefaultTextLanguage("");
}

TEST_F(TextComponentTest, FindsLinksUnderATouchOnTheCanvas) {
    Object& help = Box("Help", nullptr, {200, 300, 800, 100}, false);
    auto& text = help.AddComponent<Text>();
    text.SetText("<link=https://example.org/privacy>Privacy</link> and more");
    // On one line, y = 320 stays level with the glyphs picked below, wherever they fall along the
    // line.
    text.SetWrap(false);
    const auto& glyphs = text.Layout().glyphs;
    ASSERT_FALSE(glyphs.empty());
    // Pen positions count from the box's left edge, so 200 turns them into canvas units. Tags make
    // no glyphs: indices 0 to 6 spell Privacy, index 2 is inside the link and index 10 is past it.
    // The point at 190 is left of the box.
    EXPECT_EQ(text.LinkAt({200 + glyphs[2].pen.x, 320}), "https://example.org/privacy");
    EXPECT_FALSE(text.LinkAt({200 + glyphs[10].pen.x, 320}).has_value());
    EXPECT_FALSE(text.LinkAt({190, 320}).has_value());
}

class DropdownTest : public CanvasFixture {};

TEST_F(DropdownTest, OpensAboveEverythingAndChoosingClosesIt) {
    std::vector<int> chosen;
    Object& built = build::Dropdown({"English", "Русский", "日本語"}, 0, [&](int v) { chosen.push_back(v); })
                        .Anchor({0, 0})
                        .At(100, 100)
                        .Build(*root);
    // This sibling covers the screen and comes after the dropdown, so the open list must move past
    // it to be on top. It takes no touches, or it would catch the taps meant for the dropdown.
    Box("Later sibling", nullptr, {0, 0, 1920, 1080}).GetComponent<Image>()->raycastTarget = false;
    auto& dropdown = *built.GetComponent<Dropdown>();
    EXPECT_EQ(built.FindChild("Caption")->GetComponent<Text>()->text(), "English");
    Tap({200, 140});
    ASSERT_TRUE(dropdown.isOpen());
    // The list was made by the tap, so its rows need a layout before their rectangles can be read.
    canvas->UpdateLayout();
    EXPECT_EQ(dropdown.list()->GetSiblingIndex(), root->childCount() - 1) << "the list lies above everything";
    const Rect third = RectOf(*dropdown.list()->FindChild("Options/Column")->GetChild(2))->canvasRect();
    Tap(third.Centre());
    EXPECT_FALSE(dropdown.isOpen());
    // One entry also shows that building with option 0 and opening the list did not call the
    // handler.
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(built.FindChild("Caption")->GetComponent<Text>()->text(), "日本語");

    Tap({200, 140});
    ASSERT_TRUE(dropdown.isOpen());
    Tap({1500, 900});
    EXPECT_FALSE(dropdown.isOpen()) << "a tap beside the list closes it";
    EXPECT_EQ(chosen.size(), 1u);
}

}  // namespace
}  // namespace engine::ui
