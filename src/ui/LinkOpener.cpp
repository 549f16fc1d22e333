/*
 * Turns a click into a link lookup in the bound text box; a missing box and a spot without a link
 * both yield an empty string, which opens nothing.
 */
#include "ui/LinkOpener.h"

#include "engine/canvas/ui_text.h"
#include "engine/services/url_opener.h"

std::string LinkOpener::LinkAt(glm::vec2 canvasPoint) const {
    const engine::ui::Text* box = text.get();
    if (!box) return {};
    return box->LinkAt(canvasPoint).value_or(std::string());
}

void LinkOpener::OnPointerClick(const engine::ui::PointerEventData& eventData) {
    const std::string link = LinkAt(eventData.position);
    if (link.empty()) return;
    engine::UrlOpener::Open(link);
}
