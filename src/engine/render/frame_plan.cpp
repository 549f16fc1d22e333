/*
 * Turns a scene into the draw data of one frame: a pass per camera, the shadow casters and the
 * overlay. BuildFramePlan builds the passes in depth order and the shadow after them, because the
 * shadow copies world positions that the passes have already computed. Within a pass, meshes are
 * grouped, small groups are baked into shared vertex runs, and see-through items are sorted,
 * written as triangles and joined where order does not matter. The vectors of a plan are refilled
 * on each build, so one plan can serve many frames. Batches hold bare material pointers, so the
 * materials must outlive the plan's use.
 */
#include "engine/render/frame_plan.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <span>
#include <unordered_map>

namespace engine {

namespace {

// Groups mesh records by a key into contiguous instance runs, batches in order of first appearance. `sources`
// receives the record of each instance.
template <class KeyOf>
void GroupInstances(const std::vector<const MeshRecord*>& records, KeyOf keyOf, std::vector<InstanceData>& instances,
                    std::vector<MeshBatch>& batches, std::vector<const MeshRecord*>& sources) {
    // The standard library has no hash for pairs, so the two pointers are mixed here.
    struct PairHash {
        std::size_t operator()(const std::pair<const void*, const void*>& key) const {
            return std::hash<const void*>()(key.first) * 31u ^ std::hash<const void*>()(key.second);
        }
    };
    // Maps a key to its batch's position in `batches`; positions stay valid while that vector
    // grows, where pointers would not.
    std::unordered_map<std::pair<const void*, const void*>, std::uint32_t, PairHash> index;
    index.reserve(records.size());
    std::vector<std::uint32_t> batchOf(records.size());
    batches.clear();
    // First of two walks: it counts the copies of each batch and remembers which batch each record
    // belongs to, so the second can place instances without hashing again.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const MeshRecord& record = *records[i];
        auto [found, added] = index.try_emplace(keyOf(record), static_cast<std::uint32_t>(batches.size()));
        if (added) batches.push_back({record.mesh, record.material.get(), 0, 0});
        batchOf[i] = found->second;
        ++batches[found->second].instanceCount;
    }
    std::uint32_t offset = 0;
    // Turns the counts into start offsets and resets them, since the second walk uses the count as
    // its write cursor. Records A, B, A give counts 2 and 1, so A starts at 0 and B at 2, and the
    // instances end up A, A, B.
    for (auto& batch : batches) {
        batch.firstInstance = offset;
        offset += batch.instanceCount;
        batch.instanceCount = 0;
    }
    instances.resize(records.size());
    sources.resize(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        MeshBatch& batch = batches[batchOf[i]];
        const MeshRecord& record = *records[i];
        // The material's colour is folded into the instance's tint, so joined vertices can later
        // share a draw across materials of different colour. A record with no material counts as
        // white.
        const glm::vec4 tint = record.tint * (record.material ? record.material->colour : glm::vec4(1.0f));
        // `sources` runs parallel to `instances`; the count moves on only in the next statement,
        // so both writes hit the same slot.
        sources[batch.firstInstance + batch.instanceCount] = &record;
        instances[batch.firstInstance + batch.instanceCount++] = {record.model, tint};
    }
}

// The shading state of a material as the lit shader sees it; meshes whose states match can share a draw.
struct ShadeState {
    // These defaults also describe a mesh with no material.
    bool lit = true;
    bool receiveShadows = true;
    float emission = 0.0f;

    // Compares every field, emission exactly, so materials that differ slightly in emission stay
    // in separate runs.
    bool operator==(const ShadeState&) const = default;
};

ShadeState StateOf(const Material* material) {
    if (material == nullptr) return {};
    return {material->lit, material->receiveShadows, material->emission};
}

// The matrix that carries normals with a model: the cofactors of its turn and scale point as the inverse
// transpose does but need no division, so a part scaled to nothing stays finite.
glm::mat3 NormalMatrix(const glm::mat4& model) {
    // The columns of the model are its turned and scaled axes; the translation plays no part in
    // normals.
    const glm::vec3 a(model[0]), b(model[1]), c(model[2]);
    // A mirrored model has a negative determinant, which would turn the cofactors inside out; the
    // sign puts the normals back on the outer side. The results are not unit length: a uniform
    // scale of 2 makes them 4 times as long.
    const float sign = glm::dot(a, glm::cross(b, c)) < 0.0f ? -1.0f : 1.0f;
    return glm::mat3(glm::cross(b, c) * sign, glm::cross(c, a) * sign, glm::cross(a, b) * sign);
}

// A point moved by a model's turn, scale and offset. The loops that call it run once per joined vertex a frame;
// they go over positions, normals and colours apart, so that each keeps its matrix in registers.
struct Mover {
    // The upper 3 by 3 part of the model, holding scale as well as turn.
    glm::mat3 turn;
    glm::vec3 offset;

