// The packer refuses content that would hang a route draw, trap the player in a map event or make a card or an
// option silently do nothing, each on a small run whose one fault shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tools/pack/lib/AssetFiles.h"
#include "tools/pack/lib/Content.h"
#include "tools/pack/lib/PlayRules.h"

namespace {

using Json = nlohmann::ordered_json;

// One hero with two cards and a key card, a curse, one map event and three levels: two normal battles and an
// elite on the first, a boss on each.
const char* kRun = R"(
PlayerRole:
  - {Id: 101, CardUnitId: 101}
CardUnitAttr:
  - {Id: 101, Occupation: 1, InitCardIds: [1]}
SkillRange:
  - {Id: 1, LaunchType: Select, Type: Enemy, Count: 1, Radius: 1}
  - {Id: 2, LaunchType: Auto, Type: Slef, Count: 1}
DamgeSkill:
  - {Id: 11, SkillId: 1, Level: 1, MaxLevel: 2, RangId: 1, DmgTypes: [DmgPhysical], DmgValues: [5]}
  - {Id: 12, SkillId: 1, Level: 2, MaxLevel: 2, RangId: 1, DmgTypes: [DmgPhysical], DmgValues: [7]}
RecoverySkill:
  - {Id: 91, SkillId: 9, Level: 1, MaxLevel: 1, RangId: 2, AttrNames: [HP], ArttValues: [0]}
CardAction:
  - {Id: 910001, CAT: DrawCard, From: DrawPile, To: YourHand}
Card:
  - {Id: 1, Type: Card, SkillId: 1, SkLevel: 1, Occupation: 1, CT: Attack, UseAnim: Strike}
  - {Id: 2, Type: Card, SkillId: 1, SkLevel: 1, Occupation: 1, CT: Attack, UseAnim: Strike}
  - {Id: 9, Type: Card, SkillId: 9, SkLevel: 1, Occupation: -1, CT: Curse}
CardRelevance:
  - {Id: 1, RoleId: 101, KeyCardId: 2, PartnerCardId: 1, CardIds: [1]}
MapEvent:
  - {Id: 1, MinLv: 1, MaxLv: 1, SelectIds: [11, 12, 13], FollowUp: 12}
MapEventSelect:
  - {Id: 11, AttrId: 59001}
  - {Id: 12, NeedHero: true, AttrId: 30001, CsAttrId: 20002, CsAttrVale: 3}
  - {Id: 13, AttrId: -1, CsAttrId: -1}
  - {Id: 14, AttrId: 1, AttrVale: 30, CsAttrId: 1, CsAttrVale: -20}
Levels:
  - {id: 1, level1Conf: {battleMax: 2, eliteBattleMax: 1}}
Scenes:
  S1:
    levelConfs:
      - {id: 1, minSetp: 1, maxSetp: 9, heroPositions: [[0, 0], [0, 1], [0, 2]], npcConfs: [{id: 901, postions: [[5, 1]]}]}
      - {id: 2, minSetp: 1, maxSetp: 9, heroPositions: [[0, 0], [0, 1], [0, 2]]}
      - {id: 3, minSetp: 100, maxSetp: 100, heroPositions: [[0, 0], [0, 1], [0, 2]]}
      - {id: 4, minSetp: 1000, maxSetp: 1000, heroPositions: [[0, 0], [0, 1], [0, 2]]}
  S2:
    levelConfs:
      - {id: 5, minSetp: 1000, maxSetp: 1000, heroPositions: [[0, 0], [0, 1], [0, 2]]}
  S3:
    levelConfs:
      - {id: 6, minSetp: 1000, maxSetp: 1000, heroPositions: [[0, 0], [0, 1], [0, 2]]}
Texts:
  English:
    Skill:
      - {SkillId: 1, Level: 1, Name: Blow, Desc: Deal !D! damage.}
      - {SkillId: 1, Level: 2, Name: Blow, Desc: Deal !D! damage.}
      - {SkillId: 9, Level: 1, Name: Dread, Desc: Cannot be played.}
)";

// Builds the scene assets S1, S2 and S3, named like the entries under Scenes in the run. S1 and S2
// are set for levels 1 and 2, and S3 for the level passed in: 3 gives a complete run, while 2 puts
// two scenes on level 2 and leaves level 3 without one.
pack::ContentAssets Scenes(int thirdLevel) {
    pack::ContentAssets assets;
    const char* names[][2] = {{"S1", "S1.json"}, {"S2", "S2.json"}, {"S3", "S3.json"}};
    for (int level = 1; level <= 3; ++level) {
        const std::string name = names[level - 1][0];
        Json scene = Json::parse(R"({"objects": [{"name": "SceneConfigure",
                                     "components": [{"type": "SceneConfigure", "fields": {"level": 0}}]}]})");
        // Overwrites the 0 in the parsed text, which is only there so that the field exists.
        scene["objects"][0]["components"][0]["fields"]["level"] = level == 3 ? thirdLevel : level;
        pack::Diagnostics diagnostics;
        assets.files.push_back(
            *pack::ReadAssetText(name, "scene", name, names[level - 1][1], scene.dump(), diagnostics));
    }
    return assets;
}

