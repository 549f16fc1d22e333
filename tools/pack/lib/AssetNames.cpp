/*
 * Walks each template and scene two ways: through the parsed template, for the assets its
 * component fields name, and through the raw JSON, for material names, which are looked up in
 * palettes instead of among assets. Both ways add a problem for a name they can't resolve and
 * carry on, so one run can report many. CheckAssetNames registers the component types before the
 * walk, which asks the registry which fields name assets. Includes are not expanded here, so the
 * walk sees the JSON as it stands when called.
 */
#include "tools/pack/lib/AssetNames.h"

#include <algorithm>
#include <string_view>

#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/core/format.h"
#include "tools/pack/lib/IconSet.h"
#include "tools/pack/lib/JsonTree.h"

namespace pack {
namespace {

constexpr std::string_view kGameAssets = "gameassets";
constexpr std::string_view kPicture = "picture";

// Fields that name a material of the palettes: a renderer's `materialName` and the grid's looks (`normalMaterial`,
// `walkMaterial`...).
bool NamesMaterial(std::string_view field) {
    constexpr std::string_view kSuffix = "Material";
    // The strict size test leaves out a field called just "Material"; "normalMaterial" passes,
    // with 14 characters against 8. The comparison is case-sensitive, which is why "materialName"
    // needs its own test.
    return field == "materialName" ||
           (field.size() > kSuffix.size() && field.substr(field.size() - kSuffix.size()) == kSuffix);
}

class NameChecker {
public:
    NameChecker(const Content& content, const ContentAssets& assets, Diagnostics& diagnostics)
        : content_(content), assets_(assets), out_(diagnostics) {}

    void Run() {
        for (const auto& file : assets_.files) {
            if (file.type != engine::Template::kAssetType && file.type != "scene") continue;
            const auto made = engine::Template::Parse(Json::to_cbor(file.json), file.name);
            // Skipping here also skips the material check of this file.
            if (!made) continue;  // the build check names the fault
            for (const auto& named : made->NamedAssets(engine::ComponentRegistry::Main())) {
                if (Exists(named.type, named.name, file.bundle)) continue;
                out_.Add(file.Place(named.at + FieldPointer(named.field)),
                         engine::Format("{0}: there is no {1} called [{2}]", named.where, named.type, named.name));
            }
            Materials(file);
        }
    }

private:
    bool Exists(std::string_view type, const std::string& name, const std::string& bundle) const {
        // Pictures are files below the content folder, not entries of a bundle, so the bundle
        // plays no part.
        if (type == kPicture) return PictureExists(content_.folder, name);
        // The effect rules name a missing set of effect records, with the records they check.
        if (type == UsedAssetsData::kAssetType) return true;
        // A miss is not final: the name may still be an asset file of that type, which the search
        // below decides.
        if (content_.motions.Has(type, name)) return true;
        // A scene's templates are found by the same name as those of "gameassets".
        return std::any_of(assets_.files.begin(), assets_.files.end(), [&](const AssetFile& file) {
            const bool sameKind = file.type == type || (type == engine::Template::kAssetType && file.type == "scene");
            // A match in another scene's bundle does not count: a template of scene A can't name
            // an asset that only scene B carries.
            return sameKind && file.name == name && (file.bundle == kGameAssets || file.bundle == bundle);
        });
    }

    bool HasMaterial(const std::string& name, const std::string& bundle) const {
        for (const std::string_view from : {std::string_view(kGameAssets), std::string_view(bundle)}) {
            const auto palette = content_.palettes.find(from);
            // A bundle without a palette is no problem in itself; the other one may still have the
            // material. For a file of "gameassets" both rounds search the same palette.
            if (palette == content_.palettes.end()) continue;
            const auto& materials = palette->second.materials;
            if (std::any_of(materials.begin(), materials.end(), [&](const auto& m) { return m.name == name; })) {
                return true;
            }
        }
        return false;
    }

    void Materials(const AssetFile& file) {
        EachObject(file.json, [&](const Json& node, const std::string& at) {
            EachComponent(node, at, [&](const std::string& type, const Json& component, const std::string& where) {
                const auto fields = component.find("fields");
                if (fields == component.end() || !fields->is_object()) return;
                for (const auto& [field, value] : fields->items()) {
                    if (!NamesMaterial(field) || !value.is_string()) continue;
                    const std::string name = value.get<std::string>();
                    // An empty name counts as no material chosen and is not reported.
                    if (name.empty() || HasMaterial(name, file.bundle)) continue;
                    out_.Add(file.Place(where + FieldPointer(field)),
                             engine::Format("component [{0}], field [{1}]: no palette of {2} or {3} has the material "
                                            "[{4}]",
                                            type, field, file.bundle, kGameAssets, name));
                }
            });
        });
    }

    const Content& content_;
    const ContentAssets& assets_;
    Diagnostics& out_;
};

}  // namespace

void CheckAssetNames(const Content& content, const ContentAssets& assets, Diagnostics& diagnostics) {
    RegisterGameComponents();
    NameChecker(content, assets, diagnostics).Run();
}

}  // namespace pack
