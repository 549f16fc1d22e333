#pragma once
// Rules of the content around the battles that, broken, would hang the run or make a choice silently do
// nothing: every run level of every difficulty has a scene whose layouts the route draw can never run out of,
// event battles find their layouts, layouts place three heroes and whole bodies, map events can always be left
// and their options act where they are handled, key cards belong to their hero, the curse library holds curses,
// and every level a card can reach has its skill row, its text and effects that exist.
#include "tools/pack/lib/AssetFiles.h"
#include "tools/pack/lib/Content.h"

namespace pack {

void CheckPlayRules(const Content& content, const ContentAssets& assets, Diagnostics& diagnostics);

}  // namespace pack
