#pragma once
// The one store of read-only game data. At start-up it opens the scrambled data bundle, selects the language
// and turns every row of the 40 game tables into a record, filed by id; from then on every subsystem asks it
// for records, texts and the selected difficulty. It also keeps the run-time registries of units, skill
// instances and inventory items.
//
// Look-ups hand out the shared template unless they say that they copy; a caller that changes a record asks
// for a copy.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataEnums.h"
#include "data/GameLevelConf.h"
#include "data/GoableData.h"
#include "data/LanguageData.h"
#include "engine/core/ordered_map.h"

class AttackAnimEvent;
class BaseAnimEvent;
class BaseBuff;
class BaseItem;
class BaseRole;
class BaseSkill;
class BaseUnit;
class Card;
class CardAction;
class CardAddAttr;
class CardEvent;
class CardEventCondition;
class CardRelevance;
class CardUnitAttr;
class CardUseRule;
class CheckCondition;
class Conversion;
class InventoryData;
class InventoryItem;
class MapEvent;
class MapEventSelect;
class PriceInfo;
class Relic;
class SkillExtendAction;
class SkillRange;
class UnitAttr;
class UpgradeRule;

// What the data store is started from: the scrambled bundle "Data/gamedata", the stored "Language" setting
// (-1 for the system language) and the system's language code ("en", "zh", "pt"...).
struct DataSources {
    std::vector<std::uint8_t> scrambledBundle;
    int storedLanguage = -1;
    std::string systemLanguage = "en";
};

class DataManager {
public:
    DataManager();
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // The store that was started last; nullptr before the first start and after it is destroyed.
    static DataManager* Instance();

    // Becomes Instance, unscrambles and opens the bundle, selects the language and loads every table. A missing
    // or corrupt bundle gives false and one message naming what is wrong (also logged); the caller exits.
    bool StartUp(DataSources sources, std::string* error = nullptr);
    // The game's start: the built-in resource "Data/gamedata", the stored setting and the system's language.
    bool StartUpFromResources(std::string* error = nullptr);
    // Starts from the three assets directly (tools and tests that build data in memory).
    void StartUp(GoableData tables, LanguageData texts, GameLevelConf levels, int storedLanguage = -1,
                 std::string_view systemLanguage = "en");

    // Converts all 40 tables into records. A repeated key stops the load there, logged; nothing is overwritten.
    // Answers whether every row was filed.
    bool LoadData();

    // ---- Texts and languages
    void SelectLanguage(int language, std::string_view systemLanguage = "en");
    void SwitchLanguage(LanguageType language);
    void AddLocalization(const std::shared_ptr<ILanguageLocalization>& view);
    bool GetTextInfo(int id, int type, const TextInfo*& textInfo) const;
    const SkillInfo* GetSkillInfo(int skillId, int skLevel) const;
    bool GetBuffInfo(int buffId, const BuffInfo*& buffInfo) const;
    bool GetEnumInfo(std::string_view enumId, const EnumInfo*& enumInfo) const;
    LanguageType GetLanguageType() const { return languageType; }
    // Maps a language code to the language it selects: any Chinese gives SimpleChinese, unknown ones English.
    static LanguageType LanguageOfSystem(std::string_view systemLanguage);

