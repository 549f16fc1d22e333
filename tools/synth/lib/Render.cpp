/*
 * Renders a score to samples in stages. Strikes turns voices and tracks into timed notes,
 * RenderStrike synthesises each one in mono, and AddStrike adds it to the dry, reverb and echo
 * buses. Mix sizes those buses up front, runs echo and reverb once every note is in, then folds
 * music into a seamless loop or trims an effect. Render scales the mix to its target loudness and
 * limits the peaks last. Randomness comes from seeds held in the score or counted per note, so the
 * same score gives the same sound.
 */
#include "tools/synth/lib/Render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kMinAttack = 0.001f;  // no envelope starts with a step, which would click
// Also the least divisor for the release in EnvelopeLevel, so a release of 0 never divides by
// zero.
constexpr float kMinRelease = 0.005f;
constexpr float kMaxTail = 8.0f;           // seconds of reverb and echo kept after the last note
constexpr float kSilence = 0.001f;         // -60 dB: an effect ends where it falls below this for good
constexpr float kEndFade = 0.01f;          // seconds faded out at a cut end
constexpr float kEffectLoudness = -12.0f;  // dBFS, short-term
constexpr float kMusicLoudness = -18.0f;   // dBFS, over the whole piece
constexpr float kShortTermWindow = 0.1f;   // seconds
constexpr float kLookahead = 0.0015f;      // seconds the limiter looks ahead
constexpr float kLimiterRelease = 0.08f;   // seconds for the limiter to recover

// A small, fast generator whose sequence depends only on its seed.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        // A xorshift state of zero would stay zero for ever. The discarded values that follow let
        // nearby seeds drift apart before the first one is used.
        if (state_ == 0) state_ = 1;
        for (int i = 0; i < 4; ++i)
            Next();
    }
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // The top 24 bits fit a float exactly, so the result never rounds up to 1.
    float Unit() { return static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }  // 0..1
    float Signed() { return Unit() * 2.0f - 1.0f; }                                          // -1..1

private:
    std::uint32_t state_;
};

// The band-limiting correction at a step of a saw or square, which keeps high notes from aliasing.
double PolyBlep(double t, double dt) {
    // t is the phase in 0..1 and dt the phase gained per sample, so only samples within one step
    // of the wrap are changed. At t = 0 the result is -1, which moves a saw from -1 to 0, the
    // middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

float EnvelopeLevel(const Envelope& e, float t, float hold) {
    const float attack = std::max(e.attack, kMinAttack);
    const auto shape = [&](float at) {
        if (at < attack) return at / attack;
        // A decay of 0 makes this test fail for any time past the attack, so the division by it is
        // not reached.
        if (at < attack + e.decay) {
            const float x = 1.0f - (at - attack) / e.decay;
            return e.sustain + (1.0f - e.sustain) * x * x;
        }
        return e.sustain;
    };
    if (t < hold) return shape(t);
    const float release = std::max(e.release, kMinRelease);
    const float x = 1.0f - (t - hold) / release;
    // The release starts from the level reached at hold, so a note let go during its attack does
    // not jump. Without the test on x, squaring a negative value would make the note swell again
    // after its end.
    return x <= 0 ? 0.0f : shape(hold) * x * x;
}

// A state-variable filter in its trapezoidal form: stable for any cutoff, cheap to sweep.
class Filter {
public:
    // k_ is the damping: the higher the resonance, the smaller it is and the sharper the peak at
    // the cutoff.
    Filter(FilterKind kind, float resonance, int rate) : kind_(kind), k_(1.0 / resonance), rate_(rate) {}

    float Process(float input, float cutoff) {
        if (kind_ == FilterKind::None) return input;
        // The tangent below grows without limit as the cutoff nears half the rate, so the cutoff
        // stops at 0.45 of the rate.
        const double fc = std::clamp(static_cast<double>(cutoff), 10.0, 0.45 * rate_);
        const double g = std::tan(std::numbers::pi * fc / rate_);
        const double a1 = 1.0 / (1.0 + g * (g + k_));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = input - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        // The two states carry the filter from sample to sample. They change only after v1 and v2
        // are known, because both are computed from the old states.
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (kind_) {
            case FilterKind::LowPass:
                return static_cast<float>(v2);
            case FilterKind::HighPass:
                return static_cast<float>(input - k_ * v1 - v2);
            case FilterKind::BandPass:
                return static_cast<float>(k_ * v1);
            case FilterKind::None:
                break;
        }
        return input;
    }

private:
    FilterKind kind_;
    double k_;
    int rate_;
    double ic1_ = 0;
    double ic2_ = 0;
};

// Expects a phase in 0..1. Only noise draws from the generator, so the other waves leave its
// sequence alone. Square waves need a duty and go through Square instead; here they would give 0.
float Oscillate(Wave wave, double phase, double step, Random& random) {
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * phase));
        case Wave::Saw:
            return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, step));
        case Wave::Triangle:
            return static_cast<float>(1.0 - 4.0 * std::abs(phase - 0.5));
        case Wave::Noise:
            return random.Signed();
        case Wave::Square:
            break;
    }
    return 0;
}

