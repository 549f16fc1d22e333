/*
 * Answers ray, sweep and overlap queries and tracks trigger contacts, using Bullet for collision
 * detection alone: nothing here simulates motion. Each body pairs a description with a Bullet
 * object whose user pointer leads back to it, and the setters change both and raise a revision.
 * Moved bodies wait in a stale list until the next query or step refreshes their bounds, so each
 * path into Bullet must start with RefreshBounds. Queries gather every accepted hit through a
 * collector, then sort or trim the result. Step compares the trigger pairs touching now with those
 * of the step before and reports enter, stay and exit.
 */
#include "engine/physics/collision_world.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "engine/core/log.h"

namespace engine::physics {

namespace {

// Rays start this far behind their origin, so that a ray starting exactly on a face still meets it.
constexpr float kRaySkin = 1e-3f;
// Boxes keep a thin collision margin: Bullet rounds their edges by it.
constexpr float kBoxMargin = 0.005f;
// Directions and segments no longer than this count as having no length, which keeps the divisions
// by length below from blowing up.
constexpr float kEpsilon = 1e-6f;

btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Bullet takes the components as x, y, z, w, while glm's constructor takes w first.
btQuaternion ToBt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

// Layers are used as shift counts and matrix indices, so an unchecked value would be undefined
// behaviour in both places.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

// Builds the Bullet shape with the scale baked in, so a change of scale needs a new shape. Round
// shapes cannot be stretched unevenly: a sphere takes the largest axis, a capsule's radius the
// larger of x and z. A sphere of radius 0.5 scaled by (1, 3, 2) gets radius 1.5.
std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape, glm::vec3 scale) {
    const glm::vec3 s = glm::abs(scale);
    switch (shape.kind) {
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius * std::max({s.x, s.y, s.z}));
        case ShapeKind::Capsule: {
            const float radius = shape.radius * std::max(s.x, s.z);
            const float height = shape.height * s.y;
            // Bullet wants the distance between the cap centres, not the full height: height 2 and
            // radius 0.5 give 1. A capsule shorter than its two caps is clamped to 0 and becomes a
            // sphere.
            return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
        }
        // The depth along z is fixed and ignores the scale, so flat boxes all reach equally far
        // either side of their plane.
        case ShapeKind::FlatBox: {
            auto box = std::make_unique<btBoxShape>(
                btVector3(shape.halfExtents.x * s.x, shape.halfExtents.y * s.y, kFlatBoxHalfDepth));
            box->setMargin(kBoxMargin);
            return box;
        }
        case ShapeKind::Box:
        default: {
            // Bullet keeps the margin inside the half extents, so a side thinner than the margin
            // would leave a negative core.
            const glm::vec3 half = glm::max(shape.halfExtents * s, glm::vec3(kBoxMargin));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            box->setMargin(kBoxMargin);
            return box;
        }
    }
}

// Bullet builds its rotation matrix from a unit quaternion, so drift in the caller's rotation is
// removed here.
btTransform MakeTransform(glm::vec3 position, glm::quat rotation) {
    return btTransform(ToBt(glm::normalize(rotation)), ToBt(position));
}

// A capsule between two end centres: Bullet's capsules run along their local y axis.
btTransform CapsuleTransform(glm::vec3 point1, glm::vec3 point2) {
    const glm::vec3 axis = point2 - point1;
    const float length = glm::length(axis);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    // This glm constructor gives the rotation that turns the first vector onto the second and
    // expects both to be unit length. Coinciding ends keep the identity, since a sphere has no
    // axis to turn.
    if (length > kEpsilon) rotation = glm::quat(glm::vec3(0.0f, 1.0f, 0.0f), axis / length);
    return MakeTransform((point1 + point2) * 0.5f, rotation);
}

}  // namespace

// Bullet's object holds raw pointers to this Body and to its shape. The Body must therefore stay
// at one address, and the object is declared after the shape so that it is destroyed first.
struct Body {
    BodyId id = kNoBody;
    BodyDesc desc;
    bool enabled = true;
    bool inWorld = false;
    bool boundsStale = true;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;

