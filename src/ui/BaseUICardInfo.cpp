/*
 * Fills the info panes shown for cards, relics and event options: a small card for a card that the
 * text refers to, and rows of text for relics, card features and buffs. The description parsers
 * collect card and buff ids from a text, and the shared fills in card_info turn those ids into
 * pane contents. The follow panels poll the current card or selection in their Update and hide
 * their panes when there is none. The id lists are members reused from pass to pass, so they are
 * cleared before a text is parsed into them.
 */
#include "ui/BaseUICardInfo.h"

#include <algorithm>

#include <boost/describe/enum_to_string.hpp>

#include "actors/controllers/FllowCamera.h"
#include "cards/Card.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "cards/view/HandCardManager.h"
#include "combat/BaseSkill.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/DataEnums.h"
#include "data/DataManager.h"
#include "engine/canvas/canvas.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "run/MapEvent.h"
#include "run/windows/WindowsEvents.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/CardTexts.h"
#include "ui/WindowsRelics.h"

namespace {

// The text types of items and relics, and of map-event options.
constexpr int kItemTextType = 2;
constexpr int kOptionTextType = 4;

void SetText(engine::ui::Text* box, const std::string& text) {
    if (box) box->SetText(text);
}

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string Entry(const std::string& name, const std::string& desc) {
    return engine::Format("{0}\r\n{1}", name, desc);
}

// A buff text's line, its description explained against the buff's template.
std::string BuffLine(const DataManager& data, const BuffInfo& info) {
    std::shared_ptr<BaseBuff> buff;
    // Without a template the description is shown as the table has it, so the row is still listed.
    if (!data.GetBaseBuff(info.BuffId, buff, false) || !buff) return Entry(info.Name, info.Desc);
    return Entry(info.Name, SkillDescOverwriteUnit::ParseText4BuffDesc(*buff, info.Desc, nullptr, nullptr, nullptr));
}

// The buff texts found for the ids, in order; ids without one are left out.
void CollectBuffInfos(const DataManager& data, const std::vector<int>& buffIds, std::vector<BuffInfo>& out) {
    // An id that occurs twice gives two entries; nothing is merged here.
    for (int id : buffIds) {
        const BuffInfo* info = nullptr;
        if (data.GetBuffInfo(id, info) && info) out.push_back(*info);
    }
}

// Places a panel anchored at the top-left corner of `parent` (an upright area of the screen canvas) on a point
// of the canvas.
void PlaceAt(engine::ui::RectTransform& panel, const engine::ui::RectTransform& parent, glm::vec2 canvasPoint,
             glm::vec2 offset) {
    // Subtracting the parent's corner turns a canvas point into one relative to the parent. With
    // the parent at (100, 50), the point (340, 200) and the offset (10, 0), the panel is anchored
    // at (250, 150).
    const engine::Rect area = parent.canvasRect();
    panel.SetAnchoredPosition(canvasPoint - glm::vec2(area.x, area.y) + offset);
}

// The centre of an interface object on the canvas; false for an object that is not on the interface.
bool CanvasCentre(const engine::Object& target, glm::vec2& point) {
    const auto* rect = target.GetComponent<engine::ui::RectTransform>();
    if (!rect) return false;
    point = rect->canvasRect().Centre();
    return true;
}

}  // namespace

// ---- Shared fills

