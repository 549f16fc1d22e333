#include "ui/WindowLayoutKit.h"

#include <string>

namespace window_kit {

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