    bool IsFlat() const { return desc.shape.kind == ShapeKind::FlatBox; }
    // The shape's centre in world space: the local offset is scaled, then rotated, then added to
    // the position. With position (1, 0, 0), offset (0, 1, 0), scale 2 and no rotation it is (1,
    // 2, 0). The sign of the scale counts here, though MakeShape drops it for sizes.
    glm::vec3 Center() const { return desc.position + desc.rotation * (desc.shape.center * desc.scale); }
};

// Member order matters: the Bullet world uses the three objects declared above it, so it must be
// built after them and destroyed before them.
struct CollisionWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    std::map<BodyId, std::unique_ptr<Body>> bodies;  // by id, so walks are in creation order
    BodyId nextId = 1;
    // A pair of two triggers is stored once, lower id first.
    std::set<std::pair<BodyId, BodyId>> contacts;  // (trigger, other)
    // Raw pointers into `bodies`, each listed at most once; Unlink takes a body out before it can
    // be destroyed.
    std::vector<Body*> stale;
    // Starts true so that the first Step does a full pass.
    bool changedSinceStep = true;
    std::uint64_t revision = 1;

    // Every change that could alter a query or a contact has to come through here. The flag makes
    // the next Step look at the triggers again, and the revision lets callers notice that an
    // earlier answer may be out of date.
    void Changed() {
        changedSinceStep = true;
        ++revision;
    }

    // Bounds are refreshed body by body from the stale list, so Bullet is told not to update every
    // object's box itself.
    Impl() { world.setForceUpdateAllAabbs(false); }

    ~Impl() {
        // Members are destroyed in reverse order, so the bodies go before the world; they are
        // taken out first to leave it no dangling pointers.
        for (auto& [id, body] : bodies)
            if (body->inWorld) world.removeCollisionObject(body->object.get());
    }

    Body* Get(BodyId id) const {
        auto it = bodies.find(id);
        return it == bodies.end() ? nullptr : it->second.get();
    }

    static Body* BodyOf(const btCollisionObject* object) {
        return object ? static_cast<Body*>(object->getUserPointer()) : nullptr;
    }

    // Enough for a change of position or rotation; a new scale or shape needs Rebuild.
    void Place(Body& body) {
        body.object->setWorldTransform(MakeTransform(body.Center(), body.desc.rotation));
        MarkStale(body);
    }

    void MarkStale(Body& body) {
        Changed();
        // The flag keeps a body that moves several times between queries from being listed twice.
        // A body outside the world is skipped because Link works out its bounds afresh.
        if (body.boundsStale || !body.inWorld) return;
        body.boundsStale = true;
        stale.push_back(&body);
    }

    // Swaps in a shape made from the current description. The body leaves the world first so that
    // Bullet never works with the freed shape, and returns only if it was there before, which
    // keeps disabled bodies out.
    void Rebuild(Body& body) {
        const bool wasInWorld = body.inWorld;
        if (wasInWorld) Unlink(body);
        body.shape = MakeShape(body.desc.shape, body.desc.scale);
        body.object->setCollisionShape(body.shape.get());
        body.object->setWorldTransform(MakeTransform(body.Center(), body.desc.rotation));
        if (wasInWorld) Link(body);
        Changed();
    }

    // Adding the object makes Bullet compute its bounds, so shape and transform must be set
    // beforehand. The broad filter values leave all layer decisions to Accepts.
    void Link(Body& body) {
        world.addCollisionObject(body.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        body.inWorld = true;
        body.boundsStale = false;
    }

    void Unlink(Body& body) {
        world.removeCollisionObject(body.object.get());
        body.inWorld = false;
        // Without this the next RefreshBounds would update an object that is out of the world, or
        // follow a pointer to a destroyed body.
        std::erase(stale, &body);
        body.boundsStale = false;
    }

    // Brings the bounds of moved bodies up to date; bodies at rest are not visited.
    int RefreshBounds() {
        const int count = static_cast<int>(stale.size());
        for (Body* body : stale) {
            world.updateSingleAabb(body->object.get());
            body->boundsStale = false;
        }
        stale.clear();
        return count;
    }

    // Forgets every contact the body takes part in, on either side, and returns them as exits.
    // Step will not report these again, so the caller has to pass them on.
    std::vector<Contact> EndContactsOf(BodyId id) {
        std::vector<Contact> ended;
        for (auto it = contacts.begin(); it != contacts.end();) {
            if (it->first == id || it->second == id) {
                ended.push_back({ContactPhase::Exit, it->first, it->second});
                it = contacts.erase(it);
            } else {
                ++it;
            }
        }
        return ended;
    }

    // The one test of whether a query may see a body. Flat and solid bodies never meet in the same
    // query, and layer 3 passes only if the mask has bit 3 (value 8) set. The caller's filter
    // comes last, so it is asked only about bodies that pass the rest; a null or empty filter
    // accepts all.
    bool Accepts(const Body& body, const QueryOptions& options, bool flat) const {
        if (!body.enabled || body.IsFlat() != flat) return false;
        if (!ValidLayer(body.desc.layer) || !(options.mask & (1u << body.desc.layer))) return false;
        if (body.desc.isTrigger && options.triggers == Triggers::Ignore) return false;
        return !options.filter || !*options.filter || (*options.filter)(body.id);
    }

    std::vector<RayHit> RayAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, const QueryOptions& options,
                               bool flat);
    std::vector<RayHit> SweepAll(const btConvexShape& shape, const btTransform& from, glm::vec3 direction,
                                 float maxDistance, const QueryOptions& options);
    // Equal distances go to the lower order key, then the lower id.
    std::pair<std::int64_t, BodyId> TieKey(BodyId id) const {
        const Body* body = Get(id);
        // An order of 0 means none was given, and the id takes its place.
        return {body && body->desc.order ? body->desc.order : id, id};
    }
    // Distances are compared exactly, so the tie key decides only between hits that are equal to
    // the last bit.
    void SortHits(std::vector<RayHit>& hits) const {
        std::stable_sort(hits.begin(), hits.end(), [&](const RayHit& a, const RayHit& b) {
            if (a.distance != b.distance) return a.distance < b.distance;
            return TieKey(a.body) < TieKey(b.body);
        });
    }

    std::vector<CollisionWorld::Penetration> Touching(btCollisionShape& shape, const btTransform& pose,
                                                      const QueryOptions& options, bool flat);
    int Overlap(btCollisionShape& shape, const btTransform& pose, glm::vec3 center, std::span<BodyId> out,
                const QueryOptions& options, bool flat);
};

