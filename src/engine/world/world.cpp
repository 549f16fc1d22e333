/*
 * Keeps the objects, scenes and callback lists of a game session and drives them through each
 * frame. Tick runs the phases in a fixed order; Destroy only marks and queues, and DestroyPending
 * does the freeing at the start and end of a tick or at teardown. Register puts a component into
 * the callback lists and the start queue, while Unregister nulls its list entries, so a walk under
 * way keeps its indices. The queues hold handles, since an entry may be gone by its turn. Worlds
 * nest: each remembers the one before it and restores it when it ends.
 */
#include "engine/world/world.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/routine.h"
#include "engine/world/scene.h"
#include "engine/world/tween.h"

namespace engine {

namespace {

World* current = nullptr;

// A local static is built on first use, so a hook can be registered even from the initialiser of a
// global in another source file.
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

constexpr const char* kPersistentSceneName = "Persistent";

}  // namespace

World::World() : previous_(current) {
    // Ids restart only when no other world exists; a nested world goes on counting, so its ids
    // cannot repeat those of the outer one.
    if (!previous_) Tracked::ResetInstanceIds();
    current = this;
    // The persistent scene must stay first: persistentScene() and each fallback of activeScene_
    // take scenes_.front().
    scenes_.push_back(std::make_unique<Scene>(*this, kPersistentSceneName, true));
    activeScene_ = scenes_.front().get();
    routines_ = std::make_unique<RoutineScheduler>();
    tweens_ = std::make_unique<TweenRunner>();
    pools_ = std::make_unique<PoolRegistry>(*this);
}

World::~World() {
    // Callbacks of dying objects may make or destroy others; go on until nothing is left.
    for (int round = 0; !objects_.empty(); ++round) {
        for (const auto& scene : scenes_) {
            for (Object* root : std::vector<Object*>(scene->roots_))
                Destroy(*root);
        }
        DestroyPending();
        // Rounds count from 0, so callbacks that keep making new objects are given 102 rounds
        // before the loop stops.
        if (round > 100) {
            Log::Error("World teardown gave up with {0} objects left", objects_.size());
            break;
        }
    }
    // These go only after the object loop, because DestroyNow and DestroyComponentNow still call
    // routines_ and tweens_.
    pools_.reset();
    tweens_.reset();
    routines_.reset();
    // Popping from the back gives the reverse order of creation, which the vector's own destructor
    // does not promise.
    while (!services_.empty())
        services_.pop_back();
    // Nested worlds must end in the reverse order of their making, since this puts back the
    // pointer saved by the constructor. The hooks below therefore no longer see the dying world as
    // current.
    current = previous_;
    // Hooks may register hooks for the next world; run only those registered so far.
    auto hooks = std::move(ResetHooks());
    // A moved-from vector is valid but its content is unspecified; clearing makes sure that no
    // hook runs twice.
    ResetHooks().clear();
    for (auto& hook : hooks)
        hook();
}

World* World::Current() {
    return current;
}

void World::OnReset(std::function<void()> hook) {
    ResetHooks().push_back(std::move(hook));
}

void World::Tick(float realSeconds) {
    // Destroy calls made between frames (by boot code, tests or tools) take effect before the frame.
    DestroyPending();
    clock_.BeginFrame(realSeconds);
    RunHooks(FramePhase::Input, clock_.deltaTime());
    RunStarts();
    RunFixedSteps();
    // Fixed steps may have enabled new components; without this second pass they would miss the
    // Update of this frame.
    RunStarts();
    RunCallbacks(detail::kUpdate);
    RunHooks(FramePhase::Animation, clock_.deltaTime());
    routines_->Step(clock_.preciseTime(), clock_.preciseRealTime(), clock_.frameCount());
    tweens_->Step(clock_.deltaTime());
    pools_->Step(clock_.preciseTime());
    RunCallbacks(detail::kLateUpdate);
    DestroyPending();
}

void World::RunFixedSteps() {
    const int steps = clock_.TakeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        // The flag is raised and lowered for each step, so the clock reports the fixed delta only
        // to the callbacks and hooks in between.
        clock_.SetInFixedStep(true);
        RunCallbacks(detail::kFixedUpdate);
        RunHooks(FramePhase::FixedStep, clock_.fixedDeltaTime());
        clock_.SetInFixedStep(false);
    }
}

void World::RunHooks(FramePhase phase, float delta) {
    // By index and by id: a hook may add or remove hooks.
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].call) continue;
        // Called through a copy: the hook may add another, which can reallocate hooks_, or remove
        // itself, which empties the stored function while it runs.
        auto call = hooks_[i].call;
        call(delta);
    }
    std::erase_if(hooks_, [](const Hook& hook) { return !hook.call; });
}

