// The sound synthesiser: sources are read with their mistakes located, rendered tones have the pitch and length
// asked for, renders repeat byte for byte, and the WAV files it writes are read by the game's clip loader.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "tools/synth/lib/Parser.h"
#include "tools/synth/lib/Render.h"
#include "tools/synth/lib/Wav.h"

namespace {

synth::Score Read(const std::string& text) {
    synth::ParseResult read = synth::ParseScore(text, "test.sound", "test");
    EXPECT_TRUE(read.score.has_value()) << read.error;
    return read.score.value_or(synth::Score{});
}

// The pitch of a stretch of one channel, from the spacing of its rising zero crossings.
double MeasuredHz(const synth::Sound& sound, double fromSeconds, double toSeconds, int channel = 0) {
    const std::size_t from = static_cast<std::size_t>(fromSeconds * sound.rate);
    const std::size_t to = std::min(sound.Frames(), static_cast<std::size_t>(toSeconds * sound.rate));
    const auto at = [&](std::size_t i) {
        return sound.samples[i * static_cast<std::size_t>(sound.channels) + channel];
    };
    double first = -1, last = -1;
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if (at(i - 1) < 0 && at(i) >= 0) {
            const double exact = static_cast<double>(i - 1) + at(i - 1) / (at(i - 1) - at(i));
            if (first < 0) first = exact;
            last = exact;
            ++crossings;
        }
    }
    return crossings > 1 ? (crossings - 1) * sound.rate / (last - first) : 0.0;
}

