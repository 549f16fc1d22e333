#pragma once
// The store: the cards and relics the node rolled when entered, a row of hero attributes and two services
// (remove a card, upgrade a card). Each good goes to a hero picked in the hero picker, and the price is paid
// once the hero has it. Attribute and service prices grow with every purchase of the same offer in the run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/LanguageData.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "run/windows/WindowsSelectHeros.h"
#include "ui/WindowRules.h"

class Card;
class GameWay;
class PriceInfo;
class Relic;

// A price as the store shows it: the gold icon and the amount, yellow when the run's gold covers it, else red.
std::string StorePriceText(int price);

class UICard4Store : public engine::ComponentBase<UICard4Store, UIItem4Action> {
public:
    static constexpr float UpgradedLevelRate = 1.6f;

    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Text> tvName;
    engine::Handle<engine::ui::Text> tvType;
    engine::Handle<engine::ui::Text> tvDesc;
    engine::Handle<engine::ui::Text> tvCs;
    engine::Handle<engine::ui::Text> tvRange;
    engine::Handle<engine::ui::Text> tvOccupation;
    engine::Handle<engine::ui::Text> tvPrice;
    std::shared_ptr<Card> card;
    std::shared_ptr<PriceInfo> priceInfo;
    float levelRate = 1;
    BOOST_DESCRIBE_CLASS(UICard4Store, (UIItem4Action),
                         (image, tvName, tvType, tvDesc, tvCs, tvRange, tvOccupation, tvPrice, levelRate), (), ())

    void Update() override;

    void Init(std::shared_ptr<Card> card);
    void UpdateInfo();
    void Click();
    void CallBack();
    void Action() override;
    int GetPrice() const;
};

class UIRelic4Store : public engine::ComponentBase<UIRelic4Store, UIItem4Action> {
public:
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Text> tvPrice;
    int relicId = 0;
    std::shared_ptr<Relic> relic;
    std::shared_ptr<PriceInfo> priceInfo;
    BOOST_DESCRIBE_CLASS(UIRelic4Store, (UIItem4Action), (image, tvPrice, relicId), (), ())

    void Update() override;

    void Init(int relicId);
    void Click();
    void CallBack();
    void Action() override;
    int GetPrice() const;
};

// One attribute offer; `attrId` and `attrValue` are set where the window is built.
class UIAttr4Store : public engine::ComponentBase<UIAttr4Store, UIItem4Action> {
public:
    int attrId = 0;
    int attrValue = 0;
    engine::Handle<engine::ui::Text> text;
    std::shared_ptr<Attr4Store> attr;
    std::shared_ptr<PriceInfo> priceInfo;
    BOOST_DESCRIBE_CLASS(UIAttr4Store, (UIItem4Action), (attrId, attrValue, text), (), ())

    void Update() override;

    void Init();
    void Click();
    void Action() override;
    // The base price plus the surcharge of every earlier purchase of this offer in the run.
    int GetPrice() const;
};

// One service; `actionId` and `actionMax` (uses a visit) are set where the window is built.
class UIAction4Store : public engine::ComponentBase<UIAction4Store, UIItem4Action> {
public:
    int actionId = 0;
    int actionMax = 1;
    engine::Handle<engine::ui::Text> text;
    std::shared_ptr<Action4Store> action;
    std::shared_ptr<PriceInfo> priceInfo;
    int actionCount = 0;
    BOOST_DESCRIBE_CLASS(UIAction4Store, (UIItem4Action), (actionId, actionMax, text, actionCount), (), ())

    void Update() override;

    void Init();
    void Click();
    void Action() override;
    // The base price plus the surcharge of every earlier purchase of this service in the run.
    int GetPrice() const;
};

class WindowsStore : public engine::SingletonComponent<WindowsStore, PageWindows> {
public:
    static constexpr int StoreTextId = 109;
    static constexpr int DisCountTextId = 115;
    static constexpr int StoreAdTipTextId = 162;
    static constexpr int SoldTextId = 108;
    static constexpr int RoleTextId = 106;
    static constexpr int Tip_InsufficientGold = 101;
    static constexpr int Tip_AdLoadFail = 149;
    static constexpr float TipSeconds = 3.0f;
    static constexpr int AdRewardGold = 100;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> gold;
    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::Object> adPanel;
    engine::Handle<engine::ui::Text> adTip;
    engine::Handle<engine::Object> spinner;
    engine::Handle<engine::Object> cardsMain;
    std::vector<engine::Handle<UICard4Store>> cards;
    engine::Handle<engine::Object> relicsMain;
    std::vector<engine::Handle<UIRelic4Store>> relics;
    engine::Handle<engine::Object> attrsMain;
    std::vector<engine::Handle<UIAttr4Store>> attrs;
    engine::Handle<engine::Object> actionsMain;
    std::vector<engine::Handle<UIAction4Store>> actions;
    std::shared_ptr<GameWay> gameWay;
    BOOST_DESCRIBE_CLASS(WindowsStore, (),
                         (main, gold, title, adPanel, adTip, spinner, cardsMain, cards, relicsMain, relics, attrsMain,
                          attrs, actionsMain, actions),
                         (), ())

    void Awake() override;
    void Update() override;

    void Open(std::shared_ptr<GameWay> gameWay);
    void SetTextContent();
    void SetLanguage();
    // Fills the four rows from the node's rolled stock.
    void Init(const std::shared_ptr<GameWay>& gameWay);
    void Close();
    void PlayAd();
    void CloseAdPanel();
    void AdLoadFail();

    bool IsOpen() const;

private:
    std::function<void()> AdReward();

    std::shared_ptr<ILanguageLocalization> languageLink;
};
