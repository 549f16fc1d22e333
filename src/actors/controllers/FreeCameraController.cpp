/*
 * Turns touches into camera goals in Update and eases the camera towards them in FixedUpdate,
 * which always places it behind the pivot object at the smoothed distance. Turning and pinching
 * change only the goals, while a pan also moves the camera and pivot at once. Awake caches the
 * start pose, creates the pivot and then measures the goals; SetDefalut restores that pose and
 * measures again, so the goals match what is on screen.
 */
#include "actors/controllers/FreeCameraController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "actors/controllers/FllowCamera.h"
#include "data/CommonUtil.h"
#include "data/Constant.h"
#include "engine/physics/physics.h"
#include "engine/platform/settings.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
// ---- Front end
#include "ui/front/WindowsSetting.h"

namespace {

constexpr float kTurnStepScale = 0.1f;
constexpr float kPinchStepScale = 0.5f;
constexpr float kCardRayLength = 10000.0f;

// An angle in degrees brought into [-180, 180).
float WrapHalfTurn(float degrees) {
    // fmod keeps the sign of its first operand, so a negative remainder needs one more turn: -190
    // gives -10, then 350, and the answer is 170. An angle of 270 gives 90 and the answer is -90.
    float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped - 180.0f;
}

}  // namespace

bool FreeCameraController::Bounds::Contains(glm::vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

void FreeCameraController::Awake() {
    CacheStartPose();
    // The pivot must stand at pivotPoint before MeasureGoals runs, as the distance goal is
    // measured from it. It is an object of its own, which is why OnDestroy has to destroy it.
    engine::Object& pivot = engine::CreateObject("_FreeCameraTarget");
    pivot.transform().SetPosition(pivotPoint);
    target = engine::Handle<engine::Object>(pivot);
    MeasureGoals();
}

void FreeCameraController::OnDestroy() {
    if (engine::Object* pivot = target.get()) engine::Destroy(pivot);
}

void FreeCameraController::CacheStartPose() {
    cachePosition = transform().localPosition();
    cacheTargetRot = transform().localRotation();
    myCamera = engine::Handle<engine::Camera>(GetComponent<engine::Camera>());
    if (engine::Camera* camera = myCamera.get()) cacheFiled = camera->lens.fieldOfView;
    const glm::vec3 angles = transform().eulerAngles();
    // The axes are swapped here: euler.x holds the turn about y and euler.y the pitch, and Turn
    // swaps them back. The pitch is wrapped so that a camera tilted to 350 degrees is stored as
    // -10.
    euler = glm::vec2(angles.y, WrapHalfTurn(angles.x));
}

// The distance goal, rotation goal and pivot goal, read from the camera and pivot as they stand.
void FreeCameraController::MeasureGoals() {
    engine::Object* pivot = target.get();
    const glm::vec3 pivotAt = pivot ? pivot->transform().position() : pivotPoint;
    targetDist = cacheTargetDist = glm::distance(transform().position(), pivotAt);
    targetRot = transform().rotation();
    targetLookAt = pivotAt;
}

void FreeCameraController::SetDefalut(bool allow) {
    targetDist = cacheTargetDist;
    // The pose and the pivot go back before MeasureGoals, which reads both; measured earlier, the
    // goals would pull the camera back to where the player left it.
    transform().SetLocalRotation(cacheTargetRot);
    transform().SetLocalPosition(cachePosition);
    if (engine::Object* pivot = target.get()) pivot->transform().SetPosition(pivotPoint);
    MeasureGoals();
    if (engine::Camera* camera = myCamera.get()) camera->lens.fieldOfView = cacheFiled;
    allowOperation = allow;
    if (FllowCamera* rig = FllowCamera::Instance) {
        if (engine::Camera* cards = rig->cardCamera.get()) cards->gameObject().SetActive(allow);
    }
}

// The player owns this camera's aim: a request to focus a point leaves the pose and every goal as they are.
void FreeCameraController::SetLookAt(glm::vec3, bool) {}

float FreeCameraController::ClampAngle(float angle, float min, float max) {
    // At most one turn is added or taken off before the clamp: -400 becomes -40, but -800 becomes
    // only -440 and then ends at `min`.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

bool FreeCameraController::GetRay(engine::Ray& ray) const {
    return GetRayOnTouch(ray);
}

bool FreeCameraController::GetRayOnTouch(engine::Ray& ray) const {
    const engine::Input& input = engine::Input::Current();
    FllowCamera* rig = FllowCamera::Instance;
    engine::Camera* cards = rig ? rig->cardCamera.get() : nullptr;
    if (input.touchCount() != 1 || !cards) {
        // The ray is written on failure too, with a zero direction, so a caller never reads an old
        // one.
        ray = engine::Ray{glm::vec3(0.0f), glm::vec3(0.0f)};
        return false;
    }
    ray = cards->ScreenPointToRay(input.GetTouch(0).position);
    return true;
}

int FreeCameraController::IsEnlarge(glm::vec2 left, glm::vec2 right) {
    const float length = glm::distance(left, right);
    int answer = 0;
    // A stored length of 0 means there is nothing to compare with yet, so the first call only
    // records the distance and answers 0.
    if (mleng0 != 0) {
        if (length > mleng0) answer = 1;
        if (length < mleng0) answer = -1;
    }
    mleng0 = length;
    return answer;
}

bool FreeCameraController::Allowed(const char* setting) {
    // An unset switch reads as 0, so a gesture stays off until its setting is stored as exactly 1.
    return engine::Settings::GetInt(setting, 0) == 1;
}

void FreeCameraController::Update() {
    const engine::Input& input = engine::Input::Current();
    // ---- Front end: Back (Escape) opens or closes the settings window.
    if (input.GetKeyDown(engine::Key::Back)) {
        if (WindowsSetting* settings = WindowsSetting::Instance) settings->TryOpen();
    }
    if (CommonUtil::IsPointerOverSceneObject()) return;
    // Only a single touch is tested against the cards; two fingers go on to the pinch even when
    // one of them lies on a card.
    if (input.touchCount() == 1 && TouchOverCard(input.GetTouch(0))) return;
    if (allowOperation) HandleGestures(input);
}

bool FreeCameraController::TouchOverCard(const engine::Touch& touch) const {
    FllowCamera* rig = FllowCamera::Instance;
    engine::Camera* cards = rig ? rig->cardCamera.get() : nullptr;
    // SetDefalut(false) switches the card camera's object off, and from then on no card can hold a
    // touch back.
    if (!cards || !cards->isActiveAndEnabled()) return false;
    const engine::Ray ray = cards->ScreenPointToRay(touch.position);
    return engine::Physics::Raycast(ray.origin, ray.direction, kCardRayLength,
                                    static_cast<std::uint32_t>(Constant::Get().Mask_Card));
}

void FreeCameraController::HandleGestures(const engine::Input& input) {
    if (input.touchCount() == 1) {
        OneFingerGesture(input.GetTouch(0));
    } else if (input.touchCount() == 2) {
        Pinch(input.GetTouch(0), input.GetTouch(1));
    }
}

void FreeCameraController::OneFingerGesture(const engine::Touch& touch) {
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            beginPosition = mTouchPosition = touch.position;
            break;
        case engine::TouchPhase::Moved: {
            const int width = static_cast<int>(engine::Screen::Size().x);
            // The left quarter in whole pixels, rounded down.
            const int leftQuarter = width / 4;
            // The place where the drag began picks the gesture, not where the finger is now, so a
            // pan may cross the whole screen. At a width of 1082 pixels a pan starts below 270 and
            // a turn from 811.5 on; a drag from the middle does nothing.
            if (Allowed(kMoveSetting) && beginPosition.x < static_cast<float>(leftQuarter)) {
                Pan(touch.position - mTouchPosition);
            } else if (Allowed(kRotateSetting) && beginPosition.x >= static_cast<float>(width) * 0.75f) {
                Turn(touch.position);
            }
            // The last position advances even when no gesture ran, so the next delta covers one
            // move and not the whole drag so far.
            mTouchPosition = touch.position;
            break;
        }
        case engine::TouchPhase::Ended:
            mTouchPosition = glm::vec2(0.0f);
            break;
        default:
            break;
    }
}

void FreeCameraController::Pan(glm::vec2 delta) {
    const glm::vec3 forward = transform().forward();
    const glm::vec3 right = transform().right();
    // The forward vector's y is dropped, so dragging up the screen does not make the camera dive.
    // What remains is not normalised again: looking 60 degrees down, the forward part of the step
    // is half as long.
    glm::vec3 move(delta.y * forward.x + delta.x * right.x, delta.x * right.y, delta.y * forward.z + delta.x * right.z);
    // A drag is the player's hand: it moves the board as far at every battle speed, so the frame's real time.
    move *= moveSpeed * engine::Time::unscaledDeltaTime() * transform().position().y;
    const glm::vec3 wanted = targetLookAt + move;
    targetLookAt = wanted;
    if (useMoveBounds) {
        targetLookAt.x = std::clamp(targetLookAt.x, -moveBounds, moveBounds);
        targetLookAt.z = std::clamp(targetLookAt.z, -moveBounds, moveBounds);
        // The part of the step cut off by the bounds is taken from the move as well, so camera and
        // pivot stop with the goal. With bounds of 10, a goal at 9 and a step of 3, the goal is
        // held at 10 and the move shrinks to 1.
        move -= wanted - targetLookAt;
    }
    transform().Translate(move);
    if (engine::Object* pivot = target.get()) pivot->transform().Translate(move);
}

void FreeCameraController::Turn(glm::vec2 position) {
    if (!target) return;
    if (engine::Camera* camera = myCamera.get()) {
        const engine::PixelRect pixels = camera->pixelRect();
        // The fractions are turned into pixels at each turn, so a change of the camera's pixel
        // size is picked up. Without a camera the last rectangle stays; the initial one is empty
        // and contains no point.
        inputBounds = Bounds{paramInputBounds.x * pixels.width, paramInputBounds.y * pixels.height,
                             paramInputBounds.width * pixels.width, paramInputBounds.height * pixels.height};
    }
    if (!inputBounds.Contains(position)) return;
    const float step = thetaSpeed * kTurnStepScale;
    // Only the side the finger moved to counts, not how far: with the default speed of 250 each
    // move event shifts the yaw goal by 25 degrees. The pitch in euler.y is left alone.
    euler.x += position.x > mTouchPosition.x ? step : -step;
    targetRot = engine::EulerToQuat(glm::vec3(euler.y, euler.x, 0.0f));
}

void FreeCameraController::Pinch(const engine::Touch& first, const engine::Touch& second) {
    // The fingers are sorted by screen position, since the order of the touches says nothing about
    // which one is on the left.
    const bool firstIsLeft = first.position.x <= second.position.x;
    mTouchLeft = firstIsLeft ? first : second;
    mTouchRight = firstIsLeft ? second : first;
    if (!Allowed(kZoomSetting)) return;
    // Both fingers must move in the same frame; holding one still while the other slides does not
    // zoom.
    if (mTouchLeft.phase != engine::TouchPhase::Moved || mTouchRight.phase != engine::TouchPhase::Moved) return;
    const int direction = IsEnlarge(mTouchLeft.position, mTouchRight.position);
    // Spreading the fingers brings the camera closer. With the defaults a step is 30 * 0.5 = 15,
    // wider than the range from 0.1 to 10, so one step reaches an end of it.
    targetDist = std::clamp(targetDist - zoomSpeed * kPinchStepScale * static_cast<float>(direction), minDist, maxDist);
}

void FreeCameraController::FixedUpdate() {
    // While the gestures are forbidden nothing is eased, and the camera keeps the pose SetDefalut
    // gave it.
    if (!allowOperation) return;
    // Each physics step covers the share moveSmoothing of the remaining way: at 0.7, from 2
    // towards 10, the distance becomes 7.6 and then 9.28.
    distance = moveSmoothing * targetDist + (1.0f - moveSmoothing) * distance;
    const glm::quat rotation = glm::slerp(transform().rotation(), targetRot, rotateSmoothing);
    glm::vec3 pivotAt = pivotPoint;
    if (engine::Object* pivot = target.get()) {
        pivotAt = pivot->transform().position();
        // The share is clamped because a value above 1 would carry the pivot past its goal.
        pivotAt += (targetLookAt - pivotAt) * std::clamp(moveSmoothing, 0.0f, 1.0f);
        pivot->transform().SetPosition(pivotAt);
    }
    distanceVec.z = distance;
    // The camera is placed from the pivot just eased, backwards along its own new z axis. As the x
    // and y of distanceVec stay 0 here, the pivot remains in the middle of the view whatever the
    // rotation.
    transform().SetPositionAndRotation(pivotAt - rotation * distanceVec, rotation);
}
