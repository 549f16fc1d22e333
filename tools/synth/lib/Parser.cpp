/*
 * Parses the text of a sound effect or a piece of music into a Score. The Reader splits the text
 * into words per line and moves the cursor line_ through them; top-level lines set the score's
 * values, while voices, patterns and tracks read on to their own 'end'. Order matters: the kind
 * comes first, a pattern or instrument must stand before its use, and key, meter and tempo act on
 * the lines after them. Any mistake throws a Failure with the current line, which ParseScore turns
 * into an error text, so parsing stops at the first one.
 */
#include "tools/synth/lib/Parser.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace synth {
namespace {

// Beats are summed as doubles, and triplet lengths such as 2/3 have no exact form, so a bar line
// is allowed to miss by this much.
constexpr double kBarTolerance = 1e-6;
constexpr float kDefaultVelocity = 0.8f;
constexpr float kAccentVelocity = 1.0f;
constexpr float kSoftVelocity = 0.5f;
// Limits both a voice's 'repeat' and the '*' count of a placed pattern, so a short line cannot ask
// for a huge number of notes.
constexpr int kMaxRepeats = 256;

// Thrown by Reader::Fail and caught in ParseScore; line counts from 1.
struct Failure {
    int line;
    std::string reason;
};

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        // A comment starts with '#' at the start of a word; inside a word it is a sharp (F#4).
        if (word.front() == '#') break;
        words.push_back(word);
    }
    return words;
}

// The whole text must be a number, so "3x" is refused, and so is a leading '+', which from_chars
// does not take. It does accept "inf" and "nan", hence the test for finite values.
std::optional<float> ToNumber(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A letter name's semitone within the octave, from C.
int LetterSemitone(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            // Lower-case letters end here too; note names must be written in capitals.
            return -1;
    }
}

// The key signature as a count of fifths: 2 is two sharps (F and C), -3 three flats (B, E and A).
std::optional<int> KeyFifths(const std::string& tonic, const std::string& mode) {
    // A minor key has three fifths less than the major key of the same tonic: A major is 3 and A
    // minor 0, C major 0 and C minor -3.
    static const std::map<std::string, int> major = {{"Cb", -7}, {"Gb", -6}, {"Db", -5}, {"Ab", -4}, {"Eb", -3},
                                                     {"Bb", -2}, {"F", -1},  {"C", 0},   {"G", 1},   {"D", 2},
                                                     {"A", 3},   {"E", 4},   {"B", 5},   {"F#", 6},  {"C#", 7}};
    static const std::map<std::string, int> minor = {{"Ab", -7}, {"Eb", -6}, {"Bb", -5}, {"F", -4}, {"C", -3},
                                                     {"G", -2},  {"D", -1},  {"A", 0},   {"E", 1},  {"B", 2},
                                                     {"F#", 3},  {"C#", 4},  {"G#", 5},  {"D#", 6}, {"A#", 7}};
    const auto* table = mode == "major" ? &major : mode == "minor" ? &minor : nullptr;
    if (!table) return std::nullopt;
    const auto found = table->find(tonic);
    if (found == table->end()) return std::nullopt;
    return found->second;
}

int KeyAccidental(char letter, int fifths) {
    // Letters in the order in which signatures gain sharps and flats, so the first |fifths|
    // letters are the altered ones. A count of 2 takes "FC" and raises F and C; -3 takes "BEA" and
    // lowers those.
    const std::string_view sharps = "FCGDAEB";
    const std::string_view flats = "BEADGCF";
    if (fifths > 0 && sharps.substr(0, static_cast<std::size_t>(fifths)).find(letter) != std::string_view::npos)
        return 1;
    if (fifths < 0 && flats.substr(0, static_cast<std::size_t>(-fifths)).find(letter) != std::string_view::npos)
        return -1;
    return 0;
}

