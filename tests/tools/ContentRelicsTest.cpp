// Every relic of the game's content, held by the first hero of a run through the same scripted first battle: a
// foe is struck, another is slain, the heroes end their turn and the next round begins. Whatever the relic gives,
// an attribute or a buff, the battle must come out otherwise than the same script without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/NewCharacterController.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataEnums.h"
#include "data/Tools.h"
#include "engine/core/format.h"
#include "engine/world/transform.h"
#include "run/PlayerManager.h"
#include "support/RunWorld.h"

namespace {

using A = AttrConstan;
using run_world::RunWorld;

constexpr std::uint32_t kSeed = 7;
constexpr float kBannerSeconds = 3.0f;
constexpr float kPlaySeconds = 3.0f;
constexpr float kEnemyTurnLimit = 60.0f;
constexpr float kPoints = 10.0f;
constexpr float kWound = 12.0f;
// The attack the hero strikes with: the shield-bearer's first blow at a neighbour.
constexpr int kStrikeCard = 1001;

// One unit's values that a relic may change, in the order of the registry.
using UnitValues = std::array<float, 10>;

float Live(int unitObjId, int attrId) {
    float value = 0;
    UnitGeneralCalculation::GetAttrValue(unitObjId, attrId, value, 0, ValueChannel::Stat);
    return value;
}

std::vector<UnitValues> Read(const DataManager& data) {
    std::vector<UnitValues> all;
    const auto units = data.GetUnitsAtRuntime();
    if (!units) return all;
    for (const auto& unit : *units) {
        if (!unit) continue;
        const int id = unit->objInstanceId;
        all.push_back({static_cast<float>(id), Live(id, A::HP), Live(id, A::MaxHP), Live(id, A::DefensePhy),
                       Live(id, A::Strength), Live(id, A::Agility), Live(id, A::MoveSpeed), Live(id, A::ActionPoint),
                       Live(id, A::DrawCardMax), static_cast<float>(CardManager::GetCardCountInHand(id))});
    }
    return all;
}

glm::ivec2 CellOf(const MyControllerMono& mono) {
    const auto& cells = mono.unitPathFinding->positions;
    return cells.empty() ? glm::ivec2{-1, -1} : cells.front();
}

// Stands a one-cell foe on a free cell beside the hero, so that a blow reaches it.
bool StandBeside(MyControllerMono& foe, const MyControllerMono& hero) {
    const glm::ivec2 at = CellOf(hero);
    for (const glm::ivec2 step : {glm::ivec2{1, 0}, glm::ivec2{-1, 0}, glm::ivec2{0, 1}, glm::ivec2{0, -1}}) {
        const glm::ivec2 cell = at + step;
        const MapNode* node = SqGrid::GetMapNode(cell.x, cell.y);
        if (!node || node->UnitId != MapNode::kFree) continue;
        foe.unitPathFinding->SetPositions({cell});
        foe.transform().SetPosition(SqGrid::GetPhyPosition(cell.x, cell.y));
        return true;
    }
    return false;
}

// The living one-cell foes, in registry order.
std::vector<MyControllerMono*> Foes(const DataManager& data) {
    std::vector<MyControllerMono*> foes;
    const auto units = data.GetUnitsAtRuntime();
    if (!units) return foes;
    for (const auto& unit : *units) {
        if (!unit || std::dynamic_pointer_cast<EnemyUnit>(unit) == nullptr) continue;
        MyControllerMono* mono = PublicDataManager::FindController(unit->objInstanceId);
        if (mono && mono->unitPathFinding && mono->unitPathFinding->radius == 1) foes.push_back(mono);
    }
    return foes;
}

class RelicBattle {
public:
    explicit RelicBattle(RunWorld& game) : game_(game) {}

