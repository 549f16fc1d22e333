// The per-frame reading of one finger in battle: double taps, pile and button taps, selecting heroes and cards,
// walking, dragging untargeted cards up to play them and tapping the target of a targeted card.
#include <optional>

#include "actors/BaseMono.h"
#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/BaseTrigger.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/Card.h"
#include "cards/view/BaseClick.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "cards/view/TargetingArrow.h"
#include "data/CommonUtil.h"
#include "data/Constant.h"
#include "data/PositionConvert.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/tween.h"
#include "ui/WindowsAction.h"
#include "ui/WindowsInofs.h"

namespace {

// Every reading looks at exactly one touch.
std::optional<engine::Touch> OneTouch() {
    const auto& input = engine::Input::Current();
    // No finger and several fingers both read as no touch, so putting down a second finger
    // suspends taps and drags.
    if (input.touchCount() != 1) return std::nullopt;
    return input.GetTouch(0);
}

bool TouchIs(engine::TouchPhase phase) {
    const auto touch = OneTouch();
    return touch && touch->phase == phase;
}

bool TouchBegan() {
    return TouchIs(engine::TouchPhase::Began);
}

bool TouchEnded() {
    return TouchIs(engine::TouchPhase::Ended);
}

// Sends a ray through the touch point and returns the hit. No single touch, no camera or no
// collider all give an empty result, so callers need only one test.
std::optional<engine::RaycastHit> Cast(const engine::Handle<engine::Camera>& camera, int mask) {
    const auto touch = OneTouch();
    if (!touch || !camera) return std::nullopt;
    const auto ray = camera->ScreenPointToRay(touch->position);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, SelectUnitManager::kRayLength,
                                  static_cast<std::uint32_t>(mask)) ||
        !hit.collider) {
        return std::nullopt;
    }
    return hit;
}

engine::Object& HitObject(const engine::RaycastHit& hit) {
    return hit.collider->gameObject();
}

// The unit's scene object or the tile a scene hit stands for; none, logged, when it stands for neither.
BaseMono* Resolve(const engine::RaycastHit& hit) {
    engine::Object& object = HitObject(hit);
    // A component on the object itself wins; a trigger is asked only afterwards and leads to the
    // unit it belongs to.
    if (auto* mono = object.GetComponent<BaseMono>()) return mono;
    if (auto* trigger = object.GetComponent<BaseTrigger>(); trigger && trigger->actionController) {
        return trigger->actionController.get();
    }
    engine::Log::Error("Cannot Find BaseMono By Name [{0}]", object.name());
    return nullptr;
}

// The unit standing on a tile, with its scene object.
MyControllerMono* UnitOnTile(const GridTileMono& tile) {
    const MapNode* node = SqGrid::GetMapNode(tile.x, tile.y);
    // Empty when the tile has no node, when no unit stands on it, or when the unit has no
    // controller registered.
    return node && node->HashUnit() ? PublicDataManager::FindController(node->UnitId) : nullptr;
}

// The hand card a card-camera hit stands for; a card on its way to a pile is out of the hand.
CardObject* CardOf(const engine::RaycastHit& hit) {
    // The hit collider may belong to a part of the card, hence the search through the parents.
    CardObject* card = HitObject(hit).GetComponentInParent<CardObject>();
    return card && !card->leaving ? card : nullptr;
}

}  // namespace

