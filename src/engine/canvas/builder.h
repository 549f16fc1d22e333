#pragma once
// A small declarative way to build interface trees in code, in the theme's look:
//
//     using namespace engine::ui::build;
//     Panel().Size(900, 700).Children(
//         Label("Settings", TextRole::Title).Height(80),
//         ScrollList(Column().Children(Toggle("Music", true, onMusic), Slider(0.5f, onVolume))).Fill({...}),
//         Button("Back", onBack).Bind(backButton))
//     .Build(canvasRoot);
//
// A Node describes one object: its kind (what components it gets), its placement, its looks and its children.
// Modifiers apply in the order they are written, after the kind's own set-up; Bind hands out a handle to the
// built object or one of its components, which a window class keeps to fill texts and react to presses.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/colour.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/sprite.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"

namespace engine::ui {

struct Theme;

enum class TextRole : int { Title = 0, Heading = 1, Body = 2, Small = 3, OnGold = 4, Dim = 5 };
enum class ButtonRole : int { Primary = 0, Quiet = 1 };

class Node {
public:
    using Setup = std::function<void(Object&)>;

    explicit Node(std::string name);

    // Placement. Anchor sets both anchors and the pivot, so At() then offsets from that point of the parent.
    Node& Anchor(glm::vec2 anchorAndPivot);
    Node& Anchors(glm::vec2 min, glm::vec2 max);
    Node& Pivot(glm::vec2 pivot);
    Node& At(float x, float y);
    Node& Size(float width, float height);
    Node& Fill(Padding insets = {});
    // What a layout group gives this object; below 0 leaves it to the content.
    Node& Width(float width);
    Node& Height(float height);
    Node& IgnoreLayout();

    // Looks and behaviour.
    Node& Tint(const Colour& colour);  // the first picture or text
    Node& Opacity(float alpha);
    Node& IgnoreTouches();  // neither it nor anything below takes touches
    Node& BlockTouches();   // takes touches even where nothing is drawn
    Node& Active(bool active);
    Node& Name(std::string name);
    Node& With(Setup setup);
    // Runs after the children are built (wiring that needs them).
    Node& Then(Setup setup);

    template <class T>
    Node& Bind(Handle<T>& out) {
        return Then([&out](Object& object) {
            if constexpr (std::is_same_v<T, Object>) {
                out = &object;
            } else {
                out = object.GetComponent<T>();
            }
        });
    }

    template <class... Nodes>
    Node& Children(Nodes&&... nodes) {
        (children_.push_back(std::forward<Nodes>(nodes)), ...);
        return *this;
    }
    Node& Child(Node node);

    Object& Build(Object& parent) const;
    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::vector<Setup> setups_;
    std::vector<Setup> finishers_;
    std::vector<Node> children_;
};

// The kinds of node live in their own namespace, so that their names can be those of the widgets they make:
// `using namespace engine::ui::build;` in a layout file.
namespace build {

// An empty rectangle (a container).
Node Group(std::string name = "Group");
// The theme's panel; a window's main frame.
Node Panel(const Theme& theme);
Node Panel();
// A full-window dimming layer that takes every touch (behind a dialog).
Node Backdrop();
Node Picture(SpriteRef sprite, const Colour& colour = Colour(1));
Node Label(std::string text, TextRole role = TextRole::Body);
Node Button(std::string label, std::function<void()> onClick, ButtonRole role = ButtonRole::Primary);
Node Toggle(std::string label, bool on, std::function<void(bool)> onChange);
Node Slider(float value, std::function<void(float)> onChange);
Node Dropdown(std::vector<std::string> options, int value, std::function<void(int)> onChange);
// A column that stretches its children across and grows with them.
Node Column(float spacing = -1, Padding padding = {});
Node Row(float spacing = -1, Padding padding = {});
Node Grid(glm::vec2 cellSize, glm::vec2 spacing);
// A vertical list that scrolls `content` (usually a Column) inside its own rectangle.
Node ScrollList(Node content);
Node Ring(int segments, const Colour& colour);
Node Spacer(float height);

}  // namespace build
}  // namespace engine::ui
