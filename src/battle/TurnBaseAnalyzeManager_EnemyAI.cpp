// The enemy card AI: one decision for the acting enemy. It chooses a hero to go for, then retreats with a move
// card, plays the first suitable card of its hand in order of power level, walks towards an unreachable hero,
// or plays a block card with its last point; with nothing to play it gives up its action points.
#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "battle/TargetManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/CardUseRule.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/SkillRange.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/core/log.h"

namespace {

// How far the retreat looks for heroes, as a share of the enemy's reach.
constexpr float kRetreatWatchRate = 1.5f;
// Two move cards in a round are enough for approaching.
constexpr float kApproachMoveCards = 2.0f;
// Has to outweigh the points an enemy can hold: GiveUp relies on none being left when it calls
// EnemyAction.
constexpr float kGiveUpPoints = -100.0f;

float Live(const std::shared_ptr<BaseUnit>& unit, int attrId) {
    float value = 0;
    UnitGeneralCalculation::GetAttrValue(unit, attrId, value, 0, ValueChannel::Stat);
    return value;
}

float CardValue(Card& card, int attrId) {
    float value = 0;
    // The record is only there to satisfy the call and is thrown away.
    AttackData record;
    card.GetAttrValue(attrId, value, record, false);
    return value;
}

std::vector<glm::ivec2> CellsOf(const MyControllerMono& mono) {
    return mono.unitPathFinding ? mono.unitPathFinding->positions : std::vector<glm::ivec2>{};
}

}  // namespace

// Everything one decision reads once and passes between its steps.
struct TurnBaseAnalyzeManager::Decision {
    std::shared_ptr<BaseUnit> enemy;
    // The raw pointers here are good for one decision only, which runs through without waiting. Do
    // not keep a Decision beyond TryAction.
    MyControllerMono* mono = nullptr;
    UnitPathFinding* walker = nullptr;
    std::vector<MyControllerMono*> heroes;
    EnemyAttackType attackType = EnemyAttackType::CloseCombat;
    float reach = 0;
    float actionPoints = 0;
    float cardsPlayed = 0;
    float moveCardsPlayed = 0;
    float summonMax = 0;
    bool noAttack = false;
    bool noSkill = false;
    bool noPower = false;
    bool noMove = false;
    int targetId = 0;
    MyControllerMono* target = nullptr;
    int distance = 999;
    // Filled by the scored target choice when the hero is out of reach; empty for a hero in reach
    // and for an enemy that has retreated this turn.
    std::optional<std::vector<MapNode*>> approach;
    std::vector<std::shared_ptr<Card>> hand;
};

void TurnBaseAnalyzeManager::TryAction(const UnitList&, const MonoList& playerMonos, const UnitList&,
                                       const std::shared_ptr<BaseUnit>& selectEnemy,
                                       const engine::Handle<MyControllerMono>& selectEnemyMono) {
    // The phase may have changed since the decision was scheduled; outside the enemies' turn
    // nothing may be played or given up.
    if (stopped || et != EventTime::EnemyRoundStart || !selectEnemy) return;
    const int id = selectEnemy->objInstanceId;
    // A stunned enemy has nothing it can play.
    if (!selectEnemyMono || !selectEnemyMono->unitPathFinding || selectEnemyMono->IsStunned()) {
        GiveUp(id);
        return;
    }
    CardManager::UpdatePileCount();
    Decision decision;
    decision.enemy = selectEnemy;
    decision.mono = selectEnemyMono.get();
    decision.walker = decision.mono->unitPathFinding.get();
    for (const auto& hero : playerMonos) {
        if (hero) decision.heroes.push_back(hero.get());
    }
    decision.attackType =
        static_cast<EnemyAttackType>(combat::Truncate(Live(selectEnemy, AttrConstan::EenemyAttackType)));
    float bonus = 0;
    UnitGeneralCalculation::GetCardBuffAttrValue(selectEnemy, nullptr, AttrConstan::Card_Range, bonus, false,
                                                 AttackData{});
    // Unlike the reach in TargetManager this sum has no floor of 1, so it can be 0.
    decision.reach = Live(selectEnemy, AttrConstan::Range) + bonus + Live(selectEnemy, AttrConstan::Card_Range);
    decision.actionPoints = Live(selectEnemy, AttrConstan::ActionPoint);
    decision.cardsPlayed = Live(selectEnemy, AttrConstan::An_Total_PlayCardCount);
    decision.moveCardsPlayed = Live(selectEnemy, AttrConstan::An_Total_PlayMoveCardCount);
    decision.summonMax = Live(selectEnemy, AttrConstan::SummonMax);
    decision.noAttack = Live(selectEnemy, AttrConstan::AllowNotUseAttackCard) > 0;
    decision.noSkill = Live(selectEnemy, AttrConstan::AllowNotUseSkillCard) > 0;
    decision.noPower = Live(selectEnemy, AttrConstan::AllowNotUsePowerCard) > 0;
    decision.noMove = Live(selectEnemy, AttrConstan::AllowNotMove) > 0;

    // An enemy that has retreated takes the nearest hero and gets no path, so the walking branch
    // of TryPlayByChoice cannot lead it straight back.
    const bool retreated = std::find(unitRunIds.begin(), unitRunIds.end(), id) != unitRunIds.end();
    decision.targetId = retreated ? TargetManager::Instance().TrySelectTarget(id)
                                  : TargetManager::Instance().TrySelectTarget(id, decision.approach);
    decision.target = decision.targetId != 0 ? PublicDataManager::FindController(decision.targetId) : nullptr;
    decision.distance = PublicDataManager::Distance(id, decision.targetId);

    if (const CardList* hand = CardManager::GetHandCards(id)) {
        for (const auto& card : *hand) {
            // A card the hand refused in this turn is not offered again.
            if (card && std::find(refusedCards.begin(), refusedCards.end(), card->itemUuid) == refusedCards.end()) {
                decision.hand.push_back(card);
            }
        }
    }
    // The sort is stable, so cards of equal power level keep their order in the hand. Both steps
    // below take the first match and depend on this order.
    std::stable_sort(decision.hand.begin(), decision.hand.end(),
                     [](const auto& a, const auto& b) { return a->PowerLevel > b->PowerLevel; });

    if (TryRetreat(decision) || TryPlayByChoice(decision)) return;
    // Needed whenever nothing was played: without it no call would reach EnemyAction again and the
    // turn would stand still.
    GiveUp(id);
}