void SelectUnitManager::Update() {
    // Nothing below runs while the action window is closed, so both timers stand still as well.
    if (!WindowsAction::Instance || !WindowsAction::Instance->IsOpen()) return;
    // Missing scene parts are searched for only when a touch begins, which spares the walk through
    // all scenes in the other frames.
    if (TouchBegan() && (!sceneCamera || !cardCamera || !cardArea || !targetingArrow)) FindSceneParts();
    invalidTime -= engine::Time::deltaTime();
    if (invalidTime > 0) {
        engine::Log::Info("Unable to operate invalidTime : {0}", invalidTime);
        return;
    }
    if (CommonUtil::IsPointerOverSceneObject()) return;
    // Each touch that gets past the checks above receives a new number. The card steps compare
    // these numbers to tell the touch that selected a card from a later one, and a tap from a
    // drag.
    if (TouchBegan()) ++touchId;
    // Double taps and pile taps are read before the turn is checked, so information and piles can
    // be opened in the enemies' turn too.
    if (TryDoubleClick()) {
        engine::Log::Info("Double Click");
        return;
    }
    if (TryClickObject()) {
        engine::Log::Info("Pile Click");
        return;
    }
    const auto* turns = TurnBaseAnalyzeManager::Instance();
    if (!turns || turns->et != EventTime::YourRoundStart) return;
    if (HandCardManager::Instance && HandCardManager::Instance->IsAnimating()) {
        engine::Log::Info("HandCardManager IsAnimating");
        return;
    }
    // The flight's callback lowers this flag; until then no card can be selected and no unit can
    // walk.
    if (isCardAboutToBePlayed) {
        engine::Log::Info("CardAboutToBePlayed");
        return;
    }
    // A touch that misses the cards falls through to the ordinary steps, and the mode stays open.
    if (state != SelectState::Normal && TryPickInMode()) return;
    if (selectedCard) {
        CardStep();
    } else {
        FreeHandStep();
    }
}

bool SelectUnitManager::TryDoubleClick() {
    // Two taps of the player's hand: their window does not shrink with the battle's speed.
    touchTimer -= engine::Time::unscaledDeltaTime();
    if (!TouchBegan()) return false;
    engine::Log::Info("TryDoubleClick {0}", touchTimer);
    // The first tap starts the window and returns false, so it still acts as a single tap. With a
    // window of 0.5, a second tap 0.3 seconds later finds 0.2 left and counts as double.
    if (touchTimer <= 0) {
        touchTimer = kDoubleTapWindow;
        return false;
    }
    if (const auto hit = Cast(sceneCamera, Constant::Get().Mask_Unit)) {
        engine::Log::Info(HitObject(*hit).name());
        BaseMono* actor = Resolve(*hit);
        auto* unit = dynamic_cast<MyControllerMono*>(actor);
        // A tap on an occupied tile counts as a tap on the unit standing there.
        if (auto* tile = dynamic_cast<GridTileMono*>(actor); tile && !unit) unit = UnitOnTile(*tile);
        if (unit) {
            OpenUnitInfo(unit->instanceID);
            return true;
        }
    }
    if (const auto hit = Cast(cardCamera, Constant::Get().Mask_Card)) {
        if (auto* card = CardOf(*hit)) {
            OpenCardInfo(*card);
            // The first of the two taps may have selected this card, so the selection is undone
            // once its information is open.
            UnselectCard();
            return true;
        }
    }
    // A second tap on nothing useful closes the window, so a third tap begins a new pair.
    touchTimer = 0;
    return false;
}

void SelectUnitManager::OpenUnitInfo(int objInstanceID) {
    if (WindowsInofs* popup = WindowsInofs::Instance)
        popup->Open(WindowsInofOpenType::Character, objInstanceID, nullptr);
}

void SelectUnitManager::OpenCardInfo(CardObject& cardObject) {
    const std::shared_ptr<Card> card = cardObject.GetRuntimeCard();
    WindowsInofs* popup = WindowsInofs::Instance;
    // A card is passed as the object as well as by its id, since the runtime card carries its own
    // state.
    if (card && popup) popup->Open(WindowsInofOpenType::Card, card->Id, card);
}

bool SelectUnitManager::TryClickObject() {
    if (!TouchBegan()) return false;
    const auto hit = Cast(cardCamera, Constant::Get().Mask_Pile);
    if (!hit) return false;
    auto* clickable = HitObject(*hit).GetComponent<BaseClick>();
    // Something in the pile layer without a click handler does not use up the touch; the later
    // steps may still read it.
    if (!clickable) return false;
    clickable->Click();
    return true;
}