    explicit Mover(const glm::mat4& model) : turn(model), offset(model[3]) {}
    glm::vec3 operator()(glm::vec3 p) const { return turn * p + offset; }
};

// Copies of a mesh moved into world space, as the instanced shaders would move them.
void WriteMoved(const Mesh& mesh, std::span<const InstanceData> copies, MeshVertex* out) {
    const std::span<const MeshVertex> from(mesh.vertices);
    // The copies are written one behind another, so `out` needs room for the mesh's vertex count
    // times the number of copies. Copy k starts at k times that count, which JoinFewCopies uses to
    // note where each record went.
    for (const InstanceData& copy : copies) {
        const Mover move(copy.model);
        for (std::size_t i = 0; i < from.size(); ++i)
            out[i].position = move(from[i].position);
        // Worked out once per copy, as it is the same for all its vertices.
        const glm::mat3 normals = NormalMatrix(copy.model);
        for (std::size_t i = 0; i < from.size(); ++i)
            out[i].normal = normals * from[i].normal;
        const glm::vec4 tint = copy.tint;
        for (std::size_t i = 0; i < from.size(); ++i)
            out[i].colour = from[i].colour * tint;
        out += from.size();
    }
}

// Drops the batches marked joined from the instanced list and closes the gaps their instances leave.
void DropJoined(const std::vector<bool>& joined, std::vector<MeshBatch>& batches,
                std::vector<InstanceData>& instances) {
    // Compacts both lists in place and in order. Kept items only ever move towards the front, so
    // nothing still to be read is overwritten.
    std::size_t keptBatches = 0;
    std::uint32_t keptInstances = 0;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (joined[i]) continue;
        MeshBatch& batch = batches[i];
        // Until the first joined batch is passed, the instances already stand in the right place
        // and the copy is skipped.
        if (keptInstances != batch.firstInstance)
            std::copy_n(instances.begin() + batch.firstInstance, batch.instanceCount,
                        instances.begin() + keptInstances);
        // The old start has been used by the copy above and may be replaced now. With batches of
        // 3, 2 and 4 instances and the middle one joined, the last moves from start 5 to start 3.
        batch.firstInstance = keptInstances;
        keptInstances += batch.instanceCount;
        // Skipped when the batch would be moved onto itself.
        if (keptBatches != i) batches[keptBatches] = std::move(batch);
        ++keptBatches;
    }
    batches.resize(keptBatches);
    instances.resize(keptInstances);
}

// A batch without a material counts as opaque. See-through batches stay out whatever their size,
// and so do batches with enough copies to reach the limit.
bool Joinable(const MeshBatch& batch) {
    return batch.instanceCount < kJoinBelowInstances &&
           (batch.material == nullptr || batch.material->blend == BlendMode::Opaque);
}

// Where each mesh record of the scene was first moved into world space this frame, if it was: the shadow pass
// copies those positions instead of moving the same copy twice.
class MovedCopies {
public:
    // Records are looked up by their distance from the first element, so every record passed in
    // must be an element of this scene's mesh list, and that list must not change meanwhile.
    explicit MovedCopies(const RenderScene& scene) : first_(scene.meshes.data()), at_(scene.meshes.size(), nullptr) {}

    void Note(const MeshRecord* record, const MeshVertex* vertices) {
        const MeshVertex*& at = at_[static_cast<std::size_t>(record - first_)];
        // The first place noted is kept. Cameras do not affect world positions, so a later pass
        // that moves the same record has nothing different to offer.
        if (at == nullptr) at = vertices;
    }
    const MeshVertex* Find(const MeshRecord* record) const { return at_[static_cast<std::size_t>(record - first_)]; }

private:
    const MeshRecord* first_;
    std::vector<const MeshVertex*> at_;
};

// Opaque meshes of few copies become runs of world-space vertices, one run per shading state in the order the
// states first appear; see-through ones stay instanced. A run is drawn where its first mesh stood among the
// instanced batches: surfaces laid on one another at the same depth (a highlight on a tile) show the one drawn
// last, so that order is kept.
void JoinFewCopies(CameraPass& pass, const std::vector<const MeshRecord*>& sources, MovedCopies& moved) {
    // Totals gathered in the first walk, before any vertex is written; `before` counts the
    // instanced batches drawn ahead of the run.
    struct Run {
        ShadeState state;
        const Material* material;
        std::uint32_t before;
        std::uint32_t vertices = 0;
        std::uint32_t parts = 0;
    };
    std::vector<Run> runs;
    // Marks a batch that stays instanced.
    constexpr std::size_t kNoRun = ~std::size_t{0};
    std::vector<std::size_t> runOf(pass.opaque.size(), kNoRun);
    std::uint32_t instanced = 0;
    for (std::size_t i = 0; i < pass.opaque.size(); ++i) {
        const MeshBatch& batch = pass.opaque[i];
        if (!Joinable(batch)) {
            ++instanced;
            continue;
        }
        const ShadeState state = StateOf(batch.material);
        // Runs are searched in order by state alone. The material stored with a run is that of its
        // first batch, standing for all that share its shading state.
        auto run = std::ranges::find(runs, state, &Run::state);
        // For batches instanced, joinable, instanced, joinable with one state, the run gets
        // `before` = 1: it is drawn after the first instanced batch, and the fourth batch's
        // vertices go with it.
        if (run == runs.end()) run = runs.insert(runs.end(), Run{state, batch.material, instanced});
        runOf[i] = static_cast<std::size_t>(run - runs.begin());
        run->vertices += static_cast<std::uint32_t>(batch.mesh->vertices.size()) * batch.instanceCount;
        run->parts += batch.instanceCount;
    }
    pass.joined.clear();
    if (runs.empty()) {
        // Leftover vertices of the last frame must go here, as the resize below is not reached.
        pass.joinedVertices.clear();
        return;
    }
    std::uint32_t total = 0;
    for (const Run& run : runs) {
        // The vertex count starts at 0 and serves as the write cursor of the second walk, which
        // brings it up to the run's total.
        pass.joined.push_back({run.material, run.before, total, 0, run.parts});
        total += run.vertices;
    }
    pass.joinedVertices.resize(total);  // every vertex is written below: the last frame's size spares a fill
    // Filled in during the walk and acted on only after it, because the batches' instance ranges
    // must keep their old places until the vertices are written.
    std::vector<bool> joined(pass.opaque.size(), false);
    for (std::size_t i = 0; i < pass.opaque.size(); ++i) {
        if (runOf[i] == kNoRun) continue;
        const MeshBatch& batch = pass.opaque[i];
        JoinedBatch& run = pass.joined[runOf[i]];
        // Taking this address relies on the mesh having vertices, which Drawable made sure of. The
        // vector has its final size by now, so the noted pointers stay good for the shadow.
        MeshVertex* out = &pass.joinedVertices[run.firstVertex + run.vertexCount];
        WriteMoved(*batch.mesh, std::span(pass.instances).subspan(batch.firstInstance, batch.instanceCount), out);
        const std::size_t size = batch.mesh->vertices.size();
        for (std::uint32_t k = 0; k < batch.instanceCount; ++k)
            moved.Note(sources[batch.firstInstance + k], out + k * size);
        run.vertexCount += static_cast<std::uint32_t>(size) * batch.instanceCount;
        joined[i] = true;
    }
    // From here on `sources` no longer lines up with the pass's instances.
    DropJoined(joined, pass.opaque, pass.instances);
}

