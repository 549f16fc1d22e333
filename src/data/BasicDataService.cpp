/*
 * Moves rows between a SQLite database and the game's tables, using column lists and cells so that
 * the same SQL code serves every row type. Reading goes from a getter through Records and ReadRows
 * to ReadPage, which hands cells back row by row. Writing goes through WriteTable, which wraps a
 * whole table in one transaction. Both share the connection opened by the constructor and refuse
 * to work once it is null. Failures are reported as text prefixed with the table name, so an empty
 * result has to be judged together with the error string.
 */
#include "data/BasicDataService.h"

#include <sqlite3.h>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "cards/Card.h"
#include "cards/CardAction.h"
#include "cards/CardAddAttr.h"
#include "cards/CardEvent.h"
#include "cards/CardRelevance.h"
#include "cards/CardUseRule.h"
#include "combat/BaseItem.h"
#include "combat/BaseRole.h"
#include "combat/BaseSkill.h"
#include "combat/CheckCondition.h"
#include "combat/SkillExtendAction.h"
#include "combat/SkillRange.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttackAnimEvent.h"
#include "data/Struct2Class.h"
#include "data/UnitAttr.h"
#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "run/MapEvent.h"
#include "run/PriceInfo.h"
#include "run/Relic.h"

namespace {

// Identifiers are quoted: several column names (Check, From, To, Values) are SQL keywords.
std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        // A quote inside a quoted SQL identifier is written twice, so a"b becomes "a""b" and the
        // name cannot end early.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// The text chosen here becomes the declared column type in CREATE TABLE. The INTEGER spelling
// matters for Id: together with PRIMARY KEY it makes the column SQLite's row id, which the paging
// in ReadPage depends on. The return after the switch covers a value outside the enumeration.
const char* TypeName(db_columns::Storage storage) {
    switch (storage) {
        case db_columns::Storage::Integer:
            return "INTEGER";
        case db_columns::Storage::Real:
            return "REAL";
        case db_columns::Storage::Text:
            return "TEXT";
    }
    return "TEXT";
}

// Owns one prepared statement for the length of a scope, so the early returns in ReadPage and
// WriteTable still finalize it. Copying is deleted because two owners would finalize the same
// handle twice.
class Statement {
public:
    Statement(sqlite3* connection, const std::string& sql) {
        // A constructor has no result to return, so failed SQL shows up as a null get(). Callers
        // test that before binding and take the reason from the connection, which still holds it
        // at that point.
        if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK) statement_ = nullptr;
    }
    // Finalizing a null statement does nothing in SQLite, so a failed prepare needs no special
    // case.
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Runs SQL that returns no rows the caller needs, such as BEGIN or CREATE TABLE. `why` is written
// on failure and left alone on success.
bool Execute(sqlite3* connection, const std::string& sql, std::string& why) {
    char* message = nullptr;
    if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    // SQLite allocates the message, so it is copied into `why` before being released. It can be
    // null, hence the fallback text.
    why = message ? message : "the database refused the statement";
    sqlite3_free(message);
    return false;
}

// Goes by the type of the stored value, not of the column, because SQLite lets a cell differ from
// its declared type. Text left in an INTEGER column therefore arrives as a string, and it is up to
// RowOf to accept or reject it.
db_columns::Cell ReadCell(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(statement, index));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, index);
        case SQLITE_NULL:
            return std::monostate{};
        default: {
            // Text and blobs both end up here. The text must be fetched before its size is asked
            // for, since the fetch may convert the value and change its byte count. Using the byte
            // count keeps zero bytes inside the value, and a null pointer becomes an empty string.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
            return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
        }
    }
}

// The counterpart of ReadCell. Parameter indexes start at 1, unlike the result columns that
// ReadCell takes, which start at 0. A cell holding none of the three value types is stored as
// NULL.
void Bind(sqlite3_stmt* statement, int index, const db_columns::Cell& cell) {
    if (const auto* number = std::get_if<std::int64_t>(&cell)) {
        sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* real = std::get_if<double>(&cell)) {
        sqlite3_bind_double(statement, index, *real);
    } else if (const auto* text = std::get_if<std::string>(&cell)) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the cell's string need not outlive
        // this call.
        sqlite3_bind_text(statement, index, text->c_str(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_null(statement, index);
    }
}

}  // namespace

