// Two of the lantern-warden's posts, made from the game's own templates, at the opening of a round: the camera
// turns to each in turn and the posts strike one after another, far enough apart to be seen.
#include <gtest/gtest.h>

#include "combat/BaseSkill.h"
#include "combat/summons/BaseSummon.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/template.h"
#include "scene/EffectScene.h"
#include "support/ContentTemplates.h"

namespace {

using A = AttrConstan;

constexpr int kWarden = 1;
constexpr int kFoe = 2;
constexpr int kPostSkill = 4135;
constexpr int kPostRange = 21;
constexpr float kPostDamage = 4;
constexpr float kFrame = 1.0f / 60.0f;
// Game seconds between two posts' blows that a player sees as two (0.4 s at the default speed of 2x).
constexpr float kSeenApart = 0.8f;

GoableData Tables() {
    GoableData tables = small_battle::TinyTables();
    // The plain post strikes with level 1, the brighter one with level 2.
    for (const int level : {1, 2}) {
        auto blow = small_battle::OneLevelDamage(kPostSkill, {A::DmgPure}, {kPostDamage});
        blow.Id = kPostSkill * 10 + level;
        blow.Level = level;
        blow.MaxLevel = 2;
        blow.RangId = kPostRange;
        tables.damgeSkillList.push_back(blow);
    }
    DataSkillRange range;
    range.Id = kPostRange;
    range.Type = TargetType::Enemy;
    range.Radius = 2;
    range.Count = 2;
    tables.skillRangeList.push_back(range);
    return tables;
}

class WardPostsTest : public ::testing::TestWithParam<const char*> {
protected:
    WardPostsTest() : scene(Tables()) {
        scene.HeroAt(kWarden, {2, 2});
        foe = scene.EnemyAt(kFoe, {4, 2});
        scene.Mount({{GetParam(), content_templates::Composed(GetParam())}});
    }

    // A post raised by the warden on the cell, as the summon skill's spawn sets it up.
    ObjSummon* Raise(glm::ivec2 cell) {
        const auto post = engine::Assets::Get<engine::Template>(GetParam());
        if (!post) return nullptr;
        engine::Object* copy = post->Instantiate();
        auto* summon = copy ? copy->GetComponent<ObjSummon>() : nullptr;
        if (!summon) return nullptr;
        auto skill = std::make_shared<SummonSkill>();
        skill->LiveDur = 3;
        summon->Init(kWarden, nullptr, skill, cell);
        return summon;
    }

    float FoeHp() const { return grid_scene::GridScene::Live(foe, A::HP); }

    effect_scene::EffectScene scene;
    std::shared_ptr<EnemyUnit> foe;
};

}  // namespace

TEST_P(WardPostsTest, TwoPostsStrikeOneAfterAnotherAtTheRoundsOpening) {
    const ObjSummon* first = Raise({3, 1});
    const ObjSummon* second = Raise({3, 3});
    ASSERT_TRUE(first && second) << "the template reads, with every field it sets";
    scene.turnLoop.NewRound();
    const float full = FoeHp();
    std::vector<float> strikes;
    for (float t = 0; t < 5.0f && strikes.size() < 2; t += kFrame) {
        const float before = FoeHp();
        scene.world.Tick(kFrame);
        const float lost = before - FoeHp();
        if (lost > 0) strikes.push_back(t);
        EXPECT_LE(lost, kPostDamage) << "no two posts strike in one frame";
    }
    ASSERT_EQ(strikes.size(), 2u);
    EXPECT_EQ(full - FoeHp(), 2 * kPostDamage);
    // Each post waits its own time with the camera on it before it strikes, long enough for a player to see it.
    EXPECT_GE(strikes[1] - strikes[0], second->needTime - kFrame);
    EXPECT_GE(strikes[1] - strikes[0], kSeenApart);
}

INSTANTIATE_TEST_SUITE_P(Posts, WardPostsTest, ::testing::Values("WardLantern", "WardLanternPlus"));