float Square(double phase, double step, float duty) {
    double value = phase < duty ? 1.0 : -1.0;
    // The wave rises at phase 0 and falls at duty, so the correction is added for the first edge
    // and subtracted for the second. Shifting puts the falling edge at 0: phase 0.1 with duty 0.25
    // becomes 0.85.
    value += PolyBlep(phase, step);
    double shifted = phase - duty;
    if (shifted < 0) shifted += 1.0;
    value -= PolyBlep(shifted, step);
    return static_cast<float>(value);
}

// Brings any phase into 0..1, including the negative ones that frequency modulation can produce:
// -0.25 becomes 0.75.
double Wrap(double phase) {
    return phase - std::floor(phase);
}

// One sounding of a voice, planned by Strikes and rendered by RenderStrike.
struct Strike {
    double seconds;   // where the note starts
    float frequency;  // 0: the voice's own pitch
    float hold;       // seconds before the release
    float velocity;
    // Mixed with the voice's seed, so repeats differ in noise and starting phases yet come out the
    // same on every render.
    std::uint32_t seed;
};

// Uses the same least release as EnvelopeLevel, so a note's buffer lasts until its envelope
// reaches 0. Mix relies on it too when it works out the total length.
float NoteLength(const Voice& voice, float hold) {
    return hold + std::max(voice.envelope.release, kMinRelease);
}