namespace card_info {

// Expects the caller to have switched the pane on already; it only ever switches it off, when the
// card does not exist. With `everyKind` false, only damage and recovery skills get their values
// worked into the description, and other skills keep the table's text.
void FillSmallCard(const SmallCardPane& pane, int cardId, bool everyKind) {
    DataManager* data = DataManager::Instance();
    const std::shared_ptr<Card> card = data ? data->GetCardById(cardId, false) : nullptr;
    if (!card) {
        engine::Log::Error("Cannot Find Card By Id [{0}]", cardId);
        SetShown(pane.smallCard, false);
        return;
    }
    // A missing picture is logged, but the texts are still filled in.
    if (!card_text::ShowItemPicture(pane.image, cardId)) engine::Log::Error("Cannot Find CardConf By Id [{0}]", cardId);
    const SkillInfo* text = data->GetSkillInfo(card->SkillId, card->SkLevel);
    // Only the class of this object matters: it picks the description parser below. Null is
    // allowed and fails each cast, so it is handled like a skill of some other kind.
    const std::shared_ptr<BaseSkill> kind = data->GetBaseSkillBySkillId(card->SkillId, 1, false);
    std::string desc = text ? text->Desc : std::string();
    SetText(pane.tvName, text ? text->Name : std::string());

    // Base values as both the current and the base value: the small card shows the card as the table has it.
    // The template holds no skill of its own, so the values come from the shared record of its level.
    float damage = 0.0f, block = 0.0f, range = 0.0f, cost = 0.0f;
    card->GetOriginAttrValue(AttrConstan::Card_Dmg, damage, true);
    card->GetOriginAttrValue(AttrConstan::Card_Block, block, true);
    card->GetOriginAttrValue(AttrConstan::Card_Range, range, true);
    card->GetOriginAttrValue(AttrConstan::Card_CsValue, cost, true);
    if (dynamic_cast<DamgeSkill*>(kind.get())) {
        desc = SkillDescOverwriteUnit::GetSkillDesc4Damage(*card, desc, damage, damage, block, block);
    } else if (dynamic_cast<RecoverySkill*>(kind.get())) {
        desc = SkillDescOverwriteUnit::GetSkillDesc4Block(*card, desc, block, block);
    } else if (everyKind && dynamic_cast<MoveSkill*>(kind.get())) {
        desc = SkillDescOverwriteUnit::GetSkillDesc4Move(*card, desc, range, range);
    } else if (everyKind) {
        // What is neither damage, recovery nor move goes through the block parser with zeros for
        // both values.
        desc = SkillDescOverwriteUnit::GetSkillDesc4Block(*card, desc, 0.0f, 0.0f);
    }
    SetText(pane.tvDesc, desc);
    SetText(pane.tvType, card_text::TypeName(card->CT));
    SetText(pane.tvCs, card_text::CostText(cost));
    SetText(pane.tvRange, card_text::Number(range));
}

// The boxes set how many rows there can be. With five boxes, three entries fill the first three
// rows and hide the other two; with seven entries, the last two are not shown.
void ShowLines(const std::vector<engine::Handle<engine::ui::Text>>& lines, const std::vector<std::string>& entries) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::ui::Text* text = lines[i].get();
        if (!text) continue;
        // The parent is switched rather than the text, so whatever else sits in the row goes with
        // it. Each text therefore needs a parent of its own: if two shared one, the later text
        // would decide for both.
        engine::Object* row = text->gameObject().parent();
        engine::Object& shown = row ? *row : text->gameObject();
        if (i < entries.size()) {
            text->SetText(entries[i]);
            shown.SetActive(true);
        } else {
            shown.SetActive(false);
        }
    }
}

// The two id lists are outputs as well: they are emptied first, then hold what the relic's
// description refers to, and callers pass in their own members. Without a data manager they stay
// empty and the panes are left as they were.
void FillRelicLines(int relicId, const SmallCardPane& pane, bool everyKind, engine::Object* list,
                    const std::vector<engine::Handle<engine::ui::Text>>& lines, std::vector<int>& cardIds,
                    std::vector<int>& buffIds) {
    cardIds.clear();
    buffIds.clear();
    DataManager* data = DataManager::Instance();
    if (!data) return;
    const TextInfo* text = nullptr;
    data->GetTextInfo(relicId, kItemTextType, text);
    const std::string name = text ? text->Name : std::string();
    const std::string desc =
        SkillDescOverwriteUnit::ParseText4ItemDesc(relicId, text ? text->Desc : std::string(), &cardIds, &buffIds);
    // Without a pane of its own the caller shows its own card.
    if (pane.smallCard) {
        // Switched on before the fill, because FillSmallCard hides the pane again when the card is
        // missing. The other way round, an unfilled pane would appear.
        SetShown(pane.smallCard, !cardIds.empty());
        if (!cardIds.empty()) FillSmallCard(pane, cardIds.front(), everyKind);
    }
    SetShown(list, true);
    // The relic itself takes the first row, so when boxes run short it is buffs that drop out.
    std::vector<std::string> entries{Entry(SkillDescOverwriteUnit::GetYellowText(name), desc)};
    std::vector<BuffInfo> buffs;
    CollectBuffInfos(*data, buffIds, buffs);
    for (const BuffInfo& buff : buffs)
        entries.push_back(BuffLine(*data, buff));
    ShowLines(lines, entries);
}

}  // namespace card_info

