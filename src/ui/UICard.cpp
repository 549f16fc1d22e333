/*
 * Fills card and relic faces from live data and carries out what picking a card does. Init binds a
 * card and runs UpdateInfo, which writes texts and tints through FillFace and PaintFace, shared
 * with the animation face. A pick takes two steps: Click hands the popup a callback, and CallBack
 * then acts on selectType, moving the card to the hand or editing the run deck. Upgrades need a
 * third step, since CallBack only opens the pile window's upgrade view and Updage makes the edit.
 * Windows and managers are reached through Instance pointers tested for null, so a step whose
 * target is absent is skipped.
 */
#include "ui/UICard.h"

#include <algorithm>

#include "actors/PublicDataManager.h"
#include "cards/Card.h"
#include "cards/CardAction.h"
#include "cards/CardManager.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "cards/view/CardFace.h"
#include "cards/view/HandCardManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/world/object.h"
#include "run/PlayerManager.h"
#include "run/windows/WindowsEvents.h"
#include "run/windows/WindowsSelectHeros.h"
#include "run/windows/WindowsWin.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/CardTexts.h"
#include "ui/WindowsInofs.h"
#include "ui/WindowsPile.h"
#include "ui/front/WindowsSelectKey.h"

namespace {

// The key-card choice shows the popup beside its candidates rather than over them.
constexpr glm::vec2 kSelectKeyPopupOffset{-400.0f, 0.0f};
// The picture of a locked item.
constexpr int kLockedPictureId = 0;

// Raw pointers gathered for the length of one fill; SetText skips a null text box, so a layout may
// leave one out.
struct FaceView {
    engine::ui::Image* image = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* type = nullptr;
    engine::ui::Text* desc = nullptr;
    engine::ui::Text* cost = nullptr;
    engine::ui::Text* range = nullptr;
};

void SetText(engine::ui::Text* box, const std::string& text) {
    if (box) box->SetText(text);
}

void SetShown(engine::ui::Text* box, bool shown) {
    if (box) box->gameObject().SetActive(shown);
}

// Fills a face with the card's live values, each coloured against its base. `moveAgainstRadius` compares a move
// card's range with its skill's radius; otherwise with the live range itself.
void FillFace(Card& card, const FaceView& face, bool moveAgainstRadius) {
    card_text::ShowItemPicture(face.image, card.Id);
    const DataManager* data = DataManager::Instance();
    std::string desc;
    // Without skill data the name box keeps its earlier text, while the description is built from
    // an empty string.
    if (const SkillInfo* info = data ? data->GetSkillInfo(card.SkillId, card.SkLevel) : nullptr) {
        SetText(face.name, SkillDescOverwriteUnit::GetSkillName(info->Name, card.SkLevel));
        desc = info->Desc;
    }
    // No attack is under way while a face is drawn, so the live values are read with a default
    // AttackData.
    AttackData none;
    float range = 0.0f;
    card.GetAttrValue(AttrConstan::Card_Range, range, none, false);
    SetText(face.range, card_text::Number(range));

    BaseSkill* skill = card.skill.get();
    // The skill's class picks the wording. A null skill fails each cast too and lands in the last
    // branch, which passes 0 for both block values.
    if (dynamic_cast<DamgeSkill*>(skill)) {
        float damage = 0.0f, baseDamage = 0.0f, block = 0.0f, baseBlock = 0.0f;
        card.GetAttrValue(AttrConstan::Card_Dmg, damage, none, false);
        card.GetOriginAttrValue(AttrConstan::Card_Dmg, baseDamage, false);
        card.GetAttrValue(AttrConstan::Card_Block, block, none, false);
        card.GetOriginAttrValue(AttrConstan::Card_Block, baseBlock, false);
        desc = SkillDescOverwriteUnit::GetSkillDesc4Damage(card, desc, damage, baseDamage, block, baseBlock);
    } else if (dynamic_cast<RecoverySkill*>(skill)) {
        float block = 0.0f, baseBlock = 0.0f;
        card.GetAttrValue(AttrConstan::Card_Block, block, none, false);
        card.GetOriginAttrValue(AttrConstan::Card_Block, baseBlock, false);
        desc = SkillDescOverwriteUnit::GetSkillDesc4Block(card, desc, block, baseBlock);
    } else if (dynamic_cast<MoveSkill*>(skill)) {
        // With a live range of 3 and a skill radius of 2, UICard passes 3 against 2, so the change
        // can show; the animation face passes 3 against 3, which are equal.
        const float baseRange = moveAgainstRadius ? static_cast<float>(skill->GetSkillRangeRadius()) : range;
        desc = SkillDescOverwriteUnit::GetSkillDesc4Move(card, desc, range, baseRange);
    } else {
        desc = SkillDescOverwriteUnit::GetSkillDesc4Block(card, desc, 0.0f, 0.0f);
    }
    SetText(face.desc, desc);
    SetText(face.type, card_text::TypeName(card.CT));
    float cost = 0.0f;
    card.GetAttrValue(AttrConstan::Card_CsValue, cost, none, false);
    SetText(face.cost, card_text::CostText(cost));
}

void PaintFace(const Card& card, engine::ui::Image* frame, engine::ui::Image* gem, engine::ui::Image* art,
               engine::ui::Image* ribbon) {
    const engine::Colour colour = FrameColour(card.CT);
    if (frame) frame->colour = colour;
    if (art) art->colour = colour;
    // The ribbon is the frame colour moved 45% towards white: a channel of 0.2 becomes 0.2 * 0.55
    // + 0.45 = 0.56.
    if (ribbon) ribbon->colour = glm::mix(colour, engine::Colour(1), 0.45f);
    if (gem) gem->colour = GemColour(card.CR);
}

void CloseWindowsPile() {
    if (CardGameBattleUIManager* facade = CardGameBattleUIManager::Instance) facade->CloseWindowsPile();
}

// A deck edit of a map-event option is done.
void ReportToEvent() {
    if (WindowsEvents* events = WindowsEvents::Instance) events->SelectDone();
}

// A deck edit bought in the store or taken at the campfire is done.
void ReportToHeroPicker() {
    if (WindowsSelectHeros* picker = WindowsSelectHeros::Instance) picker->Action();
}

}  // namespace

