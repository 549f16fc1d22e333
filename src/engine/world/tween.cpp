#include "engine/world/tween.h"

namespace engine {
// TODO: tween state, eases and the runner follow.
TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;
void TweenRunner::Step(float) {}
void TweenRunner::KillOwnedBy(const Tracked&, bool) {}
std::size_t TweenRunner::count() const {
    return running_.size();
}
}  // namespace engine
