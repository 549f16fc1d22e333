#pragma once
// One tile of the battlefield: the scene object a touch lands on, and the cell of the grid it stands for.
#include <boost/describe/class.hpp>

#include "engine/world/component.h"

class GridTileMono : public engine::ComponentBase<GridTileMono> {
public:
    // The cell, written by the grid when it is built from the tiles' names.
    int x = 0;
    int y = 0;
    BOOST_DESCRIBE_CLASS(GridTileMono, (), (x, y), (), ())
};