// A note name as a MIDI number: the key's accidental applies unless the note carries its own (#, b, or n).
std::optional<int> NoteNumber(std::string_view note, int keyFifths) {
    // A letter and an octave digit are the least a note needs; this also makes note[1] below valid
    // to read.
    if (note.size() < 2) return std::nullopt;
    const int letter = LetterSemitone(note[0]);
    if (letter < 0) return std::nullopt;
    std::size_t at = 1;
    int accidental = KeyAccidental(note[0], keyFifths);
    if (note[at] == '#' || note[at] == 'b' || note[at] == 'n') {
        // The note's own sign replaces the key's and is not added to it: with two sharps F4 is 12
        // * 5 + 5 + 1 = 66, F#4 is 66 as well, and Fn4 is 65.
        accidental = note[at] == '#' ? 1 : note[at] == 'b' ? -1 : 0;
        ++at;
    }
    int octave = 0;
    const char* end = note.data() + note.size();
    const auto [ptr, ec] = std::from_chars(note.data() + at, end, octave);
    // Refuses a missing octave, as in "C#", and anything left over after the number.
    if (ec != std::errc() || ptr != end || octave < 0 || octave > 9) return std::nullopt;
    return 12 * (octave + 1) + letter + accidental;
}

float MidiFrequency(int midi) {
    // Number 69 is A4 at 440 Hz and twelve steps double the frequency: 81 gives 880 Hz and 57
    // gives 220 Hz.
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

// The notes' beats count from the start of the pattern. The length is kept apart from them, since
// a pattern may end in rests that a repeat has to keep.
struct Pattern {
    std::vector<Note> notes;
    double beats = 0;
};

// Good for one Read only: the cursor is not set back and the score is moved out at the end.
class Reader {
public:
    Reader(std::string_view text, std::string name) {
        std::istringstream in{std::string(text)};
        std::string line;
        // Blank and comment lines are stored as empty entries, so that an index into lines_ plus 1
        // is still the line number in the source.
        while (std::getline(in, line))
            lines_.push_back(Words(line));
        score_.name = std::move(name);
    }

    Score Read() {
        ReadKind();
        while (Next())
            ReadTopLine();
        CheckComplete();
        return std::move(score_);
    }

private:
    [[noreturn]] void Fail(const std::string& reason) const { throw Failure{line_ + 1, reason}; }

    // Moves to the next line that holds words; false at the end of the text.
    bool Next() {
        // After a false answer line_ lies past the end and Line() must not be called. ReadVoice
        // and ReadBody therefore put the cursor back on their opening line before they report a
        // missing 'end'.
        while (++line_ < static_cast<int>(lines_.size()))
            if (!lines_[line_].empty()) return true;
        return false;
    }
    const std::vector<std::string>& Line() const { return lines_[line_]; }

    void Expect(std::size_t low, std::size_t high, const char* usage) const {
        // Counts the values after the first word. Next stops only at lines that hold words, so the
        // subtraction cannot wrap below zero.
        const std::size_t count = Line().size() - 1;
        if (count < low || count > high) Fail(std::string("expected: ") + usage);
    }

    float Number(std::size_t index, float low, float high) const {
        // Needed although callers use Expect first, since optional parts vary: "pitch 440 > 220"
        // passes a count of 1 to 4 but lacks the seconds of the glide.
        if (index >= Line().size()) Fail("'" + Line()[0] + "' is missing a value");
        const auto value = ToNumber(Line()[index]);
        if (!value) Fail("'" + Line()[index] + "' is not a number");
        if (*value < low || *value > high) {
            std::ostringstream reason;
            reason << "'" << Line()[0] << "' value " << Line()[index] << " is outside " << low << " to " << high;
            Fail(reason.str());
        }
        return *value;
    }

    // A frequency in hertz, or a note name.
    float Pitch(std::size_t index) const {
        if (index >= Line().size()) Fail("'" + Line()[0] + "' is missing a pitch");
        // Uses the key in force at this line; a 'key' line further down does not change pitches
        // already read.
        if (const auto midi = NoteNumber(Line()[index], keyFifths_)) return MidiFrequency(*midi);
        const auto hz = ToNumber(Line()[index]);
        if (!hz || *hz < 1 || *hz > 20000) Fail("'" + Line()[index] + "' is neither a note nor a frequency (1-20000)");
        return *hz;
    }

    // "A", or "A > B SECONDS" for a glide.
    template <class Value>
    Sweep ReadSweep(std::size_t index, Value value) const {
        Sweep sweep;
        // Both ends are set, so a value without a glide stays constant. "880 > 220 0.3" takes
        // value(index) as 880, value(index + 2) as 220 and the seconds from index + 3.
        sweep.from = sweep.to = value(index);
        if (index + 1 < Line().size() && Line()[index + 1] == ">") {
            sweep.to = value(index + 2);
            sweep.seconds = Number(index + 3, 0, 60);
        }
        return sweep;
    }

    void ReadKind() {
        if (!Next()) Fail("the source is empty; it must start with 'effect' or 'music'");
        const std::string& word = Line()[0];
        if (Line().size() != 1 || (word != "effect" && word != "music"))
            Fail("the source must start with 'effect' or 'music'");
        score_.kind = word == "music" ? Kind::Music : Kind::Effect;
        // Defaults that depend on the kind; a later 'rate' line replaces them.
        score_.rate = score_.kind == Kind::Music ? 22050 : 44100;
    }

    void ReadTopLine() {
        const std::string& key = Line()[0];
        if (key == "id") {
            Expect(1, 1, "id NUMBER");
            score_.id = static_cast<int>(Number(1, 0, 9999));
        } else if (key == "rate") {
            Expect(1, 1, "rate 22050|44100");
            const float rate = Number(1, 0, 44100);
            if (rate != 22050 && rate != 44100) Fail("the rate must be 22050 or 44100");
            score_.rate = static_cast<int>(rate);
        } else if (key == "tempo") {
            Expect(1, 1, "tempo BEATS_PER_MINUTE");
            score_.tempo = Number(1, 20, 400);
        } else if (key == "meter") {
            Expect(1, 1, "meter BEATS_PER_BAR");
            score_.meter = static_cast<int>(Number(1, 1, 16));
        } else if (key == "key") {
            Expect(2, 2, "key TONIC major|minor");
            const auto fifths = KeyFifths(Line()[1], Line()[2]);
            if (!fifths) Fail("unknown key '" + Line()[1] + " " + Line()[2] + "'");
            keyFifths_ = *fifths;
        } else if (key == "level") {
            Expect(1, 1, "level DECIBELS");
            score_.level = Number(1, -40, 12);
        } else if (key == "length") {
            Expect(1, 1, "length SECONDS");
            score_.length = Number(1, 0.01f, 600);
        } else if (key == "reverb") {
            Expect(2, 2, "reverb ROOM DAMPING");
            score_.reverb = {Number(1, 0, 1), Number(2, 0, 1)};
        } else if (key == "delay") {
            Expect(2, 2, "delay SECONDS|:DURATION FEEDBACK");
            const std::string& time = Line()[1];
            // A time such as ":q" is turned into seconds at once with what score_ holds now, so a
            // tempo meant for it must stand earlier in the text.
            const float seconds = time.front() == ':'
                                      ? static_cast<float>(Duration(time.substr(1)) * score_.SecondsPerBeat())
                                      : Number(1, 0.001f, 4);
            // Feedback is held below 1, since at 1 an echo would repeat without ever fading.
            score_.echo = {seconds, Number(2, 0, 0.95f)};
        } else if (key == "voice" || key == "instrument") {
            ReadVoice(key == "voice");
        } else if (key == "pattern") {
            Expect(1, 1, "pattern NAME");
            const std::string name = Line()[1];
            if (patterns_.count(name)) Fail("pattern '" + name + "' is defined twice");
            Pattern pattern;
            // The name is registered only after the body has been read, so a pattern can place
            // earlier patterns but not itself.
            pattern.beats = ReadBody(pattern.notes);
            patterns_.emplace(name, std::move(pattern));
        } else if (key == "track") {
            ReadTrack();
        } else {
            Fail("unknown word '" + key + "'");
        }
    }

    void ReadVoice(bool playsAlone) {
        Expect(1, 1, playsAlone ? "voice NAME" : "instrument NAME");
        Voice voice;
        voice.name = Line()[1];
        voice.playsAlone = playsAlone;
        // Gives the voices 1, 2, 3 and so on in the order they are defined, unless a 'seed' line
        // sets another. Putting a voice in front of others therefore changes the default seeds of
        // those behind it.
        voice.seed = static_cast<std::uint32_t>(score_.voices.size() + 1);
        // Voices and instruments share one set of names.
        if (voices_.count(voice.name)) Fail("'" + voice.name + "' is defined twice");
        const int opened = line_;
        while (true) {
            if (!Next()) {
                line_ = opened;
                Fail("'" + voice.name + "' has no 'end'");
            }
            if (Line()[0] == "end") break;
            ReadVoiceLine(voice);
        }
        // The size before push_back is the index the voice is about to get, and the name is copied
        // here before the voice is moved away; the two statements must keep this order.
        voices_.emplace(voice.name, static_cast<int>(score_.voices.size()));
        score_.voices.push_back(std::move(voice));
    }

    void ReadVoiceLine(Voice& voice) {
        const std::string& key = Line()[0];
        // Makes a range-checked reader for ReadSweep, so that both ends of a glide obey the same
        // limits.
        const auto number = [this](float low, float high) {
            return [this, low, high](std::size_t i) { return Number(i, low, high); };
        };
        if (key == "wave") {
            Expect(1, 2, "wave sine|square|saw|triangle|noise [DUTY]");
            static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},
                                                              {"square", Wave::Square},
                                                              {"saw", Wave::Saw},
                                                              {"triangle", Wave::Triangle},
                                                              {"noise", Wave::Noise}};
            const auto found = waves.find(Line()[1]);
            if (found == waves.end()) Fail("unknown wave '" + Line()[1] + "'");
            voice.wave = found->second;
            if (Line().size() == 3) voice.duty = Number(2, 0.05f, 0.95f);
        } else if (key == "pitch") {
            Expect(1, 4, "pitch NOTE|HZ [> NOTE|HZ SECONDS]");
            voice.pitch = ReadSweep(1, [this](std::size_t i) { return Pitch(i); });
        } else if (key == "start") {
            Expect(1, 1, "start SECONDS");
            voice.start = Number(1, 0, 600);
        } else if (key == "hold") {
            Expect(1, 1, "hold SECONDS");
            voice.hold = Number(1, 0, 600);
        } else if (key == "env") {
            Expect(4, 4, "env ATTACK DECAY SUSTAIN RELEASE");
            voice.envelope = {Number(1, 0, 30), Number(2, 0, 30), Number(3, 0, 1), Number(4, 0, 30)};
        } else if (key == "gain") {
            Expect(1, 1, "gain FACTOR");
            voice.gain = Number(1, 0, 4);
        } else if (key == "pan") {
            Expect(1, 1, "pan -1..1");
            voice.pan = Number(1, -1, 1);
        } else if (key == "filter") {
            ReadFilter(voice);
        } else if (key == "fm") {
            Expect(2, 5, "fm RATIO INDEX [> INDEX SECONDS]");
            voice.fmRatio = Number(1, 0.01f, 32);
            voice.fmIndex = ReadSweep(2, number(0, 50));
        } else if (key == "drive") {
            Expect(1, 1, "drive AMOUNT");
            voice.drive = Number(1, 0, 50);
        } else if (key == "vibrato") {
            Expect(2, 2, "vibrato RATE SEMITONES");
            voice.vibratoRate = Number(1, 0, 30);
            voice.vibratoDepth = Number(2, 0, 12);
        } else if (key == "unison") {
            Expect(2, 2, "unison COUNT CENTS");
            voice.unison = static_cast<int>(Number(1, 1, 8));
            voice.unisonCents = Number(2, 0, 100);
        } else if (key == "repeat") {
            Expect(2, 4, "repeat COUNT INTERVAL [TIME_JITTER [PITCH_JITTER]]");
            voice.repeat = static_cast<int>(Number(1, 1, kMaxRepeats));
            voice.interval = Number(2, 0, 60);
            if (Line().size() > 3) voice.timeJitter = Number(3, 0, 10);
            if (Line().size() > 4) voice.pitchJitter = Number(4, 0, 24);
        } else if (key == "reverb") {
            Expect(1, 1, "reverb SEND");
            voice.reverbSend = Number(1, 0, 1);
        } else if (key == "delay") {
            Expect(1, 1, "delay SEND");
            voice.delaySend = Number(1, 0, 1);
        } else if (key == "legato") {
            Expect(1, 1, "legato FRACTION");
            voice.legato = Number(1, 0.05f, 2);
        } else if (key == "seed") {
            Expect(1, 1, "seed NUMBER");
            voice.seed = static_cast<std::uint32_t>(Number(1, 0, 1e6f));
        } else {
            Fail("unknown voice setting '" + key + "'");
        }
    }

    void ReadFilter(Voice& voice) {
        Expect(2, 7, "filter low|high|band HZ [> HZ SECONDS] [q RESONANCE]");
        static const std::map<std::string, FilterKind> kinds = {
            {"low", FilterKind::LowPass}, {"high", FilterKind::HighPass}, {"band", FilterKind::BandPass}};
        const auto found = kinds.find(Line()[1]);
        if (found == kinds.end()) Fail("unknown filter '" + Line()[1] + "'");
        voice.filter = found->second;
        voice.cutoff = ReadSweep(2, [this](std::size_t i) { return Number(i, 10, 20000); });
        // The index of the first word after the cutoff. In "filter low 800 > 200 0.5 q 2" the
        // glide fills the words 3 to 5 and 'q' is word 6; without a glide it is word 3.
        const std::size_t after = Line().size() > 3 && Line()[3] == ">" ? 6 : 3;
        if (after < Line().size()) {
            // 'q' must be followed by exactly one value and nothing else.
            if (Line()[after] != "q" || after + 2 != Line().size()) Fail("expected 'q RESONANCE' after the cutoff");
            voice.resonance = Number(after + 1, 0.3f, 20);
        }
    }

    void ReadTrack() {
        Expect(2, 2, "track NAME INSTRUMENT");
        Track track;
        track.name = Line()[1];
        const auto found = voices_.find(Line()[2]);
        // A voice that plays alone is refused here: a track can use only what was defined with
        // 'instrument', and only above this line.
        if (found == voices_.end() || score_.voices[found->second].playsAlone)
            Fail("track '" + track.name + "' names no instrument '" + Line()[2] + "'");
        track.voice = found->second;
        track.beats = ReadBody(track.notes);
        score_.tracks.push_back(std::move(track));
    }

    double Duration(const std::string& text) const {
        if (text.empty()) Fail("a ':' must be followed by a duration");
        // A leading digit means a plain count of beats, above 0 and up to 64; anything else must
        // be a letter from the table, with at most one mark behind it.
        if (std::isdigit(static_cast<unsigned char>(text[0]))) {
            const auto beats = ToNumber(text);
            if (!beats || *beats <= 0 || *beats > 64) Fail("'" + text + "' is not a duration in beats");
            return *beats;
        }
        static const std::map<char, double> lengths = {{'w', 4},   {'h', 2},    {'q', 1},
                                                       {'e', 0.5}, {'s', 0.25}, {'t', 0.125}};
        const auto found = lengths.find(text[0]);
        if (found == lengths.end() || text.size() > 2)
            Fail("'" + text + "' is not a duration (w h q e s t, then . or 3)");
        if (text.size() == 1) return found->second;
        // A dot adds half and a 3 makes a triplet: "q." is 1.5 beats, "e3" is 0.5 * 2 / 3, a third
        // of a beat, so three of them fill one quarter.
        if (text[1] == '.') return found->second * 1.5;
        if (text[1] == '3') return found->second * 2.0 / 3.0;
        Fail("'" + text + "' is not a duration (w h q e s t, then . or 3)");
    }

    // The notes of a pattern or track body up to its 'end'; returns the body's length in beats.
    double ReadBody(std::vector<Note>& notes) {
        const int opened = line_;
        // Built before the cursor moves, while Line() is still the opening line with its word and
        // name.
        const std::string title = Line()[0] + " '" + Line()[1] + "'";
        double position = 0;
        // The duration starts at one beat and stays in force until a note changes it, also across
        // lines. "C4:e D4 E4:q" gives 0.5, 0.5 and 1 beats, so the body is 2 beats long.
        double duration = 1;
        while (true) {
            if (!Next()) {
                line_ = opened;
                Fail(title + " has no 'end'");
            }
            // 'end' counts only as the first word of a line.
            if (Line()[0] == "end") return position;
            for (const std::string& word : Line())
                ReadBodyWord(word, notes, position, duration);
        }
    }

    void ReadBodyWord(const std::string& word, std::vector<Note>& notes, double& position, double& duration) {
        if (word == "|") {
            const double into = std::fmod(position, static_cast<double>(score_.meter));
            // Both sides are tested because rounding can leave the position just under a full bar:
            // in a bar of 4, 3.9999999 is as good as 0. Bars are counted from the start of this
            // body.
            if (into > kBarTolerance && score_.meter - into > kBarTolerance) {
                std::ostringstream reason;
                reason << "this bar line falls " << into << " beats into a bar of " << score_.meter;
                Fail(reason.str());
            }
            return;
        }
        if (word.front() == '@') {
            // A placed pattern moves the position on but leaves the current duration as it was.
            position += PlacePattern(word.substr(1), notes, position);
            return;
        }
        std::string head = word;
        float velocity = kDefaultVelocity;
        // The loudness mark is the last character, behind the duration, so it must be taken off
        // before the ':' is looked for: "C4:q!" becomes "C4:q" and then "C4" with length q.
        if (head.back() == '!' || head.back() == '?') {
            velocity = head.back() == '!' ? kAccentVelocity : kSoftVelocity;
            head.pop_back();
        }
        if (const auto colon = head.find(':'); colon != std::string::npos) {
            duration = Duration(head.substr(colon + 1));
            head.resize(colon);
        }
        if (head.empty()) Fail("'" + word + "' names no note");
        if (head == "r") {
            position += duration;
        } else if (head.find_first_not_of("xX.") == std::string::npos) {
            for (const char step : head) {
                // A capital X is accented whatever mark the word carries, while a small x takes
                // the word's loudness. The frequency 0 marks a step without a pitch of its own.
                if (step != '.') notes.push_back({position, duration, 0, step == 'X' ? kAccentVelocity : velocity});
                // Each character is a full step, dots included: "x.X." with a duration of 0.25
                // takes one beat in all.
                position += duration;
            }
        } else {
            std::istringstream chord(head);
            std::string name;
            while (std::getline(chord, name, '+')) {
                const auto midi = NoteNumber(name, keyFifths_);
                if (!midi) Fail("'" + name + "' is not a note (like C4, F#3, Bb2 or En4)");
                // All notes of a chord get the same position, which moves on once after the loop:
                // "C4+E4+G4:h" adds three notes and takes 2 beats.
                notes.push_back({position, duration, MidiFrequency(*midi), velocity});
            }
            position += duration;
        }
    }

    // "@name", "@name+5", "@name-12*2": a pattern, transposed by semitones, repeated. Returns the beats it takes.
    double PlacePattern(const std::string& text, std::vector<Note>& notes, double position) {
        std::string name = text;
        int repeats = 1;
        int semitones = 0;
        // The count stands last and is cut off first. "riff-12*2" leaves "riff-12" with 2 repeats,
        // and the next step leaves "riff" with -12 semitones.
        if (const auto star = name.find('*'); star != std::string::npos) {
            const auto count = ToNumber(name.substr(star + 1));
            if (!count || *count < 1 || *count > kMaxRepeats || std::floor(*count) != *count)
                Fail("'" + text + "' repeats a pattern a bad number of times");
            repeats = static_cast<int>(*count);
            name.resize(star);
        }
        if (const auto sign = name.find_first_of("+-"); sign != std::string::npos) {
            // A '+' is skipped because ToNumber refuses it, while a '-' is kept so that the number
            // comes out negative.
            const auto shift = ToNumber(name.substr(sign + (name[sign] == '+' ? 1 : 0)));
            if (!shift || std::abs(*shift) > 48 || std::floor(*shift) != *shift)
                Fail("'" + text + "' transposes by a bad number of semitones");
            semitones = static_cast<int>(*shift);
            name.resize(sign);
        }
        const auto found = patterns_.find(name);
        if (found == patterns_.end()) Fail("unknown pattern '" + name + "' (patterns must come before their use)");
        const Pattern& pattern = found->second;
        const float ratio = static_cast<float>(std::pow(2.0, semitones / 12.0));
        // Each note is copied, so the stored pattern stays as it was for later uses. For a pattern
        // of 4 beats placed at 8, a note on beat 1 lands on 9 and, in the second round, on 13; the
        // call returns 8.
        for (int r = 0; r < repeats; ++r)
            for (Note note : pattern.notes) {
                note.beat += position + r * pattern.beats;
                // Twelve semitones give a ratio of 2. Steps written with x have the frequency 0
                // and stay at 0, so transposing does not touch them.
                note.frequency *= ratio;
                notes.push_back(note);
            }
        return pattern.beats * repeats;
    }

    void CheckComplete() {
        // The cursor has run past the end by now; it is set on the last line so that these
        // failures name a line that exists.
        line_ = static_cast<int>(lines_.size()) - 1;
        if (score_.kind == Kind::Music && score_.tracks.empty()) Fail("music needs at least one track");
        // An instrument alone makes no sound: there must be a track, or a voice that plays by
        // itself.
        bool sounds = !score_.tracks.empty();
        for (const Voice& voice : score_.voices)
            sounds = sounds || voice.playsAlone;
        if (!sounds) Fail("nothing plays: add a 'voice', or a 'track' for an instrument");
    }

    std::vector<std::vector<std::string>> lines_;
    int line_ = -1;
    Score score_;
    int keyFifths_ = 0;
    // Maps a name to an index into score_.voices. An index stays right when that vector grows,
    // where a pointer would not.
    std::map<std::string, int> voices_;
    std::map<std::string, Pattern> patterns_;
};

}  // namespace

