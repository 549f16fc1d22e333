// The packer's assets and the rules between tables and clips: templates are composed from includes and tile
// grids, and a card that would hang a battle or do nothing is refused with its file and line.
#include <algorithm>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tools/pack/lib/AssetFiles.h"
#include "tools/pack/lib/AssetNames.h"
#include "tools/pack/lib/Content.h"
#include "tools/pack/lib/ContentCheck.h"
#include "tools/pack/lib/Packer.h"
#include "tools/pack/lib/TableRules.h"

namespace {

using Json = nlohmann::ordered_json;

// Reads one asset from inline text through the packer's own reader, so a test can hold a whole
// content folder in strings. The file is reported as name plus ".json", which is where expected
// texts such as "Unit.json:3" come from. Reading problems go into a local list and fail the test
// here, so they never mix with the diagnostics a test examines later.
pack::AssetFile Asset(std::string name, std::string type, std::string text, std::string bundle = "gameassets") {
    pack::Diagnostics diagnostics;
    auto file = pack::ReadAssetText(name, std::move(type), std::move(bundle), name + ".json", text, diagnostics);
    EXPECT_TRUE(file) << diagnostics.Text();
    // EXPECT_TRUE lets the test run on after a failed read, so there must still be a value to
    // return; an empty AssetFile stands in.
    return file.value_or(pack::AssetFile{});
}

// One hero with a blow, a shot and a walk; its template's animator plays the blow and the shot.
const char* kHero = R"(
PlayerRole:
  - {Id: 101, CardUnitId: 101, AttrsId: 101}
UnitAttr:
  - {Id: 101, InitHP: 30}
CardUnitAttr:
  - {Id: 101, Occupation: 1, InitActionPoint: 3, InitCardIds: [1, 2, 3]}
SkillRange:
  - {Id: 1, LaunchType: Select, Type: Enemy, Radius: 1}
  - {Id: 2, LaunchType: Select, Type: Tile, Radius: 3}
DamgeSkill:
  - {Id: 10, SkillId: 1, Level: 1, RangId: 1, DmgTypes: [DmgPhysical], DmgValues: [5]}
  - {Id: 20, SkillId: 2, Level: 1, RangId: 1, DmgTypes: [DmgPhysical], DmgValues: [5], IsBullet: true}
MoveSkill:
  - {Id: 30, SkillId: 3, Level: 1, RangId: 2}
Card:
  - {Id: 1, Type: Card, SkillId: 1, SkLevel: 1, Occupation: 1, CT: Attack, UseAnim: Strike}
  - {Id: 2, Type: Card, SkillId: 2, SkLevel: 1, Occupation: 1, CT: Attack, UseAnim: Strike}
  - {Id: 3, Type: Card, SkillId: 3, SkLevel: 1, Occupation: 1, CT: Move}
AttackAnimEvent:
  - {Id: 7, AnimId: 7, AnimName: Strike, ActionMaxHit: 1, MaxHit: 1}
HeroData:
  selectCharacters: [{roleId: 101, template: Hero}]
ItemUseAssetsData:
  skillDatas: [{id: 1, ids: [2], level: 1, index: 0, data: {type: Bullet, template: Shot}}]
)";

// The int 7 of the three events is the Id of the AttackAnimEvent row in kHero, and the single
// TriggerSkill matches that row's ActionMaxHit of 1. The clip is 1.0 s long and its return to rest
// falls at 0.85 s, so AttackEnd at 0.75 is in time while the case that moves it to 0.9 is refused.
const char* kStrikeClip = R"({"length": 1.0, "wrap": "Once", "tracks": [], "events": [
    {"time": 0.05, "function": "AttackStart", "int": 7},
    {"time": 0.4, "function": "TriggerSkill", "int": 7},
    {"time": 0.75, "function": "AttackEnd", "int": 7}]})";

