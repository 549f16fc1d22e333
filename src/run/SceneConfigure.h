#pragma once
// The configuration of one level scene: its level number and its battle table. It files itself with the run's
// manager when created, and rolls the level's whole route when a level begins.
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/SceneConfData.h"
#include "engine/world/component.h"
#include "run/RunRecords.h"

class SceneConfigure : public engine::ComponentBase<SceneConfigure> {
public:
    // The level's route: ordinary battles by step, elites with campfires beside them, stores, map events and
    // campfires spread between them, then a campfire and the boss. Only kinds and ids; content comes later.
    std::vector<std::shared_ptr<GameWay>> Create() const;
    // The place for the i-th spread node of a type: a base slot plus a random offset in [mix, max) that puts no
    // node of the type beside another (looking at the places before and after the slot), or an unchecked one.
    static int GetInsertIndex(const std::vector<std::shared_ptr<GameWay>>& gameWays, WayType type, int interval, int i,
                              int mix, int max);

    void Awake() override;
    void OnDestroy() override;

    int level = 1;
    SceneConfData sceneConf;

    BOOST_DESCRIBE_CLASS(SceneConfigure, (), (level, sceneConf), (), ())
};
