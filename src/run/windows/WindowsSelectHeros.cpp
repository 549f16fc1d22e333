/*
 * Gives one offered item to the hero the player picks. Open stores the widget and the item, and
 * SetTextContent copies the run's roles into roleInfos and lays one panel over each; OnSelectHero
 * turns a panel index back into an occupation through that same copy. The item's runtime type
 * decides the rest: cards, relics and attributes are given at once and end in Completion, while
 * removing or upgrading a card moves on to the deck list and ends in Action. Both endings forget
 * the widget and the item first and then call the widget's own Action.
 */
#include "run/windows/WindowsSelectHeros.h"

#include <algorithm>

#include "cards/Card.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "run/Relic.h"
#include "run/windows/NodeWindowTools.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/WindowRules.h"

namespace {

constexpr int kRoleTextType = 0;
constexpr int kAttrTextType = 1;

// Writes a value against its ceiling: 30 of 80 reads as the attribute's name followed by "30/80".
std::string RangedLine(int attrId, int value, int max) {
    return engine::Format("{0}  {1}/{2}", TextName(attrId, kAttrTextType), value, max);
}

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->SetActive(active);
}

// The returned list is a copy, so a caller may erase from it without touching the run's deck, but
// its pointers still lead to the deck's own cards. With no run, or no deck for the occupation, it
// is empty.
std::vector<std::shared_ptr<Card>> RunDeck(int occupation) {
    const PlayerManager* run = PlayerManager::Instance;
    const auto* deck = run ? run->GetDeckByOccupation(occupation) : nullptr;
    return deck ? *deck : std::vector<std::shared_ptr<Card>>{};
}

}  // namespace

void FillHeroInfo(UIHeroInfo& panel, const RoleInfo& roleInfo, bool showDeck) {
    SetActive(panel.main, true);
    // Without a run the lines below show a default-constructed HeroInfo.
    HeroInfo hero;
    const PlayerManager* run = PlayerManager::Instance;
    if (run) run->GetHeroInfo(roleInfo.occupationId, hero);
    SetText(panel.showTMP.get(), TextName(WindowsSelectHeros::ShowDeckTextId, UiTextType::Words));
    // The name goes by roleId, while stats, relics and deck go by occupationId; the two ids are
    // not interchangeable.
    SetText(panel.nameTMP.get(), TextName(roleInfo.roleId, kRoleTextType));
    SetText(panel.hpTMP.get(), RangedLine(AttrConstan::HP, hero.hp, hero.maxHp));
    SetText(panel.apTMP.get(), AttrLine(AttrConstan::ActionPoint, hero.ap));
    // Armour only exists inside a battle; between battles every hero stands at none.
    SetText(panel.defenseTMP.get(), AttrLine(AttrConstan::DefensePhy, 0));
    SetText(panel.strengthTMP.get(), AttrLine(AttrConstan::Strength, hero.strength));
    SetText(panel.agilityTMP.get(), AttrLine(AttrConstan::Agility, hero.agility));
    SetText(panel.moveSpeedTMP.get(), AttrLine(AttrConstan::MoveSpeed, hero.moveSpeed));
    SetText(panel.rangeTMP.get(), AttrLine(AttrConstan::Card_Range, hero.range));
    // Summons and traps are written as zero in use, with only the ceiling taken from the hero: a
    // summonMax of 2 ends the line in "0/2".
    SetText(panel.SummonTMP.get(), RangedLine(AttrConstan::SummonMax, 0, hero.summonMax));
    SetText(panel.TrapTMP.get(), RangedLine(AttrConstan::TrapMax, 0, hero.trapMax));

    const std::vector<int>* relicIds = run ? run->GetRelicIds(roleInfo.occupationId) : nullptr;
    const std::size_t held = relicIds ? relicIds->size() : 0;
    // Walks the icons, not the relics: with 3 relics and 5 icons the last 2 icons are hidden, and
    // relics beyond the last icon are not shown. The test against `held` also guards relicIds,
    // which can be null only when `held` is 0.
    for (std::size_t j = 0; j < panel.relics.size(); ++j) {
        UIRelic* icon = panel.relics[j].get();
        if (!icon) continue;
        icon->gameObject().SetActive(j < held);
        if (j < held) icon->SetRelicInfo((*relicIds)[j]);
    }
    SetActive(panel.showDeck, showDeck);
}

