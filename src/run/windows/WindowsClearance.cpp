/*
 * Shows run records one page at a time and, at the end of a run, banks the credit. Opening stores
 * the records and draws the first page; the title, the hero panels and the arrows are all redrawn
 * from the current index, which the arrows move and a language switch leaves alone. Banking and
 * the unlock dialog sit outside that redraw, so paging or switching language does not repeat them.
 * Each hero panel fills its relic icons first and then fits the deck text below them.
 */
#include "run/windows/WindowsClearance.h"

#include <algorithm>
#include <string_view>

#include "cards/Card.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "data/Tools.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/utf8.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "run/PlayerManager.h"
#include "run/windows/RunWindowPictures.h"
#include "ui/UICard.h"
#include "ui/WindowRules.h"
#include "ui/WindowsDialog.h"
#include "ui/front/WindowsStart.h"
#include "ui/front/WindowsWiki.h"

namespace {

// The text type of role names.
constexpr int kRoleTextType = 0;
// The credit above which a locked hero can be unlocked at once.
constexpr int kUnlockThreshold = 9999;

float RecordAttr(const PlayerData& record, int attrId) {
    // An attribute the record lacks counts as 0, so old or partial records still display.
    const auto found = record.playerAttrDict.find(attrId);
    return found == record.playerAttrDict.end() ? 0.0f : found->second;
}

// One line of the deck: equal cards by skill and level, counted.
struct DeckGroup {
    int skillId = 0;
    int level = 1;
    int count = 0;
};

// The text as one unbreakable word: blanks become ones that do not break, and script that may break between any
// two characters (Chinese, Japanese) is held together by invisible joiners.
std::string Unbroken(std::string_view text) {
    // Works on whole code points, so a character of several bytes is not split by a joiner.
    const std::u32string codes = engine::DecodeUtf8(text);
    const char32_t joiner = engine::DecodeUtf8(UIHeroClearanceInfo::WordJoiner).front();
    const char32_t blank = engine::DecodeUtf8(UIHeroClearanceInfo::UnbrokenBlank).front();
    std::u32string out;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // A joiner goes between two neighbours when either lies outside ASCII. Plain Latin letters
        // get none, as a line does not break between them.
        if (i > 0 && (codes[i - 1] > 0x7F || codes[i] > 0x7F)) out += joiner;
        out += codes[i] == ' ' ? blank : codes[i];
    }
    return engine::EncodeUtf8(out);
}

// The top edge of a rectangle, measured from the top of its anchors.
float TopOf(const engine::ui::RectTransform& place) {
    // Y grows downwards here: a position of 100 with height 40 and pivot 0.5 puts the top at 80.
    return place.anchoredPosition().y - place.sizeDelta().y * place.pivot().y;
}

// Moves the top edge of a rectangle stretched over its parent's height, keeping its bottom edge.
void SetTop(engine::ui::RectTransform& place, float top) {
    // The bottom must be read before the size changes, since TopOf depends on the size. With
    // position 50, size -200 and pivot 0.5 the top is 150 and the bottom -50; moving the top to
    // 250 gives size -300 and position 100, which leaves the bottom at -50.
    const float bottom = TopOf(place) + place.sizeDelta().y;
    place.SetSizeDelta({place.sizeDelta().x, bottom - top});
    place.SetAnchoredPosition({place.anchoredPosition().x, top + (bottom - top) * place.pivot().y});
}

}  // namespace

// ---- A hero's panel

void UIHeroClearanceInfo::Awake() {
    // Room is set aside once, so DeckText can refill the same buffer for each hero without growing
    // it step by step.
    stringBuilder.reserve(DeckTextCapacity);
}

void UIHeroClearanceInfo::Init(const OccupationData& data) {
    if (engine::ui::Image* avatar = image.get()) {
        run_pictures::ShowAvatar(*avatar, run_pictures::AvatarOf(data.roleId));
    }
    if (engine::ui::Text* name = tvName.get()) name->SetText(TextName(data.roleId, kRoleTextType));
    ShowRelics(data.relicIds);
    if (engine::ui::Text* deck = tvCard.get()) deck->SetText(DeckText(data.cards));
}

void UIHeroClearanceInfo::ShowRelics(const std::vector<int>& relicIds) {
    for (std::size_t j = 0; j < uiRelics.size(); ++j) {
        UIRelic* icon = uiRelics[j].get();
        if (!icon) continue;
        // Icons beyond the hero's relics are switched off, so none is left from the previous page;
        // relics beyond the icons are not shown.
        const bool shown = j < relicIds.size();
        icon->gameObject().SetActive(shown);
        if (shown) icon->SetRelicInfo(relicIds[j]);
    }
    // The smaller of the two counts keeps the loop in PlaceDeckBelowRelics within the icon list.
    PlaceDeckBelowRelics(std::min(relicIds.size(), uiRelics.size()));
}

