// The asset records' look-ups: per-role fall-backs to "Basic", level fall-backs, first matches, and logs.
#include <gtest/gtest.h>

#include "data/ActionData.h"
#include "data/ActionWeaponData.h"
#include "data/AudioClipData.h"
#include "data/HeroConfData.h"
#include "data/ObjMoveVelocityData.h"
#include "data/SceneBuildData.h"
#include "data/UseAssetsData.h"
#include "engine/core/log.h"

namespace {

// Fills just the name, the effect type and the effect's template name, the parts these look-ups
// are tested on; the other members keep their defaults.
UseData Use(std::string act, EffectType type, std::string effectName = {}) {
    UseData use;
    use.actName = std::move(act);
    use.data.type = type;
    use.data.effectTemplateName = std::move(effectName);
    return use;
}

}  // namespace

TEST(UseAssets, RolesFallBackToBasicOnlyWhereSaid) {
    UsedAssetsData assets;
    // Wolf has a list of its own without "Attack", while Basic has one. The two "Spark" entries in
    // Basic share the name of Attack's effect, which is how one action leads to two hits.
    assets.roleUseDatas = {
        {"Wolf(Clone)001", {Use("Bite", EffectType::Target, "Spark")}},
        {"Basic",
         {Use("Attack", EffectType::Self, "Spark"), Use("Spark", EffectType::Target), Use("Spark", EffectType::Target),
          Use("Hit02", EffectType::Target)}},
    };
    std::vector<UseData> self, target, hits;
    // A role with any list of its own does not fall back here: Wolf gets nothing, though Basic
    // knows "Attack". The unknown role below does get Basic's entries.
    assets.FindNativeSkillUseDatas("Wolf(Clone)001", "Attack", self, target, hits);
    EXPECT_TRUE(self.empty() && target.empty() && hits.empty());
    assets.FindNativeSkillUseDatas("Stranger", "Attack", self, target, hits);
    EXPECT_EQ(self.size(), 1u);
    EXPECT_EQ(hits.size(), 2u);
    std::vector<UseData> list;
    // Unlike the look-up above, this one turns to Basic by action: Wolf has a list, but no "Hit02"
    // in it.
    assets.FindNativeSkillUseDatasByTarget("Wolf(Clone)001", "Hit02", list);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(assets.FindNativeSkillUseDataByTarget("Nobody", "Missing").actName, "");
    // Appended to what the list holds; once for each name that matches.
    assets.FindSkillHitDatas("Wolf(Clone)001", std::vector<std::string>{"Spark", "Spark"}, list);
    // One entry was there already, and the name given twice finds Basic's two "Spark" entries each
    // time: 1 + 2 * 2 = 5.
    EXPECT_EQ(list.size(), 5u);
}

