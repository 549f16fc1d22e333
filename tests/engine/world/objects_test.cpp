// Handles, instance ids, deep copies, scenes and singletons.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/singleton.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// A turret whose parts refer to each other: the kind of inner references a template copy must fix.
class Barrel : public ComponentBase<Barrel> {
public:
    // Stays -1 until Awake runs, then becomes 0 if there is no muzzle, else the muzzle's id.
    // Instance ids are never 0 or -1, so the three cases can't be mixed up.
    int awakeSawMuzzle = -1;
    Handle<Object> muzzle;
    void Awake() override { awakeSawMuzzle = muzzle ? muzzle->GetInstanceID() : 0; }
};

class Turret : public ComponentBase<Turret> {
public:
    Handle<Barrel> barrel;
    Handle<Object> muzzle;
    Handle<Object> target;  // outside the template: stays as it is
    int shots = 0;
    // Works on the copy's handles, not on the original's. Remap turns a handle to something inside
    // the template into one to its copy and leaves others alone, so target can be passed as well.
    void RemapReferences(const CloneMap& map) override {
        barrel.Remap(map);
        muzzle.Remap(map);
        target.Remap(map);
    }
};

// Derives from Barrel through ComponentBase, so it can be found as a Barrel and inherits the Awake
// that records what it saw.
class BarrelWithRemap : public ComponentBase<BarrelWithRemap, Barrel> {
public:
    void RemapReferences(const CloneMap& map) override { muzzle.Remap(map); }
};

// A described component: its handles are remapped without a hand-written override.
class Rig : public ComponentBase<Rig> {
public:
    Handle<Object> head;
    std::vector<Handle<Object>> hands;
    Handle<Object> world;
    int bones = 0;
    Object* privateEye() const { return eye_.get(); }
    void SetEye(Object& eye) { eye_ = eye; }

private:
    Handle<Object> eye_;
    // The lists are bases, public, protected and private members. Being inside the class, the
    // macro can reach eye_; a new handle has to be added here to be part of the description.
    BOOST_DESCRIBE_CLASS(Rig, (), (head, hands, world, bones), (), (eye_))
};

// A described abstract base whose handle a concrete class inherits.
class Weapon : public Component {
public:
    Handle<Object> tip;
    BOOST_DESCRIBE_CLASS(Weapon, (), (tip), (), ())
};
class Spear : public ComponentBase<Spear, Weapon> {
public:
    Handle<Object> shaft;
    // Names Weapon as a base and lists only shaft; tip is reached through Weapon's own
    // description.
    BOOST_DESCRIBE_CLASS(Spear, (Weapon), (shaft), (), ())
};

class ObjectsTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(ObjectsTest, HandlesReadNullOnceTheTargetIsGoneAndNeverReachItsSuccessor) {
    Object& first = CreateObject("First");
    Handle<Object> object(first);
    Handle<Turret> turret(first.AddComponent<Turret>());
    // Kept aside because first is destroyed below; the handle still tells this id when its target
    // is gone.
    const int id = first.GetInstanceID();
    Destroy(&first);
    world.Tick(0.01f);
    EXPECT_FALSE(object);
    EXPECT_TRUE(object == nullptr);
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_FALSE(turret);
    EXPECT_EQ(object.GetInstanceID(), id);

    // The freed slot and, likely, the same memory go to a new object; the stale handle must not see it.
    Object& second = CreateObject("Second");
    EXPECT_FALSE(object);
    EXPECT_TRUE(Handle<Object>(second));
    EXPECT_TRUE(Handle<Object>(second) == &second);
    EXPECT_TRUE(Handle<Object>(second) != object);
    EXPECT_FALSE(Handle<Object>() == Handle<Object>(second));
}

TEST_F(ObjectsTest, InstanceIdsAreUniqueAcrossObjectsAndComponentsAndNeverZeroOrMinusOne) {
    std::set<int> ids;
    for (int i = 0; i < 50; ++i) {
        Object& object = CreateObject("Unit");
        ids.insert(object.GetInstanceID());
        ids.insert(object.AddComponent<Turret>().GetInstanceID());
    }
    // Fifty rounds with two ids each: one id used twice would leave fewer than 100 in the set.
    EXPECT_EQ(ids.size(), 100u);
    EXPECT_FALSE(ids.contains(0));
    EXPECT_FALSE(ids.contains(-1));
}

