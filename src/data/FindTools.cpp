/*
 * Decides whether one object sees or hears another, either for a single given target or for the
 * best candidate a physics overlap finds. The overlap forms let the query fill the caller's
 * buffer, run the single-target test on each entry and keep the smallest angle or the highest
 * audibility. Sight checks distance and angle first and casts a line only for targets that pass
 * both. Component look-ups go through static maps keyed by instance id, which live until they are
 * cleared or the world is reset.
 */
#include "data/FindTools.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "data/DirTools.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace {

// Climbs the parent chain from `candidate`, which itself counts as a match. A null on either side
// gives false, because the loop stops before it compares a null.
bool IsSelfOrBelow(const engine::Object* candidate, const engine::Object* ancestor) {
    for (const engine::Object* at = candidate; at != nullptr; at = at->parent()) {
        if (at == ancestor) return true;
    }
    return false;
}

// Depth-first, with a parent tested before its children, so where a name occurs twice the first in
// that order wins.
engine::Object* FindJoint(engine::Object& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (engine::Object* child : root.children()) {
        if (engine::Object* found = FindJoint(*child, name)) return found;
    }
    return nullptr;
}

// Callers name the layers to skip while the casts take the layers to hit, so the bits are flipped:
// a mask of 4 becomes 0xFFFFFFFB, and 0 lets every layer through.
std::uint32_t AllBut(int ignoreLayerMask) {
    return ~static_cast<std::uint32_t>(ignoreLayerMask);
}

// The audibility of one playing source at distance d: logarithmic roll-off falls with distance; a linear one
// fades from full at the minimum distance to silence at the maximum.
float Audibility(const engine::AudioSource& source, float d) {
    // The divisor never drops below `minDistance`, so the value stays flat out to twice that
    // distance. With volume 1 and `minDistance` 1, d = 2 gives 1 and d = 5 gives 1 / 4 = 0.25.
    if (source.rolloffMode == engine::AudioRolloff::Logarithmic) {
        return source.volume() / std::max(source.minDistance, d - source.minDistance);
    }
    const float span = source.maxDistance - source.minDistance;
    // With volume 0.8 and a range of 2 to 10, d = 4 gives a fade of 2 / 8 = 0.25 and a result of
    // 0.6. A range of no width counts as fully faded, which also avoids dividing by zero.
    const float fade = span > 0 ? std::clamp((d - source.minDistance) / span, 0.0f, 1.0f) : 1.0f;
    return source.volume() * (1.0f - fade);
}

}  // namespace

// Hands out the one shared set of maps by reference, so the look-up templates insert straight into
// it. The first call also registers the reset hook.
FindTools::ComponentCaches& FindTools::Caches() {
    static ComponentCaches caches;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // Instance ids start again with the next world, so its objects must not meet this world's entries.
        engine::World::OnReset([] {
            // Empties all three maps, the parent one included; with `hooked` false again, the next
            // call to `Caches` registers a new hook.
            caches = {};
            hooked = false;
        });
    }
    return caches;
}

// The next look-up of an object's own components asks the object again, while answers about its
// parents stay as stored until the world is reset.
void FindTools::ClearCache() {
    Caches().sceneObjectComponentMap.clear();
    Caches().sceneObjectComponentsMap.clear();
}

engine::Object* FindTools::WithinSight(const engine::Transform& transform, glm::vec3 positionOffset,
                                       float fieldOfViewAngle, float viewDistance, engine::Object* targetObject,
                                       glm::vec3 targetOffset, bool usePhysics2D, float angleOffset2D, float& angle,
                                       int ignoreLayerMask, bool useTargetBone, std::string_view targetBone) {
    // Set before any return, so a null target leaves 0 here. A target rejected later still leaves
    // its measured angle.
    angle = 0;
    if (targetObject == nullptr) return nullptr;
    if (useTargetBone) {
        // The animator may sit on the target or above it, and the search starts at the animator's
        // object. Without an animator or a joint of that name the object itself stays the target;
        // otherwise the joint replaces it in every later test and in the result.
        if (auto* animator = GetParentComponentForType<engine::Animator>(*targetObject)) {
            if (engine::Object* joint = FindJoint(animator->gameObject(), targetBone)) targetObject = joint;
        }
    }
    const glm::vec3 eye = transform.TransformPoint(positionOffset);
    const glm::vec3 point = targetObject->transform().TransformPoint(targetOffset);
    glm::vec3 direction = point - eye;
    if (usePhysics2D) {
        // In 2D the view axis is the viewer's local up, turned back about z by `angleOffset2D`.
        glm::vec3 euler = transform.eulerAngles();
        euler.z -= angleOffset2D;
        const glm::vec3 axis = engine::EulerToQuat(euler) * glm::vec3(0, 1, 0);
        // The angle must be taken before z is cleared: it uses the full direction, the distance
        // only the flat part.
        angle = DirTools::UnsignedAngle(direction, axis);
        direction.z = 0;
    } else {
        angle = DirTools::UnsignedAngle(direction, transform.forward());
        // Height is left out of the distance but not of the angle. A target 3 across, 10 up and 4
        // ahead is 5 away for the test below.
        direction.y = 0;
    }
    // `fieldOfViewAngle` spans the whole cone, so 90 admits angles under 45 on either side. Both
    // limits are exclusive.
    if (glm::length(direction) >= viewDistance || angle >= fieldOfViewAngle * 0.5f) return nullptr;
    if (LineOfSight(transform, positionOffset, targetObject, targetOffset, usePhysics2D, ignoreLayerMask) != nullptr)
        return targetObject;
    // A target with no collider of its own may give the line nothing to strike, so its own active
    // flag decides instead. The collider answer comes from the cache.
    const bool hasCollider = GetComponentForType<engine::Collider>(*targetObject) != nullptr;
    return !hasCollider && targetObject->activeSelf() ? targetObject : nullptr;
}

