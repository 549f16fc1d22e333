#pragma once
// What the game needs of its content beyond its form: keys that do not repeat, references that lead
// somewhere, parallel arrays of equal length, and a text for everything shown.
#include "tools/pack/lib/Content.h"

namespace pack {

void CheckContent(const Content& content, Diagnostics& diagnostics);

// The counts that --summary prints: heroes, cards, relics, enemies, events, layouts, difficulties, languages.
std::string SummaryJson(const Content& content, int layouts);

}  // namespace pack
