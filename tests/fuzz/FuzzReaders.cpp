// build/fuzz_readers: feeds damaged input to every reader of outside data and fails on a crash or a hang. Each
// target starts from real inputs (the packed data, saves written by the game, the texts of every language) and
// mutates them with a seeded generator: flipped and replaced bytes, cut, doubled and spliced pieces, and tokens of
// the format. A reader must refuse what it cannot read, never crash or spin. On a crash or a hang the input in
// hand is written to the crash folder before the program dies, to be kept as a regression case.
//
//   build/fuzz_readers --seconds 300             every target for five minutes each
//   build/fuzz_readers --target save-text --inputs 2000
//   build/fuzz_readers --replay FILE --target T  one kept input
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cards/Card.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "data/GameDataCodec.h"
#include "engine/assets/bundle.h"
#include "engine/assets/picture.h"
#include "engine/assets/template.h"
#include "engine/canvas/rich_text.h"
#include "engine/core/log.h"
#include "engine/motion/motion_assets.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "fuzz/FuzzInputs.h"
#include "run/SaveJson.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr unsigned kHangSeconds = 10;
constexpr std::size_t kMaxInput = 4u << 20;

// What the signal handlers write out: the input being read when the program died.
std::string gCrashPath;
const Bytes* gCurrent = nullptr;

void WriteCurrentAndDie(int signal) {
    if (gCurrent && !gCrashPath.empty()) {
        const int fd = ::open(gCrashPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            const ssize_t written = ::write(fd, gCurrent->data(), gCurrent->size());
            (void)written;
            ::close(fd);
        }
    }
    const char* what = signal == SIGALRM ? "hang: an input took too long\n" : "crash while reading an input\n";
    const ssize_t said = ::write(STDERR_FILENO, what, std::strlen(what));
    (void)said;
    ::signal(signal, SIG_DFL);
    ::raise(signal == SIGALRM ? SIGABRT : signal);
}

void GuardInputs(const std::string& crashPath) {
    gCrashPath = crashPath;
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGALRM})
        ::signal(signal, WriteCurrentAndDie);
}

std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// ---- The targets

void ReadSaveText(const Bytes& input) {
    const std::string text = Text(input);
    std::string error;
    GameData run;
    save_json::Read(text, run, error);
    UserCollect collect;
    save_json::Read(text, collect, error);
    std::vector<PlayerData> wins;
    save_json::Read(text, wins, error);
}

void ReadSaveFile(const Bytes& input) {
    const CipherKeys& keys = CommonUtil::Keys();
    const auto plain = CommonUtil::Des3DecodeCBC(Bytes(keys.key.begin(), keys.key.end()),
                                                 Bytes(keys.iv.begin(), keys.iv.end()), input);
    if (plain) ReadSaveText(*plain);
}

engine::ClipPtr NoClips(std::string_view) {
    return nullptr;
}

void ReadEntry(const engine::BundleEntry& entry) {
    std::string error;
    const Bytes& bytes = entry.bytes;
    if (entry.name == game_data::kGoableDataName) game_data::DecodeGoableData(bytes, &error);
    if (entry.name == game_data::kLanguageDataName) game_data::DecodeLanguageData(bytes, &error);
    if (entry.name == game_data::kGameLevelConfName) game_data::DecodeGameLevelConf(bytes, &error);
    if (entry.name == game_data::kHeroDataName) game_data::DecodeHeroConfData(bytes, &error);
    if (entry.name == game_data::kCardInfoDataName) game_data::DecodeOccupationConfData(bytes, &error);
    if (entry.name == game_data::kItemUseAssetsDataName) game_data::DecodeItemUseAssetsData(bytes, &error);
    if (entry.name == game_data::kAudioClipDataName) game_data::DecodeAudioClipData(bytes, &error);
    if (entry.name == game_data::kPaletteDataName) game_data::DecodePaletteData(bytes, &error);
    if (entry.type == "scene" || entry.type == "template") engine::Template::Decode(entry);
    if (entry.type == "clip") engine::ParseClip(bytes, entry.name);
    if (entry.type == "animator") engine::ParseController(bytes, entry.name, nullptr, NoClips);
    if (entry.type == "picture") engine::DecodePicture(bytes, entry.name);
}