// The shadow pass needs positions alone, and one state: every caster of few copies goes into one stream.
void JoinFewCasters(ShadowPlan& shadow, const std::vector<const MeshRecord*>& sources, const MovedCopies& moved) {
    shadow.joinedParts = 0;
    // Sizes are summed first so that the positions are allocated once and written through a plain
    // pointer. Blending is not tested here, as BuildShadow lets only opaque casters in.
    std::vector<bool> joined(shadow.casters.size(), false);
    std::size_t total = 0;
    for (std::size_t i = 0; i < shadow.casters.size(); ++i) {
        const MeshBatch& batch = shadow.casters[i];
        if (batch.instanceCount >= kJoinBelowInstances) continue;
        joined[i] = true;
        shadow.joinedParts += batch.instanceCount;
        total += batch.mesh->vertices.size() * batch.instanceCount;
    }
    shadow.joinedPositions.resize(total);
    glm::vec3* out = shadow.joinedPositions.data();
    for (std::size_t i = 0; i < shadow.casters.size(); ++i) {
        if (!joined[i]) continue;
        const MeshBatch& batch = shadow.casters[i];
        const std::span<const MeshVertex> from(batch.mesh->vertices);
        for (std::uint32_t k = 0; k < batch.instanceCount; ++k) {
            // A record that a camera pass has joined is already in world space, in the same vertex
            // order. Those no camera sees, or that a pass drew instanced, are moved below.
            if (const MeshVertex* done = moved.Find(sources[batch.firstInstance + k])) {
                for (std::size_t v = 0; v < from.size(); ++v)
                    *out++ = done[v].position;
                continue;
            }
            const Mover move(shadow.instances[batch.firstInstance + k].model);
            for (const MeshVertex& v : from)
                *out++ = move(v.position);
        }
    }
    // Comes last because both walks read the instance ranges that it rewrites.
    DropJoined(joined, shadow.casters, shadow.instances);
}

// Keeps missing and empty meshes out of every list, so the grouping and joining code may follow
// the mesh pointer and take the address of a first vertex.
bool Drawable(const MeshRecord& record) {
    return record.mesh && !record.mesh->vertices.empty();
}

// Widens the box it is given instead of starting a new one, so the caller begins with an inverted
// box and calls this for each caster.
void WorldBounds(const MeshRecord& record, glm::vec3& low, glm::vec3& high) {
    const Bounds& b = record.mesh->bounds;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number pick the side on each axis: corner 5 (binary 101)
        // takes max x, min y and max z. All eight are needed because a turned box can reach
        // furthest at any of them.
        const glm::vec3 local((corner & 1) ? b.max.x : b.min.x, (corner & 2) ? b.max.y : b.min.y,
                              (corner & 4) ? b.max.z : b.min.z);
        const glm::vec3 world = glm::vec3(record.model * glm::vec4(local, 1.0f));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
}

void BuildShadow(const RenderScene& scene, const MovedCopies& moved, ShadowPlan& shadow) {
    std::vector<const MeshRecord*> casters;
    glm::vec3 low(1e30f), high(-1e30f);
    for (const auto& record : scene.meshes) {
        if (!Drawable(record)) continue;
        // No material casts like an opaque one. Camera layer masks are not consulted: a mesh
        // hidden from every camera still throws its shadow.
        const bool casts =
            !record.material || (record.material->castShadows && record.material->blend == BlendMode::Opaque);
        if (!casts) continue;
        casters.push_back(&record);
        WorldBounds(record, low, high);
    }
    shadow.enabled = scene.light.shadowStrength > 0.0f && !casters.empty();
    // Cleared before the early return, so a disabled shadow keeps nothing from the last frame.
    shadow.casters.clear();
    shadow.instances.clear();
    shadow.joinedPositions.clear();
    shadow.joinedParts = 0;
    if (!shadow.enabled) return;
    std::vector<const MeshRecord*> sources;
    // The material is left out of the key, so copies of a mesh in different materials share one
    // caster batch.
    GroupInstances(
        casters, [](const MeshRecord& r) { return std::pair<const void*, const void*>(r.mesh.get(), nullptr); },
        shadow.instances, shadow.casters, sources);
    JoinFewCasters(shadow, sources, moved);
    const glm::vec3 centre = (low + high) * 0.5f;
    // Half the box's diagonal is the radius of a sphere around all casters, so the square view
    // below holds them from whatever side the light comes. The lower limit keeps a tiny or flat
    // scene from giving a view of no size.
    const float radius = std::max(glm::length(high - low) * 0.5f, 0.5f);
    // A light with no direction shines straight down, since a zero vector cannot be normalised.
    glm::vec3 direction = glm::length(scene.light.direction) > 1e-6f ? glm::normalize(scene.light.direction)
                                                                     : glm::vec3(0.0f, -1.0f, 0.0f);
    // Looking nearly along y, the usual up vector would be parallel to the view and leave its
    // sideways axis undefined, so z takes over.
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::mat4 view = glm::lookAt(centre - direction * radius * 2.0f, centre, up);
    // The eye stands 2 radii from the centre, so the casters lie between 1 and 3 radii away;
    // planes at 0.5 and 3.5 leave half a radius to spare at each end.
    const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f);
    shadow.lightViewProjection = projection * view;
    shadow.worldSize = radius * 2.0f;
}

