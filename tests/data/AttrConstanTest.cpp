// The id vocabulary: the constants' names and numbers, and the packing and unpacking of action ids.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/AttrConstan.h"
#include "engine/core/log.h"

TEST(IdVocabulary, EveryIntegerConstantHasOneNameAndTheSharedNumbersStay) {
    const auto constants = AttrConstan::IntegerConstants();
    // The exact size is pinned, so adding or removing an integer constant means changing this
    // number too.
    EXPECT_EQ(constants.size(), 812u);
    std::set<std::string_view> names;
    for (const auto& constant : constants)
        EXPECT_TRUE(names.insert(constant.name).second) << constant.name;
    // Two names may share one number, as here with 409. Names are unique, numbers are not, so a
    // number cannot always be turned back into one name.
    EXPECT_EQ(AttrConstan::Event_EnemyRoundEnd, 409);
    EXPECT_EQ(AttrConstan::Event_BattleOver, 409);
    EXPECT_EQ(AttrConstan::FindInteger("MaxHP"), 1010101);
    // "None" is a real constant with the value -1; an unknown name gives nullopt. Testing the
    // result for -1 would confuse the two.
    EXPECT_EQ(AttrConstan::FindInteger("None"), -1);
    EXPECT_EQ(AttrConstan::FindInteger("NoSuchThing"), std::nullopt);
    EXPECT_EQ(AttrConstan::Prefs_AllowMoveCamrea, "MoveCamrea");
}

TEST(IdVocabulary, PackingActionsIntoIds) {
    // Starts at -1, and later holds ids from successful calls, so the zeros expected below show
    // that a refused packing overwrites the output.
    int id = -1;
    EXPECT_TRUE(AttrConstan::ActionByAttr(AttrAction::Max, AttrConstan::HP, id));
    EXPECT_EQ(id, AttrConstan::MaxHP);
    // An action can be limited to certain roots: this one is refused for 106 and accepted for 903,
    // giving 1090309.
    EXPECT_FALSE(AttrConstan::ActionByAttr(AttrAction::AddByCritHit, 106, id));
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(AttrConstan::ActionByAttr(AttrAction::AddByCritHit, 903, id));
    EXPECT_EQ(id, 1000000 + 903 * 100 + 9);
    // One root on each side of the accepted range.
    for (const int outside : {100, 10000}) {
        EXPECT_FALSE(AttrConstan::ActionByAttr(AttrAction::Rate, outside, id));
        EXPECT_EQ(id, 0);
    }
    EXPECT_TRUE(AttrConstan::ActionByBuff(BuffAction::AddStackFromReleaser, 12, id));
    EXPECT_EQ(id, AttrConstan::GetAddStackFromReleaser(12));
    EXPECT_FALSE(AttrConstan::ActionBySkill(SkillAction::HitAdd, 10000, id));
    // The skill number fills the hundreds and the attribute becomes a two-digit action: skill 7
    // with SP is 2000000 + 700 + 16. Items do the same from 3000000.
    EXPECT_TRUE(AttrConstan::SkillCombin(7, AttrConstan::SP, id));
    EXPECT_EQ(id, 2000716);
    EXPECT_TRUE(AttrConstan::ItemCombin(7, AttrConstan::HP, id));
    EXPECT_EQ(id, 3000712);
    EXPECT_FALSE(AttrConstan::ItemCombin(7, AttrConstan::Attack, id));
    engine::LogCapture log;
    EXPECT_FALSE(AttrConstan::ActionByAttackDmg(903, 8, id));
    EXPECT_TRUE(log.Contains("ActionByAttackDmg DmgId [903] Cannot Find Action [8]"));
    // Action 8 on 903, refused by ActionByAttackDmg just above, is reached through this function:
    // 900000 + 903 * 100 + 8 = 990308.
    EXPECT_TRUE(AttrConstan::BeDmgByIm(903, id));
    EXPECT_EQ(id, 990308);
}

TEST(IdVocabulary, DecodingIds) {
    struct Case {
        int id;
        IdDeCodingResult result;
        int root;
        int action;
    };
    // Prefixes are taken off before the split: 20942 gives 942, and 190105 gives 90105, so root
    // 901 and action 5. 12001 stays whole. An id with a known prefix can still fail, as 2000050
    // does with its root of 0.
    const Case cases[] = {
        {1010101, IdDeCodingResult::Success, 101, 1}, {150, IdDeCodingResult::Success, 150, 0},
        {12001, IdDeCodingResult::Success, 12001, 0}, {20942, IdDeCodingResult::Success, 942, 0},
        {30903, IdDeCodingResult::Success, 903, 0},   {190105, IdDeCodingResult::Success, 901, 5},
        {290302, IdDeCodingResult::Success, 903, 2},  {2000050, IdDeCodingResult::Fail_UnKonw, 0, 0},
        {3001215, IdDeCodingResult::Success, 12, 15}, {4001224, IdDeCodingResult::Fail_UnKonw, 0, 0},
        {10500, IdDeCodingResult::Fail_UnKonw, 0, 0},
    };
    for (const auto& c : cases) {
        const IdDeCoding decoding = AttrConstan::GetOriginAttr(c.id);
        // The input id is kept even on failure, while root and action are then 0.
        EXPECT_EQ(decoding.inputId, c.id);
        EXPECT_EQ(decoding.result, c.result) << c.id;
        EXPECT_EQ(decoding.rootId, c.root) << c.id;
        EXPECT_EQ(decoding.action, c.action) << c.id;
    }
}

TEST(IdVocabulary, FamilyTests) {
    int a = 0;
    int b = 0;
    EXPECT_TRUE(AttrConstan::IsGetSummonCountByAround(5001204, a, b));
    EXPECT_EQ(b, 20);
    EXPECT_FALSE(AttrConstan::IsGetSummonCountByAround(5001205, a, b));
    // This test clears its outputs when it says no. The card count test below also says no but
    // leaves 33 behind, so the return value has to be checked before an output is used.
    EXPECT_EQ(a, 0);
    EXPECT_FALSE(AttrConstan::IsCardCountInHand(AttrConstan::GetCardCountInHand(33) + 1, a));
    EXPECT_EQ(a, 33);
    EXPECT_TRUE(AttrConstan::IsTransferBuff(4000000 + 55 * 100 + 22, a));
    EXPECT_EQ(a, 55);
    EXPECT_TRUE(AttrConstan::IsCostAll(-999));
    EXPECT_TRUE(AttrConstan::IsCostAll(-1000));
    // The boundary: -999 and anything lower tested here means the whole amount, -998 is an
    // ordinary number.
    EXPECT_FALSE(AttrConstan::IsCostAll(-998));
    EXPECT_TRUE(AttrConstan::IsLimitMinByAttrId(7105));
    EXPECT_FALSE(AttrConstan::IsLimitMinByAttrId(7108));
    EXPECT_FALSE(AttrConstan::AttrIsIAnalyzeData(AttrConstan::An_Total_PlayCardCount));
    EXPECT_TRUE(AttrConstan::GetDefByDmgType(903, a));
    EXPECT_EQ(a, 1903);
    EXPECT_TRUE(AttrConstan::AttackDmgTrans(20944, a));
    EXPECT_EQ(a, 944);
    // Just the step between two calls is checked, as the starting value depends on how often the
    // function has been called in this process.
    const int first = AttrConstan::GetIncrementId();
    EXPECT_EQ(AttrConstan::GetIncrementId(), first + 1);
}
