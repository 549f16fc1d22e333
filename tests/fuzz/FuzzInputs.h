#pragma once
// The real inputs the fuzzer starts from: the packed data beside the program, saves and settings as the game
// writes them, the kept regression inputs, and the texts of every language.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class BaseBuff;
class Card;
class DataManager;

namespace fuzz {

using Bytes = std::vector<std::uint8_t>;

// Starts the data store from the packed data, so that the mark-up finds cards, buffs and relics.
void PrepareData();
// A folder of its own for files the readers need, removed when the program ends.
std::filesystem::path ScratchFolder();

std::shared_ptr<Card> AnyCard(DataManager& data);
std::shared_ptr<BaseBuff> AnyBuff(DataManager& data);
int AnyRelicId(const DataManager& data);

std::vector<Bytes> SaveTexts();
std::vector<Bytes> SaveFiles();
std::vector<Bytes> Bundles();
std::vector<Bytes> AssetEntries();
std::vector<Bytes> SettingsTexts();
std::vector<Bytes> MarkupTexts();

}  // namespace fuzz