// One deviation from the sound hero. `change` edits the table text, the assets or neither before
// anything is composed or checked, and `expected` is a part of the resulting problem text, not the
// whole of it.
struct Case {
    const char* what;
    std::function<void(std::string& tables, pack::ContentAssets& assets)> change;
    const char* expected;  // empty: no problem at all
};

// Builds the assets that the tables in kHero name. The order of the files matters: one case erases
// the first file to lose the Hero template, and another empties the components of the last to
// strip the shot. A new file therefore belongs between these two.
pack::ContentAssets HeroAssets() {
    pack::ContentAssets assets;
    assets.files.push_back(Asset("Hero", "template",
                                 R"({"name": "Hero", "components": [{"type": "Animator",
                                     "fields": {"controller": "hero_animator"}}]})"));
    // Both attack cards use the animation Strike, so layer 0 needs a state of that name, and its
    // clip name leads to the strike asset below. No clip called idle is supplied, and the sound
    // case still expects no problem.
    assets.files.push_back(Asset("hero_animator", "animator",
                                 R"({"layers": [{"name": "Base", "default": "Idle", "states": [
                                     {"name": "Idle", "clip": "idle"}, {"name": "Strike", "clip": "strike"}]}]})"));
    assets.files.push_back(Asset("strike", "clip", kStrikeClip));
    // This is the template named by the Bullet record for skill 2, the one skill in the tables
    // marked IsBullet. Its ObjBullet component is what makes it acceptable as a shot.
    assets.files.push_back(Asset("Shot", "template", R"({"name": "Shot", "components": [{"type": "ObjBullet"}]})"));
    return assets;
}

// Runs the steps in the order the rules need: read the tables, compose the templates, then compare
// the two. All steps share one diagnostics list, so a problem in reading the tables shows up in
// the result too. The assets are taken by value because composing rewrites them.
std::string ProblemsOf(const std::string& tables, pack::ContentAssets assets) {
    pack::Content content;
    pack::Diagnostics diagnostics;
    pack::ReadContentText(tables, "hero.yaml", content, diagnostics);
    EXPECT_TRUE(pack::ComposeTemplates(assets, diagnostics));
    pack::CheckTableRules(content, assets, diagnostics);
    return diagnostics.Text();
}

// Swaps the first occurrence and leaves later ones alone, so a pattern that fits several rows must
// carry enough of its surroundings to hit the right one.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // A pattern that no longer matches fails the test instead of leaving a case to run on
    // unchanged text. ASSERT leaves just this function, which is why it returns void; the caller
    // carries on. Without the check, replacing at npos would throw.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// Edits the clip's source text and parses it again. It starts from kStrikeClip and not from the
// current JSON, so a second call on the same assets would undo the first.
void ReplaceClip(pack::ContentAssets& assets, const std::string& from, const std::string& to) {
    for (auto& file : assets.files) {
        if (file.name != "strike") continue;
        std::string text = kStrikeClip;
        Replace(text, from, to);
        file.json = Json::parse(text);
    }
}

}  // namespace

