#pragma once
// The authoring database: one SQLite table per game table, named like its record class, one column per
// column of the row. BasicDataService reads the tables page by page (at most `max` rows whose Id is above
// `startId`) and rebuilds a table from rows; the content packer goes through it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DbColumns.h"
#include "data/GoableData.h"

struct sqlite3;
class AttackAnimEvent;
class Buff;
class Card;
class CardAction;
class CardAddAttr;
class CardBuff;
class CardEvent;
class CardEventCondition;
class CardRelevance;
class CardUnitAttr;
class CardUseRule;
class CheckCondition;
class ContinuedBuff;
class Conversion;
class DamgeSkill;
class EnemyRole;
class Equipment;
class EventBuff;
class ItemEventBuff;
class MapEvent;
class MapEventSelect;
class Materials;
class MoveSkill;
class PassiveSkill;
class PetSkill;
class PlayerRole;
class PriceInfo;
class Prop;
class RecoverySkill;
class Relic;
class SkillExtendAction;
class SkillRange;
class SkillSign;
class SlideBuff;
class SpecialBuff;
class StackBuff;
class SummonSkill;
class SwitchBuff;
class UnitAttr;
class UpgradeRule;

class BasicDataService {
public:
    // Opens the database at `databasePath` read-write, creating the file when it is missing.
    explicit BasicDataService(std::string databasePath);
    ~BasicDataService();
    BasicDataService(const BasicDataService&) = delete;
    BasicDataService& operator=(const BasicDataService&) = delete;

    // <packaged data folder>/Controller/Data/<name>, where the authoring database lives.
    static std::string DefaultPath(std::string_view databaseName);

    bool IsOpen() const { return connection != nullptr; }
    // Why the database could not be opened.
    const std::string& OpenError() const { return openError_; }
    sqlite3* GetConnection() const { return connection; }
    void Close();

    // One page of a table's rows, in the database's order. Empty, with the reason in `error`, when the table
    // is missing or a cell does not fit its column (an array piece that is no number, for one).
    template <class Row>
    std::vector<Row> ReadRows(int startId, int max, std::string* error = nullptr) {
        std::vector<Row> rows;
        const auto columns = db_columns::ColumnsOf<Row>();
        ReadPage(Row::TableName, columns, startId, max, error, [&](const std::vector<db_columns::Cell>& cells) {
            Row row;
            std::string why;
            if (!db_columns::RowOf(cells, row, why)) {
                if (error) *error = std::string(Row::TableName) + ": " + why;
                return false;
            }
            rows.push_back(std::move(row));
            return true;
        });
        return rows;
    }
    // Every row of a table, walked page by page in Id order.
    template <class Row>
    std::vector<Row> ReadAll(int pageSize, std::string* error = nullptr) {
        std::vector<Row> all;
        int startId = kBeforeEveryId;
        while (true) {
            std::string why;
            auto page = ReadRows<Row>(startId, pageSize, &why);
            if (!why.empty()) {
                if (error) *error = why;
                return {};
            }
            if (page.empty()) return all;
            startId = page.back().Id;
            for (auto& row : page)
                all.push_back(std::move(row));
        }
    }
    // All 40 tables; false with the reason on the first that cannot be read.
    bool ReadGoableData(GoableData& tables, int pageSize, std::string* error = nullptr);

    // Drops the table, creates it again and inserts every row, in one transaction: a failure leaves the
    // earlier table as it was and answers false with the reason.
    template <class Row>
    bool CreateDB(const std::vector<Row>& rows, std::string* error = nullptr) {
        return WriteTable(Row::TableName, db_columns::ColumnsOf<Row>(), CellRows(rows), true, error);
    }
    // Inserts every row into the existing table, in one transaction.
    template <class Row>
    bool InsertAll(const std::vector<Row>& rows, std::string* error = nullptr) {
        return WriteTable(Row::TableName, db_columns::ColumnsOf<Row>(), CellRows(rows), false, error);
    }
    // All 40 tables at once.
    bool CreateDB(const GoableData& tables, std::string* error = nullptr);

    // The tables' own readers, as records of their classes.
    std::vector<std::shared_ptr<PlayerRole>> GetPlayerRoles(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<EnemyRole>> GetEnemyRoles(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<UnitAttr>> GetUnitAttrs(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<CardUnitAttr>> GetCardUnitAttrs(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<Conversion>> GetConversions(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<UpgradeRule>> GetUpgradeRules(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<DamgeSkill>> GetDamgeSkills(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<PassiveSkill>> GetPassiveSkills(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<PetSkill>> GetPetSkills(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<RecoverySkill>> GetRecoverySkills(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<SummonSkill>> GetSummonSkills(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<MoveSkill>> GetMoveSkills(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<SkillRange>> GetSkillRanges(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<Buff>> GetBuffs(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<SpecialBuff>> GetSpecialBuffs(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<EventBuff>> GetEventBuffs(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<SwitchBuff>> GetSwitchBuffs(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<SlideBuff>> GetSlideBuffs(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<ContinuedBuff>> GetContinuedBuffs(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<CardBuff>> GetCardBuffs(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<ItemEventBuff>> GetItemEventBuffs(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<StackBuff>> GetStackBuffs(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<Prop>> GetProps(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<Equipment>> GetEquipments(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<Materials>> GetMaterials(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<SkillSign>> GetSkillSigns(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<Relic>> GetRelics(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<Card>> GetCards(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<CheckCondition>> GetCheckConditions(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<CardEvent>> GetCardEvents(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<CardEventCondition>> GetCardEventConditions(int startId, int max,
                                                                            std::string* error = nullptr);
    std::vector<std::shared_ptr<CardAction>> GetCardActions(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<SkillExtendAction>> GetSkillExtendActions(int startId, int max,
                                                                          std::string* error = nullptr);
    std::vector<std::shared_ptr<CardAddAttr>> GetCardAddAttrs(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<CardUseRule>> GetCardUseRules(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<MapEvent>> GetMapEvents(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<MapEventSelect>> GetMapEventSelects(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<PriceInfo>> GetPriceInfos(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<CardRelevance>> GetCardRelevances(int startId, int max, std::string* error = nullptr);
    std::vector<std::shared_ptr<AttackAnimEvent>> GetAttackAnimEvents(int startId, int max,
                                                                      std::string* error = nullptr);

    static constexpr int kBeforeEveryId = -2147483647 - 1;

private:
    using RowSink = std::function<bool(const std::vector<db_columns::Cell>&)>;
    template <class Row>
    static std::vector<std::vector<db_columns::Cell>> CellRows(const std::vector<Row>& rows) {
        std::vector<std::vector<db_columns::Cell>> cells;
        cells.reserve(rows.size());
        for (const auto& row : rows)
            cells.push_back(db_columns::CellsOf(row));
        return cells;
    }
    template <class Row>
    std::vector<std::shared_ptr<typename Row::Record>> Records(int startId, int max, std::string* error);

    void ReadPage(std::string_view table, const std::vector<db_columns::Column>& columns, int startId, int max,
                  std::string* error, const RowSink& sink);
    bool WriteTable(std::string_view table, const std::vector<db_columns::Column>& columns,
                    const std::vector<std::vector<db_columns::Cell>>& rows, bool recreate, std::string* error);

    sqlite3* connection = nullptr;
    std::string path_;
    std::string openError_;
};