TEST_F(ObjectsTest, ACopyRemapsReferencesInsideTheTreeAndKeepsThoseOutside) {
    Object& outsider = CreateObject("Outsider");
    Object& original = CreateObject("Turret");
    Object& barrelObject = CreateObject("Barrel", &original);
    Object& muzzle = CreateObject("Muzzle", &barrelObject);
    Object& spare = CreateObject("Spare", &original);
    spare.SetActive(false);
    barrelObject.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    original.SetTag("Enemy");
    original.SetLayer(9);
    auto& barrel = barrelObject.AddComponent<BarrelWithRemap>();
    // The original's Awake already ran inside AddComponent, before muzzle was set, so it noted 0.
    // The copy must note the id of its own muzzle, which it can see only if its handles are
    // remapped before its Awake.
    barrel.muzzle = muzzle;
    auto& turret = original.AddComponent<Turret>();
    turret.barrel = barrel;
    turret.muzzle = muzzle;
    turret.target = outsider;
    turret.shots = 7;

    Object& copy = Instantiate(original);
    EXPECT_EQ(copy.name(), "Turret(Clone)");
    EXPECT_EQ(copy.tag(), "Enemy");
    EXPECT_EQ(copy.layer(), 9);
    EXPECT_NE(copy.GetInstanceID(), original.GetInstanceID());
    auto* copied = copy.GetComponent<Turret>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->shots, 7);
    EXPECT_EQ(copied->target.get(), &outsider);
    // The root of the copy gets (Clone) in its name, but the children keep theirs, so the same
    // paths work.
    Object* copiedMuzzle = copy.FindChild("Barrel/Muzzle");
    ASSERT_NE(copiedMuzzle, nullptr);
    EXPECT_EQ(copied->muzzle.get(), copiedMuzzle);
    EXPECT_EQ(copied->barrel.get(), copy.FindChild("Barrel")->GetComponent<Barrel>());
    EXPECT_EQ(copied->barrel->awakeSawMuzzle, copiedMuzzle->GetInstanceID()) << "Awake runs after the remap";
    EXPECT_EQ(copy.FindChild("Barrel")->transform().localPosition().y, 1.0f);
    EXPECT_FALSE(copy.FindChild("Spare")->activeSelf());
    EXPECT_EQ(barrel.muzzle.get(), &muzzle) << "the original is untouched";
}

TEST_F(ObjectsTest, DescribedHandleFieldsAreRemappedWithoutAnOverride) {
    Object& ground = CreateObject("Ground");
    Object& body = CreateObject("Body");
    Object& head = CreateObject("Head", &body);
    Object& left = CreateObject("Left", &body);
    Object& right = CreateObject("Right", &body);
    auto& rig = body.AddComponent<Rig>();
    rig.head = head;
    // Two handles inside the body and one outside, to check that a vector is remapped one element
    // at a time.
    rig.hands = {left, right, ground};
    rig.world = ground;
    rig.bones = 3;
    rig.SetEye(head);
    auto& spear = body.AddComponent<Spear>();
    spear.tip = left;
    spear.shaft = right;

    Object& copy = Instantiate(body);
    EXPECT_EQ(copy.GetComponent<Spear>()->tip.get(), copy.FindChild("Left")) << "inherited from a described base";
    EXPECT_EQ(copy.GetComponent<Spear>()->shaft.get(), copy.FindChild("Right"));
    const auto* copied = copy.GetComponent<Rig>();
    EXPECT_EQ(copied->head.get(), copy.FindChild("Head"));
    EXPECT_EQ(copied->privateEye(), copy.FindChild("Head"));
    ASSERT_EQ(copied->hands.size(), 3u);
    EXPECT_EQ(copied->hands[0].get(), copy.FindChild("Left"));
    EXPECT_EQ(copied->hands[1].get(), copy.FindChild("Right"));
    EXPECT_EQ(copied->hands[2].get(), &ground);
    EXPECT_EQ(copied->world.get(), &ground);
    EXPECT_EQ(copied->bones, 3);
}

