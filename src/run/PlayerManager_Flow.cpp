// The run's flow: a new run, the run map, a new level, continuing a saved run and setting a battle up.
#include <algorithm>
#include <cmath>

#include "actors/MyControllerMono.h"
#include "actors/controllers/FreeCameraController.h"
#include "actors/controllers/NewCharacterController.h"
#include "battle/SqGrid.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/BaseRole.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "data/UnitAttr.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/template.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"
#include "run/GameSceneManager.h"
#include "run/PlayerManager.h"
#include "run/Relic.h"
#include "run/SceneConfigure.h"
#include "run/windows/WindowsCampfire.h"
#include "run/windows/WindowsEvents.h"
#include "run/windows/WindowsGaming.h"
#include "run/windows/WindowsMain.h"
#include "run/windows/WindowsStartBattle.h"
#include "run/windows/WindowsStore.h"
#include "run/windows/WindowsWin.h"
#include "scene/SpawnTools.h"
#include "ui/front/WindowsLoading.h"
#include "ui/front/WindowsStart.h"

namespace {

// Takes a run from its start or its save file to the map and on into a battle. A new run builds
// heroes, decks and a route and saves them; a continued one rebuilds the same state from the file,
// waits for the level scene and then reopens the node the player was on. Both meet in the main
// view, which needs the hero list filled first because it makes the figures from it. Battles and
// routes depend on the registered level scene, and decks, figures and saved records are all tied
// together by hero class.
constexpr int kFirstLevel = 1;
constexpr int kFirstStep = 1;
// The curse cards are the library of no hero class.
constexpr int kCurseLibrary = -1;
constexpr const char* kLevelScenes[] = {"Scene1", "Scene2", "Scene3"};

// "Scene1" for level 1, "Scene2" for level 2, "Scene3" for any other level.
std::string SceneOfLevel(int level) {
    if (level == 1) return kLevelScenes[0];
    if (level == 2) return kLevelScenes[1];
    return kLevelScenes[2];
}

bool IsBattle(WayType type) {
    return type == WayType::Battle || type == WayType::EliteBattle || type == WayType::BossBattle;
}

// Keeps the order of first appearance: ids 3, 5, 3 give 3, 5.
std::vector<int> DistinctCardIds(const std::vector<std::shared_ptr<Card>>& deck) {
    std::vector<int> ids;
    for (const auto& card : deck) {
        if (card && std::find(ids.begin(), ids.end(), card->Id) == ids.end()) ids.push_back(card->Id);
    }
    return ids;
}

// A run-deck card: a copy of the card record with the saved uuid, level and run-long values, for no unit.
std::shared_ptr<Card> DeckCard(const DataManager& data, const SimpleCard& saved) {
    auto card = data.GetCardById(saved.cardId, true);
    if (!card) return nullptr;
    card->SkLevel = saved.skLevel;
    card->cardAttrForGameDict = saved.cardAttrForGameDict;
    card->Init(0, saved.itemUuid);
    return card;
}

void PointCamera(bool allowOperation) {
    FreeCameraController* camera = FreeCameraController::Instance;
    SqGrid* grid = SqGrid::Instance();
    if (!camera) return;
    if (grid && grid->centrePoint) camera->SetLookAt(grid->centrePoint->transform().position(), true);
    camera->SetDefalut(allowOperation);
}

// Why a save cannot be continued, or empty when it can: it needs a route, known heroes, known cards and a
// difficulty that still exists.
std::string CheckSave(const DataManager& data, const GameData& save) {
    // These two tests come first and guard LoadGame, which reads the level from the first route
    // node without checking it.
    if (save.gameWays.empty()) return "it holds no route";
    if (std::any_of(save.gameWays.begin(), save.gameWays.end(), [](const auto& way) { return !way; }))
        return "its route has an empty node";
    if (save.playerData.occupationsData.empty()) return "it holds no hero";
    const auto& levels = data.GetGameLevelConf().levelConfs;
    if (std::none_of(levels.begin(), levels.end(),
                     [&](const LevelConf& level) { return level.id == save.playerData.difficultyLevelId; }))
        return engine::Format("it names the unknown difficulty {0}", save.playerData.difficultyLevelId);
    // DeckCard yields nothing for an unknown card and the deck would silently come out smaller, so
    // such a save is turned down here. Relic ids are not checked; PlaceHero skips those it cannot
    // find.
    for (const auto& hero : save.playerData.occupationsData) {
        if (!data.GetBaseRole(hero.roleId)) return engine::Format("it names the unknown hero {0}", hero.roleId);
        for (const auto& card : hero.cards) {
            if (!data.GetCardById(card.cardId, false))
                return engine::Format("it names the unknown card {0}", card.cardId);
        }
    }
    return {};
}

}  // namespace

