#pragma once
// Rows of the attack-animation events: the hit windows of attack animations.
// Each row names the record class it fills and the table it is stored in; its column list, given once
// below, drives every reader and writer of the table.
#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataEnums.h"

class AttackAnimEvent;

struct AnimEventColumns {
    int Id = 0;
    int AnimId = 0;
    std::string AnimName;

    friend bool operator==(const AnimEventColumns&, const AnimEventColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(AnimEventColumns, (), (Id, AnimId, AnimName))

struct AttackAnimEventColumns {
    int Node = 0;
    int ActionMaxHit = 0;
    int MaxHit = 0;
    int Start = 0;
    int Best = 0;
    int End = 0;
    int Space = 0;
    int ConfirmEnd = 0;
    std::vector<int> Appoints;
    bool DisBestPoint = false;

    friend bool operator==(const AttackAnimEventColumns&, const AttackAnimEventColumns&) = default;
};
BOOST_DESCRIBE_STRUCT(AttackAnimEventColumns, (),
                      (Node, ActionMaxHit, MaxHit, Start, Best, End, Space, ConfirmEnd, Appoints, DisBestPoint))

struct DataAttackAnimEvent : AnimEventColumns, AttackAnimEventColumns {
    using Record = AttackAnimEvent;
    static constexpr std::string_view TableName = "AttackAnimEvent";

    friend bool operator==(const DataAttackAnimEvent&, const DataAttackAnimEvent&) = default;
};
BOOST_DESCRIBE_STRUCT(DataAttackAnimEvent, (AnimEventColumns, AttackAnimEventColumns), ())
