#pragma once
// The pose of a scene object: local position, rotation and scale under its parent, and the world pose derived
// from them. y is up and +z forward; Euler angles are in degrees and compose z first, then x, then y.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

// The rotation of Euler angles in degrees, applied about z, then x, then y.
glm::quat EulerToQuat(const glm::vec3& degrees);
// Euler angles in degrees, each in [0, 360), of a rotation; an axis the rotation does not turn reads exactly 0.
glm::vec3 QuatToEuler(const glm::quat& rotation);

class Transform {
public:
    explicit Transform(Object& owner) : object_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& gameObject() const { return *object_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    void SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    // The world scale, ignoring skew.
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    // Moves by `delta` in world space.
    void Translate(const glm::vec3& delta) { SetPosition(position() + delta); }
    // Turns so that forward points at `target` (world space) and up leans towards `worldUp`.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0.0f, 1.0f, 0.0f));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0.0f, 1.0f, 0.0f)) {
        LookAt(target.position(), worldUp);
    }

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    // Rotation only: scale does not change a direction.
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    // Rotation and scale, no translation.
    glm::vec3 TransformVector(const glm::vec3& local) const;

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    // Moves on whenever this transform's world pose may have changed (its own change or an ancestor's), so that
    // followers such as physics bodies can tell "moved since I last looked" by comparing two numbers.
    std::uint32_t version() const { return version_; }
    // Moves on whenever any transform's version moves on or any object changes its layer, so that a follower of
    // many transforms can tell "nothing moved anywhere" without looking at each one.
    static std::uint64_t changeCount() { return changes_; }

private:
    friend class Object;

    // Marks this pose and every pose below it as stale.
    void Invalidate();
    void Refresh() const;

    Object* object_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool stale_ = true;
    std::uint32_t version_ = 0;
    static inline std::uint64_t changes_ = 0;
};

}  // namespace engine
