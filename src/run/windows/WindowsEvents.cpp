/*
 * Runs a map event from its opening until control passes to a battle or back to the map.
 * WindowsEvents::Open loads the event and marks the options the run can afford; OnSelect applies
 * an effect itself or, when a hero is needed, leaves that to WindowsEventSelectHeros. Both
 * normally finish in SelectDone, which charges the cost through PayCost and then shows the
 * follow-up or exits. The two windows reach each other through their singleton instances: the
 * picker calls SelectDone and StartBattle, and PayCost calls back to charge the picked hero. The
 * flags costPaid and battleStarted carry the state between these steps.
 */
#include "run/windows/WindowsEvents.h"

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/assets/asset_catalog.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "run/MapEvent.h"
#include "run/PlayerManager.h"
#include "run/RunRecords.h"
#include "run/SceneConfigure.h"
#include "run/windows/NodeWindowTools.h"
#include "run/windows/NodeWindowsLayout.h"
#include "run/windows/WindowsGaming.h"
#include "ui/CardGameBattleUIManager.h"

namespace {

constexpr int kItemTextType = 2;
// The option that leaves the event: no effect and no cost.
constexpr int kLeaveId = -1;

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->SetActive(active);
}

std::shared_ptr<MapEventSelect> FindOption(int id) {
    const DataManager* data = DataManager::Instance();
    return data ? data->GetMapEventSelectById(id) : nullptr;
}

// The text and the ids it mentions come out of one parse. Callers that only want the text pass
// null for both lists.
std::string OptionText(int optionId, std::vector<int>* relicIds, std::vector<int>* cardIds) {
    return SkillDescOverwriteUnit::ParseText4MapEventSelectDesc(
        optionId, TextDesc(optionId, WindowsEvents::SelectTextType), relicIds, cardIds);
}

// Serves effect and cost ids alike, since an option can name a battle in AttrId or in CsAttrId.
bool IsBattle(int id) {
    return id == AttrConstan::ME_GetNormalBattle || id == AttrConstan::ME_GetEliteBattle;
}

// The every-hero attribute an effect or cost of 40001 to 40004 changes; 0 for any other id.
int EveryHeroAttr(int id) {
    switch (id) {
        case AttrConstan::ME_AllHerosChangeMaxHp:
            return AttrConstan::MaxHP;
        case AttrConstan::ME_AllHerosChangeHp:
            return AttrConstan::HP;
        case AttrConstan::ME_AllHerosChangeStrength:
            return AttrConstan::Strength;
        case AttrConstan::ME_AllHerosChangeAgility:
            return AttrConstan::Agility;
        default:
            return 0;
    }
}

bool IsRunEffect(int id) {
    // Both ends belong to the range: 90001 and 99998 pass, 90000 and 99999 do not.
    return id >= 90001 && id <= 99998;
}

bool IsRelicEffect(int id) {
    // Relies on the relic effects being numbered without foreign ids between these two constants;
    // an id placed between them counts as a relic effect.
    return id >= AttrConstan::ME_GetRelicById && id <= AttrConstan::ME_GetBoss1Relic;
}

// A card to look at: a copy, since showing a card prepares its skill and the library's own card is shared.
std::shared_ptr<Card> LibraryCopy(int cardId) {
    const DataManager* data = DataManager::Instance();
    return data ? data->GetCardById(cardId, true) : nullptr;
}

// The battle set-up gives up a layout the level scene lacks, or one without a cell for every hero; such a
// battle is not started from an event, which then returns to the map as any other choice does.
bool CanFight(const PlayerManager& run, int battleId) {
    // With three heroes, a layout with two hero positions is refused and one with three or more
    // passes.
    const LevelConfData* layout = run.sceneConfigure ? run.sceneConfigure->FindLayout(battleId) : nullptr;
    return layout && layout->heroPositions.size() >= run.GetRoleInfos().size();
}

// Copies the list, so a caller can filter the result without changing the deck or option list it
// came from. The cards themselves stay shared, and null becomes an empty list.
std::vector<std::shared_ptr<Card>> Listed(const std::vector<std::shared_ptr<Card>>* cards) {
    return cards ? *cards : std::vector<std::shared_ptr<Card>>{};
}

