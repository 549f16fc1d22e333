// The data store: every table survives the trip from rows to records and back through the look-ups, a
// repeated key stops the load, texts follow the language, and copies are the caller's own.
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
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "data/GameDataCodec.h"
#include "data/Struct2Class.h"
#include "data/UnitAttr.h"
#include "engine/core/log.h"
#include "run/MapEvent.h"
#include "run/PriceInfo.h"
#include "run/Relic.h"
#include "support/DataFixtures.h"
#include "support/TableLookups.h"

namespace {

// Takes the tables by value, so a test that passes its own variable keeps an untouched copy to
// compare with. The texts and levels are the small fixtures, and the store handed in is the one
// returned.
DataManager& Started(DataManager& store, GoableData tables) {
    store.StartUp(std::move(tables), fixtures::SmallTexts(), fixtures::SmallLevels());
    return store;
}

// Stands in for a piece of interface that is told about language changes. The count goes up before
// the throw, so a failing view still records that it was called.
class RecordingView : public ILanguageLocalization {
public:
    explicit RecordingView(bool fails = false) : fails_(fails) {}
    void SetLanguage() override {
        ++refreshes;
        if (fails_) throw std::runtime_error("the view has no texts");
    }
    int refreshes = 0;

private:
    bool fails_;
};

}  // namespace

TEST(DataStore, EveryTableIsFoundUnchangedThroughItsLookup) {
    const GoableData tables = fixtures::FilledTables(3);
    DataManager store;
    Started(store, tables);
    // The helper's count is pinned as well as its comparisons, so a change in how much it checks
    // does not pass unnoticed.
    EXPECT_EQ(fixtures::ExpectEveryTableFoundUnchanged(store, tables), 40);
}

TEST(DataStore, TablesSurviveTheBundleBytes) {
    const GoableData tables = fixtures::FilledTables(2);
    const auto decoded = game_data::DecodeGoableData(game_data::Encode(tables), nullptr);
    ASSERT_TRUE(decoded);
    DataManager store;
    Started(store, *decoded);
    // The store was filled from the decoded tables but is compared with the originals, so anything
    // lost or altered in the encoding shows up here.
    EXPECT_EQ(fixtures::ExpectEveryTableFoundUnchanged(store, tables), 40);
    EXPECT_EQ(game_data::DecodeLanguageData(game_data::Encode(fixtures::SmallTexts()), nullptr),
              fixtures::SmallTexts());
    EXPECT_EQ(game_data::DecodeGameLevelConf(game_data::Encode(fixtures::SmallLevels()), nullptr),
              fixtures::SmallLevels());
}

TEST(DataStore, DamagedAssetBytesAreRefusedNotMisread) {
    const auto bytes = game_data::Encode(fixtures::FilledTables(1));
    // Three kinds of damage: data that ends too early, a count far beyond the data, and one byte
    // left over after a complete read. The last matters because every field would decode and the
    // surplus would otherwise go unnoticed.
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    std::vector<std::uint8_t> hugeCount = bytes;
    // Bytes 0 to 3 stay as they are, so the version is still accepted and the refusal comes from
    // the oversized count.
    hugeCount[4] = hugeCount[5] = hugeCount[6] = hugeCount[7] = 0xFF;
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    for (const auto* damaged : {&cut, &hugeCount, &longer}) {
        std::string error;
        EXPECT_EQ(game_data::DecodeGoableData(*damaged, &error), std::nullopt);
        EXPECT_NE(error.find("GoableData is damaged"), std::string::npos) << error;
    }
    std::string error;
    // The version is judged first: these four bytes hold nothing else, yet the message speaks of
    // another version and not of damage.
    EXPECT_EQ(game_data::DecodeLanguageData({9, 0, 0, 0}, &error), std::nullopt);
    EXPECT_NE(error.find("another version"), std::string::npos);
}

