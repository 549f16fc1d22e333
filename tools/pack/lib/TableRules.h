#pragma once
// Rules of the tables that, broken, would hang a battle or make a card silently do nothing, checked against
// the units, clips and animators that play them: every card a hero can hold has its use animation as a state
// of that hero's animator, with a clip whose events name attack-animation rows that exist, start the attack,
// trigger as often as the row's ActionMaxHit and end it before the unit returns to rest; move cards play no
// animation; projectile skills have their projectile record; hero occupations leave no gap.
#include "tools/pack/lib/AssetFiles.h"
#include "tools/pack/lib/Content.h"

namespace pack {

void CheckTableRules(const Content& content, const ContentAssets& assets, Diagnostics& diagnostics);

}  // namespace pack