// Nothing about the chosen card comes back from this call, so its callers do not go on to
// SelectDone after it.
void ShowDeckPick(IntoHandType pick, std::vector<std::shared_ptr<Card>> cards, int occupation) {
    if (CardGameBattleUIManager* facade = CardGameBattleUIManager::Instance)
        facade->ShowCard(EventPosition::Deck, pick, std::move(cards), occupation, true);
}

// Keys and a pad act on the selected control.
void TakeInputSelection(engine::Object* control) {
    // A null control, or one without a Button, leaves the current selection as it was.
    if (auto* button = control ? control->GetComponent<engine::ui::Button>() : nullptr)
        engine::ui::CanvasSystem::Current().SetSelected(button);
}

}  // namespace

// ---- Option buttons

void WindowsEventSelect::SetEventSelectId(int selectId, bool allowed) {
    // The id must be stored first, because SetTextContent reads it to find the text.
    mySelectId = selectId;
    SetTextContent();
    SetActive(invalid, !allowed);
}

void WindowsEventSelect::SetTextContent() {
    // Id 0 means no option was assigned yet, so a language switch leaves this button's text alone.
    if (mySelectId == 0) return;
    SetText(text.get(), OptionText(mySelectId, nullptr, nullptr));
}

// ---- The event window

void WindowsEvents::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsEvents::Open(std::shared_ptr<GameWay> way) {
    IOpen();
    // The same window serves one event after another, so the last event's state is dropped first.
    // A costPaid left true would let the next option through without a charge, and a battleStarted
    // left true would keep Exit from handing back to the map.
    mapEvent.reset();
    mapEventSelect.reset();
    costPaid = false;
    battleStarted = false;
    ShowWindow(gameObject(), main.get());
    SetActive(selectPanel, true);
    SetActive(exitPanel, false);
    // An option still held by the picker would be charged by the next PayCost in place of the one
    // chosen here.
    if (WindowsEventSelectHeros* picker = WindowsEventSelectHeros::Instance) picker->Clear();
    gameWay = std::move(way);

    const DataManager* data = DataManager::Instance();
    // No data, no way and an unknown id all end as null and share the failure path below.
    mapEvent = data && gameWay ? data->GetMapEventById(gameWay->id) : nullptr;
    if (!mapEvent) {
        engine::Log::Error("Can't find mapEvent By Id {0}", gameWay ? gameWay->id : 0);
        HideWindow(gameObject(), false);
        // An event that cannot be shown is passed by, so the run does not stand still with no window open.
        if (gameWay) {
            gameWay->isUsed = true;
            HandBackToMap(gameWay);
        }
        return;
    }

    SetTextContent();
    CardConf conf;
    engine::ImageRef picture;
    if (CardManager::GetMapEventConfData(mapEvent->Id, ImageType::MapEvent, conf))
        picture = engine::PictureRef{conf.sprite}.Get();
    ShowPicture(eventImg.get(), picture);

    const int gold = RunGold();
    // One flag for each option id, not for each button. A flag stays false when the option is not
    // found or has no button, and OnSelect then refuses that index.
    allowSelects.assign(mapEvent->SelectIds.size(), false);
    for (std::size_t i = 0; i < selects.size(); ++i) {
        WindowsEventSelect* button = selects[i].get();
        if (!button) continue;
        // Buttons beyond the event's options also get null and are hidden, but without the error
        // that a missing option logs.
        const auto option = i < mapEvent->SelectIds.size() ? FindOption(mapEvent->SelectIds[i]) : nullptr;
        if (!option) {
            if (i < mapEvent->SelectIds.size())
                engine::Log::Error("Can't find mapEventSelect By Id {0}", mapEvent->SelectIds[i]);
            button->gameObject().SetActive(false);
            continue;
        }
        option->SetGameWay(gameWay);
        // A negative CsAttrVale is a price. With 30 gold, a value of -50 gives -20 and bars the
        // option, while -30 gives 0 and is allowed. Costs in anything but gold do not bar an
        // option here.
        const bool unaffordable = option->CsAttrId == AttrConstan::GoldCoin && option->CsAttrVale < 0 &&
                                  static_cast<float>(gold) + option->CsAttrVale < 0;
        allowSelects[i] = !unaffordable;
        button->SetEventSelectId(option->Id, allowSelects[i]);
        button->gameObject().SetActive(true);
        TakeInputSelection(&button->gameObject());
    }
    ShowSelectItem();
}

