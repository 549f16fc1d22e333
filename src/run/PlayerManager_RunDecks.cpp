// The run decks of the hero classes, as the battle's card piles read them.
#include "run/PlayerManager.h"

std::vector<std::shared_ptr<Card>>* PlayerManager::GetDeckByOccupation(int occupation) {
    auto found = occupationDeckDict.find(occupation);
    return found == occupationDeckDict.end() ? nullptr : &found.value();
}
