#pragma once
// The world: every scene object, the clock, routines, tweens and pools of one game session. There is one current
// world; destroying it destroys every object and runs the reset hooks, so one process can start the game again.
//
// One frame, World::Tick(realSeconds), runs in this order (after destroying what was destroyed between frames):
//   1. input hooks                      (touches and keys of the frame)
//   2. Start of components not yet started
//   3. fixed steps, as many as are due:  FixedUpdate, then the fixed-step hooks (physics step and its trigger
//                                        callbacks); Time::deltaTime() reads the fixed delta meanwhile
//   4. Start of components created during the fixed steps
//   5. Update
//   6. animation hooks                  (animators advance, their events fire)
//   7. routines                         (every routine whose wait is over resumes)
//   8. tweens, then the pools' timed returns and culling
//   9. LateUpdate
//  10. deferred destruction              (OnDisable, then OnDestroy, of everything destroyed this frame)
//
// A component's own life runs: Awake (once, when its object first is active in the hierarchy, whether or not the
// component is enabled; or at Object::Awaken), OnEnable (then, and on each later enable or activation), Start
// (once, in the next Start phase, before its first FixedUpdate or Update), the per-frame callbacks while it is
// enabled and its object active, OnDisable on each disable or deactivation, and OnDestroy once when it is
// destroyed, if it ever woke. Destroy takes effect at the end of the frame in which it was called, or, called
// between frames, before the next one; until then the object is whole and its handles read it.
//
// Activating a tree wakes and enables parents before children, and each object's components in the order they
// were added. Per-frame callbacks and Start run in the order the components were last enabled. Routines stop at
// OnDisable; tweens do not.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/handle.h"
#include "engine/world/time.h"

namespace engine {

class Component;
class Object;
class PoolRegistry;
class RoutineScheduler;
class Scene;
class TweenRunner;

enum class FramePhase { Input = 0, FixedStep = 1, Animation = 2 };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world most recently made and not yet destroyed; null when there is none.
    static World* Current();

    void Tick(float realSeconds);

    // A new, active object: a root of the active scene, or the last child of `parent`.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    void Destroy(Object& object);
    void Destroy(Component& component);

    Scene& persistentScene() { return *scenes_.front(); }
    Scene& activeScene() { return *activeScene_; }
    void SetActiveScene(Scene& scene);
    // Adds an empty scene, which becomes active. A scene of that name that is loaded is returned instead.
    Scene& LoadScene(std::string name);
    Scene* FindScene(std::string_view name) const;
    // Destroys the scene's objects at the end of the frame and drops the scene; the persistent scene cannot be
    // unloaded. If it was active, the persistent scene becomes active.
    void UnloadScene(Scene& scene);
    // Moves a root object (and everything below it) into the persistent scene.
    void MakePersistent(Object& object);
    std::vector<Scene*> scenes() const;

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenRunner& tweens() { return *tweens_; }
    PoolRegistry& pools() { return *pools_; }

    // Registers a call made in the given phase of every frame (with the frame's delta, or the fixed delta for
    // FixedStep). Hooks run in the order they were added. Returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void(float)> hook);
    void RemoveHook(int id);

    // Runs `hook` once, when the current world is destroyed (after every object is gone). With no world, it waits
    // for the next world's end. Plain singletons register here to reset their instance.
    static void OnReset(std::function<void()> hook);

    // A service object that lives and dies with this world (input, the physics world, ...), made on first use.
    // Services are destroyed after every object, in reverse order of creation.
    template <class T>
    T& Service() {
        for (const auto& entry : services_) {
            if (entry.type == ServiceKey<T>()) return *static_cast<T*>(entry.object.get());
        }
        auto made = std::make_shared<T>();
        T& result = *made;
        services_.push_back({ServiceKey<T>(), std::move(made)});
        return result;
    }

    std::size_t objectCount() const { return objects_.size(); }

private:
    friend class Object;
    friend class Component;

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void(float)> call;
    };
    // One address per service type: asked for on hot paths, where comparing type names would cost.
    template <class T>
    static const void* ServiceKey() {
        static constexpr char key = 0;
        return &key;
    }
    struct ServiceEntry {
        const void* type;
        std::shared_ptr<void> object;
    };

    void RunHooks(FramePhase phase, float delta);
    void RunStarts();
    void RunFixedSteps();
    void RunCallbacks(std::uint32_t bit);
    void DestroyPending();
    void DestroyNow(Object& object);
    void DestroyComponentNow(Component& component);
    void EndComponents(Object& object);
    void Register(Component& component);
    void Unregister(Component& component);
    void Release(Object& object);

    Clock clock_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::vector<std::unique_ptr<Object>> objects_;
    // A per-frame callback list, in enable order; disabled entries are nulled and compacted after the next walk.
    struct CallbackList {
        std::vector<Component*> items;
        bool holes = false;
    };
    CallbackList fixedUpdates_;
    CallbackList updates_;
    CallbackList lateUpdates_;
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<Handle<Object>> pendingObjects_;
    std::vector<Handle<Component>> pendingComponents_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    std::vector<ServiceEntry> services_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenRunner> tweens_;
    std::unique_ptr<PoolRegistry> pools_;
    World* previous_ = nullptr;
};

}  // namespace engine
