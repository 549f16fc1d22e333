/*
 * Lets the player choose one key card per hero before a run begins. Open gives each panel the hero
 * at its own position in the run's selection, and the panel maps the key cards it offers to their
 * records. A picked card goes to all panels, and those whose map holds it take it as their choice.
 * Update follows the card in the info popup and shows its partner card and relic beside it.
 * Confirm needs a choice in each live panel, then starts the run, grants the cards and bonuses,
 * and saves.
 */
#include "ui/front/WindowsSelectKey.h"

#include "cards/Card.h"
#include "cards/CardRelevance.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "data/DataManager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/format.h"
#include "run/PlayerManager.h"
#include "ui/UICard.h"
#include "ui/WindowsBattleTips.h"
#include "ui/WindowsInofs.h"
#include "ui/front/WindowsSelectTeam.h"

namespace {

void ShowObject(const engine::Handle<engine::Object>& object, bool shown) {
    if (engine::Object* live = object.get()) live->SetActive(shown);
}

// Null when there is no data manager, so callers test the result before using it.
std::shared_ptr<Card> CardTemplate(int cardId) {
    const DataManager* data = DataManager::Instance();
    return data ? data->GetCardById(cardId, false) : nullptr;
}

template <class Widget>
void ShowWidget(const engine::Handle<Widget>& widget, bool shown) {
    if (Widget* live = widget.get()) live->gameObject().SetActive(shown);
}

}  // namespace

// ---- A hero's panel

void UISelectKey::Open(int role) {
    roleId = role;
    // The old offers and choice go before anything can return early, so a reopened panel always
    // needs a fresh choice and never accepts a card of the previous hero.
    cardReleDict.clear();
    selectCardRelevance = nullptr;
    ShowObject(keyGroup, true);
    ShowWidget(keyCard, false);
    if (engine::ui::Image* avatar = heroImg.get()) UIBaseHero::ShowAvatar(*avatar, roleId);
    SetText(heroName, TextName(roleId, RoleTextType));
    const DataManager* data = DataManager::Instance();
    if (!data) return;
    const auto& records = data->GetCardRelevanceConf(roleId);
    // Records beyond the widgets are not offered; widgets beyond the records hide.
    for (std::size_t i = 0; i < uICards.size(); ++i) {
        const std::shared_ptr<CardRelevance> record = i < records.size() ? records[i] : nullptr;
        const std::shared_ptr<Card> card = record ? CardTemplate(record->KeyCardId) : nullptr;
        UICard* widget = uICards[i].get();
        // A record whose card cannot be found hides its widget too and stays out of the map, so it
        // cannot be chosen.
        if (!card || !widget) {
            ShowWidget(uICards[i], false);
            continue;
        }
        // Keyed by KeyCardId but looked up by the card's own Id in SelectCard and GetTipSchoolTip,
        // so the two must agree. If two records share a key card, the later one wins.
        cardReleDict.insert_or_assign(record->KeyCardId, record);
        widget->Init(card, EventPosition::SelectKey, IntoHandType::IntoDeck4SelectKey, card->Occupation);
        ShowWidget(uICards[i], true);
    }
}

void UISelectKey::SelectCard(const std::shared_ptr<Card>& card) {
    if (!card) return;
    const auto found = cardReleDict.find(card->Id);
    // Not an error: the window passes a picked card to every panel, and those that do not offer it
    // keep their state.
    if (found == cardReleDict.end()) return;
    ShowObject(keyGroup, false);
    if (UICard* widget = keyCard.get()) widget->Init(card, EventPosition::None, IntoHandType::None, card->Occupation);
    ShowWidget(keyCard, true);
    selectCardRelevance = found->second;
}

std::optional<std::string> UISelectKey::GetTipSchoolTip(const Card& card,
                                                        std::shared_ptr<CardRelevance>& relevance) const {
    // Cleared first, so a null relevance and an empty result always go together; ShowPartnerOf
    // tests only the relevance.
    relevance = nullptr;
    const auto found = cardReleDict.find(card.Id);
    if (found == cardReleDict.end() || !found->second) return std::nullopt;
    relevance = found->second;
    return StyleTip(*relevance);
}