void WindowsEvents::SetTextContent() {
    if (!mapEvent) return;
    SetText(exitDesc.get(), TextDesc(ExitTextId, EventTextType));
    SetText(eventName.get(), TextName(mapEvent->Id, EventTextType));
    SetText(eventDesc.get(), SkillDescOverwriteUnit::ParseText4MapEventDesc(TextDesc(mapEvent->Id, EventTextType)));
}

void WindowsEvents::ShowSelectItem() {
    enum class Slot { Empty, Relic, Card };
    Slot slots[PreviewSlots] = {Slot::Empty, Slot::Empty};
    int ids[PreviewSlots] = {0, 0};
    // Takes the first free slot and drops the item when both are filled. If the options name relic
    // 7, card 9 and relic 8 in that order, slot 0 shows relic 7, slot 1 shows card 9, and relic 8
    // is left out.
    const auto place = [&](Slot kind, int id) {
        for (int i = 0; i < PreviewSlots; ++i) {
            if (slots[i] != Slot::Empty) continue;
            slots[i] = kind;
            ids[i] = id;
            return;
        }
    };
    if (mapEvent) {
        for (int optionId : mapEvent->SelectIds) {
            std::vector<int> relicIds;
            std::vector<int> cardIds;
            // Called for the ids alone; the returned text is not used. At most one relic and one
            // card are taken from each option, and an id of 0 counts as none.
            OptionText(optionId, &relicIds, &cardIds);
            if (!relicIds.empty() && relicIds.front() != 0) place(Slot::Relic, relicIds.front());
            if (!cardIds.empty() && cardIds.front() != 0) place(Slot::Card, cardIds.front());
        }
    }
    for (int i = 0; i < PreviewSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (slots[i] == Slot::Relic) {
            if (UIRelic* icon = slot < uIRelics.size() ? uIRelics[slot].get() : nullptr) icon->SetRelicInfo(ids[i]);
            if (slot < uIRelicNames.size())
                SetText(uIRelicNames[slot].get(),
                        SkillDescOverwriteUnit::GetYellowText(TextName(ids[i], kItemTextType)));
        }
        UICard* card = slot < uICards.size() ? uICards[slot].get() : nullptr;
        if (slots[i] == Slot::Card && card) card->Init(LibraryCopy(ids[i]), EventPosition::None, IntoHandType::None, 0);
        // The relic panel and the card widget share a slot, so both are switched on every pass.
        // This hides whichever kind an earlier event left showing, and hides both for an empty
        // slot.
        if (slot < uIRelicBgs.size()) SetActive(uIRelicBgs[slot], slots[i] == Slot::Relic);
        if (card) card->gameObject().SetActive(slots[i] == Slot::Card);
    }
}

