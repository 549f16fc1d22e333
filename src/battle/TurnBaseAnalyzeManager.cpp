/*
 * Runs a battle as a cycle of phases. NewRound starts the summons and traps and a timer,
 * PlayerNewRound refills the units and selects a hero, and PlayEndThisRound opens the enemies'
 * turn. EnemyAction then starts one delayed decision at a time until no enemy has action points,
 * and EnemyEndThisRound and RoundEnd lead back to NewRound. The steps are linked by direct calls
 * and delayed tweens, and they test `stopped` and `et` before acting, so a late timer finds the
 * gate closed. NewBattle has to open that gate first; Clean closes it again.
 */
#include "battle/TurnBaseAnalyzeManager.h"

#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/FreeCameraController.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "battle/TargetManager.h"
#include "cards/CardManager.h"
#include "cards/view/HandCardManager.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/world/tween.h"
#include "run/PlayerManager.h"

namespace {

// Set while a manager is attached and null otherwise, so users of Instance have to expect null.
TurnBaseAnalyzeManager* instance = nullptr;

constexpr int kBlockRefusedText = 124;
constexpr int kInterfaceWords = 100;

using UnitPtr = std::shared_ptr<BaseUnit>;

std::vector<UnitPtr> Registry() {
    auto* data = DataManager::Instance();
    auto units = data ? data->GetUnitsAtRuntime() : nullptr;
    // Moves the list out of what the data manager returns, so it relies on each call handing out a
    // list of its own. The caller can then keep walking it while units leave the board.
    return units ? std::move(*units) : std::vector<UnitPtr>{};
}

// Events can take units off the board in the middle of a walk over the registry.
bool StillRegistered(const UnitPtr& unit) {
    auto* data = DataManager::Instance();
    return data && unit && data->GetUnitAtRuntime(unit->objInstanceId) == unit;
}

// A pet can pass this test too, which is why TryBattleOver asks IsPet as well.
bool IsHero(const UnitPtr& unit) {
    return std::dynamic_pointer_cast<PlayerUnit>(unit) != nullptr;
}

// A hero's pet fights beside the heroes, but does not hold the battle for them once they have all fallen.
bool IsPet(const UnitPtr& unit) {
    const MyControllerMono* mono = unit ? PublicDataManager::FindController(unit->objInstanceId) : nullptr;
    return mono && mono->GetPetSummon();
}

// Passes on the success flag, so a caller can treat a failed read differently from a value of 0;
// Live drops that difference.
bool Read(const UnitPtr& unit, int attrId, float& value) {
    return UnitGeneralCalculation::GetAttrValue(unit, attrId, value, 0, ValueChannel::Stat);
}

float Live(const UnitPtr& unit, int attrId) {
    float value = 0;
    Read(unit, attrId, value);
    return value;
}

// The event reaches the unit's passive skills, then its event buffs; whether an event buff reacted.
bool Fire(const UnitPtr& unit, int eventId) {
    UnitGeneralCalculation::TriggerPassiveSkill(unit, eventId, AttackData{});
    return UnitGeneralCalculation::TriggrEventBuff(unit, eventId, AttackData{});
}

void LookAt(glm::vec3 point) {
    if (auto* camera = FreeCameraController::Instance) camera->SetLookAt(point, false);
}

void LookAtUnit(int unitObjId) {
    if (const auto* mono = PublicDataManager::FindController(unitObjId)) LookAt(mono->transform().position());
}

bool BlockMayNotBeAdded(const UnitPtr& unit) {
    float refused = 0;
    return UnitGeneralCalculation::GetAttrValueByAttrAction(AttrAction::AllowNotAdd, unit, AttrConstan::DefensePhy,
                                                            refused, 0) &&
           refused > 0;
}

void ShowBlockRefused(int unitObjId) {
    const TextInfo* text = nullptr;
    DataManager::Instance()->GetTextInfo(kBlockRefusedText, kInterfaceWords, text);
    PublicDataManager::SpawnString(text ? text->Name : std::string(), unitObjId, false);
}

}  // namespace

TurnBaseAnalyzeManager* TurnBaseAnalyzeManager::Instance() {
    return instance;
}

void TurnBaseAnalyzeManager::Attached() {
    instance = this;
}

void TurnBaseAnalyzeManager::Detaching() {
    // Clears the pointer only if it is still this manager's, so a newer one that attached earlier
    // is not lost.
    if (instance == this) instance = nullptr;
}

