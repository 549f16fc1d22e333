#pragma once
// The layouts of the run map, the run's top bar, the death penalty and the run summary, in the theme's look.
// Each builder makes the window's objects under the canvas, binds them to the window's fields and gives the
// window back, hidden.
namespace engine {
class Object;
}
class WindowsClearance;
class WindowsDeathPenalty;
class WindowsGaming;
class WindowsMain;

// The height of the top bar's strip across the top of the canvas. The bar never comes to the front, so a window
// that should leave it in sight (the run map) leaves this strip free.
inline constexpr float RunTopBarHeight = 128.0f;

WindowsGaming& BuildWindowsGaming(engine::Object& canvas);
WindowsMain& BuildWindowsMain(engine::Object& canvas);
WindowsDeathPenalty& BuildWindowsDeathPenalty(engine::Object& canvas);
WindowsClearance& BuildWindowsClearance(engine::Object& canvas);
