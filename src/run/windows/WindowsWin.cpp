/*
 * Fills and drives the window shown after a won battle, from its opening on a node to the step
 * onward. WindowsWin::Open pays the credit, hands the node to the hero panels and relic groups,
 * and works out the gold that Confirm later pays. Card choices arrive through
 * WindowsWin::SelectCard, while a relic passes through the info window and the hero picker before
 * its group counts as used. Confirm and Skip both end in NextWay, which relies on the node stored
 * by Open. Widgets are reached through handles or Instance pointers tested before use, so a
 * missing one is skipped.
 */
#include "run/windows/WindowsWin.h"

#include "run/windows/WindowsWinLayout.h"

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "combat/CalculationSupport.h"
#include "data/AssetEnums.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "data/HeroConfData.h"
#include "engine/assets/asset_catalog.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/world/time.h"
#include "run/GameSceneManager.h"
#include "run/Relic.h"
#include "run/windows/NodeWindowTools.h"
#include "run/windows/WindowsGaming.h"
#include "run/windows/WindowsSelectHeros.h"
#include "ui/UICard.h"
#include "ui/WindowRules.h"
#include "ui/WindowsBattleTips.h"
#include "ui/WindowsHero.h"
#include "ui/WindowsInofs.h"
#include "ui/front/WindowsLoading.h"
#include "ui/front/WindowsStart.h"

namespace {

// Group numbers serve both as keys into the node's relicIdDict and as the rewardQueueIndex each
// relic widget reports back.
constexpr int kFirstRelicGroup = 1;
constexpr int kSecondRelicGroup = 2;
// A boss won on this level or below loads a following scene; on a higher level NextWay stays with
// the run map.
constexpr int kLastLevelWithNext = 2;

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the whole object that carries the component, so anything else on that object appears or
// vanishes with it.
template <class T>
void SetShown(const engine::Handle<T>& component, bool shown) {
    if (T* target = component.get()) target->gameObject().SetActive(shown);
}

void Write(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* target = text.get()) target->SetText(value);
}

void ShowPicture(const engine::Handle<engine::ui::Image>& image, const CardConf& conf) {
    engine::ui::Image* target = image.get();
    if (!target) return;
    const engine::ImageRef picture = engine::PictureRef{conf.sprite}.Get();
    // A picture that cannot be resolved clears the sprite, so a reused widget does not keep
    // showing its previous image.
    target->sprite = picture ? std::make_shared<engine::Sprite>(engine::Sprite{picture}) : nullptr;
}

bool IsBattle(WayType type) {
    return type == WayType::Battle || type == WayType::EliteBattle || type == WayType::BossBattle;
}

// Decides whether the window opens with the ad panel or with the confirm control; a normal battle
// is the only battle type that skips the ad.
bool NeedsAd(WayType type) {
    return type == WayType::EliteBattle || type == WayType::BossBattle;
}

// The rolled rewards of a node; an empty roll when the node has none.
const WindowsWinData& WinDataOf(const GameWay* way) {
    // Static because the function returns a reference: the empty roll has to outlive the call.
    static const WindowsWinData none;
    return way && way->winData ? *way->winData : none;
}

// The run level the battle was fought on: the run's level attribute, the node's own level without a run.
int RunLevel(const GameWay& way) {
    float level = 0;
    if (const PlayerManager* run = PlayerManager::Instance; run && run->GetAttr(AttrConstan::Scene, level))
        return combat::Truncate(level);
    return way.level;
}

}  // namespace

// ---- A hero's reward cards

