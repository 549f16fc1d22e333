#pragma once
// The base of the components that the effect spawners start on a spawned copy: attack areas, movers and
// emitters. A spawner hands each of them the owner's unit object id, the owner's node, the motion record of the
// copy (its own copy of it) and a facing factor, 0 meaning "take the owner's facing".
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>

#include "data/ActionWeaponData.h"
#include "data/AssetEnums.h"
#include "data/ObjMoveVelocityData.h"
#include "engine/world/component.h"

class MyObj : public engine::Component {
public:
    enum class Shape : std::int32_t { Sphere = 0, Capsule = 1 };
    // What a moving object does when it meets a wall or the ground.
    enum class StopType : std::int32_t {
        Stay = 0,
        Explosive = 1,
        Rebound = 2,
        Invalid = 3,
        StayByEnemy = 4,
        StayByEnemyOfX = 5
    };
    // The space a moving object spins in; None does not spin.
    enum class RotaTarget : std::int32_t { None = 0, Local = 1, World = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(Shape, Sphere, Capsule)
    BOOST_DESCRIBE_NESTED_ENUM(StopType, Stay, Explosive, Rebound, Invalid, StayByEnemy, StayByEnemyOfX)
    BOOST_DESCRIBE_NESTED_ENUM(RotaTarget, None, Local, World)

    virtual void ObjStart(int objInstanceID, ColliderType colliderType, ObjMoveVelocitys objData,
                          float tempForwardX) = 0;

    // The hit this object deals, taken from the motion record at its start.
    HitSetting hitSetting;

protected:
    MyObj() = default;
    MyObj(const MyObj&) = default;
};