namespace {

// Gathers every hit along a ray instead of the closest. Until RayAll converts it, the `distance`
// of a stored hit is a fraction of the backed-off ray, from 0 to 1.
struct RayCollector : btCollisionWorld::RayResultCallback {
    const CollisionWorld::Impl& impl;
    const QueryOptions& options;
    bool flat;
    glm::vec3 from, to;
    std::vector<RayHit> hits;

    RayCollector(const CollisionWorld::Impl& i, const QueryOptions& o, bool f, glm::vec3 a, glm::vec3 b)
        : impl(i), options(o), flat(f), from(a), to(b) {}

    // Replaces Bullet's own group and mask test, so a refused body is dropped before its shape is
    // tested.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Body* body = CollisionWorld::Impl::BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return body && impl.Accepts(*body, options, flat);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const Body* body = CollisionWorld::Impl::BodyOf(result.m_collisionObject);
        if (!body) return 1.0f;
        btVector3 normal = result.m_hitNormalLocal;
        // Bullet may give the normal in the body's local frame; callers get it in world space.
        if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
        const float fraction = result.m_hitFraction;
        const glm::vec3 point = from + (to - from) * fraction;
        hits.push_back({body->id, point, glm::normalize(ToGlm(normal)), fraction});
        m_collisionObject = result.m_collisionObject;
        // Keep looking: every body along the ray is wanted.
        return m_closestHitFraction;
    }
};

