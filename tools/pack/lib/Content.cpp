/*
 * Reads YAML content files, one after another, into a single Content that grows with each.
 * ReadContentText splits a file into its top-level sections and hands each to the reader that
 * knows its name; YamlFields fills the records and collects problems, so reading goes on after a
 * bad value. Beside the records, the readers store where they were written, in lists that run
 * parallel to the data, so a place is found by the same index or name as its record. Lists from
 * several files are joined, while named sets, scenes and palettes may be given once over all
 * files.
 */
#include "tools/pack/lib/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/GameDataCodec.h"
#include "tools/pack/lib/YamlFields.h"

namespace pack {
namespace {

// The top-level sections of a content file besides the 40 tables.
constexpr const char* kTexts = "Texts";
constexpr const char* kLevels = "Levels";
constexpr const char* kUnlocks = "Unlocks";
constexpr const char* kScenes = "Scenes";
constexpr const char* kPalette = "Palette";

// Appends a table section's rows, so a table may be spread over several files. A row is kept even
// when reading it reported a problem, which keeps rows[i] and places[i] about the same row.
template <class Row>
void ReadRows(const YAML::Node& node, YamlFields& fields, std::vector<Row>& rows, std::vector<Location>& places) {
    if (!node.IsSequence()) {
        fields.Fail(node, std::string(Row::TableName) + " must be a list of rows");
        return;
    }
    for (const auto& entry : node) {
        Row row;
        fields.Read(entry, row);
        rows.push_back(std::move(row));
        places.push_back(Where(fields.File(), entry));
    }
}

// Texts of one language: four lists by kind.
void ReadLanguage(const YAML::Node& node, YamlFields& fields, Languages& language, Content& content) {
    if (!node.IsMap()) {
        fields.Fail(node, "the texts of a language are a mapping of Text, Skill, Buff and Enum lists");
        return;
    }
    fields.UniqueKeys(node);
    for (const auto& pair : node) {
        const auto kind = pair.first.as<std::string>();
        if (kind == "Text") {
            std::vector<TextInfo> texts;
            fields.Read(pair.second, texts);
            language.textInfos.insert(language.textInfos.end(), texts.begin(), texts.end());
        } else if (kind == "Skill") {
            std::vector<SkillInfo> texts;
            fields.Read(pair.second, texts);
            language.skillInfos.insert(language.skillInfos.end(), texts.begin(), texts.end());
        } else if (kind == "Buff") {
            std::vector<BuffInfo> texts;
            fields.Read(pair.second, texts);
            language.buffInfos.insert(language.buffInfos.end(), texts.begin(), texts.end());
        } else if (kind == "Enum") {
            std::vector<EnumInfo> texts;
            fields.Read(pair.second, texts);
            // try_emplace keeps the first place when a later file brings more keyword texts for
            // the same language.
            content.enumListPlaces.try_emplace(language.type, Where(fields.File(), pair.first));
            if (pair.second.IsSequence()) {
                auto& places = content.enumPlaces[language.type];
                // Pairs the i-th record read with the i-th node written; both bounds are tested
                // because the two lengths are not assumed equal. For a keyword given twice, the
                // first place stays.
                for (std::size_t i = 0; i < texts.size() && i < pair.second.size(); ++i)
                    places.try_emplace(texts[i].Id, Where(fields.File(), pair.second[i]));
            }
            language.enumInfos.insert(language.enumInfos.end(), texts.begin(), texts.end());
        } else {
            fields.Fail(pair.first, "unknown kind of text " + kind + " (Text, Skill, Buff or Enum)");
        }
    }
}

void ReadTexts(const YAML::Node& node, YamlFields& fields, Content& content) {
    if (!node.IsMap()) {
        fields.Fail(node, "Texts is a mapping from language to its texts");
        return;
    }
    fields.UniqueKeys(node);
    for (const auto& pair : node) {
        LanguageType type{};
        // A key that is no known language is skipped with all its texts, so nothing lands under
        // the default value of `type`.
        if (!fields.Read(pair.first, type)) continue;
        auto& languages = content.texts.languages;
        auto found = std::find_if(languages.begin(), languages.end(), [&](const auto& l) { return l.type == type; });
        if (found == languages.end()) {
            languages.push_back(Languages{type, {}, {}, {}, {}});
            // push_back may move the vector's elements, so the iterator is taken anew before it is
            // used.
            found = languages.end() - 1;
            content.languagePlaces[type] = Where(fields.File(), pair.first);
        }
        ReadLanguage(pair.second, fields, *found, content);
    }
}

// Where a record of effects names its template, or where it is written when it names none.
Location TemplatePlace(const YamlFields& fields, const YAML::Node& record) {
    const YAML::Node data = record.IsMap() ? record["data"] : YAML::Node();
    const YAML::Node named = data && data.IsMap() ? data["template"] : YAML::Node();
    return Where(fields.File(), named ? named : record);
}

// The places of the records of each list under `key`, appended in the order the lists are joined.
void ListPlaces(const YamlFields& fields, const YAML::Node& node, const char* key, std::vector<Location>& places) {
    const YAML::Node list = node.IsMap() ? node[key] : YAML::Node();
    // The test for a missing list must come first: asking the kind of a node that a lookup did not
    // find throws in yaml-cpp.
    if (!list || !list.IsSequence()) return;
    for (const auto& record : list)
        places.push_back(TemplatePlace(fields, record));
}

// Follows the order in which ReadAssetSection joins the records themselves; both must append
// alike, or a place would point to another record.
void SharedEffectRecordPlaces(const YamlFields& fields, const YAML::Node& node, SharedEffectPlaces& places) {
    const YAML::Node categories = node.IsMap() ? node["datas"] : YAML::Node();
    if (categories && categories.IsSequence()) {
        for (const auto& category : categories) {
            // Added before the category's list is looked for, so a category without "itemUseDatas"
            // still takes a slot and later categories keep their index.
            places.items.emplace_back();
            ListPlaces(fields, category, "itemUseDatas", places.items.back());
        }
    }
    ListPlaces(fields, node, "skillDatas", places.skills);
    ListPlaces(fields, node, "buffDatas", places.buffs);
}

// The records of "gameassets" each have a section of their name; several files may add to one.
bool ReadAssetSection(const std::string& section, const std::pair<YAML::Node, YAML::Node>& pair, YamlFields& fields,
                      Content& content) {
    // Each file's section is read into a fresh part, then appended to what earlier files gave. The
    // place kept is that of the first file with the section.
    const auto read = [&](auto& target, auto append) {
        std::decay_t<decltype(target)> part;
        fields.Read(pair.second, part);
        append(target, part);
        content.assetPlaces.try_emplace(section, Where(fields.File(), pair.first));
        return true;
    };
    const auto join = [](auto& into, const auto& from) { into.insert(into.end(), from.begin(), from.end()); };
    if (section == game_data::kHeroDataName) {
        return read(content.heroes, [&](auto& t, auto& p) { join(t.selectCharacters, p.selectCharacters); });
    }
    if (section == game_data::kCardInfoDataName) {
        const YAML::Node groups = pair.second.IsMap() ? pair.second["OccupationcardConfs"] : YAML::Node();
        for (std::size_t g = 0; groups && groups.IsSequence() && g < groups.size(); ++g) {
            // A group gets its list even when its "confs" are missing or no sequence, so
            // picturePlaces[g] stays in step with the joined groups: if one file brings 2 groups,
            // the next file's first group is at index 2.
            content.picturePlaces.emplace_back();
            const YAML::Node confs = groups[g].IsMap() ? groups[g]["confs"] : YAML::Node();
            for (std::size_t i = 0; confs && confs.IsSequence() && i < confs.size(); ++i)
                content.picturePlaces.back().push_back(Where(fields.File(), confs[i]));
        }
        return read(content.pictures, [&](auto& t, auto& p) { join(t.OccupationcardConfs, p.OccupationcardConfs); });
    }
    if (section == game_data::kItemUseAssetsDataName) {
        SharedEffectRecordPlaces(fields, pair.second, content.sharedEffectPlaces);
        return read(content.effects, [&](auto& t, auto& p) {
            join(t.datas, p.datas);
            join(t.skillDatas, p.skillDatas);
            join(t.buffDatas, p.buffDatas);
        });
    }
    if (section == game_data::kAudioClipDataName) {
        return read(content.sounds, [&](auto& t, auto& p) { join(t.audioClipConfs, p.audioClipConfs); });
    }
    return false;
}

// Sets of records of one kind by name, each a mapping of the record's fields; `placed(name, where, set)` keeps
// where each was written.
template <class Record, class Placed>
void ReadNamedSets(const YAML::Node& node, YamlFields& fields, std::map<std::string, Record, std::less<>>& sets,
                   Placed placed) {
    const std::string section(Record::kAssetType);
    if (!node.IsMap()) {
        fields.Fail(node, section + " is a mapping from a set's name to its records");
        return;
    }
    fields.UniqueKeys(node);
    for (const auto& set : node) {
        const auto name = set.first.as<std::string>();
        // Must come before sets[name] below, which creates the entry and would make every name
        // look taken.
        if (sets.contains(name)) {
            fields.Fail(set.first, "the " + section + " " + name + " are given twice");
            continue;
        }
        fields.Read(set.second, sets[name]);
        placed(name, Where(fields.File(), set.first), set.second);
    }
}

// A unit's effect records keep the places of their role entries and records for the checks.
void PlaceUnitEffects(const YamlFields& fields, const Location& where, const YAML::Node& set,
                      UnitEffectPlaces& places) {
    places.set = where;
    const YAML::Node roles = set.IsMap() ? set["roleUseDatas"] : YAML::Node();
    if (!roles || !roles.IsSequence()) return;
    for (const auto& role : roles) {
        places.roles.push_back(Where(fields.File(), role));
        places.records.emplace_back();
        ListPlaces(fields, role, "useDatas", places.records.back());
    }
}

bool ReadNamedSection(const std::string& section, const YAML::Node& node, YamlFields& fields, Content& content) {
    MotionSets& motions = content.motions;
    // The place is filed under the section's name, which equals the record's kAssetType;
    // MotionSets::Has looks sets up by that same kind.
    const auto motion = [&](auto& sets) {
        ReadNamedSets(node, fields, sets, [&](const std::string& name, const Location& where, const YAML::Node&) {
            motions.places[section][name] = where;
        });
    };
    if (section == UsedAssetsData::kAssetType) {
        // These sets go to unitEffectPlaces and not to the motion places, so MotionSets::Has does
        // not know them.
        ReadNamedSets(node, fields, content.unitEffects,
                      [&](const std::string& name, const Location& where, const YAML::Node& set) {
                          PlaceUnitEffects(fields, where, set, content.unitEffectPlaces[name]);
                      });
    } else if (section == PlayerActionData::kAssetType) {
        motion(motions.heroActions);
    } else if (section == ActionWeaponData::kAssetType) {
        motion(motions.enemyActions);
    } else if (section == ObjMoveVelocityData::kAssetType) {
        motion(motions.objectMotions);
    } else if (section == CustomBeHitData::kAssetType) {
        motion(motions.hitReactions);
    } else {
        return false;
    }
    return true;
}

// Finds the table by comparing the section's name with the TableName of each public list of
// GoableData. A new list there is picked up without a change here, provided its row type has a
// TableName and boost::describe lists the member.
bool ReadTable(const std::string& name, const YAML::Node& node, YamlFields& fields, Content& content) {
    bool known = false;
    using Lists = boost::describe::describe_members<GoableData, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Lists>([&](auto list) {
        auto& rows = content.tables.*list.pointer;
        using Row = typename std::decay_t<decltype(rows)>::value_type;
        // Types can only be walked in full at compile time, so there is no early exit; `known`
        // turns the remaining rounds into no-ops once a table has matched.
        if (known || name != Row::TableName) return;
        known = true;
        ReadRows(node, fields, rows, content.rowPlaces[std::string(Row::TableName)]);
    });
    return known;
}

}  // namespace

void ReadContentText(const std::string& text, const std::string& file, Content& content, Diagnostics& diagnostics) {
    YAML::Node root;
    try {
        root = YAML::Load(text);
    } catch (const YAML::Exception& failure) {
        diagnostics.Add({file, failure.mark.line + 1}, failure.msg);
        return;
    }
    // An empty file, or one with only comments, is allowed and adds nothing.
    if (root.IsNull()) return;
    YamlFields fields(file, diagnostics);
    if (!root.IsMap()) {
        fields.Fail(root, "a content file is a mapping of sections (tables, Texts, Levels, Unlocks)");
        return;
    }
    fields.UniqueKeys(root);
    for (const auto& pair : root) {
        const auto section = pair.first.as<std::string>();
        if (section == kTexts) {
            ReadTexts(pair.second, fields, content);
        } else if (section == kLevels) {
            if (!pair.second.IsSequence()) {
                fields.Fail(pair.second, "Levels is a list of difficulty levels");
                continue;
            }
            for (const auto& entry : pair.second) {
                LevelConf level;
                fields.Read(entry, level);
                // Pushed together with its place, even after a problem, so levelPlaces[i] belongs
                // to levelConfs[i] across all files.
                content.levels.levelConfs.push_back(std::move(level));
                content.levelPlaces.push_back(Where(file, entry));
            }
        } else if (section == kScenes) {
            if (!pair.second.IsMap()) {
                fields.Fail(pair.second, "Scenes is a mapping from scene name to its configuration");
                continue;
            }
            fields.UniqueKeys(pair.second);
            for (const auto& scene : pair.second) {
                const auto name = scene.first.as<std::string>();
                // UniqueKeys sees just this mapping; this test also catches a scene that an
                // earlier file configured. The first configuration stays.
                if (content.scenes.contains(name)) {
                    fields.Fail(scene.first, "the scene " + name + " is configured twice");
                    continue;
                }
                fields.Read(scene.second, content.scenes[name]);
                content.scenePlaces[name] = Where(file, scene.first);
                if (!scene.second.IsMap()) continue;
                for (const auto& list : scene.second) {
                    if (!list.second.IsSequence()) continue;
                    // Filed under the key as written in the file, in the order of the entries, so
                    // that ScenePlace can find an entry by list name and index.
                    auto& places = content.sceneEntryPlaces[name][list.first.as<std::string>()];
                    for (const auto& entry : list.second)
                        places.push_back(Where(file, entry));
                }
            }
        } else if (section == kPalette) {
            if (!pair.second.IsMap()) {
                fields.Fail(pair.second, "Palette is a mapping from bundle (gameassets or a scene) to its palette");
                continue;
            }
            fields.UniqueKeys(pair.second);
            for (const auto& bundle : pair.second) {
                const auto name = bundle.first.as<std::string>();
                // Unlike the tables, palettes are not merged: a second one for the same bundle is
                // reported and left out, even if its materials differ.
                if (content.palettes.contains(name)) {
                    fields.Fail(bundle.first, "the palette of " + name + " is given twice");
                    continue;
                }
                fields.Read(bundle.second, content.palettes[name]);
            }
        } else if (ReadNamedSection(section, pair.second, fields, content)) {
        } else if (ReadAssetSection(section, pair, fields, content)) {
        } else if (section == kUnlocks) {
            UnLockSet unlocks;
            fields.Read(pair.second, unlocks);
            // Unlocks live inside the levels' data, and the sets of several files are joined
            // there.
            auto& all = content.levels.unLockSet;
            all.heroSets.insert(all.heroSets.end(), unlocks.heroSets.begin(), unlocks.heroSets.end());
            all.keyCardSets.insert(all.keyCardSets.end(), unlocks.keyCardSets.begin(), unlocks.keyCardSets.end());
        } else if (!ReadTable(section, pair.second, fields, content)) {
            fields.Fail(pair.first, "unknown section " + section);
        }
    }
}

// Asks the recorded places rather than the four maps, so one lookup serves each kind. A kind that
// was never read gives false, not an error.
bool MotionSets::Has(std::string_view kind, std::string_view name) const {
    const auto sets = places.find(kind);
    return sets != places.end() && sets->second.contains(name);
}

Location Content::ScenePlace(std::string_view scene, std::string_view list, std::size_t index) const {
    const auto lists = sceneEntryPlaces.find(scene);
    if (lists != sceneEntryPlaces.end()) {
        const auto places = lists->second.find(list);
        if (places != lists->second.end() && index < places->second.size()) return places->second[index];
    }
    const auto place = scenePlaces.find(scene);
    return place != scenePlaces.end() ? place->second : Location{std::string(scene), 0};
}

// Adds up the level configurations of all scenes: scenes with 3 and 4 of them give 7.
int Content::LayoutCount() const {
    int count = 0;
    for (const auto& [name, scene] : scenes)
        count += static_cast<int>(scene.levelConfs.size());
    return count;
}

Content ReadContent(const std::string& folder, Diagnostics& diagnostics) {
    Content content;
    content.folder = folder;
    std::error_code failure;
    // The overload with an error code reports a missing folder as false instead of throwing. The
    // caller then gets an empty content and one problem.
    if (!std::filesystem::is_directory(folder, failure)) {
        diagnostics.Add({folder, 0}, "no such content folder");
        return content;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The extension must match exactly, so ".yml" files are passed over.
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    // The directory iterator promises no order. Sorting fixes the order of the joined lists and
    // decides which of two sets with the same name is the first, and so the one kept.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream stream(path, std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        // The path is made relative, with forward slashes on every platform, so places read the
        // same wherever the folder lies.
        ReadContentText(text.str(), std::filesystem::relative(path, folder).generic_string(), content, diagnostics);
    }
    return content;
}

}  // namespace pack