void UIRewardCard::Open(const RoleInfo& roleInfo, const std::shared_ptr<GameWay>& gameWay) {
    // The role is stored before SetText, which reads the hero's name from it, and the occupation
    // is the key for the card lookup below and for the filter in SelectCard.
    role = roleInfo;
    occupation = roleInfo.occupationId;
    SetShown(selectUICard, false);
    SetShown(reward.get(), true);
    SetShown(tvTip, true);
    SetText();
    CardConf avatar;
    CardManager::GetMapEventConfData(role.roleId, ImageType::Avatar, avatar);
    ShowPicture(image, avatar);

    std::vector<std::shared_ptr<Card>> cards;
    const WindowsWinData& winData = WinDataOf(gameWay.get());
    const DataManager* data = DataManager::Instance();
    // Cards are rolled per occupation; a hero without an entry, or a missing DataManager, leaves
    // the list empty and every choice widget hidden.
    if (const auto found = winData.cardsDict.find(occupation); found != winData.cardsDict.end() && data) {
        for (const SimpleCard& simple : found->second) {
            std::shared_ptr<Card> card = data->GetCardById(simple.cardId, true);
            // An id that yields no card is dropped, so later cards move up and leave no gap. With
            // ids A, B, C and B unknown, the first two widgets show A and C.
            if (!card) continue;
            card->SkLevel = simple.skLevel;
            card->Init(0, card->itemUuid);
            cards.push_back(std::move(card));
        }
    }
    // Widgets are reused between openings, so those beyond the card count are switched off
    // explicitly. Three widgets and two cards leave the third hidden; cards beyond the last widget
    // are not shown.
    for (std::size_t j = 0; j < rewardUICards.size(); ++j) {
        UICard* widget = rewardUICards[j].get();
        if (!widget) continue;
        const bool shown = j < cards.size();
        widget->gameObject().SetActive(shown);
        if (shown) widget->Init(cards[j], EventPosition::Reward, IntoHandType::IntoDeck4Reward, occupation);
    }
}

void UIRewardCard::SetText() {
    Write(tvTip, SkillDescOverwriteUnit::ParseText4SundryDesc(
                     TextName(WindowsWin::SelectRewardCardTextId, UiTextType::Words)));
    Write(tvName, SkillDescOverwriteUnit::GetYellowText(role.GetName()));
}

void UIRewardCard::SelectCard(const std::shared_ptr<Card>& card) {
    // The window passes the taken card to every hero panel, and this test lets only the panel of
    // the card's occupation react.
    if (!card || card->Occupation != occupation) return;
    SetShown(reward.get(), false);
    SetShown(tvTip, false);
    UICard* taken = selectUICard.get();
    if (!taken) return;
    // A card to look at, not to pick.
    taken->Init(card, EventPosition::None, IntoHandType::None, 0);
    taken->gameObject().SetActive(true);
}

void UIRewardCard::ImageClick() {
    if (WindowsHero* hero = WindowsHero::Instance) hero->Open(occupation);
}

// Rewrites the texts without touching the choice, so a language change keeps a taken card taken.
void UIRewardCard::SetTextContent() {
    SetText();
    for (const auto& widget : rewardUICards)
        if (UICard* card = widget.get()) card->UpdateInfo();
    if (UICard* taken = selectUICard.get()) taken->UpdateInfo();
}

// ---- One reward relic

void UIRelic4Reward::Init(UIRewardRelic& owner, int queueIndex, int id) {
    // The owner is kept to ask whether the group is already used up and to report a completed
    // pick.
    uIRewardRelic = &owner;
    rewardQueueIndex = queueIndex;
    relicId = id;
    const DataManager* data = DataManager::Instance();
    relic = data ? data->GetRelicById(id) : nullptr;
    isSell = false;
    CardConf conf;
    CardManager::GetItemConfData(id, conf);
    ShowPicture(image, conf);
}

// First step of taking a relic: the info window opens with CallBack as its follow-up, CallBack
// opens the hero picker, and the picker ends in Action. A group with a count above zero no longer
// reacts.
void UIRelic4Reward::Click() {
    UIRewardRelic* owner = uIRewardRelic.get();
    if (!owner || owner->GetCount(rewardQueueIndex) > 0) return;
    WindowsInofs* info = WindowsInofs::Instance;
    if (!info) return;
    // The callback runs later, so it holds a handle and looks the widget up again instead of
    // keeping a raw pointer.
    const engine::Handle<UIRelic4Reward> self(this);
    info->Open(WindowsInofOpenType::Relic, WindowsInofFromType::Reward, relicId, nullptr, [self] {
        if (UIRelic4Reward* widget = self.get()) widget->CallBack();
    });
}

