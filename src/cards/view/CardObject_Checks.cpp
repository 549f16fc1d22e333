// The questions the battle input asks a shown card: may it be played now, does a touched unit or tile make a
// valid target, and which cells does its reach cover.
#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "battle/SqGrid.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "cards/view/CardObject.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/InventoryData.h"
#include "combat/SkillRange.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "ui/WindowsBattleTips.h"

namespace {

// Does nothing while no tips window exists, so the checks below can refuse a play without one.
void ShowTip(int tipId) {
    if (WindowsBattleTips* tips = WindowsBattleTips::Instance) tips->Open(tipId, true, CardObject::TipSeconds);
}

// The value starts at 0, so an attribute for which nothing is written reads as 0: a ban is then
// not in force, and a maximum leaves no room.
float Live(const std::shared_ptr<BaseUnit>& unit, int attrId) {
    float value = 0.0f;
    UnitGeneralCalculation::GetAttrValue(unit, attrId, value, 0.0f, ValueChannel::Stat);
    return value;
}

// A scene object of neither controller kind (a stand-in, a prop) takes the side of its registered unit.
bool HeroUnit(const MyControllerMono& mono) {
    // The object's own unit comes first, then the one registered under its `instanceID`. With
    // neither, the cast of a null pointer gives null and the answer is false, so `IsEnemy` counts
    // a prop without a unit as an enemy.
    const std::shared_ptr<BaseUnit>& unit = mono.GetBaseUnit();
    const DataManager* data = DataManager::Instance();
    const std::shared_ptr<BaseUnit> registered = unit ? unit : data ? data->GetUnitAtRuntime(mono.instanceID) : nullptr;
    return std::dynamic_pointer_cast<PlayerUnit>(registered) != nullptr;
}
bool IsHero(const MyControllerMono& mono) {
    if (dynamic_cast<const NewCharacterController*>(&mono)) return true;
    return !dynamic_cast<const EnemyCharacterController*>(&mono) && HeroUnit(mono);
}
// Mirrors `IsHero`: an object of one controller kind, or of neither, is on exactly one side.
// Change the two together, or an object could end up on both sides or on none.
bool IsEnemy(const MyControllerMono& mono) {
    if (dynamic_cast<const EnemyCharacterController*>(&mono)) return true;
    return !dynamic_cast<const NewCharacterController*>(&mono) && !HeroUnit(mono);
}

// Sides are told by the kind of scene object: a hero controller's side, else the enemy controller's.
bool SameSide(const MyControllerMono& owner, const MyControllerMono& candidate) {
    // Sides are relative to the owner, so for an enemy's card `OtherSide` means the heroes. The
    // owner is on its own side too, which is why `TeammateNoMe` needs a further test.
    return IsHero(owner) ? IsHero(candidate) : IsEnemy(candidate);
}
bool OtherSide(const MyControllerMono& owner, const MyControllerMono& candidate) {
    return IsHero(owner) ? IsEnemy(candidate) : IsHero(candidate);
}

}  // namespace

// Null when the card, its skill or the data manager is absent; `NeedEmptyTile` and `CheckTarget`
// log that and refuse.
std::shared_ptr<SkillRange> CardObject::GetSkillRange() {
    const std::shared_ptr<Card> card = GetRuntimeCard();
    const DataManager* data = DataManager::Instance();
    if (!card || !card->skill || !data) return nullptr;
    return data->GetSkillRange(card->skill->RangId);
}

// ---- Playability

