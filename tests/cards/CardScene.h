/*
 * Builds a small card battle for tests. CardTables lays skill, range and card rows over the tiny
 * base tables, and CardScene passes them to the grid scene, puts a card manager in the world and
 * fixes the random seeds. Changes to the rows should be made before the scene is constructed,
 * because it takes the tables by move. A unit needs its piles before cards can be put into them;
 * RestingHero gives them to heroes. Put then fills a pile with battle copies, while Value and
 * RoundStat read back what a play has changed.
 */
#pragma once
// A small card battle: the grid scene's data, units and scene objects, a card manager on the scene, and a card
// table of a few kinds (attack, block, move, power, cost-all, curse, the round-start card) with their skills and
// ranges. Tests add card events, conditions and actions to the tables before the battle starts.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/AttackData.h"
#include "data/AttrConstan.h"
#include "engine/world/object.h"
#include "support/GridScene.h"

namespace card_scene {

using A = AttrConstan;

constexpr int kHero = 11;
constexpr int kOtherHero = 12;
constexpr int kEnemy = 21;
// CardTables gives this occupation to unit rows that come with occupation 0, which is also where
// they get their starting cards.
constexpr int kEnemyOccupation = 90;

// Card ids.
constexpr int kStrike = 101;
constexpr int kGuard = 102;
constexpr int kStep = 103;
constexpr int kSurge = 104;
constexpr int kAllIn = 105;
constexpr int kCurse = 120;
constexpr int kRoundStart = 7091;

// Skill ids; the strike's skill has a second level.
constexpr int kStrikeSkill = 5001;
constexpr int kGuardSkill = 5002;
constexpr int kStepSkill = 5003;
constexpr int kAllInSkill = 5004;
constexpr int kCurseSkill = 5005;

// Range ids.
constexpr int kEnemyRange = 1;
constexpr int kTileRange = 2;
constexpr int kSelfRange = 3;

constexpr int kStrikeDamage = 6;
constexpr int kGuardBlock = 5;
constexpr int kGuardNextBlock = 2;

// The row id joins skill and level: skill 5001 at level 2 becomes 50012. MaxLevel is 2 whatever
// level is passed, so a skill with a single level has to lower it afterwards, as the cost-all
// skill does.
inline DataDamgeSkill DamageSkillRow(int skillId, int level, int cost) {
    DataDamgeSkill row;
    row.Id = skillId * 10 + level;
    row.SkillId = skillId;
    row.Level = level;
    row.MaxLevel = 2;
    row.RangId = kEnemyRange;
    row.CsAtrrName = A::ActionPoint;
    row.CsAtrrValue = cost;
    row.DmgTypes = {A::DmgPhysical};
    row.DmgValues = {static_cast<float>(kStrikeDamage)};
    return row;
}

// Sets the values an ordinary playable card shares. The curse and the round-start card override
// Occupation and Random after the call, so changing these defaults alters the other cards but not
// those two.
inline DataCard CardRow(int id, CardType type, int skillId) {
    DataCard row;
    row.Id = id;
    row.Type = ItemType::Card;
    row.CT = type;
    row.CR = CardRarity::Normal;
    row.SkLevel = 1;
    row.SkillId = skillId;
    row.Occupation = 1;
    row.Random = true;
    return row;
}

inline GoableData CardTables() {
    GoableData tables = small_battle::TinyTables();
    // Goes through the rows by reference, so the edits land in the tables themselves. The strike
    // is listed twice on purpose of the data: a starting set may hold the same card id more than
    // once.
    for (auto& cards : tables.cardUnitAttrList) {
        if (cards.Occupation == 0) {
            cards.Occupation = kEnemyOccupation;
            cards.InitCardIds = {kStrike, kGuard, kStrike};
        }
        cards.InitHandCardCount = 10;
        cards.InitDrawCardCount = 5;
    }
    // Skill rows point at these ranges through RangId. The first two are selected targets, an
    // enemy or a tile, while the self range launches by itself and needs no choice.
    tables.skillRangeList.push_back({kEnemyRange, LaunchType::Select, TargetType::Enemy, 0, {}, 1, 1, 0});
    tables.skillRangeList.push_back({kTileRange, LaunchType::Select, TargetType::Tile, 0, {}, 1, 2, 0});
    tables.skillRangeList.push_back({kSelfRange, LaunchType::Auto, TargetType::Slef, 0, {}, 1, 0, 0});

    tables.damgeSkillList.push_back(DamageSkillRow(kStrikeSkill, 1, 1));
    // Level 2 of the strike keeps the cost and damage of level 1 and differs in its level, its row
    // id and CsPropId, so a change of level is not visible in the damage.
    auto honed = DamageSkillRow(kStrikeSkill, 2, 1);
    honed.CsPropId = 5;
    tables.damgeSkillList.push_back(honed);
    // CostAll travels in the cost value, in the place where the other damage skills carry a plain
    // number such as 1.
    auto allIn = DamageSkillRow(kAllInSkill, 1, A::CostAll);
    allIn.MaxLevel = 1;
    tables.damgeSkillList.push_back(allIn);

    DataRecoverySkill guard;
    guard.Id = kGuardSkill * 10 + 1;
    guard.SkillId = kGuardSkill;
    guard.Level = 1;
    guard.MaxLevel = 1;
    guard.RangId = kSelfRange;
    guard.CsAtrrName = A::ActionPoint;
    guard.CsAtrrValue = 1;
    // The two lists are read side by side: entry 0 pairs this round's block with 5, entry 1 pairs
    // next round's block with 2. They must stay equal in length.
    guard.AttrNames = {A::DefensePhy, A::NextRoundDefensePhy};
    guard.ArttValues = {static_cast<float>(kGuardBlock), static_cast<float>(kGuardNextBlock)};
    tables.recoverySkillList.push_back(guard);
    // Copying the guard keeps its level and self range, so the curse acts on its own holder. The
    // id, skill, cost and effects must all be replaced, or the two rows would collide; the effect
    // becomes -1 HP at no cost.
    auto curse = guard;
    curse.Id = kCurseSkill * 10 + 1;
    curse.SkillId = kCurseSkill;
    curse.CsAtrrName = 0;
    curse.CsAtrrValue = 0;
    curse.AttrNames = {A::HP};
    curse.ArttValues = {-1};
    tables.recoverySkillList.push_back(curse);

    DataMoveSkill step;
    step.Id = kStepSkill * 10 + 1;
    step.SkillId = kStepSkill;
    step.Level = 1;
    step.MaxLevel = 1;
    step.RangId = kTileRange;
    tables.moveSkillList.push_back(step);

    tables.cardList.push_back(CardRow(kStrike, CardType::Attack, kStrikeSkill));
    tables.cardList.push_back(CardRow(kGuard, CardType::Skill, kGuardSkill));
    tables.cardList.push_back(CardRow(kStep, CardType::Move, kStepSkill));
    // The power card borrows the strike's skill and with it the physical damage type, which the
    // play statistics tests count on.
    tables.cardList.push_back(CardRow(kSurge, CardType::Power, kStrikeSkill));
    tables.cardList.push_back(CardRow(kAllIn, CardType::Attack, kAllInSkill));
    auto curseCard = CardRow(kCurse, CardType::Curse, kCurseSkill);
    curseCard.Occupation = -1;
    curseCard.Random = false;
    tables.cardList.push_back(curseCard);
    auto roundStart = CardRow(kRoundStart, CardType::Move, kStepSkill);
    roundStart.Occupation = 0;
    roundStart.Random = false;
    roundStart.Features = {static_cast<int>(CardFeature::Destroy), static_cast<int>(CardFeature::Lifeless)};
    tables.cardList.push_back(roundStart);
    return tables;
}

class CardScene : public grid_scene::GridScene {
public:
    // The three fixed seeds make shuffles, card uuids and general random draws repeat from run to
    // run, so tests can expect exact results.
    explicit CardScene(GoableData tables = CardTables()) : GridScene(8, 8, GameType::T_Card, std::move(tables)) {
        manager = &world.CreateObject("cards").AddComponent<CardManager>();
        CardManager::ShuffleSeeds().Seed(7);
        CardManager::UuidSource().Seed(7);
        CommonUtil::Generator().Seed(7);
        // Per-round statistics are read for the current round, so the scene starts in a definite
        // one; a test moves on by setting this field.
        turnLoop.round = 1;
    }