int World::AddHook(FramePhase phase, std::function<void(float)> hook) {
    const int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void World::RemoveHook(int id) {
    // Only emptied here: the hook walk may be under way.
    for (Hook& hook : hooks_) {
        if (hook.id == id) hook.call = nullptr;
    }
}

void World::RunStarts() {
    // Start may enable further components, which queue themselves in the emptied list. The loop
    // takes batch after batch until none is left, so they start in the same phase.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (const auto& handle : batch) {
            Component* component = handle.get();
            // A component disabled and enabled again before its start is queued twice; started_
            // makes the second entry a no-op.
            if (!component || component->started_) continue;
            // One disabled before its start is queued again when next enabled.
            if (!component->live_) continue;
            // Set before the call, so a component that disables and enables itself inside Start is
            // not queued for another one.
            component->started_ = true;
            component->Start();
        }
    }
}

void World::RunCallbacks(std::uint32_t bit) {
    CallbackList& list =
        bit == detail::kUpdate ? updates_ : (bit == detail::kLateUpdate ? lateUpdates_ : fixedUpdates_);
    // By index up to the size at the start: components enabled meanwhile have not started yet anyway.
    const std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list.items[i];
        if (!component || !component->started_) continue;
        switch (bit) {
            case detail::kUpdate:
                component->Update();
                break;
            case detail::kLateUpdate:
                component->LateUpdate();
                break;
            default:
                component->FixedUpdate();
                break;
        }
    }
    // Compacting waits until the walk is over. If A disables B in [A, B, C], the list becomes [A,
    // null, C], C keeps index 2 and still gets its call, and only then does the list shrink to [A,
    // C].
    if (list.holes) {
        std::erase(list.items, nullptr);
        list.holes = false;
    }
}

void World::Register(Component& component) {
    component.live_ = true;
    const std::uint32_t mask = component.CallbackMask();
    if (mask & detail::kFixedUpdate) fixedUpdates_.items.push_back(&component);
    if (mask & detail::kUpdate) updates_.items.push_back(&component);
    if (mask & detail::kLateUpdate) lateUpdates_.items.push_back(&component);
    // The handle lets the component die before its start; RunStarts then reads null and skips it.
    if (!component.started_) pendingStarts_.emplace_back(component);
}

// Clears live_ and takes the component off the lists named by its callback mask. The mask must be
// the same as at Register, or an entry would stay behind and point to a component that may be
// freed.
void World::Unregister(Component& component) {
    component.live_ = false;
    const std::uint32_t mask = component.CallbackMask();
    auto drop = [&component](CallbackList& list) {
        auto found = std::find(list.items.rbegin(), list.items.rend(), &component);
        if (found == list.items.rend()) return;
        *found = nullptr;
        list.holes = true;
    };
    if (mask & detail::kFixedUpdate) drop(fixedUpdates_);
    if (mask & detail::kUpdate) drop(updates_);
    if (mask & detail::kLateUpdate) drop(lateUpdates_);
    routines_->StopAll(component);
}

Object& World::CreateObject(std::string name, Object* parent) {
    Scene& scene = parent ? parent->scene() : *activeScene_;
    auto made = std::make_unique<Object>(*this, scene, std::move(name), Object::Key{});
    Object& object = *made;
    // The object's slot in objects_, which lets Release find it without a search; whatever moves
    // an entry must update it.
    object.worldIndex_ = objects_.size();
    objects_.push_back(std::move(made));
    object.parent_ = parent;
    object.Siblings().push_back(&object);
    object.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    return object;
}

// Marks the whole subtree but queues only its top, because DestroyNow walks down from there. A
// later Destroy on a marked child returns at once, so nothing is queued twice.
void World::Destroy(Object& object) {
    if (object.destroyPending_) return;
    auto mark = [](auto& self, Object& at) -> void {
        at.destroyPending_ = true;
        for (Object* child : at.children_)
            self(self, *child);
    };
    mark(mark, object);
    pendingObjects_.emplace_back(object);
}

void World::Destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    pendingComponents_.emplace_back(component);
}

void World::DestroyPending() {
    // Destruction callbacks may destroy more; those go in the same pass.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // The batch is moved out first, since callbacks may push to the queue during the walk.
        // Components go before objects; one whose object died in an earlier batch reads as null
        // here.
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (const auto& handle : components) {
            if (Component* component = handle.get()) DestroyComponentNow(*component);
        }
        auto objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (const auto& handle : objects) {
            if (Object* object = handle.get()) DestroyNow(*object);
        }
    }
    // An unloaded scene is dropped only once its last root is gone, because its objects still
    // refer to it until then.
    std::erase_if(scenes_, [this](const std::unique_ptr<Scene>& scene) {
        if (scene->loaded_ || !scene->roots_.empty()) return false;
        if (activeScene_ == scene.get()) activeScene_ = scenes_.front().get();
        return true;
    });
}

// Unregisters before OnDisable, so the component is already off the lists when its callback runs.
// Routines are stopped again after OnDestroy, as either callback may have started new ones.
// Erasing the list entry comes last and frees the component, so nothing may touch it afterwards.
void World::DestroyComponentNow(Component& component) {
    Object& object = component.gameObject();
    if (component.live_) {
        Unregister(component);
        component.OnDisable();
    }
    if (component.awoken_) component.OnDestroy();
    routines_->StopAll(component);
    tweens_->KillOwnedBy(component, false);
    component.Detaching();
    auto& list = object.components_;
    auto found = std::find_if(list.begin(), list.end(), [&component](const auto& c) { return c.get() == &component; });
    if (found != list.end()) list.erase(found);
    object.lookups_.clear();
}