    // The script, with `relicId` held by the first hero (0: none). Each moment's values, one after another.
    std::vector<std::vector<UnitValues>> Fight(int relicId) {
        std::vector<std::vector<UnitValues>> moments;
        PlayerManager* run = PlayerManager::Instance;
        CommonUtil::Generator().Seed(kSeed);
        Tools::Generator().Seed(kSeed);
        run->BattleOverByFrist();
        run->selects = game_.FirstRoles();
        run->NewGame();
        if (!run->playerData || run->roleInfos.empty()) return moments;
        const int occupation = run->roleInfos.front().occupationId;
        if (relicId != 0) run->AddRelic(occupation, relicId);
        std::shared_ptr<GameWay> way;
        for (const auto& candidate : run->sceneInfo.gameWays) {
            if (candidate->type == WayType::Battle && !way) way = candidate;
        }
        if (!way) return moments;
        run->StartBattle(way);
        game_.Seconds(kBannerSeconds);
        const auto hero = run->heroDcit.find(occupation);
        if (hero == run->heroDcit.end() || !hero->second) return moments;
        MyControllerMono& mono = *hero->second;
        moments.push_back(Read(*game_.data));

        // Hurt, so that a heal shows, and with points to spare.
        AttackData wound;
        wound.victimerId = mono.instanceID;
        wound.skillEffectAttrs = {A::HP};
        wound.skillEffectValues = {-kWound};
        UnitGeneralCalculation::ComputeAttrData(wound, 0, true, true, true);
        game_.data->GetUnitAtRuntime(mono.instanceID)->ReplaceStatAttr(A::ActionPoint, kPoints);

        auto foes = Foes(*game_.data);
        if (foes.size() < 2 || !StandBeside(*foes[0], mono)) return moments;
        Strike(mono, *foes[0]);
        moments.push_back(Read(*game_.data));
        // The second blow slays it.
        const auto struck = game_.data->GetUnitAtRuntime(foes[0]->instanceID);
        if (struck) {
            UnitGeneralCalculation::ReplaceAttrValue(struck, A::DefensePhy, 0);
            UnitGeneralCalculation::ReplaceAttrValue(struck, A::HP, 1);
        }
        Strike(mono, *foes[0]);
        moments.push_back(Read(*game_.data));

        // Another foe stands beside the hero for the enemies' turn; then the next round begins.
        StandBeside(*foes[1], mono);
        TurnBaseAnalyzeManager* turns = TurnBaseAnalyzeManager::Instance();
        const int round = turns->round;
        turns->PlayEndThisRound();
        for (float waited = 0; waited < kEnemyTurnLimit; waited += 0.5f) {
            game_.Seconds(0.5f);
            if (turns->round > round && turns->et == EventTime::YourRoundStart) break;
        }
        game_.Seconds(kPlaySeconds);
        moments.push_back(Read(*game_.data));
        return moments;
    }

private:
    void Strike(MyControllerMono& hero, MyControllerMono& foe) {
        auto card = CardManager::NewCard(hero.instanceID, DataManager::Instance()->GetCardById(kStrikeCard, true));
        CardList* hand = CardManager::GetHandCards(hero.instanceID);
        if (!card || !hand) return;
        hand->push_back(card);
        SelectUnitManager* select = SelectUnitManager::Instance();
        select->selectInstanceID = hero.instanceID;
        select->targetMono = engine::Handle<BaseMono>(foe);
        CardManager::PlayCard(hero.instanceID, card);
        game_.Seconds(kPlaySeconds);
    }

    RunWorld& game_;
};

}  // namespace

TEST(ContentRelics, EveryRelicChangesTheFirstBattleOfItsHero) {
    RunWorld game;
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.LoadLevel("Scene1"));
    RelicBattle battle(game);
    const auto without = battle.Fight(0);
    ASSERT_EQ(without.size(), 4u) << "the script reached the next round";
    // The script is the same each time it runs, so that a difference is the relic's.
    ASSERT_EQ(battle.Fight(0), without);
    ASSERT_NE(without[2], without[1]) << "the second blow slew the foe";

    int checked = 0;
    for (const auto& relic : game.data->goableData.relicList) {
        SCOPED_TRACE(engine::Format("relic {0}", relic.Id));
        const auto with = battle.Fight(relic.Id);
        ASSERT_EQ(with.size(), without.size());
        EXPECT_NE(with, without) << "holding it changed nothing";
        ++checked;
    }
    EXPECT_GE(checked, 48);
}