TEST(PackerRules, CardsThatWouldHangOrDoNothingAreRefusedAtTheirRow) {
    const Case cases[] = {
        {"a sound hero", [](std::string&, pack::ContentAssets&) {}, ""},
        {"a move card with an animation",
         [](std::string& t, pack::ContentAssets&) { Replace(t, "CT: Move}", "CT: Move, UseAnim: Strike}"); },
         "hero.yaml:19: move card 3 has the UseAnim Strike"},
        {"an attack card without animation",
         [](std::string& t, pack::ContentAssets&) {
             // Cards 1 and 2 end in the same words, so the start of card 2's row ties the edit to
             // card 1. It is written back in the replacement, or card 2 would be damaged as well.
             Replace(t, "CT: Attack, UseAnim: Strike}\n  - {Id: 2", "CT: Attack}\n  - {Id: 2");
         },
         "hero.yaml:17: card 1 has no UseAnim"},
        {"a state the hero's animator lacks",
         [](std::string& t, pack::ContentAssets&) {
             // The animator has the states Idle and Strike, so Cast is a well-formed name that
             // leads nowhere. Card 2 keeps Strike, which leaves card 1 as the one at fault.
             Replace(t, "UseAnim: Strike}\n  - {Id: 2", "UseAnim: Cast}\n  - {Id: 2");
         },
         "card 1 plays Cast, which is no state of layer 0 of hero_animator"},
        {"an attack that ends after the return to rest",
         [](std::string&, pack::ContentAssets& a) { ReplaceClip(a, "\"time\": 0.75", "\"time\": 0.9"); },
         "AttackEnd at 0.9 s comes after the return to rest at 0.85 s"},
        {"a row that allows more hits than the clip triggers",
         [](std::string& t, pack::ContentAssets&) { Replace(t, "ActionMaxHit: 1", "ActionMaxHit: 2"); },
         "row 7 allows 2 hits but the clip triggers 1 times"},
        {"events that name no row",
         [](std::string&, pack::ContentAssets& a) {
             // Just the AttackStart event is pointed at row 8; the other two still name row 7, so
             // one stray event is enough for a refusal.
             ReplaceClip(a, "\"AttackStart\", \"int\": 7", "\"AttackStart\", \"int\": 8");
         },
         "attack animation row 8, which does not exist"},
        {"a projectile skill without its shot",
         [](std::string& t, pack::ContentAssets&) { Replace(t, "ids: [2]", "ids: [1]"); },
         "skill 2 is IsBullet but has no Bullet record"},
        {"a shot on a skill that strikes itself",
         [](std::string& t, pack::ContentAssets&) { Replace(t, "ids: [2]", "ids: [1, 2]"); },
         "skill 1 has a Bullet record but is not IsBullet"},
        {"a shot template without its projectile",
         [](std::string&, pack::ContentAssets& a) { a.files.back().json["components"] = Json::array(); },
         "the shot template Shot has no ObjBullet"},
        {"a hero whose template is missing",
         [](std::string&, pack::ContentAssets& a) { a.files.erase(a.files.begin()); },
         "hero 101 names the template Hero, which does not exist"},
        {"hero occupations with a gap",
         [](std::string& t, pack::ContentAssets&) {
             // InitActionPoint is part of the pattern because the card rows hold "Occupation: 1"
             // too. With the sole hero moved to occupation 2, the run from 1 has a gap at its very
             // start.
             Replace(t, "Occupation: 1, InitActionPoint", "Occupation: 2, InitActionPoint");
         },
         "hero occupations must run from 1 without gaps; 1 is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets fresh tables and assets, so an edit cannot leak into the next case.
        std::string tables = kHero;
        pack::ContentAssets assets = HeroAssets();
        c.change(tables, assets);
        const std::string problems = ProblemsOf(tables, std::move(assets));
        // The sound hero needs a comparison of its own: searching for an empty string succeeds in
        // any text, so the check below would pass however many problems were reported.
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(problems, "");
        } else {
            // A part of the text is enough, since one edit may upset more than one rule.
            EXPECT_NE(problems.find(c.expected), std::string::npos) << problems;
        }
    }
}

