/*
 * Turns loose triangles into a single-tile Detour mesh and finds nearest points on it. Bake checks
 * the indices, has BuildPolygons run the Recast stages from voxels to polygons, packs the result
 * into tile data and installs a mesh with its query; SamplePosition works through that query. The
 * query points into the mesh, so the mesh must outlive it. Bake clears the old pair first and
 * installs the new one last, so a failure in between leaves nothing to query.
 */
#include "engine/physics/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/log.h"

namespace engine::physics {

namespace {

// Detour takes at most six vertices per polygon; with a larger value dtCreateNavMeshData fails in
// Bake.
constexpr int kMaxVerticesPerPolygon = 6;
constexpr int kQueryNodes = 256;
// Region sizes count grid cells, not world units: at the default cell size of 0.1, 4 cells cover
// 0.04 square units.
constexpr int kMinRegionArea = 4;
constexpr int kMergeRegionArea = 20;
constexpr float kMaxEdgeError = 1.3f;
constexpr float kDetailSampleDistance = 6.0f;
constexpr float kDetailSampleError = 1.0f;

// Recast and Detour objects come from the libraries' own allocators, so unique_ptr needs the
// matching free function to release them on an early return.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
struct NavMeshFree {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryFree {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

// The baked polygons and their details, ready to become a Detour tile.
struct Polygons {
    std::unique_ptr<rcPolyMesh, PolyMeshFree> mesh;
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail;
};

// Needs at least one vertex and indices already checked by Bake. Nullopt stands both for a failed
// stage and for a source with nothing to walk on.
std::optional<Polygons> BuildPolygons(const NavMeshSource& source, const NavMeshSettings& s, rcContext& context) {
    const auto* verts = &source.vertices[0].x;
    const int vertexCount = static_cast<int>(source.vertices.size());
    const int triangleCount = static_cast<int>(source.triangles.size() / 3);
    float bmin[3], bmax[3];
    rcCalcBounds(verts, vertexCount, bmin, bmax);
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, s.cellSize, &width, &height);
    // A source flat in x or z gives an empty grid, which the rasteriser cannot take.
    if (width < 1 || height < 1) return std::nullopt;

    // Agent sizes become whole cells, rounded to the strict side: height and radius up, climb
    // down. The defaults give 20 cells of headroom, 4 of climb and 5 of radius.
    const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    const int walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));

    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, width, height, bmin, bmax, s.cellSize, s.cellHeight))
        return std::nullopt;
    std::vector<unsigned char> areas(triangleCount, 0);
    rcMarkWalkableTriangles(&context, s.agentMaxSlopeDegrees, verts, vertexCount, source.triangles.data(),
                            triangleCount, areas.data());
    if (std::none_of(areas.begin(), areas.end(), [](unsigned char a) { return a != RC_NULL_AREA; }))
        return std::nullopt;
    if (!rcRasterizeTriangles(&context, verts, vertexCount, source.triangles.data(), areas.data(), triangleCount,
                              *solid, walkableClimb))
        return std::nullopt;
    // The order matters: the first filter makes low obstacles walkable again, and the ledge and
    // headroom filters must come later to take back spans where the agent cannot stand.
    rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *solid);
    rcFilterLedgeSpans(&context, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactFree> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *solid, *compact))
        return std::nullopt;
    // Pulls the walkable area in from its borders by the agent's radius, so that mesh points suit
    // the agent's centre. Strips narrower than about twice the radius vanish here.
    if (!rcErodeWalkableArea(&context, walkableRadius, *compact)) return std::nullopt;
    if (!rcBuildDistanceField(&context, *compact)) return std::nullopt;
    if (!rcBuildRegions(&context, *compact, 0, kMinRegionArea, kMergeRegionArea)) return std::nullopt;

    std::unique_ptr<rcContourSet, ContoursFree> contours(rcAllocContourSet());
    const int maxEdge = static_cast<int>(12.0f / s.cellSize);
    if (!contours || !rcBuildContours(&context, *compact, kMaxEdgeError, maxEdge, *contours)) return std::nullopt;

    Polygons result;
    result.mesh.reset(rcAllocPolyMesh());
    if (!result.mesh || !rcBuildPolyMesh(&context, *contours, kMaxVerticesPerPolygon, *result.mesh))
        return std::nullopt;
    result.detail.reset(rcAllocPolyMeshDetail());
    if (!result.detail || !rcBuildPolyMeshDetail(&context, *result.mesh, *compact, s.cellSize * kDetailSampleDistance,
                                                 s.cellHeight * kDetailSampleError, *result.detail))
        return std::nullopt;
    // The stages can all succeed with no polygon left, for instance when erosion has taken the
    // whole surface.
    if (result.mesh->npolys == 0) return std::nullopt;
    return result;
}

}  // namespace

void NavMeshSource::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

