/*
 * Keeps the state of the current run and moves it between memory and the encrypted save files.
 * Awake reads the collection and the past wins; SavePlayerData rolls the current node, copies the
 * live decks into the hero records and writes the run and then the collection. Live cards stay in
 * occupationDeckDict while each hero's draw order is a list of card uuids in playerData, and
 * ShuffleCard keeps the two in step. The lookups at the end return null for an unknown hero or
 * card.
 */
#include "run/PlayerManager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/world/time.h"
#include "run/SaveJson.h"

namespace {

// This is the key in playerAttrDict, so a different number would no longer find the time in
// existing saves.
constexpr int kGameTotleTime = 4;  // run attribute: play time in seconds
constexpr int kRoleTextType = 0;

// Keeps the order in which ids were first found.
template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// The uuid must be carried over, because shuffleCardIds refers to cards by it.
SimpleCard ToSimpleCard(const Card& card) {
    SimpleCard simple;
    simple.itemUuid = card.itemUuid;
    simple.cardId = card.Id;
    simple.skLevel = card.SkLevel;
    simple.cardAttrForGameDict = card.cardAttrForGameDict;
    return simple;
}

bool WriteSave(const std::string& name, const std::string& json) {
    if (CommonUtil::FileWriteByAES(PlayerManager::SavePath(name), json)) return true;
    engine::Log::Error("Save [{0}] was not written; the earlier file stays", name);
    return false;
}

// A missing file returns false without a log entry, while an unreadable one is logged and moved
// aside so that the next save does not overwrite it. `out` may be partly filled on failure, so use
// it only after true.
template <class Record>
bool ReadRecord(const std::string& name, Record& out) {
    const std::string path = PlayerManager::SavePath(name);
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) return false;
    // Stands when decryption yields no text, since the parser that would set its own message is
    // then not reached.
    std::string error = "it cannot be deciphered";
    if (const auto text = CommonUtil::FileReadByAES(path); text && save_json::Read(*text, out, error)) return true;
    engine::Log::Error("Save [{0}] is unreadable ({1})", name, error);
    PlayerManager::MoveAside(name);
    return false;
}

}  // namespace

// Empty when the role has no text record or no data is loaded.
std::string RoleInfo::GetName() const {
    const TextInfo* text = nullptr;
    if (auto* data = DataManager::Instance(); data && data->GetTextInfo(roleId, kRoleTextType, text)) return text->Name;
    return {};
}

std::string RoleInfo::GetDesc() const {
    const TextInfo* text = nullptr;
    if (auto* data = DataManager::Instance(); data && data->GetTextInfo(roleId, kRoleTextType, text)) return text->Desc;
    return {};
}

std::string PlayerManager::SavePath(const std::string& name) {
    return CommonUtil::GetPlayerDataPath(name);
}

// Keeps the file for whoever wants to look at it, out of the way of the next save.
void PlayerManager::MoveAside(const std::string& name) {
    const std::string path = SavePath(name);
    std::error_code failed;
    // Adds the suffix to the full name, so "a.json" becomes "a.json.bad" and takes the place of an
    // earlier file of that name.
    std::filesystem::rename(path, path + ".bad", failed);
    if (failed) {
        engine::Log::Error("Save [{0}] could not be moved aside: {1}", name, failed.message());
    } else {
        engine::Log::Error("Save [{0}] is kept as [{0}.bad]", name);
    }
}

bool PlayerManager::ReadSave(const std::string& name, GameData& out) {
    return ReadRecord(name, out);
}
bool PlayerManager::ReadSave(const std::string& name, UserCollect& out) {
    return ReadRecord(name, out);
}
bool PlayerManager::ReadSave(const std::string& name, std::vector<PlayerData>& out) {
    return ReadRecord(name, out);
}

// Each file is read on its own. One that is missing or unreadable leaves its member as it was, and
// the saving methods create it on first need.
void PlayerManager::Awake() {
    UserCollect collect;
    if (ReadSave(userCollectPath, collect)) userCollect = std::make_shared<UserCollect>(std::move(collect));
    std::vector<PlayerData> wins;
    if (ReadSave(winDatasPath, wins)) winDatas = std::make_shared<std::vector<PlayerData>>(std::move(wins));
}

void PlayerManager::Update() {
    // A negative value stops the clock.
    if (gameTotleTime >= 0) gameTotleTime += engine::Time::deltaTime();
}

