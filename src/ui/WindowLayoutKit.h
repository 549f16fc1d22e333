#pragma once
// The few helpers every window layout file leans on, on top of the interface builder: the builder's vocabulary in
// one place, finding a built part by path, shaping a found text, and binding a button to its window.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/canvas/builder.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"

namespace window_kit {

using namespace engine::ui::build;
using engine::Object;
using engine::ui::ButtonRole;
using engine::ui::Node;
using engine::ui::Padding;
using engine::ui::TextRole;
using engine::ui::Theme;

// A line of text centred across the top of its parent: `top` units down, `height` tall and kept `margin` units
// clear of either side (room for a close or back button).
Node TopLine(std::string name, TextRole role, float top, float margin, float height);
// A window's title line, named "Title".
Node TitleLine(float top, float margin, float height);

// The mark every close control shows, so that closing looks the same in every window.
inline constexpr const char* kCloseMark = "\xC3\x97";

// The side of every close control: a little larger than a touch target, so that it is found at once.
inline constexpr float kCloseSize = 96.0f;

// A close control showing the close mark, in the top-right corner of a panel.
Node CornerClose(std::function<void()> onClose);

// The settings button: three gold dots on a quiet square a little larger than a touch target.
Node SettingsButton(std::function<void()> onClick);

// The component of the object at `path` below `root`; null when either is missing.
template <class T>
T* Find(Object& root, std::string_view path) {
    Object* object = root.FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// The label text of the button at `buttonPath`, or null.
engine::ui::Text* LabelOf(Object& root, std::string_view buttonPath);

// Aligns a text; a missing one is left alone.
void Align(engine::ui::Text* text, engine::TextAlign align, engine::TextVerticalAlign vertical);
void Align(Object& root, std::string_view path, engine::TextAlign align, engine::TextVerticalAlign vertical);

// Lets a text shrink between two sizes to fit its box; a missing one is left alone.
void Fit(engine::ui::Text* text, float smallest, float largest);
void Fit(Object& root, std::string_view path, float smallest, float largest);

// A press handler that calls `action` on the window component of `root`. It holds the window by handle, so a
// press that comes after the window is gone does nothing.
template <class Window, class Action>
std::function<void()> Call(Object& root, Action action) {
    engine::Handle<Object> handle(&root);
    return [handle, action = std::move(action)] {
        Object* object = handle.get();
        if (Window* window = object ? object->GetComponent<Window>() : nullptr) std::invoke(action, *window);
    };
}

// The same for a window's own method.
template <class Window>
std::function<void()> Call(Object& root, void (Window::*action)()) {
    return Call<Window, void (Window::*)()>(root, action);
}

}  // namespace window_kit
