// The sound synthesiser: renders one sound source to a WAV file, writes the list of rendered sounds, or draws a
// picture of a WAV file for its author.
#include <SDL.h>
#include <SDL_image.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>

#include "tools/synth/lib/Parser.h"
#include "tools/synth/lib/Picture.h"
#include "tools/synth/lib/Render.h"
#include "tools/synth/lib/Wav.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPictureWidth = 1400;

// None means the file could not be opened; an empty file gives an empty vector instead.
std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Reports its own failure on stderr, whether from reading or parsing, so callers just return 1.
std::optional<synth::Score> ReadSource(const fs::path& path) {
    const auto bytes = ReadBytes(path);
    if (!bytes) {
        std::cerr << path.string() << ": cannot be read\n";
        return std::nullopt;
    }
    const std::string text(bytes->begin(), bytes->end());
    synth::ParseResult read = synth::ParseScore(text, path.string(), path.stem().string());
    if (!read.score) std::cerr << read.error << "\n";
    return std::move(read.score);
}

// Written beside and renamed, so that a stopped build never leaves half a file that looks new.
bool WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // The result of making the folder is not checked here: if the folder is not there, opening the
    // temporary file fails and is reported below.
    std::error_code failure;
    fs::create_directories(path.parent_path(), failure);
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << path.string() << ": cannot be written\n";
            return false;
        }
    }
    // The inner block has closed the stream by now, so its buffer is written out before the file
    // takes its final name. The rename also sets `failure` afresh, so the result does not depend
    // on what the folder step left in it.
    fs::rename(temporary, path, failure);
    if (failure) std::cerr << path.string() << ": " << failure.message() << "\n";
    return !failure;
}

// The file is named after the score, not the source path. WriteIndex builds the same name, so the
// two must agree.
int RenderOne(const fs::path& source, const fs::path& outFolder) {
    const auto score = ReadSource(source);
    if (!score) return 1;
    const synth::Sound sound = synth::Render(*score);
    return WriteBytes(outFolder / (score->name + ".wav"), synth::WavBytes(sound)) ? 0 : 1;
}

// A sound whose source was taken out must not ship with the game from an older build of the folder.
void RemoveUnlisted(const fs::path& folder, const std::set<std::string>& names) {
    // Passing an error code keeps the iterator from throwing when the folder can't be opened; the
    // loop then has nothing to visit. Subfolders are not entered, and files with other extensions
    // stay.
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(folder, failure))
        if (entry.path().extension() == ".wav" && !names.contains(entry.path().stem().string()))
            fs::remove(entry.path(), failure);
}

// One line a sound: its name, effect or music, its length in seconds, and its sound id or "-".
int WriteIndex(const fs::path& index, const std::vector<std::string>& sources) {
    std::ostringstream text;
    text << "# name kind seconds id\n";
    std::set<std::string> names;
    for (const std::string& source : sources) {
        const auto score = ReadSource(source);
        if (!score) return 1;
        names.insert(score->name);
        const fs::path wav = index.parent_path() / (score->name + ".wav");
        const auto bytes = ReadBytes(wav);
        const auto sound = bytes ? synth::ReadWav(*bytes) : std::nullopt;
        if (!sound) {
            std::cerr << wav.string() << ": missing or not a 16-bit WAV file\n";
            return 1;
        }
        // The length comes from the WAV as read back, not from the score's own `length`, which may
        // be 0 for an effect. 66150 frames at 44100 Hz print as 1.500.
        text << score->name << ' ' << (score->kind == synth::Kind::Music ? "music" : "effect") << ' ' << std::fixed
             << std::setprecision(3) << sound->Seconds() << ' ';
        if (score->id >= 0)
            text << score->id;
        else
            text << '-';
        text << '\n';
    }
    // Must wait until the loop has gone through all sources: with only some of the names gathered,
    // this would delete WAV files that are still wanted.
    RemoveUnlisted(index.parent_path(), names);
    const std::string written = text.str();
    return WriteBytes(index, std::vector<std::uint8_t>(written.begin(), written.end())) ? 0 : 1;
}

int DrawPicture(const fs::path& wav, const fs::path& png) {
    const auto bytes = ReadBytes(wav);
    const auto sound = bytes ? synth::ReadWav(*bytes) : std::nullopt;
    if (!sound) {
        std::cerr << wav.string() << ": missing or not a 16-bit WAV file\n";
        return 1;
    }
    synth::Picture picture = synth::DrawSound(*sound, kPictureWidth);
    // The surface borrows the pixels of `picture` rather than copying them, so `picture` must
    // outlive it. Rows are packed at three bytes a pixel, with no padding: a width of 1400 gives a
    // pitch of 4200.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.rgb.data(), picture.width, picture.height, 24,
                                                              picture.width * 3, SDL_PIXELFORMAT_RGB24);
    // A null surface skips the save, and both kinds of failure leave their text in SDL_GetError.
    // SDL_FreeSurface accepts null and leaves borrowed pixels alone, so one path serves success
    // and failure.
    const bool saved = surface && IMG_SavePNG(surface, png.string().c_str()) == 0;
    if (!saved) std::cerr << png.string() << ": " << SDL_GetError() << "\n";
    SDL_FreeSurface(surface);
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders sound sources into WAV files."};
    std::string out;
    std::string index;
    std::vector<std::string> picture;
    std::vector<std::string> sources;
    app.add_option("--out", out, "the folder to write SOURCE's WAV file into");
    app.add_option("--index", index, "write the list of the SOURCES' sounds to this file, beside their WAV files");
    app.add_option("--picture", picture, "WAV PNG: draw the waveform and spectrogram of a WAV file")->expected(2);
    app.add_option("sources", sources, "sound source files");
    // Returns from main at once on a bad command line or on --help, with the exit code CLI11
    // chooses.
    CLI11_PARSE(app, argc, argv);

    // The first mode that matches wins: --picture, then --index, then --out. Both elements exist
    // here because the option takes exactly two values. --out takes a single source, so a build
    // runs the program once for each sound and then once more for the index.
    if (!picture.empty()) return DrawPicture(picture[0], picture[1]);
    if (!index.empty()) return WriteIndex(index, sources);
    if (!out.empty() && sources.size() == 1) return RenderOne(sources[0], out);
    std::cerr << "synth: give --out DIR SOURCE, --index FILE SOURCES..., or --picture WAV PNG\n";
    return 1;
}
