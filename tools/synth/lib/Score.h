#pragma once
// What a sound source says, once read: voices (how a sound is made) and, for tunes, the notes they play.
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

enum class Kind : int { Effect = 0, Music = 1 };

enum class Wave : int { Sine = 0, Square = 1, Saw = 2, Triangle = 3, Noise = 4 };

enum class FilterKind : int { None = 0, LowPass = 1, HighPass = 2, BandPass = 3 };

// A value that glides exponentially from `from` to `to` over `seconds`, then stays; a plain value when seconds is 0.
struct Sweep {
    float from = 0;
    float to = 0;
    float seconds = 0;
    float At(float t) const;
};

struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.15f;
};

// One way of making a sound: an oscillator through an envelope, a filter and a little drive. A `voice` plays once
// on its own at `start`; an `instrument` plays only the notes that tracks give it.
struct Voice {
    std::string name;
    bool playsAlone = false;
    Wave wave = Wave::Sine;
    float duty = 0.5f;
    Sweep pitch{440, 440, 0};
    float start = 0;
    float hold = 0.1f;
    Envelope envelope;
    float gain = 1;
    float pan = 0;
    FilterKind filter = FilterKind::None;
    Sweep cutoff{2000, 2000, 0};
    float resonance = 0.707f;
    float fmRatio = 0;
    Sweep fmIndex{0, 0, 0};
    float drive = 0;
    float vibratoRate = 0;
    float vibratoDepth = 0;  // semitones
    int unison = 1;
    float unisonCents = 0;
    int repeat = 1;
    float interval = 0;
    float timeJitter = 0;
    float pitchJitter = 0;  // semitones
    float reverbSend = 0;
    float delaySend = 0;
    float legato = 0.9f;
    std::uint32_t seed = 1;
};

// One note of a track, placed in beats. A frequency of 0 plays the instrument's own pitch (a drum hit).
struct Note {
    double beat = 0;
    double beats = 1;
    float frequency = 0;
    float velocity = 0.8f;
};

struct Track {
    std::string name;
    int voice = 0;
    std::vector<Note> notes;
    double beats = 0;
};

struct Reverb {
    float room = 0;  // 0 means no reverb
    float damping = 0.5f;
};

struct Echo {
    float seconds = 0;  // 0 means no delay line
    float feedback = 0.3f;
};

struct Score {
    std::string name;
    Kind kind = Kind::Effect;
    int id = -1;  // the game's sound id, or -1 when the game names the clip only
    int rate = 44100;
    float tempo = 120;
    int meter = 4;
    float level = 0;   // dB, added to the kind's standard loudness
    float length = 0;  // seconds; 0 lets an effect end when its voices fall silent
    Reverb reverb;
    Echo echo;
    std::vector<Voice> voices;
    std::vector<Track> tracks;

    int Channels() const { return kind == Kind::Music ? 2 : 1; }
    double SecondsPerBeat() const { return 60.0 / tempo; }
};

}  // namespace synth
