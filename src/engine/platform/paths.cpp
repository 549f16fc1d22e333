/*
 * Works out the game's folders and turns addresses and names into paths under them. An override
 * kept in one shared state wins over the default folder. The resources and streaming folders are
 * derived from DataPath at each call, so overriding it moves them too. ResolveAddress splits a jar
 * address at its marker and lets SafeJoin judge the name behind it.
 */
#include "engine/platform/paths.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kJarPrefix = "jar:file://";
constexpr std::string_view kJarAssets = "!/assets/";
constexpr std::string_view kFilePrefix = "file://";
constexpr const char* kAppFolderName = "ThreeLanterns";
constexpr const char* kDataFolderName = "data";
constexpr const char* kResourcesFolderName = "resources";
constexpr const char* kStreamingFolderName = "streaming";

struct PathState {
    std::string persistentOverride;
    std::string dataOverride;
    std::string persistentDefault;  // found once: SDL creates the folder as a side effect
};

PathState& State() {
    static PathState state;
    return state;
}

// The size test keeps the root: "/a//" becomes "/a", but "/" stays "/". An empty path stays empty,
// which is how the setters clear an override.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// SDL's choice of the user's data folder follows XDG_DATA_HOME, then ~/.local/share.
std::string FindPersistentDefault() {
    char* pref = SDL_GetPrefPath("", kAppFolderName);
    if (pref) {
        std::string path = WithoutTrailingSlash(pref);
        SDL_free(pref);
        return path;
    }
    Log::Error("No user data folder available ({0}); saving beside the working folder", SDL_GetError());
    return (std::filesystem::current_path() / kAppFolderName).string();
}

std::string FindDataDefault() {
    char* base = SDL_GetBasePath();
    if (!base) return (std::filesystem::current_path() / kDataFolderName).string();
    std::string path = (std::filesystem::path(base) / kDataFolderName).string();
    SDL_free(base);
    return path;
}

}  // namespace

std::string Paths::PersistentDataPath() {
    PathState& state = State();
    if (!state.persistentOverride.empty()) return state.persistentOverride;
    // The fallback path is kept as well, so a failed lookup is logged once and a later change of
    // working folder does not move the saves.
    if (state.persistentDefault.empty()) state.persistentDefault = FindPersistentDefault();
    return state.persistentDefault;
}

std::string Paths::DataPath() {
    const PathState& state = State();
    if (!state.dataOverride.empty()) return state.dataOverride;
    return FindDataDefault();
}

std::string Paths::ResourcesPath() {
    return (std::filesystem::path(DataPath()) / kResourcesFolderName).string();
}

std::string Paths::StreamingDataPath() {
    return (std::filesystem::path(DataPath()) / kStreamingFolderName).string();
}

void Paths::SetPersistentDataPath(std::string path) {
    State().persistentOverride = WithoutTrailingSlash(std::move(path));
}

void Paths::SetDataPath(std::string path) {
    State().dataOverride = WithoutTrailingSlash(std::move(path));
}

// With the data folder /g/data, the name a.bin resolves back to /g/data/streaming/a.bin, in the
// folder that StreamingDataPath gives.
std::string Paths::StreamingAddress(std::string_view name) {
    std::string address(kJarPrefix);
    address += DataPath();
    address += kJarAssets;
    address += name;
    return address;
}

std::optional<std::string> Paths::ResolveAddress(std::string_view address) {
    if (address.starts_with(kJarPrefix)) {
        const std::string_view rest = address.substr(kJarPrefix.size());
        const std::size_t split = rest.find(kJarAssets);
        if (split == std::string_view::npos) {
            Log::Error("Cannot resolve the address [{0}]: it has no \"!/assets/\" part", address);
            return std::nullopt;
        }
        const std::string application(rest.substr(0, split));
        const auto streaming = std::filesystem::path(application) / kStreamingFolderName;
        return SafeJoin(streaming.string(), rest.substr(split + kJarAssets.size()));
    }
    if (address.starts_with(kFilePrefix)) return std::string(address.substr(kFilePrefix.size()));
    return std::string(address);
}

std::optional<std::string> Paths::SafeJoin(std::string_view folder, std::string_view name) {
    const auto refuse = [&](std::string_view why) -> std::optional<std::string> {
        Log::Error("Refused the file name [{0}] under [{1}]: {2}", name, folder, why);
        return std::nullopt;
    };
    if (name.empty()) return refuse("it is empty");
    // System calls end a path at the first NUL, so the file opened would not be the one named.
    if (name.find('\0') != std::string_view::npos) return refuse("it holds a NUL character");
    const std::filesystem::path relative(name);
    // On Windows "C:x" has a root yet is not absolute, and joining it could discard the folder;
    // hence both tests.
    if (relative.is_absolute() || relative.has_root_path()) return refuse("it is an absolute path");
    // Compares whole parts: "a..b" passes, while "a/../b" is refused even though it would end up
    // inside.
    for (const auto& part : relative) {
        if (part == "..") return refuse("it leaves its folder");
    }
    return (std::filesystem::path(folder) / relative).string();
}

}  // namespace engine
