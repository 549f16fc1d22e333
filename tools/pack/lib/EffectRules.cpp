#include "tools/pack/lib/EffectRules.h"

#include <filesystem>
#include <set>

#include "data/Constant.h"
#include "engine/core/format.h"

namespace pack {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kTemplate = "template";
constexpr const char* kScene = "scene";
constexpr const char* kEffectsField = "usedAssetsData";
constexpr const char* kSoundFolder = "sound/";
constexpr const char* kSoundFile = ".wav";
constexpr const char* kSoundSource = ".sound";

// Components whose object looks its records up under its own name, and those that put "Basic" before it.
constexpr const char* kOwnNameLookups[] = {"EnemyCharacterController", "AnimTrap", "RotateTrap", "Spines"};
constexpr const char* kBasicNameLookups[] = {"NewCharacterController"};

template <class Fn>
void EachComponent(const Json& node, Fn fn) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return;
    for (const auto& component : *components) {
        if (component.is_object()) fn(component.value("type", std::string()), component);
    }
}

template <class Fn>
void EachNode(const Json& node, Fn fn) {
    if (!node.is_object()) return;
    fn(node);
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return;
    for (const auto& child : *children)
        EachNode(child, fn);
}

template <class Fn>
void EachObject(const AssetFile& file, Fn fn) {
    if (file.type == kTemplate) {
        EachNode(file.json, fn);
    } else if (file.type == kScene && file.json.contains("objects") && file.json["objects"].is_array()) {
        for (const auto& object : file.json["objects"])
            EachNode(object, fn);
    }
}

class Checker {
public:
    Checker(const Content& content, const ContentAssets& assets, Diagnostics& diagnostics)
        : content_(content), assets_(assets), out_(diagnostics) {}

    void Run() {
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
        roles_.insert(std::string(Constant::Name_Basic));
        for (const auto& file : assets_.files) {
            EachObject(file, [&](const Json& node) {
                const std::string name = node.value("name", std::string());
                EachComponent(node, [&](const std::string& type, const Json&) {
                    for (const char* own : kOwnNameLookups) {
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
                out_.Add(roleAt,
                         engine::Format("no unit or trap looks its effects up under the role {0}", role.roleName));
            }
            for (std::size_t i = 0; i < role.useDatas.size(); ++i) {
                const std::string& effect = role.useDatas[i].data.template_;
                if (effect.empty() || assets_.Find(effect, kTemplate)) continue;
                const bool placed = places && r < places->records.size() && i < places->records[r].size();
                out_.Add(placed ? places->records[r][i] : roleAt,
                         engine::Format("the effect record names the template {0}, which does not exist", effect));
            }
        }
    }

    // The records of items, skills and buffs shared by every unit.
    void SharedRecords() {
        const auto place = content_.assetPlaces.find("ItemUseAssetsData");
        const Location where = place != content_.assetPlaces.end() ? place->second : Location{"ItemUseAssetsData", 0};
        const auto check = [&](const BaseAssetData& data) {
            if (data.template_.empty() || assets_.Find(data.template_, kTemplate)) return;
            out_.Add(where,
                     engine::Format("an effect record names the template {0}, which does not exist", data.template_));
        };
        for (const auto& category : content_.effects.datas) {
            for (const auto& record : category.itemUseDatas)
                check(record.data);
        }
        for (const auto* list : {&content_.effects.skillDatas, &content_.effects.buffDatas}) {
            for (const auto& record : *list)
                check(record.data);
        }
    }

    // What templates and scenes name: sets of effect records, and the sounds of their audio sources.
    void Uses(const AssetFile& file) {
        const Location where{file.file, 1};
        EachObject(file, [&](const Json& node) {
            EachComponent(node, [&](const std::string& type, const Json& component) {
                const auto fields = component.find("fields");
                if (fields == component.end() || !fields->is_object()) return;
                const auto effects = fields->find(kEffectsField);
                if (effects != fields->end() && effects->is_string() &&
                    !content_.unitEffects.contains(effects->get<std::string>())) {
                    out_.Add(where, engine::Format("{0} names the effect records {1}, which do not exist", type,
                                                   effects->get<std::string>()));
                }
                const auto clip = fields->find("clip");
                if (type == "AudioSource" && clip != fields->end() && clip->is_string())
                    Sound(clip->get<std::string>(), where);
            });
        });
    }

    // The build makes sound/NAME.wav from content/sound/NAME.sound.
    void Sound(const std::string& clip, const Location& where) {
        const std::string folder(kSoundFolder);
        const std::string suffix(kSoundFile);
        const bool shaped =
            clip.starts_with(folder) && clip.ends_with(suffix) && clip.size() > folder.size() + suffix.size();
        const std::string stem = shaped ? clip.substr(folder.size(), clip.size() - folder.size() - suffix.size()) : "";
        std::error_code failure;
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
    std::set<std::string> roles_;
};

}  // namespace

void CheckEffectRules(const Content& content, const ContentAssets& assets, Diagnostics& diagnostics) {
    Checker(content, assets, diagnostics).Run();
}

}  // namespace pack
