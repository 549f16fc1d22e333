/*
 * Stocks the store from the node's data, prices the goods and takes the gold once a hero has
 * received one. A widget's Init sets its good and price; a click leads to a gold check and then
 * the hero picker, for cards and relics by way of the info window and CallBack, and the picker
 * calls Action, which pays. Gold and purchase counters live in the run and are read afresh, so
 * buying from one widget changes what the others show. WindowsStore frames the visit: Open fills
 * the widgets and prepares the rewarded ad, and Close marks the node used and returns it to the
 * map.
 */
#include "run/windows/WindowsStore.h"

#include <boost/describe/enum_to_string.hpp>

#include "cards/Card.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "cards/view/CardFace.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "run/PlayerManager.h"
#include "run/PriceInfo.h"
#include "run/Relic.h"
#include "run/RunRecords.h"
#include "run/windows/NodeWindowTools.h"
#include "ui/WindowsInofs.h"

namespace {

using Colour = SkillDescOverwriteUnit;

constexpr int kRoleTextType = 0;
constexpr int kAttrTextType = 1;
constexpr float kPercent = 100.0f;

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->SetActive(active);
}

// The gold added to a price for each earlier purchase of the same kind. Without data it is 0 and
// prices do not climb.
int StoreAddCost() {
    const DataManager* data = DataManager::Instance();
    return data ? data->GetLevelConf().priceConf.storeAddCost : 0;
}

// A missing price is logged and returned as null, which Price counts as 0.
std::shared_ptr<PriceInfo> FindPrice(int id, PriceType type) {
    const DataManager* data = DataManager::Instance();
    auto price = data ? data->GetPriceInfoById(id, type) : nullptr;
    if (!price) engine::Log::Error("Can't find PriceInfo By Id [{0}] And Type [{1}]", id, type);
    return price;
}

int Price(const std::shared_ptr<PriceInfo>& priceInfo, float count) {
    return priceInfo ? priceInfo->GetPrice(count) : 0;
}

// Pays a price out of the run's gold, once the hero has the good.
void Pay(int price) {
    // Gold is taken by adding a negative amount: a price of 50 adds -50. Nothing is tested here,
    // because the gold check comes before the picker opens.
    PlayerManager::AddAttr4Player(AttrConstan::GoldCoin, -static_cast<float>(price));
}

std::string SoldText() {
    return Colour::GetRedText(TextName(WindowsStore::SoldTextId, UiTextType::Words));
}

std::string AttrName(int attrId) {
    return TextName(attrId, kAttrTextType);
}

}  // namespace

std::string StorePriceText(int price) {
    // Exactly enough gold counts as enough, in step with the widgets' own checks: with 50 gold a
    // price of 50 is yellow and 51 is red.
    const std::string amount = RunGold() >= price ? Colour::GetYellowText(static_cast<float>(price))
                                                  : Colour::GetRedText(static_cast<float>(price));
    return engine::Format("<sprite=0> {0}", amount);
}

// ---- Cards

void UICard4Store::Init(std::shared_ptr<Card> shown) {
    card = std::move(shown);
    if (!card) return;
    // Has to be set before the price is shown below, since GetPrice passes it on as the count. A
    // level 1 card counts as 1, a card of level 2 or more as UpgradedLevelRate.
    levelRate = card->SkLevel < 2 ? 1.0f : UpgradedLevelRate;
    isSell = false;
    SetText(tvOccupation.get(), engine::Format("{0} {1}", TextName(WindowsStore::RoleTextId, UiTextType::Words),
                                               TextName(card->Occupation, kRoleTextType)));
    priceInfo = FindPrice(card->Id, PriceType::Card);
    SetText(tvPrice.get(), StorePriceText(GetPrice()));
    UpdateInfo();
}

