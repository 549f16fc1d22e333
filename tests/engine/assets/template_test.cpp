/*
 * Covers templates from text or CBOR to living objects. Parsing refuses structural faults
 * outright, while mistakes inside component fields are found later by Build or Check, which report
 * them and carry on. Build makes a new tree, sets fields and references and then lets it wake;
 * Prototype keeps one sleeping tree per world, and Instantiate copies it. Component types are
 * looked up by name in a ComponentRegistry that the tests pass in, and objects need a World to
 * live in.
 */
#include "engine/assets/template.h"

#include <gtest/gtest.h>

#include "engine/assets/bundle.h"
#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// The gap between 0 and 5 makes the value differ from the position in the list, so a reader that
// mixed up the two would be noticed.
enum class Mood { Calm = 0, Angry = 5 };
BOOST_DESCRIBE_ENUM(Mood, Calm, Angry)

struct Stats {
    // Neither default is zero, so a test can tell a field left alone from one that was cleared.
    int hp = 10;
    float speed = 1.0f;
};
BOOST_DESCRIBE_STRUCT(Stats, (), (hp, speed))

// A component with one field of every kind a template can set.
class Walker : public ComponentBase<Walker> {
public:
    int steps = 0;
    float pace = 1.0f;
    bool brave = false;
    std::string title;
    Mood mood = Mood::Calm;
    glm::vec3 home{0.0f};
    // The constructor takes w first, so this is the identity. In a template the field is written
    // as three angles in degrees.
    glm::quat facing{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<int> route;
    std::vector<glm::vec2> marks;
    Stats stats;
    std::vector<Stats> party;
    // A template gives an object reference as a path of names. For a handle to a component, as in
    // partner, the path names the object that carries it.
    Handle<Object> target;
    Handle<Walker> partner;
    std::vector<Handle<Object>> waypoints;
    TemplateRef projectile;
    PictureRef portrait;

    // What the component saw when it woke: fields and references must already be set.
    int stepsAtAwake = -1;
    bool targetAtAwake = false;
    int awakeCount = 0;

    void Awake() override {
        stepsAtAwake = steps;
        targetAtAwake = static_cast<bool>(target);
        ++awakeCount;
    }
    // Points the handles at the copies when a tree is cloned. Without it the target of a copy
    // would still lead into the tree it was copied from.
    void RemapReferences(const CloneMap& map) override {
        target.Remap(map);
        partner.Remap(map);
    }

private:
    int secret = 0;

public:
    int Secret() const { return secret; }

    // The lists are base classes, public, protected and private members. A field can be set from a
    // template once it is listed here, which is why the private secret can be set and the counters
    // for Awake, being left out, cannot.
    BOOST_DESCRIBE_CLASS(Walker, (),
                         (steps, pace, brave, title, mood, home, facing, route, marks, stats, party, target, partner,
                          waypoints, projectile, portrait),
                         (), (secret))
};

// Has no fields; tests use it just to see whether a component was attached.
class Marker : public ComponentBase<Marker> {};

class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() {
        registry.Register<Walker>("Walker");
        registry.Register<Marker>("Marker");
    }

    // Knight is the name used in messages, and also the name of a root that gives none itself. A
    // failed parse is recorded without stopping the test, so the result can still be null.
    std::shared_ptr<const Template> Parse(std::string_view text) {
        std::string error;
        auto parsed = Template::ParseText(text, "Knight", &error);
        EXPECT_TRUE(parsed) << error;
        return parsed;
    }

    World world;
    ComponentRegistry registry;
};