// True only when both the run and the collection were written; false at once without a run.
bool PlayerManager::SavePlayerData(const std::shared_ptr<GameWay>& gameWay) {
    if (!playerData) return false;
    if (gameWay) {
        // Rolled before writing, so the save holds the node's content and loading it does not roll
        // again.
        gameWay->CreateData();
        playerData->currentGameWay = gameWay;
    }
    if (!userCollect) userCollect = UserCollect::Create();
    playerData->playerAttrDict.insert_or_assign(kGameTotleTime, gameTotleTime);
    for (auto& hero : playerData->occupationsData) {
        // The list is rebuilt from the live deck each time. A hero without a deck entry is saved
        // with no cards.
        hero.cards.clear();
        if (const auto deck = occupationDeckDict.find(hero.occupationId); deck != occupationDeckDict.end()) {
            for (const auto& card : deck->second) {
                if (!card) continue;
                hero.cards.push_back(ToSimpleCard(*card));
                AddOnce(userCollect->cardIds, card->Id);
            }
        }
        for (int relicId : hero.relicIds)
            AddOnce(userCollect->relicIds, relicId);
        // May renew the draw order, so it has to come before playerData is copied into the save
        // root.
        ShuffleCard(hero);
    }
    GameData root;
    root.playerData = *playerData;
    root.gameWays = sceneInfo.gameWays;
    const bool saved = WriteSave(kPlayerDataName, save_json::Write(root));
    // The collection is written first in this expression so that a failed run save cannot skip it.
    return SaveCollectData() && saved;
}

bool PlayerManager::SaveCollectData() {
    if (!userCollect) return false;
    return WriteSave(userCollectPath, save_json::Write(*userCollect));
}

// The run's own file is deleted only after the win list is written; a failed write leaves the run
// on disk.
bool PlayerManager::SaveWinData() {
    if (!playerData) return false;
    if (!winDatas) winDatas = std::make_shared<std::vector<PlayerData>>();
    winDatas->push_back(*playerData);
    if (!WriteSave(winDatasPath, save_json::Write(*winDatas))) return false;
    std::error_code ignored;
    std::filesystem::remove(SavePath(kPlayerDataName), ignored);
    return true;
}

void PlayerManager::ShuffleCard(OccupationData& occupationData) {
    const auto deck = occupationDeckDict.find(occupationData.occupationId);
    if (deck == occupationDeckDict.end()) {
        engine::Log::Error("ShuffleCard Error Don't Have {0}", occupationData.occupationId);
        return;
    }
    auto& order = occupationData.shuffleCardIds;
    const auto& cards = deck->second;
    const auto inDeck = [&](const std::string& uuid) {
        return std::any_of(cards.begin(), cards.end(),
                           [&](const auto& card) { return card && card->itemUuid == uuid; });
    };
    // An order that still fits the deck is kept, so saving does not reshuffle. With the order c,
    // a, b a deck of a, b, c leaves it alone; adding d makes 3 against 4 and a new order is
    // shuffled.
    if (!order.empty() && order.size() == cards.size() && std::all_of(order.begin(), order.end(), inDeck)) return;
    order.clear();
    for (const auto& card : cards) {
        if (card) order.push_back(card->itemUuid);
    }
    CardManager::Shuffle(order);
}

void PlayerManager::SetSelectCharacters(std::vector<SelectCharacter> characters) {
    selectCharacters = std::move(characters);
}

OccupationData* PlayerManager::FindOccupationData(int occupation) {
    // Casting const away is valid here because this overload is called on a non-const manager.
    return const_cast<OccupationData*>(std::as_const(*this).FindOccupationData(occupation));
}

const OccupationData* PlayerManager::FindOccupationData(int occupation) const {
    if (!playerData) return nullptr;
    // The result points into the hero list, so it must not be kept past a change to that list or a
    // new playerData.
    for (const auto& hero : playerData->occupationsData) {
        if (hero.occupationId == occupation) return &hero;
    }
    return nullptr;
}

// Null means no deck is registered for the hero, which differs from a deck without cards.
const std::vector<std::shared_ptr<Card>>* PlayerManager::GetDeckByOccupation(int occupation) const {
    const auto deck = occupationDeckDict.find(occupation);
    return deck == occupationDeckDict.end() ? nullptr : &deck->second;
}

const std::vector<std::string>* PlayerManager::GetShuffleCardIds(int occupation) const {
    // Read from the hero record rather than the deck, so it holds what the last ShuffleCard left
    // or what was loaded.
    const auto* hero = FindOccupationData(occupation);
    return hero ? &hero->shuffleCardIds : nullptr;
}

// Searches by uuid because a deck can hold several cards with the same Id.
std::shared_ptr<Card> PlayerManager::GetCardByItemUuid(int occupation, const std::string& itemUuid) const {
    const auto deck = occupationDeckDict.find(occupation);
    if (deck == occupationDeckDict.end()) return nullptr;
    for (const auto& card : deck->second) {
        if (card && card->itemUuid == itemUuid) return card;
    }
    return nullptr;
}
