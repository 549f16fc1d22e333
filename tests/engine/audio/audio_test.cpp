/*
 * Checks how sound clips are read and how sources play them, on clips built byte by byte in
 * memory. The Put helpers write the fields from which Wav and OggVorbis assemble files for
 * AudioClip::FromBytes. AudioSourceTest gives each of its tests a fresh World and a 1.5 s clip,
 * and Advance moves time on in ticks of 0.1 s, so the expected states follow from the clip's
 * length. The fade test works on bare samples, and the bundle test goes through AudioLibrary and
 * the static Assets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// The low byte goes first, as WAV and Ogg fields require. Bits above the sixteenth are dropped:
// 0x12345 is written as 45 23.
void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void Put64(std::vector<std::uint8_t>& b, std::uint64_t v) {
    Put32(b, static_cast<std::uint32_t>(v));
    Put32(b, static_cast<std::uint32_t>(v >> 32));
}
void PutText(std::vector<std::uint8_t>& b, const char* text) {
    b.insert(b.end(), text, text + std::strlen(text));
}

// A PCM WAV file of `seconds` of silence, with a chunk before "fmt " that readers must skip.
std::vector<std::uint8_t> Wav(float seconds, std::uint32_t rate, std::uint16_t channels) {
    const std::uint32_t byteRate = rate * channels * 2;
    // For 1.5 s at 22050 Hz mono this is 44100 bytes a second and 66150 bytes. Pick lengths that
    // come to whole frames, as nothing here rounds to one.
    const auto dataSize = static_cast<std::uint32_t>(static_cast<float>(byteRate) * seconds);
    std::vector<std::uint8_t> b;
    PutText(b, "RIFF");
    // The size of all that follows this field, 48 + dataSize: "WAVE", the padded LIST chunk, the
    // "fmt " chunk and the data, with 8 bytes of header per chunk. A chunk added below must be
    // added here too.
    Put32(b, 4 + 8 + 3 + 1 + 8 + 16 + 8 + dataSize);
    PutText(b, "WAVE");
    PutText(b, "LIST");
    Put32(b, 3);
    PutText(b, "abc");
    b.push_back(0);  // odd chunks are padded
    PutText(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, byteRate);
    Put16(b, static_cast<std::uint16_t>(channels * 2));
    Put16(b, 16);
    PutText(b, "data");
    Put32(b, dataSize);
    b.resize(b.size() + dataSize, 0);
    return b;
}

// Sequence number and checksum stay zero, so the pages suit only readers that check neither. The
// segment table has one entry, which limits a body to 254 bytes: 255 would mean that the packet
// goes on.
void OggPage(std::vector<std::uint8_t>& b, std::uint64_t granule, std::uint32_t serial,
             const std::vector<std::uint8_t>& body) {
    PutText(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    Put64(b, granule);
    Put32(b, serial);
    Put32(b, 0);
    Put32(b, 0);
    b.push_back(1);
    b.push_back(static_cast<std::uint8_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
}

// The pages an Ogg reader looks at: the identification header first, then audio pages up to the last granule.
std::vector<std::uint8_t> OggVorbis(std::uint64_t samples, std::uint32_t rate) {
    std::vector<std::uint8_t> ident;
    ident.push_back(1);
    PutText(ident, "vorbis");
    Put32(ident, 0);
    ident.push_back(2);
    Put32(ident, rate);
    // Fills up to the 30 bytes of a Vorbis identification header; the fields after the rate stay
    // zero.
    ident.resize(30, 0);
    std::vector<std::uint8_t> b;
    OggPage(b, 0, 7, ident);
    // Half the final granule, so a reader that stops at the first audio page reports half the
    // length.
    OggPage(b, samples / 2, 7, std::vector<std::uint8_t>(20, 0));
    OggPage(b, samples * 10, 9, std::vector<std::uint8_t>(20, 0));  // another stream: ignored
    OggPage(b, samples, 7, std::vector<std::uint8_t>(20, 0));
    return b;
}

TEST(AudioClip, KnowsItsLengthFromTheBytesAlone) {
    const auto wav = AudioClip::FromBytes("hit", Wav(1.5f, 22050, 1));
    ASSERT_TRUE(wav);
    EXPECT_NEAR(wav->length(), 1.5f, 1e-4f);
    EXPECT_EQ(wav->channels(), 1);
    EXPECT_EQ(wav->frequency(), 22050);
    const auto ogg = AudioClip::FromBytes("theme", OggVorbis(44100 * 3, 44100));
    ASSERT_TRUE(ogg);
    EXPECT_EQ(ogg->format(), AudioFormat::OggVorbis);
    EXPECT_NEAR(ogg->length(), 3.0f, 1e-4f);
    EXPECT_EQ(ogg->channels(), 2);
}

TEST(AudioClip, RefusesWhatItCannotReadAndNamesIt) {
    LogCapture log;
    auto cut = Wav(1.0f, 8000, 1);
    // Byte 30 falls inside the size field of the "fmt " chunk, so the format is never reached.
    cut.resize(30);
    const std::vector<std::vector<std::uint8_t>> bad = {
        {}, {'R', 'I', 'F', 'F'}, cut, std::vector<std::uint8_t>(64, 7)};
    for (const auto& bytes : bad)
        EXPECT_FALSE(AudioClip::FromBytes("broken_sound", bytes));
    EXPECT_TRUE(log.Contains("broken_sound"));
    auto truncatedData = Wav(2.0f, 8000, 1);
    // At 16000 bytes a second, 24000 of the 32000 bytes remain: 1.5 s, though the header still
    // claims 2 s.
    truncatedData.resize(truncatedData.size() - 8000);
    const auto shortened = AudioClip::FromBytes("short", truncatedData);
    ASSERT_TRUE(shortened);
    EXPECT_NEAR(shortened->length(), 1.5f, 1e-3f) << "only the samples present count";
}

class AudioSourceTest : public ::testing::Test {
protected:
    void Advance(float seconds) {
        // Rounded, not truncated, because the float quotient may fall just below a whole number
        // and lose a tick. Pass multiples of 0.1 s.
        const int frames = static_cast<int>(std::lround(seconds / 0.1f));
        for (int i = 0; i < frames; ++i)
            world.Tick(0.1f);
    }
    World world;
    AudioClipRef clip = AudioClip::FromBytes("click", Wav(1.5f, 8000, 1));
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthWithoutADevice) {
    ASSERT_FALSE(AudioDevice::IsOpen());
    auto& source = world.CreateObject("Sound").AddComponent<AudioSource>();
    source.clip = clip;
    EXPECT_FALSE(source.isPlaying());
    world.Tick(0.1f);
    source.Play();
    Advance(1.0f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 1.0f, 0.01f);
    // The ticks now add up to 1.6 s, just past the end of the clip.
    Advance(0.6f);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.Play();
    Advance(4.0f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 1.0f, 0.01f) << "4 s into a looping 1.5 s clip";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, FollowsRealTimeNotTheGameSpeed) {
    auto& source = world.CreateObject("Sound").AddComponent<AudioSource>();
    source.clip = clip;
    world.Tick(0.1f);
    // At triple speed, 1 s of ticks is 3 s of game time, twice the clip's length, so a source
    // counting game time would have ended.
    world.clock().SetTimeScale(3.0f);
    source.Play();
    Advance(1.0f);
    EXPECT_TRUE(source.isPlaying());
}

// The copy is made while the original plays: it takes over the settings, here volume and clip, but
// not the playing state.
TEST_F(AudioSourceTest, TemplateCopiesStartSilent) {
    Object& object = world.CreateObject("Sound");
    auto& source = object.AddComponent<AudioSource>();
    source.clip = clip;
    source.SetVolume(0.3f);
    source.Play();
    Object& copy = Instantiate(object);
    auto* copied = copy.GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_FLOAT_EQ(copied->volume(), 0.3f);
    EXPECT_EQ(copied->clip, clip);
}

// A one-shot effect marked to play out outlives its switched-off object; a loop or music stops with it, and so
// does any sound asked to stop or not so marked.
TEST_F(AudioSourceTest, AnEffectPlaysOutWhenItsObjectIsSwitchedOffAndALoopStops) {
    struct Case {
        const char* what;
        AudioChannel channel;
        bool loop;
        bool ringsOut;
    };
    for (const Case& c : {Case{"effect", AudioChannel::Effects, false, true},
                          Case{"looping effect", AudioChannel::Effects, true, false},
                          Case{"music", AudioChannel::Music, false, false}}) {
        SCOPED_TRACE(c.what);
        Object& object = world.CreateObject("Sound");
        auto& source = object.AddComponent<AudioSource>();
        source.clip = clip;
        source.channel = c.channel;
        source.loop = c.loop;
        source.playsOutWhenDisabled = true;
        source.Play();
        Advance(0.5f);
        object.SetActive(false);
        EXPECT_EQ(source.isPlaying(), c.ringsOut);
        Advance(0.8f);
        EXPECT_EQ(source.isPlaying(), c.ringsOut) << "1.3 s into a 1.5 s clip";
        // This makes 1.6 s with the object still off, so the surviving effect ends by its clip's
        // length.
        Advance(0.3f);
        EXPECT_FALSE(source.isPlaying());
    }
    Object& plain = world.CreateObject("Sound");
    auto& unmarked = plain.AddComponent<AudioSource>();
    unmarked.clip = clip;
    unmarked.Play();
    plain.SetActive(false);
    EXPECT_FALSE(unmarked.isPlaying());
    auto& stopped = world.CreateObject("Sound").AddComponent<AudioSource>();
    stopped.clip = clip;
    stopped.Play();
    stopped.Stop();
    EXPECT_FALSE(stopped.isPlaying());
}

// A stop fades: the samples step down a straight ramp to silence and stay silent, in every channel alike.
TEST(AudioFade, AStopRampsDownToSilenceInsteadOfCutting) {
    constexpr int kChannels = 2;
    constexpr int kRamp = 8;
    std::vector<std::int16_t> samples(kChannels * 12, 10000);
    // Returns the ramp frames still to go, so that a ramp can span several buffers: 5 of 8 are
    // used up here and 3 remain.
    const int left = FadeOutFrames(samples.data(), 5, kChannels, kRamp, kRamp);
    EXPECT_EQ(left, kRamp - 5);
    // Carries on at 3/8 of the level, ends the ramp after 3 frames and silences the other 4. The
    // offset counts samples, hence frames times channels.
    FadeOutFrames(samples.data() + 5 * kChannels, 7, kChannels, left, kRamp);
    EXPECT_EQ(samples[0], 10000) << "the first frame keeps its level: no step down";
    for (int frame = 1; frame < 12; ++frame) {
        EXPECT_EQ(samples[frame * kChannels], samples[frame * kChannels + 1]);
        // Frame 1 is at 8750, frame 5 at 3750, frame 7 at 1250, and from frame 8 on there is
        // silence.
        const int expected = frame < kRamp ? 10000 * (kRamp - frame) / kRamp : 0;
        EXPECT_NEAR(samples[frame * kChannels], expected, 1) << frame;
    }
    EXPECT_LE(AudioDevice::kFadeOutSeconds, 0.02f) << "a few milliseconds, not an audible fade";
}

// A sound not in the mounted bundles is looked for again once another bundle is mounted, as every asset is.
TEST_F(AudioSourceTest, AMissingSoundIsFoundInABundleMountedLater) {
    const std::string name = "sound/mounted_later.wav";
    EXPECT_EQ(AudioLibrary::Load(name), nullptr);
    // Asked twice, so that a miss remembered from the first call would show. Mounting is static,
    // so the name must be one that no other test here loads.
    EXPECT_EQ(AudioLibrary::Load(name), nullptr);
    Assets::Mount(Bundle::LoadFromMemory(Bundle::Write({{name, "sound", Wav(0.5f, 8000, 1)}})));
    const AudioClipRef found = AudioLibrary::Load(name);
    ASSERT_NE(found, nullptr);
    EXPECT_NEAR(found->length(), 0.5f, 1e-3f);
}

// Playing a music source takes the stream from the source that held it, which then reports that it
// is not playing though nobody called Stop on it.
TEST_F(AudioSourceTest, OneMusicStreamAtATime) {
    auto& first = world.CreateObject("Music A").AddComponent<AudioSource>();
    auto& second = world.CreateObject("Music B").AddComponent<AudioSource>();
    for (AudioSource* s : {&first, &second}) {
        s->clip = clip;
        s->channel = AudioChannel::Music;
        s->loop = true;
    }
    first.Play();
    second.Play();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    first.Stop();
    EXPECT_TRUE(second.isPlaying()) << "stopping a source that lost the stream leaves the new music alone";
}

TEST_F(AudioSourceTest, PlayOnEnableRestartsAtEachActivation) {
    Object& object = world.CreateObject("Shot");
    // Switched off before the component is added, so that clip and playOnEnable are set when the
    // object first becomes active.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.clip = clip;
    source.playOnEnable = true;
    EXPECT_FALSE(source.isPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    // Outlasts the 1.5 s clip, so the next activation has to start it anew.
    Advance(2.0f);
    EXPECT_FALSE(source.isPlaying());
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace engine
