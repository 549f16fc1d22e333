#include "app/ComponentTable.h"

<<<<<<< HEAD
#include "data/TestDB.h"
=======
#include "actors/BaseMono.h"
#include "actors/PublicDataManager.h"

>>>>>>> actors-ctrl
#include "engine/assets/component_registry.h"
#include "engine/motion/motion_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/renderers.h"

void RegisterComponentTypes() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Main();
    engine::RegisterRenderComponents(registry);
    engine::RegisterPhysicsComponents(registry);
    engine::RegisterMotionComponents(registry);
<<<<<<< HEAD
    registry.Register<TestDB>("TestDB");
=======
    registry.Register<PublicDataManager>("PublicDataManager");
    registry.Register<GridTileMono>("GridTileMono");
>>>>>>> actors-ctrl
}
