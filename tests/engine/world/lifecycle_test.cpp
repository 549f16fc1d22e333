// The order of component callbacks through creation, activation, frames and destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

std::vector<std::string> journal;

class Recorder : public ComponentBase<Recorder> {
public:
    explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { journal.push_back(label_ + "." + what); }
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    World world;
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, OneObjectFromCreationToDestruction) {
    Object& object = CreateObject("Hero");
    object.AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));

    world.Tick(Clock::kDefaultFixedDelta);
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    Destroy(&object);
    EXPECT_EQ(Take(), Journal{}) << "destruction waits for the frame's end";
    world.Tick(0.0f);
    EXPECT_EQ(Take(), (Journal{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
}  // namespace engine
