#pragma once
// The turn loop of a card battle: rounds and their phases, the heroes' turn, the enemies' turn one enemy after
// another with the enemy card AI's decision, and the end of the battle. The same manager keeps the round
// statistics: per unit and round the summed counters, and per hero the records of each card or skill use.
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/ordered_map.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/routine.h"
#include "engine/world/tween.h"

class BaseUnit;
class Card;
class MyControllerMono;
class ObjSummon;
class TrapSummon;

// The battle's phase.
enum class EventTime : int {
    All = 0,
    BattleStart = 1,
    RoundStart = 2,
    YourRoundStart = 11,
    YourRoundEnd = 12,
    EnemyRoundStart = 21,
    EnemyRoundEnd = 22,
    BattleEnd = 99,
};
BOOST_DESCRIBE_ENUM(EventTime, All, BattleStart, RoundStart, YourRoundStart, YourRoundEnd, EnemyRoundStart,
                    EnemyRoundEnd, BattleEnd)

// One use of an item or a skill by a hero within a round.
struct Data4Once {
    int itemId = 0;
    std::string itemUuid;
    int baseSkillId = 0;
    int skillUid = 0;
    engine::OrderedMap<int, float> onceData;
};

// What one unit did in one round.
struct Data4Round {
    int round = 0;
    engine::OrderedMap<int, float> data;
    std::vector<Data4Once> roundData;
};

class TurnBaseAnalyzeManager : public engine::ComponentBase<TurnBaseAnalyzeManager> {
public:
    using UnitList = std::vector<std::shared_ptr<BaseUnit>>;
    using MonoList = std::vector<engine::Handle<MyControllerMono>>;

    static constexpr float kFirstSummonWait = 0.1f;
    static constexpr float kSummonExtraWait = 1.0f;
    static constexpr float kTrapWait = 1.0f;
    static constexpr float kNewSelectionWait = 1.5f;
    static constexpr float kSameSelectionWait = 0.75f;
    static constexpr float kHeroBuffWait = 1.0f;
    static constexpr float kVictoryWait = 0.5f;

    // The turn loop of the current battle; none outside a battle scene.
    static TurnBaseAnalyzeManager* Instance();

    // ---- The turn loop
    void NewBattle();
    void NewRound();
    void PlayerNewRound();
    // The end-turn button: ends the heroes' turn and starts the enemies'; refused while a card is under way.
    void PlayEndThisRound();
    // Picks the next enemy to act, or ends the enemies' turn.
    void EnemyAction();
    // The hand refused the card the enemy AI chose: the card is skipped for the rest of the enemies' turn
    // unless the refusal only asks to wait; then the enemy decides again.
    void EnemyPlayRefused(const std::string& itemUuid, bool needWait);
    // The item uuids of the cards the hand refused in this enemies' turn, in the order they were refused.
    const std::vector<std::string>& RefusedCards() const { return refusedCards; }
    void EnemyEndThisRound();
    void RoundEnd();
    // Ends the battle when one side is gone.
    void TryBattleOver();
    // The battle is wound up: statistics emptied, round 0, every pending step of the loop cancelled.
    void Clean();
    // The enemy card AI: one decision for the acting enemy.
    void TryAction(const UnitList& players, const MonoList& playerMonos, const UnitList& enemyies,
                   const std::shared_ptr<BaseUnit>& selectEnemy,
                   const engine::Handle<MyControllerMono>& selectEnemyMono);

    engine::Routine PlayObjSummon(std::vector<engine::Handle<ObjSummon>> objSummons);
    engine::Routine TriggerTrap(float waitTimes, std::vector<engine::Handle<TrapSummon>> traps);
    engine::Routine BattleOver();

    // ---- Round statistics (recorded in the turn-based game types only; read in any)
    void CreateData4Once(int unitObjId, const std::string& itemUUid, int skillUid);
    void PutDataInThisRound(int unitId, const std::string& itemUUid, int skillUid, int name, float value);
    void PutDataInThisRound(int unitId, int name, float value);
    bool GetAnalyzeDataInThisRound(int unitObjId, int dataName, float& dataValue, float defalutDataValue) const;
    bool GetAnalyzeDataInThisRound(int unitObjId, int dataName, int theRound, float& dataValue) const;
    bool GetAnalyzeDataInThisRound(int unitObjId, const std::string& itemUuid, int dataName, float& dataValue,
                                   float defalutDataValue) const;
    bool GetAnalyzeDataInThisRound(int unitObjId, int skillUid, int dataName, float& dataValue,
                                   float defalutDataValue) const;
    bool GetAnalyzeDataInBattle(int unitObjId, int dataName, float& dataValue, float defalutDataValue) const;

    // The current round number; 0 before the first round.
    int round = 0;
    EventTime et = EventTime::All;
    engine::OrderedMap<int, std::vector<Data4Round>> datas;
    // Enemies that retreated in the current enemies' turn.
    std::vector<int> unitRunIds;

protected:
    void Attached() override;
    void Detaching() override;

private:
    // ---- Turn loop steps (TurnBaseAnalyzeManager.cpp)
    void RefillUnit(const std::shared_ptr<BaseUnit>& unit, bool firstRound);
    void RefillActionPoints(const std::shared_ptr<BaseUnit>& unit);
    void ResetBlock(const std::shared_ptr<BaseUnit>& unit);
    void DecideAfterWait(int enemyId);
    void ReviveWithSecondStart(const std::shared_ptr<BaseUnit>& unit);
    // Kills the loop's waits and sequences and forgets the enemies' turn.
    void CancelPending();
    bool Halted() const { return stopped || et == EventTime::BattleEnd; }

    // ---- Enemy card AI steps (TurnBaseAnalyzeManager_EnemyAI.cpp)
    struct Decision;
    bool TryRetreat(Decision& decision);
    bool TryPlayByChoice(Decision& decision);
    void PlayForEnemy(Decision& decision, const std::shared_ptr<Card>& card);
    void GiveUp(int enemyId);

    // ---- Statistics steps (TurnBaseAnalyzeManager_Statistics.cpp)
    Data4Round* CurrentRound(int unitObjId);
    const Data4Round* FindRound(int unitObjId, int theRound) const;
    static bool KeepsRecords();

    // The wait before the acting enemy's decision; one at a time.
    engine::Tween decisionWait;
    engine::Tween roundStartWait;
    // Cards the hand refused in this enemies' turn, by item uuid.
    std::vector<std::string> refusedCards;
    // Clean stops the loop until the next battle begins.
    bool stopped = false;
};
