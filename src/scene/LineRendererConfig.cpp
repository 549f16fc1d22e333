/*
 * Ties the two ends of a beam to body nodes looked up in the collision registries of caster and
 * target. A bolt is handed its two node objects once, in Init. A line places itself in Init, is
 * activated, and then sets the flag that lets Update follow the nodes. OnDisable clears that flag,
 * so a copy that is enabled again does not follow its old nodes until the next successful Init.
 */
#include "scene/LineRendererConfig.h"

#include "actors/anim/CollisionManager.h"
#include "data/Tools.h"
#include "engine/render/renderers.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"

namespace {

// The random texture offset is drawn in thousandths.
constexpr int kOffsetSteps = 1000;

// The first collider info registered for the type decides; an absent type, an empty list or a lost
// node gives null, which the callers use to try a substitute.
engine::Object* FirstNode(const CollisionManager& units, ColliderType type) {
    const auto* infos = units.GetColliderInfos(type);
    return infos && !infos->empty() ? infos->front().node.get() : nullptr;
}

// The target end: the node asked for, with Body and HitB standing in for each other.
engine::Object* EndNode(const CollisionManager& units, ColliderType type) {
    if (engine::Object* node = FirstNode(units, type)) return node;
    if (type == ColliderType::Body) return FirstNode(units, ColliderType::HitB);
    if (type == ColliderType::HitB) return FirstNode(units, ColliderType::Body);
    return nullptr;
}

// The bolt leaves a caster without a left hand from its left fist, else its left weapon.
engine::Object* BoltStartNode(const CollisionManager& units, ColliderType type) {
    if (engine::Object* node = FirstNode(units, type)) return node;
    if (type != ColliderType::HandL) return nullptr;
    if (engine::Object* fist = FirstNode(units, ColliderType::WeaponFistL)) return fist;
    return FirstNode(units, ColliderType::WeaponHL);
}

}  // namespace

void LightningBoltConfig::Init(const CollisionManager* self, const CollisionManager* target) {
    auto* bolt = lightningBoltTemplateScriptBase.get();
    if (!self || !target || !bolt) return;
    engine::Object* start = BoltStartNode(*self, startNode);
    engine::Object* end = EndNode(*target, endNode);
    // Both ends are found before either is written, so a failed lookup leaves the bolt's present
    // pair as it was.
    if (!start || !end) return;
    bolt->source = start;
    bolt->destination = end;
}

void LineRendererConfig::Awake() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    if (auto* line = lineRenderer.get()) line->SetPositionCount(2);
    const int steps = static_cast<int>(kMostInitialOffset) * kOffsetSteps;
    // With 5000 steps, a draw of 1234 gives an offset of 1.234.
    initialBeamOffset = static_cast<float>(Tools::Random(steps + 1)) / static_cast<float>(kOffsetSteps);
}

void LineRendererConfig::Update() {
    if (AnimateUV) {
        animateUVTime += engine::Time::deltaTime();
        // The phase drops to zero once past one second. With UVTime 2 and an initial offset of
        // 1.5, the texture offset climbs from 1.5 to about 3.5 and starts again.
        if (animateUVTime > 1.0f) animateUVTime = 0.0f;
        if (auto* line = lineRenderer.get()) {
            line->textureOffset = {animateUVTime * UVTime + initialBeamOffset, 0.0f};
        }
    }
    if (init) SetPosition();
}

void LineRendererConfig::OnDisable() {
    init = false;
}

void LineRendererConfig::Init(const CollisionManager* self, const CollisionManager* target) {
    // This comes before the checks, so a failed Init also leaves the object at the origin.
    transform().SetPosition(glm::vec3(0.0f));
    if (!self || !target) return;
    engine::Object* start = FirstNode(*self, startNode);
    engine::Object* end = EndNode(*target, endNode);
    if (!start || !end) return;
    // The ends are placed before activation, so the line does not appear at the positions of its
    // previous use.
    SetEndPosition(start, end);
    gameObject().SetActive(true);
    init = true;
}

void LineRendererConfig::SetEndPosition(engine::Object* start, engine::Object* end) {
    startPoint = start;
    endPoint = end;
    SetPosition();
}

void LineRendererConfig::SetPosition() {
    auto* start = startPoint.get();
    auto* end = endPoint.get();
    // When either node is gone, the line and its markers stay where they were last placed.
    if (!start || !end) return;
    if (auto* line = lineRenderer.get()) {
        line->SetPosition(0, start->transform().position());
        line->SetPosition(1, end->transform().position());
    }
    const glm::vec3 raise(0.0f, transform().position().y, 0.0f);
    if (auto* muzzle = rayMuzzle.get()) muzzle->transform().SetPosition(transform().position() + raise);
    if (auto* impact = rayImpact.get()) impact->transform().SetPosition(end->transform().position() + raise);
}
