/*
 * Runs one campfire visit, from opening to handing the node back. Opening sets the number of
 * choices, renews the actions, grants the entry bonuses and preloads an ad. A click passes the
 * limit, used and rest checks before the hero picker gets the action; the choice is counted only
 * when the action's own callback runs. The window's two counters decide both the title and whether
 * a click is allowed, so each change to them is followed by a new title.
 */
#include "run/windows/WindowsCampfire.h"

#include <string>

#include "cards/SkillDescOverwriteUnit.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "run/PlayerManager.h"
#include "run/RunRecords.h"
#include "run/windows/NodeWindowTools.h"

namespace {

constexpr int kAttrTextType = 1;
constexpr float kPercent = 100.0f;

bool RestForbidden() {
    return RunAttr(AttrConstan::ME_Buff_CannotRest) > 0;
}

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->SetActive(active);
}

}  // namespace

// Both parts matter: raising another attribute shares the action id but is labelled with a flat
// amount and is not stopped by the rest ban.
bool UICampfireAction::IsRest() const {
    return actionId == Action4Campfire::Campfire_Action_AddAttr && attrId == AttrConstan::HP;
}

void UICampfireAction::Init() {
    action = std::make_shared<Action4Campfire>(actionId, attrId, attrValue);
    // Cleared before the label is written, because the label reads it first.
    isSell = false;
    WriteLabel();
}

void UICampfireAction::WriteLabel() {
    using Colour = SkillDescOverwriteUnit;
    std::string label;
    // The used mark is tested before everything else, so a used rest reads as used even while
    // resting is forbidden.
    if (isSell) {
        label = Colour::GetRedText(TextName(UsedTextId, UiTextType::Words));
    } else if (actionId != Action4Campfire::Campfire_Action_AddAttr) {
        label = Colour::GetYellowText(TextName(actionId, ActionTextType));
    } else if (IsRest() && RestForbidden()) {
        label = Colour::GetRedText(TextName(CannotUseTextId, UiTextType::Words));
    } else if (IsRest()) {
        // The rest word ends with the space its language puts between words ("Rest ", none in Chinese); the share
        // takes the same before the attribute's name: "Rest 30% HP".
        const std::string rest = TextName(RecoveryTextId, UiTextType::Words);
        const char* gap = !rest.empty() && rest.back() == ' ' ? " " : "";
        label = Colour::GetYellowText(engine::Format(
            "{0}{1}{2}", rest, engine::Format("{0}%{1}", attrValue * kPercent, gap), TextName(attrId, kAttrTextType)));
    } else {
        label = Colour::GetYellowText(engine::Format("{0} +{1}", TextName(attrId, kAttrTextType), attrValue));
    }
    SetText(text.get(), label);
}

void UICampfireAction::Click() {
    WindowsCampfire* campfire = WindowsCampfire::Instance;
    // The limit is tested before the used mark, so once the choices are gone a used action shows
    // the tip too. Below the limit, a used action or a forbidden rest ignores the click silently,
    // its label already telling why.
    if (campfire && !campfire->AllowSelect()) {
        ShowTip(WindowsCampfire::Tip_OperationIsLimit, WindowsCampfire::TipSeconds);
        return;
    }
    if (isSell) return;
    if (IsRest() && RestForbidden()) return;
    PlayUiSound(UiSounds::LittleClick);
    // Opening the picker spends nothing here: the count and the used mark change only in Action().
    if (WindowsSelectHeros* picker = WindowsSelectHeros::Instance) picker->Open(this, action, false);
}

void UICampfireAction::Action() {
    isSell = true;
    if (WindowsCampfire* campfire = WindowsCampfire::Instance) campfire->AddSelectCount();
    WriteLabel();
}

void WindowsCampfire::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsCampfire::Update() {
    // The ad is followed only while the window and its offer are both on screen, so polling stops
    // once the reward has hidden the panel.
    if (!IsOpen() || !main || !main->activeInHierarchy() || !adPanel || !adPanel->activeInHierarchy()) return;
    FollowRewardedAd(spinner.get(), [this] { AdLoadFail(); });
}

std::function<void()> WindowsCampfire::AdReward() {
    // A reward reaches the visit that offered it, and only while its offer is up: a late answer after the
    // window closed, or a second one, grants nothing.
    return [self = engine::Handle<WindowsCampfire>(this)] {
        WindowsCampfire* campfire = self.get();
        if (campfire && campfire->IsOpen() && campfire->adPanel && campfire->adPanel->activeSelf())
            campfire->CloseAdPanel();
    };
}