// Does not throw when opening fails: it records the reason, logs it and leaves the connection
// null, so callers have to check IsOpen or the error of their first read or write.
BasicDataService::BasicDataService(std::string databasePath) : path_(std::move(databasePath)) {
    engine::Log::Info("{0}", path_);
    if (sqlite3_open_v2(path_.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite may hand out a connection even when opening fails, and the message lives in it.
        // The text is therefore built before Close releases the handle; a null handle means it
        // could not be allocated.
        openError_ =
            "Cannot open the database " + path_ + ": " + (connection ? sqlite3_errmsg(connection) : "no memory");
        engine::Log::Error("{0}", openError_);
        Close();
        return;
    }
    engine::Log::Info("Final PATH: {0}", path_);
}

BasicDataService::~BasicDataService() {
    Close();
}

std::string BasicDataService::DefaultPath(std::string_view databaseName) {
    return engine::Paths::DataPath() + "/Controller/Data/" + std::string(databaseName);
}

// Can be called repeatedly, and the destructor calls it again, because the pointer is cleared
// after closing. Later reads and writes then stop with "the database is not open" rather than
// using a released handle.
void BasicDataService::Close() {
    if (connection) sqlite3_close(connection);
    connection = nullptr;
}

// Feeds one page of rows to `sink`, with cells in the order of `columns`. The error string is
// written on failure but not cleared on success, so a caller that tests it must pass in an empty
// one. A `max` of 0 yields no rows, and SQLite treats a negative one as no limit.
void BasicDataService::ReadPage(std::string_view table, const std::vector<db_columns::Column>& columns, int startId,
                                int max, std::string* error, const RowSink& sink) {
    const auto fail = [&](const std::string& why) {
        if (error) *error = std::string(table) + ": " + why;
    };
    if (!connection) return fail("the database is not open");
    // The page query: rows whose Id is above startId, at most max of them; Id is the integer primary key, so
    // the database returns them in Id order and paging never skips a row.
    Statement statement(connection, "select * from " + Quoted(table) + " where " + Quoted("Id") + " > ? limit ?");
    if (!statement.get()) return fail(sqlite3_errmsg(connection));
    // The comparison is strictly greater, so the last Id of one page can be passed as the next
    // startId without reading that row twice.
    sqlite3_bind_int(statement.get(), 1, startId);
    sqlite3_bind_int(statement.get(), 2, max);
    // Matches columns by name and remembers their positions, so the table may order its columns
    // differently or have extra ones. A missing column stops the read before the first row is
    // delivered.
    std::vector<int> indices;
    const int count = sqlite3_column_count(statement.get());
    for (const auto& column : columns) {
        int found = -1;
        for (int i = 0; i < count; ++i) {
            if (column.name == sqlite3_column_name(statement.get(), i)) found = i;
        }
        if (found < 0) return fail("no column " + column.name);
        indices.push_back(found);
    }
    int step = SQLITE_ROW;
    // One buffer is reused and overwritten for each row, so a sink has to copy or convert what it
    // wants to keep before returning.
    std::vector<db_columns::Cell> cells(columns.size());
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        for (std::size_t i = 0; i < indices.size(); ++i)
            cells[i] = ReadCell(statement.get(), indices[i]);
        // A sink answering false has already stored its own reason, so this returns without
        // calling fail, which would replace that text.
        if (!sink(cells)) return;
    }
    // The loop ends on anything other than a row. SQLITE_DONE is the normal end; another code
    // means the read broke off partway.
    if (step != SQLITE_DONE) fail(sqlite3_errmsg(connection));
}