// Expects the difficulty, the picked roles and the level scene to be set beforehand. The order
// matters: AddNewHero writes into playerData, the save needs heroes and route, and the map shows
// both.
void PlayerManager::NewGame() {
    const DataManager* data = DataManager::Instance();
    if (!data) return;
    occupationDeckDict.clear();
    gameTotleTime = 0;

    const LevelConf difficulty = data->GetLevelConf();
    playerData = std::make_shared<PlayerData>();
    playerData->difficultyLevelId = difficulty.id;
    playerData->playerAttrDict.insert_or_assign(AttrConstan::GoldCoin, static_cast<float>(difficulty.initGold));
    playerData->playerAttrDict.insert_or_assign(AttrConstan::Scene, static_cast<float>(kFirstLevel));
    playerData->playerAttrDict.insert_or_assign(AttrConstan::Step, static_cast<float>(kFirstStep));
    playerData->playerAttrDict.insert_or_assign(AttrConstan::AbandonBattleTimes, 0.0f);

    // The list gets its full length before any entry is filled, so the reference handed to
    // AddNewHero is not moved by a growing vector, and team order equals the order of selection.
    roleInfos.clear();
    for (int roleId : selects)
        roleInfos.push_back(RoleInfo{roleId, 0, 0, 0});
    for (std::size_t i = 0; i < selects.size(); ++i) {
        for (const auto& hero : selectCharacters) {
            if (hero.roleId == selects[i]) AddNewHero(roleInfos[i]);
        }
    }
    CreateGameWay();
    // No node has been entered yet, hence the null; the run is on disk before the map opens.
    SavePlayerData(nullptr);
    OpenMainView(false);
}

// The role leads to two rows, one for the unit and one for its cards, and the hero class comes
// from the card row. Decks are keyed by that class, so a second hero of the same class would
// replace the first one's deck.
void PlayerManager::AddNewHero(RoleInfo& roleInfo) {
    const DataManager* data = DataManager::Instance();
    const auto role = data ? data->GetBaseRole(roleInfo.roleId) : nullptr;
    const auto unitRow = role ? data->GetUnitAttrs(role->AttrsId) : nullptr;
    const auto cardRow = role ? data->GetCardUnitAttrs(role->CardUnitId) : nullptr;
    // Tested before anything is written, so a hero with missing rows leaves no half-built record
    // or deck. It also covers missing data, which makes role null, so data may be dereferenced
    // below.
    if (!role || !unitRow || !cardRow) {
        engine::Log::Error("NewGame: role [{0}] has no unit or card rows", roleInfo.roleId);
        return;
    }
    roleInfo.attrsId = role->AttrsId;
    roleInfo.cardUnitId = role->CardUnitId;
    roleInfo.occupationId = cardRow->Occupation;

    OccupationData hero;
    hero.roleId = roleInfo.roleId;
    hero.occupationId = roleInfo.occupationId;
    // Full hit points are stored in the run itself; the other base values stay in the unit row and
    // the run stores only gains over them.
    hero.occupationAttrDict.insert_or_assign(AttrConstan::MaxHP, static_cast<float>(unitRow->InitHP));
    hero.occupationAttrDict.insert_or_assign(AttrConstan::HP, static_cast<float>(unitRow->InitHP));
    std::vector<std::shared_ptr<Card>> deck;
    for (int cardId : cardRow->InitCardIds) {
        // The saved record and the run-deck card share one uuid, by which the two are matched
        // later. The record is moved away last because DeckCard still has to read it.
        SimpleCard simple{CardManager::NewItemUuid(), cardId, 1, {}};
        if (auto card = DeckCard(*data, simple)) deck.push_back(std::move(card));
        hero.cards.push_back(std::move(simple));
    }
    occupationDeckDict.insert_or_assign(hero.occupationId, std::move(deck));
    playerData->occupationsData.push_back(std::move(hero));
}

