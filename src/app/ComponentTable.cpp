#include "app/ComponentTable.h"

#include "battle/AStarTest.h"
#include "battle/ActionAnalyzeManager.h"
#include "battle/GridTileMono.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "battle/UnitPathFinding.h"

#include "engine/assets/component_registry.h"
#include "engine/motion/motion_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/renderers.h"

void RegisterComponentTypes() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Main();
    engine::RegisterRenderComponents(registry);
    engine::RegisterPhysicsComponents(registry);
    engine::RegisterMotionComponents(registry);
    registry.Register<TurnBaseAnalyzeManager>("TurnBaseAnalyzeManager");
    registry.Register<ActionAnalyzeManager>("ActionAnalyzeManager");
    registry.Register<SelectUnitManager>("SelectUnitManager");
    registry.Register<SqGrid>("SqGrid");
    registry.Register<GridTileMono>("GridTileMono");
    registry.Register<UnitPathFinding>("UnitPathFinding");
    registry.Register<AStarTest>("AStarTest");
}