TEST(DataStore, RepeatedKeysStopTheLoadWithoutOverwriting) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*spoil)(GoableData&);
    };
    const Case cases[] = {
        {"a hero and an enemy role share an id", [](GoableData& d) { d.enemyRoleList[0].Id = d.playerRoleList[0].Id; }},
        {"two skill rows share SkillId and Level",
         [](GoableData& d) {
             // Skills are keyed by id and level together, so both have to match to make a repeat.
             d.passiveSkillList[0].SkillId = d.damgeSkillList[0].SkillId;
             d.passiveSkillList[0].Level = d.damgeSkillList[0].Level;
         }},
        {"two buff kinds share an id", [](GoableData& d) { d.stackBuffList[0].Id = d.buffList[0].Id; }},
        {"two use rules name one card",
         [](GoableData& d) { d.cardUseRuleList[1].CardId = d.cardUseRuleList[0].CardId; }},
    };
    for (const auto& c : cases) {
        GoableData tables = fixtures::FilledTables(2);
        c.spoil(tables);
        DataManager store;
        engine::LogCapture log;
        store.StartUp(tables, fixtures::SmallTexts(), fixtures::SmallLevels());
        EXPECT_TRUE(log.Contains("already exists")) << c.what;
        // Attack animation events load after all the tables spoiled here. Not finding even the
        // last of them shows that the load stopped at the repeat and did not merely skip the row.
        EXPECT_FALSE(store.GetAnimEventById(tables.attackAnimEventList.back().Id)) << c.what << ": later tables loaded";
    }
    GoableData tables = fixtures::FilledTables(2);
    const int firstRoleLevel = tables.playerRoleList[0].Level;
    // The hero row loads before the enemy row. The record under the shared id must therefore still
    // carry the hero's level, which was noted before the tables were spoiled.
    tables.enemyRoleList[0].Id = tables.playerRoleList[0].Id;
    DataManager store;
    store.StartUp(tables, fixtures::SmallTexts(), fixtures::SmallLevels());
    EXPECT_EQ(store.GetBaseRole(tables.playerRoleList[0].Id)->Level, firstRoleLevel);
}

TEST(DataStore, FurtherIndicesKeepRowOrder) {
    GoableData tables = fixtures::FilledTables(3);
    for (auto& card : tables.cardList)
        card.Occupation = 0;
    // Rows 0 and 2 stay in library 0 while row 1 moves to library -1, so the check below covers
    // both the grouping and the order across a gap.
    tables.cardList[1].Occupation = -1;
    for (auto& row : tables.attackAnimEventList)
        row.AnimId = 77;
    DataManager store;
    Started(store, tables);
    const auto* colourless = store.GetLibrary(0);
    ASSERT_TRUE(colourless);
    ASSERT_EQ(colourless->size(), 2u);
    EXPECT_EQ((*colourless)[0]->Id, tables.cardList[0].Id);
    EXPECT_EQ((*colourless)[1]->Id, tables.cardList[2].Id);
    EXPECT_EQ(store.GetLibrary(-1)->size(), 1u);
    // An occupation without cards has no library at all, so callers must test for null; the
    // relevance look-up further down answers with an empty list instead.
    EXPECT_EQ(store.GetLibrary(5), nullptr);
    const std::vector<int> events{tables.attackAnimEventList[0].Id, tables.attackAnimEventList[1].Id,
                                  tables.attackAnimEventList[2].Id};
    EXPECT_EQ(*store.GetEventIdsByAnimId(77), events);
    EXPECT_EQ(store.GetEventsByAnimId(78), nullptr);
    EXPECT_TRUE(store.GetCardRelevanceConf(-5).empty());
}

TEST(DataStore, CopiesAreTheCallersOwn) {
    const GoableData tables = fixtures::FilledTables(1);
    DataManager store;
    Started(store, tables);
    const auto& skillRow = tables.damgeSkillList[0];
    // With the last argument false, callers share the store's own record, so a change made through
    // one pointer is seen by all of them.
    const auto shared = store.GetBaseSkillBySkillId(skillRow.SkillId, skillRow.Level, false);
    EXPECT_EQ(shared, store.GetBaseSkillBySkillId(skillRow.SkillId, skillRow.Level, false));
    const auto first = store.GetBaseSkillBySkillId(skillRow.SkillId, skillRow.Level, true);
    const auto second = store.GetBaseSkillBySkillId(skillRow.SkillId, skillRow.Level, true);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_NE(first->uniqueId, second->uniqueId);
    // Each copy gets its own uniqueId and can be found again by it while the test holds it. Id 0
    // belongs to no copy.
    EXPECT_EQ(store.GetBaseSkillByUniqueIdAtRuntime(first->uniqueId), first);
    EXPECT_EQ(store.GetBaseSkillByUniqueIdAtRuntime(0), nullptr);
    // The copy keeps its concrete class and is not cut down to the base skill.
    EXPECT_TRUE(std::dynamic_pointer_cast<DamgeSkill>(first));

    const auto attrs = store.GetUnitAttrs(tables.unitAttrList[0].Id);
    // Each call builds a fresh set of attributes, so the 500 stays with this caller and the next
    // call still reads the fixture's 0.
    attrs->HP = 500;
    EXPECT_EQ(store.GetUnitAttrs(tables.unitAttrList[0].Id)->HP, 0);

    const auto card = store.GetCardById(tables.cardList[0].Id, true);
    ASSERT_TRUE(card);
    EXPECT_NE(card, store.GetCardById(tables.cardList[0].Id, false));
    // Materials are handed out as one shared record, whereas every request for a prop makes a new
    // one.
    EXPECT_EQ(store.GetBaseItemById(tables.materialsList[0].Id), store.GetBaseItemById(tables.materialsList[0].Id));
    EXPECT_NE(store.GetBaseItemById(tables.propList[0].Id), store.GetBaseItemById(tables.propList[0].Id));
}

