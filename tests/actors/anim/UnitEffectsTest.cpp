// The effects a unit's animation brings: its own effects spawned at their delays, those that last one action cycle
// taken back when the unit comes to rest, and the pending hit effects replaced by name.
#include <gtest/gtest.h>

#include "actors/anim/AnimScene.h"
#include "engine/assets/bundle.h"
#include "engine/assets/template.h"

namespace {

using anim_scene::AnimScene;
using anim_scene::StubUnit;

// Builds one effect record. The first spawn is due at startTime and the others follow one interval
// apart: 0.2, 3 and 0.1 give spawns at 0.2, 0.3 and 0.4 s.
UseData Effect(std::string actName, std::string templateName, float startTime, int spawns, float interval,
               DestroyType destroy, EffectType type = EffectType::Self) {
    UseData record;
    record.actName = std::move(actName);
    record.destroy = destroy;
    record.data.type = type;
    record.data.template_ = std::move(templateName);
    record.data.startTime = startTime;
    // Ten seconds outlast these tests, so an effect built here is not taken back by its own end
    // time unless a test shortens it.
    record.data.endTime = 10;
    record.data.spwanCount = spawns;
    record.data.fixedInterval = interval;
    return record;
}

// Effect templates in a mounted bundle, as the game finds them.
class EffectTemplates {
public:
    // Declare this before the scene: locals are destroyed in reverse order, so the templates then
    // stay mounted until the scene is gone.
    explicit EffectTemplates(std::initializer_list<std::string> names) {
        std::vector<engine::BundleEntry> entries;
        for (const auto& name : names) {
            // The name goes into the JSON unescaped, Spark becoming {"name": "Spark"}, so it must
            // hold no quotes or backslashes.
            const std::string text = R"({"name": ")" + name + R"("})";
            entries.push_back({name, std::string(engine::Template::kAssetType), {text.begin(), text.end()}});
        }
        engine::Assets::Mount(engine::Bundle::LoadFromMemory(engine::Bundle::Write(entries)));
    }
    // This unmounts everything, not just the bundle mounted above, so two of these must not be
    // alive at once.
    ~EffectTemplates() { engine::Assets::UnmountAll(); }
};

struct Spawned {
    int index;
    float at;
};

// The own effects of the playing card, spawned as their delays come due.
TEST(UnitEffects, OwnEffectsSpawnAtTheirDelaysAndThoseOfTheCycleEndAtRest) {
    EffectTemplates templates{"Spark", "Aura"};
    AnimScene scene;
    auto& unit = scene.Figure("Knight");
    auto assets = std::make_shared<UsedAssetsData>();
    // Three records share one action name and differ in what the test separates: a spark repeated
    // for the cycle, an aura that ends by time, and a spark of type Target that must not spawn on
    // the unit itself.
    assets->roleUseDatas.push_back(
        {"Basic",
         {Effect("Slash", "Spark", 0.2f, 3, 0.1f, DestroyType::ActCycle),
          Effect("Slash", "Aura", 0.0f, 1, 0.0f, DestroyType::EndTime),
          Effect("Slash", "Spark", 0.0f, 1, 0.0f, DestroyType::ActCycle, EffectType::Target)}});
    unit.usedAssetsData = assets;

    scene.PlayCard(unit, "card-1");
    scene.world.Tick(AnimScene::kFrame);
    // The clock is read after the tick that enters the card's clip, because the delays are
    // measured from that entry and not from the call to PlayCard.
    const float entered = engine::Time::time();
    std::vector<float> sparks;
    // The scene object shows its pending effects every frame.
    while (engine::Time::time() - entered < 1.0f) {
        // Spawns are noticed by the growth of the held list over a single tick, so each one gets
        // the time of the frame it appeared in.
        const std::size_t before = unit.tempSelfUseTemplates.size();
        scene.world.Tick(AnimScene::kFrame);
        for (std::size_t i = before; i < unit.tempSelfUseTemplates.size(); ++i)
            sparks.push_back(engine::Time::time() - entered);
    }
    EXPECT_EQ(unit.tempTargetUseDatas.size(), 1u) << "records of other types wait for the targets";
    ASSERT_EQ(sparks.size(), 3u) << "the lasting aura is not one of the cycle's";
    // A spawn can only happen on a tick, so it may come up to one frame after it is due, but never
    // before. The second spark, for example, must appear between 0.3 s and one frame later.
    const float frame = AnimScene::kFrame + 1e-4f;
    for (int n = 0; n < 3; ++n) {
        EXPECT_GE(sparks[n], 0.2f + 0.1f * n - 1e-4f) << n;
        EXPECT_LE(sparks[n], 0.2f + 0.1f * n + frame) << n;
    }
    // The handles are copied now because coming to rest empties the unit's own list, and the
    // sparks could not be found through it afterwards.
    std::vector<engine::Handle<engine::Object>> cycle;
    for (const auto& held : unit.tempSelfUseTemplates)
        cycle.push_back(held.copy);

    scene.Run(1.0f);
    ASSERT_EQ(unit.CurrentCharacterState, CharacterState::Idle);
    EXPECT_TRUE(unit.tempSelfUseDatas.empty());
    EXPECT_TRUE(unit.tempSelfUseTemplates.empty());
    // A handle that no longer points to an object passes too; what must not remain is a spark
    // still showing.
    for (const auto& spark : cycle)
        EXPECT_FALSE(spark && spark->activeInHierarchy()) << "back in the pool at rest";
}

// A cycle's effect that its own end time returned may be handed by the pool to another unit: the first unit's rest
// leaves it to the unit that holds it now.
TEST(UnitEffects, AUnitAtRestTakesBackOnlyTheEffectsThatAreStillItsOwn) {
    EffectTemplates templates{"Spark"};
    AnimScene scene;
    // The knight's spark is brief; the archer's, of the same template, lasts the whole cycle.
    auto brief = std::make_shared<UsedAssetsData>();
    // Both units use the same template, so they draw on the same pooled copies. Only the end time
    // differs: 0.2 s here against 10 s for the archer.
    UseData spark = Effect("Slash", "Spark", 0.0f, 1, 0.0f, DestroyType::ActCycle);
    spark.data.endTime = 0.2f;
    brief->roleUseDatas.push_back({"Basic", {spark}});
    auto lasting = std::make_shared<UsedAssetsData>();
    lasting->roleUseDatas.push_back({"Basic", {Effect("Slash", "Spark", 0.0f, 1, 0.0f, DestroyType::ActCycle)}});
    auto& knight = scene.Figure("Knight");
    auto& archer = scene.Figure("Archer", glm::vec3(3.0f, 0.0f, 0.0f));
    knight.usedAssetsData = brief;
    archer.usedAssetsData = lasting;

    scene.PlayCard(knight, "card-1");
    scene.Run(0.1f);
    ASSERT_EQ(knight.tempSelfUseTemplates.size(), 1u);
    const engine::Handle<engine::Object> knightsSpark = knight.tempSelfUseTemplates[0].copy;
    // With the 0.1 s before it this makes 0.3 s, past the spark's end time of 0.2 s while the
    // knight is still acting.
    scene.Run(0.2f);
    ASSERT_FALSE(knightsSpark->activeSelf()) << "its end time took it back";
    // The archer starts only after the copy has gone back, since the pool could not hand on one
    // still in use. Starting later also keeps the archer acting when the knight comes to rest.
    scene.PlayCard(archer, "card-2");
    scene.Run(0.1f);
    ASSERT_EQ(archer.tempSelfUseTemplates.size(), 1u);
    ASSERT_EQ(archer.tempSelfUseTemplates[0].copy.get(), knightsSpark.get()) << "the pool handed the same copy on";
    // This leftover entry is the point of the test: both lists now name the same object, so the
    // knight's rest has to tell whose it is before taking it back.
    ASSERT_EQ(knight.tempSelfUseTemplates.size(), 1u) << "the knight still counts it as its own";

    while (knight.CurrentCharacterState != CharacterState::Idle)
        scene.world.Tick(AnimScene::kFrame);
    EXPECT_TRUE(knight.tempSelfUseTemplates.empty());
    // If the archer were at rest as well, the next check would say nothing about the knight's
    // cleanup.
    ASSERT_EQ(archer.CurrentCharacterState, CharacterState::UseItem);
    EXPECT_TRUE(knightsSpark->activeSelf()) << "the archer's spark stays while the archer acts";
    while (archer.CurrentCharacterState != CharacterState::Idle)
        scene.world.Tick(AnimScene::kFrame);
    EXPECT_FALSE(knightsSpark->activeSelf()) << "and goes back when the archer comes to rest";
}

// No templates are mounted here, as the test looks only at the pending records and not at spawned
// objects.
TEST(UnitEffects, PendingHitEffectsAreReplacedByName) {
    AnimScene scene;
    auto& unit = scene.Figure("Knight");
    auto& victim = scene.Figure("Victim");
    auto assets = std::make_shared<UsedAssetsData>();
    assets->roleUseDatas.push_back({"Basic",
                                    {Effect("Hit01", "Spark", 0, 1, 0, DestroyType::EndTime, EffectType::Target),
                                     Effect("Hit02", "Spark", 0, 1, 0, DestroyType::EndTime, EffectType::Target),
                                     Effect("Hit02", "", 0, 1, 0, DestroyType::EndTime, EffectType::Target)}});
    unit.usedAssetsData = assets;

    unit.SetTargetEffectData("Hit01", false);
    // With false the matching records are appended without a check for duplicates, so asking twice
    // for the single Hit01 record leaves two.
    unit.SetTargetEffectData("Hit01", false);
    ASSERT_EQ(unit.tempHitTargetDatas.size(), 2u);
    // The count is two before and after, so only the names show that the two Hit01 records gave
    // way to the two of Hit02. The one with an empty template name is kept as well.
    unit.FindHitEffectsAndShow(victim, "Hit02");
    ASSERT_EQ(unit.tempHitTargetDatas.size(), 2u);
    for (const auto& record : unit.tempHitTargetDatas)
        EXPECT_EQ(record.actName, "Hit02");
    // With true the call leaves the list empty instead of adding the two Hit02 records again.
    unit.SetTargetEffectData("Hit02", true);
    EXPECT_TRUE(unit.tempHitTargetDatas.empty());
    // A name without any record adds nothing and is no error.
    unit.SetTargetEffectData("Missing", false);
    EXPECT_TRUE(unit.tempHitTargetDatas.empty());
}

}  // namespace
