// Deep copies of object trees.
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {

namespace {

// Copies `original` and its subtree under `parent`. The copy of the root is made inactive before anything is
// attached to it, so that nothing below it wakes before the references inside the copy are fixed.
Object& CopyTree(const Object& original, Object* parent, std::string name, CloneMap& map,
                 std::vector<Component*>& components) {
    Object& copy = original.world().CreateObject(std::move(name), parent);
    copy.SetActive(false);
    map.Add(original, copy);
    copy.SetTag(original.tag());
    copy.SetLayer(original.layer());
    const Transform& pose = original.transform();
    copy.transform().SetLocalPositionAndRotation(pose.localPosition(), pose.localRotation());
    copy.transform().SetLocalScale(pose.localScale());
    for (int i = 0; i < original.componentCount(); ++i) {
        const Component* source = original.GetComponentAt(i);
        Component& made = copy.Attach(source->Clone());
        map.Add(*source, made);
        components.push_back(&made);
    }
    for (const Object* child : original.children()) {
        Object& childCopy = CopyTree(*child, &copy, child->name(), map, components);
        // Below an inactive root, restoring the flag wakes nothing yet.
        childCopy.SetActive(child->activeSelf());
    }
    return copy;
}

Object& InstantiateAt(const Object& original, Object* parent, const glm::vec3* position, const glm::quat* rotation) {
    CloneMap map;
    std::vector<Component*> components;
    Object& copy = CopyTree(original, parent, original.name() + "(Clone)", map, components);
    if (position && rotation) copy.transform().SetPositionAndRotation(*position, *rotation);
    for (Component* component : components)
        component->RemapReferences(map);
    copy.SetActive(original.activeSelf());
    return copy;
}

}  // namespace

Object& Instantiate(const Object& original, Object* parent) {
    return InstantiateAt(original, parent, nullptr, nullptr);
}

Object& Instantiate(const Object& original, const glm::vec3& position, const glm::quat& rotation, Object* parent) {
    return InstantiateAt(original, parent, &position, &rotation);
}

}  // namespace engine
