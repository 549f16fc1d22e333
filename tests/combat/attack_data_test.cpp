// The attack record's buff chain and its readers of requested and applied values.
#include <gtest/gtest.h>

#include "combat/AttackData.h"
#include "data/AttrConstan.h"

// Fills attack records by hand and checks their chain of buff ids and their value readers.
// Attributes and values are parallel lists matched by index, one pair for what a skill requested
// and one for what reached the target. A share is an attribute's requested sum divided by the sum
// of the whole request, and the last test reads such shares through damage-return ids.
TEST(AttackDataTest, TheBuffChainHoldsEachIdOnceInOrder) {
    AttackData fresh;
    EXPECT_FALSE(fresh.ContainsBuffUniqueId(0));
    AttackData other;
    other.buffUniqueId = {5, 3};
    AttackData record;
    record.AddBuffUniqueId(3, AttackData{});
    EXPECT_EQ(record.buffUniqueId, std::vector<int>{3});
    record.AddBuffUniqueId(3, AttackData{});
    EXPECT_EQ(record.buffUniqueId, std::vector<int>{3});
    // The new id goes in first, then the other record's chain without repeats: 7, then 5, while
    // its 3 is already present.
    record.AddBuffUniqueId(7, other);
    EXPECT_EQ(record.buffUniqueId, (std::vector<int>{3, 7, 5}));
    // The record is passed as its own source, so adding must cope with reading the list it
    // extends.
    record.AddBuffUniqueId(9, record);
    EXPECT_EQ(record.buffUniqueId, (std::vector<int>{3, 7, 5, 9}));
    EXPECT_TRUE(record.ContainsBuffUniqueId(5));
}

TEST(AttackDataTest, ReadersTakeTheFirstAppliedAndSumTheRequested) {
    AttackData record;
    record.skillEffectAttrs = {903, 0, 903, 941};
    // For 903 the request is 4 + 2 = 6 of a total of 21. The 9 under attribute 0 counts in that
    // total, although asking for 0 finds nothing.
    record.skillEffectValues = {4, 9, 2, 6};
    record.effectTargetAttrs = {101, 0, 101};
    record.effectTargetValues = {-3, 8, -7};
    const struct {
        int id;
        bool applied;
        float appliedValue;
        bool requested;
        float requestedValue;
        float share;
    } cases[] = {
        {101, true, -3, false, 0, 0},
        {903, false, 0, true, 6, 6.0f / 21},
        {0, false, 0, false, 0, 0},
        {942, false, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        // Starting at -1 shows that a miss writes zero instead of leaving the caller's value
        // alone.
        float value = -1;
        EXPECT_EQ(record.GetEffectTargetValue(c.id, value), c.applied) << c.id;
        EXPECT_FLOAT_EQ(value, c.appliedValue) << c.id;
        EXPECT_EQ(record.GetSkillEffectAttr(c.id, value), c.requested) << c.id;
        EXPECT_FLOAT_EQ(value, c.requestedValue) << c.id;
        record.GetSkillEffectAttrByPercent(c.id, value);
        EXPECT_FLOAT_EQ(value, c.share) << c.id;
    }
}

TEST(AttackDataTest, ARequestSummingToZeroHasNoShares) {
    AttackData record;
    record.skillEffectAttrs = {903, 904};
    record.skillEffectValues = {4, -4};
    float share = -1;
    // The attribute is found, so the answer is true, but 4 - 4 = 0 cannot be divided by and the
    // share becomes zero.
    EXPECT_TRUE(record.GetSkillEffectAttrByPercent(903, share));
    EXPECT_EQ(share, 0);
}

TEST(AttackDataTest, DamageReturnIdsNameTheRestoredAttributeAndTheShare) {
    AttackData record;
    record.skillEffectAttrs = {903, 941};
    record.skillEffectValues = {3, 1};
    int restored = 0;
    float share = 0;
    // The id packs the attribute above its last two digits: 890301 holds 903 and ending 1, which
    // gives HP and a share of 3 / 4.
    EXPECT_TRUE(AttrConstan::AttrIsAttackDmgReturn(record, 800000 + 903 * 100 + 1, restored, share));
    EXPECT_EQ(restored, AttrConstan::HP);
    EXPECT_FLOAT_EQ(share, 0.75f);
    EXPECT_TRUE(AttrConstan::AttrIsBeDmgReturn(record, 900000 + 901 * 100 + 3, restored, share));
    EXPECT_EQ(restored, AttrConstan::SP);
    EXPECT_FLOAT_EQ(share, 1);
    EXPECT_FALSE(AttrConstan::AttrIsAttackDmgReturn(record, 800000 + 941 * 100 + 4, restored, share));
    // The share is written even though the answer is false, so callers must test the result and
    // not the share.
    EXPECT_FLOAT_EQ(share, 0.25f);
    EXPECT_FALSE(AttrConstan::AttrIsAttackDmgReturn(record, 900000 + 903 * 100 + 1, restored, share));
}
