// The hand-selection modes: a card action's effect on the whole hand, or on the one card the player picks.
#include "battle/SelectUnitManager.h"

// TODO: the hand-selection modes.
void SelectUnitManager::DiscardCardInHand(int) {}
// TODO: the hand-selection modes.
void SelectUnitManager::ExhaustCardInHand(int) {}
// TODO: the hand-selection modes.
void SelectUnitManager::RetainCardInHand(int) {}
// TODO: the hand-selection modes.
void SelectUnitManager::CopyCardInHand(int) {}
// TODO: the hand-selection modes.
void SelectUnitManager::UpgradeCardInHand(int) {}
// TODO: the hand-selection modes.
void SelectUnitManager::ReduceCsCardInHand(int) {}
// TODO: the hand-selection modes.
void SelectUnitManager::UsedCardAndGetApInHand(int, int) {}
