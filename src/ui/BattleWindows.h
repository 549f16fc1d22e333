#pragma once
// The layouts of the battle's windows and widgets, in the theme's look: the message dialog, the toast, the
// guide, the battle bar with its pile buttons, end-turn button, action point counter and portrait, the relic
// bar, and the battle UI facade with the pile and character windows it opens. Each builder makes the window's
// objects under the canvas, binds them to the window's fields and gives the window back, hidden.
namespace engine {
class Object;
}
class CardGameBattleUIManager;
class WindowsAction;
class WindowsBattleTips;
class WindowsDialog;
class WindowsGuide;
class WindowsRelics;

WindowsDialog& BuildWindowsDialog(engine::Object& canvas);
WindowsBattleTips& BuildWindowsBattleTips(engine::Object& canvas);
WindowsGuide& BuildWindowsGuide(engine::Object& canvas);
WindowsAction& BuildWindowsAction(engine::Object& canvas);
WindowsRelics& BuildWindowsRelics(engine::Object& canvas);
CardGameBattleUIManager& BuildBattleUi(engine::Object& canvas);

// Every battle window above, in drawing order.
void BuildBattleWindows(engine::Object& canvas);