// Can be called again on a widget in use, so it resets what an earlier binding left behind. With a
// null card the select control is still set, but UpdateInfo returns at once and the texts stay as
// they were.
void UICard::Init(std::shared_ptr<Card> bound, EventPosition position, IntoHandType type, int owner) {
    card = std::move(bound);
    from = position;
    selectType = type;
    occupation = owner;
    unlock = true;
    // Has to come before UpdateInfo, because FillFace chooses the description by the class of the
    // card's skill.
    if (card) card->InitSkill(card->SkLevel);
    if (engine::Object* control = selectControl.get()) control->SetActive(selectType != IntoHandType::None);
    // UpdateInfo only ever hides these texts, for a locked card; without this line a widget bound
    // to an unlocked card afterwards would stay without them.
    ShowDetails(true);
    UpdateInfo();
}

void UICard::UpdateInfo() {
    if (!card) return;
    FillFace(*card, {image.get(), tvName.get(), tvType.get(), tvDesc.get(), tvCs.get(), tvRange.get()}, true);
    PaintFace(*card, frame.get(), gem.get(), art.get(), ribbon.get());
    // Only faces in the collection can be locked; elsewhere `unlock` keeps the true that Init gave
    // it. Without a PlayerManager everything counts as unlocked.
    if (from != EventPosition::Collect) return;
    const PlayerManager* run = PlayerManager::Instance;
    unlock = !run || run->UnLockCard(card->Id);
    if (!unlock) {
        // Has to follow FillFace, which has just set the card's real picture.
        card_text::ShowItemPicture(image.get(), kLockedPictureId);
        ShowDetails(false);
    }
}