void SelectUnitManager::FreeHandStep() {
    if (!TouchBegan()) return;
    // Cards can be taken only while a unit is selected. They are tested before the scene, so a
    // card lying over a unit gets the tap.
    if (SelectedMono()) {
        if (const auto hit = Cast(cardCamera, Constant::Get().Mask_Card)) {
            if (auto* card = CardOf(*hit)) {
                SelectCard(*card);
                return;
            }
        }
    }
    const auto hit = Cast(sceneCamera, Constant::Get().Mask_Unit);
    if (!hit) return;
    BaseMono* actor = Resolve(*hit);
    if (!actor) return;
    if (auto* unit = dynamic_cast<MyControllerMono*>(actor)) {
        // A tap on a unit ends here even when the switch is refused; it is never read as a walk.
        if (TrySwitchCharacter(unit, false))
            engine::Log::Info("TrySwitchCharacter 01 By Name [{0}]", unit->GetObjName());
        return;
    }
    auto* tile = dynamic_cast<GridTileMono*>(actor);
    if (!tile) return;
    // When the switch to the unit on the tile is refused, the tap goes on as a walk order for that
    // tile.
    if (auto* standing = UnitOnTile(*tile); standing && TrySwitchCharacter(standing, false)) {
        engine::Log::Info("TrySwitchCharacter 02 By Name [{0}]", standing->GetObjName());
        return;
    }
    // The acting enemy can be selected too, but the player must not walk it.
    if (!SelectedMono() || SelectedIsEnemy()) return;
    // The empty uuid marks a plain walk, one not paid for by a move card.
    TryMove(tile, "");
}

void SelectUnitManager::CardStep() {
    CardObject* card = selectedCard.get();
    // With an untargeted card selected, a tap beside the hand may choose another unit. A targeted
    // card is left out, because the same tap names its target.
    if (TouchBegan() && !card->NeedTarget() && !Cast(cardCamera, Constant::Get().Mask_Card)) {
        if (const auto hit = Cast(sceneCamera, Constant::Get().Mask_Unit)) {
            BaseMono* actor = Resolve(*hit);
            if (!actor) return;
            if (auto* unit = dynamic_cast<MyControllerMono*>(actor)) {
                // A successful switch has already let go of the card, so the step must end before
                // the code below uses it.
                if (TrySwitchCharacter(unit, false)) {
                    engine::Log::Info("TrySwitchCharacter 03 By Name [{0}]", unit->GetObjName());
                    return;
                }
            } else if (auto* tile = dynamic_cast<GridTileMono*>(actor)) {
                if (auto* standing = UnitOnTile(*tile); standing && TrySwitchCharacter(standing, false)) {
                    engine::Log::Info("TrySwitchCharacter 04 By Name [{0}]", standing->GetObjName());
                    return;
                }
            }
            if (!SelectedMono() || SelectedIsEnemy()) return;
        }
    }
    // A release plays or lowers the card unless it ends the plain tap that selected it. If touch 4
    // selects and lifts without moving, the card stays selected. If touch 4 also drags, the move
    // number is 4 as well and its release counts. A later touch 5 counts because 4 differs from 5.
    if (TouchEnded() && (touchIdByCard != touchId || touchIdByMove == touchIdByCard) && TryPlayUntargeted()) return;
    // Reselecting comes before the target step, so a tap on another hand card changes the card
    // instead of looking for a target behind it.
    if (TouchBegan() && Reselect()) return;
    Drag();
    TryPlayTargeted();
}

void SelectUnitManager::SelectCard(CardObject& card) {
    auto* selected = SelectedMono();
    if (!selected) return;
    // The pose is taken before the highlight is applied; Drag later measures its height from this
    // position.
    originalCardPos = card.transform().position();
    originalCardRot = card.transform().rotation();
    originalCardSortingOrder = card.SortingOrder();
    card.SimpleHighlightCard();
    selectedCard = &card;
    if (!card.NeedTarget()) {
        // The selecting touch is remembered so that CardStep can let its release pass.
        touchIdByCard = touchId;
        return;
    }
    // The arrow appears only when a hero could play the card now; the card is selected either way.
    if (SelectedIsHero() && card.CanBePlayed() && targetingArrow) {
        targetingArrow->EnableArrow(true);
    }
}

