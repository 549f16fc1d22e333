/*
 * Builds a battle from the data tables and the scene's templates: a layout is chosen, a run gets
 * its decks, then obstacles, enemies and heroes are put on the grid. The order of heroRoles ties
 * the steps together, since it gives both the order of the run's heroes and the hero cell each one
 * takes. Steps that can fail return false with a text in error, and whatever they made before that
 * point stays, so a caller should treat a failure as the end of the setup.
 */
#include "app/BattleSetup.h"

#include <memory>

#include "actors/MyControllerMono.h"
#include "actors/controllers/NewCharacterController.h"
#include "battle/SqGrid.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/DataManager.h"
#include "data/HeroConfData.h"
#include "data/SceneConfData.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/template.h"
#include "engine/core/format.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "run/PlayerManager.h"

namespace battle_setup {
namespace {

// A copy of a scene template as a unit or obstacle of the battle.
engine::Object* Spawn(const std::string& templateName, std::string& error) {
    auto made = engine::Assets::Get<engine::Template>(templateName);
    // A missing template and a failed copy both end as null here and share one message.
    engine::Object* object = made ? made->Instantiate() : nullptr;
    if (!object) error = engine::Format("there is no template [{0}]", templateName);
    return object;
}

// A unit's scene object takes its unit, then stands on its cells facing across the board.
bool Stand(engine::Object& object, const std::vector<glm::ivec2>& cells, std::string& error) {
    auto* mono = object.GetComponent<MyControllerMono>();
    auto* path = object.GetComponent<UnitPathFinding>();
    // Both components are checked before the object is touched, so a refused object has no unit
    // and no cells.
    if (!mono || !path) {
        error = engine::Format("[{0}] is no unit with a footprint", object.name());
        return false;
    }
    mono->InitUnit();
    path->SetPositions(cells);
    object.transform().SetPosition(SqGrid::GetPhyPosition(cells));
    // SetDir takes no argument, so it comes after the cells and the world position are in place.
    path->SetDir();
    return true;
}

// Goes from the role to its CardUnitId and from there to the card unit with that id. Null covers
// both an unknown role and a role whose card unit is absent. The result points into the data
// store's own list, so it must not outlive it.
const DataCardUnitAttr* CardUnitOfRole(const DataManager& data, int roleId) {
    for (const auto& role : data.goableData.playerRoleList) {
        if (role.Id != roleId) continue;
        for (const auto& cards : data.goableData.cardUnitAttrList) {
            if (cards.Id == role.CardUnitId) return &cards;
        }
    }
    return nullptr;
}

}  // namespace

const LevelConfData* ChooseLayout(const SceneConfData& scene, int layoutId) {
    for (const auto& layout : scene.levelConfs) {
        const bool ordinary = layout.minSetp < LevelConfData::kElite;
        // A given id wins whatever the layout's minSetp, so an elite layout can be asked for by
        // id; only id 0 applies the kElite limit. The result points into the scene's list.
        if (layoutId ? layout.id == layoutId : ordinary) return &layout;
    }
    return nullptr;
}

bool PrepareRun(const std::vector<int>& heroRoles, std::string& error) {
    PlayerManager* run = PlayerManager::Instance;
    const DataManager* data = DataManager::Instance();
    if (!run || !data) {
        error = "there is no run manager or data store";
        return false;
    }
    // The old run is dropped before the roles are looked up. If the second of three roles is
    // unknown, the new run already holds the first hero.
    run->playerData = std::make_shared<PlayerData>();
    run->occupationDeckDict.clear();
    for (const int roleId : heroRoles) {
        const DataCardUnitAttr* cards = CardUnitOfRole(*data, roleId);
        if (!cards) {
            error = engine::Format("[{0}] is no hero role of the tables", roleId);
            return false;
        }
        // Decks are keyed by occupation, so two heroes of one occupation add to the same deck,
        // while each keeps its own list in hero.cards.
        auto& deck = run->occupationDeckDict[cards->Occupation];
        OccupationData hero;
        hero.roleId = roleId;
        hero.occupationId = cards->Occupation;
        for (const int cardId : cards->InitCardIds) {
            auto card = CardManager::NewCard(0, data->GetCardById(cardId, false));
            // A card id that yields no card is skipped, and the hero starts with a smaller deck.
            if (!card) continue;
            // The record is written first because the move on the next line empties card. The
            // shared itemUuid links the record to the card in the deck.
            hero.cards.push_back({card->itemUuid, card->Id, card->SkLevel, {}});
            deck.push_back(std::move(card));
        }
        // This needs the filled hero, so it comes before the hero is moved into the list.
        run->ShuffleCard(hero);
        run->playerData->occupationsData.push_back(std::move(hero));
    }
    return true;
}

bool PlaceLayout(const SceneConfData& scene, const LevelConfData& layout, std::string& error) {
    // Generic, so that the obstacle and the enemy lists can share it; the first entry with the id
    // wins.
    const auto templateOf = [](const auto& confs, int id) -> std::string {
        for (const auto& conf : confs) {
            if (conf.id == id) return conf.go;
        }
        return {};
    };
    for (const auto& obstacle : layout.obstacleConfs) {
        engine::Object* object = Spawn(templateOf(scene.obstacleConfs, obstacle.id), error);
        if (!object) return false;
        object->transform().SetPosition(SqGrid::GetPhyPosition(obstacle.postions));
        // An obstacle has no unit to hold its footprint, so its cells are marked on the grid
        // directly.
        SqGrid::SetObstacle(obstacle.postions);
    }
    for (const auto& enemy : layout.npcConfs) {
        engine::Object* object = Spawn(templateOf(scene.enemyConfs, enemy.id), error);
        if (!object || !Stand(*object, enemy.postions, error)) return false;
    }
    return true;
}

bool PlaceHeroes(const HeroConfData& heroes, const std::vector<int>& heroRoles, const LevelConfData& layout,
                 std::string& error) {
    // Checked before anything is spawned: three roles on two cells fail with no hero made, while
    // two roles on three cells leave the last cell unused.
    if (layout.heroPositions.size() < heroRoles.size()) {
        error = engine::Format("layout [{0}] has too few hero cells", layout.id);
        return false;
    }
    for (std::size_t i = 0; i < heroRoles.size(); ++i) {
        std::string templateName;
        for (const auto& hero : heroes.selectCharacters) {
            // The loop runs to the end, so the last entry wins if a role id appears twice.
            if (hero.roleId == heroRoles[i]) templateName = hero.template_;
        }
        engine::Object* object = Spawn(templateName, error);
        if (!object || !Stand(*object, {layout.heroPositions[i]}, error)) return false;
    }
    // Reached only when every hero stands. The run gets the whole roster, not just the chosen
    // roles.
    if (PlayerManager* run = PlayerManager::Instance) run->SetSelectCharacters(heroes.selectCharacters);
    return true;
}

}  // namespace battle_setup
