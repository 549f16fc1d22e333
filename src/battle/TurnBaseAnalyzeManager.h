#pragma once
// The turn loop of a card battle and its round statistics: per unit and round, the summed statistics and
// the records of each card or skill use. The combat rules read the round and phase and book statistics here.
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/ordered_map.h"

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

class TurnBaseAnalyzeManager {
public:
    // One card, item or skill use within a round.
    struct UseRecord {
        std::string itemUuid;
        int skillUniqueId = 0;
        int itemId = 0;
        int skillId = 0;
        engine::OrderedMap<int, float> data;
    };
    // What one unit did in one round.
    struct RoundRecord {
        int round = 0;
        engine::OrderedMap<int, float> data;
        std::vector<UseRecord> uses;
    };

    TurnBaseAnalyzeManager();
    ~TurnBaseAnalyzeManager();
    TurnBaseAnalyzeManager(const TurnBaseAnalyzeManager&) = delete;
    TurnBaseAnalyzeManager& operator=(const TurnBaseAnalyzeManager&) = delete;

    // The turn loop of the current battle; none outside a battle.
    static TurnBaseAnalyzeManager* Instance();

    void CreateData4Once(int unitObjId, const std::string& itemUuid, int skillUniqueId);
    bool GetAnalyzeDataInBattle(int unitObjId, int dataName, float& value, float defalutValue) const;
    bool GetAnalyzeDataInThisRound(int unitObjId, int dataName, float& value, float defalutValue) const;
    bool GetAnalyzeDataInThisRound(int unitObjId, int dataName, int inRound, float& value) const;
    bool GetAnalyzeDataInThisRound(int unitObjId, int skillUniqueId, int dataName, float& value,
                                   float defalutValue) const;
    void PutDataInThisRound(int unitObjId, int dataName, float value);
    void PutDataInThisRound(int unitObjId, const std::string& itemUuid, int skillUniqueId, int dataName, float value);
    // Forgets every record (a new battle).
    void ClearData() { unitRounds.clear(); }

    // The current round number; 0 before the first round.
    int round = 0;
    EventTime et = EventTime::All;

private:
    RoundRecord* CurrentRound(int unitObjId, bool create);
    const RoundRecord* FindRound(int unitObjId, int inRound) const;
    static bool KeepsRecords();

    engine::OrderedMap<int, std::vector<RoundRecord>> unitRounds;
};