void UIRelic4Reward::CallBack() {
    // The relic is null when the DataManager was missing at Init or gave nothing for the id; the
    // picker is then not opened.
    if (!relic) {
        engine::Log::Error("Cannot find Relic by id [{0}]", relicId);
        return;
    }
    if (WindowsSelectHeros* picker = WindowsSelectHeros::Instance) picker->Open(this, relic, true);
    PlayUiSound(UiSounds::LittleClick);
}

// The only place where a pick is counted. Click and CallBack change no count, so a relic that was
// merely looked at leaves its group open.
void UIRelic4Reward::Action() {
    if (UIRewardRelic* owner = uIRewardRelic.get()) owner->AddCount(rewardQueueIndex);
}

// ---- The two relic groups

void UIRewardRelic::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void UIRewardRelic::Open(const std::shared_ptr<GameWay>& gameWay) {
    // Without a node, or on a node that is not a battle, the whole relic panel is hidden and the
    // lists and counts keep their earlier values.
    if (!gameWay || !IsBattle(gameWay->type)) {
        gameObject().SetActive(false);
        return;
    }
    // The counts are cleared for each battle; a count left from the previous one would make Click
    // ignore the new relics.
    relicIds1SelectCount = 0;
    relicIds2SelectCount = 0;
    SetTextContent();
    const WindowsWinData& winData = WinDataOf(gameWay.get());
    // A group missing from the roll becomes an empty list, which hides its container further down.
    const auto listOf = [&winData](int group) {
        const auto found = winData.relicIdDict.find(group);
        return found == winData.relicIdDict.end() ? std::vector<int>() : found->second;
    };
    relicIds1 = listOf(kFirstRelicGroup);
    relicIds2 = listOf(kSecondRelicGroup);
    const auto fill = [this](std::vector<engine::Handle<UIRelic4Reward>>& widgets, const std::vector<int>& ids,
                             int group) {
        for (std::size_t j = 0; j < widgets.size(); ++j) {
            UIRelic4Reward* widget = widgets[j].get();
            if (!widget) continue;
            const bool shown = j < ids.size();
            // Only widgets with an id are initialised; the rest keep old data but are hidden.
            if (shown) widget->Init(*this, group, ids[j]);
            widget->gameObject().SetActive(shown);
        }
    };
    fill(uIRelics1, relicIds1, kFirstRelicGroup);
    fill(uIRelics2, relicIds2, kSecondRelicGroup);
    SetShown(relics1.get(), !relicIds1.empty());
    SetShown(relics2.get(), !relicIds2.empty());
    gameObject().SetActive(true);
}

// Any index other than the first group's is taken as the second group, here and in AddCount, so a
// third group would need both changed.
int UIRewardRelic::GetCount(int index) const {
    return index == kFirstRelicGroup ? relicIds1SelectCount : relicIds2SelectCount;
}

void UIRewardRelic::AddCount(int index) {
    if (index == kFirstRelicGroup) {
        ++relicIds1SelectCount;
        // Hiding the container removes the group's remaining relics at once, which limits the pick
        // to one per group.
        SetShown(relics1.get(), false);
    } else {
        ++relicIds2SelectCount;
        SetShown(relics2.get(), false);
    }
}

void UIRewardRelic::SetTextContent() {
    const std::string tip = TextName(WindowsWin::SelectRewardRelicTextId, UiTextType::Words);
    Write(tvTip1, tip);
    Write(tvTip2, tip);
}

void UIRewardRelic::SetLanguage() {
    SetTextContent();
}

// ---- The window