// One entry for any see-through thing; `kind` tells which of the scene's lists `index` points
// into.
struct SortItem {
    SortKey key;
    float depth;
    std::uint32_t kind;
    std::uint32_t index;
};

// Vertices this close to the eye plane or behind it make a run count as covering the whole screen.
constexpr float kNearW = 1e-4f;
// How far JoinFlatRuns grows a run's area on each side before testing for overlap. More slack
// joins fewer runs but never changes the picture.
constexpr float kFlatSlackPixels = 2.0f;

enum ItemKind : std::uint32_t { kSprite = 0, kParticles = 1, kLine = 2, kCanvas = 3 };

// The sort key decides first and depth only breaks ties within it, so an item with a higher order
// covers a nearer one with a lower order. The group comparison keeps items of one group together
// when two groups share a group order.
bool DrawsBefore(const SortItem& a, const SortItem& b) {
    if (a.key.groupOrder != b.key.groupOrder) return a.key.groupOrder < b.key.groupOrder;
    if (a.key.group != b.key.group) return a.key.group < b.key.group;
    if (a.key.order != b.key.order) return a.key.order < b.key.order;
    return a.depth > b.depth;  // far to near
}

// Appends triangles to the pass, extending the last batch when texture and blending match.
class FlatWriter {
public:
    explicit FlatWriter(CameraPass& pass) : pass_(pass) {}

    void Begin(const ImageRef& image, FlatTexture source, bool alphaOnly, BlendMode blend, bool overScene = false) {
        // Done before the comparison, so that untextured pieces in a row are recognised as the
        // same state.
        if (image == nullptr && source == FlatTexture::Image) source = FlatTexture::White;
        auto& batches = pass_.transparent;
        if (!batches.empty()) {
            const FlatBatch& last = batches.back();
            if (last.image == image && last.source == source && last.alphaOnly == alphaOnly && last.blend == blend &&
                last.overScene == overScene)
                return;
        }
        // The batch starts at the present end of the indices and grows through Index. Begin must
        // therefore come before the first Index call, and a batch's indices stay contiguous.
        batches.push_back(
            {image, source, alphaOnly, blend, overScene, static_cast<std::uint32_t>(pass_.flatIndices.size()), 0});
    }

    std::uint32_t Vertex(glm::vec3 position, glm::vec2 uv, glm::vec4 colour) {
        pass_.flatVertices.push_back({position, uv, colour});
        return static_cast<std::uint32_t>(pass_.flatVertices.size() - 1);
    }

    void Index(std::uint32_t i) {
        pass_.flatIndices.push_back(i);
        ++pass_.transparent.back().indexCount;
    }

    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        // Two triangles sharing the diagonal from a to c; the corners must be given in order
        // around the quad.
        for (std::uint32_t i : {a, b, c, a, c, d})
            Index(i);
    }

private:
    CameraPass& pass_;
};

void WriteSprite(const SpriteRecord& sprite, FlatWriter& out) {
    out.Begin(sprite.texture, FlatTexture::Image, false, sprite.blend);
    // The pivot is a fraction of the size and lands on the model's origin: pivot 0.5 and size (2,
    // 1) give corners from (-1, -0.5) to (1, 0.5).
    const glm::vec2 low = -sprite.pivot * sprite.size;
    const glm::vec2 high = (glm::vec2(1.0f) - sprite.pivot) * sprite.size;
    const glm::vec4 uv = sprite.uvRect;
    auto at = [&](float x, float y) { return glm::vec3(sprite.model * glm::vec4(x, y, 0.0f, 1.0f)); };
    // The uv rectangle is x, y, width, height with v running down the image, so the lower corners
    // take the larger v.
    const auto a = out.Vertex(at(low.x, low.y), {uv.x, uv.y + uv.w}, sprite.colour);
    const auto b = out.Vertex(at(high.x, low.y), {uv.x + uv.z, uv.y + uv.w}, sprite.colour);
    const auto c = out.Vertex(at(high.x, high.y), {uv.x + uv.z, uv.y}, sprite.colour);
    const auto d = out.Vertex(at(low.x, high.y), {uv.x, uv.y}, sprite.colour);
    out.Quad(a, b, c, d);
}

void WriteParticles(const ParticleBatchRecord& batch, const CameraPass& pass, FlatWriter& out) {
    if (batch.particles.empty()) return;
    out.Begin(batch.texture, batch.texture ? FlatTexture::Image : FlatTexture::SoftDisc, false, batch.blend);
    const glm::quat rotation = pass.camera.rotation;
    // The camera's own right and up axes span each quad, so particles lie parallel to the view
    // plane. A quad reaches half the particle's size each way.
    const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    for (const auto& p : batch.particles) {
        const glm::vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        const auto a = out.Vertex(p.position - r - u, {0.0f, 1.0f}, p.colour);
        const auto b = out.Vertex(p.position + r - u, {1.0f, 1.0f}, p.colour);
        const auto c = out.Vertex(p.position + r + u, {1.0f, 0.0f}, p.colour);
        const auto d = out.Vertex(p.position - r + u, {0.0f, 0.0f}, p.colour);
        out.Quad(a, b, c, d);
    }
}

