/*
 * Keeps the fan of card objects for a hand: takes them from a pool, lays them out on a circle,
 * tweens them into their slots, flies them to the piles and passes plays on to CardManager. A deal
 * goes from CardsFromDeckToHand through a timed routine to CreateCardObject and
 * AnimateCardsToHand; a departure goes through FlyToPile, whose end calls Despawn.
 * ArrangeHandCards must run before the slot tweens, which read the poses it stores on the cards.
 * Late callbacks are voided by two counters: dealGeneration for the hand, bindGeneration for one
 * card.
 */
#include "cards/view/HandCardManager.h"

#include <algorithm>
#include <cmath>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/view/CardObject.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/world/pool.h"
#include "engine/world/tween.h"
#include "scene/SpawnTools.h"
#include "ui/WindowsAction.h"

namespace {

int SelectedUnitId() {
    // Without a battle input the answer is 0, so a caller comparing a non-zero unit id with it
    // finds no match.
    const SelectUnitManager* input = SelectUnitManager::Instance();
    return input ? input->selectInstanceID : 0;
}

bool InPhase(EventTime phase) {
    // With no turn loop the answer is false for every phase, so steps meant for the enemy round
    // are skipped.
    const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
    return loop && loop->et == phase;
}

// A card that leaves the hand or the board is no longer the battle input's selected card.
void ForgetSelection(const CardObject& card) {
    SelectUnitManager* input = SelectUnitManager::Instance();
    if (input && input->selectedCard.get() == &card) input->selectedCard = nullptr;
}

glm::quat TurnAboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

// A check that a tween or wait begun for a shown card still meets the same binding.
struct CardTicket {
    engine::Handle<CardObject> card;
    int generation = 0;

    explicit CardTicket(CardObject& shown) : card(&shown), generation(shown.bindGeneration) {}
    CardObject* get() const {
        // The handle alone is not enough, because pooled objects are reused and a live one may
        // show another card by now. A ticket taken at generation 3 yields null once the card's
        // count is 4.
        CardObject* shown = card.get();
        return shown && shown->bindGeneration == generation ? shown : nullptr;
    }
};

}  // namespace

void HandCardManager::Awake() {
    positions.reserve(PositionsCapacity);
    rotations.reserve(RotationsCapacity);
    sortingOrders.reserve(SortingOrdersCapacity);
    Pool();
}

// Starts a deal that was asked for while the hand was inactive, or whose wait was cut short by
// disabling. Both leave pendingDealUnit set, since the routine clears it only after its wait; 0
// means that no deal is owed.
void HandCardManager::OnEnable() {
    if (pendingDealUnit == 0) return;
    ++dealGeneration;
    StartDeal(pendingDealUnit, DealWait);
}

void HandCardManager::OnDisable() {
    // The deal routine stops with the hand; nothing else would lift the lock it holds.
    dealRoutine = {};
    isAnimating = false;
}

void HandCardManager::OnDestroy() {
    // Waits that compare their stored generation with this one no longer match.
    ++dealGeneration;
}

// Resolves the pool from the template on each call and refreshes the field as well. The result is
// null once the template is gone, so callers have to check it.
engine::Pool* HandCardManager::Pool() {
    engine::Object* original = template_.get();
    pool = original ? SpawnTools::Spawn(*original) : nullptr;
    return pool;
}

// ---- Making and binding shown cards

CardObject* HandCardManager::CreateCardObject(int unitObjId, const std::shared_ptr<Card>& card) {
    engine::Pool* cards = Pool();
    if (!cards || !card) {
        engine::Log::Error("CreateCardObject Error By UnitObjId [{0}]", unitObjId);
        return nullptr;
    }
    // A new card starts at the draw pile, unturned, so its first slot tween shows it coming from
    // there.
    engine::Object* copy = cards->Spawn(drawPilePoint, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!copy) return nullptr;
    // A copy that last flew to a pile comes back shrunk to nothing.
    copy->transform().SetLocalScale(template_->transform().localScale());
    auto* shown = copy->GetComponent<CardObject>();
    if (!shown) {
        engine::Log::Error("CreateCardObject Error: the template [{0}] has no CardObject", template_->name());
        // Nothing else holds the copy yet, so it has to go back here or it would stay out of the
        // pool.
        cards->Despawn(*copy);
        return nullptr;
    }
    shown->SetItemUuid(unitObjId, card->itemUuid, card);
    return shown;
}