void ReadBundle(const Bytes& input) {
    std::string error;
    const auto bundle = engine::Bundle::LoadFromMemory(input, &error, "fuzz");
    if (!bundle) return;
    for (const auto& entry : bundle->Entries())
        ReadEntry(entry);
}

// One entry's bytes under every decoder: the checksum of a bundle no longer stands in the way.
void ReadAssets(const Bytes& input) {
    std::string error;
    game_data::DecodeGoableData(input, &error);
    game_data::DecodeLanguageData(input, &error);
    game_data::DecodeGameLevelConf(input, &error);
    game_data::DecodeSceneConfData(input, &error);
    game_data::DecodeHeroConfData(input, &error);
    game_data::DecodeOccupationConfData(input, &error);
    game_data::DecodeItemUseAssetsData(input, &error);
    game_data::DecodeAudioClipData(input, &error);
    game_data::DecodePaletteData(input, &error);
    engine::Template::Parse(input, "fuzz");
    engine::ParseClip(input, "fuzz");
    engine::ParseController(input, "fuzz", nullptr, NoClips);
}

void ReadSettings(const Bytes& input) {
    static const fs::path folder = fuzz::ScratchFolder();
    const std::string path = (folder / "settings.json").string();
    std::error_code ignored;
    fs::remove(path + ".corrupt", ignored);
    engine::WriteFileAtomic(path, input);
    engine::SettingsStore store(path);
    store.GetInt("Language", -1);
    store.GetFloat("BgValue", 0.5f);
    store.GetString("SaveCipherKey");
    store.SetInt("Speed", 2);
    store.Save();
}

void ReadMarkup(const Bytes& input) {
    const std::string text = Text(input);
    engine::ParseRichText(text);
    engine::ParseRichText(text, false);
    DataManager* data = DataManager::Instance();
    if (!data) return;
    static const std::shared_ptr<Card> card = fuzz::AnyCard(*data);
    if (card) {
        std::vector<int> cards, buffs;
        SkillDescOverwriteUnit::ParseText4SkillDesc(*card, text, &cards, &buffs);
        SkillDescOverwriteUnit::GetSkillDesc4Damage(*card, text, 7, 5, 3, 3);
        SkillDescOverwriteUnit::GetSkillDesc4Block(*card, text, 4, 6);
        SkillDescOverwriteUnit::GetSkillDesc4Move(*card, text, 2, 2);
    }
    if (const auto buff = fuzz::AnyBuff(*data)) {
        std::vector<int> cards, buffs;
        SkillDescOverwriteUnit::ParseText4BuffDesc(*buff, text, nullptr, &cards, &buffs);
    }
    std::vector<int> relics, cards;
    SkillDescOverwriteUnit::ParseText4ItemDesc(fuzz::AnyRelicId(*data), text, &cards);
    SkillDescOverwriteUnit::ParseText4MapEventSelectDesc(0, text, &relics, &cards);
    SkillDescOverwriteUnit::ParseText4MapEventDesc(text);
    SkillDescOverwriteUnit::ParseText4SundryDesc(text);
}

struct Target {
    std::string name;
    std::function<void(const Bytes&)> read;
    std::function<std::vector<Bytes>()> seeds;
    std::vector<std::string> tokens;  // pieces of the format that mutations insert
    bool bundle = false;              // mutations may repair the bundle checksum
};