void WriteLine(const LineRecord& line, const CameraPass& pass, FlatWriter& out) {
    const auto& points = line.points;
    if (points.size() < 2) return;
    out.Begin(line.texture, FlatTexture::Image, false, line.blend);
    float total = 0.0f;
    // The whole length is needed first, because the texture is laid along the line by share of
    // distance, not by point number.
    for (std::size_t i = 1; i < points.size(); ++i)
        total += glm::distance(points[i - 1], points[i]);
    const bool orthographic = pass.camera.lens.projection == ProjectionKind::Orthographic;
    const glm::vec3 forward = pass.projection.Forward();
    float travelled = 0.0f;
    std::uint32_t previousLeft = 0, previousRight = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) travelled += glm::distance(points[i - 1], points[i]);
        // The direction at a point runs from its neighbour before to its neighbour after, which
        // shares the bend between both segments; the end points use their single segment.
        const glm::vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        // An orthographic camera looks the same way everywhere, so one direction serves all
        // points; in perspective it differs from point to point.
        const glm::vec3 toCamera = orthographic ? -forward : pass.camera.position - points[i];
        glm::vec3 side = glm::cross(along, toCamera);
        const float length = glm::length(side);
        // Where the line heads straight for the eye, or neighbours coincide, there is no sideways
        // direction and the ribbon narrows to nothing.
        side = length > 1e-6f ? side / length * (line.width * 0.5f) : glm::vec3(0.0f);
        // Points at distances 0, 1 and 4 with a repeat of 2 and no offset get u = 0, 0.5 and 2. A
        // line of zero length keeps u at the offset.
        const float u = line.textureOffset + (total > 0.0f ? travelled / total : 0.0f) * line.textureRepeat;
        const auto left = out.Vertex(points[i] + side, {u, 0.0f}, line.colour);
        const auto right = out.Vertex(points[i] - side, {u, 1.0f}, line.colour);
        // Each point adds two vertices and shares them with the next segment, so the ribbon has no
        // gaps at its bends.
        if (i > 0) out.Quad(previousLeft, previousRight, right, left);
        previousLeft = left;
        previousRight = right;
    }
}

// Moves a canvas in its own plane until its drawn area lies inside the camera's rectangle; a canvas larger than
// the view is centred on it. A canvas behind the camera stays where it is.
glm::mat4 KeptInView(const CanvasRecord& canvas, const glm::mat4& model, const CameraPass& pass) {
    glm::vec2 low(1e30f);
    glm::vec2 high(-1e30f);
    for (const auto& batch : canvas.drawList->batches) {
        for (const UiVertex& v : batch.vertices) {
            const glm::vec2 local = (v.position - canvas.pivot) * canvas.unitSize;
            const glm::vec3 screen =
                pass.projection.WorldToScreenPoint(glm::vec3(model * glm::vec4(local.x, -local.y, 0.0f, 1.0f)));
            // Written as a negation so that a depth that is not a number also leaves the canvas
            // alone.
            if (!(screen.z > 0.0f)) return model;
            low = glm::min(low, glm::vec2(screen));
            high = glm::max(high, glm::vec2(screen));
        }
    }
    // Still inverted when no vertex was seen: an empty canvas has no area to fit.
    if (low.x > high.x) return model;
    const PixelRect view = pass.projection.PixelViewport();
    // Works on one axis. In a view of 0..200, a span of -30..70 moves by 30; a span of 0..300 is
    // too large and moves by -50, ending centred at -50..250.
    const auto shiftInto = [](float from, float to, float viewFrom, float viewTo) {
        if (to - from > viewTo - viewFrom) return (viewFrom + viewTo - from - to) * 0.5f;
        if (from < viewFrom) return viewFrom - from;
        if (to > viewTo) return viewTo - to;
        return 0.0f;
    };
    const glm::vec2 shift(shiftInto(low.x, high.x, view.x, view.x + view.width),
                          shiftInto(low.y, high.y, view.y, view.y + view.height));
    if (shift == glm::vec2(0.0f)) return model;
    const glm::vec3 origin = pass.projection.WorldToScreenPoint(glm::vec3(model[3]));
    // The origin keeps its distance along the camera's forward axis, so the move is parallel to
    // the view plane and the canvas is not brought nearer.
    const glm::vec3 moved = pass.projection.ScreenToWorldPoint(origin + glm::vec3(shift, 0.0f));
    glm::mat4 kept = model;
    kept[3] = glm::vec4(moved, 1.0f);
    return kept;
}

void WriteCanvas(const CanvasRecord& canvas, const CameraPass& pass, FlatWriter& out) {
    glm::mat4 model = canvas.billboard ? BillboardMatrix(canvas.model, pass.camera.rotation) : canvas.model;
    // Comes after the billboard turn, as the area on screen depends on how the canvas faces.
    if (canvas.keepInView) model = KeptInView(canvas, model, pass);
    for (const auto& batch : canvas.drawList->batches) {
        if (batch.vertices.empty() || batch.indices.empty()) continue;
        out.Begin(batch.texture, FlatTexture::Image, batch.alphaOnly, BlendMode::Alpha, canvas.overScene);
        // Translates the batch's own vertex numbers into positions in the pass's shared vertex
        // list.
        std::vector<std::uint32_t> remap(batch.vertices.size());
        for (std::size_t i = 0; i < batch.vertices.size(); ++i) {
            const UiVertex& v = batch.vertices[i];
            const glm::vec2 local = (v.position - canvas.pivot) * canvas.unitSize;
            // Canvas y runs down and world y up, hence the minus sign.
            const glm::vec3 world = glm::vec3(model * glm::vec4(local.x, -local.y, 0.0f, 1.0f));
            remap[i] = out.Vertex(world, v.uv, v.colour * canvas.tint);
        }
        for (std::uint32_t index : batch.indices) {
            if (index < remap.size()) out.Index(remap[index]);
        }
    }
}