// Returns the seconds until the last card lands. The caller's list is emptied only when the unit
// is the selected one; otherwise it stays untouched and the result is 0. A null entry is logged by
// CreateCardObject and dropped.
float HandCardManager::InsertCardsToHand(int unitObjId, std::vector<std::shared_ptr<Card>>& cards) {
    if (unitObjId != SelectedUnitId()) return 0.0f;
    for (const auto& card : cards)
        if (CardObject* shown = CreateCardObject(unitObjId, card)) handCards.emplace_back(shown);
    cards.clear();
    return AnimateCardsToHand();
}

// ---- Dealing and switching

void HandCardManager::CardsFromDeckToHand(int unitObjId, bool isSwitch) {
    // Stopping the routine ends a deal that is still waiting. Raising the count voids the landing
    // delay of one already laid out, which would otherwise lift the lock in the middle of the new
    // deal.
    ++dealGeneration;
    if (dealRoutine) StopRoutine(dealRoutine);
    dealRoutine = {};
    bool flown = false;
    for (int i = static_cast<int>(handCards.size()) - 1; i >= 0; --i) {
        CardObject* shown = handCards[static_cast<std::size_t>(i)].get();
        if (!shown) {
            handCards.erase(handCards.begin() + i);
            continue;
        }
        const std::shared_ptr<Card> card = shown->GetRuntimeCard();
        // Retained cards stay at the end of a turn, but a switch to another unit sends them off
        // too.
        if (!isSwitch && card && card->IsHaveCardFeature(CardFeature::Retain)) continue;
        handCards.erase(handCards.begin() + i);
        shown->Recovery(RecoveryTime);
        MoveCardToDiscardPile(unitObjId, shown, EventPosition::DiscardPile);
        flown = true;
    }
    StartDeal(unitObjId, flown ? DealAfterFlightWait : DealWait);
}

// Callers raise dealGeneration first, as the routine and the landing delay take their copy from
// it. The unit is noted before the active check, so that an inactive hand can make up the deal in
// OnEnable.
void HandCardManager::StartDeal(int unitObjId, float needTime) {
    pendingDealUnit = unitObjId;
    // The earlier deal's lift is void from here on, so the lock waits for this deal.
    if (!isActiveAndEnabled()) {
        isAnimating = false;
        return;
    }
    dealRoutine = StartRoutine(ReInitHandCards(unitObjId, needTime));
}

engine::Routine HandCardManager::ReInitHandCards(int unitObjId, float needTime) {
    const int generation = dealGeneration;
    co_await engine::Seconds(needTime);
    // A later switch or clean-up has taken over the hand.
    if (generation != dealGeneration) co_return;
    // Cleared only now: had the hand been disabled during the wait, the deal would still be owed.
    pendingDealUnit = 0;
    // Cards that stayed in the hand keep their objects. Matching by itemUuid makes objects only
    // for the logic cards that lack one, so a retained card is not shown twice.
    std::vector<std::string> shownUuids;
    for (const auto& shown : handCards)
        if (const CardObject* card = shown.get()) shownUuids.push_back(card->itemUuid);
    const CardList* hand = CardManager::GetHandCards(unitObjId);
    const bool dealt = hand && !hand->empty();
    if (hand) {
        // The loop walks a copy, so its iterators stay valid even if the logic hand changes while
        // objects are being made.
        const CardList snapshot = *hand;
        for (const auto& card : snapshot) {
            if (!card || std::find(shownUuids.begin(), shownUuids.end(), card->itemUuid) != shownUuids.end()) continue;
            if (CardObject* shown = CreateCardObject(unitObjId, card)) handCards.emplace_back(shown);
        }
    }
    // With no shown card made (or none to make) nothing would lift the lock, so none is taken.
    const float landing = AnimateCardsToHand();
    isAnimating = dealt && landing > 0.0f;
}

