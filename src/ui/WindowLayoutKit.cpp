/*
 * Builds the shared window parts as nodes and adjusts the texts of objects already built. What
 * needs the real object, such as a size delta or a font size, is set in callbacks the node
 * carries. The path overloads look a text up and hand the pointer on; the null check sits in the
 * pointer overloads, so a wrong path changes nothing.
 */
#include "ui/WindowLayoutKit.h"

#include "engine/canvas/rect_transform.h"

namespace window_kit {

Node TopLine(std::string name, TextRole role, float top, float margin, float height) {
    return Label("", role)
        .Name(std::move(name))
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .At(0, top)
        .With([margin, height](Object& o) {
            // The anchors span the parent's width, so the x delta is relative to it: in a parent
            // 1000 wide, a margin of 100 leaves 800.
            if (auto* rect = o.GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta({-2 * margin, height});
            Align(o.GetComponent<engine::ui::Text>(), engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
        });
}

Node TitleLine(float top, float margin, float height) {
    return TopLine("Title", TextRole::Title, top, margin, height);
}

Node CornerClose(std::function<void()> onClose) {
    constexpr float kInset = 24.0f;
    // The mark is a small glyph in a label's usual size; drawn larger it reads at a glance.
    constexpr float kMarkSize = 52.0f;
    return Button(kCloseMark, std::move(onClose), ButtonRole::Quiet)
        .Name("Close")
        .Anchor({1, 0})
        .Size(kCloseSize, kCloseSize)
        .At(-kInset, kInset)
        .Then([](Object& o) {
            // Relies on the button keeping its text in a child named "Label", as `LabelOf` does.
            if (engine::ui::Text* mark = Find<engine::ui::Text>(o, "Label")) mark->SetFontSize(kMarkSize);
        });
}

Node SettingsButton(std::function<void()> onClick) {
    const Theme& theme = Theme::Default();
    constexpr float kDot = 14.0f;
    constexpr float kDotStep = 22.0f;
    Node button = Button("", std::move(onClick), ButtonRole::Quiet)
                      .Name("Settings")
                      .Size(theme.touchTarget + 8, theme.touchTarget + 8);
    // Centres 22 apart with dots 14 wide leave gaps of 8.
    for (float x : {-kDotStep, 0.0f, kDotStep})
        button.Child(Picture(theme.roundSprite, theme.gold).Anchor({0.5f, 0.5f}).Size(kDot, kDot).At(x, 0));
    return button;
}

engine::ui::Text* LabelOf(Object& root, std::string_view buttonPath) {
    Object* button = root.FindChild(buttonPath);
    return button ? Find<engine::ui::Text>(*button, "Label") : nullptr;
}

void Align(engine::ui::Text* text, engine::TextAlign align, engine::TextVerticalAlign vertical) {
    if (text) text->SetAlign(align, vertical);
}

void Align(Object& root, std::string_view path, engine::TextAlign align, engine::TextVerticalAlign vertical) {
    Align(Find<engine::ui::Text>(root, path), align, vertical);
}

void Fit(engine::ui::Text* text, float smallest, float largest) {
    if (text) text->SetBestFit(smallest, largest);
}

void Fit(Object& root, std::string_view path, float smallest, float largest) {
    Fit(Find<engine::ui::Text>(root, path), smallest, largest);
}

}  // namespace window_kit
