#include "engine/world/pool.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {

namespace {

constexpr std::string_view kCloneMark = "(Clone)";

}  // namespace

std::string TemplateName(std::string_view copyName) {
    const std::size_t at = copyName.rfind(kCloneMark);
    return std::string(at == std::string_view::npos ? copyName : copyName.substr(0, at));
}

Pool::Pool(World& world, std::string name, Object& original, PoolSettings settings)
    : world_(&world), name_(std::move(name)), original_(original), settings_(settings) {
    Object& holder = world.CreateObject(name_);
    world.MakePersistent(holder);
    // Idle copies wait under an inactive holder, so that a new copy wakes only when it is first handed out.
    holder.SetActive(false);
    holder_ = holder;
}

Pool::~Pool() {
    Destroy(holder_.get());
}

Object& Pool::holder() const {
    return *holder_;
}

Pool::Entry* Pool::FindEntry(const Object& copy) {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&copy](const Entry& entry) { return entry.object.get() == &copy; });
    return found == entries_.end() ? nullptr : &*found;
}

const Pool::Entry* Pool::FindEntry(const Object& copy) const {
    return const_cast<Pool*>(this)->FindEntry(copy);
}

void Pool::DropDead() {
    // Copies destroyed elsewhere (with a unit they were attached to, say) are simply forgotten.
    std::erase_if(entries_, [](const Entry& entry) { return !entry.object; });
}

Pool::Entry* Pool::TakeIdle() {
    for (Entry& entry : entries_) {
        if (!entry.live) return &entry;
    }
    return nullptr;
}

Pool::Entry* Pool::StealOldest() {
    Entry* oldest = nullptr;
    for (Entry& entry : entries_) {
        if (entry.live && (!oldest || entry.spawnOrder < oldest->spawnOrder)) oldest = &entry;
    }
    if (!oldest) return nullptr;
    const Handle<Object> copy = oldest->object;
    Return(*oldest);
    return copy ? FindEntry(*copy) : nullptr;
}

Pool::Entry* Pool::MakeCopy() {
    Object& copy = Instantiate(*original_, holder_.get());
    copy.SetActive(false);
    copy.SetName(fmt::format("{}{}{:03}", original_->name(), kCloneMark, ++copiesMade_));
    entries_.push_back({Handle<Object>(copy), 0, false, 0});
    return &entries_.back();
}

Object* Pool::Spawn(Object* parent) {
    const Transform* at = parent ? &parent->transform() : nullptr;
    return Spawn(at ? at->position() : glm::vec3(0.0f), at ? at->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                 parent);
}

Object* Pool::Spawn(const glm::vec3& position, const glm::quat& rotation, Object* parent) {
    DropDead();
    if (!original_) {
        Log::Error("Pool {0} cannot spawn: its template is gone", name_);
        return nullptr;
    }
    // Taking back the oldest copy runs its OnDisable, which may spawn and so move the entries: hold the copy by
    // handle and look its entry up again afterwards.
    Entry* entry = TakeIdle();
    if (!entry && settings_.limitInstances && liveCount() >= std::max(settings_.limit, 1)) entry = StealOldest();
    if (!entry) entry = MakeCopy();
    const Handle<Object> copy = entry->object;
    entry = copy ? FindEntry(*copy) : nullptr;
    if (!entry || entry->live) {
        Log::Error("Pool {0} lost the copy it was handing out", name_);
        return nullptr;
    }
    entry->live = true;
    ++entry->generation;
    entry->spawnOrder = nextSpawnOrder_++;
    copy->SetParent(parent, false);
    copy->transform().SetPositionAndRotation(position, rotation);
    copy->SetActive(true);
    return copy.get();
}

void Pool::Despawn(Object& copy, float delay) {
    Entry* entry = FindEntry(copy);
    if (!entry || !entry->live) return;
    if (delay > 0.0f) {
        returns_.push_back({Handle<Object>(copy), entry->generation, world_->clock().preciseTime() + delay});
        return;
    }
    Return(*entry);
}

