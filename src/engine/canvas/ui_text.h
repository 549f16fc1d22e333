#pragma once
// A text on the canvas: rich text laid out in the object's rectangle. Setting the same text or settings again
// costs nothing (a tip refreshed every frame stays cheap); the layout is redone only when the text, a setting
// or the rectangle's size changed. Colour changes (fades) never relayout.
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_layout.h"

namespace engine::ui {

// The text layer's settings, under the interface's names too.
using engine::TextAlign;
using engine::TextSettings;
using engine::TextVerticalAlign;

class Text : public ComponentBase<Text, Graphic> {
public:
    Text() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    const TextSettings& settings() const { return settings_; }
    // Replaces all settings at once; equal settings change nothing.
    void SetSettings(const TextSettings& settings);
    void SetFontSize(float size);
    void SetAlign(TextAlign align, TextVerticalAlign vertical = TextVerticalAlign::Top);
    void SetBestFit(float minSize, float maxSize);
    void SetBold(bool bold);
    void SetWrap(bool wrap);

    // The layout at the object's current rectangle.
    const TextLayout& Layout() const;
    // The room the text needs: wrapped to `width`, or on one line per paragraph when `width` is 0.
    glm::vec2 PreferredSize(float width) const;
    // The id of the link under a canvas point, or nothing.
    std::optional<std::string> LinkAt(glm::vec2 canvasPoint) const;
    // How many layouts were made; a measure of the cache for tests and benchmarks.
    int layoutCount() const { return layoutCount_; }

    void Draw(DrawContext& context) override;

private:
    const TextLayout& LayoutFor(glm::vec2 box) const;

    std::string text_;
    TextSettings settings_;
    std::uint32_t version_ = 1;
    mutable RichText parsed_;
    mutable std::uint32_t parsedVersion_ = 0;
    mutable TextLayout layout_;
    mutable std::uint32_t layoutVersion_ = 0;
    mutable std::uint32_t layoutLanguage_ = 0;
    mutable glm::vec2 layoutBox_{-1.0f};
    mutable float measuredWidth_ = -1.0f;
    mutable std::uint32_t measuredVersion_ = 0;
    mutable std::uint32_t measuredLanguage_ = 0;
    mutable glm::vec2 measured_{0};
    mutable int layoutCount_ = 0;
};

}  // namespace engine::ui
