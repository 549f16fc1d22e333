/*
 * Text keeps one version counter that its setters raise when the text or a setting really changes.
 * Parsing, layout and measuring run lazily in the const readers, each comparing that counter with
 * the version its cached result was made at. Layout and measuring also follow the default text
 * language's version, so a language switch refreshes them without a setter call. Drawing, link
 * lookup and Layout share a single cached layout, made for the last box asked for.
 */
#include "engine/canvas/ui_text.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_mesh.h"
#include "engine/world/object.h"

namespace engine::ui {

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    ++version_;
}

void Text::SetSettings(const TextSettings& settings) {
    if (settings == settings_) return;
    settings_ = settings;
    ++version_;
}

void Text::SetFontSize(float size) {
    TextSettings s = settings_;
    s.size = size;
    // The upper bound is only raised: size 48 lifts a maxSize of 40 to 48, while size 30 leaves it
    // at 40.
    s.maxSize = std::max(s.maxSize, size);
    SetSettings(s);
}

void Text::SetAlign(TextAlign align, TextVerticalAlign vertical) {
    TextSettings s = settings_;
    s.align = align;
    s.verticalAlign = vertical;
    SetSettings(s);
}

void Text::SetBestFit(float minSize, float maxSize) {
    TextSettings s = settings_;
    s.bestFit = true;
    s.minSize = minSize;
    s.maxSize = maxSize;
    SetSettings(s);
}

void Text::SetBold(bool bold) {
    TextSettings s = settings_;
    s.bold = bold;
    SetSettings(s);
}

void Text::SetWrap(bool wrap) {
    TextSettings s = settings_;
    s.wrap = wrap;
    SetSettings(s);
}

const TextLayout& Text::LayoutFor(glm::vec2 box) const {
    // Parsing depends on neither box nor language, so a resize lays out again from the same parsed
    // text.
    if (parsedVersion_ != version_) {
        parsed_ = ParseRichText(text_, settings_.markup);
        parsedVersion_ = version_;
    }
    // One layout is kept, so asking for two boxes in turn redoes it each time and overwrites what
    // an earlier returned reference shows.
    if (layoutVersion_ != version_ || layoutBox_ != box || layoutLanguage_ != DefaultTextLanguageVersion()) {
        layout_ = LayoutText(parsed_, settings_, box, CanvasSystem::Current().fonts());
        layoutVersion_ = version_;
        layoutLanguage_ = DefaultTextLanguageVersion();
        layoutBox_ = box;
        ++layoutCount_;
    }
    return layout_;
}

const TextLayout& Text::Layout() const {
    const RectTransform* rect = RectOf(gameObject());
    return LayoutFor(rect ? rect->size() : glm::vec2(0));
}

glm::vec2 Text::PreferredSize(float width) const {
    if (measuredVersion_ == version_ && measuredWidth_ == width && measuredLanguage_ == DefaultTextLanguageVersion())
        return measured_;
    TextSettings plain = settings_;
    // Under best fit the text is measured at maxSize with fitting off, so the answer doesn't
    // depend on a box.
    plain.bestFit = false;
    plain.size = settings_.bestFit ? settings_.maxSize : settings_.size;
    if (width <= 0) plain.wrap = false;
    measured_ = MeasureText(text_, plain, width, CanvasSystem::Current().fonts());
    measuredWidth_ = width;
    measuredVersion_ = version_;
    measuredLanguage_ = DefaultTextLanguageVersion();
    return measured_;
}

std::optional<std::string> Text::LinkAt(glm::vec2 canvasPoint) const {
    const RectTransform* rect = RectOf(gameObject());
    if (!rect) return std::nullopt;
    // Layout positions count from the rectangle's minimum corner: with Min at (-50, -20), local
    // point (-40, -5) becomes (10, 15).
    const glm::vec2 local = rect->CanvasToLocal(canvasPoint) - rect->rect().Min();
    return Layout().LinkAt(local);
}

void Text::Draw(DrawContext& context) {
    const TextLayout& layout = LayoutFor(context.rect.Size());
    TextDrawParams params;
    Affine2D toBox(1.0f);
    toBox[2][0] = context.rect.x;
    toBox[2][1] = context.rect.y;
    params.toCanvas = context.toCanvas * toBox;
    params.pixelsPerUnit = context.pixelsPerUnit;
    params.clip = context.clip;
    params.alpha = context.alpha;
    params.colour = colour;
    AppendTextMesh(context.list, layout, params, context.fonts);
}

}  // namespace engine::ui
