#include "actors/controllers/FllowCamera.h"

#include "engine/world/transform.h"

void FllowCamera::Update() {
    engine::Camera* scene = sceneCamrea.get();
    if (!scene) return;
    const engine::Transform& from = scene->transform();
    transform().SetLocalPositionAndRotation(from.localPosition(), from.localRotation());
    transform().SetLocalScale(from.localScale());
}
