#pragma once
// The names that templates and scenes give to other assets: every template, clip, animator and picture a field
// names exists, in the template's own bundle or in "gameassets", and every material it paints with is in one of
// those bundles' palettes. A wrong name is named with its file and the line that writes it.
#include "tools/pack/lib/AssetFiles.h"
#include "tools/pack/lib/Content.h"
#include "tools/pack/lib/Diagnostics.h"

namespace pack {

void CheckAssetNames(const Content& content, const ContentAssets& assets, Diagnostics& diagnostics);

}  // namespace pack
