#pragma once
// Counters of the selected unit on the battle screen: its action points and its portrait, which opens the
// information popup; and the round picture widget that shows a portrait as a disc.
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/assets/asset_catalog.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

// A picture drawn as a disc whose centre greys and whose rim darkens beyond `showPercent`.
class CircleImage : public engine::ComponentBase<CircleImage, engine::ui::Disc> {};

class ActionPointUpdate : public engine::ComponentBase<ActionPointUpdate> {
public:
    engine::Handle<engine::ui::Text> text;
    BOOST_DESCRIBE_CLASS(ActionPointUpdate, (), (text), (), ())

    void Update() override;
};

class CharacterImageUpdate : public engine::ComponentBase<CharacterImageUpdate> {
public:
    engine::Handle<CircleImage> image;
    engine::PictureRef defalutSprite;
    // 0 normal enemies and summons, 1 elites, 2 bosses.
    std::vector<engine::PictureRef> sprites;
    BOOST_DESCRIBE_CLASS(CharacterImageUpdate, (), (image, defalutSprite, sprites), (), ())

    void Update() override;
    void Click();

private:
    // Shows a picture, or none for an empty name; the same picture again costs nothing.
    void Show(const engine::PictureRef& picture);

    std::optional<std::string> shown;
};