TEST(UseAssets, SkillLevelsAndIntervals) {
    ItemUseAssetsData items;
    SkillUseData levelOne{1, {7, 8}, 1, 0, {}};
    SkillUseData levelTwo{2, {7}, 2, 0, {}};
    SkillUseData levelThreeLater{3, {7}, 3, 1, {}};
    items.skillDatas = {levelOne, levelTwo, levelThreeLater};
    // Level 3 has a record, but for 1 and not for the 0 asked for here. The fall-back goes
    // straight to level one, not to the nearer level two.
    EXPECT_EQ(items.GetSkillUseDatas(7, 3, 0), std::vector<SkillUseData>{levelOne});
    // No record carries 2 as its last key, and then level one is not used as a substitute either.
    EXPECT_TRUE(items.GetSkillUseDatas(7, 3, 2).empty());
    EXPECT_EQ(items.GetSkillUseDatas(7).size(), 3u);
    items.datas = {{UsebleCategory::Prop_Potion, {{5, DestroyType::EndTime, {}}}}};
    // An unknown category answers a null pointer, a known category without the item an empty list,
    // so callers must check the pointer before they look at the size.
    EXPECT_EQ(items.GetItemCategoryData(UsebleCategory::Equipment, 5), nullptr);
    EXPECT_TRUE(items.GetItemCategoryData(UsebleCategory::Prop_Potion, 6)->empty());

    BaseAssetData effect;
    // A negative fixed interval selects the list. Its times add up, and past the end it starts
    // over: 0.2, then 0.2 + 0.5 = 0.7, then 0.7 + 0.2 = 0.9.
    effect.fixedInterval = -1;
    effect.intervals = {0.2f, 0.5f};
    EXPECT_FLOAT_EQ(effect.GetIntervalTime(0), 0.2f);
    EXPECT_FLOAT_EQ(effect.GetIntervalTime(1), 0.7f);
    EXPECT_FLOAT_EQ(effect.GetIntervalTime(2), 0.9f);
    // From 0 upward the fixed interval replaces the list, and the time is index times interval: 2
    // * 0.25 = 0.5.
    effect.fixedInterval = 0.25f;
    EXPECT_FLOAT_EQ(effect.GetIntervalTime(2), 0.5f);
    EXPECT_EQ(effect.GetSpwanCount(), 1);
}

TEST(Pictures, SearchedByTypeAcrossGroups) {
    OccupationConfData pictures;
    pictures.OccupationcardConfs = {
        {ImageType::Item, {{1, "a"}}}, {ImageType::Avatar, {{2, "b"}}}, {ImageType::Item, {{2, "c"}}}};
    CardConf conf;
    // Id 2 is missing from the first Item group and present under Avatar. The search must pass
    // over both and go on to the second Item group to find "c".
    EXPECT_TRUE(pictures.GetCardConf(2, conf, ImageType::Item));
    EXPECT_EQ(conf.sprite, "c");
    EXPECT_FALSE(pictures.GetCardConf(3, conf, ImageType::Avatar));
    // The record still held "c" from the hit above, so this shows that a miss resets it.
    EXPECT_EQ(conf, CardConf{});
    EXPECT_EQ(SptiteData{}.GetSpriteByBuffId(1), "");
}

TEST(AnimationData, EnemyAndHeroLookups) {
    ActionWeaponData enemy;
    enemy.roleActVelocitDatas = {
        {"Wolf", {{"Run", {}}}},
        {"Basic", {{"Run", {{0.5f, {2, 1, 0}}}}, {"Leap", {{0.25f, {3, 4, 5}}, {0.5f, {1, 0, 0}}}}}},
    };
    enemy.roleActWeaponDatas = {{"Wolf", {{"Bite", {}, {}, {}}}}, {"Basic", {{"Bite", {}, {HitSetting{}}, {}}}}};
    // Wolf has a "Run" without steps. That entry counts as found, so the answer is null and
    // Basic's "Run" is not used.
    EXPECT_EQ(enemy.FindActionVelocitData("Run", -1, "Wolf"), nullptr);
    const auto leap = enemy.FindActionVelocitData("Leap", -1, "Wolf");
    ASSERT_TRUE(leap);
    // Wolf has no "Leap", so Basic's is used, and its x is mirrored on the way out: the stored (3,
    // 4, 5) comes back as (-3, 4, 5).
    EXPECT_EQ((*leap)[0].velocity, glm::vec3(-3, 4, 5));
    // The durations of the two steps are added: 0.25 + 0.5.
    EXPECT_FLOAT_EQ(enemy.FindActionDurationTime("Leap", "Wolf"), 0.75f);
    // Hit settings treat an empty entry differently from velocities: Wolf has a "Bite" without
    // hits, and the one hit of Basic's "Bite" is returned.
    EXPECT_EQ(enemy.FindHitSettingData("Bite", "Wolf")->size(), 1u);
    ActionWeaponData empty;
    engine::LogCapture log;
    EXPECT_EQ(empty.FindHitSettingData("Bite", "Wolf"), nullptr);
    EXPECT_TRUE(log.Contains("Basic Data Is Empty"));

    PlayerActionData hero;
    AnimData one;
    one.animName = "Slash";
    one.level = 1;
    AnimData two = one;
    two.level = 2;
    hero.actionDataList = {{"Slash", {one, two}}};
    AnimData found;
    // There is no level 3, and the fall-back is level 1, not the highest level below the one asked
    // for.
    EXPECT_TRUE(hero.FindActionData("Slash", found, 3));
    EXPECT_EQ(found.level, 1);
    EXPECT_TRUE(hero.FindActionData("Slash", found, 2));
    EXPECT_EQ(found.level, 2);
    EXPECT_FALSE(hero.FindActionData("Parry", found, 1));
}

