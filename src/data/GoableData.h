/*
 * Holds every game table as one plain value: a vector of rows per table, with no lookup, index or
 * check of its own. The row types come from the included headers, and the struct adds just
 * equality and a Boost.Describe listing, through which generic code can walk the tables by name
 * without knowing them. A default-made object has forty empty tables. Copying it copies every row,
 * so pass it by reference where a copy is not wanted.
 */
#pragma once
// The table asset of the data bundle: the 40 game tables, in their one order.
#include <boost/describe/class.hpp>
#include <vector>

#include "data/DataAnimEventRows.h"
#include "data/DataBuffRows.h"
#include "data/DataCardRows.h"
#include "data/DataItemRows.h"
#include "data/DataRoleRows.h"
#include "data/DataRunRows.h"
#include "data/DataSkillRows.h"

struct GoableData {
    std::vector<DataPlayerRole> playerRoleList;
    std::vector<DataEnemyRole> enemyRoleList;
    std::vector<DataUnitAttr> unitAttrList;
    std::vector<DataCardUnitAttr> cardUnitAttrList;
    std::vector<DataConversion> conversionList;
    std::vector<DataUpgradeRule> upgradeRuleList;
    std::vector<DataDamgeSkill> damgeSkillList;
    std::vector<DataPassiveSkill> passiveSkillList;
    std::vector<DataPetSkill> petSkillList;
    std::vector<DataRecoverySkill> recoverySkillList;
    std::vector<DataSummonSkill> summonSkillList;
    std::vector<DataMoveSkill> moveSkillList;
    std::vector<DataSkillRange> skillRangeList;
    std::vector<DataBuff> buffList;
    std::vector<DataSpecialBuff> specialBuffList;
    std::vector<DataEventBuff> eventBuffList;
    std::vector<DataSwitchBuff> switchBuffList;
    std::vector<DataSlideBuff> slideBuffList;
    std::vector<DataContinuedBuff> continuedBuffList;
    std::vector<DataCardBuff> cardBuffList;
    std::vector<DataItemEventBuff> itemEventBuffList;
    std::vector<DataStackBuff> stackBuffList;
    std::vector<DataProp> propList;
    std::vector<DataEquipment> equipmentList;
    std::vector<DataMaterials> materialsList;
    std::vector<DataSkillSign> skillSignList;
    std::vector<DataRelic> relicList;
    std::vector<DataCard> cardList;
    std::vector<DataCheckCondition> checkConditionList;
    std::vector<DataCardEvent> cardEventList;
    std::vector<DataCardEventCondition> cardEventConditionList;
    std::vector<DataCardAction> cardActionList;
    std::vector<DataSkillExtendAction> skillExtendActionList;
    std::vector<DataCardAddAttr> cardAddAttrList;
    std::vector<DataCardUseRule> cardUseRuleList;
    std::vector<DataMapEvent> mapEventList;
    std::vector<DataMapEventSelect> mapEventSelectList;
    std::vector<DataPriceInfo> priceInfoList;
    std::vector<DataCardRelevance> cardRelevanceList;
    std::vector<DataAttackAnimEvent> attackAnimEventList;

    // Compares the tables in declaration order and stops at the first that differs; row order
    // counts, so the same rows in another order are unequal. Every row type needs its own
    // operator== for this to be usable.
    friend bool operator==(const GoableData&, const GoableData&) = default;
};
// The member list is kept by hand in the order of the declarations. Equality picks up a new vector
// by itself, but this list does not: a table left out still compiles, and code that walks the
// description passes over it.
BOOST_DESCRIBE_STRUCT(GoableData, (),
                      (playerRoleList, enemyRoleList, unitAttrList, cardUnitAttrList, conversionList, upgradeRuleList,
                       damgeSkillList, passiveSkillList, petSkillList, recoverySkillList, summonSkillList,
                       moveSkillList, skillRangeList, buffList, specialBuffList, eventBuffList, switchBuffList,
                       slideBuffList, continuedBuffList, cardBuffList, itemEventBuffList, stackBuffList, propList,
                       equipmentList, materialsList, skillSignList, relicList, cardList, checkConditionList,
                       cardEventList, cardEventConditionList, cardActionList, skillExtendActionList, cardAddAttrList,
                       cardUseRuleList, mapEventList, mapEventSelectList, priceInfoList, cardRelevanceList,
                       attackAnimEventList))
