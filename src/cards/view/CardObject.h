#pragma once
// One card shown in the battle scene: a pooled copy of the card template that the hand view makes for each card
// of the selected unit's hand. It shows the card's texts and picture, colours its glow by state and
// playability, lifts itself when touched, shows its reach on the grid, and answers the battle input whether it
// may be played now and whether a touched unit or tile is a valid target. The card and the piles are the truth.
#include <functional>
#include <memory>
#include <string>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/canvas/ui_text.h"
#include "engine/render/renderers.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/tween.h"

class BaseMono;
class BaseUnit;
class Card;
class SkillRange;

class CardObject : public engine::ComponentBase<CardObject> {
public:
    enum class CardState : int { InHand = 0, AboutToBePlayed = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(CardState, InHand, AboutToBePlayed)

    // A lifted card's draw order is above every resting card.
    static constexpr int HighlightedSortingOffset = 10;
    static constexpr float HighlightScale = 1.5f;
    // The height of a card lifted by a touch, in the card camera's world.
    static constexpr float SimpleHighlightY = -4.4f;
    static constexpr float HighlightTime = 0.02f;
    static constexpr float ResetMoveTime = 0.2f;
    static constexpr float ResetScaleTime = 0.02f;
    // The range record whose reach is shown as the unit's own cells.
    static constexpr int SelfRangeRecordId = 251;
    // Battle tips of refused plays and targets, and how long they show.
    static constexpr int TipSummonTooMuch = 108;
    static constexpr int TipTrapTooMuch = 109;
    static constexpr int TipPlayCardTooMuch = 110;
    static constexpr int TipTargetNotLegal = 137;
    static constexpr float TipSeconds = 2.0f;

    // The shown texts.
    engine::Handle<engine::ui::Text> costText;
    engine::Handle<engine::ui::Text> nameText;
    engine::Handle<engine::ui::Text> typeText;
    engine::Handle<engine::ui::Text> descriptionText;
    engine::Handle<engine::ui::Text> rangeText;
    // The card's emblem and the glow behind the card.
    engine::Handle<engine::SpriteRenderer> picture;
    engine::Handle<engine::SpriteRenderer> glow;
    // Glow colours.
    glm::vec4 inHandColor{0.35f, 0.85f, 1.0f, 0.9f};
    glm::vec4 bePlayedColor{1.0f, 0.85f, 0.35f, 1.0f};
    glm::vec4 canNotUsed{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 keyCard{1.0f, 0.55f, 0.2f, 0.95f};
    glm::vec4 warnCard{0.95f, 0.25f, 0.25f, 0.95f};
    BOOST_DESCRIBE_CLASS(CardObject, (),
                         (costText, nameText, typeText, descriptionText, rangeText, picture, glow, inHandColor,
                          bePlayedColor, canNotUsed, keyCard, warnCard),
                         (), ())

    // The card's draw order; taken from the object when it is created.
    engine::Handle<engine::SortingGroup> sortingGroup;
    // The resting pose in the hand.
    glm::vec3 cachedPos{0.0f};
    glm::quat cachedRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 cacheScale{1.0f};
    int cachedSortingOrder = 0;
    int highlightedSortingOrder = HighlightedSortingOffset;
    // False while the card is dealt, played or flown away.
    bool interactable = false;
    bool beingHighlighted = false;
    bool beingUnhighlighted = false;
    bool beingHighlightAnim = false;
    // The fan slot the hand view computed.
    glm::quat orderRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 orderPosition{0.0f};
    int orderIndex = 0;
    int unitObjId = 0;
    std::string itemUuid;
    CardState currState = CardState::InHand;
    // The bound card, resolved once.
    std::shared_ptr<Card> runTimeCard;
    // Moves on at every binding and clean-up: a tween or wait begun for an earlier binding checks it.
    int bindGeneration = 0;
    // Set while the card flies to its pile: it is out of the hand, and no later move, lift or drop takes its
    // flight away, since only the flight's end gives the card back to the pool. Cleared by `Clean`.
    bool leaving = false;

    void Awake() override;

    CardState State() const { return currState; }

    // ---- Binding and state
    void SetItemUuid(int unitObjId, const std::string& itemUuid, const std::shared_ptr<Card>& card);
    std::shared_ptr<Card> GetRuntimeCard();
    bool GetUnit(std::shared_ptr<BaseUnit>& unit) const;
    void SetState(CardState state);
    void SetGlowEnabled(bool glowEnabled);
    bool IsGlowEnabled() const;
    void SetInteractable(bool value) { interactable = value; }
    glm::vec3 GetCachedPosition() const { return cachedPos; }
    engine::SortingGroup* GetSortingGroup() const;
    // Writes the card's place in the shown hand into the card.
    void SetIndex(int index);
    void Clean();
    void UpdateCardInfo();

    // ---- Pose
    void CacheTransform(glm::vec3 position, glm::quat rotation);
    void Reset(const std::function<void()>& onComplete);
    void Recovery(float time);
    void SetScale(float rate);
    void SimpleHighlightCard();
    void SimpleUnHighlightCard();
    void HighlightCard();
    void UnHighlightCard();
    bool IsHighligh() const;
    void ShowCardRange();

    // ---- Questions of the battle input
    bool CanBePlayed();
    // Whether the touched unit scene object or tile is a valid target; `selectMono` is the final target.
    bool CheckTarget(engine::Component* target, engine::Component*& selectMono);
    bool NeedTarget();
    bool TargetIsTile();
    bool TargetLayerIsEnemy();
    bool TargetLayerIsPlayer();
    bool IsDisShowSkillRange();
    bool NeedEmptyTile();

    // The one layout move of the card (deal, re-lay, lift, return); a new one replaces it, unless the card is
    // leaving: then the new move is dropped and the flight goes on.
    void SetPoseTween(engine::Tween tween);
    // The card's flight to its pile: it replaces any move and cannot be replaced itself.
    void FlyAway(engine::Tween flight);
    // Starts a layout move that moves, turns and scales the card side by side after `delay`.
    engine::Sequence MovePose(engine::Tween move, engine::Tween turn, engine::Tween scale, float delay = 0.0f);
    void KillPoseTween();

    // The draw order of the card's sorting group.
    int SortingOrder() const;
    void SetSortingOrder(int order);

private:
    std::shared_ptr<SkillRange> GetSkillRange();
    bool CheckSummonLimit(const Card& card);
    // The resting scale grown by `rate` across the card's face.
    glm::vec3 ScaledRest(float rate) const;
    // A lifted card draws above the others, is the hand's enlarged card and shows its reach.
    void BecomeLifted();
    // Back to the resting pose, no longer enlarged, and the selected unit's walk cells shown again.
    engine::Sequence DropToRest();
    void ColourGlow();
    // Texts of the card (CardObject_Texts.cpp).
    void WriteTexts(Card& card);

    engine::Tween poseTween;
};
