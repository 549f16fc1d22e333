#include "app/ComponentTable.h"

#include "engine/assets/component_registry.h"
#include "engine/motion/motion_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/renderers.h"
#include "scene/LineRendererConfig.h"
#include "scene/MyAudioSource.h"
#include "scene/ObjBullet.h"
#include "scene/ObjPosition.h"
#include "scene/PositionTipEffect.h"

void RegisterComponentTypes() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Main();
    engine::RegisterRenderComponents(registry);
    engine::RegisterPhysicsComponents(registry);
    engine::RegisterMotionComponents(registry);
    registry.Register<ObjBullet>("ObjBullet");
    registry.Register<MyAudioSource>("MyAudioSource");
    registry.Register<ObjPosition>("ObjPosition");
    registry.Register<LightningBoltConfig>("LightningBoltConfig");
    registry.Register<LineRendererConfig>("LineRendererConfig");
    registry.Register<PositionTipEffect>("PositionTipEffect");
}
