/*
 * Holds plain level data, the motion settings of a prop and a list of carpet pieces typed as
 * header, middle or tail, and describes selected fields to Boost for generic access by name.
 */
#pragma once
// Authoring values of level props that carry no behaviour of their own.
#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>

#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine {
class Object;
}

class SceneProp : public engine::ComponentBase<SceneProp> {
public:
    // The numbers are explicit, so a mode added in between does not renumber the others.
    enum class TriggerMode : std::int32_t {
        None = 0,
        CollisionBySelf = 1,
        CollisionBySource = 2,
        Levers = 3,
        Timer = 4,
        HasProps = 5
    };
    enum class MoveMode : std::int32_t { None = 0, Hidden = 1, UpDownPipeline = 2 };

    glm::vec3 moveDir{0.0f};
    float moveSpeed = 0;
    bool moveBack = false;
    int executionTimes = 0;

    BOOST_DESCRIBE_CLASS(SceneProp, (), (moveDir, moveSpeed, moveBack, executionTimes), (), ())
};

enum class CarpetType : std::int32_t { Header = 0, Middle = 1, Tail = 2 };
BOOST_DESCRIBE_ENUM(CarpetType, Header, Middle, Tail)

struct Carpet {
    CarpetType type = CarpetType::Header;
    engine::Handle<engine::Object> template_;
    float lenght = 0;
    glm::vec3 offset{0.0f};
    glm::vec3 rota{0.0f};
    // Defaults to one, the neutral value of a scale, as zero is for offset and rota.
    glm::vec3 scale{1.0f};
};

class AutoCarpet : public engine::ComponentBase<AutoCarpet> {
public:
    glm::vec3 startPoint{0.0f};
    float distance = 0;
    std::vector<Carpet> carpets;

    BOOST_DESCRIBE_CLASS(AutoCarpet, (), (startPoint, distance), (), ())
};
