#pragma once
// The battle camera the player moves by touch: a drag that starts in the left quarter of the screen pans, one
// that starts in the right quarter turns the camera about its pivot, and a pinch zooms. Each gesture needs its
// switch in the settings, and all of them wait between the end of one battle and the start of the next. The
// gestures set goals; the camera eases towards them in every physics step.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/world/singleton.h"

namespace engine {
class Object;
}

class FreeCameraController : public engine::SingletonComponent<FreeCameraController> {
public:
    // A rectangle in pixels or in fractions of the camera's pixel size: its left and bottom edges lie inside,
    // its right and top edges outside.
    struct Bounds {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        bool Contains(glm::vec2 point) const;
    };

    // The stored settings that switch the gestures on (1) and off (0).
    static constexpr const char* kMoveSetting = "MoveCamrea";
    static constexpr const char* kRotateSetting = "RotaCamrea";
    static constexpr const char* kZoomSetting = "ZoomCamrea";

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Puts the camera back to the pose it had when it was made, and allows or forbids the gestures; the card
    // camera is on exactly while they are allowed. Battle start passes true, battle end false.
    void SetDefalut(bool allow);
    // Focusing a unit is not something this camera does; callers that would focus one call it all the same.
    void SetLookAt(glm::vec3 position, bool restore);
    static float ClampAngle(float angle, float min, float max);
    bool GetRay(engine::Ray& ray) const;
    // With exactly one touch: the card camera's ray through it.
    bool GetRayOnTouch(engine::Ray& ray) const;
    // +1 when the fingers are farther apart than at the previous call, -1 when closer, 0 when the same or on the
    // first call.
    int IsEnlarge(glm::vec2 left, glm::vec2 right);

    float thetaSpeed = 250;
    float phiSpeed = 120;
    // The pan's step per pixel of drag, per second of the frame, per unit of the camera's height; the camera
    // moves along the drag when it is above 0, so a scene that wants the board to follow the finger sets it below.
    float moveSpeed = 10;
    float zoomSpeed = 30;
    float phiBoundMin = -89;
    float phiBoundMax = 89;
    bool useMoveBounds = true;
    float moveBounds = 10;
    float rotateSmoothing = 0.5f;
    float moveSmoothing = 0.7f;
    float distance = 2;
    bool allowOperation = false;
    float cacheFiled = 0;
    glm::vec2 euler{0.0f};
    glm::quat targetRot{1, 0, 0, 0};
    glm::quat cacheTargetRot{1, 0, 0, 0};
    glm::vec3 cachePosition{0.0f};
    glm::vec3 targetLookAt{0.0f};
    float targetDist = 0;
    float cacheTargetDist = 0;
    glm::vec3 distanceVec{0.0f};
    engine::Handle<engine::Object> target;
    Bounds inputBounds;
    Bounds paramInputBounds{0, 0, 1, 1};
    glm::vec3 pivotPoint{0, 2, 0};
    float minDist = 0.1f;
    float maxDist = 10;
    engine::Handle<engine::Camera> myCamera;
    glm::vec2 beginPosition{0.0f};
    glm::vec2 mTouchPosition{0.0f};
    engine::Touch mTouchLeft;
    engine::Touch mTouchRight;
    float mleng0 = 0;

    BOOST_DESCRIBE_CLASS(FreeCameraController, (),
                         (thetaSpeed, phiSpeed, moveSpeed, zoomSpeed, phiBoundMin, phiBoundMax, useMoveBounds,
                          moveBounds, rotateSmoothing, moveSmoothing, distance, pivotPoint, minDist, maxDist),
                         (), ())

private:
    void CacheStartPose();
    void MeasureGoals();
    void HandleGestures(const engine::Input& input);
    void OneFingerGesture(const engine::Touch& touch);
    void Pan(glm::vec2 delta);
    void Turn(glm::vec2 position);
    void Pinch(const engine::Touch& first, const engine::Touch& second);
    bool TouchOverCard(const engine::Touch& touch) const;
    static bool Allowed(const char* setting);
};
