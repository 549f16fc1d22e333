/*
 * Holds a content folder's effect data against its assets in four passes and adds each mismatch to
 * the caller's Diagnostics, so a mismatch gives no return value. The first pass collects the role
 * names that objects look up, and the second tests the units' records against those roles and the
 * existing templates. The third walks the object trees of the asset files for named effect sets
 * and audio clips, and the last tests the records of items, skills and buffs. Positions come from
 * lists that run parallel to the data by index, with a coarser position when an entry is lacking.
 */
#include "tools/pack/lib/EffectRules.h"

#include <filesystem>
#include <set>

#include "data/Constant.h"
#include "engine/core/format.h"
#include "tools/pack/lib/JsonTree.h"

namespace pack {
namespace {

constexpr const char* kTemplate = "template";
constexpr const char* kEffectsField = "usedAssetsData";
constexpr const char* kSoundFolder = "sound/";
constexpr const char* kSoundFile = ".wav";
constexpr const char* kSoundSource = ".sound";

// Components whose object looks its records up under its own name, and those that put "Basic" before it.
constexpr const char* kOwnNameLookups[] = {"EnemyCharacterController", "AnimTrap", "RotateTrap", "Spines"};
constexpr const char* kBasicNameLookups[] = {"NewCharacterController"};

// Serves one Run and is dropped. It holds references only, so the content, assets and diagnostics
// must outlive it.
class Checker {
public:
    Checker(const Content& content, const ContentAssets& assets, Diagnostics& diagnostics)
        : content_(content), assets_(assets), out_(diagnostics) {}

    void Run() {
        // Has to come before Records, which reports any role missing from roles_; with the set
        // still unfilled, every role entry would be reported.
        GatherRoles();
        for (const auto& [name, effects] : content_.unitEffects)
            Records(name, effects);
        for (const auto& file : assets_.files)
            Uses(file);
        SharedRecords();
    }

private:
    // The names a unit or trap looks its records up under, from the objects that carry a looking component.
    void GatherRoles() {
        // The plain basic role is accepted even when no object carries a looking component.
        roles_.insert(std::string(Constant::Name_Basic));
        for (const auto& file : assets_.files) {
            EachObject(file.json, [&](const Json& node, const std::string& at) {
                const std::string name = node.value("name", std::string());
                EachComponent(node, at, [&](const std::string& type, const Json&, const std::string&) {
                    for (const char* own : kOwnNameLookups) {
                        // An object "Saw" with an AnimTrap component adds the role "Saw"; one
                        // named "Knight" with a NewCharacterController adds "BasicKnight" below
                        // instead.
                        if (type == own) roles_.insert(name);
                    }
                    for (const char* basic : kBasicNameLookups) {
                        if (type == basic) roles_.insert(std::string(Constant::Name_Basic) + name);
                    }
                });
            });
        }
    }

    void Records(const std::string& name, const UsedAssetsData& effects) {
        const auto found = content_.unitEffectPlaces.find(name);
        const UnitEffectPlaces* places = found == content_.unitEffectPlaces.end() ? nullptr : &found->second;
        const Location set = places ? places->set : Location{name, 0};
        for (std::size_t r = 0; r < effects.roleUseDatas.size(); ++r) {
            const RoleUseData& role = effects.roleUseDatas[r];
            const Location roleAt = places && r < places->roles.size() ? places->roles[r] : set;
            if (!roles_.contains(role.roleName)) {
                // An unknown role does not end the work on its entry: the records under it are
                // still tested against the templates.
                out_.Add(roleAt,
                         engine::Format("no unit or trap looks its effects up under the role {0}", role.roleName));
            }
            for (std::size_t i = 0; i < role.useDatas.size(); ++i) {
                const std::string& effect = role.useDatas[i].data.template_;
                // An empty template name means the record shows no template, which is allowed.
                if (effect.empty() || assets_.Find(effect, kTemplate)) continue;
                // Both indexes are tested before use, since the places may hold fewer roles or
                // records than the data.
                const bool placed = places && r < places->records.size() && i < places->records[r].size();
                out_.Add(placed ? places->records[r][i] : roleAt,
                         engine::Format("the effect record names the template {0}, which does not exist", effect));
            }
        }
    }

