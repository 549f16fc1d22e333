#pragma once
// The layouts of the run's node windows, in the theme's look: the campfire, the store, the map event with its
// hero picker, and the hero picker the nodes share. Each builder makes the window's objects under the canvas,
// binds them to the window's fields and gives the window back, hidden.
#include "ui/WindowRules.h"

namespace engine {
class Object;
}
class WindowsCampfire;
class WindowsEventSelectHeros;
class WindowsEvents;
class WindowsSelectHeros;
class WindowsStore;

WindowsSelectHeros& BuildWindowsSelectHeros(engine::Object& canvas);
WindowsCampfire& BuildWindowsCampfire(engine::Object& canvas);
WindowsStore& BuildWindowsStore(engine::Object& canvas);
WindowsEvents& BuildWindowsEvents(engine::Object& canvas);
WindowsEventSelectHeros& BuildWindowsEventSelectHeros(engine::Object& canvas);
// Where the event's hero row stands when a relic or card is shown beside it: its top-left corner, from the top
// middle of the window. The row and the preview beside it span a wide window, whole on the narrowest screen.
inline constexpr float kEventHeroRowLeft = -ScreenRule::WideWindowWidth / 2;
inline constexpr float kEventHeroRowTop = 170;

// Every node window above, in drawing order (the pickers in front of the nodes that open them).
void BuildNodeWindows(engine::Object& canvas);