// Paths start at the root of the template, not at the object carrying the component: the target
// "." on Body means Knight. The waypoints mix a path, a null and the root, and mood appears once
// by name and once by number.
constexpr std::string_view kKnight = R"({
    "name": "Knight", "layer": 8, "tag": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
    "components": [
        {"type": "Walker", "fields": {
            "steps": 7, "pace": 2.5, "brave": true, "title": "Ser", "mood": "Angry", "home": [4, 5, 6],
            "facing": [0, 180, 0], "route": [3, 1, 2], "marks": [[1, 2], [3, 4]],
            "stats": {"hp": 40}, "party": [{"speed": 3}, {"hp": 1, "speed": 0.5}],
            "target": "Body/Hand", "partner": "Body", "waypoints": ["Cloak", null, "."], "projectile": "Arrow", "portrait": "knight.png",
            "secret": 9}}
    ],
    "children": [
        {"name": "Body", "components": [{"type": "Walker", "fields": {"mood": 0, "target": "."}}],
         "children": [{"name": "Hand", "active": false}]},
        {"name": "Cloak", "components": [{"type": "Marker", "enabled": false}]}
    ]
})";

TEST_F(TemplateTest, BuildsTheTreeWithEveryFieldSetBeforeItWakes) {
    const auto knight = Parse(kKnight);
    Object* root = knight->Build(nullptr, &registry);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Knight");
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->transform().localPosition(), glm::vec3(1, 2, 3));
    // The angle has been through a quaternion and back, so it is compared with a tolerance.
    EXPECT_NEAR(root->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(root->transform().localScale(), glm::vec3(2, 2, 2));
    EXPECT_TRUE(root->activeInHierarchy());
    ASSERT_EQ(root->childCount(), 2);
    Object* body = root->FindChild("Body");
    Object* hand = root->FindChild("Body/Hand");
    ASSERT_TRUE(body && hand);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_FALSE(root->FindChild("Cloak")->GetComponent<Marker>()->enabled());

    const Walker* walker = root->GetComponent<Walker>();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->steps, 7);
    EXPECT_EQ(walker->pace, 2.5f);
    EXPECT_TRUE(walker->brave);
    EXPECT_EQ(walker->title, "Ser");
    EXPECT_EQ(walker->mood, Mood::Angry);
    EXPECT_EQ(walker->home, glm::vec3(4, 5, 6));
    // Half a turn about y gives a quaternion with y at 1 or -1. Both stand for the same rotation,
    // hence the absolute value.
    EXPECT_NEAR(std::abs(walker->facing.y), 1.0f, 1e-5f);
    EXPECT_EQ(walker->route, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(walker->marks, (std::vector<glm::vec2>{{1, 2}, {3, 4}}));
    EXPECT_EQ(walker->stats.hp, 40);
    EXPECT_EQ(walker->stats.speed, 1.0f) << "a field not given keeps its default";
    ASSERT_EQ(walker->party.size(), 2u);
    // The first party member gives only a speed, so its hp stays at 10; list elements start from
    // their defaults too.
    EXPECT_EQ(walker->party[0].hp, 10);
    EXPECT_EQ(walker->party[1].speed, 0.5f);
    EXPECT_EQ(walker->target.get(), hand);
    EXPECT_EQ(walker->partner.get(), body->GetComponent<Walker>());
    ASSERT_EQ(walker->waypoints.size(), 3u);
    EXPECT_EQ(walker->waypoints[0].get(), root->FindChild("Cloak"));
    // The null in the list keeps its place as an empty handle, so the third entry does not move
    // up.
    EXPECT_FALSE(walker->waypoints[1]);
    EXPECT_EQ(walker->waypoints[2].get(), root);
    EXPECT_EQ(walker->projectile.name, "Arrow");
    EXPECT_EQ(walker->portrait.name, "knight.png");
    EXPECT_EQ(walker->Secret(), 9) << "private described fields are template fields too";
    EXPECT_EQ(body->GetComponent<Walker>()->target.get(), root);

    // These were recorded inside Awake, so they prove that fields and references were set before
    // it ran, and that it ran once.
    EXPECT_EQ(walker->stepsAtAwake, 7);
    EXPECT_TRUE(walker->targetAtAwake);
    EXPECT_EQ(walker->awakeCount, 1);
}

