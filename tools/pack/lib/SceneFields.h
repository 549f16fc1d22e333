#pragma once
// The settings of objects that the game reads and never assigns, checked where a template or scene sets them:
// the camera rig names its UI camera, the registry its floating-text template with a readable text size, the
// hand view its card template; every shown card's collider covers the whole face drawn on it, and is a trigger
// so that a dragged card never pushes the units. Objects the game pools are pooled by their name, so two pooled
// objects of one name must be the same object.
#include "tools/pack/lib/AssetFiles.h"
#include "tools/pack/lib/Diagnostics.h"

namespace pack {

void CheckSceneFields(const ContentAssets& assets, Diagnostics& diagnostics);

}  // namespace pack
