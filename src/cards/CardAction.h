#pragma once
// A card action: a record that draws cards from a pile or makes them from a library, discards, exhausts or
// re-files hand cards, changes the chosen cards' features and values, opens the card-choice window or starts a
// hand-selection mode. Effects start it by its id (910001-919999) with a unit, a count and whether the cards move
// at once (direct) or wait in the staging pile for the end of the unit's action.
#include <memory>
#include <vector>

#include "data/DataCardRows.h"

class Card;
using CardList = std::vector<std::shared_ptr<Card>>;

class CardAction : public DataCardAction {
public:
    void Execute(int selfUnitId, int incomingCount, bool direct) const;

    void DrawCard(int unitObjId, int incomingCount, bool direct) const;
    void DiscardCard(int unitObjId, int incomingCount, bool direct) const;
    void ExhaustCard(int unitObjId, int incomingCount, bool direct) const;
    void CopyCard(int unitObjId, int incomingCount, bool direct) const;
    // Opens the card-choice window on the unit's pile.
    void SelectCard(int unitId) const;
    // Changes the chosen cards where they lie.
    void SetCards(int unitObjId, int incomingCount) const;
    // Takes up to `incomingCount` matching cards out of a pile.
    CardList GetCards(int unitObjId, int incomingCount, EventPosition from) const;
    // Applies the changes to the chosen cards, moves them, and makes the hand usable again once the cards landed.
    void ToPile(int unitObjId, CardList selectCards, bool direct) const;
    // The feature change and the value change; answers the cards that move on (exhausting copies, or the same).
    CardList SetCardAttrs(int unitObjId, const CardList& selectCards, int rate) const;
    static void AddCardFeature(const CardList& selectCards, CardFeature cardFeature);
    static void DeleteCardFeature(const CardList& selectCards, CardFeature cardFeature);
    static void UpgradeCard(const CardList& selectCards);
    // Makes the shown hand usable again and starts the hand-selection mode the record names.
    void SetHandCardsSelectState() const;
    // `Count` read as a live number of the unit where it names an attribute, buff stacks or hand copies.
    int GetTempCount(int unitObjId) const;

    // The feature the card-choice window adds to a picked card; set by every action that starts.
    static inline int addFeature = 0;

private:
    // A chosen card and the pile it left.
    struct Chosen {
        std::shared_ptr<Card> card;
        EventPosition source;
    };
    void ToPile(int unitObjId, const std::vector<Chosen>& chosen, bool direct) const;
    // Cards of a pair of piles the moves have no rule for go from where they came to `To`, or back.
    float MoveEachFromItsSource(int unitObjId, const std::vector<Chosen>& chosen, const CardList& moved,
                                bool direct) const;
    // Makes the hand usable again once the cards' flights, `seconds` long, are over.
    void CloseAfter(float seconds) const;
    CardList LibraryCards(int unitObjId, int incomingCount, EventPosition from, bool& stop) const;
    CardList FromHandOnly(int unitObjId, int incomingCount, const char* fromError) const;
};