void TurnBaseAnalyzeManager::NewBattle() {
    // Pending waits go first, so that no timer of the battle before fires into this one. `stopped`
    // and `et` must both be reset ahead of NewRound, which returns at once while Halted. NewRound
    // lifts the round from 0 to 1, the value PlayerNewRound takes for the first round.
    CancelPending();
    stopped = false;
    // The end of the battle before is left here and only here.
    et = EventTime::All;
    round = 0;
    NewRound();
}

void TurnBaseAnalyzeManager::CancelPending() {
    // The decision wait must not stay active: EnemyAction refuses to start a decision while it is.
    decisionWait.Kill();
    roundStartWait.Kill();
    engine::KillTweens(*this);
    if (isActiveAndEnabled()) StopAllRoutines();
    unitRunIds.clear();
    refusedCards.clear();
}

void TurnBaseAnalyzeManager::NewRound() {
    if (Halted()) return;
    ++round;
    et = EventTime::RoundStart;
    for (const auto& unit : Registry()) {
        if (StillRegistered(unit)) unit->BuffOverByRoundEnd();
    }
    // Handles instead of raw pointers, because a summon may be gone by the time the routine's wait
    // is over; the handle then tests false.
    std::vector<engine::Handle<ObjSummon>> summons;
    float wait = kFirstSummonWait;
    for (ObjSummon* summon : PublicDataManager::GetObjSummonsAtRuntime()) {
        if (!summon) continue;
        summons.emplace_back(summon);
        wait += summon->needTime;
    }
    // Two summons that need 1.5 and 2 seconds give 0.1 + 3.5 + 1 = 4.6 seconds; without summons
    // the wait stays at 0.1.
    if (!summons.empty()) wait += kSummonExtraWait;
    std::vector<engine::Handle<TrapSummon>> traps;
    int occupied = 0;
    for (TrapSummon* trap : PublicDataManager::GetTrapsAtRuntime()) {
        if (!trap) continue;
        traps.emplace_back(trap);
        const MapNode* cell = SqGrid::GetMapNode(trap->position.x, trap->position.y);
        // Only traps with a unit on them lengthen the round start: one second each plus one more
        // if there are any. Two of them after a wait of 4.6 make 7.6 seconds.
        if (cell && cell->HashUnit()) ++occupied;
    }
    if (isActiveAndEnabled()) {
        StartRoutine(PlayObjSummon(std::move(summons)));
        StartRoutine(TriggerTrap(wait, std::move(traps)));
    }
    // Only this wait decides when the heroes' turn begins; it covers the summons' and the traps' turns.
    const float duration = wait + static_cast<float>(occupied) * kTrapWait + (occupied > 0 ? kTrapWait : 0.0f);
    const engine::Handle<TurnBaseAnalyzeManager> self(this);
    // Kept in a member so that CancelPending can kill it; the handle covers the case that the
    // manager itself is gone when the time is up.
    roundStartWait = engine::Delay(duration, [self] {
                         if (self) self->PlayerNewRound();
                     }).SetOwner(*this);
}

engine::Routine TurnBaseAnalyzeManager::PlayObjSummon(std::vector<engine::Handle<ObjSummon>> objSummons) {
    for (const auto& summon : objSummons) {
        if (Halted()) co_return;
        if (!summon) continue;
        const glm::vec3 at = summon->transform().position();
        // Height 0 aims the camera at the ground below the summon.
        LookAt(glm::vec3(at.x, 0.0f, at.z));
        co_await engine::Seconds(summon->needTime);
        // The battle can end and the summon can vanish during the wait, so both are tested again
        // before the skill is used.
        if (Halted()) co_return;
        if (summon) summon->UseSkill(nullptr);
    }
}

// A trap stays spent until someone stands on it at the start of a round.
engine::Routine TurnBaseAnalyzeManager::TriggerTrap(float waitTimes, std::vector<engine::Handle<TrapSummon>> traps) {
    // This is the time NewRound reckoned for the summons, so the traps come after them.
    co_await engine::Seconds(waitTimes);
    for (const auto& trap : traps) {
        if (Halted()) co_return;
        if (!trap) continue;
        const MapNode* cell = SqGrid::GetMapNode(trap->position.x, trap->position.y);
        // Looked up again after the wait; a unit may have left the cell or stepped on it since
        // NewRound counted.
        if (!cell || !cell->HashUnit()) continue;
        trap->SetDefalut();
        LookAt(trap->transform().position());
        co_await engine::NextFrame();
    }
}

