#pragma once
// Reads a sound source: the text an author writes for one effect or one piece of music.
#include <optional>
#include <string>
#include <string_view>

#include "tools/synth/lib/Score.h"

namespace synth {

struct ParseResult {
    std::optional<Score> score;
    std::string error;  // "file:line: reason" when the source is wrong
};

// `fileName` only labels errors; `name` becomes the sound's name.
ParseResult ParseScore(std::string_view text, const std::string& fileName, const std::string& name);

// The frequency of a note name such as "A4", "F#3" or "Bb2" with no key applied; 0 when it is not a note.
float NoteFrequency(std::string_view note);

}  // namespace synth