void WindowsCampfire::Open(std::shared_ptr<GameWay> way) {
    IOpen();
    ShowWindow(gameObject(), main.get());
    // The reward of an earlier visit may have hidden the panel, so each visit turns the offer on
    // again.
    SetActive(adPanel, true);
    gameWay = std::move(way);
    const DataManager* data = DataManager::Instance();
    // Both counters must be set before the texts are written, since the title shows their
    // difference. Without a data manager the visit has no choices until an ad adds one.
    totalCount = data ? data->GetLevelConf().priceConf.campfireTimes : 0;
    selectCount = 0;
    SetTextContent();
    GrantEntryBonuses();
    PreloadRewardedAd(AdReward());
}

void WindowsCampfire::GrantEntryBonuses() {
    PlayerManager* run = PlayerManager::Instance;
    if (!run) return;
    // Gold is granted once for the whole party, while HP and strength below go to each hero in
    // turn. A bonus of zero or less grants nothing.
    if (const float gold = RunAttr(AttrConstan::ME_Buff_AddGoldIntoCampfire); gold > 0)
        PlayerManager::AddAttr4Player(AttrConstan::GoldCoin, gold);
    const float hp = RunAttr(AttrConstan::ME_Buff_AddHPIntoCampfire);
    const float strength = RunAttr(AttrConstan::ME_Buff_AllAddStrIntoCampfire);
    for (const RoleInfo& hero : run->GetRoleInfos()) {
        if (hp > 0) run->AddAttr4Occupation(hero.occupationId, AttrConstan::HP, hp);
        if (strength > 0) run->AddAttr4Occupation(hero.occupationId, AttrConstan::Strength, strength);
    }
}

void WindowsCampfire::SetTextContent() {
    UpdateText();
    SetText(adTip.get(), TextName(CampAdTipTextId, UiTextType::Words));
    // Init makes new action objects and clears the used marks, so this belongs to the start of a
    // visit; a change of language goes through SetLanguage.
    for (const auto& action : actions)
        if (UICampfireAction* widget = action.get()) widget->Init();
}

void WindowsCampfire::SetLanguage() {
    // Only the words change: an action used in this visit stays used.
    UpdateText();
    SetText(adTip.get(), TextName(CampAdTipTextId, UiTextType::Words));
    for (const auto& action : actions)
        if (UICampfireAction* widget = action.get()) widget->WriteLabel();
}

void WindowsCampfire::UpdateText() {
    // The number is put into its own phrase first, and that phrase then goes in brackets after the
    // title.
    const std::string left = engine::Format(TextName(OperationsTextId, UiTextType::Words), totalCount - selectCount);
    SetText(title.get(), engine::Format("{0} ({1})", TextName(CampfireTextId, UiTextType::Words), left));
}

bool WindowsCampfire::AllowSelect() const {
    return selectCount < totalCount;
}

void WindowsCampfire::AddSelectCount() {
    ++selectCount;
    UpdateText();
}

void WindowsCampfire::Close() {
    IClose();
    HideWindow(gameObject(), false);
    // Without a node the window just hides, and nothing is marked or handed back.
    if (!gameWay) return;
    // Marked before the hand-over, so the map receives a node that already counts as used. The
    // node is shared, so other holders see the mark as well.
    gameWay->isUsed = true;
    HandBackToMap(gameWay);
}

void WindowsCampfire::PlayAd() {
    PlayRewardedAd(AdReward());
}

void WindowsCampfire::CloseAdPanel() {
    engine::Log::Info("Got Reward In Campfire");
    // Hiding the panel is also what makes AdReward turn down a second answer.
    SetActive(adPanel, false);
    // The total grows and the used count stays. With 1 choice already used, 1 of 1 becomes 1 of 2,
    // so the title shows 1 left and AllowSelect lets clicks through again.
    ++totalCount;
    UpdateText();
}

void WindowsCampfire::AdLoadFail() {
    ShowTip(Tip_AdLoadFail, TipSeconds);
}

bool WindowsCampfire::IsOpen() const {
    // This is the window's own active flag; Update checks separately that the panels are visible
    // in the hierarchy.
    return gameObject().activeSelf();
}