void SelectUnitManager::UnselectCard() {
    CardObject* card = selectedCard.get();
    // The handle is emptied before the card is restored, and a second call finds nothing and
    // returns.
    selectedCard = nullptr;
    if (!card) return;
    card->SimpleUnHighlightCard();
    card->SetState(CardObject::CardState::InHand);
    if (card->NeedTarget() && targetingArrow) targetingArrow->EnableArrow(false);
}

bool SelectUnitManager::Reselect() {
    const auto hit = Cast(cardCamera, Constant::Get().Mask_Card);
    CardObject* hitCard = hit ? CardOf(*hit) : nullptr;
    if (!hitCard) return false;
    if (hitCard == selectedCard.get()) {
        // A second tap on a targeted card puts it back. For an untargeted one false is returned,
        // so the same touch can go on to drag it.
        if (!hitCard->NeedTarget()) return false;
        UnselectCard();
        return true;
    }
    UnselectCard();
    SelectCard(*hitCard);
    return true;
}

void SelectUnitManager::Drag() {
    CardObject* card = selectedCard.get();
    if (!SelectedMono() || SelectedIsEnemy() || !card || card->NeedTarget() || !card->CanBePlayed()) return;
    const auto touch = OneTouch();
    if (!touch || touch->phase != engine::TouchPhase::Moved || !cardCamera) return;
    const glm::vec3 at = PositionConvert::ScreenPointToWorldPoint(*cardCamera, touch->position, 0.0f);
    // This marks the touch as a drag, even if the card is later let go low.
    touchIdByMove = touchId;
    const glm::vec3 now = card->transform().position();
    // Only x and y follow the finger; the card keeps its depth.
    card->transform().SetPosition(glm::vec3(at.x, at.y, now.z));
    // The height is relative to the recorded position: with an offset of 2.5, a card from y -4 is
    // ready to be played above -1.5. Moving it back down makes it an ordinary hand card again.
    const bool high = at.y > originalCardPos.y + CardAboutToBePlayedOffsetY;
    card->SetState(high ? CardObject::CardState::AboutToBePlayed : CardObject::CardState::InHand);
}

bool SelectUnitManager::TryPlayUntargeted() {
    CardObject* card = selectedCard.get();
    if (!card || card->NeedTarget()) return false;
    // The selection is given up in advance; only the branch for a low drag takes it back through
    // SelectCard.
    selectedCard = nullptr;
    if (card->currState != CardObject::CardState::AboutToBePlayed) {
        // A card dragged but released too low stays selected, while a mere tap lowers it into the
        // hand.
        if (touchIdByMove == touchId) {
            SelectCard(*card);
        } else {
            card->SetState(CardObject::CardState::InHand);
            card->SimpleUnHighlightCard();
        }
        // True means that the release has been dealt with, so CardStep stops even though nothing
        // was played.
        return true;
    }
    if (!card->CanBePlayed()) {
        // Dropped after it became unplayable: it goes back into the hand.
        card->SetState(CardObject::CardState::InHand);
        card->SimpleUnHighlightCard();
        return true;
    }
    // From here until the callback, Update ignores touches and OpenMode refuses.
    isCardAboutToBePlayed = true;
    if (auto* hand = HandCardManager::Instance; hand && hand->showCard.get() == card) hand->showCard = nullptr;
    card->SetInteractable(false);
    glm::vec3 centre = card->transform().position();
    if (cardArea) {
        const glm::vec3 areaAt = cardArea->transform().position();
        // The target point is the centre of the card area's box, its offset included, at the
        // card's own depth. Without an area the card stays where it was dropped.
        centre = glm::vec3(areaAt.x + cardArea->offset.x, areaAt.y + cardArea->offset.y, centre.z);
    }
    const engine::Handle<SelectUnitManager> self(this);
    // The callback runs later, when either object may be gone. The handles can be tested then, and
    // the unit's id is copied because the selection could change meanwhile.
    const engine::Handle<CardObject> flying(card);
    const int unitObjId = card->unitObjId;
    // The turn runs beside the move of 0.2 seconds, then 0.3 seconds pass, so the card is played
    // about 0.5 seconds after its release.
    cardFlight = engine::MakeSequence()
                     .Append(engine::TweenMove(card->transform(), centre, CardAnimationTime).SetEase(CardAnimationEase))
                     .Join(engine::TweenRotate(card->transform(), glm::vec3(0.0f), CardAnimationTime))
                     .AppendInterval(kPlayAfterFlight)
                     .AppendCallback([self, flying, unitObjId] {
                         if (!self) return;
                         // The flag is lowered before the card is played, because OpenMode refuses
                         // while it is set and the card's effect may ask for a mode.
                         self->isCardAboutToBePlayed = false;
                         if (flying && HandCardManager::Instance) {
                             HandCardManager::Instance->PlaySelectedCard(unitObjId, flying.get(), false);
                         }
                     });
    cardFlight.SetOwner(*this);
    return true;
}

