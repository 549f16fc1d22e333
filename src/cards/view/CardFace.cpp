/*
 * Builds the visible card out of parts made in code and recolours it for the card it stands for.
 * BuildCardFace creates a world-space canvas with pictures and texts, plus two sprites outside the
 * canvas for glow and emblem, and stores handles to the changing parts in CardObject and
 * CardFaceParts. PaintCardFace and ShowEmblem work through those handles, so they change nothing
 * on a card that has not been built. Canvas parts are placed in canvas units and sprites in world
 * units, with CardFaceLayout supplying the factor between them.
 */
#include "cards/view/CardFace.h"

#include <algorithm>
#include <cmath>

#include "cards/Card.h"
#include "cards/view/CardObject.h"
#include "data/DataEnums.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "engine/render/renderers.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace {

using engine::Colour;
using engine::Object;
using engine::Rgb;
namespace ui = engine::ui;

// The body panel is this much smaller than the frame on each side, which leaves the frame's colour
// visible as a border.
constexpr float kFrameInset = 16.0f;
// The range badge's rim, and how far it stands out past the card's bottom-right corner.
constexpr float kRangeRimSize = 104.0f;
// Of the rim's 104 units, 22 lie outside the card and 82 inside, on both axes.
constexpr float kRangeRimOverhang = 22.0f;
// The glow is a sprite and not a canvas part, so it needs the card's size in world units.
constexpr float kCardWorldWidth = CardFaceLayout::Width * CardFaceLayout::WorldUnitsPerUnit;
constexpr float kCardWorldHeight = CardFaceLayout::Height * CardFaceLayout::WorldUnitsPerUnit;
// Draw order inside the card's group: glow, face, emblem.
constexpr int kGlowOrder = -1;
constexpr int kEmblemOrder = 1;

// Alpha is kept, so a darker colour is no more transparent; a factor of 1 returns the colour
// unchanged.
Colour Darker(const Colour& c, float by) {
    return Colour(c.r * by, c.g * by, c.b * by, c.a);
}

// A white picture whose brightness falls from a soft light at the top towards the bottom: tinted, it paints
// the art panel behind the emblem.
engine::SpriteRef GradientSprite() {
    // Computed once, on the first call, and then shared by all cards, which tint it through their
    // image colour.
    static const engine::SpriteRef sprite = [] {
        auto image = std::make_shared<engine::Image>();
        image->width = 64;
        image->height = 96;
        image->pixels.resize(static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4);
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                // Sampled at pixel centres: u runs from about -0.49 to 0.49 around the middle
                // column, v from near 0 in the first row to near 1 in the last.
                const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(image->width) - 0.5f;
                const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(image->height);
                const float light = std::exp(-(u * u * 6.0f + (v - 0.3f) * (v - 0.3f) * 5.0f));
                // At u = 0 and v = 0.3 the sum is 0.38 + 0.5 + 0.175 = 1.055, which the clamp cuts
                // to 1; at v = 1 it is about 0.42. The clamp also keeps the conversion to a byte
                // within range.
                const float shade = std::clamp(0.38f + 0.5f * light + 0.25f * (1.0f - v), 0.0f, 1.0f);
                const auto level = static_cast<std::uint8_t>(std::lround(shade * 255.0f));
                // Pixels are stored row by row with four bytes each: x = 2, y = 1 starts at (64 +
                // 2) * 4 = 264.
                const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image->width) +
                                        static_cast<std::size_t>(x)) *
                                       4;
                image->pixels[at] = level;
                image->pixels[at + 1] = level;
                image->pixels[at + 2] = level;
                image->pixels[at + 3] = 255;
            }
        }
        image->version = 1;
        return std::make_shared<engine::Sprite>(engine::Sprite{image});
    }();
    return sprite;
}

