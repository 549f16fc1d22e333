/*
 * Runs the choice of three heroes and a difficulty, and passes both on to the run. A click on a
 * hero card asks the window for room, marks the card and puts its role id into selectRoleIds, from
 * which the slot pictures and names are redrawn. Locked cards take another path: enough credit
 * opens a confirmation whose callback unlocks the hero and refreshes card and texts. Open must run
 * first, since it clears the slots and the card marks together. StartGame goes on only once no
 * slot holds 0.
 */
#include "ui/front/WindowsSelectTeam.h"

#include <algorithm>

#include "cards/CardManager.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "data/DataManager.h"
#include "engine/assets/asset_catalog.h"
#include "engine/canvas/image.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/format.h"
#include "run/PlayerManager.h"
#include "ui/UISwitch.h"
#include "ui/WindowsBattleTips.h"
#include "ui/WindowsDialog.h"
#include "ui/front/WindowsSelectKey.h"
#include "ui/front/WindowsStart.h"

namespace {

void Toast(int tipId) {
    if (WindowsBattleTips* tips = WindowsBattleTips::Instance) tips->Open(tipId, true, UIHero::ToastSeconds);
}

void Toast(const std::string& text) {
    if (WindowsBattleTips* tips = WindowsBattleTips::Instance) tips->Open(text, true, UIHero::ToastSeconds);
}

// Without a run manager the credit counts as 0, so locked heroes show as not affordable.
int Credit() {
    const PlayerManager* run = PlayerManager::Instance;
    return run ? run->GetCredit() : 0;
}

// Without a data manager the list is empty, which makes IsLocked answer false for every hero.
std::vector<int> LockedRoleIds() {
    const DataManager* data = DataManager::Instance();
    return data ? data->GetGameLevelConf().GetLockRoleIds() : std::vector<int>{};
}

void ShowObject(const engine::Handle<engine::Object>& object, bool shown) {
    if (engine::Object* live = object.get()) live->SetActive(shown);
}

}  // namespace

// ---- Hero cards

void UIBaseHero::Start() {
    SetTextContent();
}

void UIBaseHero::SetTextContent() {
    if (engine::ui::Image* avatar = image.get()) ShowAvatar(*avatar, roleId);
    SetText(tvName, TextName(roleId, WindowsSelectTeam::RoleTextType));
}

// The sprite and the colour are both written on every call, because slot images are reused: a role
// with a picture must also clear the dark tint left by one without. An empty sprite name skips the
// picture lookup and takes the same path as a lookup that yields nothing.
void UIBaseHero::ShowAvatar(engine::ui::Image& avatar, int role) {
    CardConf conf;
    CardManager::GetMapEventConfData(role, ImageType::Avatar, conf);
    const engine::ImageRef texture = conf.sprite.empty() ? nullptr : engine::PictureRef{conf.sprite}.Get();
    avatar.SetSprite(texture ? std::make_shared<engine::Sprite>(engine::Sprite{texture}) : nullptr);
    avatar.colour = texture ? engine::Colour(1) : engine::ui::Theme::Default().panelRaised;
}

// The lock list is read anew on each call instead of being cached in the card, so Init and Click
// work from the current list.
bool UIHero::IsLocked() const {
    const std::vector<int> locked = LockedRoleIds();
    return std::find(locked.begin(), locked.end(), roleId) != locked.end();
}

void UIHero::SetSelect(bool selected) {
    select = selected;
    ShowObject(selectImg, selected);
}

// The mask covers every locked hero, while the lock image appears only when the credit reaches the
// price. With 9999 credit a locked hero has just the mask; with 10000 it has both. The mark is
// cleared as well, so callers must not use this to refresh a hero who sits in a slot.
void UIHero::Init() {
    SetSelect(false);
    const bool locked = IsLocked();
    ShowObject(mask, locked);
    ShowObject(lockImg, locked && Credit() >= UnlockCredit);
}

void UIHero::TryInit(int role) {
    if (role == roleId) SetSelect(false);
}

// The checks run in a fixed order: locked, already chosen, room in the team. A locked hero leaves
// in the first branch and can therefore never reach a slot from here.
void UIHero::Click() {
    WindowsSelectTeam* team = WindowsSelectTeam::Instance;
    if (IsLocked()) {
        const int credit = Credit();
        if (credit < UnlockCredit) {
            // The message takes the credit held and the shortfall: 7500 credit gives 7500 and
            // 2500.
            Toast(engine::Format(TextDesc(WindowsSelectTeam::NeedCreditTipId, UiTextType::Tips), credit,
                                 UnlockCredit - credit));
            return;
        }
        if (WindowsDialog* dialog = WindowsDialog::Instance) {
            const std::string body = engine::Format(TextDesc(WindowsSelectTeam::WillUnlockHeroTipId, UiTextType::Tips),
                                                    TextName(roleId, WindowsSelectTeam::RoleTextType));
            // The dialog's callback runs later, so it holds a handle instead of a raw pointer and
            // does nothing if the card is gone by then.
            const engine::Handle<UIHero> self(this);
            dialog->Open(
                body,
                [self] {
                    if (UIHero* hero = self.get()) hero->UnLockHero();
                },
                nullptr);
        }
        return;
    }
    if (select) {
        Toast(WindowsSelectTeam::HeroInTeamTipId);
        return;
    }
    if (team && team->AllowSelect()) {
        // The mark and the slot are set together; Cancel undoes both. Marking the card without
        // filling a slot would block the hero with the "in team" message.
        SetSelect(true);
        team->AddSelect(roleId);
        PlayUiSound(UiSounds::LittleClick);
        return;
    }
    Toast(WindowsSelectTeam::OverstaffingTipId);
}