TEST(AnimationData, LaterRoleEntryAndBasicFallBacks) {
    HitSetting early;
    early.hitIndex = 1;
    HitSetting late;
    late.hitIndex = 2;
    ActionWeaponData enemy;
    // Two entries carry the role name Wolf; the later one must win, so the hit index is 2 and not
    // 1.
    enemy.roleActWeaponDatas = {{"Wolf", {{"Bite", {}, {early}, {}}}},
                                {"Wolf", {{"Bite", {}, {late}, {}}}},
                                {"Basic", {{"Claw", {}, {HitSetting{}}, {}}}}};
    const auto bite = enemy.FindHitSettingData("Bite", "Wolf");
    ASSERT_TRUE(bite);
    EXPECT_EQ(bite->front().hitIndex, 2);

    UsedAssetsData assets;
    assets.roleExtendEffectDatas = {{"Wolf", {{"Howl", "Glow", 0.1f, 0.9f}}},
                                    {"Basic", {{"Run", "Dust", 0, 1}, {"Run", "Trail", 0.5f, 1}}}};
    // The stale entry proves that this look-up replaces the lists it is given, where
    // FindSkillHitDatas adds to them.
    std::vector<ExtendEffectData> open{{"stale", "", 0, 0}}, close;
    assets.FindNativeSkillExtendEffectDatas("Wolf", "Run", open, close);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[1].effectTemplateName, "Trail");
    // Both lists receive the same records, so each effect can be both opened and closed from them.
    EXPECT_EQ(close, open);
    assets.FindNativeSkillExtendEffectDatas("Wolf", "Howl", open, close);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].effectTemplateName, "Glow");

    UnitUseItemInfo items;
    items.roleusebleDatas = {{"Wolf", {{5, ColliderType::None, {}, {}, {}, 1}}},
                             {"Basic", {{6, ColliderType::None, {}, {}, {}, 2}}}};
    UseItemInfo info;
    // The fall-back is decided by item id: Wolf has a list with item 5, yet item 6 is still taken
    // from Basic, with its duration of 2.
    EXPECT_TRUE(items.GetUseItemInfoById("Wolf", 6, info));
    EXPECT_FLOAT_EQ(info.dur, 2);
    EXPECT_FALSE(items.GetUseItemInfoById("Wolf", 7, info));
    // A miss in both lists clears the record, which still held item 6.
    EXPECT_EQ(info, UseItemInfo{});
}