void TurnBaseAnalyzeManager::PlayerNewRound() {
    if (Halted()) return;
    et = EventTime::YourRoundStart;
    const bool firstRound = round == 1;
    int heroToSelect = 0;
    const auto units = Registry();
    for (const auto& unit : units) {
        if (!StillRegistered(unit)) continue;
        if (heroToSelect == 0 && IsHero(unit)) heroToSelect = unit->objInstanceId;
        // Enemies are refilled here as well as heroes; the action points they get now are what
        // EnemyAction spends later in the round.
        RefillUnit(unit, firstRound);
    }
    // A second pass, so that the event finds every unit already refilled. The maximum is stored
    // after the event and so includes points the event granted.
    for (const auto& unit : units) {
        if (!StillRegistered(unit)) continue;
        Fire(unit, AttrConstan::Event_PlayerRoundStartDone);
        UnitGeneralCalculation::ReplaceAttrValue(unit, AttrConstan::MaxActionPoint,
                                                 Live(unit, AttrConstan::ActionPoint));
    }
    if (auto* select = SelectUnitManager::Instance()) {
        select->TrySwitchCharacter(PublicDataManager::FindController(heroToSelect), true);
    }
}

void TurnBaseAnalyzeManager::RefillUnit(const std::shared_ptr<BaseUnit>& unit, bool firstRound) {
    const int id = unit->objInstanceId;
    // The cards have to exist before InitHandCards can deal from them, so this comes first and
    // happens once per battle.
    if (firstRound) CardManager::CreateByUnitId(id);
    CardManager::InitHandCards(id, firstRound);
    if (firstRound) Fire(unit, AttrConstan::Event_BettleStart);
    Fire(unit, AttrConstan::Event_RoundStart);
    Fire(unit, AttrConstan::Event_PlayerRoundStart);
    // The events above may have taken the unit off the board.
    if (!StillRegistered(unit)) return;
    RefillActionPoints(unit);
    // Block gained in the round start events above is still subject to this reset; block gained in
    // Event_RoundInit below is not.
    ResetBlock(unit);
    unit->UpdateBuff();
    Fire(unit, AttrConstan::Event_RoundInit);
}

void TurnBaseAnalyzeManager::RefillActionPoints(const std::shared_ptr<BaseUnit>& unit) {
    float points = 0;
    // Without an initial value nothing is refilled, and the unit keeps the points it has.
    if (!Read(unit, AttrConstan::InitActionPoint, points)) return;
    float extra = 0;
    if (Read(unit, AttrConstan::NextRoundActionPoint, extra)) points += extra;
    float saves = 0;
    // With 3 initial points, 1 extra for the next round and 2 left over, a unit that saves its
    // rest starts with 6, any other with 4.
    if (Read(unit, AttrConstan::SaveResidualAp, saves) && saves > 0) points += Live(unit, AttrConstan::ActionPoint);
    // The extra can be negative, so the sum is held at 0 or above.
    points = std::max(points, 0.0f);
    UnitGeneralCalculation::ReplaceAttrValue(unit, AttrConstan::TempActionPoint, points);
    UnitGeneralCalculation::ReplaceAttrValue(unit, AttrConstan::ActionPoint, points);
    // The extra counts for one round; left in place it would be added again in the next.
    UnitGeneralCalculation::ReplaceAttrValue(unit, AttrConstan::NextRoundActionPoint, 0);
}

void TurnBaseAnalyzeManager::ResetBlock(const std::shared_ptr<BaseUnit>& unit) {
    const int id = unit->objInstanceId;
    const float block = Live(unit, AttrConstan::DefensePhy);
    float kept = 0;
    const bool keeps = Read(unit, AttrConstan::AllowNotCleanDefPhy, kept);
    // The attribute works as a cap on the block carried over. Missing or 0 clears all of it, a
    // positive value keeps at most that much (12 block with cap 5 leaves 5), and a negative one
    // falls through both branches and leaves the block untouched.
    if (!keeps || kept == 0) {
        UnitGeneralCalculation::ReplaceAttrValue(unit, AttrConstan::DefensePhy, 0);
    } else if (kept > 0) {
        if (BlockMayNotBeAdded(unit)) {
            UnitGeneralCalculation::ReplaceAttrValue(unit, AttrConstan::DefensePhy, 0);
            ShowBlockRefused(id);
        } else {
            UnitGeneralCalculation::ReplaceAttrValue(unit, AttrConstan::DefensePhy, std::min(block, kept));
        }
    }
    float next = 0;
    if (!Read(unit, AttrConstan::NextRoundDefensePhy, next) || next <= 0) return;
    if (BlockMayNotBeAdded(unit)) {
        ShowBlockRefused(id);
        return;
    }
    // Added after the reset, so it is not cut by the cap: 5 kept and 4 promised make 9.
    UnitGeneralCalculation::AddAttrValue(unit, AttrConstan::DefensePhy, next);
    UnitGeneralCalculation::ReplaceAttrValue(unit, AttrConstan::NextRoundDefensePhy, 0);
    PublicDataManager::SpawnAttrNumber(AttrConstan::DefensePhy, next, id);
}