TEST_F(TemplateTest, BuildsUnderAParentAndEachBuildIsNew) {
    const auto knight = Parse(kKnight);
    Object& stage = CreateObject("Stage");
    Object* first = knight->Build(&stage, &registry);
    Object* second = knight->Build(&stage, &registry);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), &stage);
    EXPECT_EQ(stage.childCount(), 2);
    // The paths are resolved within each new tree. A reference kept from the first build would
    // point into the wrong knight.
    EXPECT_EQ(second->GetComponent<Walker>()->target.get(), second->FindChild("Body/Hand"));
}

TEST_F(TemplateTest, AnInactiveRootStaysAsleep) {
    const auto sleeper = Parse(R"({"name": "Sleeper", "active": false, "components": [{"type": "Walker"}]})");
    Object* root = sleeper->Build(nullptr, &registry);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf());
    // The component exists but Awake has not run; it is held back until the object becomes active.
    EXPECT_EQ(root->GetComponent<Walker>()->awakeCount, 0);
    root->SetActive(true);
    EXPECT_EQ(root->GetComponent<Walker>()->awakeCount, 1);
}

TEST_F(TemplateTest, MistakesInFieldsAreNamedAndSkipped) {
    // Each case has one mistake and expects one message. The field is named with its full path, so
    // nested faults can be located: route[1] is the second list element, and party[1].hp a member
    // of the second party entry. The number 99999999999 is whole but does not fit into an int, so
    // it gets a message of its own.
    const struct {
        const char* fields;
        const char* message;
    } cases[] = {
        {R"({"stepz": 1})", "field [stepz]: unknown field"},
        {R"({"steps": "many"})", "field [steps]: expected a whole number"},
        {R"({"steps": 1.5})", "field [steps]: expected a whole number"},
        {R"({"steps": 99999999999})", "field [steps]: 99999999999 is out of range"},
        {R"({"pace": true})", "field [pace]: expected a number"},
        {R"({"mood": "Sleepy"})", "field [mood]: [Sleepy] is no value"},
        {R"({"home": [1, 2]})", "field [home]: expected a list of 3 numbers"},
        {R"({"route": [1, "x"]})", "field [route[1]]: expected a whole number"},
        {R"({"stats": {"mana": 3}})", "field [stats.mana]: unknown field"},
        {R"({"party": [{}, {"hp": "x"}]})", "field [party[1].hp]: expected a whole number"},
        {R"({"target": "Body/Nowhere"})", "field [target]: no object at the path [Body/Nowhere]"},
        {R"({"partner": "Body/Hand"})", "field [partner]: the object at [Body/Hand] has no such component"},
        {R"({"portrait": 5})", "field [portrait]: expected the name of an asset"},
    };
    for (const auto& test : cases) {
        // Doubled braces come out as single ones, and {0} takes the fields of the case. The tree
        // contains Body/Hand without a Walker, so a path can fail in two ways: no such object, or
        // an object without the wanted component.
        const std::string text = Format(R"({{"components": [{{"type": "Walker", "fields": {0}}}],
                                             "children": [{{"name": "Body", "children": [{{"name": "Hand"}}]}}]}})",
                                        test.fields);
        const auto knight = Parse(text);
        ASSERT_TRUE(knight) << text;
        LogCapture log;
        Object* root = knight->Build(nullptr, &registry);
        ASSERT_NE(root, nullptr) << test.fields;
        // Stops the test if there is no line, because front() below needs one.
        ASSERT_EQ(log.Lines().size(), 1u) << test.fields;
        const std::string& line = log.Lines().front().text;
        EXPECT_NE(line.find("Template [Knight], object [Knight], component [Walker]"), std::string::npos) << line;
        EXPECT_NE(line.find(test.message), std::string::npos) << line;
        // The component is still attached after the mistake; just the faulty field is passed over.
        const Walker* walker = root->GetComponent<Walker>();
        ASSERT_NE(walker, nullptr);
        EXPECT_EQ(walker->steps, 0) << "a field that cannot be read keeps its default";
        EXPECT_EQ(walker->home, glm::vec3(0.0f));
        EXPECT_EQ(walker->stats.hp, 10);
    }
}