// ---- Layout

void HandCardManager::ArrangeHandCards() {
    // Dead handles go first. The loops in AnimateCardsToHand, RearrangeHand and AddCrad
    // dereference the entries unchecked and rely on this sweep having just run.
    handCards.erase(std::remove_if(handCards.begin(), handCards.end(), [](const auto& card) { return !card; }),
                    handCards.end());
    const int count = static_cast<int>(handCards.size());
    if (count == 0) return;
    positions.clear();
    rotations.clear();
    sortingOrders.clear();
    // The fan is centred on angle 0. With an angle of 5 and five cards the first gets 5 * 4 * 0.5
    // = 10, and the rest follow at 5, 0, -5 and -10; a single card gets 0.
    const float firstAngle = angle * static_cast<float>(count - 1) * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float theta = firstAngle - angle * static_cast<float>(i);
        const glm::vec3 onCircle = CalculateCardPosition(theta);
        // Each card gets a depth of its own, one step apart, so that overlapping neighbours do not
        // share a plane.
        const glm::vec3 position(onCircle.x, onCircle.y, FanDepthStep * static_cast<float>(i + 1));
        const glm::quat rotation = TurnAboutZ(theta);
        CardObject& card = *handCards[static_cast<std::size_t>(i)];
        // The slot is stored on the card because the tweens and their callbacks read it from
        // there, not from the three lists.
        card.orderPosition = position;
        card.orderRotation = rotation;
        card.orderIndex = i;
        positions.push_back(position);
        rotations.push_back(rotation);
        sortingOrders.push_back(i);
    }
}

// Lays out the whole hand and starts each card a little after the one before it. Returns the
// seconds until the last one lands, or 0 for an empty hand, which schedules nothing.
float HandCardManager::AnimateCardsToHand() {
    ArrangeHandCards();
    const int count = static_cast<int>(handCards.size());
    if (count == 0) return 0.0f;
    // No card reacts to input until its own landing callback switches it on again.
    for (const auto& shown : handCards)
        shown->SetInteractable(false);
    for (int i = 0; i < count; ++i) {
        CardObject& card = *handCards[static_cast<std::size_t>(i)];
        card.UpdateCardInfo();
        card.SetIndex(i);
        card.SetSortingOrder(card.orderIndex);
        LandInSlot(card, DealInterval * static_cast<float>(i), DealMoveTime);
    }
    // The last card sets off after count - 1 intervals. With an interval of 0.1, a move time of
    // 0.3 and five cards, that is 0.4 + 0.3 = 0.7 seconds.
    const float total = DealInterval * static_cast<float>(count - 1) + DealMoveTime;
    // The lock lifts when the last card lands, even when that card was flown away or returned meanwhile.
    engine::Delay(total, [self = engine::Handle<HandCardManager>(this), generation = dealGeneration] {
        if (HandCardManager* view = self.get(); view && view->dealGeneration == generation) view->isAnimating = false;
    }).SetOwner(*this);
    return total;
}

void HandCardManager::RearrangeHand(CardObject* removeCard) {
    // A null card removes nothing, and the hand is simply laid out again.
    RemoveFromHand(removeCard);
    RearrangeHand();
}

void HandCardManager::RearrangeHand() {
    ArrangeHandCards();
    for (const auto& shown : handCards) {
        CardObject& card = *shown;
        // A card still being dealt lands here instead.
        MoveToSlot(card, 0.0f, RearrangeTime).OnComplete([ticket = CardTicket(card)] {
            // A card that left the InHand state during the move, for example one about to be
            // played, is not switched on here.
            if (CardObject* landed = ticket.get(); landed && landed->currState == CardObject::CardState::InHand)
                landed->SetInteractable(true);
        });
        card.SetSortingOrder(card.orderIndex);
        // The slot is cached at once, while the card may still be moving; LandInSlot does so only
        // on landing.
        card.CacheTransform(card.orderPosition, card.orderRotation);
    }
}

