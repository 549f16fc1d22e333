#pragma once
// Touch input and selection in a card battle: the selected unit (a hero, or the acting enemy in the enemies'
// turn), the selected hand card and the target of the card about to be played. Each frame it turns one finger's
// taps and drags into selections, walks and plays; it also keeps the hand-selection modes that card actions open.
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "actors/BaseMono.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/tween.h"

namespace engine {
class BoxCollider2D;
class Camera;
class Object;
}  // namespace engine
class CardObject;
class MyControllerMono;
class TargetingArrow;

// The hand-selection mode: what a picked hand card undergoes.
enum class SelectState : int {
    Normal = 0,
    DiscardCard = 1,
    ExhaustCard = 2,
    RetainCard = 3,
    CopyCard = 4,
    UpgradeCard = 5,
    ReduceCs = 6,
    DiscardCardAndGetAp = 21,
    ExhaustCardAndGetAp = 22,
};
BOOST_DESCRIBE_ENUM(SelectState, Normal, DiscardCard, ExhaustCard, RetainCard, CopyCard, UpgradeCard, ReduceCs,
                    DiscardCardAndGetAp, ExhaustCardAndGetAp)

class SelectUnitManager : public engine::ComponentBase<SelectUnitManager> {
public:
    static constexpr float CardAnimationTime = 0.2f;
    static constexpr float CardAboutToBePlayedOffsetY = 2.5f;
    static constexpr engine::Ease CardAnimationEase = engine::Ease::OutBack;
    static constexpr float kPlayAfterFlight = 0.3f;
    static constexpr float kDoubleTapWindow = 0.5f;
    static constexpr float kRayLength = 10000.0f;

    static SelectUnitManager* Instance();

    // ---- Selection and orders
    // Makes the unit the selected one and shows its hand; false when refused or already selected.
    bool TrySwitchCharacter(MyControllerMono* controllMono, bool switchCamrea);
    // Walks the selected unit to the tile: a plain walk without item uuid, or a move card's walk.
    bool TryMove(GridTileMono* mono, const std::string& itemUuid);
    // Re-shows the reachable cells when the id is the selected unit's.
    static void TryShowWalkNode(int unitObjId);
    static void TryShowWalkNode(MyControllerMono* controllMono);
    // The battle is wound up: no selection, no target, no mode, no card in flight, the arrow hidden.
    void Clean();
    // The end of the heroes' turn was accepted: a mode and its tip close, the card and arrow are let go.
    void EndTurnAccepted();

    // ---- Hand-selection modes (SelectUnitManager_Modes.cpp)
    void DiscardCardInHand(int count);
    void ExhaustCardInHand(int count);
    void RetainCardInHand(int count);
    void CopyCardInHand(int count);
    void UpgradeCardInHand(int count);
    void ReduceCsCardInHand(int count);
    void UsedCardAndGetApInHand(int count, int action);
    // The picked card takes the mode's effect, and the mode ends.
    void PickCard(CardObject& cardObject);

    void Start() override;
    void Update() override;

    // The selected unit's object id; 0 for none.
    int selectInstanceID = 0;
    engine::Handle<CardObject> selectedCard;
    // The target of the card about to be played: a unit's scene object or a tile.
    engine::Handle<BaseMono> targetMono;
    SelectState state = SelectState::Normal;
    // Input is ignored while this is above 0.
    float invalidTime = 0;
    engine::Handle<engine::Camera> sceneCamera;
    engine::Handle<engine::Camera> cardCamera;
    engine::Handle<engine::BoxCollider2D> cardArea;
    engine::Handle<TargetingArrow> targetingArrow;
    glm::vec3 originalCardPos{0.0f};
    glm::quat originalCardRot{1.0f, 0.0f, 0.0f, 0.0f};
    int originalCardSortingOrder = 0;
    bool isCardAboutToBePlayed = false;
    int touchId = 0;
    int touchIdByCard = -1;
    int touchIdByMove = -1;
    float touchTimer = 0;

    // Looks for the cameras, the card area and the arrow while they are missing: each level brings its own.
    void FindSceneParts();

protected:
    void Attached() override;
    void Detaching() override;

private:
    // ---- Per-frame steps (SelectUnitManager_Touch.cpp)
    bool TryDoubleClick();
    bool TryClickObject();
    void FreeHandStep();
    void CardStep();
    void SelectCard(CardObject& card);
    void UnselectCard();
    bool Reselect();
    void Drag();
    bool TryPlayUntargeted();
    void TryPlayTargeted();
    void OpenUnitInfo(int unitObjId);
    void OpenCardInfo(CardObject& card);
    MyControllerMono* SelectedMono() const;
    bool SelectedIsEnemy() const;
    bool SelectedIsHero() const;

    // ---- Mode steps (SelectUnitManager_Modes.cpp)
    bool TryPickInMode();
    // True when the count covers the hand, so the effect is for every card; otherwise the mode opens (or
    // nothing happens outside the heroes' turn, in a card's flight or with an empty hand).
    bool OpenMode(SelectState mode, int count);
    void StageWholeHand(SelectState mode, bool spend);

    engine::Tween cardFlight;
};
