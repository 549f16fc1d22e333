#include "run/SceneConfigure.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/Tools.h"
#include "run/MapEvent.h"
#include "run/PlayerManager.h"

namespace {

using Route = std::vector<std::shared_ptr<GameWay>>;

std::shared_ptr<GameWay> NewWay(int level, WayType type, int id) {
    auto way = std::make_shared<GameWay>();
    way->level = level;
    way->type = type;
    way->id = id;
    way->seq = -1;
    way->index = -1;
    return way;
}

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

void SceneConfigure::OnDestroy() {
    if (auto* run = PlayerManager::Instance; run && run->sceneConfigure == this) run->sceneConfigure = nullptr;
}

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
    return base + Tools::Random(mix, max);
}

Route SceneConfigure::Create() const {
    Route route;
    const auto* data = DataManager::Instance();
    if (!data) return route;
    const GameWayConf& counts = data->GetLevelConf().GetGameWayConf(level);
    std::vector<int> battleIds, eliteIds, bossIds;
    sceneConf.GetBattleLevel(counts, battleIds, eliteIds, bossIds);

    for (int id : battleIds)
        route.push_back(NewWay(level, WayType::Battle, id));

    int campfiresLeft = counts.campfireMax - 1;
    if (!eliteIds.empty()) {
        const int step = static_cast<int>(route.size()) / static_cast<int>(eliteIds.size());
        int slot = step;
        for (std::size_t k = 0; k < eliteIds.size(); ++k) {
            const int jitter = Tools::Random(-1, 1);
            // The first elite of the first level stands exactly on its slot; the jitter is drawn all the same.
            int p = k == 0 && level == 1 ? step : slot + jitter;
            p = std::clamp(p, 0, static_cast<int>(route.size()));
            InsertAt(route, p, NewWay(level, WayType::EliteBattle, eliteIds[k]));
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
        if (event) events.push_back(NewWay(level, WayType::MapEvent, event->Id));
    }
    for (int i = 0; i < campfiresLeft; ++i)
        campfires.push_back(NewWay(level, WayType::Campfire, 0));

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

    route.push_back(NewWay(level, WayType::Campfire, 0));
    for (int id : bossIds)
        route.push_back(NewWay(level, WayType::BossBattle, id));
    for (std::size_t i = 0; i < route.size(); ++i)
        route[i]->seq = static_cast<int>(i);
    return route;
}

// TODO: the layout on the board.
std::optional<std::vector<glm::ivec2>> SceneConfigure::StartBattle(const GameWay& gameWay) {
    return std::nullopt;
}

// TODO: the enemy names.
bool SceneConfigure::GetEnemyNames(const GameWay& gameWay, std::string& enemysName, bool addSymbol) const {
    return false;
}

// TODO: the layout's picture.
bool SceneConfigure::GetSpriteById(int id, std::string& sprite) const {
    return false;
}

// TODO: the pools' copies back.
void SceneConfigure::PoolClean() {}
