/*
 * Reads the three pile buttons' world positions and stores them as the hand's flight points; every
 * check stands before the first write, so the three points change together or not at all.
 */
#include "cards/view/PilePoints.h"

#include "actors/controllers/FllowCamera.h"
#include "cards/view/HandCardManager.h"

void PilePoints::Place() {
    HandCardManager* hand = HandCardManager::Instance;
    const FllowCamera* rig = FllowCamera::Instance;
    const DrawPile* draw = drawPile.get();
    const DiscardPile* discard = discardPile.get();
    const AshesPile* ashes = ashesPile.get();
    if (!hand || !rig || !rig->cardCamera || !rig->uiCamera || !draw || !discard || !ashes) return;
    hand->drawPilePoint = draw->GetWorldPostion();
    hand->discardPilePoint = discard->GetWorldPostion();
    hand->ashesPilePoint = ashes->GetWorldPostion();
}
