// The units' effect records as the packer reads and checks them: a set of records the templates name, whose
// records name templates that exist, under roles that some unit or trap looks them up by, with sounds the build
// makes; every mistake is refused with its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/GameDataCodec.h"
#include "engine/temp_folder.h"
#include "tools/pack/lib/AssetFiles.h"
#include "tools/pack/lib/Content.h"
#include "tools/pack/lib/EffectRules.h"
#include "tools/pack/lib/Packer.h"

namespace {

using Json = nlohmann::ordered_json;

// Parses one template from text. The path "units/NAME.json" is only a label, which comes back at
// the front of messages such as "units/Goblin.json:3". If the text cannot be read, the test fails
// with the diagnostics and gets an empty file instead of an empty optional being dereferenced.
pack::AssetFile Asset(const std::string& name, const std::string& text) {
    pack::Diagnostics diagnostics;
    auto file = pack::ReadAssetText(name, "template", "gameassets", "units/" + name + ".json", text, diagnostics);
    EXPECT_TRUE(file) << diagnostics.Text();
    return file.value_or(pack::AssetFile{});
}

// A hero and a goblin that name the set "Blows", a spark that sounds, and the set itself on lines 2 to 9.
const char* kEffects = R"(UsedAssetsData:
  Blows:
    roleUseDatas:
      - roleName: Basic
        useDatas:
          - {actName: Strike, data: {type: Self, template: Spark, effectTemplateName: Knock}}
          - {actName: Knock, data: {type: Target, template: Spark}}
      - roleName: BasicHero
        useDatas: [{actName: Strike, data: {type: Self, template: Spark}}]
      - {roleName: Goblin, useDatas: []}
)";

// The goblin names its records on line 3, the spark its sound on line 4.
const char* kGoblin = R"({"name": "Goblin",
 "components": [{"type": "EnemyCharacterController",
  "fields": {"usedAssetsData": "Blows"}}]})";
// The clip is named as the built .wav, while the folder holds only its .sound source, so the check
// has to map sound/knock.wav to sound/knock.sound.
const char* kSpark = R"({"name": "Spark", "components": [
  {"type": "MyAudioSource", "fields": {"audioSource": "."}},
  {"type": "AudioSource", "fields":
    {"clip": "sound/knock.wav"}}]})";

// Records every unit shares, one on a line of its own and one whose template stands on its second line.
const char* kShared = R"(ItemUseAssetsData:
  skillDatas:
    - {id: 1, ids: [7], level: 1, index: 0, data: {type: Target, template: Spark}}
    - {id: 2, ids: [8], level: 1, index: 0,
       data: {type: Target, desc: a knock, template: Spark}}
)";

// One complete, valid input for the check. Problems fills the content, so each test case takes a
// new Scene and calls Problems once.
struct Scene {
    engine::testing::TempFolder folder;
    pack::Content content;
    pack::ContentAssets assets;

    Scene() {
        // The directory has to exist first: an ofstream does not create it and would fail
        // silently, leaving the spark's sound without a source.
        std::filesystem::create_directories(folder.path() / "sound");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a check looks for it.
        std::ofstream(folder.path() / "sound" / "knock.sound") << "effect\n";
        content.folder = folder.path().string();
        // The order matters: the last test replaces the goblin as files[1] and the spark as
        // files[2].
        assets.files.push_back(Asset("Hero", R"({"name": "Hero", "components": [{"type": "NewCharacterController",
                                        "fields": {"usedAssetsData": "Blows"}}]})"));
        assets.files.push_back(Asset("Goblin", kGoblin));
        assets.files.push_back(Asset("Spark", kSpark));
    }

    // Reads the records and then checks them against the templates with one set of diagnostics, so
    // the text holds reading mistakes, such as an unknown field, as well as broken rules. An empty
    // string means neither step objected.
    std::string Problems(const std::string& text) {
        pack::Diagnostics diagnostics;
        // No such file is written; the name only labels the text in messages.
        pack::ReadContentText(text, "effects/blows.yaml", content, diagnostics);
        pack::CheckEffectRules(content, assets, diagnostics);
        return diagnostics.Text();
    }
};