void WindowsEvents::OnSelect(int index) {
    // Open sizes allowSelects to match SelectIds, so this one bounds check covers both lists.
    if (!mapEvent || index < 0 || index >= static_cast<int>(allowSelects.size())) return;
    if (!allowSelects[static_cast<std::size_t>(index)]) return;
    const auto option = FindOption(mapEvent->SelectIds[static_cast<std::size_t>(index)]);
    if (!option) return;
    // Stored before any effect is applied, because PayCost and SelectDone work from this member.
    // After a return from the picker, the next choice simply replaces it.
    mapEventSelect = option;

    // Leaving needs -1 in both ids. It goes straight to Exit, past SelectDone, so nothing is
    // charged and no follow-up appears; the player only gains one Step.
    if (option->AttrId == kLeaveId && option->CsAttrId == kLeaveId) {
        PlayerManager::AddAttr4Player(AttrConstan::Step, 1);
        Exit();
        return;
    }
    // Effect and cost both wait for the picker, which calls SelectDone itself once a hero is
    // chosen.
    if (option->NeedHero) {
        if (WindowsEventSelectHeros* picker = WindowsEventSelectHeros::Instance) picker->Open(option, gameWay);
        return;
    }
    PlayerManager* run = PlayerManager::Instance;
    const int effect = option->AttrId;
    // The argument 0 stands for no particular hero; the every-hero branch below passes each
    // occupation instead, so its amount can differ from hero to hero.
    if (effect == AttrConstan::GoldCoin) {
        PlayerManager::AddAttr4Player(AttrConstan::GoldCoin, option->GetAttrValue(0));
    } else if (effect == AttrConstan::ME_HerosDelAllCurseInDeck) {
        if (run) run->HerosDelCurseCard();
    } else if (const int attr = EveryHeroAttr(effect); attr != 0) {
        if (run)
            for (const RoleInfo& hero : run->GetRoleInfos())
                run->AddAttr4Occupation(hero.occupationId, attr, option->GetAttrValue(hero.occupationId));
    } else if (IsBattle(effect)) {
        // The result can be ignored: battleStarted already records a success, and Exit reads it.
        StartBattle(option);
    } else if (IsRunEffect(effect)) {
        PlayerManager::AddAttr4Player(effect, option->GetAttrValue(0));
    }
    // A battle option has already paid inside StartBattle, so for it this call only marks the node
    // used and closes or shows the follow-up.
    SelectDone();
    PlayUiSound(UiSounds::LittleClick);
}

void WindowsEvents::PayCost() {
    // A battle option comes here twice, first from StartBattle and then from SelectDone; the
    // second call must not charge again.
    if (costPaid) return;
    costPaid = true;
    SetEventConsum();
    WindowsEventSelectHeros* picker = WindowsEventSelectHeros::Instance;
    // OverAndConsum also hides the picker. It returns false when the picker holds no option, and
    // the cost then falls to the line below.
    const bool paidByHero = picker && picker->OverAndConsum();
    // Without a hero choice a hero's cost falls on the run's first hero.
    if (!paidByHero && mapEventSelect) mapEventSelect->Consume(0);
}

bool WindowsEvents::StartBattle(const std::shared_ptr<MapEventSelect>& option) {
    if (!option || !gameWay) return false;
    // The effect outranks the cost. A normal battle as effect stays normal even if the cost names
    // an elite one; the cost decides only when the effect is not a battle.
    const bool elite =
        option->AttrId == AttrConstan::ME_GetEliteBattle ||
        (option->AttrId != AttrConstan::ME_GetNormalBattle && option->CsAttrId == AttrConstan::ME_GetEliteBattle);
    const int battleId = option->GetBattleId();
    // The cost is paid first: the battle's units take the heroes' figures as they stand when it is set up.
    PayCost();
    PlayerManager* run = PlayerManager::Instance;
    // The cost stays charged when this fails. Since battleStarted is still false, the caller's
    // SelectDone leads back to the map.
    if (!run || !CanFight(*run, battleId)) {
        engine::Log::Error("Can't start battle {0} of mapEventSelect {1}", battleId, option->Id);
        return false;
    }
    // The battle gets a way of its own, with the event's level and seq but its own type and id.
    // The event's way stays untouched, so SelectDone can still mark that node used.
    auto way = std::make_shared<GameWay>();
    way->type = elite ? WayType::EliteBattle : WayType::Battle;
    way->id = battleId;
    way->level = gameWay->level;
    way->seq = gameWay->seq;
    way->CreateData();
    run->StartBattle(way);
    run->SetCurrentGameWay(way);
    if (WindowsGaming* map = WindowsGaming::Instance) map->Close();
    battleStarted = true;
    return true;
}