// Also run by SetLanguage, so it touches neither the price nor the sold mark: a sold card stays
// sold when the language changes.
void UICard4Store::UpdateInfo() {
    if (!card) return;
    ShowItemPicture(image.get(), card->Id);
    // The art sits in a frame of the card type's colour, as on every other card of the game.
    if (engine::ui::Image* picture = image.get(); picture && picture->gameObject().parent())
        if (auto* frame = picture->gameObject().parent()->GetComponent<engine::ui::Image>())
            frame->colour = FrameColour(card->CT);
    const DataManager* data = DataManager::Instance();
    // Stays empty when the skill has no data; the description is then built from an empty text.
    std::string desc;
    if (const SkillInfo* info = data ? data->GetSkillInfo(card->SkillId, card->SkLevel) : nullptr) {
        SetText(tvName.get(), SkillDescOverwriteUnit::GetSkillName(info->Name, card->SkLevel));
        desc = info->Desc;
    } else {
        engine::Log::Error("Can not find SkillInfo By Id [{0}]", card->SkillId);
    }
    const EnumInfo* typeInfo = nullptr;
    if (data && data->GetEnumInfo(boost::describe::enum_to_string(card->CT, ""), typeInfo) && typeInfo)
        SetText(tvType.get(), typeInfo->Name);

    // No attack is under way in the store, so the values are worked out with a default context.
    AttackData context;
    float cost = 0;
    card->GetAttrValue(AttrConstan::Card_CsValue, cost, context, false);
    // A cost that stands for all points is shown as X, any other as a whole number.
    SetText(tvCs.get(), AttrConstan::IsCostAll(static_cast<int>(cost)) ? std::string("X")
                                                                       : engine::Format("{0}", static_cast<int>(cost)));
    float range = 0;
    card->GetAttrValue(AttrConstan::Card_Range, range, context, false);
    SetText(tvRange.get(), engine::Format("{0}", range));

    // The kind of skill decides which numbers go into the description. Damage and block are passed
    // with their original values beside the current ones, while a move passes its range for both.
    // A card without a skill fails all three casts and ends in the last branch with zeros.
    BaseSkill* skill = card->skill.get();
    if (dynamic_cast<DamgeSkill*>(skill)) {
        float damage = 0, baseDamage = 0, block = 0, baseBlock = 0;
        card->GetAttrValue(AttrConstan::Card_Dmg, damage, context, false);
        card->GetOriginAttrValue(AttrConstan::Card_Dmg, baseDamage, false);
        card->GetAttrValue(AttrConstan::Card_Block, block, context, false);
        card->GetOriginAttrValue(AttrConstan::Card_Block, baseBlock, false);
        desc = SkillDescOverwriteUnit::GetSkillDesc4Damage(*card, desc, damage, baseDamage, block, baseBlock);
    } else if (dynamic_cast<RecoverySkill*>(skill)) {
        float block = 0, baseBlock = 0;
        card->GetAttrValue(AttrConstan::Card_Block, block, context, false);
        card->GetOriginAttrValue(AttrConstan::Card_Block, baseBlock, false);
        desc = SkillDescOverwriteUnit::GetSkillDesc4Block(*card, desc, block, baseBlock);
    } else if (dynamic_cast<MoveSkill*>(skill)) {
        desc = SkillDescOverwriteUnit::GetSkillDesc4Move(*card, desc, range, range);
    } else {
        desc = SkillDescOverwriteUnit::GetSkillDesc4Block(*card, desc, 0, 0);
    }
    SetText(tvDesc.get(), desc);
}

// The price is written every frame because its colour depends on the run's gold, which other
// purchases change. Skipping sold cards keeps the sold text in place.
void UICard4Store::Update() {
    if (!isSell && card) SetText(tvPrice.get(), StorePriceText(GetPrice()));
}

int UICard4Store::GetPrice() const {
    return Price(priceInfo, levelRate);
}

void UICard4Store::Click() {
    if (isSell || !card) return;
    // The info window gets a call-back holding a handle, not a bare pointer, so it does nothing if
    // the widget is gone when the player answers.
    if (WindowsInofs* info = WindowsInofs::Instance)
        info->Open(WindowsInofOpenType::Card, WindowsInofFromType::Store, card->Id, card,
                   [self = engine::Handle<UICard4Store>(this)] {
                       if (UICard4Store* widget = self.get()) widget->CallBack();
                   });
}

// Gold is checked here and not in Click, so a player who cannot pay may still read the card's
// details.
void UICard4Store::CallBack() {
    if (!card) return;
    if (RunGold() < GetPrice()) {
        ShowTip(WindowsStore::Tip_InsufficientGold, WindowsStore::TipSeconds);
        return;
    }
    if (WindowsSelectHeros* picker = WindowsSelectHeros::Instance) picker->Open(this, card, true);
    PlayUiSound(UiSounds::LittleClick);
}

// Called by the picker after the card has gone into the deck. The sold mark then stops both Click
// and the repainting in Update.
void UICard4Store::Action() {
    Pay(GetPrice());
    SetText(tvPrice.get(), SoldText());
    isSell = true;
}

