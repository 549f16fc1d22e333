/*
 * Ties type names to C++ types in two tables: components go to the component registry, and
 * animation state behaviours to a registry of their own. The engine's types are entered first,
 * then the game's, folder by folder. Each string is the name a template must use, and it matches
 * the class name without its namespace. RunGame calls this before the boot takes its first step,
 * because a name has to be known before anything is built from it.
 */
#include "app/ComponentTable.h"

#include "actors/BaseMono.h"
#include "actors/PublicDataManager.h"
#include "actors/anim/CharacterStates.h"
#include "actors/anim/CollisionManager.h"
#include "actors/anim/Controller.h"
#include "actors/controllers/BaseTrigger.h"
#include "actors/controllers/EffectTrigger.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/FllowCamera.h"
#include "actors/controllers/FreeCameraController.h"
#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/PlayerController.h"
#include "actors/controllers/QuorvelPlayer.h"
#include "battle/AStarTest.h"
#include "battle/ActionAnalyzeManager.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "battle/UnitPathFinding.h"
#include "cards/CardManager.h"
#include "cards/view/BaseClick.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "cards/view/PilePoints.h"
#include "cards/view/TargetingArrow.h"
#include "combat/summons/BaseSummon.h"
#include "data/TestDB.h"
#include "devtools/DevScenes.h"
#include "devtools/ShowAction.h"
#include "devtools/TestAddAttr.h"
#include "devtools/TestAnim.h"
#include "engine/ai/behavior_tree.h"
#include "engine/assets/component_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/motion_components.h"
#include "engine/motion/state_behaviour_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_components.h"
#include "engine/render/renderers.h"
#include "run/PlayerManager.h"
#include "run/SceneConfigure.h"
#include "scene/AITasks.h"
#include "scene/BaseAI.h"
#include "scene/BaseOperation.h"
#include "scene/BaseTrap.h"
#include "scene/CamCollider3D.h"
#include "scene/Elevator.h"
#include "scene/Ladder.h"
#include "scene/LineRendererConfig.h"
#include "scene/MyAudioSource.h"
#include "scene/MySceneManager.h"
#include "scene/ObjBaseAttack.h"
#include "scene/ObjBaseMove.h"
#include "scene/ObjBullet.h"
#include "scene/ObjPosition.h"
#include "scene/PositionTipEffect.h"
#include "scene/SceneProp.h"
#include "ui/HealthBar.h"
#include "ui/HudCounters.h"
#include "ui/WindowsAnim.h"