std::string UISelectKey::StyleTip(const CardRelevance& relevance) {
    const std::string head = engine::Format("{0}\r\n\r\n{1}", TextName(relevance.TipId, KeyTipTextType),
                                            TextDesc(relevance.TipId, KeyTipTextType));
    std::string bonuses = SkillDescOverwriteUnit::GetYellowText(TextName(RewardTextId, UiTextType::Words)) + "\r\n";
    for (std::size_t j = 0; j < relevance.AttrIds.size(); ++j) {
        // An attribute without a value is listed as +0, in step with GrantKeyCards, which grants
        // nothing for it. With two ids and the single value 5, the lines end in +5 and +0.
        const int value = j < relevance.AttrValues.size() ? relevance.AttrValues[j] : 0;
        bonuses += TextName(relevance.AttrIds[j], AttrTextType) + " : +" + std::to_string(value) + "\r\n";
    }
    return engine::Format("{0}\r\n\r\n{1}", head, bonuses);
}

void UISelectKey::SetTextContent() {
    // Open passes role 0 to a panel that has no hero at its position; such a panel is left as it
    // is.
    if (roleId == 0) return;
    SetText(heroName, TextName(roleId, RoleTextType));
    if (UICard* widget = keyCard.get()) widget->UpdateInfo();
    for (const auto& candidate : uICards) {
        if (UICard* widget = candidate.get()) widget->UpdateInfo();
    }
}

// ---- The window

void WindowsSelectKey::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsSelectKey::Open() {
    IOpen();
    ShowWindow(gameObject(), main.get());
    ShowObject(partnerPanel, false);
    shownPartnerOf = 0;
    FillLabels();
    const PlayerManager* run = PlayerManager::Instance;
    for (std::size_t i = 0; i < uISelectKeys.size(); ++i) {
        UISelectKey* panel = uISelectKeys[i].get();
        if (!panel) continue;
        panel->Open(run && i < run->selects.size() ? run->selects[i] : 0);
    }
}

void WindowsSelectKey::SelectCard(const std::shared_ptr<Card>& card) {
    for (const auto& key : uISelectKeys) {
        if (UISelectKey* panel = key.get()) panel->SelectCard(card);
    }
}

void WindowsSelectKey::Update() {
    const WindowsInofs* info = WindowsInofs::Instance;
    // The popup must be active as well as hold a card, so the partner panel goes away with the
    // popup even if the popup still remembers its last card.
    const bool showsCard = info && info->gameObject().activeSelf() && info->selectCard;
    ShowPartnerOf(showsCard ? info->selectCard : nullptr);
}

void WindowsSelectKey::ShowPartnerOf(const std::shared_ptr<Card>& shown) {
    std::optional<std::string> tip;
    std::shared_ptr<CardRelevance> relevance;
    if (shown) {
        for (const auto& key : uISelectKeys) {
            const UISelectKey* panel = key.get();
            if (!panel) continue;
            tip = panel->GetTipSchoolTip(*shown, relevance);
            // The first panel that offers the card supplies the tip and the partner.
            if (tip) break;
        }
    }
    SetText(styleTip, tip.value_or(std::string()));
    if (!relevance) {
        ShowObject(partnerPanel, false);
        shownPartnerOf = 0;
        return;
    }
    // The companion stands beside the popup, in front of its backdrop.
    WindowsInofs* popup = WindowsInofs::Instance;
    engine::Object* panel = partnerPanel.get();
    // Done only on the change from hidden to shown, since this method runs every frame; the test
    // therefore has to come before the panel is activated below.
    if (popup && panel && !panel->activeSelf()) popup->Accompany(*panel);
    ShowObject(partnerPanel, true);
    // A card kept in view is drawn once.
    if (shownPartnerOf == relevance->Id) return;
    shownPartnerOf = relevance->Id;
    if (UICard* widget = partnerCard.get()) {
        if (const std::shared_ptr<Card> partner = CardTemplate(relevance->PartnerCardId))
            widget->Init(partner, EventPosition::None, IntoHandType::None, partner->Occupation);
    }
    if (UIRelic* icon = partnerRelic.get()) icon->SetRelicInfo(relevance->KeyRelicId);
    SetText(relicText, SkillDescOverwriteUnit::ParseText4ItemDesc(relevance->KeyRelicId,
                                                                  TextDesc(relevance->KeyRelicId, RelicTextType)));
}

