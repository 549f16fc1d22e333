#pragma once
// The run between battles and everything that outlives a run: the run in progress, each hero's run deck, the
// route of the current level, the collection and the won runs, with the three save files that keep them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/world/handle.h"
#include "engine/world/singleton.h"
#include "run/RunRecords.h"

class Card;
class NewCharacterController;
class SceneConfigure;

// The level number and the route of the current level, in route order (each node's seq is its place).
struct SceneInfo {
    int level = 0;
    std::vector<std::shared_ptr<GameWay>> gameWays;
};

// One hero of the run: its role and the rows its unit is built from.
struct RoleInfo {
    int roleId = 0;
    int attrsId = 0;
    int cardUnitId = 0;
    int occupationId = 0;

    std::string GetName() const;
    std::string GetDesc() const;
};

class PlayerManager : public engine::SingletonComponent<PlayerManager> {
public:
    // ---- Run state and save files
    // Saves the run; `gameWay` is the node being entered or finished, which becomes the current node and gets
    // its content. Writes "playerData", then "collectData".
    bool SavePlayerData(const std::shared_ptr<GameWay>& gameWay);
    // Writes "collectData" alone; nothing without a collection.
    bool SaveCollectData();
    // Records the finished run as won; "playerData" goes only once "winsData" is safely written.
    bool SaveWinData();
    // Keeps a hero's draw order: unchanged while it still names exactly the run deck, else a fresh shuffle.
    void ShuffleCard(OccupationData& occupationData);
    void SetSelectCharacters(std::vector<engine::Handle<NewCharacterController>> characters);
    // The won runs; none when there is none.
    const std::vector<PlayerData>* GetWinDatas() const { return winDatas ? winDatas.get() : nullptr; }
    // The run deck of a hero class (the run's own cards, not copies); none when the run holds none for it.
    const std::vector<std::shared_ptr<Card>>* GetDeckByOccupation(int occupation) const;
    // The hero's kept draw order, none when the run holds none for the class.
    const std::vector<std::string>* GetShuffleCardIds(int occupation) const;
    // The run-deck card of the hero class with that item uuid; none when there is none.
    std::shared_ptr<Card> GetCardByItemUuid(int occupation, const std::string& itemUuid) const;
    // The run's saved record of a hero class; none when the run has no such hero.
    OccupationData* FindOccupationData(int occupation);

    // Reads a save file into `out`: false when it is missing or unreadable. An unreadable file is moved aside
    // (renamed with ".bad") so that the next save cannot overwrite it unseen.
    static bool ReadSave(const std::string& name, GameData& out);
    static bool ReadSave(const std::string& name, UserCollect& out);
    static bool ReadSave(const std::string& name, std::vector<PlayerData>& out);
    static std::string SavePath(const std::string& name);

    void Awake() override;
    void Update() override;

    // ---- Attributes of the run
    // Attribute 1 is gold: rounded to a whole number, refused while the player holds 90009, floored at 0.
    static void AddAttr4Player(int attrId, float value);

    std::vector<engine::Handle<NewCharacterController>> selectCharacters;
    std::vector<int> selects;
    engine::OrderedMap<int, engine::Handle<NewCharacterController>> heroDcit;
    std::string userCollectPath = "collectData";
    std::string winDatasPath = "winsData";
    std::shared_ptr<PlayerData> playerData;
    std::shared_ptr<UserCollect> userCollect;
    std::shared_ptr<std::vector<PlayerData>> winDatas;
    SceneConfigure* sceneConfigure = nullptr;
    SceneInfo sceneInfo;
    std::vector<RoleInfo> roleInfos;
    float gameTotleTime = -1;
    engine::OrderedMap<int, std::vector<std::shared_ptr<Card>>> occupationDeckDict;

    static constexpr const char* kPlayerDataName = "playerData";
    // ---- End of a battle
    // The turn loop's verdict: every enemy is gone, or every hero.
    static void BattleOver();
    static void BattleOverByFail();
};