std::vector<Target> Targets() {
    const std::vector<std::string> jsonTokens = {"{",       "}",    "[",  "]",     "\"",    ":",          ",",
                                                 "null",    "true", "-1", "0",     "1e999", "2147483648", "\\u0000",
                                                 "\\ud800", "{}",   "[]", "\"\":", "-0.0",  "\0"};
    const std::vector<std::string> markupTokens = {"<b>",      "</b>",
                                                   "<color=",  "<color=#FF0000>",
                                                   "</color>", "<sprite=0>",
                                                   "<sprite=", "<link=",
                                                   "</link>",  "#C",
                                                   "#R",       "#B",
                                                   "#A",       "#V",
                                                   "V#",       "|",
                                                   "!D!",      "!B!",
                                                   "!NB!",     "!M!",
                                                   "!BA!",     "!BP!",
                                                   "!BS!",     "!BD!",
                                                   "#D",       "!RN!",
                                                   "!R1N!",    "*",
                                                   "{0}",      "{1}",
                                                   "{",        "}",
                                                   "<",        ">",
                                                   "\r\n",     "\xff",
                                                   "\xe4",     "999999999999",
                                                   "-1",       "9010",
                                                   "0"};
    return {
        {"save-text", ReadSaveText, fuzz::SaveTexts, jsonTokens},
        {"save-file", ReadSaveFile, fuzz::SaveFiles, {}},
        {"bundle", ReadBundle, fuzz::Bundles, {}, true},
        {"assets", ReadAssets, fuzz::AssetEntries, {}},
        {"settings", ReadSettings, fuzz::SettingsTexts, jsonTokens},
        {"markup", ReadMarkup, fuzz::MarkupTexts, markupTokens},
    };
}

// ---- Mutations

class Mutator {
public:
    Mutator(std::uint32_t seed, const std::vector<Bytes>& seeds, const Target& target)
        : random_(seed), seeds_(seeds), target_(target) {}

    Bytes Next() {
        Bytes input = seeds_.empty() ? Bytes{} : seeds_[Pick(seeds_.size())];
        const int steps = 1 + static_cast<int>(Pick(8));
        for (int i = 0; i < steps; ++i)
            Mutate(input);
        if (input.size() > kMaxInput) input.resize(kMaxInput);
        if (target_.bundle && Pick(4) != 0) RepairChecksum(input);
        return input;
    }

private:
    std::size_t Pick(std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    void Mutate(Bytes& input) {
        const std::size_t at = Pick(input.size() + 1);
        switch (Pick(9)) {
            case 0:  // flip a bit
                if (!input.empty()) input[Pick(input.size())] ^= static_cast<std::uint8_t>(1u << Pick(8));
                break;
            case 1: {  // a byte of a telling value
                static constexpr std::uint8_t kValues[] = {0, 1, 0x7F, 0x80, 0xFF, 0xFE, '0', '9', '-'};
                if (!input.empty()) input[Pick(input.size())] = kValues[Pick(std::size(kValues))];
                break;
            }
            case 2:  // a little-endian count made huge or negative
                if (input.size() >= 4) {
                    const std::size_t where = Pick(input.size() - 3);
                    const std::uint32_t value =
                        Pick(2) ? 0xFFFFFFFFu : static_cast<std::uint32_t>(0x7FFFFFF0u + Pick(16));
                    std::memcpy(input.data() + where, &value, 4);
                }
                break;
            case 3:  // cut the end
                input.resize(Pick(input.size() + 1));
                break;
            case 4:  // remove a piece
                if (at < input.size())
                    input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                                input.begin() + static_cast<std::ptrdiff_t>(std::min(input.size(), at + 1 + Pick(64))));
                break;
            case 5: {  // repeat a piece
                if (input.empty()) break;
                const std::size_t from = Pick(input.size());
                const std::size_t length = std::min(input.size() - from, 1 + Pick(256));
                const Bytes piece(input.begin() + static_cast<std::ptrdiff_t>(from),
                                  input.begin() + static_cast<std::ptrdiff_t>(from + length));
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
                break;
            }
            case 6: {  // a piece of another input
                if (seeds_.empty()) break;
                const Bytes& other = seeds_[Pick(seeds_.size())];
                if (other.empty()) break;
                const std::size_t from = Pick(other.size());
                const std::size_t length = std::min(other.size() - from, 1 + Pick(512));
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at),
                             other.begin() + static_cast<std::ptrdiff_t>(from),
                             other.begin() + static_cast<std::ptrdiff_t>(from + length));
                break;
            }
            case 7: {  // a token of the format
                if (target_.tokens.empty()) break;
                const std::string& token = target_.tokens[Pick(target_.tokens.size())];
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), token.begin(), token.end());
                break;
            }
            default:  // random bytes
                for (std::size_t i = 0, n = 1 + Pick(8); i < n; ++i)
                    input.insert(input.begin() + static_cast<std::ptrdiff_t>(std::min(at, input.size())),
                                 static_cast<std::uint8_t>(Pick(256)));
                break;
        }
    }

    // The bundle's header carries a 64-bit FNV-1a sum of everything after it.
    static void RepairChecksum(Bytes& input) {
        constexpr std::size_t kHeader = 20;
        if (input.size() < kHeader) return;
        std::uint64_t hash = 14695981039346656037ull;
        for (std::size_t i = kHeader; i < input.size(); ++i) {
            hash ^= input[i];
            hash *= 1099511628211ull;
        }
        for (std::size_t i = 0; i < 8; ++i)
            input[12 + i] = static_cast<std::uint8_t>(hash >> (8 * i));
    }

    std::mt19937 random_;
    const std::vector<Bytes>& seeds_;
    const Target& target_;
};

