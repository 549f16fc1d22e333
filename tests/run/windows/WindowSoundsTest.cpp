// The sounds of arriving somewhere on the road: the fire of a campfire, the bell of a store's door and the steps
// of setting out again on the map, each heard once as its window comes up, and not again while it stays.
#include <functional>

#include "NodeWindowsFixture.h"
#include "support/SoundProbe.h"

namespace nodes {
namespace {

using sound_probe::Find;
using sound_probe::Started;

class WindowSounds : public NodeWindows {
protected:
    void SetUp() override {
        NodeWindows::SetUp();
        // The map stays up under a node's window here, so leaving the node does not bring it up again.
        map->Open(true, false);
    }
};

struct NodeWindowCase {
    const char* name;
    const char* clip;
    std::function<engine::Object&()> open;
    std::function<void()> refresh;
    std::function<void()> close;
};

TEST_F(WindowSounds, ACampfireAndAStoreSoundOnceEachTimeTheyOpen) {
    const std::vector<NodeWindowCase> cases = {
        {"campfire", "sound/campfire.wav",
         [] {
             WindowsCampfire::Instance->Open(Way(WayType::Campfire));
             return std::ref(WindowsCampfire::Instance->gameObject());
         },
         [] { WindowsCampfire::Instance->SetLanguage(); }, [] { WindowsCampfire::Instance->Close(); }},
        {"store", "sound/store_bell.wav",
         [] {
             WindowsStore::Instance->Open(Way(WayType::Store));
             return std::ref(WindowsStore::Instance->gameObject());
         },
         [] { WindowsStore::Instance->SetLanguage(); }, [] { WindowsStore::Instance->Close(); }},
    };
    for (const NodeWindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Started started;
        engine::Object& window = c.open();
        engine::AudioSource* sound = Find(window, c.clip);
        ASSERT_NE(sound, nullptr) << "the window carries its sound";
        EXPECT_TRUE(sound->isPlaying());
        EXPECT_EQ(started.Count(), 1u);

        Tick(20);
        c.refresh();
        Tick(20);
        EXPECT_EQ(started.Count(), 1u) << "frames and a language switch play nothing more";

        c.close();
        EXPECT_FALSE(sound->isPlaying()) << "the sound ends with the window";
        c.open();
        EXPECT_EQ(started.Count(), 2u) << "every visit is heard";
        c.close();
    }
}

TEST_F(WindowSounds, AWindowOpenedWithEffectsSwitchedOffIsSilent) {
    engine::Settings::SetInt(AttrConstan::Prefs_Setting_Afx, 0);
    const Started started;
    WindowsStore::Instance->Open(Way(WayType::Store));
    EXPECT_EQ(started.Count(), 0u);
    EXPECT_FALSE(Find(WindowsStore::Instance->gameObject(), "sound/store_bell.wav")->isPlaying());
}

TEST_F(WindowSounds, TheMapIsHeardEachTimeItComesUpAndNotWhileItStays) {
    map->Close();
    const Started started;
    map->Open(true, false);
    engine::AudioSource* steps = Find(map->gameObject(), "sound/map_travel.wav");
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(steps->isPlaying());
    EXPECT_EQ(started.Count(), 1u);

    // A node handed back while the map is up (a skipped node slides its button) moves nothing that sounds.
    map->DoNextWay(Way(WayType::Battle));
    map->Open(true, false);
    Tick(20);
    EXPECT_EQ(started.Count(), 1u);

    // Entering a node hides the map; finishing it brings the map back.
    map->Close();
    map->DoNextWay(Way(WayType::Battle));
    EXPECT_EQ(started.Count(), 2u);
    EXPECT_TRUE(steps->isPlaying());
}

}  // namespace
}  // namespace nodes
