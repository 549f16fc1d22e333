#pragma once
// Whether a scene object can see or hear another, in 3D and flat physics, for the real-time mode's senses; with
// per-object caches of component look-ups. The caches hold weak handles and answer from what they stored even
// when an object's components changed since; `ClearCache` empties all but the parent cache.
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/world/handle.h"
#include "engine/world/object.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

class FindTools {
public:
    FindTools() = delete;

    // The target (or the joint named `targetBone` under its animator) when it is within `viewDistance`, inside
    // the field of view and not hidden; `angle` receives the angle between the view axis and the target.
    static engine::Object* WithinSight(const engine::Transform& transform, glm::vec3 positionOffset,
                                       float fieldOfViewAngle, float viewDistance, engine::Object* targetObject,
                                       glm::vec3 targetOffset, bool usePhysics2D, float angleOffset2D, float& angle,
                                       int ignoreLayerMask, bool useTargetBone, std::string_view targetBone);
    static engine::Object* WithinSight(const engine::Transform& transform, glm::vec3 positionOffset,
                                       float fieldOfViewAngle, float viewDistance, engine::Object* targetObject,
                                       glm::vec3 targetOffset, int ignoreLayerMask, bool useTargetBone,
                                       std::string_view targetBone);
    static engine::Object* WithinSight2D(const engine::Transform& transform, glm::vec3 positionOffset,
                                         float fieldOfViewAngle, float viewDistance, engine::Object* targetObject,
                                         glm::vec3 targetOffset, float angleOffset2D, int ignoreLayerMask,
                                         bool useTargetBone, std::string_view targetBone);
    // The visible object with the smallest angle among those a sphere of `viewDistance` round the eye finds;
    // the buffer's length caps how many are considered.
    static engine::Object* WithinSight(const engine::Transform& transform, glm::vec3 positionOffset,
                                       float fieldOfViewAngle, float viewDistance,
                                       std::span<engine::Collider*> overlapColliders, int objectLayerMask,
                                       glm::vec3 targetOffset, int ignoreLayerMask, bool useTargetBone,
                                       std::string_view targetBone);
    static engine::Object* WithinSight2D(const engine::Transform& transform, glm::vec3 positionOffset,
                                         float fieldOfViewAngle, float viewDistance,
                                         std::span<engine::Collider*> overlapColliders, int objectLayerMask,
                                         glm::vec3 targetOffset, float angleOffset2D, int ignoreLayerMask);
    // The target when a line from the viewer's eye to the target point first meets the target's own hierarchy.
    static engine::Object* LineOfSight(const engine::Transform& transform, glm::vec3 positionOffset,
                                       engine::Object* targetObject, glm::vec3 targetOffset, bool usePhysics2D,
                                       int ignoreLayerMask);

    // The target when one of its playing sound sources is heard above the threshold.
    static engine::Object* WithinHearingRange(const engine::Transform& transform, glm::vec3 positionOffset,
                                              float audibilityThreshold, engine::Object* targetObject,
                                              float& audibility);
    static engine::Object* WithinHearingRange(const engine::Transform& transform, glm::vec3 positionOffset,
                                              float audibilityThreshold, engine::Object* targetObject);
    // The best heard object among those a sphere (or circle) of `hearingRadius` round the eye finds.
    static engine::Object* WithinHearingRange(const engine::Transform& transform, glm::vec3 positionOffset,
                                              float audibilityThreshold, float hearingRadius,
                                              std::span<engine::Collider*> overlapColliders, int objectLayerMask);
    static engine::Object* WithinHearingRange2D(const engine::Transform& transform, glm::vec3 positionOffset,
                                                float audibilityThreshold, float hearingRadius,
                                                std::span<engine::Collider*> overlapColliders, int objectLayerMask);

    // Draws nothing: the sight cone is not shown in play.
    static void DrawLineOfSight(const engine::Transform& transform, glm::vec3 positionOffset, float fieldOfViewAngle,
                                float angleOffset, float viewDistance, bool usePhysics2D) {}

    template <class T>
    static T* GetComponentForType(const engine::Object& target) {
        auto& slot = Caches().sceneObjectComponentMap[target.GetInstanceID()];
        auto found = slot.find(typeid(T));
        if (found == slot.end())
            found = slot.emplace(typeid(T), engine::Handle<engine::Component>(target.GetComponent<T>())).first;
        return static_cast<T*>(found->second.get());
    }
    template <class T>
    static T* GetParentComponentForType(const engine::Object& target) {
        auto& slot = Caches().sceneObjectParentComponentMap[target.GetInstanceID()];
        auto found = slot.find(typeid(T));
        if (found == slot.end())
            found =
                slot.emplace(typeid(T), engine::Handle<engine::Component>(target.GetComponentInParent<T>(true))).first;
        return static_cast<T*>(found->second.get());
    }
    template <class T>
    static std::vector<T*> GetComponentsForType(const engine::Object& target) {
        auto& slot = Caches().sceneObjectComponentsMap[target.GetInstanceID()];
        auto found = slot.find(typeid(T));
        if (found == slot.end()) {
            std::vector<engine::Handle<engine::Component>> handles;
            for (T* component : target.GetComponents<T>())
                handles.emplace_back(component);
            found = slot.emplace(typeid(T), std::move(handles)).first;
        }
        std::vector<T*> components;
        for (const auto& handle : found->second) {
            if (auto* component = handle.get()) components.push_back(static_cast<T*>(component));
        }
        return components;
    }
    static void ClearCache();

private:
    template <class V>
    using ByType = std::unordered_map<std::type_index, V>;
    struct ComponentCaches {
        std::unordered_map<int, ByType<engine::Handle<engine::Component>>> sceneObjectComponentMap;
        std::unordered_map<int, ByType<engine::Handle<engine::Component>>> sceneObjectParentComponentMap;
        std::unordered_map<int, ByType<std::vector<engine::Handle<engine::Component>>>> sceneObjectComponentsMap;
    };
    static ComponentCaches& Caches();
};
