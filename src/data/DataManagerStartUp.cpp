// Start-up from the data bundle: unscramble, open, take the three assets out and load.
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "data/GameDataCodec.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/platform/locale.h"
#include "engine/platform/settings.h"

namespace {

// Looks the entry up by name and leaves the rest to the decoder, which writes its own reason into
// the same string. An empty result stands for an absent entry as well as for a failed decode, so
// the caller tells them apart by the text alone.
template <class Asset>
std::optional<Asset> TakeAsset(const engine::Bundle& bundle, const char* name,
                               std::optional<Asset> (*decode)(const std::vector<std::uint8_t>&, std::string*),
                               std::string& error) {
    const engine::BundleEntry* entry = bundle.Find(name);
    if (!entry) {
        error = std::string("The data bundle has no ") + name;
        return std::nullopt;
    }
    return decode(entry->bytes, &error);
}

}  // namespace

// Takes the sources by value because the bytes are unscrambled in place and then moved into the
// bundle. No member is touched until all three assets are decoded, so a failure on the way leaves
// the tables already held as they were.
bool DataManager::StartUp(DataSources sources, std::string* error) {
    const auto fail = [&](const std::string& why) {
        engine::Log::Error("{0}", why);
        if (error) *error = why;
        return false;
    };
    if (sources.scrambledBundle.empty()) return fail("The data bundle Data/gamedata is missing or empty");
    // Must run before the open, which takes the buffer away.
    CommonUtil::XOREncryption(sources.scrambledBundle, CommonUtil::Keys().bundleKey);
    std::string why;
    const auto bundle = engine::Bundle::LoadFromMemory(std::move(sources.scrambledBundle), &why, "Data/gamedata");
    if (!bundle) {
        // The bundle has logged what is wrong with it; the caller gets the same words.
        if (error) *error = "The data bundle Data/gamedata cannot be opened: " + why;
        return false;
    }
    auto tables = TakeAsset(*bundle, game_data::kGoableDataName, &game_data::DecodeGoableData, why);
    if (!tables) return fail(why);
    auto texts = TakeAsset(*bundle, game_data::kLanguageDataName, &game_data::DecodeLanguageData, why);
    if (!texts) return fail(why);
    auto levels = TakeAsset(*bundle, game_data::kGameLevelConfName, &game_data::DecodeGameLevelConf, why);
    if (!levels) return fail(why);
    // The language fields are still valid here, since only the byte buffer was moved out. This
    // overload returns nothing, so true means that the bundle opened and the three assets decoded.
    StartUp(std::move(*tables), std::move(*texts), std::move(*levels), sources.storedLanguage, sources.systemLanguage);
    return true;
}

bool DataManager::StartUpFromResources(std::string* error) {
    DataSources sources;
    sources.scrambledBundle = engine::Resources::LoadBytes("Data/gamedata");
    // Without a stored setting the -1 lets the system language decide.
    sources.storedLanguage = engine::Settings::GetInt(AttrConstan::Prefs_Setting_Language, -1);
    sources.systemLanguage = engine::Locale::PreferredLanguage();
    return StartUp(std::move(sources), error);
}