bool CardObject::CanBePlayed() {
    // An unbound card is refused before `GetRuntimeCard`, which would log an error for it.
    if (unitObjId == 0 || itemUuid.empty()) return false;
    std::shared_ptr<BaseUnit> owner;
    if (!GetUnit(owner)) return false;
    const std::shared_ptr<Card> card = GetRuntimeCard();
    if (!card || card->CT == CardType::Curse) return false;
    if (card->CanUseCard(owner) != UseResult::Allow_Use) return false;
    if (Live(owner, AttrConstan::AllowNotPlayCard) == 1.0f) return false;
    // Bans by card type. A type without a case here passes on to the checks below; curses were
    // refused above.
    switch (card->CT) {
        case CardType::Attack:
            if (Live(owner, AttrConstan::AllowNotUseAttackCard) > 0.0f) return false;
            break;
        case CardType::Skill:
            if (Live(owner, AttrConstan::AllowNotUseSkillCard) > 0.0f) return false;
            break;
        case CardType::Power:
            if (Live(owner, AttrConstan::AllowNotUsePowerCard) > 0.0f) return false;
            break;
        case CardType::Move:
            if (Live(owner, AttrConstan::AllowNotMove) > 0.0f) return false;
            break;
        default:
            break;
    }
    // Features cut across types, so an attack card with this feature has to pass the attack ban
    // and this one.
    if (card->IsHaveCardFeature(CardFeature::Thump) && Live(owner, AttrConstan::AllowNotUseThumpCard) > 0.0f)
        return false;
    if (card->IsHaveCardFeature(CardFeature::Combinatorial) &&
        Live(owner, AttrConstan::AllowNotUseCombinatorialCard) > 0.0f)
        return false;
    float playMax = 0.0f;
    float played = 0.0f;
    const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
    // The limit applies only if both the maximum and this round's count can be read; otherwise the
    // card passes. With a maximum of 5, a count of 4 still allows a play and a count of 5 refuses
    // it. This comes last, so the tip appears only when nothing else forbids the card, and it
    // appears again at every such call.
    if (UnitGeneralCalculation::GetAttrValue(owner, AttrConstan::PlayCardMax, playMax, 0.0f, ValueChannel::Stat) &&
        loop && loop->GetAnalyzeDataInThisRound(unitObjId, AttrConstan::An_Total_PlayCardCount, played, 0.0f) &&
        played >= playMax) {
        ShowTip(TipPlayCardTooMuch);
        return false;
    }
    return true;
}

// ---- The card's own answers

bool CardObject::NeedTarget() {
    const std::shared_ptr<Card> card = GetRuntimeCard();
    return card && card->NeedTarget();
}

bool CardObject::TargetIsTile() {
    const std::shared_ptr<Card> card = GetRuntimeCard();
    return card && card->TargetIsTile();
}

bool CardObject::TargetLayerIsEnemy() {
    const std::shared_ptr<Card> card = GetRuntimeCard();
    return card && card->TargetLayerIsEnemy();
}

bool CardObject::TargetLayerIsPlayer() {
    const std::shared_ptr<Card> card = GetRuntimeCard();
    return card && card->TargetLayerIsPlayer();
}

bool CardObject::IsDisShowSkillRange() {
    const std::shared_ptr<Card> card = GetRuntimeCard();
    return card && card->IsDisShowSkillRange();
}

bool CardObject::NeedEmptyTile() {
    const std::shared_ptr<SkillRange> range = GetSkillRange();
    if (!range) {
        const std::shared_ptr<Card> card = GetRuntimeCard();
        engine::Log::Error("Cannot Find SkillRange By Id [{0}]", card && card->skill ? card->skill->RangId : 0);
        return false;
    }
    // `AnyTile` answers false here, since such a card may also go on an occupied tile;
    // `CheckTarget` draws the same line.
    return range->Type == TargetType::Tile;
}

// ---- Reach on the grid

void CardObject::ShowCardRange() {
    MyControllerMono* mono = PublicDataManager::FindController(unitObjId);
    UnitPathFinding* finder = mono ? mono->unitPathFinding.get() : nullptr;
    const std::shared_ptr<Card> card = GetRuntimeCard();
    if (!finder || !card) return;
    AttackData context;
    float range = 0.0f;
    if (!card->GetAttrValue(AttrConstan::Card_Range, range, context, false)) return;
    // The cast drops the fraction: a range of 2.9 gives 2 steps.
    const int steps = static_cast<int>(range);
    // A move card's range is the number of steps to walk, so it shows walkable cells instead of
    // skill cells.
    if (card->CT == CardType::Move) {
        finder->ShowAvailbeWlakNode(steps);
        return;
    }
    // The special range record overrides the card's own range: at range 3 it asks for the nodes at
    // 0 steps, any other record for those at 3.
    const bool ownCells = card->skill && card->skill->RangId == SelfRangeRecordId;
    SqGrid::ShowSkillNodes(unitObjId, finder->GetSkillRangeNodes(ownCells ? 0 : steps));
}

// ---- Targets

bool CardObject::CheckSummonLimit(const Card& card) {
    // A card without a skill, or with a skill of another kind, gives null here and has no limit to
    // pass.
    const auto* summon = dynamic_cast<const SummonSkill*>(card.skill.get());
    if (!summon) return true;
    const MyControllerMono* mono = PublicDataManager::FindController(unitObjId);
    std::shared_ptr<BaseUnit> owner;
    GetUnit(owner);
    // There must be room for one more: with a maximum of 2, one standing trap passes and two
    // refuse. Traps and pets are counted apart, each against its own maximum, and without a
    // controller the count is 0.
    if (summon->ST == SummonType::Trap &&
        !(Live(owner, AttrConstan::TrapMax) > static_cast<float>(mono ? mono->GetTrapIds().size() : 0))) {
        ShowTip(TipTrapTooMuch);
        return false;
    }
    if (summon->ST == SummonType::Summon &&
        !(Live(owner, AttrConstan::SummonMax) > static_cast<float>(mono ? mono->GetPetIds().size() : 0))) {
        ShowTip(TipSummonTooMuch);
        return false;
    }
    return true;
}