void WindowsEvents::SelectDone() {
    PayCost();
    if (gameWay) gameWay->isUsed = true;
    // FollowUp names the single option that has a closing text. With FollowUp 12, option 12 shows
    // the text and the exit control, while option 13 closes the event at once.
    if (mapEvent && mapEventSelect && mapEvent->FollowUp == mapEventSelect->Id) {
        SetText(eventDesc.get(), SkillDescOverwriteUnit::GetYellowText(TextDesc(mapEvent->Id, FollowUpTextType)));
        SetText(exitDesc.get(), TextDesc(ExitTextId, EventTextType));
        // Hiding the options keeps a second choice from being made while the follow-up is read.
        SetActive(selectPanel, false);
        SetActive(exitPanel, true);
        TakeInputSelection(exitPanel.get());
        return;
    }
    Exit();
}

void WindowsEvents::SetEventConsum() {
    if (!mapEventSelect) return;
    const int attr = EveryHeroAttr(mapEventSelect->CsAttrId);
    PlayerManager* run = PlayerManager::Instance;
    // Any cost outside the four every-hero ids is left to MapEventSelect::Consume, which PayCost
    // reaches next. The value is added as it stands, so -5 takes 5 from each hero.
    if (attr == 0 || !run) return;
    for (const RoleInfo& hero : run->GetRoleInfos())
        run->AddAttr4Occupation(hero.occupationId, attr, mapEventSelect->CsAttrVale);
}

void WindowsEvents::Exit() {
    IClose();
    HideWindow(gameObject(), false);
    // Set here as well because the leave option comes straight to Exit without passing through
    // SelectDone.
    if (gameWay) gameWay->isUsed = true;
    // A battle in place of the event keeps the map closed; anything else, even an option that names a battle
    // only as its cost, goes back to the map.
    if (battleStarted) return;
    HandBackToMap(gameWay);
}

void WindowsEvents::SetLanguage() {
    SetTextContent();
    // Each button keeps its own option id and rereads its text from that, so the options need not
    // be loaded or priced again.
    for (const auto& button : selects)
        if (WindowsEventSelect* b = button.get()) b->SetTextContent();
}

bool WindowsEvents::IsOpen() const {
    return gameObject().activeSelf();
}

// ---- The event's hero picker

void WindowsEventSelectHeros::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

// With no option held, InitInfo and OnSelectHero return at once and OverAndConsum charges nothing.
void WindowsEventSelectHeros::Clear() {
    relicIds.clear();
    cardIds.clear();
    mapEventSelect.reset();
    roleInfos.clear();
    selectIndex = NoHero;
}

void WindowsEventSelectHeros::Open(std::shared_ptr<MapEventSelect> option, std::shared_ptr<GameWay> way) {
    IOpen();
    relicIds.clear();
    cardIds.clear();
    gameWay = std::move(way);
    // Must be set before InitInfo, which fills nothing without an option.
    mapEventSelect = std::move(option);
    ShowWindow(gameObject(), main.get());
    InitInfo();
}