// Moves, turns and scales the card together towards the slot stored by the last ArrangeHandCards.
// The sequence is returned so that each caller can attach its own landing step.
engine::Sequence HandCardManager::MoveToSlot(CardObject& card, float delay, float time) const {
    engine::Transform& pose = card.transform();
    return card.MovePose(engine::TweenMove(pose, card.orderPosition, time),
                         engine::TweenRotate(pose, card.orderRotation, time),
                         engine::TweenScale(pose, originalCardScale, time), delay);
}

void HandCardManager::LandInSlot(CardObject& card, float delay, float time) const {
    MoveToSlot(card, delay, time).OnComplete([ticket = CardTicket(card)] {
        if (CardObject* landed = ticket.get()) {
            // The slot is read at landing and not captured at the start, so a layout made in
            // between is the one that gets cached.
            landed->CacheTransform(landed->orderPosition, landed->orderRotation);
            landed->SetInteractable(true);
        }
    });
}

void HandCardManager::RemoveFromHand(const CardObject* card) {
    if (!card) return;
    // Dead handles are swept out along with the card. A card that is not in the list does no harm,
    // which lets FlyToPile and Despawn both call this for the same card.
    handCards.erase(std::remove_if(handCards.begin(), handCards.end(),
                                   [card](const auto& shown) { return !shown || shown.get() == card; }),
                    handCards.end());
}

// ---- Flights to the piles

glm::vec3 HandCardManager::PilePoint(EventPosition to) const {
    switch (to) {
        case EventPosition::DrawPile:
            return drawPilePoint;
        case EventPosition::AshesPile:
            return ashesPilePoint;
        case EventPosition::DiscardPile:
            return discardPilePoint;
        // None and YourHand are not piles; they are logged, and the card would head for the
        // discard pile.
        default:
            engine::Log::Error("MoveCardToDiscardPile Error By To Is[{0}]", to);
            return discardPilePoint;
    }
}

// Sends one card off at once, whichever unit is selected, and leaves isAnimating alone. The full
// flight time is returned even for a null card.
float HandCardManager::MoveCardToDiscardPile(int, CardObject* cardObj, EventPosition to) {
    if (!cardObj) return CardToDiscardPileAnimationTime;
    cardObj->SetInteractable(false);
    FlyToPile(*cardObj, PilePoint(to));
    return CardToDiscardPileAnimationTime;
}

float HandCardManager::MoveCardToDiscardPile(int unitObjId, CardObjects& cards, EventPosition to) {
    if (unitObjId != SelectedUnitId() || cards.empty()) return 0.0f;
    const glm::vec3 point = PilePoint(to);
    isAnimating = true;
    int flown = 0;
    for (const auto& entry : cards) {
        CardObject* card = entry.get();
        if (!card) continue;
        card->SetInteractable(false);
        // Only live entries use up a step: for a card, a dead handle and another card the delays
        // are 0 and one interval, not 0 and two.
        const float delay = FlightInterval * static_cast<float>(flown++);
        engine::Delay(delay, [self = engine::Handle<HandCardManager>(this), ticket = CardTicket(*card), point] {
            HandCardManager* view = self.get();
            if (!view) return;
            if (CardObject* leaving = ticket.get()) view->FlyToPile(*leaving, point);
            view->isAnimating = false;
        }).SetOwner(*this);
    }
    // This empties the caller's list, not the hand. Each card stays in handCards until its own
    // delay ends and FlyToPile takes it out.
    cards.clear();
    if (flown == 0) {
        isAnimating = false;
        return 0.0f;
    }
    // With three cards this is two intervals plus one flight time, the moment the last card
    // arrives.
    return FlightInterval * static_cast<float>(flown - 1) + CardToDiscardPileAnimationTime;
}