// Writes the rows as one unit: BEGIN, optionally drop and create, insert, COMMIT. SQLite includes
// table drops and creation in the transaction, so a rollback also brings back the dropped table.
// An empty `rows` with `recreate` set still commits and leaves an empty table.
bool BasicDataService::WriteTable(std::string_view table, const std::vector<db_columns::Column>& columns,
                                  const std::vector<std::vector<db_columns::Cell>>& rows, bool recreate,
                                  std::string* error) {
    std::string why;
    const auto fail = [&](const std::string& reason) {
        if (connection) {
            // The outcome of ROLLBACK goes into a separate string because `reason` may refer to
            // `why`, and the first failure is the one to report. ROLLBACK itself fails harmlessly
            // when BEGIN did not succeed.
            std::string ignored;
            Execute(connection, "ROLLBACK", ignored);
        }
        if (error) *error = std::string(table) + ": " + reason;
        return false;
    };
    if (!connection) return fail("the database is not open");
    if (!Execute(connection, "BEGIN", why)) return fail(why);
    if (recreate) {
        std::string create = "CREATE TABLE " + Quoted(table) + " (";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0) create += ", ";
            create += Quoted(columns[i].name) + " " + TypeName(columns[i].storage);
            // With integer storage this makes Id the row id, which gives ReadPage its order. It
            // also makes Id unique: a second row with the same Id fails its insert and undoes the
            // whole write.
            if (columns[i].name == "Id") create += " PRIMARY KEY";
        }
        create += ")";
        if (!Execute(connection, "DROP TABLE IF EXISTS " + Quoted(table), why) || !Execute(connection, create, why)) {
            return fail(why);
        }
    }
    std::string insert = "INSERT INTO " + Quoted(table) + " (";
    // Builds the column list and the placeholders in step. Columns Id and Name give ("Id", "Name"
    // in one string and ?, ? in the other, so parameter i + 1 belongs to column i.
    std::string values;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        insert += (i > 0 ? ", " : "") + Quoted(columns[i].name);
        values += i > 0 ? ", ?" : "?";
    }
    // Prepared after the table has been recreated, because SQLite resolves the table and its
    // columns when it prepares the statement.
    Statement statement(connection, insert + ") VALUES (" + values + ")");
    if (!statement.get()) return fail(sqlite3_errmsg(connection));
    for (const auto& row : rows) {
        // A statement that has been stepped must be reset before SQLite accepts new bindings.
        // Reset keeps the old bindings, so a row needs a cell for each column to avoid carrying
        // over a value from the row before.
        sqlite3_reset(statement.get());
        for (std::size_t i = 0; i < row.size(); ++i)
            Bind(statement.get(), static_cast<int>(i) + 1, row[i]);
        if (sqlite3_step(statement.get()) != SQLITE_DONE) return fail(sqlite3_errmsg(connection));
    }
    if (!Execute(connection, "COMMIT", why)) return fail(why);
    return true;
}

// Turns a page of plain rows into shared records, with Row::Record naming the class that belongs
// to the row type. The template is defined here because the getters below instantiate it, and
// creating the records needs the complete classes from the includes above.
template <class Row>
std::vector<std::shared_ptr<typename Row::Record>> BasicDataService::Records(int startId, int max, std::string* error) {
    std::vector<std::shared_ptr<typename Row::Record>> records;
    for (const auto& row : ReadRows<Row>(startId, max, error)) {
        auto record = std::make_shared<typename Row::Record>();
        Struct2Class(row, record.get());
        records.push_back(std::move(record));
    }
    return records;
}

// Fills the tables by walking the described public members of GoableData, so a newly described
// vector of rows is read without changes here. `pageSize` must be positive: with 0 the first page
// is already empty, and the result is empty tables with a true answer. After a failure, earlier
// members stay filled and later ones are untouched.
bool BasicDataService::ReadGoableData(GoableData& tables, int pageSize, std::string* error) {
    bool ok = true;
    using Lists = boost::describe::describe_members<GoableData, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Lists>([&](auto list) {
        // mp_for_each cannot be left early, so after a failure the remaining members are visited
        // but skipped.
        if (!ok) return;
        using Row = typename std::decay_t<decltype(tables.*list.pointer)>::value_type;
        std::string why;
        tables.*list.pointer = ReadAll<Row>(pageSize, &why);
        // Success is judged by the error text and not by the row count, since a table without rows
        // is valid.
        if (!why.empty()) {
            if (error) *error = why;
            ok = false;
        }
    });
    return ok;
}

// Writes the members through the single-table CreateDB, so each table has its own transaction. If
// the third table fails, the first two keep their new contents and the later ones are not
// attempted.
bool BasicDataService::CreateDB(const GoableData& tables, std::string* error) {
    bool ok = true;
    using Lists = boost::describe::describe_members<GoableData, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Lists>([&](auto list) {
        if (ok) ok = CreateDB(tables.*list.pointer, error);
    });
    return ok;
}