TEST_F(TemplateTest, AnUnknownComponentTypeIsNamedAndTheRestIsBuilt) {
    const auto knight = Parse(R"({"children": [{"name": "Body", "components": [
        {"type": "Teleporter", "fields": {"range": 3}}, {"type": "Marker"}]}]})");
    LogCapture log;
    Object* root = knight->Build(nullptr, &registry);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines().front().text, "Template [Knight], object [Knight/Body]: unknown component type [Teleporter]");
    // Marker comes after the unknown type in the same list, so finding it shows that building went
    // on.
    EXPECT_NE(root->FindChild("Body")->GetComponent<Marker>(), nullptr);
}

TEST_F(TemplateTest, CheckFindsTheMistakesWithoutBuilding) {
    const auto knight = Parse(R"({"components": [{"type": "Walker", "fields": {"steps": "x", "target": "nowhere"}}],
        "children": [{"name": "Body", "components": [{"type": "Ghost"}]}]})");
    const std::size_t objectsBefore = world.objectCount();
    const auto errors = knight->Check(registry);
    EXPECT_EQ(world.objectCount(), objectsBefore);
    // Three things are wrong, yet two messages are expected: the path [nowhere] is not reported
    // here, because no tree is built in which it could be looked up.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("field [steps]"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("object [Knight/Body]: unknown component type [Ghost]"), std::string::npos) << errors[1];
    // The large template must pass without complaint, so Check may not object to any kind of field
    // it uses.
    EXPECT_TRUE(Parse(kKnight)->Check(registry).empty());
}

TEST(TemplateParse, StructuralFaultsRefuseTheTemplateWithOneMessage) {
    // Unlike a bad field, each of these makes the whole template unusable. Input that does not
    // start like JSON text is taken for CBOR, which is why the empty input is called invalid CBOR.
    // Faults in a child are reported with its path, as in Knight/Body.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"name": "Knight",)", "not valid JSON"},
        {R"({"name": 5})", "field [name]: expected a text"},
        {R"({"colour": "red"})", "unknown key [colour]"},
        {R"({"layer": 40})", "layer must be 0 to 31"},
        {R"({"components": {"type": "Walker"}})", "components must be a list"},
        {R"({"components": [{"fields": {}}]})", "a component needs a \"type\" text"},
        {R"({"components": [{"type": "Walker", "fields": [1]}]})", "the fields of a component must be an object"},
        {R"({"components": [{"type": "Walker", "enable": false}]})", "unknown key [enable]"},
        {R"({"children": [{"name": "Body", "scale": [1]}]})", "object [Knight/Body], field [scale]"},
        {R"({"objects": [{}], "name": "x"})", "a scene holds only an \"objects\" list"},
        {"\x01\x02", "not valid CBOR"},
        {"", "not valid CBOR"},
    };
    for (const auto& test : cases) {
        LogCapture log;
        std::string error;
        EXPECT_EQ(Template::ParseText(test.text, "Knight", &error), nullptr) << test.text;
        EXPECT_NE(error.find("Template [Knight]"), std::string::npos) << error;
        EXPECT_NE(error.find(test.message), std::string::npos) << test.text << " gave: " << error;
        // One message per template, even though parsing could have gone on to find more.
        EXPECT_EQ(log.Lines().size(), 1u) << test.text;
    }
}

