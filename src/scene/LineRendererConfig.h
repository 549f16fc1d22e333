#pragma once
// Beams from a caster to the target of its skill. The target-effect spawner hands both collision registries to
// the beam on the spawned copy, and the beam attaches its two ends to body nodes of the two units: a lightning
// bolt between two node objects, or a two-point line with a scrolling texture and optional muzzle and impact
// markers that follows both units every frame.
#include <boost/describe/class.hpp>

#include "data/AssetEnums.h"
#include "engine/render/renderers.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"

class CollisionManager;

class LightningBoltConfig : public engine::ComponentBase<LightningBoltConfig> {
public:
    engine::Handle<engine::LightningBolt> lightningBoltTemplateScriptBase;
    ColliderType startNode = ColliderType::HandL;
    ColliderType endNode = ColliderType::HitB;
    BOOST_DESCRIBE_CLASS(LightningBoltConfig, (), (lightningBoltTemplateScriptBase, startNode, endNode), (), ())

    void Init(const CollisionManager* self, const CollisionManager* target);
};

class LineRendererConfig : public engine::ComponentBase<LineRendererConfig> {
public:
    static constexpr float kMostInitialOffset = 5.0f;

    ColliderType startNode = ColliderType::HandL;
    ColliderType endNode = ColliderType::HitB;
    bool AnimateUV = false;
    float UVTime = 1.0f;
    engine::Handle<engine::Object> rayImpact;
    engine::Handle<engine::Object> rayMuzzle;
    BOOST_DESCRIBE_CLASS(LineRendererConfig, (), (startNode, endNode, AnimateUV, UVTime, rayImpact, rayMuzzle), (), ())

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void Init(const CollisionManager* self, const CollisionManager* target);
    void SetEndPosition(engine::Object* start, engine::Object* end);
    void SetPosition();

    bool isInit() const { return init; }
    float initialOffset() const { return initialBeamOffset; }

private:
    engine::Handle<engine::LineRenderer> lineRenderer;
    float animateUVTime = 0.0f;
    float initialBeamOffset = 0.0f;
    bool init = false;
    engine::Handle<engine::Object> startPoint;
    engine::Handle<engine::Object> endPoint;
};