// Filters the copy from RunDeck, so the deck keeps its cards. Null entries are dropped as well,
// which lets a caller use each card without testing it.
std::vector<std::shared_ptr<Card>> UpgradableCards(int occupation) {
    std::vector<std::shared_ptr<Card>> cards = RunDeck(occupation);
    std::erase_if(cards, [](const std::shared_ptr<Card>& card) {
        return !card || card->SkLevel != 1 || card->CT == CardType::Curse;
    });
    return cards;
}

void WindowsSelectHeros::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

// The fields are set before SetTextContent because it reads the item and the deck flag. Opening
// again while an item is held replaces it without calling the earlier widget back.
void WindowsSelectHeros::Open(UIItem4Action* widget, std::shared_ptr<IActionItem> item, bool withDeck) {
    ShowWindow(gameObject(), main.get());
    uiItem4Action = widget;
    actionItem = std::move(item);
    showDeck = withDeck;
    SetTextContent();
}

void WindowsSelectHeros::SetTextContent() {
    // Once the item has been handed over, a language change finds none here and leaves the panels
    // alone.
    if (!actionItem) return;
    const PlayerManager* run = PlayerManager::Instance;
    // OnSelectHero and OpenDeck index into this copy, so panel i and roleInfos[i] must be the same
    // hero. That is why panels not on offer are hidden below and the rest are not moved up.
    roleInfos = run ? run->GetRoleInfos() : std::vector<RoleInfo>{};
    // Null for an item that is not a card, and such an item is offered to every role that has a
    // panel.
    const auto card = std::dynamic_pointer_cast<Card>(actionItem);
    for (std::size_t i = 0; i < uiHeroInfos.size(); ++i) {
        UIHeroInfo& panel = uiHeroInfos[i];
        // A card only goes to a hero of its own class, so the others are not offered.
        const bool offered = i < roleInfos.size() && (!card || roleInfos[i].occupationId == card->Occupation);
        if (!offered) {
            SetActive(panel.main, false);
            continue;
        }
        FillHeroInfo(panel, roleInfos[i], showDeck);
    }
}

void WindowsSelectHeros::SetLanguage() {
    SetTextContent();
}

void WindowsSelectHeros::OnSelectHero(int index) {
    if (!actionItem) return;
    if (index < 0 || index >= static_cast<int>(roleInfos.size())) {
        engine::Log::Error("Can't find occupation by index [{0}]", index);
        return;
    }
    PlayerManager* run = PlayerManager::Instance;
    if (!run) return;
    const int occupation = roleInfos[static_cast<std::size_t>(index)].occupationId;

    if (const auto card = std::dynamic_pointer_cast<Card>(actionItem)) {
        // The index comes from the caller, so the class is tested again although the panel is
        // hidden. The item stays held and another hero can still be chosen.
        if (occupation != card->Occupation) {
            PlayUiSound(UiSounds::LittleClick);
            return;
        }
        run->IntoDeck(occupation, card);
        Completion();
    } else if (const auto relic = std::dynamic_pointer_cast<Relic>(actionItem)) {
        // A refusal leaves the picker open with the relic still held. Completion is not reached,
        // so the widget charges nothing.
        if (!run->AllowAddRelic(occupation)) {
            ShowTip(Tip_RelicTooMuch, TipSeconds);
            return;
        }
        run->AddRelic(occupation, relic->Id);
        Completion();
    } else if (const auto attr = std::dynamic_pointer_cast<Attr4Store>(actionItem)) {
        run->AddAttr4Occupation(occupation, attr->AttrId, static_cast<float>(attr->AttrValue));
        Completion();
    } else if (const auto service = std::dynamic_pointer_cast<Action4Store>(actionItem)) {
        // There is no Completion here, because the service is not done until a card is picked. The
        // widget and the item stay held until Action.
        OpenDeckForPick(occupation, service->ActionId);
    } else if (const auto campfire = std::dynamic_pointer_cast<Action4Campfire>(actionItem)) {
        if (campfire->ActionId == Action4Campfire::Campfire_Action_AddAttr) {
            float value = campfire->AttrValue;
            // For HP the value is a share of max HP: 0.3 with a max of 80 raises HP by 24. Other
            // attributes take AttrValue as it stands.
            if (campfire->AttrId == AttrConstan::HP) {
                float maxHp = 0;
                run->GetAttr(occupation, AttrConstan::MaxHP, maxHp);
                value = campfire->AttrValue * maxHp;
            }
            run->AddAttr4Occupation(occupation, campfire->AttrId, value);
            Completion();
        } else {
            OpenDeckForPick(occupation, campfire->ActionId);
        }
    } else {
        PlayUiSound(UiSounds::LittleClick);
    }
}