// One block a folder, so that the folders' additions never meet.
void RegisterComponentTypes() {
    // Registering a type needs its full definition, which is why the headers of all these folders
    // meet here. A new component needs its include above and a line in its folder's block.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Main();
    // The engine's groups go first, so a game type that reused one of their names would be the one
    // to find it taken.
    engine::RegisterRenderComponents(registry);
    engine::RegisterPhysicsComponents(registry);
    engine::RegisterMotionComponents(registry);
    engine::RegisterAudioComponents(registry);

    // ---- data
    registry.Register<TestDB>("TestDB");

    // ---- actors
    registry.Register<PublicDataManager>("PublicDataManager");
    // No header above carries this type's name; it comes in through another include, so removing
    // an include that looks idle can break a line like this.
    registry.Register<GridTileMono>("GridTileMono");

    // ---- actors/anim
    registry.Register<CollisionManager>("CollisionManager");
    registry.Register<Controller>("Controller");
    registry.Register<NpcController>("NpcController");
    // State behaviours have their own registry, and entering one in the component registry would
    // leave it out of this table. The reference stays in scope for the whole function because the
    // devtools block adds to it again.
    engine::StateBehaviourRegistry& behaviours = engine::StateBehaviourRegistry::Main();
    behaviours.Register<UsedItemState>("UsedItemState");
    behaviours.Register<IdleState>("IdleState");
    behaviours.Register<SheathState>("SheathState");
    behaviours.Register<DieState>("DieState");
    behaviours.Register<AttackState>("AttackState");
    behaviours.Register<JumpAttackState>("JumpAttackState");
    behaviours.Register<BlockState>("BlockState");
    behaviours.Register<ClimbState>("ClimbState");
    behaviours.Register<EnemyAtkState>("EnemyAtkState");
    behaviours.Register<HitState>("HitState");

    // ---- actors/controllers
    registry.Register<EnemyCharacterController>("EnemyCharacterController");
    registry.Register<NewCharacterController>("NewCharacterController");
    registry.Register<PlayerController>("PlayerController");
    // A separate type from EnemyCharacterController above, and the names are close: a template
    // that uses one does not get the other.
    registry.Register<EnemyController>("EnemyController");
    registry.Register<ColliderTrigger>("ColliderTrigger");
    registry.Register<TriggerTrap>("TriggerTrap");
    // Each weapon trigger has its own entry, since one call ties a single type to a single name.
    // Registering WeaponTrigger does not bring in the box, capsule, sphere or player kinds.
    registry.Register<BoxWeaponTrigger>("BoxWeaponTrigger");
    registry.Register<CapsuleWeaponTrigger>("CapsuleWeaponTrigger");
    registry.Register<SphereWeaponTrigger>("SphereWeaponTrigger");
    registry.Register<WeaponTrigger>("WeaponTrigger");
    registry.Register<PlayerWeaponTrigger>("PlayerWeaponTrigger");
    registry.Register<EffectTrigger>("EffectTrigger");
    // The spelling is part of the name that templates use, so renaming the class means changing
    // the templates along with the string. GameBoot also looks for an instance of this type once
    // the main scene is loaded, and adds no audio sources when there is none.
    registry.Register<FllowCamera>("FllowCamera");
    registry.Register<FreeCameraController>("FreeCameraController");
    // Its BOOST_DESCRIBE_CLASS lists just CameraFollowPoint, Character and combineExpireIn, so
    // reflection sees those three. The facing and the press times are state of the running game
    // and stay out of it.
    registry.Register<QuorvelPlayer>("QuorvelPlayer");

    // ---- scene
    registry.Register<ObjBullet>("ObjBullet");
    registry.Register<MyAudioSource>("MyAudioSource");
    registry.Register<MySceneManager>("MySceneManager");
    registry.Register<PositionManager>("PositionManager");
    registry.Register<CamCollider3D>("CamCollider3D");
    registry.Register<ObjPosition>("ObjPosition");
    registry.Register<LightningBoltConfig>("LightningBoltConfig");
    registry.Register<LineRendererConfig>("LineRendererConfig");
    registry.Register<PositionTipEffect>("PositionTipEffect");
    registry.Register<ObjBaseAttack>("ObjBaseAttack");
    registry.Register<ObjExplosion>("ObjExplosion");
    registry.Register<ObjBaseMove>("ObjBaseMove");
    registry.Register<ObjSpawn>("ObjSpawn");
    registry.Register<ObjWeaponMove>("ObjWeaponMove");
    registry.Register<ObjMissile>("ObjMissile");
    // An engine type, entered here beside the game's AI types and not through the engine calls at
    // the top. The name leaves out the engine namespace.
    registry.Register<engine::BehaviorTree>("BehaviorTree");
    registry.Register<BaseEnemyAI>("BaseEnemyAI");
    // Takes no registry, so where the tasks are entered is decided inside it. Being called from
    // here, it shares the rule of one call per process.
    RegisterAITasks();
    registry.Register<ItemOperation>("ItemOperation");
    registry.Register<NpcOperation>("NpcOperation");
    registry.Register<TriggerNpc>("TriggerNpc");
    registry.Register<HiddenOperation>("HiddenOperation");
    registry.Register<LeversOperation>("LeversOperation");
    registry.Register<LeversParent>("LeversParent");
    registry.Register<ActivateProp>("ActivateProp");
    registry.Register<Elevator>("Elevator");
    registry.Register<Fence>("Fence");
    registry.Register<Ladder>("Ladder");
    registry.Register<SceneProp>("SceneProp");
    registry.Register<AutoCarpet>("AutoCarpet");
    registry.Register<AnimTrap>("AnimTrap");
    registry.Register<RotateTrap>("RotateTrap");
    registry.Register<Spines>("Spines");

    // ---- combat
    registry.Register<ObjSummon>("ObjSummon");
    // The include for the summons is BaseSummon.h, but that is not a name templates can use: they
    // pick one of the four kinds in this block.
    registry.Register<TrapSummon>("TrapSummon");
    registry.Register<PetSummon>("PetSummon");
    registry.Register<LocationSummon>("LocationSummon");

    // ---- cards
    registry.Register<CardManager>("CardManager");

    // ---- cards/view
    registry.Register<HandCardManager>("HandCardManager");
    registry.Register<CardObject>("CardObject");
    registry.Register<TargetingArrow>("TargetingArrow");
    registry.Register<DrawPile>("DrawPile");
    registry.Register<DiscardPile>("DiscardPile");
    registry.Register<AshesPile>("AshesPile");
    registry.Register<PlayEnd>("PlayEnd");
    registry.Register<PilePoints>("PilePoints");

    // ---- battle
    registry.Register<TurnBaseAnalyzeManager>("TurnBaseAnalyzeManager");
    registry.Register<ActionAnalyzeManager>("ActionAnalyzeManager");
    registry.Register<SelectUnitManager>("SelectUnitManager");
    registry.Register<SqGrid>("SqGrid");
    // BattleSetup refuses to place a unit whose object lacks this component, so the templates of
    // heroes and enemies both depend on this entry.
    registry.Register<UnitPathFinding>("UnitPathFinding");
    registry.Register<AStarTest>("AStarTest");

    // ---- run
    registry.Register<PlayerManager>("PlayerManager");
    registry.Register<SceneConfigure>("SceneConfigure");

    // ---- devtools
    registry.Register<DevSceneSetup>("DevSceneSetup");
    // The development types are entered on every start, with no build switch around them, because
    // the --scene option can ask for a development scene in an ordinary run.
    registry.Register<TestAddAttr>("TestAddAttr");
    registry.Register<ShowAction>("ShowAction");
    registry.Register<TestAnim>("TestAnim");
    registry.Register<UISelect>("UISelect");
    registry.Register<Test>("Test");
    registry.Register<MyController>("MyController");
    registry.Register<MyCharacterController>("MyCharacterController");
    // These two belong to the behaviour registry although they stand among components. Their
    // prefix keeps them apart from AttackState and ClimbState, which are already entered in the
    // same table.
    behaviours.Register<MyAttackState>("MyAttackState");
    behaviours.Register<MyClimbState>("MyClimbState");

    // ---- ui
    registry.Register<WindowsAnim>("WindowsAnim");
    registry.Register<HealthBar>("HealthBar");
    // The string repeats the class's own spelling, and a template has to do the same.
    registry.Register<PlayerTitel>("PlayerTitel");
    registry.Register<ActionPointUpdate>("ActionPointUpdate");
    registry.Register<CharacterImageUpdate>("CharacterImageUpdate");
}
