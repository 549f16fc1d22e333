#include "app/ComponentTable.h"

#include "cards/view/BaseClick.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "cards/view/TargetingArrow.h"
#include "engine/assets/component_registry.h"
#include "engine/motion/motion_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/renderers.h"
#include "ui/HealthBar.h"
#include "ui/HudCounters.h"

void RegisterComponentTypes() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Main();
    engine::RegisterRenderComponents(registry);
    engine::RegisterPhysicsComponents(registry);
    engine::RegisterMotionComponents(registry);
    registry.Register<HandCardManager>("HandCardManager");
    registry.Register<CardObject>("CardObject");
    registry.Register<TargetingArrow>("TargetingArrow");
    registry.Register<DrawPile>("DrawPile");
    registry.Register<DiscardPile>("DiscardPile");
    registry.Register<AshesPile>("AshesPile");
    registry.Register<PlayEnd>("PlayEnd");
    registry.Register<HealthBar>("HealthBar");
    registry.Register<PlayerTitel>("PlayerTitel");
    registry.Register<ActionPointUpdate>("ActionPointUpdate");
    registry.Register<CharacterImageUpdate>("CharacterImageUpdate");
}