void HandCardManager::FlyToPile(CardObject& card, glm::vec3 point) {
    card.SetInteractable(false);
    engine::Transform& pose = card.transform();
    engine::Sequence flight = engine::MakeSequence();
    flight.Append(engine::TweenMove(pose, point, CardToDiscardPileAnimationTime))
        .Join(engine::TweenScale(pose, glm::vec3(0.0f), CardToDiscardPileAnimationTime));
    flight.SetOwner(card.gameObject());
    flight.OnComplete([self = engine::Handle<HandCardManager>(this), ticket = CardTicket(card)] {
        HandCardManager* view = self.get();
        // Despawn needs both the hand and the same binding: a card cleaned up and bound again
        // during the flight must not be returned to the pool by the old flight.
        if (CardObject* landed = ticket.get(); view && landed) view->Despawn(*landed);
    });
    // The flight replaces whatever layout move the card was making, and nothing later replaces the flight: its
    // end is what gives the card back to the pool. A recovery of its pose runs on beside it.
    card.FlyAway(flight);
    ForgetSelection(card);
    CancalShow(&card);
    // Takes the card out of the hand and closes the gap while it is still in the air. From here
    // until Despawn it is live in the pool but not in handCards.
    RearrangeHand(&card);
}

void HandCardManager::Despawn(CardObject& card) {
    // Flown twice (the end of a turn, then a switch) it still goes back once.
    engine::Object& copy = card.gameObject();
    // Selection, preview and hand let go of the card before the pool takes it, so none of them
    // still points at an object that may later show another card. The remaining cards are not laid
    // out again here.
    card.Clean();
    ForgetSelection(card);
    CancalShow(&card);
    RemoveFromHand(&card);
    engine::Object* original = template_.get();
    if (!original) return;
    SpawnTools::DeSpawn(SpawnTools::GetRealTemplateName(*original), copy, DespawnDelay);
}

// ---- Turns and plays

void HandCardManager::PlayerEnd(int unitObjId) {
    if (handCards.empty()) return;
    const DataManager* data = DataManager::Instance();
    const std::shared_ptr<BaseUnit> unit = data ? data->GetUnitAtRuntime(unitObjId) : nullptr;
    // An enemy's hand is left as it is. An unknown unit gives a null pointer, fails this cast too
    // and is treated like a player's.
    if (std::dynamic_pointer_cast<EnemyUnit>(unit)) return;
    // The leaving cards go into a list of their own, because the call below empties the list it is
    // given and retained cards must stay in handCards.
    CardObjects leaving;
    for (const auto& shown : handCards) {
        CardObject* card = shown.get();
        if (!card) continue;
        const std::shared_ptr<Card> logic = card->GetRuntimeCard();
        // A shown card whose logic card is gone cannot be retained, so it leaves with the others.
        if (logic && logic->IsHaveCardFeature(CardFeature::Retain)) continue;
        leaving.emplace_back(card);
    }
    MoveCardToDiscardPile(unitObjId, leaving, EventPosition::DiscardPile);
}

// Puts a refused card back into its slot. The input's selection is cleared whichever card it
// holds, unlike in ForgetSelection.
void HandCardManager::SpringBack(CardObject& card) {
    card.SetState(CardObject::CardState::InHand);
    card.Reset(nullptr);
    if (SelectUnitManager* input = SelectUnitManager::Instance()) input->selectedCard = nullptr;
}

void HandCardManager::HandBackToEnemyTurn(const std::string& itemUuid, bool needWait) {
    // Outside the enemy round nobody waits for the answer, so the call does nothing.
    if (!InPhase(EventTime::EnemyRoundStart)) return;
    if (TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance()) loop->EnemyPlayRefused(itemUuid, needWait);
}

bool HandCardManager::IsShown(const CardObject* card) const {
    // A dead handle yields null and cannot match, since card is known to be non-null here.
    return card &&
           std::any_of(handCards.begin(), handCards.end(), [card](const auto& shown) { return shown.get() == card; });
}