// Gathers every hit of a moving convex shape. It asks for solid bodies only, so flat boxes are not
// met by sweeps.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const CollisionWorld::Impl& impl;
    const QueryOptions& options;
    std::vector<RayHit> hits;

    SweepCollector(const CollisionWorld::Impl& i, const QueryOptions& o) : impl(i), options(o) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Body* body = CollisionWorld::Impl::BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return body && impl.Accepts(*body, options, false);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const Body* body = CollisionWorld::Impl::BodyOf(result.m_hitCollisionObject);
        if (!body) return 1.0f;
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
        // Despite the name, Bullet reports this point in world space for a sweep. The last value
        // is still a fraction, which SweepAll turns into a distance.
        hits.push_back({body->id, ToGlm(result.m_hitPointLocal), glm::normalize(ToGlm(normal)), result.m_hitFraction});
        // This fraction is never lowered here, so the sweep is not cut short at the first hit.
        return m_closestHitFraction;
    }
};

// Reduces Bullet's contact points to one entry per body, the deepest. The map is keyed by id,
// which gives Touching its order.
struct ContactCollector : btCollisionWorld::ContactResultCallback {
    const CollisionWorld::Impl& impl;
    const QueryOptions& options;
    const btCollisionObject* probe;
    bool flat;
    std::map<BodyId, CollisionWorld::Penetration> touching;

    ContactCollector(const CollisionWorld::Impl& i, const QueryOptions& o, const btCollisionObject* p, bool f)
        : impl(i), options(o), probe(p), flat(f) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object == probe) return false;
        const Body* body = CollisionWorld::Impl::BodyOf(object);
        return body && impl.Accepts(*body, options, flat);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may pass the pair in either order, so the probe's side has to be found for each
        // point.
        const bool probeIsA = a->getCollisionObject() == probe;
        const Body* body = CollisionWorld::Impl::BodyOf((probeIsA ? b : a)->getCollisionObject());
        // Bullet also reports points that are close but still apart. A distance of exactly 0
        // counts as touching, with depth 0.
        if (!body || point.getDistance() > 0.0f) return 0.0f;
        // The normal on B points from B towards A.
        glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
        // After this the normal always points from the body towards the probe, the way the probe
        // must move to get out.
        if (!probeIsA) normal = -normal;
        const float depth = -point.getDistance();
        auto [it, added] = touching.try_emplace(body->id, CollisionWorld::Penetration{body->id, normal, depth});
        if (!added && depth > it->second.depth) it->second = {body->id, normal, depth};
        return 0.0f;
    }
};

}  // namespace

// Casts a ray and returns its hits sorted by distance, measured from the caller's origin and not
// from the backed-off start. With reach 10 the cast spans 10.001; a face 2 units away is hit at
// 2.001 / 10.001, which converts back to 2.
std::vector<RayHit> CollisionWorld::Impl::RayAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 const QueryOptions& options, bool flat) {
    RefreshBounds();
    const float length = glm::length(direction);
    // Written as a negation so that NaN is refused too. A distance of 0 is allowed and still meets
    // a face at the origin, thanks to the skin.
    if (length <= kEpsilon || !(maxDistance >= 0.0f)) return {};
    const glm::vec3 dir = direction / length;
    // An infinite distance times a zero direction component would be NaN, so the reach is capped.
    const float reach = std::min(maxDistance, 1e7f);
    const glm::vec3 from = origin - dir * kRaySkin;
    const glm::vec3 to = origin + dir * reach;
    RayCollector collector(*this, options, flat, from, to);
    // The default cast misses faces that lie within a margin of the start; the GJK cast does not.
    collector.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world.rayTest(ToBt(from), ToBt(to), collector);
    const float span = reach + kRaySkin;
    // A hit at the very start of the backed-off ray means the ray began inside that body: not a hit.
    std::erase_if(collector.hits, [&](const RayHit& hit) { return hit.distance * span < kRaySkin * 0.5f; });
    for (RayHit& hit : collector.hits) {
        // A face slightly behind the origin, within the skin, would come out negative and is
        // reported at 0.
        hit.distance = std::max(0.0f, hit.distance * span - kRaySkin);
        // Recomputed from the final distance, so that point and distance agree after the clamp.
        hit.point = origin + dir * hit.distance;
    }
    SortHits(collector.hits);
    return std::move(collector.hits);
}

