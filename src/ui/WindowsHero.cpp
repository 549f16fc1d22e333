/*
 * Shows the page of one hero, picked by occupation: attribute lines from the run's hero data,
 * relic icons, and a button that hands the run deck to the battle UI facade. Open stores the
 * occupation, which the text refill and OpenDeck read later. A language change refills the texts,
 * while the relic icons are set only in Open.
 */
#include "ui/WindowsHero.h"

#include "cards/Card.h"
#include "data/AttrConstan.h"
#include "engine/core/format.h"
#include "engine/world/object.h"
#include "run/PlayerManager.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/WindowRules.h"

namespace {

constexpr int kAttrNameType = 1;
constexpr int kShowDeckWordId = 152;

std::string Line(int attrId, int value) {
    return engine::Format("{0}  {1}", TextName(attrId, kAttrNameType), value);
}

// The form for a value with its limit: 30 of 50 ends in 30/50.
std::string Line(int attrId, int value, int max) {
    return engine::Format("{0}  {1}/{2}", TextName(attrId, kAttrNameType), value, max);
}

}  // namespace

void WindowsHero::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsHero::Open(int occupation) {
    occupationId = occupation;
    ShowWindow(gameObject(), main.get());
    SetTextContent();
    const PlayerManager* run = PlayerManager::Instance;
    const std::vector<int>* relicIds = run ? run->GetRelicIds(occupation) : nullptr;
    engine::Object* group = relicGroup.get();
    // No run, no list for this occupation and an empty list are treated alike: the whole group is
    // hidden, and its icons are left as they were.
    if (!relicIds || relicIds->empty()) {
        if (group) group->SetActive(false);
        return;
    }
    if (group) group->SetActive(true);
    // The loop runs over the icons, not the relics, so relics beyond the last icon are not shown.
    // With 5 icons and 3 relics, icons 0 to 2 are filled and 3 and 4 hidden.
    for (std::size_t i = 0; i < uIRelics.size(); ++i) {
        UIRelic* icon = uIRelics[i].get();
        if (!icon) continue;
        const bool shown = i < relicIds->size();
        if (shown) icon->SetRelicInfo((*relicIds)[i]);
        icon->gameObject().SetActive(shown);
    }
}

void WindowsHero::SetTextContent() {
    const PlayerManager* run = PlayerManager::Instance;
    HeroInfo hero;
    // Without a run or a hero for this occupation the texts stay as they are.
    if (!run || !run->GetHeroInfo(occupationId, hero)) return;
    SetText(deckTMP, TextName(kShowDeckWordId, UiTextType::Words));
    SetText(nameTMP, hero.GetName());
    SetText(hpTMP, Line(AttrConstan::HP, hero.hp, hero.maxHp));
    SetText(apTMP, Line(AttrConstan::ActionPoint, hero.ap));
    // Block is a battle value: between battles a hero has none.
    SetText(defenseTMP, Line(AttrConstan::DefensePhy, 0));
    SetText(strengthTMP, Line(AttrConstan::Strength, hero.strength));
    SetText(agilityTMP, Line(AttrConstan::Agility, hero.agility));
    SetText(moveSpeedTMP, Line(AttrConstan::MoveSpeed, hero.moveSpeed));
    SetText(rangeTMP, Line(AttrConstan::Card_Range, hero.range));
    // Summons and traps are counted as 0 here, and the hero supplies only the limit: a summonMax
    // of 2 ends in 0/2.
    SetText(SummonTMP, Line(AttrConstan::SummonMax, 0, hero.summonMax));
    SetText(TrapTMP, Line(AttrConstan::TrapMax, 0, hero.trapMax));
}

void WindowsHero::OpenDeck() {
    const PlayerManager* run = PlayerManager::Instance;
    CardGameBattleUIManager* facade = CardGameBattleUIManager::Instance;
    // The deck is looked up at each click, not kept from Open, so it is listed as it stands in the
    // run now. Without a deck or a facade the click does nothing.
    const std::vector<std::shared_ptr<Card>>* deck = run ? run->GetDeckByOccupation(occupationId) : nullptr;
    if (!facade || !deck) return;
    facade->ShowCard(EventPosition::Deck, IntoHandType::None, *deck, occupationId, true);
}

void WindowsHero::Close() {
    gameObject().SetActive(false);
}

void WindowsHero::SetLanguage() {
    SetTextContent();
}