    // The records of items, skills and buffs shared by every unit.
    void SharedRecords() {
        // The places mirror the shape of the data: items by category and then by index, skills and
        // buffs by index alone.
        const SharedEffectPlaces& places = content_.sharedEffectPlaces;
        const auto check = [&](const BaseAssetData& data, const std::vector<Location>& list, std::size_t index) {
            if (data.template_.empty() || assets_.Find(data.template_, kTemplate)) return;
            out_.Add(index < list.size() ? list[index] : Location{"ItemUseAssetsData", 0},
                     engine::Format("an effect record names the template {0}, which does not exist", data.template_));
        };
        const auto& categories = content_.effects.datas;
        for (std::size_t c = 0; c < categories.size(); ++c) {
            // A named empty list gives both branches below the same type, so the reference binds
            // to a list without copying it.
            static const std::vector<Location> kNone;
            const auto& list = c < places.items.size() ? places.items[c] : kNone;
            for (std::size_t i = 0; i < categories[c].itemUseDatas.size(); ++i)
                check(categories[c].itemUseDatas[i].data, list, i);
        }
        for (std::size_t i = 0; i < content_.effects.skillDatas.size(); ++i)
            check(content_.effects.skillDatas[i].data, places.skills, i);
        for (std::size_t i = 0; i < content_.effects.buffDatas.size(); ++i)
            check(content_.effects.buffDatas[i].data, places.buffs, i);
    }

    // What templates and scenes name: sets of effect records, and the sounds of their audio sources, each at
    // the line that names it.
    void Uses(const AssetFile& file) {
        EachObject(file.json, [&](const Json& node, const std::string& at) {
            EachComponent(node, at, [&](const std::string& type, const Json& component, const std::string& where) {
                const Json* effects = FieldOf(component, kEffectsField);
                // The field is looked for on components of every type; a value that is not a
                // string is passed over here.
                if (effects && effects->is_string() && !content_.unitEffects.contains(effects->get<std::string>())) {
                    // The two pointers join into the value's own: "/objects/0/components/2" and
                    // "/fields/usedAssetsData" lead to the line of that field rather than that of
                    // its component.
                    out_.Add(file.Place(where + FieldPointer(kEffectsField)),
                             engine::Format("{0} names the effect records {1}, which do not exist", type,
                                            effects->get<std::string>()));
                }
                const Json* clip = FieldOf(component, "clip");
                // Other components may have a "clip" field with another meaning, so only that of
                // an AudioSource is taken as a sound.
                if (type == "AudioSource" && clip && clip->is_string())
                    Sound(clip->get<std::string>(), file.Place(where + FieldPointer("clip")));
            });
        });
    }

    // The build makes sound/NAME.wav from content/sound/NAME.sound.
    void Sound(const std::string& clip, const Location& where) {
        const std::string folder(kSoundFolder);
        const std::string suffix(kSoundFile);
        // The size must exceed the 6 characters of the folder and the 4 of the suffix together, so
        // "sound/.wav" is refused and the stem is never empty for a shaped name.
        const bool shaped =
            clip.starts_with(folder) && clip.ends_with(suffix) && clip.size() > folder.size() + suffix.size();
        // "sound/hit.wav" has 13 characters, so the stem is the 13 - 6 - 4 = 3 characters from
        // index 6, "hit", and the source looked for is sound/hit.sound.
        const std::string stem = shaped ? clip.substr(folder.size(), clip.size() - folder.size() - suffix.size()) : "";
        std::error_code failure;
        // A stem with a slash is refused before the disk is asked, so "sound/ui/hit.wav" is
        // reported even if such a source exists. The error code keeps a failing file query from
        // throwing; it then counts as no file.
        if (shaped && stem.find('/') == std::string::npos &&
            std::filesystem::is_regular_file(
                std::filesystem::path(content_.folder) / kSoundFolder / (stem + kSoundSource), failure)) {
            return;
        }
        out_.Add(where, engine::Format("the audio source plays {0}, which the build does not make (sound/NAME.wav "
                                       "from sound/NAME.sound)",
                                       clip));
    }

    const Content& content_;
    const ContentAssets& assets_;
    Diagnostics& out_;
    // Filled by GatherRoles and only read afterwards; several objects that give the same role
    // leave one entry.
    std::set<std::string> roles_;
};

}  // namespace

// The caller learns the outcome from the diagnostics. The templates should be composed already, as
// CheckAll does before calling this.
void CheckEffectRules(const Content& content, const ContentAssets& assets, Diagnostics& diagnostics) {
    Checker(content, assets, diagnostics).Run();
}

}  // namespace pack
