#pragma once
// The look of a shown card, apart from its behaviour: a frame coloured by card type around deep slate, a gem by
// rarity, a cost badge, the name on a banner, an emblem on a painted gradient, a type ribbon, the description
// and a range badge. The face is a world-space interface canvas below the card, drawn in the card's sorting
// group; the emblem and the glow are sprites of the same group.
#include <boost/describe/class.hpp>

#include "engine/assets/asset_catalog.h"
#include "engine/canvas/colour.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_layout.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

class Card;
class CardObject;
enum class CardType : std::int32_t;
enum class CardRarity : std::int32_t;

struct CardFaceLayout {
    // Canvas units of the face, and the world size of one unit: the card is 3.08 by 4.4 world units before its
    // scale, so that neighbours of the fan overlap by a third.
    static constexpr float Width = 560.0f;
    static constexpr float Height = 800.0f;
    static constexpr float WorldUnitsPerUnit = 0.0055f;
    // Text rasterises finer than one pixel a unit, since a lifted card is seen up close.
    static constexpr float PixelsPerUnit = 0.6f;
    // The name takes a second line before it shrinks, and neither it nor the type shrinks below what still
    // reads on a resting card of the hand on the smallest screen.
    static constexpr float NameSize = 58.0f;
    static constexpr float NameMinSize = 40.0f;
    static constexpr float NameLineSpacing = 0.9f;
    static constexpr float CostSize = 84.0f;
    static constexpr float TypeSize = 50.0f;
    static constexpr float TypeMinSize = 44.0f;
    static constexpr float RibbonHeight = 64.0f;
    // Read on a lifted card in a view 14 world units high, the body is at least the interface's smallest text.
    static constexpr float BodySize = 70.0f;
    static constexpr float BodyMinSize = 48.0f;
    static constexpr float RangeSize = 44.0f;
    // The painted art panel, and the emblem's side on it in world units.
    static constexpr float BannerTop = 40.0f;
    static constexpr float BannerHeight = 114.0f;
    static constexpr float ArtTop = 160.0f;
    static constexpr float ArtHeight = 185.0f;
    static constexpr float EmblemSize = 0.95f;
    // The glow around the card, in world units beyond its edges.
    static constexpr float GlowMargin = 0.35f;
};

// The painted parts of a face, which change with the bound card.
class CardFaceParts : public engine::ComponentBase<CardFaceParts> {
public:
    engine::Handle<engine::ui::Image> frame;
    engine::Handle<engine::ui::Image> gem;
    engine::Handle<engine::ui::Image> art;
    engine::Handle<engine::ui::Image> ribbon;
    BOOST_DESCRIBE_CLASS(CardFaceParts, (), (frame, gem, art, ribbon), (), ())
};

// Builds the face below the card's object and binds the card's texts, emblem and glow, unless they are bound.
void BuildCardFace(CardObject& card);
// The frame, gem and art panel in the colours of the card's type and rarity.
void PaintCardFace(CardObject& card, const Card& logic);
void ShowEmblem(CardObject& card, const engine::PictureRef& emblem);

// The settings of a face's one-look texts: bold, centred, shrinking down to `minSize` to fit.
engine::TextSettings FaceTextSettings(float size, float minSize, bool wrap, float lineSpacing);

engine::Colour FrameColour(CardType type);
engine::Colour GemColour(CardRarity rarity);
