#pragma once
// A battle stage built from the game's own content: the tables, texts and effect records of content/, its unit
// templates composed the way the packer composes them (figures, animators and clips mounted as assets), a floor
// of grid tiles, the registry, the turn loop and the touch input. Units are built from their templates, placed
// on a cell and registered as a battle set-up does it.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "app/ComponentTable.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/assets/template.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "support/GridScene.h"
#include "support/SmallBattle.h"
#include "tools/pack/lib/AssetFiles.h"
#include "tools/pack/lib/Content.h"
#include "tools/pack/lib/Packer.h"

namespace unit_stage {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBoardWidth = 10;
constexpr int kBoardHeight = 6;

// The content folder read and composed once for every test.
struct GameContent {
    pack::Content content;
    pack::ContentAssets assets;
    std::shared_ptr<engine::Bundle> gameassets;

    static const GameContent& Get() {
        static const GameContent loaded = [] {
            GameContent game;
            pack::Diagnostics diagnostics;
            pack::CheckAll(std::string(LANTERNS_SOURCE_DIR) + "/content", game.content, game.assets, diagnostics);
            auto entries = pack::BundleEntries(game.assets, "gameassets");
            for (auto& entry : pack::UnitEffectEntries(game.content))
                entries.push_back(std::move(entry));
            game.gameassets = engine::Bundle::LoadFromMemory(engine::Bundle::Write(entries));
            RegisterComponentTypes();
            return game;
        }();
        return loaded;
    }
};

class UnitStage : public small_battle::SmallBattle {
public:
    explicit UnitStage(GameType gameType = GameType::T_Card)
        : SmallBattle(gameType, GameContent::Get().content.tables, GameContent::Get().content.texts),
          grid(grid_scene::GridScene::MakeGrid(world, kBoardWidth, kBoardHeight)) {
        engine::Assets::Mount(GameContent::Get().gameassets);
        auto& registry = world.CreateObject("registry").AddComponent<PublicDataManager>();
        registry.itemUseAssetsData = std::make_shared<ItemUseAssetsData>(GameContent::Get().content.effects);
        selection = &world.CreateObject("selection").AddComponent<SelectUnitManager>();
        Floor();
    }

    // The unit of template `name` standing on `cell`, registered with its logical unit.
    template <class Controller>
    Controller& Place(const std::string& name, glm::ivec2 cell) {
        const auto unitTemplate = engine::Assets::Get<engine::Template>(name);
        engine::Object* object = unitTemplate ? unitTemplate->Build() : nullptr;
        Controller* mono = object ? object->GetComponent<Controller>() : nullptr;
        if (!mono) throw std::runtime_error("no unit template " + name);
        object->transform().SetPosition(SqGrid::GetPhyPosition(cell.x, cell.y));
        mono->InitUnit();
        if (auto* footprint = mono->unitPathFinding.get()) {
            footprint->SetPositions({cell});
            footprint->SetDir();
        }
        return *mono;
    }

    void Frames(float seconds, float frame = kFrame) {
        for (float done = 0; done < seconds - 1e-4f; done += frame)
            world.Tick(frame);
    }

    SqGrid& grid;
    SelectUnitManager* selection = nullptr;
    // The slab under the tiles.
    engine::Object* floor = nullptr;

private:
    // A slab under the tiles whose top is where the units' feet stand.
    void Floor() {
        auto& slab = world.CreateObject("floor");
        slab.SetLayer(Constant::NameToLayer(Constant::Layer_Platform));
        slab.transform().SetPosition(glm::vec3(kBoardWidth / 2.0f, -0.5f, kBoardHeight / 2.0f));
        slab.AddComponent<engine::BoxCollider>().size = glm::vec3(40.0f, 1.0f, 40.0f);
        floor = &slab;
    }
};

// A hero of no run has no deck of its own: its piles are made here, with the card alone in its hand and `draws`
// of the card `drawCardId` to draw.
inline void GiveHand(int heroId, const std::shared_ptr<Card>& card, int drawCardId, int draws) {
    auto& cards = *CardManager::Instance;
    for (auto* piles :
         {&cards.unitDiscardPileDic, &cards.unitAshesPileDic, &cards.unitCardGrave, &cards.unitStagingDic})
        CardManager::AddPile(*piles, heroId, {});
    CardList draw;
    for (int i = 0; i < draws; ++i)
        draw.push_back(CardManager::NewCard(heroId, DataManager::Instance()->GetCardById(drawCardId, true)));
    CardManager::AddPile(cards.unitDrawPileDic, heroId, draw);
    CardManager::AddPile(cards.unitDeckDic, heroId, {card});
    CardManager::AddPile(cards.unitHandCardDic, heroId, {card});
}

}  // namespace unit_stage