// ---- Relics

void UIRelic4Store::Init(int id) {
    relicId = id;
    const DataManager* data = DataManager::Instance();
    // With no relic found, Update and Click do nothing.
    relic = data ? data->GetRelicById(id) : nullptr;
    isSell = false;
    ShowItemPicture(image.get(), relicId);
    priceInfo = FindPrice(relicId, PriceType::Relic);
    SetText(tvPrice.get(), StorePriceText(GetPrice()));
}

void UIRelic4Store::Update() {
    if (!isSell && relic) SetText(tvPrice.get(), StorePriceText(GetPrice()));
}

int UIRelic4Store::GetPrice() const {
    // Relics have no level, so the count is a plain 1.
    return Price(priceInfo, 1);
}

void UIRelic4Store::Click() {
    if (isSell || !relic) return;
    if (WindowsInofs* info = WindowsInofs::Instance)
        info->Open(WindowsInofOpenType::Relic, WindowsInofFromType::Store, relicId, nullptr,
                   [self = engine::Handle<UIRelic4Store>(this)] {
                       if (UIRelic4Store* widget = self.get()) widget->CallBack();
                   });
}

void UIRelic4Store::CallBack() {
    if (!relic) return;
    // The same rule as for cards: details are open to all, and only going on to the picker needs
    // the gold.
    if (RunGold() < GetPrice()) {
        ShowTip(WindowsStore::Tip_InsufficientGold, WindowsStore::TipSeconds);
        return;
    }
    if (WindowsSelectHeros* picker = WindowsSelectHeros::Instance) picker->Open(this, relic, true);
    PlayUiSound(UiSounds::LittleClick);
}

// Runs once the hero holds the relic; a relic refused by the picker never gets this far, so it
// costs nothing.
void UIRelic4Store::Action() {
    Pay(GetPrice());
    SetText(tvPrice.get(), SoldText());
    isSell = true;
}

// ---- Attributes

void UIAttr4Store::Init() {
    // Cleared first, so that the early return below leaves no item behind from an earlier Init. A
    // null item is what stops Update and Click.
    attr.reset();
    isSell = false;
    // Only a hero's own attributes are for sale; a widget set up with anything else is not offered.
    if (!AttrConstan::IsOriginAttr(attrId)) {
        gameObject().SetActive(false);
        return;
    }
    attr = std::make_shared<Attr4Store>(attrId, attrValue);
    priceInfo = FindPrice(attrId, PriceType::Attr);
    SetText(text.get(), engine::Format("{0}\r\n{1}", Colour::GetYellowText(engine::Format("{0}+1", AttrName(attrId))),
                                       StorePriceText(GetPrice())));
}

void UIAttr4Store::Update() {
    if (isSell || !attr) return;
    SetText(text.get(),
            engine::Format("{0}\r\n{1}", Colour::GetYellowText(engine::Format("{0}+{1}", AttrName(attrId), attrValue)),
                           StorePriceText(GetPrice())));
}

int UIAttr4Store::GetPrice() const {
    // Each attribute has its own counter in the run, kept under AttrAddCount plus the attribute's
    // id. With a listed price of 40, a storeAddCost of 10 and 2 earlier purchases the price is 60;
    // a fraction in the added part is cut off.
    const float bought = RunAttr(AttrConstan::AttrAddCount + attrId);
    return Price(priceInfo, static_cast<float>(attrValue)) + static_cast<int>(StoreAddCost() * bought);
}

void UIAttr4Store::Click() {
    if (isSell || !attr) return;
    // Attributes have no details page, so the gold check and the picker follow the click directly.
    if (RunGold() < GetPrice()) {
        ShowTip(WindowsStore::Tip_InsufficientGold, WindowsStore::TipSeconds);
        return;
    }
    if (WindowsSelectHeros* picker = WindowsSelectHeros::Instance) picker->Open(this, attr, true);
    PlayUiSound(UiSounds::LittleClick);
}

void UIAttr4Store::Action() {
    // Read before the counter goes up, because GetPrice includes the counter. The other way round,
    // a good shown at 60 with a storeAddCost of 10 would cost 70.
    const int price = GetPrice();
    PlayerManager::AddAttr4Player(AttrConstan::AttrAddCount + attrId, 1);
    Pay(price);
    isSell = true;
    SetText(text.get(),
            engine::Format("{0}\r\n{1}", Colour::GetYellowText(engine::Format("{0}+1", AttrName(attrId))), SoldText()));
}