std::vector<RayHit> CollisionWorld::Impl::SweepAll(const btConvexShape& shape, const btTransform& from,
                                                   glm::vec3 direction, float maxDistance,
                                                   const QueryOptions& options) {
    RefreshBounds();
    const float length = glm::length(direction);
    if (length <= kEpsilon || !(maxDistance > 0.0f)) return {};
    const float reach = std::min(maxDistance, 1e7f);
    btTransform to = from;
    to.setOrigin(from.getOrigin() + ToBt(direction / length * reach));
    SweepCollector collector(*this, options);
    world.convexSweepTest(&shape, from, to, collector);
    for (RayHit& hit : collector.hits)
        hit.distance *= reach;
    SortHits(collector.hits);
    return std::move(collector.hits);
}

// Tests a shape at a pose through a temporary object that is never added to the world. Returns one
// entry for each touching body, in order of id.
std::vector<CollisionWorld::Penetration> CollisionWorld::Impl::Touching(btCollisionShape& shape,
                                                                        const btTransform& pose,
                                                                        const QueryOptions& options, bool flat) {
    RefreshBounds();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    ContactCollector collector(*this, options, &probe, flat);
    world.contactTest(&probe, collector);
    std::vector<CollisionWorld::Penetration> result;
    result.reserve(collector.touching.size());
    for (auto& [id, penetration] : collector.touching)
        result.push_back(penetration);
    return result;
}

// Writes the touching bodies nearest first, judged by the distance between centres and not between
// surfaces. All are sorted before the list is cut to `out`: distances 3, 1 and 2 with room for two
// give the bodies at 1 and 2. The count returned never exceeds the size of `out`.
int CollisionWorld::Impl::Overlap(btCollisionShape& shape, const btTransform& pose, glm::vec3 center,
                                  std::span<BodyId> out, const QueryOptions& options, bool flat) {
    const auto touching = Touching(shape, pose, options, flat);
    std::vector<std::pair<float, std::pair<std::int64_t, BodyId>>> order;
    order.reserve(touching.size());
    for (const auto& t : touching)
        order.emplace_back(glm::length(Get(t.body)->Center() - center), TieKey(t.body));
    std::stable_sort(order.begin(), order.end());
    const int count = static_cast<int>(std::min(order.size(), out.size()));
    for (int i = 0; i < count; ++i)
        out[i] = order[i].second.second;
    return count;
}

CollisionWorld::CollisionWorld() : impl_(std::make_unique<Impl>()) {
    // Until told otherwise, every layer collides with every layer.
    matrix_.fill(kAllLayers);
}

// Defined here because destroying Impl needs its full definition.
CollisionWorld::~CollisionWorld() = default;

// Creates an enabled body and links it at once. Ids count up from 1 and are not reused, so an old
// id cannot come to mean a newer body. A bad layer is logged and replaced by 0, so stored layers
// are always valid.
BodyId CollisionWorld::Add(const BodyDesc& desc) {
    auto body = std::make_unique<Body>();
    body->id = impl_->nextId++;
    body->desc = desc;
    if (!ValidLayer(desc.layer)) {
        Log::Error("Collision body on layer {0} moved to layer 0: layers run from 0 to 31", desc.layer);
        body->desc.layer = 0;
    }
    body->object = std::make_unique<btCollisionObject>();
    // The pointer stays good when the unique_ptr moves into the map, since the Body itself does
    // not move.
    body->object->setUserPointer(body.get());
    body->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    body->shape = MakeShape(body->desc.shape, body->desc.scale);
    body->object->setCollisionShape(body->shape.get());
    body->object->setWorldTransform(MakeTransform(body->Center(), body->desc.rotation));
    impl_->Link(*body);
    const BodyId id = body->id;
    impl_->bodies.emplace(id, std::move(body));
    impl_->Changed();
    return id;
}

// Unlinks before erasing, because Bullet still points at the object. An unknown id gives an empty
// list. The contacts can be ended after the body is gone, as they are held by id only.
std::vector<Contact> CollisionWorld::Remove(BodyId id) {
    Body* body = impl_->Get(id);
    if (!body) return {};
    if (body->inWorld) impl_->Unlink(*body);
    impl_->bodies.erase(id);
    impl_->Changed();
    return impl_->EndContactsOf(id);
}

