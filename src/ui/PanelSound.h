#pragma once
// A sound that plays each time an interface object is switched on: a window's panel as the window opens, or a
// copy of a pooled template as the pool hands it out. The object gets a child that carries the clip and the
// effect-sound component, which plays it under the player's sound settings whenever the child becomes active.
#include <string_view>

#include "engine/world/object.h"

// Adds the sounding child to `panel` and returns it. Call it while the panel is hidden: a child added to a
// shown panel sounds at once.
engine::Object& AddPanelSound(engine::Object& panel, std::string_view clip);
