#pragma once
// The start of a session until the front end stands: the game data, the persistent scene with the managers, the
// asset bundle "gameassets" with its records handed to them, the first level's scene, and a battle of the three
// heroes against one of its layouts. The steps run one after another over frames, since bundles and scenes finish
// loading when a later frame begins; the game and the playtest program drive the same steps.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Bundle;
class Scene;
class World;
}  // namespace engine

class DataManager;
struct HeroConfData;

struct BootOptions {
    // The level scene whose battle is started.
    std::string scene = "Scene1";
    // The battle layout; 0 takes the scene's first normal layout.
    int layoutId = 0;
    // The heroes, by role id, in the order of the layout's hero cells.
    std::vector<int> heroRoles = {101, 102, 103};
    // Seeds the game's random generators; the same seed, time and touches give the same battle.
    std::uint32_t seed = 1;
    // The difficulty by id; 0 takes the first.
    int difficultyId = 0;
    // The language (0-7); -1 follows the stored setting.
    int language = -1;
};

class GameBoot {
public:
    enum class Stage : int {
        None = 0,
        Data = 1,        // the data store is started
        MainScene = 2,   // the managers stand in the persistent scene
        GameAssets = 3,  // "gameassets" is mounted and its records are handed to the managers
        LevelScene = 4,  // the level's scenery, grid and cameras stand
        Battle = 5,      // the units are placed and the turn loop runs
        Failed = 99,
    };

    GameBoot(engine::World& world, BootOptions options);
    ~GameBoot();
    GameBoot(const GameBoot&) = delete;
    GameBoot& operator=(const GameBoot&) = delete;

    // Takes the next step when the one before has finished; call once a frame before the world's tick.
    void Update();
    Stage stage() const { return stage_; }
    bool Ready() const { return stage_ == Stage::Battle; }
    bool Failed() const { return stage_ == Stage::Failed; }
    // Why the boot failed; empty while it has not.
    const std::string& error() const { return error_; }

    DataManager& data() { return *data_; }
    // The layout the battle was started on; 0 before.
    int layoutId() const { return startedLayout_; }

private:
    bool StartData();
    void RequestMainScene();
    bool LoadGameAssets();
    void BuildInterface();
    void RequestLevelScene();
    // Mounts a bundle of the streaming folder and applies its palette; null (failed) when it cannot be read.
    std::shared_ptr<engine::Bundle> MountBundle(const std::string& name);
    // Builds a scene of a mounted bundle when the next frame begins, then moves on to `next`.
    void RequestScene(const std::shared_ptr<engine::Bundle>& bundle, const std::string& name, Stage next,
                      bool persistent);
    bool StartBattle();
    bool Fail(std::string reason);

    engine::World& world_;
    BootOptions options_;
    Stage stage_ = Stage::None;
    bool waiting_ = false;
    std::string error_;
    std::unique_ptr<DataManager> data_;
    std::shared_ptr<engine::Bundle> mainBundle_;
    std::shared_ptr<engine::Bundle> gameAssets_;
    std::shared_ptr<engine::Bundle> levelBundle_;
    engine::Scene* levelScene_ = nullptr;
    std::shared_ptr<const HeroConfData> heroes_;
    int startedLayout_ = 0;
};