    // ---- Look-ups and copies
    std::shared_ptr<BaseRole> GetBaseRole(int id) const;
    std::shared_ptr<UnitAttr> GetUnitAttrs(int id) const;
    std::shared_ptr<CardUnitAttr> GetCardUnitAttrs(int id) const;
    std::shared_ptr<Conversion> GetConversion(int id) const;
    std::shared_ptr<UpgradeRule> GetUpgradeRule(int id) const;
    std::shared_ptr<BaseSkill> GetBaseSkillBySkillId(int skillId, int level, bool clone);
    std::shared_ptr<SkillRange> GetSkillRange(int id) const;
    bool GetBaseBuff(int id, std::shared_ptr<BaseBuff>& baseBuff, bool isClone) const;
    std::shared_ptr<BaseItem> GetBaseItemById(int id) const;
    const engine::OrderedMap<int, std::shared_ptr<Relic>>& GetRelics() const { return relicDict; }
    std::shared_ptr<Relic> GetRelicById(int id) const;
    std::shared_ptr<CheckCondition> GetAttrConditionById(int id) const;
    std::shared_ptr<AttackAnimEvent> GetAnimEventById(int id) const;
    const std::vector<int>* GetEventIdsByAnimId(int animId) const;
    // Null for an unknown animation.
    std::unique_ptr<std::vector<std::shared_ptr<AttackAnimEvent>>> GetEventsByAnimId(int animId) const;
    std::shared_ptr<Card> GetCardById(int cardId, bool needClone) const;
    std::shared_ptr<CardEvent> GetCardEventById(int cardEventId) const;
    // One entry per id, in order; an unknown id leaves a null entry. Null for an empty id list.
    std::unique_ptr<std::vector<std::shared_ptr<CardEventCondition>>> GetCardEventConditionsById(
        const std::vector<int>& conditionIds) const;
    std::shared_ptr<CardAction> GetCardActionById(int id) const;
    std::shared_ptr<SkillExtendAction> GetSkillExtendActionById(int id) const;
    std::shared_ptr<CardAddAttr> GetCardAddAttrById(int id) const;
    std::shared_ptr<CardUseRule> GetCardUseRuleByCardId(int cardId) const;
    std::shared_ptr<MapEvent> GetMapEventById(int id) const;
    std::shared_ptr<MapEventSelect> GetMapEventSelectById(int id) const;
    std::shared_ptr<PriceInfo> GetPriceInfoById(int id, PriceType priceType) const;
    // Empty for a role without relevance rows.
    const std::vector<std::shared_ptr<CardRelevance>>& GetCardRelevanceConf(int roleId) const;
    const std::vector<std::shared_ptr<Card>>* GetLibrary(int occupation) const;
    std::vector<std::shared_ptr<BaseSkill>> GetBaseSkills() const;

    // ---- Battle cards
    // The unit's battle card with that item uuid, as the card piles find it; none for an empty uuid.
    static std::shared_ptr<Card> GetCardAtRuntime(int unitObjId, const std::string& itemUuid);
    std::vector<std::shared_ptr<BaseBuff>> GetBaseBuffs() const;
    std::vector<std::shared_ptr<SkillExtendAction>> GetSkillExtendActions() const;
    void GetTestData(std::vector<std::shared_ptr<BaseSkill>>& skills, std::vector<std::shared_ptr<BaseBuff>>& buffs,
                     std::vector<std::shared_ptr<CardEvent>>& cardEvents) const;

    // Random relics of a type that no hero owns and that are not in `rewardIds`; null for a type without relics.
    // `ownedRelicIds` are the relics the run's heroes already hold.
    std::unique_ptr<std::vector<int>> GetRelicIdByRandom(RelicType relicType, int count,
                                                         const std::vector<int>* rewardIds,
                                                         const std::vector<int>& ownedRelicIds) const;
    std::vector<std::shared_ptr<MapEvent>> GetMapEventsByLevel(int level, int count) const;

    void SetLevelConf(int gameDifficultylevelId);
    LevelConf GetLevelConf() const { return selectLevelConf; }
    const GameLevelConf& GetGameLevelConf() const { return levelConf; }

    // ---- Skill instances
    std::shared_ptr<BaseSkill> GetBaseSkillByUniqueIdAtRuntime(int uniqueId) const;

    // ---- Buffs given by id, with the releaser's stack bonus
    static int AddBaseBuff(const std::shared_ptr<BaseUnit>& unit, int releaseObjId,
                           const std::shared_ptr<BaseBuff>& buff, int stackCount, int fromSkillUniqueId,
                           const std::string& fromItemUuid, int fromBuffUniqueId);

    // ---- Units of the current scene, by unit object id; the registry does not own them
    void AddUnitAtRuntime(int instanceId, const std::shared_ptr<BaseUnit>& baseUnit);
    void RemoveUnitAtRuntimeById(int instanceId);
    void CleanUnitDict();
    std::shared_ptr<BaseUnit> GetUnitAtRuntime(int instanceId) const;
    // Null when the registry is empty; otherwise a snapshot in registry order whose entries stay valid.
    std::unique_ptr<std::vector<std::shared_ptr<BaseUnit>>> GetUnitsAtRuntime() const;
    std::unique_ptr<std::vector<std::shared_ptr<BaseUnit>>> GetAllyUnitAtRuntime(int unitObjId, int maxCount) const;
    std::unique_ptr<std::vector<std::shared_ptr<BaseUnit>>> GetEnemyUnitAtRuntime(int unitObjId, int maxCount) const;