void TurnBaseAnalyzeManager::PlayEndThisRound() {
    // Since `et` changes as soon as the end is accepted, a second press in the same turn does
    // nothing.
    if (Halted() || et != EventTime::YourRoundStart) return;
    auto* select = SelectUnitManager::Instance();
    if (select && select->isCardAboutToBePlayed) return;
    const int selected = select ? select->selectInstanceID : 0;
    // A card still being played holds the turn; a stunned hero does not.
    if (const auto* mono = PublicDataManager::FindController(selected);
        mono && mono->CurrentCharacterState != CharacterState::Idle && !mono->IsStunned()) {
        return;
    }
    if (select) select->EndTurnAccepted();
    et = EventTime::YourRoundEnd;
    for (const auto& unit : Registry()) {
        if (!StillRegistered(unit) || !IsHero(unit)) continue;
        Fire(unit, AttrConstan::Event_PlayerRoundEnd);
        CardManager::PlayerRoundEnd(unit->objInstanceId);
    }
    if (HandCardManager::Instance) HandCardManager::Instance->PlayerEnd(selected);
    // The phase must be set before EnemyAction is called, because EnemyAction returns in any other
    // phase. The two lists describe a single enemies' turn and start out empty.
    et = EventTime::EnemyRoundStart;
    unitRunIds.clear();
    refusedCards.clear();
    EnemyAction();
}

void TurnBaseAnalyzeManager::EnemyAction() {
    // Only the enemies' turn has a next enemy, and one decision at a time is waited for.
    if (stopped || et != EventTime::EnemyRoundStart || decisionWait.IsActive()) return;
    const auto units = Registry();
    if (units.empty()) {
        EnemyEndThisRound();
        return;
    }
    UnitPtr acting;
    // The loop goes on after the acting enemy is found, so that every enemy gets its chance to
    // revive. The first with points left in registry order acts, and it is picked again until its
    // points are used up.
    for (const auto& unit : units) {
        if (IsHero(unit)) continue;
        ReviveWithSecondStart(unit);
        if (!acting && Live(unit, AttrConstan::ActionPoint) > 0) acting = unit;
    }
    auto* select = SelectUnitManager::Instance();
    if (!acting) {
        if (select) {
            select->selectInstanceID = 0;
            select->targetMono = nullptr;
            select->selectedCard = nullptr;
        }
        EnemyEndThisRound();
        return;
    }
    const int id = acting->objInstanceId;
    auto* mono = PublicDataManager::FindController(id);
    if (!mono) {
        // GiveUp takes the points away and calls back here. If the points stayed, this enemy would
        // be picked over and over.
        GiveUp(id);
        return;
    }
    float wait = kSameSelectionWait;
    // A change of selection moves the camera and gets 1.5 seconds before the decision; an enemy
    // that acts again gets 0.75.
    if (select && select->TrySwitchCharacter(mono, false)) {
        LookAt(mono->transform().position());
        wait = kNewSelectionWait;
    }
    const engine::Handle<TurnBaseAnalyzeManager> self(this);
    // Captures the id rather than the unit, which may die during the wait; DecideAfterWait looks
    // it up again.
    decisionWait = engine::Delay(wait, [self, id] {
                       if (self) self->DecideAfterWait(id);
                   }).SetOwner(*this);
}

// A dead enemy with a second start comes back with part of its life, a smaller part each time.
void TurnBaseAnalyzeManager::ReviveWithSecondStart(const std::shared_ptr<BaseUnit>& unit) {
    float secondStart = 0;
    if (Live(unit, AttrConstan::HP) != 0 || !Read(unit, AttrConstan::DoubleStart, secondStart) || secondStart <= 0) {
        return;
    }
    const float times = Live(unit, AttrConstan::DoubleStartResurrectionTimes);
    // A MaxHP of 60 gives 30 the first time, then 20, then 15. The result is never below 1, since
    // 0 would leave the enemy dead.
    const int hp = static_cast<int>(Live(unit, AttrConstan::MaxHP) / (times + 2.0f));
    UnitGeneralCalculation::ReplaceAttrValue(unit, AttrConstan::HP, static_cast<float>(std::max(hp, 1)));
    UnitGeneralCalculation::AddAttrValue(unit, AttrConstan::DoubleStartResurrectionTimes, 1);
}

