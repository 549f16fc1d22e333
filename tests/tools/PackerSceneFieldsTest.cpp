// The packer refuses a persistent scene that leaves a setting the game reads but never assigns: the rig's UI
// camera, the registry's floating texts and their size, the hand's card template, and a card collider smaller than
// the face drawn on it or solid to the units; and two pooled objects that share a name but not their make-up.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tools/pack/lib/AssetFiles.h"
#include "tools/pack/lib/SceneFields.h"

namespace {

using Json = nlohmann::ordered_json;

// The managers' scene as the game ships it, each setting given.
const char* kScene = R"({
 "objects": [
  {"name": "PublicDataManager", "components": [{"type": "PublicDataManager", "fields": {"floatText": "FloatText"}}]},
  {"name": "FloatText", "components": [{"type": "FloatingNumbers", "fields": {"textSize": 72, "lifetime": 1.4}}]},
  {"name": "Hand", "components": [{"type": "HandCardManager", "fields": {"template_": "Hand/CardTemplate"}}],
   "children": [{"name": "CardTemplate", "components": [{"type": "CardObject"},
                 {"type": "BoxCollider", "fields": {"size": [3.08, 4.4, 0.05], "isTrigger": true}}]}]},
  {"name": "Camera Rig", "components": [{"type": "FllowCamera", "fields": {"uiCamera": "UI Camera"}}]},
  {"name": "UI Camera", "components": [{"type": "Camera"}]}
 ]
})";

// The problems of checking the scene's fields and its references, as the build checks both.
std::string ProblemsOf(const std::function<void(Json&)>& change) {
    // Parsed afresh on each call, so a change made for one case can't leak into the next.
    Json scene = Json::parse(kScene);
    change(scene);
    pack::ContentAssets assets;
    pack::Diagnostics diagnostics;
    assets.files.push_back(
        *pack::ReadAssetText("Main", "scene", "Main", "scenes/Main/Main.json", scene.dump(1), diagnostics));
    // An EXPECT, since gtest's ASSERT macros return without a value and can't stand in a function
    // that returns a string.
    EXPECT_TRUE(pack::ComposeTemplates(assets, diagnostics)) << diagnostics.Text();
    pack::CheckSceneFields(assets, diagnostics);
    // Both checks add to the same diagnostics, so a sound scene has to pass both to give an empty
    // text.
    pack::CheckBuildable(assets, diagnostics);
    return diagnostics.Text();
}

// Objects go by their place in kScene: 0 PublicDataManager, 1 FloatText, 2 Hand, 3 Camera Rig, 4
// UI Camera. The non-const operator[] adds what it doesn't find instead of failing, so these
// numbers have to follow any reordering of kScene.
Json& Fields(Json& scene, int object, int component = 0) {
    return scene["objects"][object]["components"][component]["fields"];
}

}  // namespace