// One note of one voice, as mono samples from its start.
std::vector<float> RenderStrike(const Voice& voice, const Strike& strike, int rate) {
    const std::size_t frames = static_cast<std::size_t>(std::ceil(NoteLength(voice, strike.hold) * rate)) + 1;
    std::vector<float> out(frames, 0.0f);
    Random random(voice.seed * 7919u + strike.seed);
    // Scales the whole pitch curve, so a sweep keeps its shape at any note: a voice from 440
    // struck at 660 runs 1.5 times as high throughout.
    const float ratio = strike.frequency > 0 && voice.pitch.from > 0 ? strike.frequency / voice.pitch.from : 1.0f;
    const int copies = std::max(voice.unison, 1);
    std::vector<double> phases(static_cast<std::size_t>(copies), 0.0);
    std::vector<double> detune(static_cast<std::size_t>(copies), 1.0);
    for (int c = 0; c < copies; ++c) {
        if (copies > 1) {
            // Spreads the copies evenly from -1 to 1: three copies get -1, 0 and 1. A single copy
            // skips this, as it would divide by zero.
            const double spread = (c - (copies - 1) / 2.0) / ((copies - 1) / 2.0);
            detune[static_cast<std::size_t>(c)] = std::pow(2.0, spread * voice.unisonCents / 1200.0);
            phases[static_cast<std::size_t>(c)] = random.Unit();
        }
    }
    double modPhase = 0;
    // Copies with unrelated phases add up in power rather than in amplitude, so four of them are
    // scaled by 0.5, not 0.25.
    const float copyGain = 1.0f / std::sqrt(static_cast<float>(copies));
    Filter filter(voice.filter, voice.resonance, rate);
    const float drive = 1.0f + voice.drive;
    // Brings a sample of 1 back to 1 after the tanh, so drive changes the shape without lowering
    // full scale.
    const float driveNorm = voice.drive > 0 ? 1.0f / std::tanh(drive) : 1.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        double frequency = static_cast<double>(voice.pitch.At(t)) * ratio;
        if (voice.vibratoDepth > 0)
            frequency *= std::pow(2.0, voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoRate * t) / 12.0);
        double offset = 0;
        if (voice.fmRatio > 0) {
            // The modulator shifts the phase, with the index in radians turned into cycles by the
            // division. It follows the swept and vibrated frequency, so the ratio between the two
            // holds as the pitch moves.
            offset = voice.fmIndex.At(t) * std::sin(kTwoPi * modPhase) / kTwoPi;
            modPhase = Wrap(modPhase + frequency * voice.fmRatio / rate);
        }
        float sum = 0;
        for (std::size_t c = 0; c < phases.size(); ++c) {
            // Half a cycle per sample is the highest pitch the rate can carry. The cap also keeps
            // the two ranges in PolyBlep from overlapping.
            const double step = std::min(frequency * detune[c] / rate, 0.5);
            // The offset is applied to the phase being read but not stored in phases, so the
            // modulation does not pile up from sample to sample.
            const double phase = Wrap(phases[c] + offset);
            sum += voice.wave == Wave::Square ? Square(phase, step, voice.duty)
                                              : Oscillate(voice.wave, phase, step, random);
            phases[c] = Wrap(phases[c] + step);
        }
        float sample = filter.Process(sum * copyGain, voice.cutoff.At(t));
        if (voice.drive > 0) sample = std::tanh(sample * drive) * driveNorm;
        // Envelope, gain and velocity come after the filter and drive, so a quieter note is not
        // distorted less.
        out[i] = sample * EnvelopeLevel(voice.envelope, t, strike.hold) * voice.gain * strike.velocity;
    }
    return out;
}

// Where each voice sounds: a voice on its own at its start (repeated if asked), an instrument at its notes.
std::vector<std::vector<Strike>> Strikes(const Score& score) {
    // One list per voice, at the same index as in score.voices; Mix uses that index to find the
    // voice again.
    std::vector<std::vector<Strike>> strikes(score.voices.size());
    for (std::size_t v = 0; v < score.voices.size(); ++v) {
        const Voice& voice = score.voices[v];
        if (!voice.playsAlone) continue;
        // All jitter of a voice comes from this one sequence, so adding, dropping or reordering a
        // draw changes how existing scores sound.
        Random random(voice.seed);
        for (int r = 0; r < voice.repeat; ++r) {
            const double at = voice.start + r * voice.interval + voice.timeJitter * random.Unit();
            const float shift = voice.pitchJitter * random.Signed();
            const float frequency = voice.pitch.from * std::pow(2.0f, shift / 12.0f);
            // The first strike keeps full velocity; repeats lose up to a quarter at random.
            const float velocity = r == 0 ? 1.0f : 1.0f - 0.25f * random.Unit();
            strikes[v].push_back(
                {at, shift != 0 ? frequency : 0.0f, voice.hold, velocity, static_cast<std::uint32_t>(r)});
        }
    }
    // Converts beats to seconds: at 0.5 s a beat, a note of 2 beats with legato 0.9 is held for
    // 0.9 s.
    const double beat = score.SecondsPerBeat();
    for (const Track& track : score.tracks) {
        const Voice& voice = score.voices[static_cast<std::size_t>(track.voice)];
        std::uint32_t count = 0;
        for (const Note& note : track.notes)
            strikes[static_cast<std::size_t>(track.voice)].push_back(
                {note.beat * beat, note.frequency, static_cast<float>(note.beats * beat * voice.legato), note.velocity,
                 ++count});
    }
    return strikes;
}

