#pragma once
// The start of a session until the front end stands: the game data, the persistent scene with the managers, and
// every window built under the screen canvas, hidden. The front end takes over from there: the start-up screens,
// the loading window that hands the asset bundle's records to the managers, then the title. The steps run one
// after another over frames, since bundles and scenes finish loading when a later frame begins; the game and the
// playtest program drive the same steps.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Bundle;
class World;
}  // namespace engine

class DataManager;

struct BootOptions {
    // Seeds the game's random generators; the same seed, time and touches give the same game.
    std::uint32_t seed = 1;
    // The difficulty preselected by id; 0 takes the first.
    int difficultyId = 0;
    // The language (0-7); -1 follows the stored setting.
    int language = -1;
};

class GameBoot {
public:
    enum class Stage : int {
        None = 0,
        Data = 1,       // the data store is started
        MainScene = 2,  // the managers stand in the persistent scene
        Interface = 3,  // every window is built and the front end has begun
        StartedUp = 4,  // the loading window handed the asset bundle's records over
        Failed = 99,
    };

    GameBoot(engine::World& world, BootOptions options);
    ~GameBoot();
    GameBoot(const GameBoot&) = delete;
    GameBoot& operator=(const GameBoot&) = delete;

    // Takes the next step when the one before has finished; call once a frame before the world's tick.
    void Update();
    Stage stage() const { return stage_; }
    // The front end stands with every record handed over: the title is on its way.
    bool Ready() const { return stage_ == Stage::StartedUp; }
    bool Failed() const { return stage_ == Stage::Failed; }
    // Why the boot failed; empty while it has not.
    const std::string& error() const { return error_; }

    DataManager& data() { return *data_; }

private:
    bool StartData();
    void RequestMainScene();
    void BuildInterface();
    bool Fail(std::string reason);

    engine::World& world_;
    BootOptions options_;
    Stage stage_ = Stage::None;
    bool waiting_ = false;
    std::string error_;
    std::unique_ptr<DataManager> data_;
    std::shared_ptr<engine::Bundle> mainBundle_;
};
