#pragma once
// The hand on screen. It shows only the hand of the unit the battle input has selected: each of its cards is a
// pooled shown card laid out on a fan and flown between the fan and the three pile points by tweens. The piles
// of the card manager are the truth; this view mirrors the selected unit's hand, flies cards away when the logic
// moves them, and is the door through which a chosen card is played.
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "data/DataEnums.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "engine/world/singleton.h"
#include "engine/world/tween.h"

class Card;
class CardObject;
namespace engine {
class Pool;
}

class HandCardManager : public engine::SingletonComponent<HandCardManager> {
public:
    using CardObjects = std::vector<engine::Handle<CardObject>>;

    static constexpr int PositionsCapacity = 30;
    static constexpr int RotationsCapacity = 30;
    static constexpr int SortingOrdersCapacity = 30;
    // Flight time of a card to a pile.
    static constexpr float CardToDiscardPileAnimationTime = 0.5f;
    // Between the start of one dealt card's move and the next, and the length of each move.
    static constexpr float DealInterval = 0.1f;
    static constexpr float DealMoveTime = 0.3f;
    // Between two cards of a list flown to a pile.
    static constexpr float FlightInterval = 0.2f;
    // A returned shown card waits this long before it is back in the pool.
    static constexpr float DespawnDelay = 0.1f;
    static constexpr float RearrangeTime = 0.3f;
    static constexpr float RecoveryTime = 0.1f;
    // Waits before a new unit's hand is dealt: after cards were flown away, and when none were.
    static constexpr float DealAfterFlightWait = 0.5f;
    static constexpr float DealWait = 0.1f;
    // The move of the developer panels' added card.
    static constexpr float AddCardMoveTime = 0.5f;
    // The fan's depth step: later cards lie nearer the camera.
    static constexpr float FanDepthStep = -0.1f;

    // The template of a shown card; its name is also the name of the pool.
    engine::Handle<engine::Object> template_;
    // The centre of the fan's circle, and the points where cards appear and where leaving cards fly to.
    glm::vec3 centerPoint{0.0f, -20.9f, 0.0f};
    glm::vec3 drawPilePoint{-11.0f, -6.5f, -0.1f};
    glm::vec3 discardPilePoint{11.0f, -6.5f, -0.1f};
    glm::vec3 ashesPilePoint{11.0f, -3.5f, -0.1f};
    // The height to which an enlarged card is lifted.
    float selectCardY = -4.4f;
    float centerRadius = 16.0f;
    // Degrees between neighbouring cards.
    float angle = 5.0f;
    glm::vec3 originalCardScale{0.7f, 0.7f, 1.0f};
    BOOST_DESCRIBE_CLASS(HandCardManager, (),
                         (template_, centerPoint, drawPilePoint, discardPilePoint, ashesPilePoint, selectCardY,
                          centerRadius, angle, originalCardScale),
                         (), ())

    // The last computed layout.
    std::vector<glm::vec3> positions;
    std::vector<glm::quat> rotations;
    std::vector<int> sortingOrders;
    // Set while the hand is dealt or emptied; the battle input ignores the hand meanwhile.
    bool isAnimating = false;
    // The shown cards in fan order, the leftmost first.
    CardObjects handCards;
    engine::Pool* pool = nullptr;
    // The shown card that is enlarged, or none.
    engine::Handle<CardObject> showCard;

    void Awake() override;
    // A hidden hand stops its routines: a deal cut short that way is begun again when the hand is shown.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    CardObjects& GetHandCards() { return handCards; }
    // A shown card from the pool at the draw pile point, bound to the card; not yet part of the hand.
    CardObject* CreateCardObject(int unitObjId, const std::shared_ptr<Card>& card);
    // For the selected unit: shows the cards entering the hand and empties the list; the time the deal takes.
    float InsertCardsToHand(int unitObjId, std::vector<std::shared_ptr<Card>>& cards);
    // The selection switched to a unit: the shown cards leave, then the unit's hand is dealt.
    void CardsFromDeckToHand(int unitObjId, bool isSwitch);
    // Deals the unit's hand after a wait.
    engine::Routine ReInitHandCards(int unitObjId, float needTime);
    // Lays out the fan and moves every shown card to its slot; the time until the last one lands.
    float AnimateCardsToHand();
    void ArrangeHandCards();
    void RearrangeHand(CardObject* removeCard);
    void RearrangeHand();
    // Flies one shown card to a pile point and back to the pool.
    float MoveCardToDiscardPile(int unitObjId, CardObject* cardObj, EventPosition to);
    // For the selected unit: flies the cards one after another and empties the list; the time the last takes.
    float MoveCardToDiscardPile(int unitObjId, CardObjects& cards, EventPosition to);
    // The end of a side's turn: the shown cards without Retain go to the discard pile.
    void PlayerEnd(int unitObjId);
    // Plays a card of the shown hand for its own unit, which must be the selected one; any other card is ignored.
    // `unitObjId` is not consulted.
    void PlaySelectedCard(int unitObjId, CardObject* go, bool aiAction);
    // Whether the card is one of the shown hand.
    bool IsShown(const CardObject* card) const;
    // Plays the battle input's selected card for the acting enemy.
    void PlaySelectedCard4EnemyAI();
    void UpdateCardInfo();
    void UpdatePileCount(int unitObjId, int drawPileCount, int discardPileCount, int ashesPileCount);
    CardObject* GetCardObject(const Card& logicCard) const;
    bool IsAnimating() const { return isAnimating; }
    void CancalShow(CardObject* go);
    // Every shown card goes back to the pool, those flying to a pile too; a pending deal is cancelled.
    void CleanCards();
    // Shows a card for the developer panels: it joins the hand and the whole hand moves into place.
    CardObject* AddCrad(int unitObjId, const std::shared_ptr<Card>& newCard);
    glm::vec3 CalculateCardPosition(float angleDegrees) const;

private:
    engine::Pool* Pool();
    glm::vec3 PilePoint(EventPosition to) const;
    // The card's move into its fan slot after `delay`, taking `time`.
    engine::Sequence MoveToSlot(CardObject& card, float delay, float time) const;
    // The same, and once there the card rests in its slot and may be touched.
    void LandInSlot(CardObject& card, float delay, float time) const;
    // The flight of one card: it shrinks to the point and returns to the pool; it leaves the hand at once.
    void FlyToPile(CardObject& card, glm::vec3 point);
    void Despawn(CardObject& card);
    void RemoveFromHand(const CardObject* card);
    void SpringBack(CardObject& card);
    // An enemy play that left the enemy standing in Idle will never hear its action end: it is settled here.
    void SettleIdlePlay(int unitObjId, const std::string& itemUuid);
    // A refused enemy play: the turn loop skips the card, or lets the enemy decide again when it only has to wait.
    void HandBackToEnemyTurn(const std::string& itemUuid, bool needWait);

    // Starts the deal routine, or leaves it pending while the hand is hidden.
    void StartDeal(int unitObjId, float needTime);

    engine::RoutineHandle dealRoutine;
    // The unit whose deal has not yet run, or 0.
    int pendingDealUnit = 0;
    // Moves on at every deal, switch and clean-up, so that a deal or move begun earlier knows it is stale.
    int dealGeneration = 0;
};