// The old route is dropped first, so without a registered scene the result is level 0 and an empty
// route, not the route of the previous level.
void PlayerManager::CreateGameWay() {
    sceneInfo = SceneInfo{};
    if (!sceneConfigure) {
        engine::Log::Error("CreateGameWay: no level scene is registered");
        return;
    }
    sceneInfo.level = sceneConfigure->level;
    sceneInfo.gameWays = sceneConfigure->Create();
}

void PlayerManager::OpenMainView(bool isLoad) {
    InstantiateHeros();
    if (WindowsMain* bar = WindowsMain::Instance) bar->Open();
    if (WindowsGaming* map = WindowsGaming::Instance) map->Open(true, isLoad);
}

// Figures are kept by hero class and reused between runs. An entry whose handle no longer leads to
// a living object counts as absent and is made again.
void PlayerManager::InstantiateHeros() {
    engine::World* world = engine::World::Current();
    for (const auto& role : roleInfos) {
        if (const auto made = heroDcit.find(role.occupationId); made != heroDcit.end() && made->second) continue;
        for (const auto& hero : selectCharacters) {
            if (hero.roleId != role.roleId) continue;
            const auto prototype = engine::Assets::Get<engine::Template>(hero.template_);
            engine::Object* object = prototype ? prototype->Instantiate() : nullptr;
            auto* controller = object ? object->GetComponent<NewCharacterController>() : nullptr;
            if (!controller) {
                engine::Log::Error("InstantiateHeros: [{0}] makes no hero", hero.template_);
                continue;
            }
            // The hero figures outlive every level scene.
            if (world && !object->transform().parent()) world->MakePersistent(*object);
            heroDcit.insert_or_assign(role.occupationId, engine::Handle<NewCharacterController>(controller));
        }
    }
    // Figures of classes from earlier runs are hidden rather than destroyed, so a later run with
    // that class can show them again.
    for (const auto& [occupation, hero] : heroDcit) {
        const bool inRun = std::any_of(roleInfos.begin(), roleInfos.end(),
                                       [occupation](const RoleInfo& role) { return role.occupationId == occupation; });
        if (hero) hero->gameObject().SetActive(inRun);
    }
}

// Must run after the new scene has registered its configuration, since the route is rolled from
// it. The current node is cleared because it belongs to the route of the level just left, and the
// count of abandoned battles starts again at 0.
void PlayerManager::NewSceneLevel() {
    if (!playerData) return;
    playerData->currentGameWay = nullptr;
    playerData->playerAttrDict.insert_or_assign(AttrConstan::AbandonBattleTimes, 0.0f);
    for (auto& hero : playerData->occupationsData) {
        const auto maxHp = hero.occupationAttrDict.find(AttrConstan::MaxHP);
        const float full = maxHp == hero.occupationAttrDict.end() ? 0.0f : std::trunc(maxHp->second);
        // A hero who arrives with 12 of 70 hit points starts the level with 70 of 70.
        hero.occupationAttrDict.insert_or_assign(AttrConstan::MaxHP, full);
        hero.occupationAttrDict.insert_or_assign(AttrConstan::HP, full);
    }
    CreateGameWay();
    SavePlayerData(nullptr);
    if (WindowsLoading* loading = WindowsLoading::Instance) loading->Close();
    OpenMainView(false);
}

