/*
 * Handles the enabled state of a component and the routines it owns. SetEnabled wakes a component
 * at most once, then registers it with the world and calls OnEnable; disabling undoes the
 * registration before OnDisable.
 */
#include "engine/world/component.h"

#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {

Component::Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Without an object, or while destruction is pending, only the flag changes and no callback
    // runs.
    if (!object_ || destroyPending_) return;
    World& world = object_->world();
    if (value) {
        if (!object_->activeInHierarchy() || live_) return;
        if (!awoken_) {
            // Set before the call, so toggling the component inside Awake can't run Awake twice.
            awoken_ = true;
            Awake();
        }
        // Checked again because Awake may have disabled the component, deactivated its object or
        // already made it live.
        if (enabled_ && !live_ && object_->activeInHierarchy()) {
            world.Register(*this);
            OnEnable();
        }
    } else if (live_) {
        world.Unregister(*this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!live_) {
        Log::Error("Routine not started: component on {0} is not active and enabled",
                   object_ ? object_->name() : std::string("no object"));
        return {};
    }
    return object_->world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (object_) object_->world().routines().Stop(*this, handle);
}

void Component::StopAllRoutines() {
    if (object_) object_->world().routines().StopAll(*this);
}

}  // namespace engine
