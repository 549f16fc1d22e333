#include "app/ComponentTable.h"

#include "actors/BaseMono.h"
#include "actors/PublicDataManager.h"
#include "data/TestDB.h"
#include "engine/assets/component_registry.h"
#include "engine/motion/motion_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/renderers.h"
#include "run/PlayerManager.h"
#include "run/SceneConfigure.h"
#include "scene/LineRendererConfig.h"
#include "scene/MyAudioSource.h"
#include "scene/ObjBullet.h"
#include "scene/ObjPosition.h"
#include "scene/PositionTipEffect.h"

// One block a folder, so that the folders' additions never meet.
void RegisterComponentTypes() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Main();
    engine::RegisterRenderComponents(registry);
    engine::RegisterPhysicsComponents(registry);
    engine::RegisterMotionComponents(registry);

    // ---- data
    registry.Register<TestDB>("TestDB");

    // ---- actors
    registry.Register<PublicDataManager>("PublicDataManager");
    registry.Register<GridTileMono>("GridTileMono");

    // ---- actors/anim

    // ---- actors/controllers

    // ---- scene
    registry.Register<ObjBullet>("ObjBullet");
    registry.Register<MyAudioSource>("MyAudioSource");
    registry.Register<ObjPosition>("ObjPosition");
    registry.Register<LightningBoltConfig>("LightningBoltConfig");
    registry.Register<LineRendererConfig>("LineRendererConfig");
    registry.Register<PositionTipEffect>("PositionTipEffect");

    // ---- cards

    // ---- cards/view

    // ---- battle

    // ---- run
    registry.Register<PlayerManager>("PlayerManager");
    registry.Register<SceneConfigure>("SceneConfigure");

    // ---- ui
}
