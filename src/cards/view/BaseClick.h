#pragma once
// The clickable objects beside the hand: the draw, discard and ashes pile buttons, which show their pile's size
// and list the pile when touched, and the end-turn button of the heroes' phase, which warns once a round when a
// hero has played no card.
#include <memory>

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "cards/view/TargetingArrow.h"
#include "data/LanguageData.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

// Something the battle input may touch and click.
class BaseClick : public engine::Component {
public:
    virtual void Click() = 0;
};

// A pile button: it shows the size of one pile of the selected unit.
class BasePile : public BaseClick {
public:
    engine::Handle<engine::ui::Text> countText;

    void UpdateCount(int count);
    // The button's place in the card camera's world, at the hand's depth.
    glm::vec3 GetWorldPostion() const;
};

class DrawPile : public engine::ComponentBase<DrawPile, BasePile> {
public:
    BOOST_DESCRIBE_CLASS(DrawPile, (), (countText), (), ())
    void Click() override;
};

class DiscardPile : public engine::ComponentBase<DiscardPile, BasePile> {
public:
    BOOST_DESCRIBE_CLASS(DiscardPile, (), (countText), (), ())
    void Click() override;
};

class AshesPile : public engine::ComponentBase<AshesPile, BasePile> {
public:
    BOOST_DESCRIBE_CLASS(AshesPile, (), (countText), (), ())
    void Click() override;
};

// The end-turn button.
class PlayEnd : public engine::ComponentBase<PlayEnd, BaseClick> {
public:
    // The caption, an interface word, and the warning about heroes who played nothing, a tip text.
    static constexpr int CaptionTextId = 101;
    static constexpr int NoActionTipId = 403;

    engine::Handle<engine::ui::Button> button;
    // Shown during the heroes' phase.
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Text> end;
    // The round in which the warning was last offered; -1 whenever the button is enabled.
    int tipTurn = -1;
    engine::Handle<TargetingArrow> targetingArrow;
    BOOST_DESCRIBE_CLASS(PlayEnd, (), (button, image, end, targetingArrow), (), ())

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void Click() override;
    void EndRound();
    void ShowHero();
    void SetTextContent();
    void SetLanguage() { SetTextContent(); }

private:
    TargetingArrow* Arrow();

    std::shared_ptr<ILanguageLocalization> languageLink;
};