bool CardObject::CheckTarget(engine::Component* target, engine::Component*& selectMono) {
    // Written before any check, so after a false result it may still hold the touched object. Use
    // it only when the answer is true.
    selectMono = target;
    MyControllerMono* self = PublicDataManager::FindController(unitObjId);
    if (!self) {
        engine::Log::Error("Cannot Find MyControllerMono By Id [{0}]", unitObjId);
        return false;
    }
    const std::shared_ptr<Card> card = GetRuntimeCard();
    if (!card) return false;
    // Tested before the target is looked at, so a full summon limit shows its tip whatever was
    // touched.
    if (!CheckSummonLimit(*card)) return false;
    const std::shared_ptr<SkillRange> range = GetSkillRange();
    if (!range) {
        engine::Log::Error("Cannot Find SkillRange By Id [{0}]", card->skill ? card->skill->RangId : 0);
        return false;
    }
    // The cells the target stands for, gathered by either branch below and measured against the
    // card's reach at the end.
    std::vector<glm::ivec2> cells;
    auto* tile = dynamic_cast<GridTileMono*>(target);
    if (range->TargetIsTile()) {
        if (!tile) return false;
        const MapNode* node = SqGrid::GetMapNode(tile->x, tile->y);
        if (range->Type == TargetType::AnyTile && !node) return false;
        // `Tile` wants an existing node with no unit on it, while `AnyTile` only wants the node to
        // exist. An occupied tile therefore passes for `AnyTile` and fails for `Tile`, without a
        // tip.
        if (range->Type == TargetType::Tile && (!node || node->UnitId != MapNode::kFree)) return false;
        cells.emplace_back(tile->x, tile->y);
    } else {
        if (!target) return false;
        auto* candidate = dynamic_cast<MyControllerMono*>(target);
        // A card aimed at units also accepts the tile a unit stands on: the unit's controller
        // becomes the candidate and replaces the tile in `selectMono`, so the caller gets the
        // unit. An empty tile is refused without a tip.
        if (tile) {
            const MapNode* node = SqGrid::GetMapNode(tile->x, tile->y);
            candidate = node && node->HashUnit() ? PublicDataManager::FindController(node->UnitId) : nullptr;
            if (!candidate) return false;
            selectMono = candidate;
        } else if (!candidate) {
            return false;
        }
        bool legal = false;
        switch (range->Type) {
            case TargetType::Slef:
                legal = candidate == self;
                break;
            case TargetType::Teammate:
                legal = SameSide(*self, *candidate);
                break;
            case TargetType::TeammateNoMe:
                legal = SameSide(*self, *candidate) && candidate != self;
                break;
            case TargetType::Enemy:
                legal = OtherSide(*self, *candidate);
                break;
            case TargetType::YourSummon: {
                const PetSummon* pet = candidate->GetPetSummon();
                // The pet must belong to this card's unit. A `SummonId` of 0 or less accepts any
                // of its pets, while 7 accepts only those whose `petId` is 7.
                legal = pet && pet->masterObjId == unitObjId && (range->SummonId <= 0 || pet->petId == range->SummonId);
                break;
            }
            case TargetType::Anybody:
                legal = true;
                break;
            // A target type without a case stays illegal and ends in the same tip as a wrong
            // target.
            default:
                break;
        }
        if (!legal) {
            ShowTip(TipTargetNotLegal);
            return false;
        }
        // With `Anybody`, a touched tile stands for itself alone, even if the unit on it covers
        // more cells. In the other cases all positions of the unit's body are passed on.
        if (range->Type == TargetType::Anybody && tile) {
            cells.emplace_back(tile->x, tile->y);
        } else if (const UnitPathFinding* body = candidate->unitPathFinding.get()) {
            cells = body->positions;
        }
    }
    UnitPathFinding* finder = self->unitPathFinding.get();
    if (!finder) return false;
    AttackData context;
    float reach = 0.0f;
    // `reach` stays 0 if the card writes no range. As in `ShowCardRange`, the fraction is dropped,
    // so the cells shown and the cells accepted rest on the same whole number. A target out of
    // reach is refused without a tip.
    card->GetAttrValue(AttrConstan::Card_Range, reach, context, false);
    return finder->TargetIsInRange(cells, static_cast<int>(reach));
}