// Damaged bundles once crashed the reader: a CBOR map claiming more entries than memory holds, and a text that
// is not UTF-8 in a faulty component, which the message quotes.
TEST(TemplateParse, DamagedCborIsRefusedWithAMessage) {
    // The component lacks its type and holds a text that is not valid UTF-8. Building the message
    // must cope with that text as well as report the missing type.
    Json badComponent = Json::object();
    badComponent["components"] = Json::array({Json::object({{"bad", std::string("\xff\xfe")}})});
    const struct {
        std::vector<std::uint8_t> bytes;
        const char* message;
    } cases[] = {
        {{0xBB, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "not valid CBOR"},
        {{0xBF, 0x61, 'a', 0x9B, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "not valid CBOR"},
        {Json::to_cbor(badComponent), "a component needs a \"type\" text"},
        {Json::to_cbor(Json::object({{"position", std::string("\xa2\xff")}})), "field [position]"},
    };
    for (const auto& test : cases) {
        LogCapture log;
        std::string error;
        EXPECT_EQ(Template::Parse(test.bytes, "Knight", &error), nullptr);
        EXPECT_NE(error.find(test.message), std::string::npos) << error;
    }
}

TEST_F(TemplateTest, TextWithAByteOrderMarkIsStillText) {
    // The mark and the spaces stand before the brace, so telling text from CBOR by the very first
    // byte would go wrong here.
    const auto marked = Parse("\xEF\xBB\xBF  {\"name\": \"Marked\"}");
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->Build(nullptr, &registry)->name(), "Marked");
}

TEST_F(TemplateTest, CborReadsLikeItsText) {
    // The same template goes through CBOR, and a reference and an enum given by name are checked,
    // since both need more work than copying a value.
    const Json text = Json::parse(kKnight);
    const std::vector<std::uint8_t> cbor = Json::to_cbor(text);
    std::string error;
    const auto knight = Template::Parse(cbor, "Knight", &error);
    ASSERT_TRUE(knight) << error;
    Object* root = knight->Build(nullptr, &registry);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Walker>()->target.get(), root->FindChild("Body/Hand"));
    EXPECT_EQ(root->GetComponent<Walker>()->mood, Mood::Angry);
}

TEST_F(TemplateTest, APrototypeSleepsAndItsCopiesWakeWithTheirOwnReferences) {
    const auto knight = Parse(kKnight);
    // The prototype is the sleeping original. It is kept in a persistent scene, and its components
    // must not wake, or the original would take part in the game.
    Object* prototype = knight->Prototype(&registry);
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(knight->Prototype(&registry), prototype) << "built once per world";
    EXPECT_FALSE(prototype->activeInHierarchy());
    EXPECT_EQ(prototype->GetComponent<Walker>()->awakeCount, 0);
    EXPECT_TRUE(prototype->scene().isPersistent());

    Object& stage = CreateObject("Stage");
    // Copies the prototype instead of reading the template again. Unlike the prototype, the copy
    // is active and wakes.
    Object* copy = knight->Instantiate(&stage, &registry);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &stage);
    EXPECT_TRUE(copy->activeInHierarchy());
    const Walker* walker = copy->GetComponent<Walker>();
    EXPECT_EQ(walker->awakeCount, 1);
    EXPECT_EQ(walker->steps, 7);
    // Both trees have to keep to themselves: the handle of the copy is remapped to its own Hand,
    // and that of the prototype stays as it was.
    EXPECT_EQ(walker->target.get(), copy->FindChild("Body/Hand"));
    EXPECT_EQ(prototype->GetComponent<Walker>()->target.get(), prototype->FindChild("Body/Hand"));
}

TEST(TemplateWorlds, APrototypeIsRebuiltInANewWorld) {
    ComponentRegistry registry;
    registry.Register<Walker>("Walker");
    const auto knight = Template::ParseText(R"({"components": [{"type": "Walker", "fields": {"steps": 3}}]})", "K");
    ASSERT_TRUE(knight);
    {
        World first;
        // Makes the template remember a prototype that is destroyed with the first world when this
        // block ends.
        ASSERT_NE(knight->Prototype(&registry), nullptr);
    }
    World second;
    Object* prototype = knight->Prototype(&registry);
    ASSERT_NE(prototype, nullptr);
    // Handing out the remembered pointer here would give an object that no longer exists, so a new
    // one must be built in the second world.
    EXPECT_EQ(&prototype->world(), &second);
    EXPECT_EQ(prototype->GetComponent<Walker>()->steps, 3);
}