void WindowsWin::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsWin::Open(const std::shared_ptr<GameWay>& way) {
    if (!way) {
        engine::Log::Error("WindowsWin opened without a node");
        return;
    }
    ShowWindow(gameObject(), main.get());
    const bool needsAd = NeedsAd(way->type);
    // The ad panel and the confirm control are opposites: one is shown exactly when the other is
    // hidden, and CloseAdPanel later swaps them.
    SetShown(adPanel.get(), needsAd);
    SetShown(ConfirmControl(), !needsAd);
    gameWay = way;
    // A node without rolled rewards is only logged. The window still opens, with no cards or
    // relics, so the player can leave the node.
    if (!way->winData) engine::Log::Error("WindowsWin: the node has no rolled rewards [{0}]", way->ToString());
    const DataManager* data = DataManager::Instance();
    // Credit is paid on opening, not in Confirm, so it is kept even if the gold is skipped. Each
    // call of Open pays it again.
    if (data)
        PlayerManager::AddAttr4Player(
            AttrConstan::Credit, static_cast<float>(data->GetLevelConf().GetBattleCredit(RunLevel(*way), way->type)));
    SetTextContent();
    const std::vector<RoleInfo> roles =
        PlayerManager::Instance ? PlayerManager::Instance->GetRoleInfos() : std::vector<RoleInfo>();
    for (std::size_t i = 0; i < rewardCards.size(); ++i) {
        UIRewardCard* panel = rewardCards[i].get();
        if (!panel) continue;
        const bool shown = i < roles.size();
        if (shown) panel->Open(roles[i], way);
        panel->gameObject().SetActive(shown);
    }
    if (UIRewardRelic* relics = rewardRelic.get()) relics->Open(way);
    ArrangeWindowsWin(*this);
    // The bonus is added to the member, so the shown amount and the amount Confirm pays agree.
    // With 55 gold and a rate of 0.25 the bonus is 13.75, cut to 13, giving 68; a zero or negative
    // rate changes nothing.
    gold = WinDataOf(way.get()).gold;
    float rate = 0;
    if (PlayerManager::Instance && PlayerManager::Instance->GetAttr(AttrConstan::ME_Buff_GotGoldRate, rate) && rate > 0)
        gold += combat::Truncate(rate * static_cast<float>(gold));
    SetGoldText();
    PreloadRewardedAd(RewardCallback());
}

void WindowsWin::SetTextContent() {
    Write(title, TextName(VictoryTextId, UiTextType::Words));
    Write(confirm, TextName(ConfirmTextId, UiTextType::Words));
    Write(adTip, TextName(WinAdTipTextId, UiTextType::Words));
    Write(skip, TextName(WinSkipAdTextId, UiTextType::Words));
    Write(playAd, TextName(WinPlayAdTextId, UiTextType::Words));
}

// Kept apart from SetTextContent because Open calls that one before the gold is known. The
// localized text is a pattern that takes the amount.
void WindowsWin::SetGoldText() {
    Write(rewardGold, engine::Format(TextName(RewardGoldTextId, UiTextType::Words), gold));
}

// Hero panels have no language registration of their own, so the window refreshes them. The relic
// groups register themselves in UIRewardRelic::Awake and are left out here.
void WindowsWin::SetLanguage() {
    SetTextContent();
    SetGoldText();
    for (const auto& panel : rewardCards)
        if (UIRewardCard* hero = panel.get()) hero->SetTextContent();
}

// Differs from Skip only in paying the gold; cards and relics already taken are unaffected by
// either.
void WindowsWin::Confirm() {
    PlayerManager::AddAttr4Player(AttrConstan::GoldCoin, static_cast<float>(gold));
    NextWay();
}

void WindowsWin::Skip() {
    NextWay();
}

