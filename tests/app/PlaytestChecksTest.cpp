// The playtest's checks on a small board: a sound board passes, and each kind of fault is named: a card in two
// piles, a cell held by a unit that does not stand there, a value that is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "cards/CardScene.h"
#include "playtest/Invariants.h"

namespace {

using namespace card_scene;

struct Case {
    const char* what;
    std::function<void(CardScene&)> fault;
    std::function<std::string()> check;
    const char* expected;  // empty: no fault
};

TEST(PlaytestChecks, ASoundBoardPassesAndEachFaultIsNamed) {
    const Case cases[] = {
        {"a sound board", [](CardScene&) {}, playtest::CheckInvariants, ""},
        {"one card in two piles",
         [](CardScene& s) { s.Pile(EventPosition::DiscardPile).push_back(s.Pile(EventPosition::YourHand).front()); },
         playtest::CardsInOnePile, "is both in YourHand of unit 11 and in DiscardPile of unit 11"},
        {"a cell held by a unit standing elsewhere", [](CardScene&) { SqGrid::GetMapNode(5, 5)->UnitId = kHero; },
         playtest::GridAgreesWithUnits, "cell 5_5 names unit 11, which does not stand there"},
        {"a unit whose cell the grid gave away", [](CardScene&) { SqGrid::GetMapNode(1, 1)->UnitId = MapNode::kFree; },
         playtest::GridAgreesWithUnits, "unit 11 stands on 1_1, which the grid gives to 0"},
        {"a value that is not a number",
         [](CardScene& s) { s.units.front()->ReplaceStatAttr(A::DefensePhy, std::numeric_limits<float>::quiet_NaN()); },
         playtest::NoValueIsNaN, "of unit 11 is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CardScene scene;
        scene.RestingHero();
        scene.Put(EventPosition::YourHand, {kStrike, kGuard});
        scene.Put(EventPosition::DrawPile, {kStrike});
        c.fault(scene);
        const std::string fault = c.check();
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_NE(fault.find(c.expected), std::string::npos) << fault;
        }
    }
}

TEST(PlaytestChecks, TheStateTextMovesWithTheBoard) {
    CardScene scene;
    scene.RestingHero();
    const std::string before = playtest::StateText();
    scene.Put(EventPosition::YourHand, {kStrike});
    EXPECT_NE(playtest::StateText(), before);
}

}  // namespace
