#pragma once
// What picking a card of a list does: into the hand in battle, or an edit of a hero's run deck.
#include <boost/describe/enum.hpp>

// What picking a card of a list does.
enum class IntoHandType : int {
    None = 0,
    IntoHand = 1,
    CopyIntoHand = 2,
    IntoHandAddFeature = 3,
    IntoDeck = 11,
    DelInDeck = 12,
    UpdageInDeck = 13,
    CopyInDeck = 14,
    IntoDeck4Reward = 51,
    IntoDeck4SelectKey = 61,
    DelInDeck4Store = 92,
    UpdageInDeck4Store = 93,
    DelInDeck4Campfire = 102,
    UpdageInDeck4Campfire = 103,
};
BOOST_DESCRIBE_ENUM(IntoHandType, None, IntoHand, CopyIntoHand, IntoHandAddFeature, IntoDeck, DelInDeck, UpdageInDeck,
                    CopyInDeck, IntoDeck4Reward, IntoDeck4SelectKey, DelInDeck4Store, UpdageInDeck4Store,
                    DelInDeck4Campfire, UpdageInDeck4Campfire)