float Sweep::At(float t) const {
    // A sweep without a duration stays at its first value; one that has run its time stays at its
    // last.
    if (seconds <= 0 || t >= seconds) return seconds <= 0 ? from : to;
    if (t <= 0) return from;
    const float k = t / seconds;
    // Between positive values the sweep moves by equal ratios, which the ear hears as an even
    // glide: 880 to 220 passes 440 halfway. With a zero or negative end the ratio is of no use, so
    // the step is linear: 0 to 10 passes 5.
    if (from > 0 && to > 0) return from * std::pow(to / from, k);
    return from + (to - from) * k;
}

ParseResult ParseScore(std::string_view text, const std::string& fileName, const std::string& name) {
    try {
        return {Reader(text, name).Read(), {}};
    } catch (const Failure& failure) {
        // The error has the form file:line: reason, and comes with no score. Only Failure is
        // caught; other exceptions pass on to the caller.
        return {std::nullopt, fileName + ":" + std::to_string(failure.line) + ": " + failure.reason};
    }
}

float NoteFrequency(std::string_view note) {
    // Reads the note without a key signature, so F4 is a plain F. A text that is no note gives 0.
    const auto midi = NoteNumber(note, 0);
    return midi ? MidiFrequency(*midi) : 0.0f;
}

}  // namespace synth
