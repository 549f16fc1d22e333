#include "cards/CardViewCalls.h"

namespace card_view {

// TODO: the calls into the hand view and the selected unit; wait for the hand view's and the touch input's headers.
int ShownUnit() {
    return 0;
}
void RefreshShownCards() {}
void ShowPileCounts(int, int, int, int) {}
float FlyNewCards(int, const CardList&, EventPosition) {
    return 0;
}
float FlyShownCards(int, const std::vector<std::string>&, EventPosition) {
    return 0;
}
void ReplaceShownCards(int, const std::vector<std::string>&, const CardList&) {}
float InsertCardsToHand(int, CardList) {
    return 0;
}
void EnableShownHand() {}
void StartHandSelection(int, int) {}
void OpenCardChoice(int, EventPosition, int, int, int, bool) {}

}  // namespace card_view
