// Unit attribute blocks: start values, level gains, conversion, and copies.
#include <gtest/gtest.h>

#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "data/UnitAttr.h"
#include "support/DataFixtures.h"

namespace {

UnitAttr Row() {
    UnitAttr attr;
    attr.Id = 1;
    attr.InitHP = 40;
    attr.InitCon = 3;
    attr.InitStr = 2;
    return attr;
}

// One hit point per level for levels 1 to 10, with both ends included.
std::vector<std::shared_ptr<UpgradeRule>> OneRule() {
    auto rule = std::make_shared<UpgradeRule>();
    rule->ReMinLv = 1;
    rule->ReMaxLv = 10;
    rule->LvAddHp = 1;
    return {rule};
}

}  // namespace

TEST(UnitAttr, LevelGainsCountTheLevelsInsideTheRule) {
    DataManager store;
    store.StartUp({}, fixtures::SmallTexts(), fixtures::SmallLevels());
    // Level gains and conversions apply in the action game; the card game test below leaves this
    // line out and gets neither.
    store.gameType = GameType::Action;
    // A level pays out once the unit has passed it. At level 5 levels 1 to 4 count, at 11 all ten
    // do, and at 30 the gain stays at ten because the rule has ended.
    const std::pair<int, int> levels[] = {{1, 0}, {5, 4}, {10, 9}, {11, 10}, {30, 10}};
    for (const auto& [level, gained] : levels) {
        UnitAttr attr = Row();
        attr.Init(7, 0, level, nullptr, OneRule(), 0);
        EXPECT_EQ(attr.HP, 40 + gained) << level;
        EXPECT_EQ(attr.MaxHp, attr.HP);
    }
    Conversion conversion;
    conversion.ConToHp = 10;
    UnitAttr converted = Row();
    converted.Init(7, 0, 1, &conversion, {}, 150);
    // The last argument, when not zero, takes the place of the row's 40 hit points: 150 plus 3
    // constitution times 10 is 180.
    EXPECT_EQ(converted.HP, 180);
    std::vector<int> ids;
    std::vector<float> values;
    EXPECT_TRUE(conversion.AddRelatedAttrs(AttrConstan::Constitution, 2, ids, values));
    EXPECT_EQ(ids, (std::vector<int>{AttrConstan::HP, AttrConstan::MaxHP}));
    EXPECT_EQ(values, (std::vector<float>{20, 20}));
    // Agility has no conversion set, so the call reports false and also empties the lists filled
    // by the call before.
    EXPECT_FALSE(conversion.AddRelatedAttrs(AttrConstan::Agility, 2, ids, values));
    EXPECT_TRUE(ids.empty());
}

TEST(UnitAttr, TheCardGameTakesTheCardRowAndNoGains) {
    GoableData tables;
    DataCardUnitAttr cardRow;
    cardRow.Id = 3;
    cardRow.Occupation = 2;
    cardRow.InitActionPoint = 3;
    cardRow.InitCardIds = {11, 11, 12};
    tables.cardUnitAttrList.push_back(cardRow);
    DataManager store;
    store.StartUp(tables, fixtures::SmallTexts(), fixtures::SmallLevels());
    UnitAttr attr = Row();
    Conversion conversion;
    conversion.ConToHp = 10;
    // The second argument picks the card row with Id 3. Level 5 and the conversion would add 4 and
    // 30 hit points in the action game, but here the 40 stays.
    attr.Init(7, 3, 5, &conversion, OneRule(), 0);
    EXPECT_EQ(attr.HP, 40);
    EXPECT_EQ(attr.Occupation, 2);
    EXPECT_EQ(attr.InitCardIds, cardRow.InitCardIds);
    float value = -1;
    EXPECT_TRUE(attr.GetValue(AttrConstan::InitActionPoint, value));
    EXPECT_EQ(value, 3);
    // An attribute that is known but zero still returns true, so callers can tell it from an
    // unknown id, which returns false.
    EXPECT_TRUE(attr.GetValue(AttrConstan::EnemyType, value));
    EXPECT_EQ(value, 0);
    for (const int unanswered : {950, 1950, 7997})
        EXPECT_FALSE(attr.GetValue(unanswered, value)) << unanswered;
}

TEST(UnitAttr, CopiesShareOnlyTheStartingDeck) {
    UnitAttr attr = Row();
    attr.HP = 12;
    attr.InitCardIds = {1, 2};
    const auto first = attr.DeepClone();
    const auto second = attr.DeepClone();
    // The clone keeps the start values but not the current ones: 12 hit points become 0, so a
    // clone needs Init before it has any health.
    EXPECT_EQ(first->HP, 0);
    EXPECT_EQ(first->InitHP, 40);
    first->HP = 99;
    EXPECT_EQ(second->HP, 0);
    EXPECT_EQ(attr.HP, 12);
}