TEST(PackerAssets, IncludesAndTileGridsComposeIntoOneTree) {
    pack::ContentAssets assets;
    assets.files.push_back(Asset("figure", "template", R"({"name": "Figure", "children": [{"name": "head"}]})"));
    assets.files.push_back(Asset("tile", "template",
                                 R"({"name": "Tile", "layer": "Platform", "components": [{"type": "GridTileMono"}]})"));
    // The include node gives its own name and a child of its own, so this template shows both how
    // a name is overridden and how the two lists of children are joined.
    assets.files.push_back(Asset("Unit", "template",
                                 R"({"name": "Unit", "children": [{"include": "figure", "name": "body",
                                     "children": [{"name": "hat"}]}]})"));
    assets.files.push_back(Asset("Scene1", "scene",
                                 R"({"objects": [{"name": "Grid", "tiles": {"template": "tile", "width": 3,
                                     "height": 2, "spacing": 1.5}}]})",
                                 "Scene1"));
    pack::Diagnostics diagnostics;
    ASSERT_TRUE(pack::ComposeTemplates(assets, diagnostics)) << diagnostics.Text();

    const Json& body = assets.Find("Unit", "template")->json["children"][0];
    // The name written beside the include wins over "Figure", the name inside the included
    // template.
    EXPECT_EQ(body["name"], "body");
    ASSERT_EQ(body["children"].size(), 2u);
    // Children from the included template come first and the node's own follow, hence head before
    // hat.
    EXPECT_EQ(body["children"][0]["name"], "head");
    EXPECT_EQ(body["children"][1]["name"], "hat");

    const Json& grid = assets.Find("Scene1", "scene")->json["objects"][0];
    // A width of 3 and a height of 2 give 3 * 2 = 6 tiles.
    ASSERT_EQ(grid["children"].size(), 6u);
    const Json& last = grid["children"][5];
    // The last tile is the cell x = 2, y = 1, and its name joins the two. With a spacing of 1.5 it
    // stands at 2 * 1.5 = 3.0 along the first axis and 1 * 1.5 = 1.5 along the third; the grid's y
    // runs along the third axis, not the second.
    EXPECT_EQ(last["name"], "2_1");
    EXPECT_EQ(last["position"], Json::array({3.0f, 0.0f, 1.5f}));
    // The template says "Platform"; composing turns the layer's name into its number.
    EXPECT_EQ(last["layer"], 15);
    // The tile template writes no fields for GridTileMono. Composing adds the cell's coordinates,
    // so that each tile knows its place.
    EXPECT_EQ(last["components"][0]["fields"], Json({{"x", 2}, {"y", 1}}));
    // The tile description is used up once the children exist.
    EXPECT_FALSE(grid.contains("tiles"));
    // Entries are counted per asset and not per composed object: the scene is one entry despite
    // its six tiles, and the figure, tile and Unit templates make the three of gameassets.
    EXPECT_EQ(pack::BundleEntries(assets, "Scene1").size(), 1u);
    EXPECT_EQ(pack::BundleEntries(assets, "gameassets").size(), 3u);
}

TEST(PackerAssets, BrokenCompositionsAreNamed) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"name": "Loop", "children": [{"include": "Loop"}]})", "the template Loop includes itself"},
        {R"({"name": "Loop", "children": [{"include": "nothing"}]})", "the template nothing, which does not exist"},
        {R"({"name": "Loop", "layer": "Sky"})", "there is no layer called Sky"},
        {R"({"name": "Loop", "tiles": {"template": "Loop", "width": 0, "height": 2}})",
         "width and a height of at least 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        pack::ContentAssets assets;
        // The asset is called Loop in each case, which is what turns the first case's include of
        // "Loop" into a circle.
        assets.files.push_back(Asset("Loop", "template", c.text));
        pack::Diagnostics diagnostics;
        // These faults must stop composing itself, unlike the wrong references of the next test,
        // which compose and are found by a later check.
        EXPECT_FALSE(pack::ComposeTemplates(assets, diagnostics));
        EXPECT_NE(diagnostics.Text().find(c.expected), std::string::npos) << diagnostics.Text();
    }
}