void UIHeroClearanceInfo::PlaceDeckBelowRelics(std::size_t shown) {
    engine::ui::Text* deck = tvCard.get();
    UIRelic* first = uiRelics.empty() ? nullptr : uiRelics.front().get();
    // The icons' container is found through the first icon. With no icons, or an empty first
    // handle, the deck stays where it is.
    engine::Object* icons = first ? first->gameObject().parent() : nullptr;
    auto* deckPlace = deck ? deck->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    auto* iconsPlace = icons ? icons->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!deckPlace || !iconsPlace) return;
    // The deck starts where the relics' rows end, or in their place when there are none.
    float rowsBottom = 0.0f;
    // The lowest edge among the shown icons wins, whatever their rows. An icon with its top at 70
    // and a height of 60 puts the deck at 70 + 60 + 18 = 148 below the container's top.
    for (std::size_t j = 0; j < shown; ++j)
        if (const UIRelic* icon = uiRelics[j].get())
            if (const auto* place = icon->gameObject().GetComponent<engine::ui::RectTransform>())
                rowsBottom = std::max(rowsBottom, TopOf(*place) + place->sizeDelta().y + DeckGap);
    SetTop(*deckPlace, TopOf(*iconsPlace) + rowsBottom);
}

std::string UIHeroClearanceInfo::DeckText(const std::vector<SimpleCard>& cards) {
    engine::OrderedMap<std::string, DeckGroup> groups;
    const DataManager* data = DataManager::Instance();
    for (const SimpleCard& card : cards) {
        const std::shared_ptr<Card> template_ = data ? data->GetCardById(card.cardId, false) : nullptr;
        if (!template_) {
            engine::Log::Error("The summary skips the unknown card {0}", card.cardId);
            continue;
        }
        // The key is skill and level, not card id, so different cards with the same skill and
        // level share a line. Skills 5, 7, 5 at levels 1, 2, 1 give the keys 5_1, 7_2, 5_1, hence
        // two groups counting 2 and 1. A new group starts at count 0.
        DeckGroup& group = groups[engine::Format("{0}_{1}", template_->SkillId, card.skLevel)];
        group.skillId = template_->SkillId;
        group.level = card.skLevel;
        ++group.count;
    }
    stringBuilder.clear();
    for (const auto& [key, group] : groups) {
        // A skill that cannot be found leaves the name empty, but its count is still written.
        const SkillInfo* skill = data ? data->GetSkillInfo(group.skillId, group.level) : nullptr;
        // A group never wraps inside itself: its blanks do not break, only the four between groups do.
        const std::string name = Unbroken(skill ? skill->Name : std::string());
        // An upgraded card reads in yellow, its mark included, as it does on the card itself.
        stringBuilder += group.level >= 2 ? SkillDescOverwriteUnit::GetYellowText(
                                                engine::Format("{0}{1}+", name, UIHeroClearanceInfo::WordJoiner))
                                          : name;
        stringBuilder += UIHeroClearanceInfo::GroupJoint;
        stringBuilder += std::to_string(group.count);
        stringBuilder += "    ";
    }
    return stringBuilder;
}

// ---- The summary

void WindowsClearance::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsClearance::Open(std::vector<PlayerData> records, bool isFail, bool formWiki) {
    ShowWindow(gameObject(), main.get());
    PlayUiSound(UiSounds::OpenWindows);
    // Records, outcome and index are all in place before InitInfo draws from them.
    winDatas = std::move(records);
    fail = isFail;
    index = 0;
    InitInfo();
    // Records viewed from the collection stop here, so looking at a past run does not bank its
    // credit again.
    if (formWiki || winDatas.empty()) return;
    BankCredit(winDatas.front());
    // Comes after banking, because the dialog quotes the balance with this run's credit included.
    OfferUnlock();
}

void WindowsClearance::BankCredit(const PlayerData& record) {
    PlayerManager* run = PlayerManager::Instance;
    if (!run) {
        engine::Log::Error("The run's credit cannot be kept: there is no run manager");
        return;
    }
    // The cast drops any fraction, and a record without credit adds 0. Saving follows at once, so
    // the new balance does not wait for a later save.
    run->AddCredit(static_cast<int>(RecordAttr(record, AttrConstan::Credit)));
    run->SaveCollectData();
}