void ReadGuarded(const Target& target, const Bytes& input) {
    gCurrent = &input;
    ::alarm(kHangSeconds);
    target.read(input);
    ::alarm(0);
    gCurrent = nullptr;
}

struct Tally {
    long inputs = 0;
    double seconds = 0;
};

Tally Fuzz(const Target& target, std::uint32_t seed, long inputs, double seconds) {
    const std::vector<Bytes> seeds = target.seeds();
    std::cerr << target.name << ": " << seeds.size() << " real inputs\n";
    for (const Bytes& input : seeds)
        ReadGuarded(target, input);
    Mutator mutator(seed, seeds, target);
    const auto start = std::chrono::steady_clock::now();
    Tally tally;
    for (;;) {
        tally.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds > 0 ? tally.seconds >= seconds : tally.inputs >= inputs) break;
        const Bytes input = mutator.Next();
        ReadGuarded(target, input);
        ++tally.inputs;
    }
    return tally;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Feeds damaged input to the readers of saves, bundles, settings and text mark-up."};
    std::string only;
    std::uint32_t seed = 1;
    long inputs = 1000;
    double seconds = 0;
    std::string crashes = ".";
    std::string replay;
    app.add_option("--target", only, "one target: save-text, save-file, bundle, assets, settings, markup");
    app.add_option("--seed", seed, "seed of the mutations");
    app.add_option("--inputs", inputs, "mutated inputs per target");
    app.add_option("--seconds", seconds, "run each target this long instead of a number of inputs");
    app.add_option("--crashes", crashes, "folder for the input of a crash or hang");
    app.add_option("--replay", replay, "read one kept input with the target and stop");
    CLI11_PARSE(app, argc, argv);

    // The readers log every refusal; the fuzzer keeps only errors that end the program.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    fuzz::PrepareData();

    bool found = false;
    for (const Target& target : Targets()) {
        if (!only.empty() && target.name != only) continue;
        found = true;
        GuardInputs((fs::path(crashes) / ("crash-" + target.name + ".bin")).string());
        if (!replay.empty()) {
            const auto bytes = engine::ReadFileBytes(replay);
            if (!bytes) return 2;
            ReadGuarded(target, *bytes);
            std::cout << target.name << ": the input reads without a crash\n";
            continue;
        }
        const Tally tally = Fuzz(target, seed, inputs, seconds);
        std::cout << "{\"target\": \"" << target.name << "\", \"inputs\": " << tally.inputs
                  << ", \"seconds\": " << tally.seconds << "}" << std::endl;
    }
    if (!found) {
        std::cerr << "no target called " << only << "\n";
        return 2;
    }
    return 0;
}