// Reads the tables, then checks the play rules with the same diagnostics, and returns the
// resulting text.
std::string ProblemsOf(const std::string& tables, const pack::ContentAssets& assets) {
    pack::Content content;
    pack::Diagnostics diagnostics;
    pack::ReadContentText(tables, "run.yaml", content, diagnostics);
    // Reading has to be free of problems before the rules run. Otherwise an edit that damages the
    // tables could be mistaken for a broken rule.
    EXPECT_EQ(diagnostics.Text(), "");
    pack::CheckPlayRules(content, assets, diagnostics);
    return diagnostics.Text();
}

// Edits the text in place at the first match, so a search text has to be long enough to reach the
// intended row. ASSERT_NE needs a function returning void; on a miss it leaves only this helper,
// and the case goes on with the text unchanged.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// One edit to the run and the problem it has to cause. The expected text is a part of the message,
// so it can leave out the file and line. Only the case about a level without a scene sets
// thirdLevel.
struct Case {
    const char* what;
    std::function<void(std::string& tables)> change;
    const char* expected;  // empty: no problem at all
    int thirdLevel = 3;
};

}  // namespace

TEST(PackerPlayRules, RunsThatWouldHangOrDoNothingAreRefused) {
    // The first case changes nothing and has to give no problem, which shows that the problems in
    // the others come from their edits. In the second, layouts 1 and 2 both cover battles 1 and 2
    // until layout 2 starts at 3; then layout 1 alone is left for battle 2, and the first battle
    // may already have used it.
    const Case cases[] = {
        {"a sound run", [](std::string&) {}, ""},
        {"a second battle that can run out of layouts",
         [](std::string& t) { Replace(t, "{id: 2, minSetp: 1,", "{id: 2, minSetp: 3,"); },
         "difficulty 1, level 1: S1 has 1 normal layouts for battle 2 of 2"},
        {"fewer elite layouts than elite battles",
         [](std::string& t) { Replace(t, "eliteBattleMax: 1", "eliteBattleMax: 2"); },
         "S1 has 1 elite layouts for 2 elite battles"},
        {"a level without a boss",
         [](std::string& t) {
             // This is the only layout of S2. Moving it from 1000 to 100 turns it from a boss
             // layout into an elite one, so level 2 has no boss left.
             Replace(t, "{id: 5, minSetp: 1000, maxSetp: 1000", "{id: 5, minSetp: 100, maxSetp: 100");
         },
         "difficulty 1, level 2: S2 has no boss layout"},
        {"a run level no scene is set for", [](std::string&) {}, "no level scene is set for run level 3", 2},
        {"an event battle without a layout ending at 9",
         [](std::string& t) {
             // Both normal layouts have to change, since either one ending at 9 would still serve
             // the event's battle. They keep starting at 1, so the two ordinary battles still have
             // two layouts to draw from.
             Replace(t, "{id: 1, minSetp: 1, maxSetp: 9", "{id: 1, minSetp: 1, maxSetp: 8");
             Replace(t, "{id: 2, minSetp: 1, maxSetp: 9", "{id: 2, minSetp: 1, maxSetp: 8");
         },
         "map event 1: option 11 starts a normal battle, but S1 (level 1) has no normal layout with maxSetp exactly 9"},
        {"an elite event battle in a scene without elites",
         [](std::string& t) {
             Replace(t, "{Id: 11, AttrId: 59001}", "{Id: 11, AttrId: 59002}");
             // Level 1 alone would show no fault, because S1 has layout 3 as an elite. The event
             // has to reach level 2 as well, where S2 has only a boss layout.
             Replace(t, "MinLv: 1, MaxLv: 1", "MinLv: 1, MaxLv: 2");
         },
         "option 11 starts an elite battle, but S2 (level 2) has no elite layout"},
        {"a layout with two heroes",
         [](std::string& t) {
             // The whole row is matched because the same three hero cells stand in the other
             // layouts too; a search for the cells alone would change layout 1.
             Replace(t, "{id: 2, minSetp: 1, maxSetp: 9, heroPositions: [[0, 0], [0, 1], [0, 2]]}",
                     "{id: 2, minSetp: 1, maxSetp: 9, heroPositions: [[0, 0], [0, 1]]}");
         },
         "layout 2 of S1 has 2 hero cells; a battle places 3"},
        {"two layouts of one id", [](std::string& t) { Replace(t, "{id: 2, minSetp: 1,", "{id: 1, minSetp: 1,"); },
         "layout 1 of S1 is given twice"},
        {"a body on two cells", [](std::string& t) { Replace(t, "postions: [[5, 1]]", "postions: [[5, 1], [6, 1]]"); },
         "layout 1 of S1 places enemy 901 on 2 cells"},
        {"an event whose every option costs gold",
         [](std::string& t) { Replace(t, "SelectIds: [11, 12, 13], FollowUp: 12", "SelectIds: [14]"); },
         "map event 1: every option costs gold"},
        {"a follow-up after a battle option", [](std::string& t) { Replace(t, "FollowUp: 12", "FollowUp: 11"); },
         "map event 1: the follow-up names the battle option 11"},
        {"a follow-up the event does not offer", [](std::string& t) { Replace(t, "FollowUp: 12", "FollowUp: 14"); },
         "the follow-up names option 14, which it does not offer"},
        {"a card choice without a list", [](std::string& t) { Replace(t, "CsAttrId: 20002", "CsAttrId: 0"); },
         "option 12 adds a card from a list but names none"},
        {"a hero's effect without a hero choice",
         [](std::string& t) { Replace(t, "{Id: 12, NeedHero: true,", "{Id: 12, NeedHero: false,"); },
         "option 12: the effect 30001 acts only once a hero is picked"},
        {"an every-hero effect after a hero choice",
         [](std::string& t) {
             // The reverse of the case before: there an effect on one hero lacks the choice, here
             // an effect on all heroes follows one. Option 13 had no effect at all, so the event's
             // other options stay as they were.
             Replace(t, "{Id: 13, AttrId: -1, CsAttrId: -1}", "{Id: 13, NeedHero: true, AttrId: 40002}");
         },
         "option 13: the effect 40002 does nothing after a hero is picked"},
        {"a key card of another hero",
         [](std::string& t) {
             // Cards 1 and 2 end in the same text, so the search runs on over the line end to the
             // card with Id 9 and thereby hits card 2, the key card. It gets occupation 2, while
             // hero 101 has occupation 1 in CardUnitAttr.
             Replace(t, "SkLevel: 1, Occupation: 1, CT: Attack, UseAnim: Strike}\n  - {Id: 9",
                     "SkLevel: 1, Occupation: 2, CT: Attack, UseAnim: Strike}\n  - {Id: 9");
         },
         "relevance row 1: card 2 is of occupation 2, not of hero 101's 1"},
        {"a card in the curse library that is no curse",
         [](std::string& t) { Replace(t, "Occupation: -1, CT: Curse", "Occupation: -1, CT: Skill"); },
         "card 9 is in the curse library but is no curse"},
        {"no curse for a fallen hero",
         [](std::string& t) { Replace(t, "Occupation: -1, CT: Curse", "Occupation: 0, CT: Curse"); },
         "the curse library (occupation -1) holds no curse"},
        {"an upgrade to a level without its row",
         [](std::string& t) {
             // Removes the whole line with its line end. The level 1 row still gives MaxLevel 2,
             // so card 1 can be upgraded to a level that has a text but no row.
             Replace(t,
                     "  - {Id: 12, SkillId: 1, Level: 2, MaxLevel: 2, RangId: 1, DmgTypes: [DmgPhysical], "
                     "DmgValues: [7]}\n",
                     "");
         },
         "card 1: skill 1 reaches level 2 but has no row for it"},
        {"an upgrade to a level without its text",
         [](std::string& t) { Replace(t, "      - {SkillId: 1, Level: 2, Name: Blow, Desc: Deal !D! damage.}\n", ""); },
         "card 1: skill 1 level 2 has no English text"},
        {"a skill that runs a card action that does not exist",
         [](std::string& t) {
             // Only the level 1 row has the value 5, so level 2 is untouched. CardAction holds
             // 910001 alone, which leaves 910005 without a row.
             Replace(t, "DmgValues: [5]}", "DmgValues: [5], SpecialEffect: [910005], EffectValues: [1]}");
         },
         "skill 1 level 1 runs 910005, which does not exist"},
        {"a range that reaches nobody",
         [](std::string& t) { Replace(t, "Type: Enemy, Count: 1, Radius: 1", "Type: Enemy, Count: 0, Radius: 1"); },
         "card 1: its range 1 has Count 0 and reaches nobody"},
    };
    for (const auto& c : cases) {
        // Names the case in each failure below, including those raised inside Replace and
        // ProblemsOf.
        SCOPED_TRACE(c.what);
        // A new copy for each case, so the edits do not add up.
        std::string tables = kRun;
        c.change(tables);
        const std::string problems = ProblemsOf(tables, Scenes(c.thirdLevel));
        // An empty expected text needs its own branch: find would locate it at position 0 of
        // whatever text came back, and the case would pass in spite of problems.
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(problems, "");
        } else {
            // One edit may break more than one rule, so other problems are allowed beside the
            // expected one. The full text is printed when the expected part is missing.
            EXPECT_NE(problems.find(c.expected), std::string::npos) << problems;
        }
    }
}

TEST(PackerPlayRules, AProblemNamesTheFileAndLineOfItsRow) {
    std::string tables = kRun;
    // Option 11 starts a battle, so it cannot be the follow-up. The edit stays within its row and
    // leaves the line count alone.
    Replace(tables, "FollowUp: 12", "FollowUp: 11");
    const std::string problems = ProblemsOf(tables, Scenes(3));
    EXPECT_NE(problems.find("run.yaml:23: map event 1"), std::string::npos) << problems;
}