void WindowsWin::NextWay() {
    Close();
    // The local copy keeps the node alive through the calls below, even if the member is replaced
    // meanwhile.
    const std::shared_ptr<GameWay> way = gameWay;
    if (!way) return;
    way->isUsed = true;
    // Read before the Scene attribute is raised, since both the branch and the next scene's name
    // need the level just won.
    const int level = RunLevel(*way);
    // Everything but a boss on level 1 or 2 returns to the map. A boss on level 3 is logged as an
    // error and then handled like an ordinary node.
    if (way->type != WayType::BossBattle || level > kLastLevelWithNext) {
        if (way->type == WayType::BossBattle) engine::Log::Error("WindowsWin: no level follows level [{0}]", level);
        if (WindowsGaming* map = WindowsGaming::Instance) map->DoNextWay(way);
        return;
    }
    PlayerManager* run = PlayerManager::Instance;
    if (run) {
        run->ScenePoolClean();
        run->HerosDelCurseCard();
    }
    if (WindowsLoading* loading = WindowsLoading::Instance) loading->Open();
    PlayerManager::AddAttr4Player(AttrConstan::Scene, 1);
    // A boss beaten on level 1 raises the Scene attribute by 1 and loads "Scene2".
    const std::string next = engine::Format("Scene{0}", level + 1);
    if (GameSceneManager* scenes = GameSceneManager::Instance)
        scenes->LoadScene(next, [](const SceneLoadOperation* ao) {
            if (WindowsWin* window = WindowsWin::Instance) window->NewSceneLevel(ao);
        });
}

void WindowsWin::SelectCard(const std::shared_ptr<Card>& card) {
    for (const auto& panel : rewardCards)
        if (UIRewardCard* hero = panel.get()) hero->SelectCard(card);
}

void WindowsWin::NewSceneLevel(const SceneLoadOperation* ao) {
    // Failure closes the loading window before the title opens. A null operation is not treated as
    // a failure and starts the new level.
    if (ao && ao->Failed()) {
        engine::Log::Error("WindowsWin: the level {0} cannot be loaded: {1}; the title is back", ao->sceneName,
                           ao->error);
        if (WindowsLoading* loading = WindowsLoading::Instance) loading->Close();
        if (WindowsStart* start = WindowsStart::Instance) start->Open();
        return;
    }
    if (PlayerManager* run = PlayerManager::Instance) run->NewSceneLevel();
}

void WindowsWin::Close() {
    HideWindow(gameObject(), false);
}

// Reads the window's own active flag, so a hidden parent does not make it count as closed.
bool WindowsWin::IsOpen() const {
    return gameObject().activeSelf();
}

// ---- The ad offer of elite and boss gold

std::function<void()> WindowsWin::RewardCallback() {
    const engine::Handle<WindowsWin> self(this);
    return [self] {
        if (WindowsWin* window = self.get()) window->CloseAdPanel();
    };
}

void WindowsWin::PlayAd() {
    PlayRewardedAd(RewardCallback());
}

// Pays nothing itself: it only brings back the confirm control, and the gold is added when Confirm
// runs.
void WindowsWin::CloseAdPanel() {
    engine::Log::Info("Got Reward In Win");
    SetShown(adPanel.get(), false);
    SetShown(ConfirmControl(), true);
}

void WindowsWin::AdLoadFail() {
    if (WindowsBattleTips* tips = WindowsBattleTips::Instance) tips->Open(TipAdLoadFail, true, AdTipSeconds);
}

void WindowsWin::Update() {
    const engine::Object* panel = adPanel.get();
    const engine::Object* body = main.get();
    // The ad is followed only while its panel is really visible and the window body is active, so
    // polling stops once CloseAdPanel hides the panel.
    if (!panel || !panel->activeInHierarchy() || !body || !body->activeSelf()) return;
    FollowRewardedAd(spinner.get(), [this] { AdLoadFail(); });
}

// Gives null when the label is missing, which SetShown accepts.
engine::Object* WindowsWin::ConfirmControl() const {
    const engine::ui::Text* label = confirm.get();
    return label ? label->gameObject().parent() : nullptr;
}