// The file is read and checked completely before the present state is replaced, so a bad save
// leaves the manager as it was. The work then goes on in LoadGameWay once the scene loader calls
// back.
void PlayerManager::LoadGame() {
    const DataManager* data = DataManager::Instance();
    GameData save;
    if (!data || !ReadSave(kPlayerDataName, save)) {
        AbandonLoad("there is no readable saved run");
        return;
    }
    if (const std::string fault = CheckSave(*data, save); !fault.empty()) {
        // ReadSave has already set aside a file it could not read; this one was readable but
        // cannot be used, so it is renamed here to keep the next save from overwriting it.
        MoveAside(kPlayerDataName);
        AbandonLoad(engine::Format("the saved run cannot be continued: {0}", fault));
        return;
    }

    occupationDeckDict.clear();
    playerData = std::make_shared<PlayerData>(std::move(save.playerData));
    // The play time travels in the run's attribute table; a save without it starts from 0.
    const auto time = playerData->playerAttrDict.find(AttrConstan::GameTotleTime);
    gameTotleTime = time == playerData->playerAttrDict.end() ? 0.0f : time->second;
    // Restores the difficulty the run was started with, so that later reads of the level settings
    // get that one and not the one last chosen.
    DataManager::Instance()->SetLevelConf(playerData->difficultyLevelId);
    // Members in braces are initialized from left to right, so the level is read from the first
    // node before the route is moved out of the save.
    sceneInfo = SceneInfo{save.gameWays.front()->level, std::move(save.gameWays)};

    roleInfos.clear();
    for (const auto& hero : playerData->occupationsData) {
        RoleInfo role{hero.roleId, 0, 0, hero.occupationId};
        const bool hasTemplate = std::any_of(selectCharacters.begin(), selectCharacters.end(),
                                             [&](const SelectCharacter& c) { return c.roleId == hero.roleId; });
        // A hero without a template or role record keeps row ids of 0 but still takes its place in
        // the list, so team order stays that of the save.
        if (const auto record = data->GetBaseRole(hero.roleId); hasTemplate && record) {
            role.attrsId = record->AttrsId;
            role.cardUnitId = record->CardUnitId;
        }
        roleInfos.push_back(role);
        std::vector<std::shared_ptr<Card>> deck;
        for (const auto& saved : hero.cards) {
            if (auto card = DeckCard(*data, saved)) deck.push_back(std::move(card));
        }
        occupationDeckDict.insert_or_assign(hero.occupationId, std::move(deck));
    }

    GameSceneManager* scenes = GameSceneManager::Instance;
    if (!scenes) {
        AbandonLoad("there is no scene loader");
        return;
    }
    // Level 2 loads "Scene2". Decks and heroes are already rebuilt at this point; only what needs
    // the scene is left to the callback.
    scenes->LoadScene(SceneOfLevel(sceneInfo.level), [this](const SceneLoadOperation* ao) { LoadGameWay(ao); });
}