// Freeverb's shape: parallel damped combs into serial allpasses, one set a channel, the right one spread apart.
class Room {
public:
    Room(const Reverb& reverb, int rate, int spread) {
        constexpr std::array<int, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        constexpr std::array<int, 4> kAllpasses{556, 441, 341, 225};
        // The line lengths are meant for 44100 Hz, so scaling keeps their delay in seconds: 1116
        // samples become 1214 at 48000 Hz.
        const double scale = rate / 44100.0;
        for (int length : kCombs)
            combs_.push_back({std::vector<float>(Scaled(length + spread, scale), 0.0f)});
        for (int length : kAllpasses)
            allpasses_.push_back({std::vector<float>(Scaled(length + spread, scale), 0.0f)});
        // A room from 0 to 1 gives feedback from 0.7 to 0.98; staying below 1 is what lets the
        // combs die away.
        feedback_ = 0.7f + 0.28f * reverb.room;
        damping_ = 0.4f * reverb.damping;
    }

    float Process(float input) {
        constexpr float kInputGain = 0.015f;
        constexpr float kWetScale = 3.0f;
        float out = 0;
        for (Line& comb : combs_) {
            const float delayed = comb.buffer[comb.at];
            // A one-pole low-pass inside the feedback loop, so high tones fade faster with each
            // trip round the comb.
            comb.store = delayed * (1.0f - damping_) + comb.store * damping_;
            comb.buffer[comb.at] = input * kInputGain + comb.store * feedback_;
            comb.at = (comb.at + 1) % comb.buffer.size();
            out += delayed;
        }
        for (Line& pass : allpasses_) {
            const float delayed = pass.buffer[pass.at];
            // Half the delayed value is fed back in and the incoming one is subtracted on the way
            // out, which turns each comb echo into a denser cluster.
            pass.buffer[pass.at] = out + delayed * 0.5f;
            pass.at = (pass.at + 1) % pass.buffer.size();
            out = delayed - out;
        }
        return out * kWetScale;
    }

private:
    struct Line {
        std::vector<float> buffer;
        std::size_t at = 0;
        float store = 0;
    };
    static std::size_t Scaled(int length, double scale) {
        // At least one sample, since Process takes its positions modulo the buffer size.
        return std::max<std::size_t>(1, static_cast<std::size_t>(length * scale));
    }
    std::vector<Line> combs_;
    std::vector<Line> allpasses_;
    float feedback_ = 0;
    float damping_ = 0;
};

// The buses a mix is built on: dry channels, and the mono sends to the reverb and the delay line.
struct Buses {
    std::vector<std::vector<float>> dry;
    std::vector<float> reverb;
    std::vector<float> echo;
};

void AddStrike(const Voice& voice, const Strike& strike, int rate, Buses& buses) {
    const std::vector<float> note = RenderStrike(voice, strike, rate);
    const std::size_t at = static_cast<std::size_t>(std::llround(strike.seconds * rate));
    // Cuts a note that runs past the buses. The comparison comes first because the sizes are
    // unsigned and a later start would wrap round to a huge count.
    const std::size_t frames = std::min(note.size(), buses.reverb.size() > at ? buses.reverb.size() - at : 0);
    const int channels = static_cast<int>(buses.dry.size());
    // Equal-power panning: -1..1 becomes an angle from 0 to a quarter turn. With the factor of
    // root 2 the centre gives 1 on both sides, and hard left gives about 1.41 and 0.
    const float angle = (voice.pan + 1.0f) * static_cast<float>(std::numbers::pi) / 4.0f;
    const std::array<float, 2> pans = channels == 2
                                          ? std::array<float, 2>{std::cos(angle) * std::numbers::sqrt2_v<float>,
                                                                 std::sin(angle) * std::numbers::sqrt2_v<float>}
                                          : std::array<float, 2>{1.0f, 0.0f};
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            buses.dry[static_cast<std::size_t>(c)][at + i] += note[i] * pans[static_cast<std::size_t>(c)];
        // The sends take the note before panning, so a voice's pan does not affect how much of it
        // reaches the reverb or echo.
        buses.reverb[at + i] += note[i] * voice.reverbSend;
        buses.echo[at + i] += note[i] * voice.delaySend;
    }
}