TEST(DataStore, MissesAnswerNullAndLogOnlyWhereSaid) {
    const GoableData tables = fixtures::FilledTables(1);
    DataManager store;
    Started(store, tables);
    engine::LogCapture log;
    std::shared_ptr<BaseBuff> buff;
    // The silent miss comes first, while the log is still empty; after the logged misses below,
    // the check for no lines could not hold.
    EXPECT_FALSE(store.GetBaseBuff(0, buff, false));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(store.GetBaseBuff(-3, buff, true));
    EXPECT_TRUE(log.Contains("Cann't Find Basebuff By Id [-3]"));
    EXPECT_EQ(store.GetBaseSkillBySkillId(-1, 1, true), nullptr);
    EXPECT_TRUE(log.Contains("Can't Find SkillId[-1] And Level[1]"));
    EXPECT_EQ(store.GetUnitAttrs(-1), nullptr);
    EXPECT_TRUE(log.Contains("Cannot Find UnitAttr By Id [-1]"));
    // Cleared so that the final check covers just the silent look-ups that follow.
    log.Clear();
    EXPECT_EQ(store.GetBaseRole(-1), nullptr);
    EXPECT_EQ(store.GetCardById(-1, true), nullptr);
    EXPECT_EQ(store.GetCardEventConditionsById({}), nullptr);
    // An unknown id leaves a null in its place, so results still line up with the ids asked for,
    // and callers must test each entry. An empty request gives null instead of a list.
    const auto withHole = store.GetCardEventConditionsById({tables.cardEventConditionList[0].Id, -9});
    ASSERT_EQ(withHole->size(), 2u);
    EXPECT_EQ((*withHole)[1], nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(DataStore, PricesAreSearchedInRowOrder) {
    GoableData tables = fixtures::FilledTables(2);
    // Both rows now answer to the same type and BId. Unlike a repeated key in the tables above,
    // this does not stop the load: the search returns the first matching row.
    tables.priceInfoList[1].Type = tables.priceInfoList[0].Type;
    tables.priceInfoList[1].BId = tables.priceInfoList[0].BId;
    DataManager store;
    Started(store, tables);
    EXPECT_EQ(store.GetPriceInfoById(tables.priceInfoList[0].BId, tables.priceInfoList[0].Type)->Id,
              tables.priceInfoList[0].Id);
}

TEST(DataStore, RandomRelicsSkipOwnedRewardedAndUndrawable) {
    GoableData tables;
    for (int id = 1; id <= 6; ++id) {
        DataRelic relic;
        relic.Id = id;
        relic.Type = RelicType::Rare;
        // Relic 6 is the one that may not be drawn. With 1 rewarded and 2 owned, just 3, 4 and 5
        // are left.
        relic.Random = id != 6;
        tables.relicList.push_back(relic);
    }
    DataManager store;
    Started(store, tables);
    const std::vector<int> rewarded{1};
    const std::vector<int> owned{2};
    // The draw is random, so it is repeated to give a wrongly admitted relic many chances to
    // appear.
    for (int round = 0; round < 20; ++round) {
        // Ten are asked for and three qualify: the draw must end with those three, without repeats
        // or endless retries.
        const auto drawn = store.GetRelicIdByRandom(RelicType::Rare, 10, &rewarded, owned);
        ASSERT_TRUE(drawn);
        std::vector<int> sorted = *drawn;
        // The order of the draw is not fixed, so it is sorted before comparing.
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{3, 4, 5}));
    }
    // No relic of this type exists, and the answer is null, not an empty list. The next line shows
    // that the rewarded list itself may be null.
    EXPECT_EQ(store.GetRelicIdByRandom(RelicType::Boss1, 1, nullptr, {}), nullptr);
    EXPECT_EQ(store.GetRelicIdByRandom(RelicType::Rare, 2, nullptr, {})->size(), 2u);
}