engine::Object* FindTools::WithinSight(const engine::Transform& transform, glm::vec3 positionOffset,
                                       float fieldOfViewAngle, float viewDistance, engine::Object* targetObject,
                                       glm::vec3 targetOffset, int ignoreLayerMask, bool useTargetBone,
                                       std::string_view targetBone) {
    float angle = 0;
    // The 2D offset of 0 has no effect here, since it is read only when `usePhysics2D` is true.
    return WithinSight(transform, positionOffset, fieldOfViewAngle, viewDistance, targetObject, targetOffset, false, 0,
                       angle, ignoreLayerMask, useTargetBone, targetBone);
}

engine::Object* FindTools::WithinSight2D(const engine::Transform& transform, glm::vec3 positionOffset,
                                         float fieldOfViewAngle, float viewDistance, engine::Object* targetObject,
                                         glm::vec3 targetOffset, float angleOffset2D, int ignoreLayerMask,
                                         bool useTargetBone, std::string_view targetBone) {
    float angle = 0;
    return WithinSight(transform, positionOffset, fieldOfViewAngle, viewDistance, targetObject, targetOffset, true,
                       angleOffset2D, angle, ignoreLayerMask, useTargetBone, targetBone);
}

namespace {

// The visible object with the smallest angle among those an overlap found; the first of equal angles stays.
template <class Sees>
engine::Object* BestSeen(std::span<engine::Collider*> overlapColliders, int count, Sees sees) {
    engine::Object* best = nullptr;
    // Starting at infinity lets the first visible object win whatever its angle: angles of 30, 12
    // and 12 end with the second object.
    float bestAngle = std::numeric_limits<float>::infinity();
    // Only the first `count` entries belong to this query; those behind them may be left from an
    // earlier one.
    for (int i = 0; i < count; ++i) {
        float angle = 0;
        // With a target bone in use, `seen` can be the joint and not the collider's object, and
        // the joint is then what the caller gets.
        engine::Object* seen = sees(&overlapColliders[i]->gameObject(), angle);
        if (seen != nullptr && angle < bestAngle) {
            best = seen;
            bestAngle = angle;
        }
    }
    return best;
}

}  // namespace

engine::Object* FindTools::WithinSight(const engine::Transform& transform, glm::vec3 positionOffset,
                                       float fieldOfViewAngle, float viewDistance,
                                       std::span<engine::Collider*> overlapColliders, int objectLayerMask,
                                       glm::vec3 targetOffset, int ignoreLayerMask, bool useTargetBone,
                                       std::string_view targetBone) {
    const glm::vec3 eye = transform.TransformPoint(positionOffset);
    const int count = engine::Physics::OverlapSphereNonAlloc(
        eye, viewDistance, overlapColliders, static_cast<std::uint32_t>(objectLayerMask), engine::Triggers::Ignore);
    // The overlap only gathers candidates. A collider can reach into the sphere while its target
    // point lies beyond `viewDistance`, and the single-target test then drops it.
    return BestSeen(overlapColliders, count, [&](engine::Object* target, float& angle) {
        return WithinSight(transform, positionOffset, fieldOfViewAngle, viewDistance, target, targetOffset, false, 0,
                           angle, ignoreLayerMask, useTargetBone, targetBone);
    });
}

engine::Object* FindTools::WithinSight2D(const engine::Transform& transform, glm::vec3 positionOffset,
                                         float fieldOfViewAngle, float viewDistance,
                                         std::span<engine::Collider*> overlapColliders, int objectLayerMask,
                                         glm::vec3 targetOffset, float angleOffset2D, int ignoreLayerMask) {
    const glm::vec3 at = transform.position();
    const int count = engine::Physics2D::OverlapCircleNonAlloc({at.x, at.y}, viewDistance, overlapColliders,
                                                               static_cast<std::uint32_t>(objectLayerMask));
    return BestSeen(overlapColliders, count, [&](engine::Object* target, float& angle) {
        // The joint search is off in this form, so the bone name is not read.
        return WithinSight(transform, positionOffset, fieldOfViewAngle, viewDistance, target, targetOffset, true,
                           angleOffset2D, angle, ignoreLayerMask, false, {});
    });
}