// The echo lasts as many repeats as it takes to fall to kSilence: feedback 0.5 needs about 10, so
// a 0.25 s echo rings for about 2.5 s. A room of 0.5 asks for 3 s. The longer of the two counts,
// up to kMaxTail.
float TailSeconds(const Score& score) {
    float tail = 0;
    if (score.reverb.room > 0) tail = std::max(tail, 1.0f + 4.0f * score.reverb.room);
    if (score.echo.seconds > 0 && score.echo.feedback > 0)
        tail = std::max(tail, score.echo.seconds * std::log(kSilence) / std::log(score.echo.feedback));
    else if (score.echo.seconds > 0)
        tail = std::max(tail, score.echo.seconds);
    return std::min(tail, kMaxTail);
}

// Music loops: its length is its longest track, rounded up to whole bars.
double LoopSeconds(const Score& score) {
    double beats = 0;
    for (const Track& track : score.tracks)
        beats = std::max(beats, track.beats);
    // The small subtraction keeps a rounding error from adding a whole bar. In a meter of 4, 9
    // beats become 12, but 8.0000000001 stays 8.
    beats = std::ceil(beats / score.meter - 1e-9) * score.meter;
    return beats * score.SecondsPerBeat();
}

void AddEchoAndRoom(const Score& score, Buses& buses) {
    const std::size_t frames = buses.reverb.size();
    const int channels = static_cast<int>(buses.dry.size());
    if (score.echo.seconds > 0) {
        const std::size_t delay = std::max<std::size_t>(1, static_cast<std::size_t>(score.echo.seconds * score.rate));
        // In stereo the repeats cross from side to side.
        std::vector<std::vector<float>> lines(static_cast<std::size_t>(channels), std::vector<float>(delay, 0.0f));
        std::size_t at = 0;
        for (std::size_t i = 0; i < frames; ++i) {
            // Each slot is read before it is overwritten, so a value comes out exactly delay
            // frames after it went in.
            const float left = lines[0][at];
            const float right = channels == 2 ? lines[1][at] : left;
            // In stereo only the left line takes new input and the right one is fed from the left.
            // A 0.25 s echo is heard left at 0.25 s, right at 0.5 s at the same level, then left
            // at 0.75 s scaled by the feedback.
            lines[0][at] = buses.echo[i] + (channels == 2 ? right : left) * score.echo.feedback;
            if (channels == 2) lines[1][at] = left;
            buses.dry[0][i] += left;
            if (channels == 2) buses.dry[1][i] += right;
            at = (at + 1) % delay;
        }
    }
    if (score.reverb.room > 0) {
        constexpr int kStereoSpread = 23;
        for (int c = 0; c < channels; ++c) {
            // A new room for each channel, so the two share no state. It reads only the reverb
            // send; echo repeats went to the dry channels and get no reverb.
            Room room(score.reverb, score.rate, c * kStereoSpread);
            for (std::size_t i = 0; i < frames; ++i)
                buses.dry[static_cast<std::size_t>(c)][i] += room.Process(buses.reverb[i]);
        }
    }
}