// Rebuilds the whole picker from the held option, both on opening and on a language switch.
void WindowsEventSelectHeros::InitInfo() {
    if (!mapEventSelect) return;
    relicIds.clear();
    cardIds.clear();
    SetText(title.get(), OptionText(mapEventSelect->Id, &relicIds, &cardIds));
    const PlayerManager* run = PlayerManager::Instance;
    roleInfos = run ? run->GetRoleInfos() : std::vector<RoleInfo>{};
    // The hero list was just reloaded, so an older index might point at a different hero. A
    // language switch passes here too and drops the choice.
    selectIndex = NoHero;
    // For an upgrade option FillHeroInfo is told not to show the deck.
    const bool showDeck = mapEventSelect->AttrId != AttrConstan::ME_UpadgerCardInDeck;
    for (std::size_t i = 0; i < uiHeroInfos.size(); ++i) {
        if (i < roleInfos.size())
            FillHeroInfo(uiHeroInfos[i], roleInfos[i], showDeck);
        else
            SetActive(uiHeroInfos[i].main, false);
    }

    const bool aboutRelic = mapEventSelect->Type == SelectHeroType::AboutRelic;
    SetActive(curRelic, aboutRelic);
    if (aboutRelic) {
        // The first relic mentioned in the option's text wins; the option's own relic is asked for
        // only when the text names none.
        const int relicId = relicIds.empty() ? mapEventSelect->GetRelicId() : relicIds.front();
        if (relicId != 0) {
            if (UIRelic* icon = uiRelic.get()) icon->SetRelicInfo(relicId);
            ShowItemPicture(curRelicImg.get(), relicId);
            SetText(curRelicName.get(), SkillDescOverwriteUnit::GetYellowText(TextName(relicId, kItemTextType)));
            SetText(curRelicDesc.get(),
                    SkillDescOverwriteUnit::ParseText4ItemDesc(relicId, TextDesc(relicId, kItemTextType)));
        }
    }
    // Id 0 means there is no card to preview: the widget is hidden and, with no relic either, the
    // hero row is centred.
    const int cardId = mapEventSelect->Type == SelectHeroType::AboutCard ? mapEventSelect->GetCardId() : 0;
    UICard* card = uiCard.get();
    if (card && cardId != 0) card->Init(LibraryCopy(cardId), EventPosition::None, IntoHandType::None, 0);
    if (card) card->gameObject().SetActive(cardId != 0);
    PlaceHeroRow(aboutRelic || (card && cardId != 0));
}

void WindowsEventSelectHeros::PlaceHeroRow(bool besidePreview) {
    // Beside a relic or card the heroes keep to the left; with nothing to show they stand in the middle.
    engine::Object* row = main ? main->FindChild("Heroes") : nullptr;
    auto* rect = row ? row->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    // The anchor is the parent's middle, and the pivot picks which point of the row is placed from
    // there. Pivot 0 sets the row's left edge at kEventHeroRowLeft; pivot 0.5 with offset 0
    // centres the row.
    rect->SetAnchor({0.5f, 0.0f});
    rect->SetPivot({besidePreview ? 0.0f : 0.5f, 0.0f});
    rect->SetAnchoredPosition({besidePreview ? kEventHeroRowLeft : 0.0f, kEventHeroRowTop});
}

void WindowsEventSelectHeros::SetLanguage() {
    InitInfo();
}

