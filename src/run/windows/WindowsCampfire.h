#pragma once
// The campfire: a row of actions (rest, raise an attribute, remove or upgrade a card), each once a visit, and a
// number of choices for the visit that a watched ad raises by one. Each action goes to a hero picked in the
// hero picker; leaving marks the node used and returns to the run map.
#include <functional>
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/LanguageData.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "run/windows/WindowsSelectHeros.h"
#include "ui/WindowRules.h"

class GameWay;

// One campfire action; `actionId`, `attrId` and `attrValue` are set where the window is built.
class UICampfireAction : public engine::ComponentBase<UICampfireAction, UIItem4Action> {
public:
    static constexpr int UsedTextId = 111;
    static constexpr int RecoveryTextId = 110;
    static constexpr int CannotUseTextId = 114;
    static constexpr int ActionTextType = 9;

    int actionId = 0;
    int attrId = 0;
    float attrValue = 0;
    engine::Handle<engine::ui::Text> text;
    std::shared_ptr<Action4Campfire> action;
    BOOST_DESCRIBE_CLASS(UICampfireAction, (UIItem4Action), (actionId, attrId, attrValue, text), (), ())

    // A fresh action for the visit: not used, label written.
    void Init();
    // The label in the current language; a used action keeps its used mark.
    void WriteLabel();
    void Click();
    void Action() override;

    // A rest: the action that heals a share of max HP.
    bool IsRest() const;
};

class WindowsCampfire : public engine::SingletonComponent<WindowsCampfire, PageWindows> {
public:
    static constexpr int CampfireTextId = 113;
    static constexpr int OperationsTextId = 112;
    static constexpr int CampAdTipTextId = 163;
    static constexpr int Tip_OperationIsLimit = 102;
    static constexpr int Tip_AdLoadFail = 149;
    static constexpr float TipSeconds = 3.0f;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> title;
    std::vector<engine::Handle<UICampfireAction>> actions;
    engine::Handle<engine::Object> adPanel;
    engine::Handle<engine::ui::Text> adTip;
    engine::Handle<engine::Object> spinner;
    std::shared_ptr<GameWay> gameWay;
    int totalCount = 0;
    int selectCount = 0;
    BOOST_DESCRIBE_CLASS(WindowsCampfire, (), (main, title, actions, adPanel, adTip, spinner, totalCount, selectCount),
                         (), ())

    void Awake() override;
    void Update() override;

    void Open(std::shared_ptr<GameWay> gameWay);
    // Title, ad tip and every action afresh.
    void SetTextContent();
    // Labels only: a language switch never gives back a used action.
    void SetLanguage();
    // The title with the choices left.
    void UpdateText();
    bool AllowSelect() const;
    void AddSelectCount();
    void Close();
    void PlayAd();
    void CloseAdPanel();
    void AdLoadFail();

    bool IsOpen() const;

private:
    void GrantEntryBonuses();
    std::function<void()> AdReward();

    std::shared_ptr<ILanguageLocalization> languageLink;
};
