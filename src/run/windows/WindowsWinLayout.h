#pragma once
// The layout of the reward window: a title, three hero panels of reward cards, two relic groups, the gold line
// and the confirm or ad controls, in the theme's look. Built hidden under the canvas, bound to the window.
namespace engine {
class Object;
}
class WindowsWin;

WindowsWin& BuildWindowsWin(engine::Object& canvas);
// Fits the opened window to what it offers: the relic row closes up when there is no relic to choose.
void ArrangeWindowsWin(WindowsWin& window);
