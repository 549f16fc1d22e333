#pragma once
// The base of manager components reached through a static `Instance`, which points at the component from the
// moment it joins its object until it is destroyed (with its object, or with the world). A newer instance takes
// over the name; destroying an older one leaves the newer in place.
//
//     class CardManager : public engine::SingletonComponent<CardManager> { ... };
//     CardManager::Instance->Draw(3);
#include "engine/world/component.h"

namespace engine {

template <class Derived, class Base = Component>
class SingletonComponent : public ComponentBase<Derived, Base> {
public:
    static inline Derived* Instance = nullptr;

private:
    void Attached() override {
        Base::Attached();
        Instance = static_cast<Derived*>(this);
    }
    void Detaching() override {
        if (Instance == static_cast<Derived*>(this)) Instance = nullptr;
        Base::Detaching();
    }
};

}  // namespace engine