// This getter and those below differ just in the row type they pass to Records, which fixes both
// the table read and the class returned. `startId` is exclusive and `max` limits the page.
std::vector<std::shared_ptr<PlayerRole>> BasicDataService::GetPlayerRoles(int startId, int max, std::string* error) {
    return Records<DataPlayerRole>(startId, max, error);
}

std::vector<std::shared_ptr<EnemyRole>> BasicDataService::GetEnemyRoles(int startId, int max, std::string* error) {
    return Records<DataEnemyRole>(startId, max, error);
}

std::vector<std::shared_ptr<UnitAttr>> BasicDataService::GetUnitAttrs(int startId, int max, std::string* error) {
    return Records<DataUnitAttr>(startId, max, error);
}

std::vector<std::shared_ptr<CardUnitAttr>> BasicDataService::GetCardUnitAttrs(int startId, int max,
                                                                              std::string* error) {
    return Records<DataCardUnitAttr>(startId, max, error);
}

std::vector<std::shared_ptr<Conversion>> BasicDataService::GetConversions(int startId, int max, std::string* error) {
    return Records<DataConversion>(startId, max, error);
}

std::vector<std::shared_ptr<UpgradeRule>> BasicDataService::GetUpgradeRules(int startId, int max, std::string* error) {
    return Records<DataUpgradeRule>(startId, max, error);
}

std::vector<std::shared_ptr<DamgeSkill>> BasicDataService::GetDamgeSkills(int startId, int max, std::string* error) {
    return Records<DataDamgeSkill>(startId, max, error);
}

std::vector<std::shared_ptr<PassiveSkill>> BasicDataService::GetPassiveSkills(int startId, int max,
                                                                              std::string* error) {
    return Records<DataPassiveSkill>(startId, max, error);
}

std::vector<std::shared_ptr<PetSkill>> BasicDataService::GetPetSkills(int startId, int max, std::string* error) {
    return Records<DataPetSkill>(startId, max, error);
}

std::vector<std::shared_ptr<RecoverySkill>> BasicDataService::GetRecoverySkills(int startId, int max,
                                                                                std::string* error) {
    return Records<DataRecoverySkill>(startId, max, error);
}

std::vector<std::shared_ptr<SummonSkill>> BasicDataService::GetSummonSkills(int startId, int max, std::string* error) {
    return Records<DataSummonSkill>(startId, max, error);
}

std::vector<std::shared_ptr<MoveSkill>> BasicDataService::GetMoveSkills(int startId, int max, std::string* error) {
    return Records<DataMoveSkill>(startId, max, error);
}

std::vector<std::shared_ptr<SkillRange>> BasicDataService::GetSkillRanges(int startId, int max, std::string* error) {
    return Records<DataSkillRange>(startId, max, error);
}

// The buff kinds are read through separate row types, each with its own table, so an Id taken from
// one getter's page is no starting point for another's.
std::vector<std::shared_ptr<Buff>> BasicDataService::GetBuffs(int startId, int max, std::string* error) {
    return Records<DataBuff>(startId, max, error);
}

std::vector<std::shared_ptr<SpecialBuff>> BasicDataService::GetSpecialBuffs(int startId, int max, std::string* error) {
    return Records<DataSpecialBuff>(startId, max, error);
}

std::vector<std::shared_ptr<EventBuff>> BasicDataService::GetEventBuffs(int startId, int max, std::string* error) {
    return Records<DataEventBuff>(startId, max, error);
}

std::vector<std::shared_ptr<SwitchBuff>> BasicDataService::GetSwitchBuffs(int startId, int max, std::string* error) {
    return Records<DataSwitchBuff>(startId, max, error);
}

std::vector<std::shared_ptr<SlideBuff>> BasicDataService::GetSlideBuffs(int startId, int max, std::string* error) {
    return Records<DataSlideBuff>(startId, max, error);
}

std::vector<std::shared_ptr<ContinuedBuff>> BasicDataService::GetContinuedBuffs(int startId, int max,
                                                                                std::string* error) {
    return Records<DataContinuedBuff>(startId, max, error);
}

std::vector<std::shared_ptr<CardBuff>> BasicDataService::GetCardBuffs(int startId, int max, std::string* error) {
    return Records<DataCardBuff>(startId, max, error);
}