// A null operation is taken as a loaded scene; only one that reports failure sends the player back
// to the title.
void PlayerManager::LoadGameWay(const SceneLoadOperation* ao) {
    if (ao && ao->Failed()) {
        AbandonLoad(engine::Format("the level {0} cannot be loaded: {1}", ao->sceneName, ao->error));
        return;
    }
    if (WindowsLoading* loading = WindowsLoading::Instance) loading->Close();
    const std::shared_ptr<GameWay> saved = playerData ? playerData->currentGameWay : nullptr;
    std::shared_ptr<GameWay> node;
    if (saved) {
        for (const auto& way : sceneInfo.gameWays) {
            // The saved current node is matched to the route by seq, not by pointer, as it need
            // not be the same object as the route's node.
            if (way && way->seq == saved->seq) node = way;
        }
    }
    // No node had been entered, or it is not in this route, so the player simply chooses on the
    // map.
    if (!node) {
        OpenMainView(true);
        return;
    }
    // A won battle that a map event started is in no route: its own record holds the rewards still owed.
    if (IsBattle(saved->type) && saved->isDone && !saved->isUsed && node->type == WayType::MapEvent) {
        OpenMainView(true);
        if (WindowsWin* win = WindowsWin::Instance) win->Open(saved);
        return;
    }
    // From here on the current node is the route's own object, so marking it done or used also
    // changes the route that gets saved.
    playerData->currentGameWay = node;
    OpenMainView(true);
    if (node->isUsed) return;
    switch (node->type) {
        case WayType::MapEvent:
            if (WindowsEvents* events = WindowsEvents::Instance) events->Open(node);
            break;
        case WayType::Store:
            if (WindowsStore* store = WindowsStore::Instance) store->Open(node);
            break;
        case WayType::Campfire:
            if (WindowsCampfire* campfire = WindowsCampfire::Instance) campfire->Open(node);
            break;
        case WayType::Battle:
        case WayType::EliteBattle:
        case WayType::BossBattle:
            // A battle that was won but whose rewards were not taken opens its rewards; one that
            // was broken off is fought again from the beginning.
            if (node->isDone) {
                if (WindowsWin* win = WindowsWin::Instance) win->Open(node);
            } else {
                if (WindowsGaming* map = WindowsGaming::Instance) map->Close();
                // The save comes after the battle is set up because PlaceHero may deal a fresh
                // draw order, and that order has to be in the file for the next continue to find
                // it.
                StartBattle(node);
                SavePlayerData(node);
            }
            break;
    }
}

void PlayerManager::AbandonLoad(const std::string& reason) {
    engine::Log::Error("LoadGame: {0}; the title is back and the save file is kept", reason);
    if (WindowsLoading* loading = WindowsLoading::Instance) loading->Close();
    if (WindowsStart* title = WindowsStart::Instance) title->Open();
}

// The layout is checked before the camera, the top bar or the board is touched, so a node that
// cannot be fought is handed back with all of them unchanged. At least one cell for each hero is
// required: three heroes need three positions, and more are allowed.
void PlayerManager::StartBattle(const std::shared_ptr<GameWay>& gameWay) {
    if (!gameWay || !playerData) return;
    const LevelConfData* layout = sceneConfigure ? sceneConfigure->FindLayout(gameWay->id) : nullptr;
    if (!layout || layout->heroPositions.size() < roleInfos.size()) {
        HandBackUnplayable(gameWay);
        return;
    }
    PointCamera(true);
    if (WindowsMain* bar = WindowsMain::Instance) bar->Close();
    const auto cells = sceneConfigure->StartBattle(*gameWay);
    // The place in the team picks the cell, so the first hero stands on the first cell and so on.
    for (std::size_t i = 0; cells && i < roleInfos.size(); ++i)
        PlaceHero(i, roleInfos[i], (*cells)[i]);
    if (WindowsStartBattle* banner = WindowsStartBattle::Instance) banner->Open(gameWay);
}

// A battle without a layout here (a bad id or a scene that lacks it) cannot be fought: the node is given up so
// the run goes on. The boss is never given up: the map opens again with it still waiting.
void PlayerManager::HandBackUnplayable(const std::shared_ptr<GameWay>& gameWay) {
    engine::Log::Error("StartBattle: the scene has no layout {0} with a cell for each hero", gameWay->id);
    WindowsGaming* map = WindowsGaming::Instance;
    if (gameWay->type == WayType::BossBattle) {
        if (map) map->Open(false, false);
        return;
    }
    // Marked before the map moves on, since GetNextWay passes over used nodes and would otherwise
    // offer this one again.
    gameWay->isUsed = true;
    if (map) map->DoNextWay(gameWay);
}

