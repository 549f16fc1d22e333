/*
 * Turns a picture name or a role id into a sprite, dresses avatar seats with the result and
 * computes the shake offset, with a null sprite standing for "no picture" throughout.
 */
#include "run/windows/RunWindowPictures.h"

#include "cards/CardManager.h"
#include "engine/assets/asset_catalog.h"
#include "engine/canvas/image.h"
#include "engine/canvas/theme.h"

namespace run_pictures {

engine::SpriteRef SpriteOf(const std::string& pictureName) {
    if (pictureName.empty()) return nullptr;
    const engine::ImageRef image = engine::PictureRef{pictureName}.Get();
    return image ? std::make_shared<engine::Sprite>(engine::Sprite{image}) : nullptr;
}

engine::SpriteRef AvatarOf(int roleId) {
    CardConf conf;
    if (!CardManager::GetMapEventConfData(roleId, ImageType::Avatar, conf)) return nullptr;
    return SpriteOf(conf.sprite);
}

// Both sprite and tint are set on each call, so a seat reused for another hero keeps nothing of
// the last one.
void ShowAvatar(engine::ui::Image& avatar, const engine::SpriteRef& picture) {
    const engine::ui::Theme& theme = engine::ui::Theme::Default();
    avatar.SetSprite(picture ? picture : theme.roundSprite);
    avatar.colour = picture ? engine::Colour(1) : theme.panelRaised;
}

float ShakeOffset(float t, float strength, int vibrato) {
    // At strength 8 and vibrato 4, t = 0.125 gives phase 0.5, jolt 0, triangle 1 and an offset of
    // 8 * 0.875 = 7.
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    const float phase = t * static_cast<float>(vibrato);
    const int jolt = static_cast<int>(phase);
    const float within = phase - static_cast<float>(jolt);
    // A triangle wave in -1..1 whose every other jolt points the other way, scaled down as the shake fades.
    const float triangle = within < 0.5f ? within * 4.0f - 1.0f : 3.0f - within * 4.0f;
    const float sign = jolt % 2 == 0 ? 1.0f : -1.0f;
    return strength * (1.0f - t) * triangle * sign;
}

}  // namespace run_pictures
