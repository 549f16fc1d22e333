#pragma once
// Keeps the hand's pile points on the pile buttons: the buttons sit in the screen's corners and the points in the
// card camera's world, so the points are worked out from the buttons every frame, after the cameras and the
// interface have moved, and a card that appears or leaves meets its counter at every screen shape.
#include <boost/describe/class.hpp>

#include "cards/view/BaseClick.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

class PilePoints : public engine::ComponentBase<PilePoints> {
public:
    engine::Handle<DrawPile> drawPile;
    engine::Handle<DiscardPile> discardPile;
    engine::Handle<AshesPile> ashesPile;
    BOOST_DESCRIBE_CLASS(PilePoints, (), (drawPile, discardPile, ashesPile), (), ())

    void LateUpdate() override { Place(); }

private:
    // Writes the three points into the hand view; leaves them as they were while the hand, a camera or a button is
    // missing.
    void Place();
};
