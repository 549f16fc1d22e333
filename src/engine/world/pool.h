#pragma once
// Named pools of template copies. A spawn hands out an idle copy (or makes one) under the given parent at the
// given pose and activates it; a return deactivates it and puts it back under the pool's holder object. A copy
// keeps its instance id, name and fields through any number of spawns; it is created and started once, and
// enabled and disabled on every spawn and return.
//
// "Live" means handed out and not yet returned, whether or not it is active. Timed returns belong to the pool and
// carry the copy's spawn generation: a return scheduled before a copy was returned and handed out again does
// nothing, and so does returning a copy twice.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ordered_map.h"
#include "engine/world/handle.h"

namespace engine {

class Object;
class World;

struct PoolSettings {
    static constexpr int kDefaultLimit = 50;

    // With the limit on, a spawn while `limit` copies are live takes back the oldest live copy and hands it
    // out again.
    bool limitInstances = true;
    int limit = kDefaultLimit;
    // With culling on, idle copies above `cullAbove` copies in all are destroyed, `cullMaxPerPass` at a time,
    // every `cullDelay` seconds of game time after a return finds too many.
    bool cullIdle = false;
    int cullAbove = 5;
    float cullDelay = 60.0f;
    int cullMaxPerPass = 5;
};

// A live copy as a holder was given it: the copy with the spawn generation of that handing-out.
struct PooledCopy {
    Handle<Object> copy;
    std::uint32_t generation = 0;
};

class Pool {
public:
    Pool(World& world, std::string name, Object& original, PoolSettings settings);
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& name() const { return name_; }
    // The object copies are made from; null once it was destroyed, which makes the pool count as missing.
    Object* original() const { return original_.get(); }
    // The object idle copies wait under, in the persistent scene.
    Object& holder() const;
    const PoolSettings& settings() const { return settings_; }

    // Hands out a copy: placed under `parent` (null: a root of the persistent scene, like the pool itself) at the
    // world pose given, then activated. Null (logged) when the original is gone.
    Object* Spawn(const glm::vec3& position, const glm::quat& rotation, Object* parent = nullptr);
    Object* Spawn(Object* parent = nullptr);
    // Gives a live copy back now, or after `delay` seconds of game time. Anything else is ignored.
    void Despawn(Object& copy, float delay = 0.0f);
    bool IsSpawned(const Object& copy) const;
    // Which handing-out of a live copy this is: it moves on at every spawn, so a holder that kept it can tell
    // whether the copy is still the one it was given. 0 for a copy that is not live.
    std::uint32_t SpawnGeneration(const Object& copy) const;

    int liveCount() const;
    int idleCount() const;
    int totalCount() const { return liveCount() + idleCount(); }
    // Live copies, oldest spawn first.
    std::vector<Object*> live() const;

    // Advances timed returns and culling; called each frame by the registry.
    void Step(double now);

private:
    struct Entry {
        Handle<Object> object;
        std::uint32_t generation = 0;
        bool live = false;
        std::uint64_t spawnOrder = 0;
    };
    struct TimedReturn {
        Handle<Object> object;
        std::uint32_t generation;
        double due;
    };

    Entry* FindEntry(const Object& copy);
    const Entry* FindEntry(const Object& copy) const;
    void DropDead();
    Entry* TakeIdle();
    Entry* StealOldest();
    Entry* MakeCopy();
    void Return(Entry& entry);
    void Cull(double now);

    World* world_;
    std::string name_;
    Handle<Object> original_;
    Handle<Object> holder_;
    PoolSettings settings_;
    std::vector<Entry> entries_;
    std::vector<TimedReturn> returns_;
    std::uint64_t nextSpawnOrder_ = 1;
    int copiesMade_ = 0;
    double cullDue_ = -1.0;
};

// The world's pools by name.
class PoolRegistry {
public:
    explicit PoolRegistry(World& world) : world_(&world) {}
    ~PoolRegistry();
    PoolRegistry(const PoolRegistry&) = delete;
    PoolRegistry& operator=(const PoolRegistry&) = delete;

    // The pool of that name, or null. A pool whose original was destroyed counts as missing: it is dropped here,
    // so that the caller builds a new one.
    Pool* Find(std::string_view name);
    // Makes a pool named `name` of copies of `original`; an existing live pool of that name is returned instead.
    Pool& Create(std::string name, Object& original, PoolSettings settings = {});
    // Destroys the pool's holder and idle copies; live copies stay where they are.
    void Remove(std::string_view name);
    void Step(double now);
    std::size_t count() const { return pools_.size(); }

private:
    World* world_;
    OrderedMap<std::string, std::unique_ptr<Pool>> pools_;
};

// A copy's template name: its name cut before the last "(Clone)", or the whole name when it holds none.
std::string TemplateName(std::string_view copyName);

}  // namespace engine
