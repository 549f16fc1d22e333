#pragma once
// The role records of heroes and enemies: which attribute row, card-game row, conversion and upgrade rules
// make a unit of this role. The data store files both kinds in one map by role id.
#include "data/DataRoleRows.h"

class BaseRole : public RoleColumns {
public:
    virtual ~BaseRole() = default;
};

class PlayerRole : public BaseRole, public PlayerRoleColumns {};

class EnemyRole : public BaseRole, public EnemyRoleColumns {};