// ---- Services

namespace {

// An id other than card removal uses the upgrade counter.
int ServiceCountAttr(int actionId) {
    return actionId == Action4Store::Store_Action_DelCard ? AttrConstan::DelCardCount : AttrConstan::UpadgerCardCount;
}

std::string ServiceName(int actionId) {
    constexpr int kActionTextType = 9;
    return Colour::GetYellowText(TextName(actionId, kActionTextType));
}

}  // namespace

void UIAction4Store::Init() {
    action = std::make_shared<Action4Store>(actionId);
    // Counts the uses since this Init, so the limit starts afresh when the store opens. The
    // counters behind the price are kept in the run and go on climbing.
    actionCount = 0;
    isSell = false;
    priceInfo = FindPrice(actionId, PriceType::StoreAction);
    SetText(text.get(), engine::Format("{0}\r\n{1}", ServiceName(actionId), StorePriceText(GetPrice())));
}

void UIAction4Store::Update() {
    if (isSell || !action) return;
    SetText(text.get(), engine::Format("{0}\r\n{1}", ServiceName(actionId), StorePriceText(GetPrice())));
}

int UIAction4Store::GetPrice() const {
    // Same rule as for attributes: each earlier use of the service adds storeAddCost to the listed
    // price.
    const float bought = RunAttr(ServiceCountAttr(actionId));
    return Price(priceInfo, 1) + static_cast<int>(StoreAddCost() * bought);
}

void UIAction4Store::Click() {
    if (isSell || !action) return;
    if (RunGold() < GetPrice()) {
        ShowTip(WindowsStore::Tip_InsufficientGold, WindowsStore::TipSeconds);
        return;
    }
    // The deck control is left out of the panels, since choosing a hero opens that deck for the
    // pick anyway.
    if (WindowsSelectHeros* picker = WindowsSelectHeros::Instance) picker->Open(this, action, false);
    PlayUiSound(UiSounds::LittleClick);
}

void UIAction4Store::Action() {
    // Taken before the counters below go up, so the player pays the price that was on show.
    const int price = GetPrice();
    Pay(price);
    ++actionCount;
    if (actionId == Action4Store::Store_Action_UpgradeCard) {
        PlayerManager::AddAttr4Player(AttrConstan::UpadgerCardCount, 1);
    } else if (actionId == Action4Store::Store_Action_DelCard) {
        PlayerManager::AddAttr4Player(AttrConstan::DelCardCount, 1);
        // With this buff the removal service never reaches the limit below. It stays on sale, and
        // Update shows its raised price on the next frame.
        if (RunAttr(AttrConstan::ME_Buff_DelCardInStoreNoLimit) > 0) return;
    }
    // With an actionMax of 2 the first use returns here and the second marks the service sold.
    if (actionCount < actionMax) return;
    isSell = true;
    SetText(text.get(), engine::Format("{0}\r\n{1}", ServiceName(actionId), SoldText()));
}

// ---- The window

void WindowsStore::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsStore::Update() {
    float amount = 0;
    // If the gold cannot be read, the old figure stays.
    if (PlayerManager* run = PlayerManager::Instance; run && run->GetAttr(AttrConstan::GoldCoin, amount))
        SetText(gold.get(), engine::Format("{0}", static_cast<int>(amount)));
    // The ad is followed only while its panel is visible, so this ends once the reward is taken or
    // the store is hidden.
    if (!IsOpen() || !main || !main->activeInHierarchy() || !adPanel || !adPanel->activeInHierarchy()) return;
    FollowRewardedAd(spinner.get(), [this] { AdLoadFail(); });
}

// Preloading and playing each get a call-back from here, and either may answer first. CloseAdPanel
// hides the panel, so the test fails for the answer that comes second.
std::function<void()> WindowsStore::AdReward() {
    // The gold goes to the visit that offered it, once: a late answer after leaving, or a second one, pays
    // nothing.
    return [self = engine::Handle<WindowsStore>(this)] {
        WindowsStore* store = self.get();
        if (store && store->IsOpen() && store->adPanel && store->adPanel->activeSelf()) store->CloseAdPanel();
    };
}