void SelectUnitManager::TryPlayTargeted() {
    CardObject* card = selectedCard.get();
    auto* selected = SelectedMono();
    if (!selected || SelectedIsEnemy() || !card || !card->NeedTarget() || !TouchBegan() || !card->CanBePlayed()) return;
    if (!PublicDataManager::AllowUsedCard(selectInstanceID)) return;
    if (const auto handHit = Cast(cardCamera, Constant::Get().Mask_Card); handHit && CardOf(*handHit)) return;
    const auto& layers = Constant::Get();
    BaseMono* actor = nullptr;
    if (!card->TargetIsTile()) {
        // Enemy and hero targets also accept tiles, so a tap on the ground under a unit reaches
        // CheckTarget too.
        const int mask = card->TargetLayerIsEnemy()    ? layers.Mask_EnemyAndTile
                         : card->TargetLayerIsPlayer() ? layers.Mask_PlayerAndTile
                                                       : layers.Mask_Unit;
        const auto hit = Cast(sceneCamera, mask);
        if (!hit) return;
        actor = Resolve(*hit);
        if (!actor) return;
        engine::Log::Info("Try Play Card By [{0}]", HitObject(*hit).name());
    } else {
        const auto hit = Cast(sceneCamera, layers.Mask_Platform);
        if (!hit) return;
        // A tile must carry its own component here; triggers that lead to a unit are not followed.
        actor = HitObject(*hit).GetComponent<BaseMono>();
        if (!actor) {
            engine::Log::Error("TryPlayCard Cannot Find BaseMono By Name [{0}]", HitObject(*hit).name());
            return;
        }
        if (auto* tile = dynamic_cast<GridTileMono*>(actor); tile && card->NeedEmptyTile()) {
            const MapNode* node = SqGrid::GetMapNode(tile->x, tile->y);
            // An occupied or missing cell ends the attempt, and the card stays selected for
            // another try.
            if (!node || node->UnitId != MapNode::kFree) return;
        }
    }
    engine::Component* checked = nullptr;
    // CheckTarget decides whether the tap is valid and names the component to use, so the target
    // is taken from its answer rather than from the object that was hit.
    if (!card->CheckTarget(actor, checked)) return;
    auto* target = dynamic_cast<BaseMono*>(checked);
    // The target is stored before the play call, which is given only the unit and the card.
    targetMono = target;
    if (target) selected->transform().LookAt(target->transform());
    if (HandCardManager::Instance) HandCardManager::Instance->PlaySelectedCard(selectInstanceID, card, false);
    // The selection ends only once the card has been handed over; each refusal above keeps both
    // card and arrow.
    selectedCard = nullptr;
    if (targetingArrow) targetingArrow->EnableArrow(false);
}
