/*
 * Turns chains of modifier calls into interface objects. Most modifiers only queue a closure in
 * the Node; the world is untouched until Build creates the object, runs the set-up closures,
 * builds the children and then runs the finishers. The functions in the build namespace return
 * nodes with set-ups already queued, so a modifier that the caller adds later runs after them and
 * overrides what they chose. Widgets whose component needs pointers to its parts are wired in a
 * finisher, which finds those parts by name under the new object. Sizes, sprites and colours come
 * from the theme.
 */
#include "engine/canvas/builder.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/world.h"

namespace engine::ui {
namespace {

// Dereferences without a check, so the object must already have a RectTransform; Build adds one
// before it runs a closure.
RectTransform& RectIn(Object& object) {
    return *RectOf(object);
}

// Reuses an element that is already there, so a kind's own preferred height and later Width,
// Height or IgnoreLayout calls all write to one component.
LayoutElement& ElementOf(Object& object) {
    if (auto* element = object.GetComponent<LayoutElement>()) return *element;
    return object.AddComponent<LayoutElement>();
}

// Shares one group between Opacity and IgnoreTouches, so the two can be combined in either order.
CanvasGroup& GroupOf(Object& object) {
    if (auto* group = object.GetComponent<CanvasGroup>()) return *group;
    return object.AddComponent<CanvasGroup>();
}

// Size starts at maxSize, and minSize is usually a smaller theme size, which leaves a range
// between them; Small has no range, as all three are equal. Roles that set no alignment keep the
// TextSettings defaults.
TextSettings SettingsFor(TextRole role, const Theme& theme) {
    TextSettings s;
    s.lineSpacing = theme.lineSpacing;
    switch (role) {
        case TextRole::Title:
            s.size = s.maxSize = theme.titleSize;
            s.minSize = theme.headingSize;
            s.bold = true;
            s.align = TextAlign::Centre;
            break;
        case TextRole::Heading:
            s.size = s.maxSize = theme.headingSize;
            s.minSize = theme.bodySize;
            s.bold = true;
            break;
        case TextRole::Body:
        case TextRole::Dim:
            s.size = s.maxSize = theme.bodySize;
            s.minSize = theme.smallSize;
            break;
        case TextRole::Small:
            s.size = s.maxSize = s.minSize = theme.smallSize;
            break;
        case TextRole::OnGold:
            // With a bodySize of 30, size and maxSize become 32, while minSize stays at the
            // theme's smallSize.
            s.size = s.maxSize = theme.bodySize + 2;
            s.minSize = theme.smallSize;
            s.bold = true;
            s.align = TextAlign::Centre;
            s.verticalAlign = TextVerticalAlign::Middle;
            break;
    }
    return s;
}

// Heading, Body and Small reach the default and share the plain text colour.
Colour ColourFor(TextRole role, const Theme& theme) {
    switch (role) {
        case TextRole::Title:
            return theme.goldLight;
        case TextRole::OnGold:
            return theme.textOnGold;
        case TextRole::Dim:
            return theme.textDim;
        default:
            return theme.text;
    }
}

Image& AddPicture(Object& object, const SpriteRef& sprite, const Colour& colour, const Theme& theme) {
    auto& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.colour = colour;
    // A single non-zero border side is enough to make the picture sliced. With no sprite or no
    // border the image keeps its default type, and the theme's borderScale is not applied.
    if (sprite && sprite->border != glm::vec4(0)) {
        image.type = ImageType::Sliced;
        image.borderScale = theme.borderScale;
    }
    return image;
}

// A transparent picture: the object takes touches over its whole rectangle.
void AddTouchArea(Object& object) {
    object.AddComponent<Image>().colour = Colour(0, 0, 0, 0);
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

// Equal anchors pin the object to one point of the parent. Anchor({1, 0.5f}) puts its right middle
// on the parent's right middle, and At(-12, 0) then moves it 12 units to the left.
Node& Node::Anchor(glm::vec2 anchorAndPivot) {
    return With([anchorAndPivot](Object& o) {
        RectIn(o).SetAnchors(anchorAndPivot, anchorAndPivot);
        RectIn(o).SetPivot(anchorAndPivot);
    });
}

Node& Node::Anchors(glm::vec2 min, glm::vec2 max) {
    return With([min, max](Object& o) { RectIn(o).SetAnchors(min, max); });
}

Node& Node::Pivot(glm::vec2 pivot) {
    return With([pivot](Object& o) { RectIn(o).SetPivot(pivot); });
}

Node& Node::At(float x, float y) {
    return With([x, y](Object& o) { RectIn(o).SetAnchoredPosition({x, y}); });
}

Node& Node::Size(float width, float height) {
    return With([width, height](Object& o) { RectIn(o).SetSize({width, height}); });
}

Node& Node::Fill(Padding insets) {
    return With([insets](Object& o) { RectIn(o).Stretch({insets.left, insets.top}, {insets.right, insets.bottom}); });
}

// Writes the preferred width for a layout group and the rectangle's own width for a parent without
// one. A negative value is stored only as the preferred width, since it is no usable size.
Node& Node::Width(float width) {
    return With([width](Object& o) {
        ElementOf(o).preferredWidth = width;
        // The current height is read back, so one set by an earlier Size or Height survives.
        if (width >= 0) RectIn(o).SetSize({width, RectIn(o).size().y});
    });
}

// Mirrors Width on the other axis: Width(300).Height(80) ends as 300 by 80, because each call
// keeps what the other set.
Node& Node::Height(float height) {
    return With([height](Object& o) {
        ElementOf(o).preferredHeight = height;
        if (height >= 0) RectIn(o).SetSize({RectIn(o).size().x, height});
    });
}

Node& Node::IgnoreLayout() {
    return With([](Object& o) { ElementOf(o).ignoreLayout = true; });
}

// Does nothing if the object has no graphic when the closure runs, so it must follow the step that
// adds one. On a Label it replaces the colour chosen from the role.
Node& Node::Tint(const Colour& colour) {
    return With([colour](Object& o) {
        if (auto* graphic = o.GetComponent<Graphic>()) graphic->colour = colour;
    });
}

Node& Node::Opacity(float alpha) {
    return With([alpha](Object& o) { GroupOf(o).alpha = alpha; });
}

Node& Node::IgnoreTouches() {
    return With([](Object& o) { GroupOf(o).blocksRaycasts = false; });
}

// A graphic that is already there is switched on as a touch target, which also undoes the setting
// that Picture makes; only an object without one gets the transparent image.
Node& Node::BlockTouches() {
    return With([](Object& o) {
        if (auto* graphic = o.GetComponent<Graphic>())
            graphic->raycastTarget = true;
        else
            AddTouchArea(o);
    });
}

// Queued as a finisher, so the object stays active while its children are built and while
// finishers queued earlier, such as a widget's wiring, run.
Node& Node::Active(bool active) {
    return Then([active](Object& o) { o.SetActive(active); });
}

// Takes effect at once, because Build needs the name to create the object. Parts that a finisher
// looks up, such as Box/Tick, must keep the names given to them.
Node& Node::Name(std::string name) {
    name_ = std::move(name);
    return *this;
}

Node& Node::With(Setup setup) {
    setups_.push_back(std::move(setup));
    return *this;
}

Node& Node::Then(Setup setup) {
    finishers_.push_back(std::move(setup));
    return *this;
}

Node& Node::Child(Node node) {
    children_.push_back(std::move(node));
    return *this;
}

// Leaves the description unchanged, so one node can be built several times; a handle passed to
// Bind then refers to the latest object. A child's finishers run before those of its parent.
Object& Node::Build(Object& parent) const {
    World& world = parent.world();
    Object& object = world.CreateObject(name_, &parent);
    // Must come before the set-ups, since placement closures use the rectangle straight away.
    object.AddComponent<RectTransform>();
    for (const auto& setup : setups_)
        setup(object);
    for (const auto& child : children_)
        child.Build(object);
    for (const auto& finish : finishers_)
        finish(object);
    return object;
}

// ---- kinds ----

namespace build {

Node Group(std::string name) {
    return Node(std::move(name));
}

// The closure holds a reference to the theme, which must therefore outlive each Build of this
// node.
Node Panel(const Theme& theme) {
    Node node("Panel");
    node.With([&theme](Object& o) { AddPicture(o, theme.panelSprite, Colour(1), theme); });
    return node;
}

Node Panel() {
    return Panel(Theme::Default());
}

Node Backdrop() {
    Node node("Backdrop");
    node.With([](Object& o) {
        o.AddComponent<Image>().colour = Theme::Default().backdrop;
        RectIn(o).Stretch();
    });
    return node;
}

// Not being a touch target, the picture lets the hit pass to what lies behind it, such as the
// touch area of the control it decorates.
Node Picture(SpriteRef sprite, const Colour& colour) {
    Node node("Picture");
    node.With([sprite = std::move(sprite), colour](Object& o) {
        auto& image = AddPicture(o, sprite, colour, Theme::Default());
        image.raycastTarget = false;
    });
    return node;
}

// Fills its parent until a later modifier gives it another placement.
Node Label(std::string text, TextRole role) {
    Node node("Label");
    node.With([text = std::move(text), role](Object& o) {
        const Theme& theme = Theme::Default();
        auto& label = o.AddComponent<Text>();
        label.SetSettings(SettingsFor(role, theme));
        label.SetText(text);
        label.colour = ColourFor(role, theme);
        RectIn(o).Stretch();
    });
    return node;
}

Node Button(std::string label, std::function<void()> onClick, ButtonRole role) {
    const Theme& theme = Theme::Default();
    Node node("Button");
    node.With([onClick = std::move(onClick), role, &theme](Object& o) {
        const bool primary = role == ButtonRole::Primary;
        AddPicture(o, primary ? theme.buttonSprite : theme.buttonQuiet, Colour(1), theme);
        // The ui:: prefix is required: inside this namespace, plain Button names the function.
        auto& button = o.AddComponent<ui::Button>();
        button.look.normalSprite = primary ? theme.buttonSprite : theme.buttonQuiet;
        button.look.pressedSprite = primary ? theme.buttonPressed : theme.panelSprite;
        button.look.pressed = Colour(1);
        // Calling an empty std::function throws, so a button described without an action gets no
        // listener.
        if (onClick) button.AddListener(onClick);
        RectIn(o).SetSize({theme.buttonWidth, theme.buttonHeight});
        ElementOf(o).preferredHeight = theme.buttonHeight;
    });
    node.Child(Label(std::move(label), role == ButtonRole::Primary ? TextRole::OnGold : TextRole::OnGold)
                   .Fill({24, 8, 24, 8})
                   .With([role, &theme](Object& o) {
                       // Runs after the label's own set-up, so it replaces the colour picked for
                       // OnGold.
                       if (role == ButtonRole::Quiet) o.GetComponent<Text>()->colour = theme.goldLight;
                   }));
    return node;
}

// The row itself takes the touches, so a tap on the label counts as much as one on the box. With a
// touchTarget of 96 and a spacing of 16, the label starts 112 units from the left, clear of the
// box.
Node Toggle(std::string label, bool on, std::function<void(bool)> onChange) {
    const Theme& theme = Theme::Default();
    Node box = Picture(theme.boxSprite).Name("Box").Anchor({0, 0.5f}).Size(theme.touchTarget, theme.touchTarget);
    // The inset applies on each side: a box of 96 leaves 76 for the tick.
    box.Child(Picture(theme.tickSprite).Name("Tick").Fill(Padding::All(10)));
    Node node("Toggle");
    node.With([&theme](Object& o) {
            AddTouchArea(o);
            RectIn(o).SetSize({theme.buttonWidth, theme.touchTarget});
            ElementOf(o).preferredHeight = theme.touchTarget;
        })
        .Children(std::move(box),
                  Label(std::move(label)).Fill({theme.touchTarget + theme.spacing, 0, 0, 0}).With([](Object& o) {
                      o.GetComponent<Text>()->SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
                  }))
        .Then([on, onChange = std::move(onChange)](Object& o) {
            // The component is added only now because the tick it points to does not exist until
            // the children are built.
            auto& toggle = o.AddComponent<ui::Toggle>();
            toggle.tick = o.FindChild("Box/Tick");
            // The state is set before the listener is added, so onChange does not hear about the
            // starting value.
            toggle.SetIsOnWithoutNotify(on);
            if (onChange) toggle.AddListener(onChange);
        });
    return node;
}

Node Slider(float value, std::function<void(float)> onChange) {
    const Theme& theme = Theme::Default();
    Node track = Picture(theme.trackSprite).Name("Track").Anchors({0, 0.5f}, {1, 0.5f}).With([](Object& o) {
        // The horizontal anchors span the parent, so the delta is added to its width: a slider 600
        // wide gets a track of 552. The vertical anchors meet, so 24 is the height itself.
        RectIn(o).SetSizeDelta({-48, 24});
    });
    track.Child(Picture(theme.fillSprite, theme.gold).Name("Fill"));
    Node node("Slider");
    node.With([&theme](Object& o) {
            AddTouchArea(o);
            RectIn(o).SetSize({theme.buttonWidth, theme.touchTarget});
            ElementOf(o).preferredHeight = theme.touchTarget;
        })
        .Children(std::move(track), Picture(theme.knobSprite, theme.goldLight).Name("Knob").Size(56, 56))
        .Then([value, onChange = std::move(onChange)](Object& o) {
            auto& slider = o.AddComponent<ui::Slider>();
            // These paths must match the names given above, since the results are dereferenced
            // directly.
            slider.fill = RectOf(*o.FindChild("Track/Fill"));
            slider.handle = RectOf(*o.FindChild("Knob"));
            // Fill and handle are assigned first, so they are in place when the starting value is
            // applied.
            slider.SetValueWithoutNotify(value);
            if (onChange) slider.AddListener(onChange);
        });
    return node;
}

Node Dropdown(std::vector<std::string> options, int value, std::function<void(int)> onChange) {
    const Theme& theme = Theme::Default();
    Node node("Dropdown");
    node.With([&theme](Object& o) {
            AddPicture(o, theme.buttonQuiet, Colour(1), theme);
            RectIn(o).SetSize({theme.buttonWidth, theme.buttonHeight});
            ElementOf(o).preferredHeight = theme.buttonHeight;
        })
        .Children(Label("").Name("Caption").Fill({28, 0, 80, 0}).With([](Object& o) {
            o.GetComponent<Text>()->SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
        }),
                  Label("\xE2\x96\xBC", TextRole::Body)
                      .Name("Arrow")
                      .Anchor({1, 0.5f})
                      .Size(72, 72)
                      .At(-12, 0)
                      .With([&theme](Object& o) {
                          auto* arrow = o.GetComponent<Text>();
                          arrow->SetAlign(TextAlign::Centre, TextVerticalAlign::Middle);
                          arrow->colour = theme.gold;
                      }))
        .Then([options = std::move(options), value, onChange = std::move(onChange)](Object& o) {
            auto& dropdown = o.AddComponent<ui::Dropdown>();
            dropdown.caption = o.FindChild("Caption")->GetComponent<Text>();
            // The caption is assigned before this, and the options go in before the value, which
            // selects one of them.
            dropdown.SetOptions(options);
            dropdown.SetValueWithoutNotify(value);
            if (onChange) dropdown.AddListener(onChange);
        });
    return node;
}

namespace {

// A row or column: spacing (the theme's when below 0) and padding, then the kind's own choices.
Node Line(const char* name, LayoutKind kind, float spacing, Padding padding, std::function<void(LayoutGroup&)> own) {
    Node node(name);
    node.With([kind, spacing, padding, own = std::move(own)](Object& o) {
        auto& group = o.AddComponent<LayoutGroup>();
        group.kind = kind;
        // Zero is kept as a request for no gap.
        group.spacing = spacing >= 0 ? spacing : Theme::Default().spacing;
        group.padding = padding;
        // Runs last, so a kind can override the fields set above; it must not be empty.
        own(group);
    });
    return node;
}

}  // namespace

Node Column(float spacing, Padding padding) {
    return Line("Column", LayoutKind::Column, spacing, padding, [](LayoutGroup& group) {
        group.stretchChildren = true;
        group.fitHeight = true;
    });
}

Node Row(float spacing, Padding padding) {
    return Line("Row", LayoutKind::Row, spacing, padding,
                [](LayoutGroup& group) { group.crossAlign = LayoutAlign::Centre; });
}

// Spacing is given per axis and used as it stands: unlike in Column and Row, a negative value does
// not bring in the theme's spacing.
Node Grid(glm::vec2 cellSize, glm::vec2 spacing) {
    Node node("Grid");
    node.With([cellSize, spacing](Object& o) {
        auto& group = o.AddComponent<LayoutGroup>();
        group.kind = LayoutKind::Grid;
        group.cellSize = cellSize;
        group.gridSpacing = spacing;
        group.fitHeight = true;
    });
    return node;
}

// These steps are appended after the content's own, so they replace its name and placement. The
// name is what the finisher searches for, and the zero width delta between full-width anchors
// keeps the content as wide as the list.
Node ScrollList(Node content) {
    content.Name("Content").With([](Object& o) {
        RectIn(o).SetAnchors({0, 0}, {1, 0});
        RectIn(o).SetPivot({0.5f, 0});
        RectIn(o).SetSizeDelta({0, 0});
        RectIn(o).SetAnchoredPosition({0, 0});
    });
    Node node("ScrollList");
    // The touch area lets a drag that starts in a gap between rows still land on the list.
    node.With([](Object& o) { AddTouchArea(o); }).Child(std::move(content)).Then([](Object& o) {
        auto& scroll = o.AddComponent<ScrollView>();
        scroll.content = RectOf(*o.FindChild("Content"));
    });
    return node;
}

Node Ring(int segments, const Colour& colour) {
    Node node("Ring");
    node.With([segments, colour](Object& o) {
        auto& ring = o.AddComponent<SegmentedRing>();
        ring.segments = segments;
        ring.colour = colour;
        ring.raycastTarget = false;
    });
    return node;
}

// Draws nothing and only takes up room: Height gives a layout group its preferred height and sizes
// the rectangle to match.
Node Spacer(float height) {
    return Group("Spacer").Height(height);
}

}  // namespace build
}  // namespace engine::ui