float Peak(const synth::Sound& sound) {
    float peak = 0;
    for (float s : sound.samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

constexpr const char* kTone = R"(effect
# A plain tone.
voice tone
  wave sine
  pitch A4
  env 0.01 0 1 0.1
  hold 0.5
end
)";

TEST(SynthSource, MistakesAreNamedWithFileAndLine) {
    struct Case {
        std::string text;
        std::string where;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"", "test.sound:1:", "empty"},
        {"voice a\nend\n", "test.sound:1:", "must start with 'effect' or 'music'"},
        {"effect\n\nvoice a\n  wave sine\n  wave hum\nend\n", "test.sound:5:", "unknown wave 'hum'"},
        {"effect\nvoice a\n  pitch H4\nend\n", "test.sound:3:", "'H4' is neither a note nor a frequency"},
        {"effect\nvoice a\n  gain 9\nend\n", "test.sound:3:", "outside 0 to 4"},
        {"effect\nvoice a\n  wave sine\n", "test.sound:2:", "'a' has no 'end'"},
        {"effect\ntempo fast\nvoice a\nend\n", "test.sound:2:", "'fast' is not a number"},
        {"music\ninstrument i\nend\ntrack t i\n  C4:q D4 E4 | F4\nend\n",
         "test.sound:5:", "this bar line falls 3 beats into a bar of 4"},
        {"music\ninstrument i\nend\ntrack t i\n  C4:q @verse\nend\n", "test.sound:5:", "unknown pattern 'verse'"},
        {"music\ninstrument i\nend\ntrack t i\n  C4:q Q4\nend\n", "test.sound:5:", "'Q4' is not a note"},
        {"music\ninstrument i\nend\ntrack t i\n  C4:z\nend\n", "test.sound:5:", "'z' is not a duration"},
        {"music\ntrack t piano\nend\n", "test.sound:2:", "names no instrument 'piano'"},
        {"music\ninstrument i\nend\n", "test.sound:3:", "music needs at least one track"},
        {"effect\nkey H major\nvoice a\nend\n", "test.sound:2:", "unknown key 'H major'"},
        {"effect\n\nvoice a\n  repeat 200 30\nend\n", "test.sound:3:", "would sound for 5970 seconds"},
        {"music\ntempo 60\ninstrument i\nend\npattern p\n  C4:w\nend\ntrack t i\n  @p*200\nend\n",
         "test.sound:8:", "runs longer than 600 seconds"},
    };
    for (const Case& c : cases) {
        const synth::ParseResult read = synth::ParseScore(c.text, "test.sound", "test");
        EXPECT_FALSE(read.score.has_value()) << c.text;
        EXPECT_EQ(read.error.rfind(c.where, 0), 0u) << read.error;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
}

TEST(SynthSource, KeysPatternsAndChordsGiveTheNotesWritten) {
    const synth::Score score = Read(R"(music
tempo 120
pattern up
  C4:e G4
end
key D major
instrument keys
end
track t keys
  F4:q Fn4 Bb3+D4:h @up+12*2 x:s
end
)");
    ASSERT_EQ(score.tracks.size(), 1u);
    const std::vector<synth::Note>& notes = score.tracks[0].notes;
    ASSERT_EQ(notes.size(), 9u);
    EXPECT_NEAR(notes[0].frequency, synth::NoteFrequency("F#4"), 0.01);  // the key's sharp
    EXPECT_NEAR(notes[1].frequency, synth::NoteFrequency("F4"), 0.01);   // a natural overrides it
    EXPECT_NEAR(notes[2].frequency, synth::NoteFrequency("Bb3"), 0.01);  // chord notes start together
    EXPECT_EQ(notes[3].beat, notes[2].beat);
    EXPECT_DOUBLE_EQ(notes[3].beats, 2);
    // The pattern was read before the key, moved up an octave and played twice.
    EXPECT_NEAR(notes[4].frequency, synth::NoteFrequency("C5"), 0.01);
    EXPECT_NEAR(notes[7].frequency, synth::NoteFrequency("G5"), 0.01);
    EXPECT_DOUBLE_EQ(notes[6].beat, 5.0);
    EXPECT_EQ(notes[8].frequency, 0.0f);  // a drum hit at the instrument's own pitch
    EXPECT_DOUBLE_EQ(score.tracks[0].beats, 6.25);
}

TEST(SynthRender, AToneHasThePitchAndLengthAskedFor) {
    const synth::Sound tone = synth::Render(Read(kTone));
    EXPECT_EQ(tone.channels, 1);
    EXPECT_EQ(tone.rate, 44100);
    EXPECT_NEAR(MeasuredHz(tone, 0.05, 0.45), 440.0, 0.5);
    EXPECT_NEAR(tone.Seconds(), 0.6, 0.02);  // hold and release

    const synth::Sound tune = synth::Render(Read(R"(music
tempo 120
instrument lead
  wave sine
  legato 1
end
track t lead
  E5:q r:q A3:h | r:w
end
)"));
    EXPECT_EQ(tune.channels, 2);
    EXPECT_NEAR(tune.Seconds(), 4.0, 1e-3);  // two bars at two beats a second
    EXPECT_NEAR(MeasuredHz(tune, 0.05, 0.45), synth::NoteFrequency("E5"), 1.0);
    EXPECT_NEAR(MeasuredHz(tune, 1.1, 1.9, 1), synth::NoteFrequency("A3"), 0.5);
}

TEST(SynthRender, PitchSweepsEndWhereAsked) {
    const synth::Sound sweep = synth::Render(Read(R"(effect
voice fall
  pitch 880 > 220 0.2
  hold 0.6
end
)"));
    EXPECT_NEAR(MeasuredHz(sweep, 0.25, 0.55), 220.0, 0.5);
}

TEST(SynthRender, LoudSourcesStayUnderTheCeiling) {
    const synth::Sound loud = synth::Render(Read(R"(effect
level 12
voice a
  wave saw
  pitch C3
  drive 4
  hold 0.3
end
voice b
  wave noise
  hold 0.3
  gain 4
end
)"));
    EXPECT_LE(Peak(loud), synth::kCeiling + 1e-6f);
    EXPECT_GT(Peak(loud), 0.5f * synth::kCeiling);
}

TEST(SynthRender, MusicRingsOnFromItsEndIntoItsStart) {
    const synth::Score score = Read(R"(music
tempo 120
instrument bell
  env 0.001 0.1 0.8 2
end
track t bell
  r:w | r:h. A4:q
end
)");
    const synth::Sound mixed = synth::Mix(score);
    // The note's two-second release runs past the piece's last beat, so the start carries it.
    EXPECT_GT(std::abs(mixed.samples[2 * 2205]) + std::abs(mixed.samples[2 * 2205 + 2]), 0.0f);
    EXPECT_NEAR(MeasuredHz(mixed, 0.0, 0.3), 440.0, 1.0);
}

TEST(SynthRender, TheSameSourceGivesTheSameBytes) {
    const std::string source = R"(effect
voice hiss
  wave noise
  filter band 2000 > 500 0.2 q 2
  repeat 5 0.05 0.02 3
  hold 0.1
end
reverb 0.5 0.5
delay 0.1 0.4
)";
    const std::vector<std::uint8_t> first = synth::WavBytes(synth::Render(Read(source)));
    EXPECT_EQ(first, synth::WavBytes(synth::Render(Read(source))));
    std::string reseeded = source;
    reseeded.insert(reseeded.find("  hold"), "  seed 7\n");
    EXPECT_NE(first, synth::WavBytes(synth::Render(Read(reseeded))));
}

TEST(SynthWav, TheGamesClipLoaderReadsWhatIsWritten) {
    const synth::Sound tone = synth::Render(Read(kTone));
    const std::vector<std::uint8_t> bytes = synth::WavBytes(tone);
    const auto clip = engine::AudioClip::FromBytes("tone", bytes);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->format(), engine::AudioFormat::Wav);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_NEAR(clip->length(), tone.Seconds(), 1e-4);

    const auto back = synth::ReadWav(bytes);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->samples.size(), tone.samples.size());
    for (std::size_t i = 0; i < tone.samples.size(); i += 97)
        EXPECT_NEAR(back->samples[i], tone.samples[i], 1.0f / 32767);
}

// Every source of the game reads, and the sounds the game asks for by number are there once each.
TEST(SynthContent, EverySourceReadsAndEverySoundIdIsCovered) {
    std::map<int, int> ids;
    int sources = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(LANTERNS_SOURCE_DIR) + "/content/sound")) {
        if (entry.path().extension() != ".sound") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const synth::ParseResult read =
            synth::ParseScore(text.str(), entry.path().string(), entry.path().stem().string());
        ASSERT_TRUE(read.score.has_value()) << read.error;
        if (read.score->id >= 0) ++ids[read.score->id];
        ++sources;
    }
    EXPECT_GE(sources, 30);
    for (int id : {0, 1, 2, 3, 4, 99, 100, 101, 102})
        EXPECT_EQ(ids[id], 1) << "sound id " << id;
}