void HandCardManager::PlaySelectedCard(int, CardObject* go, bool aiAction) {
    if (!go) return;
    const int owner = go->unitObjId;
    const int selected = SelectedUnitId();
    // The card's own unit plays it, and only a card of the shown hand of the selected unit is the hand's to play: a
    // card on its way to a pile, or one of another unit, is not.
    if (owner != selected || !IsShown(go)) {
        engine::Log::Error("PlaySelectedCard Ignored: the card of [{0}] while [{1}] is selected", owner, selected);
        if (aiAction) {
            HandBackToEnemyTurn(go->itemUuid, false);
        } else if (IsShown(go)) {
            SpringBack(*go);
        }
        return;
    }
    // A missing logic card becomes a CannotFind failure, so beyond the check of the code below
    // card can be dereferenced freely.
    const std::shared_ptr<Card> card = go->GetRuntimeCard();
    const PlayCardResult result =
        card ? CardManager::PlayCard(owner, card) : PlayCardResult::Fail(PlayCardCode::CannotFind);
    if (result.code != PlayCardCode::Success) {
        engine::Log::Error("PlaySelectedCard Error is[{0}], Card Id Is [{1}]", result.code, card ? card->Id : 0);
        if (InPhase(EventTime::EnemyRoundStart))
            HandBackToEnemyTurn(go->itemUuid, result.code == PlayCardCode::NeedWait);
        else
            SpringBack(*go);
        return;
    }
    if (showCard.get() == go) showCard = nullptr;
    // These two flags settle who ends an AI action, so that the enemy loop is not moved on twice.
    // A walk that started ends it later; a failed walk in the enemy round calls EnemyAction here;
    // in the remaining cases SettleIdlePlay decides. A move card whose target is not a tile leaves
    // both false and takes that last way.
    bool handedBack = false;
    bool walking = false;
    SelectUnitManager* input = SelectUnitManager::Instance();
    if (card->skill && dynamic_cast<MoveSkill*>(card->skill.get()) && input) {
        if (auto* tile = dynamic_cast<GridTileMono*>(input->targetMono.get())) {
            walking = input->TryMove(tile, card->itemUuid);
            if (!walking && aiAction && InPhase(EventTime::EnemyRoundStart)) {
                if (TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance()) loop->EnemyAction();
                handedBack = true;
            }
        }
    }
    switch (result.postion) {
        case EventPosition::None:
            break;
        case EventPosition::YourHand:
            go->SetState(CardObject::CardState::InHand);
            go->Reset(nullptr);
            if (input) input->selectedCard = nullptr;
            break;
        default:
            // The flight takes the card out of the hand and re-lays the rest.
            MoveCardToDiscardPile(owner, go, result.postion);
            break;
    }
    // A play can change the values of the cards left behind, so texts, glow and index are
    // refreshed after the played card has left the hand.
    UpdateCardInfo();
    if (aiAction && !walking && !handedBack) SettleIdlePlay(owner, card->itemUuid);
}

void HandCardManager::PlaySelectedCard4EnemyAI() {
    SelectUnitManager* input = SelectUnitManager::Instance();
    CardObject* card = input ? input->selectedCard.get() : nullptr;
    if (!card) {
        // The card has no shown object (it reached the hand unseen, or the switch failed): a refused play.
        engine::Log::Error("PlaySelectedCard Error is[{0}], Card Id Is [{1}]", PlayCardCode::CannotFind, 0);
        HandBackToEnemyTurn(std::string(), false);
        return;
    }
    PlaySelectedCard(card->unitObjId, card, true);
}

void HandCardManager::SettleIdlePlay(int unitObjId, const std::string& itemUuid) {
    const MyControllerMono* mono = PublicDataManager::FindController(unitObjId);
    // A character that is not idle is still busy with the action, so nothing is settled here. A
    // unit without a controller counts as idle.
    if (mono && mono->CurrentCharacterState != CharacterState::Idle) return;
    // No animation started and no walk: nothing will ever end this action, so it ends here.
    const std::shared_ptr<Card> card = CardManager::GetCardAtRuntime(unitObjId, itemUuid);
    CardManager::CardFromStagingAreaToPile(unitObjId);
    // Without a logic card the record is a default one, but attackerId is set either way, so cards
    // and buffs both learn whose action ended.
    AttackData record = card ? CardManager::CreateAttackData(unitObjId, *card) : AttackData();
    record.attackerId = unitObjId;
    CardManager::TriggerCards(unitObjId, AttrConstan::Event_ActionEnd, record);
    UnitGeneralCalculation::TriggrEventBuff(unitObjId, AttrConstan::Event_ActionEnd, record);
    CardManager::UpdatePlayCardData(unitObjId, itemUuid);
    UpdateCardInfo();
    // The enemy loop goes on last, after the piles, the end events and the play data are settled,
    // so its next action starts from the finished state.
    if (InPhase(EventTime::EnemyRoundStart))
        if (TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance()) loop->EnemyAction();
}

