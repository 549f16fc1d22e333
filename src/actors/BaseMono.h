#pragma once
// What stands for a unit or a cell in the scene and carries the id under which the rest of the game knows it:
// a unit's scene object (its id is the unit object id) or one tile of the battle grid.
#include <boost/describe/class.hpp>

#include "engine/world/component.h"

class BaseMono : public engine::Component {
public:
    // The id under which the rest of the game knows this scene object: the component's own instance id, taken
    // when it is made (a copy takes its own).
    int instanceID = 0;

protected:
    BaseMono() : instanceID(GetInstanceID()) {}
    BaseMono(const BaseMono& other) : engine::Component(other), instanceID(GetInstanceID()) {}
};

// One cell of the battle grid in the scene. The grid writes the cell from the tile's name "x_y" when it is built.
class GridTileMono : public engine::ComponentBase<GridTileMono, BaseMono> {
public:
    int x = 0;
    int y = 0;
    BOOST_DESCRIBE_CLASS(GridTileMono, (), (x, y), (), ())
};