// An effect ends where it falls silent for good, with a short fade so the cut never clicks.
void TrimEffect(Score const& score, std::vector<float>& samples) {
    std::size_t end = samples.size();
    if (score.length > 0) {
        end = std::min(end, static_cast<std::size_t>(score.length * score.rate));
    } else {
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::abs(s));
        // The threshold is relative to the effect's own peak, so a quiet effect is not cut sooner
        // than a loud one.
        while (end > 0 && std::abs(samples[end - 1]) <= peak * kSilence)
            --end;
        // Gives back the length of the fade, so that it falls on the quiet tail rather than on the
        // last audible samples.
        end = std::min(samples.size(), end + static_cast<std::size_t>(kEndFade * score.rate));
    }
    samples.resize(std::max<std::size_t>(end, 1));
    const std::size_t fade = std::min(samples.size(), static_cast<std::size_t>(kEndFade * score.rate));
    // Counts back from the end: the last sample is multiplied by 0 and earlier ones by steadily
    // more.
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// Decibels to an amplitude factor: -12 gives about 0.25 and -18 about 0.126.
float ToGain(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

// Effects are judged by their loudest tenth of a second, music by its whole length.
float Loudness(const Sound& sound, Kind kind) {
    const std::size_t frames = sound.Frames();
    if (frames == 0) return 0;
    if (kind == Kind::Music) {
        double sum = 0;
        for (float s : sound.samples)
            sum += static_cast<double>(s) * s;
        return static_cast<float>(std::sqrt(sum / static_cast<double>(sound.samples.size())));
    }
    // An effect shorter than the window is measured over its whole length.
    const std::size_t window =
        std::min(frames, std::max<std::size_t>(1, static_cast<std::size_t>(kShortTermWindow * sound.rate)));
    const std::size_t values = window * static_cast<std::size_t>(sound.channels);
    double sum = 0;
    for (std::size_t i = 0; i < values; ++i)
        sum += static_cast<double>(sound.samples[i]) * sound.samples[i];
    double loudest = sum;
    // Slides the window one sample at a time, adding the square that enters and removing the one
    // that leaves, so the cost does not grow with the window.
    for (std::size_t i = values; i < sound.samples.size(); ++i) {
        sum += static_cast<double>(sound.samples[i]) * sound.samples[i];
        const double leaving = sound.samples[i - values];
        sum -= leaving * leaving;
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(std::max(loudest, 0.0) / static_cast<double>(values)));
}

// Pulls down every peak above the ceiling, smoothly: the gain falls ahead of a peak and recovers after it. For
// music the signal is treated as a loop, so the gain is continuous where the end meets the start.
void Limit(Sound& sound, bool loops) {
    const std::size_t frames = sound.Frames();
    if (frames == 0) return;
    const std::size_t channels = static_cast<std::size_t>(sound.channels);
    const long n = static_cast<long>(frames);
    const long reach = std::max(1L, static_cast<long>(kLookahead * sound.rate));
    const auto index = [&](long i) -> long {
        // The remainder of a negative number is negative in C++, so n is added before the second
        // one: -1 becomes n - 1, the last frame.
        if (loops) return ((i % n) + n) % n;
        return std::clamp(i, 0L, n - 1);
    };
    std::vector<float> needed(frames, 1.0f);
    for (std::size_t i = 0; i < frames; ++i) {
        float peak = 0;
        for (std::size_t c = 0; c < channels; ++c)
            peak = std::max(peak, std::abs(sound.samples[i * channels + c]));
        // One gain per frame, set by its loudest channel and applied to all, so the stereo balance
        // does not shift. A peak at twice the ceiling needs 0.5.
        if (peak > kCeiling) needed[i] = kCeiling / peak;
    }
    // The lowest need within reach on both sides, then its average over the same reach: never above the need.
    std::vector<float> lowest(frames, 1.0f);
    for (long i = 0; i < n; ++i) {
        float low = 1.0f;
        for (long k = i - reach; k <= i + reach; ++k)
            low = std::min(low, needed[static_cast<std::size_t>(index(k))]);
        lowest[static_cast<std::size_t>(i)] = low;
    }
    std::vector<float> gain(frames, 1.0f);
    for (long i = 0; i < n; ++i) {
        double sum = 0;
        for (long k = i - reach; k <= i + reach; ++k)
            sum += lowest[static_cast<std::size_t>(index(k))];
        // Every value averaged here comes from a window that includes frame i, so none is above
        // what frame i needs and neither is their mean.
        gain[static_cast<std::size_t>(i)] = static_cast<float>(sum / static_cast<double>(2 * reach + 1));
    }
    // The share of the remaining gap to 1 closed per frame; after kLimiterRelease seconds about
    // 63% of it is closed.
    const float recover = 1.0f - std::exp(-1.0f / (kLimiterRelease * sound.rate));
    float state = 1.0f;
    // A loop runs twice: the first pass only finds the state at the end, and the second starts
    // from it and stores the result. Storing in the first pass would change what the second reads.
    for (int pass = 0; pass < (loops ? 2 : 1); ++pass)
        for (std::size_t i = 0; i < frames; ++i) {
            // Follows a falling gain at once but rises only at the recovery rate.
            state = std::min(gain[i], state + (1.0f - state) * recover);
            if (pass == (loops ? 1 : 0)) gain[i] = state;
        }
    for (std::size_t i = 0; i < frames; ++i)
        for (std::size_t c = 0; c < channels; ++c) {
            float& s = sound.samples[i * channels + c];
            s = std::clamp(s * gain[i], -kCeiling, kCeiling);
        }
}

}  // namespace

