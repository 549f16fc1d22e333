#include "scene/ObjBullet.h"

#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "scene/MyAudioSource.h"

void ObjBullet::Awake() {
    audioSource = GetComponent<MyAudioSource>();
}

void ObjBullet::Update() {
    if (_isFiring) UpdateArrow();
}

// TODO: launch.
void ObjBullet::Fire(glm::vec3, glm::vec3, int, std::shared_ptr<BaseSkill>, AttackData, std::string) {}

// TODO: heading.
float ObjBullet::GetAngleToStop(glm::vec3, glm::vec3) {
    return 0.0f;
}

// TODO: the grid line test.
bool ObjBullet::IsHasObstacle(const Card*, const MyControllerMono*, const MyControllerMono*) {
    return false;
}

// TODO: one flight step.
void ObjBullet::SetNextStep() {}

// TODO: one frame and the arrival.
void ObjBullet::UpdateArrow() {}
