#pragma once
// A small card battle whose units have scene objects: a grid, the registry, a card manager, the battle selection
// and effect templates by name. Units come either registered as a battle sets them up (their scene object makes
// and files the logical unit) or made first and then given a scene object (heroes and enemies side by side).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/BaseSkill.h"
#include "combat/SkillRange.h"
#include "data/AttackAnimEvent.h"
#include "scene/EffectScene.h"
#include "support/StandInMono.h"

namespace actor_battle {

constexpr int kEnemyRole = small_battle::EnemyRole;

class ActorBattle : public effect_scene::EffectScene {
public:
    explicit ActorBattle(GoableData tables = small_battle::TinyTables()) : EffectScene(std::move(tables)) {
        world.CreateObject("cards").AddComponent<CardManager>();
        select = &world.CreateObject("select").AddComponent<SelectUnitManager>();
        if (auto* turns = TurnBaseAnalyzeManager::Instance()) turns->round = 1;
    }

    // A unit whose scene object files its own logical unit, standing on a cell.
    StandInMono& SetUp(const std::string& name, int roleId, glm::ivec2 cell) {
        return StandInOnCell(world, name, roleId, cell);
    }

    // A card of the unit's hand carrying the skill, found by its item uuid as the battle finds cards.
    std::shared_ptr<Card> CardInHand(int unitObjId, const std::shared_ptr<BaseSkill>& skill,
                                     const std::string& useAnim = "") {
        auto card = std::make_shared<Card>();
        card->Id = 500 + static_cast<int>(cards.size());
        card->itemUuid = "card" + std::to_string(cards.size());
        card->UseAnim = useAnim;
        card->skill = skill;
        if (skill) card->SkillId = skill->SkillId;
        card->unitObjId = unitObjId;
        if (!CardManager::GetHandCards(unitObjId)) {
            // Piles are built from a deck; an empty one will do.
            CardManager::AddPile(CardManager::Instance->unitDeckDic, unitObjId, {});
            CardManager::CreatePile(unitObjId);
        }
        if (auto* hand = CardManager::GetHandCards(unitObjId)) hand->push_back(card);
        cards.push_back(card);
        return card;
    }

    void SelectTarget(BaseMono* target) { select->targetMono = target; }

    SelectUnitManager* select = nullptr;
    std::vector<std::shared_ptr<Card>> cards;
};

// A damage skill of one physical hit of `damage` through the range record `rangeId`.
inline std::shared_ptr<DamgeSkill> Strike(int skillId, int rangeId, float damage) {
    auto skill = std::make_shared<DamgeSkill>();
    skill->Id = skillId;
    skill->SkillId = skillId;
    skill->Level = 1;
    skill->RangId = rangeId;
    skill->DmgTypes = {AttrConstan::DmgPhysical};
    skill->DmgValues = {damage};
    skill->uniqueId = AttrConstan::GetIncrementId();
    return skill;
}

inline DataSkillRange RangeRow(int id, LaunchType launch, TargetType type, float radius, int count) {
    DataSkillRange range;
    range.Id = id;
    range.LaunchType = launch;
    range.Type = type;
    range.Radius = radius;
    range.RadiusByTarget = radius;
    range.Count = count;
    return range;
}

inline DataAttackAnimEvent AnimEventRow(int id, int actionMaxHit, int maxHit) {
    DataAttackAnimEvent row;
    row.Id = id;
    row.ActionMaxHit = actionMaxHit;
    row.MaxHit = maxHit;
    return row;
}

}  // namespace actor_battle
