#include "app/WindowBuilders.h"

#include "run/windows/NodeWindowsLayout.h"
#include "run/windows/RunMapWindows.h"
#include "run/windows/WindowsStartBattle.h"
#include "run/windows/WindowsWinLayout.h"
#include "ui/BattleWindows.h"
#include "ui/InfoWindows.h"
#include "ui/WindowsAnimLayout.h"
#include "ui/ads/AdsSetup.h"
// ---- Front end
#include "ui/front/FrontWindows.h"
#include "ui/front/WindowsWarning.h"

// One line a window, in drawing order: later windows are drawn above earlier ones, and a window that opens
// moves in front of them all. Every builder runs at boot, so each window's creation step has run before anyone
// reaches it by its instance.
void BuildAllWindows(engine::Object& canvas) {
    // The top bar never comes to the front; the windows of the run are drawn over it.
    BuildWindowsMain(canvas);
    BuildWindowsGaming(canvas);
    BuildNodeWindows(canvas);
    BuildWindowsDeathPenalty(canvas);
    BuildWindowsClearance(canvas);
    BuildBattleWindows(canvas);
    BuildWindowsStartBattle(canvas);
    BuildWindowsWin(canvas);
    // ---- Front end: the release area is International.
    BuildFrontWindows(canvas, ReleaseArea::International);
    // The ad manager reads the splash's release area when it is created.
    BuildAds(canvas);
    BuildInfoWindows(canvas);
    // The reward overlay floats above everything and takes no touches.
    BuildWindowsAnim(canvas);
}