// ---- The popup's panel

void BaseUICardInfo::Show(std::shared_ptr<Card> card) {
    // A null card is stored too; Show() then returns at once and leaves the panes as they were.
    lastShowCard = std::move(card);
    Show();
}

void BaseUICardInfo::Show() {
    if (!lastShowCard) return;
    const Card& card = *lastShowCard;
    cardIds.clear();
    buffIds.clear();
    DataManager* data = DataManager::Instance();
    if (!data) return;
    // Run here for the ids it collects; the description itself is not shown by this panel.
    if (const SkillInfo* text = data->GetSkillInfo(card.SkillId, card.SkLevel))
        SkillDescOverwriteUnit::ParseText4SkillDesc(card, text->Desc, &cardIds, &buffIds);
    const SmallCardPane pane = Pane();
    if (cardIds.empty()) {
        SetShown(pane.smallCard, false);
    } else {
        SetShown(pane.smallCard, true);
        card_info::FillSmallCard(pane, cardIds.front(), true);
    }

    std::vector<std::string> entries;
    std::vector<std::string> listed;
    for (int feature : card.Features) {
        const EnumInfo* info = nullptr;
        // The enumerator's name is the key of its text. A number that matches no enumerator gives
        // null and is skipped.
        const char* key = boost::describe::enum_to_string(static_cast<CardFeature>(feature), nullptr);
        if (!key || !data->GetEnumInfo(key, info) || !info) continue;
        // Features are compared by their displayed name, so two that share one name give a single
        // row.
        if (std::find(listed.begin(), listed.end(), info->Name) != listed.end()) continue;
        listed.push_back(info->Name);
        entries.push_back(Entry(info->Name, info->Desc));
    }
    // Emptied before the early return below, so no buffs of the previous card remain in the
    // member.
    buffInfos.clear();
    if (buffIds.empty() && entries.empty()) {
        SetShown(buffInfo.get(), false);
        return;
    }
    SetShown(buffInfo.get(), true);
    CollectBuffInfos(*data, buffIds, buffInfos);
    // Buff rows come after the feature rows, in the order of the collected ids.
    for (const BuffInfo& buff : buffInfos)
        entries.push_back(BuffLine(*data, buff));
    card_info::ShowLines(buffDescs, entries);
}

// Leaves lastShowCard alone, so a later Show() without arguments brings back the card shown before
// the relic.
void BaseUICardInfo::Show(int reliceId) {
    card_info::FillRelicLines(reliceId, Pane(), true, buffInfo.get(), buffDescs, cardIds, buffIds);
}

SmallCardPane SmallCardFields::Pane() const {
    return {smallCard.get(), image.get(), tvName.get(), tvType.get(), tvDesc.get(), tvCs.get(), tvRange.get()};
}

// ---- The follow panels

void FollowPlacement::TakeRects(engine::Object& panel) {
    // Only empty references are looked up, so one that is already set is kept. A panel without a
    // parent object leaves `parent` empty, and PlaceOver then returns false.
    if (!rectTransform) rectTransform = panel.GetComponent<engine::ui::RectTransform>();
    if (!parent)
        if (engine::Object* up = panel.parent()) parent = up->GetComponent<engine::ui::RectTransform>();
}

