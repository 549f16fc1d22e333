#include "run/windows/WindowsWin.h"

#include "engine/canvas/image.h"
#include "engine/canvas/ui_text.h"
#include "run/Relic.h"

// TODO: the window's behaviour follows in the next change.
void UIRewardCard::Open(const RoleInfo&, const std::shared_ptr<GameWay>&) {}
void UIRewardCard::SetText() {}
void UIRewardCard::SelectCard(const std::shared_ptr<Card>&) {}
void UIRewardCard::ImageClick() {}
void UIRewardCard::SetTextContent() {}
void UIRelic4Reward::Init(UIRewardRelic&, int, int) {}
void UIRelic4Reward::Click() {}
void UIRelic4Reward::CallBack() {}
void UIRelic4Reward::Action() {}
void UIRewardRelic::Awake() {}
void UIRewardRelic::Open(const std::shared_ptr<GameWay>&) {}
int UIRewardRelic::GetCount(int index) const {
    return index == 1 ? relicIds1SelectCount : relicIds2SelectCount;
}
void UIRewardRelic::AddCount(int) {}
void UIRewardRelic::SetTextContent() {}
void UIRewardRelic::SetLanguage() {}
void WindowsWin::Awake() {}
void WindowsWin::Update() {}
void WindowsWin::Open(const std::shared_ptr<GameWay>&) {}
void WindowsWin::SetTextContent() {}
void WindowsWin::SetLanguage() {}
void WindowsWin::Confirm() {}
void WindowsWin::Skip() {}
void WindowsWin::NextWay() {}
void WindowsWin::SelectCard(const std::shared_ptr<Card>&) {}
void WindowsWin::NewSceneLevel() {}
void WindowsWin::Close() {}
void WindowsWin::PlayAd() {}
void WindowsWin::CloseAdPanel() {}
void WindowsWin::AdLoadFail() {}
bool WindowsWin::IsOpen() const {
    return gameObject().activeSelf();
}
void WindowsWin::SetGoldText() {}
engine::Object* WindowsWin::ConfirmControl() const {
    return nullptr;
}
