#pragma once
// The upgrade preview of the pile window: the chosen card beside an upgraded copy, with a confirm that offers the
// card to the list's widgets and a close that leaves the list for another choice.
#include <memory>

#include <boost/describe/class.hpp>

#include "engine/canvas/ui_text.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "ui/UICard.h"

class Card;

class UIUpgrade : public engine::ComponentBase<UIUpgrade> {
public:
    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::ui::Text> confirm;
    engine::Handle<UICard> origin;
    engine::Handle<UICard> upgrade;
    std::shared_ptr<Card> originCard;
    BOOST_DESCRIBE_CLASS(UIUpgrade, (), (title, confirm, origin, upgrade), (), ())

    void Open(std::shared_ptr<Card> originCard);
    void Confirm();
    void Close();
};