// A soft white halo with rounded corners, for the glow behind the card.
engine::ImageRef GlowImage() {
    static const engine::ImageRef glow = [] {
        auto image = std::make_shared<engine::Image>();
        image->width = 64;
        image->height = 88;
        image->pixels.resize(static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4);
        const float marginX = 14.0f;
        const float marginY = 14.0f;
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                // How far the pixel lies outside the inner rectangle, 0 within it. Across the
                // width of 64 that rectangle runs from x = 14 to x = 49.
                const float dx = std::max(
                    {marginX - static_cast<float>(x), static_cast<float>(x) - (image->width - 1 - marginX), 0.0f});
                const float dy = std::max(
                    {marginY - static_cast<float>(y), static_cast<float>(y) - (image->height - 1 - marginY), 0.0f});
                // Taking the straight-line distance rounds the corners. Both margins are 14, so
                // dividing by marginX suits either axis; different margins would need a scale for
                // each.
                const float d = std::sqrt(dx * dx + dy * dy) / marginX;
                const float alpha = std::clamp(1.0f - d, 0.0f, 1.0f);
                const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image->width) +
                                        static_cast<std::size_t>(x)) *
                                       4;
                image->pixels[at] = 255;
                image->pixels[at + 1] = 255;
                image->pixels[at + 2] = 255;
                // Squaring makes the fade softer towards the rim: halfway out, at x = 7 beside the
                // inner rectangle, alpha is 0.5 and the stored byte 64. On the outermost column it
                // is 0, so the halo has no hard edge.
                image->pixels[at + 3] = static_cast<std::uint8_t>(std::lround(alpha * alpha * 255.0f));
            }
        }
        image->version = 1;
        return image;
    }();
    return glow;
}

// Places a canvas part by its top-left corner: with anchors and pivot at zero, rect gives the
// offset from the parent's own corner in canvas units. The layer is copied from the parent so that
// the part is on the same one as the rest of the card.
Object& Child(Object& parent, const char* name, const engine::Rect& rect) {
    Object& child = parent.world().CreateObject(name, &parent);
    child.SetLayer(parent.layer());
    auto& place = child.AddComponent<ui::RectTransform>();
    place.SetAnchors({0, 0}, {0, 0});
    place.SetPivot({0, 0});
    place.SetAnchoredPosition({rect.x, rect.y});
    place.SetSize({rect.width, rect.height});
    return child;
}

ui::Image& Picture(Object& parent, const char* name, const engine::Rect& rect, const engine::SpriteRef& sprite,
                   const Colour& colour) {
    Object& object = Child(parent, name, rect);
    auto& image = object.AddComponent<ui::Image>();
    image.sprite = sprite;
    image.colour = colour;
    // The pictures are decoration and must not catch the pointer.
    image.raycastTarget = false;
    // A sprite with a border is drawn sliced, so its corners keep their shape when the rectangle
    // is stretched. One without a border, such as the gradient, keeps the default type.
    if (sprite && sprite->border != glm::vec4(0)) {
        image.type = ui::ImageType::Sliced;
        image.borderScale = ui::Theme::Default().borderScale;
    }
    return image;
}

ui::Text& Words(Object& parent, const char* name, const engine::Rect& rect, float size, float minSize, bool wrap,
                const Colour& colour, float lineSpacing = 1.0f) {
    Object& object = Child(parent, name, rect);
    auto& text = object.AddComponent<ui::Text>();
    text.SetSettings(FaceTextSettings(size, minSize, wrap, lineSpacing));
    text.colour = colour;
    return text;
}

// Makes a child in the card's own space instead of the canvas, so position and size are in world
// units and order decides what it covers.
engine::SpriteRenderer& Sprite(Object& card, const char* name, glm::vec3 at, glm::vec2 size, int order) {
    Object& object = card.world().CreateObject(name, &card);
    object.SetLayer(card.layer());
    object.transform().SetLocalPosition(at);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.size = size;
    sprite.sortingOrder = order;
    return sprite;
}

}  // namespace

engine::TextSettings FaceTextSettings(float size, float minSize, bool wrap, float lineSpacing) {
    engine::TextSettings settings;
    settings.size = size;
    settings.maxSize = size;
    settings.minSize = minSize;
    // Shrinking is switched on only when there is room for it: size 60 with minSize 48 may go down
    // to 48, while equal sizes keep the text fixed.
    settings.bestFit = minSize < size;
    settings.bold = true;
    settings.wrap = wrap;
    settings.align = engine::TextAlign::Centre;
    settings.verticalAlign = engine::TextVerticalAlign::Middle;
    settings.lineSpacing = lineSpacing;
    return settings;
}

// Types without a case of their own, CardType::All among them, get the neutral default, which
// BuildCardFace uses until a card is painted.
engine::Colour FrameColour(CardType type) {
    switch (type) {
        case CardType::Attack:
            return Rgb(0xB8483A);
        case CardType::Skill:
            return Rgb(0x3C78B8);
        case CardType::Power:
            return Rgb(0x8B57C4);
        case CardType::Move:
            return Rgb(0x4C9A5A);
        case CardType::Curse:
            return Rgb(0x5A4E66);
        default:
            return Rgb(0x7A7F8C);
    }
}

