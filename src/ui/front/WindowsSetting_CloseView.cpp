// The way back from a run to the title, shared by the settings' Back and the win window's return.
#include "engine/world/object.h"
#include "run/PlayerManager.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/WindowsDialog.h"
#include "ui/WindowsGuide.h"
#include "ui/front/WindowsSelectKey.h"
#include "ui/front/WindowsSelectTeam.h"
#include "ui/front/WindowsSetting.h"
#include "ui/front/WindowsStart.h"
#include "ui/front/WindowsWiki.h"

namespace {

// Hides a window without its sounds or callbacks.
template <class Window>
void Deactivate() {
    if (Window* window = Window::Instance) window->gameObject().SetActive(false);
}

}  // namespace

void WindowsSetting::Back() {
    CloseView();
    Close();
    if (WindowsStart* title = WindowsStart::Instance) title->Open();
}

void WindowsSetting::CloseView() {
    if (PlayerManager* run = PlayerManager::Instance) run->BattleOverByFrist();
    if (CardGameBattleUIManager* battleUi = CardGameBattleUIManager::Instance) battleUi->CloseWindowsPile();
    if (WindowsDialog* dialog = WindowsDialog::Instance) dialog->Close();
    if (WindowsGuide* guide = WindowsGuide::Instance) guide->Close();
    // TODO: close the run top bar and hide the run's node windows once they exist.
    Deactivate<WindowsSelectTeam>();
    Deactivate<WindowsSelectKey>();
    Deactivate<WindowsWiki>();
    Deactivate<WindowsWIkiRelics>();
}