// Takes action ids from both the store and the campfire but compares them with the store's
// constants. This works because both classes use 1 for removing and 2 for upgrading, so those
// numbers must stay equal.
void WindowsSelectHeros::OpenDeckForPick(int occupation, int actionId) {
    CardGameBattleUIManager* facade = CardGameBattleUIManager::Instance;
    std::vector<std::shared_ptr<Card>> cards;
    IntoHandType pick = IntoHandType::None;
    if (actionId == Action4Store::Store_Action_DelCard) {
        cards = RunDeck(occupation);
        pick = IntoHandType::DelInDeck4Store;
    } else if (actionId == Action4Store::Store_Action_UpgradeCard) {
        cards = UpgradableCards(occupation);
        pick = IntoHandType::UpdageInDeck4Store;
    } else {
        // An unknown action leaves the picker open with its item.
        PlayUiSound(UiSounds::LittleClick);
        return;
    }
    // The list is moved into the call, so it must not be read afterwards. Close hides the picker
    // but keeps the widget and the item, which Action needs.
    if (facade) facade->ShowCard(EventPosition::Deck, pick, std::move(cards), occupation, true);
    Close();
    PlayUiSound(UiSounds::LittleClick);
}

void WindowsSelectHeros::OpenDeck(int index) {
    if (index < 0 || index >= static_cast<int>(roleInfos.size())) {
        engine::Log::Error("Can't find occupation by index [{0}]", index);
        return;
    }
    const int occupation = roleInfos[static_cast<std::size_t>(index)].occupationId;
    // The pick type None makes this a list to look at only, and the picker stays open.
    if (CardGameBattleUIManager* facade = CardGameBattleUIManager::Instance)
        facade->ShowCard(EventPosition::Deck, IntoHandType::None, RunDeck(occupation), occupation, true);
}

void WindowsSelectHeros::Close() {
    HideWindow(gameObject(), false);
}

// Ends a deck pick. OpenDeckForPick has already hidden the picker, so nothing is closed here, and
// a second call finds no widget and does nothing.
void WindowsSelectHeros::Action() {
    // The widget's call-back may open the picker again with a new item: forget this one before calling.
    engine::Handle<UIItem4Action> widget = uiItem4Action;
    uiItem4Action = nullptr;
    actionItem.reset();
    if (UIItem4Action* w = widget.get()) w->Action();
}

// The picker is closed before the call-back, so a widget that opens it again from its Action does
// not have it closed straight after.
void WindowsSelectHeros::Completion() {
    engine::Handle<UIItem4Action> widget = uiItem4Action;
    uiItem4Action = nullptr;
    actionItem.reset();
    Close();
    if (UIItem4Action* w = widget.get()) w->Action();
    PlayUiSound(UiSounds::LittleClick);
}

bool WindowsSelectHeros::IsOpen() const {
    return gameObject().activeSelf();
}
