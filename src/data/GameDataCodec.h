#pragma once
// The byte form of the three data assets inside the data bundle, and of the bundle itself: the packer writes
// them and the data store reads them back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/GameLevelConf.h"
#include "data/GoableData.h"
#include "data/LanguageData.h"
#include "data/SceneConfData.h"

namespace game_data {

// The names and types of the bundle's three entries.
inline constexpr const char* kGoableDataName = "GoableData";
inline constexpr const char* kLanguageDataName = "LanguageData";
inline constexpr const char* kGameLevelConfName = "GameLevelConf";

std::vector<std::uint8_t> Encode(const GoableData& tables);
std::vector<std::uint8_t> Encode(const LanguageData& texts);
std::vector<std::uint8_t> Encode(const GameLevelConf& levels);
std::vector<std::uint8_t> Encode(const SceneConfData& scene);
// Nothing, with a message in `error`, when the bytes are not such an asset.
std::optional<GoableData> DecodeGoableData(const std::vector<std::uint8_t>& bytes, std::string* error);
std::optional<LanguageData> DecodeLanguageData(const std::vector<std::uint8_t>& bytes, std::string* error);
std::optional<GameLevelConf> DecodeGameLevelConf(const std::vector<std::uint8_t>& bytes, std::string* error);
std::optional<SceneConfData> DecodeSceneConfData(const std::vector<std::uint8_t>& bytes, std::string* error);

}  // namespace game_data
