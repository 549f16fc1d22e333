#pragma once
// Small pieces the run map, top bar, death penalty and summary windows share: pictures by name, hero avatars
// with their dim round seat, and the fading side-to-side shake of an interface rectangle.
#include <string>

#include "engine/canvas/sprite.h"

namespace engine::ui {
class Image;
}

namespace run_pictures {

// The named picture as a sprite; none for an empty or unknown name.
engine::SpriteRef SpriteOf(const std::string& pictureName);
// The avatar of a role from the card configuration; none when it has none.
engine::SpriteRef AvatarOf(int roleId);
// Shows a picture on an avatar seat; without one the seat stays a dim disc rather than a white square.
void ShowAvatar(engine::ui::Image& avatar, const engine::SpriteRef& picture);
// The offset along one axis at progress t (0..1) of a shake of `vibrato` jolts that fades out and ends exactly
// at rest.
float ShakeOffset(float t, float strength, int vibrato);

}  // namespace run_pictures