TEST(MotionData, FirstArrayWinsAndMissesLogOnce) {
    ObjMoveVelocityData motion;
    motion.enemyDatas = {{4, "enemy", {}, {}}};
    motion.skillDatas = {{4, "skill", {}, {}}};
    EXPECT_EQ(motion.FindDataById(4).desc, "enemy");
    engine::LogCapture log;
    // Id 0 answers an empty record without a log line, whereas the unknown id 9 below logs one.
    EXPECT_EQ(motion.FindDataById(0), ObjMoveVelocitys{});
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(motion.FindDataById(9), ObjMoveVelocitys{});
    EXPECT_EQ(log.Lines().size(), 1u);

    // A record without steps still answers its hit; a miss answers an empty one and empties the list.
    HitSetting hit;
    hit.hitCount = 3;
    motion.itemDatas = {{8, "no steps", {}, hit}};
    std::vector<VelocitySet> steps{{1, {1, 0, 0}}};
    EXPECT_EQ(motion.GetDatasById(8, steps), hit);
    EXPECT_TRUE(steps.empty());
    steps = {{1, {1, 0, 0}}};
    EXPECT_EQ(motion.GetDatasById(77, steps), HitSetting{});
    EXPECT_TRUE(steps.empty());
    // Still the single line from id 9: the miss on 77 has added none.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(Catalogues, SortingAndFirstMatches) {
    AssetsData catalogue;
    catalogue.categoryList = {{"c", "", 2000, {}}, {"a", "", 0, {{5, "", ""}, {1, "", ""}}}, {"b", "", 1000, {}}};
    // Sorts on two levels: categories by startId, and the records inside a category by assetId, so
    // 5, 1 becomes 1, 5.
    catalogue.Regenerate();
    EXPECT_EQ(catalogue.categoryList[0].startId, 0);
    EXPECT_EQ(catalogue.categoryList[2].startId, 2000);
    EXPECT_EQ(catalogue.categoryList[0].datas[0].assetId, 1);
    AudioClipData sounds;
    sounds.audioClipConfs = {{3, "first"}, {3, "second"}};
    EXPECT_EQ(sounds.FindClip(3), "first");
    EXPECT_EQ(sounds.FindClip(4), "");

    SceneNone scene;
    scene.propConfigures = {{"lever", 7, "Lever"}};
    // The name of a spawned copy, with its suffix, still finds "Lever". "OldLever" contains the
    // name as well but does not start with it, and gives 0.
    EXPECT_EQ(BuildSceneData::GetObjTypeByName(scene, "Lever(Clone)"), 7);
    EXPECT_EQ(BuildSceneData::GetObjTypeByName(scene, "OldLever"), 0);
    ScenePropSettingData props;
    props.scenePropSettings = {{"Scene1", {}}};
    PropSetting setting;
    // The scene is known but has no props, which must be an ordinary miss.
    EXPECT_FALSE(props.FindById("Scene1", "door", setting));
}

TEST(EnemyActions, NamesAndConditionChecks) {
    ActionData actions;
    actions.actSettings = {{"Lunge", "first", 1, {}}, {"Lunge", "second", 1, {}}};
    ActionSetting setting;
    EXPECT_TRUE(actions.FindAnimSetting("Lunge", setting));
    EXPECT_EQ(setting.actInfo, "first");
    engine::LogCapture log;
    EXPECT_FALSE(actions.FindAnimSetting("Dance", setting));
    EXPECT_TRUE(log.Contains("Find Error : [Dance]"));

    Condition onlySelf;
    // With this type the self side is enough. The second condition names just a target attribute
    // and keeps the default type, which makes it faulty.
    onlySelf.type = CalculationType::OnlySelf;
    onlySelf.selfAttr = UnitAttributesAttr::HP;
    EXPECT_FALSE(onlySelf.IsFaulty());
    Condition both;
    both.targetAttr = UnitAttributesAttr::HP;
    EXPECT_TRUE(both.IsFaulty());
    SelectSetting select;
    select.name = "N";
    select.selectActs.resize(3);
    // The faulty condition sits at index 1 of the action at index 2, with a good one before it.
    // The message counts from one, so it must name action 3 and condition 2.
    select.selectActs[2].condition = {onlySelf, both};
    AiActionData ai;
    ai.selectActSettings = {{"Guard", {select}}};
    log.Clear();
    ai.FindError();
    EXPECT_TRUE(log.Contains("N的第3个动作的第2条件,出现错误"));
    EXPECT_EQ(ai.FindAi("Other").aiName, "");
}
