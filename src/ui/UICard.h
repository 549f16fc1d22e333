#pragma once
// Cards and relics as the interface's lists show them. A card widget is a face filled with the card's live
// values: a tap on the face opens the information popup, and the widget's separate select control opens it with
// a confirm that runs the pick the list asked for (`IntoHandType`: into the hand in battle, a deck edit in the
// run). The animation face is the same look without the behaviour; the relic icon opens the popup for its relic.
#include <memory>

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "data/DataEnums.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "ui/IntoHandType.h"

class Card;

class UICard : public engine::ComponentBase<UICard, engine::ui::PointerTarget> {
public:
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Text> tvName;
    engine::Handle<engine::ui::Text> tvType;
    engine::Handle<engine::ui::Text> tvDesc;
    engine::Handle<engine::ui::Text> tvCs;
    engine::Handle<engine::ui::Text> tvRange;
    std::shared_ptr<Card> card;
    // The list the widget is shown in.
    EventPosition from = EventPosition::None;
    // What confirming the card does.
    IntoHandType selectType = IntoHandType::None;
    // The hero whose run deck a pick edits.
    int occupation = 0;
    // Whether the collection has the card; set at every fill.
    bool unlock = true;
    // The face's frame, gem, art panel and ribbon, painted by the card's type and rarity.
    engine::Handle<engine::ui::Image> frame;
    engine::Handle<engine::ui::Image> gem;
    engine::Handle<engine::ui::Image> art;
    engine::Handle<engine::ui::Image> ribbon;
    // The select control, apart from the face; shown while the list has a pick.
    engine::Handle<engine::Object> selectControl;
    BOOST_DESCRIBE_CLASS(UICard, (),
                         (image, tvName, tvType, tvDesc, tvCs, tvRange, from, selectType, occupation, unlock, frame,
                          gem, art, ribbon, selectControl),
                         (), ())

    void Init(std::shared_ptr<Card> card, EventPosition from, IntoHandType selectType, int occupation);
    // Fills the face from the bound card; nothing without one.
    void UpdateInfo();
    // A single tap on the face opens the popup for the card, except inside the popup itself.
    void OnPointerClick(const engine::ui::PointerEventData& eventData) override;
    // The select control: the popup with a confirm that runs `CallBack`.
    void Click();
    // The pick action of `selectType`.
    void CallBack();
    // Moves a card of its unit's pile `from` into the hand.
    void IntoHand(const std::shared_ptr<Card>& card);
    // Upgrades the hero's deck card when this widget holds `originCard`; false when it does not.
    bool Updage(const std::shared_ptr<Card>& originCard);

private:
    void ShowDetails(bool shown);
};

class UICard4Anim : public engine::ComponentBase<UICard4Anim> {
public:
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Text> tvName;
    engine::Handle<engine::ui::Text> tvType;
    engine::Handle<engine::ui::Text> tvDesc;
    engine::Handle<engine::ui::Text> tvCs;
    engine::Handle<engine::ui::Text> tvRange;
    std::shared_ptr<Card> card;
    engine::Handle<engine::ui::Image> frame;
    engine::Handle<engine::ui::Image> gem;
    engine::Handle<engine::ui::Image> art;
    engine::Handle<engine::ui::Image> ribbon;
    BOOST_DESCRIBE_CLASS(UICard4Anim, (), (image, tvName, tvType, tvDesc, tvCs, tvRange, frame, gem, art, ribbon), (),
                         ())

    void Init(std::shared_ptr<Card> card);
    void UpdateInfo();
};

class UIRelic : public engine::ComponentBase<UIRelic, engine::ui::PointerTarget> {
public:
    glm::vec2 offset{0.0f};
    // Its own picture, taken when created.
    engine::Handle<engine::ui::Image> image;
    int relicId = 0;
    bool unlock = true;
    BOOST_DESCRIBE_CLASS(UIRelic, (), (offset, image, relicId, unlock), (), ())

    void Awake() override;
    void SetRelicInfo(int relicId);
    // Shows the lock picture for a relic the collection does not have.
    void SetLockInfo();
    void OnPointerClick(const engine::ui::PointerEventData& eventData) override;
};