// A reference to an object that the composed tree lacks, or to a component its object lacks, is named with the
// line that writes it, in the template an include brought it from; one that an include brings in resolves, and
// a scene's references reach across its roots.
TEST(PackerAssets, ReferencesThatLeadNowhereAreNamedAtTheirLine) {
    const struct {
        const char* text;
        const char* expected;  // empty: no problem
    } cases[] = {
        {"{\"name\": \"Unit\",\n \"components\": [{\"type\": \"SqGrid\", \"fields\": {\n"
         "  \"centrePoint\": \"Model/middle\"}}],\n \"children\": [{\"include\": \"figure\", \"name\": \"Model\"}]}",
         "Unit.json:3: Template [Unit], object [Unit], component [SqGrid], field [centrePoint]: no object at the "
         "path [Model/middle]"},
        {R"({"name": "Unit", "components": [{"type": "SqGrid", "fields": {"centrePoint": "Model/head"}}],
             "children": [{"include": "figure", "name": "Model"}]})",
         ""},
        {R"({"name": "Unit", "components": [{"type": "CollisionManager", "fields": {"colliderList": [
             {"type": "Body", "node": "."}, {"type": "Head", "node": "Model/hat"}]}}],
             "children": [{"include": "figure", "name": "Model"}]})",
         "field [colliderList[1].node]: no object at the path [Model/hat]"},
        {"{\"name\": \"Unit\",\n \"components\": [{\"type\": \"FllowCamera\", \"fields\": {\n"
         "  \"uiCamera\": \"Model\"}}],\n \"children\": [{\"include\": \"figure\", \"name\": \"Model\"}]}",
         "Unit.json:3: Template [Unit], object [Unit], component [FllowCamera], field [uiCamera]: the object at "
         "[Model] has no such component"},
        {"{\"name\": \"Unit\",\n \"components\": [{\"type\": \"AnimTrap\", \"fields\": {\"trapAnims\": [\n"
         "  \"Model\",\n  \".\"]}},\n {\"type\": \"Animation\"}],\n \"children\": [{\"include\": \"figure\", \"name\": "
         "\"Model\"}]}",
         "Unit.json:3: Template [Unit], object [Unit], component [AnimTrap], field [trapAnims[0]]: the object at "
         "[Model] has no such component"},
        {R"({"name": "Unit", "components": [{"type": "FllowCamera", "fields": {"uiCamera": "Model/head"}}],
             "children": [{"include": "figure", "name": "Model"}]})",
         "the object at [Model/head] has no such component"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        pack::ContentAssets assets;
        assets.files.push_back(Asset("figure", "template", R"({"name": "Figure", "children": [{"name": "head"}]})"));
        assets.files.push_back(Asset("Unit", "template", c.text));
        pack::Diagnostics diagnostics;
        // Composing has to come first and succeed, because Model/head exists only after the
        // include has been expanded.
        ASSERT_TRUE(pack::ComposeTemplates(assets, diagnostics)) << diagnostics.Text();
        pack::CheckBuildable(assets, diagnostics);
        // `expected` is a plain character pointer, so its first character is tested; comparing it
        // with "" would compare addresses.
        if (*c.expected == '\0') {
            EXPECT_TRUE(diagnostics.Empty()) << diagnostics.Text();
        } else {
            EXPECT_NE(diagnostics.Text().find(c.expected), std::string::npos) << diagnostics.Text();
        }
    }
    pack::ContentAssets scene;
    // In a scene a path begins with the name of a root, so Board can point into Grid. One
    // reference is good and one is broken, to show that the check tells them apart within a single
    // component.
    scene.files.push_back(Asset("Scene1", "scene",
                                R"({"objects": [{"name": "Grid", "children": [{"name": "Centre"}]},
                                    {"name": "Board", "components": [{"type": "SqGrid", "fields":
                                     {"centrePoint": "Grid/Centre", "startPoint": "Grid/Corner"}}]}]})",
                                "Scene1"));
    pack::Diagnostics diagnostics;
    ASSERT_TRUE(pack::ComposeTemplates(scene, diagnostics));
    pack::CheckBuildable(scene, diagnostics);
    // The diagnostics cannot be empty here because of the broken startPoint, so the good reference
    // is proven by the absence of its path.
    EXPECT_EQ(diagnostics.Text().find("[Grid/Centre]"), std::string::npos) << diagnostics.Text();
    EXPECT_NE(diagnostics.Text().find("field [startPoint]: no object at the path [Grid/Corner]"), std::string::npos)
        << diagnostics.Text();

    // A broken reference that an include brings in is written in the included template, and named at its line there.
    pack::ContentAssets included;
    included.files.push_back(Asset("aimed", "template",
                                   "{\"name\": \"Aimed\",\n \"components\": [{\"type\": \"FllowCamera\", "
                                   "\"fields\": {\n  \"uiCamera\": \"nowhere\"}}]}"));
    included.files.push_back(Asset(
        "Unit", "template", "{\"name\": \"Unit\",\n \"children\": [{\"include\": \"aimed\", \"name\": \"Model\"}]}"));
    pack::Diagnostics once;
    ASSERT_TRUE(pack::ComposeTemplates(included, once));
    pack::CheckBuildable(included, once);
    EXPECT_EQ(
        once.Text(),
        "aimed.json:3: Template [aimed], object [Aimed], component [FllowCamera], field [uiCamera]: no object at the "
        "path [nowhere]\n"
        "aimed.json:3: Template [Unit], object [Unit/Model], component [FllowCamera], field [uiCamera]: no object at "
        "the path [nowhere]\n");
}

