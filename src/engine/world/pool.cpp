#include "engine/world/pool.h"

namespace engine {
// TODO: pools follow.
Pool::~Pool() = default;
PoolRegistry::~PoolRegistry() = default;
void PoolRegistry::Step(double) {}
}  // namespace engine