TEST(DataStore, MapEventsFitTheLevelAndEnd) {
    GoableData tables;
    // Both ends of a range count. At level 1 the first event (1 to 1) and the third (1 to 3) fit,
    // while the second (2 to 3) does not.
    const std::pair<int, int> ranges[] = {{1, 1}, {2, 3}, {1, 3}};
    int id = 1;
    for (const auto& [min, max] : ranges) {
        DataMapEvent event;
        event.Id = id++;
        event.MinLv = min;
        event.MaxLv = max;
        tables.mapEventList.push_back(event);
    }
    DataManager store;
    Started(store, tables);
    for (int round = 0; round < 20; ++round) {
        // Five are requested and two fit, so the draw has to stop short instead of searching for
        // more.
        const auto drawn = store.GetMapEventsByLevel(1, 5);
        ASSERT_EQ(drawn.size(), 2u);
        for (const auto& event : drawn)
            EXPECT_NE(event->Id, 2);
    }
    // A store that was not started has no events and answers with an empty list.
    EXPECT_TRUE(DataManager().GetMapEventsByLevel(1, 3).empty());
}

TEST(DataStore, DifficultySelection) {
    DataManager store;
    Started(store, {});
    store.SetLevelConf(2);
    EXPECT_EQ(store.GetLevelConf().name, "Hard");
    // An unknown difficulty is ignored and the earlier choice stays in force.
    store.SetLevelConf(42);
    EXPECT_EQ(store.GetLevelConf().name, "Hard");
    const LevelConf& level = store.GetGameLevelConf().levelConfs[0];
    // Addresses are compared to show that it is the same object and not an equal one. Levels
    // outside the configured ones, here 0 and 4, fall back to level3Conf.
    EXPECT_EQ(&level.GetGameWayConf(0), &level.level3Conf);
    EXPECT_EQ(&level.GetGameWayConf(4), &level.level3Conf);
    EXPECT_EQ(level.GetBattleCredit(1, WayType::Battle), 10);
    EXPECT_EQ(level.GetBattleCredit(2, WayType::EliteBattle), 25);
    EXPECT_EQ(level.GetBattleCredit(2, WayType::Campfire), 0);
    // Credit does not follow that fallback: level 4 gets the level 3 configuration above, but pays
    // 0.
    EXPECT_EQ(level.GetBattleCredit(4, WayType::Battle), 0);
}

TEST(DataStoreTexts, LookupsAndMisses) {
    DataManager store;
    Started(store, {});
    const TextInfo* text = nullptr;
    {
        engine::LogCapture log;
        // Id 0 means no text, so the miss is not logged. The pointer is still set, to a record
        // with an empty name, so it can be read after a false return.
        EXPECT_FALSE(store.GetTextInfo(0, 0, text));
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(text->Name, "");
        EXPECT_FALSE(store.GetTextInfo(555, 0, text));
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("Can not find text by id 555"));
    }
    // The second argument picks among the texts that share id 101.
    EXPECT_TRUE(store.GetTextInfo(101, 100, text));
    EXPECT_EQ(text->Name, "Over");
    EXPECT_FALSE(store.GetTextInfo(7, 0, text));
    EXPECT_EQ(store.GetSkillInfo(11, 2)->Name, "Strike+");
    // A missing level is a miss, with no fallback to level 2 of the same skill.
    EXPECT_EQ(store.GetSkillInfo(11, 3), nullptr);
    const BuffInfo* buff = nullptr;
    EXPECT_TRUE(store.GetBuffInfo(201, buff));
    const EnumInfo* info = nullptr;
    EXPECT_TRUE(store.GetEnumInfo("Exhaust", info));
    // Names are matched by exact case.
    EXPECT_FALSE(store.GetEnumInfo("exhaust", info));
}

