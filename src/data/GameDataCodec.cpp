#include "data/GameDataCodec.h"

#include "data/DescribedJson.h"

namespace game_data {
namespace {

template <class T>
std::vector<std::uint8_t> EncodeAsset(const T& asset) {
    return nlohmann::json::to_cbor(data_json::ToJson(asset));
}

template <class T>
std::optional<T> DecodeAsset(const std::vector<std::uint8_t>& bytes, const char* name, std::string* error) {
    try {
        const auto json = nlohmann::json::from_cbor(bytes);
        if (!json.is_object()) throw std::runtime_error("not an object");
        T asset;
        data_json::FromJson(json, asset);
        return asset;
    } catch (const std::exception& failure) {
        if (error) *error = std::string(name) + " cannot be read: " + failure.what();
        return std::nullopt;
    }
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

}  // namespace game_data