// Templates, animators and materials named by a field must exist where the game will look for them: in the
// template's bundle or in "gameassets".
TEST(PackerAssets, NamesOfMissingAssetsAndMaterialsAreRefusedAtTheirLine) {
    // `fields` holds a whole component, which the loop places into the Board template. The
    // misspelt names differ from real ones by swapped letters, so a lookup that was not exact
    // would let them through.
    const struct {
        const char* fields;
        const char* expected;  // empty: no problem
    } cases[] = {
        {R"({"type": "MeshRenderer", "fields": {"materialName": "tile walk"}})", ""},
        {R"({"type": "MeshRenderer", "fields": {"materialName": "figure"}})", ""},
        {R"({"type": "MeshRenderer", "fields": {"materialName": "tile wlak"}})",
         "Board.json:2: component [MeshRenderer], field [materialName]: no palette of Scene1 or gameassets has the "
         "material [tile wlak]"},
        {R"({"type": "SqGrid", "fields": {"walkMaterial": "fen tile walk"}})", "the material [fen tile walk]"},
        {R"({"type": "ObjBullet", "fields": {"explosionTemplates": ["Spark"]}})", ""},
        {R"({"type": "ObjBullet", "fields": {"explosionTemplates": ["Spark", "Sprak"]}})",
         "Board.json:2: Template [Board], object [Board], component [ObjBullet], field [explosionTemplates[1]]: "
         "there is no template called [Sprak]"},
        {R"({"type": "Animator", "fields": {"controller": "hero_rig"}})", "there is no animator called [hero_rig]"},
        {R"({"type": "DevSceneSetup", "fields": {"units": [{"templateName": "Spark"}, {"templateName": "Sprak"}]}})",
         "field [units[1].templateName]: there is no template called [Sprak]"},
        {R"({"type": "ObjBullet", "fields": {"explosionTemplates": ["OtherScene"]}})",
         "there is no template called [OtherScene]"},
        // Sets of records that the content's YAML sections define.
        {R"({"type": "NewCharacterController", "fields": {"usedAssetsData": "UnitEffects",
           "playerActionData": "HeroActions"}})",
         ""},
        {R"({"type": "NewCharacterController", "fields": {"playerActionData": "HeroActoins"}})",
         "Board.json:2: Template [Board], object [Board], component [NewCharacterController], field "
         "[playerActionData]: there is no PlayerActionData called [HeroActoins]"},
        {R"({"type": "EnemyCharacterController", "fields": {"actWeaponData": "HeroActions"}})",
         "field [actWeaponData]: there is no ActionWeaponData called [HeroActions]"},
        {R"({"type": "DevSceneSetup", "fields": {"propMotions": "ArenaMotions"}})", ""},
        {R"({"type": "DevSceneSetup", "fields": {"propMotions": "ArenaMotoins"}})",
         "field [propMotions]: there is no ObjMoveVelocityData called [ArenaMotoins]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        pack::Content content;
        // Board belongs to the Scene1 bundle, so it may use "figure" from gameassets and "tile
        // walk" from its own palette. "fen tile walk" does exist, but in Scene2, and must be
        // refused all the same.
        content.palettes["gameassets"].materials.push_back({.name = "figure"});
        content.palettes["Scene1"].materials.push_back({.name = "tile walk"});
        content.palettes["Scene2"].materials.push_back({.name = "fen tile walk"});
        // Records are registered under their type as well as their name. HeroActions is therefore
        // found for playerActionData but refused for actWeaponData, which asks for an
        // ActionWeaponData. UnitEffects is not registered here, and its case still expects no
        // problem.
        content.motions.places["PlayerActionData"]["HeroActions"] = {};
        content.motions.places["ObjMoveVelocityData"]["ArenaMotions"] = {};
        pack::ContentAssets assets;
        assets.files.push_back(Asset("Spark", "template", R"({"name": "Spark"})"));
        // This template exists in another scene's bundle, so naming it from Board must fail just
        // as a misspelt name does.
        assets.files.push_back(Asset("OtherScene", "template", R"({"name": "OtherScene"})", "Scene2"));
        assets.files.push_back(Asset(
            "Board", "template", std::string("{\"name\": \"Board\",\n \"components\": [") + c.fields + "]}", "Scene1"));
        pack::Diagnostics diagnostics;
        // The names are checked on the templates as written; nothing has been composed here.
        pack::CheckAssetNames(content, assets, diagnostics);
        if (*c.expected == '\0') {
            EXPECT_TRUE(diagnostics.Empty()) << diagnostics.Text();
        } else {
            EXPECT_NE(diagnostics.Text().find(c.expected), std::string::npos) << diagnostics.Text();
        }
    }
}