    // A hero with a scene object at rest and empty piles.
    std::shared_ptr<PlayerUnit> RestingHero(int id = kHero, glm::ivec2 cell = {1, 1}) {
        auto hero = HeroAt(id, cell);
        // The controller is looked up by id and used without a check, so HeroAt has to come first.
        PublicDataManager::FindController(id)->CurrentCharacterState = CharacterState::Idle;
        hero->ReplaceStatAttr(A::ActionPoint, 3);
        GiveEmptyPiles(id);
        return hero;
    }

    // Seven dictionaries each get an empty list for the unit. Pile and Put dereference what the
    // manager finds, so a unit that skips this step has nothing for them to work on.
    static void GiveEmptyPiles(int unitObjId) {
        auto* cards = CardManager::Instance;
        for (auto* dict :
             {&cards->unitDeckDic, &cards->unitDrawPileDic, &cards->unitHandCardDic, &cards->unitDiscardPileDic,
              &cards->unitAshesPileDic, &cards->unitCardGrave, &cards->unitStagingDic}) {
            CardManager::AddPile(*dict, unitObjId, {});
        }
    }

    // A new battle copy of a table card for the unit.
    CardPtr Copy(int cardId, int unitObjId = kHero) const {
        return CardManager::NewCard(unitObjId, data.GetCardById(cardId, false));
    }

    // The reference leads into the manager's own pile, so what a caller pushes here is at once
    // part of the battle.
    CardList& Pile(EventPosition position, int unitObjId = kHero) const {
        return *CardManager::GetPile(unitObjId, position);
    }

    // Battle copies of the cards, put into a pile of the unit; answers them in order.
    CardList Put(EventPosition position, const std::vector<int>& cardIds, int unitObjId = kHero) const {
        CardList made;
        for (const int id : cardIds) {
            auto card = Copy(id, unitObjId);
            // The card records its position itself, and this must agree with the pile it is pushed
            // into.
            card->EP = position;
            Pile(position, unitObjId).push_back(card);
            made.push_back(card);
        }
        return made;
    }

    static std::vector<int> Ids(const CardList& cards) {
        std::vector<int> ids;
        for (const auto& card : cards)
            ids.push_back(card->Id);
        return ids;
    }

    static float Value(const CardPtr& card, int attrId, bool* exists = nullptr) {
        float value = 0;
        AttackData record;
        const bool found = card->GetAttrValue(attrId, value, record, false);
        // A result of 0 can mean a real zero or an attribute the card does not answer; the
        // optional flag tells the two apart.
        if (exists) *exists = found;
        return value;
    }

    float RoundStat(int unitObjId, int key) const {
        float value = 0;
        turnLoop.GetAnalyzeDataInThisRound(unitObjId, key, value, 0);
        return value;
    }

    // Points to a component of a world object; the scene does not delete it.
    CardManager* manager = nullptr;
};

}  // namespace card_scene