// The name box is left out, so a locked card keeps its name on show.
void UICard::ShowDetails(bool shown) {
    SetShown(tvRange.get(), shown);
    SetShown(tvCs.get(), shown);
    SetShown(tvType.get(), shown);
    SetShown(tvDesc.get(), shown);
}

void UICard::OnPointerClick(const engine::ui::PointerEventData& eventData) {
    // A click count of 2 or more is ignored, so a double click does not open the popup a second
    // time. Faces at the Info position do not open it at all.
    if (eventData.clickCount != 1 || from == EventPosition::Info || !card) return;
    if (WindowsInofs* popup = WindowsInofs::Instance) popup->Open(WindowsInofOpenType::Card, card->Id, card);
}

// Changes nothing itself: the card moves or the deck is edited only when the popup runs the
// callback.
void UICard::Click() {
    WindowsInofs* popup = WindowsInofs::Instance;
    if (!popup || !card) return;
    // The popup outlives a pick that rebinds or removes this widget: it calls back through a handle.
    engine::Handle<UICard> self(this);
    auto callback = [self] {
        if (UICard* widget = self.get()) widget->CallBack();
    };
    if (from == EventPosition::SelectKey) {
        popup->Open(WindowsInofOpenType::Card, WindowsInofFromType::Confirm, 0, kSelectKeyPopupOffset, card, callback);
    } else {
        popup->Open(WindowsInofOpenType::Card, WindowsInofFromType::Confirm, 0, card, callback);
    }
}

void UICard::CallBack() {
    // The pick may rebind this widget (a window that reopens the list), so it works on its own copy.
    const std::shared_ptr<Card> picked = card;
    const int owner = occupation;
    const IntoHandType type = selectType;
    PlayerManager* run = PlayerManager::Instance;
    // Stays true for picks that finish here; the upgrade cases clear it because their work goes on
    // in the pile window. None returns early, without closing anything or playing the click.
    bool closes = true;
    switch (type) {
        case IntoHandType::None:
            return;
        case IntoHandType::IntoHand:
            IntoHand(picked);
            break;
        case IntoHandType::CopyIntoHand:
            // The null test is needed here because unitObjId is read for the call; the other hand
            // picks leave it to IntoHand.
            if (picked) IntoHand(CardManager::NewCard(picked->unitObjId, picked));
            break;
        case IntoHandType::IntoHandAddFeature:
            if (picked) picked->AddCardFeature(static_cast<CardFeature>(CardAction::addFeature));
            // The feature is held in state shared by all widgets. It is cleared even when no card
            // is bound, so that a later pick does not add it again.
            CardAction::addFeature = 0;
            IntoHand(picked);
            break;
        case IntoHandType::IntoDeck:
        case IntoHandType::IntoDeck4Reward:
            if (run && picked) run->IntoDeck(owner, picked);
            // The same deck edit reports to whoever asked for it: the map event for IntoDeck, the
            // win window for the reward.
            if (type == IntoHandType::IntoDeck)
                ReportToEvent();
            else if (WindowsWin* win = WindowsWin::Instance)
                win->SelectCard(picked);
            break;
        case IntoHandType::DelInDeck:
        case IntoHandType::DelInDeck4Store:
        case IntoHandType::DelInDeck4Campfire:
            if (run && picked) run->DelInDeck(owner, picked);
            if (type == IntoHandType::DelInDeck)
                ReportToEvent();
            else
                ReportToHeroPicker();
            break;
        case IntoHandType::CopyInDeck:
            if (run && picked) run->CopyInDeck(owner, picked);
            ReportToEvent();
            break;
        case IntoHandType::IntoDeck4SelectKey:
            // No deck edit here: the card only goes to the key choice, which holds the selection.
            if (WindowsSelectKey* keys = WindowsSelectKey::Instance) keys->SelectCard(picked);
            break;
        case IntoHandType::UpdageInDeck:
        case IntoHandType::UpdageInDeck4Store:
        case IntoHandType::UpdageInDeck4Campfire:
            if (WindowsPile* pile = WindowsPile::Instance) pile->OpenUpdage(picked);
            // The window must stay open until Updage gets the confirmed card, makes the edit and
            // closes it.
            closes = false;
            break;
        default:
            break;
    }
    if (closes) CloseWindowsPile();
    PublicDataManager::PlayAudioClip(AttrConstan::AudioClip_LittleClick);
}

