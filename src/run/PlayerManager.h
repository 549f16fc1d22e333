#pragma once
// The run between battles: heroes, run decks, relics and the run-wide player attributes such as gold.
#include <memory>
#include <string>
#include <vector>

class Card;

class PlayerManager {
public:
    // Attribute 1 is gold: rounded to a whole number, refused while the player holds 90009, floored at 0.
    static void AddAttr4Player(int attrId, float value);

    // ---- Run decks, read by the battle's card piles
    // The run deck of a hero class (the run's own cards, not copies); none when the run holds none for it.
    static std::vector<std::shared_ptr<Card>>* GetDeckByOccupation(int occupation);
    // The item uuids of the class's run-deck cards in the order the next battle's draw pile takes them.
    static std::vector<std::string>* GetShuffleCardIds(int occupation);
    static std::shared_ptr<Card> GetCardByItemUuid(int occupation, const std::string& itemUuid);
    // Gives a hero class its run deck and draw order, as the start of a run does.
    static void SetRunDeck(int occupation, std::vector<std::shared_ptr<Card>> deck,
                           std::vector<std::string> shuffleCardIds);
    static void ClearRunDecks();
};