// The text of every file under `folder` of the source tree with one of the extensions, by path from the root.
std::map<std::string, std::string> SourceTexts(const std::filesystem::path& root, const char* folder,
                                               std::set<std::string> extensions) {
    std::map<std::string, std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        if (!extensions.contains(entry.path().extension().string())) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        texts.emplace(entry.path().lexically_relative(root).string(), text.str());
    }
    return texts;
}

bool NamedOutside(const std::map<std::string, std::string>& texts, const std::string& except, const std::regex& name) {
    for (const auto& [path, text] : texts)
        if (path != except && std::regex_search(text, name)) return true;
    return false;
}

// Every sound made is played, and everything played is made. A clip is held to what plays it: a numbered sound
// of the sound table to code that asks for its number, a template's sound to a record, scene or template that
// names the template, and a clip named in the code to the call that puts it on a window.
TEST(SynthContent, EverySoundIsHeldToWhatPlaysItAndEveryClipPlayedHasItsSource) {
    const std::filesystem::path root(LANTERNS_SOURCE_DIR);
    std::set<std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(root / "content/sound"))
        if (entry.path().extension() == ".sound") made.insert(entry.path().stem().string());
    const auto content = SourceTexts(root, "content", {".json", ".yaml"});
    const auto code = SourceTexts(root, "src", {".cpp", ".h"});
    const std::regex clip(R"(sound/([A-Za-z0-9_]+)\.wav)");
    std::map<std::string, std::string> played;  // name, what plays it
    std::vector<std::string> unplayed;
    const auto hold = [&](const std::string& sound, bool isPlayed, const std::string& by) {
        if (isPlayed) {
            played.emplace(sound, by);
        } else {
            unplayed.push_back("sound/" + sound + ".wav in " + by);
        }
    };
    for (const auto& [path, text] : content) {
        std::smatch named;
        if (path == "content/sound/clips.yaml") {
            const std::regex numbered(R"(\{id: (AudioClip_[A-Za-z]+), clip: sound/([A-Za-z0-9_]+)\.wav\})");
            for (std::sregex_iterator it(text.begin(), text.end(), numbered), end; it != end; ++it) {
                // Asked for by its number's name (or the interface's short name for it) in a file that plays
                // sounds by number.
                const std::string id = (*it)[1].str();
                const std::regex asked("\\b(AttrConstan::" + id + "|UiSounds::" + id.substr(10) + ")\\b");
                const std::regex plays(R"(\b(PlayAudioClip|PlayBgAudioClip|PlayUiSound)\()");
                bool asks = false;
                for (const auto& [file, source] : code)
                    asks = asks || (std::regex_search(source, asked) && std::regex_search(source, plays));
                hold((*it)[2].str(), asks, path + " as " + (*it)[1].str());
            }
        } else if (std::regex_search(text, named, clip)) {
            // A template's sound plays when a copy of the template is made: something must name the template.
            std::smatch templateName;
            const std::string sound = named[1].str();
            if (!std::regex_search(text, templateName, std::regex(R"re("name": "([^"]+)")re"))) {
                hold(sound, false, path + ", a template without a name");
                continue;
            }
            const std::string name = templateName[1].str();
            const std::regex namesIt("(template: " + name + "\\b|[\"/]" + name + "\")");
            hold(sound, NamedOutside(content, path, namesIt) || NamedOutside(code, path, namesIt),
                 path + " (template " + name + ")");
        }
    }
    for (const auto& [path, text] : code) {
        // A clip of the code is a named constant handed to the call that makes a window's own sound.
        const std::regex constant(R"re(constexpr const char\* (k[A-Za-z]+) = "sound/([A-Za-z0-9_]+)\.wav")re");
        std::size_t constants = 0;
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it) {
            ++constants;
            const std::regex call("AddPanelSound\\([^;]*\\b" + (*it)[1].str() + "\\)");
            hold((*it)[2].str(), std::regex_search(text, call), path + " as " + (*it)[1].str());
        }
        const auto literals =
            std::distance(std::sregex_iterator(text.begin(), text.end(), clip), std::sregex_iterator());
        EXPECT_EQ(static_cast<std::size_t>(literals), constants) << path << " names a clip that nothing here plays";
    }
    for (const std::string& what : unplayed)
        ADD_FAILURE() << what << " is played by nothing";
    for (const auto& [name, by] : played)
        EXPECT_TRUE(made.contains(name)) << by << " plays sound/" << name << ".wav, which nothing makes";
    for (const std::string& name : made)
        EXPECT_TRUE(played.contains(name)) << "content/sound/" << name << ".sound is played by nothing";
}

}  // namespace