engine::Object* FindTools::LineOfSight(const engine::Transform& transform, glm::vec3 positionOffset,
                                       engine::Object* targetObject, glm::vec3 targetOffset, bool usePhysics2D,
                                       int ignoreLayerMask) {
    if (targetObject == nullptr) return nullptr;
    const glm::vec3 eye = transform.TransformPoint(positionOffset);
    const glm::vec3 point = targetObject->transform().TransformPoint(targetOffset);
    engine::RaycastHit hit;
    bool found = false;
    if (usePhysics2D) {
        const glm::vec2 from(eye.x, eye.y);
        const glm::vec2 delta = glm::vec2(point.x, point.y) - from;
        const float length = glm::length(delta);
        // The ray takes a unit direction and a length: from (1, 1) to (4, 5) that is (0.6, 0.8)
        // and 5. Coinciding points count as no hit, which keeps the division from running with 0.
        found = length > 0 && engine::Physics2D::Raycast(from, delta / length, hit, length, AllBut(ignoreLayerMask));
    } else {
        found = engine::Physics::Linecast(eye, point, hit, AllBut(ignoreLayerMask), engine::Triggers::Ignore);
    }
    // A line that meets nothing is also a null result, so the target point has to lie where the
    // line reaches one of the target's colliders.
    if (!found || hit.collider == nullptr) return nullptr;
    const engine::Object* struck = &hit.collider->gameObject();
    // Both directions are accepted: the line may strike a limb below the target, or the target may
    // be a joint whose collider sits on an object above it. A sibling of the target does not
    // count.
    return IsSelfOrBelow(struck, targetObject) || IsSelfOrBelow(targetObject, struck) ? targetObject : nullptr;
}

engine::Object* FindTools::WithinHearingRange(const engine::Transform& transform, glm::vec3 positionOffset,
                                              float audibilityThreshold, engine::Object* targetObject,
                                              float& audibility) {
    if (targetObject == nullptr) return nullptr;
    const float d = glm::distance(transform.position(), targetObject->transform().position());
    for (engine::AudioSource* source : GetComponentsForType<engine::AudioSource>(*targetObject)) {
        if (!source->isPlaying()) continue;
        // Sources are tried in order and the first above the threshold ends the search, so with a
        // threshold of 0.2 and sources at 0.3 and 0.9 the result is 0.3. When none passes, the
        // value of the last playing source remains; when none plays, the caller's value is
        // untouched.
        audibility = Audibility(*source, d);
        if (audibility > audibilityThreshold) return targetObject;
    }
    return nullptr;
}

engine::Object* FindTools::WithinHearingRange(const engine::Transform& transform, glm::vec3 positionOffset,
                                              float audibilityThreshold, engine::Object* targetObject) {
    float audibility = 0;
    return WithinHearingRange(transform, positionOffset, audibilityThreshold, targetObject, audibility);
}

namespace {

template <class Overlap>
engine::Object* BestHeard(const engine::Transform& transform, glm::vec3 positionOffset, float audibilityThreshold,
                          std::span<engine::Collider*> overlapColliders, Overlap overlap) {
    // `overlap` must fill `overlapColliders` and return the number of entries written, so it has
    // to run before the loop reads the buffer. Passing it in lets the sphere and the circle share
    // this loop.
    const int count = overlap();
    engine::Object* best = nullptr;
    // Starting at 0 means a silent object cannot win, even under a negative threshold; of equal
    // values the first stays.
    float bestAudibility = 0;
    for (int i = 0; i < count; ++i) {
        float audibility = 0;
        engine::Object* heard = FindTools::WithinHearingRange(transform, positionOffset, audibilityThreshold,
                                                              &overlapColliders[i]->gameObject(), audibility);
        if (heard != nullptr && audibility > bestAudibility) {
            best = heard;
            bestAudibility = audibility;
        }
    }
    return best;
}

}  // namespace

engine::Object* FindTools::WithinHearingRange(const engine::Transform& transform, glm::vec3 positionOffset,
                                              float audibilityThreshold, float hearingRadius,
                                              std::span<engine::Collider*> overlapColliders, int objectLayerMask) {
    const glm::vec3 eye = transform.TransformPoint(positionOffset);
    return BestHeard(transform, positionOffset, audibilityThreshold, overlapColliders, [&] {
        return engine::Physics::OverlapSphereNonAlloc(eye, hearingRadius, overlapColliders,
                                                      static_cast<std::uint32_t>(objectLayerMask),
                                                      engine::Triggers::Ignore);
    });
}

engine::Object* FindTools::WithinHearingRange2D(const engine::Transform& transform, glm::vec3 positionOffset,
                                                float audibilityThreshold, float hearingRadius,
                                                std::span<engine::Collider*> overlapColliders, int objectLayerMask) {
    const glm::vec3 eye = transform.TransformPoint(positionOffset);
    return BestHeard(transform, positionOffset, audibilityThreshold, overlapColliders, [&] {
        // The circle ignores z when it gathers candidates, but the distance behind each one's
        // audibility still includes it.
        return engine::Physics2D::OverlapCircleNonAlloc({eye.x, eye.y}, hearingRadius, overlapColliders,
                                                        static_cast<std::uint32_t>(objectLayerMask));
    });
}