void TurnBaseAnalyzeManager::DecideAfterWait(int enemyId) {
    // The wait is over, so a decision that hands the turn on at once may start the next one.
    decisionWait = engine::Tween{};
    if (stopped || et != EventTime::EnemyRoundStart) return;
    auto* data = DataManager::Instance();
    const auto enemy = data ? data->GetUnitAtRuntime(enemyId) : nullptr;
    auto* enemyMono = PublicDataManager::FindController(enemyId);
    // The enemy died while it waited: the next one is picked.
    if (!enemy || !enemyMono || enemyMono->CurrentCharacterState == CharacterState::Die) {
        EnemyAction();
        return;
    }
    UnitList players;
    MonoList playerMonos;
    UnitList enemyies;
    for (const auto& unit : Registry()) {
        if (IsHero(unit)) {
            players.push_back(unit);
            if (auto* mono = PublicDataManager::FindController(unit->objInstanceId)) playerMonos.emplace_back(mono);
        } else {
            enemyies.push_back(unit);
        }
    }
    TryAction(players, playerMonos, enemyies, enemy, engine::Handle<MyControllerMono>(enemyMono));
}

void TurnBaseAnalyzeManager::EnemyPlayRefused(const std::string& itemUuid, bool needWait) {
    // Without this entry the next decision could choose the same card again, and the turn would
    // not move on. A refusal that only asks to wait leaves the card available.
    if (!needWait && !itemUuid.empty()) refusedCards.push_back(itemUuid);
    EnemyAction();
}

void TurnBaseAnalyzeManager::EnemyEndThisRound() {
    if (stopped) return;
    TargetManager::Instance().CleanSelectDict();
    // Set ahead of the events, so that a call to EnemyAction caused by one of them returns at
    // once.
    et = EventTime::EnemyRoundEnd;
    for (const auto& unit : Registry()) {
        if (!StillRegistered(unit) || !std::dynamic_pointer_cast<EnemyUnit>(unit)) continue;
        Fire(unit, AttrConstan::Event_EnemyRoundEnd);
        CardManager::PlayerRoundEnd(unit->objInstanceId);
    }
    const auto* select = SelectUnitManager::Instance();
    if (HandCardManager::Instance) HandCardManager::Instance->PlayerEnd(select ? select->selectInstanceID : 0);
    refusedCards.clear();
    RoundEnd();
}

void TurnBaseAnalyzeManager::RoundEnd() {
    if (Halted()) return;
    for (const auto& unit : Registry()) {
        if (StillRegistered(unit)) Fire(unit, AttrConstan::Event_RoundEnd);
    }
    // An event above may have ended the battle; NewRound tests for that itself and then starts
    // nothing.
    NewRound();
}

void TurnBaseAnalyzeManager::TryBattleOver() {
    if (Halted()) return;
    int heroes = 0;
    int others = 0;
    for (const auto& unit : Registry()) {
        if (!IsHero(unit)) {
            ++others;
        } else if (!IsPet(unit)) {
            ++heroes;
        }
    }
    // Tested before the other side, so a battle in which both sides fall counts as lost.
    if (heroes == 0) {
        et = EventTime::BattleEnd;
        PlayerManager::BattleOverByFail();
        return;
    }
    if (others > 0) return;
    // Set before the routine starts, so that another call during its waits is stopped by Halted
    // and the victory is not reported twice.
    et = EventTime::BattleEnd;
    if (isActiveAndEnabled()) StartRoutine(BattleOver());
}

engine::Routine TurnBaseAnalyzeManager::BattleOver() {
    const auto units = Registry();
    for (const auto& unit : units) {
        if (!IsHero(unit)) continue;
        UnitGeneralCalculation::TriggerPassiveSkill(unit, AttrConstan::Event_BattleOver, AttackData{});
        // Only heroes whose event buff reacted are shown, for a second each. With two of them the
        // victory follows after 2.5 seconds.
        if (!UnitGeneralCalculation::TriggrEventBuff(unit, AttrConstan::Event_BattleOver, AttackData{})) continue;
        LookAtUnit(unit->objInstanceId);
        co_await engine::Seconds(kHeroBuffWait);
    }
    co_await engine::Seconds(kVictoryWait);
    // Tests `stopped` alone, because Halted is already true here through BattleEnd.
    if (stopped) co_return;
    PlayerManager::BattleOver();
}

void TurnBaseAnalyzeManager::Clean() {
    CancelPending();
    // Stays set until NewBattle, so steps that are still called in between return without effect.
    stopped = true;
    datas.clear();
    round = 0;
}
