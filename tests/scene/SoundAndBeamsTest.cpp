// Effect sounds under the player's settings, music objects on the camera's music source, beams attached to
// the two units' body nodes, and the marker under the selected unit.
#include <gtest/gtest.h>

#include "actors/anim/CollisionManager.h"
#include "actors/controllers/FllowCamera.h"
#include "battle/SelectUnitManager.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/settings.h"
#include "engine/render/renderers.h"
#include "engine/temp_folder.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "scene/EffectScene.h"
#include "scene/LineRendererConfig.h"
#include "scene/MyAudioSource.h"
#include "scene/PositionTipEffect.h"

using effect_scene::EffectScene;

namespace {

// Gives each test its own settings file and a camera whose bgSource is a separate music source.
// Tests write settings first and then activate an object from Sounding, because the settings are
// applied when the sound component is enabled.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        engine::Settings::UseFile(folder / "settings.json");
        auto& rig = scene.world.CreateObject("CameraRig");
        auto& camera = rig.AddComponent<FllowCamera>();
        music = &rig.AddComponent<engine::AudioSource>();
        music->channel = engine::AudioChannel::Music;
        camera.bgSource = music;
    }
    // The settings file is process-wide state. A destructor's body runs before the members are
    // destroyed, so this call is made while the temporary folder still exists.
    ~SoundTest() override { engine::Settings::UseFile(""); }

    // An inactive object with a sound of `seconds` and its sound component of `type`.
    engine::Object& Sounding(AudioType type, float seconds) {
        // The object is switched off before its components are added, so that enabling happens in
        // the test, once type, clip and settings are in place. On an active object the sound
        // component could be enabled before its type is assigned.
        auto& object = scene.world.CreateObject("Sound");
        object.SetActive(false);
        auto& source = object.AddComponent<engine::AudioSource>();
        source.clip = engine::AudioClip::FromBytes("tone", effect_scene::SilentWav(seconds));
        // Differs from the 0.3 used in the volume test, so a match there shows that the setting
        // replaced the source's own volume.
        source.SetVolume(0.9f);
        object.AddComponent<MyAudioSource>().type = type;
        return object;
    }

    // Declared before scene, so it is created first and removed last.
    engine::testing::TempFolder folder;
    EffectScene scene;
    engine::AudioSource* music = nullptr;
};

}  // namespace

TEST_F(SoundTest, EffectSoundsPlayAtTheEffectsVolumeOrNotAtAll) {
    engine::Settings::SetFloat(AttrConstan::Prefs_Setting_AfxValue, 0.3f);
    engine::Object& spark = Sounding(AudioType::AFX, 1.0f);
    spark.SetActive(true);
    auto* source = spark.GetComponent<engine::AudioSource>();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);

    // The setting changes while the object is off, so the next activation is the first to see it.
    spark.SetActive(false);
    engine::Settings::SetInt(AttrConstan::Prefs_Setting_Afx, 0);
    spark.SetActive(true);
    EXPECT_FALSE(source->isPlaying());
    // The same component played a clip a moment ago, so no end time may linger from that run.
    EXPECT_EQ(spark.GetComponent<MyAudioSource>()->clipEndTime(), 0.0);
}

TEST_F(SoundTest, AMusicObjectSwitchesTheMusicClipAndPlaysItOnlyWithMusicOn) {
    // Effects stay off for the whole test, so whatever reaches the music source does so by the
    // music setting alone.
    engine::Settings::SetInt(AttrConstan::Prefs_Setting_Afx, 0);
    engine::Settings::SetInt(AttrConstan::Prefs_Setting_Bg, 0);
    engine::Object& theme = Sounding(AudioType::Bg, 30.0f);
    theme.SetActive(true);
    const auto clip = theme.GetComponent<engine::AudioSource>()->clip;
    // The clip is swapped even with music off; only playback waits for the setting.
    EXPECT_EQ(music->clip, clip) << "effects off does not silence music objects";
    EXPECT_FALSE(music->isPlaying());

    theme.SetActive(false);
    engine::Settings::SetInt(AttrConstan::Prefs_Setting_Bg, 1);
    theme.SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    EXPECT_FALSE(theme.GetComponent<engine::AudioSource>()->isPlaying()) << "it plays on the camera, not itself";
}

