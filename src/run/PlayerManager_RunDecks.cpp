// The run decks of the hero classes and their draw orders, as the battle's card piles read them.
#include "cards/Card.h"
#include "engine/core/ordered_map.h"
#include "run/PlayerManager.h"

namespace {

struct RunDeck {
    std::vector<std::shared_ptr<Card>> cards;
    std::vector<std::string> shuffleCardIds;
};

engine::OrderedMap<int, RunDeck>& RunDecks() {
    static engine::OrderedMap<int, RunDeck> decks;
    return decks;
}

RunDeck* Find(int occupation) {
    auto& decks = RunDecks();
    auto found = decks.find(occupation);
    return found == decks.end() ? nullptr : &found.value();
}

}  // namespace

std::vector<std::shared_ptr<Card>>* PlayerManager::GetDeckByOccupation(int occupation) {
    auto* deck = Find(occupation);
    return deck ? &deck->cards : nullptr;
}

std::vector<std::string>* PlayerManager::GetShuffleCardIds(int occupation) {
    auto* deck = Find(occupation);
    return deck ? &deck->shuffleCardIds : nullptr;
}

std::shared_ptr<Card> PlayerManager::GetCardByItemUuid(int occupation, const std::string& itemUuid) {
    auto* deck = Find(occupation);
    if (!deck) return nullptr;
    for (const auto& card : deck->cards) {
        if (card && card->itemUuid == itemUuid) return card;
    }
    return nullptr;
}

void PlayerManager::SetRunDeck(int occupation, std::vector<std::shared_ptr<Card>> deck,
                               std::vector<std::string> shuffleCardIds) {
    RunDecks().insert_or_assign(occupation, RunDeck{std::move(deck), std::move(shuffleCardIds)});
}

void PlayerManager::ClearRunDecks() {
    RunDecks().clear();
}