// As with the frame, CardRarity::All falls to the default and serves as the gem's colour before
// painting.
engine::Colour GemColour(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Normal:
            return Rgb(0x9FD7A8);
        case CardRarity::Rare:
            return Rgb(0x63B6F2);
        case CardRarity::Precious:
            return Rgb(0xFFC84A);
        default:
            return Rgb(0xC9C4BA);
    }
}

void BuildCardFace(CardObject& card) {
    // A set nameText marks the face as built, so a second call adds nothing. Whatever else fills
    // nameText beforehand would keep the face from being made.
    if (card.nameText) return;
    const ui::Theme& theme = ui::Theme::Default();
    Object& root = card.gameObject();
    Object& face = root.world().CreateObject("Face", &root);
    face.SetLayer(root.layer());
    auto& faceRect = face.AddComponent<ui::RectTransform>();
    faceRect.SetSize({CardFaceLayout::Width, CardFaceLayout::Height});
    auto& canvas = face.AddComponent<ui::Canvas>();
    canvas.renderMode = ui::RenderMode::WorldSpace;
    canvas.worldUnitsPerCanvasUnit = CardFaceLayout::WorldUnitsPerUnit;
    canvas.worldPixelsPerUnit = CardFaceLayout::PixelsPerUnit;

    const float w = CardFaceLayout::Width;
    const float h = CardFaceLayout::Height;
    // A CardFaceParts already on the object is reused, so the card does not end up with two, of
    // which PaintCardFace would find only one.
    auto& parts =
        root.GetComponent<CardFaceParts>() ? *root.GetComponent<CardFaceParts>() : root.AddComponent<CardFaceParts>();
    // Parts whose colour depends on the card are kept in parts; the others get their final colour
    // here. Creation order matters where parts overlap, since later ones lie on top of earlier
    // ones.
    parts.frame = &Picture(face, "Frame", {0, 0, w, h}, theme.fillSprite, FrameColour(CardType::All));
    Picture(face, "Body", {kFrameInset, kFrameInset, w - 2 * kFrameInset, h - 2 * kFrameInset}, theme.panelSprite,
            Colour(1));
    parts.art = &Picture(face, "Art", {44, CardFaceLayout::ArtTop, w - 88, CardFaceLayout::ArtHeight}, GradientSprite(),
                         FrameColour(CardType::All));
    const float bannerTop = CardFaceLayout::BannerTop;
    const float bannerHeight = CardFaceLayout::BannerHeight;
    Picture(face, "Banner", {120, bannerTop, w - 150, bannerHeight}, theme.fillSprite, Darker(theme.slate, 1.0f));
    card.nameText = &Words(face, "Name", {130, bannerTop + 2, w - 170, bannerHeight - 4}, CardFaceLayout::NameSize,
                           CardFaceLayout::NameMinSize, true, theme.text, CardFaceLayout::NameLineSpacing);
    // The rows follow from one another: the ribbon starts 6 units below the art panel and the
    // description 6 below the ribbon. Changing the art panel's place or height therefore moves
    // both, and the emblem too.
    const float ribbonTop = CardFaceLayout::ArtTop + CardFaceLayout::ArtHeight + 6;
    const float ribbonHeight = CardFaceLayout::RibbonHeight;
    parts.ribbon =
        &Picture(face, "Ribbon", {60, ribbonTop, w - 120, ribbonHeight}, theme.fillSprite, FrameColour(CardType::All));
    card.typeText = &Words(face, "Type", {70, ribbonTop, w - 140, ribbonHeight}, CardFaceLayout::TypeSize,
                           CardFaceLayout::TypeMinSize, false, theme.textOnGold);
    const float bodyTop = ribbonTop + ribbonHeight + 6;
    // The text stops above the range badge's rim, so that a long last line never runs under it.
    const float bodyBottom = h - kRangeRimSize + kRangeRimOverhang - 4;
    // The text area ends at h - 104 + 22 - 4 = h - 86 and the range rim begins at h - 82, which
    // leaves 4 units between them.
    card.descriptionText = &Words(face, "Description", {36, bodyTop, w - 72, bodyBottom - bodyTop},
                                  CardFaceLayout::BodySize, CardFaceLayout::BodyMinSize, true, theme.text);
    // The cost badge overlaps the top-left corner; the gem sits in the art panel's top-right one, clear of the
    // name.
    Picture(face, "CostRim", {-14, -14, 150, 150}, theme.roundSprite, theme.gold);
    // The disc sits 13 units inside the rim on each side: -14 + 13 = -1 and 150 - 26 = 124. Change
    // both together or the gold ring becomes uneven.
    Picture(face, "CostDisc", {-1, -1, 124, 124}, theme.roundSprite, theme.slate);
    card.costText = &Words(face, "Cost", {-1, -1, 124, 124}, CardFaceLayout::CostSize, 48.0f, false, theme.text);
    const float gemTop = CardFaceLayout::ArtTop + 8;
    Picture(face, "GemRim", {w - 112, gemTop, 60, 60}, theme.roundSprite, theme.goldDeep);
    // A ring of 9 units is left around the gem, 60 - 18 = 42. Its rim ends at w - 52, 8 units
    // short of the art panel's right edge at w - 44, the same gap as above it.
    parts.gem = &Picture(face, "Gem", {w - 103, gemTop + 9, 42, 42}, theme.roundSprite, GemColour(CardRarity::All));
    // The range badge overlaps the bottom-right corner, across from the cost.
    const float rimCorner = kRangeRimSize - kRangeRimOverhang;
    Picture(face, "RangeRim", {w - rimCorner, h - rimCorner, kRangeRimSize, kRangeRimSize}, theme.roundSprite,
            theme.gold);
    // The ring here is 10 units wide: the rim starts at w - 82 and the disc at w - 72, and 104 -
    // 20 = 84.
    Picture(face, "RangeDisc", {w - 72, h - 72, 84, 84}, theme.roundSprite, theme.slate);
    card.rangeText =
        &Words(face, "Range", {w - 72, h - 72, 84, 84}, CardFaceLayout::RangeSize, 28.0f, false, theme.text);

    // The margin counts twice because the sprite is centred on the card and has to stand out on
    // both sides.
    const float pad = 2.0f * CardFaceLayout::GlowMargin;
    engine::SpriteRenderer& glow =
        Sprite(root, "Glow", glm::vec3(0.0f), {kCardWorldWidth + pad, kCardWorldHeight + pad}, kGlowOrder);
    glow.texture = GlowImage();
    glow.blend = engine::BlendMode::Alpha;
    card.glow = &glow;
    // The canvas's y runs down from its top edge; the card's own y runs up from its centre.
    const float emblemY =
        (h * 0.5f - (CardFaceLayout::ArtTop + CardFaceLayout::ArtHeight * 0.5f)) * CardFaceLayout::WorldUnitsPerUnit;
    // On a card 600 units high whose art panel has its middle 200 units below the top edge, the
    // emblem lands 300 - 200 = 100 units above the centre, scaled to world units.
    engine::SpriteRenderer& emblem = Sprite(root, "Emblem", glm::vec3(0.0f, emblemY, 0.0f),
                                            {CardFaceLayout::EmblemSize, CardFaceLayout::EmblemSize}, kEmblemOrder);
    emblem.colour = theme.text;
    // Hidden until a card with a picture is bound: a sprite without one would draw a blank square.
    emblem.SetEnabled(false);
    card.picture = &emblem;
}