// The unlock is recorded and saved before anything is redrawn, since the window's texts and Init
// read credit and lock state again.
void UIHero::UnLockHero() {
    PlayerManager* run = PlayerManager::Instance;
    if (!run) return;
    run->AddUnlockRoleId(roleId);
    run->SaveCollectData();
    if (WindowsSelectTeam* team = WindowsSelectTeam::Instance) team->UnLockButton2Defalut();
    Init();
}

// ---- The window

void WindowsSelectTeam::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsSelectTeam::Open() {
    IOpen();
    ShowWindow(gameObject(), main.get());
    if (UISwitch* switcher = uISwitch.get()) switcher->Init();
    ShowObject(unLockPanel, !LockedRoleIds().empty());
    FillTexts();
    // Clearing the card marks goes with zeroing the slots below, so each opening starts from an
    // empty team.
    for (const auto& hero : uIHeroes) {
        if (UIHero* card = hero.get()) card->Init();
    }
    selectRoleIds.fill(0);
    UpdateSelectHero();
}

// True while at least one slot is 0. Click uses it to ask for room, StartGame to detect an
// incomplete team.
bool WindowsSelectTeam::AllowSelect() const {
    return std::find(selectRoleIds.begin(), selectRoleIds.end(), 0) != selectRoleIds.end();
}

// The first empty slot is filled, not the one after the last pick. With {11, 12, 13}, cancelling
// index 0 leaves {0, 12, 13}, and the next hero lands in slot 0. A full team is left unchanged.
void WindowsSelectTeam::AddSelect(int roleId) {
    const auto slot = std::find(selectRoleIds.begin(), selectRoleIds.end(), 0);
    if (slot == selectRoleIds.end()) return;
    *slot = roleId;
    UpdateSelectHero();
}

void WindowsSelectTeam::Cancel(int index) {
    if (index < 0 || index >= SlotCount) return;
    int& slot = selectRoleIds[static_cast<std::size_t>(index)];
    // The card's mark has to be cleared while the slot still holds the role id, as that id is what
    // finds the card.
    for (const auto& hero : uIHeroes) {
        if (UIHero* card = hero.get(); card && card->roleId == slot) card->TryInit(slot);
    }
    slot = 0;
    UpdateSelectHero();
    PlayUiSound(UiSounds::LittleClick);
}

// Redraws all slots from selectRoleIds, so callers change the array first. The image and name
// lists may be shorter than the array; a missing entry is skipped.
void WindowsSelectTeam::UpdateSelectHero() {
    for (std::size_t i = 0; i < selectRoleIds.size(); ++i) {
        const int roleId = selectRoleIds[i];
        engine::ui::Image* avatar = i < heroImages.size() ? heroImages[i].get() : nullptr;
        const engine::Handle<engine::ui::Text> name = i < heroNames.size() ? heroNames[i] : nullptr;
        if (roleId <= 0) {
            if (avatar) avatar->gameObject().SetActive(false);
            SetText(name, "");
            continue;
        }
        if (avatar) {
            UIBaseHero::ShowAvatar(*avatar, roleId);
            avatar->gameObject().SetActive(true);
        }
        SetText(name, TextName(roleId, RoleTextType));
    }
}

void WindowsSelectTeam::StartGame() {
    if (AllowSelect()) {
        Toast(StartGameTipId);
        return;
    }
    gameObject().SetActive(false);
    PlayerManager* run = PlayerManager::Instance;
    // Team and level are handed over before either branch below, so that key selection and NewGame
    // both start with them in place.
    if (run) run->selects.assign(selectRoleIds.begin(), selectRoleIds.end());
    const UISwitch* switcher = uISwitch.get();
    const LevelConf level = switcher ? switcher->GetLevelConf() : LevelConf{};
    if (DataManager* data = DataManager::Instance()) data->SetLevelConf(level.id);
    // A level that asks for key cards opens that window and leaves NewGame uncalled here;
    // otherwise the run begins at once.
    if (level.selectKey) {
        if (WindowsSelectKey* keys = WindowsSelectKey::Instance) keys->Open();
    } else if (run) {
        run->NewGame();
    }
    IClose();
}

void WindowsSelectTeam::Close() {
    gameObject().SetActive(false);
    if (WindowsStart* title = WindowsStart::Instance) title->Open();
    IClose();
}

void WindowsSelectTeam::UnLockButton2Defalut() {
    FillTexts();
}

void WindowsSelectTeam::UnLockClick() {}

// Rewrites texts without calling Init, so the chosen team and its marks survive a language change.
void WindowsSelectTeam::SetLanguage() {
    FillTexts();
    UpdateSelectHero();
    for (const auto& hero : uIHeroes) {
        if (UIHero* card = hero.get()) card->SetTextContent();
    }
    if (UISwitch* switcher = uISwitch.get()) switcher->UpdateTextInfo();
}

// Holds the credit-dependent text too, which is why an unlock calls it again. At exactly 10000
// credit the text switches to the one that allows unlocking.
void WindowsSelectTeam::FillTexts() {
    SetText(tip, SkillDescOverwriteUnit::ParseText4SundryDesc(TextName(TipTextId, UiTextType::Words)));
    SetText(confirm, TextName(ConfirmTextId, UiTextType::Words));
    const int credit = Credit();
    if (credit >= UIHero::UnlockCredit) {
        SetText(unLockText, engine::Format(TextDesc(AllowUnlockTipId, UiTextType::Tips), credit));
    } else {
        SetText(unLockText,
                engine::Format(TextDesc(NeedCreditTipId, UiTextType::Tips), credit, UIHero::UnlockCredit - credit));
    }
}
