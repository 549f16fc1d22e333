// The packer refuses a persistent scene that leaves a setting the game reads but never assigns: the rig's UI
// camera, the registry's floating texts and their size, the hand's card template, and a card collider smaller than
// the face drawn on it.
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

std::string ProblemsOf(const std::function<void(Json&)>& change) {
    Json scene = Json::parse(kScene);
    change(scene);
    const std::string text = scene.dump(1);
    pack::ContentAssets assets;
    assets.files.push_back({"Main", "scene", "Main", "scenes/Main/Main.json", scene, text});
    pack::Diagnostics diagnostics;
    pack::CheckSceneFields(assets, diagnostics);
    return diagnostics.Text();
}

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
         "the uiCamera of Camera Rig names Hand, which is no object with a Camera"},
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
             s["objects"][2]["children"][0]["components"][1]["fields"]["size"] = Json::array({2.5, 3.5, 0.1});
         },
         "Main: the collider of the card CardTemplate is 2.5 x 3.5, smaller than its face (3.08 x 4.4)"},
        {"a card without a collider", [](Json& s) { s["objects"][2]["children"][0]["components"].erase(1); },
         "the collider of the card CardTemplate is 0 x 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string problems = ProblemsOf(c.change);
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(problems, "");
        } else {
            EXPECT_NE(problems.find(c.expected), std::string::npos) << problems;
        }
    }
}