// Only colours change here, so the same face can be painted again for another card. The handles
// are tested one by one, and a part that is gone is skipped.
void PaintCardFace(CardObject& card, const Card& logic) {
    auto* parts = card.gameObject().GetComponent<CardFaceParts>();
    if (!parts) return;
    const Colour frame = FrameColour(logic.CT);
    if (ui::Image* image = parts->frame.get()) image->colour = frame;
    if (ui::Image* image = parts->art.get()) image->colour = frame;
    // The ribbon is the frame's colour moved 45 percent towards white: a channel of 0.2 becomes
    // 0.2 * 0.55 + 0.45 = 0.56.
    if (ui::Image* image = parts->ribbon.get()) image->colour = glm::mix(frame, Colour(1), 0.45f);
    if (ui::Image* image = parts->gem.get()) image->colour = GemColour(logic.CR);
}

// Call it whenever the card's picture changes. A reference that yields no texture hides the
// emblem, and a later call with one that does shows it again.
void ShowEmblem(CardObject& card, const engine::PictureRef& emblem) {
    engine::SpriteRenderer* sprite = card.picture.get();
    if (!sprite) return;
    sprite->picture = emblem;
    sprite->texture = emblem.Get();
    sprite->SetEnabled(sprite->texture != nullptr);
}