// Puts the panel at the target's centre plus the offset. Returns false, with the panel unmoved,
// when either rect is missing or the target is not on the interface.
bool FollowPlacement::PlaceOver(const engine::Object& target, glm::vec2 offset) {
    engine::ui::RectTransform* panel = rectTransform.get();
    const engine::ui::RectTransform* area = parent.get();
    glm::vec2 point;
    if (!panel || !area || !CanvasCentre(target, point)) return false;
    PlaceAt(*panel, *area, point, offset);
    return true;
}

void UICardInfo::Awake() {
    TakeRects(gameObject());
}

// Refills the panes on each pass while a card is shown, so changes to that card are picked up
// without a separate signal.
void UICardInfo::Update() {
    const CardGameBattleUIManager* facade = CardGameBattleUIManager::Instance;
    if (facade && facade->showUICard) {
        lastShowCard = facade->showUICard;
        Show();
        return;
    }
    SetShown(smallCard.get(), false);
    SetShown(buffInfo.get(), false);
}

void UICardInfo::SetPosition(const engine::Object& target, glm::vec2 offset) {
    if (!PlaceOver(target, offset)) return;
    engine::ui::RectTransform* panel = rectTransform.get();
    const auto& children = target.children();
    if (!children.empty()) {
        // The panel takes the scale of the target's first child: if that child is enlarged to 1.2,
        // so is the panel. A target without children leaves the panel's scale as it is.
        const glm::vec3 scale = children.front()->transform().localScale();
        panel->gameObject().transform().SetLocalScale(scale);
    }
}

void CardInfo::Awake() {
    if (!targetRT) targetRT = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!parentRT)
        if (engine::Object* up = gameObject().parent()) parentRT = up->GetComponent<engine::ui::RectTransform>();
}

void CardInfo::Update() {
    const HandCardManager* hand = HandCardManager::Instance;
    CardObject* shown = hand ? hand->showCard.get() : nullptr;
    const std::shared_ptr<Card> card = shown ? shown->GetRuntimeCard() : nullptr;
    if (!card) {
        SetShown(smallCard.get(), false);
        SetShown(buffInfo.get(), false);
        return;
    }
    lastShowCard = shown;
    if (engine::ui::RectTransform* target = targetRT.get()) {
        // Placement has to come first: KeepOnScreen decides the side from the anchored position
        // that WorldToUI has just set.
        WorldToUI(shown->gameObject().transform().position(), *target);
        KeepOnScreen(*target);
    }

    smallCardIds.clear();
    buffIds.clear();
    DataManager* data = DataManager::Instance();
    if (!data) return;
    if (const SkillInfo* text = data->GetSkillInfo(card->SkillId, card->SkLevel))
        SkillDescOverwriteUnit::ParseText4SkillDesc(*card, text->Desc, &smallCardIds, &buffIds);
    const SmallCardPane pane = Pane();
    if (smallCardIds.empty()) {
        SetShown(pane.smallCard, false);
    } else {
        SetShown(pane.smallCard, true);
        // Unlike BaseUICardInfo::Show, this panel lists no card features and passes false here, so
        // move skills keep the table's text.
        card_info::FillSmallCard(pane, smallCardIds.front(), false);
    }
    buffInfos.clear();
    if (buffIds.empty()) {
        SetShown(buffInfo.get(), false);
        return;
    }
    SetShown(buffInfo.get(), true);
    CollectBuffInfos(*data, buffIds, buffInfos);
    std::vector<std::string> entries;
    entries.reserve(buffInfos.size());
    for (const BuffInfo& buff : buffInfos)
        entries.push_back(BuffLine(*data, buff));
    card_info::ShowLines(buffDescs, entries);
}

// Goes from world to screen through the card camera, from screen to canvas, and from there to the
// parent's corner. If the camera, the parent rect or the canvas is missing, the target stays where
// it was.
void CardInfo::WorldToUI(glm::vec3 wpos, engine::ui::RectTransform& uiTarget) {
    const FllowCamera* rig = FllowCamera::Instance;
    const engine::Camera* camera = rig ? rig->cardCamera.get() : nullptr;
    const engine::ui::RectTransform* area = parentRT.get();
    const engine::ui::Canvas* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    if (!camera || !area || !canvas) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(wpos);
    uiTarget.gameObject().transform().SetLocalScale(glm::vec3(1.0f));
    PlaceAt(uiTarget, *area, canvas->ScreenToCanvas(glm::vec2(screen)), glm::vec2(0.0f));
}

