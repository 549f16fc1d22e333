#pragma once
// Opens the address of the link under a touch in a rich-text box, in the system browser.
#include <string>

#include <glm/vec2.hpp>

#include "engine/canvas/pointer.h"
#include "engine/world/handle.h"

namespace engine::ui {
class Text;
}

class LinkOpener : public engine::ComponentBase<LinkOpener, engine::ui::PointerTarget> {
public:
    engine::Handle<engine::ui::Text> text;

    void OnPointerClick(const engine::ui::PointerEventData& eventData) override;
    // The link id under a canvas point; empty when there is none.
    std::string LinkAt(glm::vec2 canvasPoint) const;
    void RemapReferences(const engine::CloneMap& map) override { text.Remap(map); }
};