TEST(PackerSceneFields, EverySettingTheGameNeverAssignsIsGivenAndSound) {
    const struct {
        const char* what;
        std::function<void(Json&)> change;
        const char* expected;
    } cases[] = {
        {"as shipped", [](Json&) {}, ""},
        {"no UI camera", [](Json& s) { Fields(s, 3).erase("uiCamera"); },
         "the uiCamera of Camera Rig names no Camera; the game never sets it"},
        {"a UI camera that is none", [](Json& s) { Fields(s, 3)["uiCamera"] = "Hand"; },
         "Main.json:64: Template [Main], object [Camera Rig], component [FllowCamera], field [uiCamera]: the object "
         "at [Hand] has no such component"},
        {"no floating texts", [](Json& s) { Fields(s, 0)["floatText"] = ""; },
         "the floatText of PublicDataManager names no FloatingNumbers"},
        {"floating texts too small to read", [](Json& s) { Fields(s, 1)["textSize"] = 20; },
         "Main.json:20: Main: the floating texts of FloatText are 20 units high, below the smallest text a phone "
         "reads (28)"},
        {"floating texts that never show", [](Json& s) { Fields(s, 1)["lifetime"] = 0; }, "never show"},
        {"a card template that is no card", [](Json& s) { Fields(s, 2)["template_"] = "FloatText"; },
         "the template_ of Hand names FloatText, which is no object with a CardObject"},
        {"a card collider smaller than the face",
         [](Json& s) {
             // Width and height fall below 3.08 x 4.4 while the depth grows from 0.05 to 0.1; the
             // expected message speaks of the first two only.
             s["objects"][2]["children"][0]["components"][1]["fields"]["size"] = Json::array({2.5, 3.5, 0.1});
         },
         "Main: the collider of the card CardTemplate is 2.5 x 3.5, smaller than its face (3.08 x 4.4)"},
        {"a card without a collider", [](Json& s) { s["objects"][2]["children"][0]["components"].erase(1); },
         "the collider of the card CardTemplate is 0 x 0"},
        {"a card's collider on the card layer that is solid",
         [](Json& s) {
             Json& card = s["objects"][2]["children"][0];
             card["layer"] = "Card";
             card["components"][1]["fields"]["isTrigger"] = false;
         },
         "Main.json:51: Main: the BoxCollider of CardTemplate is on the card layer but no trigger"},
        {"a card's trigger collider on the card layer",
         [](Json& s) { s["objects"][2]["children"][0]["layer"] = "Card"; }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string problems = ProblemsOf(c.change);
        // Every string contains the empty one, so a search would pass whatever was reported; a
        // scene that must be sound is compared whole.
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(problems, "");
        } else {
            EXPECT_NE(problems.find(c.expected), std::string::npos) << problems;
        }
    }
}

// Pools are keyed by the pooled object's name: a trap whose burst bears another trap's burst's name would show
// that one. The same object included twice is harmless.
TEST(PackerSceneFields, PooledObjectsOfOneNameAreOneObject) {
    const auto trap = [](const std::string& name, const std::string& burst, const std::string& colour) {
        return "{\"name\": \"" + name +
               "\",\n \"components\": [{\"type\": \"TrapSummon\", \"fields\": {\"templates\": [\"" + burst +
               "\"]}}],\n \"children\": [\n  {\"name\": \"" + burst +
               "\", \"active\": false,\n   \"components\": [{\"type\": \"MeshRenderer\", \"fields\": {\"colour\": [" +
               colour + ", 0, 0, 1]}}]}]}";
    };
    const struct {
        const char* what;
        // trap returns a temporary, so the text needs an owning string; a const char* into it
        // would dangle.
        std::string second;
        const char* expected;
    } cases[] = {
        {"two names", trap("Tripwire", "TripwireBurst", "0.5"), ""},
        {"one name, the same object", trap("Tripwire", "CaltropsBurst", "1"), ""},
        {"one name, two objects", trap("Tripwire", "CaltropsBurst", "0.5"),
         "effects/Tripwire.json:4: Tripwire: the pooled object CaltropsBurst has the name of another pooled object, of "
         "Caltrops (effects/Caltrops.json:4); pools are keyed by the name, so one would be spawned for the other\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pack::ContentAssets assets;
        pack::Diagnostics diagnostics;
        // Caltrops is the same in each case and goes in first; the expected message blames
        // Tripwire, the later one, and points back to it.
        assets.files.push_back(*pack::ReadAssetText("Caltrops", "template", "gameassets", "effects/Caltrops.json",
                                                    trap("Caltrops", "CaltropsBurst", "1"), diagnostics));
        assets.files.push_back(
            *pack::ReadAssetText("Tripwire", "template", "gameassets", "effects/Tripwire.json", c.second, diagnostics));
        ASSERT_TRUE(pack::ComposeTemplates(assets, diagnostics)) << diagnostics.Text();
        pack::CheckSceneFields(assets, diagnostics);
        // The whole text is compared here, so a second problem fails the case too.
        EXPECT_EQ(diagnostics.Text(), c.expected);
    }
}
