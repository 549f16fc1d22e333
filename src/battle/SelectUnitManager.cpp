/*
 * Holds the battle's current selection and carries out the orders that change it. A switch of unit
 * passes its refusals first, then lets go of the old card, brings in the new hand, redraws the
 * walkable cells and only then stores the new id. Units are kept by id and looked up at each use,
 * so a unit that is gone simply reads as no selection. Clean and EndTurnAccepted both drop modes,
 * card and arrow, but only Clean also forgets the unit, the target and a card in flight.
 */
#include "battle/SelectUnitManager.h"

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/FllowCamera.h"
#include "actors/controllers/FreeCameraController.h"
#include "battle/SqGrid.h"
#include "battle/UnitPathFinding.h"
#include "cards/CardManager.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "cards/view/TargetingArrow.h"
#include "combat/BaseUnit.h"
#include "data/DataManager.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"
#include "ui/WindowsBattleTips.h"
#include "ui/WindowsRelics.h"

namespace {

SelectUnitManager* instance = nullptr;

constexpr const char* kCardAreaName = "CardArea";

// Depth first, the object itself before its children; null when the whole branch has no such name.
engine::Object* FindNamed(engine::Object& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (engine::Object* child : root.children()) {
        if (auto* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

// The first object of that name in any loaded scene, depth first from the roots.
engine::Object* FindInScenes(engine::World& world, std::string_view name) {
    for (engine::Scene* scene : world.scenes()) {
        for (engine::Object* root : scene->roots()) {
            if (auto* found = FindNamed(*root, name)) return found;
        }
    }
    return nullptr;
}

template <class T>
T* FindComponentInScenes(engine::World& world) {
    for (engine::Scene* scene : world.scenes()) {
        for (engine::Object* root : scene->roots()) {
            if (auto* found = root->GetComponentInChildren<T>(true)) return found;
        }
    }
    return nullptr;
}

}  // namespace

SelectUnitManager* SelectUnitManager::Instance() {
    return instance;
}

void SelectUnitManager::Attached() {
    instance = this;
}

void SelectUnitManager::Detaching() {
    // Only the registered instance clears the pointer, so a replacement attached earlier stays
    // reachable.
    if (instance == this) instance = nullptr;
}

void SelectUnitManager::Start() {
    FindSceneParts();
}

// The cameras, the card area and the arrow; looked for again while missing, since the battle scene may arrive after
// the input.
void SelectUnitManager::FindSceneParts() {
    // If either camera is missing, both are taken again from the rig, so the two come from the
    // same one.
    if (auto* rig = FllowCamera::Instance; rig && (!sceneCamera || !cardCamera)) {
        sceneCamera = rig->sceneCamrea;
        cardCamera = rig->cardCamera;
    }
    auto& world = gameObject().world();
    if (!cardArea) {
        if (auto* area = FindInScenes(world, kCardAreaName)) cardArea = area->GetComponent<engine::BoxCollider2D>();
    }
    if (!targetingArrow) targetingArrow = FindComponentInScenes<TargetingArrow>(world);
}

MyControllerMono* SelectUnitManager::SelectedMono() const {
    return PublicDataManager::FindController(selectInstanceID);
}

// Sides go by the registered unit: the heroes' controllers register heroes, the enemies' the others.
bool SelectUnitManager::SelectedIsEnemy() const {
    auto* data = DataManager::Instance();
    const auto unit = data && SelectedMono() ? data->GetUnitAtRuntime(selectInstanceID) : nullptr;
    // False for a hero and also for no selection at all, so callers that need a unit test
    // SelectedMono as well.
    return unit && !std::dynamic_pointer_cast<PlayerUnit>(unit);
}

bool SelectUnitManager::SelectedIsHero() const {
    auto* data = DataManager::Instance();
    const auto unit = data && SelectedMono() ? data->GetUnitAtRuntime(selectInstanceID) : nullptr;
    return std::dynamic_pointer_cast<PlayerUnit>(unit) != nullptr;
}

bool SelectUnitManager::TrySwitchCharacter(MyControllerMono* controllMono, bool switchCamrea) {
    if (!controllMono || state != SelectState::Normal) return false;
    // The camera turns before the later refusals, so it may move to a unit that does not become
    // the selected one.
    if (switchCamrea && FreeCameraController::Instance) {
        FreeCameraController::Instance->SetLookAt(controllMono->transform().position(), false);
    }
    // Choosing the selected unit again only redraws its cells. The false result tells the caller
    // that no switch took place, and its selected card is kept.
    if (controllMono->instanceID == selectInstanceID) {
        SqGrid::AllRenderToNoraml();
        TryShowWalkNode(controllMono);
        return false;
    }
    // A unit still playing a card holds the selection; a stunned one does not.
    if (const auto* current = SelectedMono();
        current && current->CurrentCharacterState != CharacterState::Idle && !current->IsStunned()) {
        return false;
    }
    // The hand on screen becomes the new unit's, so a card of the old hand cannot stay selected.
    UnselectCard();
    const int id = controllMono->instanceID;
    if (HandCardManager::Instance) HandCardManager::Instance->CardsFromDeckToHand(id, true);
    SqGrid::AllRenderToNoraml();
    // The pointer overload is needed here: the one taking an id compares it with selectInstanceID,
    // which still names the old unit.
    TryShowWalkNode(controllMono);
    selectInstanceID = id;
    if (WindowsRelics::Instance) WindowsRelics::Instance->Open(id);
    CardManager::UpdatePileCount();
    return true;
}

bool SelectUnitManager::TryMove(GridTileMono* mono, const std::string& itemUuid) {
    if (!mono) return false;
    // Only a unit that is found and busy is refused here; whether the walk itself is possible is
    // left to SqGrid.
    if (const auto* selected = SelectedMono(); selected && selected->CurrentCharacterState != CharacterState::Idle) {
        return false;
    }
    if (!SqGrid::TryWalk(selectInstanceID, mono->x, mono->y, itemUuid)) return false;
    // The hand is refreshed only after an accepted walk.
    if (HandCardManager::Instance) HandCardManager::Instance->UpdateCardInfo();
    return true;
}

void SelectUnitManager::TryShowWalkNode(int unitObjId) {
    // Calls for other units are dropped, so their changes do not draw over the selected unit's
    // cells.
    if (!instance || unitObjId != instance->selectInstanceID) return;
    TryShowWalkNode(PublicDataManager::FindController(unitObjId));
}

void SelectUnitManager::TryShowWalkNode(MyControllerMono* controllMono) {
    if (controllMono && controllMono->unitPathFinding) controllMono->unitPathFinding->TryShowAvailbeWalkNode();
}

void SelectUnitManager::Clean() {
    cardFlight.Kill();
    // The flight's last callback normally lowers this flag. A flight that was stopped never gets
    // there, and Update would go on ignoring touches.
    isCardAboutToBePlayed = false;
    // This has to precede the clearing of selectedCard below, as it needs the card to undo its
    // highlight.
    UnselectCard();
    selectInstanceID = 0;
    targetMono = nullptr;
    selectedCard = nullptr;
    state = SelectState::Normal;
    if (targetingArrow) targetingArrow->EnableArrow(false);
}

void SelectUnitManager::EndTurnAccepted() {
    // The tip is closed only when a mode was open, so a tip shown for another reason stays.
    if (state != SelectState::Normal) {
        state = SelectState::Normal;
        if (WindowsBattleTips::Instance) WindowsBattleTips::Instance->Close();
    }
    UnselectCard();
    // UnselectCard hides the arrow only for a targeted card that is still there; this covers the
    // other cases.
    if (targetingArrow) targetingArrow->EnableArrow(false);
}
