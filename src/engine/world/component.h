#pragma once
// The behaviour attached to a scene object. Derive through ComponentBase<Derived, Base>, which supplies the copy
// that template instantiation needs and tells the world which per-frame callbacks the class overrides.
//
// Callbacks that the world should call each frame (FixedUpdate, Update, LateUpdate) must be public, or the world
// cannot see that they are overridden and calls them anyway (harmless, but slower).
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/world/handle.h"
#include "engine/world/routine.h"

namespace engine {

class Collider;
class Object;
class Transform;

namespace detail {

enum CallbackBit : std::uint32_t { kFixedUpdate = 1u << 0, kUpdate = 1u << 1, kLateUpdate = 1u << 2 };

}  // namespace detail

class Component : public Tracked {
public:
    ~Component() override;

    // Runs once, when the object first is active in the hierarchy (or is woken explicitly, see Object::Awaken).
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Runs once, before the first Update, after every Awake of the objects created with it.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Runs when the component or its object is destroyed, if it ever woke.
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

    // A fresh copy of this component's fields, for template instantiation; not attached to any object.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Points handles into the copied tree at the copies. ComponentBase remaps described Handle fields itself;
    // override for handles it cannot see, and call the base.
    virtual void RemapReferences(const CloneMap& map) {}

    Object& gameObject() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy: the state in which it receives per-frame callbacks.
    bool isActiveAndEnabled() const { return live_; }

    // Shorthands for the same calls on the object.
    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component; it runs at once up to its first wait. Refused (empty handle,
    // logged) while the component is not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    // Stops this component's routines only; other components on the same object keep theirs.
    void StopAllRoutines();

protected:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

    // Engine helpers (the singleton base) hook in here: right after the component joined its object, and just
    // before it leaves for good.
    virtual void Attached() {}
    virtual void Detaching() {}

private:
    friend class Object;
    friend class World;

    virtual std::uint32_t CallbackMask() const = 0;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not since
    bool destroyPending_ = false;
};

namespace detail {

// Which per-frame callbacks `T` overrides. A callback declared out of reach counts as overridden.
template <class T>
constexpr std::uint32_t CallbackMaskOf() {
    std::uint32_t mask = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kFixedUpdate;
    } else {
        mask |= kFixedUpdate;
    }
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kUpdate;
    } else {
        mask |= kUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kLateUpdate;
    } else {
        mask |= kLateUpdate;
    }
    return mask;
}

template <class T>
struct IsHandleField : std::false_type {};
template <class T>
struct IsHandleField<Handle<T>> : std::true_type {};
template <class T>
struct IsHandleListField : std::false_type {};
template <class T>
struct IsHandleListField<std::vector<Handle<T>>> : std::true_type {};

// Remaps the Handle fields (and lists of them) that `T` and its described bases list. Remapping twice does no
// harm: a copy is not an original, so it maps to itself.
template <class T>
void RemapDescribedHandles(T& component, const CloneMap& map) {
    if constexpr (boost::describe::has_describe_members<T>::value) {
        using Fields =
            boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;
        boost::mp11::mp_for_each<Fields>([&](auto field) {
            auto& value = component.*field.pointer;
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (IsHandleField<Value>::value) {
                value.Remap(map);
            } else if constexpr (IsHandleListField<Value>::value) {
                for (auto& handle : value)
                    handle.Remap(map);
            }
        });
    }
}

}  // namespace detail

template <class Derived, class Base = Component>
class ComponentBase : public Base {
    static_assert(std::is_base_of_v<Component, Base>, "a component derives from engine::Component");

public:
    using Base::Base;

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    // Remaps the Handle fields that Derived lists with BOOST_DESCRIBE_CLASS; a class with handles it does not
    // describe overrides this and calls it.
    void RemapReferences(const CloneMap& map) override {
        Base::RemapReferences(map);
        detail::RemapDescribedHandles(static_cast<Derived&>(*this), map);
    }

private:
    std::uint32_t CallbackMask() const override { return detail::CallbackMaskOf<Derived>(); }
};

}  // namespace engine
