/*
 * Checks that table rows survive the trip through the data store. ExpectEveryTableFoundUnchanged
 * walks the described public members of GoableData, and TableLookups picks the look-up for each
 * row type at compile time. The record found is copied back into a fresh row and compared with the
 * original. The store must have been started from the same tables, and look-up keys must not
 * repeat, or a different row may come back.
 */
#include "support/TableLookups.h"

#include <gtest/gtest.h>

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
#include "run/MapEvent.h"
#include "run/PriceInfo.h"
#include "run/Relic.h"

namespace fixtures {
namespace {

// How each table's rows are found again through the store's public look-ups.
struct TableLookups {
    DataManager& store;

    // The record as its own class, whatever base class the look-up hands out.
    template <class Row, class Found>
    static std::shared_ptr<typename Row::Record> Typed(const std::shared_ptr<Found>& found) {
        // When the look-up hands out a base class, the cast gives null for a record of another
        // class, so a wrong kind of record is reported as a row not found.
        if constexpr (std::is_same_v<Found, typename Row::Record>) {
            return found;
        } else {
            return std::dynamic_pointer_cast<typename Row::Record>(found);
        }
    }

    // Only the branch matching Row is compiled, so each may use key columns that other rows lack.
    // Most tables are keyed by Id; the branches that use other columns matter when building test
    // data, because those columns must then be unique as well.
    template <class Row>
    std::shared_ptr<typename Row::Record> Find(const Row& row) const {
        DataManager& s = store;
        // Both role tables share one look-up, so an id used by a hero and an enemy could bring
        // back the other class, which Typed turns into null.
        if constexpr (std::is_same_v<Row, DataPlayerRole> || std::is_same_v<Row, DataEnemyRole>) {
            return Typed<Row>(s.GetBaseRole(row.Id));
        } else if constexpr (std::is_same_v<Row, DataUnitAttr>) {
            return Typed<Row>(s.GetUnitAttrs(row.Id));
        } else if constexpr (std::is_same_v<Row, DataCardUnitAttr>) {
            return Typed<Row>(s.GetCardUnitAttrs(row.Id));
        } else if constexpr (std::is_same_v<Row, DataConversion>) {
            return Typed<Row>(s.GetConversion(row.Id));
        } else if constexpr (std::is_same_v<Row, DataUpgradeRule>) {
            return Typed<Row>(s.GetUpgradeRule(row.Id));
        } else if constexpr (std::is_base_of_v<SkillColumns, Row>) {
            // Skills are keyed by skill id and level together, so several levels of one skill are
            // told apart even though SkillId repeats.
            return Typed<Row>(s.GetBaseSkillBySkillId(row.SkillId, row.Level, false));
        } else if constexpr (std::is_same_v<Row, DataSkillRange>) {
            return Typed<Row>(s.GetSkillRange(row.Id));
        } else if constexpr (std::is_base_of_v<BuffLeadColumns, Row>) {
            // The result comes back through the second argument; if the look-up leaves it null,
            // the row counts as not found.
            std::shared_ptr<BaseBuff> buff;
            s.GetBaseBuff(row.Id, buff, false);
            return Typed<Row>(buff);
        } else if constexpr (std::is_same_v<Row, DataCard>) {
            return Typed<Row>(s.GetCardById(row.Id, false));
        } else if constexpr (std::is_base_of_v<ItemColumns, Row>) {
            return Typed<Row>(s.GetBaseItemById(row.Id));
        } else if constexpr (std::is_same_v<Row, DataRelic>) {
            return Typed<Row>(s.GetRelicById(row.Id));
        } else if constexpr (std::is_same_v<Row, DataCheckCondition>) {
            return Typed<Row>(s.GetAttrConditionById(row.Id));
        } else if constexpr (std::is_same_v<Row, DataCardEvent>) {
            return Typed<Row>(s.GetCardEventById(row.Id));
        } else if constexpr (std::is_same_v<Row, DataCardEventCondition>) {
            // This look-up takes a list of ids, so it is asked for one and the first result is
            // taken.
            return Typed<Row>(s.GetCardEventConditionsById({row.Id})->front());
        } else if constexpr (std::is_same_v<Row, DataCardAction>) {
            return Typed<Row>(s.GetCardActionById(row.Id));
        } else if constexpr (std::is_same_v<Row, DataSkillExtendAction>) {
            return Typed<Row>(s.GetSkillExtendActionById(row.Id));
        } else if constexpr (std::is_same_v<Row, DataCardAddAttr>) {
            return Typed<Row>(s.GetCardAddAttrById(row.Id));
        } else if constexpr (std::is_same_v<Row, DataCardUseRule>) {
            return Typed<Row>(s.GetCardUseRuleByCardId(row.CardId));
        } else if constexpr (std::is_same_v<Row, DataMapEvent>) {
            return Typed<Row>(s.GetMapEventById(row.Id));
        } else if constexpr (std::is_same_v<Row, DataMapEventSelect>) {
            return Typed<Row>(s.GetMapEventSelectById(row.Id));
        } else if constexpr (std::is_same_v<Row, DataPriceInfo>) {
            return Typed<Row>(s.GetPriceInfoById(row.BId, row.Type));
        } else if constexpr (std::is_same_v<Row, DataCardRelevance>) {
            // Answers a list per role, so the first entry is sure to be this row only when no
            // other row has the same RoleId.
            return Typed<Row>(s.GetCardRelevanceConf(row.RoleId).front());
        } else {
            // A row type that no branch above handles stops the build here, so adding a table of a
            // new kind to GoableData means adding its look-up too.
            static_assert(std::is_same_v<Row, DataAttackAnimEvent>);
            return Typed<Row>(s.GetAnimEventById(row.Id));
        }
    }
};

}  // namespace

// The count goes up before a table's rows are looked at, so empty and failing tables are counted
// too.
int ExpectEveryTableFoundUnchanged(DataManager& store, const GoableData& tables) {
    int checkedTables = 0;
    const TableLookups lookups{store};
    using Lists = boost::describe::describe_members<GoableData, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Lists>([&](auto list) {
        using Row = typename std::decay_t<decltype(tables.*list.pointer)>::value_type;
        ++checkedTables;
        for (const Row& row : tables.*list.pointer) {
            const auto found = lookups.Find(row);
            // A failed ASSERT returns from the lambda alone: the rest of this table is skipped and
            // the walk goes on with the next one.
            ASSERT_TRUE(found) << list.name << " row " << row.Id << " was not found";
            Row back;
            ASSERT_TRUE(Class2Struct(back, found.get())) << list.name;
            // EXPECT rather than ASSERT, so one changed row does not hide others in the same
            // table.
            EXPECT_TRUE(back == row) << list.name << " row " << row.Id << " changed on the way";
        }
    });
    return checkedTables;
}
}  // namespace fixtures