TEST(DataStoreTexts, LanguageChoice) {
    struct Case {
        int stored;
        const char* system;
        LanguageType expected;
    };
    // A stored -1 leaves the choice to the system's language. Any other stored value here wins
    // over it: 6 gives French on an English system, and 3 gives English on a French one.
    const Case cases[] = {
        {-1, "fr", LanguageType::French},
        {-1, "zh_TW", LanguageType::English},  // no Chinese texts in the fixture:
                                               // English
        {-1, "xx", LanguageType::English},
        {6, "en", LanguageType::French},
        {3, "fr", LanguageType::English},
    };
    for (const auto& c : cases) {
        DataManager store;
        store.StartUp({}, fixtures::SmallTexts(), fixtures::SmallLevels(), c.stored, c.system);
        EXPECT_EQ(store.GetLanguageType(), c.expected) << c.stored << " " << c.system;
    }
    // This maps a system code to a language without asking whether texts for it are loaded. That
    // is why zh_TW is SimpleChinese here, while the store above settled on English.
    EXPECT_EQ(DataManager::LanguageOfSystem("zh_TW"), LanguageType::SimpleChinese);
    EXPECT_EQ(DataManager::LanguageOfSystem("pt"), LanguageType::Portuguese);
}

TEST(DataStoreTexts, SwitchingRefreshesEveryViewOnceAndKeepsAMissingLanguage) {
    DataManager store;
    Started(store, {});
    const auto view = std::make_shared<RecordingView>();
    const auto failing = std::make_shared<RecordingView>(true);
    const auto last = std::make_shared<RecordingView>();
    store.AddLocalization(view);
    // Added twice on purpose: the single refresh below shows that the repeat is ignored.
    store.AddLocalization(view);
    // The failing view stands between two working ones, so the refresh of the last one proves that
    // the exception was caught and logged without ending the round.
    store.AddLocalization(failing);
    store.AddLocalization(last);
    engine::LogCapture log;
    store.SwitchLanguage(LanguageType::French);
    EXPECT_EQ(store.GetLanguageType(), LanguageType::French);
    EXPECT_EQ(view->refreshes, 1);
    EXPECT_EQ(last->refreshes, 1);
    EXPECT_TRUE(log.Contains("SwitchLanguage:the view has no texts"));
    // The fixture has no Japanese texts, so the switch is refused and the French ones stay in use,
    // as the look-up below confirms.
    store.SwitchLanguage(LanguageType::Japanese);
    EXPECT_EQ(store.GetLanguageType(), LanguageType::French);
    const TextInfo* text = nullptr;
    EXPECT_TRUE(store.GetTextInfo(101, 0, text));
    EXPECT_EQ(text->Name, "Gardien");
}

TEST(DataStoreStartUp, MissingOrCorruptBundleGivesOneClearMessage) {
    std::string error;
    DataManager store;
    EXPECT_FALSE(store.StartUp(DataSources{}, &error));
    EXPECT_NE(error.find("Data/gamedata"), std::string::npos);
    DataSources garbage;
    garbage.scrambledBundle = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Emptied so that the next check cannot pass on text left from the first failure.
    error.clear();
    EXPECT_FALSE(store.StartUp(std::move(garbage), &error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
}

TEST(RowCopies, ARowFillsOnlyARecordOfItsOwnClass) {
    DataEventBuff eventRow;
    eventRow.Id = 7;
    eventRow.EffectCount = 3;
    Buff plain;
    // The record is passed as its base class, so its real class has to be found at run time. Buff
    // does not match an event row: the call returns false and writes nothing, leaving Id at 0
    // instead of 7.
    EXPECT_FALSE(Struct2Class(eventRow, static_cast<BaseBuff*>(&plain)));
    EXPECT_EQ(plain.Id, 0);
    EventBuff event;
    EXPECT_TRUE(Struct2Class(eventRow, static_cast<BaseBuff*>(&event)));
    EXPECT_EQ(event.Id, 7);
    EXPECT_EQ(event.EffectCount, 3);

    DataStackBuff stackRow;
    stackRow.StackEffect = true;
    stackRow.ReduceStack = ReduceStackType::ReduceByRE;
    StackBuff stack;
    ASSERT_TRUE(Struct2Class(stackRow, &stack));
    EXPECT_TRUE(stack.StackEffect);
    EXPECT_EQ(stack.ReduceStack, ReduceStackType::ReduceByRE);
    DataStackBuff back;
    EXPECT_TRUE(Class2Struct(back, static_cast<const BaseBuff*>(&stack)));
    // The whole row is compared, so a field dropped in either direction of the copy would show,
    // not just the two set above.
    EXPECT_TRUE(back == stackRow);
    EXPECT_FALSE(Class2Struct(back, static_cast<const BaseBuff*>(&event)));
}
