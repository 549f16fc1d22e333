#include "scene/LineRendererConfig.h"

// TODO: node choice with the Body and HitB stand-ins.
engine::Object* FindBeamNode(const CollisionManager&, ColliderType) {
    return nullptr;
}

// TODO: attach the bolt's ends.
void LightningBoltConfig::Init(const CollisionManager*, const CollisionManager*) {}

// TODO: two points and the initial offset.
void LineRendererConfig::Awake() {}

// TODO: scroll and follow.
void LineRendererConfig::Update() {}

void LineRendererConfig::OnDisable() {
    init = false;
}

// TODO: attach the line's ends.
void LineRendererConfig::Init(const CollisionManager*, const CollisionManager*) {}

void LineRendererConfig::SetEndPosition(engine::Object* start, engine::Object* end) {
    startPoint = start;
    endPoint = end;
    SetPosition();
}

// TODO: place the points and markers.
void LineRendererConfig::SetPosition() {}
