#pragma once
// The scene settings the game reads and never assigns, checked where a scene sets them: the camera rig names its
// UI camera, the registry its floating-text template with a readable text size, the hand view its card template,
// and every shown card's collider covers the whole face drawn on it.
#include "tools/pack/lib/AssetFiles.h"
#include "tools/pack/lib/Diagnostics.h"

namespace pack {

void CheckSceneFields(const ContentAssets& assets, Diagnostics& diagnostics);

}  // namespace pack