void WindowsClearance::OfferUnlock() {
    const DataManager* data = DataManager::Instance();
    // With no hero left to unlock there is nothing to offer, and no dialog appears.
    if (!data || data->GetGameLevelConf().GetLockRoleIds().empty()) return;
    WindowsDialog* dialog = WindowsDialog::Instance;
    if (!dialog || !PlayerManager::Instance) return;
    const int credit = PlayerManager::Instance->GetCredit();
    // Credit is a whole number, so more than 9999 means at least UnlockCredit, and the message
    // below has at least 1 missing: a credit of 9400 shows 600 to go.
    if (credit > kUnlockThreshold) {
        dialog->Open(AttrConstan::Tip_AllowUnlockHero);
        return;
    }
    dialog->Open(engine::Format(TextDesc(AttrConstan::Tip_NeedCredit4UnlockHero, UiTextType::Tips), credit,
                                UnlockCredit - credit));
}

void WindowsClearance::InitInfo() {
    if (winDatas.empty()) return;
    // An index outside the records falls back to the first page before it is used to pick one.
    if (index < 0 || static_cast<std::size_t>(index) >= winDatas.size()) index = 0;
    const PlayerData& record = winDatas[static_cast<std::size_t>(index)];
    UpdateTitle(record);
    UpdateWinData(record);
    UpdateArrow();
}

void WindowsClearance::UpdateTitle(const PlayerData& record) {
    // A failed run takes its time from the live run manager, a won one from its own record, so
    // each won run on a page shows its own time.
    const float seconds = fail ? (PlayerManager::Instance ? PlayerManager::Instance->GetGameTotleTime() : 0.0f)
                               : RecordAttr(record, AttrConstan::GameTotleTime);
    const int textId = fail ? AttrConstan::GameFail_Tip : AttrConstan::GameClearance_Tip;
    if (engine::ui::Text* text = title.get())
        text->SetText(engine::Format(TextName(textId, UiTextType::Words), Tools::SceToTime(seconds)));
}

void WindowsClearance::UpdateWinData(const PlayerData& record) {
    // The loop runs over the panels, so heroes beyond the last panel are not shown.
    for (std::size_t i = 0; i < clearanceInfos.size(); ++i) {
        UIHeroClearanceInfo* panel = clearanceInfos[i].get();
        if (!panel) continue;
        if (i >= record.occupationsData.size()) {
            // A record with fewer heroes than panels: the spare panels stay empty rather than show stale heroes.
            panel->gameObject().SetActive(false);
            continue;
        }
        panel->gameObject().SetActive(true);
        panel->Init(record.occupationsData[i]);
    }
}

void WindowsClearance::UpdateArrow() {
    engine::Object* later = next.get();
    engine::Object* earlier = previous.get();
    const bool paging = winDatas.size() > 1;
    if (engine::Object* panel = main.get()) {
        // With a single record the panel shrinks from 1000 to 890, giving up the band of the
        // hidden arrows; the width stays.
        if (auto* rect = panel->GetComponent<engine::ui::RectTransform>())
            rect->SetSizeDelta({rect->sizeDelta().x, paging ? FullHeight : FullHeight - PagingBand});
    }
    if (!paging) {
        if (later) later->SetActive(false);
        if (earlier) earlier->SetActive(false);
        return;
    }
    // An arrow shows only when there is a page on its side. Of three records, page 0 shows only
    // the later arrow, page 1 both and page 2 only the earlier.
    if (later) later->SetActive(static_cast<std::size_t>(index) + 1 < winDatas.size());
    if (earlier) earlier->SetActive(index > 0);
}

void WindowsClearance::Next() {
    // Adding 1 to the index, rather than taking 1 from the size, keeps the unsigned comparison
    // right for an empty list. At the last page only the click sound plays.
    if (static_cast<std::size_t>(index) + 1 < winDatas.size()) {
        ++index;
        InitInfo();
    }
    PlayUiSound(UiSounds::LittleClick);
}

void WindowsClearance::Previous() {
    if (index > 0) {
        --index;
        InitInfo();
    }
    PlayUiSound(UiSounds::LittleClick);
}

void WindowsClearance::Close() {
    PlayUiSound(UiSounds::CloseWindows);
    // The collection windows go before the title opens, so it does not return with one of them
    // still showing.
    HideCollection();
    gameObject().SetActive(false);
    OpenTitle();
}

void WindowsClearance::HideCollection() {
    // Hidden, not closed: the summary's own close sound is the one heard.
    if (WindowsWiki::Instance) HideWindow(WindowsWiki::Instance->gameObject(), false);
    if (WindowsWIkiRelics::Instance) HideWindow(WindowsWIkiRelics::Instance->gameObject(), false);
}

void WindowsClearance::OpenTitle() {
    if (WindowsStart::Instance) WindowsStart::Instance->Open();
}
