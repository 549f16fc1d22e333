#pragma once
// Weak references to scene objects and components. A handle reads null once its target is destroyed, and a
// stale handle never reaches whatever later occupies the same memory: every target owns a slot in one table
// whose generation moves on when the target dies.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

namespace detail {

// The process-wide liveness table. Slots are reused; generations only grow.
struct SlotTable {
    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<std::uint32_t> freeSlots;

    static bool IsAlive(std::uint32_t slot, std::uint32_t generation) {
        return slot < generations.size() && generations[slot] == generation;
    }
};

}  // namespace detail

// Something a handle can point at: a scene object or a component. Each has an instance id that is never 0 or -1.
class Tracked {
public:
    Tracked();
    // A copy is a new thing with a slot and an id of its own; identity is never assigned.
    Tracked(const Tracked&);
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    int GetInstanceID() const { return instanceId_; }

    // Instance ids come from one counter shared by objects and components; a new world restarts it, so that
    // the same inputs give the same ids.
    static void ResetInstanceIds();

private:
    template <class>
    friend class Handle;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    int instanceId_ = 0;
};

// What a deep copy made of what: maps each object and component of a copied tree to its copy.
class CloneMap {
public:
    void Add(const Tracked& original, Tracked& copy) { copies_[&original] = &copy; }
    // The copy of `original`, or `original` itself when it lies outside the copied tree.
    Tracked* Map(Tracked* original) const {
        auto found = copies_.find(original);
        return found == copies_.end() ? original : found->second;
    }
    std::size_t size() const { return copies_.size(); }

private:
    std::unordered_map<const Tracked*, Tracked*> copies_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }
    Handle(T& target) { Reset(&target); }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& other) {
        Reset(other.get());
    }

    T* get() const { return target_ && detail::SlotTable::IsAlive(slot_, generation_) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // The id the target had; 0 for an empty handle. Kept after the target died, which helps logging.
    int GetInstanceID() const { return target_ ? instanceId_ : 0; }

    // Points a handle copied along with a template at the copy of its target.
    void Remap(const CloneMap& map) {
        if (T* target = get()) Reset(static_cast<T*>(map.Map(static_cast<Tracked*>(target))));
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    void Reset(T* target) {
        target_ = target;
        if (!target) return;
        const Tracked& tracked = *target;
        slot_ = tracked.slot_;
        generation_ = tracked.generation_;
        instanceId_ = tracked.instanceId_;
    }

    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    int instanceId_ = 0;
};

}  // namespace engine