// An axis-aligned area of the canvas or the screen; empty when low is not below high on both axes.
struct Area {
    glm::vec2 low{0.0f};
    glm::vec2 high{0.0f};

    // Negated so that an area containing a value that is not a number counts as empty.
    bool Empty() const { return !(low.x < high.x && low.y < high.y); }
    bool Overlaps(const Area& other) const {
        // Strict comparisons: areas that merely share an edge do not overlap.
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
    bool Inside(const Area& other) const {
        return low.x >= other.low.x && low.y >= other.low.y && high.x <= other.high.x && high.y <= other.high.y;
    }
    // Areas that do not meet give an inverted result, which Empty reports.
    Area Cut(const Area& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
    Area Grown(float by) const { return {low - glm::vec2(by), high + glm::vec2(by)}; }
    void Add(const Area& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }
};

Area AreaOf(const ClipRect& clip) {
    return {{clip.x, clip.y}, {clip.x + clip.width, clip.y + clip.height}};
}

bool SameClip(const ClipRect& a, const ClipRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// See-through runs that share texture and blending are drawn together even when other runs come between them,
// as long as none of those in between covers the same part of the screen: they do not write depth, so runs on
// different pixels give the same picture in either order. The vertices stay; the indices are put in the new
// order.
void JoinFlatRuns(CameraPass& pass) {
    auto& batches = pass.transparent;
    if (batches.size() < 2) return;
    const PixelRect viewport = pass.projection.PixelViewport();
    // The screen is -1..1 across the viewport; the slack covers the GPU placing a vertex a little otherwise.
    const glm::vec2 slack(kFlatSlackPixels * 2.0f / std::max(viewport.width, 1.0f),
                          kFlatSlackPixels * 2.0f / std::max(viewport.height, 1.0f));
    const glm::mat4& viewProjection = pass.projection.ViewProjection();
    auto areaOf = [&](const FlatBatch& batch) {
        // Starts inverted, so the first point added sets both corners.
        Area area{glm::vec2(1e30f), glm::vec2(-1e30f)};
        for (std::uint32_t at = batch.firstIndex; at < batch.firstIndex + batch.indexCount; ++at) {
            const glm::vec4 clip = viewProjection * glm::vec4(pass.flatVertices[pass.flatIndices[at]].position, 1.0f);
            // Behind the eye the projection folds over: such a run may be anywhere.
            if (!(clip.w > kNearW)) return Area{glm::vec2(-1e30f), glm::vec2(1e30f)};
            const glm::vec2 onScreen = glm::vec2(clip) / clip.w;
            area.Add({onScreen, onScreen});
        }
        return Area{area.low - slack, area.high + slack};
    };
    struct Group {
        std::size_t first;  // the batch whose state the group takes
        Area all;
        std::vector<std::size_t> parts;
        std::vector<Area> areas;
    };
    auto same = [](const FlatBatch& a, const FlatBatch& b) {
        return a.image == b.image && a.source == b.source && a.alphaOnly == b.alphaOnly && a.blend == b.blend &&
               a.overScene == b.overScene;
    };
    std::vector<Group> groups;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Area area = areaOf(batches[i]);
        Group* into = nullptr;
        // Walks back from the last drawn group. Joining a group means being drawn ahead of all
        // groups behind it, so the search stops at the first group of another state that overlaps
        // this run.
        for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
            if (same(batches[it->first], batches[i])) {
                into = &*it;
                break;
            }
            // The group's total area rules out far groups cheaply; only then are its parts tried
            // one by one, since the total may span gaps where nothing is drawn.
            if (it->all.Overlaps(area) &&
                std::ranges::any_of(it->areas, [&](const Area& a) { return a.Overlaps(area); }))
                break;
        }
        if (!into) {
            // For runs A, B, A, the second A joins the first unless it overlaps B, giving A, A, B;
            // if it does overlap, it opens a third group.
            groups.push_back({i, area, {}, {}});
            into = &groups.back();
        }
        into->parts.push_back(i);
        into->areas.push_back(area);
        into->all.Add(area);
    }
    // Nothing was joined, so the indices are already in the right order.
    if (groups.size() == batches.size()) return;
    std::vector<std::uint32_t> indices;
    indices.reserve(pass.flatIndices.size());
    std::vector<FlatBatch> joined;
    joined.reserve(groups.size());
    for (const Group& group : groups) {
        FlatBatch batch = batches[group.first];
        batch.firstIndex = static_cast<std::uint32_t>(indices.size());
        batch.indexCount = 0;
        // Parts are added in their old order, so overlapping runs within one group still draw as
        // before. The new indices go to a separate vector because the old ones are still being
        // read.
        for (std::size_t part : group.parts) {
            const FlatBatch& from = batches[part];
            indices.insert(indices.end(), pass.flatIndices.begin() + from.firstIndex,
                           pass.flatIndices.begin() + from.firstIndex + from.indexCount);
            batch.indexCount += from.indexCount;
        }
        joined.push_back(std::move(batch));
    }
    pass.flatIndices = std::move(indices);
    batches = std::move(joined);
}

// Distance along the forward axis, not straight to the eye, so items side by side on a plane
// facing the camera tie.
float ViewDepth(const CameraPass& pass, glm::vec3 world) {
    return glm::dot(world - pass.camera.position, pass.projection.Forward());
}

void BuildTransparent(const RenderScene& scene, CameraPass& pass) {
    const std::uint32_t mask = pass.camera.cullingMask;
    std::vector<SortItem> items;
    auto seen = [mask](std::uint32_t bit) { return (bit & mask) != 0; };
    for (std::uint32_t i = 0; i < scene.sprites.size(); ++i) {
        const auto& s = scene.sprites[i];
        if (seen(s.layerBit)) items.push_back({s.sort, ViewDepth(pass, glm::vec3(s.model[3])), kSprite, i});
    }
    for (std::uint32_t i = 0; i < scene.particles.size(); ++i) {
        const auto& p = scene.particles[i];
        // The check for no particles also protects the division by their number below.
        if (!seen(p.layerBit) || p.particles.empty()) continue;
        glm::vec3 centre(0.0f);
        for (const auto& particle : p.particles)
            centre += particle.position;
        items.push_back({p.sort, ViewDepth(pass, centre / static_cast<float>(p.particles.size())), kParticles, i});
    }
    for (std::uint32_t i = 0; i < scene.lines.size(); ++i) {
        const auto& l = scene.lines[i];
        if (!seen(l.layerBit) || l.points.size() < 2) continue;
        items.push_back({l.sort, ViewDepth(pass, (l.points.front() + l.points.back()) * 0.5f), kLine, i});
    }
    for (std::uint32_t i = 0; i < scene.canvases.size(); ++i) {
        const auto& c = scene.canvases[i];
        // WriteCanvas and KeptInView follow the draw list without checking it, so canvases without
        // one stop here.
        if (seen(c.layerBit) && c.drawList != nullptr)
            items.push_back({c.sort, ViewDepth(pass, glm::vec3(c.model[3])), kCanvas, i});
    }
    // Items that tie completely keep the order they were gathered in: sprites, particles, lines,
    // canvases.
    std::stable_sort(items.begin(), items.end(), DrawsBefore);
    FlatWriter out(pass);
    for (const auto& item : items) {
        switch (item.kind) {
            case kSprite:
                WriteSprite(scene.sprites[item.index], out);
                break;
            case kParticles:
                WriteParticles(scene.particles[item.index], pass, out);
                break;
            case kLine:
                WriteLine(scene.lines[item.index], pass, out);
                break;
            default:
                WriteCanvas(scene.canvases[item.index], pass, out);
                break;
        }
    }
    // Begin opens a batch before any index is written, so one that received none is removed here
    // and costs no draw call.
    std::erase_if(pass.transparent, [](const FlatBatch& b) { return b.indexCount == 0; });
    JoinFlatRuns(pass);
}

void BuildPass(const RenderScene& scene, const CameraRecord& camera, glm::vec2 screenSize, MovedCopies& moved,
               CameraPass& pass) {
    pass.camera = camera;
    pass.projection = CameraProjection(camera.lens, camera.position, camera.rotation, screenSize);
    // Clearing keeps the memory from the last frame. The pass may have served another camera then,
    // so nothing in it can be relied on.
    pass.flatVertices.clear();
    pass.flatIndices.clear();
    pass.transparent.clear();
    std::vector<const MeshRecord*> visible;
    visible.reserve(scene.meshes.size());
    for (const auto& record : scene.meshes) {
        if (Drawable(record) && (record.layerBit & camera.cullingMask) != 0) visible.push_back(&record);
    }
    std::vector<const MeshRecord*> sources;
    GroupInstances(
        visible,
        [](const MeshRecord& r) { return std::pair<const void*, const void*>(r.mesh.get(), r.material.get()); },
        pass.instances, pass.opaque, sources);
    // Must follow the grouping directly, while `sources` still matches the instances one to one.
    JoinFewCopies(pass, sources, moved);
    BuildTransparent(scene, pass);
    pass.debugLines.clear();
    // Debug lines carry no layer of their own here; they show on cameras that see layer 0.
    if ((camera.cullingMask & LayerBit(0)) != 0) pass.debugLines = scene.debugLines;
}

// Interface runs that share texture and clip are drawn together even when other runs come between them, as
// long as none of those in between touches the same part of the canvas: runs that cover different pixels give
// the same picture in either order.
class OverlayMerger {
public:
    // `pixelsPerUnit` sizes the allowance for the renderer rounding clip rectangles to whole pixels.
    explicit OverlayMerger(float pixelsPerUnit) : slack_(kSlackPixels / std::max(pixelsPerUnit, 1e-3f)) {}

