#pragma once
// The run between battles and everything that outlives a run: the run in progress, each hero's run deck, the
// route of the current level, the collection and the won runs, with the three save files that keep them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/HeroConfData.h"
#include "engine/core/ordered_map.h"
#include "engine/world/handle.h"
#include "engine/world/singleton.h"
#include "run/RunRecords.h"

class Card;
class CardRelevance;
class NewCharacterController;
class SceneConfigure;
struct SceneLoadOperation;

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

// A hero who fell in a won battle and the curse card the fall cost.
struct DeathPenaltyInfo {
    int occupationId = 0;
    int roleId = 0;
    std::shared_ptr<Card> card;
};

// A hero's figures as the windows show them.
struct HeroInfo {
    int occupationId = 0;
    int roleId = 0;
    int maxHp = 0;
    int hp = 0;
    int ap = 0;
    int strength = 0;
    int agility = 0;
    int moveSpeed = 0;
    int range = 0;
    int summonMax = 0;
    int trapMax = 0;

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
    // The hero templates by role, as the start-up records give them; set once by the loading window.
    void SetSelectCharacters(std::vector<SelectCharacter> characters);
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
    const OccupationData* FindOccupationData(int occupation) const;

    // Reads a save file into `out`: false when it is missing or unreadable. An unreadable file is moved aside
    // (renamed with ".bad") so that the next save cannot overwrite it unseen.
    static bool ReadSave(const std::string& name, GameData& out);
    static bool ReadSave(const std::string& name, UserCollect& out);
    static bool ReadSave(const std::string& name, std::vector<PlayerData>& out);
    static std::string SavePath(const std::string& name);
    // Keeps a save file that cannot be used as "<name>.bad", out of the way of the next save.
    static void MoveAside(const std::string& name);

    void Awake() override;
    void Update() override;

    // ---- Deck, relic and attribute edits; each is announced to the reward animations
    // A new copy (new uuid) of the card at its skill level joins the hero's run deck.
    void IntoDeck(int occupation, const std::shared_ptr<Card>& card);
    // Removes the deck card with the card's uuid, searching from the end.
    void DelInDeck(int occupation, const std::shared_ptr<Card>& card);
    // Upgrades the deck card with the card's uuid by one level.
    void UpdageInDeck(int occupation, const std::shared_ptr<Card>& card);
    // A duplicate (new uuid, same level) of a deck card joins the deck.
    void CopyInDeck(int occupation, const std::shared_ptr<Card>& card);
    void HerosDelCurseCard();
    void DelCurseCard(int occupation);
    // A hero holds at most 18 relics.
    bool AllowAddRelic(int occupation) const;
    void AddRelic(int occupation, int relicId);
    // Changes a hero attribute by the whole part of the value; HP stays within max HP, and max HP carries HP.
    void AddAttr4Occupation(int occupation, int attrId, float attrValue);
    // Changes a run attribute, never below 0. Gold is rounded half up, and its gains (not its payments) are
    // refused while the run holds 90009.
    static void AddAttr4Player(int attrId, float value);
    bool GetAttr(int attrId, float& attrValue) const;
    bool GetAttr(int occupation, int attrId, float& attrValue) const;

    // ---- Queries
    // The relevance records of the hero's role whose key card is in its run deck, once per such card.
    std::vector<std::shared_ptr<CardRelevance>> GetKeyListByRole(const RoleInfo& roleInfo) const;
    bool IsHasRelicById(int relicId) const;
    const std::vector<int>* GetRelicIds(int occupation) const;
    // Every hero's relic ids in team order.
    std::vector<int> GetRelicIds() const;
    RoleInfo GetRoleInfoByOccupation(int occupation) const;
    const std::vector<RoleInfo>& GetRoleInfos() const { return roleInfos; }
    float GetGameTotleTime() const { return gameTotleTime; }
    bool GetHeroInfo(int occupation, HeroInfo& heroInfo) const;
    int GetCredit() const;
    void AddCredit(int credit);
    void AddUnlockRoleId(int roleId);
    int GetUnlockRoleIdCount() const;
    std::vector<int> GetUnlockRoleIds() const;
    bool UnLockCard(int cardId) const { return true; }
    bool UnLockRelic(int relicId) const { return true; }
    void SetCurrentGameWay(const std::shared_ptr<GameWay>& gameWay);
    // The place of the first route node of the same level, type and id; 0 when none.
    int GetIndex(const GameWay& gameWay) const;
    // The first route node neither used nor shown; none when every node is.
    std::shared_ptr<GameWay> GetNextWay() const;
    // A layout of the current scene with that maxSetp for an event's battle, preferring one the route has not
    // used; 0 when the scene has none.
    int GetBattleId(int maxSetp) const;
    SceneInfo& GetSceneInfo() { return sceneInfo; }
    void SetSceneInfo(SceneConfigure* configure) { sceneConfigure = configure; }

    std::vector<SelectCharacter> selectCharacters;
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

    // ---- Run flow
    // A new run of the heroes in `selects` at the difficulty chosen: decks, route, save, then the run map.
    void NewGame();
    // The current level's route, rolled by the level scene's configuration.
    void CreateGameWay();
    // The heroes' figures, the run's top bar and the run map.
    void OpenMainView(bool isLoad);
    // Makes each run hero's figure once per hero class and shows only the run's heroes.
    void InstantiateHeros();
    // The next level, once its scene stands: full HP, a fresh route, a save, the run map.
    void NewSceneLevel();
    // Continues the saved run. A save that cannot be read or checked, or a level that cannot be loaded, puts
    // the title back and keeps the file.
    void LoadGame();
    void LoadGameWay(const SceneLoadOperation* ao);
    // Sets a node's battle up and plays the battle entry banner. A layout that is not in the scene is logged
    // and the node handed back to the run map.
    void StartBattle(const std::shared_ptr<GameWay>& gameWay);
    // Tears the battle down: the turn loop ends at once and every pending step of the battle is cancelled.
    void BattleOverByFrist();
    // A random curse card joins the hero's run deck; none when the curse library is empty.
    std::shared_ptr<Card> CurseCardIntoDeck(int occupationId);
    // Every enemy and obstacle of the level scene back to its pool.
    void ScenePoolClean();
    // The enemies of a node's battle for the run map: "name x2    name" style, in brackets with counts.
    std::string GetEnemyNames(const GameWay& gameWay, bool addSymbol) const;
    bool GetSprite(int id, std::string& sprite) const;
    // Whether a run is in progress (started or continued, and neither won nor lost).
    bool HasRun() const { return playerData != nullptr; }

    // The turn loop's verdict: every enemy is gone, or every hero. They reach the one run manager.
    static void BattleOver();
    static void BattleOverByFail();

private:
    void WinBattle();
    void LoseBattle();
    void StopHeroes();
    void FinishWonRun(const std::shared_ptr<GameWay>& way);
    void SettleHero(const RoleInfo& role, std::vector<DeathPenaltyInfo>& fallen);
    // Puts the title back after a continue that could not go on; the save file is kept.
    void AbandonLoad(const std::string& reason);
    // A new run's hero of that role: its rows, starting deck and full hit points.
    void AddNewHero(RoleInfo& roleInfo);
    // A battle node that cannot be fought here goes back to the run map.
    void HandBackUnplayable(const std::shared_ptr<GameWay>& gameWay);

    // The hero objects stand on their cells with their run attributes, relic buffs and draw order.
    void PlaceHero(std::size_t teamIndex, const RoleInfo& role, const glm::ivec2& cell);
};
