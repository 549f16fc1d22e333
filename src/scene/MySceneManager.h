#pragma once
// The arenas of a real-time level: per scene id the left wall, the right wall and the centre, from which the
// enemy AI measures distances to walls and corners.
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/world/handle.h"
#include "engine/world/singleton.h"
#include "engine/world/transform.h"

namespace engine {
class Object;
}

struct ScenePosition {
    int sceneId = 0;
    engine::Handle<engine::Object> leftCorner;
    engine::Handle<engine::Object> RightCorner;
    engine::Handle<engine::Object> Center;
};
BOOST_DESCRIBE_STRUCT(ScenePosition, (), (sceneId, leftCorner, RightCorner, Center))

class MySceneManager : public engine::SingletonComponent<MySceneManager> {
public:
    // The first record of the scene id: true and the record; none gives false and an empty record.
    bool FindSpBySceneName(int sceneId, ScenePosition& sp) const;

    std::vector<ScenePosition> scenePositions;

    BOOST_DESCRIBE_CLASS(MySceneManager, (), (scenePositions), (), ())
};
