#include "data/GameDataCodec.h"

#include "data/DescribedBinary.h"

namespace game_data {
namespace {

// Bumped whenever a record's field list changes, so that an old bundle is refused instead of misread.
constexpr std::uint32_t kFormatVersion = 1;

template <class T>
std::vector<std::uint8_t> EncodeAsset(const T& asset) {
    data_binary::Writer writer;
    writer.Write(kFormatVersion);
    writer.Write(asset);
    return writer.Take();
}

template <class T>
std::optional<T> DecodeAsset(const std::vector<std::uint8_t>& bytes, const char* name, std::string* error) {
    data_binary::Reader reader(bytes);
    std::uint32_t version = 0;
    T asset;
    if (!reader.Read(version) || version != kFormatVersion) {
        if (error) *error = std::string(name) + " was written by another version of the packer";
        return std::nullopt;
    }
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
    return DecodeAsset<SceneConfData>(bytes, "SceneConfData", error);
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

std::vector<std::uint8_t> Encode(const UsedAssetsData& effects) {
    return EncodeAsset(effects);
}
std::optional<UsedAssetsData> DecodeUsedAssetsData(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return DecodeAsset<UsedAssetsData>(bytes, "UsedAssetsData", error);
}

template <class T>
std::vector<std::uint8_t> EncodeMotions(const T& record) {
    return EncodeAsset(record);
}
template <class T>
std::optional<T> DecodeMotions(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return DecodeAsset<T>(bytes, T::kAssetType.data(), error);
}
template std::vector<std::uint8_t> EncodeMotions(const PlayerActionData&);
template std::vector<std::uint8_t> EncodeMotions(const ActionWeaponData&);
template std::vector<std::uint8_t> EncodeMotions(const ObjMoveVelocityData&);
template std::vector<std::uint8_t> EncodeMotions(const CustomBeHitData&);
template std::optional<PlayerActionData> DecodeMotions(const std::vector<std::uint8_t>&, std::string*);
template std::optional<ActionWeaponData> DecodeMotions(const std::vector<std::uint8_t>&, std::string*);
template std::optional<ObjMoveVelocityData> DecodeMotions(const std::vector<std::uint8_t>&, std::string*);
template std::optional<CustomBeHitData> DecodeMotions(const std::vector<std::uint8_t>&, std::string*);

std::vector<std::uint8_t> Encode(const PaletteData& palette) {
    return EncodeAsset(palette);
}
std::optional<PaletteData> DecodePaletteData(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return DecodeAsset<PaletteData>(bytes, kPaletteDataName, error);
}

}  // namespace game_data