    // ---- The shared inventory and its items by uuid
    void LoadInventory();
    std::shared_ptr<InventoryData> GetInventoryData();
    void AddInventoryItemAtRuntime(const std::string& itemUuid, const std::shared_ptr<InventoryItem>& inventoryItem);
    std::shared_ptr<InventoryItem> GetInventoryItemAtRuntime(const std::string& itemUuid) const;

    // Set on the scene object; the card game runs as T_Card.
    GameType gameType = GameType::T_Card;
    GameMapType mapType = GameMapType::SquareGrid;

    GoableData goableData;
    LanguageData languageData;
    GameLevelConf levelConf;
    LevelConf selectLevelConf;
    LanguageType languageType = LanguageType::English;
    const Languages* languages = nullptr;

private:
    template <class Row, class Map>
    bool FileRows(const std::vector<Row>& rows, Map& map);
    bool FileAllTables();
    void ClearTables();
    std::unique_ptr<std::vector<std::shared_ptr<BaseUnit>>> SideUnits(int unitObjId, int maxCount, bool allies) const;

    std::vector<std::weak_ptr<ILanguageLocalization>> viewList;
    std::shared_ptr<InventoryData> inventoryData;

    engine::OrderedMap<int, std::shared_ptr<BaseRole>> roleDict;
    engine::OrderedMap<int, std::shared_ptr<UnitAttr>> attrDict;
    engine::OrderedMap<int, std::shared_ptr<CardUnitAttr>> cardAttrDict;
    engine::OrderedMap<int, std::shared_ptr<Conversion>> conversionDict;
    engine::OrderedMap<int, std::shared_ptr<UpgradeRule>> ruleDict;
    engine::OrderedMap<int, std::shared_ptr<BaseSkill>> skillIdDict;
    engine::OrderedMap<std::string, std::shared_ptr<BaseSkill>> skillDict;
    engine::OrderedMap<int, std::shared_ptr<SkillRange>> skillRangeDict;
    engine::OrderedMap<int, std::shared_ptr<BaseBuff>> buffDict;
    engine::OrderedMap<int, std::shared_ptr<BaseItem>> itemDict;
    engine::OrderedMap<int, std::shared_ptr<Relic>> relicDict;
    engine::OrderedMap<RelicType, std::vector<std::shared_ptr<Relic>>> relicTypeDict;
    engine::OrderedMap<int, std::shared_ptr<CheckCondition>> conditionDict;
    engine::OrderedMap<int, std::shared_ptr<AttackAnimEvent>> animEventDict;
    engine::OrderedMap<int, std::vector<int>> animDataDict;
    engine::OrderedMap<int, std::vector<std::shared_ptr<Card>>> cardLibrary;
    engine::OrderedMap<int, std::shared_ptr<Card>> cardDict;
    engine::OrderedMap<int, std::shared_ptr<CardEvent>> cardEventDict;
    engine::OrderedMap<int, std::shared_ptr<CardEventCondition>> cardEventConditionDict;
    engine::OrderedMap<int, std::shared_ptr<CardAction>> cardActionDict;
    engine::OrderedMap<int, std::shared_ptr<SkillExtendAction>> skillExtendActionDict;
    engine::OrderedMap<int, std::shared_ptr<CardAddAttr>> cardAddAttrDict;
    engine::OrderedMap<int, std::shared_ptr<CardUseRule>> cardUseRuleDict;
    engine::OrderedMap<int, std::shared_ptr<MapEvent>> mapEventDict;
    std::vector<std::shared_ptr<MapEvent>> mapEventList;
    engine::OrderedMap<int, std::shared_ptr<MapEventSelect>> MapEventSelectDict;
    std::vector<std::shared_ptr<PriceInfo>> priceInfos;
    engine::OrderedMap<int, std::vector<std::shared_ptr<CardRelevance>>> cardReleDict;

    engine::OrderedMap<int, std::weak_ptr<BaseUnit>> runtimeUnitDict;
    static constexpr std::size_t kFirstSkillSweep = 256;
    engine::OrderedMap<int, std::weak_ptr<BaseSkill>> runtimeSkillDict;
    std::size_t skillSweepSize = kFirstSkillSweep;
    engine::OrderedMap<std::string, std::shared_ptr<InventoryItem>> runTimeInventoryItemDict;
    std::mutex lockObj;
    TextInfo tempTextInfo{"", ""};
};