std::vector<Contact> CollisionWorld::SetEnabled(BodyId id, bool enabled) {
    Body* body = impl_->Get(id);
    if (!body || body->enabled == enabled) return {};
    body->enabled = enabled;
    impl_->Changed();
    // Enabling returns no contacts; the new ones appear as enters in the next Step. Disabling ends
    // its contacts here and now.
    if (enabled) {
        body->object->setWorldTransform(MakeTransform(body->Center(), body->desc.rotation));
        impl_->Link(*body);
        return {};
    }
    impl_->Unlink(*body);
    return impl_->EndContactsOf(id);
}

bool CollisionWorld::Contains(BodyId id) const {
    return impl_->Get(id) != nullptr;
}

bool CollisionWorld::IsEnabled(BodyId id) const {
    const Body* body = impl_->Get(id);
    return body && body->enabled;
}

// The pointer is good until the body is removed, and later setter calls show through it.
const BodyDesc* CollisionWorld::Find(BodyId id) const {
    const Body* body = impl_->Get(id);
    return body ? &body->desc : nullptr;
}

void CollisionWorld::SetPose(BodyId id, glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    Body* body = impl_->Get(id);
    if (!body) return;
    BodyDesc& d = body->desc;
    // An exactly equal pose is not a change, so the revision stays and a world at rest keeps Step
    // on its short path.
    if (d.position == position && d.rotation == rotation && d.scale == scale) return;
    const bool rescaled = d.scale != scale;
    d.position = position;
    d.rotation = rotation;
    d.scale = scale;
    // Scale is baked into the Bullet shape, so only a new scale pays for a rebuild.
    if (rescaled) {
        impl_->Rebuild(*body);
        impl_->MarkStale(*body);
    } else {
        impl_->Place(*body);
    }
}

// Does not compare with the old shape: each call rebuilds and counts as a change, so callers
// should call it only when something differs.
void CollisionWorld::SetShape(BodyId id, const Shape& shape) {
    Body* body = impl_->Get(id);
    if (!body) return;
    body->desc.shape = shape;
    impl_->Rebuild(*body);
    impl_->MarkStale(*body);
}

// No relinking is needed, because Accepts reads the layer at query time. A bad layer leaves the
// old one in place, where Add would fall back to 0.
void CollisionWorld::SetLayer(BodyId id, int layer) {
    Body* body = impl_->Get(id);
    if (!body || !ValidLayer(layer)) return;
    body->desc.layer = layer;
    impl_->Changed();
}

void CollisionWorld::SetTrigger(BodyId id, bool isTrigger) {
    Body* body = impl_->Get(id);
    if (!body) return;
    body->desc.isTrigger = isTrigger;
    impl_->Changed();
}

