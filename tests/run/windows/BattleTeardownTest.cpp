// What the end of a battle leaves on screen: the windows that belong to the battle go with it.
#include "NodeWindowsFixture.h"

namespace nodes {
namespace {

using BattleTeardown = NodeWindows;

// A pile looked at just as the last foe falls lists cards of piles the teardown empties; left open, it would
// cover the map and the next battle's board.
TEST_F(BattleTeardown, APileOpenedAsTheBattleEndsClosesWithIt) {
    CardGameBattleUIManager& facade = *CardGameBattleUIManager::Instance;
    facade.ShowCard(EventPosition::DiscardPile, IntoHandType::None, Deck(kKnight), kKnight, true);
    ASSERT_TRUE(facade.windowsPile->gameObject().activeSelf());

    run->BattleOverByFrist();
    EXPECT_FALSE(facade.windowsPile->gameObject().activeSelf());
}

}  // namespace
}  // namespace nodes
