#pragma once
// The units' effect records against the templates that show them: every record names a template that exists,
// every role entry is a role some unit or trap looks its records up under ("Basic", an enemy's or a trap's
// name, "Basic" and a hero's or a pet's name), every set a template names exists, and every sound an effect
// carries is one the build makes.
#include "tools/pack/lib/AssetFiles.h"
#include "tools/pack/lib/Content.h"

namespace pack {

void CheckEffectRules(const Content& content, const ContentAssets& assets, Diagnostics& diagnostics);

}  // namespace pack