void WindowsStore::Open(std::shared_ptr<GameWay> way) {
    IOpen();
    ShowWindow(gameObject(), main.get());
    // An active panel is what lets the ad pay, so showing it again gives each visit one reward.
    SetActive(adPanel, true);
    gameWay = std::move(way);
    SetTextContent();
    Init(gameWay);
    // Paid on each opening. The widgets are already priced by now, and their Update brings the
    // price colours in line with the new gold.
    if (const float bonus = RunAttr(AttrConstan::ME_Buff_AddGoldIntoStore); bonus > 0)
        PlayerManager::AddAttr4Player(AttrConstan::GoldCoin, bonus);
    PreloadRewardedAd(AdReward());
}

void WindowsStore::SetTextContent() {
    std::string name = TextName(StoreTextId, UiTextType::Words);
    // The discount is held as a fraction: 0.2 adds a yellow "20%" and the discount word in
    // brackets after the store's name.
    if (const float discount = RunAttr(AttrConstan::ME_Buff_AddDiscountInStore); discount > 0) {
        name = engine::Format("{0} ({1}{2})", name, Colour::GetYellowText(engine::Format("{0}%", discount * kPercent)),
                              TextName(DisCountTextId, UiTextType::Words));
    }
    SetText(title.get(), name);
    SetText(adTip.get(), TextName(StoreAdTipTextId, UiTextType::Words));
}

void WindowsStore::SetLanguage() {
    SetTextContent();
    // Only the cards need a refresh by hand, because attributes and services still on sale rewrite
    // their whole text every frame.
    for (const auto& widget : cards)
        if (UICard4Store* c = widget.get()) c->UpdateInfo();
}

void WindowsStore::Init(const std::shared_ptr<GameWay>& way) {
    // A node without stock hides the card and relic widgets; attributes and services come from the
    // widgets' own settings and are set up regardless.
    const WindowsStoreData* stock = way && way->storeData ? way->storeData.get() : nullptr;
    const DataManager* data = DataManager::Instance();
    std::vector<std::shared_ptr<Card>> shown;
    if (stock && data) {
        for (const auto& [occupation, list] : stock->cardsDict) {
            for (const SimpleCard& simple : list) {
                auto card = data->GetCardById(simple.cardId, true);
                if (!card) continue;
                // The stock's level is set before Init, so the card is initialised at the level
                // that is on sale.
                card->SkLevel = simple.skLevel;
                card->Init(0, std::string());
                shown.push_back(std::move(card));
            }
        }
    }
    // Cards fill the widgets in order, across all occupations. With 5 cards and 6 widgets the last
    // widget is hidden; cards beyond the last widget are not shown.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        UICard4Store* widget = cards[i].get();
        if (!widget) continue;
        widget->gameObject().SetActive(i < shown.size());
        if (i < shown.size()) widget->Init(shown[i]);
    }
    const std::size_t relicCount = stock ? stock->relicIds.size() : 0;
    for (std::size_t i = 0; i < relics.size(); ++i) {
        UIRelic4Store* widget = relics[i].get();
        if (!widget) continue;
        widget->gameObject().SetActive(i < relicCount);
        // An index below relicCount implies a stock, so the pointer needs no test of its own here.
        if (i < relicCount) widget->Init(stock->relicIds[i]);
    }
    for (const auto& widget : attrs)
        if (UIAttr4Store* a = widget.get()) a->Init();
    for (const auto& widget : actions)
        if (UIAction4Store* a = widget.get()) a->Init();
}

void WindowsStore::Close() {
    IClose();
    HideWindow(gameObject(), false);
    // Without a node there is nothing to mark or hand back. Otherwise the used mark is set first,
    // so the map gets the node back already used.
    if (!gameWay) return;
    gameWay->isUsed = true;
    HandBackToMap(gameWay);
}

// Pays nothing itself; the gold comes only through the call-back.
void WindowsStore::PlayAd() {
    PlayRewardedAd(AdReward());
}

// Takes the reward. The panel is hidden before the gold is added, and its hidden state is what
// turns a later answer away.
void WindowsStore::CloseAdPanel() {
    engine::Log::Info("Got Reward In Store");
    SetActive(adPanel, false);
    PlayerManager::AddAttr4Player(AttrConstan::GoldCoin, static_cast<float>(AdRewardGold));
}

// Only shows a tip. The panel stays up, so the offer still stands.
void WindowsStore::AdLoadFail() {
    ShowTip(Tip_AdLoadFail, TipSeconds);
}

bool WindowsStore::IsOpen() const {
    return gameObject().activeSelf();
}