// The three level scenes take their targeting arrow's look, a body and a head, from the one arrow template.
TEST(PackerAssets, EveryLevelSceneComposesItsTargetingArrowFromTheOneTemplate) {
    pack::Content content;
    pack::ContentAssets assets;
    pack::Diagnostics diagnostics;
    // Reads and checks the real content folder. The loop below relies on the assets this fills in,
    // so a failure ends the test at once.
    ASSERT_TRUE(pack::CheckAll(std::string(LANTERNS_SOURCE_DIR) + "/content", content, assets, diagnostics))
        << diagnostics.Text();
    int scenes = 0;
    for (const auto& file : assets.files) {
        // Searching backwards from position 0 can match nowhere but at the start, so this keeps
        // the scenes whose names begin with "Scene".
        if (file.type != "scene" || file.name.rfind("Scene", 0) != 0) continue;
        ++scenes;
        const auto& objects = file.json["objects"];
        const auto arrow = std::find_if(objects.begin(), objects.end(),
                                        [](const auto& node) { return node.value("name", "") == "TargetingArrow"; });
        // This has to be an ASSERT: the next lines dereference the iterator, which is invalid when
        // no arrow was found.
        ASSERT_NE(arrow, objects.end()) << file.name;
        std::vector<std::string> parts;
        for (const auto& child : (*arrow)["children"])
            parts.push_back(child.value("name", ""));
        // The lists are compared whole, so an extra part or a changed order fails as well as an
        // absent one.
        EXPECT_EQ(parts, (std::vector<std::string>{"Body", "Head"})) << file.name;
    }
    // Without this count the test would pass with nothing checked if no scene matched the prefix.
    // A fourth level scene needs the number raised.
    EXPECT_EQ(scenes, 3);
}

TEST(PackerAssets, TheGamesOwnContentHasNoProblems) {
    pack::Content content;
    pack::ContentAssets assets;
    pack::Diagnostics diagnostics;
    // Runs the full check over the shipped content, so a mistake in a table or template fails here
    // and the message lists the problems found.
    EXPECT_TRUE(pack::CheckAll(std::string(LANTERNS_SOURCE_DIR) + "/content", content, assets, diagnostics))
        << diagnostics.Text();
}