// The figure is reused from battle to battle, so InitUnit comes first and the run's attributes and
// relic buffs are then put on the unit. The saved record is only read here, except for the draw
// order, which ShuffleCard may renew.
void PlayerManager::PlaceHero(std::size_t teamIndex, const RoleInfo& role, const glm::ivec2& cell) {
    const auto found = heroDcit.find(role.occupationId);
    NewCharacterController* hero = found == heroDcit.end() ? nullptr : found->second.get();
    OccupationData* saved = FindOccupationData(role.occupationId);
    if (!hero || !saved) {
        engine::Log::Error("StartBattle: hero {0} of the team has no figure", teamIndex);
        return;
    }
    hero->gameObject().SetActive(true);
    hero->InitUnit();
    if (auto* path = hero->GetComponent<UnitPathFinding>()) path->SetPositions({cell});
    hero->transform().SetPosition(SqGrid::GetPhyPosition(cell.x, cell.y));
    if (auto* path = hero->GetComponent<UnitPathFinding>()) path->SetDir();
    const auto& unit = hero->GetBaseUnit();
    if (unit) {
        for (const auto& [attrId, value] : saved->occupationAttrDict) {
            // HP and max HP are whole values in the run and replace those of the unit; the rest
            // are gains and are added. Adding HP as well would give a hero with 70 base and 50
            // left a total of 120.
            if (attrId == AttrConstan::MaxHP || attrId == AttrConstan::HP) {
                UnitGeneralCalculation::ReplaceAttrValue(unit, attrId, value);
            } else {
                UnitGeneralCalculation::AddAttrValue(unit, attrId, value);
            }
        }
        const DataManager* data = DataManager::Instance();
        // Only the buffs are applied: the relic's attribute values entered the hero's table when
        // it was taken, and adding them again would count them twice.
        for (int relicId : saved->relicIds) {
            const auto relic = data ? data->GetRelicById(relicId) : nullptr;
            if (!relic) continue;
            for (int buffId : relic->BuffIds) {
                std::shared_ptr<BaseBuff> buff;
                if (data->GetBaseBuff(buffId, buff, true) && buff)
                    DataManager::AddBaseBuff(unit, unit->objInstanceId, buff, 1, 0, std::string(), 0);
            }
        }
    }
    ShuffleCard(*saved);
    // Each card id is passed once, however many copies the deck holds.
    if (const auto* deck = GetDeckByOccupation(role.occupationId)) hero->SpawnAfx(DistinctCardIds(*deck));
}

// Returns the very card that was added, so SettleHero can hand it to the penalty window. Null
// comes back when the library, the hero's deck or a curse card is missing, and the deck is then
// unchanged. Unlike IntoDeck, this announces nothing to the animation window.
std::shared_ptr<Card> PlayerManager::CurseCardIntoDeck(int occupationId) {
    const DataManager* data = DataManager::Instance();
    const auto* library = data ? data->GetLibrary(kCurseLibrary) : nullptr;
    const auto deck = occupationDeckDict.find(occupationId);
    if (!library || deck == occupationDeckDict.end()) return nullptr;
    const auto curses = CardManager::GetRandomListByCardTypeAndMax(*library, CardType::Curse, 1, 0, -1);
    if (curses.empty()) {
        engine::Log::Error("CurseCardIntoDeck: the curse library holds no curse card");
        return nullptr;
    }
    // The drawn card belongs to the library, so a copy goes into the deck and the library's own
    // card stays as it is.
    auto card = CardManager::NewCard(0, curses.front());
    if (card) occupationDeckDict[occupationId].push_back(card);
    return card;
}

// Called while a battle is torn down; without a registered scene there is nothing to return, so it
// does nothing.
void PlayerManager::ScenePoolClean() {
    if (sceneConfigure) sceneConfigure->PoolClean();
}

// The scene appends to a local string, so the result is empty when no level scene is registered.
std::string PlayerManager::GetEnemyNames(const GameWay& gameWay, bool addSymbol) const {
    std::string names;
    if (sceneConfigure) sceneConfigure->GetEnemyNames(gameWay, names, addSymbol);
    return names;
}

// False without a registered scene, in which case sprite keeps whatever the caller had in it.
bool PlayerManager::GetSprite(int id, std::string& sprite) const {
    return sceneConfigure && sceneConfigure->GetSpriteById(id, sprite);
}