void NavMeshSource::AddBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation) {
    const auto corner = [&](float x, float y, float z) {
        return center + rotation * (glm::vec3(x, y, z) * halfExtents);
    };
    // Each face as its outward axis and two in-face axes.
    const std::array<std::array<glm::vec3, 3>, 6> faces = {{
        {glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)},
        {glm::vec3(0, -1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)},
        {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)},
        {glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)},
        {glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)},
        {glm::vec3(0, 0, -1), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)},
    }};
    for (const auto& [n, u, v] : faces) {
        const auto at = [&](float a, float b) {
            const glm::vec3 p = n + u * a + v * b;
            return corner(p.x, p.y, p.z);
        };
        // The corners go round the face, so swapping p1 and p3 reverses the winding and keeps the
        // shared diagonal p0 to p2. For the top of an unrotated box with half extents 1, the edges
        // (2,0,0) and (2,0,2) have the cross product (0,-4,0), against the normal, so they are
        // swapped.
        glm::vec3 p0 = at(-1, -1), p1 = at(1, -1), p2 = at(1, 1), p3 = at(-1, 1);
        // Wind each face so that its normal points out of the box.
        if (glm::dot(glm::cross(p1 - p0, p2 - p0), rotation * n) < 0.0f) std::swap(p1, p3);
        AddTriangle(p0, p1, p2);
        AddTriangle(p0, p2, p3);
    }
}

// Members are destroyed in reverse order, so the query goes before the mesh it points into; Clear
// follows the same order.
struct NavMesh::Impl {
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query;
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}

NavMesh::~NavMesh() = default;

void NavMesh::Clear() {
    impl_->query.reset();
    impl_->mesh.reset();
}

bool NavMesh::empty() const {
    return !impl_->query;
}

bool NavMesh::Bake(const NavMeshSource& source, const NavMeshSettings& settings) {
    Clear();
    if (source.triangles.empty() || source.triangles.size() % 3 != 0 ||
        std::any_of(source.triangles.begin(), source.triangles.end(),
                    [&](int i) { return i < 0 || i >= static_cast<int>(source.vertices.size()); })) {
        Log::Error("NavMesh: the source has no usable triangles");
        return false;
    }
    rcContext context(false);
    auto polygons = BuildPolygons(source, settings, context);
    if (!polygons) {
        Log::Error("NavMesh: nothing walkable in {0} triangles", source.triangles.size() / 3);
        return false;
    }
    rcPolyMesh& poly = *polygons->mesh;
    // Moves the walkable mark from Recast's area id to a Detour flag, because the filter in
    // SamplePosition tests flags. Area 0 then gives the polygons one common cost.
    for (int i = 0; i < poly.npolys; ++i) {
        poly.flags[i] = poly.areas[i] == RC_WALKABLE_AREA ? static_cast<unsigned short>(kWalkableArea) : 0;
        poly.areas[i] = 0;
    }
    const rcPolyMeshDetail& detail = *polygons->detail;
    // Zeroed first, so the fields not set below, such as off-mesh links, count as absent. The
    // pointers borrow from `polygons`, which must live until the data is packed.
    dtNavMeshCreateParams params{};
    params.verts = poly.verts;
    params.vertCount = poly.nverts;
    params.polys = poly.polys;
    params.polyFlags = poly.flags;
    params.polyAreas = poly.areas;
    params.polyCount = poly.npolys;
    params.nvp = poly.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    std::copy(poly.bmin, poly.bmin + 3, params.bmin);
    std::copy(poly.bmax, poly.bmax + 3, params.bmax);
    params.cs = poly.cs;
    params.ch = poly.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Log::Error("NavMesh: the baked polygons could not be packed");
        return false;
    }
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh(dtAllocNavMesh());
    // With this flag the mesh owns `data` and frees it, also when init fails.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        if (!mesh) dtFree(data);
        Log::Error("NavMesh: the baked tile was refused");
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) return false;
    impl_->mesh = std::move(mesh);
    impl_->query = std::move(query);
    return true;
}

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 position, float maxDistance, std::uint32_t areaMask) const {
    if (!impl_->query || !(maxDistance >= 0.0f)) return std::nullopt;
    dtQueryFilter filter;
    // Detour flags have 16 bits, so the upper half of the mask has no effect. A mask without bit
    // 0, such as 2, matches no baked polygon.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFFu));
    // The cap keeps the search box finite when the caller passes an infinite distance.
    const float reach = std::min(maxDistance, 1e6f);
    const float extents[3] = {reach, reach, reach};
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    if (dtStatusFailed(impl_->query->findNearestPoly(&position.x, extents, &filter, &ref, &nearest.x)) || ref == 0)
        return std::nullopt;
    // The search covers a cube, whose corners lie beyond maxDistance. With a distance of 1, a
    // point offset by (0.9, 0.9, 0) is inside the cube but 1.27 away, so it is dropped here.
    if (glm::distance(nearest, position) > maxDistance) return std::nullopt;
    return nearest;
}

}  // namespace engine::physics
