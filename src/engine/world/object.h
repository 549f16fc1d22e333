#pragma once
// The scene object: a named node of the scene tree with a transform, a layer, a tag, an active flag and an
// ordered list of components. Objects are created by the world and destroyed at the end of the frame in which
// Destroy was called; reach them through Handle<Object> wherever they may die meanwhile.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/transform.h"

namespace engine {

class Scene;
class World;

class Object final : public Tracked {
    struct Key {};

public:
    static constexpr int kLayerCount = 32;

    Object(World& world, Scene& scene, std::string name, Key);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }
    Scene& scene() const { return *scene_; }

    // 0 to 31; anything else is refused with a log line.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active: the state in which its components receive callbacks.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Setting the state it already has does nothing, so no OnEnable runs twice.
    void SetActive(bool value);
    // Runs Awake on the components of this object and those below it that have not woken yet, even while they
    // are inactive: boot code uses it for windows that start hidden but must be built at once.
    void Awaken();

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at `index` in sibling order, or null (logged) when out of range.
    Object* GetChild(int index) const;
    // Re-parents under `parent` (null: a root of this object's scene), appended as the last sibling. With
    // `worldPositionStays` the world pose is kept, otherwise the local pose. Refused when it would make a cycle.
    void SetParent(Object* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Follows a "/"-separated path of child names below this object; null when a step is missing.
    Object* FindChild(std::string_view path) const;
    bool IsChildOf(const Object& ancestor) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Attaches a component made elsewhere (the template reader builds them by type name).
    Component& Attach(std::unique_ptr<Component> component);

    // The first component of type T or derived from it, in the order they were added; null when none.
    template <class T>
    T* GetComponent() const {
        // Asked every frame by many callers: the answer per type is kept until the component list changes.
        const std::type_info* type = &typeid(T);
        for (const auto& lookup : lookups_) {
            if (lookup.type == type) return static_cast<T*>(lookup.found);
        }
        T* found = nullptr;
        for (const auto& component : components_) {
            found = dynamic_cast<T*>(component.get());
            if (found) break;
        }
        lookups_.push_back({type, found});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return found;
    }
    // Depth first in sibling order, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const Object* child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then each ancestor.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Object* at = this; at; at = at->parent_) {
            if (!includeInactive && !at->activeInHierarchy_) continue;
            if (T* found = at->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int index) const;

    // Destroy has been called on this object or an ancestor; it still lives until the frame's end.
    bool isDestroying() const { return destroyPending_; }

private:
    friend class World;
    friend class Scene;
    friend class Transform;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const Object* child : children_)
            child->CollectInChildren(found, includeInactive);
    }

    std::vector<Object*>& Siblings();
    // Sets the new hierarchy state over the subtree and lists, parents first, the objects whose state changed.
    void CollectChanged(bool parentActive, std::vector<Handle<Object>>& changed);
    void UpdateActiveInHierarchy(bool parentActive);
    void EnableComponents();
    void DisableComponents();
    void MoveToScene(Scene& scene);

    World* world_;
    Scene* scene_;
    std::size_t worldIndex_ = 0;  // its place in the world's list, for removal in constant time
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // GetComponent's answers by requested type; emptied whenever components_ changes.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<Lookup> lookups_;
    Transform transform_;
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

// A new, active object in the active scene, or under `parent`.
Object& CreateObject(std::string name, Object* parent = nullptr);
// Destroys at the end of the frame: the object with everything below it, or one component.
void Destroy(Object* object);
void Destroy(Component* component);
// A deep copy of `original` and everything below it, named "<name>(Clone)", under `parent` (with the original's
// local pose) or as a root of the active scene. Handles inside the copied tree point at the copies.
Object& Instantiate(const Object& original, Object* parent = nullptr);
Object& Instantiate(const Object& original, const glm::vec3& position, const glm::quat& rotation,
                    Object* parent = nullptr);

}  // namespace engine