// Sets both directions so that the matrix stays symmetric: for layers 2 and 5 that is bit 5 of row
// 2 and bit 2 of row 5. It counts as a change, so the next Step judges standing contacts by the
// new rule.
void CollisionWorld::SetLayersCollide(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    const auto set = [&](int x, int y) {
        if (collide)
            matrix_[x] |= 1u << y;
        else
            matrix_[x] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
    impl_->Changed();
}

bool CollisionWorld::LayersCollide(int a, int b) const {
    return ValidLayer(a) && ValidLayer(b) && (matrix_[a] & (1u << b));
}

std::uint64_t CollisionWorld::revision() const {
    return impl_->revision;
}

std::uint32_t CollisionWorld::CollisionMask(int layer) const {
    // A bad layer gets an empty mask and so collides with nothing.
    return ValidLayer(layer) ? matrix_[layer] : 0u;
}

// Works out the trigger contacts and returns them with their phases. The cost grows with the
// number of enabled triggers, not of all bodies, and falls to a copy of the contact list when
// nothing has changed.
std::vector<Contact> CollisionWorld::Step() {
    stats_ = {};
    // Counted here because the refreshes inside Touching then find the list already empty.
    stats_.boundsRefreshed = impl_->RefreshBounds();
    std::vector<Contact> result;
    if (!impl_->changedSinceStep) {
        // Nothing moved or changed: every contact simply goes on.
        result.reserve(impl_->contacts.size());
        for (const auto& [trigger, other] : impl_->contacts)
            result.push_back({ContactPhase::Stay, trigger, other});
        return result;
    }
    std::set<std::pair<BodyId, BodyId>> now;
    for (auto& [id, bodyPtr] : impl_->bodies) {
        Body& trigger = *bodyPtr;
        if (!trigger.enabled || !trigger.desc.isTrigger) continue;
        ++stats_.triggerTests;
        const BodyFilter meets = [&](BodyId otherId) {
            const Body* other = impl_->Get(otherId);
            // The probe stands exactly where the trigger's own body is, so that body must be left
            // out.
            return otherId != id && other && LayersCollide(trigger.desc.layer, other->desc.layer);
        };
        // Holds only a pointer to `meets`, which has to outlive the queries made with it.
        const QueryOptions options{kAllLayers, Triggers::Hit, &meets};
        for (const auto& touch :
             impl_->Touching(*trigger.shape, trigger.object->getWorldTransform(), options, trigger.IsFlat())) {
            const Body* other = impl_->Get(touch.body);
            // Two touching triggers find each other once each. Putting the lower id first makes
            // both finds the same pair: 3 and 7 are stored as (3, 7) from either side. With an
            // ordinary body the trigger comes first.
            if (other->desc.isTrigger)
                now.emplace(std::min(id, touch.body), std::max(id, touch.body));
            else
                now.emplace(id, touch.body);
        }
    }
    // The union of old and new pairs covers all three phases in one ordered walk. From {(1,2),
    // (1,3)} to {(1,3), (1,4)} it yields exit, stay and enter.
    std::set<std::pair<BodyId, BodyId>> all = now;
    all.insert(impl_->contacts.begin(), impl_->contacts.end());
    for (const auto& pair : all) {
        const bool was = impl_->contacts.contains(pair);
        const bool is = now.contains(pair);
        const ContactPhase phase = was && is ? ContactPhase::Stay : is ? ContactPhase::Enter : ContactPhase::Exit;
        result.push_back({phase, pair.first, pair.second});
    }
    impl_->contacts = std::move(now);
    impl_->changedSinceStep = false;
    return result;
}

// Gathers and sorts every hit before taking the first, so the filter is also asked about bodies
// behind the nearest one.
std::optional<RayHit> CollisionWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                              const QueryOptions& options) const {
    auto hits = impl_->RayAll(origin, direction, maxDistance, options, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RayHit> CollisionWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                               const QueryOptions& options) const {
    return impl_->RayAll(origin, direction, maxDistance, options, false);
}

std::optional<RayHit> CollisionWorld::Linecast(glm::vec3 from, glm::vec3 to, const QueryOptions& options) const {
    const glm::vec3 delta = to - from;
    const float length = glm::length(delta);
    if (length <= kEpsilon) return std::nullopt;
    // The direction need not be unit length, since RayAll normalises it; the length limits the ray
    // to the segment.
    return Raycast(from, delta, length, options);
}

std::optional<RayHit> CollisionWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                                 const QueryOptions& options) const {
    // A radius of 0, a negative one or NaN turns the sweep into a plain ray.
    if (!(radius > 0.0f)) return Raycast(origin, direction, maxDistance, options);
    btSphereShape sphere(radius);
    auto hits = impl_->SweepAll(sphere, MakeTransform(origin, glm::quat(1, 0, 0, 0)), direction, maxDistance, options);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// The points are the centres of the end caps, not the tips: points at heights 0.5 and 1.5 with
// radius 0.5 make a capsule from 0 to 2. Without a positive radius there is no hit and no fall
// back to a ray.
std::optional<RayHit> CollisionWorld::CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction,
                                                  float maxDistance, const QueryOptions& options) const {
    if (!(radius > 0.0f)) return std::nullopt;
    btCapsuleShape capsule(radius, glm::length(point2 - point1));
    auto hits = impl_->SweepAll(capsule, CapsuleTransform(point1, point2), direction, maxDistance, options);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

int CollisionWorld::OverlapSphere(glm::vec3 center, float radius, std::span<BodyId> out,
                                  const QueryOptions& options) const {
    if (!(radius > 0.0f) || out.empty()) return 0;
    btSphereShape sphere(radius);
    return impl_->Overlap(sphere, MakeTransform(center, glm::quat(1, 0, 0, 0)), center, out, options, false);
}

int CollisionWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, std::span<BodyId> out,
                               const QueryOptions& options) const {
    if (out.empty()) return 0;
    // Takes the same minimum as stored boxes, so a zero or negative extent still gives a valid
    // thin box.
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), glm::vec3(kBoxMargin))));
    box.setMargin(kBoxMargin);
    return impl_->Overlap(box, MakeTransform(center, rotation), center, out, options, false);
}

