/*
 * Turns the game's data assets into bytes and back through one pair of templates, so every asset
 * shares the same layout: a format version, then the record, then nothing more. The public
 * overloads add only the type and the entry name used in error messages. Named records go through
 * templates instead, which are instantiated at the end for a fixed list of types, and
 * `DecodeNamedRecord` turns a failed decode into a log line and a null pointer.
 */
#include "data/GameDataCodec.h"

#include "data/DescribedBinary.h"
#include "engine/assets/bundle.h"
#include "engine/core/log.h"

namespace game_data {
namespace {

// Bumped whenever a record's field list changes, so that an old bundle is refused instead of misread.
constexpr std::uint32_t kFormatVersion = 1;

// The version goes first so that decoding can check it before it touches any field whose layout
// may differ.
template <class T>
std::vector<std::uint8_t> EncodeAsset(const T& asset) {
    data_binary::Writer writer;
    writer.Write(kFormatVersion);
    writer.Write(asset);
    return writer.Take();
}

// Returns a complete record or nothing, never a partly read one. `error` may be null, and on
// success it is left as it was.
template <class T>
std::optional<T> DecodeAsset(const std::vector<std::uint8_t>& bytes, const char* name, std::string* error) {
    data_binary::Reader reader(bytes);
    std::uint32_t version = 0;
    T asset;
    // A version that cannot be read gets the same message as one that differs.
    if (!reader.Read(version) || version != kFormatVersion) {
        if (error) *error = std::string(name) + " was written by another version of the packer";
        return std::nullopt;
    }
    // Bytes left over after the record count as damage too, which catches data whose fields all
    // read well but do not fit this type.
    if (!reader.Read(asset) || !reader.AtEnd()) {
        if (error) *error = std::string(name) + " is damaged";
        return std::nullopt;
    }
    return asset;
}

}  // namespace

std::vector<std::uint8_t> Encode(const GoableData& tables) {
    return EncodeAsset(tables);
}
std::vector<std::uint8_t> Encode(const LanguageData& texts) {
    return EncodeAsset(texts);
}
std::vector<std::uint8_t> Encode(const GameLevelConf& levels) {
    return EncodeAsset(levels);
}
std::vector<std::uint8_t> Encode(const SceneConfData& scene) {
    return EncodeAsset(scene);
}

// C++ cannot overload on the return type alone, so each decoder has its own name, whereas `Encode`
// is chosen by its argument.
std::optional<GoableData> DecodeGoableData(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return DecodeAsset<GoableData>(bytes, kGoableDataName, error);
}
std::optional<LanguageData> DecodeLanguageData(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return DecodeAsset<LanguageData>(bytes, kLanguageDataName, error);
}
std::optional<GameLevelConf> DecodeGameLevelConf(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return DecodeAsset<GameLevelConf>(bytes, kGameLevelConfName, error);
}

std::optional<SceneConfData> DecodeSceneConfData(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return DecodeAsset<SceneConfData>(bytes, kSceneConfDataName, error);
}

std::vector<std::uint8_t> Encode(const HeroConfData& heroes) {
    return EncodeAsset(heroes);
}
std::vector<std::uint8_t> Encode(const OccupationConfData& pictures) {
    return EncodeAsset(pictures);
}
std::vector<std::uint8_t> Encode(const ItemUseAssetsData& effects) {
    return EncodeAsset(effects);
}
std::vector<std::uint8_t> Encode(const AudioClipData& sounds) {
    return EncodeAsset(sounds);
}

// Messages carry the entry name, which is not always the type's: this one reports "HeroData", and
// the pictures report "CardInfoData".
std::optional<HeroConfData> DecodeHeroConfData(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return DecodeAsset<HeroConfData>(bytes, kHeroDataName, error);
}
std::optional<OccupationConfData> DecodeOccupationConfData(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return DecodeAsset<OccupationConfData>(bytes, kCardInfoDataName, error);
}
std::optional<ItemUseAssetsData> DecodeItemUseAssetsData(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return DecodeAsset<ItemUseAssetsData>(bytes, kItemUseAssetsDataName, error);
}
std::optional<AudioClipData> DecodeAudioClipData(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return DecodeAsset<AudioClipData>(bytes, kAudioClipDataName, error);
}

// No mark of the record's kind is added to the bytes, so they must be decoded with the same `T`.
template <class T>
std::vector<std::uint8_t> EncodeNamed(const T& record) {
    return EncodeAsset(record);
}
template <class T>
std::optional<T> DecodeNamed(const std::vector<std::uint8_t>& bytes, std::string* error) {
    // `DecodeAsset` takes a C string, so the characters of `kAssetType` must end with a null.
    return DecodeAsset<T>(bytes, T::kAssetType.data(), error);
}

std::vector<std::uint8_t> Encode(const PaletteData& palette) {
    return EncodeAsset(palette);
}
std::optional<PaletteData> DecodePaletteData(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return DecodeAsset<PaletteData>(bytes, kPaletteDataName, error);
}

}  // namespace game_data

// Callers must expect null: a failed decode is logged with the entry's name and goes no further.
template <class T>
std::shared_ptr<const T> DecodeNamedRecord(const engine::BundleEntry& entry) {
    std::string error;
    auto record = game_data::DecodeNamed<T>(entry.bytes, &error);
    if (!record) {
        engine::Log::Error("The {0} [{1}]: {2}", T::kAssetType, entry.name, error);
        return nullptr;
    }
    // The record is moved into shared, constant storage, so its holders can share it but not
    // change it through this pointer.
    return std::make_shared<const T>(std::move(*record));
}

// Every kind of named record, encoded, decoded and read from its bundle entry.
#define LANTERNS_NAMED_RECORD(T)                                                                      \
    template std::vector<std::uint8_t> game_data::EncodeNamed(const T&);                              \
    template std::optional<T> game_data::DecodeNamed(const std::vector<std::uint8_t>&, std::string*); \
    template std::shared_ptr<const T> DecodeNamedRecord(const engine::BundleEntry&);
// The template bodies are visible only in this source file, so a new kind of record needs a line
// here or its users will not link. The macro supplies the semicolons.
LANTERNS_NAMED_RECORD(UsedAssetsData)
LANTERNS_NAMED_RECORD(PlayerActionData)
LANTERNS_NAMED_RECORD(ActionWeaponData)
LANTERNS_NAMED_RECORD(ObjMoveVelocityData)
LANTERNS_NAMED_RECORD(CustomBeHitData)
#undef LANTERNS_NAMED_RECORD