TEST_F(ObjectsTest, ACopyOfAnInactiveTemplateStaysAsleepUntilShown) {
    Object& original = CreateObject("Template");
    original.SetActive(false);
    // The object is inactive, so this Barrel has not woken and holds -1, and the same must be true
    // of its copy.
    original.AddComponent<Barrel>();
    Object& parent = CreateObject("Parent");
    parent.transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    original.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});

    Object& copy = Instantiate(original, &parent);
    EXPECT_EQ(copy.parent(), &parent);
    // Parent at x = 5 plus the template's local x = 1 gives 6.
    EXPECT_EQ(copy.transform().position().x, 6.0f) << "the local pose is kept under the parent";
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(copy.GetComponent<Barrel>()->awakeSawMuzzle, -1);

    // The position given here counts in the world: the result is (0, 0, 2) although the parent
    // stands at x = 5. The quaternion is written w, x, y, z and means no turn.
    Object& placed = Instantiate(original, glm::vec3(0.0f, 0.0f, 2.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &parent);
    EXPECT_EQ(placed.transform().position(), glm::vec3(0.0f, 0.0f, 2.0f));
}

TEST_F(ObjectsTest, UnloadingASceneDestroysItsObjectsOnlyAndTheActiveSceneFallsBack) {
    Object& manager = CreateObject("Manager");
    // Loading makes the scene active, so objects made from here on belong to Level1, while the
    // manager made before stays in the persistent scene.
    Scene& level = world.LoadScene("Level1");
    EXPECT_EQ(&world.activeScene(), &level);
    Object& enemy = CreateObject("Enemy");
    Object& hero = CreateObject("Hero");
    Object& hat = CreateObject("Hat", &hero);
    // Moves hero with its child hat out of Level1, which leaves enemy as the one root counted
    // below.
    world.MakePersistent(hero);
    EXPECT_EQ(&hat.scene(), &world.persistentScene());
    EXPECT_EQ(&manager.scene(), &world.persistentScene());
    EXPECT_EQ(&enemy.scene(), &level);
    EXPECT_EQ(world.LoadScene("Level1").roots().size(), 1u) << "loading a loaded scene gives it back";

    Handle<Object> enemyHandle(enemy);
    // The scene can't be found any more right after this call; its objects are checked after the
    // next tick, since destruction is deferred.
    world.UnloadScene(level);
    EXPECT_EQ(&world.activeScene(), &world.persistentScene());
    EXPECT_EQ(world.FindScene("Level1"), nullptr);
    world.Tick(0.01f);
    EXPECT_FALSE(enemyHandle);
    EXPECT_EQ(world.scenes().size(), 1u);
    EXPECT_EQ(world.persistentScene().FindRoot("Hero"), &hero);
    EXPECT_EQ(world.persistentScene().FindRoot("Manager"), &manager);
    // Has no effect on the persistent scene: Hero and Manager are both still its roots.
    world.UnloadScene(world.persistentScene());
    EXPECT_EQ(world.persistentScene().roots().size(), 2u);
}

class Director : public SingletonComponent<Director> {};

TEST_F(ObjectsTest, ASingletonsInstanceLivesWithItsComponent) {
    EXPECT_EQ(Director::Instance, nullptr);
    {
        World session;
        Object& hidden = CreateObject("Director");
        hidden.SetActive(false);
        // The instance is set when the component is added, not in Awake, which does not run on a
        // hidden object.
        auto& director = hidden.AddComponent<Director>();
        EXPECT_EQ(Director::Instance, &director) << "reachable even while hidden";
    }
    EXPECT_EQ(Director::Instance, nullptr) << "the world's end resets it";

    // A director in the outer world: here destroying the object, not the end of a world, clears
    // the instance.
    Object& object = CreateObject("Director");
    object.AddComponent<Director>();
    Destroy(&object);
    world.Tick(0.01f);
    EXPECT_EQ(Director::Instance, nullptr);
}

}  // namespace
}  // namespace engine