bool TurnBaseAnalyzeManager::TryRetreat(Decision& decision) {
    const int id = decision.enemy->objInstanceId;
    const float r = decision.reach;
    // Only a ranged enemy with a reach above 1 retreats, and only as its first card.
    if (decision.attackType != EnemyAttackType::Range || r <= 1 || decision.cardsPlayed != 0 || decision.noMove) {
        return false;
    }
    // Someone must be within half the reach, rounded down: a reach of 5 looks 2 cells around.
    if (SqGrid::GetEnemiesCountByRound(id, static_cast<int>(r / 2)).empty()) return false;
    if (std::find(unitRunIds.begin(), unitRunIds.end(), id) != unitRunIds.end() || decision.hand.empty()) return false;
    const auto moveCard = std::find_if(decision.hand.begin(), decision.hand.end(), [](const auto& card) {
        return card->CT == CardType::Move && CardValue(*card, AttrConstan::Card_Range) > 0;
    });
    if (moveCard == decision.hand.end()) return false;
    // Noted before a cell is found, so a search without result also counts as this turn's retreat
    // and is not repeated.
    unitRunIds.push_back(id);
    const auto candidates = decision.walker->GetAvailbeWlakNode();
    if (!candidates) return false;
    const auto* grid = SqGrid::Instance();
    const bool large = decision.walker->radius > 1 || decision.walker->positions.size() > 1;
    const auto own = decision.walker->positions;
    MapNode* kept = nullptr;
    float best = 0;
    for (MapNode* cell : *candidates) {
        if (cell->UnitId != MapNode::kFree) continue;
        // A unit that covers several cells needs room beyond the one it is placed on, so the last
        // column and row are left out; on a grid 10 wide, X = 9 is skipped.
        if (large && grid && (cell->X >= grid->width - 1 || cell->Y >= grid->height - 1)) continue;
        const glm::ivec2 at(cell->X, cell->Y);
        // Keeps the goal within reach minus one of the present position, so at most 4 cells away
        // for a reach of 5.
        if (static_cast<float>(CommonUtil::Distance(own, at)) > r - 1) continue;
        const auto path = decision.walker->GetPathToTarget(cell->X, cell->Y, false, false);
        if (!path || path->empty()) continue;
        float value = 0;
        for (const auto* hero : decision.heroes) {
            const int distance = CommonUtil::Distance(CellsOf(*hero), at);
            // The cell with the largest sum of distances wins, counting only heroes within 1.5
            // times the reach. At reach 4, heroes at 3 and 5 add 8 and one at 9 adds nothing.
            if (static_cast<float>(distance) <= kRetreatWatchRate * r) value += static_cast<float>(distance);
        }
        // The first usable cell is taken even with a value of 0; later ones must be strictly
        // better.
        if (kept && value <= best) continue;
        kept = cell;
        best = value;
    }
    if (!kept) return false;
    // The goal tile must be in place before the card is played, as PlayForEnemy passes on only the
    // card.
    if (auto* select = SelectUnitManager::Instance()) select->targetMono = SqGrid::GetGridTileMono(kept->X, kept->Y);
    PlayForEnemy(decision, *moveCard);
    return true;
}

