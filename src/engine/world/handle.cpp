#include "engine/world/handle.h"

namespace engine {

namespace {

int nextInstanceId = 1;

int TakeInstanceId() {
    // Never 0 (no object) and never -1 (the game's "obstacle"): skip both if the counter ever wraps round.
    int id = nextInstanceId++;
    while (id == 0 || id == -1)
        id = nextInstanceId++;
    return id;
}

}  // namespace

Tracked::Tracked() : instanceId_(TakeInstanceId()) {
    auto& table = detail::SlotTable::generations;
    auto& freeSlots = detail::SlotTable::freeSlots;
    if (freeSlots.empty()) {
        slot_ = static_cast<std::uint32_t>(table.size());
        table.push_back(0);
    } else {
        slot_ = freeSlots.back();
        freeSlots.pop_back();
    }
    generation_ = table[slot_];
}

Tracked::Tracked(const Tracked&) : Tracked() {}

Tracked::~Tracked() {
    ++detail::SlotTable::generations[slot_];
    detail::SlotTable::freeSlots.push_back(slot_);
}

void Tracked::ResetInstanceIds() {
    nextInstanceId = 1;
}

}  // namespace engine
