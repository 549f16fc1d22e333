#include "app/WindowBuilders.h"

#include "run/windows/WindowsStartBattle.h"
#include "ui/BattleWindows.h"
// ---- Info windows
#include "ui/InfoWindows.h"
// ---- Front end
#include "ui/front/FrontWindows.h"
#include "ui/front/WindowsWarning.h"

// One line a window, in drawing order: later windows are drawn above earlier ones. Every builder runs at boot,
// so each window's creation step has run before anyone reaches it by its instance.
void BuildAllWindows(engine::Object& canvas) {
    BuildBattleWindows(canvas);
    BuildWindowsStartBattle(canvas);
    // ---- Front end: the release area is International.
    BuildFrontWindows(canvas, ReleaseArea::International);
    // ---- Info windows
    BuildInfoWindows(canvas);
}
