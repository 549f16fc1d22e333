/*
 * Keeps settings as one flat JSON object in memory, read in the constructor and written whole by
 * Save. Getters check the stored kind before converting and otherwise give the caller's default.
 * Setters go through Values::Put, whose result says whether anything changed. The static Settings
 * calls share one store, made on first use, and its setters save only when Put reports a change.
 */
#include "engine/platform/settings.h"

#include <cstdio>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"

namespace engine {
namespace {

constexpr const char* kSettingsFileName = "settings.json";
constexpr const char* kCorruptSuffix = ".corrupt";

using Json = nlohmann::ordered_json;

// Booleans, nulls, arrays and nested objects are turned away, so the getters and SameKind need to
// tell apart only integers, floats and strings.
bool IsStorable(const Json& value) {
    return value.is_number() || value.is_string();
}

void MoveAside(const std::string& path, std::string_view why) {
    const std::string aside = path + kCorruptSuffix;
    std::error_code failed;
    std::filesystem::rename(path, aside, failed);
    if (failed) {
        Log::Error("Settings file [{0}] is damaged ({1}) and could not be moved aside: {2}; using the defaults", path,
                   why, failed.message());
    } else {
        Log::Error("Settings file [{0}] is damaged ({1}); moved it to [{2}] and using the defaults", path, why, aside);
    }
}

}  // namespace

// Defined here so that the header does not need the JSON library. The ordered object keeps keys in
// the order they were added, so saving does not shuffle the file.
struct SettingsStore::Values {
    Json object = Json::object();

    // The pointer is good only until the object next changes, since an insertion or erasure may
    // move the entries.
    const Json* Find(std::string_view key) const {
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    // False when the key holds that value of that kind already.
    bool Put(std::string_view key, Json value) {
        if (const Json* held = Find(key); held && SameKind(*held, value) && *held == value) return false;
        object[std::string(key)] = std::move(value);
        return true;
    }

    // The JSON library finds 1 and 1.0 equal. Without this test, SetFloat with 1.0f over a stored
    // integer 1 would change nothing, and GetFloat would keep giving its default. Signed and
    // unsigned both count as integers, so setting 5 over a 5 read from the file is no change.
    static bool SameKind(const Json& a, const Json& b) {
        return a.is_number_integer() == b.is_number_integer() && a.is_number_float() == b.is_number_float() &&
               a.is_string() == b.is_string();
    }
};

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)), values_(std::make_unique<Values>()) {
    std::error_code ignored;
    if (!std::filesystem::exists(path_, ignored)) return;
    std::string error;
    const auto text = ReadFileText(path_, &error);
    // A file that cannot be read stays in place; only text that was read but is not a JSON object
    // is moved aside.
    if (!text) {
        Log::Error("Cannot read the settings: {0}; using the defaults", error);
        return;
    }
    // The last argument turns exceptions off, so bad text comes back as a discarded value to test
    // for.
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        MoveAside(path_, parsed.is_discarded() ? "not JSON" : "not a JSON object");
        return;
    }
    for (auto& [key, value] : parsed.items()) {
        if (IsStorable(value)) {
            // Entries skipped here also vanish from the file at the next Save, which writes only
            // this object.
            values_->object[key] = value;
        } else {
            Log::Error("Settings file [{0}]: the value of [{1}] is neither a number nor a text; dropped", path_, key);
        }
    }
}

// Must stand after Values is complete, because the unique_ptr deletes it here.
SettingsStore::~SettingsStore() = default;

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const Json* value = values_->Find(key);
    if (!value || !value->is_number_integer()) return defaultValue;
    // The parser holds non-negative integers as unsigned and negative ones as signed, so each
    // needs its own range check. A stored 3000000000 exceeds int and gives the default instead of
    // wrapping.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(number)
                                                                                     : defaultValue;
    }
    const auto number = value->get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(number);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const Json* value = values_->Find(key);
    // A whole number typed as 2 in the file is an integer and gives the default; 2.0 is read.
    if (!value || !value->is_number_float()) return defaultValue;
    return value->get<float>();
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Json* value = values_->Find(key);
    if (!value || !value->is_string()) return std::string(defaultValue);
    return value->get<std::string>();
}

bool SettingsStore::SetInt(std::string_view key, int value) {
    return values_->Put(key, Json(value));
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
    // Stored as a JSON float even when whole, so that it reads back as a float.
    return values_->Put(key, Json(static_cast<double>(value)));
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    return values_->Put(key, Json(std::string(value)));
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_->Find(key) != nullptr;
}

void SettingsStore::DeleteKey(std::string_view key) {
    values_->object.erase(std::string(key));
}

void SettingsStore::DeleteAll() {
    values_->object = Json::object();
}

bool SettingsStore::Save() {
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    std::string error;
    // Text that is not valid UTF-8 is written with replacement characters; the default handler
    // would throw. The value in memory keeps its bytes.
    if (!WriteFileAtomic(path_, values_->object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", &error)) {
        Log::Error("Settings not saved: {0}", error);
        return false;
    }
    return true;
}

namespace {

std::unique_ptr<SettingsStore>& GameStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

SettingsStore& Settings::Store() {
    auto& store = GameStore();
    if (!store) {
        // The path is fixed when the store is made. A later change of the persistent folder takes
        // effect only after UseFile drops the store.
        const auto path = std::filesystem::path(Paths::PersistentDataPath()) / kSettingsFileName;
        store = std::make_unique<SettingsStore>(path.string());
    }
    return *store;
}

// Replacing the store does not save it, and it ends the life of any reference that Store() gave
// out earlier.
void Settings::UseFile(std::string path) {
    auto& store = GameStore();
    if (path.empty()) {
        store.reset();
    } else {
        store = std::make_unique<SettingsStore>(std::move(path));
    }
}

int Settings::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Settings::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Settings::SetInt(std::string_view key, int value) {
    // If saving fails, the new value still holds in memory, and the next successful save writes it
    // with the rest.
    if (Store().SetInt(key, value)) Store().Save();
}

void Settings::SetFloat(std::string_view key, float value) {
    if (Store().SetFloat(key, value)) Store().Save();
}

void Settings::SetString(std::string_view key, std::string_view value) {
    if (Store().SetString(key, value)) Store().Save();
}

bool Settings::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void Settings::DeleteKey(std::string_view key) {
    SettingsStore& store = Store();
    if (!store.HasKey(key)) return;
    store.DeleteKey(key);
    store.Save();
}

// Unlike DeleteKey, this writes the file even when the store is already empty.
void Settings::DeleteAll() {
    SettingsStore& store = Store();
    store.DeleteAll();
    store.Save();
}

bool Settings::Save() {
    return Store().Save();
}

}  // namespace engine