void Pool::Return(Entry& entry) {
    entry.live = false;
    const Handle<Object> copy = entry.object;
    if (!copy) return;
    copy->SetActive(false);
    // OnDisable may have destroyed it for good; it then stays where it is until the frame's end.
    if (copy) copy->SetParent(holder_.get(), false);
    if (settings_.cullIdle && totalCount() > settings_.cullAbove && cullDue_ < 0.0) {
        cullDue_ = world_->clock().preciseTime() + settings_.cullDelay;
    }
}

bool Pool::IsSpawned(const Object& copy) const {
    const Entry* entry = FindEntry(copy);
    return entry && entry->live;
}

std::uint32_t Pool::SpawnGeneration(const Object& copy) const {
    const Entry* entry = FindEntry(copy);
    return entry && entry->live ? entry->generation : 0;
}

int Pool::liveCount() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.object && entry.live; }));
}

int Pool::idleCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& entry) { return entry.object && !entry.live; }));
}

std::vector<Object*> Pool::live() const {
    std::vector<const Entry*> order;
    for (const Entry& entry : entries_) {
        if (entry.object && entry.live) order.push_back(&entry);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->spawnOrder < b->spawnOrder; });
    std::vector<Object*> copies;
    copies.reserve(order.size());
    for (const Entry* entry : order)
        copies.push_back(entry->object.get());
    return copies;
}

void Pool::Step(double now) {
    DropDead();
    if (!returns_.empty()) {
        // Returns may schedule returns; take the due ones out first.
        std::vector<TimedReturn> due;
        std::erase_if(returns_, [&](const TimedReturn& timed) {
            if (timed.due > now) return false;
            due.push_back(timed);
            return true;
        });
        for (const TimedReturn& timed : due) {
            Object* copy = timed.object.get();
            if (!copy) continue;
            Entry* entry = FindEntry(*copy);
            // A copy returned and handed out again since this return was scheduled is not this return's business.
            if (entry && entry->live && entry->generation == timed.generation) Return(*entry);
        }
    }
    if (cullDue_ >= 0.0 && now >= cullDue_) Cull(now);
}

void Pool::Cull(double now) {
    DropDead();
    int budget = std::max(settings_.cullMaxPerPass, 1);
    for (Entry& entry : entries_) {
        if (budget == 0 || totalCount() <= settings_.cullAbove) break;
        if (entry.live || !entry.object) continue;
        Destroy(entry.object.get());
        // Counted out at once, though the object lives on to the frame's end.
        entry.object = nullptr;
        --budget;
    }
    DropDead();
    cullDue_ = totalCount() > settings_.cullAbove ? now + settings_.cullDelay : -1.0;
}

PoolRegistry::~PoolRegistry() = default;

Pool* PoolRegistry::Find(std::string_view name) {
    auto found = pools_.find(std::string(name));
    if (found == pools_.end()) return nullptr;
    if (!found->second->original()) {
        // Its template went with an unloaded scene: the caller builds a new pool.
        pools_.erase(found);
        return nullptr;
    }
    return found->second.get();
}

Pool& PoolRegistry::Create(std::string name, Object& original, PoolSettings settings) {
    if (Pool* existing = Find(name)) return *existing;
    auto made = std::make_unique<Pool>(*world_, name, original, settings);
    Pool& pool = *made;
    pools_.insert_or_assign(std::move(name), std::move(made));
    return pool;
}

void PoolRegistry::Remove(std::string_view name) {
    pools_.erase(std::string(name));
}

void PoolRegistry::Step(double now) {
    // By position: a return may make a pool (a disabled effect that spawns another).
    for (std::size_t i = 0; i < pools_.size(); ++i)
        (pools_.begin() + static_cast<std::ptrdiff_t>(i))->second->Step(now);
}

}  // namespace engine
