#pragma once
// Where the game's files live: the persistent folder for saves and settings, the packaged data folder that is
// installed beside the program, and the streaming folder inside it that holds the bundles loaded at run time.
// Also the one door through which names built from data become file paths.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Paths {
public:
    // The user's data folder for this game (created when missing), unless overridden.
    static std::string PersistentDataPath();
    // The packaged data folder: a "data" folder beside the executable, unless overridden.
    static std::string DataPath();
    // Built-in resources, inside the packaged folder.
    static std::string ResourcesPath();
    // Bundles loaded at run time (the asset bundle, the scene bundles), inside the packaged folder.
    static std::string StreamingDataPath();

    // Overrides for a command-line option or a test; an empty path restores the default.
    static void SetPersistentDataPath(std::string path);
    static void SetDataPath(std::string path);

    // The packaged address of a streaming file, "jar:file://<data folder>!/assets/<name>", as the game's
    // path helpers build it. ResolveAddress turns it back into a file path.
    static std::string StreamingAddress(std::string_view name);
    // A file path for an address: "jar:file://<app>!/assets/<name>" becomes <app>/streaming/<name>, and
    // "file://<path>" becomes <path>; anything else is a path already. Nothing when the name inside a jar
    // address would leave the streaming folder.
    static std::optional<std::string> ResolveAddress(std::string_view address);

    // `folder`/`name` when `name` is a relative path that stays inside `folder` (no "..", no absolute path, no
    // empty or NUL-carrying name); nothing otherwise, and the refusal is logged.
    static std::optional<std::string> SafeJoin(std::string_view folder, std::string_view name);
};

}  // namespace engine