int CollisionWorld::OverlapCapsule(glm::vec3 point1, glm::vec3 point2, float radius, std::span<BodyId> out,
                                   const QueryOptions& options) const {
    if (!(radius > 0.0f) || out.empty()) return 0;
    btCapsuleShape capsule(radius, glm::length(point2 - point1));
    return impl_->Overlap(capsule, CapsuleTransform(point1, point2), (point1 + point2) * 0.5f, out, options, false);
}

// Each normal points from the body towards the capsule, and moving the capsule by normal times
// depth resolves that contact alone. Entries come in order of id, not of depth.
std::vector<CollisionWorld::Penetration> CollisionWorld::CapsulePenetrations(glm::vec3 point1, glm::vec3 point2,
                                                                             float radius,
                                                                             const QueryOptions& options) const {
    if (!(radius > 0.0f)) return {};
    btCapsuleShape capsule(radius, glm::length(point2 - point1));
    return impl_->Touching(capsule, CapsuleTransform(point1, point2), options, false);
}

std::optional<RayHit> CollisionWorld::Raycast2D(glm::vec2 origin, glm::vec2 direction, float maxDistance,
                                                const QueryOptions& options) const {
    // The ray lies in the z = 0 plane, and the last argument limits it to flat boxes.
    auto hits = impl_->RayAll({origin, 0.0f}, {direction, 0.0f}, maxDistance, options, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

int CollisionWorld::OverlapCircle2D(glm::vec2 center, float radius, std::span<BodyId> out,
                                    const QueryOptions& options) const {
    if (!(radius > 0.0f) || out.empty()) return 0;
    // A sphere on the plane cuts every flat box exactly where the circle does: the boxes are extruded along z.
    btSphereShape sphere(radius);
    return impl_->Overlap(sphere, MakeTransform({center, 0.0f}, glm::quat(1, 0, 0, 0)), {center, 0.0f}, out, options,
                          true);
}

int CollisionWorld::OverlapBox2D(glm::vec2 center, glm::vec2 halfExtents, float angleDegrees, std::span<BodyId> out,
                                 const QueryOptions& options) const {
    if (out.empty()) return 0;
    btBoxShape box(btVector3(std::max(std::fabs(halfExtents.x), kBoxMargin),
                             std::max(std::fabs(halfExtents.y), kBoxMargin), kFlatBoxHalfDepth));
    box.setMargin(kBoxMargin);
    // A positive angle turns from x towards y. The box has the same depth as the flat bodies, so
    // only x and y decide the overlap.
    const glm::quat rotation = glm::angleAxis(glm::radians(angleDegrees), glm::vec3(0.0f, 0.0f, 1.0f));
    return impl_->Overlap(box, MakeTransform({center, 0.0f}, rotation), {center, 0.0f}, out, options, true);
}

// Tests a tiny circle in place of a point. The single slot receives the body whose centre is
// nearest, and it stays kNoBody when nothing is there.
BodyId CollisionWorld::OverlapPoint2D(glm::vec2 point, const QueryOptions& options) const {
    BodyId found = kNoBody;
    constexpr float kPointRadius = 1e-4f;
    OverlapCircle2D(point, kPointRadius, std::span<BodyId>(&found, 1), options);
    return found;
}

}  // namespace engine::physics
