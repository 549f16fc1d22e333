// A character's collider registry: its nodes by type, the weapon triggers bound to it, and the bookkeeping of one
// action's hit parts.
#include <gtest/gtest.h>

#include "actors/anim/AnimScene.h"
#include "actors/controllers/BaseTrigger.h"
#include "engine/core/log.h"

namespace {

using anim_scene::AnimScene;
using anim_scene::StubUnit;
using Type = CollisionManager::ColliderType;

class Blade : public engine::ComponentBase<Blade, BaseWeaponTrigger> {
public:
    void GetColliders() override {}
};

// Holds borrowed pointers into the scene's world, so it must not outlive the scene. Triggers keep
// the order of the nodes given to Build.
struct Rig {
    StubUnit* unit = nullptr;
    CollisionManager* registry = nullptr;
    std::vector<BaseTrigger*> triggers;
};

// A figure whose registry lists the given nodes, each a child with a blade, or a plain marker when `blade` is false.
Rig Build(AnimScene& scene, std::vector<std::pair<Type, bool>> nodes) {
    Rig rig;
    engine::Object& root = scene.world.CreateObject("Rig");
    // The figure gets a parent of its own because looking up type None is expected to return the
    // character's parent transform.
    engine::Object& figure = scene.world.CreateObject("Knight", &root);
    // Kept inactive while components and list entries are added, so the registry does not start on
    // a half-filled list.
    figure.SetActive(false);
    rig.unit = &figure.AddComponent<StubUnit>();
    auto& wrapper = figure.AddComponent<Controller>();
    wrapper.myController = rig.unit;
    auto& registry = figure.AddComponent<CollisionManager>();
    for (const auto& [type, blade] : nodes) {
        engine::Object& node = scene.world.CreateObject("Node", &figure);
        // The casts give both branches one type; pointers to the two trigger classes do not
        // convert to each other.
        BaseTrigger* trigger = blade ? static_cast<BaseTrigger*>(&node.AddComponent<Blade>())
                                     : static_cast<BaseTrigger*>(&node.AddComponent<ColliderTrigger>());
        rig.triggers.push_back(trigger);
        registry.colliderList.push_back({type, &node, nullptr, trigger});
    }
    // An entry without a node brings out the log message and the fallback to the character's own
    // transform. It is not added to rig.triggers, so those indices still match the nodes.
    registry.colliderList.push_back({Type::Head, nullptr, nullptr, nullptr});
    rig.registry = &registry;
    return rig;
}

TEST(CollisionManager, IndexesNodesBindsWeaponsAndExpandsPairs) {
    AnimScene scene;
    engine::LogCapture log;
    Rig rig = Build(scene, {{Type::WeaponFR, true},
                            {Type::WeaponFR, false},
                            {Type::WeaponFL, true},
                            {Type::WeaponFrontBase, true},
                            {Type::HitB, false}});
    rig.registry->gameObject().SetActive(true);
    EXPECT_TRUE(log.Contains("[Knight]'s ColliderType[Head] Node Is Null"));

    // The pair type expands to the right leg's slots followed by the left's: two for WeaponFR and
    // one for WeaponFL make three. The hands have no nodes, so their pair comes back empty.
    const auto legs = rig.registry->GetBaseWeaponTrigger<BaseWeaponTrigger>(Type::WeaponBothLegs);
    ASSERT_EQ(legs.size(), 3u);
    EXPECT_EQ(legs[0], rig.triggers[0]);
    EXPECT_EQ(legs[1], nullptr) << "a marker in a weapon slot leaves the slot empty";
    EXPECT_EQ(legs[2], rig.triggers[2]);
    EXPECT_TRUE(rig.registry->GetBaseWeaponTrigger<BaseWeaponTrigger>(Type::WeaponBothHands).empty());

    // Bound to the character; the base node is bound but no weapon.
    for (int i : {0, 2, 3}) {
        // Valid only for 0, 2 and 3, which were built with a blade; 1 and 4 are plain markers.
        auto* blade = static_cast<BaseWeaponTrigger*>(rig.triggers[i]);
        EXPECT_EQ(blade->collisionManager.get(), rig.registry) << i;
        EXPECT_EQ(blade->actionController.get(), rig.unit) << i;
    }
    EXPECT_EQ(rig.registry->GetTransformsByWeapons().size(), 2u);

    EXPECT_EQ(rig.registry->GetTransformByType(Type::HitB), &rig.triggers[4]->transform());
    EXPECT_EQ(rig.registry->GetTransformByType(Type::Head), &rig.registry->transform()) << "no node: the character";
    EXPECT_EQ(rig.registry->GetTransformByType(Type::None), rig.registry->transform().parent());
    EXPECT_EQ(rig.registry->GetBaseTriggerByType(Type::HitB), rig.triggers[4]);
    EXPECT_FALSE(rig.registry->GetWeaponInfos(Type::WeaponFR).has_value()) << "the editor listed no weapons";
}

TEST(CollisionManager, AStopClosesThePartAndTheEndTheAction) {
    AnimScene scene;
    auto& unit = scene.Figure("Knight");
    CollisionManager& registry = *unit.collisionManager;
    // No clip plays here, so the action's fields are filled by hand, with non-empty values that
    // make the clearing at the end visible.
    registry.currentAnimName = "Slash";
    registry.currentItemUuid = "card-1";
    registry.currentSkillUniqueId = 5;
    registry.eventAddCountDict[1] = 2;
    registry.AddActionHitCount(9, 5);
    registry.AddActionHitCount(9, 3);
    registry.AddActionPartHitCount(9, 1);

    // Closes one hit part: the stop count goes from 0 to 1 and the part's count for 9 drops to 0,
    // while the action's count stays at 3 until ActionEnd.
    registry.ActionStop(1);
    EXPECT_EQ(registry.GetStopTimes(), 1);
    EXPECT_EQ(registry.FindActionPartHitCount(9), 0);
    EXPECT_EQ(registry.FindActionHitCount(9), 3) << "counts of the whole action stay, replaced not summed";

    registry.ActionEnd(1);
    EXPECT_EQ(registry.GetStopTimes(), 0);
    EXPECT_EQ(registry.FindActionHitCount(9), 0);
    EXPECT_EQ(registry.GetCountByEventId(1), 0);
    EXPECT_TRUE(registry.currentAnimName.empty());
    EXPECT_TRUE(registry.currentItemUuid.empty());
    EXPECT_EQ(registry.currentSkillUniqueId, 0);
}

}  // namespace