namespace {

// A unit body with named nodes of the given types, and its collision registry.
struct Body {
    // Builds the unit switched off and activates it only when colliderList is filled, so the
    // registry is never enabled with a partial list. Nodes are stacked 0.5 apart (0.5, 1.0 and so
    // on), which gives each its own position, and nodes[i] matches types[i].
    Body(engine::World& world, glm::vec3 at, std::vector<ColliderType> types) {
        object = &world.CreateObject("Body");
        object->SetActive(false);
        object->transform().SetPosition(at);
        auto& registry = object->AddComponent<CollisionManager>();
        float height = 0.5f;
        for (ColliderType type : types) {
            engine::Object& node = world.CreateObject("Node", object);
            node.transform().SetLocalPosition({0.0f, height, 0.0f});
            height += 0.5f;
            registry.colliderList.push_back({type, &node, nullptr, nullptr});
            nodes.push_back(&node);
        }
        object->SetActive(true);
        collisions = &registry;
    }
    // Plain pointers to objects that the world created; the fixture's scene outlives the bodies
    // local to a test.
    engine::Object* object = nullptr;
    CollisionManager* collisions = nullptr;
    std::vector<engine::Object*> nodes;
};

class BeamTest : public ::testing::Test {
protected:
    EffectScene scene;
};

}  // namespace

TEST_F(BeamTest, ABoltLeavesTheLeftFistWhenThereIsNoLeftHandAndEndsOnHitBForBody) {
    // WeaponHL comes first in the list, so picking nodes[1] shows that the fist is chosen by type
    // and not by position.
    Body caster(scene.world, {0, 0, 0}, {ColliderType::WeaponHL, ColliderType::WeaponFistL});
    Body target(scene.world, {4, 0, 0}, {ColliderType::HitB});
    auto& beam = scene.world.CreateObject("Bolt");
    auto& bolt = beam.AddComponent<engine::LightningBolt>();
    auto& config = beam.AddComponent<LightningBoltConfig>();
    config.lightningBoltTemplateScriptBase = &bolt;
    config.startNode = ColliderType::HandL;
    config.endNode = ColliderType::Body;
    config.Init(caster.collisions, target.collisions);
    EXPECT_EQ(bolt.source.get(), caster.nodes[1]);
    EXPECT_EQ(bolt.destination.get(), target.nodes[0]);

    // Head cannot stand in for Body, so this Init finds no end and the destination from the call
    // before must survive.
    Body bare(scene.world, {8, 0, 0}, {ColliderType::Head});
    config.Init(caster.collisions, bare.collisions);
    EXPECT_EQ(bolt.destination.get(), target.nodes[0]) << "no end node: the bolt keeps its ends";
}