    void Add(const UiBatch& batch) {
        // Reads the first vertex, so batches without vertices must be filtered out by the caller,
        // as BuildOverlay does.
        Area bounds{batch.vertices.front().position, batch.vertices.front().position};
        for (const UiVertex& v : batch.vertices)
            bounds.Add({v.position, v.position});
        const Area clip = AreaOf(batch.clip);
        // The clip is grown before cutting, so the area errs on the large side and a pixel rounded
        // outwards still counts as covered.
        const Area covered = bounds.Cut(clip.Grown(slack_));
        // The default clip lets such batches share a group though their own clips differ. At 2
        // pixels per unit the slack is 1 unit, so under a clip of 0..100 only contents within
        // 1..99 count as uncut.
        if (covered.Empty()) return;  // wholly cut away: it draws nothing
        // A clip that cuts nothing off is no reason to draw apart.
        const ClipRect effective = bounds.Inside(clip.Grown(-slack_)) ? ClipRect{} : batch.clip;
        Group* into = nullptr;
        // The newest matching group is taken, unless a group drawn after it touches this batch's
        // area; then joining would put the batch beneath something it should cover.
        for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
            if (it->image == batch.texture && it->alphaOnly == batch.alphaOnly && SameClip(it->clip, effective)) {
                into = &*it;
                break;
            }
            if (it->Touches(covered)) break;
        }
        if (!into) {
            groups_.push_back({batch.texture, batch.alphaOnly, effective, covered, {}, {}});
            into = &groups_.back();
        }
        // Only the address is kept, so the batch must stay in place until Write has run.
        into->parts.push_back(&batch);
        into->areas.push_back(covered);
        into->all.Add(covered);
    }