// Changes the first match only, in a copy, so the shared constants stay as they are. Text that is
// not found fails the test rather than letting a case run on unchanged input.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(PackerEffects, TheRecordsAreReadAndPackedAsTheAssetTheTemplatesName) {
    Scene scene;
    EXPECT_EQ(scene.Problems(kEffects), "");
    const auto entries = pack::UnitEffectEntries(scene.content);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "Blows");
    EXPECT_EQ(entries[0].type, UsedAssetsData::kAssetType);
    // Decodes the packed bytes again, so the expectations below cover what was written and not
    // just what was read from the text.
    const auto read = game_data::DecodeNamed<UsedAssetsData>(entries[0].bytes, nullptr);
    ASSERT_TRUE(read);
    // Three roles, because Goblin counts although its useDatas list is empty.
    ASSERT_EQ(read->roleUseDatas.size(), 3u);
    EXPECT_EQ(read->roleUseDatas[0].useDatas[0].data.template_, "Spark");
    // Knock is the actName of the second record in the same role. No template has that name, yet
    // the unchanged text passes the check.
    EXPECT_EQ(read->roleUseDatas[0].useDatas[0].data.effectTemplateName, "Knock");
    EXPECT_EQ(read->roleUseDatas[1].roleName, "BasicHero");
}

TEST(PackerEffects, MistakesAreRefusedWithTheirFileAndLine) {
    const struct {
        const char* what;
        std::string text;
        const char* expected;
    } cases[] = {
        {"a record naming a missing template",
         Replace(kEffects, "{type: Target, template: Spark}", "{type: Target, template: Sprak}"),
         "effects/blows.yaml:7: the effect record names the template Sprak, which does not exist"},
        {"a role nobody looks up", Replace(kEffects, "roleName: BasicHero", "roleName: Hero"),
         "effects/blows.yaml:8: no unit or trap looks its effects up under the role Hero"},
        {"an enemy's role with the heroes' prefix", Replace(kEffects, "roleName: Goblin", "roleName: BasicGoblin"),
         "effects/blows.yaml:10: no unit or trap looks its effects up under the role BasicGoblin"},
        {"a field the records lack", Replace(kEffects, "{type: Self, template: Spark}", "{type: Self, templet: Spark}"),
         "effects/blows.yaml:9: unknown field templet"},
        {"a shared record naming a missing template",
         std::string(kEffects) + Replace(kShared, "desc: a knock, template: Spark", "desc: a knock, template: Sprak"),
         "effects/blows.yaml:15: an effect record names the template Sprak, which does not exist"},
        {"a shared record on one line",
         std::string(kEffects) + Replace(kShared, "{type: Target, template: Spark}", "{type: Target, template: Sprak}"),
         "effects/blows.yaml:13: an effect record names the template Sprak, which does not exist"},
    };
    for (const auto& each : cases) {
        Scene scene;
        // The whole text is compared, so a second problem caused by the same mistake would fail
        // the case too.
        EXPECT_EQ(scene.Problems(each.text), std::string(each.expected) + "\n") << each.what;
    }
}

TEST(PackerEffects, TemplatesNamingMissingRecordsOrSoundsAreRefusedAtTheFieldsLine) {
    Scene scene;
    // Blow is a prefix of the existing set Blows, so only a comparison of whole names finds this
    // mistake.
    scene.assets.files[1] = Asset("Goblin", Replace(kGoblin, "\"Blows\"", "\"Blow\""));
    scene.assets.files[2] = Asset("Spark", Replace(kSpark, "knock.wav", "thud.wav"));
    // The records themselves are unchanged here; both messages point into the templates, in the
    // order of the asset list. The hero still names Blows and adds no message.
    EXPECT_EQ(scene.Problems(kEffects),
              "units/Goblin.json:3: EnemyCharacterController names the effect records Blow, which do not exist\n"
              "units/Spark.json:4: the audio source plays sound/thud.wav, which the build does not make "
              "(sound/NAME.wav from sound/NAME.sound)\n");
}