TEST(TemplateWorlds, WithoutAWorldNothingIsBuiltButMistakesAreFound) {
    ComponentRegistry registry;
    registry.Register<Walker>("Walker");
    const auto knight =
        Template::ParseText(R"({"name": "K", "components": [{"type": "Walker", "fields": {"pace": "x"}}]})", "K");
    ASSERT_TRUE(knight);
    LogCapture log;
    // No World exists in this test. Build and Instantiate have to return null and log the reason,
    // while Check needs only the registry.
    EXPECT_EQ(knight->Build(nullptr, &registry), nullptr);
    EXPECT_EQ(knight->Instantiate(nullptr, &registry), nullptr);
    EXPECT_TRUE(log.Contains("Template [K]"));
    EXPECT_EQ(knight->Check(registry).size(), 1u);
}

// With several roots, a path begins with the name of a root, as in Board/Tile. In a template with
// one root it begins below that root instead.
TEST_F(TemplateTest, ASceneHasSeveralRootsThatReferToEachOther) {
    const auto scene = Parse(R"({"objects": [
        {"name": "Board", "children": [{"name": "Tile"}]},
        {"name": "Hero", "components": [{"type": "Walker", "fields": {"target": "Board/Tile", "partner": "Hero"}}]}
    ]})");
    ASSERT_EQ(scene->rootCount(), 2);
    // Loaded before building, because roots made without a parent go into this scene.
    Scene& level = world.LoadScene("Scene1");
    const auto roots = scene->BuildAll(nullptr, &registry);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(level.roots().size(), 2u);
    EXPECT_EQ(roots[1]->GetComponent<Walker>()->target.get(), roots[0]->FindChild("Tile"));
    // The path Hero leads back to the object that carries the component, so the Walker is its own
    // partner.
    EXPECT_EQ(roots[1]->GetComponent<Walker>()->partner.get(), roots[1]->GetComponent<Walker>());
}

TEST_F(TemplateTest, TemplatesAreFoundByNameInMountedBundles) {
    const std::string arrow = R"({"name": "Arrow", "components": [{"type": "Marker"}]})";
    // The entry must carry the asset type of templates, since assets are looked up by name and
    // type together.
    auto bundle = Bundle::LoadFromMemory(
        Bundle::Write({{"Arrow", std::string(Template::kAssetType), {arrow.begin(), arrow.end()}}}));
    ASSERT_TRUE(bundle);
    Assets::Mount(bundle);
    const TemplateRef ref{"Arrow"};
    const auto found = ref.Get();
    ASSERT_TRUE(found);
    // The second Get returns the same parsed template, not a new one.
    EXPECT_EQ(ref.Get(), found);
    Object* copy = found->Instantiate(nullptr, &registry);
    ASSERT_NE(copy, nullptr);
    // An instantiated copy gets a suffix to its name.
    EXPECT_EQ(copy->name(), "Arrow(Clone)");
    EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
    // Mounted bundles are shared by the whole process and this fixture does not clear them, so the
    // test does.
    Assets::UnmountAll();
}

TEST(ComponentRegistry, ARepeatedNameKeepsTheFirstType) {
    ComponentRegistry registry;
    registry.Register<Walker>("Walker");
    LogCapture log;
    // The name is taken already, so this is logged and changes nothing; Walker stays behind it.
    registry.Register<Marker>("Walker");
    EXPECT_TRUE(log.Contains("[Walker]"));
    ASSERT_NE(registry.Find("Walker"), nullptr);
    World world;
    Object& object = CreateObject("Test");
    // What type a registry entry stands for shows only in what it makes, so the test attaches the
    // result and asks for a Walker.
    object.Attach(registry.Find("Walker")->make());
    EXPECT_NE(object.GetComponent<Walker>(), nullptr);
    EXPECT_EQ(registry.Find("Nobody"), nullptr);
    // The refused registration must not leave a second Walker in the list.
    EXPECT_EQ(registry.Names(), std::vector<std::string>{"Walker"});
}

}  // namespace
}  // namespace engine