    void Write(OverlayPlan& overlay) const {
        for (const Group& group : groups_) {
            overlay.batches.push_back(
                {group.image, group.alphaOnly, group.clip, static_cast<std::uint32_t>(overlay.indices.size()), 0});
            for (const UiBatch* batch : group.parts) {
                // Batch indices count from the batch's own first vertex; adding the base makes
                // them count from the start of the shared list.
                const auto base = static_cast<std::uint32_t>(overlay.vertices.size());
                overlay.vertices.insert(overlay.vertices.end(), batch->vertices.begin(), batch->vertices.end());
                for (std::uint32_t index : batch->indices) {
                    if (index >= batch->vertices.size()) continue;
                    overlay.indices.push_back(base + index);
                    ++overlay.batches.back().indexCount;
                }
            }
        }
        std::erase_if(overlay.batches, [](const OverlayBatch& b) { return b.indexCount == 0; });
    }

private:
    // Clip rectangles become scissor boxes of whole pixels, which may reach a pixel beyond the clip or stop a
    // pixel short of it; what lies within this many pixels of a clip's edge is taken as possibly either side.
    static constexpr float kSlackPixels = 2.0f;

    // `parts` and `areas` grow in step, and `all` encloses the areas for a quick first test in
    // Touches.
    struct Group {
        ImageRef image;
        bool alphaOnly = false;
        ClipRect clip;
        Area all;
        std::vector<const UiBatch*> parts;
        std::vector<Area> areas;

        bool Touches(const Area& area) const {
            if (!all.Overlaps(area)) return false;
            return std::ranges::any_of(areas, [&](const Area& a) { return a.Overlaps(area); });
        }
    };

    float slack_;
    std::vector<Group> groups_;
};

void BuildOverlay(const RenderScene& scene, glm::vec2 screenSize, OverlayPlan& overlay) {
    // Set even when there is no overlay, and without the lower limit that the scale below applies.
    overlay.canvasSize = scene.overlaySize;
    overlay.vertices.clear();
    overlay.indices.clear();
    overlay.batches.clear();
    if (scene.overlay == nullptr) return;
    const glm::vec2 scale = screenSize / glm::max(scene.overlaySize, glm::vec2(1.0f));
    // The smaller scale gives the larger slack in canvas units, so the allowance is enough on both
    // axes when they are scaled differently.
    OverlayMerger merger(std::min(scale.x, scale.y));
    for (const auto& batch : scene.overlay->batches) {
        if (!batch.vertices.empty() && !batch.indices.empty()) merger.Add(batch);
    }
    merger.Write(overlay);
}

}  // namespace

// Takes the position and scale from the model and the turn from the camera. Scale is read as
// column lengths, which are not negative, so mirroring in the model is lost.
glm::mat4 BillboardMatrix(const glm::mat4& model, glm::quat cameraRotation) {
    const glm::vec3 scale(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                          glm::length(glm::vec3(model[2])));
    return glm::translate(glm::mat4(1.0f), glm::vec3(model[3])) * glm::mat4_cast(cameraRotation) *
           glm::scale(glm::mat4(1.0f), scale);
}

std::size_t FramePlan::DrawCalls() const {
    // All joined casters go in one stream and count as one draw; a disabled shadow counts nothing.
    std::size_t calls = shadow.enabled ? shadow.casters.size() + (shadow.joinedPositions.empty() ? 0 : 1) : 0;
    for (const auto& pass : passes) {
        calls += pass.joined.size() + pass.opaque.size() + pass.transparent.size() + (pass.debugLines.empty() ? 0 : 1);
    }
    return calls + overlay.batches.size();
}

void BuildFramePlan(const RenderScene& scene, glm::vec2 screenSize, FramePlan& plan) {
    plan.screenSize = screenSize;
    plan.light = scene.light;
    plan.fog = scene.fog;
    std::vector<const CameraRecord*> cameras;
    cameras.reserve(scene.cameras.size());
    for (const auto& camera : scene.cameras)
        cameras.push_back(&camera);
    // Sorts pointers, leaving the scene's own list as it is. Cameras of equal depth keep the
    // scene's order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const CameraRecord* a, const CameraRecord* b) { return a->depth < b->depth; });
    // Sized before the first pass is built, because `moved` keeps pointers into the passes'
    // vertices until the shadow has read them.
    plan.passes.resize(cameras.size());
    MovedCopies moved(scene);
    for (std::size_t i = 0; i < cameras.size(); ++i)
        BuildPass(scene, *cameras[i], screenSize, moved, plan.passes[i]);
    BuildShadow(scene, moved, plan.shadow);
    BuildOverlay(scene, screenSize, plan.overlay);
}

}  // namespace engine