void WindowsSelectKey::Confirm() {
    for (const auto& key : uISelectKeys) {
        const UISelectKey* panel = key.get();
        // Checked for all panels before anything changes, so a missing choice shows the tip and
        // leaves the window open with the other choices kept.
        if (panel && !panel->GetSelectCardRelevance()) {
            if (WindowsBattleTips* tips = WindowsBattleTips::Instance)
                tips->Open(NeedSelectKeyTipId, true, ToastSeconds);
            return;
        }
    }
    gameObject().SetActive(false);
    if (PlayerManager* run = PlayerManager::Instance) run->NewGame();
    // Follows NewGame because the cards and bonuses belong to the run it starts.
    GrantKeyCards();
    // The run was saved as it started; the key cards and bonuses join that save, or leaving before the first
    // node would lose them.
    if (PlayerManager* run = PlayerManager::Instance) run->SavePlayerData(nullptr);
    IClose();
}

void WindowsSelectKey::GrantKeyCards() {
    PlayerManager* run = PlayerManager::Instance;
    if (!run) return;
    for (const auto& key : uISelectKeys) {
        const UISelectKey* panel = key.get();
        const std::shared_ptr<CardRelevance> chosen = panel ? panel->GetSelectCardRelevance() : nullptr;
        const std::shared_ptr<Card> card = chosen ? CardTemplate(chosen->KeyCardId) : nullptr;
        if (!card) continue;
        run->IntoDeck(card->Occupation, card);
        // The card id is stored as a float attribute, which holds whole numbers exactly only up to
        // 16,777,216.
        run->AddAttr4Occupation(card->Occupation, KeyCardAttr, static_cast<float>(chosen->KeyCardId));
        // Stops at the shorter list, so an id without a value is skipped.
        for (std::size_t j = 0; j < chosen->AttrIds.size() && j < chosen->AttrValues.size(); ++j) {
            const int attr = chosen->AttrIds[j];
            const auto value = static_cast<float>(chosen->AttrValues[j]);
            // Gold belongs to the player, everything else to the card's occupation. A record with
            // GoldAttr at 50 and another attribute at 3 gives the player 50 and the occupation 3.
            if (attr == GoldAttr) {
                PlayerManager::AddAttr4Player(GoldAttr, value);
            } else {
                run->AddAttr4Occupation(card->Occupation, attr, value);
            }
        }
    }
}

// The way back: nothing is granted or saved, and team selection opens again.
void WindowsSelectKey::Close() {
    IClose();
    gameObject().SetActive(false);
    if (WindowsSelectTeam* team = WindowsSelectTeam::Instance) team->Open();
}

void WindowsSelectKey::SetLanguage() {
    FillLabels();
    for (const auto& key : uISelectKeys) {
        if (UISelectKey* panel = key.get()) panel->SetTextContent();
    }
    // Makes the next Update draw the partner card and relic text again in the new language;
    // without it the same card in view would keep the old text. The style tip needs no reset, as
    // it is rebuilt every frame.
    shownPartnerOf = 0;
}

void WindowsSelectKey::FillLabels() {
    SetText(title, TextName(TitleTextId, UiTextType::Words));
    SetText(partnerTip, TextName(PartnerTipTextId, UiTextType::Words));
    SetText(confirm, TextName(ConfirmTextId, UiTextType::Words));
}
