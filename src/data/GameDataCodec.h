#pragma once
// The byte form of the three data assets inside the data bundle, and of the bundle itself: the packer writes
// them and the data store reads them back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/ActionWeaponData.h"
#include "data/AudioClipData.h"
#include "data/GameLevelConf.h"
#include "data/GoableData.h"
#include "data/HeroConfData.h"
#include "data/LanguageData.h"
#include "data/ObjMoveVelocityData.h"
#include "data/PaletteData.h"
#include "data/SceneConfData.h"
#include "data/UseAssetsData.h"

namespace game_data {

// The names and types of the bundle's three entries.
inline constexpr const char* kGoableDataName = "GoableData";
inline constexpr const char* kLanguageDataName = "LanguageData";
inline constexpr const char* kGameLevelConfName = "GameLevelConf";

std::vector<std::uint8_t> Encode(const GoableData& tables);
std::vector<std::uint8_t> Encode(const LanguageData& texts);
std::vector<std::uint8_t> Encode(const GameLevelConf& levels);
// A level scene's configuration, the entry "SceneConfData" of its bundle.
inline constexpr const char* kSceneConfDataName = "SceneConfData";
std::vector<std::uint8_t> Encode(const SceneConfData& scene);
// The asset bundle "gameassets": the heroes, the pictures, the use-assets effects and the sounds.
inline constexpr const char* kHeroDataName = "HeroData";
inline constexpr const char* kCardInfoDataName = "CardInfoData";
inline constexpr const char* kItemUseAssetsDataName = "ItemUseAssetsData";
inline constexpr const char* kAudioClipDataName = "AudioClipData";
std::vector<std::uint8_t> Encode(const HeroConfData& heroes);
std::vector<std::uint8_t> Encode(const OccupationConfData& pictures);
std::vector<std::uint8_t> Encode(const ItemUseAssetsData& effects);
std::vector<std::uint8_t> Encode(const AudioClipData& sounds);
std::optional<HeroConfData> DecodeHeroConfData(const std::vector<std::uint8_t>& bytes, std::string* error);
std::optional<OccupationConfData> DecodeOccupationConfData(const std::vector<std::uint8_t>& bytes, std::string* error);
std::optional<ItemUseAssetsData> DecodeItemUseAssetsData(const std::vector<std::uint8_t>& bytes, std::string* error);
std::optional<AudioClipData> DecodeAudioClipData(const std::vector<std::uint8_t>& bytes, std::string* error);
// The records the templates name, each an entry of its own kind (`T::kAssetType`, see data/NamedRecord.h): a
// unit's effect records and the motion and hit records of units and spawned objects.
template <class T>
std::vector<std::uint8_t> EncodeNamed(const T& record);
template <class T>
std::optional<T> DecodeNamed(const std::vector<std::uint8_t>& bytes, std::string* error);
// The palette a bundle brings, as its entry "PaletteData".
inline constexpr const char* kPaletteDataName = "PaletteData";
std::vector<std::uint8_t> Encode(const PaletteData& palette);
std::optional<PaletteData> DecodePaletteData(const std::vector<std::uint8_t>& bytes, std::string* error);

// Nothing, with a message in `error`, when the bytes are not such an asset.
std::optional<GoableData> DecodeGoableData(const std::vector<std::uint8_t>& bytes, std::string* error);
std::optional<LanguageData> DecodeLanguageData(const std::vector<std::uint8_t>& bytes, std::string* error);
std::optional<GameLevelConf> DecodeGameLevelConf(const std::vector<std::uint8_t>& bytes, std::string* error);
std::optional<SceneConfData> DecodeSceneConfData(const std::vector<std::uint8_t>& bytes, std::string* error);

}  // namespace game_data
