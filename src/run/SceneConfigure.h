#pragma once
// The configuration of one level scene: its level number and its battle table. It files itself with the run's
// manager when created, and rolls the level's whole route when a level begins.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include <boost/describe/class.hpp>

#include "data/SceneConfData.h"
#include "engine/core/ordered_map.h"
#include "engine/world/component.h"
#include "run/RunRecords.h"

namespace engine {
class Object;
class Pool;
}  // namespace engine

class SceneConfigure : public engine::ComponentBase<SceneConfigure> {
public:
    // The level's route: ordinary battles by step, elites with campfires beside them, stores, map events and
    // campfires spread between them, then a campfire and the boss. Only kinds and ids; content comes later.
    std::vector<std::shared_ptr<GameWay>> Create() const;
    // The place for the i-th spread node of a type: a base slot plus a random offset in [mix, max) that puts no
    // node of the type beside another (looking at the places before and after the slot), or an unchecked one.
    static int GetInsertIndex(const std::vector<std::shared_ptr<GameWay>>& gameWays, WayType type, int interval, int i,
                              int mix, int max);

    // Places the node's layout (obstacles, then enemies, each from its pool) and gives its hero cells; none
    // when the scene has no layout of the node's id.
    std::optional<std::vector<glm::ivec2>> StartBattle(const GameWay& gameWay);
    // The enemy names of a node's layout; false (and empty) without such a layout.
    bool GetEnemyNames(const GameWay& gameWay, std::string& enemysName, bool addSymbol) const;
    bool GetSpriteById(int id, std::string& sprite) const;
    // Every copy handed out by either pool map goes back to its pool.
    void PoolClean();

    void Awake() override;
    void OnDestroy() override;

    int level = 1;
    SceneConfData sceneConf;
    // Pools of this scene's enemy and obstacle templates, by id, made on first use.
    engine::OrderedMap<int, engine::Pool*> poolDcit;
    engine::OrderedMap<int, engine::Pool*> obstaclePoolDcit;

    BOOST_DESCRIBE_CLASS(SceneConfigure, (), (level, sceneConf), (), ())

    // The battle layout of that id; none when the scene has none.
    const LevelConfData* FindLayout(int id) const;

private:
    // A copy from the pool of that id, the pool made from the named template on first use.
    static engine::Object* SpawnFromPool(engine::OrderedMap<int, engine::Pool*>& pools, int id,
                                         const std::string& templateName);
};
