/*
 * Turns the loaded table rows into shared records filed by key, and answers look-ups over them,
 * over the texts of the selected language and over the units, skill copies and items registered
 * during play. StartUp has to run first: it sets the pointer that Instance() returns, takes over
 * the data, selects the language and files the tables. Some getters hand out the filed record
 * itself, which other askers share, and others a deep clone, so a caller must know which it has
 * before changing it. The registries of units and skill copies hold weak pointers, so an object
 * that has ended reads as not found.
 */
#include "data/DataManager.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "cards/Card.h"
#include "cards/CardAction.h"
#include "cards/CardAddAttr.h"
#include "cards/CardEvent.h"
#include "cards/CardRelevance.h"
#include "cards/CardUseRule.h"
#include "cards/view/HandCardManager.h"
#include "combat/BaseItem.h"
#include "combat/BaseRole.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/CheckCondition.h"
#include "combat/InventoryData.h"
#include "combat/SkillExtendAction.h"
#include "combat/SkillRange.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttackAnimEvent.h"
#include "data/CommonUtil.h"
#include "data/Struct2Class.h"
#include "data/UnitAttr.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "run/MapEvent.h"
#include "run/PriceInfo.h"
#include "run/Relic.h"

namespace {

DataManager* instance = nullptr;

// Default-constructs the Record type named by the row, then lets Struct2Class fill it from the
// row. This is why the complete record classes are included above.
template <class Row>
std::shared_ptr<typename Row::Record> MakeRecord(const Row& row) {
    auto record = std::make_shared<typename Row::Record>();
    Struct2Class(row, record.get());
    return record;
}

// Tests a key before anything is inserted, because emplace would silently keep the old entry on a
// duplicate. A false result makes the caller give up the whole load, not just this row.
template <class Map, class Key>
bool KeyIsFree(const Map& map, const Key& key, std::string_view table) {
    if (!map.contains(key)) return true;
    engine::Log::Error("{0}: the key {1} already exists; the tables stop loading here", table, engine::ToText(key));
    return false;
}

// Returns a copy of the mapped value, or a default-constructed one when the key is missing; for
// the maps of shared pointers that means null. Nothing is inserted, unlike with operator[].
template <class Map, class Key>
auto Find(const Map& map, const Key& key) -> typename Map::mapped_type {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

// Skill 12 at level 3 gives "12_3". The separator keeps it apart from skill 1 at level 23, which
// gives "1_23".
std::string SkillKey(int skillId, int level) {
    return engine::Format("{0}_{1}", skillId, level);
}

}  // namespace

DataManager::DataManager() = default;

// Clears the global pointer only if it still points here, so destroying an older manager does not
// unset a newer one that has started since.
DataManager::~DataManager() {
    if (instance == this) instance = nullptr;
}

DataManager* DataManager::Instance() {
    return instance;
}

void DataManager::StartUp(GoableData tables, LanguageData texts, GameLevelConf levels, int storedLanguage,
                          std::string_view systemLanguage) {
    // Set before the loading below, so that code reached from there can already find this manager
    // through Instance().
    instance = this;
    // The old pointer refers into the texts about to be replaced. Left in place, it would also
    // make SelectLanguage keep it when the requested language is missing.
    languages = nullptr;
    goableData = std::move(tables);
    languageData = std::move(texts);
    levelConf = std::move(levels);
    SelectLanguage(storedLanguage, systemLanguage);
    LoadData();
}

// ---- Loading

template <class Row, class Map>
bool DataManager::FileRows(const std::vector<Row>& rows, Map& map) {
    // Calls that pass the same map share one key space, so an Id has to be unique across all the
    // tables filed into that map.
    for (const auto& row : rows) {
        if (!KeyIsFree(map, row.Id, Row::TableName)) return false;
        map.emplace(row.Id, MakeRecord(row));
    }
    return true;
}

// Can be run again, since filing only reads goableData and leaves the rows in place. The tables
// are emptied first; otherwise the first row would already be reported as a duplicate.
bool DataManager::LoadData() {
    ClearTables();
    return FileAllTables();
}

// Empties what FileAllTables fills and leaves the registries of units, skill copies and inventory
// items alone. Records that someone still holds live on through their shared pointers. A table map
// added to the loader needs its clear here as well.
void DataManager::ClearTables() {
    roleDict.clear();
    attrDict.clear();
    cardAttrDict.clear();
    conversionDict.clear();
    ruleDict.clear();
    skillIdDict.clear();
    skillDict.clear();
    skillRangeDict.clear();
    buffDict.clear();
    itemDict.clear();
    relicDict.clear();
    relicTypeDict.clear();
    conditionDict.clear();
    animEventDict.clear();
    animDataDict.clear();
    cardLibrary.clear();
    cardDict.clear();
    cardEventDict.clear();
    cardEventConditionDict.clear();
    cardActionDict.clear();
    skillExtendActionDict.clear();
    cardAddAttrDict.clear();
    cardUseRuleDict.clear();
    mapEventDict.clear();
    mapEventList.clear();
    MapEventSelectDict.clear();
    priceInfos.clear();
    cardReleDict.clear();
}

// Files the tables in a fixed order and stops at the first duplicate key. Tables filed up to then
// stay filled, later ones stay empty, and the table with the duplicate keeps the rows before it.
bool DataManager::FileAllTables() {
    const GoableData& d = goableData;
    // Skills are reachable in two ways, by row Id and by skill id with level, and both maps point
    // to the same record. Both keys are tested before either insert, so the two maps stay in step.
    const auto skills = [&](const auto& rows) {
        for (const auto& row : rows) {
            const std::string key = SkillKey(row.SkillId, row.Level);
            if (!KeyIsFree(skillIdDict, row.Id, row.TableName) || !KeyIsFree(skillDict, key, row.TableName)) {
                return false;
            }
            std::shared_ptr<BaseSkill> skill = MakeRecord(row);
            skillIdDict.emplace(row.Id, skill);
            skillDict.emplace(key, skill);
        }
        return true;
    };
    // Heroes and enemies share roleDict, so an enemy may not reuse the Id of a hero.
    if (!FileRows(d.playerRoleList, roleDict) || !FileRows(d.enemyRoleList, roleDict) ||
        !FileRows(d.unitAttrList, attrDict) || !FileRows(d.cardUnitAttrList, cardAttrDict) ||
        !FileRows(d.conversionList, conversionDict) || !FileRows(d.upgradeRuleList, ruleDict)) {
        return false;
    }
    // The six skill tables share both skill maps, so Ids and pairs of skill id and level must be
    // unique across them all.
    if (!skills(d.damgeSkillList) || !skills(d.passiveSkillList) || !skills(d.petSkillList) ||
        !skills(d.recoverySkillList) || !skills(d.summonSkillList) || !skills(d.moveSkillList)) {
        return false;
    }
    // Nine buff tables go into one map and four item tables into another. Find can then return a
    // buff or an item without being told which table it came from.
    if (!FileRows(d.skillRangeList, skillRangeDict) || !FileRows(d.buffList, buffDict) ||
        !FileRows(d.specialBuffList, buffDict) || !FileRows(d.eventBuffList, buffDict) ||
        !FileRows(d.switchBuffList, buffDict) || !FileRows(d.slideBuffList, buffDict) ||
        !FileRows(d.continuedBuffList, buffDict) || !FileRows(d.cardBuffList, buffDict) ||
        !FileRows(d.itemEventBuffList, buffDict) || !FileRows(d.stackBuffList, buffDict) ||
        !FileRows(d.propList, itemDict) || !FileRows(d.equipmentList, itemDict) ||
        !FileRows(d.materialsList, itemDict) || !FileRows(d.skillSignList, itemDict)) {
        return false;
    }
    for (const auto& row : d.relicList) {
        if (!KeyIsFree(relicDict, row.Id, row.TableName)) return false;
        auto relic = MakeRecord(row);
        relicDict.emplace(row.Id, relic);
        // The list per type holds the same object as relicDict. GetRelicIdByRandom draws from
        // these lists.
        relicTypeDict[row.Type].push_back(relic);
    }
    for (const auto& row : d.cardList) {
        if (!KeyIsFree(cardDict, row.Id, row.TableName)) return false;
        auto card = MakeRecord(row);
        cardDict.emplace(row.Id, card);
        // The library shares the card object with cardDict, so a change to the filed card shows in
        // both.
        cardLibrary[row.Occupation].push_back(card);
    }
    if (!FileRows(d.checkConditionList, conditionDict) || !FileRows(d.cardEventList, cardEventDict) ||
        !FileRows(d.cardEventConditionList, cardEventConditionDict) || !FileRows(d.cardActionList, cardActionDict) ||
        !FileRows(d.skillExtendActionList, skillExtendActionDict) || !FileRows(d.cardAddAttrList, cardAddAttrDict)) {
        return false;
    }
    for (const auto& row : d.cardUseRuleList) {
        // The key is the card, not the row's Id, which allows one rule per card and lets
        // GetCardUseRuleByCardId look it up directly.
        if (!KeyIsFree(cardUseRuleDict, row.CardId, row.TableName)) return false;
        cardUseRuleDict.emplace(row.CardId, MakeRecord(row));
    }
    for (const auto& row : d.mapEventList) {
        if (!KeyIsFree(mapEventDict, row.Id, row.TableName)) return false;
        auto event = MakeRecord(row);
        mapEventDict.emplace(row.Id, event);
        mapEventList.push_back(event);
    }
    if (!FileRows(d.mapEventSelectList, MapEventSelectDict)) return false;
    // Prices go into a plain list without a key check. When two rows match, GetPriceInfoById
    // returns the earlier one.
    for (const auto& row : d.priceInfoList)
        priceInfos.push_back(MakeRecord(row));
    for (const auto& row : d.cardRelevanceList)
        cardReleDict[row.RoleId].push_back(MakeRecord(row));
    for (const auto& row : d.attackAnimEventList) {
        if (!KeyIsFree(animEventDict, row.Id, row.TableName)) return false;
        animEventDict.emplace(row.Id, MakeRecord(row));
        // Events are grouped by animation in table order: rows 1 and 2 that both have AnimId 7
        // give animDataDict[7] = {1, 2}.
        animDataDict[row.AnimId].push_back(row.Id);
    }
    return true;
}

// ---- Texts and languages

LanguageType DataManager::LanguageOfSystem(std::string_view systemLanguage) {
    // Keeps what stands before the first separator: "zh_CN" gives "zh" and "pt-BR" gives "pt".
    // Without a separator, find_first_of returns npos and the whole text is kept. The comparison
    // is case-sensitive, and an empty or unmatched code ends as English.
    const std::string_view code = systemLanguage.substr(0, systemLanguage.find_first_of("_-."));
    if (code == "zh") return LanguageType::SimpleChinese;
    if (code == "ja") return LanguageType::Japanese;
    if (code == "ru") return LanguageType::Russian;
    if (code == "es") return LanguageType::Spanish;
    if (code == "de") return LanguageType::German;
    if (code == "fr") return LanguageType::French;
    if (code == "pt") return LanguageType::Portuguese;
    return LanguageType::English;
}

// Looks for the requested language among those the asset has. If it is missing, a language
// selected earlier stays; only without one does the fallback to English, then to the first entry,
// apply.
void DataManager::SelectLanguage(int language, std::string_view systemLanguage) {
    // -1 stands for no stored choice, so the system's language decides. If the asset lacks that
    // one, the rules for a missing language apply to it too.
    if (language == -1) language = static_cast<int>(LanguageOfSystem(systemLanguage));
    for (const auto& entry : languageData.languages) {
        if (static_cast<int>(entry.type) == language) {
            languageType = entry.type;
            // Points into languageData, so the selection, like the text pointers handed out from
            // it, holds only until StartUp replaces the texts.
            languages = &entry;
            return;
        }
    }
    if (languages) return;
    // Nothing selected before: English, or failing that whatever language the asset has first.
    const auto english = std::find_if(languageData.languages.begin(), languageData.languages.end(),
                                      [](const Languages& entry) { return entry.type == LanguageType::English; });
    if (english != languageData.languages.end()) {
        languages = &*english;
    } else if (!languageData.languages.empty()) {
        engine::Log::Error("The texts have no English entry; showing {0}", languageData.languages.front().type);
        languages = &languageData.languages.front();
    } else {
        engine::Log::Error("The texts hold no language at all");
        return;
    }
    languageType = languages->type;
}

void DataManager::SwitchLanguage(LanguageType language) {
    // If the asset lacks this language, the old one stays selected, but the views are refreshed
    // all the same.
    SelectLanguage(static_cast<int>(language));
    // By index: a view may register further views while it refreshes.
    for (std::size_t i = 0; i < viewList.size(); ++i) {
        const auto view = viewList[i].lock();
        if (!view) continue;
        // One view's failure is logged and the loop goes on, so the views after it still change
        // language.
        try {
            view->SetLanguage();
        } catch (const std::exception& failure) {
            engine::Log::Error("SwitchLanguage:{0}", failure.what());
        }
    }
    if (auto* hand = HandCardManager::Instance) hand->UpdateCardInfo();
}

// Registers a view once. Only a weak pointer is compared and kept, so registering does not keep
// the view alive; an ended entry locks to null and cannot equal the non-null view.
void DataManager::AddLocalization(const std::shared_ptr<ILanguageLocalization>& view) {
    if (!view) return;
    for (const auto& known : viewList) {
        if (known.lock() == view) return;
    }
    viewList.push_back(view);
}

bool DataManager::GetTextInfo(int id, int type, const TextInfo*& textInfo) const {
    // On failure the caller gets the manager's own tempTextInfo, so the pointer can be read
    // without a null test. GetBuffInfo and GetEnumInfo give null instead.
    textInfo = &tempTextInfo;
    // Id 0 counts as having no text and returns false without the error logged for an unknown id.
    if (id == 0) return false;
    if (languages) {
        for (const auto& entry : languages->textInfos) {
            // The id alone is not enough: the same Id can occur under several types, so both must
            // match.
            if (entry.Id == id && entry.Type == type) {
                textInfo = &entry;
                return true;
            }
        }
    }
    engine::Log::Error("Can not find text by id {0}", id);
    return false;
}

const SkillInfo* DataManager::GetSkillInfo(int skillId, int skLevel) const {
    if (!languages) return nullptr;
    for (const auto& entry : languages->skillInfos) {
        if (entry.SkillId == skillId && entry.Level == skLevel) return &entry;
    }
    return nullptr;
}

bool DataManager::GetBuffInfo(int buffId, const BuffInfo*& buffInfo) const {
    buffInfo = nullptr;
    if (!languages) return false;
    for (const auto& entry : languages->buffInfos) {
        if (entry.BuffId == buffId) {
            buffInfo = &entry;
            return true;
        }
    }
    return false;
}

bool DataManager::GetEnumInfo(std::string_view enumId, const EnumInfo*& enumInfo) const {
    enumInfo = nullptr;
    if (!languages) return false;
    for (const auto& entry : languages->enumInfos) {
        if (entry.Id == enumId) {
            enumInfo = &entry;
            return true;
        }
    }
    return false;
}

// ---- Look-ups and copies

std::shared_ptr<BaseRole> DataManager::GetBaseRole(int id) const {
    return Find(roleDict, id);
}

std::shared_ptr<UnitAttr> DataManager::GetUnitAttrs(int id) const {
    const auto attr = Find(attrDict, id);
    if (!attr) {
        engine::Log::Error("Cannot Find UnitAttr By Id [{0}]", id);
        return nullptr;
    }
    // The caller gets its own copy, so changing a unit's values leaves the table record as it was.
    // GetCardUnitAttrs, by contrast, hands out the shared record.
    return attr->DeepClone();
}

std::shared_ptr<CardUnitAttr> DataManager::GetCardUnitAttrs(int id) const {
    auto attr = Find(cardAttrDict, id);
    if (!attr) engine::Log::Error("Cannot Find GetCardUnitAttrs By Id [{0}]", id);
    return attr;
}

std::shared_ptr<Conversion> DataManager::GetConversion(int id) const {
    return Find(conversionDict, id);
}

std::shared_ptr<UpgradeRule> DataManager::GetUpgradeRule(int id) const {
    return Find(ruleDict, id);
}

std::shared_ptr<BaseSkill> DataManager::GetBaseSkillBySkillId(int skillId, int level, bool clone) {
    auto skill = Find(skillDict, SkillKey(skillId, level));
    if (!skill) {
        engine::Log::Error("Can't Find SkillId[{0}] And Level[{1}]", skillId, level);
        return nullptr;
    }
    // Without clone the caller gets the filed record, which later callers get too, and nothing is
    // registered at runtime.
    if (!clone) return skill;
    auto copy = skill->DeepClone();
    // Copies belong to whoever asked (a card, a unit, a summon's one use); the registry only finds them again,
    // and forgets the ones that ended once it has grown.
    if (runtimeSkillDict.size() >= skillSweepSize) {
        engine::OrderedMap<int, std::weak_ptr<BaseSkill>> live;
        for (const auto& [id, weak] : runtimeSkillDict) {
            if (!weak.expired()) live.emplace(id, weak);
        }
        runtimeSkillDict = std::move(live);
        // The next sweep waits until the registry has doubled, so the cost of the scan is spread
        // over many calls. With 300 live copies left it comes at 600 entries, or at
        // kFirstSkillSweep if that is larger.
        skillSweepSize = std::max(kFirstSkillSweep, runtimeSkillDict.size() * 2);
    }
    runtimeSkillDict.insert_or_assign(copy->uniqueId, copy);
    return copy;
}

std::shared_ptr<SkillRange> DataManager::GetSkillRange(int id) const {
    return Find(skillRangeDict, id);
}

// Id 0 means no buff and fails quietly, while an unknown id is logged. In both cases baseBuff is
// null.
bool DataManager::GetBaseBuff(int id, std::shared_ptr<BaseBuff>& baseBuff, bool isClone) const {
    baseBuff = nullptr;
    if (id == 0) return false;
    const auto buff = Find(buffDict, id);
    if (!buff) {
        engine::Log::Error("Cann't Find Basebuff By Id [{0}]", id);
        return false;
    }
    baseBuff = isClone ? buff->DeepClone() : buff;
    return true;
}

// Returns a clone, so the caller can change the item freely; an unknown id gives null without a
// log entry.
std::shared_ptr<BaseItem> DataManager::GetBaseItemById(int id) const {
    const auto item = Find(itemDict, id);
    return item ? item->DeepClone() : nullptr;
}

std::shared_ptr<Relic> DataManager::GetRelicById(int id) const {
    return Find(relicDict, id);
}

std::shared_ptr<CheckCondition> DataManager::GetAttrConditionById(int id) const {
    return Find(conditionDict, id);
}

std::shared_ptr<AttackAnimEvent> DataManager::GetAnimEventById(int id) const {
    return Find(animEventDict, id);
}

const std::vector<int>* DataManager::GetEventIdsByAnimId(int animId) const {
    const auto found = animDataDict.find(animId);
    return found == animDataDict.end() ? nullptr : &found->second;
}

// Null means that no event names the animation. The ids come from animDataDict, whose entries are
// added right after the event itself is filed, so the look-up finds each of them.
std::unique_ptr<std::vector<std::shared_ptr<AttackAnimEvent>>> DataManager::GetEventsByAnimId(int animId) const {
    const auto* ids = GetEventIdsByAnimId(animId);
    if (!ids) return nullptr;
    auto events = std::make_unique<std::vector<std::shared_ptr<AttackAnimEvent>>>();
    for (const int id : *ids)
        events->push_back(GetAnimEventById(id));
    return events;
}

std::shared_ptr<Card> DataManager::GetCardById(int cardId, bool needClone) const {
    auto card = Find(cardDict, cardId);
    if (!card || !needClone) return card;
    // The clone comes back as a base type, so it is cast to Card again. With needClone false the
    // caller shares the filed card.
    return std::dynamic_pointer_cast<Card>(card->DeepClone());
}

std::shared_ptr<CardEvent> DataManager::GetCardEventById(int cardEventId) const {
    return Find(cardEventDict, cardEventId);
}

// An empty id list gives null rather than an empty vector. An unknown id gives a null element,
// which keeps the result as long as the input and in the same order, so test each element before
// use.
std::unique_ptr<std::vector<std::shared_ptr<CardEventCondition>>> DataManager::GetCardEventConditionsById(
    const std::vector<int>& conditionIds) const {
    if (conditionIds.empty()) return nullptr;
    auto conditions = std::make_unique<std::vector<std::shared_ptr<CardEventCondition>>>();
    for (const int id : conditionIds)
        conditions->push_back(Find(cardEventConditionDict, id));
    return conditions;
}

std::shared_ptr<CardAction> DataManager::GetCardActionById(int id) const {
    return Find(cardActionDict, id);
}

std::shared_ptr<SkillExtendAction> DataManager::GetSkillExtendActionById(int id) const {
    return Find(skillExtendActionDict, id);
}

std::shared_ptr<CardAddAttr> DataManager::GetCardAddAttrById(int id) const {
    return Find(cardAddAttrDict, id);
}

std::shared_ptr<CardUseRule> DataManager::GetCardUseRuleByCardId(int cardId) const {
    return Find(cardUseRuleDict, cardId);
}

std::shared_ptr<MapEvent> DataManager::GetMapEventById(int id) const {
    return Find(mapEventDict, id);
}

std::shared_ptr<MapEventSelect> DataManager::GetMapEventSelectById(int id) const {
    return Find(MapEventSelectDict, id);
}

std::shared_ptr<PriceInfo> DataManager::GetPriceInfoById(int id, PriceType priceType) const {
    for (const auto& price : priceInfos) {
        // Both parts are needed, because a card and a relic can have the same BId.
        if (price->Type == priceType && price->BId == id) return price;
    }
    return nullptr;
}

const std::vector<std::shared_ptr<CardRelevance>>& DataManager::GetCardRelevanceConf(int roleId) const {
    // A static empty list gives the returned reference something lasting to refer to when the role
    // has no rows. GetLibrary returns null in the like case.
    static const std::vector<std::shared_ptr<CardRelevance>> none;
    const auto found = cardReleDict.find(roleId);
    return found == cardReleDict.end() ? none : found->second;
}

const std::vector<std::shared_ptr<Card>>* DataManager::GetLibrary(int occupation) const {
    const auto found = cardLibrary.find(occupation);
    return found == cardLibrary.end() ? nullptr : &found->second;
}

std::vector<std::shared_ptr<BaseSkill>> DataManager::GetBaseSkills() const {
    std::vector<std::shared_ptr<BaseSkill>> skills;
    for (const auto& [key, skill] : skillDict)
        skills.push_back(skill);
    return skills;
}

std::vector<std::shared_ptr<BaseBuff>> DataManager::GetBaseBuffs() const {
    std::vector<std::shared_ptr<BaseBuff>> buffs;
    for (const auto& [id, buff] : buffDict)
        buffs.push_back(buff);
    return buffs;
}

std::vector<std::shared_ptr<SkillExtendAction>> DataManager::GetSkillExtendActions() const {
    std::vector<std::shared_ptr<SkillExtendAction>> actions;
    for (const auto& [id, action] : skillExtendActionDict)
        actions.push_back(action);
    return actions;
}

// Appends to the three lists without clearing them, and the entries are the filed records, not
// copies.
void DataManager::GetTestData(std::vector<std::shared_ptr<BaseSkill>>& skills,
                              std::vector<std::shared_ptr<BaseBuff>>& buffs,
                              std::vector<std::shared_ptr<CardEvent>>& cardEvents) const {
    for (const auto& [key, skill] : skillDict)
        skills.push_back(skill);
    for (const auto& [id, buff] : buffDict)
        buffs.push_back(buff);
    for (const auto& [id, event] : cardEventDict)
        cardEvents.push_back(event);
}

// Draws without replacement from the relics of one type that are marked Random and not already
// among the rewards. A type without relics gives null; otherwise the result may be shorter than
// count, or empty.
std::unique_ptr<std::vector<int>> DataManager::GetRelicIdByRandom(RelicType relicType, int count,
                                                                  const std::vector<int>* rewardIds,
                                                                  const std::vector<int>& ownedRelicIds) const {
    const auto found = relicTypeDict.find(relicType);
    if (found == relicTypeDict.end()) return nullptr;
    const auto contains = [](const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    std::vector<int> candidates;
    for (const auto& relic : found->second) {
        if (relic->Random && !(rewardIds && contains(*rewardIds, relic->Id))) candidates.push_back(relic->Id);
    }
    auto result = std::make_unique<std::vector<int>>();
    while (!candidates.empty() && static_cast<int>(result->size()) < count) {
        // The index is used unchecked, so Random has to stay below the number of candidates. The
        // loop condition keeps that number above zero.
        const int index = CommonUtil::Random(static_cast<int>(candidates.size()));
        const int id = candidates[index];
        candidates.erase(candidates.begin() + index);
        // An owned relic uses up a draw but not a place in the result. With candidates 4, 7 and 9,
        // count 2 and 7 owned, drawing 7, 9, 4 gives 9 and 4; with 4 owned as well, only 9 is
        // left.
        if (!contains(ownedRelicIds, id)) result->push_back(id);
    }
    return result;
}

std::vector<std::shared_ptr<MapEvent>> DataManager::GetMapEventsByLevel(int level, int count) const {
    std::vector<std::shared_ptr<MapEvent>> result;
    std::unordered_set<int> tried;
    // Draws with repeats until enough events are found or each one has been drawn at least once. A
    // fitting event is taken on its first draw, so when the loop ends short of count, none that
    // fits was missed. An empty event list ends it at once.
    while (static_cast<int>(result.size()) < count && tried.size() < mapEventList.size()) {
        const auto& event = mapEventList[CommonUtil::Random(static_cast<int>(mapEventList.size()))];
        tried.insert(event->Id);
        const bool taken = std::find(result.begin(), result.end(), event) != result.end();
        // Both level bounds are inclusive: MinLv 2 and MaxLv 4 admit levels 2, 3 and 4.
        if (taken || event->MaxLv < level || event->MinLv > level) continue;
        result.push_back(event);
    }
    return result;
}

// Copies the matching entry into selectLevelConf. An id without an entry leaves the earlier
// selection in place.
void DataManager::SetLevelConf(int gameDifficultylevelId) {
    for (const auto& level : levelConf.levelConfs) {
        if (level.id == gameDifficultylevelId) {
            selectLevelConf = level;
            return;
        }
    }
}

std::shared_ptr<BaseSkill> DataManager::GetBaseSkillByUniqueIdAtRuntime(int uniqueId) const {
    // Zero returns null without an error. For another id, a copy that has ended is reported just
    // like one that was never registered.
    if (uniqueId == 0) return nullptr;
    const auto found = runtimeSkillDict.find(uniqueId);
    auto skill = found == runtimeSkillDict.end() ? nullptr : found->second.lock();
    if (!skill) engine::Log::Error("Can't Find Skill By UniqueId [{0}]", uniqueId);
    return skill;
}

// ---- Units

int DataManager::AddBaseBuff(const std::shared_ptr<BaseUnit>& unit, int releaseObjId,
                             const std::shared_ptr<BaseBuff>& buff, int stackCount, int fromSkillUniqueId,
                             const std::string& fromItemUuid, int fromBuffUniqueId) {
    // -10 is the result when nothing is passed to the unit, either because there is no unit or
    // because the stack count ends at zero or below.
    if (!unit) return -10;
    const auto* data = Instance();
    // Without a running manager, or when the releaser is no longer registered, the count goes
    // through unchanged.
    const auto releaser = data ? data->GetUnitAtRuntime(releaseObjId) : nullptr;
    if (releaser && buff) {
        float add = 0;
        if (UnitGeneralCalculation::GetAttrValue(releaser, AttrConstan::GetAddStackFromReleaser(buff->Id), add, 0)) {
            stackCount += combat::Truncate(add);
        }
        float rate = 0;
        // The rate works on the count after the flat bonus. With 3 stacks, a bonus of 2 and a rate
        // of 0.4, the count becomes 5 and then 7; the other order would give 6.
        if (UnitGeneralCalculation::GetAttrValue(releaser, AttrConstan::GetRateStackFromReleaser(buff->Id), rate, 0)) {
            stackCount += combat::Truncate(CommonUtil::Round(rate * static_cast<float>(stackCount), 0));
        }
    }
    // Checked after the bonuses, since a negative bonus can bring a positive count down to zero.
    if (stackCount <= 0) return -10;
    const int result = unit->AddBuff(releaseObjId, buff, stackCount, fromSkillUniqueId, fromItemUuid, fromBuffUniqueId);
    engine::Log::Info("Add Buff By Id [{0}], And Stack [{1}]", buff ? buff->Id : 0, result);
    return result;
}

void DataManager::AddUnitAtRuntime(int instanceId, const std::shared_ptr<BaseUnit>& baseUnit) {
    engine::Log::Info("AddUnitAtRuntime By Name {0} And Id {1}", baseUnit ? baseUnit->characterName : std::string{},
                      instanceId);
    // Replaces an earlier unit under the same id. Only a weak pointer is stored, so the unit must
    // be owned elsewhere.
    runtimeUnitDict.insert_or_assign(instanceId, baseUnit);
}

void DataManager::RemoveUnitAtRuntimeById(int instanceId) {
    runtimeUnitDict.erase(instanceId);
}

void DataManager::CleanUnitDict() {
    runtimeUnitDict.clear();
}

std::shared_ptr<BaseUnit> DataManager::GetUnitAtRuntime(int instanceId) const {
    const auto found = runtimeUnitDict.find(instanceId);
    // An unknown id and a unit that has ended both give null, so callers need only one test.
    return found == runtimeUnitDict.end() ? nullptr : found->second.lock();
}

// Null means that nothing is registered. If units are registered but all have ended, the result is
// an empty list.
std::unique_ptr<std::vector<std::shared_ptr<BaseUnit>>> DataManager::GetUnitsAtRuntime() const {
    if (runtimeUnitDict.empty()) return nullptr;
    auto units = std::make_unique<std::vector<std::shared_ptr<BaseUnit>>>();
    for (const auto& [id, unit] : runtimeUnitDict) {
        if (auto live = unit.lock()) units->push_back(std::move(live));
    }
    return units;
}

std::unique_ptr<std::vector<std::shared_ptr<BaseUnit>>> DataManager::SideUnits(int unitObjId, int maxCount,
                                                                               bool allies) const {
    const auto asking = GetUnitAtRuntime(unitObjId);
    if (!asking || runtimeUnitDict.empty()) return nullptr;
    // A unit that is not a hero counts as an enemy; units of neither class are nobody's side.
    const bool askingIsHero = std::dynamic_pointer_cast<PlayerUnit>(asking) != nullptr;
    // Heroes are wanted when a hero asks for allies or a non-hero asks for enemies. In the other
    // two cases the two flags differ and enemy units are collected.
    const bool wantHeroes = allies == askingIsHero;
    auto units = std::make_unique<std::vector<std::shared_ptr<BaseUnit>>>();
    for (const auto& [id, weak] : runtimeUnitDict) {
        const auto unit = weak.lock();
        // The asking unit is left out, so a hero alone on its side gets an empty list of allies.
        if (!unit || id == unitObjId) continue;
        const bool matches = wantHeroes ? std::dynamic_pointer_cast<PlayerUnit>(unit) != nullptr
                                        : std::dynamic_pointer_cast<EnemyUnit>(unit) != nullptr;
        if (matches) units->push_back(unit);
    }
    // Runs after the side filter, so maxCount is applied to matching units only.
    CommonUtil::GetRandomListByMax(*units, maxCount);
    return units;
}

std::unique_ptr<std::vector<std::shared_ptr<BaseUnit>>> DataManager::GetAllyUnitAtRuntime(int unitObjId,
                                                                                          int maxCount) const {
    return SideUnits(unitObjId, maxCount, true);
}

std::unique_ptr<std::vector<std::shared_ptr<BaseUnit>>> DataManager::GetEnemyUnitAtRuntime(int unitObjId,
                                                                                           int maxCount) const {
    return SideUnits(unitObjId, maxCount, false);
}

// ---- Inventory

void DataManager::LoadInventory() {
    if (inventoryData) return;
    const std::lock_guard lock(lockObj);
    if (inventoryData) return;
    auto inventory = std::make_shared<InventoryData>();
    // Stored before Init runs, so a call from Init back to GetInventoryData finds the object at
    // the first test and does not reach for the lock again.
    inventoryData = inventory;
    inventory->Init();
}

// Creates the inventory on first use. Callers share the one object.
std::shared_ptr<InventoryData> DataManager::GetInventoryData() {
    LoadInventory();
    return inventoryData;
}

void DataManager::AddInventoryItemAtRuntime(const std::string& itemUuid,
                                            const std::shared_ptr<InventoryItem>& inventoryItem) {
    // An empty uuid or a null item is ignored, so neither can replace an entry that is already
    // registered.
    if (itemUuid.empty() || !inventoryItem) return;
    runTimeInventoryItemDict.insert_or_assign(itemUuid, inventoryItem);
}

std::shared_ptr<InventoryItem> DataManager::GetInventoryItemAtRuntime(const std::string& itemUuid) const {
    if (itemUuid.empty()) return nullptr;
    auto item = Find(runTimeInventoryItemDict, itemUuid);
    // In the card game a missing item is returned as null without a log entry; in the other modes
    // it is logged as an error.
    if (!item && gameType != GameType::T_Card) {
        engine::Log::Error("Can't Find InventoryItem By UniqueId [{0}]", itemUuid);
    }
    return item;
}
