// The way back from a run to the title, shared by the settings' Back and the win window's return.
#include "engine/world/object.h"
#include "run/PlayerManager.h"
#include "run/windows/WindowsCampfire.h"
#include "run/windows/WindowsClearance.h"
#include "run/windows/WindowsDeathPenalty.h"
#include "run/windows/WindowsEvents.h"
#include "run/windows/WindowsGaming.h"
#include "run/windows/WindowsMain.h"
#include "run/windows/WindowsSelectHeros.h"
#include "run/windows/WindowsStore.h"
#include "run/windows/WindowsWin.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/WindowsDialog.h"
#include "ui/WindowsGuide.h"
#include "ui/WindowsHero.h"
#include "ui/WindowsInofs.h"
#include "ui/front/WindowsSelectKey.h"
#include "ui/front/WindowsSelectTeam.h"
#include "ui/front/WindowsSetting.h"
#include "ui/front/WindowsStart.h"
#include "ui/front/WindowsWiki.h"

namespace {

// Hides windows without their sounds or callbacks.
template <class... Windows>
void Deactivate() {
    (
        [] {
            if (Windows* window = Windows::Instance) window->gameObject().SetActive(false);
        }(),
        ...);
}

}  // namespace

// The title opens last, once the run's windows and the settings are down. Its Open also checks
// again for a saved run, so the Load button matches what the run left on disk.
void WindowsSetting::Back() {
    CloseView();
    Close();
    if (WindowsStart* title = WindowsStart::Instance) title->Open();
}

// Each window is looked up through its singleton and skipped when there is none, so this can be
// called from a state in which just some of them exist.
void WindowsSetting::CloseView() {
    if (PlayerManager* run = PlayerManager::Instance) run->BattleOverByFrist();
    if (CardGameBattleUIManager* battleUi = CardGameBattleUIManager::Instance) battleUi->CloseWindowsPile();
    if (WindowsDialog* dialog = WindowsDialog::Instance) dialog->Close();
    if (WindowsGuide* guide = WindowsGuide::Instance) guide->Close();
    if (WindowsMain* topBar = WindowsMain::Instance) topBar->Close();
    // These are switched off directly instead of through their own Close; for WindowsWiki, that
    // spares the closing sound its Close would play. A window missing from this list and from the
    // calls above stays active when the title comes back.
    Deactivate<WindowsEvents, WindowsEventSelectHeros, WindowsHero, WindowsSelectHeros, WindowsStore, WindowsCampfire,
               WindowsGaming, WindowsWin, WindowsDeathPenalty, WindowsSelectTeam, WindowsSelectKey, WindowsWiki,
               WindowsWIkiRelics, WindowsClearance, WindowsInofs>();
}