std::vector<std::shared_ptr<ItemEventBuff>> BasicDataService::GetItemEventBuffs(int startId, int max,
                                                                                std::string* error) {
    return Records<DataItemEventBuff>(startId, max, error);
}

std::vector<std::shared_ptr<StackBuff>> BasicDataService::GetStackBuffs(int startId, int max, std::string* error) {
    return Records<DataStackBuff>(startId, max, error);
}

std::vector<std::shared_ptr<Prop>> BasicDataService::GetProps(int startId, int max, std::string* error) {
    return Records<DataProp>(startId, max, error);
}

std::vector<std::shared_ptr<Equipment>> BasicDataService::GetEquipments(int startId, int max, std::string* error) {
    return Records<DataEquipment>(startId, max, error);
}

// Materials is the class of a single record despite its plural name: each pointer in the result
// stands for one row.
std::vector<std::shared_ptr<Materials>> BasicDataService::GetMaterials(int startId, int max, std::string* error) {
    return Records<DataMaterials>(startId, max, error);
}

std::vector<std::shared_ptr<SkillSign>> BasicDataService::GetSkillSigns(int startId, int max, std::string* error) {
    return Records<DataSkillSign>(startId, max, error);
}

std::vector<std::shared_ptr<Relic>> BasicDataService::GetRelics(int startId, int max, std::string* error) {
    return Records<DataRelic>(startId, max, error);
}

// With Ids 9 to 13 in the table, GetCards(10, 2) returns the cards 11 and 12, and GetCards(12, 2)
// then returns 13 alone.
std::vector<std::shared_ptr<Card>> BasicDataService::GetCards(int startId, int max, std::string* error) {
    return Records<DataCard>(startId, max, error);
}

std::vector<std::shared_ptr<CheckCondition>> BasicDataService::GetCheckConditions(int startId, int max,
                                                                                  std::string* error) {
    return Records<DataCheckCondition>(startId, max, error);
}

std::vector<std::shared_ptr<CardEvent>> BasicDataService::GetCardEvents(int startId, int max, std::string* error) {
    return Records<DataCardEvent>(startId, max, error);
}

std::vector<std::shared_ptr<CardEventCondition>> BasicDataService::GetCardEventConditions(int startId, int max,
                                                                                          std::string* error) {
    return Records<DataCardEventCondition>(startId, max, error);
}

std::vector<std::shared_ptr<CardAction>> BasicDataService::GetCardActions(int startId, int max, std::string* error) {
    return Records<DataCardAction>(startId, max, error);
}

std::vector<std::shared_ptr<SkillExtendAction>> BasicDataService::GetSkillExtendActions(int startId, int max,
                                                                                        std::string* error) {
    return Records<DataSkillExtendAction>(startId, max, error);
}

std::vector<std::shared_ptr<CardAddAttr>> BasicDataService::GetCardAddAttrs(int startId, int max, std::string* error) {
    return Records<DataCardAddAttr>(startId, max, error);
}

std::vector<std::shared_ptr<CardUseRule>> BasicDataService::GetCardUseRules(int startId, int max, std::string* error) {
    return Records<DataCardUseRule>(startId, max, error);
}

std::vector<std::shared_ptr<MapEvent>> BasicDataService::GetMapEvents(int startId, int max, std::string* error) {
    return Records<DataMapEvent>(startId, max, error);
}

std::vector<std::shared_ptr<MapEventSelect>> BasicDataService::GetMapEventSelects(int startId, int max,
                                                                                  std::string* error) {
    return Records<DataMapEventSelect>(startId, max, error);
}

std::vector<std::shared_ptr<PriceInfo>> BasicDataService::GetPriceInfos(int startId, int max, std::string* error) {
    return Records<DataPriceInfo>(startId, max, error);
}

std::vector<std::shared_ptr<CardRelevance>> BasicDataService::GetCardRelevances(int startId, int max,
                                                                                std::string* error) {
    return Records<DataCardRelevance>(startId, max, error);
}

// To walk a whole table through a getter, start with kBeforeEveryId, pass the last Id received as
// the next startId, and stop at an empty page that left no error.
std::vector<std::shared_ptr<AttackAnimEvent>> BasicDataService::GetAttackAnimEvents(int startId, int max,
                                                                                    std::string* error) {
    return Records<DataAttackAnimEvent>(startId, max, error);
}
