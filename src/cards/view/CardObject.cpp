/*
 * Binds a pooled card object to one card of a unit and moves it between its resting pose, a lifted
 * pose and its flight to a pile. `SetItemUuid` starts a binding and `Clean` ends it. Poses start
 * from what `CacheTransform` stored, and layout moves pass through `MovePose` into the single
 * `poseTween` slot, so a new move kills the one before it. `FlyAway` sets `leaving`, after which
 * `SetPoseTween` refuses further moves until the card is cleaned or bound again. Lifting and
 * dropping also change the draw order, the hand's enlarged card and the cells painted on the grid.
 */
#include "cards/view/CardObject.h"

#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/view/CardFace.h"
#include "cards/view/HandCardManager.h"
#include "combat/BaseUnit.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/world/object.h"

namespace {

// GLM takes w first here, so this is the identity rotation: a lifted card loses the tilt of its
// fan slot.
const glm::quat kUpright{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void CardObject::Awake() {
    sortingGroup = gameObject().GetComponent<engine::SortingGroup>();
    if (!sortingGroup) sortingGroup = &gameObject().AddComponent<engine::SortingGroup>();
    // Read before any tween has touched the scale. This is the resting size that later poses
    // return to and that `IsHighligh` compares with.
    cacheScale = transform().localScale();
    BuildCardFace(*this);
    ColourGlow();
}

// ---- Binding and state

void CardObject::SetItemUuid(int ownerId, const std::string& uuid, const std::shared_ptr<Card>& card) {
    // `leaving` is cleared and the old tween killed before anything is bound, so a move of the
    // previous card cannot go on moving this one. A missing unit or card is logged but does not
    // stop the binding; without a card the emblem and paint keep their earlier look.
    ++bindGeneration;
    leaving = false;
    KillPoseTween();
    unitObjId = ownerId;
    itemUuid = uuid;
    runTimeCard = card;
    std::shared_ptr<BaseUnit> unit;
    if (!GetUnit(unit)) engine::Log::Error("Cannot Find BaseUnit Unit By Id [{0}]", ownerId);
    if (!card) {
        engine::Log::Error("Cannot Find Card By UnitObjId [{0}] And By ItemUuid [{1}]", ownerId, uuid);
    } else {
        CardConf conf;
        CardManager::GetItemConfData(card->Id, conf);
        ShowEmblem(*this, engine::PictureRef{conf.sprite});
        PaintCardFace(*this, *card);
    }
    SetState(CardState::InHand);
    UpdateCardInfo();
}

// A card found once is kept. A failed lookup is not remembered, so each further call searches and
// logs again.
std::shared_ptr<Card> CardObject::GetRuntimeCard() {
    if (runTimeCard) return runTimeCard;
    runTimeCard = CardManager::GetCardAtRuntime(unitObjId, itemUuid);
    if (!runTimeCard) {
        const engine::ui::Text* name = nameText.get();
        engine::Log::Error("Cannot find card by itemUuid [{0}] and Name [{1}]", itemUuid,
                           name ? name->text() : std::string());
    }
    return runTimeCard;
}

// `unit` is overwritten in either case: after a false result it is null, whatever it held before.
bool CardObject::GetUnit(std::shared_ptr<BaseUnit>& unit) const {
    const DataManager* data = DataManager::Instance();
    unit = data ? data->GetUnitAtRuntime(unitObjId) : nullptr;
    return unit != nullptr;
}

void CardObject::SetState(CardState state) {
    currState = state;
    if (state == CardState::InHand || state == CardState::AboutToBePlayed) ColourGlow();
}

void CardObject::SetGlowEnabled(bool) {
    ColourGlow();
}

bool CardObject::IsGlowEnabled() const {
    const engine::SpriteRenderer* renderer = glow.get();
    return renderer && renderer->enabled();
}

engine::SortingGroup* CardObject::GetSortingGroup() const {
    return sortingGroup.get();
}

void CardObject::SetIndex(int index) {
    if (const std::shared_ptr<Card> card = GetRuntimeCard()) card->index = index;
}

void CardObject::Clean() {
    ++bindGeneration;
    leaving = false;
    KillPoseTween();
    runTimeCard.reset();
}

int CardObject::SortingOrder() const {
    const engine::SortingGroup* group = sortingGroup.get();
    return group ? group->sortingOrder : 0;
}

void CardObject::SetSortingOrder(int order) {
    if (engine::SortingGroup* group = sortingGroup.get()) group->sortingOrder = order;
}

void CardObject::SetPoseTween(engine::Tween tween) {
    if (leaving) {
        // Killed outright, since a tween runs without anyone keeping its handle, as `Recovery`
        // relies on.
        tween.Kill();
        return;
    }
    poseTween.Kill();
    poseTween = std::move(tween);
}

// Stores the flight directly: `SetPoseTween` would kill it if the card were already leaving.
void CardObject::FlyAway(engine::Tween flight) {
    poseTween.Kill();
    poseTween = std::move(flight);
    leaving = true;
}

// Does not look at `leaving`, so it ends a flight too; a caller that must spare the flight checks
// the flag first, as `Recovery` does.
void CardObject::KillPoseTween() {
    poseTween.Kill();
    poseTween = engine::Tween();
}

// After the delay the three parts start together, and the sequence lasts as long as the longest.
// In `Reset` the scale is done after 0.02 seconds while the move takes 0.2. The sequence is
// returned so that callers can hang a completion on it; for a leaving card it has already been
// killed.
engine::Sequence CardObject::MovePose(engine::Tween move, engine::Tween turn, engine::Tween scale, float delay) {
    engine::Sequence sequence = engine::MakeSequence();
    sequence.AppendInterval(delay).Append(std::move(move)).Join(std::move(turn)).Join(std::move(scale));
    sequence.SetOwner(gameObject());
    SetPoseTween(sequence);
    return sequence;
}

// ---- Pose

void CardObject::CacheTransform(glm::vec3 position, glm::quat rotation) {
    cachedPos = position;
    cachedRot = rotation;
    // Takes the order the group has now, so set the resting order first and do not call this on a
    // lifted card. A resting order of 3 gives 13 when lifted; caching again at 13 would make 13
    // the resting order and 23 the lifted one.
    cachedSortingOrder = SortingOrder();
    highlightedSortingOrder = cachedSortingOrder + HighlightedSortingOffset;
}

void CardObject::Reset(const std::function<void()>& onComplete) {
    engine::Transform& pose = transform();
    MovePose(engine::TweenMove(pose, cachedPos, ResetMoveTime), engine::TweenRotate(pose, cachedRot, ResetMoveTime),
             engine::TweenScale(pose, cacheScale, ResetScaleTime));
    SetSortingOrder(cachedSortingOrder);
    // The caller goes on at once; the card is still on its way back.
    if (onComplete) onComplete();
}

void CardObject::Recovery(float time) {
    if (leaving) return;
    KillPoseTween();
    engine::Transform& pose = transform();
    // Goes to the origin of the card's parent, not to `cachedPos` as `Reset` does.
    engine::TweenLocalMove(pose, glm::vec3(0.0f), time);
    engine::TweenRotate(pose, cachedRot, time);
    engine::TweenScale(pose, cacheScale, time);
    SetSortingOrder(cachedSortingOrder);
}

glm::vec3 CardObject::ScaledRest(float rate) const {
    // Depth keeps its resting scale: a rest of (0.8, 0.8, 1) at rate 1.5 gives (1.2, 1.2, 1).
    return {cacheScale.x * rate, cacheScale.y * rate, cacheScale.z};
}

void CardObject::SetScale(float rate) {
    if (leaving) return;
    engine::TweenScale(transform(), ScaledRest(rate), HighlightTime);
}

void CardObject::BecomeLifted() {
    SetSortingOrder(highlightedSortingOrder);
    if (HandCardManager* hand = HandCardManager::Instance) hand->showCard = this;
    ShowCardRange();
}

engine::Sequence CardObject::DropToRest() {
    if (HandCardManager* hand = HandCardManager::Instance) hand->CancalShow(this);
    engine::Transform& pose = transform();
    engine::Sequence drop =
        MovePose(engine::TweenMove(pose, cachedPos, HighlightTime), engine::TweenRotate(pose, cachedRot, HighlightTime),
                 engine::TweenScale(pose, cacheScale, HighlightTime));
    SetSortingOrder(cachedSortingOrder);
    // The grid is set back before the walk cells are shown; in the other order the reset would
    // wipe them.
    SqGrid::AllRenderToNoraml();
    SelectUnitManager::TryShowWalkNode(unitObjId);
    return drop;
}

void CardObject::SimpleHighlightCard() {
    if (leaving) return;
    engine::Transform& pose = transform();
    // Lifts from where the card is now, even halfway through a move, whereas `HighlightCard` lifts
    // over the cached slot.
    const glm::vec3 at = pose.position();
    MovePose(
        engine::TweenMove(pose, glm::vec3(at.x, SimpleHighlightY, at.z), HighlightTime).SetEase(engine::Ease::OutCubic),
        engine::TweenRotate(pose, kUpright, HighlightTime),
        engine::TweenScale(pose, ScaledRest(HighlightScale), HighlightTime));
    BecomeLifted();
}

void CardObject::SimpleUnHighlightCard() {
    DropToRest();
}

void CardObject::HighlightCard() {
    // Both flags are cleared when the lift ends, so they mean that a lift is under way, not that
    // the card is up. The `leaving` test must come before `BecomeLifted`, which would otherwise
    // raise a departing card and make it the hand's enlarged one.
    if (leaving || beingHighlighted || beingHighlightAnim) return;
    beingHighlighted = true;
    beingHighlightAnim = true;
    const float lifted = HandCardManager::Instance ? HandCardManager::Instance->selectCardY : SimpleHighlightY;
    engine::Transform& pose = transform();
    MovePose(engine::TweenMove(pose, glm::vec3(cachedPos.x, lifted, cachedPos.z), HighlightTime)
                 .SetEase(engine::Ease::OutCubic),
             engine::TweenRotate(pose, kUpright, HighlightTime),
             engine::TweenScale(pose, ScaledRest(HighlightScale), HighlightTime).SetEase(engine::Ease::OutCubic))
        .OnComplete([self = engine::Handle<CardObject>(this)] {
            if (CardObject* card = self.get()) {
                card->beingHighlighted = false;
                card->beingHighlightAnim = false;
            }
        });
    BecomeLifted();
}

void CardObject::UnHighlightCard() {
    if (beingUnhighlighted) return;
    beingUnhighlighted = true;
    // A drop replaces a lift still under way; its guard goes with it.
    beingHighlighted = false;
    beingHighlightAnim = false;
    DropToRest().OnComplete([self = engine::Handle<CardObject>(this)] {
        if (CardObject* card = self.get()) card->beingUnhighlighted = false;
    });
}

bool CardObject::IsHighligh() const {
    const glm::vec3 scale = transform().localScale();
    // Already true partly through a lift and still true during a drop, until the scale is back at
    // rest. Both axes must be strictly larger, so a card exactly at rest is not highlighted.
    return currState == CardState::InHand && scale.x > cacheScale.x && scale.y > cacheScale.y;
}