// Builds the unscaled mix. The buses must hold the last release, or the full loop if longer, plus
// the effects' tail, so the strikes are planned before anything is allocated.
Sound Mix(const Score& score) {
    const std::vector<std::vector<Strike>> strikes = Strikes(score);
    double end = 0;
    for (std::size_t v = 0; v < strikes.size(); ++v)
        for (const Strike& strike : strikes[v])
            end = std::max(end, strike.seconds + NoteLength(score.voices[v], strike.hold));
    const bool music = score.kind == Kind::Music;
    const double loop = music ? LoopSeconds(score) : 0.0;
    const double total = std::max(end, loop) + TailSeconds(score);
    const std::size_t frames = static_cast<std::size_t>(std::ceil(total * score.rate)) + 1;

    Buses buses;
    buses.dry.assign(static_cast<std::size_t>(score.Channels()), std::vector<float>(frames, 0.0f));
    buses.reverb.assign(frames, 0.0f);
    buses.echo.assign(frames, 0.0f);
    for (std::size_t v = 0; v < strikes.size(); ++v)
        for (const Strike& strike : strikes[v])
            AddStrike(score.voices[v], strike, score.rate, buses);
    // Runs after all strikes are added, as it reads the finished sends.
    AddEchoAndRoom(score, buses);

    Sound sound;
    sound.rate = score.rate;
    sound.channels = score.Channels();
    if (music) {
        // Whatever rings past the loop's end is heard again at its start, as it will be when the piece repeats.
        const std::size_t loopFrames =
            std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(loop * score.rate)));
        for (auto& channel : buses.dry) {
            // The modulo folds a tail longer than the loop several times over: with 1000 loop
            // frames, frame 2300 is added to frame 300.
            for (std::size_t i = loopFrames; i < channel.size(); ++i)
                channel[i % loopFrames] += channel[i];
            channel.resize(loopFrames);
        }
        sound.samples.resize(loopFrames * 2);
        for (std::size_t i = 0; i < loopFrames; ++i) {
            // Music is always written as two interleaved channels, so Channels() must be 2 for it;
            // an effect uses only the first dry channel.
            sound.samples[2 * i] = buses.dry[0][i];
            sound.samples[2 * i + 1] = buses.dry[1][i];
        }
    } else {
        TrimEffect(score, buses.dry[0]);
        sound.samples = std::move(buses.dry[0]);
    }
    return sound;
}

// Loudness is set before limiting because the scaling can lift peaks above the ceiling. The
// limiter may then leave the result a little under its target. A silent mix is not scaled, which
// avoids dividing by zero.
Sound Render(const Score& score) {
    Sound sound = Mix(score);
    const float loudness = Loudness(sound, score.kind);
    if (loudness > 0) {
        // The score's level is an offset in decibels: music with level 3 aims at -15 dB, a factor
        // of about 0.178.
        const float target = ToGain((score.kind == Kind::Music ? kMusicLoudness : kEffectLoudness) + score.level);
        for (float& s : sound.samples)
            s *= target / loudness;
    }
    Limit(sound, score.kind == Kind::Music);
    return sound;
}

}  // namespace synth
