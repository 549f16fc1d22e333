#pragma once
// A run's world built from the packed game: the data store, the persistent managers, the hero roster and
// records of "gameassets", the scene loader with the battle entry banner, and a save folder of its own. Windows
// other than the banner are not built, so the flow's calls on them are skipped.
#include <memory>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/temp_folder.h"
#include "engine/world/world.h"

class GameSceneManager;

namespace run_world {

class RunWorld {
public:
    RunWorld();
    ~RunWorld();
    RunWorld(const RunWorld&) = delete;
    RunWorld& operator=(const RunWorld&) = delete;

    // Loads a level scene and waits for it; false when it did not come.
    bool LoadLevel(const std::string& sceneName);
    void Frames(int count);
    void Seconds(float seconds);
    // The first three hero roles of the roster.
    std::vector<int> FirstRoles() const;
    std::string SavePath(const std::string& name) const;
    bool Ready() const { return ready_; }

    engine::testing::TempFolder saves;
    std::string dataPath;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<DataManager> data;

private:
    bool ready_ = false;
};

}  // namespace run_world