// Goes through the hand in its sorted order and plays the first card that passes one of three
// tests: the use rule, the approach to a distant hero, or block with the last point. False means
// that no card fitted.
bool TurnBaseAnalyzeManager::TryPlayByChoice(Decision& decision) {
    auto* data = DataManager::Instance();
    const float ap = decision.actionPoints;
    const float pets = static_cast<float>(decision.mono->GetPetIds().size());
    for (const auto& card : decision.hand) {
        const float cost = CardValue(*card, AttrConstan::Card_CsValue);
        const float range = CardValue(*card, AttrConstan::Card_Range);
        const float block = CardValue(*card, AttrConstan::Card_Block);
        if (cost > ap) continue;
        if ((card->CT == CardType::Attack && decision.noAttack) || (card->CT == CardType::Skill && decision.noSkill) ||
            (card->CT == CardType::Power && decision.noPower) || (card->CT == CardType::Move && decision.noMove)) {
            continue;
        }
        // With a summon limit of 2 and 2 pets already out, a summoning card is passed over.
        if (card->IsHaveCardFeature(CardFeature::Summon) && decision.summonMax <= pets) continue;
        const auto skillRange = card->skill ? data->GetSkillRange(card->skill->RangId) : nullptr;
        if (skillRange && CardUseRule::AllowUseCard(card, *decision.mono, decision.enemy, *skillRange, range, block,
                                                    decision.heroes, decision.targetId)) {
            PlayForEnemy(decision, card);
            return true;
        }
        // Reached when the use rule did not accept the card. It applies only while the hero is out
        // of reach and fewer than two move cards have been played.
        if (decision.moveCardsPlayed < kApproachMoveCards && decision.approach && !decision.approach->empty() &&
            card->CT == CardType::Move && decision.reach < static_cast<float>(decision.distance)) {
            const int steps = combat::Truncate(range);
            // A card with range 1 is not used for approaching.
            if (steps - 1 >= 1) {
                auto path = *decision.approach;
                // Range 4 on a path of 7 cells makes the fourth cell the goal and cuts the path to
                // 4. On a path of 2 cells the goal is the last one and nothing is cut.
                MapNode* goal = path[std::min<std::size_t>(static_cast<std::size_t>(steps - 1), path.size() - 1)];
                if (path.size() > static_cast<std::size_t>(steps)) path.resize(static_cast<std::size_t>(steps));
                // Takes the shortened copy; the path in the decision stays whole for the cards
                // that follow.
                decision.walker->SetTempPath(std::move(path));
                if (auto* select = SelectUnitManager::Instance()) {
                    select->targetMono = SqGrid::GetGridTileMono(goal->X, goal->Y);
                }
                PlayForEnemy(decision, card);
                return true;
            }
        }
        // With exactly one point left, a skill card that gives block is played even though the use
        // rule did not accept it.
        if (ap == 1 && card->CT == CardType::Skill && block > 0) {
            PlayForEnemy(decision, card);
            return true;
        }
    }
    return false;
}

void TurnBaseAnalyzeManager::PlayForEnemy(Decision& decision, const std::shared_ptr<Card>& card) {
    auto* select = SelectUnitManager::Instance();
    auto* hand = HandCardManager::Instance;
    // PlaySelectedCard4EnemyAI takes no arguments, so the selected card, the facing and the shown
    // range are all set up before it is called.
    if (select) select->selectedCard = hand ? hand->GetCardObject(*card) : nullptr;
    if (decision.target) decision.mono->transform().LookAt(decision.target->transform());
    const auto cells = decision.walker->GetSkillRangeNodes(combat::Truncate(CardValue(*card, AttrConstan::Card_Range)));
    SqGrid::ShowSkillNodes(decision.enemy->objInstanceId, cells);
    if (hand) {
        hand->PlaySelectedCard4EnemyAI();
    } else {
        // With no hand to play the card, it is treated as refused: it is skipped from now on and
        // the next decision is started.
        EnemyPlayRefused(card->itemUuid, false);
    }
    CardManager::UpdatePileCount();
}

void TurnBaseAnalyzeManager::GiveUp(int enemyId) {
    UnitGeneralCalculation::ConsumeAttr(enemyId, AttrConstan::ActionPoint, kGiveUpPoints, false);
    // EnemyAction and GiveUp can call each other in a chain; it ends because each link leaves one
    // enemy fewer with points.
    EnemyAction();
}