void World::DestroyNow(Object& object) {
    auto collect = [](Object& root) {
        std::vector<Handle<Object>> subtree;
        auto walk = [&subtree](auto& self, Object& at) -> void {
            subtree.emplace_back(at);
            for (Object* child : at.children_)
                self(self, *child);
        };
        walk(walk, root);
        return subtree;
    };

    // Everything goes dark first, then each part hears of its end.
    if (object.activeInHierarchy_) {
        object.activeSelf_ = false;
        object.UpdateActiveInHierarchy(false);
    }
    // Callbacks may hang new objects below the dying ones: those die too, and hear of it as well.
    std::unordered_set<const Object*> done;
    // The subtree is gathered anew after each pass, and `done` keeps an object from hearing of its
    // end twice. Say P has child A, and A's OnDestroy hangs B below P: pass one ends P and A, pass
    // two finds and ends B, and pass three meets nothing new and stops the loop.
    std::vector<Handle<Object>> subtree = collect(object);
    for (bool more = true; more;) {
        more = false;
        for (const auto& handle : subtree) {
            Object* at = handle.get();
            if (!at || !done.insert(at).second) continue;
            more = true;
            at->destroyPending_ = true;
            EndComponents(*at);
        }
        subtree = collect(object);
    }

    // Children first, so that no freed object is ever reached through a parent's list.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        if (Object* at = it->get()) Release(*at);
    }
}

void World::EndComponents(Object& object) {
    // The size is read on each turn, so a component added by a callback is ended too. None is
    // erased here; they are freed along with the object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.live_) {
            Unregister(component);
            component.OnDisable();
        }
        if (component.awoken_) {
            // Cleared before the call, so OnDestroy cannot run a second time for this component.
            component.awoken_ = false;
            component.OnDestroy();
        }
        routines_->StopAll(component);
        tweens_->KillOwnedBy(component, false);
        component.Detaching();
    }
    tweens_->KillOwnedBy(object, false);
}

void World::Release(Object& object) {
    auto& siblings = object.Siblings();
    auto found = std::find(siblings.begin(), siblings.end(), &object);
    if (found != siblings.end()) siblings.erase(found);
    const std::size_t index = object.worldIndex_;
    if (index >= objects_.size() || objects_[index].get() != &object) {
        Log::Error("Object {0} was not found among the world's objects", object.name());
        return;
    }
    // Fills the gap with the last object instead of shifting the rest. Releasing index 1 of 5
    // moves the object at 4 to 1, sets its worldIndex_ to 1 and pops the end, so objects_ does not
    // keep creation order.
    if (index + 1 != objects_.size()) {
        std::swap(objects_[index], objects_.back());
        objects_[index]->worldIndex_ = index;
    }
    objects_.pop_back();
}

void World::SetActiveScene(Scene& scene) {
    if (!scene.loaded_) {
        Log::Error("Scene {0} is unloading and cannot become active", scene.name());
        return;
    }
    activeScene_ = &scene;
}

Scene& World::LoadScene(std::string name) {
    // Finds loaded scenes only: while an old scene of this name is unloading, a new one is made
    // beside it. A scene found here is returned without becoming active.
    if (Scene* existing = FindScene(name)) return *existing;
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), false));
    activeScene_ = scenes_.back().get();
    return *activeScene_;
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->loaded_ && scene->name() == name) return scene.get();
    }
    return nullptr;
}

void World::UnloadScene(Scene& scene) {
    if (scene.persistent_) {
        Log::Error("The persistent scene cannot be unloaded");
        return;
    }
    if (!scene.loaded_) return;
    // Cleared first, so FindScene and scenes() stop reporting the scene at once, though its
    // objects live until DestroyPending.
    scene.loaded_ = false;
    if (activeScene_ == &scene) activeScene_ = scenes_.front().get();
    for (Object* root : std::vector<Object*>(scene.roots_))
        Destroy(*root);
}

void World::MakePersistent(Object& object) {
    if (object.parent_) {
        Log::Error("Object {0} is not a root; only roots move between scenes", object.name());
        return;
    }
    if (object.scene_->persistent_) return;
    auto& roots = object.scene_->roots_;
    // The object must be in its scene's root list, as the result of the search is erased
    // unchecked.
    roots.erase(std::find(roots.begin(), roots.end(), &object));
    object.MoveToScene(persistentScene());
    persistentScene().roots_.push_back(&object);
}

std::vector<Scene*> World::scenes() const {
    std::vector<Scene*> list;
    for (const auto& scene : scenes_) {
        if (scene->loaded_) list.push_back(scene.get());
    }
    return list;
}

}  // namespace engine