TEST_F(BeamTest, ALineFollowsBothNodesAndScrollsItsTextureOncePerCycle) {
    Body caster(scene.world, {0, 0, 0}, {ColliderType::HandL});
    Body target(scene.world, {4, 0, 2}, {ColliderType::HitB});
    auto& beam = scene.world.CreateObject("Ray");
    auto& line = beam.AddComponent<engine::LineRenderer>();
    auto& config = beam.AddComponent<LineRendererConfig>();
    // The start node keeps its default, which the caster's HandL node satisfies.
    config.endNode = ColliderType::Body;
    config.AnimateUV = true;
    config.UVTime = 2.0f;
    EXPECT_EQ(line.positionCount(), 2);
    // Only the range of the starting offset is checked here; the scrolling checks below measure
    // from whatever value it has.
    EXPECT_GE(config.initialOffset(), 0.0f);
    EXPECT_LE(config.initialOffset(), 5.0f);

    // Hidden first, so that the beam being active afterwards can only come from Init.
    beam.SetActive(false);
    config.Init(caster.collisions, target.collisions);
    ASSERT_TRUE(beam.activeSelf());
    EXPECT_TRUE(config.isInit());
    // The target moves after Init, so the line has to read the node positions again during the
    // tick. The node is a child of the body and moves with it, to (6, 0.5, 2).
    target.object->transform().SetPosition({6, 0, 2});
    scene.world.Tick(0.25f);
    EXPECT_EQ(line.positions[0], caster.nodes[0]->transform().position());
    EXPECT_EQ(line.positions[1], target.nodes[0]->transform().position());
    // The offset grows by UVTime per second: 2 * 0.25 = 0.5 after one tick.
    EXPECT_NEAR(line.textureOffset.x, config.initialOffset() + 0.5f, 1e-4f);
    // Three more ticks make 1 s and an offset of 2.0, exactly one cycle and not yet past it. The
    // fifth tick would give 2.5 and returns to the starting offset itself, not to 0.5 beyond it.
    for (int i = 0; i < 3; ++i)
        scene.world.Tick(0.25f);
    EXPECT_NEAR(line.textureOffset.x, config.initialOffset() + 2.0f, 1e-4f);
    scene.world.Tick(0.25f);
    EXPECT_NEAR(line.textureOffset.x, config.initialOffset(), 1e-4f) << "past a whole cycle it jumps back";

    beam.SetActive(false);
    EXPECT_FALSE(config.isInit());
    // The bolt accepts this same fist in place of HandL; the line does not, so Init leaves the
    // beam inactive.
    Body handless(scene.world, {0, 0, 0}, {ColliderType::WeaponFistL});
    config.Init(handless.collisions, target.collisions);
    EXPECT_FALSE(beam.activeSelf()) << "a line has no stand-in for its start: it stays hidden";
}

// Footprints of 1, 4 and 9 cells give factors of 1, 2 and 3, the side of the square. Only x and z
// are scaled; the height stays 0.2.
TEST(PositionTipTest, TheTipStandsUnderTheSelectedUnitSizedByItsFootprint) {
    EffectScene scene;
    auto& select = scene.world.CreateObject("Selection").AddComponent<SelectUnitManager>();
    scene.EnemyAt(2, {3, 3});
    scene.Place(scene.Enemy(3), {{5, 5}, {6, 5}, {5, 6}, {6, 6}});
    scene.Place(scene.Enemy(4), {{1, 6}, {2, 6}, {3, 6}, {1, 7}, {2, 7}, {3, 7}, {1, 8}, {2, 8}, {3, 8}});
    auto& marker = scene.world.CreateObject("Tip");
    // Set before the effect is added, so that the component can take this as its base scale.
    marker.transform().SetLocalScale({0.5f, 0.2f, 0.5f});
    marker.AddComponent<PositionTipEffect>();
    const struct {
        int unitId;
        glm::vec3 scale;
    } cases[] = {{2, {0.5f, 0.2f, 0.5f}}, {3, {1.0f, 0.2f, 1.0f}}, {4, {1.5f, 0.2f, 1.5f}}};
    // One marker goes through all the units, so each scale must come from the base and not from
    // the previous result: compounding would give unit 4 a width of 0.5 * 2 * 3 = 3.0 instead of
    // 1.5.
    for (const auto& each : cases) {
        select.selectInstanceID = each.unitId;
        scene.world.Tick(1.0f / 60.0f);
        EXPECT_EQ(marker.transform().position(),
                  PublicDataManager::FindController(each.unitId)->transform().position());
        EXPECT_EQ(marker.transform().localScale(), each.scale) << each.unitId;
    }
    const glm::vec3 kept = marker.transform().position();
    // No unit here has id 0, so the marker has nothing to follow and stays where unit 4 left it.
    select.selectInstanceID = 0;
    scene.world.Tick(1.0f / 60.0f);
    EXPECT_EQ(marker.transform().position(), kept);
}