// ---- Refreshing

void HandCardManager::UpdateCardInfo() {
    // Refreshes texts, glow and index only; slots and positions are not touched. Dead handles are
    // skipped here and removed by the next layout.
    for (int i = static_cast<int>(handCards.size()) - 1; i >= 0; --i) {
        if (CardObject* card = handCards[static_cast<std::size_t>(i)].get()) {
            card->UpdateCardInfo();
            card->SetIndex(i);
        }
    }
}

void HandCardManager::UpdatePileCount(int unitObjId, int drawPileCount, int discardPileCount, int ashesPileCount) {
    // The counters belong to the selected unit, so changes in another unit's piles are ignored.
    if (unitObjId != SelectedUnitId()) return;
    WindowsAction* bar = WindowsAction::Instance;
    if (!bar) return;
    if (DrawPile* pile = bar->drawPile.get()) pile->UpdateCount(drawPileCount);
    if (DiscardPile* pile = bar->discardPile.get()) pile->UpdateCount(discardPileCount);
    if (AshesPile* pile = bar->ashesPile.get()) pile->UpdateCount(ashesPileCount);
}

CardObject* HandCardManager::GetCardObject(const Card& logicCard) const {
    // Only cards in the hand are found. One already flying to a pile has left handCards, so it
    // gives null even though it is still visible.
    for (const auto& shown : handCards)
        if (CardObject* card = shown.get(); card && card->itemUuid == logicCard.itemUuid) return card;
    return nullptr;
}

void HandCardManager::CancalShow(CardObject* go) {
    if (go && showCard.get() == go) showCard = nullptr;
}

void HandCardManager::CleanCards() {
    ++dealGeneration;
    if (dealRoutine) StopRoutine(dealRoutine);
    dealRoutine = {};
    pendingDealUnit = 0;
    // Despawn erases from handCards, so the loop walks a copy and the hand is emptied first.
    const CardObjects shown = handCards;
    handCards.clear();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (CardObject* card = it->get()) Despawn(*card);
    // Cards on their way to a pile, or waiting to set off, are out of the hand but still on the board.
    if (engine::Pool* cards = Pool()) {
        for (engine::Object* copy : cards->live()) {
            CardObject* card = copy ? copy->GetComponent<CardObject>() : nullptr;
            // The hand's cards have just been through Despawn; this check keeps them from going
            // through it a second time.
            const bool wasShown =
                std::any_of(shown.begin(), shown.end(), [card](const auto& each) { return each.get() == card; });
            if (card && !wasShown) Despawn(*card);
        }
    }
    showCard = nullptr;
    isAnimating = false;
}

// Adds one card without a deal: neither dealGeneration nor isAnimating changes. The whole hand
// moves at once to make room, with no stagger, and null is returned if no object could be made.
CardObject* HandCardManager::AddCrad(int unitObjId, const std::shared_ptr<Card>& newCard) {
    CardObject* added = CreateCardObject(unitObjId, newCard);
    if (!added) return nullptr;
    handCards.emplace_back(added);
    ArrangeHandCards();
    for (const auto& shown : handCards) {
        CardObject& card = *shown;
        card.UpdateCardInfo();
        card.SetSortingOrder(card.orderIndex);
        LandInSlot(card, 0.0f, AddCardMoveTime);
    }
    return added;
}

glm::vec3 HandCardManager::CalculateCardPosition(float angleDegrees) const {
    // Angle 0 is the top of the circle, and positive angles lie to the left. With a radius of 10,
    // a centre of (0, -10) and 30 degrees, x is -10 * 0.5 = -5 and y is -10 + 8.66 = -1.34.
    // ArrangeHandCards supplies the depth itself.
    const float radians = glm::radians(angleDegrees);
    return {centerPoint.x - centerRadius * std::sin(radians), centerPoint.y + centerRadius * std::cos(radians), 0.0f};
}