void WindowsEventSelectHeros::OnSelectHero(int index) {
    // Holds its own reference because paying moves mapEventSelect out of the picker. StartBattle
    // takes the option by reference and still uses it after PayCost, so passing the member itself
    // would leave it null halfway through.
    const std::shared_ptr<MapEventSelect> option = mapEventSelect;
    if (!option) return;
    // An index outside the list and a hero without an occupation both end as 0 and are refused
    // before anything is stored or charged.
    const int occupation = index >= 0 && index < static_cast<int>(roleInfos.size())
                               ? roleInfos[static_cast<std::size_t>(index)].occupationId
                               : 0;
    if (occupation == 0) {
        engine::Log::Error("Can't find occupation by index [{0}]", index);
        return;
    }
    // Stored before the effect is applied, since OverAndConsum charges the cost to this index when
    // SelectDone or StartBattle pays.
    selectIndex = index;
    PlayerManager* run = PlayerManager::Instance;
    WindowsEvents* events = WindowsEvents::Instance;
    const DataManager* data = DataManager::Instance();
    if (!run) return;
    // Passes false where LibraryCopy passes true, so this asks for no copy of the card.
    const auto libraryCard = [&](int cardId) { return data ? data->GetCardById(cardId, false) : nullptr; };
    const auto done = [&] {
        if (events) events->SelectDone();
    };
    const int effect = option->AttrId;
    const bool battleCost = IsBattle(option->CsAttrId);

    if (effect == AttrConstan::GoldCoin) {
        PlayerManager::AddAttr4Player(AttrConstan::GoldCoin, option->AttrVale);
        done();
    } else if (effect == AttrConstan::ME_AddCardToDeck) {
        // The add, upgrade, delete and copy branches only open a card choice and do not call done,
        // so the cost is still unpaid and the option still held when they return.
        ShowDeckPick(IntoHandType::IntoDeck, Listed(option->GetCards(occupation)), occupation);
    } else if (effect == AttrConstan::ME_UpadgerCardInDeck) {
        std::vector<std::shared_ptr<Card>> cards = Listed(option->GetCards(occupation));
        // Keeps only cards of level 1 that are not curses; null entries go too. The filter works
        // on the copy from Listed, so the option's own list keeps all its cards.
        std::erase_if(cards, [](const std::shared_ptr<Card>& card) {
            return !card || card->SkLevel != 1 || card->CT == CardType::Curse;
        });
        ShowDeckPick(IntoHandType::UpdageInDeck, std::move(cards), occupation);
    } else if (effect == AttrConstan::ME_DelCardInDeck) {
        ShowDeckPick(IntoHandType::DelInDeck, Listed(run->GetDeckByOccupation(occupation)), occupation);
    } else if (effect == AttrConstan::ME_CopyCardInDeck) {
        ShowDeckPick(IntoHandType::CopyInDeck, Listed(run->GetDeckByOccupation(occupation)), occupation);
    } else if (effect == AttrConstan::ME_AddCurseInDeck) {
        // When the card is not found the deck stays as it is, but the event still finishes and its
        // cost is charged.
        if (const auto card = libraryCard(static_cast<int>(option->GetAttrValue(0)))) run->IntoDeck(occupation, card);
        done();
    } else if (effect == AttrConstan::ME_DelAllCurseInDeck) {
        run->DelCurseCard(occupation);
        done();
    } else if (IsBattle(effect)) {
        if (events) events->StartBattle(option);
        done();
    } else if (battleCost) {
        // This branch has to stand before the plain relic branch, or a relic paid for with a
        // battle would be given without the fight. The relic goes to the hero before the battle is
        // set up, and the hero keeps it even if no battle can start.
        if (IsRelicEffect(effect)) run->AddRelic(occupation, option->GetRelicId());
        if (events) events->StartBattle(option);
        done();
    } else if (IsRelicEffect(effect)) {
        run->AddRelic(occupation, option->GetRelicId());
        done();
    } else if (effect == AttrConstan::ME_GetCurseByRandom) {
        if (const auto card = libraryCard(option->GetCardId())) run->IntoDeck(occupation, card);
        done();
    } else if (effect == AttrConstan::MaxHP || AttrConstan::IsOriginAttr(effect)) {
        // Reads the amount for the chosen hero's occupation, where the gold branch takes AttrVale
        // directly.
        run->AddAttr4Occupation(occupation, effect, option->GetAttrValue(occupation));
        done();
    }
    PlayUiSound(UiSounds::LittleClick);
}

// Only for looking: the pick type is None and selectIndex is left alone, so opening a deck does
// not choose that hero.
void WindowsEventSelectHeros::OpenDeck(int index) {
    if (index < 0 || index >= static_cast<int>(roleInfos.size())) {
        engine::Log::Error("Can't find occupation by index [{0}]", index);
        return;
    }
    const int occupation = roleInfos[static_cast<std::size_t>(index)].occupationId;
    const PlayerManager* run = PlayerManager::Instance;
    ShowDeckPick(IntoHandType::None, Listed(run ? run->GetDeckByOccupation(occupation) : nullptr), occupation);
}

bool WindowsEventSelectHeros::OverAndConsum() {
    HideWindow(gameObject(), false);
    // False tells PayCost that no hero was picked here, so it must charge the option itself. The
    // window is hidden in either case.
    if (!mapEventSelect) return false;
    // The option is paid once: forget it as soon as its cost is charged.
    const std::shared_ptr<MapEventSelect> option = std::move(mapEventSelect);
    option->Consume(selectIndex);
    return true;
}

void WindowsEventSelectHeros::Back() {
    IClose();
    HideWindow(gameObject(), false);
    // Without this, an option given up here would still be held, and PayCost would charge it when
    // the player next takes an option that needs no hero.
    Clear();
}

bool WindowsEventSelectHeros::IsOpen() const {
    return gameObject().activeSelf();
}
