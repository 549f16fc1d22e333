#pragma once
// A development scene's path-search bench: it lays out its own grid of tiles and paints the path of the body
// search between two cells.
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "battle/AStarPathFinding.h"
#include "engine/render/material.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine {
class MeshRenderer;
class Object;
}  // namespace engine

class AStarTest : public engine::ComponentBase<AStarTest> {
public:
    void Awake() override;
    // Paints one search from (startX, startY) to (endX, endY) for a body of `size`.
    void Test();

    engine::Handle<engine::Object> group;
    engine::Handle<engine::Object> tileTemplate;
    std::string normalMaterial;
    std::string walkMaterial;
    std::string obstacleMaterial;
    std::string skillRangeMaterial;
    int width = 0;
    int height = 0;
    std::vector<glm::ivec2> obstacles;
    int startX = 0;
    int startY = 0;
    int endX = 0;
    int endY = 0;
    int size = 1;
    BOOST_DESCRIBE_CLASS(AStarTest, (),
                         (group, tileTemplate, normalMaterial, walkMaterial, obstacleMaterial, skillRangeMaterial,
                          width, height, obstacles, startX, startY, endX, endY, size),
                         (), ())

    std::vector<engine::Handle<engine::MeshRenderer>> meshRenderers;
    engine::MaterialRef normalMaterials;
    engine::MaterialRef walkMaterials;
    engine::MaterialRef obstacleMaterials;
    engine::MaterialRef skillRangeMaterials;
    std::vector<Position> lastPath;
    BMap logicMap;
    std::shared_ptr<AStarPathFinding2> start;

private:
    void Paint(int x, int y, const engine::MaterialRef& material);
};
