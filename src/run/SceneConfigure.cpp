/*
 * Builds the route of a level and sets up the battle of a route node from the scene's
 * configuration. Create lays out the battles first, inserts elites, campfires, stores and map
 * events among them, and closes with a campfire and the bosses. StartBattle looks up the layout by
 * the node's id, takes obstacles and enemies from pools kept per configuration id, and hands back
 * the hero positions. PoolClean returns the spawned copies, while the pools stay in their
 * dictionaries for later battles.
 */
#include "run/SceneConfigure.h"

#include <algorithm>
#include <string>

#include "actors/MyControllerMono.h"
#include "battle/SqGrid.h"
#include "battle/UnitPathFinding.h"
#include "combat/BaseUnit.h"
#include "engine/core/format.h"
#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/transform.h"
#include "scene/SpawnTools.h"

#include "data/DataManager.h"
#include "data/Tools.h"
#include "run/MapEvent.h"
#include "run/PlayerManager.h"

namespace {

using Route = std::vector<std::shared_ptr<GameWay>>;

constexpr int kEnemyTextType = 0;
constexpr const char* kNameGap = "    ";

// Keeps the first occurrence of each id: 3, 1, 3, 2, 1 becomes 3, 1, 2.
std::vector<int> DistinctInOrder(const std::vector<int>& ids) {
    std::vector<int> distinct;
    for (int id : ids) {
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(id);
    }
    return distinct;
}

// seq and index start at -1 for "not set"; Create fills in seq once the route is complete and
// leaves index alone.
std::shared_ptr<GameWay> NewWay(int level, WayType type, int id) {
    auto way = std::make_shared<GameWay>();
    way->level = level;
    way->type = type;
    way->id = id;
    way->seq = -1;
    way->index = -1;
    return way;
}

// Clamping lets callers pass a jittered position that falls before the start or past the end; such
// a node lands at the nearest end.
void InsertAt(Route& route, int position, std::shared_ptr<GameWay> way) {
    position = std::clamp(position, 0, static_cast<int>(route.size()));
    route.insert(route.begin() + position, std::move(way));
}

int FirstOf(const Route& route, WayType type) {
    for (std::size_t i = 0; i < route.size(); ++i) {
        if (route[i]->type == type) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void SceneConfigure::Awake() {
    if (auto* run = PlayerManager::Instance) run->sceneConfigure = this;
}

// The pointer is cleared only if it still refers to this object, so a configuration that
// registered itself in the meantime stays registered.
void SceneConfigure::OnDestroy() {
    if (auto* run = PlayerManager::Instance; run && run->sceneConfigure == this) run->sceneConfigure = nullptr;
}

// Draws a position around an evenly spaced base until the entries at p - 1 and p + 1 are of
// another type; places outside the route count as another type. With an interval of 3 the bases
// for i = 0, 1, 2 are 3, 7 and 11, the extra i moving on one place per round. The result may lie
// outside the route, so it has to go through InsertAt.
int SceneConfigure::GetInsertIndex(const Route& gameWays, WayType type, int interval, int i, int mix, int max) {
    const int base = i + interval * (i + 1);
    const int count = static_cast<int>(gameWays.size());
    const auto other = [&](int p) {
        return p < 0 || p >= count || gameWays[static_cast<std::size_t>(p)]->type != type;
    };
    for (int attempt = 0; attempt < 1001; ++attempt) {
        const int p = base + Tools::Random(mix, max);
        if (other(p - 1) && other(p + 1)) return p;
    }
    // After 1001 failed draws a position is taken without the neighbour check, so a route crowded
    // with one type cannot loop forever.
    return base + Tools::Random(mix, max);
}

// Returns an empty route when there is no data manager. The order of the steps matters: each
// insertion shifts the nodes behind it, and later positions are computed from the route as it
// stands then.
Route SceneConfigure::Create() const {
    Route route;
    const auto* data = DataManager::Instance();
    if (!data) return route;
    // The difficulty comes back as a copy: keep it for as long as its counts are read.
    const LevelConf difficulty = data->GetLevelConf();
    const GameWayConf& counts = difficulty.GetGameWayConf(level);
    std::vector<int> battleIds, eliteIds, bossIds;
    sceneConf.GetBattleLevel(counts, battleIds, eliteIds, bossIds);

    for (int id : battleIds)
        route.push_back(NewWay(level, WayType::Battle, id));

    // One campfire is held back for the place right before the bosses, which is filled at the end
    // whatever the count says.
    int campfiresLeft = counts.campfireMax - 1;
    if (!eliteIds.empty()) {
        // Ten battles and two elites give a step of 5. The slots are then 5 and 11, because each
        // slot moves on by step + 1 to make up for the elite just inserted.
        const int step = static_cast<int>(route.size()) / static_cast<int>(eliteIds.size());
        int slot = step;
        for (std::size_t k = 0; k < eliteIds.size(); ++k) {
            const int jitter = Tools::Random(-1, 1);
            // The first elite of the first level stands exactly on its slot; the jitter is drawn all the same.
            int p = k == 0 && level == 1 ? step : slot + jitter;
            p = std::clamp(p, 0, static_cast<int>(route.size()));
            InsertAt(route, p, NewWay(level, WayType::EliteBattle, eliteIds[k]));
            // An elite takes a campfire close to it while the budget lasts; what is left over is
            // spread further down.
            if (campfiresLeft > 0) {
                InsertAt(route, p + 1 + Tools::Random(-1, 1), NewWay(level, WayType::Campfire, 0));
                --campfiresLeft;
            }
            slot += step + 1;
        }
    }

    Route stores, events, campfires;
    for (int i = 0; i < counts.storeMax; ++i)
        stores.push_back(NewWay(level, WayType::Store, 0));
    for (const auto& event : data->GetMapEventsByLevel(level, counts.mapEventMax)) {
        // Null entries are skipped, so there may be fewer event nodes than the configured maximum.
        if (event) events.push_back(NewWay(level, WayType::MapEvent, event->Id));
    }
    for (int i = 0; i < campfiresLeft; ++i)
        campfires.push_back(NewWay(level, WayType::Campfire, 0));

    // The longest list sets the number of rounds, and a round places at most one node of each
    // kind. Two stores, five events and one campfire make five rounds; with 14 nodes in the route
    // the interval is (14 - 1) / 5 = 2.
    const int n = static_cast<int>(std::max({stores.size(), events.size(), campfires.size()}));
    if (n > 0) {
        const int interval = (static_cast<int>(route.size()) - 1) / n;
        for (int i = 0; i < n; ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (at < stores.size()) {
                // On the first level the first store stands right before the first elite; without an elite it
                // is spread like the others.
                const int firstElite = FirstOf(route, WayType::EliteBattle);
                const int p = level == 1 && i == 0 && firstElite >= 0
                                  ? firstElite
                                  : GetInsertIndex(route, WayType::Store, interval, i, -1, 1);
                InsertAt(route, p, stores[at]);
            }
            if (at < events.size())
                InsertAt(route, GetInsertIndex(route, WayType::MapEvent, interval, i, -1, 1), events[at]);
            if (at < campfires.size())
                InsertAt(route, GetInsertIndex(route, WayType::Campfire, interval, i, 1, 3), campfires[at]);
        }
    }

    // Appended only after the spreading, so no store, event or campfire can be inserted between
    // this campfire and the bosses or behind them.
    route.push_back(NewWay(level, WayType::Campfire, 0));
    for (int id : bossIds)
        route.push_back(NewWay(level, WayType::BossBattle, id));
    // Numbered last, since any earlier insertion would have shifted the positions.
    for (std::size_t i = 0; i < route.size(); ++i)
        route[i]->seq = static_cast<int>(i);
    return route;
}

// The pointer leads into sceneConf.levelConfs and holds only as long as that list is not changed.
const LevelConfData* SceneConfigure::FindLayout(int id) const {
    for (const auto& layout : sceneConf.levelConfs) {
        if (layout.id == id) return &layout;
    }
    return nullptr;
}

// Reuses the pool stored for the id only while its original still exists. Otherwise the template
// is looked up by name and a new pool replaces the old entry. Returns null if no pool can be made.
engine::Object* SceneConfigure::SpawnFromPool(engine::OrderedMap<int, engine::Pool*>& pools, int id,
                                              const std::string& templateName) {
    engine::Pool* pool = nullptr;
    if (const auto found = pools.find(id); found != pools.end() && found->second && found->second->original()) {
        pool = found->second;
    } else {
        engine::Object* original = SpawnTools::FindTemplate(templateName);
        pool = original ? SpawnTools::Spawn(*original) : nullptr;
        if (!pool) return nullptr;
        pools.insert_or_assign(id, pool);
    }
    return pool->Spawn();
}

// No value means that the node's id has no layout, which differs from a layout with an empty list
// of hero positions. An obstacle or enemy without a configuration or a copy is skipped and the
// rest is still placed.
std::optional<std::vector<glm::ivec2>> SceneConfigure::StartBattle(const GameWay& gameWay) {
    const LevelConfData* layout = FindLayout(gameWay.id);
    if (!layout) return std::nullopt;
    for (const auto& obstacle : layout->obstacleConfs) {
        const auto conf = std::find_if(sceneConf.obstacleConfs.begin(), sceneConf.obstacleConfs.end(),
                                       [&](const ObstacleConf& c) { return c.id == obstacle.id; });
        if (conf == sceneConf.obstacleConfs.end()) continue;
        engine::Object* copy = SpawnFromPool(obstaclePoolDcit, obstacle.id, conf->go);
        if (!copy) continue;
        copy->transform().SetPosition(SqGrid::GetPhyPosition(obstacle.postions));
        // Reached only when a copy was spawned, so a skipped obstacle does not block its cell.
        SqGrid::SetObstacle(obstacle.postions);
    }
    for (const auto& enemy : layout->npcConfs) {
        const auto conf = std::find_if(sceneConf.enemyConfs.begin(), sceneConf.enemyConfs.end(),
                                       [&](const EnemyConf& c) { return c.id == enemy.id; });
        if (conf == sceneConf.enemyConfs.end()) continue;
        engine::Object* copy = SpawnFromPool(poolDcit, enemy.id, conf->go);
        auto* mono = copy ? copy->GetComponent<MyControllerMono>() : nullptr;
        if (!mono) continue;
        mono->InitUnit();
        if (auto* path = copy->GetComponent<UnitPathFinding>()) path->SetPositions(enemy.postions);
        copy->transform().SetPosition(SqGrid::GetPhyPosition(enemy.postions));
        if (auto* path = copy->GetComponent<UnitPathFinding>()) path->SetDir();
        // The card ids are reduced to distinct ones first, so a card held several times is passed
        // to SpawnAfx once.
        if (const auto& unit = mono->GetBaseUnit()) mono->SpawnAfx(DistinctInOrder(unit->GetInitCardIds()));
    }
    return layout->heroPositions;
}

// Lists each kind of enemy once. Two enemies named A and one named B give "(A x2    B x1)" with
// addSymbol and "A    B" without. False means there is no layout, and the text is then empty.
bool SceneConfigure::GetEnemyNames(const GameWay& gameWay, std::string& enemysName, bool addSymbol) const {
    enemysName.clear();
    const LevelConfData* layout = FindLayout(gameWay.id);
    if (!layout) return false;
    engine::OrderedMap<int, int> counts;
    for (const auto& enemy : layout->npcConfs)
        ++counts[enemy.id];
    const auto* data = DataManager::Instance();
    std::string joined;
    for (const auto& [id, count] : counts) {
        std::string name;
        const TextInfo* text = nullptr;
        // An enemy without a text entry keeps an empty name but is still listed with its count.
        if (data && data->GetTextInfo(id, kEnemyTextType, text)) name = text->Name;
        if (!joined.empty()) joined += kNameGap;
        joined += addSymbol ? engine::Format("{0} x{1}", name, count) : name;
    }
    enemysName = addSymbol ? "(" + joined + ")" : joined;
    return true;
}

// The sprite is overwritten in either case and is empty when the layout is missing; the return
// value tells that apart from a layout whose sprite is empty.
bool SceneConfigure::GetSpriteById(int id, std::string& sprite) const {
    const LevelConfData* layout = FindLayout(id);
    sprite = layout ? layout->sprite : std::string();
    return layout != nullptr;
}

// Covers enemies and obstacles alike, but touches only the spawned copies: cells marked through
// SqGrid::SetObstacle are not reset here.
void SceneConfigure::PoolClean() {
    for (auto* pools : {&poolDcit, &obstaclePoolDcit}) {
        for (const auto& [id, pool] : *pools) {
            if (!pool) continue;
            for (engine::Object* copy : pool->live())
                pool->Despawn(*copy);
        }
    }
}
