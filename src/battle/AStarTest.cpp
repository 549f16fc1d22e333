/*
 * Builds a grid of tiles with its own logic map and shows on it what the body search finds. Awake
 * creates the tiles, marks the obstacles and binds the search to the map; Test then resets the
 * colours, runs one search and paints the result. Both go through Paint, which finds a tile by the
 * same column-by-column index Awake stored it under.
 */
#include "battle/AStarTest.h"

#include "engine/render/renderers.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

void AStarTest::Awake() {
    auto& library = gameObject().world().Service<engine::MaterialLibrary>();
    const auto find = [&](const std::string& name) { return name.empty() ? nullptr : library.Find(name); };
    normalMaterials = find(normalMaterial);
    walkMaterials = find(walkMaterial);
    obstacleMaterials = find(obstacleMaterial);
    skillRangeMaterials = find(skillRangeMaterial);
    meshRenderers.assign(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)),
                         {});
    logicMap = BMap(width, height);
    for (int c = 0; c < width; ++c) {
        for (int r = 0; r < height; ++r) {
            if (!tileTemplate) continue;
            auto& tile = engine::Instantiate(*tileTemplate, group.get());
            // Grid y becomes world z, and the quarter turn about x lays the tile flat.
            tile.transform().SetPosition(glm::vec3(static_cast<float>(c), 2.0f, static_cast<float>(r)));
            tile.transform().SetRotation(glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f))));
            meshRenderers[static_cast<std::size_t>(c) * static_cast<std::size_t>(height) +
                          static_cast<std::size_t>(r)] = tile.GetComponent<engine::MeshRenderer>();
            Paint(c, r, normalMaterials);
        }
    }
    for (const auto cell : obstacles) {
        if (auto* node = logicMap.GetMapNode(cell.x, cell.y)) node->UnitId = MapNode::kObstacle;
        Paint(cell.x, cell.y, obstacleMaterials);
    }
    // The search copies the map's size and keeps its address, so logicMap must have its final
    // dimensions by now.
    start = std::make_shared<AStarPathFinding2>(logicMap);
}

void AStarTest::Paint(int x, int y, const engine::MaterialRef& material) {
    // The bounds test guards the index below, since obstacles may lie off the grid. A null
    // material leaves the tile as it is.
    if (x < 0 || y < 0 || x >= width || y >= height || !material) return;
    if (auto* renderer =
            meshRenderers[static_cast<std::size_t>(x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(y)]
                .get())
        renderer->material = material;
}

void AStarTest::Test() {
    if (!start) return;
    for (int c = 0; c < width; ++c) {
        for (int r = 0; r < height; ++r)
            Paint(c, r, normalMaterials);
    }
    for (const auto cell : obstacles)
        Paint(cell.x, cell.y, obstacleMaterials);
    for (const auto position : lastPath)
        Paint(position.x, position.y, normalMaterials);
    start->SetInfo(0, size);
    // No path becomes an empty list, so nothing is highlighted. On a free row from (0, 0) to (3,
    // 0) at size 1, the painted cells are (2, 0), (1, 0) and (0, 0), without the end.
    lastPath = start->FindPath(Position(startX, startY), Position(endX, endY)).value_or(std::vector<Position>{});
    for (const auto position : lastPath)
        Paint(position.x, position.y, skillRangeMaterials);
}
