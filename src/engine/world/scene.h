#pragma once
// A scene: a named set of root objects. The world always has a persistent scene for managers, windows and pools,
// which lives as long as the world; level scenes are added and unloaded around it.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class World;

class Scene {
public:
    Scene(World& world, std::string name, bool persistent)
        : world_(&world), name_(std::move(name)), persistent_(persistent) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isPersistent() const { return persistent_; }
    // False once unloading began; its objects are destroyed at the end of that frame.
    bool isLoaded() const { return loaded_; }
    // The root objects in sibling order.
    const std::vector<Object*>& roots() const { return roots_; }
    // The first root of that name, or null.
    Object* FindRoot(std::string_view name) const;

private:
    friend class Object;
    friend class World;

    World* world_;
    std::string name_;
    bool persistent_;
    bool loaded_ = true;
    std::vector<Object*> roots_;
};

}  // namespace engine