void CardInfo::KeepOnScreen(engine::ui::RectTransform& target) {
    const engine::ui::RectTransform* area = parentRT.get();
    if (!area) return;
    // A card right of the middle has its panes on its left, mirrored.
    const bool left = target.anchoredPosition().x > area->canvasRect().width * 0.5f;
    // The mirroring below is a toggle, so it may run only when the side changes; run on each pass,
    // it would flip the panes back and forth.
    if (left == panesOnLeft) return;
    panesOnLeft = left;
    for (engine::Object* pane : target.gameObject().children()) {
        auto* rect = pane->GetComponent<engine::ui::RectTransform>();
        if (!rect) continue;
        const glm::vec2 at = rect->anchoredPosition();
        // A pane with pivot x 0 at x 120 gets pivot x 1 at x -120, which puts it at the same
        // distance on the other side. Doing this a second time restores the first layout.
        rect->SetPivot({1.0f - rect->pivot().x, rect->pivot().y});
        rect->SetAnchoredPosition({-at.x, at.y});
    }
}

void UIRelicInfo::Awake() {
    TakeRects(gameObject());
}

void UIRelicInfo::Update() {
    const int id = WindowsRelics::SelectRelicId;
    if (id == 0) {
        SetShown(smallCard.get(), false);
        SetShown(relicInfo.get(), false);
        return;
    }
    // Set only for a real selection, so it still holds the last relic after the selection goes
    // back to 0.
    lastSelectId = id;
    const SmallCardPane pane = Pane();
    card_info::FillRelicLines(id, pane, false, relicInfo.get(), relicDescs, cardIds, buffIds);
}

void UIRelicInfo::SetPosition(const engine::Object& target, glm::vec2 offset) {
    PlaceOver(target, offset);
}

// Shows one card and one relic for the selected event option. An id of 0, or one without an
// option, hides both panes.
void EventSelectInfo::Update() {
    const int id = WindowsEventSelect::selectId;
    DataManager* data = DataManager::Instance();
    const std::shared_ptr<MapEventSelect> option = id != 0 && data ? data->GetMapEventSelectById(id) : nullptr;
    if (!option) {
        SetShown(smallCard.get(), false);
        SetShown(relicInfo.get(), false);
        return;
    }
    relicIds.clear();
    cardIds.clear();
    buffIds.clear();
    const TextInfo* text = nullptr;
    data->GetTextInfo(id, kOptionTextType, text);
    SkillDescOverwriteUnit::ParseText4MapEventSelectDesc(id, text ? text->Desc : std::string(), &relicIds, &cardIds);

    // A card named in the text goes before the option's own. With references 12 and 15 and own
    // card 7, card 12 is shown; without references it is card 7, and 0 means there is none.
    const int cardId = cardIds.empty() ? option->GetCardId() : cardIds.front();
    const SmallCardPane pane = Pane();
    if (cardId == 0) {
        SetShown(pane.smallCard, false);
    } else {
        SetShown(pane.smallCard, true);
        card_info::FillSmallCard(pane, cardId, false);
    }
    const int relicId = relicIds.empty() ? option->GetRelicId() : relicIds.front();
    if (relicId == 0) {
        SetShown(relicInfo.get(), false);
        return;
    }
    // The fill below empties cardIds and puts the relic's references in it, so the option's card
    // has to be picked before this point.
    card_text::ShowItemPicture(relicImg.get(), relicId);
    // The relic's own card references are collected but not shown: the card pane shows the option's card.
    card_info::FillRelicLines(relicId, SmallCardPane{}, false, relicInfo.get(), relicDescs, cardIds, buffIds);
}
