#pragma once
// Stored settings: a small key-value store of ints, floats and strings that outlives the program, kept as a
// JSON file in the persistent data folder. Values are never logged (some settings are cipher keys).
//
// SettingsStore is one such file, written when told to; Settings is the game's store, opened on first use at
// <persistent folder>/settings.json, which writes every change at once.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
public:
    // Reads the file when it exists. A file that cannot be read as settings is moved aside to
    // "<path>.corrupt", logged, and the store starts empty, so every read gives its default.
    explicit SettingsStore(std::string path);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A key stored with another type reads as absent here: the default comes back.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // True when the stored value changed.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file (temporary file, flush, rename). On failure it logs, returns false, keeps the values in
    // memory and leaves the earlier file whole.
    bool Save();
    const std::string& Path() const { return path_; }

private:
    struct Values;
    std::string path_;
    std::unique_ptr<Values> values_;
};

class Settings {
public:
    // A change that leaves the value as it was writes nothing.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    // The game's store, opening it on first use.
    static SettingsStore& Store();
    // Reopens the store from `path` (a test's own file); an empty path goes back to the default file, which
    // is opened again on next use.
    static void UseFile(std::string path);
};

}  // namespace engine
