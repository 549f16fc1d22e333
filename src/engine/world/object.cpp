/*
 * Keeps objects linked in a tree and turns changes of that tree into component callbacks. A new
 * active flag or a new parent takes one route: the state is written over the subtree first, then
 * the changed objects, held by handle, enable or disable their components. Attaching to an active
 * object runs the same wake and enable steps for one component. Callbacks may re-enter this code,
 * so component loops go by index and test their conditions again after each call.
 */
#include "engine/world/object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/world/object_path.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace engine {

Object::Object(World& world, Scene& scene, std::string name, Key)
    : world_(&world), scene_(&scene), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("Layer {0} of object {1} is outside 0-31; kept {2}", layer, name_, layer_);
        return;
    }
    if (layer_ != layer) ++Transform::changes_;
    layer_ = layer;
}

void Object::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    UpdateActiveInHierarchy(parentActive);
}

void Object::CollectChanged(bool parentActive, std::vector<Handle<Object>>& changed) {
    const bool now = parentActive && activeSelf_;
    // An unchanged state ends the walk, since nothing below can change either: a child that is
    // itself switched off stays inactive when its parent turns active.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    changed.emplace_back(*this);
    for (Object* child : children_)
        child->CollectChanged(now, changed);
}

void Object::UpdateActiveInHierarchy(bool parentActive) {
    std::vector<Handle<Object>> changed;
    CollectChanged(parentActive, changed);
    // Callbacks may change the tree under us: each step checks that its object still is in the state it is for.
    for (const auto& handle : changed) {
        Object* object = handle.get();
        if (!object) continue;
        // Reads the state as it is now, not as collected. If an earlier callback switched this
        // object back, the nested call has done the work and the live_ tests make this pass skip
        // those components.
        if (object->activeInHierarchy_) {
            object->EnableComponents();
        } else {
            object->DisableComponents();
        }
    }
}

void Object::EnableComponents() {
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component& component = *components_[i];
        if (component.destroyPending_) continue;
        if (!component.awoken_) {
            // Set before the call, so that an Awake which toggles its own object does not run a
            // second time.
            component.awoken_ = true;
            component.Awake();
        }
        // Awake may have deactivated the object, disabled or destroyed the component, or enabled
        // it through a nested call, so everything is tested again.
        if (activeInHierarchy_ && component.enabled_ && !component.live_ && !component.destroyPending_) {
            world_->Register(component);
            component.OnEnable();
        }
    }
}

void Object::DisableComponents() {
    for (std::size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i) {
        Component& component = *components_[i];
        if (!component.live_) continue;
        world_->Unregister(component);
        component.OnDisable();
    }
}

void Object::Awaken() {
    std::vector<Handle<Object>> subtree;
    auto collect = [&subtree](auto& self, Object& object) -> void {
        subtree.emplace_back(object);
        for (Object* child : object.children_)
            self(self, *child);
    };
    // The subtree is listed before the first Awake, so objects created below by a callback are not
    // visited by this pass.
    collect(collect, *this);
    for (const auto& handle : subtree) {
        Object* object = handle.get();
        if (!object) continue;
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            // Neither activity nor enabled_ counts here, and OnEnable is left to a later
            // activation, which then skips Awake.
            if (component.awoken_ || component.destroyPending_) continue;
            component.awoken_ = true;
            component.Awake();
        }
    }
}

Object* Object::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Child {0} of object {1} does not exist ({2} children)", index, name_, childCount());
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

std::vector<Object*>& Object::Siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* at = this; at; at = at->parent_) {
        if (at == &ancestor) return true;
    }
    return false;
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf starts at the object itself, so making an object its own parent is refused here
    // too.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Object {0} cannot become a child of {1}, which lies below it", name_, parent->name_);
        return;
    }
    const glm::vec3 worldPosition = transform_.position();
    const glm::quat worldRotation = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();

    // Siblings() depends on parent_: the old list must be fetched before parent_ changes, the new
    // one after.
    auto& oldSiblings = Siblings();
    oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), this));
    parent_ = parent;
    Siblings().push_back(this);
    if (parent && parent->scene_ != scene_) MoveToScene(*parent->scene_);

    if (worldPositionStays) {
        const Transform* up = transform_.parent();
        if (up) {
            const glm::vec3 upScale = up->lossyScale();
            transform_.localPosition_ = up->InverseTransformPoint(worldPosition);
            transform_.localRotation_ = glm::normalize(glm::inverse(up->rotation()) * worldRotation);
            // Divides per axis: world scale 6 under a parent scale of 2 gives local 3. A flattened
            // parent axis gives 0 instead of a division by zero.
            transform_.localScale_ = glm::vec3(upScale.x != 0.0f ? worldScale.x / upScale.x : 0.0f,
                                               upScale.y != 0.0f ? worldScale.y / upScale.y : 0.0f,
                                               upScale.z != 0.0f ? worldScale.z / upScale.z : 0.0f);
        } else {
            transform_.localPosition_ = worldPosition;
            transform_.localRotation_ = worldRotation;
            transform_.localScale_ = worldScale;
        }
    }
    // Needed even when the local pose is kept, because the world pose now follows from another
    // parent.
    transform_.Invalidate();

    // Comes last, so that callbacks see the final parent, scene and pose.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

void Object::MoveToScene(Scene& scene) {
    scene_ = &scene;
    for (Object* child : children_)
        child->MoveToScene(scene);
}

int Object::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts in the list without this object: moving A to 1 in A, B, C gives B, A, C.
    // Negative values go to the front, too large ones to the end.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Object* Object::FindChild(std::string_view path) const {
    return FindBelow(const_cast<Object*>(this), path, [](const Object* at, std::string_view name) -> Object* {
        // Among children of the same name the first in sibling order wins, and the search does not
        // try the others if a later step fails.
        const auto found = std::find_if(at->children_.begin(), at->children_.end(),
                                        [name](const Object* child) { return child->name_ == name; });
        return found == at->children_.end() ? nullptr : *found;
    });
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.object_ = this;
    components_.push_back(std::move(component));
    // Remembered answers include null, so a cached miss would hide the new component. Cleared
    // before the hooks below, which may already ask for it.
    lookups_.clear();
    attached.Attached();
    if (activeInHierarchy_ && !destroyPending_) {
        attached.awoken_ = true;
        attached.Awake();
        if (activeInHierarchy_ && attached.enabled_ && !attached.live_ && !attached.destroyPending_) {
            world_->Register(attached);
            attached.OnEnable();
        }
    }
    return attached;
}

Component* Object::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<std::size_t>(index)].get();
}

Object& CreateObject(std::string name, Object* parent) {
    return World::Current()->CreateObject(std::move(name), parent);
}

void Destroy(Object* object) {
    if (object) object->world().Destroy(*object);
}

void Destroy(Component* component) {
    // The component must be attached, as the world is reached through its object.
    if (component) component->gameObject().world().Destroy(*component);
}

}  // namespace engine