// Moves the card in the piles first and then shows it in the hand, so without a HandCardManager
// the pile calls are still made. `from` is read from the widget rather than copied by CallBack, so
// this must run before the widget is bound to another list.
void UICard::IntoHand(const std::shared_ptr<Card>& picked) {
    if (!picked) return;
    const int unit = picked->unitObjId;
    CardManager::RemoveCards(unit, from, CardList{picked});
    CardManager::CardDirectToPile(unit, picked, from, EventPosition::YourHand);
    CardList shown{picked};
    if (HandCardManager* hand = HandCardManager::Instance) hand->InsertCardsToHand(unit, shown);
}

// Cards are matched by itemUuid, not by pointer, so another object with the same id counts. False
// means a missing card or a different id; true also covers a select type that is no upgrade, where
// nothing is edited and the window is left as it is.
bool UICard::Updage(const std::shared_ptr<Card>& originCard) {
    if (!originCard || !card || originCard->itemUuid != card->itemUuid) return false;
    // The widget's card may be replaced by what the reports below do; the deck edit works on this one.
    const std::shared_ptr<Card> picked = card;
    PlayerManager* run = PlayerManager::Instance;
    switch (selectType) {
        case IntoHandType::UpdageInDeck:
            // The edit comes before the report, so the event hears of it only once the deck has
            // changed.
            if (run) run->UpdageInDeck(occupation, picked);
            ReportToEvent();
            break;
        case IntoHandType::UpdageInDeck4Store:
        case IntoHandType::UpdageInDeck4Campfire:
            if (run) run->UpdageInDeck(occupation, picked);
            ReportToHeroPicker();
            break;
        default:
            return true;
    }
    // Closes the window that CallBack left open for the upgrade.
    CloseWindowsPile();
    return true;
}

// Takes no position, owner or select type, so this face has no lock test and offers no pick.
void UICard4Anim::Init(std::shared_ptr<Card> bound) {
    card = std::move(bound);
    if (card) card->InitSkill(card->SkLevel);
    UpdateInfo();
}

void UICard4Anim::UpdateInfo() {
    if (!card) return;
    FillFace(*card, {image.get(), tvName.get(), tvType.get(), tvDesc.get(), tvCs.get(), tvRange.get()}, false);
    PaintFace(*card, frame.get(), gem.get(), art.get(), ribbon.get());
}

// The icon is an Image on the widget's own object. The methods below draw through this handle, so
// Awake has to run before them.
void UIRelic::Awake() {
    image = gameObject().GetComponent<engine::ui::Image>();
}

void UIRelic::SetRelicInfo(int id) {
    relicId = id;
    unlock = true;
    card_text::ShowItemPicture(image.get(), id);
}

// Call it after SetRelicInfo, which sets the id tested here and resets `unlock`. For a locked
// relic 7 the picture becomes that of id 0, while relicId stays 7.
void UIRelic::SetLockInfo() {
    const PlayerManager* run = PlayerManager::Instance;
    unlock = !run || run->UnLockRelic(relicId);
    if (!unlock) card_text::ShowItemPicture(image.get(), kLockedPictureId);
}

void UIRelic::OnPointerClick(const engine::ui::PointerEventData& eventData) {
    if (eventData.clickCount != 1) return;
    // A relic has no card to pass, so the popup gets the id and a null card.
    if (WindowsInofs* popup = WindowsInofs::Instance) popup->Open(WindowsInofOpenType::Relic, relicId, nullptr);
}
