// The sounds read by id: music pieces are let go once no source holds them, short sounds stay read, and a sound
// that is not there is reported once.
#include <gtest/gtest.h>

#include <fstream>

#include "actors/PublicDataManager.h"
#include "actors/controllers/FllowCamera.h"
#include "data/AudioClipData.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/temp_folder.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "scene/EffectScene.h"

namespace {

constexpr int kTheme = 1;  // about 1.2 MB
constexpr int kTick = 2;   // a few hundred bytes
constexpr int kNone = 3;   // no file

// Gives each test a temporary data folder holding two silent sounds, a table that maps three ids
// to file names, and one music source that the camera plays through. The id without a file is
// still in the table, so it fails on reading and not on lookup.
class SoundClipCacheTest : public ::testing::Test {
protected:
    SoundClipCacheTest() {
        engine::Settings::UseFile(folder / "settings.json");
        engine::Paths::SetDataPath(folder.path().string());
        // Asked for after SetDataPath, so that the sounds are written under the temporary folder.
        const auto streaming = std::filesystem::path(engine::Paths::StreamingDataPath());
        std::filesystem::create_directories(streaming);
        Write(streaming / "cache-test-theme.wav", effect_scene::SilentWav(1200.0f));
        Write(streaming / "cache-test-tick.wav", effect_scene::SilentWav(0.2f));

        auto& managers = world.CreateObject("Managers");
        auto& registry = managers.AddComponent<PublicDataManager>();
        auto table = std::make_shared<AudioClipData>();
        table->audioClipConfs = {
            {kTheme, "cache-test-theme.wav"}, {kTick, "cache-test-tick.wav"}, {kNone, "cache-test-none.wav"}};
        registry.audioClipData = table;
        auto& rig = world.CreateObject("CameraRig");
        auto& camera = rig.AddComponent<FllowCamera>();
        music = &rig.AddComponent<engine::AudioSource>();
        music->channel = engine::AudioChannel::Music;
        camera.bgSource = music;
        world.Tick(1.0f / 30.0f);
    }
    // Settings and paths are static and outlive the fixture, so both are set again here. The body
    // runs before the members are destroyed, while the folder still exists.
    ~SoundClipCacheTest() override {
        engine::Settings::UseFile("");
        engine::Paths::SetDataPath("");
    }
    // Binary mode keeps the bytes as given; text mode would change line-end bytes on Windows. The
    // stream closes at the end of the scope, so the file is complete on return.
    static void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Members are destroyed in reverse order, so the folder outlasts the world whose components
    // use its files.
    engine::testing::TempFolder folder;
    engine::World world;
    engine::AudioSource* music = nullptr;
};

}  // namespace

TEST_F(SoundClipCacheTest, AMusicPieceIsLetGoWhenTheNextPlaysAndReadAgainWhenAskedFor) {
    PublicDataManager::PlayBgAudioClip(kTheme);
    ASSERT_TRUE(music->clip);
    // A weak pointer watches the clip without holding it, so the later expiry check is not spoiled
    // by the test itself.
    const std::weak_ptr<const engine::AudioClip> theme = music->clip;
    PublicDataManager::PlayBgAudioClip(kTheme);
    EXPECT_EQ(music->clip, theme.lock()) << "the piece playing is shared, not read twice";

    PublicDataManager::PlayBgAudioClip(kTick);
    const std::weak_ptr<const engine::AudioClip> tick = music->clip;
    EXPECT_TRUE(theme.expired()) << "a long piece nobody plays is not kept";

    PublicDataManager::PlayBgAudioClip(kTheme);
    ASSERT_TRUE(music->clip);
    EXPECT_NEAR(music->clip->length(), 1200.0f, 1.0f);
    EXPECT_FALSE(tick.expired()) << "a short sound stays read";
}

TEST_F(SoundClipCacheTest, AMissingSoundIsReportedOnce) {
    engine::LogCapture log;
    PublicDataManager::PlayBgAudioClip(kNone);
    PublicDataManager::PlayBgAudioClip(kNone);
    EXPECT_EQ(music->clip, nullptr);
    int reports = 0;
    // Counts lines that name the file, whatever their wording; two failed plays must add up to 1,
    // not 2.
    for (const auto& line : log.Lines())
        reports += line.text.find("cache-test-none.wav") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1);
}
